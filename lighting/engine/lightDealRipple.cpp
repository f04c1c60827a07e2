// Ripple and Auto Ripple: waves from pressed keys, or from a fixed set of keys
// in a repeatable pseudo-random order.
#include "lighting/engine/lightDealMain.h"

#include "lighting/engine/lightColorFunctions.h"

#include <algorithm>

using namespace lightColorTable;

// Clears every key to a default state, carrying the background colour in single-colour mode, and
// frees the wave slots.
void lightDealMain::initLed_Ripple()
{
    keyLightStateData s;
    if (!keyFullColour) {
        s.red = keyWorkingData.bgRed;
        s.green = keyWorkingData.bgGreen;
        s.blue = keyWorkingData.bgBlue;
    }
    setAllKeyStates(s);
    resetWaveSlots();
    setKeyboardLightMode(keyWorkingData.type == 8 ? 8 : 14);
}

void lightDealMain::initLed_AutoRipple()
{
    // A counter of 6000 is already past 60, so the refresh below rebuilds the tables at once; the
    // fixed seed 3 makes every start repeat the same sequence.
    initLed_Ripple();
    randomEnabled = true;
    randomReseed = true;
    randomCounter = 6000;
    randomSeed = 3;
    refreshRandomTables();
}

// Counts calls up to 60, then rebuilds only if a reseed was requested, clearing the request.
// Colours land in 0–7 and positions in 0–15; pickAutoRippleKey skips position 15.
void lightDealMain::refreshRandomTables()
{
    if (!randomEnabled)
        return;
    if (randomCounter < 60) {
        ++randomCounter;
        return;
    }
    randomCounter = 0;
    if (!randomReseed)
        return;
    randomReseed = false;
    rippleRandom.seed(randomSeed);
    for (int i = 0; i < 100; ++i) {
        rippleColorRand[i] = static_cast<unsigned char>(rippleRandom.next() % 8);
        ripplePosRand[i] = static_cast<unsigned char>(rippleRandom.next() % 16);
    }
}

void lightDealMain::setAutoRippleTables(const unsigned char colours[100], const unsigned char positions[100])
{
    // Both tables are replaced under the state lock; callers must pass 100 entries each, and a
    // later reseed overwrites them.
    const stateHold hold(stateLock);
    std::copy(colours, colours + 100, rippleColorRand);
    std::copy(positions, positions + 100, ripplePosRand);
}

// The ring form's key step, shared by Ripple on the ring chips and Auto Ripple.
void lightDealMain::frameRingKeys()
{
    const int darken = keyDarkenFactor();
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData &s = keyState[r][c];
            // Keys on ramp 0 are not stepped; at a bound the ramp moves 1 to 2 or 2 to 0 (2 + 1 ≥
            // 3), so each key ends held on ramp 0.
            if (s.ramp != 0 && stepLevel(s.level, 10, static_cast<char>(s.ramp))) {
                s.ramp = s.ramp + 1 >= 3 ? 0 : s.ramp + 1;
                s.tag = 0;
            }
            finishKey(r, c, computeKeyChannels(r, c), alphaRuleA(s), darken);
        }
}

void lightDealMain::updateLed_Ripple()
{
    if (chipM252) {
        frameRingKeys();
        stepRippleWavesReverse();
        return;
    }
    const int darken = keyDarkenFactor();
    const int step = keyFullColour ? 8 : 12;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData &s = keyState[r][c];
            if (keyFullColour) {
                // In full colour the colour is reloaded each frame from the palette by the tag
                // that paintRippleKey stamped, clamped to 0–9.
                const lightRgb own = reactivePalette[std::clamp(s.tag, 0, 9)];
                s.red = own.r;
                s.green = own.g;
                s.blue = own.b;
            }
            // Ramp 0 keys show the background, replacing any palette colour set just above.
            if (s.ramp == 0) {
                s.red = keyWorkingData.bgRed;
                s.green = keyWorkingData.bgGreen;
                s.blue = keyWorkingData.bgBlue;
            } else if (stepLevel(s.level, static_cast<unsigned char>(step), static_cast<char>(s.ramp))) {
                s.ramp = s.ramp + 1 >= 3 ? 0 : s.ramp + 1;
            }
            finishKey(r, c, computeKeyChannels(r, c), alphaRuleA(s), darken);
        }
    // Waves paint after every key is finished, so newly struck keys first show on the next frame.
    stepRippleWaves();
}

void lightDealMain::updateLed_AutoRipple()
{
    frameRingKeys();
    stepAutoRippleWaves();
}

void lightDealMain::stepRippleWaves()
{
    // Waves move once the sum passes 47: every 6 frames in full colour (6 × 8 = 48), every 5 in
    // single colour (5 × 11 = 55; 4 × 11 = 44 does not pass).
    rippleAccumulator = static_cast<quint16>(rippleAccumulator + (keyFullColour ? 8 : 11));
    if (rippleAccumulator <= 47)
        return;
    rippleAccumulator = 0;
    for (int slot = 0; slot < kWaveSlots; ++slot) {
        // A column of 255 marks a free slot.
        if (waveSlotCol[slot] == 255)
            continue;
        const bool painted = paintRippleColumns(waveSlotRow[slot], waveSlotCol[slot], waveSlotRadius[slot]);
        advanceWaveSlot(slot, painted);
    }
}

void lightDealMain::stepRippleWavesReverse()
{
    // Adding 11 and passing 41 moves the rings every 4 frames (4 × 11 = 44).
    ringAccumulator = static_cast<quint16>(ringAccumulator + 11);
    if (ringAccumulator <= 41)
        return;
    ringAccumulator = 0;
    for (int slot = kWaveSlots - 1; slot >= 0; --slot) {
        if (waveSlotCol[slot] == 255)
            continue;
        const bool painted = paintRippleRing(waveSlotRow[slot], waveSlotCol[slot], waveSlotRadius[slot],
                                             waveSlotColor[slot]);
        advanceWaveSlot(slot, painted);
    }
}

void lightDealMain::stepAutoRippleWaves()
{
    autoRippleAccumulator = static_cast<quint16>(autoRippleAccumulator + 11);
    if (autoRippleAccumulator <= 41)
        return;
    autoRippleAccumulator = 0;
    // Only the last slot is used; when it is free, this move picks a key instead of painting, so
    // the new ring first paints on the next move.
    const int slot = kWaveSlots - 1;
    if (waveSlotCol[slot] == 255) {
        pickAutoRippleKey();
        return;
    }
    const bool painted = paintRippleRing(waveSlotRow[slot], waveSlotCol[slot], waveSlotRadius[slot],
                                         waveSlotColor[slot]);
    advanceWaveSlot(slot, painted);
}

void lightDealMain::pickAutoRippleKey()
{
    // One pass over each table at most: a table without a usable value
    // leaves the slot free.
    int tries = 0;
    do {
        // Cursors advance before reading and wrap 99 to 0, so the same tables give the same key
        // sequence.
        rippleColorCursor = static_cast<unsigned char>(rippleColorCursor >= 99 ? 0 : rippleColorCursor + 1);
    } while (rippleColorRand[rippleColorCursor] > 7 && ++tries < 100);
    if (rippleColorRand[rippleColorCursor] > 7)
        return;
    tries = 0;
    do {
        ripplePosCursor = static_cast<unsigned char>(ripplePosCursor >= 99 ? 0 : ripplePosCursor + 1);
    } while (ripplePosRand[ripplePosCursor] > 14 && ++tries < 100);
    if (ripplePosRand[ripplePosCursor] > 14)
        return;
    const int slot = kWaveSlots - 1;
    const unsigned char key = autoRippleKeys[ripplePosRand[ripplePosCursor]];
    // The row sits above the low 5 bits and the column in them: 69 gives row 2 (69 >> 5) and
    // column 5 (69 & 31).
    const int row = key >> 5;
    const int col = key & 31;
    waveSlotColor[slot] = rippleColorRand[rippleColorCursor];
    waveSlotRow[slot] = static_cast<unsigned char>(row);
    waveSlotCol[slot] = static_cast<unsigned char>(col);
    // Odd directions start at max(col, 21 − col), so column 5 starts at 16; even ones start at 0.
    const bool even = (keyWorkingData.direction & 1) == 0;
    waveSlotRadius[slot] = static_cast<unsigned char>(even ? 0 : std::max(col, 21 - col));
}

// Paints whole columns col ± radius down every row, so the row only has to be in range. Returns
// false once both are off the board: col 3 at radius 5 paints only column 8.
bool lightDealMain::paintRippleColumns(unsigned char row, unsigned char col, unsigned char radius)
{
    if (row >= kRows || col >= kColumns)
        return false;
    bool painted = false;
    for (int r = 0; r < kRows; ++r) {
        if (radius <= col) {
            paintRippleKey(static_cast<unsigned char>(r), static_cast<unsigned char>(col - radius), radius);
            painted = true;
        }
        if (col + radius < kColumns) {
            paintRippleKey(static_cast<unsigned char>(r), static_cast<unsigned char>(col + radius), radius);
            painted = true;
        }
    }
    return painted;
}

void lightDealMain::paintRippleKey(unsigned char row, unsigned char col, unsigned char radius)
{
    if (row >= kRows || col >= kColumns)
        return;
    keyLightStateData &s = keyState[row][col];
    if (keyFullColour) {
        // Radius 0 gives tag 9, radius 1 gives 8, and radius 9 gives 9 again.
        s.tag = 9 - (radius % 9);
        s.ramp = 1;
    } else {
        s.red = keyWorkingData.red;
        s.green = keyWorkingData.green;
        s.blue = keyWorkingData.blue;
        s.level = 255;
        s.ramp = 2;
    }
}

// Paints a diamond: a key at row-plus-column distance radius − i gets thickness i, for i up to 9
// or the radius. For radius 2 at row 3, column 10, i = 0 paints (3,12), (3,8), (2,11), (2,9),
// (4,11), (4,9) and, twice each, (1,10) and (5,10). Returns false when no key is on the board.
bool lightDealMain::paintRippleRing(unsigned char rowIn, unsigned char colIn, unsigned char radiusIn,
                                    unsigned char colour)
{
    const int row = rowIn;
    const int col = colIn;
    const int radius = radiusIn;
    if (row >= kRows || col >= kColumns)
        return false;
    bool painted = false;
    auto paint = [&](int r, int c, int thickness) {
        if (r < 0 || r >= kRows || c < 0 || c >= kColumns)
            return;
        paintRingKey(static_cast<unsigned char>(r), static_cast<unsigned char>(c), colour,
                     static_cast<unsigned char>(thickness));
        painted = true;
    };
    for (int i = 0; i <= 9 && i <= radius; ++i) {
        if (col + radius - i < kColumns)
            paint(row, col + radius - i, i);
        if (col + i >= radius)
            paint(row, col - radius + i, i);
        for (int j = 1; j <= row && i + j <= radius; ++j) {
            if (col + radius - i - j < kColumns)
                paint(row - j, col + radius - i - j, i);
            if (col + i + j >= radius)
                paint(row - j, col - radius + i + j, i);
        }
        for (int j = 1; j <= 5 - row && i + j <= radius; ++j) {
            if (col + radius - i - j < kColumns)
                paint(row + j, col + radius - i - j, i);
            if (col + i + j >= radius)
                paint(row + j, col - radius + i + j, i);
        }
    }
    return painted;
}

void lightDealMain::paintRingKey(unsigned char row, unsigned char col, unsigned char colour, unsigned char thickness)
{
    if (row >= kRows || col >= kColumns || thickness > 9)
        return;
    keyLightStateData &s = keyState[row][col];
    const int entry = ringLevels[9 - thickness];
    // A lit key is only overwritten by an entry above 204; an unlit key always takes it. Thickness
    // 0–4 then gets ramp 0, so frameRingKeys holds it, and 5–9 gets ramp 2.
    if (s.level != 0 && entry <= 204)
        return;
    s.level = entry;
    s.ramp = thickness <= 4 ? 0 : 2;
    if (keyFullColour) {
        // Colours above 6 share entry 6.
        const lightRgb c = twinklePalette[std::min<int>(colour, 6)];
        s.red = c.r;
        s.green = c.g;
        s.blue = c.b;
    } else {
        s.red = keyWorkingData.red;
        s.green = keyWorkingData.green;
        s.blue = keyWorkingData.blue;
    }
}
