// Frame-by-frame tests of the keyboard lighting engine. This target links
// only the engine library (no widget, no device code).

#include "lighting/engine/lightColorFunctions.h"
#include "lighting/engine/lightColorTable.h"
#include "lighting/engine/lightDealMain.h"
#include "tests/lighting/engine/lightFrameSim.h"

#include <QtTest>

#include <set>
#include <utility>

using namespace lightColorTable;
using cellSet = std::set<std::pair<int, int>>;

// Registers the set of (row, column) pairs with Qt's meta-type system so QTest data tables can
// carry it as a column, as the fireworks geometry rows do; without it addColumn<cellSet> would not
// compile.
Q_DECLARE_METATYPE(cellSet)

class tst_lightFrames : public QObject
{
    Q_OBJECT

private slots:
    // shared colour rules
    void stepLevelBounds_data();
    void stepLevelBounds();
    void hueWalksBothWays();
    void hueLeavesOtherColoursAlone();
    void blendDividesBy256();

    // ambient effects
    void staticBlackIsTransparent();
    void breathPausesSevenFrames();
    void breathAlternatesWithBackground();
    void waveDirectionTwoRowsAreOneColour();
    void waveSingleColourRowLevels();
    void waveUnknownDirectionIsBlack();
    void radarDirectionThree();
    void snackOn61Keys();
    void twinkleStartsKey109OnSecondFrame_data();
    void twinkleStartsKey109OnSecondFrame();
    void striationFirstKeys();

    // reactive effects
    void reactiveSingleColourFades();
    void reactiveFullColourCascade();
    void crossAtTopLeft();
    void speedRespondStacksRows_data();
    void speedRespondStacksRows();
    void speedRespondRowGoesOut();
    void auroraAtColumnZero();
    void auroraOddDirectionFromFarEnd();
    void fireworksBurstGeometry_data();
    void fireworksBurstGeometry();
    void fireworksOddDirectionFlashesKeyOnly();
    void twentyFirstPressIgnored();
    void waveSlotColourSource();
    void pressesOutsideTheMatrixIgnored_data();
    void pressesOutsideTheMatrixIgnored();

    // ripple effects
    void rippleColumnForm();
    void rippleColumnFormFullColour();
    void rippleOddDirectionStartRadius();
    void ringFromTopRowDrawsDownward();
    void ringSparesLitKeys();
    void autoRippleRepeatsFromSeedThree();
    void autoRippleCursorsCarryOn();
    void autoRipplePickIsBounded_data();
    void autoRipplePickIsBounded();
};

// ---- shared colour rules --------------------------------------------------------

void tst_lightFrames::stepLevelBounds_data()
{
    // Each row gives a starting level, a step, a mode (1 rises, 2 falls, anything else holds), the
    // level expected once stepLevel has written it back, and the code it returns: 1 at the top, 2
    // below the bottom, 0 otherwise.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("result");
    QTest::newRow("rise") << 100 << 5 << 1 << 105 << 0;
    // Reaching 255 exactly already counts as the top and returns 1. Falling to exactly 0 returns
    // 0; only a fall that would pass below 0 returns 2.
    QTest::newRow("rise to 255 exactly is the top") << 250 << 6 << 1 << 255 << 1;
    QTest::newRow("rise below 256") << 250 << 5 << 1 << 255 << 0;
    QTest::newRow("rise past the top") << 255 << 14 << 1 << 255 << 1;
    QTest::newRow("fall") << 100 << 5 << 2 << 95 << 0;
    QTest::newRow("fall to 0 exactly") << 5 << 5 << 2 << 0 << 0;
    // 4 - 5 would be -1, so the level is held at 0 and the call reports 2.
    QTest::newRow("fall past the bottom") << 4 << 5 << 2 << 0 << 2;
    QTest::newRow("hold") << 77 << 5 << 0 << 77 << 0;
    // Mode 3 acts like mode 0: the value is left as it is and 0 is returned.
    QTest::newRow("unknown mode") << 77 << 5 << 3 << 77 << 0;
}

void tst_lightFrames::stepLevelBounds()
{
    QFETCH(int, value);
    QFETCH(int, step);
    QFETCH(int, mode);
    QFETCH(int, after);
    QFETCH(int, result);
    // The step and mode are cast to unsigned char and char for the call. The next comparison only
    // passes if stepLevel writes the new level back into value, so value must reach it by
    // reference.
    QCOMPARE(stepLevel(value, static_cast<unsigned char>(step), static_cast<char>(mode)), result);
    QCOMPARE(value, after);
    // The saturating helpers clamp at 255 and 0: 200 + 56 = 256 is held at 255, 200 + 54 = 254
    // passes through, and 3 - 5 gives 0.
    QCOMPARE(saturatingAdd(200, 55), 255);
    QCOMPARE(saturatingAdd(200, 56), 255);
    QCOMPARE(saturatingAdd(200, 54), 254);
    QCOMPARE(saturatingSubtract(3, 5), 0);
}

// Walks red around the hue hexagon in steps of 5 and counts each corner it lands on exactly, in
// order. Each leg of 255 takes 51 steps, so 306 steps finish the loop. The 6 * 255 bound only
// stops a walk that skips or never reaches a corner.
void tst_lightFrames::hueWalksBothWays()
{
    // Forward: red, magenta, blue, cyan, green, yellow, red.
    const QList<QColor> forward = {QColor(255, 0, 0), QColor(255, 0, 255), QColor(0, 0, 255), QColor(0, 255, 255),
                                   QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 0, 0)};
    // The same corners in the opposite order: the reversed walk raises green first, then lowers
    // red, and so on.
    const QList<QColor> backward = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 255),
                                    QColor(0, 0, 255), QColor(255, 0, 255), QColor(255, 0, 0)};
    for (bool reverse : {false, true}) {
        const QList<QColor> &corners = reverse ? backward : forward;
        QColor c = corners[0];
        int next = 1;
        // The loop ends once all seven corners are seen. A next short of 7 means a step jumped
        // past a corner or the walk stalled.
        for (int i = 0; i < 6 * 255 && next < corners.size(); ++i) {
            c = stepHueColor(c, reverse, 5);
            if (c == corners[next])
                ++next;
        }
        // Seven corners means the walk ended back on red after six legs.
        QCOMPARE(next, corners.size());
        // By direction: 0 forward, 1 reversed.
        QCOMPARE(stepHueColorByDirection(QColor(255, 0, 0), reverse ? 1 : 0, 9),
                 reverse ? QColor(255, 9, 0) : QColor(255, 0, 9));
    }
    // A step never overshoots a corner.
    QCOMPARE(stepHueColor(QColor(255, 0, 250), false, 12), QColor(255, 0, 255));
}

// Only colours on the rim of the hue hexagon move. White, black, grey and a mixed colour come back
// unchanged in both directions. stepHueColorByDirection also leaves red alone for directions 2, 5
// and -1.
void tst_lightFrames::hueLeavesOtherColoursAlone()
{
    for (const QColor &c : {QColor(255, 255, 255), QColor(0, 0, 0), QColor(128, 128, 128), QColor(10, 200, 30)}) {
        QCOMPARE(stepHueColor(c, false, 9), c);
        QCOMPARE(stepHueColor(c, true, 9), c);
    }
    for (int direction : {2, 5, -1})
        QCOMPARE(stepHueColorByDirection(QColor(255, 0, 0), direction, 12), QColor(255, 0, 0));
}

// blendKeyColor weights the key colour by level / 256 and the background by (255 - level) / 256.
// So neither side ever reaches a full 255: level 255 gives 255 * 255 / 256 = 254 red, level 0
// gives 254 blue from the background, and level 128 gives 255 * 128 / 256 = 127.5, truncated to
// 127.
void tst_lightFrames::blendDividesBy256()
{
    // Only red and level are set. The blends below therefore show the red channel weighted by
    // level and the background's share.
    keyLightStateData s;
    s.red = 255;
    s.level = 255;
    QCOMPARE(lightDealMain::blendKeyColor(s, QColor(0, 0, 0)), QColor(254, 0, 0));
    s.level = 0;
    QCOMPARE(lightDealMain::blendKeyColor(s, QColor(0, 0, 255)), QColor(0, 0, 254));
    s.level = 128;
    QCOMPARE(lightDealMain::blendKeyColor(s, QColor(0, 0, 0)).red(), 127);
}

// ---- ambient effects ---------------------------------------------------------------------

void tst_lightFrames::staticBlackIsTransparent()
{
    // The apply fields run as the tests below vary them: effect type, two fixed values 4 and 2,
    // colour, background, direction and colour mode. Type 0 with a black colour leaves every cell
    // fully transparent.
    lightFrameSim sim;
    sim.apply({0, 4, 2, QColor(0, 0, 0), QColor(0, 0, 0), 0, 0});
    sim.tick();
    for (int i = 0; i < kCells; ++i)
        QCOMPARE(sim.engine->keyColorFrame()[i].alpha(), 0);
    sim.apply({0, 4, 2, QColor(10, 20, 30), QColor(0, 0, 0), 0, 0});
    sim.tick();
    // A static colour that is not black shows as itself with alpha 180.
    QCOMPARE(sim.cell(3, 3), QColor(10, 20, 30, 180));
}

// Breathing: 127 frames bring the first key down to level 1. The next frame reaches 0 and begins a
// pause that only zeroes the first key at once.
void tst_lightFrames::breathPausesSevenFrames()
{
    lightFrameSim sim;
    sim.apply({1, 4, 2, QColor(0, 255, 0), QColor(0, 0, 0), 0, 0});
    sim.tick(127);
    QCOMPARE(sim.state(0, 0).level, 1);
    sim.tick(); // the bottom: the pause starts at the first key
    QCOMPARE(sim.state(0, 0).level, 0);
    QCOMPARE(sim.state(0, 1).level, 1); // keys after it are left as they are
    // Snapshot of the frame at the bottom. During the next six frames nothing may be repainted,
    // and the last key (5,21) keeps level 1.
    QVector<QColor> atBottom(sim.engine->keyColorFrame(), sim.engine->keyColorFrame() + kCells);
    for (int i = 0; i < 6; ++i) {
        sim.tick();
        QCOMPARE(QVector<QColor>(sim.engine->keyColorFrame(), sim.engine->keyColorFrame() + kCells), atBottom);
        QCOMPARE(sim.state(5, 21).level, 1);
    }
    sim.tick(); // the seventh frame switches the colour without painting
    QCOMPARE(QVector<QColor>(sim.engine->keyColorFrame(), sim.engine->keyColorFrame() + kCells), atBottom);
    QCOMPARE(sim.state(5, 21).level, 0);
    // Ramp 1 starts the rise. The next frame lifts every key to level 2.
    QCOMPARE(sim.state(5, 21).ramp, 1);
    sim.tick();
    QCOMPARE(sim.state(0, 0).level, 2);
    QCOMPARE(sim.state(5, 21).level, 2);
}

// With a non-black background the breath swaps its colour at each bottom. After the first fall of
// 128 frames and 7 paused frames, a key's own colour is the red background.
void tst_lightFrames::breathAlternatesWithBackground()
{
    lightFrameSim sim;
    sim.apply({1, 4, 2, QColor(0, 255, 0), QColor(255, 0, 0), 0, 0});
    sim.tick(128 + 7);
    QCOMPARE(sim.own(2, 2), QColor(255, 0, 0));
    // A whole further cycle: 128 rising frames (written as 1 + 127), 128 falling frames and 7
    // paused frames. This brings the key back to green.
    sim.tick(1 + 127 + 128 + 7);
    QCOMPARE(sim.own(2, 2), QColor(0, 255, 0));

    // With a black background there is no swap, and the key keeps green after the first bottom.
    lightFrameSim black;
    black.apply({1, 4, 2, QColor(0, 255, 0), QColor(0, 0, 0), 0, 0});
    black.tick(128 + 7);
    QCOMPARE(black.own(2, 2), QColor(0, 255, 0));
}

// The 104 passed to the simulator is the key count of its layout, as the 61-key test shows. In
// full colour mode with direction 2, each row is seeded with one colour across all its columns,
// and the invalid colour passed in plays no part.
void tst_lightFrames::waveDirectionTwoRowsAreOneColour()
{
    lightFrameSim sim(104);
    sim.apply({2, 4, 2, QColor(), QColor(0, 0, 0), 2, 1});
    for (int c = 0; c < kColumns; ++c) {
        QCOMPARE(sim.own(0, c), QColor(0, 63, 255));
        QCOMPARE(sim.own(5, c), QColor(255, 0, 0));
        QCOMPARE(sim.cell(0, c), QColor(0, 63, 255)); // seeding shows the state opaque
    }
    // After one frame, row 5's red has moved 9 along the hue toward magenta and is painted at
    // alpha 180.
    sim.tick();
    // Even direction walks red towards magenta; alpha 180.
    QCOMPARE(sim.cell(5, 0), QColor(255, 0, 9, 180));
}

// In single colour, each row's starting level comes from a profile: row 0 takes 10 and row 5 takes
// 240. All keys start rising.
void tst_lightFrames::waveSingleColourRowLevels()
{
    lightFrameSim sim(104);
    sim.apply({2, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 2, 0});
    for (int c = 0; c < kColumns; ++c) {
        QCOMPARE(sim.state(0, c).level, 10);  // column 0 of profile A
        QCOMPARE(sim.state(5, c).level, 240); // column 10
        QCOMPARE(sim.state(0, c).ramp, 1);
    }
    // One frame adds 4: 10 becomes 14. The cell is painted as 255 * 14 / 256 = 13 red, with alpha
    // equal to the level rather than 180.
    sim.tick();
    QCOMPARE(sim.state(0, 0).level, 14);
    QCOMPARE(sim.cell(0, 0), QColor(255 * 14 / 256, 0, 0, 14));
}

// Direction 9 is not a wave direction. In both colour modes, every key stays at level 0 and black
// after three frames.
void tst_lightFrames::waveUnknownDirectionIsBlack()
{
    for (int modeType : {0, 1}) {
        lightFrameSim sim(104);
        sim.apply({2, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 9, modeType});
        sim.tick(3);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                QCOMPARE(sim.state(r, c).level, 0);
                QCOMPARE(sim.rgb(r, c), QColor(0, 0, 0));
            }
    }
}

// Radar with direction 3: single colour lights nothing at once. Full colour seeds (0,0) and (5,10)
// with different colours and holds them unchanged through 20 frames.
void tst_lightFrames::radarDirectionThree()
{
    lightFrameSim single;
    single.apply({4, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 3, 0});
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            QCOMPARE(single.state(r, c).level, 0);

    lightFrameSim full;
    full.apply({4, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 3, 1});
    QCOMPARE(full.own(0, 0), QColor(53, 255, 0));
    full.tick(20);
    QCOMPARE(full.own(0, 0), QColor(53, 255, 0));
    QCOMPARE(full.own(5, 10), QColor(255, 0, 0));
    // Direction 0 walks.
    lightFrameSim walking;
    // Direction 0 moves the same seed: one frame takes (5,10) from red to (255,0,12), a hue step
    // of 12.
    walking.apply({4, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 1});
    walking.tick();
    QCOMPARE(walking.own(5, 10), QColor(255, 0, 12));
}

// snakePath(61) has 75 cells, and the engine's highest key index is 74, the last one. Tag 1 marks
// the snake's head, which starts at (5,14) at full level and moves to the next cell on the fifth
// frame.
void tst_lightFrames::snackOn61Keys()
{
    QCOMPARE(snakePath(61).count, 75);
    lightFrameSim sim(61);
    QCOMPARE(sim.engine->getHighestKeyIndex(), 74);
    sim.apply({5, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 1, 0});
    QCOMPARE(sim.state(5, 14).tag, 1);
    QCOMPARE(sim.state(5, 14).level, 255);
    sim.tick(4);
    QCOMPARE(sim.state(5, 13).tag, 0);
    sim.tick();
    QCOMPARE(sim.state(5, 14).tag, 0);
    QCOMPARE(sim.state(5, 13).tag, 1);
    QCOMPARE(lightEngineTestAccess::snakeIndex(*sim.engine), 1);
    // Rows 0 is never visited on a 61-key path.
    sim.tick(5 * 80);
    for (int c = 0; c < kColumns; ++c)
        QCOMPARE(sim.state(0, c).level, 0);
    // After 400 more frames the snake index stays within the 75-cell path.
    QVERIFY(lightEngineTestAccess::snakeIndex(*sim.engine) <= 74);
}

void tst_lightFrames::twinkleStartsKey109OnSecondFrame_data()
{
    QTest::addColumn<int>("modeType");
    QTest::newRow("single colour") << 0;
    QTest::newRow("full colour") << 1;
}

// twinkleOrder[1] is key 109, which the test reads at cell (1,18). The key takes its starting
// colour tag at once, stays idle on the first frame and starts rising on the second.
void tst_lightFrames::twinkleStartsKey109OnSecondFrame()
{
    QFETCH(int, modeType);
    QCOMPARE(int(twinkleOrder[1]), 109);
    lightFrameSim sim;
    sim.apply({9, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, modeType});
    const int startTag = twinkleColorIndex[109];
    QCOMPARE(sim.state(1, 18).tag, startTag);
    sim.tick();
    QCOMPARE(sim.state(1, 18).ramp, 0);
    sim.tick();
    QCOMPARE(sim.state(1, 18).ramp, 1);
    // Single colour starts at level 1. Full colour starts at 0 and steps the tag back by one,
    // wrapping 0 to 7.
    QCOMPARE(sim.state(1, 18).level, modeType ? 0 : 1);
    if (modeType)
        QCOMPARE(sim.state(1, 18).tag, startTag == 0 ? 7 : startTag - 1);
    sim.tick();
    // The third frame adds 4 in both modes: 1 becomes 5 and 0 becomes 4.
    QCOMPARE(sim.state(1, 18).level, modeType ? 4 : 5);
}

// Striation moves one step every six frames. Step 1, at frame 6, lights (0,1), while (0,0) stays
// dark.
void tst_lightFrames::striationFirstKeys()
{
    lightFrameSim sim;
    sim.apply({15, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 0});
    sim.tick(5);
    QCOMPARE(sim.state(0, 1).level, 0);
    sim.tick();
    QCOMPARE(sim.state(0, 1).level, 255);
    QCOMPARE(sim.state(0, 0).level, 0);
    QCOMPARE(sim.state(1, 0).level, 0); // row 1 enters at step 10, at column 0
    // After 54 frames row 1 is still dark. Frame 60 is step 10: it lights (1,0) as row 1 enters
    // and (0,10) in row 0.
    sim.tick(6 * 8);
    QCOMPARE(sim.state(1, 0).level, 0);
    sim.tick(6);
    QCOMPARE(sim.state(1, 0).level, 255);
    QCOMPARE(sim.state(0, 10).level, 255);
}

// ---- reactive effects -------------------------------------------------------------------------

void tst_lightFrames::reactiveSingleColourFades()
{
    // A press in the reactive effect records its cell. The key fades from its colour over 128
    // frames and then takes the background as its own colour.
    lightFrameSim sim;
    sim.apply({6, 4, 2, QColor(255, 0, 0), QColor(0, 0, 64), 0, 0});
    sim.press(2, 3);
    QCOMPARE(sim.engine->reactionRowAt(), 2);
    QCOMPARE(sim.engine->reactionColumnAt(), 3);
    sim.tick(127);
    QCOMPARE(sim.state(2, 3).level, 1);
    QCOMPARE(sim.own(2, 3), QColor(255, 0, 0));
    sim.tick();
    QCOMPARE(sim.state(2, 3).level, 0);
    QCOMPARE(sim.state(2, 3).ramp, 0);
    QCOMPARE(sim.own(2, 3), QColor(0, 0, 64));
    // With level 0 the cell shows only the background's share: 64 * 255 / 256 = 63.75, truncated
    // to 63 blue, at alpha 180.
    QCOMPARE(sim.cell(2, 3), QColor(0, 0, 63, 180));
}

// In full colour a pressed key walks down a cascade of colour tags, starting at tag 8. Its first
// frame is painted as 254,126,0, which is 255 and 127 each scaled by 255 / 256.
void tst_lightFrames::reactiveFullColourCascade()
{
    lightFrameSim sim;
    sim.apply({6, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 1});
    sim.press(1, 1);
    sim.tick();
    QCOMPARE(sim.cell(1, 1), QColor(254, 126, 0, 180));
    QCOMPARE(sim.state(1, 1).tag, 8);
    sim.tick(18);
    QCOMPARE(sim.state(1, 1).level, 3);
    QCOMPARE(sim.state(1, 1).tag, 8);
    sim.tick(); // a leg takes 19 frames
    QCOMPARE(sim.state(1, 1).level, 0);
    QCOMPARE(sim.state(1, 1).tag, 7);
    QCOMPARE(sim.own(1, 1), QColor(127, 255, 0));
    QCOMPARE(sim.rgb(1, 1), QColor(255 * 255 / 256, 255 * 255 / 256, 0));
    // Eight more legs to tag 0, one fade to the background: then it stops.
    sim.tick(19 * 9);
    QCOMPARE(sim.state(1, 1).tag, 0);
    QCOMPARE(sim.state(1, 1).ramp, 0);
    QCOMPARE(sim.state(1, 1).level, 0);
    QCOMPARE(sim.cell(1, 1).alpha(), 0); // black background, tag 0: alpha = level
}

// Type 11 lights the pressed key's whole row and column at full level with ramp 2 in the chosen
// colour. From the corner (0,0) that is 6 + 22 - 1 = 27 cells, with the corner counted once.
void tst_lightFrames::crossAtTopLeft()
{
    lightFrameSim sim;
    sim.apply({11, 4, 2, QColor(0, 0, 255), QColor(0, 0, 0), 0, 0});
    sim.press(0, 0);
    cellSet lit;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (sim.state(r, c).level == 255) {
                lit.insert({r, c});
                QCOMPARE(sim.own(r, c), QColor(0, 0, 255));
                QCOMPARE(sim.state(r, c).ramp, 2);
            }
    QCOMPARE(int(lit.size()), 6 + 22 - 1);
    for (int r = 0; r < kRows; ++r)
        QVERIFY(lit.count({r, 0}));
    for (int c = 0; c < kColumns; ++c)
        QVERIFY(lit.count({0, c}));
}

void tst_lightFrames::speedRespondStacksRows_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("secondRow");
    QTest::newRow("even fills from the bottom") << 0 << 5 << 4;
    QTest::newRow("odd fills from the top") << 1 << 0 << 1;
}

// The first press lights one whole row in yellow. While that row is still above level 120, a
// second press stacks another row in green at 235 and relights the first row to 255.
void tst_lightFrames::speedRespondStacksRows()
{
    QFETCH(int, direction);
    QFETCH(int, firstRow);
    QFETCH(int, secondRow);
    {
        lightFrameSim sim;
        sim.apply({12, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), direction, 1});
        sim.press(0, 0);
        QCOMPARE(sim.engine->respondRowCountAt(), 1);
        QCOMPARE(sim.state(firstRow, 7).level, 255);
        QCOMPARE(sim.own(firstRow, 7), QColor(255, 255, 0));
        sim.tick(5); // 255 - 125 = 130: still above 120
        sim.press(0, 0);
        QCOMPARE(sim.engine->respondRowCountAt(), 2);
        QCOMPARE(sim.state(firstRow, 7).level, 255);
        // A stacked row starts 20 below the row before it.
        QCOMPARE(sim.state(secondRow, 7).level, 235);
        QCOMPARE(sim.own(secondRow, 7), QColor(0, 255, 0));
    }
    {
        // In single colour, after six frames at 25 per frame the level is 255 - 150 = 105. That is
        // below 120, so the press only relights the first row.
        lightFrameSim sim;
        sim.apply({12, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), direction, 0});
        sim.press(0, 0);
        sim.tick(6); // 105: a press only relights the first row
        sim.press(0, 0);
        QCOMPARE(sim.engine->respondRowCountAt(), 1);
        QCOMPARE(sim.state(firstRow, 0).level, 255);
        QCOMPARE(sim.state(secondRow, 0).level, 0);
    }
}

// A lone row drops 25 per frame. After ten frames it is at 5 and still counted; the eleventh frame
// would take it below 0, so the row goes out.
void tst_lightFrames::speedRespondRowGoesOut()
{
    lightFrameSim sim;
    sim.apply({12, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 0});
    sim.press(0, 0);
    sim.tick(10);
    QCOMPARE(sim.engine->respondRowCountAt(), 1);
    sim.tick(); // 255 / 25 + 1 = 11 frames
    QCOMPARE(sim.engine->respondRowCountAt(), 0);
    QCOMPARE(sim.state(5, 0).ramp, 0);
    // Six presses in a row stack six rows at most.
    for (int i = 0; i < 9; ++i)
        sim.press(0, 0);
    // Nine presses stack no more than six rows. Filling from the bottom, the sixth row is row 0 at
    // 255 - 5 * 20 = 155.
    QCOMPARE(sim.engine->respondRowCountAt(), 6);
    QCOMPARE(sim.state(0, 3).level, 155);
}

// Aurora takes wave slots from 19 downward: the first press fills slot 19 and leaves 18 next. A
// step comes every 40 frames, and each step widens the lit span by one column.
void tst_lightFrames::auroraAtColumnZero()
{
    lightFrameSim sim;
    sim.apply({7, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 0});
    sim.press(2, 0);
    QCOMPARE(sim.engine->waveSlotColumnAt(19), 0);
    QCOMPARE(sim.engine->waveSlotNextAt(), 18);
    sim.tick(39);
    QCOMPARE(sim.state(2, 0).level, 0);
    sim.tick(); // the first step (the accumulator starts at 0 in a fresh engine)
    QCOMPARE(sim.state(2, 0).level, 255);
    QCOMPARE(sim.state(2, 0).tag, 1);
    sim.tick(40);
    QCOMPARE(sim.state(2, 1).level, 255);
    sim.tick(40 * 20); // steps 3..22: radius 21 paints column 21
    QCOMPARE(sim.state(2, 21).level, 255);
    QCOMPARE(sim.engine->waveSlotColumnAt(19), 0);
    // Radius 22 reaches no column. The slot is freed, its column reads 255, and slot 19 becomes
    // the next one again.
    sim.tick(40); // radius 22 paints nothing: released
    QCOMPARE(sim.engine->waveSlotColumnAt(19), 255);
    QCOMPARE(sim.engine->waveSlotNextAt(), 19);
}

// An odd direction starts at the far edge and moves inward. From column 5 the radius starts at 21
// - 5 = 16, so the first step lights only (3,21) and leaves 15.
void tst_lightFrames::auroraOddDirectionFromFarEnd()
{
    lightFrameSim sim;
    sim.apply({7, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 1, 0});
    sim.press(3, 5);
    QCOMPARE(sim.engine->waveSlotRadiusAt(19), 16);
    sim.tick(40);
    cellSet lit;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (sim.state(r, c).level > 0)
                lit.insert({r, c});
    QCOMPARE(lit, (cellSet{{3, 21}}));
    QCOMPARE(sim.engine->waveSlotRadiusAt(19), 15);
}

// Each row gives a pressed cell, a radius, and the exact cells lit at that radius. From an odd row
// the rows above and below lean left (columns 4 and 5 around column 5); from an even row they lean
// right. Cells off the board are dropped at the corners. Radius 3 lights nothing.
void tst_lightFrames::fireworksBurstGeometry_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("radius");
    QTest::addColumn<cellSet>("cells");
    QTest::newRow("r0 centre") << 1 << 7 << 0 << cellSet{{1, 7}};
    QTest::newRow("r1 row 3 shifts the row above left")
        << 3 << 5 << 1 << cellSet{{2, 4}, {2, 5}, {4, 5}, {4, 4}, {3, 4}, {3, 6}};
    QTest::newRow("r1 row 2 shifts the row below right")
        << 2 << 5 << 1 << cellSet{{1, 5}, {1, 6}, {3, 6}, {3, 5}, {2, 4}, {2, 6}};
    QTest::newRow("r1 top left corner") << 0 << 0 << 1 << cellSet{{1, 0}, {0, 1}};
    QTest::newRow("r1 bottom right corner") << 5 << 21 << 1 << cellSet{{4, 21}, {5, 20}};
    QTest::newRow("r2 row 3") << 3 << 5 << 2
                              << cellSet{{2, 3}, {2, 6}, {1, 4}, {1, 5}, {1, 6}, {4, 6},
                                         {4, 3}, {5, 5}, {5, 4}, {5, 3}, {3, 3}, {3, 7}};
    QTest::newRow("r2 top left corner") << 0 << 0 << 2 << cellSet{{1, 1}, {2, 0}, {0, 2}};
    QTest::newRow("r2 bottom right corner") << 5 << 21 << 2 << cellSet{{4, 20}, {3, 21}, {5, 19}};
    QTest::newRow("r2 row 4 near the left edge")
        << 4 << 1 << 2 << cellSet{{3, 0}, {3, 3}, {2, 0}, {2, 1}, {2, 2}, {5, 2}, {4, 3}};
    QTest::newRow("r3 paints nothing") << 2 << 10 << 3 << cellSet{};
}

// Presses drive the burst to the wanted radius. Ramp is then cleared everywhere, so that only the
// last step's cells carry ramp 1.
void tst_lightFrames::fireworksBurstGeometry()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, radius);
    QFETCH(cellSet, cells);
    // Drive the burst through presses: an even direction grows the radius by
    // one per step, starting from 0.
    lightFrameSim sim;
    sim.apply({16, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 0});
    sim.press(row, col);
    // 6 * 7 = 42 passes 40 where 5 * 7 = 35 does not, so six frames make one step.
    const int stepFrames = 6; // 7 per frame against 40
    for (int step = 0; step < radius; ++step)
        sim.tick(stepFrames);
    // Forget what the earlier steps lit.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            lightEngineTestAccess::state(*sim.engine, r, c).ramp = 0;
    sim.tick(stepFrames);
    cellSet lit;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (sim.state(r, c).ramp == 1) {
                lit.insert({r, c});
                // Every cell lit by a step takes the same level from burstLevels for that radius.
                QCOMPARE(sim.state(r, c).level, int(burstLevels[radius]));
            }
    QCOMPARE(lit, cells);
    // The slot keeps the pressed column while it paints and is freed (255) at the empty radius 3.
    QCOMPARE(sim.engine->waveSlotColumnAt(19), radius == 3 ? 255 : col);
}

// In fireworks an odd direction starts at radius 0, flashes only the pressed key and frees its
// slot on that first step. Nothing else lights in the 60 frames after.
void tst_lightFrames::fireworksOddDirectionFlashesKeyOnly()
{
    lightFrameSim sim;
    sim.apply({16, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 1, 0});
    sim.press(2, 9);
    QCOMPARE(sim.engine->waveSlotRadiusAt(19), 0);
    sim.tick(6);
    QCOMPARE(sim.state(2, 9).ramp, 1);
    QCOMPARE(sim.engine->waveSlotColumnAt(19), 255);
    sim.tick(60);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (r != 2 || c != 9)
                QCOMPARE(sim.state(r, c).level, 0);
}

// Aurora, ripple and fireworks all use 20 wave slots filled from 19 down to 0. The 20th press
// lands in slot 0 with column 19, and the 21st press changes nothing.
void tst_lightFrames::twentyFirstPressIgnored()
{
    for (int mode : {7, 8, 16}) {
        lightFrameSim sim;
        sim.apply({mode, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 0});
        for (int i = 0; i < 20; ++i)
            sim.press(i % 6, i);
        QCOMPARE(sim.engine->waveSlotNextAt(), 0);
        QCOMPARE(sim.engine->waveSlotColumnAt(0), 19);
        QCOMPARE(sim.engine->waveSlotColumnAt(19), 0);
        sim.press(5, 21);
        QCOMPARE(sim.engine->waveSlotColumnAt(0), 19);
        QCOMPARE(sim.engine->waveSlotRowAt(0), 19 % 6);
        QCOMPARE(sim.engine->waveSlotNextAt(), 0);
    }
}

// The second simulator argument turns on the chip flag, as ringFromTopRowDrawsDownward checks.
// Each press draws one number from the source and reduces it into 0..6, with negatives wrapping
// up: 10 gives 3, -1 gives 6, 7 gives 0, and 2^30 gives 1.
void tst_lightFrames::waveSlotColourSource()
{
    lightFrameSim sim(104, true);
    QList<int> drawn = {10, -1, 7, 1 << 30};
    sim.engine->setWaveColorSource([&drawn] { return drawn.takeFirst(); });
    sim.apply({8, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 1});
    for (int i = 0; i < 4; ++i)
        sim.press(2, 2 + i);
    QCOMPARE(sim.engine->waveSlotColorAt(19), 3);
    QCOMPARE(sim.engine->waveSlotColorAt(18), 6);
    QCOMPARE(sim.engine->waveSlotColorAt(17), 0);
    QCOMPARE(sim.engine->waveSlotColorAt(16), (1 << 30) % 7);
    // The ring takes its colour from the twinkle palette by that index.
    sim.tick(4);
    // After four frames the first ring's cell has colour 3 from the twinkle palette as its own
    // colour.
    QCOMPARE(sim.own(2, 2), toColor(twinklePalette[3]));
}

// Every press is outside rows 0..5 or columns 0..21, down to values near a million, for the
// reactive, cross and three slot-based modes.
void tst_lightFrames::pressesOutsideTheMatrixIgnored_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    for (int mode : {6, 11, 7, 8, 16}) {
        QTest::addRow("mode %d row 6", mode) << mode << 6 << 0;
        QTest::addRow("mode %d row -1", mode) << mode << -1 << 3;
        QTest::addRow("mode %d column 22", mode) << mode << 0 << 22;
        QTest::addRow("mode %d column -3", mode) << mode << 2 << -3;
        QTest::addRow("mode %d far away", mode) << mode << 1000000 << -1000000;
    }
}

// An ignored press leaves the reaction row at -10 and slot 19 as the next free slot, lights
// nothing, and the following 100 frames still run.
void tst_lightFrames::pressesOutsideTheMatrixIgnored()
{
    QFETCH(int, mode);
    QFETCH(int, row);
    QFETCH(int, col);
    lightFrameSim sim;
    sim.apply({mode, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 1, 1});
    sim.press(row, col);
    QCOMPARE(sim.engine->reactionRowAt(), -10);
    QCOMPARE(sim.engine->waveSlotNextAt(), 19);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            QCOMPARE(sim.state(r, c).level, 0);
    sim.tick(100);
}

// ---- ripple ---------------------------------------------------------------------------------------------

void tst_lightFrames::rippleColumnForm()
{
    // Without the chip flag, ripple lights whole columns at 10 - radius and 10 + radius, one step
    // every fifth frame. Fifteen more frames make radius 3, and forty more make radius 11 at
    // column 21.
    lightFrameSim sim(104, false);
    sim.apply({8, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 0});
    sim.press(2, 10);
    sim.tick(5); // a step every fifth frame: radius 0
    QCOMPARE(sim.state(4, 10).level, 255);
    sim.tick(15); // radius 3: the full columns 7 and 13
    for (int r = 0; r < kRows; ++r) {
        QCOMPARE(sim.state(r, 7).level, 255);
        QCOMPARE(sim.state(r, 13).level, 255);
        QCOMPARE(sim.state(r, 7).ramp, 2);
    }
    sim.tick(5 * 8); // radius 11 lights column 21
    QCOMPARE(sim.state(0, 21).level, 255);
    QCOMPARE(sim.engine->waveSlotColumnAt(19), 10);
    // The slot's radius is the next one to paint, so it reads 12 after radius 11 is drawn.
    QCOMPARE(sim.engine->waveSlotRadiusAt(19), 12);
    sim.tick(5); // r = 12: both columns are off the board
    QCOMPARE(sim.engine->waveSlotColumnAt(19), 255);
}

// In full colour a ripple steps every sixth frame. Each ring outward takes the next lower tag:
// column 10 has tag 9 and turns orange one frame later, while columns 11 and 9 have tag 8 and turn
// yellow.
void tst_lightFrames::rippleColumnFormFullColour()
{
    lightFrameSim sim(104, false);
    sim.apply({8, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 1});
    sim.press(2, 10);
    sim.tick(6); // a step every sixth frame in full colour
    QCOMPARE(sim.state(0, 10).tag, 9);
    sim.tick();
    QCOMPARE(sim.own(0, 10), QColor(255, 127, 0));
    sim.tick(5);
    QCOMPARE(sim.state(0, 11).tag, 8);
    sim.tick();
    QCOMPARE(sim.own(0, 11), QColor(255, 255, 0));
    QCOMPARE(sim.own(5, 9), QColor(255, 255, 0));
}

// An odd direction starts at the farther edge: column 3 gives max(3, 18) = 18 and column 15 gives
// max(15, 6) = 15.
void tst_lightFrames::rippleOddDirectionStartRadius()
{
    lightFrameSim sim(104, false);
    sim.apply({8, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 1, 0});
    sim.press(0, 3);
    QCOMPARE(sim.engine->waveSlotRadiusAt(19), 18);
    sim.press(0, 15);
    QCOMPARE(sim.engine->waveSlotRadiusAt(18), 15);
}

// With the chip flag, ripple draws a diamond ring stepping every fourth frame. From row 0 the
// distance is just the row plus the column offset, so after four steps exactly the cells within
// distance 3 are lit.
void tst_lightFrames::ringFromTopRowDrawsDownward()
{
    lightFrameSim sim(104, true);
    QVERIFY(sim.engine->isChipM252());
    sim.apply({8, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 0});
    sim.press(0, 10);
    sim.tick(16); // steps at frames 4, 8, 12, 16: radii 0..3
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int distance = r + std::abs(c - 10);
            QVERIFY2((sim.state(r, c).level > 0) == (distance <= 3),
                     qPrintable(QStringLiteral("cell %1,%2").arg(r).arg(c)));
        }
    // The front (thickness 0..4) holds at 255.
    QCOMPARE(sim.state(3, 10).level, 255);
    QCOMPARE(sim.state(3, 10).ramp, 0);
}

// Column 10 starts the odd-direction ring at max(10, 11) = 11. Three steps paint 11, 10 and 9. The
// board is then cleared, so the step at radius 8 is the only one seen.
void tst_lightFrames::ringSparesLitKeys()
{
    // A ring of radius 8 around (2,10): thickness 8 lands at distance 0, the
    // centre. A dark centre takes level 105 and fades; a lit one keeps 255.
    for (bool lit : {false, true}) {
        lightFrameSim sim(104, true);
        sim.apply({8, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 1, 0});
        sim.press(2, 10);
        QCOMPARE(sim.engine->waveSlotRadiusAt(19), 11);
        sim.tick(4 * 3); // radii 11, 10, 9 painted; now 8
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                keyLightStateData &s = lightEngineTestAccess::state(*sim.engine, r, c);
                s.level = 0;
                s.ramp = 0;
            }
        keyLightStateData &centre = lightEngineTestAccess::state(*sim.engine, 2, 10);
        centre.level = lit ? 255 : 0;
        sim.tick(4);
        // A dark centre takes 105 and fades with ramp 2. An already lit centre keeps 255 and ramp
        // 0.
        QCOMPARE(sim.state(2, 10).level, lit ? 255 : 105);
        QCOMPARE(sim.state(2, 10).ramp, lit ? 0 : 2);
        // thickness 9 at distance 1... below the front: never reached here;
        // the front itself (distance 8, thickness 0) holds at 255.
        QCOMPARE(sim.state(2, 18).level, 255);
    }
}

// Auto ripple (type 14) ignores presses and must be the same on every run. Two runs of 600 frames
// give equal last frames and equal slot-19 columns, sampled every fourth frame.
void tst_lightFrames::autoRippleRepeatsFromSeedThree()
{
    auto run = [](int frames) {
        lightFrameSim sim(104);
        sim.apply({14, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 1});
        QVector<QColor> all;
        QVector<int> columns;
        for (int i = 0; i < frames; ++i) {
            sim.tick();
            if (i % 4 == 3)
                columns.append(sim.engine->waveSlotColumnAt(19));
        }
        all = QVector<QColor>(sim.engine->keyColorFrame(), sim.engine->keyColorFrame() + kCells);
        return qMakePair(all, columns);
    };
    const auto a = run(600);
    const auto b = run(600);
    QCOMPARE(a.first, b.first);
    QCOMPARE(a.second, b.second);
    // Waves come from the fixed keys only.
    std::set<int> starts;
    for (int c : a.second)
        starts.insert(c);
    // At least three different start columns over the run.
    QVERIFY(starts.size() > 2);
    // Presses change nothing.
    lightFrameSim pressed(104);
    pressed.apply({14, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 1});
    for (int i = 0; i < 600; ++i) {
        pressed.press(i % 6, i % 22);
        pressed.tick();
    }
    // Pressing every frame still yields the same last frame as the unpressed run.
    QCOMPARE(QVector<QColor>(pressed.engine->keyColorFrame(), pressed.engine->keyColorFrame() + kCells), a.first);
}

// The key an auto ripple starts from must be one of autoRippleKeys, each holding the row above bit
// 5 and the column in its low five bits.
void tst_lightFrames::autoRippleCursorsCarryOn()
{
    lightFrameSim sim(104);
    sim.apply({14, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 1, 0});
    sim.tick(4);
    QCOMPARE(sim.engine->waveSlotColumnAt(19) != 255, true);
    const int row = sim.engine->waveSlotRowAt(19);
    const int col = sim.engine->waveSlotColumnAt(19);
    // An odd direction starts at the far edge.
    QCOMPARE(sim.engine->waveSlotRadiusAt(19), std::max(col, 21 - col));
    bool known = false;
    for (unsigned char k : autoRippleKeys)
        known = known || ((k >> 5) == row && (k & 31) == col);
    QVERIFY(known);
    const int cursor = lightEngineTestAccess::ripplePosCursor(*sim.engine);
    // Re-applying the same settings keeps the position cursor where it was.
    sim.apply({14, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 1, 0});
    QCOMPARE(lightEngineTestAccess::ripplePosCursor(*sim.engine), cursor);
}

// The tables are filled with one value each. All positions 15 or all colours 8 must yield no pick;
// 3 and 2 must yield one.
void tst_lightFrames::autoRipplePickIsBounded_data()
{
    QTest::addColumn<int>("colourValue");
    QTest::addColumn<int>("positionValue");
    QTest::addColumn<bool>("picked");
    QTest::newRow("no usable position") << 3 << 15 << false;
    QTest::newRow("no usable colour") << 8 << 2 << false;
    QTest::newRow("usable") << 3 << 2 << true;
}

void tst_lightFrames::autoRipplePickIsBounded()
{
    QFETCH(int, colourValue);
    QFETCH(int, positionValue);
    QFETCH(bool, picked);
    lightFrameSim sim(104);
    sim.apply({14, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 0});
    unsigned char colours[100];
    unsigned char positions[100];
    std::fill(std::begin(colours), std::end(colours), static_cast<unsigned char>(colourValue));
    std::fill(std::begin(positions), std::end(positions), static_cast<unsigned char>(positionValue));
    sim.engine->setAutoRippleTables(colours, positions);
    lightEngineTestAccess::pickAutoRippleKey(*sim.engine);
    QCOMPARE(sim.engine->waveSlotColumnAt(19) != 255, picked);
    if (picked) {
        // A position value of 2 selects autoRippleKeys[2], whose low five bits give the column,
        // and colour value 3 is stored as is.
        QCOMPARE(sim.engine->waveSlotColumnAt(19), autoRippleKeys[2] & 31);
        QCOMPARE(sim.engine->waveSlotColorAt(19), 3);
    }
    // With unusable tables the engine must keep producing frames rather than keep searching for a
    // key.
    sim.tick(100); // frames go on without hanging
}

// Builds main with a non-GUI application. The moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(tst_lightFrames)
#include "lighteng_tst_frames.moc"
