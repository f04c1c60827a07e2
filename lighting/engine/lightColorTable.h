#pragma once

#include <QColor>

// The preset colour tables of the lighting effects and the constant tables
// the key effects step through (levels, masks, paths, orders). Everything here
// is a program-wide constant: the literal tables are compiled in, the
// per-layout frames are built once, on first use, by the code in
// lightColorTable.cpp, and none of them changes afterwards. Read by the
// keyboard engine (lightDealMain), its side-light effects and the mouse
// engine; every colour is opaque.
//
// A layout is named by its key count; the per-layout tables come in ten
// classes (see layoutClassOf) and every unknown count takes the 104-key class.

struct lightRgb
{
    unsigned char r, g, b;
};

inline QColor toColor(const lightRgb &c)
{
    return QColor(c.r, c.g, c.b);
}

namespace lightColorTable {

constexpr int kRows = 6;
constexpr int kColumns = 22;
constexpr int kCells = kRows * kColumns;

// ---- palettes --------------------------------------------------------------
extern const lightRgb reactivePalette[10];
extern const lightRgb twinklePalette[9];
extern const lightRgb breathPalette[8];
extern const lightRgb respondRowPalette[6];
extern const lightRgb collisionPalette[8];
extern const lightRgb mouseWavePalette[8];
extern const lightRgb mouseRespondPalette[8];

// ---- side-light Wave runs (chosen by model) ---------------------------------
extern const lightRgb sideWaveColors8[8];
extern const lightRgb sideWaveColors14a[14];
extern const lightRgb sideWaveColors14b[14];
extern const lightRgb sideWaveColors16[16];
extern const lightRgb sideWaveColors41[41];
extern const lightRgb sideWaveColors33a[33];
extern const lightRgb sideWaveColors33b[33];
extern const lightRgb sideWaveColors33c[33];
extern const lightRgb sideWaveColors27[27];
extern const lightRgb sideWaveColors49[49];
extern const lightRgb sideWaveColors6[6];
// The first 45 entries of sideWaveColors49.
extern const lightRgb *const sideWaveColors45;
constexpr int sideWaveColors45Size = 45;

// ---- music column colours ---------------------------------------------------
extern const lightRgb rhythmColors[11];
extern const lightRgb rhythmColors21[22];
extern const lightRgb rhythmColors34[11];

// ---- constant step tables of the key effects ---------------------------------
extern const unsigned char twinkleOrder[kCells];
extern const unsigned char twinkleColorIndex[kCells];
extern const unsigned char stripeStart[6];
extern const unsigned char burstLevels[3];
extern const unsigned char ringLevels[10];
// Positions as row * 32 + column.
extern const unsigned char autoRippleKeys[15];

// ---- per-layout tables -------------------------------------------------------
enum class layoutClass { keys21, keys34, keys61, keys63, keys68, keys84, keys87, keys98, keys104, keys108 };
layoutClass layoutClassOf(int keyCount);

// A colour frame of the 6 by 22 matrix; tables 24 wide keep their two extra
// entries per row (never read by the effects).
struct colorFrame
{
    lightRgb cell[kRows][24];
    int width; // 22 or 24
};

struct levelFrame
{
    unsigned char level[kRows][kColumns];
};

struct snakePathTable
{
    unsigned char pos[kCells]; // row * 32 + column
    int count;
};

// Full-colour Wave, directions 0..3.
const colorFrame &waveColors(int keyCount);
// Full-colour Wave, directions 4 and 5.
const colorFrame &waveDiagColors(int keyCount);
// Full-colour Radar.
const colorFrame &radarColors(int keyCount);

// Single-colour Wave: one row profile (all six rows are equal).
const unsigned char *waveLevels(int keyCount);
const levelFrame &waveDiagLevels(int keyCount);
const unsigned char *waveDiagMasks(int keyCount); // 22 entries, bit r = row r
const levelFrame &radarLevels(int keyCount);
const unsigned char *radarMasks(int keyCount); // 22 entries

// The Snack's serpentine path.
const snakePathTable &snakePath(int keyCount);

} // namespace lightColorTable
