// The keyboard lighting engine's parameters, modes, frame clock and tables.
// This target links only the engine library.

#include "lighting/engine/lightColorFunctions.h"
#include "lighting/engine/lightColorTable.h"
#include "lighting/engine/lightDealMain.h"
#include "tests/lighting/engine/lightFrameSim.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <vector>

using namespace lightColorTable;

// Qt Test fixture: each private slot runs as one test function, and a slot ending in _data fills
// the rows that its namesake reads with QFETCH, so that slot runs once per row.
class tst_lightEngine : public QObject
{
    Q_OBJECT

private slots:
    // parameters
    void frameIntervals_data();
    // Checks that each strip's frame period comes from its own speed maximum and the stored speed,
    // including speeds outside the table.
    void frameIntervals();
    // Type 100 fixes the key period at 14 ms, and its direction switches the music bars.
    void musicTicksEvery14Ms();
    void workingCopy_data();
    void workingCopy();
    void darkeningEqualsQColorDarker_data();
    void darkeningEqualsQColorDarker();
    void layoutKeyCount_data();
    void layoutKeyCount();
    void customKeepsColoursOthersBlacken();
    void modelFlag_data();
    void modelFlag();
    // Passes through if the engine survives, without crashing, calls made out of order and values
    // out of range.
    void badInputDoesNotCrash();
    void setCustomKeyColorsTakesCells();
    void paintTicksSkipNullCells();

    // the frame clock
    void ticksAfterStopDoNothing();
    void startRightAfterStopTicks();
    void shownEffectMovesAtItsSpeed_data();
    void shownEffectMovesAtItsSpeed();
    void animatesWithoutThreads();
    // Checks which tickers run for each mix of side strip, on-screen painting and stop state.
    void tickersRunOnlyWithWork();
    void unpaintedEffectMovesWithTheStream();

    // tables
    void tablesTellingRows();
    void tablesSharing();
    void tablesShapes();
};

namespace {

// Stores a red-on-black keyboard setting through storeKeyboardLightData alone, with update 0, so
// the working copy and frame interval change while no ticker starts (frameIntervals checks this).
void store(lightDealMain &e, int type, int brightness, int speed, int direction = 0, int modeType = 0)
{
    e.storeKeyboardLightData(0, type, brightness, speed, 255, 0, 0, 0, 0, 0, direction, modeType, 1, 0);
}

// Side-strip twin of store; the leading 1 matches the setSideLightData calls elsewhere in this
// file.
void storeSide(lightDealMain &e, int type, int brightness, int speed)
{
    e.storeSideLightData(1, type, brightness, speed, 255, 0, 0, 0, 0, 0, 0, 0, 1, 0);
}

// Records the keyboard frames the engine streams, in place of the HID worker.
class keyFrameRecorder : public QObject, public lightStreamSink
{
public:
    // Keeps only the first three bytes of each keyboard frame, the RGB of cell (0, 0), and ignores
    // the second buffer; returning 0 lets streaming go on.
    int offerKeyboardColourFrame(const uint8_t *keyRgb, const uint8_t *) override
    {
        frames << QColor(keyRgb[0], keyRgb[1], keyRgb[2]);
        return 0;
    }
    int offerMouseColourFrame(const uint8_t *) override { return 1; }
    int queueLightSync(bool) override { return 0; }
    QList<QColor> frames; // cell (0, 0) of each frame
};

// Frames of full-colour Wave (9 along the hue hexagon each) from one colour
// to the other; -1 when it is not reached.
int waveFramesBetween(QColor from, const QColor &to)
{
    // Compares first and then steps, so n counts the stepHueColor(…, false, 9) steps taken from
    // from to reach to; equal colours give 0, and a colour not reached within 399 steps falls
    // through to -1.
    for (int n = 0; n < 400; ++n, from = stepHueColor(from, false, 9))
        if (from == to)
            return n;
    // Callers assert n >= 0, so a painted or streamed colour that is off the Wave path fails the
    // test.
    return -1;
}

} // namespace

// ---- parameters ---------------------------------------------------------------------------

void tst_lightEngine::frameIntervals_data()
{
    QTest::addColumn<int>("keySpeedMax");
    QTest::addColumn<int>("sideSpeedMax");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("keyMs");
    QTest::addColumn<int>("sideMs");
    // Speed 0 gives 28 ms on both strips, whatever the maximum (see also the max 9 row).
    QTest::newRow("slowest, max 4") << 4 << 4 << 0 << 28 << 28;
    QTest::newRow("fastest, max 4") << 4 << 4 << 4 << 8 << 8;
    QTest::newRow("slowest, max 9") << 9 << 9 << 0 << 28 << 28;
    QTest::newRow("fastest, max 9") << 9 << 9 << 9 << 8 << 8;
    QTest::newRow("middle, max 9") << 9 << 9 << 5 << 17 << 17;
    // With maximum 3 the two strips differ: speed 2 gives 19 ms for keys but 24 ms for the side.
    QTest::newRow("max 3: five steps for keys, ten for the side") << 3 << 3 << 2 << 19 << 24;
    QTest::newRow("before any maximum") << 0 << 0 << 1 << 25 << 26;
    // A speed above the maximum reads as the fastest period, 8 ms.
    QTest::newRow("speed past the five-step table") << 4 << 4 << 7 << 8 << 8;
    QTest::newRow("speed past the ten-step table") << 9 << 9 << 250 << 8 << 8;
    // A negative speed reads as the slowest period, 28 ms, even though the two maxima differ.
    QTest::newRow("negative speed") << 9 << 4 << -3 << 28 << 28;
}

void tst_lightEngine::frameIntervals()
{
    QFETCH(int, keySpeedMax);
    QFETCH(int, sideSpeedMax);
    QFETCH(int, speed);
    QFETCH(int, keyMs);
    QFETCH(int, sideMs);
    lightDealMain e;
    // A fresh engine reports 15 ms before anything is stored.
    QCOMPARE(e.keyFrameInterval(), 15);
    // Rows with both maxima zero skip this call on purpose.
    if (keySpeedMax || sideSpeedMax)
        e.setSpeedAndBrightnessMax(keySpeedMax, 4, sideSpeedMax, 4);
    store(e, 2, 4, speed);
    storeSide(e, 2, 4, speed);
    QCOMPARE(e.keyFrameInterval(), keyMs);
    QCOMPARE(e.sideFrameInterval(), sideMs);
    // storeKeyboardLightData sets the interval but starts no ticker; setKeyboardLightData does
    // (startRightAfterStopTicks).
    QVERIFY(!e.isKeyTickerRunning()); // storing starts nothing
}

void tst_lightEngine::musicTicksEvery14Ms()
{
    lightDealMain e;
    e.setSpeedAndBrightnessMax(4, 4, 4, 4);
    QVERIFY(e.isMusicBarsShown());
    store(e, 100, 4, 0, 3);
    QCOMPARE(e.keyFrameInterval(), 14);
    QVERIFY(!e.isMusicBarsShown());
    // Direction 2 shows the bars again.
    store(e, 100, 4, 4, 2);
    QCOMPARE(e.keyFrameInterval(), 14);
    QVERIFY(e.isMusicBarsShown());
    store(e, 100, 4, 4, 0); // other directions leave the bars alone
    QVERIFY(e.isMusicBarsShown());
    // Only type 100 touches the bars.
    store(e, 2, 4, 4, 3);
    QVERIFY(e.isMusicBarsShown());
    QCOMPARE(e.keyFrameInterval(), 8);
    // The full apply does the same.
    e.setKeyboardLightData(0, 100, 4, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 0);
    QCOMPARE(e.keyFrameInterval(), 14);
    QVERIFY(!e.isMusicBarsShown());
}

void tst_lightEngine::workingCopy_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("working");
    QTest::newRow("6 becomes 0") << 6 << 0;
    QTest::newRow("7 becomes 1") << 7 << 1;
    QTest::newRow("3 stays") << 3 << 3;
    QTest::newRow("8 stays") << 8 << 8;
}

void tst_lightEngine::workingCopy()
{
    QFETCH(int, direction);
    QFETCH(int, working);
    lightDealMain e;
    // Arguments are raw[0] 1, type 2, brightness 3, speed 4, foreground 10/20/30, background
    // 40/50/60, direction, modeType 5, 1, update 7, on an engine with no maxima set.
    e.storeKeyboardLightData(1, 2, 3, 4, 10, 20, 30, 40, 50, 60, direction, 5, 1, 7);
    const lightWorkingData &w = e.keyWorking();
    QCOMPARE(w.type, 2);
    // The working brightness is expected to be 4 although 3 was stored, while speed 4 stays 4.
    QCOMPARE(w.brightness, 4);
    QCOMPARE(w.speed, 4);
    QCOMPARE(QColor(w.red, w.green, w.blue), QColor(10, 20, 30));
    QCOMPARE(QColor(w.bgRed, w.bgGreen, w.bgBlue), QColor(40, 50, 60));
    // Only the working copy remaps the direction (6 to 0, 7 to 1); the raw array at index 10 keeps
    // the value as passed.
    QCOMPARE(w.direction, working);
    QCOMPARE(w.modeType, 5);
    // modeType 5 is reported as full colour.
    QVERIFY(e.isKeyFullColour());
    QCOMPARE(w.update, 7);
    QCOMPARE(e.keyLightRaw()[10], direction);
    QCOMPARE(e.keyLightRaw()[0], 1);
    e.storeSideLightData(1, 2, 3, 4, 10, 20, 30, 40, 50, 60, direction, 0, 1, 7);
    // The side store applies the same direction remap.
    QCOMPARE(e.sideWorking().direction, working);
    QCOMPARE(e.sideLightRaw()[10], direction);
}

void tst_lightEngine::darkeningEqualsQColorDarker_data()
{
    QTest::addColumn<bool>("withMaxima");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("step");
    // The rows fit factor = 100 + (4 - brightness) × 32: brightness 4 gives 100, brightness 2
    // gives 164, brightness 0 gives 228.
    QTest::newRow("full brightness") << true << 4 << 100 << 32;
    QTest::newRow("brightness 0 of 4") << true << 0 << 228 << 32;
    QTest::newRow("brightness 2 of 4") << true << 2 << 164 << 32;
    QTest::newRow("above the maximum reads as the top") << true << 9 << 100 << 32;
    QTest::newRow("negative reads as the bottom") << true << -5 << 228 << 32;
    // Without maxima the step is still 32, but the factor stays 100 at brightness 0.
    QTest::newRow("before the maxima nothing darkens") << false << 0 << 100 << 32;
}

void tst_lightEngine::darkeningEqualsQColorDarker()
{
    QFETCH(bool, withMaxima);
    QFETCH(int, brightness);
    QFETCH(int, factor);
    QFETCH(int, step);
    lightFrameSim sim;
    // A new engine loses the maxima, the 104-key layout and the model flag that the lightFrameSim
    // constructor set.
    if (!withMaxima)
        sim.engine = std::make_unique<lightDealMain>();
    // Type 0, single colour 200/100/50 on black, speed 2.
    sim.apply({0, brightness, 2, QColor(200, 100, 50), QColor(0, 0, 0), 0, 0});
    QCOMPARE(sim.engine->getKeyBrightnessStep(), step);
    QCOMPARE(sim.engine->keyDarkenFactor(), factor);
    sim.tick();
    // After one tick the cell is expected to hold the colour at alpha 180, darkened by exactly
    // QColor::darker(factor); factor 100 leaves it unchanged.
    QCOMPARE(sim.cell(2, 2), QColor(200, 100, 50, 180).darker(factor));
    // The side strip follows the same rule.
    sim.engine->storeSideLightData(1, 0, brightness, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
    QCOMPARE(sim.engine->getSideBrightnessStep(), step);
    QCOMPARE(sim.engine->sideDarkenFactor(), factor);
}

void tst_lightEngine::layoutKeyCount_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("highest");
    // "fresh" still includes the simulator's own setLayoutKeyCount(104), so it gives 131, the same
    // as the 104 row.
    QTest::newRow("fresh") << QList<int>{} << 131;
    for (int n : {61, 62, 63, 65})
        QTest::addRow("%d", n) << QList<int>{n} << 74;
    QTest::newRow("68") << QList<int>{68} << 79;
    QTest::newRow("84") << QList<int>{84} << 95;
    for (int n : {87, 88, 91})
        QTest::addRow("%d", n) << QList<int>{n} << 107;
    QTest::newRow("98") << QList<int>{98} << 113;
    QTest::newRow("104") << QList<int>{104} << 131;
    // 108 after 61 gives 131, so a later known count replaces an earlier one.
    QTest::newRow("108") << QList<int>{61, 108} << 131;
    // 100 is not a known count: after the simulator's 104 the highest index stays 131, and after
    // 61 (next row) it stays 74.
    QTest::newRow("100 keeps a fresh value") << QList<int>{100} << 131;
    QTest::newRow("unknown keeps the last") << QList<int>{61, 100} << 74;
    // 0 and -1 are ignored as well, so 84's value of 95 survives.
    QTest::newRow("zero and negative keep it") << QList<int>{84, 0, -1} << 95;
}

void tst_lightEngine::layoutKeyCount()
{
    QFETCH(QList<int>, counts);
    QFETCH(int, highest);
    lightFrameSim sim;
    for (int n : counts)
        sim.engine->setLayoutKeyCount(n);
    // The highest index comes from the last accepted count only.
    QCOMPARE(sim.engine->getHighestKeyIndex(), highest);
    // Every effect runs on such a layout without reading out of its tables.
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100})
        for (int dir = 0; dir < 6; ++dir)
            for (int modeType : {0, 1}) {
                sim.apply({type, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), dir, modeType});
                sim.press(3, 3);
                sim.tick(40);
            }
}

void tst_lightEngine::customKeepsColoursOthersBlacken()
{
    // A button that logs every colour it is given, so the test can tell "never painted" apart from
    // "painted with the same colour".
    struct recorder : fakePaintTarget
    {
        QList<QColor> seen;
        void setColor(const QColor &c) override
        {
            fakePaintTarget::setColor(c);
            seen.append(c);
        }
    };
    // Each recorder lives on the heap, so the pointers handed to setKeyButton stay valid while the
    // vector grows to 6 × 22.
    std::vector<std::unique_ptr<recorder>> buttons;
    lightDealMain e;
    e.setSpeedAndBrightnessMax(4, 4, 4, 4);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c) {
            buttons.push_back(std::make_unique<recorder>());
            buttons.back()->colour = QColor(r * 40, c * 10, 7);
            e.setKeyButton(r, c, buttons.back().get());
        }
    // Custom: the buttons' colours become the state, nothing is blackened.
    e.setKeyboardLightData(0, 10, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
    QCOMPARE(e.currentKeyMode(), 10);
    for (const auto &b : buttons)
        QVERIFY(b->seen.isEmpty());
    QCOMPARE(e.keyStateAt(5, 21).red, 200);
    QCOMPARE(e.keyStateAt(5, 21).green, 210);
    // A type outside the table blackens and seeds nothing.
    e.setKeyboardLightData(0, 77, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
    for (int i = 0; i < kCells; ++i)
        QCOMPARE(e.keyColorFrame()[i], QColor(0, 0, 0, 250));
    // buttons[5] is row 0, column 5 (index r × 22 + c).
    QCOMPARE(buttons[5]->seen.last(), QColor(0, 0, 0, 250));
    // Any listed effect: blackened first, then its state shown with alpha 0.
    e.setKeyboardLightData(0, 0, 4, 2, 0, 0, 255, 0, 0, 0, 0, 0, 1, 0);
    QCOMPARE(buttons[5]->seen.mid(buttons[5]->seen.size() - 2),
             (QList<QColor>{QColor(0, 0, 0, 250), QColor(0, 0, 255, 0)}));
    QCOMPARE(e.keyColor(0, 5), QColor(0, 0, 255, 255));
    // Stops the tickers that setKeyboardLightData started.
    e.stopAllThreads();
}

void tst_lightEngine::modelFlag_data()
{
    QTest::addColumn<QString>("chip");
    QTest::addColumn<bool>("ring");
    // Matching ignores case and accepts the chip name anywhere inside a longer string, as the next
    // row shows.
    QTest::newRow("m252") << "m252" << true;
    QTest::newRow("M252") << "M252" << true;
    QTest::newRow("within a longer name") << "M252 HUADA" << true;
    QTest::newRow("another chip") << "N76E003" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_lightEngine::modelFlag()
{
    QFETCH(QString, chip);
    QFETCH(bool, ring);
    lightDealMain e;
    // Setting M252 first makes the false rows prove that a later call clears the flag.
    e.setModelFlag("M252");
    e.setModelFlag(chip);
    QCOMPARE(e.isChipM252(), ring);
}

void tst_lightEngine::badInputDoesNotCrash()
{
    // Parameters before the maxima, out-of-range values, presses and ticks
    // before any buttons exist and after a stop.
    lightDealMain e;
    // A press and ticks before any maximum, button or setting exists.
    e.triggerKeyReaction(0, 0);
    e.onDviceUpdateAllKeyColor();
    e.onDviceUpdateAllKeyColorUI();
    e.onDviceUpdateAllSideLightColorUI();
    // Null entries in the side list must be tolerated.
    e.setSideLedButtons(QList<lightPaintTarget *>{nullptr, nullptr});
    e.setSideLightData(1, 9, 99, 99, 300, -4, 256, 0, 0, 0, 42, 1, 1, 0);
    // Colours are expected to clamp into 0..255: 300 becomes 255, -4 becomes 0, 999 becomes 255
    // for the background red.
    e.setKeyboardLightData(0, 2, 99, 99, 300, -4, 256, 999, -999, 0, 42, 1, 1, 0);
    QCOMPARE(e.keyWorking().red, 255);
    QCOMPARE(e.keyWorking().green, 0);
    QCOMPARE(e.keyWorking().bgRed, 255);
    // Types outside the effect list, including a huge one, with negative brightness, speed and
    // direction.
    for (int type : {-1, 13, 17, 99, 101, 1 << 30})
        e.setKeyboardLightData(0, type, -1, -1, 0, 0, 0, 0, 0, 0, -7, 0, 1, 0);
    e.setSpeedAndBrightnessMax(-1, -1, -5, -5);
    e.setKeyboardLightData(0, 1, 3, 3, 1, 2, 3, 0, 0, 0, 0, 0, 1, 0);
    e.onDviceUpdateAllKeyColor();
    e.stopAllThreads();
    e.triggerKeyReaction(2, 2);
    e.onDviceUpdateAllKeyColor();
    e.onDviceUpdateAllKeyColorSendKeyboardHid();
    e.onSendCaptureAudioData(QByteArray());
    // A null buffer with a non-zero length.
    e.onSendCaptureAudioData(nullptr, 10);
    e.setLightSynchronize(true);
    e.setLightSynchronize(false);
    e.setSendThreadRunning(true);
    e.setSendThreadRunning(false);
    // Row 7 and column 30 lie outside the 6 × 22 grid.
    e.setKeyButton(7, 30, nullptr);
    QVERIFY(!e.keyButton(-1, 0));
    // Row 6 is out of range, so an invalid QColor comes back rather than a cell.
    QVERIFY(!e.keyColor(6, 0).isValid());
}

void tst_lightEngine::setCustomKeyColorsTakesCells()
{
    lightDealMain e;
    // Three cells, of which only (1, 2) lies inside the grid; row 9 and column -1 are dropped.
    e.setCustomKeyColors(QVector<lightDealMain::cellColor>{{1, 2, QColor(9, 8, 7)}, {9, 2, QColor(1, 1, 1)},
                                                           {0, -1, QColor(1, 1, 1)}});
    // Custom key colours switch the mode to 10 and store the cell at level 255 with ramp 0.
    QCOMPARE(e.currentKeyMode(), 10);
    QCOMPARE(e.keyStateAt(1, 2).red, 9);
    QCOMPARE(e.keyStateAt(1, 2).level, 255);
    QCOMPARE(e.keyStateAt(1, 2).ramp, 0);
}

void tst_lightEngine::paintTicksSkipNullCells()
{
    lightFrameSim sim;
    fakePaintTarget key;
    fakePaintTarget dot;
    sim.engine->setKeyButton(2, 3, &key);
    // Index 0 is null, so the side paint tick must skip it and still paint dot at index 1.
    sim.engine->setSideLedButtons(QList<lightPaintTarget *>{nullptr, &dot});
    sim.engine->setSideLightEnabled(true);
    sim.apply({0, 4, 2, QColor(0, 255, 0), QColor(0, 0, 0), 0, 0});
    lightEngineTestAccess::setSideRunning(*sim.engine, true);
    sim.tick();
    sim.engine->onDviceUpdateAllKeyColorUI();
    // Type 0 at full brightness paints the key in its colour at alpha 180 after one tick.
    QCOMPARE(key.colour, QColor(0, 255, 0, 180));
    sim.engine->onDviceUpdateAllSideLightColorUI();
    QCOMPARE(dot.colour, sim.engine->sideColorFrame()[1]);
    const int sets = key.sets;
    // Hidden, the paint tick sets nothing, so the set count stays the same.
    sim.engine->setShowOnScreen(false);
    sim.engine->onDviceUpdateAllKeyColorUI();
    QCOMPARE(key.sets, sets);
    // Enabling the key colour UI turns on-screen painting back on.
    sim.engine->setKeyColorUiEnabled(true);
    QVERIFY(sim.engine->isShowOnScreen());
}

// ---- the frame clock --------------------------------------------------------------------------------

void tst_lightEngine::ticksAfterStopDoNothing()
{
    lightFrameSim sim;
    // Type 6 with a press at (1, 1) and one tick, so there is reaction state to freeze.
    sim.apply({6, 4, 2, QColor(255, 0, 0), QColor(0, 0, 0), 0, 0});
    sim.press(1, 1);
    sim.tick();
    // Stops the frame work while the effect stays stored.
    sim.engine->stopFrameThreads();
    const QVector<QColor> before(sim.engine->keyColorFrame(), sim.engine->keyColorFrame() + kCells);
    const int level = sim.state(1, 1).level;
    sim.tick(5);
    sim.press(2, 2);
    QCOMPARE(QVector<QColor>(sim.engine->keyColorFrame(), sim.engine->keyColorFrame() + kCells), before);
    QCOMPARE(sim.state(1, 1).level, level);
    QCOMPARE(sim.state(2, 2).level, 0);
    // The press at (2, 2) after the stop did not replace the reaction row set by the first press.
    QCOMPARE(sim.engine->reactionRowAt(), 1);
}

void tst_lightEngine::startRightAfterStopTicks()
{
    // The device page stops every thread on a device-list change and applies
    // the light again at once: the effect must keep moving.
    lightDealMain e;
    e.setSpeedAndBrightnessMax(4, 4, 4, 4);
    // Breath at speed 4, the 8 ms period; the level leaving 255 shows the ticker is moving.
    e.setKeyboardLightData(0, 1, 4, 4, 255, 0, 0, 0, 0, 0, 0, 0, 1, 0); // Breath, 8 ms
    // QTRY_VERIFY polls with the event loop running, so the GUI-thread tickers get to fire.
    QTRY_VERIFY(e.keyStateAt(0, 0).level < 250);
    for (int round = 0; round < 5; ++round) {
        e.stopAllThreads();
        QVERIFY(!e.isKeyTickerRunning());
        e.setKeyboardLightData(0, 1, 4, 4, 255, 0, 0, 0, 0, 0, 0, 0, 1, 0);
        QVERIFY(e.isKeyTickerRunning());
        // Reapplying reseeds the level to 255 at once, before any tick.
        QCOMPARE(e.keyStateAt(0, 0).level, 255);
        // Wait well past the old thread's last sleep.
        QTest::qWait(60);
        QTRY_VERIFY(e.keyStateAt(0, 0).level < 250);
    }
}

void tst_lightEngine::shownEffectMovesAtItsSpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("period");
    QTest::newRow("slowest") << 0 << 28;
    QTest::newRow("middle") << 2 << 19;
    QTest::newRow("fastest") << 4 << 8;
}

void tst_lightEngine::shownEffectMovesAtItsSpeed()
{
    // Shown, the key (0, 0) is painted every 30 ms with the frame that fell
    // due by then: full-colour Wave moves about 30 / period frames from one
    // painted colour to the next, never faster than its speed. A loaded
    // machine stretches the gaps (at most 8 frames are run at once), so the
    // median is bounded below only.
    QFETCH(int, speed);
    QFETCH(int, period);
    lightDealMain e;
    e.setSpeedAndBrightnessMax(4, 4, 4, 4);
    QList<QColor> painted;
    struct recorder : fakePaintTarget
    {
        QList<QColor> *painted = nullptr;
        void setColor(const QColor &c) override
        {
            fakePaintTarget::setColor(c);
            painted->append(c);
        }
    } cell;
    cell.painted = &painted;
    e.setKeyButton(0, 0, &cell);
    // Full-colour Wave (modeType 1) at the given speed, painted through the one recorded button at
    // (0, 0).
    e.setKeyboardLightData(0, 2, 4, speed, 255, 0, 0, 0, 0, 0, 0, 1, 1, 0);
    QCOMPARE(e.keyFrameInterval(), period);
    // Shown on screen, both the frame ticker and the paint ticker must run.
    QVERIFY(e.isKeyTickerRunning() && e.isUiTickerRunning());
    painted.clear();
    QElapsedTimer clock;
    clock.start();
    // Timeout 25 × 30 × 10 + 2000 = 9500 ms, ten times the nominal 750 ms for 25 paints plus
    // slack.
    QTRY_VERIFY_WITH_TIMEOUT(painted.size() >= 25, 25 * 30 * 10 + 2000);
    e.stopAllThreads();
    const qint64 elapsed = clock.elapsed();
    std::vector<int> steps;
    int total = 0;
    for (int i = 1; i < painted.size(); ++i) {
        // Frames advanced between two paints, measured along the 9-step hue path.
        const int n = waveFramesBetween(painted[i - 1], painted[i]);
        QVERIFY2(n >= 0, qPrintable(QString("painted colour %1 is no Wave step of the one before").arg(i)));
        steps.push_back(n);
        total += n;
    }
    std::sort(steps.begin(), steps.end());
    const QString figures = QString("%1 frames in %2 ms over %3 painted, median %4")
                                    .arg(total).arg(elapsed).arg(painted.size()).arg(steps[steps.size() / 2]);
    qInfo("%s", qPrintable(figures));
    // The effect must not run ahead of real time: at 19 ms over 1000 ms, at most 52 + 2 = 54
    // frames.
    QVERIFY2(total <= elapsed / period + 2, qPrintable(figures));
    // Integer division gives medians of at least 1 for 28 and 19 ms and 3 for 8 ms; no gap may
    // exceed the 8-frame catch-up cap.
    QVERIFY2(steps[steps.size() / 2] >= 30 / period && steps.back() <= 8, qPrintable(figures));
}

// The threads of this process, as the kernel lists them.
static int threadCount()
{
    // Each entry under /proc/self/task is one thread, so this works only on Linux.
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

void tst_lightEngine::animatesWithoutThreads()
{
    // Keys, side strip, painting and the stream all move on the GUI thread's
    // one clock: no thread of their own to wake.
    keyFrameRecorder sink;
    // Counted before the engine exists, so any thread the engine starts would raise the count.
    const int before = threadCount();
    auto e = std::make_unique<lightDealMain>();
    e->setSpeedAndBrightnessMax(4, 4, 4, 4);
    // The recorder stands in for the HID worker, so streamed frames can be counted.
    e->setHidInterface(&sink);
    e->setSideLightEnabled(true);
    e->setKeyboardLightData(0, 2, 4, 4, 255, 0, 0, 0, 0, 0, 0, 1, 1, 0);
    e->setSideLightData(1, 2, 4, 4, 255, 0, 0, 0, 0, 0, 0, 1, 1, 0);
    e->setSendThreadRunning(true);
    QVERIFY(e->isKeyTickerRunning() && e->isSideTickerRunning() && e->isUiTickerRunning());
    // Three streamed frames show that the stream ticks without a thread of its own.
    QTRY_VERIFY(sink.frames.size() >= 3);
    QCOMPARE(threadCount(), before);
    e.reset();
    // Destroying the engine must not leave or join threads either.
    QCOMPARE(threadCount(), before);
}

void tst_lightEngine::tickersRunOnlyWithWork()
{
    lightDealMain e;
    e.setSpeedAndBrightnessMax(4, 4, 4, 4);
    e.setKeyboardLightData(0, 2, 4, 4, 255, 0, 0, 0, 0, 0, 0, 1, 1, 0);
    // No side strip: no side ticker.
    QVERIFY(e.isKeyTickerRunning() && e.isUiTickerRunning());
    // The side strip is not enabled, so its ticker stays off while the key and paint tickers run.
    QVERIFY(!e.isSideTickerRunning());
    e.setSideLightEnabled(true);
    QVERIFY(e.isSideTickerRunning());
    // Nothing painted: no frame or paint ticker, the effects still run.
    e.setShowOnScreen(false);
    QVERIFY(!e.isPainting());
    // Hidden, all three tickers stop, but the effects stay marked as running.
    QVERIFY(!e.isKeyTickerRunning() && !e.isSideTickerRunning() && !e.isUiTickerRunning());
    QVERIFY(e.isKeyEffectRunning() && e.isSideEffectRunning());
    e.setShowOnScreen(true);
    QVERIFY(e.isKeyTickerRunning() && e.isSideTickerRunning() && e.isUiTickerRunning());
    e.setSideLightEnabled(false);
    // Disabling the side strip stops only its ticker.
    QVERIFY(!e.isSideTickerRunning() && e.isKeyTickerRunning());
    // Stopped while unpainted: started again, nothing ticks.
    e.setShowOnScreen(false);
    e.stopAllThreads();
    QVERIFY(!e.isKeyEffectRunning());
    e.setShowOnScreen(true);
    QVERIFY(!e.isKeyTickerRunning() && !e.isUiTickerRunning());
}

void tst_lightEngine::unpaintedEffectMovesWithTheStream()
{
    // Hidden, the key ticker stops and each stream tick runs the frames that
    // fell due: full-colour Wave at 8 ms moves about 30 / 8 frames between
    // two streamed frames. A loaded machine stretches the gaps (at most 8
    // frames are run at once), so only the median is bounded below.
    keyFrameRecorder sink;
    lightDealMain e;
    e.setSpeedAndBrightnessMax(4, 4, 4, 4);
    // Hidden before applying, so the key ticker never starts and only the stream advances the
    // effect.
    e.setShowOnScreen(false);
    e.setHidInterface(&sink);
    e.setKeyboardLightData(0, 2, 4, 4, 255, 0, 0, 0, 0, 0, 0, 1, 1, 0);
    QCOMPARE(e.keyFrameInterval(), 8);
    QVERIFY(!e.isKeyTickerRunning());
    // Starting the stream is what drives frames from here on.
    e.setSendThreadRunning(true);
    QElapsedTimer clock;
    clock.start();
    // Twelve frames give eleven gaps to take a median over.
    QTRY_VERIFY(sink.frames.size() >= 12);
    e.setSendThreadRunning(false);
    const qint64 elapsed = clock.elapsed();
    // Stopping the stream must not start the key ticker in its place.
    QVERIFY(!e.isKeyTickerRunning());
    std::vector<int> steps;
    int total = 0;
    for (int i = 1; i < sink.frames.size(); ++i) {
        const int n = waveFramesBetween(sink.frames[i - 1], sink.frames[i]);
        QVERIFY2(n >= 0, qPrintable(QString("frame %1 is no Wave step of the one before").arg(i)));
        steps.push_back(n);
        total += n;
    }
    std::sort(steps.begin(), steps.end());
    const QString figures = QString("%1 frames in %2 ms over %3 streamed, median %4")
                                .arg(total).arg(elapsed).arg(sink.frames.size()).arg(steps[steps.size() / 2]);
    // At most elapsed / 8 + 2 frames: the stream runs only the frames that fell due.
    QVERIFY2(total <= elapsed / 8 + 2, qPrintable(figures));
    // 30 / 8 rounds down to 3 for the median; 8 is the cap on frames run at once.
    QVERIFY2(steps[steps.size() / 2] >= 3 && steps.back() <= 8, qPrintable(figures));
}

// ---- tables --------------------------------------------------------------------------------------

static QColor at(const colorFrame &f, int r, int c)
{
    // Reads one table cell as a QColor.
    return toColor(f.cell[r][c]);
}

void tst_lightEngine::tablesTellingRows()
{
    // The 104-key Wave table is 24 wide; the cells at column 22 and beyond are black.
    const colorFrame &wave = waveColors(104);
    QCOMPARE(wave.width, 24);
    QCOMPARE(at(wave, 0, 7), QColor(93, 255, 0));
    QCOMPARE(at(wave, 0, 21), QColor(255, 0, 63));
    QCOMPARE(at(wave, 0, 22), QColor(0, 0, 0));
    QCOMPARE(at(wave, 1, 15), QColor(0, 63, 255));
    QCOMPARE(at(wave, 1, 0), QColor(255, 0, 0));
    QCOMPARE(at(wave, 1, 7), QColor(63, 255, 0));
    QCOMPARE(at(wave, 1, 8), QColor(0, 255, 0));
    const colorFrame &compact = waveColors(61);
    // The 61-key table is narrower, 22 wide, and black from column 18.
    QCOMPARE(compact.width, 22);
    QCOMPARE(at(compact, 0, 0), QColor(255, 0, 0));
    QCOMPARE(at(compact, 0, 17), QColor(255, 0, 85));
    QCOMPARE(at(compact, 0, 18), QColor(0, 0, 0));
    QCOMPARE(at(compact, 0, 3), QColor(255, 255, 0));
    QCOMPARE(at(compact, 0, 6), QColor(0, 255, 0));
    QCOMPARE(at(compact, 0, 12), QColor(0, 0, 255));
    QCOMPARE(at(compact, 0, 15), QColor(255, 0, 255));

    const colorFrame &diag = waveDiagColors(104);
    QCOMPARE(at(diag, 1, 0), QColor(255, 0, 129));
    QCOMPARE(at(diag, 1, 10), QColor(255, 0, 0));
    QCOMPARE(at(diag, 1, 21), QColor(255, 0, 63));

    const colorFrame &radar = radarColors(104);
    QCOMPARE(at(radar, 0, 0), QColor(53, 255, 0));
    QCOMPARE(at(radar, 0, 21), QColor(83, 0, 255));
    QCOMPARE(at(radar, 5, 10), QColor(255, 0, 0));
    QCOMPARE(at(radar, 5, 21), QColor(201, 0, 255));

    // Level tables are checked at fixed indexes only; these values are expected outputs, not
    // derived here.
    QCOMPARE(int(waveLevels(104)[10]), 240);
    QCOMPARE(int(waveLevels(61)[8]), 242);
    QCOMPARE(int(waveLevels(21)[0]), 10);
    QCOMPARE(int(waveDiagLevels(104).level[0][5]), 240);
    QCOMPARE(int(waveDiagLevels(104).level[0][10]), 51);
    // All 22 column masks of the 104-key diagonal Wave are compared in one go.
    const unsigned char masks[22] = {63, 63, 63, 59, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 59, 63, 63, 63, 63, 0};
    QVERIFY(std::equal(masks, masks + 22, waveDiagMasks(104)));
    QCOMPARE(int(radarLevels(104).level[0][10]), 254);
    QCOMPARE(int(radarLevels(104).level[5][10]), 2);
    QCOMPARE(int(radarLevels(104).level[5][21]), 92);
    QCOMPARE(int(radarMasks(104)[9]), 63);
    QCOMPARE(int(radarMasks(104)[10]), 56);
    QCOMPARE(int(radarMasks(104)[11]), 0);

    QCOMPARE(toColor(sideWaveColors45[sideWaveColors45Size - 1]), QColor(255, 0, 172));
    QCOMPARE(toColor(sideWaveColors41[40]), QColor(255, 0, 16));
    QCOMPARE(toColor(sideWaveColors49[48]), QColor(255, 0, 48));
    QCOMPARE(toColor(reactivePalette[9]), QColor(255, 127, 0));
    QCOMPARE(toColor(collisionPalette[7]), QColor(255, 63, 0));
    QCOMPARE(toColor(rhythmColors21[18]), QColor(255, 0, 0));
    QCOMPARE(toColor(rhythmColors34[6]), QColor(128, 0, 255));

    // The order is a permutation; the colour indexes are 0..7.
    std::set<int> seen(twinkleOrder, twinkleOrder + kCells);
    QCOMPARE(int(seen.size()), kCells);
    QCOMPARE(*seen.rbegin(), 131);
    QVERIFY(std::all_of(twinkleColorIndex, twinkleColorIndex + kCells, [](unsigned char v) { return v <= 7; }));
    // Each key byte packs the row in its high bits and the column in its low five bits; both must
    // fall inside the 6 × 22 grid.
    for (unsigned char k : autoRippleKeys)
        QVERIFY((k >> 5) < 6 && (k & 31) < 22);
}

void tst_lightEngine::tablesSharing()
{
    // Compares kRows × 22 cells by colour.
    auto same = [](const colorFrame &a, const colorFrame &b) {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < 22; ++c)
                if (at(a, r, c) != at(b, r, c))
                    return false;
        return true;
    };
    // 21, 98, 108, 100 and 0 keys all share the 104-key Wave table.
    for (int n : {21, 98, 108, 100, 0})
        QVERIFY(same(waveColors(n), waveColors(104)));
    for (int n : {62, 63, 65, 68, 84, 87, 88, 91})
        QVERIFY(same(waveColors(n), waveColors(61)));
    // 34 keys gets a table of its own, distinct from the 61-key one.
    QVERIFY(!same(waveColors(34), waveColors(61)));
    QVERIFY(same(radarColors(108), radarColors(104)));
    QVERIFY(same(radarColors(63), radarColors(61)));
    QVERIFY(same(radarColors(68), radarColors(61)));
    QVERIFY(same(radarColors(98), radarColors(87)));
    // 84 keys does not share the 87-key radar table, while 98 does.
    QVERIFY(!same(radarColors(84), radarColors(87)));
    // The 108-key diagonal frame differs from the 104-key one only by black.
    bool differs = false;
    // Every cell where the 108 and 104 diagonal tables disagree must be black in 108, and at least
    // one such cell must exist.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 22; ++c)
            if (at(waveDiagColors(108), r, c) != at(waveDiagColors(104), r, c)) {
                QCOMPARE(at(waveDiagColors(108), r, c), QColor(0, 0, 0));
                differs = true;
            }
    QVERIFY(differs);
    // 63 and 68 keys share their diagonal masks.
    QVERIFY(std::equal(waveDiagMasks(63), waveDiagMasks(63) + 22, waveDiagMasks(68)));
}

void tst_lightEngine::tablesShapes()
{
    struct pathCase
    {
        int keys;
        int count;
        int firstRow;
        int columns;
    };
    // Each case is a key count, a path length, the first row used, and the row width in columns.
    for (const pathCase &p : {pathCase{104, 132, 0, 22}, pathCase{108, 132, 0, 22}, pathCase{100, 132, 0, 22},
                              pathCase{98, 114, 0, 19}, pathCase{87, 108, 0, 18}, pathCase{84, 96, 0, 16},
                              pathCase{68, 80, 1, 16}, pathCase{61, 75, 1, 15}, pathCase{65, 75, 1, 15}}) {
        const snakePathTable &path = snakePath(p.keys);
        QCOMPARE(path.count, p.count);
        // pos packs row × 32 + column, so the path starts at column 0 of its first row.
        QCOMPARE(int(path.pos[0]), p.firstRow * 32);
        QCOMPARE(int(path.pos[p.columns - 1]), p.firstRow * 32 + p.columns - 1);
        // The entry after a full row moves down one row at the same last column, so the path turns
        // back rather than wrapping.
        QCOMPARE(int(path.pos[p.columns]), (p.firstRow + 1) * 32 + p.columns - 1); // the serpentine turns
        lightDealMain e;
        e.setLayoutKeyCount(p.keys);
        // 100 is skipped: layoutKeyCount shows that a count of 100 leaves the highest index
        // unchanged.
        if (p.keys != 100)
            QCOMPARE(e.getHighestKeyIndex(), p.count - 1);
    }
}

// Builds main on a QCoreApplication, with no GUI; the moc include that follows supplies the
// meta-object for this Q_OBJECT class, which is defined in the .cpp.
QTEST_GUILESS_MAIN(tst_lightEngine)
#include "lighteng_tst_engine.moc"
