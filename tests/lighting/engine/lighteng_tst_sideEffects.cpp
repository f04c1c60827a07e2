// The side strip's effects on the keyboard engine, headless: the per-model
// side Wave tables, each effect's seeding and frames, the Collision's
// movement, the side brightness, and layouts longer than their tables.
// Neither shipped keyboard has a side strip, so every test builds its own
// dot list.

#include "lighting/engine/lightColorFunctions.h"
#include "lighting/engine/lightDealMain.h"
#include "lighting/engine/lightSideWaveTables.h"

#include <QtTest>

#include <memory>
#include <vector>

// Lets the tests reach the engine's side-effect internals directly: they set the running flag,
// read and change each dot's state, read whether a shared pause is on, and call one Collision move
// without waiting for frames to bring it.
struct lightSideTestAccess
{
    // Without this flag set, the side update makes no frames; apply sets it after
    // initSideLightMode so that tick can run the effect by hand, with no ticker.
    static void setSideRunning(lightDealMain &e, bool on) { e.sideEffectRunning = on; }
    // Position and distance are narrowed to uchar, so values above 255 would wrap; the tests only
    // pass 0 to 32.
    static bool stepSideCollision(lightDealMain &e, int pos, int dist)
    {
        return e.stepSideCollision(uchar(pos), uchar(dist));
    }
    // Returns a reference, so a test can read level, ramp, tag and colour after ticks, or copy
    // them to compare frames; the index is not checked here.
    static keyLightStateData &state(lightDealMain &e, int i) { return e.sideState[i]; }
    static bool pauseActive(lightDealMain &e) { return e.pauseActive; }
};

namespace {

// A side dot that keeps the last colour set on it; its validity comes from the constructor, and 0
// marks a dot that takes no part in the effect.
class dot : public lightPaintTarget
{
public:
    explicit dot(int valid = 1) : m_valid(valid) {}
    void setColor(const QColor &c) override { m_colour = c; }
    QColor getColor() const override { return m_colour; }
    int getValidStatus() const override { return m_valid; }

private:
    QColor m_colour;
    int m_valid;
};

// An engine with `count` side dots (validity per dot) of a model, driven by
// hand: no ticker runs.
struct sideSim
{
    // The engine and the dots live on the heap, so the raw pointers the engine keeps stay pointing
    // at the same objects while the vector grows.
    std::unique_ptr<lightDealMain> engine = std::make_unique<lightDealMain>();
    std::vector<std::unique_ptr<dot>> dots;

    // Dots whose index is in `invalid` get validity 0, the rest 1; the model name decides which
    // side Wave table the engine seeds from.
    sideSim(const QString &model, int count, const std::vector<int> &invalid = {})
    {
        engine->setDeviceName(model);
        engine->setSpeedAndBrightnessMax(4, 4, 4, 4);
        QList<lightPaintTarget *> list;
        for (int i = 0; i < count; ++i) {
            const bool off = std::find(invalid.begin(), invalid.end(), i) != invalid.end();
            dots.push_back(std::make_unique<dot>(off ? 0 : 1));
            list << dots.back().get();
        }
        engine->setSideLedButtons(list);
        engine->setSideLightEnabled(true);
    }
    // Stores a side setting with this effect type, colours, brightness, direction and colour kind,
    // reseeds every dot with initSideLightMode, then marks the effect running. Calling it again on
    // the same sim starts the new effect from fresh seeds.
    void apply(int type, int modeType, int direction, QColor colour = QColor(255, 0, 0),
               QColor background = QColor(0, 0, 0), int brightness = 4)
    {
        engine->storeSideLightData(1, type, brightness, 2, colour.red(), colour.green(), colour.blue(),
                                   background.red(), background.green(), background.blue(), direction, modeType, 0, 0);
        engine->initSideLightMode();
        lightSideTestAccess::setSideRunning(*engine, true);
    }
    // Each call to the update builds one frame, so n is a count of frames.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            engine->onDviceUpdateAllSideLightColor();
    }
    keyLightStateData &state(int i) { return lightSideTestAccess::state(*engine, i); }
    QColor colour(int i) const { return engine->sideColorFrame()[i]; }
};

// Formats red, green and blue without alpha, so comparisons ignore transparency and a failure
// prints readable numbers.
QString rgb(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

class tst_sideEffects : public QObject
{
    Q_OBJECT
private slots:
    void waveTablesByModel_data();
    void waveTablesByModel();
    void waveSeeding_data();
    void waveSeeding();
    void waveBeyondItsTable();
    void neonPauseCountedInDots();
    void breathColours();
    void staticBlackLooksOff();
    void collisionStep_data();
    void collisionStep();
    void collisionMovesMeetsAndPasses_data();
    void collisionMovesMeetsAndPasses();
    void collisionBlinksThroughThePalette();
    void sideBrightnessNotKeyBrightness();
    void longLayoutsStayInBounds();
};

// Per model: the table size, its first and last levels, the last dot index that starts falling,
// and the first colour. The "unknown" and "KBD650" rows show that a name with no exact match gets
// no table: size 0 and -1 in every column.
void tst_sideEffects::waveTablesByModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("fallingUpTo");
    QTest::addColumn<QString>("firstColour");
    // A null table gives an empty string, which matches the rows that have no table.
    auto c = [](const lightRgb *t) { return t ? rgb(toColor(t[0])) : QString(); };
    using namespace lightColorTable;
    QTest::newRow("KBD65") << "KBD65" << 14 << 245 << 10 << 5 << c(sideWaveColors14a);
    QTest::newRow("KBD67") << "KBD67" << 14 << 10 << 10 << 5 << c(sideWaveColors14b);
    QTest::newRow("KBD24") << "KBD24" << 14 << 10 << 10 << 5 << c(sideWaveColors14b);
    QTest::newRow("KBD38") << "KBD38" << 14 << 10 << 10 << 5 << c(sideWaveColors14b);
    QTest::newRow("KBD66") << "KBD66" << 33 << 10 << 5 << 17 << c(sideWaveColors33b);
    QTest::newRow("KBD76") << "KBD76" << 33 << 10 << 5 << 17 << c(sideWaveColors33b);
    QTest::newRow("KBD81") << "KBD81" << 33 << 10 << 5 << 12 << c(sideWaveColors33b);
    QTest::newRow("KBD78") << "KBD78" << 49 << 10 << 22 << 25 << c(sideWaveColors49);
    QTest::newRow("KBD96") << "KBD96" << 45 << 10 << 62 << 23 << c(sideWaveColors45);
    QTest::newRow("KBD95") << "KBD95" << 45 << 10 << 62 << 23 << c(sideWaveColors45);
    QTest::newRow("KBD04") << "KBD04" << 41 << 10 << 22 << 21 << c(sideWaveColors41);
    QTest::newRow("KBD21") << "KBD21" << 16 << 10 << 10 << 5 << c(sideWaveColors16);
    QTest::newRow("KBD22") << "KBD22" << 16 << 10 << 10 << 5 << c(sideWaveColors16);
    QTest::newRow("KBD61") << "KBD61" << 33 << 10 << 22 << 12 << c(sideWaveColors33a);
    // These six models share the 8-entry table.
    for (const char *m : {"KBD47", "KBD52", "KBD51", "KBD49", "KBD50", "KBD48"})
        QTest::newRow(m) << m << 8 << 10 << 245 << 14 << c(sideWaveColors8);
    QTest::newRow("KBD80") << "KBD80" << 6 << 245 << 10 << 3 << c(sideWaveColors6);
    QTest::newRow("KBD68") << "KBD68" << 27 << 5 << 5 << 13 << c(sideWaveColors27);
    QTest::newRow("KBD62") << "KBD62" << 33 << 10 << 22 << 17 << c(sideWaveColors33c);
    QTest::newRow("unknown") << "KBD70" << 0 << -1 << -1 << -1 << QString();
    QTest::newRow("whole name only") << "KBD650" << 0 << -1 << -1 << -1 << QString();
}

// For a size-0 table it checks that both pointers are null and returns before any entry is read;
// otherwise it reads the first and last level and colour, reaching both ends of the table.
void tst_sideEffects::waveTablesByModel()
{
    QFETCH(QString, model);
    QFETCH(int, size);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, fallingUpTo);
    QFETCH(QString, firstColour);
    const sideWaveTable t = sideWaveTableFor(model);
    QCOMPARE(t.size, size);
    QCOMPARE(t.fallingUpTo, fallingUpTo);
    if (size == 0) {
        QVERIFY(!t.levels && !t.colours);
        return;
    }
    QCOMPARE(int(t.levels[0]), first);
    QCOMPARE(int(t.levels[size - 1]), last);
    QCOMPARE(rgb(toColor(t.colours[0])), firstColour);
    QCOMPARE(rgb(toColor(t.colours[size - 1])).isEmpty(), false);
}

// KBD65's table starts 245, so direction 0 seeds the levels as they are (245, 225, …) and
// direction 1 with 255 minus each (10, 30, …). Dots 0 to 5 start with ramp 2 and dot 6 with ramp
// 1, because the table's falling bound is 5.
void tst_sideEffects::waveSeeding_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("modeType");
    QTest::addColumn<QList<int>>("levels");   // dots 0..6
    QTest::addColumn<QList<int>>("ramps");
    // KBD65 single colour: direction 0 the table, 1 its complement; dots up
    // to 5 start falling.
    QTest::newRow("direction 1") << 1 << 0 << QList<int>{10, 30, 50, 70, 90, 110, 135}
                                 << QList<int>{2, 2, 2, 2, 2, 2, 1};
    QTest::newRow("direction 0") << 0 << 0 << QList<int>{245, 225, 205, 185, 165, 145, 120}
                                 << QList<int>{2, 2, 2, 2, 2, 2, 1};
    QTest::newRow("direction 2") << 2 << 0 << QList<int>{0, 0, 0, 0, 0, 0, 0} << QList<int>{2, 2, 2, 2, 2, 2, 1};
    QTest::newRow("direction 2, full colour") << 2 << 1 << QList<int>{255, 255, 255, 255, 255, 255, 255}
                                              << QList<int>{1, 1, 1, 1, 1, 1, 1};
}

// Dot 6 seeded at 135 on black shows 255 × 135 / 256 = 134 red. After one frame dot 0, which is
// falling, goes from 10 to 6 and dot 6, which is rising, from 135 to 139.
void tst_sideEffects::waveSeeding()
{
    QFETCH(int, direction);
    QFETCH(int, modeType);
    QFETCH(QList<int>, levels);
    QFETCH(QList<int>, ramps);
    sideSim sim("KBD65", 14);
    sim.apply(2, modeType, direction);
    for (int i = 0; i < levels.size(); ++i) {
        QCOMPARE(sim.state(i).level, levels[i]);
        QCOMPARE(sim.state(i).ramp, ramps[i]);
        if (direction == 2)
            QCOMPARE(rgb(QColor(sim.state(i).red, sim.state(i).green, sim.state(i).blue)), QStringLiteral("0,0,0"));
    }
    // Single colour: the shown colour is the blend against the black background.
    if (!modeType && direction == 1)
        QCOMPARE(rgb(sim.dots[6]->getColor()), QStringLiteral("134,0,0"));
    sim.tick();
    if (!modeType && direction == 1) {
        QCOMPARE(sim.state(0).level, 10 - 4);   // falling by 4
        QCOMPARE(sim.state(6).level, 135 + 4);
    }
}

// 49 of the 50 dots are valid, so the 33 table entries reach dots 0 to 33 with dot 3 skipped: dot
// 4 takes entry 3 and dots 34 to 49 stay black. In full colour the level is 255 and not a table
// level.
void tst_sideEffects::waveBeyondItsTable()
{
    // KBD81 streams 50 side LEDs against a 33-entry table; an invalid dot in
    // between consumes no entry.
    for (int modeType : {0, 1}) {
        sideSim sim("KBD81", 50, {3});
        sim.apply(2, modeType, 0);
        const sideWaveTable t = sideWaveTableFor("KBD81");
        QCOMPARE(sim.state(4).level, modeType ? 255 : int(t.levels[3]));
        for (int i = 34; i < 50; ++i) {
            QCOMPARE(rgb(QColor(sim.state(i).red, sim.state(i).green, sim.state(i).blue)), QStringLiteral("0,0,0"));
            if (!modeType)
                QCOMPARE(sim.state(i).level, 0);
        }
        // Thirty frames later the dots past the table are still dark, whichever colour kind is
        // used.
        sim.tick(30);
        for (int i = 34; i < 50; ++i)
            QVERIFY(modeType ? rgb(sim.colour(i)) == QStringLiteral("0,0,0") : sim.state(i).level == 0);
    }
    // A model without a table: black, level 0, all rising.
    sideSim none("KBD70", 10);
    none.apply(2, 0, 0);
    QCOMPARE(none.state(0).level, 0);
    QCOMPARE(none.state(0).ramp, 1);
}

// Type 4 on KBD65: the frame after 511 is the one in which dot 0 reaches its lower bound, turns to
// rising, and starts the shared pause.
void tst_sideEffects::neonPauseCountedInDots()
{
    sideSim sim("KBD65", 12);
    sim.apply(4, 0, 0);
    // Rise to 255 and turn (256 frames), fall to 0 (255 frames); the bound
    // at 0 comes one frame later. In that frame dot 0 starts the shared
    // pause, which skips the next six dots (their ramps stay falling).
    sim.tick(511);
    QVERIFY(!lightSideTestAccess::pauseActive(*sim.engine));
    QCOMPARE(sim.state(0).level, 0);
    QCOMPARE(sim.state(0).ramp, 2);
    sim.tick();
    QCOMPARE(sim.state(0).ramp, 1);
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(sim.state(i).ramp, 2);
    QCOMPARE(sim.state(7).ramp, 1);   // the pause ended after seven calls; dot 7 starts the next
    QVERIFY(lightSideTestAccess::pauseActive(*sim.engine));
}

// Type 1 with a green side colour. Every dot starts in that colour, then after each fall and pause
// it takes the next entry in turn.
void tst_sideEffects::breathColours()
{
    sideSim sim("KBD65", 4);
    sim.apply(1, 0, 0, QColor(0, 255, 0), QColor(0, 0, 0));
    QCOMPARE(rgb(QColor(sim.state(0).red, sim.state(0).green, sim.state(0).blue)), QStringLiteral("0,255,0"));
    // Fall 128 frames to 0, pause 7, then the second entry (the side colour
    // again: the background is black).
    sim.tick(128 + 7);
    QCOMPARE(sim.state(0).level, 0);
    QCOMPARE(sim.state(0).ramp, 1);
    QCOMPARE(rgb(QColor(sim.state(0).red, sim.state(0).green, sim.state(0).blue)), QStringLiteral("0,255,0"));
    // With a blue background the second entry is blue, not the side colour.
    sideSim blue("KBD65", 4);
    blue.apply(1, 0, 0, QColor(0, 255, 0), QColor(0, 0, 255));
    blue.tick(128 + 7);
    QCOMPARE(rgb(QColor(blue.state(0).red, blue.state(0).green, blue.state(0).blue)), QStringLiteral("0,0,255"));
}

// Type 0: a black colour is shown with alpha 0, while the nearly black (10, 0, 0) is shown with
// alpha 250.
void tst_sideEffects::staticBlackLooksOff()
{
    sideSim sim("KBD65", 3);
    sim.apply(0, 0, 0, QColor(0, 0, 0));
    sim.tick();
    QCOMPARE(sim.colour(0).alpha(), 0);
    sim.apply(0, 0, 0, QColor(10, 0, 0));
    sim.tick();
    QCOMPARE(sim.colour(0).alpha(), 250);
}

// One move lights LED pos − dist and LED dist. For pos 10 and dist 6 these are LEDs 4 and 6. For
// dist 5 both are LED 5. For dist 11, 10 − 11 falls below 0, so nothing is lit and the step
// returns false.
void tst_sideEffects::collisionStep_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("dist");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<QList<int>>("leds");
    QTest::newRow("pos 10, dist 6: LEDs 4 and 6") << 10 << 6 << true << QList<int>{4, 6};
    QTest::newRow("pos 10, dist 5: LED 5 twice") << 10 << 5 << true << QList<int>{5};
    QTest::newRow("pos 10, dist 10: LEDs 0 and 10") << 10 << 10 << true << QList<int>{0, 10};
    QTest::newRow("pos 10, dist 11: nothing") << 10 << 11 << false << QList<int>{};
    QTest::newRow("pos 32, dist 0: the two ends") << 32 << 0 << true << QList<int>{0, 32};
}

// A fresh sim for each row, so struck LEDs are at level 255 and ramp 2 and every other LED is
// still at 0, 0.
void tst_sideEffects::collisionStep()
{
    QFETCH(int, pos);
    QFETCH(int, dist);
    QFETCH(bool, lit);
    QFETCH(QList<int>, leds);
    sideSim sim("KBD65", 40);
    sim.apply(3, 0, 0, QColor(0, 0, 255));
    QCOMPARE(lightSideTestAccess::stepSideCollision(*sim.engine, pos, dist), lit);
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(sim.state(i).level, leds.contains(i) ? 255 : 0);
        QCOMPARE(sim.state(i).ramp, leds.contains(i) ? 2 : 0);
    }
}

void tst_sideEffects::collisionMovesMeetsAndPasses_data()
{
    QTest::addColumn<int>("modeType");
    QTest::addColumn<int>("framesPerMove");
    QTest::newRow("full colour: every 8 frames") << 1 << 8;
    QTest::newRow("single colour: every 6 frames") << 0 << 6;
}

// Each frame copies the 40 states before the tick, so only LEDs newly struck in that frame are
// counted. Moves strike LEDs k and 32 − k; the two meet at 16 on the 17th move and pass on the
// 18th, at 15 and 17.
void tst_sideEffects::collisionMovesMeetsAndPasses()
{
    QFETCH(int, modeType);
    QFETCH(int, framesPerMove);
    sideSim sim("KBD65", 40);
    sim.apply(3, modeType, 0, QColor(0, 0, 255));
    // Each move strikes LEDs 32 − k and k (level 255).
    QList<int> moveFrames;
    QList<QList<int>> struck;
    for (int frame = 1; frame <= 18 * framesPerMove; ++frame) {
        std::vector<keyLightStateData> before(40);
        for (int i = 0; i < 40; ++i)
            before[i] = sim.state(i);
        sim.tick();
        // Struck: full colour marks it with tag 7, single colour lights it at 255.
        QList<int> now;
        for (int i = 0; i < 40; ++i) {
            const keyLightStateData &s = sim.state(i);
            if (modeType ? s.tag == 7 && before[i].tag != 7 : s.level == 255 && before[i].level != 255)
                now << i;
        }
        if (!now.isEmpty()) {
            moveFrames << frame;
            struck << now;
        }
    }
    // 18 × framesPerMove frames allow 17 moves for sure; the 18th is checked only if it fell
    // inside the loop.
    QVERIFY(struck.size() >= 17);
    QCOMPARE(struck[0], (QList<int>{0, 32}));
    QCOMPARE(struck[1], (QList<int>{1, 31}));
    QCOMPARE(struck[16], (QList<int>{16}));       // they meet
    if (struck.size() > 17)
        QCOMPARE(struck[17], (QList<int>{15, 17}));   // and pass
    // The frames between moves are always the same: 8 in full colour, 6 in single colour.
    for (int k = 1; k < moveFrames.size(); ++k)
        QCOMPARE(moveFrames[k] - moveFrames[k - 1], framesPerMove);
    for (int i = 33; i < 40; ++i)
        QCOMPARE(sim.state(i).level, 0);   // always LEDs 0..32
}

// After LED 10 is struck in full colour, its colour steps through palette entries 7, 5, 3 and 1
// and then rests at tag 0, ramp 0, level 0. The loop stops at that rest or after 80 frames, and it
// records a colour only when it differs from the one before.
void tst_sideEffects::collisionBlinksThroughThePalette()
{
    sideSim sim("KBD65", 33);
    sim.apply(3, 1, 0, QColor(0, 0, 255));
    QVERIFY(lightSideTestAccess::stepSideCollision(*sim.engine, 32, 10));
    QStringList colours;
    int restedAt = -1;
    for (int frame = 0; frame < 80 && restedAt < 0; ++frame) {
        sim.tick();
        const keyLightStateData &s = sim.state(10);
        const QString c = rgb(QColor(s.red, s.green, s.blue));
        if (colours.isEmpty() || colours.last() != c)
            colours << c;
        if (s.tag == 0 && s.ramp == 0)
            restedAt = frame;
    }
    using lightColorTable::collisionPalette;
    QCOMPARE(colours, (QStringList{rgb(toColor(collisionPalette[7])), rgb(toColor(collisionPalette[5])),
                                   rgb(toColor(collisionPalette[3])), rgb(toColor(collisionPalette[1]))}));
    QVERIFY(restedAt > 0);
    QCOMPARE(sim.state(10).level, 0);
}

void tst_sideEffects::sideBrightnessNotKeyBrightness()
{
    // Side brightness 0 with four side levels: factor 100 + 3 × 40 = 220;
    // the keys' brightness (here the highest) plays no part.
    sideSim sim("KBD65", 3);
    sim.engine->setSpeedAndBrightnessMax(4, 4, 4, 3);
    // Key data with brightness 4 sets the key factor to 100, a factor that QColor::darker leaves
    // unchanged.
    sim.engine->storeKeyboardLightData(0, 0, 4, 2, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0);
    sim.apply(0, 0, 0, QColor(220, 110, 0), QColor(0, 0, 0), 0);
    QCOMPARE(sim.engine->sideDarkenFactor(), 220);
    QCOMPARE(sim.engine->keyDarkenFactor(), 100);
    sim.tick();
    // darker(220) divides the HSV value by 2.2, so (220, 110, 0) becomes about (100, 50, 0) with
    // its hue kept.
    QCOMPARE(rgb(sim.colour(0)), rgb(QColor(220, 110, 0).darker(220)));
    // Side brightness 3 shows the colour unchanged.
    sim.apply(0, 0, 0, QColor(220, 110, 0), QColor(0, 0, 0), 3);
    sim.tick();
    QCOMPARE(rgb(sim.colour(0)), QStringLiteral("220,110,0"));
}

void tst_sideEffects::longLayoutsStayInBounds()
{
    // 70 dots: only the first 60 are computed; every effect, both colour
    // kinds, many frames (run under AddressSanitizer in CI's sanitizer builds).
    sideSim sim("KBD81", 70);
    // Types 0 to 4 are static, breath, wave, Collision and neon, as the tests above use them; the
    // same sim is reseeded by each apply.
    for (int type = 0; type <= 4; ++type) {
        for (int modeType : {0, 1}) {
            sim.apply(type, modeType, 1);
            sim.tick(300);
        }
    }
    // Dot 65 is past the 60 that are computed, so nothing ever set its colour and it still holds a
    // default, invalid QColor.
    QCOMPARE(sim.dots[65]->getColor(), QColor());
}

QTEST_MAIN(tst_sideEffects)
#include "lighteng_tst_sideEffects.moc"
