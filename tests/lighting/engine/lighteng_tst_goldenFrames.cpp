// The key and side frames of the lighting engine, byte for byte, against
// frames recorded from the engine: every effect in both colour modes, dimmed
// and at full brightness, several directions, with key presses for the
// reactive ones. Each case runs 40 frames; the record holds a checksum over
// all 40 and the last frame's bytes (red, green, blue, alpha of every cell).
// Any change to the colour arithmetic that moves a single byte of a frame
// shows here.
//
// The record (goldenFrames.inc beside this file) is written anew with
//   ZELVIK_GOLDEN_FRAMES_OUT=path build/bin/lighteng_tst_goldenFrames
// which only belongs after a change that is meant to change the frames.

#include "lighting/engine/lightDealMain.h"
#include "tests/lighting/engine/lightFrameSim.h"

#include <QFile>
#include <QtTest>

#include <memory>
#include <vector>

struct lightSideTestAccess
{
    static void setSideRunning(lightDealMain &e, bool on) { e.sideEffectRunning = on; }
};

namespace {

struct recordedFrames
{
    const char *name;
    const char *checksum;
    const char *lastFrame;
};

const recordedFrames kRecorded[] = {
#include "tests/lighting/engine/goldenFrames.inc"
};

constexpr int kFrames = 40;

struct frameCase
{
    QString name;
    bool side;
    int type;
    int modeType;
    int brightness;
    int direction;
    QColor colour;
    QColor background;
    bool ring;
};

QString caseName(bool side, int type, int modeType, int brightness, int direction, bool darkBackground, bool ring)
{
    return QStringLiteral("%1 %2%3 %4 brightness %5 direction %6 %7")
            .arg(side ? QStringLiteral("side") : QStringLiteral("keys"))
            .arg(type)
            .arg(ring ? QStringLiteral(" ring") : QString())
            .arg(modeType ? QStringLiteral("full") : QStringLiteral("single"))
            .arg(brightness)
            .arg(direction)
            .arg(darkBackground ? QStringLiteral("black") : QStringLiteral("background"));
}

std::vector<frameCase> allCases()
{
    std::vector<frameCase> cases;
    const QColor colour(255, 64, 0);
    const QColor black(0, 0, 0);
    const QColor background(0, 0, 40);
    auto add = [&](bool side, int type, int modeType, int brightness, int direction, bool dark, bool ring = false) {
        cases.push_back({caseName(side, type, modeType, brightness, direction, dark, ring), side, type, modeType,
                         brightness, direction, colour, dark ? black : background, ring});
    };
    // Every key effect, both colour modes, dimmed over black and at full
    // brightness over a background.
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16})
        for (int modeType : {0, 1}) {
            add(false, type, modeType, 1, 0, true);
            add(false, type, modeType, 4, 0, false);
        }
    add(false, 8, 1, 2, 0, true, true); // Ripple's ring form
    add(false, 8, 0, 4, 1, false, true);
    // The hue walks in every direction and at every brightness.
    for (int direction = 1; direction <= 5; ++direction)
        add(false, 2, 1, direction % 5, direction, true);
    for (int brightness = 0; brightness <= 4; ++brightness)
        add(false, 2, 1, brightness, 0, brightness % 2 == 0);
    add(false, 2, 0, 3, 4, false);
    add(false, 4, 1, 3, 1, true);
    add(false, 3, 1, 0, 1, true);
    // Every side effect, both colour modes, dimmed and not.
    for (int type = 0; type <= 4; ++type)
        for (int modeType : {0, 1}) {
            add(true, type, modeType, 1, 0, true);
            add(true, type, modeType, 4, 1, false);
        }
    return cases;
}

// One case's 40 frames: the FNV-1a checksum over every frame's bytes and the
// last frame's bytes.
struct framesRun
{
    QByteArray checksum;
    QByteArray lastFrame;
};

void appendFrame(QByteArray &out, const QColor *colours, int count)
{
    for (int i = 0; i < count; ++i) {
        const QColor &c = colours[i];
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
        out.append(char(c.alpha()));
        out.append(char(c.isValid() ? 1 : 0));
    }
}

framesRun runCase(const frameCase &fc)
{
    auto engine = std::make_unique<lightDealMain>();
    engine->setSpeedAndBrightnessMax(4, 4, 4, 4);
    engine->setLayoutKeyCount(104);
    engine->setModelFlag(fc.ring ? QStringLiteral("M252") : QStringLiteral("N76E"));
    engine->setDeviceName(QStringLiteral("KBD70"));
    int drawn = 0;
    engine->setWaveColorSource([&drawn] { return drawn++ * 3; });
    std::vector<std::unique_ptr<fakePaintTarget>> dots;
    QList<lightPaintTarget *> dotList;
    for (int i = 0; i < 33; ++i) {
        dots.push_back(std::make_unique<fakePaintTarget>());
        dotList << dots.back().get();
    }
    engine->setSideLedButtons(dotList);
    engine->setSideLightEnabled(true);

    const int p[14] = {fc.side ? 1 : 0,
                       fc.type,
                       fc.brightness,
                       2,
                       fc.colour.red(),
                       fc.colour.green(),
                       fc.colour.blue(),
                       fc.background.red(),
                       fc.background.green(),
                       fc.background.blue(),
                       fc.direction,
                       fc.modeType,
                       0,
                       0};
    if (fc.side) {
        engine->storeSideLightData(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11],
                                   p[12], p[13]);
        engine->initSideLightMode();
        lightSideTestAccess::setSideRunning(*engine, true);
    } else {
        engine->storeKeyboardLightData(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11],
                                       p[12], p[13]);
        engine->initKeyboardLightMode();
        lightEngineTestAccess::setKeyRunning(*engine, true);
    }

    quint32 hash = 2166136261u;
    QByteArray frame;
    for (int tick = 0; tick < kFrames; ++tick) {
        if (!fc.side && (tick == 0 || tick == 3 || tick == 9 || tick == 21)) {
            engine->triggerKeyReaction((tick * 2) % 6, (tick * 5 + 3) % 22);
            engine->triggerKeyReaction(5 - tick % 6, 21 - tick % 22);
        }
        frame.clear();
        if (fc.side) {
            engine->onDviceUpdateAllSideLightColor();
            appendFrame(frame, engine->sideColorFrame(), lightDealMain::kSideLeds);
        } else {
            engine->onDviceUpdateAllKeyColor();
            appendFrame(frame, engine->keyColorFrame(), lightDealMain::kCells);
        }
        for (char byte : frame) {
            hash ^= quint8(byte);
            hash *= 16777619u;
        }
    }
    return {QByteArray::number(hash, 16), frame.toHex()};
}

} // namespace

class tst_goldenFrames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void framesAsRecorded_data();
    void framesAsRecorded();
};

void tst_goldenFrames::initTestCase()
{
    const QByteArray out = qgetenv("ZELVIK_GOLDEN_FRAMES_OUT");
    if (out.isEmpty())
        return;
    QFile file(QString::fromLocal8Bit(out));
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    file.write("// Recorded by lighteng_tst_goldenFrames (ZELVIK_GOLDEN_FRAMES_OUT): name, checksum of\n"
               "// 40 frames, the last frame as red, green, blue, alpha, valid of each cell.\n");
    for (const frameCase &fc : allCases()) {
        const framesRun run = runCase(fc);
        file.write("{\"" + fc.name.toUtf8() + "\", \"" + run.checksum + "\",\n \"" + run.lastFrame + "\"},\n");
    }
    QVERIFY(file.flush());
    QSKIP("record written; nothing compared");
}

void tst_goldenFrames::framesAsRecorded_data()
{
    QTest::addColumn<int>("index");
    const std::vector<frameCase> cases = allCases();
    for (int i = 0; i < int(cases.size()); ++i)
        QTest::newRow(qPrintable(cases[i].name)) << i;
}

void tst_goldenFrames::framesAsRecorded()
{
    QFETCH(int, index);
    const frameCase fc = allCases()[index];
    const recordedFrames *recorded = nullptr;
    for (const recordedFrames &r : kRecorded)
        if (fc.name == QLatin1String(r.name))
            recorded = &r;
    QVERIFY2(recorded, "no recorded frames for this case");
    const framesRun run = runCase(fc);
    const QByteArray expected(recorded->lastFrame);
    if (run.lastFrame != expected) {
        // The first cell that differs, as red, green, blue, alpha, valid.
        constexpr int cellHex = 10;
        int cell = 0;
        while ((cell + 1) * cellHex <= expected.size() && run.lastFrame.mid(cell * cellHex, cellHex)
                                                              == expected.mid(cell * cellHex, cellHex))
            ++cell;
        QFAIL(qPrintable(QStringLiteral("last frame differs from cell %1 on: %2 instead of %3")
                                 .arg(cell)
                                 .arg(QString::fromLatin1(run.lastFrame.mid(cell * cellHex, cellHex)))
                                 .arg(QString::fromLatin1(expected.mid(cell * cellHex, cellHex)))));
    }
    QCOMPARE(run.checksum, QByteArray(recorded->checksum));
}

QTEST_GUILESS_MAIN(tst_goldenFrames)
#include "lighteng_tst_goldenFrames.moc"
