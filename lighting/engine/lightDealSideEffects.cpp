// The side strip's effects (Static, Breath, Wave, Collision, Neon). Seeded by
// initSideLightMode and stepped by the side ticker through the side dispatch
// table. Every frame routine walks the side dots in order and ends each dot
// with the side tail: the side brightness darkens it (never the keys'), and
// it goes into sideColors for the paint ticker and the stream.
#include "lighting/engine/lightDealMain.h"

#include "lighting/engine/lightColorFunctions.h"
#include "lighting/engine/lightStateRecords.h"
#include "lighting/engine/lightSideWaveTables.h"

#include <algorithm>

namespace {

bool isBlack(const QColor &c)
{
    return c.red() == 0 && c.green() == 0 && c.blue() == 0;
}

// Per channel (c × L + p × (255 − L)) / 256.
QColor sideBlend(const QColor &c, int level, const QColor &partner)
{
    return QColor(blendChannel(c.red(), partner.red(), level), blendChannel(c.green(), partner.green(), level),
                  blendChannel(c.blue(), partner.blue(), level));
}

} // namespace

// ---- shared ------------------------------------------------------------------------

int lightDealMain::sideDotCount() const
{
    // Dots beyond the 60 side LEDs are never computed.
    return std::min(int(sideButtons.size()), int(kSideLeds));
}

// An index past sideButtons, or a null entry, counts as valid; otherwise the button must report
// status 1.
bool lightDealMain::sideDotValid(int i) const
{
    const lightPaintTarget *dot = i < sideButtons.size() ? sideButtons[i] : nullptr;
    return !dot || dot->getValidStatus() == 1;
}

QColor lightDealMain::sideColour() const
{
    return QColor(sideWorkingData.red, sideWorkingData.green, sideWorkingData.blue);
}

QColor lightDealMain::sideBackground() const
{
    return QColor(sideWorkingData.bgRed, sideWorkingData.bgGreen, sideWorkingData.bgBlue);
}

// Alpha is clamped to 0–255 before the side darken factor is applied; a factor of 100 stores the
// colour unchanged.
void lightDealMain::finishSideDot(int i, QColor colour, int alpha)
{
    colour.setAlpha(std::clamp(alpha, 0, 255));
    const int factor = sideDarkenFactor();
    sideColors[i] = factor == 100 ? colour : colour.darker(factor);
}

// ---- Static ----------------------------------------------------------------------------

void lightDealMain::initSideLed_Static()
{
    std::fill(std::begin(sideState), std::end(sideState), stateRecord(sideColour(), 255, 0));
    applySideLedStateColors(0);
}

void lightDealMain::updateSideLed_Static()
{
    // A black side colour paints fully transparent; otherwise every dot gets alpha 250.
    const int alpha = isBlack(sideColour()) ? 0 : 250;
    for (int i = 0; i < sideDotCount(); ++i)
        finishSideDot(i, stateColour(sideState[i]), alpha);
}

// ---- Neon ---------------------------------------------------------------------------------

void lightDealMain::initSideLed_Neon()
{
    // Full colour starts every dot at red, level 255, for hue stepping; single colour starts at
    // level 0 on ramp 1.
    const keyLightStateData s = sideFullColour ? stateRecord(QColor(255, 0, 0), 255, 0) : stateRecord(sideColour(), 0, 1);
    std::fill(std::begin(sideState), std::end(sideState), s);
    applySideLedStateColors(4);
}

void lightDealMain::updateSideLed_Neon()
{
    const QColor colour = sideColour();
    const QColor bg = sideBackground();
    const bool bgBlack = isBlack(bg);
    for (int i = 0; i < sideDotCount(); ++i) {
        keyLightStateData &s = sideState[i];
        if (sideFullColour) {
            // Full colour steps each dot's hue by 6 and never enters the pause.
            stepHue(s.red, s.green, s.blue, true, 6);
            finishSideDot(i, stateColour(s), 250);
            continue;
        }
        // While the shared pause is on, no dot is stepped or repainted, so sideColors keeps the
        // last frame. Bound 1 moves to ramp 2; bound 2 starts the pause and returns to ramp 1.
        if (!pauseActive) {
            const int bound = stepLevel(s.level, 1, char(s.ramp));
            if (bound == 1) {
                s.ramp = 2;
            } else if (bound == 2) {
                pauseActive = true;
                s.ramp = 1;
            }
            // On a black background alpha follows the level, capped at 200; otherwise it is a
            // fixed 180.
            finishSideDot(i, sideBlend(colour, s.level, bg), bgBlack ? std::min(s.level, 200) : 180);
        }
        // The shared pause is counted in dots, not frames.
        advanceNeonStep();
    }
}

// ---- Breath ------------------------------------------------------------------------------

void lightDealMain::initSideLed_Breath()
{
    sideBreathIndex = 0;
    sideBreathPauseCount = 0;
    sideBreathFlags &= ~1u;
    if (sideFullColour) {
        std::copy(lightColorTable::breathPalette, lightColorTable::breathPalette + 7, sideBreathColors);
        sideBreathCount = 7;
    } else {
        const QColor c = sideColour();
        const QColor bg = sideBackground();
        // A black background makes both colours the side colour, so single-colour breath keeps one
        // colour.
        const QColor second = isBlack(bg) ? c : bg;
        sideBreathColors[0] = {uchar(c.red()), uchar(c.green()), uchar(c.blue())};
        sideBreathColors[1] = {uchar(second.red()), uchar(second.green()), uchar(second.blue())};
        sideBreathCount = 2;
    }
    // Every dot starts on the first colour at level 255, ramp 2.
    std::fill(std::begin(sideState), std::end(sideState), stateRecord(toColor(sideBreathColors[0]), 255, 2));
    applySideLedStateColors(1);
}

void lightDealMain::updateSideLed_Breath()
{
    // During a pause 6 calls return untouched; the 7th ends it, moves to the next colour (wrapping
    // at sideBreathCount) and restarts every dot at level 0, ramp 1 without painting.
    if (sideBreathFlags & 1u) {
        if (++sideBreathPauseCount < 7)
            return;
        sideBreathPauseCount = 0;
        sideBreathFlags &= ~1u;
        sideBreathIndex = sideBreathIndex + 1 >= sideBreathCount ? 0 : sideBreathIndex + 1;
        std::fill(std::begin(sideState), std::end(sideState), stateRecord(toColor(sideBreathColors[sideBreathIndex]), 0, 1));
        return;
    }
    const bool bgBlack = isBlack(sideBackground());
    // The loop stops at the dot that starts the pause, so later dots keep the last frame's colour.
    for (int i = 0; i < sideDotCount() && !(sideBreathFlags & 1u); ++i) {
        keyLightStateData &s = sideState[i];
        const int bound = stepLevel(s.level, 2, char(s.ramp));
        if (bound != 0) {
            // A bound on ramp 1 turns to ramp 2; a bound on any other ramp starts the pause.
            if (s.ramp == 1) {
                s.ramp = 2;
            } else {
                sideBreathFlags |= 1u;
                s.ramp = 1;
            }
        }
        // Channels scale by level / 256: red 200 at level 128 shows 100.
        const QColor shown(s.red * s.level / 256, s.green * s.level / 256, s.blue * s.level / 256);
        // Black shown on a black background is transparent; otherwise alpha is the level capped at
        // 200.
        finishSideDot(i, shown, bgBlack && isBlack(shown) ? 0 : std::min(s.level, 200));
    }
}

// ---- Wave ----------------------------------------------------------------------------------

void lightDealMain::initSideLed_Wave()
{
    // The table depends on deviceName. v counts valid dots only, so invalid dots take no table
    // entry.
    const sideWaveTable table = sideWaveTableFor(deviceName);
    const int direction = sideWorkingData.direction;
    const QColor colour = sideColour();
    const QColor bg = sideBackground();
    std::fill(std::begin(sideState), std::end(sideState), stateRecord(QColor(0, 0, 0), 0, 0));
    int v = 0;
    int ramp = 1;
    for (int d = 0; d < sideDotCount(); ++d) {
        keyLightStateData &s = sideState[d];
        const bool valid = sideDotValid(d);
        if (sideFullColour) {
            QColor c(0, 0, 0);
            // Only directions 0 and 1 take table colours; every other dot stays black at level
            // 255, ramp 1.
            if (valid && (direction == 0 || direction == 1)) {
                // Valid dots beyond the model's table stay black.
                if (v < table.size)
                    c = toColor(table.colours[v]);
                ++v;
            }
            s = stateRecord(c, 255, 1);
            continue;
        }
        int level = 0;
        bool beyondTable = false;
        if (valid) {
            // Direction 0 uses the table level and 1 its inverse (60 becomes 195); other
            // directions leave level 0.
            if (table.size > 0 && v >= table.size) {
                beyondTable = true;
            } else if (v < table.size && direction == 0) {
                level = table.levels[v];
            } else if (v < table.size && direction == 1) {
                level = 255 - table.levels[v];
            }
            // The ramp uses the dot index d, not v; invalid dots reuse the previous dot's ramp,
            // starting from 1.
            ramp = d <= table.fallingUpTo ? 2 : 1;
            ++v;
        }
        // The stored colour is pre-blended with the background at the starting level.
        s = stateRecord(sideBlend(colour, level, bg), level, ramp);
        // Dots beyond the table hold at level 0 (the background).
        if (beyondTable)
            s.ramp = 0;
    }
    applySideLedStateColors(2);
}

void lightDealMain::updateSideLed_Wave()
{
    const QColor colour = sideColour();
    const QColor bg = sideBackground();
    const bool bgBlack = isBlack(bg);
    for (int i = 0; i < sideDotCount(); ++i) {
        keyLightStateData &s = sideState[i];
        if (sideFullColour) {
            stepHue(s.red, s.green, s.blue, false, 9);
            finishSideDot(i, stateColour(s), 250);
            continue;
        }
        // A ramp-2 dot below level 10 switches to ramp 1 before stepping; at a bound, ramp 1
        // becomes 2 and any other ramp becomes 1.
        if (s.ramp == 2 && s.level < 10)
            s.ramp = 1;
        if (stepLevel(s.level, 4, char(s.ramp)) != 0)
            s.ramp = s.ramp == 1 ? 2 : 1;
        finishSideDot(i, sideBlend(colour, s.level, bg), bgBlack ? std::min(s.level, 200) : 250);
    }
}

// ---- Collision ------------------------------------------------------------------------------

bool lightDealMain::stepSideCollision(unsigned char pos, unsigned char dist)
{
    // Lights the mirrored pair pos − dist and dist, so with pos 32 the lights start at 0 and 32,
    // meet at 16 and cross. Returns false once dist passes pos; dots at or beyond kSideLeds are
    // skipped.
    if (dist > pos)
        return false;
    for (int led : {pos - dist, int(dist)}) {
        if (led >= kSideLeds)
            continue;
        keyLightStateData &s = sideState[led];
        if (sideFullColour) {
            // Full colour restarts a struck dot from collision palette entry 7 at level 255, ramp
            // 1; single colour relights it at 255 on ramp 2.
            s = stateRecord(toColor(lightColorTable::collisionPalette[7]), 255, 1, 7);
        } else {
            setStateColour(s, sideColour());
            s.level = 255;
            s.ramp = 2;
        }
    }
    return true;
}

void lightDealMain::initSideLed_Collision()
{
    collisionPosition = 0;
    collisionSteps = 0;
    collisionReverse = false;
    if (sideFullColour) {
        // The step also drives the fade, and with the threshold it sets the move rate: 8 × 35 =
        // 280 passes 255, and 6 × 7 = 42 passes 40.
        collisionStep = 35;
        collisionThreshold = 255;
        std::fill(std::begin(sideState), std::end(sideState), keyLightStateData());
    } else {
        collisionStep = 7;
        collisionThreshold = 40;
        std::fill(std::begin(sideState), std::end(sideState), stateRecord(sideColour(), 0, 0));
    }
    applySideLedStateColors(3);
}

void lightDealMain::updateSideLed_Collision()
{
    const QColor bg = sideBackground();
    const bool bgBlack = isBlack(bg);
    for (int i = 0; i < sideDotCount(); ++i) {
        keyLightStateData &s = sideState[i];
        const bool bound = stepLevel(s.level, collisionStep, char(s.ramp)) != 0;
        if (sideFullColour) {
            // At each bound a positive tag counts down: reaching 0 sets ramp 2, any other count
            // flips ramps 1 and 2, and an odd one also takes that palette colour (7 → 6 flips, 6 →
            // 5 flips to entry 5). A bound with tag 0 holds the dot on ramp 0.
            if (bound && s.tag > 0) {
                const int t = --s.tag;
                if (t == 0) {
                    s.ramp = 2;
                } else {
                    if (t % 2 != 0)
                        setStateColour(s, toColor(lightColorTable::collisionPalette[t]));
                    s.ramp = s.ramp == 1 ? 2 : 1;
                }
            } else if (bound) {
                s.ramp = 0;
            }
            QColor partner = bg;
            // Tags 0 and 7 blend toward the background; others blend toward the palette entry for
            // the tag rounded up to even, so 5 uses 6.
            if (s.tag != 0 && s.tag != 7)
                partner = toColor(lightColorTable::collisionPalette[std::clamp(s.tag % 2 ? s.tag + 1 : s.tag, 0, 7)]);
            const bool struck = s.tag >= 1 && s.tag <= 9;
            // Struck dots (tag 1–9) or a non-black background get alpha 250; otherwise the level,
            // capped at 200.
            finishSideDot(i, sideBlend(stateColour(s), s.level, partner),
                          !bgBlack || struck ? 250 : std::min(s.level, 200));
        } else {
            // In single colour a bound on ramp 1 turns to ramp 2, and any other bound stops the
            // dot on ramp 0.
            if (bound)
                s.ramp = s.ramp == 1 ? 2 : 0;
            finishSideDot(i, sideBlend(stateColour(s), s.level, bg), bgBlack ? std::min(s.level, 200) : 250);
        }
    }

    // The two lights move every 8 (full colour) or 6 (single colour) frames.
    collisionAccumulator = quint16(collisionAccumulator + collisionStep);
    if (collisionAccumulator <= collisionThreshold)
        return;
    collisionAccumulator = 0;
    // 33 moves light dist 0 to 32 (forward) or 32 to 0 (reverse); three idle moves follow, and the
    // next move flips the direction and resets the position.
    if (collisionSteps < 33) {
        ++collisionSteps;
        const bool lit = stepSideCollision(32, collisionPosition);
        if (collisionReverse) {
            if (collisionPosition > 0)
                --collisionPosition;
        } else if (lit) {
            ++collisionPosition;
        }
    } else if (collisionSteps < 36) {
        ++collisionSteps;
    } else {
        collisionSteps = 0;
        collisionReverse = !collisionReverse;
        collisionPosition = collisionReverse ? 32 : 0;
    }
}
