// The mouse zones' effects: nine for the ring, four each for the scroll wheel
// and the logo. A seeding routine writes the zone's state records and paints
// them; a frame routine advances the records and writes the zone's output
// colours (ledColors for the ring, scrollColor, logoColor). Every step and
// pause is counted in frames; the speed only sets the frame interval.

#include "lighting/engine/mouseLightDealMain.h"

#include "lighting/engine/lightColorFunctions.h"
#include "lighting/engine/lightStateRecords.h"

#include <algorithm>

namespace {

// Single-colour ring Wave: the starting level of each valid LED.
const int kWaveLevels[8] = {245, 210, 175, 140, 105, 70, 35, 10};

// Ring Twinkle: the LED position lit every 35th frame, in turn.
const unsigned char kTwinkleSequence[132] = {
    3, 1, 4, 5, 5, 2, 1, 2, 5, 1, 1, 2, 0, 1, 2, 6, 2, 6, 1, 7, 4, 7, 6, 3, 1, 0, 0, 4, 1, 2, 6, 0, 1,
    2, 6, 5, 6, 4, 5, 1, 0, 2, 5, 5, 0, 5, 4, 3, 6, 6, 3, 5, 7, 6, 4, 4, 1, 7, 0, 2, 4, 1, 3, 5, 2, 5,
    3, 7, 6, 7, 3, 5, 4, 1, 6, 7, 4, 7, 5, 1, 2, 4, 7, 3, 1, 3, 2, 4, 7, 6, 7, 2, 3, 6, 6, 2, 6, 4, 5,
    5, 2, 1, 0, 2, 5, 4, 6, 1, 2, 0, 6, 1, 5, 1, 3, 4, 5, 7, 6, 5, 3, 0, 4, 1, 4, 4, 0, 3, 6, 1, 2, 4};

// The record's colour moved along the hue hexagon.
void walkHue(keyLightStateData &s, bool reverse, unsigned char step)
{
    // Reads the record's colour, moves it step places along the hue hexagon (backwards when
    // reverse is set) and writes it back into the record.
    setStateColour(s, stepHueColor(stateColour(s), reverse, step));
}

} // namespace

// ---- dispatch ------------------------------------------------------------------------------

void mouseLightDealMain::initAroundLightMode()
{
    zoneState &z = zones[zoneAround];
    // The mode is copied from the working copy before the switch, so the frame slot dispatches on
    // the same number. Reactive (5) has no case in the frame slot either.
    z.mode = z.workingData.type;
    switch (z.mode) {
    case 0: initAround_Static(); break;
    case 1: initAround_Breath(); break;
    case 2: initAround_Wave(); break;
    case 3: initAround_Neon(); break;
    case 4: initAround_Snack(); break;
    case 5: break;   // Reactive: the ring stays as the reset left it
    case 6: initAround_Twinkle(); break;
    case 7: initAround_DPI(); break;
    case 8: initAround_SpeedRespond(); break;
    default: break;
    }
}

void mouseLightDealMain::onDviceUpdateMouseAroundColor()
{
    // Until the engine sets running, ticks leave both the records and ledColors untouched.
    if (!zones[zoneAround].running)
        return;
    switch (zones[zoneAround].mode) {
    case 0: updateAround_Static(); break;
    case 1: updateAround_Breath(); break;
    case 2: updateAround_Wave(); break;
    case 3: updateAround_Neon(); break;
    case 4: updateAround_Snack(); break;
    case 6: updateAround_Twinkle(); break;
    case 7: updateAround_DPI(); break;
    case 8: updateAround_SpeedRespond(); break;
    default: break;
    }
}

void mouseLightDealMain::seedSingle(zoneState &z, keyLightStateData &s)
{
    // The scroll wheel and the logo number their effects differently from the ring: here 1 is Neon
    // and 2 is Breath, while the ring uses 1 for Breath and 3 for Neon.
    z.mode = z.workingData.type;
    switch (z.mode) {
    case 0: initSingle_Static(z, s); break;
    case 1: initSingle_Neon(z, s); break;
    case 2: initSingle_Breath(z, s); break;
    case 3: initSingle_DPI(z, s); break;
    default: break;
    }
}

void mouseLightDealMain::frameSingle(zoneState &z, keyLightStateData &s, QColor &out)
{
    if (!z.running)
        return;
    switch (z.mode) {
    case 0: updateSingle_Static(z, s, out); break;
    case 1: updateSingle_Neon(z, s, out); break;
    case 2: updateSingle_Breath(z, s, out); break;
    // DPI reads only the current DPI colour, so the record is not passed.
    case 3: updateSingle_DPI(z, out); break;
    default: break;
    }
}

void mouseLightDealMain::initScrollLightMode()
{
    seedSingle(zones[zoneScroll], ledState[kScrollRecord]);
    // Seeding sets z.mode first, and the paint call then receives that value.
    paintScrollLed(zones[zoneScroll].mode);
}

void mouseLightDealMain::initLogoLightMode()
{
    seedSingle(zones[zoneLogo], ledState[kLogoRecord]);
    paintLogoLed(zones[zoneLogo].mode);
}

void mouseLightDealMain::onDviceUpdateMouseScrollColor()
{
    frameSingle(zones[zoneScroll], ledState[kScrollRecord], scrollColor);
}

void mouseLightDealMain::onDviceUpdateMouseLogoColor()
{
    frameSingle(zones[zoneLogo], ledState[kLogoRecord], logoColor);
}

// ---- ring -------------------------------------------------------------------------------------

void mouseLightDealMain::initAround_Static()
{
    // Every ring record gets the zone colour at level 255 with ramp 0, so the frame routine
    // repeats it unchanged. The fill covers all 18 records, while frames walk dotCount()
    // positions.
    const keyLightStateData s = stateRecord(zoneColor(zones[zoneAround]), 255, 0);
    std::fill(ledState, ledState + kPositions, s);
    paintAroundLeds(0);
}

void mouseLightDealMain::updateAround_Static()
{
    const zoneState &z = zones[zoneAround];
    // A black zone colour is drawn at alpha 0, any other colour at 250.
    const int alpha = isBlack(zoneColor(z)) ? 0 : 250;
    for (int p = 0; p < dotCount(); ++p)
        ledColors[p] = finish(z, stateColour(ledState[p]), alpha);
}

void mouseLightDealMain::breathSeed(zoneState &z)
{
    breathBlock &b = z.breath;
    // Restarts the cycle at the first colour and clears any pause. With a single colour on a black
    // background the zone colour is listed twice, so red on black gives {red, red}. A coloured
    // background alternates between the colour and the background.
    b.index = 0;
    b.pauseCount = 0;
    b.setPausing(false);
    if (z.fullColour) {
        std::copy(lightColorTable::breathPalette, lightColorTable::breathPalette + 7, b.colors);
        b.count = 7;
    } else {
        const QColor c = zoneColor(z);
        const QColor bg = zoneBackground(z);
        const QColor second = isBlack(bg) ? c : bg;
        b.colors[0] = {uchar(c.red()), uchar(c.green()), uchar(c.blue())};
        b.colors[1] = {uchar(second.red()), uchar(second.green()), uchar(second.blue())};
        b.count = 2;
    }
}

void mouseLightDealMain::initAround_Breath()
{
    zoneState &z = zones[zoneAround];
    breathSeed(z);
    // Every record starts on the first colour at level 255 with ramp 2, the ramp the frame routine
    // switches to after the top bound.
    std::fill(ledState, ledState + kPositions, stateRecord(toColor(z.breath.colors[0]), 255, 2));
    paintAroundLeds(1);
}

void mouseLightDealMain::updateAround_Breath()
{
    zoneState &z = zones[zoneAround];
    breathBlock &b = z.breath;
    // While paused, nothing is written to ledColors, so the last colours stay on show. The seventh
    // paused frame loads the next colour at level 0 with ramp 1, wrapping to 0 after count - 1,
    // and it still paints nothing.
    if (b.pausing()) {
        if (++b.pauseCount < 7)
            return;
        b.pauseCount = 0;
        b.setPausing(false);
        b.index = b.index + 1 >= b.count ? 0 : b.index + 1;
        std::fill(ledState, ledState + kPositions, stateRecord(toColor(b.colors[b.index]), 0, 1));
        return;
    }
    const bool bgBlack = isBlack(zoneBackground(z));
    for (int p = 0; p < kPositions && !b.pausing(); ++p) {
        keyLightStateData &s = ledState[p];
        // The level moves by 2 in the ramp's direction, and stepLevel reports a bound as 1 or 2.
        // Bound 1 turns the ramp to 2; bound 2 starts the pause and sets ramp 1 ready for the next
        // colour.
        const int bound = stepLevel(s.level, 2, char(s.ramp));
        if (bound == 1) {
            s.ramp = 2;
        } else if (bound == 2) {
            b.setPausing(true);
            s.ramp = 1;
        }
        // The colour is scaled by level/256, so red 200 at level 128 gives 100. The alpha is 0
        // only when both the background and the scaled colour are black; otherwise it is the
        // level.
        const QColor c(s.red * s.level / 256, s.green * s.level / 256, s.blue * s.level / 256);
        ledColors[p] = finish(z, c, bgBlack && isBlack(c) ? 0 : s.level);
    }
}

void mouseLightDealMain::initAround_Wave()
{
    zoneState &z = zones[zoneAround];
    const int direction = z.workingData.direction;
    const QColor colour = zoneColor(z);
    const QColor bg = zoneBackground(z);
    // The records are cleared first, so positions past dotCount() hold a default record.
    std::fill(ledState, ledState + kPositions, keyLightStateData());
    // j counts valid positions only, so invalid ones use up no palette or level entry. ramp
    // carries over between iterations, which gives an invalid position the ramp last set.
    int j = 0;
    int ramp = 1;
    for (int p = 0; p < dotCount(); ++p) {
        keyLightStateData &s = ledState[p];
        const bool valid = validAt(p);
        if (z.fullColour) {
            QColor c(0, 0, 0);
            // Full colour needs direction 0 or 1; with any other direction every LED starts black.
            if (valid && (direction == 0 || direction == 1)) {
                // Valid LEDs beyond the palette's eight stay black.
                if (j < 8)
                    c = toColor(lightColorTable::mouseWavePalette[j]);
                ++j;
            }
            s = stateRecord(c, 255, 1);
            continue;
        }
        int level = 0;
        if (valid) {
            if (j < 8 && direction == 0) {
                // With direction 0, valid LED j starts at kWaveLevels[j] (the third at 175) on
                // ramp 1 up to position 5 and ramp 2 after it. Direction 1 mirrors this: the third
                // starts at 80, with the ramps swapped. Other directions leave every level at 0.
                level = kWaveLevels[j];
                ramp = p <= 5 ? 1 : 2;
            } else if (j < 8 && direction == 1) {
                level = 255 - kWaveLevels[j];
                ramp = p <= 5 ? 2 : 1;
            }
            ++j;
        }
        s = stateRecord(blend(colour, bg, level), level, ramp);
        // Valid LEDs beyond the level table hold at level 0.
        if (valid && j > 8)
            s.ramp = 0;
    }
    paintAroundLeds(2);
}

void mouseLightDealMain::updateAround_Wave()
{
    const zoneState &z = zones[zoneAround];
    const QColor colour = zoneColor(z);
    const QColor bg = zoneBackground(z);
    const bool bgBlack = isBlack(bg);
    for (int p = 0; p < dotCount(); ++p) {
        keyLightStateData &s = ledState[p];
        if (z.fullColour) {
            // Full colour ignores the level: each frame moves every colour 9 places forward on the
            // hue hexagon and paints it at alpha 250.
            walkHue(s, false, 9);
            ledColors[p] = finish(z, stateColour(s), 250);
            continue;
        }
        // A record on ramp 2 below level 10 is switched to ramp 1 before its step of 4.
        if (s.ramp == 2 && s.level < 10)
            s.ramp = 1;
        const int bound = stepLevel(s.level, 4, char(s.ramp));
        if (bound == 1)
            s.ramp = 2;
        else if (bound == 2)
            s.ramp = 1;
        // The level sets how far the colour is blended toward the background, and on a black
        // background it also serves as the alpha.
        ledColors[p] = finish(z, blend(colour, bg, s.level), bgBlack ? s.level : 250);
    }
}

void mouseLightDealMain::initAround_Neon()
{
    const zoneState &z = zones[zoneAround];
    // Full colour starts every record on pure red at level 255 with ramp 0 and only walks the hue.
    // Single colour starts on the zone colour at level 0 with ramp 1.
    const keyLightStateData s = z.fullColour ? stateRecord(QColor(255, 0, 0), 255, 0) : stateRecord(zoneColor(z), 0, 1);
    std::fill(ledState, ledState + kPositions, s);
    paintAroundLeds(3);
}

void mouseLightDealMain::updateAround_Neon()
{
    zoneState &z = zones[zoneAround];
    breathBlock &b = z.breath;
    const QColor bg = zoneBackground(z);
    const bool bgBlack = isBlack(bg);
    for (int p = 0; p < kPositions; ++p) {
        keyLightStateData &s = ledState[p];
        if (z.fullColour) {
            // Full colour walks the hue 6 places backward per frame and paints at alpha 180.
            walkHue(s, true, 6);
            ledColors[p] = finish(z, stateColour(s), 180);
            continue;
        }
        // A position met while pausing is neither stepped nor repainted, so its last colour stays
        // in ledColors.
        if (!b.pausing()) {
            const int bound = stepLevel(s.level, 1, char(s.ramp));
            if (bound == 1) {
                s.ramp = 2;
            } else if (bound == 2) {
                b.setPausing(true);
                s.ramp = 1;
            }
            ledColors[p] = finish(z, blend(stateColour(s), bg, s.level), bgBlack ? s.level : 250);
        }
        // The pause is counted in positions, not frames.
        if (b.pausing() && ++b.pauseCount >= 7) {
            b.pauseCount = 0;
            b.setPausing(false);
        }
    }
}

void mouseLightDealMain::initAround_Snack()
{
    const zoneState &z = zones[zoneAround];
    // Every record starts on the background colour at level 0 with ramp 0. Only the head, with tag
    // 4 and ramp 1, moves. Odd directions start it at position 7 and walk down; even directions
    // start at 0 and walk up.
    std::fill(ledState, ledState + kPositions, stateRecord(zoneBackground(z), 0, 0));
    const bool odd = z.workingData.direction % 2 != 0;
    const QColor head = z.fullColour ? toColor(lightColorTable::reactivePalette[4]) : zoneColor(z);
    ledState[odd ? 7 : 0] = stateRecord(head, 0, 1, 4);
    snakeStep = 0;
    paintAroundLeds(4);
}

void mouseLightDealMain::updateAround_Snack()
{
    const zoneState &z = zones[zoneAround];
    const bool odd = z.workingData.direction % 2 != 0;
    const QColor headColour = z.fullColour ? toColor(lightColorTable::reactivePalette[4]) : zoneColor(z);
    for (int p = 0; p < kPositions; ++p) {
        keyLightStateData &s = ledState[p];
        // Work happens only when a step of 40 hits a bound. At tag 0 the LED stops on the
        // background colour. Otherwise the tag counts down and the ramp flips each time, with a
        // recolour on odd tags, so a lit LED runs through tags 4 to 0 before it goes dark.
        if (stepLevel(s.level, 40, char(s.ramp)) != 0) {
            if (s.tag == 0) {
                s.ramp = 0;
                setStateColour(s, zoneBackground(z));
            } else {
                if (s.tag == 4) {
                    // When the head reaches its first bound, it places a new head at the next of 8
                    // positions, wrapping from 7 to 0 (or from 0 to 7 for odd directions).
                    snakeStep = snakeStep + 1 >= 8 ? 0 : snakeStep + 1;
                    ledState[odd ? 7 - snakeStep : snakeStep] = stateRecord(headColour, 0, 1, 4);
                }
                s.tag -= 1;
                if (s.tag == 0) {
                    // At tag 0 the ramp is set to 2, so the next bound sends the LED into the
                    // tag-0 branch above.
                    s.ramp = 2;
                } else {
                    if (s.tag % 2 != 0)
                        setStateColour(s, z.fullColour ? toColor(lightColorTable::reactivePalette[s.tag]) : zoneColor(z));
                    s.ramp = s.ramp == 1 ? 2 : 1;
                }
            }
        }
        // The level only times the steps; the colour is painted unscaled at a fixed alpha of 180.
        ledColors[p] = finish(z, stateColour(s), 180);
    }
}

void mouseLightDealMain::initAround_Twinkle()
{
    // Every record starts dark on the background colour with ramp 0, and both the sequence and the
    // 35-frame delay restart.
    std::fill(ledState, ledState + kPositions, stateRecord(zoneBackground(zones[zoneAround]), 0, 0));
    twinklePos = 0;
    twinkleDelay = 0;
    paintAroundLeds(6);
}

void mouseLightDealMain::updateAround_Twinkle()
{
    const zoneState &z = zones[zoneAround];
    const QColor bg = zoneBackground(z);
    const bool bgBlack = isBlack(bg);
    for (int p = 0; p < kPositions; ++p) {
        keyLightStateData &s = ledState[p];
        // Only lit LEDs step, by 8. The first bound turns ramp 1 into 2, and the second sets 0,
        // leaving the LED idle until the sequence picks it again.
        if (s.ramp != 0 && stepLevel(s.level, 8, char(s.ramp)) != 0)
            s.ramp = s.ramp == 1 ? 2 : 0;
        // In full colour the tag chooses the palette entry, clamped to 0..8.
        const QColor c = z.fullColour ? toColor(lightColorTable::twinklePalette[std::clamp(s.tag, 0, 8)])
                                      : zoneColor(z);
        ledColors[p] = finish(z, blend(c, bg, s.level), bgBlack ? s.level : 250);
    }
    // The counter passes 34 on every 35th frame. The position advances before it is used, so the
    // first LED lit comes from entry 1, and entry 0 is reached only after the wrap at 132.
    if (++twinkleDelay > 34) {
        twinkleDelay = 0;
        twinklePos = twinklePos + 1 >= 132 ? 0 : twinklePos + 1;
        keyLightStateData &s = ledState[kTwinkleSequence[twinklePos]];
        if (z.fullColour) {
            // Full colour cycles the tag 7, 6, ... 1, 0, 7, so each relight takes the next palette
            // colour, starting from level 0. Single colour starts at level 1.
            s.tag = s.tag == 0 ? 7 : s.tag - 1;
            s.level = 0;
        } else {
            s.level = 1;
        }
        s.ramp = 1;
    }
}

void mouseLightDealMain::initAround_DPI()
{
    // Every record gets the current DPI colour at level 255 with ramp 0.
    std::fill(ledState, ledState + kPositions, stateRecord(dpiColor(), 255, 0));
    paintAroundLeds(7);
}

void mouseLightDealMain::updateAround_DPI()
{
    const zoneState &z = zones[zoneAround];
    // dpiColor() is read again on every frame, so a change to the DPI colour shows on the next
    // frame without reseeding.
    const QColor c = dpiColor();
    const int alpha = isBlack(c) ? 0 : 250;
    for (int p = 0; p < dotCount(); ++p)
        ledColors[p] = finish(z, c, alpha);
}

void mouseLightDealMain::initAround_SpeedRespond()
{
    const zoneState &z = zones[zoneAround];
    // Full colour starts black and single colour starts on the zone colour, both at level 0 with
    // ramp 0, and the press count is cleared.
    std::fill(ledState, ledState + kPositions, stateRecord(z.fullColour ? QColor(0, 0, 0) : zoneColor(z), 0, 0));
    respondCount = 0;
    paintAroundLeds(8);
}

void mouseLightDealMain::updateAround_SpeedRespond()
{
    const zoneState &z = zones[zoneAround];
    const QColor bg = zoneBackground(z);
    const bool bgBlack = isBlack(bg);
    const int t = respondTail();
    bool darkened = false;
    for (int p = 0; p < kPositions; ++p) {
        keyLightStateData &s = ledState[p];
        const int before = s.level;
        // Only the position returned by respondTail() is stepped, down by 30, and only while
        // presses are counted. Reaching the bottom bound stops it and removes one count, at most
        // one per frame.
        if (respondCount != 0 && p == t && stepLevel(s.level, 30, 2) == 2) {
            s.ramp = 0;
            darkened = true;
        }
        // On a black background the alpha is the level from before this frame's step.
        ledColors[p] = finish(z, blend(stateColour(s), bg, s.level), bgBlack ? before : 250);
    }
    if (darkened)
        --respondCount;
}

// ---- scroll wheel and logo ------------------------------------------------------------------------

void mouseLightDealMain::initSingle_Static(zoneState &z, keyLightStateData &s)
{
    // Level 255 with ramp 0, so the frame routine repeats the colour unchanged.
    s = stateRecord(zoneColor(z), 255, 0);
}

void mouseLightDealMain::updateSingle_Static(const zoneState &z, const keyLightStateData &s, QColor &out)
{
    // The alpha depends on the zone colour, not on the record: 0 when the zone colour is black,
    // otherwise 250.
    out = finish(z, stateColour(s), isBlack(zoneColor(z)) ? 0 : 250);
}

void mouseLightDealMain::initSingle_Neon(zoneState &z, keyLightStateData &s)
{
    // Same start as the ring's Neon, applied to the zone's one record.
    s = z.fullColour ? stateRecord(QColor(255, 0, 0), 255, 0) : stateRecord(zoneColor(z), 0, 1);
}

void mouseLightDealMain::updateSingle_Neon(zoneState &z, keyLightStateData &s, QColor &out)
{
    if (z.fullColour) {
        walkHue(s, true, 6);
        out = finish(z, stateColour(s), 180);
        return;
    }
    breathBlock &b = z.breath;
    if (!b.pausing()) {
        const int bound = stepLevel(s.level, 1, char(s.ramp));
        if (bound == 1) {
            s.ramp = 2;
        } else if (bound == 2) {
            b.setPausing(true);
            s.ramp = 1;
        }
        const QColor bg = zoneBackground(z);
        out = finish(z, blend(stateColour(s), bg, s.level), isBlack(bg) ? s.level : 250);
    }
    // With one record the pause is counted in frames. The frame that hits the bottom bound counts
    // 1, so the output holds for six more frames before stepping resumes.
    if (b.pausing() && ++b.pauseCount >= 7) {
        b.pauseCount = 0;
        b.setPausing(false);
    }
}

void mouseLightDealMain::initSingle_Breath(zoneState &z, keyLightStateData &s)
{
    breathSeed(z);
    // Starts on the first colour at level 255 with ramp 2, as the ring's Breath does.
    s = stateRecord(toColor(z.breath.colors[0]), 255, 2);
}

void mouseLightDealMain::updateSingle_Breath(zoneState &z, keyLightStateData &s, QColor &out)
{
    breathBlock &b = z.breath;
    if (b.pausing()) {
        // Paused frames leave out untouched. The seventh paused frame loads the next colour at
        // level 0 with ramp 1.
        if (++b.pauseCount < 7)
            return;
        b.pauseCount = 0;
        b.setPausing(false);
        b.index = b.index + 1 >= b.count ? 0 : b.index + 1;
        s = stateRecord(toColor(b.colors[b.index]), 0, 1);
        return;
    }
    const int bound = stepLevel(s.level, 2, char(s.ramp));
    if (bound == 1) {
        s.ramp = 2;
    } else if (bound == 2) {
        b.setPausing(true);
        s.ramp = 1;
    }
    const QColor c(s.red * s.level / 256, s.green * s.level / 256, s.blue * s.level / 256);
    // Uses the same level/256 scaling and the same alpha rule as the ring's Breath.
    out = finish(z, c, isBlack(zoneBackground(z)) && isBlack(c) ? 0 : s.level);
}

void mouseLightDealMain::initSingle_DPI(zoneState &z, keyLightStateData &s)
{
    // The seed is the current DPI colour at level 255 with ramp 0; the zone is not needed.
    Q_UNUSED(z)
    s = stateRecord(dpiColor(), 255, 0);
}

void mouseLightDealMain::updateSingle_DPI(const zoneState &z, QColor &out)
{
    const QColor c = dpiColor();
    // The colour is read fresh from dpiColor() on every frame, so the seeded record plays no part
    // here.
    out = finish(z, c, isBlack(c) ? 0 : 250);
}
