/*
 * Holds the constant colour and step tables of the lighting effects and builds the per-layout
 * frames once. layoutClassOf maps a key count to a layoutClass, and any count it does not list is
 * treated as the 104-key class. The accessors at the end return references or pointers into one
 * shared allTables. tables() fills that set on its first call with buildWave, buildWaveDiag,
 * buildRadar, buildLevels and buildSnake; each writes only its own members and paints a class's
 * area from classShape. Hue work goes through hueAt and huePosition, which map colours on the
 * saturated hue hexagon to positions 0..1529 and back.
 */
#include "lighting/engine/lightColorTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lightColorTable {

// ---- palettes --------------------------------------------------------------
const lightRgb reactivePalette[10] = {
    {255, 0, 255}, {191, 0, 255}, {150, 0, 255}, {127, 0, 255}, {0, 127, 255},
    {0, 255, 191}, {0, 255, 63}, {127, 255, 0}, {255, 255, 0}, {255, 127, 0}};
// The last two entries are white and black. Both are off the hue hexagon, so stepHue leaves them
// as they are and returns false for them.
const lightRgb twinklePalette[9] = {
    {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
    {0, 0, 255}, {255, 0, 255}, {255, 255, 255}, {0, 0, 0}};
// As in twinklePalette, the closing white and black are the only entries off the hue hexagon.
const lightRgb breathPalette[8] = {
    {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
    {0, 0, 255}, {255, 0, 255}, {255, 255, 255}, {0, 0, 0}};
const lightRgb respondRowPalette[6] = {
    {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {255, 0, 0}};
const lightRgb collisionPalette[8] = {
    {255, 0, 255}, {127, 0, 255}, {0, 127, 255}, {0, 255, 191},
    {0, 255, 63}, {255, 255, 0}, {255, 127, 0}, {255, 63, 0}};
const lightRgb mouseWavePalette[8] = {
    {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0},
    {0, 255, 255}, {255, 0, 255}, {128, 0, 255}, {0, 0, 255}};
const lightRgb mouseRespondPalette[8] = {
    {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
    {0, 0, 255}, {128, 0, 255}, {255, 0, 255}, {255, 0, 0}};

// ---- side-light Wave runs ----------------------------------------------------
const lightRgb sideWaveColors8[8] = {
    {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0},
    {0, 255, 255}, {0, 0, 255}, {128, 0, 255}, {255, 0, 255}};
// The entries are a seven-colour run followed by the same run reversed, so the table reads the
// same from either end.
const lightRgb sideWaveColors14a[14] = {
    {255, 0, 0}, {255, 85, 0}, {255, 170, 0}, {255, 255, 0}, {127, 255, 0}, {0, 255, 33}, {0, 255, 191},
    {0, 255, 255}, {0, 127, 255}, {0, 0, 255}, {85, 0, 255}, {171, 0, 255}, {255, 0, 191}, {255, 0, 85}};
const lightRgb sideWaveColors14b[14] = {
    {128, 0, 255}, {0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 128, 0}, {255, 0, 0},
    {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {128, 0, 255}};
// Like sideWaveColors14b, this table is a run of eight followed by the same eight reversed.
const lightRgb sideWaveColors16[16] = {
    {128, 0, 255}, {0, 0, 255}, {0, 128, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 128, 0}, {255, 0, 0},
    {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 128, 255}, {0, 0, 255}, {128, 0, 255}};
const lightRgb sideWaveColors41[41] = {
    {255, 0, 0}, {255, 38, 0}, {255, 76, 0}, {255, 114, 0}, {255, 152, 0}, {255, 190, 0}, {255, 228, 0},
    {246, 255, 0}, {208, 255, 0}, {170, 255, 0}, {132, 255, 0}, {94, 255, 0}, {56, 255, 0}, {18, 255, 0},
    {0, 255, 20}, {0, 255, 58}, {0, 255, 96}, {0, 255, 134}, {0, 255, 172}, {0, 255, 210}, {0, 255, 248},
    {0, 226, 255}, {0, 188, 255}, {0, 150, 255}, {0, 112, 255}, {0, 74, 255}, {0, 36, 255},
    {2, 0, 255}, {40, 0, 255}, {78, 0, 255}, {116, 0, 255}, {154, 0, 255}, {192, 0, 255}, {230, 0, 255},
    {255, 0, 244}, {255, 0, 206}, {255, 0, 168}, {255, 0, 130}, {255, 0, 92}, {255, 0, 54}, {255, 0, 16}};
// buildWave copies the first 22 entries into rows 1 to 5 of the 104-key wave frame, so reordering
// them changes that frame too.
const lightRgb sideWaveColors33a[33] = {
    {255, 0, 0}, {255, 63, 0}, {255, 127, 0}, {255, 191, 0}, {255, 255, 0}, {191, 255, 0}, {127, 255, 0},
    {63, 255, 0}, {0, 255, 0}, {0, 255, 63}, {0, 255, 127}, {0, 255, 191}, {0, 255, 255}, {0, 191, 255},
    {0, 127, 255}, {0, 63, 255}, {0, 0, 255}, {63, 0, 255}, {127, 0, 255}, {191, 0, 255}, {255, 0, 191},
    {255, 0, 63}, {255, 0, 0}, {255, 63, 0}, {255, 127, 0}, {255, 191, 0}, {255, 255, 0}, {191, 255, 0},
    {127, 255, 0}, {63, 255, 0}, {0, 255, 0}, {0, 255, 63}, {0, 255, 127}};
const lightRgb sideWaveColors33b[33] = {
    {255, 0, 0}, {255, 52, 0}, {255, 104, 0}, {255, 156, 0}, {255, 208, 0}, {252, 255, 0}, {200, 255, 0},
    {116, 255, 0}, {64, 255, 0}, {12, 255, 0}, {0, 255, 52}, {0, 255, 104}, {0, 255, 156}, {0, 255, 208},
    {0, 255, 252}, {0, 210, 255}, {0, 168, 255}, {0, 126, 255}, {0, 84, 255}, {0, 42, 255}, {0, 0, 255},
    {42, 0, 255}, {84, 0, 255}, {126, 0, 255}, {168, 0, 255}, {210, 0, 255}, {255, 0, 252}, {255, 0, 210},
    {255, 0, 168}, {255, 0, 126}, {255, 0, 84}, {255, 0, 42}, {255, 0, 0}};
const lightRgb sideWaveColors33c[33] = {
    {255, 0, 0}, {255, 63, 0}, {255, 127, 0}, {255, 191, 0}, {255, 255, 0}, {191, 255, 0}, {127, 255, 0},
    {255, 0, 0}, {255, 90, 0}, {255, 180, 0}, {242, 255, 0}, {152, 255, 0}, {62, 255, 0}, {0, 255, 28},
    {0, 255, 118}, {0, 255, 208}, {0, 214, 255}, {0, 124, 255}, {0, 34, 255}, {56, 0, 255}, {146, 0, 255},
    {236, 0, 255}, {255, 0, 186}, {255, 0, 96}, {255, 127, 0}, {255, 191, 0}, {255, 255, 0}, {191, 255, 0},
    {127, 255, 0}, {63, 255, 0}, {0, 255, 0}, {0, 255, 63}, {0, 255, 127}};
const lightRgb sideWaveColors27[27] = {
    {255, 0, 0}, {255, 64, 0}, {255, 128, 0}, {255, 192, 0}, {255, 255, 0}, {192, 255, 0}, {128, 255, 0},
    {64, 255, 0}, {0, 255, 0}, {0, 255, 51}, {0, 255, 102}, {0, 255, 153}, {0, 255, 204}, {0, 255, 255},
    {0, 204, 255}, {0, 153, 255}, {0, 102, 255}, {0, 51, 255}, {0, 0, 255}, {51, 0, 255}, {102, 0, 255},
    {153, 0, 255}, {204, 0, 255}, {255, 0, 255}, {255, 0, 192}, {255, 0, 128}, {255, 0, 64}};
const lightRgb sideWaveColors49[49] = {
    {255, 0, 0}, {255, 31, 0}, {255, 62, 0}, {255, 93, 0}, {255, 124, 0}, {255, 155, 0}, {255, 186, 0},
    {255, 217, 0}, {255, 248, 0}, {233, 255, 0}, {202, 255, 0}, {171, 255, 0}, {140, 255, 0}, {109, 255, 0},
    {78, 255, 0}, {47, 255, 0}, {16, 255, 0}, {0, 255, 15}, {0, 255, 46}, {0, 255, 77}, {0, 255, 108},
    {0, 255, 139}, {0, 255, 170}, {0, 255, 201}, {0, 255, 232}, {0, 249, 255}, {0, 218, 255}, {0, 187, 255},
    {0, 156, 255}, {0, 125, 255}, {0, 94, 255}, {0, 63, 255}, {0, 32, 255}, {0, 1, 255}, {30, 0, 255},
    {61, 0, 255}, {92, 0, 255}, {123, 0, 255}, {154, 0, 255}, {185, 0, 255}, {216, 0, 255}, {247, 0, 255},
    {255, 0, 234}, {255, 0, 203}, {255, 0, 172}, {255, 0, 141}, {255, 0, 110}, {255, 0, 79}, {255, 0, 48}};
const lightRgb sideWaveColors6[6] = {
    {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {128, 0, 255}};
// This is no separate array. It points at the first element of sideWaveColors49, so its entries
// are that table's first ones and change with it.
const lightRgb *const sideWaveColors45 = sideWaveColors49;

// ---- music column colours ---------------------------------------------------
const lightRgb rhythmColors[11] = {
    {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {128, 255, 0}, {0, 255, 0}, {0, 255, 128},
    {0, 255, 255}, {0, 128, 255}, {0, 0, 255}, {128, 0, 255}, {255, 0, 255}};
// Only the last four of the 22 entries carry colour; the first eighteen are black.
const lightRgb rhythmColors21[22] = {
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    {255, 0, 0}, {255, 255, 0}, {0, 255, 255}, {128, 0, 255}};
// Seven colours are followed by four black entries.
const lightRgb rhythmColors34[11] = {
    {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {128, 0, 255},
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

// ---- constant step tables ------------------------------------------------------
const unsigned char twinkleOrder[kCells] = {
    42, 109, 17, 125, 114, 72, 100, 16, 99, 27, 94, 82, 97, 62, 89, 60, 127, 31, 44, 58, 22, 119,
    76, 55, 85, 46, 67, 1, 47, 41, 36, 96, 57, 128, 117, 52, 43, 18, 4, 78, 34, 77, 115, 32,
    71, 66, 88, 2, 87, 53, 123, 86, 37, 28, 122, 29, 69, 106, 129, 74, 48, 19, 54, 83, 26, 103,
    0, 116, 92, 38, 68, 50, 39, 126, 12, 105, 120, 6, 61, 21, 30, 64, 75, 49, 65, 80, 124, 11,
    13, 95, 130, 81, 101, 56, 5, 102, 40, 84, 14, 73, 59, 112, 10, 118, 108, 33, 113, 131, 8, 51,
    3, 110, 25, 23, 111, 79, 35, 121, 98, 63, 45, 9, 91, 104, 70, 20, 90, 24, 15, 107, 7, 93};
// Every entry lies in 0..7.
const unsigned char twinkleColorIndex[kCells] = {
    3, 1, 4, 5, 5, 2, 1, 2, 5, 1, 1, 2, 0, 1, 2, 6, 2, 6, 1, 7, 4, 7, 6, 3, 1, 0, 0, 4, 1, 2, 6, 0, 1,
    2, 6, 5, 6, 4, 5, 1, 0, 2, 5, 5, 0, 5, 4, 3, 6, 6, 3, 5, 7, 6, 4, 4, 1, 7, 0, 2, 4, 1, 3, 5, 2, 5,
    3, 7, 6, 7, 3, 5, 4, 1, 6, 7, 4, 7, 5, 1, 2, 4, 7, 3, 1, 3, 2, 4, 7, 6, 7, 2, 3, 6, 6, 2, 6, 4, 5,
    5, 2, 1, 0, 2, 5, 4, 6, 1, 2, 0, 6, 1, 5, 1, 3, 4, 5, 7, 6, 5, 3, 0, 4, 1, 4, 4, 0, 3, 6, 1, 2, 4};
const unsigned char stripeStart[6] = {21, 31, 41, 51, 61, 71};
const unsigned char burstLevels[3] = {0, 80, 160};
// The first five levels climb by 50 from 55 to 255, and the remaining five stay at 255.
const unsigned char ringLevels[10] = {55, 105, 155, 205, 255, 255, 255, 255, 255, 255};
const unsigned char autoRippleKeys[15] = {34, 162, 100, 6, 39, 103, 115, 109, 171, 16, 178, 172, 81, 105, 144};

// ---- per-layout tables -----------------------------------------------------------

layoutClass layoutClassOf(int keyCount)
{
    // Several key counts share a class: 61 and 62; 63 and 65; 87, 88 and 91. Any count not listed,
    // including zero or a negative one, falls to keys104.
    switch (keyCount) {
    case 21: return layoutClass::keys21;
    case 34: return layoutClass::keys34;
    case 61: case 62: return layoutClass::keys61;
    case 63: case 65: return layoutClass::keys63;
    case 68: return layoutClass::keys68;
    case 84: return layoutClass::keys84;
    case 87: case 88: case 91: return layoutClass::keys87;
    case 98: return layoutClass::keys98;
    case 108: return layoutClass::keys108;
    default: return layoutClass::keys104;
    }
}

namespace {

// The builders walk ci from 0 to 9 and cast it to layoutClass. Every array in allTables is sized
// by this count, so each class's int value must lie below it.
constexpr int kClassCount = 10;

// Where a class's keys sit in the matrix: the first column, the number of
// columns and the first row.
struct classShape
{
    // This is 0 for every class shapeOf names.
    int firstColumn;
    int columns;
    // This is 1 for the 61-, 63- and 68-key classes. buildWaveDiag and buildRadar start painting
    // there, so the rows above stay black in their frames.
    int firstRow;
};

classShape shapeOf(layoutClass c)
{
    // Each named class returns from inside the switch.
    switch (c) {
    case layoutClass::keys21: return {0, 4, 0}; // a number pad
    case layoutClass::keys34: return {0, 7, 0};
    case layoutClass::keys61: return {0, 15, 1};
    case layoutClass::keys63: return {0, 15, 1};
    case layoutClass::keys68: return {0, 16, 1};
    case layoutClass::keys84: return {0, 16, 0};
    case layoutClass::keys87: return {0, 18, 0};
    case layoutClass::keys98: return {0, 20, 0}; // the number pad's last column is 19
    case layoutClass::keys104: return {0, 22, 0};
    case layoutClass::keys108: return {0, 22, 0};
    }
    // This is reached only for a value outside the named classes, and it gives the widest shape.
    return {0, 22, 0};
}

// A point on the hexagon of fully saturated hues, 0..1529: red, yellow,
// green, cyan, blue, magenta and back towards red.
lightRgb hueAt(int p)
{
    // In C++, % keeps the sign of p. For example, -10 % 1530 is -10, and the correction below
    // makes it 1520.
    p %= 1530;
    if (p < 0)
        p += 1530;
    // Each of the six edges spans 255 steps. For example, p = 600 gives edge 2 and f = 90, so
    // green is full and blue is 90: (0, 255, 90). At p = 1529 the result is (255, 0, 1), one step
    // short of red.
    const int f = p % 255;
    switch (p / 255) {
    case 0: return {255, static_cast<unsigned char>(f), 0};
    case 1: return {static_cast<unsigned char>(255 - f), 255, 0};
    case 2: return {0, 255, static_cast<unsigned char>(f)};
    case 3: return {0, static_cast<unsigned char>(255 - f), 255};
    case 4: return {static_cast<unsigned char>(f), 0, 255};
    default: return {255, 0, static_cast<unsigned char>(255 - f)};
    }
}

// The inverse of hueAt for a colour on the hexagon.
int huePosition(const lightRgb &c)
{
    // The tests run in hexagon order, so a corner matches the earlier edge. Red (255,0,0) gives 0
    // and yellow (255,255,0) gives 255, and hueAt maps both back exactly. A colour off the hexagon
    // falls through to the magenta-edge formula on the last line.
    if (c.r == 255 && c.b == 0)
        return c.g;
    if (c.g == 255 && c.b == 0)
        return 255 + (255 - c.r);
    if (c.g == 255 && c.r == 0)
        return 510 + c.b;
    if (c.b == 255 && c.r == 0)
        return 765 + (255 - c.g);
    if (c.b == 255 && c.g == 0)
        return 1020 + c.r;
    return 1275 + (255 - c.b);
}

constexpr lightRgb kBlack = {0, 0, 0};

// A hue ramp over `count` entries, `step` apart on the hexagon.
void hueRamp(lightRgb *out, int count, int step)
{
    // i * step may pass 1529, and hueAt wraps it. Eighteen entries 85 apart end at 1445, while
    // seven entries 1530 / 7 = 218 apart end at 1308.
    for (int i = 0; i < count; ++i)
        out[i] = hueAt(i * step);
}

// Row 0 of the 104-key wave; buildWave copies it as is.
const lightRgb kWave104Row0[22] = {
    {255, 0, 0}, {255, 63, 0}, {255, 127, 0}, {255, 191, 0}, {255, 255, 0}, {191, 255, 0}, {127, 255, 0},
    {93, 255, 0}, {33, 255, 0}, {0, 255, 33}, {0, 255, 93}, {0, 255, 191}, {0, 255, 255}, {0, 191, 255},
    {0, 127, 255}, {0, 63, 255}, {0, 0, 255}, {63, 0, 255}, {127, 0, 255}, {191, 0, 255}, {255, 0, 191},
    {255, 0, 63}};
// Row 1 of the diagonal frame for the 104- and 108-key classes, pasted over the row buildWaveDiag
// computes.
const lightRgb kWaveDiag104Row1[22] = {
    {255, 0, 129}, {241, 0, 255}, {101, 0, 255}, {0, 39, 255}, {0, 179, 255}, {0, 255, 190}, {0, 255, 50},
    {90, 255, 0}, {230, 255, 0}, {255, 140, 0}, {255, 0, 0}, {255, 140, 0}, {230, 255, 0}, {90, 255, 0},
    {0, 255, 50}, {0, 255, 190}, {0, 179, 255}, {0, 39, 255}, {101, 0, 255}, {241, 0, 255}, {255, 0, 129},
    {255, 0, 63}};
// These are the top and bottom rows of the 104-key radar fan. buildRadar fills rows 1 to 4 of each
// column by moving along the shorter hue arc between its two entries.
const lightRgb kRadar104Row0[22] = {
    {53, 255, 0}, {43, 255, 0}, {33, 255, 0}, {20, 255, 0}, {10, 255, 0}, {0, 255, 33}, {0, 255, 53},
    {0, 255, 76}, {0, 255, 91}, {0, 255, 157}, {0, 255, 210}, {0, 157, 255}, {0, 91, 255}, {0, 63, 255},
    {0, 33, 255}, {8, 0, 255}, {18, 0, 255}, {33, 0, 255}, {43, 0, 255}, {63, 0, 255}, {73, 0, 255},
    {83, 0, 255}};
const lightRgb kRadar104Row5[22] = {
    {175, 255, 0}, {191, 255, 0}, {201, 255, 0}, {215, 255, 0}, {220, 255, 0}, {230, 255, 0}, {255, 221, 0},
    {255, 221, 0}, {255, 127, 0}, {255, 63, 0}, {255, 0, 0}, {255, 0, 127}, {255, 0, 191}, {255, 0, 210},
    {255, 0, 230}, {245, 0, 255}, {235, 0, 255}, {225, 0, 255}, {215, 0, 255}, {205, 0, 255}, {191, 0, 255},
    {201, 0, 255}};

// waveLevels hands these out as bare pointers, so callers get 22 levels with no length.
const unsigned char kWaveLevelsA[22] = {10, 24, 48, 72, 96, 120, 144, 168, 192, 216, 240,
                                        240, 224, 200, 176, 152, 128, 104, 80, 56, 32, 10};
const unsigned char kWaveLevelsB[22] = {10, 39, 68, 97, 126, 155, 184, 213, 242, 241, 212,
                                        183, 154, 125, 96, 67, 38, 10, 0, 0, 0, 0};
// This is the row 0 profile of the diagonal levels. buildLevels moves it right by kDiagRowShift
// for each later row.
const unsigned char kWaveDiag104Row0[22] = {36, 84, 124, 166, 208, 240, 215, 174, 133, 92, 51,
                                            92, 133, 174, 240, 208, 166, 124, 84, 40, 25, 10};
const unsigned char kWaveDiag104Masks[22] = {63, 63, 63, 59, 33, 0, 0, 0, 0, 0, 0,
                                             0, 0, 0, 0, 33, 59, 63, 63, 63, 63, 0};
// This row and kRadarLevels104Row5 are the end rows of the radar levels. buildLevels blends them
// linearly for the rows between.
const unsigned char kRadarLevels104Row0[22] = {154, 156, 160, 164, 168, 174, 186, 196, 214, 238, 254,
                                         214, 192, 178, 168, 154, 148, 144, 140, 136, 130, 106};
const unsigned char kRadarLevels104Row5[22] = {112, 98, 94, 92, 88, 86, 84, 64, 44, 24, 2,
                                         22, 44, 54, 74, 76, 78, 82, 84, 86, 88, 92};
const unsigned char kRadar104Masks[22] = {63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 56,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The diagonal chevron leans with the key rows: how far each row's profile is
// moved to the right.
const int kDiagRowShift[kRows] = {0, 0, 1, 1, 2, 2};

// Column c of a class of `columns` columns read from a 22-column profile.
int resampledColumn(int c, int columns)
{
    // Guards the division below: a single-column class reads profile column 0.
    if (columns <= 1)
        return 0;
    // Rounds c * 21 / (columns - 1) to the nearest column, so the first column maps to 0 and the
    // last to 21. For example, columns 15 and c 7 give (147 + 7) / 14 = 11.
    return (c * 21 + (columns - 1) / 2) / (columns - 1);
}

// One of every per-class table, indexed by int(layoutClass) and filled once by tables().
struct allTables
{
    colorFrame wave[kClassCount];
    colorFrame waveDiag[kClassCount];
    colorFrame radar[kClassCount];
    levelFrame waveDiagLevels[kClassCount];
    // One mask value per matrix column for each class.
    unsigned char waveDiagMasks[kClassCount][kColumns];
    levelFrame radarLevels[kClassCount];
    unsigned char radarMasks[kClassCount][kColumns];
    snakePathTable snake[kClassCount];
};

// Every cell is set black before a builder paints only its class's area, so keys it does not reach
// read as black.
void clearFrame(colorFrame &f, int width)
{
    for (auto &row : f.cell)
        std::fill(std::begin(row), std::end(row), kBlack);
    f.width = width;
}

void buildWave(allTables &t)
{
    // 104 keys: row 0 as given, the other rows the evenly stepped ramp.
    colorFrame &w104 = t.wave[int(layoutClass::keys104)];
    clearFrame(w104, 24);
    std::copy(std::begin(kWave104Row0), std::end(kWave104Row0), w104.cell[0]);
    for (int r = 1; r < kRows; ++r)
        std::copy(sideWaveColors33a, sideWaveColors33a + 22, w104.cell[r]);
    // These are whole-frame copies taken after the 104-key frame is complete, so they carry its
    // row 0 and its ramp rows alike.
    t.wave[int(layoutClass::keys21)] = w104;
    t.wave[int(layoutClass::keys98)] = w104;
    t.wave[int(layoutClass::keys108)] = w104;

    // The compact layouts share one frame: eighteen hues 85 apart.
    colorFrame compact;
    clearFrame(compact, 22);
    for (int r = 0; r < kRows; ++r)
        hueRamp(compact.cell[r], 18, 85);
    for (layoutClass c : {layoutClass::keys61, layoutClass::keys63, layoutClass::keys68,
                          layoutClass::keys84, layoutClass::keys87})
        t.wave[int(c)] = compact;

    // 34 keys: seven columns, the hue circle spread over them.
    colorFrame &w34 = t.wave[int(layoutClass::keys34)];
    clearFrame(w34, 22);
    for (int r = 0; r < kRows; ++r)
        hueRamp(w34.cell[r], 7, 1530 / 7);
}

void buildWaveDiag(allTables &t)
{
    for (int ci = 0; ci < kClassCount; ++ci) {
        const layoutClass c = layoutClass(ci);
        const classShape s = shapeOf(c);
        colorFrame &f = t.waveDiag[ci];
        clearFrame(f, 22);
        // half counts the columns from the centre outward, and step spreads 1540 over them. For
        // 104 keys, 22 columns give half 11, step 140 and centre 10.
        const int half = (s.columns + 1) / 2;
        const int step = half > 0 ? 1540 / half : 0;
        const int centre = s.firstColumn + (s.columns - 1) / 2;
        for (int r = s.firstRow; r < kRows; ++r) {
            for (int col = s.firstColumn; col < s.firstColumn + s.columns; ++col) {
                // The per-row shift moves the chevron's centre right. In row 4 the shift is 2, so
                // d is zero at column 12.
                const int d = std::abs(col - centre - kDiagRowShift[r]);
                // The cap keeps the far ends at 1400, short of 1530 where the hexagon returns to
                // red. For 104 keys, column 21 of row 0 has d 11, which gives 1540, capped to
                // 1400, so the colour is (255, 0, 130).
                f.cell[r][col] = hueAt(std::min(d * step, 1400));
            }
        }
        // This runs after the computed rows, so the listed row 1 replaces what the loop wrote.
        if (c == layoutClass::keys104 || c == layoutClass::keys108)
            std::copy(std::begin(kWaveDiag104Row1), std::end(kWaveDiag104Row1), f.cell[1]);
        if (c == layoutClass::keys108) {
            // The 108-key layout has no key at the right end of its top rows.
            f.cell[0][21] = kBlack;
            f.cell[1][21] = kBlack;
        }
    }
}

// Interpolates along the shorter arc of the hue hexagon.
lightRgb hueBetween(const lightRgb &a, const lightRgb &b, int num, int den)
{
    // Positions more than half the hexagon (765) apart are moved by a full turn so the path goes
    // the short way, and hueAt wraps the result. For example, a at 100 and b at 1400 differ by
    // 1300, so pb becomes -130. Halfway (num 1, den 2) gives 100 + (-230) / 2 = -15, which wraps
    // to 1515. den must not be zero.
    const int pa = huePosition(a);
    int pb = huePosition(b);
    if (pb - pa > 765)
        pb -= 1530;
    else if (pa - pb > 765)
        pb += 1530;
    return hueAt(pa + (pb - pa) * num / den);
}

void buildRadar(allTables &t)
{
    colorFrame r104;
    clearFrame(r104, 22);
    for (int col = 0; col < kColumns; ++col) {
        for (int r = 0; r < kRows; ++r)
            r104.cell[r][col] = hueBetween(kRadar104Row0[col], kRadar104Row5[col], r, kRows - 1);
        // The end rows are written back from the tables so they hold the listed colours exactly,
        // whatever the trip through huePosition and hueAt gives.
        r104.cell[0][col] = kRadar104Row0[col];
        r104.cell[5][col] = kRadar104Row5[col];
    }
    for (int ci = 0; ci < kClassCount; ++ci) {
        const layoutClass c = layoutClass(ci);
        colorFrame &f = t.radar[ci];
        // The 104- and 108-key classes take the full fan, width and all.
        if (c == layoutClass::keys104 || c == layoutClass::keys108) {
            f = r104;
            continue;
        }
        const classShape s = shapeOf(c);
        clearFrame(f, 22);
        for (int r = s.firstRow; r < kRows; ++r) {
            // The class's rows are spread over the six rows of the fan.
            const int fanRow = s.firstRow == 0 ? r : 1 + (r - s.firstRow) * 4 / (kRows - 1 - s.firstRow);
            for (int i = 0; i < s.columns; ++i)
                f.cell[r][s.firstColumn + i] = r104.cell[fanRow][resampledColumn(i, s.columns)];
        }
    }
    // Classes that share one frame take the widest layout's.
    t.radar[int(layoutClass::keys61)] = t.radar[int(layoutClass::keys68)];
    t.radar[int(layoutClass::keys63)] = t.radar[int(layoutClass::keys68)];
    // These copies must come after the loop, which would otherwise overwrite them. The 87-key
    // class takes the 98-key frame, painted across 20 columns.
    t.radar[int(layoutClass::keys87)] = t.radar[int(layoutClass::keys98)];
}

void buildLevels(allTables &t)
{
    // The 104-key level tables are built first. The other classes are resampled from them below.
    levelFrame diag104 = {};
    levelFrame radar104 = {};
    for (int r = 0; r < kRows; ++r) {
        for (int col = 0; col < kColumns; ++col) {
            // The clamp keeps shifted reads inside the profile. In row 2 (shift 1), column 0 reads
            // column 0 instead of -1.
            const int src = std::clamp(col - kDiagRowShift[r], 0, kColumns - 1);
            diag104.level[r][col] = kWaveDiag104Row0[src];
            // A linear blend between the row 0 and row 5 profiles. For column 0 at row 3 with six
            // rows: (154 * 2 + 112 * 3) / 5 = 644 / 5 = 128.
            radar104.level[r][col] = static_cast<unsigned char>(
                (kRadarLevels104Row0[col] * (kRows - 1 - r) + kRadarLevels104Row5[col] * r) / (kRows - 1));
        }
    }
    for (int ci = 0; ci < kClassCount; ++ci) {
        const layoutClass c = layoutClass(ci);
        // The 104- and 108-key classes take the full tables and the fixed masks unchanged.
        if (c == layoutClass::keys104 || c == layoutClass::keys108) {
            t.waveDiagLevels[ci] = diag104;
            t.radarLevels[ci] = radar104;
            std::copy(std::begin(kWaveDiag104Masks), std::end(kWaveDiag104Masks), t.waveDiagMasks[ci]);
            std::copy(std::begin(kRadar104Masks), std::end(kRadar104Masks), t.radarMasks[ci]);
            continue;
        }
        const classShape s = shapeOf(c);
        // Reset to zeros so that columns outside the class's width keep level 0 and mask 0.
        t.waveDiagLevels[ci] = levelFrame{};
        t.radarLevels[ci] = levelFrame{};
        std::fill(std::begin(t.waveDiagMasks[ci]), std::end(t.waveDiagMasks[ci]), 0);
        std::fill(std::begin(t.radarMasks[ci]), std::end(t.radarMasks[ci]), 0);
        for (int i = 0; i < s.columns; ++i) {
            const int col = s.firstColumn + i;
            const int src = resampledColumn(i, s.columns);
            // Every row is filled here, including those above the class's firstRow, unlike the
            // colour frames.
            for (int r = 0; r < kRows; ++r) {
                t.waveDiagLevels[ci].level[r][col] = diag104.level[r][src];
                t.radarLevels[ci].level[r][col] = radar104.level[r][src];
            }
            t.waveDiagMasks[ci][col] = kWaveDiag104Masks[src];
            t.radarMasks[ci][col] = kRadar104Masks[src];
        }
    }
    // Classes that share one table take the widest layout's.
    for (layoutClass c : {layoutClass::keys61, layoutClass::keys63}) {
        // The 61- and 63-key classes copy the 68-key tables only after the loop has built them.
        const int from = int(layoutClass::keys68);
        t.waveDiagLevels[int(c)] = t.waveDiagLevels[from];
        t.radarLevels[int(c)] = t.radarLevels[from];
        std::copy(std::begin(t.waveDiagMasks[from]), std::end(t.waveDiagMasks[from]), t.waveDiagMasks[int(c)]);
        std::copy(std::begin(t.radarMasks[from]), std::end(t.radarMasks[from]), t.radarMasks[int(c)]);
    }
}

// A serpentine over rows firstRow..5 and `columns` columns: the first row
// runs rightwards from column 0, the next back leftwards, and so on.
snakePathTable serpentine(int firstRow, int columns)
{
    snakePathTable p = {};
    int n = 0;
    for (int r = firstRow; r < kRows; ++r) {
        // Direction alternates from firstRow, not from row 0, so a path starting at row 1 still
        // runs rightwards first.
        const bool rightwards = ((r - firstRow) % 2) == 0;
        for (int i = 0; i < columns; ++i) {
            const int col = rightwards ? i : columns - 1 - i;
            // Row and column are packed as r * 32 + col, so col must stay below 32 and the value
            // below 256. Row 5, column 21 gives 181.
            p.pos[n++] = static_cast<unsigned char>(r * 32 + col);
        }
    }
    // count is the number of positions written: rows from firstRow to 5 times columns. For
    // example, 6 * 22 = 132 for a full layout.
    p.count = n;
    return p;
}

void buildSnake(allTables &t)
{
    // Every class first gets the full 22-column path from row 0, and narrower classes are replaced
    // below. The 21-, 34-, 104- and 108-key classes keep the full path.
    for (int ci = 0; ci < kClassCount; ++ci)
        t.snake[ci] = serpentine(0, 22);
    t.snake[int(layoutClass::keys98)] = serpentine(0, 19);
    t.snake[int(layoutClass::keys87)] = serpentine(0, 18);
    t.snake[int(layoutClass::keys84)] = serpentine(0, 16);
    t.snake[int(layoutClass::keys68)] = serpentine(1, 16);
    t.snake[int(layoutClass::keys61)] = serpentine(1, 15);
    t.snake[int(layoutClass::keys63)] = serpentine(1, 15);
}

const allTables &tables()
{
    // C++ runs this lambda only on the first call. Later calls, from any thread, wait for it to
    // finish and then get the same pointer.
    static const allTables *built = [] {
        // t is static, so the large table lives in static storage rather than on the lambda's
        // stack and the returned pointer stays valid for the program's run.
        static allTables t;
        buildWave(t);
        buildWaveDiag(t);
        buildRadar(t);
        buildLevels(t);
        buildSnake(t);
        return &t;
    }();
    return *built;
}

int classIndex(int keyCount)
{
    return int(layoutClassOf(keyCount));
}

} // namespace

// The accessors return references into the shared tables. They stay valid for the program's run,
// and an unlisted key count gets the 104-key class's entry.
const colorFrame &waveColors(int keyCount) { return tables().wave[classIndex(keyCount)]; }
const colorFrame &waveDiagColors(int keyCount) { return tables().waveDiag[classIndex(keyCount)]; }
const colorFrame &radarColors(int keyCount) { return tables().radar[classIndex(keyCount)]; }

// The choice is made by key count directly, not through layoutClassOf. The counts of the 61-, 63-,
// 68-, 84- and 87-key classes take kWaveLevelsB. Every other count, including 104, 98, 108, 21, 34
// and unlisted ones, takes kWaveLevelsA.
const unsigned char *waveLevels(int keyCount)
{
    switch (keyCount) {
    case 61: case 62: case 63: case 65: case 68: case 84: case 87: case 88: case 91:
        return kWaveLevelsB;
    default:
        return kWaveLevelsA;
    }
}

const levelFrame &waveDiagLevels(int keyCount) { return tables().waveDiagLevels[classIndex(keyCount)]; }
// The returned pointer covers kColumns mask values, one per matrix column.
const unsigned char *waveDiagMasks(int keyCount) { return tables().waveDiagMasks[classIndex(keyCount)]; }
const levelFrame &radarLevels(int keyCount) { return tables().radarLevels[classIndex(keyCount)]; }
const unsigned char *radarMasks(int keyCount) { return tables().radarMasks[classIndex(keyCount)]; }
// The path holds count packed positions; entries beyond count stay zero.
const snakePathTable &snakePath(int keyCount) { return tables().snake[classIndex(keyCount)]; }

} // namespace lightColorTable
