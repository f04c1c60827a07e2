// The key effects that animate by themselves and the ones that react to key
// presses: seeding and frame routines of lightDealMain.
#include "lighting/engine/lightDealMain.h"

#include "lighting/engine/lightColorFunctions.h"
#include "platform/log/logCategories.h"

#include <QLoggingCategory>

#include <algorithm>

using namespace lightColorTable;

namespace {

// Builds a complete key state from colour, level, ramp and tag in one call, so each seeding site
// sets all six fields together; the values go in as given, with no clamping here.
keyLightStateData record(int r, int g, int b, int level, int ramp, int tag)
{
    keyLightStateData s;
    s.red = r;
    s.green = g;
    s.blue = b;
    s.level = level;
    s.ramp = ramp;
    s.tag = tag;
    return s;
}

// Replaces only the key's own colour with a table entry and leaves level, ramp and tag as they
// are, which lets the cascade change colour in the middle of a pulse.
void setOwn(keyLightStateData &s, const lightRgb &c)
{
    s.red = c.r;
    s.green = c.g;
    s.blue = c.b;
}

// Swaps rising (1) and falling (2) and leaves any other value, so 0 stays 0 and a stopped key is
// not restarted; callers use it to turn a key around at a bound.
int flipRamp(int ramp)
{
    return ramp == 1 ? 2 : (ramp == 2 ? 1 : ramp);
}

// ramp + 1, with 3 becoming 0: rise, fall, stop.
int nextRamp(int ramp)
{
    // Worked values: 1 gives 2, 2 gives 0 (3 wraps to 0), and 0 gives 1.
    return ramp + 1 >= 3 ? 0 : ramp + 1;
}

} // namespace

// ---- shared steps ------------------------------------------------------------------------

void lightDealMain::cascadeStep(keyLightStateData &s)
{
    // tag counts the remaining cascade steps, one per bound reached. Traced from startPaletteKey
    // (tag 9, rising, palette 9): the next bound gives tag 8, keeps the colour and flips to
    // falling; then tag 7 takes palette 7 and rises again, and so on down to tag 1 with palette 1.
    // Reaching tag 0 forces one last fall, and the bound after that, with tag already 0, stops the
    // key.
    if (s.tag <= 0) {
        s.ramp = 0;
        return;
    }
    --s.tag;
    if (s.tag == 0) {
        s.ramp = 2;
        return;
    }
    // Only odd tags change colour, so each palette colour lasts one rise and one fall; std::min
    // keeps a tag above 9 inside the ten-entry palette.
    if (s.tag & 1)
        setOwn(s, reactivePalette[std::min(s.tag, 9)]);
    s.ramp = flipRamp(s.ramp);
}

// Starts a cascade at level 0, rising, in the last palette colour with the full tag count of 9, so
// cascadeStep can walk the palette down from there; Striation, Aurora and Fireworks light their
// full-colour keys through this.
void lightDealMain::startPaletteKey(keyLightStateData &s)
{
    setOwn(s, reactivePalette[9]);
    s.level = 0;
    s.ramp = 1;
    s.tag = 9;
}

// Fades the keys at singleStep (bound: ramp 0) in single colour, or walks the
// palette cascade at fullStep in full colour; shows computeKeyColor with
// alpha rule A or B.
void lightDealMain::frameFadeWithCascade(int singleStep, int fullStep)
{
    const int darken = keyDarkenFactor();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData &s = keyState[r][c];
            // Full colour: each bound reached moves the cascade one step, so a key lit by
            // startPaletteKey keeps pulsing through the palette until its tag runs out.
            if (keyFullColour) {
                if (stepLevel(s.level, static_cast<unsigned char>(fullStep), static_cast<char>(s.ramp)))
                    cascadeStep(s);
                finishKey(r, c, computeKeyChannels(r, c), alphaRuleB(s), darken);
            } else {
                // Single colour: the first bound reached stops the key, so a key set to 255 and
                // falling fades once and then stays still.
                if (stepLevel(s.level, static_cast<unsigned char>(singleStep), static_cast<char>(s.ramp)))
                    s.ramp = 0;
                finishKey(r, c, computeKeyChannels(r, c), alphaRuleA(s), darken);
            }
        }
    }
}

// ---- Static, Custom ---------------------------------------------------------------------------

void lightDealMain::initLed_Static()
{
    // Every key takes the working colour at full level with ramp 0, so nothing in updateLed_Static
    // ever changes a level.
    setAllKeyStates(record(keyWorkingData.red, keyWorkingData.green, keyWorkingData.blue, 255, 0, 0));
    setKeyboardLightMode(0);
}

void lightDealMain::updateLed_Static()
{
    const int darken = keyDarkenFactor();
    // The black test is on the working colour, not per key: a black working colour draws every key
    // at alpha 0, any other colour draws every key at alpha 180.
    const bool black = keyWorkingData.red == 0 && keyWorkingData.green == 0 && keyWorkingData.blue == 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const keyLightStateData &s = keyState[r][c];
            finishKey(r, c, keyChannels{s.red, s.green, s.blue}, black ? 0 : 180, darken);
        }
}

void lightDealMain::initLed_Custom()
{
    // Keys without a button are seeded black, and a black key is then drawn at alpha 0 by
    // updateLed_Custom.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // The painted colours, not the dimmed ones the frames showed.
            const QColor colour = keyButtons[r][c] ? keyButtons[r][c]->customColor() : QColor(0, 0, 0);
            keyState[r][c] = record(colour.red(), colour.green(), colour.blue(), 255, 0, 0);
        }
    setKeyboardLightMode(10);
}

void lightDealMain::updateLed_Custom()
{
    const int darken = keyDarkenFactor();
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const keyLightStateData &s = keyState[r][c];
            // Unlike Static, each key is tested on its own colour, so only the keys painted black
            // drop to alpha 0.
            const bool black = s.red == 0 && s.green == 0 && s.blue == 0;
            finishKey(r, c, keyChannels{s.red, s.green, s.blue}, black ? 0 : 180, darken);
        }
}

// ---- Breath -------------------------------------------------------------------------------------

void lightDealMain::initLed_Breath()
{
    // Full colour cycles through the first seven breathPalette entries; single colour alternates
    // between the working colour and the background, and with a black background both entries are
    // the working colour, so each breath repeats it.
    if (keyFullColour) {
        std::copy(breathPalette, breathPalette + 7, breathColors);
        breathColorCount = 7;
    } else {
        const lightRgb colour = {static_cast<unsigned char>(keyWorkingData.red),
                                 static_cast<unsigned char>(keyWorkingData.green),
                                 static_cast<unsigned char>(keyWorkingData.blue)};
        const lightRgb bg = {static_cast<unsigned char>(keyWorkingData.bgRed),
                             static_cast<unsigned char>(keyWorkingData.bgGreen),
                             static_cast<unsigned char>(keyWorkingData.bgBlue)};
        breathColors[0] = colour;
        breathColors[1] = backgroundIsBlack() ? colour : bg;
        breathColorCount = 2;
    }
    // Resetting index and pause makes each start begin on the first colour and not inherit a pause
    // left over from before; Neon uses the same pause fields.
    breathColorIndex = 0;
    pauseCount = 0;
    pauseActive = false;
    const lightRgb first = breathColors[0];
    // Keys start at full level and falling, so the first breath fades out from the first colour
    // before any pause.
    setAllKeyStates(record(first.r, first.g, first.b, 255, 2, 0));
    setKeyboardLightMode(1);
}

void lightDealMain::updateLed_Breath()
{
    // The pause between breaths lasts seven frames and draws no key: frames with counts 1 to 6
    // return at once, and the seventh picks the next colour, wrapping to 0 after the last, and
    // reseeds all keys at level 0 rising.
    if (pauseActive) {
        ++pauseCount;
        if (pauseCount < 7)
            return;
        pauseCount = 0;
        pauseActive = false;
        ++breathColorIndex;
        if (breathColorIndex >= breathColorCount)
            breathColorIndex = 0;
        const lightRgb next = breathColors[breathColorIndex];
        setAllKeyStates(record(next.r, next.g, next.b, 0, 1, 0));
        return;
    }
    const int darken = keyDarkenFactor();
    const bool blackBg = backgroundIsBlack();
    // The loops end right after the key that starts the pause is drawn; the keys after it are
    // neither stepped nor drawn that frame, and the reseed at the end of the pause makes all keys
    // equal again.
    for (int r = 0; r < kRows && !pauseActive; ++r) {
        for (int c = 0; c < kColumns && !pauseActive; ++c) {
            keyLightStateData &s = keyState[r][c];
            // stepLevel's result picks the turn: 1 turns the key to falling, 2 starts the pause
            // and leaves the key rising.
            const int bound = stepLevel(s.level, 2, static_cast<char>(s.ramp));
            if (bound == 1) {
                s.ramp = 2;
            } else if (bound == 2) {
                pauseActive = true;
                s.ramp = 1;
            }
            // Brightness is the colour scaled by level / 256, e.g. red 200 at level 128 shows 100;
            // alpha follows the level up to 200, and a key that reads as black on a black
            // background is drawn at alpha 0.
            const keyChannels shown{s.red * s.level / 256, s.green * s.level / 256, s.blue * s.level / 256};
            int alpha = std::min(s.level, 200);
            if (blackBg && readsAsBlack(shown))
                alpha = 0;
            finishKey(r, c, shown, alpha, darken);
        }
    }
}

// ---- Neon ----------------------------------------------------------------------------------------

void lightDealMain::initLed_Neon()
{
    // Full colour starts every key at pure red, full level and still, and afterwards only the hue
    // moves; single colour starts at level 0, rising, in the working colour.
    if (keyFullColour)
        setAllKeyStates(record(255, 0, 0, 255, 0, 0));
    else
        setAllKeyStates(record(keyWorkingData.red, keyWorkingData.green, keyWorkingData.blue, 0, 1, 0));
    setKeyboardLightMode(3);
}

// Counts the Neon pause per call, and updateLed_Neon calls it once per key rather than once per
// frame.
void lightDealMain::advanceNeonStep()
{
    if (!pauseActive)
        return;
    ++pauseCount;
    if (pauseCount >= 7) {
        pauseCount = 0;
        pauseActive = false;
    }
}

void lightDealMain::updateLed_Neon()
{
    const int darken = keyDarkenFactor();
    if (keyFullColour) {
        // Full colour ignores level and pause: each frame every key's colour goes through stepHue
        // forward with step 6.
        stepKeyColours(darken, [](int &r, int &g, int &b) { stepHue(r, g, b, true, 6); });
        return;
    }
    const lightWorkingData &w = keyWorkingData;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData &s = keyState[r][c];
            // The pause is counted in keys: if key k's step returns 2 it sets the pause and counts
            // 1, keys k+1 to k+6 are skipped (neither stepped nor drawn) while the count climbs to
            // 7, and key k+7 onward steps again; a pause that starts near the last key carries
            // into the next frame.
            if (!pauseActive) {
                const int bound = stepLevel(s.level, 1, static_cast<char>(s.ramp));
                if (bound == 1) {
                    s.ramp = 2;
                } else if (bound == 2) {
                    pauseActive = true;
                    s.ramp = 1;
                }
                finishKey(r, c, blendKeyChannels(s, w.bgRed, w.bgGreen, w.bgBlue), alphaRuleA(s), darken);
            }
            advanceNeonStep();
        }
    }
}

// ---- Wave and Radar ------------------------------------------------------------------------------

void lightDealMain::initLed_Wave()
{
    // direction picks both the table and how it is read; a value outside 0..5 gives black at level
    // 0 in full colour and black channels in single colour.
    const int dir = keyWorkingData.direction;
    if (keyFullColour) {
        const colorFrame &wave = waveColors(layoutKeyCount);
        const colorFrame &diag = waveDiagColors(layoutKeyCount);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                lightRgb colour = {0, 0, 0};
                int level = 255;
                // Directions 2 and 3 read one row of the wave table down the keyboard: row r takes
                // column (5 - r) * 3, so rows 0..5 take columns 15, 12, 9, 6, 3 and 0, and every
                // key in a row shares one colour.
                if (dir == 0 || dir == 1)
                    colour = wave.cell[r][c];
                else if (dir == 2 || dir == 3)
                    colour = wave.cell[1][(5 - r) * 3];
                else if (dir == 4 || dir == 5)
                    colour = diag.cell[r][c];
                else
                    level = 0; // no such direction: black, level 0
                keyState[r][c] = record(colour.r, colour.g, colour.b, level, 0, 0);
            }
    } else {
        // Single colour gives every key the same working colour; only the seeded level and ramp
        // differ from key to key.
        const unsigned char *profile = waveLevels(layoutKeyCount);
        const levelFrame &diag = waveDiagLevels(layoutKeyCount);
        const unsigned char *masks = waveDiagMasks(layoutKeyCount);
        const QColor bg = backgroundColor();
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                int level = 0;
                int ramp = 0;
                // Seeds the swing phase: directions 0 and 1 read the row profile by column, with
                // columns 10 and up rising and the rest falling; 2 and 3 read the profile at
                // column 2r, giving rows 0..5 the entries 0, 2, ..., 10, all rising; 4 and 5 read
                // the diagonal frame, where mask bit r of column c set means rising. Odd
                // directions invert the level as 255 - level.
                switch (dir) {
                case 0: level = profile[c]; ramp = c >= 10 ? 1 : 2; break;
                case 1: level = 255 - profile[c]; ramp = c >= 10 ? 1 : 2; break;
                case 2: level = profile[2 * r]; ramp = 1; break;
                case 3: level = 255 - profile[2 * r]; ramp = 1; break;
                case 4: level = diag.level[r][c]; ramp = (masks[c] >> r) & 1 ? 1 : 2; break;
                case 5: level = 255 - diag.level[r][c]; ramp = (masks[c] >> r) & 1 ? 1 : 2; break;
                default: break; // no such direction: level 0, still
                }
                keyLightStateData s = record(keyWorkingData.red, keyWorkingData.green, keyWorkingData.blue,
                                             level, ramp, 0);
                // The working colour blended with the background at the seeding level is stored as
                // the key's own colour; an unknown direction then overwrites it with black.
                const QColor own = blendKeyColor(s, bg);
                s.red = own.red();
                s.green = own.green();
                s.blue = own.blue();
                if (dir < 0 || dir > 5)
                    s.red = s.green = s.blue = 0;
                keyState[r][c] = s;
            }
    }
    setKeyboardLightMode(2);
}

// The single-colour swing of Wave and Radar.
static void swingKey(keyLightStateData &s)
{
    // A falling key below 10 turns to rising before it steps, so it turns around short of its
    // floor; at any bound stepLevel reports the ramp flips, so a moving key keeps swinging.
    if (s.ramp == 2 && s.level < 10)
        s.ramp = 1;
    if (stepLevel(s.level, 4, static_cast<char>(s.ramp)))
        s.ramp = flipRamp(s.ramp);
}

// The state's channels stay within 0..255 (seeded from tables or from the
// clamped working colour, moved by saturating steps): stepping them in place
// gives what stepping QColor(red, green, blue) would.
template <typename Step>
void lightDealMain::stepKeyColours(int darken, Step step)
{
    // Every key is drawn at alpha 180 whatever its level, since in these full-colour modes only
    // the colour moves.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData &s = keyState[r][c];
            step(s.red, s.green, s.blue);
            finishKey(r, c, keyChannels{s.red, s.green, s.blue}, 180, darken);
        }
}

// Steps each key's level but draws the configured working colour, blended with the background at
// that level, through a copy, so the channels stored at seeding stay unchanged; alpha comes from
// the real state.
void lightDealMain::swingKeysInConfiguredColour(int darken)
{
    const lightWorkingData &w = keyWorkingData;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData &s = keyState[r][c];
            swingKey(s);
            keyLightStateData shown = s;
            shown.red = w.red;
            shown.green = w.green;
            shown.blue = w.blue;
            finishKey(r, c, blendKeyChannels(shown, w.bgRed, w.bgGreen, w.bgBlue), alphaRuleA(s), darken);
        }
}

void lightDealMain::updateLed_Wave()
{
    const int darken = keyDarkenFactor();
    if (keyFullColour) {
        // Odd directions pass reverse to stepHue, with step 9 each frame; levels are not stepped
        // in full colour.
        const bool reverse = (keyWorkingData.direction & 1) != 0;
        stepKeyColours(darken, [reverse](int &r, int &g, int &b) { stepHue(r, g, b, reverse, 9); });
        return;
    }
    swingKeysInConfiguredColour(darken);
}

void lightDealMain::initLed_Radar()
{
    const int dir = keyWorkingData.direction;
    if (keyFullColour) {
        // Full colour ignores direction when seeding: the Radar colour table is used at full level
        // and ramp 0, and direction only reaches the hue step (stepHueByDirection, step 12).
        const colorFrame &radar = radarColors(layoutKeyCount);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const lightRgb colour = radar.cell[r][c];
                keyState[r][c] = record(colour.r, colour.g, colour.b, 255, 0, 0);
            }
    } else {
        const levelFrame &levels = radarLevels(layoutKeyCount);
        const unsigned char *masks = radarMasks(layoutKeyCount);
        const QColor bg = backgroundColor();
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                int level = 0;
                int ramp = 1;
                // Only directions 0 and 1 read the Radar frame (1 inverted as 255 - level), with
                // mask bit r set meaning falling, the reverse of Wave's mask; any other direction
                // leaves level 0 rising.
                if (dir == 0 || dir == 1) {
                    level = dir == 0 ? levels.level[r][c] : 255 - levels.level[r][c];
                    ramp = (masks[c] >> r) & 1 ? 2 : 1;
                }
                keyLightStateData s = record(keyWorkingData.red, keyWorkingData.green, keyWorkingData.blue,
                                             level, ramp, 0);
                const QColor own = blendKeyColor(s, bg);
                s.red = own.red();
                s.green = own.green();
                s.blue = own.blue();
                keyState[r][c] = s;
            }
    }
    setKeyboardLightMode(4);
}

void lightDealMain::updateLed_Radar()
{
    const int darken = keyDarkenFactor();
    if (keyFullColour) {
        const int dir = keyWorkingData.direction;
        stepKeyColours(darken, [dir](int &r, int &g, int &b) { stepHueByDirection(r, g, b, dir, 12); });
        return;
    }
    swingKeysInConfiguredColour(darken);
}

// ---- Snack -----------------------------------------------------------------------------------------

const snakePathTable &lightDealMain::currentSnakePath() const
{
    return snakePath(layoutKeyCount);
}

int lightDealMain::snakeLastIndex() const
{
    // The last usable path index is highestKeyIndex limited to the path's entries, so a larger
    // reported index still stays on the path.
    return std::clamp(highestKeyIndex, 0, currentSnakePath().count - 1);
}

keyLightStateData &lightDealMain::snakeHead(int pathIndex)
{
    const snakePathTable &path = currentSnakePath();
    // pathIndex is clamped to the path, then the entry is decoded as row * 32 + column: 70 gives
    // row 2, column 6; both parts are limited to the matrix, so a too-large part lands on the last
    // row or column.
    const unsigned char p = path.pos[std::clamp(pathIndex, 0, path.count - 1)];
    return keyState[std::min(p >> 5, kRows - 1)][std::min(p & 31, kColumns - 1)];
}

void lightDealMain::initLed_Snack()
{
    snakeIndex = 0;
    // Odd directions start the head at the last path index and run the path backwards.
    const bool odd = (keyWorkingData.direction & 1) != 0;
    const int last = snakeLastIndex();
    if (keyFullColour) {
        // Full colour: all keys wait in the background colour at level 0, still, and only the head
        // carries a cascade (tag 9, rising, last palette colour).
        setAllKeyStates(record(keyWorkingData.bgRed, keyWorkingData.bgGreen, keyWorkingData.bgBlue, 0, 0, 0));
        keyLightStateData &head = snakeHead(odd ? last : 0);
        head = record(0, 0, 0, 0, 1, 9);
        setOwn(head, reactivePalette[9]);
    } else {
        // Single colour: all keys hold the working colour at level 0; the head starts at full
        // level, falling, and tag 1 marks it as the head.
        setAllKeyStates(record(keyWorkingData.red, keyWorkingData.green, keyWorkingData.blue, 0, 0, 0));
        keyLightStateData &head = snakeHead(odd ? last : 0);
        head.tag = 1;
        head.ramp = 2;
        head.level = 255;
    }
    setKeyboardLightMode(5);
}

void lightDealMain::updateLed_Snack()
{
    const int darken = keyDarkenFactor();
    const bool odd = (keyWorkingData.direction & 1) != 0;
    const int last = snakeLastIndex();
    // moveHead advances the shared path index, wrapping after last back to 0, and counts it from
    // the end for odd directions: with last 9 and index 3, an odd direction picks path entry 6.
    auto moveHead = [&]() -> keyLightStateData & {
        ++snakeIndex;
        if (snakeIndex > last)
            snakeIndex = 0;
        return snakeHead(odd ? last - snakeIndex : snakeIndex);
    };
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData &s = keyState[r][c];
            if (keyFullColour) {
                if (stepLevel(s.level, 60, static_cast<char>(s.ramp))) {
                    // A bound reached with tag 0 ends the key's trail: it returns to the
                    // background colour at level 0 and stops.
                    if (s.tag == 0) {
                        s = record(keyWorkingData.bgRed, keyWorkingData.bgGreen, keyWorkingData.bgBlue, 0, 0, 0);
                    } else {
                        bool continues = true;
                        // Tag 9 marks the head at its first bound: a fresh cascade start is copied
                        // onto the next path key, and this key goes on through its own cascade as
                        // the trail.
                        if (s.tag == 9) {
                            keyLightStateData copy = s;
                            setOwn(copy, reactivePalette[9]);
                            copy.level = 0;
                            copy.ramp = 1;
                            copy.tag = 9;
                            keyLightStateData &head = moveHead();
                            continues = &head != &s; // a one-key path: the head stays the head
                            head = copy;
                        }
                        if (continues)
                            cascadeStep(s);
                    }
                }
                finishKey(r, c, computeKeyChannels(r, c), alphaRuleB(s), darken);
            } else {
                if (stepLevel(s.level, 5, static_cast<char>(s.ramp)))
                    s.ramp = 0;
                // The head hands on its role once its fade drops below 235: it clears its own tag
                // and keeps fading, and the next path key starts at 255, falling, with tag 1, so
                // the snake moves one key each time its head has faded that far.
                if (s.tag == 1 && s.level < 235) {
                    s.tag = 0;
                    keyLightStateData copy = s;
                    copy.level = 255;
                    copy.tag = 1;
                    copy.ramp = 2;
                    keyLightStateData &head = moveHead();
                    head = copy;
                }
                finishKey(r, c, computeKeyChannels(r, c), alphaRuleA(s), darken);
            }
        }
    }
}

// ---- Twinkle -----------------------------------------------------------------------------------------

void lightDealMain::initLed_Twinkle()
{
    // All keys start in the background colour at level 0, still; each key's tag holds its palette
    // index from twinkleColorIndex, laid out by column: entry i goes to row i % 6, column i / 6,
    // e.g. entry 7 to row 1, column 1.
    setAllKeyStates(record(keyWorkingData.bgRed, keyWorkingData.bgGreen, keyWorkingData.bgBlue, 0, 0, 0));
    for (int i = 0; i < kCells; ++i)
        keyState[i % 6][i / 6].tag = twinkleColorIndex[i];
    twinkleCursor = 0;
    twinkleDivider = 0;
    setKeyboardLightMode(9);
}

void lightDealMain::updateLed_Twinkle()
{
    const int darken = keyDarkenFactor();
    const bool blackBg = backgroundIsBlack();
    const lightWorkingData &w = keyWorkingData;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData &s = keyState[r][c];
            // Only moving keys are stepped; at each bound nextRamp takes a key from rising to
            // falling and then to stopped, so each twinkle is one rise and one fall.
            if (s.ramp != 0 && stepLevel(s.level, 4, static_cast<char>(s.ramp)))
                s.ramp = nextRamp(s.ramp);
            keyChannels colour{w.red, w.green, w.blue};
            if (keyFullColour) {
                // Full colour replaces the working colour with the key's palette entry, the tag
                // limited to the nine entries.
                const lightRgb p = twinklePalette[std::clamp(s.tag, 0, 8)];
                colour = {p.r, p.g, p.b};
            }
            // On a black background the colour is scaled by the level capped at 200, and that
            // value is also the alpha; otherwise the colour is blended into the background by
            // level at a fixed alpha of 180.
            if (blackBg) {
                const int a = std::min(s.level, 200);
                finishKey(r, c, keyChannels{colour.red * a / 256, colour.green * a / 256, colour.blue * a / 256},
                          a, darken);
            } else {
                finishKey(r, c,
                          keyChannels{blendChannel(colour.red, w.bgRed, s.level),
                                      blendChannel(colour.green, w.bgGreen, s.level),
                                      blendChannel(colour.blue, w.bgBlue, s.level)},
                          180, darken);
            }
        }
    }
    // Every second frame one more key starts twinkling: the cursor walks twinkleOrder, wrapping
    // after the last cell, and each entry is decoded by column like the seed table.
    ++twinkleDivider;
    if (twinkleDivider > 1) {
        twinkleDivider = 0;
        ++twinkleCursor;
        if (twinkleCursor > kCells - 1)
            twinkleCursor = 0;
        const int k = twinkleOrder[twinkleCursor];
        keyLightStateData &s = keyState[k % 6][k / 6];
        if (keyFullColour) {
            // Full colour moves the key's palette index down by one each time it is lit, wrapping
            // 0 to 7, so index 8 only comes from the seed table; the key restarts at level 0,
            // rising. Single colour restarts at level 1.
            s.tag = s.tag == 0 ? 7 : s.tag - 1;
            s.ramp = 1;
            s.level = 0;
        } else {
            s.ramp = 1;
            s.level = 1;
        }
    }
}

// ---- Striation ------------------------------------------------------------------------------------------

void lightDealMain::initLed_Striation()
{
    // Each row's stripe position starts from stripeStart; full colour resets every state to a
    // default one and needs an accumulator of 255, single colour keeps the working colour at level
    // 0 and needs 40.
    std::copy(stripeStart, stripeStart + 6, stripePos);
    if (keyFullColour) {
        setAllKeyStates(keyLightStateData());
        stepThreshold = 255;
    } else {
        setAllKeyStates(record(keyWorkingData.red, keyWorkingData.green, keyWorkingData.blue, 0, 0, 0));
        stepThreshold = 40;
    }
    stepAccumulator = 0;
    setKeyboardLightMode(15);
}

void lightDealMain::updateLed_Striation()
{
    // The lit keys are faded or cascaded first, so keys lit by stepStriation are first drawn on
    // the next frame.
    frameFadeWithCascade(7, 40);
    stepStriation();
}

void lightDealMain::stepStriation()
{
    // The accumulator sets the cadence: full colour adds 45 towards 255 and single colour 7
    // towards 40, so both pass the threshold on the sixth frame (270 and 42) and the stripes
    // advance every sixth frame.
    stepAccumulator = static_cast<quint16>(stepAccumulator + (keyFullColour ? 45 : 7));
    if (stepAccumulator < stepThreshold)
        return;
    stepAccumulator = 0;
    const bool even = (keyWorkingData.direction & 1) == 0;
    for (int r = 0; r < kRows; ++r) {
        // Each row's position counts down and only values below 22 light a key, so a start above
        // 22 delays that row, e.g. 25 passes 24, 23 and 22 before lighting. Even directions map
        // position p to column 21 - p, moving left to right; odd ones use p, moving right to left.
        // After 0 the position goes back to 22, so the next step lights position 21 again.
        --stripePos[r];
        if (stripePos[r] < 22) {
            keyLightStateData &s = keyState[r][even ? 21 - stripePos[r] : stripePos[r]];
            if (keyFullColour) {
                startPaletteKey(s);
            } else {
                s.level = 255;
                s.ramp = 2;
            }
        }
        if (stripePos[r] == 0)
            stripePos[r] = 22;
    }
}

// ---- Reactive, Cross ------------------------------------------------------------------------------------

void lightDealMain::initLed_Reactive()
{
    // Reactive and Cross both start every key in the background colour at level 0, still, and
    // differ only in the mode number and in frameReactiveLike.
    setAllKeyStates(record(keyWorkingData.bgRed, keyWorkingData.bgGreen, keyWorkingData.bgBlue, 0, 0, 0));
    setKeyboardLightMode(6);
}

void lightDealMain::initLed_Cross()
{
    setAllKeyStates(record(keyWorkingData.bgRed, keyWorkingData.bgGreen, keyWorkingData.bgBlue, 0, 0, 0));
    setKeyboardLightMode(11);
}

// Full colour steps by 14: a key reaching a bound with tag 0 stops, and in the Cross form also
// takes the background colour back; any other tag moves the cascade on. Single colour steps by 2,
// and the first bound stops the key and resets it to the background colour at level 0.
void lightDealMain::frameReactiveLike(bool crossForm)
{
    const int darken = keyDarkenFactor();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData &s = keyState[r][c];
            if (keyFullColour) {
                if (stepLevel(s.level, 14, static_cast<char>(s.ramp))) {
                    if (s.tag == 0) {
                        s.ramp = 0;
                        if (crossForm) {
                            s.red = keyWorkingData.bgRed;
                            s.green = keyWorkingData.bgGreen;
                            s.blue = keyWorkingData.bgBlue;
                        }
                    } else {
                        cascadeStep(s);
                    }
                }
                finishKey(r, c, computeKeyChannels(r, c), alphaRuleB(s), darken);
            } else {
                if (stepLevel(s.level, 2, static_cast<char>(s.ramp))) {
                    s.ramp = 0;
                    s.red = keyWorkingData.bgRed;
                    s.green = keyWorkingData.bgGreen;
                    s.blue = keyWorkingData.bgBlue;
                    s.level = 0;
                }
                finishKey(r, c, computeKeyChannels(r, c), alphaRuleA(s), darken);
            }
        }
    }
}

void lightDealMain::updateLed_Reactive() { frameReactiveLike(false); }
void lightDealMain::updateLed_Cross() { frameReactiveLike(true); }

// ---- Speed Respond -------------------------------------------------------------------------------------------

void lightDealMain::initLed_SpeedRespond()
{
    if (keyFullColour)
        setAllKeyStates(keyLightStateData());
    else
        setAllKeyStates(record(keyWorkingData.red, keyWorkingData.green, keyWorkingData.blue, 0, 0, 0));
    respondRowCount = 0;
    setKeyboardLightMode(12);
}

void lightDealMain::addSpeedRespondRows()
{
    const bool even = (keyWorkingData.direction & 1) == 0;
    // The first call lights one row; later calls add a row only while the outermost lit row is
    // still above level 120, up to six rows. Rows count from the bottom (row 5) for even
    // directions and from the top (row 0) for odd ones.
    if (respondRowCount == 0) {
        respondRowCount = 1;
    } else {
        const int top = even ? 6 - respondRowCount : respondRowCount - 1;
        if (keyState[std::clamp(top, 0, kRows - 1)][0].level > 120)
            respondRowCount = std::min(respondRowCount + 1, 6);
    }
    // Every lit row is restarted falling from 255 - 20 * k, with k counted from the edge: three
    // rows give 255, 235 and 215; full colour also gives row k the colour k of respondRowPalette.
    for (int k = 0; k < respondRowCount; ++k) {
        const int row = even ? 5 - k : k;
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData &s = keyState[row][c];
            s.level = 255 - 20 * k;
            s.ramp = 2;
            if (keyFullColour)
                setOwn(s, respondRowPalette[k]);
        }
        qCDebug(lcLighting).nospace() << "responesRowCnt:" << respondRowCount
                                         << "temp:" << row << "colorAlpha:" << 255 - 20 * k;
    }
}

void lightDealMain::updateLed_SpeedRespond()
{
    const int darken = keyDarkenFactor();
    bool hit = false;
    // Only the outermost lit row is stepped, always falling by 25 whatever its ramp; the inner
    // rows hold their levels until they become outermost. With an even direction and three rows,
    // row 3 fades while rows 4 and 5 wait.
    if (respondRowCount > 0) {
        const bool even = (keyWorkingData.direction & 1) == 0;
        const int top = std::clamp(even ? 6 - respondRowCount : respondRowCount - 1, 0, kRows - 1);
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData &s = keyState[top][c];
            // A return of 2 stops that key and marks the row as done; the count drops only after
            // all keys are drawn, so the next row starts fading on the next frame.
            if (stepLevel(s.level, 25, 2) == 2) {
                s.ramp = 0;
                hit = true;
            }
        }
    }
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            finishKey(r, c, computeKeyChannels(r, c), alphaRuleA(keyState[r][c]), darken);
    if (hit)
        --respondRowCount;
}

// ---- Aurora --------------------------------------------------------------------------------------------------------

void lightDealMain::initLed_Aurora()
{
    // As in Striation, full colour needs 255 and single colour 40, but single colour starts from
    // the background colour; the wave slots are then reset through resetWaveSlots.
    if (keyFullColour) {
        setAllKeyStates(keyLightStateData());
        stepThreshold = 255;
    } else {
        setAllKeyStates(record(keyWorkingData.bgRed, keyWorkingData.bgGreen, keyWorkingData.bgBlue, 0, 0, 0));
        stepThreshold = 40;
    }
    resetWaveSlots();
    setKeyboardLightMode(7);
}

void lightDealMain::updateLed_Aurora()
{
    frameFadeWithCascade(7, 40);
    stepAuroraWaves();
}

void lightDealMain::stepAuroraWaves()
{
    // Aurora has its own accumulator and a slower cadence: full colour adds 8 towards 255 and
    // fires every 32nd frame (256), single colour adds 1 towards 40 and fires every 40th.
    auroraAccumulator = static_cast<quint16>(auroraAccumulator + (keyFullColour ? 8 : 1));
    if (auroraAccumulator < stepThreshold)
        return;
    auroraAccumulator = 0;
    for (int slot = 0; slot < kWaveSlots; ++slot) {
        // A slot whose column is 255 holds no wave and is skipped.
        if (waveSlotCol[slot] == 255)
            continue;
        // Each active slot paints at its current radius, and advanceWaveSlot is told whether
        // anything was painted.
        const bool painted = paintAuroraPair(waveSlotRow[slot], waveSlotCol[slot], waveSlotRadius[slot], keyFullColour);
        advanceWaveSlot(slot, painted);
    }
}

// Paints the two keys radius columns left and right of the origin on its row, skipping a side past
// the edge: column 3 with radius 5 paints only column 8, and radius 0 paints the origin twice. An
// origin outside the matrix paints nothing, and false comes back whenever neither side fits.
bool lightDealMain::paintAuroraPair(unsigned char row, unsigned char col, unsigned char radius, bool fullColour)
{
    if (row >= kRows || col >= kColumns)
        return false;
    bool painted = false;
    auto paint = [&](int c) {
        keyLightStateData &s = keyState[row][c];
        if (fullColour) {
            startPaletteKey(s);
        } else {
            s.red = keyWorkingData.red;
            s.green = keyWorkingData.green;
            s.blue = keyWorkingData.blue;
            s.tag = 1;
            s.level = 255;
            s.ramp = 2;
        }
        painted = true;
    };
    if (radius <= col)
        paint(col - radius);
    if (col + radius < kColumns)
        paint(col + radius);
    return painted;
}

// ---- Fireworks -------------------------------------------------------------------------------------------------------

void lightDealMain::initLed_Fireworks()
{
    // Full colour resets every state to a default one, single colour keeps the working colour at
    // level 0; thresholds and slot reset follow Aurora.
    if (keyFullColour) {
        setAllKeyStates(keyLightStateData());
        stepThreshold = 255;
    } else {
        setAllKeyStates(record(keyWorkingData.red, keyWorkingData.green, keyWorkingData.blue, 0, 0, 0));
        stepThreshold = 40;
    }
    resetWaveSlots();
    setKeyboardLightMode(16);
}

void lightDealMain::updateLed_Fireworks()
{
    const int darken = keyDarkenFactor();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData &s = keyState[r][c];
            // Full colour steps by 40 and moves the cascade at each bound; single colour steps by
            // 7, and nextRamp takes a burst key from rising to falling to still.
            if (keyFullColour) {
                if (stepLevel(s.level, 40, static_cast<char>(s.ramp)))
                    cascadeStep(s);
                finishKey(r, c, computeKeyChannels(r, c), alphaRuleB(s), darken);
            } else {
                if (stepLevel(s.level, 7, static_cast<char>(s.ramp)))
                    s.ramp = nextRamp(s.ramp);
                finishKey(r, c, computeKeyChannels(r, c), alphaRuleA(s), darken);
            }
        }
    }
    stepFireworks();
}

void lightDealMain::stepFireworks()
{
    // Same cadence and same accumulator field as Striation: every sixth frame in both modes.
    stepAccumulator = static_cast<quint16>(stepAccumulator + (keyFullColour ? 45 : 7));
    if (stepAccumulator < stepThreshold)
        return;
    stepAccumulator = 0;
    for (int slot = 0; slot < kWaveSlots; ++slot) {
        if (waveSlotCol[slot] == 255)
            continue;
        const bool painted = paintFireworksBurst(waveSlotRow[slot], waveSlotCol[slot], waveSlotRadius[slot]);
        advanceWaveSlot(slot, painted);
    }
}

// Paints the ring at radius around the origin: 0 is the origin, 1 is up to six neighbours (two
// above, two below, one on each side), 2 is up to twelve keys farther out. A radius above 2 or an
// origin outside the matrix paints nothing and returns false; each position off the matrix is
// dropped by paint.
bool lightDealMain::paintFireworksBurst(unsigned char rowIn, unsigned char colIn, unsigned char radius)
{
    const int row = rowIn;
    const int col = colIn;
    if (row >= kRows || col >= kColumns || radius > 2)
        return false;
    bool painted = false;
    auto paint = [&](int r, int c) {
        if (r < 0 || r >= kRows || c < 0 || c >= kColumns)
            return;
        paintFireworksKey(static_cast<unsigned char>(r), static_cast<unsigned char>(c), radius);
        painted = true;
    };
    int c = col;
    int d = col;
    if (radius == 0) {
        paint(row, col);
    } else if (radius == 1) {
        // Crossing between rows 2 and 3 shifts the neighbour columns by one: from row 3 the row
        // above is taken one column to the left, from row 2 the row below one to the right. Worked
        // for row 3, column 5: above (2,4) and (2,5), below (4,5) and (4,4), sides (3,4) and
        // (3,6).
        if (row > 0) {
            if (row == 3 && col > 0)
                c = col - 1;
            paint(row - 1, c);
            if (col < 21)
                paint(row - 1, c + 1);
        }
        if (row < 5) {
            if (row == 2 && col < 21)
                d = col + 1;
            paint(row + 1, d);
            if (d > 0)
                paint(row + 1, d - 1);
        }
        if (col > 0)
            paint(row, col - 1);
        if (col < 21)
            paint(row, col + 1);
    } else {
        // Radius 2 uses the same shift, also when jumping from row 4 to row 2 or from row 1 to row
        // 3; c and d keep a shift made for the one-row step in the two-row step.
        if (row > 0) {
            if (row == 3 && col > 0)
                c = col - 1;
            if (c > 0)
                paint(row - 1, c - 1);
            if (c < 20)
                paint(row - 1, c + 2);
        }
        if (row > 1) {
            if (row == 4 && col > 0)
                c = col - 1;
            paint(row - 2, c);
            if (c < 21)
                paint(row - 2, c + 1);
            if (c < 20)
                paint(row - 2, c + 2);
        }
        if (row < 5) {
            if (row == 2 && col < 21)
                d = col + 1;
            if (d < 21)
                paint(row + 1, d + 1);
            if (d > 1)
                paint(row + 1, d - 2);
        }
        if (row < 4) {
            if (row == 1 && col < 21)
                d = col + 1;
            paint(row + 2, d);
            if (d > 0)
                paint(row + 2, d - 1);
            if (d > 1)
                paint(row + 2, d - 2);
        }
        if (col > 1)
            paint(row, col - 2);
        if (col < 20)
            paint(row, col + 2);
    }
    return painted;
}

// Full colour starts a palette cascade; single colour takes the level from burstLevels by ring,
// radius limited to 2, and starts the key rising, so a key's starting level depends on its ring.
void lightDealMain::paintFireworksKey(unsigned char row, unsigned char col, unsigned char radius)
{
    if (row >= kRows || col >= kColumns)
        return;
    keyLightStateData &s = keyState[row][col];
    if (keyFullColour) {
        startPaletteKey(s);
    } else {
        s.level = burstLevels[std::min<int>(radius, 2)];
        s.ramp = 1;
    }
}
