/*
 * Maps a keyboard model name to its side-light Wave tables. A fixed list of rows, each pointing at
 * a colour table from lightColorTable and a level array defined here, is searched from the top by
 * exact name. The first matching row is copied into a sideWaveTable. Several models share one pair
 * of arrays. A name with no row yields the default sideWaveTable (size 0, fallingUpTo -1), which
 * the header defines as a model without a side Wave.
 */
#include "lighting/engine/lightSideWaveTables.h"

namespace {

using namespace lightColorTable;

// Each level array holds one starting level per valid side LED, in LED order; its length is the
// size written in every kModels row that names it.
const unsigned char kLevels14a[14] = {245, 225, 205, 185, 165, 145, 120, 100, 80, 60, 45, 30, 20, 10};
const unsigned char kLevels14b[14] = {10, 45, 80, 120, 165, 205, 245, 245, 205, 165, 120, 80, 45, 10};
// 10 to 250 in steps of 15, then 230 down to 5 in steps of 15.
const unsigned char kLevels33b[33] = {10,  25,  40,  55,  70,  85,  100, 115, 130, 145, 160,
                                      175, 190, 205, 220, 235, 250, 230, 215, 200, 185, 170,
                                      155, 140, 125, 110, 95,  80,  65,  50,  35,  20,  5};
// 10 to 250 in steps of 10, then 252 down to 22 in steps of 10.
const unsigned char kLevels49[49] = {10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120, 130,
                                     140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 252,
                                     242, 232, 222, 212, 202, 192, 182, 172, 162, 152, 142, 132, 122,
                                     112, 102, 92,  82,  72,  62,  52,  42,  32,  22};
// 10 to 250 in steps of 10, then 252 down to 62 in steps of 10.
const unsigned char kLevels45[45] = {10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120,
                                     130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240,
                                     250, 252, 242, 232, 222, 212, 202, 192, 182, 172, 162, 152,
                                     142, 132, 122, 112, 102, 92,  82,  72,  62};
// 10 to 250 in steps of 12, then 250 down to 22 in steps of 12.
const unsigned char kLevels41[41] = {10,  22,  34,  46,  58,  70,  82,  94,  106, 118, 130, 142, 154, 166,
                                     178, 190, 202, 214, 226, 238, 250, 250, 238, 226, 214, 202, 190, 178,
                                     166, 154, 142, 130, 118, 106, 94,  82,  70,  58,  46,  34,  22};
const unsigned char kLevels16[16] = {10, 45, 80, 115, 150, 185, 215, 245, 245, 215, 185, 150, 115, 80, 45, 10};
const unsigned char kLevels33a[33] = {10,  24,  40,  55,  70,  85,  100, 115, 130, 145, 160,
                                      175, 190, 205, 220, 235, 240, 247, 232, 217, 202, 187,
                                      172, 157, 142, 127, 112, 97,  82,  67,  52,  37,  22};
const unsigned char kLevels8[8] = {10, 35, 70, 105, 140, 175, 210, 245};
const unsigned char kLevels6[6] = {245, 200, 155, 110, 55, 10};
// 5, then 10 to 250 in steps of 20, 230 down to 10 in steps of 20, then 5.
const unsigned char kLevels27[27] = {5,   10,  30,  50,  70,  90,  110, 130, 150, 170, 190, 210, 230, 250,
                                     230, 210, 190, 170, 150, 130, 110, 90,  70,  50,  30,  10,  5};
const unsigned char kLevels33c[33] = {10,  24,  40,  55,  70,  85,  100, 10,  39,  68,  97,
                                      126, 155, 184, 213, 242, 241, 212, 183, 154, 125, 96,
                                      67,  38,  142, 127, 112, 97,  82,  67,  52,  37,  22};

// One row of the lookup. It holds the model name, the colour and level arrays, their common entry
// count and the last LED index that starts on a falling ramp. A null colours pointer stands for
// sideWaveColors45, filled in at lookup.
struct modelEntry
{
    const char *model;
    const lightRgb *colours;
    const unsigned char *levels;
    // Must match the length of both the level array and the colour table in the row, since the
    // caller walks both up to this count.
    int size;
    int fallingUpTo;
};

// Order matters only if a name were listed twice: the first row would win. The two rows with a
// null colours pointer share kLevels45 and get sideWaveColors45 from sideWaveTableFor.
const modelEntry kModels[] = {
    {"KBD65", sideWaveColors14a, kLevels14a, 14, 5},
    {"KBD67", sideWaveColors14b, kLevels14b, 14, 5},
    {"KBD24", sideWaveColors14b, kLevels14b, 14, 5},
    {"KBD38", sideWaveColors14b, kLevels14b, 14, 5},
    {"KBD66", sideWaveColors33b, kLevels33b, 33, 17},
    {"KBD76", sideWaveColors33b, kLevels33b, 33, 17},
    {"KBD81", sideWaveColors33b, kLevels33b, 33, 12},
    {"KBD78", sideWaveColors49, kLevels49, 49, 25},
    {"KBD96", nullptr, kLevels45, 45, 23},   // colours: sideWaveColors45 (set below)
    {"KBD95", nullptr, kLevels45, 45, 23},
    {"KBD04", sideWaveColors41, kLevels41, 41, 21},
    {"KBD21", sideWaveColors16, kLevels16, 16, 5},
    {"KBD22", sideWaveColors16, kLevels16, 16, 5},
    {"KBD61", sideWaveColors33a, kLevels33a, 33, 12},
    {"KBD47", sideWaveColors8, kLevels8, 8, 14},
    {"KBD52", sideWaveColors8, kLevels8, 8, 14},
    {"KBD51", sideWaveColors8, kLevels8, 8, 14},
    {"KBD49", sideWaveColors8, kLevels8, 8, 14},
    {"KBD50", sideWaveColors8, kLevels8, 8, 14},
    {"KBD48", sideWaveColors8, kLevels8, 8, 14},
    {"KBD80", sideWaveColors6, kLevels6, 6, 3},
    {"KBD68", sideWaveColors27, kLevels27, 27, 13},
    {"KBD62", sideWaveColors33c, kLevels33c, 33, 17},
};

} // namespace

sideWaveTable sideWaveTableFor(const QString &model)
{
    for (const modelEntry &e : kModels) {
        // QString against QLatin1String compares the whole name, case and all, so a prefix or a
        // lower-case spelling of a listed model matches no row.
        if (model != QLatin1String(e.model))
            continue;
        // A fresh sideWaveTable is filled field by field, so the caller gets a copy of the
        // pointers and counts, never the row itself.
        sideWaveTable t;
        // sideWaveColors45 is a pointer into another table, not a constant
        // address expression: looked up here rather than in the table.
        t.colours = e.colours ? e.colours : sideWaveColors45;
        t.levels = e.levels;
        t.size = e.size;
        t.fallingUpTo = e.fallingUpTo;
        return t;
    }
    // No row matched: size 0 and null pointers tell the caller there is no Wave to run for this
    // model.
    return sideWaveTable();
}
