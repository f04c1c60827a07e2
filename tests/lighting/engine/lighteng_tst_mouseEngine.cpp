// The mouse lighting engine, headless: parameters, intervals and darkening,
// the DPI colour, the ring and the scroll-wheel and logo effects, the output
// colours that are painted and streamed, and its tickers. Frames are driven by
// calling the frame slots directly; the tickers' queued ticks are never
// delivered because no event loop runs (except in the ticker test).

#include "lighting/engine/lightColorFunctions.h"
#include "lighting/engine/mouseLightDealMain.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// Records what the engine streams, in place of the mouse's HID worker.
class recordingSink : public QObject, public lightStreamSink
{
public:
    int offerKeyboardColourFrame(const uint8_t *, const uint8_t *) override { return 1; }
    int offerMouseColourFrame(const uint8_t *rgb) override
    {
        frames << QByteArray(reinterpret_cast<const char *>(rgb), 54);
        return result;
    }
    int queueLightSync(bool on) override
    {
        syncs << on;
        return result;
    }
    QList<QByteArray> frames;
    QList<bool> syncs;
    int result = 0;
};

class fakeDot : public lightPaintTarget
{
public:
    explicit fakeDot(int valid = 1) : m_valid(valid) {}
    void setColor(const QColor &colour) override
    {
        m_colour = colour;
        ++paints;
    }
    QColor getColor() const override { return m_colour; }
    int getValidStatus() const override { return m_valid; }
    int paints = 0;

private:
    QColor m_colour;
    int m_valid;
};

// 14 light parameters; brightness and speed as the panel gives them.
struct params
{
    int type = 0, brightness = 3, speed = 2;
    QColor colour{255, 0, 0};
    QColor background{0, 0, 0};
    int direction = 0, modeType = 0;
};

void apply(mouseLightDealMain &e, int zone, const params &p)
{
    const int v[14] = {0, p.type, p.brightness, p.speed, p.colour.red(), p.colour.green(), p.colour.blue(),
                       p.background.red(), p.background.green(), p.background.blue(), p.direction, p.modeType, 0, 0};
    if (zone == 0)
        e.setAroundLightData(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13]);
    else if (zone == 1)
        e.setScrollLightData(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13]);
    else
        e.setLogoLightData(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13]);
}

params ofType(int type)
{
    params p;
    p.type = type;
    return p;
}

QString rgb(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

class tst_mouseLightDealMain : public QObject
{
    Q_OBJECT
private slots:
    void intervalsAndDarkening_data();
    void intervalsAndDarkening();
    void parametersBeforeTheMaxima();
    void dpiPressesComeBackRound();
    void dpiWithoutUsableColours();
    void ringWave_data();
    void ringWave();
    void ringWaveBeyondEightValidLeds();
    void ringBreathWithBlueBackground();
    void ringTwinkleInFrame35();
    void speedRespond_data();
    void speedRespond();
    void reactiveRingBesideRunningScrollAndLogo();
    void outputColoursLinkedOrNot_data();
    void outputColoursLinkedOrNot();
    void streamAndSyncReachTheSinkWhileItLives();
    void shortDotListsReadNothingOutOfRange();
    void snackMovesItsHead_data();
    void snackMovesItsHead();
    void zoneTickersTickAtTheirIntervals();
    void unpaintedZonesMoveWithTheStream();
};

void tst_mouseLightDealMain::intervalsAndDarkening_data()
{
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("factor");
    // Four levels (maximum 3): the five-step table; otherwise the ten-step one.
    QTest::newRow("max 3, speed 2") << 3 << 2 << 3 << 19 << 100;
    QTest::newRow("max 4, speed 2") << 4 << 2 << 4 << 24 << 100;
    QTest::newRow("max 3, brightness 0") << 3 << 0 << 0 << 28 << 220;
    QTest::newRow("max 3, brightness 1") << 3 << 4 << 1 << 8 << 180;
    QTest::newRow("max 4, brightness 0") << 4 << 9 << 0 << 8 << 100 + 4 * 32;
    // Beyond the tables and the maps: the nearest end.
    QTest::newRow("speed beyond the five steps") << 3 << 7 << 3 << 8 << 100;
    QTest::newRow("speed beyond the ten steps") << 4 << 12 << 4 << 8 << 100;
    QTest::newRow("negative speed") << 4 << -3 << 4 << 28 << 100;
    QTest::newRow("brightness above the maximum") << 3 << 2 << 9 << 19 << 100;
}

void tst_mouseLightDealMain::intervalsAndDarkening()
{
    QFETCH(int, brightnessMax);
    QFETCH(int, speed);
    QFETCH(int, brightness);
    QFETCH(int, interval);
    QFETCH(int, factor);
    mouseLightDealMain e;
    e.setSpeedAndBrightnessMax(4, brightnessMax, 4, brightnessMax, 4, brightnessMax);
    params p = ofType(0);
    p.speed = speed;
    p.brightness = brightness;
    for (int zone = 0; zone < 3; ++zone) {
        apply(e, zone, p);
        QCOMPARE(e.zoneFrameInterval(zone), interval);
        QCOMPARE(e.darkenFactor(zone), factor);
    }
    // The scroll wheel darkens by its own map: its colour at brightness 0
    // against a ring at full brightness.
    if (factor != 100) {
        params bright = p;
        bright.brightness = brightnessMax;
        apply(e, 0, bright);
        QCOMPARE(e.darkenFactor(0), 100);
        QCOMPARE(e.darkenFactor(1), factor);
    }
    e.stopAllThreads();
}

void tst_mouseLightDealMain::parametersBeforeTheMaxima()
{
    mouseLightDealMain e;
    apply(e, 0, ofType(0));
    QCOMPARE(e.zone(0).brightnessStep, 32);
    QCOMPARE(e.darkenFactor(0), 100);
    QCOMPARE(e.zoneFrameInterval(0), 24);   // ten-step table until four levels are reported
    e.onDviceUpdateMouseAroundColor();
    QCOMPARE(rgb(e.ledColorAt(0)), QStringLiteral("255,0,0"));
    e.stopAllThreads();
}

void tst_mouseLightDealMain::dpiPressesComeBackRound()
{
    mouseLightDealMain e;
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    // Level 2 in use; levels 2 and 4 disabled on the page change nothing here.
    e.setDpiColorList(colours, 2);
    e.countMouseKeyPress();   // not running yet: nothing
    QCOMPARE(e.dpiColorIndexNow(), 1);
    apply(e, 0, ofType(7));
    QStringList seen;
    for (int press = 0; press < 5; ++press) {
        e.countMouseKeyPress();
        e.onDviceUpdateMouseAroundColor();
        seen << rgb(e.ledColorAt(0));
    }
    QCOMPARE(seen, (QStringList{"0,0,255", "255,255,0", "0,255,255", "255,0,0", "0,255,0"}));
    QCOMPARE(e.dpiColorIndexNow(), 1);

    // The scroll wheel's DPI effect alone also counts presses.
    apply(e, 0, ofType(0));
    apply(e, 1, ofType(3));
    e.countMouseKeyPress();
    QCOMPARE(e.dpiColorIndexNow(), 2);
    e.onDviceUpdateMouseScrollColor();
    QCOMPARE(rgb(e.scrollColorNow()), QStringLiteral("0,0,255"));
    apply(e, 1, ofType(0));
    e.countMouseKeyPress();
    QCOMPARE(e.dpiColorIndexNow(), 2);
    e.stopAllThreads();
}

void tst_mouseLightDealMain::dpiWithoutUsableColours()
{
    mouseLightDealMain e;
    apply(e, 0, ofType(7));
    e.onDviceUpdateMouseAroundColor();
    QCOMPARE(rgb(e.ledColorAt(3)), QStringLiteral("0,0,0"));
    QCOMPARE(e.ledColorAt(3).alpha(), 0);

    // usingIndex 0 points before the list: the read is clamped to level 1.
    e.setDpiColorList({Qt::red, Qt::green}, 0);
    e.onDviceUpdateMouseAroundColor();
    QCOMPARE(rgb(e.ledColorAt(0)), QStringLiteral("255,0,0"));
    // A short list: levels past its end show its last colour; presses still
    // cycle 0..4.
    QList<int> indexes;
    for (int press = 0; press < 6; ++press) {
        e.countMouseKeyPress();
        indexes << e.dpiColorIndexNow();
    }
    QCOMPARE(indexes, (QList<int>{0, 1, 2, 3, 4, 0}));
    e.setDpiColorList({Qt::red, Qt::green}, 5);
    e.onDviceUpdateMouseAroundColor();
    QCOMPARE(rgb(e.ledColorAt(0)), QStringLiteral("0,255,0"));
    e.setDpiColorList({Qt::red}, 9);
    e.countMouseKeyPress();
    QCOMPARE(e.dpiColorIndexNow(), 0);
    e.stopAllThreads();
}

void tst_mouseLightDealMain::ringWave_data()
{
    QTest::addColumn<int>("modeType");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("colours");   // positions 0..7 after seeding
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QList<int>>("ramps");
    QTest::newRow("full colour") << 1 << 0
                                 << QStringList{"255,0,0", "255,128,0", "255,255,0", "0,255,0", "0,255,255",
                                                "255,0,255", "128,0,255", "0,0,255"}
                                 << QList<int>{255, 255, 255, 255, 255, 255, 255, 255}
                                 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("full colour, direction 7 is 1") << 1 << 7
                                 << QStringList{"255,0,0", "255,128,0", "255,255,0", "0,255,0", "0,255,255",
                                                "255,0,255", "128,0,255", "0,0,255"}
                                 << QList<int>{255, 255, 255, 255, 255, 255, 255, 255}
                                 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("full colour, direction 2: black") << 1 << 2
                                 << QStringList{"0,0,0", "0,0,0", "0,0,0", "0,0,0", "0,0,0", "0,0,0", "0,0,0", "0,0,0"}
                                 << QList<int>{255, 255, 255, 255, 255, 255, 255, 255}
                                 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1};
    // Red against black at level L: (255 * L) / 256.
    QTest::newRow("single colour, direction 0")
        << 0 << 0 << QStringList{"244,0,0", "209,0,0", "174,0,0", "139,0,0", "104,0,0", "69,0,0", "34,0,0", "9,0,0"}
        << QList<int>{245, 210, 175, 140, 105, 70, 35, 10} << QList<int>{1, 1, 1, 1, 1, 1, 2, 2};
    QTest::newRow("single colour, direction 1")
        << 0 << 1 << QStringList{"9,0,0", "44,0,0", "79,0,0", "114,0,0", "149,0,0", "184,0,0", "219,0,0", "244,0,0"}
        << QList<int>{10, 45, 80, 115, 150, 185, 220, 245} << QList<int>{2, 2, 2, 2, 2, 2, 1, 1};
}

void tst_mouseLightDealMain::ringWave()
{
    QFETCH(int, modeType);
    QFETCH(int, direction);
    QFETCH(QStringList, colours);
    QFETCH(QList<int>, levels);
    QFETCH(QList<int>, ramps);
    mouseLightDealMain e;
    params p = ofType(2);
    p.modeType = modeType;
    p.direction = direction;
    apply(e, 0, p);
    QStringList seeded;
    QList<int> seededLevels, seededRamps;
    for (int i = 0; i < 8; ++i) {
        seeded << rgb(e.ledColorAt(i));
        seededLevels << e.stateAt(i).level;
        seededRamps << e.stateAt(i).ramp;
    }
    QCOMPARE(seeded, colours);
    QCOMPARE(seededLevels, levels);
    QCOMPARE(seededRamps, ramps);
    // Positions without a valid LED hold black.
    QCOMPARE(rgb(e.ledColorAt(9)), QStringLiteral("0,0,0"));

    e.onDviceUpdateMouseAroundColor();
    if (modeType) {
        // Red, magenta, blue, cyan, green, yellow by 9 a frame.
        if (direction != 2) {
            QCOMPARE(rgb(e.ledColorAt(0)), QStringLiteral("255,0,9"));
            QCOMPARE(rgb(e.ledColorAt(7)), QStringLiteral("0,9,255"));
        }
    } else {
        QCOMPARE(e.stateAt(0).level, levels[0] + (ramps[0] == 1 ? 4 : -4));
        QCOMPARE(e.stateAt(7).level, levels[7] + (ramps[7] == 1 ? 4 : -4));
    }
    e.stopAllThreads();
}

void tst_mouseLightDealMain::ringWaveBeyondEightValidLeds()
{
    // A layout with 18 valid LEDs: the tables have 8 entries; the rest are
    // black at level 0 and stay there.
    fakeDot dots[18];
    QList<fakeDot *> list;
    for (fakeDot &d : dots)
        list << &d;
    for (int modeType : {0, 1}) {
        mouseLightDealMain e;
        e.setLedButtons(list);
        params p = ofType(2);
        p.modeType = modeType;
        apply(e, 0, p);
        for (int frame = 0; frame < 40; ++frame)
            e.onDviceUpdateMouseAroundColor();
        for (int i = 8; i < 18; ++i) {
            QVERIFY2(e.stateAt(i).level == (modeType ? 255 : 0), qPrintable(QString::number(i)));
            if (modeType)
                QCOMPARE(rgb(e.ledColorAt(i)), QStringLiteral("0,0,0"));
        }
        QCOMPARE(rgb(dots[8].getColor()), QStringLiteral("0,0,0"));
        e.stopAllThreads();
    }
}

void tst_mouseLightDealMain::ringBreathWithBlueBackground()
{
    mouseLightDealMain e;
    params p = ofType(1);
    p.colour = QColor(0, 255, 0);
    p.background = QColor(0, 0, 255);
    apply(e, 0, p);
    // Fall from 255 by 2 a frame: 128 frames to 0, then 7 frames of pause,
    // then the next colour (blue) rising from 0.
    QStringList own;
    int pauseFrames = 0;
    for (int frame = 0; frame < 2 * (128 + 128 + 7); ++frame) {
        const QColor before = e.ledColorAt(0);
        e.onDviceUpdateMouseAroundColor();
        if (e.zone(0).breath.pausing() && before == e.ledColorAt(0))
            ++pauseFrames;
        const QString c = rgb(QColor(e.stateAt(0).red, e.stateAt(0).green, e.stateAt(0).blue));
        if (own.isEmpty() || own.last() != c)
            own << c;
    }
    QCOMPARE(own, (QStringList{"0,255,0", "0,0,255", "0,255,0"}));
    QVERIFY(pauseFrames >= 2 * 6);
    // With a black background the breath keeps one colour.
    p.background = QColor(0, 0, 0);
    apply(e, 0, p);
    QCOMPARE(int(e.zone(0).breath.count), 2);
    QCOMPARE(rgb(toColor(e.zone(0).breath.colors[1])), QStringLiteral("0,255,0"));
    e.stopAllThreads();
}

void tst_mouseLightDealMain::ringTwinkleInFrame35()
{
    for (int modeType : {0, 1}) {
        mouseLightDealMain e;
        params p = ofType(6);
        p.modeType = modeType;
        apply(e, 0, p);
        for (int frame = 1; frame <= 34; ++frame)
            e.onDviceUpdateMouseAroundColor();
        for (int i = 0; i < 18; ++i)
            QCOMPARE(e.stateAt(i).ramp, 0);
        e.onDviceUpdateMouseAroundColor();   // frame 35: sequence entry 1 is position 1
        for (int i = 0; i < 18; ++i)
            QCOMPARE(e.stateAt(i).ramp, i == 1 ? 1 : 0);
        QCOMPARE(e.stateAt(1).level, modeType ? 0 : 1);
        QCOMPARE(e.stateAt(1).tag, modeType ? 7 : 0);
        e.onDviceUpdateMouseAroundColor();
        QCOMPARE(e.stateAt(1).level, modeType ? 8 : 9);
        // Full colour shows twinklePalette[7] (white); single colour the zone's red.
        QCOMPARE(rgb(e.ledColorAt(1)), modeType ? QStringLiteral("7,7,7") : QStringLiteral("8,0,0"));
        e.stopAllThreads();
    }
}

void tst_mouseLightDealMain::speedRespond_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("direction 0: from 7 down") << 0 << 7 << 6;
    QTest::newRow("direction 1: from 0 up") << 1 << 0 << 1;
}

void tst_mouseLightDealMain::speedRespond()
{
    QFETCH(int, direction);
    QFETCH(int, first);
    QFETCH(int, second);
    mouseLightDealMain e;
    e.triggerKeyReaction();   // not running: nothing
    QCOMPARE(e.respondCountNow(), 0);
    params p = ofType(8);
    p.direction = direction;
    apply(e, 0, p);
    e.triggerKeyReaction();
    QCOMPARE(e.respondCountNow(), 1);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(e.stateAt(i).level, i == first ? 255 : 0);
    e.onDviceUpdateMouseAroundColor();   // the lit one fades by 30: 225, still above 120
    QCOMPARE(e.stateAt(first).level, 225);
    e.triggerKeyReaction();
    QCOMPARE(e.respondCountNow(), 2);
    QCOMPARE(e.stateAt(first).level, 255);
    QCOMPARE(e.stateAt(second).level, 255);
    // The most recent fades (9 frames from 255), then the count drops.
    for (int frame = 0; frame < 9; ++frame)
        e.onDviceUpdateMouseAroundColor();
    QCOMPARE(e.stateAt(second).level, 0);
    QCOMPARE(e.respondCountNow(), 1);
    QCOMPARE(e.stateAt(first).level, 255);
    // A click while the last lit one is at or below 120 adds none.
    for (int frame = 0; frame < 5; ++frame)
        e.onDviceUpdateMouseAroundColor();
    QCOMPARE(e.stateAt(first).level, 105);
    e.triggerKeyReaction();
    QCOMPARE(e.respondCountNow(), 1);
    // Another effect: reactions do nothing.
    apply(e, 0, ofType(0));
    e.triggerKeyReaction();
    QCOMPARE(e.respondCountNow(), 1);
    e.stopAllThreads();
}

void tst_mouseLightDealMain::reactiveRingBesideRunningScrollAndLogo()
{
    mouseLightDealMain e;
    params scroll = ofType(0);
    scroll.colour = QColor(0, 0, 255);
    params logo = ofType(0);
    logo.colour = QColor(0, 255, 0);
    apply(e, 1, scroll);
    apply(e, 2, logo);
    apply(e, 0, ofType(5));
    for (int frame = 0; frame < 3; ++frame) {
        e.onDviceUpdateMouseAroundColor();
        e.onDviceUpdateMouseScrollColor();
        e.onDviceUpdateMouseLogoColor();
    }
    for (int i = 0; i < 18; ++i) {
        if (i == 5 || i == 7)
            continue;
        QCOMPARE(e.outputColor(i), QColor(0, 0, 0, 180));
    }
    QCOMPARE(rgb(e.outputColor(7)), QStringLiteral("0,0,255"));
    QCOMPARE(rgb(e.outputColor(5)), QStringLiteral("0,255,0"));
    // Following the ring, they are black too.
    e.setScrollLink(true);
    e.setLogoLink(true);
    QCOMPARE(rgb(e.outputColor(7)), QStringLiteral("0,0,0"));
    QCOMPARE(rgb(e.outputColor(5)), QStringLiteral("0,0,0"));
    e.stopAllThreads();
}

void tst_mouseLightDealMain::outputColoursLinkedOrNot_data()
{
    QTest::addColumn<bool>("scrollLinked");
    QTest::addColumn<bool>("logoLinked");
    QTest::addColumn<QString>("expected");
    // Ring static red, scroll blue, logo green. The report carries these 54
    // bytes from byte 6: the logo (position 5) at bytes 21..23, the scroll
    // wheel (position 7) at bytes 27..29.
    const QString ring = QStringLiteral("ff 00 00");
    auto payload = [&](const QString &logo, const QString &scroll) {
        QStringList p;
        for (int i = 0; i < 18; ++i)
            p << (i == 5 ? logo : i == 7 ? scroll : ring);
        return p.join(' ');
    };
    QTest::newRow("neither linked") << false << false << payload("00 ff 00", "00 00 ff");
    QTest::newRow("scroll linked") << true << false << payload("00 ff 00", ring);
    QTest::newRow("logo linked") << false << true << payload(ring, "00 00 ff");
    QTest::newRow("both linked") << true << true << payload(ring, ring);
}

void tst_mouseLightDealMain::outputColoursLinkedOrNot()
{
    QFETCH(bool, scrollLinked);
    QFETCH(bool, logoLinked);
    QFETCH(QString, expected);
    mouseLightDealMain e;
    recordingSink sink;
    e.setHidInterface(&sink);
    params scroll = ofType(0);
    scroll.colour = QColor(0, 0, 255);
    params logo = ofType(0);
    logo.colour = QColor(0, 255, 0);
    apply(e, 0, ofType(0));
    apply(e, 1, scroll);
    apply(e, 2, logo);
    e.onDviceUpdateMouseAroundColor();
    e.onDviceUpdateMouseScrollColor();
    e.onDviceUpdateMouseLogoColor();
    e.setScrollLink(scrollLinked);
    e.setLogoLink(logoLinked);
    e.onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    QCOMPARE(sink.frames.size(), 1);
    QCOMPARE(QString::fromLatin1(sink.frames[0].toHex(' ')), expected);
    e.stopAllThreads();
}

void tst_mouseLightDealMain::streamAndSyncReachTheSinkWhileItLives()
{
    mouseLightDealMain e;
    e.setLightSynchronize(true);   // no sink: nothing, and no crash
    e.onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    auto *sink = new recordingSink;
    e.setHidInterface(sink);
    e.setLightSynchronize(true);
    e.setLightSynchronize(true);   // on twice: two 0x17 on, one timer
    e.onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    // Nothing computed yet: black.
    QCOMPARE(sink->frames.value(0), QByteArray(54, '\0'));
    sink->result = -1;             // no device: a debug line, the timer goes on
    e.onSendLightSynchronize0x17Cmd();
    e.setLightSynchronize(false);
    e.setLightSynchronize(false);  // off without on: one more 0x17 off
    QCOMPARE(sink->syncs, (QList<bool>{true, true, true, false, false}));
    QVERIFY(!e.isSyncOn());
    delete sink;                   // the worker goes with its device
    e.onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    e.setLightSynchronize(true);
    e.setLightSynchronize(false);
}

void tst_mouseLightDealMain::shortDotListsReadNothingOutOfRange()
{
    // Three dots: the scroll wheel (7) and the logo (5) have none; paints and
    // the output colours read nothing past the list. More than 18: the rest
    // are left alone.
    fakeDot few[3];
    QList<fakeDot *> shortList{&few[0], &few[1], &few[2]};
    fakeDot many[25];
    QList<fakeDot *> longList;
    for (fakeDot &d : many)
        longList << &d;
    for (const QList<fakeDot *> &list : {shortList, longList}) {
        mouseLightDealMain e;
        e.setLedButtons(list);
        for (int type = 0; type <= 8; ++type) {
            apply(e, 0, ofType(type));
            apply(e, 1, ofType(type % 4));
            apply(e, 2, ofType(type % 4));
            e.triggerKeyReaction();
            for (int frame = 0; frame < 3; ++frame) {
                e.onDviceUpdateMouseAroundColor();
                e.onDviceUpdateMouseScrollColor();
                e.onDviceUpdateMouseLogoColor();
                e.onDviceUpdateMouseAllColorUIAround();
            }
        }
        QVERIFY(list[0]->paints > 0);
        QCOMPARE(e.outputColor(18), QColor());
        QCOMPARE(e.outputColor(-1), QColor());
        e.stopAllThreads();
    }
    QCOMPARE(many[18].paints, 0);
    QCOMPARE(many[24].paints, 0);
}

void tst_mouseLightDealMain::snackMovesItsHead_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("heads");
    // A head's first bound comes 7 frames after it starts. Walking upwards
    // (direction 0) the new head is stepped in the frame that starts it, so
    // the later heads come every 6 frames; walking down, every 7.
    QTest::newRow("direction 0: 0, 1, 2, ...") << 0 << QList<int>{7, 13, 19, 25};
    QTest::newRow("direction 1: 7, 6, 5, ...") << 1 << QList<int>{7, 14, 21, 28};
}

void tst_mouseLightDealMain::snackMovesItsHead()
{
    QFETCH(int, direction);
    QFETCH(QList<int>, heads);
    mouseLightDealMain e;
    params p = ofType(4);
    p.modeType = 1;
    p.direction = direction;
    apply(e, 0, p);
    const int first = direction ? 7 : 0;
    QCOMPARE(e.stateAt(first).tag, 4);
    QCOMPARE(rgb(e.ledColorAt(first)), QStringLiteral("0,127,255"));   // reactivePalette[4]
    QList<int> started;
    QVector<int> lastTag(8, -1);
    lastTag[first] = 4;
    for (int frame = 1; frame <= 30; ++frame) {
        e.onDviceUpdateMouseAroundColor();
        for (int i = 0; i < 8; ++i) {
            if (e.stateAt(i).tag == 4 && lastTag[i] != 4)
                started << frame;
            lastTag[i] = e.stateAt(i).tag;
        }
    }
    QCOMPARE(started, heads);
    // The first head changed colour at its first bound (reactivePalette[3]).
    QCOMPARE(e.stateAt(first).tag < 4, true);
    e.stopAllThreads();
}

void tst_mouseLightDealMain::zoneTickersTickAtTheirIntervals()
{
    // Count the ring's frames (full-colour Wave moves position 0 by 9 along
    // the hue hexagon each frame) and the paint ticker's paints while the
    // event loop runs. A ticker never ticks faster than its interval; on a
    // loaded machine it may tick slower, so the lower bounds are loose.
    mouseLightDealMain e;
    e.setSpeedAndBrightnessMax(4, 3, 4, 3, 4, 3);
    fakeDot dot;
    e.setLedButtons(QList<fakeDot *>{&dot});
    params p = ofType(2);
    p.modeType = 1;
    p.speed = 4;   // 8 ms
    apply(e, 0, p);
    QCOMPARE(e.zoneFrameInterval(0), 8);
    QVERIFY(e.isZoneTickerRunning(0) && e.isZoneTickerRunning(1) && e.isZoneTickerRunning(2));
    QVERIFY(e.isUiTickerRunning());
    QVERIFY(!e.isSendTickerRunning());
    QElapsedTimer clock;
    clock.start();
    dot.paints = 0;
    QTest::qWait(500);   // fixed wait: the measured span itself
    e.stopAllThreads();
    const qint64 elapsed = clock.elapsed();
    const int paints = dot.paints;
    const QColor reached(e.stateAt(0).red, e.stateAt(0).green, e.stateAt(0).blue);
    int frames = 0;
    for (QColor c(255, 0, 0); c != reached && frames < 1000; ++frames)
        c = stepHueColor(c, false, 9);
    const QString figures = QStringLiteral("%1 frames, %2 paints in %3 ms").arg(frames).arg(paints).arg(elapsed);
    QVERIFY2(frames <= elapsed / 8 + 2 && frames >= 5, qPrintable(figures));
    QVERIFY2(paints <= elapsed / 30 + 2 && paints >= 2, qPrintable(figures));

    QVERIFY(!e.isZoneTickerRunning(0) && !e.isUiTickerRunning());
    // Stopped: the frame slots do nothing.
    const QColor before = e.ledColorAt(0);
    e.onDviceUpdateMouseAroundColor();
    QCOMPARE(e.ledColorAt(0), before);
}

void tst_mouseLightDealMain::unpaintedZonesMoveWithTheStream()
{
    // Nothing painted: no zone or paint ticker; each stream tick runs the
    // ring's frames that fell due (full-colour Wave, 8 ms: several per tick).
    recordingSink sink;
    mouseLightDealMain e;
    e.setSpeedAndBrightnessMax(4, 3, 4, 3, 4, 3);
    e.setShowOnScreen(false);
    e.setHidInterface(&sink);
    params p = ofType(2);
    p.modeType = 1;
    p.speed = 4;
    apply(e, 0, p);
    QVERIFY(!e.isPainting());
    QVERIFY(!e.isZoneTickerRunning(0) && !e.isZoneTickerRunning(1) && !e.isUiTickerRunning());
    e.setSendThreadRunning(true);
    QTRY_VERIFY(sink.frames.size() >= 6);
    e.setSendThreadRunning(false);
    QVERIFY(!e.isZoneTickerRunning(0));
    std::vector<int> steps;
    for (int i = 1; i < sink.frames.size(); ++i) {
        auto colourAt0 = [&](int k) {
            const auto *b = reinterpret_cast<const uchar *>(sink.frames[k].constData());
            return QColor(b[0], b[1], b[2]);
        };
        QColor c = colourAt0(i - 1);
        int n = 0;
        for (; c != colourAt0(i) && n < 400; ++n)
            c = stepHueColor(c, false, 9);
        QVERIFY(n < 400);
        steps.push_back(n);
    }
    std::sort(steps.begin(), steps.end());
    QVERIFY2(steps[steps.size() / 2] >= 3 && steps.back() <= 8, qPrintable(QString::number(steps[steps.size() / 2])));
    e.setShowOnScreen(true);
    QVERIFY(e.isZoneTickerRunning(0) && e.isUiTickerRunning());
    e.stopAllThreads();
}

QTEST_MAIN(tst_mouseLightDealMain)
#include "lighteng_tst_mouseEngine.moc"
