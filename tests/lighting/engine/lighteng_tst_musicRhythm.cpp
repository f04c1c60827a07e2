// The music effect inside the keyboard engine, without any audio: the
// spread of columns over bands, band levels and their bars, the buffering
// rhythm, the fade and melt, the switch and the output watch, against a
// stand-in for the capture and analysis.

#include "lighting/engine/lightColorTable.h"
#include "lighting/engine/lightMusicInput.h"
#include "lighting/music/FrequencySpectrum.h"
#include "tests/lighting/engine/lightFrameSim.h"

#include <QtTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

class fakeMusicInput : public lightMusicInput
{
public:
    int startCapture() override
    {
        ++starts;
        capturing = !startFails;
        return startFails ? -1 : 0;
    }
    void stopCapture() override
    {
        ++stops;
        capturing = false;
    }
    bool isCapturing() const override { return capturing; }
    void calculate(const QByteArray &buffer) override
    {
        analysed.append(buffer);
        if (onCalculate)
            onCalculate(buffer);
    }
    void cancelCalculation() override { ++cancels; }
    QString outputDeviceName() override { return name; }

    int starts = 0;
    int stops = 0;
    int cancels = 0;
    bool capturing = false;
    bool startFails = false;
    QString name;
    QVector<QByteArray> analysed;
    std::function<void(const QByteArray &)> onCalculate;
};

// A spectrum with the given (frequency, amplitude) elements.
FrequencySpectrum spectrumOf(const QVector<QPair<double, double>> &elements)
{
    FrequencySpectrum s(4096);
    for (int i = 0; i < elements.size(); ++i) {
        s[2 + i].frequency = elements[i].first;
        s[2 + i].amplitude = elements[i].second;
        s[2 + i].clipped = elements[i].second >= 1.0;
    }
    return s;
}

// A running music effect on a fresh engine with a stand-in input.
struct musicSim
{
    explicit musicSim(int keyCount = 104, const QString &device = QString(), int bands = 11,
                      int direction = 2, int modeType = 0, QColor background = QColor(0, 0, 0))
        : sim(keyCount)
    {
        sim.engine->setDeviceName(device);
        sim.engine->setMusicInput(&input);
        sim.engine->initMusicalRhythm(keyCount, bands, 30.0, 930.0);
        lightSetting s;
        s.type = 100;
        s.direction = direction;
        s.modeType = modeType;
        s.colour = QColor(255, 0, 0);
        s.background = background;
        sim.apply(s);
        sim.engine->setMusicalRhythmEnabled(true);
        sim.engine->resetMusicBuffering();
    }
    ~musicSim() { sim.engine->setMusicInput(nullptr); }

    lightDealMain &engine() { return *sim.engine; }
    // Rows lit (spare != 0) in a column, counted from the bottom.
    int litRows(int column) const
    {
        int n = 0;
        for (int r = 0; r < 6; ++r)
            if (sim.state(r, column).spare != 0)
                ++n;
        return n;
    }

    fakeMusicInput input;
    lightFrameSim sim;
};

int messagesOf(const QString &needle, const std::function<void()> &action)
{
    static QString s_needle;
    static int s_count;
    s_needle = needle;
    s_count = 0;
    const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &msg) {
                if (msg.contains(s_needle))
                    ++s_count;
            });
    action();
    qInstallMessageHandler(previous);
    return s_count;
}

} // namespace

class lighteng_tst_musicRhythm : public QObject
{
    Q_OBJECT
private slots:
    void bandColumns_data();
    void bandColumns();
    void levels_data();
    void levels();
    void bandEdges();
    void topEdgeStaysInTheLastBand();
    void bufferRhythm();
    void oddPacketSizes();
    void switchOnAndRestartAnalyseNoOldAudio();
    void fadeAndMelt();
    void blendOnAColouredBackground();
    void directionThreeHidesTheBars();
    void fullColourWrapsRoundTheTable_data();
    void fullColourWrapsRoundTheTable();
    void kbd61KeysCarryTheTwentyOneKeyColours();
    void switchOnAndOff();
    void offBlanksAndStopsTheWatchAfterTheCaptureEnded();
    void lateSpectraAndPacketsAreIgnored();
    void watchRestartsAStoppedCaptureAndLogsOnce();
    void watchFollowsTheOutputDevice();
    void nothingToHearIsToldOncePerSwitchOn();
    void runPrintsNothingOnStdout();
};

void lighteng_tst_musicRhythm::bandColumns_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("bands");
    QTest::addColumn<QList<int>>("columns");
    QTest::newRow("104 keys") << 104 << "" << 11 << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("87 keys") << 87 << "" << 11 << QList<int>{1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1};
    QTest::newRow("61 keys") << 61 << "" << 11 << QList<int>{1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1};
    QTest::newRow("KBD05: 7 bands") << 104 << "KBD05" << 11 << QList<int>{3, 3, 3, 4, 3, 3, 3};
    QTest::newRow("KBD61: 22 bands over 15 columns") << 61 << "KBD61" << 11
            << QList<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    QTest::newRow("22 bands over 7 columns") << 34 << "" << 22
            << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("0 bands count as 1") << 104 << "" << 0 << QList<int>{22};
    QTest::newRow("negative bands count as 1") << 87 << "" << -3 << QList<int>{18};
}

void lighteng_tst_musicRhythm::bandColumns()
{
    QFETCH(int, keyCount);
    QFETCH(QString, device);
    QFETCH(int, bands);
    QFETCH(QList<int>, columns);
    lightDealMain engine;
    engine.setDeviceName(device);
    engine.initMusicalRhythm(keyCount, bands, 30.0, 930.0);

    QCOMPARE(engine.musicBandCount(), columns.size());
    QList<int> expected = columns;
    while (expected.size() < 22)
        expected.append(0);
    QCOMPARE(engine.musicBandColumns(), expected);

    // Every column 0..21 has a band: the bands' own columns in order, the
    // rest band 0.
    const QMap<int, int> map = engine.musicColumnBands();
    QCOMPARE(map.size(), 22);
    int column = 0;
    for (int band = 0; band < columns.size(); ++band)
        for (int i = 0; i < columns[band]; ++i)
            QCOMPARE(map.value(column++), band);
    for (; column < 22; ++column)
        QCOMPARE(map.value(column), 0);
}

void lighteng_tst_musicRhythm::levels_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<int>("rows");
    QTest::newRow("0.0999") << 0.0999 << 0;
    QTest::newRow("0.1") << 0.1 << 2;
    QTest::newRow("0.2499") << 0.2499 << 2;
    QTest::newRow("0.25") << 0.25 << 3;
    QTest::newRow("0.4") << 0.4 << 4;
    QTest::newRow("0.55") << 0.55 << 5;
    QTest::newRow("0.7") << 0.7 << 6;
    QTest::newRow("1.0") << 1.0 << 6;
    QTest::newRow("0") << 0.0 << 0;
}

void lighteng_tst_musicRhythm::levels()
{
    QFETCH(double, amplitude);
    QFETCH(int, rows);
    musicSim m;
    // 440 Hz is in band 5 (columns 10 and 11 of 104 keys).
    m.engine().onSpectrumChanged(spectrumOf({{440.0, amplitude}, {500.0, amplitude / 2}}));
    QCOMPARE(m.litRows(10), rows);
    QCOMPARE(m.litRows(11), rows);
    QCOMPARE(m.litRows(9), 0);
    QCOMPARE(m.litRows(12), 0);
    if (rows > 0) {
        // The top lit cell fades, the cells below hold.
        QCOMPARE(m.sim.state(6 - rows, 10).ramp, 2);
        QCOMPARE(m.sim.state(6 - rows, 10).level, 255);
        QCOMPARE(m.sim.state(5, 10).spare, rows - 1);
        if (rows > 1)
            QCOMPARE(m.sim.state(5, 10).ramp, 0);
    }
}

void lighteng_tst_musicRhythm::bandEdges()
{
    musicSim m;
    QCOMPARE(m.engine().musicBandIndex(30.0), 0);
    QCOMPARE(m.engine().musicBandIndex(111.8), 0);
    QCOMPARE(m.engine().musicBandIndex(111.9), 1);
    QCOMPARE(m.engine().musicBandIndex(440.0), 5); // 440 Hz is band 5's lower edge, 439 band 4
    QCOMPARE(m.engine().musicBandIndex(439.0), 4);

    // 30 Hz counts for band 0, 930 Hz for nothing, nor does anything below 30.
    m.engine().onSpectrumChanged(spectrumOf({{30.0, 0.8}, {930.0, 1.0}, {29.99, 1.0}}));
    QCOMPARE(m.litRows(0), 6);
    QCOMPARE(m.litRows(1), 6);
    QCOMPARE(m.litRows(20), 0);
    QCOMPARE(m.litRows(21), 0);
    QCOMPARE(m.engine().musicBandAmplitude(0), 0.8);
    QCOMPARE(m.engine().musicBandAmplitude(10), 0.0);
}

void lighteng_tst_musicRhythm::topEdgeStaysInTheLastBand()
{
    // Just below the upper bound the quotient rounds up to the band count.
    const double top = std::nextafter(930.0, 0.0);
    musicSim m;
    QCOMPARE(m.engine().musicBandIndex(top), 10);
    QCOMPARE(m.engine().musicBandIndex(1e9), 10);
    QCOMPARE(m.engine().musicBandIndex(-1e9), 0);
    m.engine().onSpectrumChanged(spectrumOf({{top, 0.75}}));
    QCOMPARE(m.engine().musicBandAmplitude(10), 0.75);
    QCOMPARE(m.litRows(20), 6);

    // No bands at all before initMusicalRhythm: nothing falls anywhere.
    lightDealMain fresh;
    QCOMPARE(fresh.musicBandIndex(500.0), 0);
}

void lighteng_tst_musicRhythm::bufferRhythm()
{
    musicSim m;
    QVector<int> analysedAt;
    int packet = 0;
    m.input.onCalculate = [&](const QByteArray &) { analysedAt.append(packet); };
    QVector<QByteArray> sent;
    for (packet = 1; packet <= 60; ++packet) {
        QByteArray p(1764, char(packet));
        sent.append(p);
        m.engine().onSendCaptureAudioData(p);
    }
    // The first over-full packet (the 10th: 17640 > 16384 bytes), then every
    // tenth over-full one: the buffer refills through packets 11..19, and
    // 20..28 only grow it.
    QCOMPARE(analysedAt, (QVector<int>{10, 29, 48}));
    for (const QByteArray &b : m.input.analysed)
        QCOMPARE(b.size(), 16384);
    // The oldest bytes go: the second analysis starts with packet 11.
    QCOMPARE(m.input.analysed[1].left(1764), sent[10]);
    QCOMPARE(m.input.analysed[0].left(1764), sent[0]);
    // Never more than 16384 bytes and ten packets.
    QVERIFY(m.engine().musicBufferedBytes() <= 16384 + 10 * 1764);
}

void lighteng_tst_musicRhythm::oddPacketSizes()
{
    musicSim m;
    const QList<int> sizes = {0, 1, 3, 17, 1763, 5000, 16385, 2};
    for (int round = 0; round < 20; ++round)
        for (int size : sizes)
            m.engine().onSendCaptureAudioData(QByteArray(size, 'x'));
    m.engine().onSendCaptureAudioData(nullptr, 100);
    const unsigned char bytes[3] = {1, 2, 3};
    m.engine().onSendCaptureAudioData(bytes, -1);
    m.engine().onSendCaptureAudioData(bytes, 3);
    QVERIFY(!m.input.analysed.isEmpty());
    for (const QByteArray &b : m.input.analysed)
        QCOMPARE(b.size(), 16384);
}

void lighteng_tst_musicRhythm::switchOnAndRestartAnalyseNoOldAudio()
{
    musicSim m;
    // Eight packets of old audio, then the effect goes off and on again.
    for (int i = 0; i < 8; ++i)
        m.engine().onSendCaptureAudioData(QByteArray(1764, 'o'));
    m.engine().setMusicalRhythmEnabled(false);
    m.engine().setMusicalRhythmEnabled(true);
    QCOMPARE(m.engine().musicBufferedBytes(), 0);
    m.engine().resetMusicBuffering(); // the counter only
    for (int i = 0; i < 10; ++i)
        m.engine().onSendCaptureAudioData(QByteArray(1764, 'n'));
    QCOMPARE(m.input.analysed.size(), 1);
    QVERIFY(!m.input.analysed[0].contains('o'));

    // A restart for a new output device empties the buffer too.
    m.engine().resetMusicBuffering();
    m.input.name = "sink-a";
    m.engine().onAudioOutputDevListChanging();
    for (int i = 0; i < 8; ++i)
        m.engine().onSendCaptureAudioData(QByteArray(1764, 'o'));
    m.input.name = "sink-b";
    m.engine().onAudioOutputDevListChanging();
    QCOMPARE(m.engine().musicBufferedBytes(), 0);
    for (int i = 0; i < 10; ++i)
        m.engine().onSendCaptureAudioData(QByteArray(1764, 'n'));
    QCOMPARE(m.input.analysed.size(), 2);
    QVERIFY(!m.input.analysed[1].contains('o'));
}

void lighteng_tst_musicRhythm::fadeAndMelt()
{
    musicSim m;
    m.engine().onSpectrumChanged(spectrumOf({{440.0, 0.9}})); // level 5: all six rows of columns 10, 11
    QCOMPARE(m.litRows(10), 6);

    m.sim.tick();
    QCOMPARE(m.sim.state(0, 10).level, 230); // the top fades by 25 a tick
    QCOMPARE(m.sim.state(1, 10).level, 255);
    // Black background: the colour is the bar colour weighted by the level,
    // alpha the level up to 200.
    QCOMPARE(m.sim.cell(0, 10), QColor(229, 0, 0, 200));
    QCOMPARE(m.sim.cell(1, 10), QColor(254, 0, 0, 200));
    QCOMPARE(m.sim.cell(0, 9), QColor(0, 0, 0, 0)); // dark: fully transparent

    m.sim.tick(9);
    QCOMPARE(m.sim.state(0, 10).level, 5);
    QCOMPARE(m.sim.cell(0, 10).alpha(), 5);
    m.sim.tick(); // reaches 0: the cell below starts to fade
    QCOMPARE(m.sim.state(0, 10).level, 0);
    QCOMPARE(m.sim.state(0, 10).ramp, 0);
    QCOMPARE(m.sim.state(1, 10).ramp, 2);
    QCOMPARE(m.sim.state(1, 10).level, 230); // in the same tick: rows go top down
    m.sim.tick(10);
    QCOMPARE(m.sim.state(1, 10).level, 0);
    QCOMPARE(m.sim.state(2, 10).ramp, 2);
    // The whole column has melted after six rows of eleven ticks.
    m.sim.tick(6 * 11);
    for (int r = 0; r < 6; ++r) {
        QCOMPARE(m.sim.state(r, 10).level, 0);
        QCOMPARE(m.sim.cell(r, 10).alpha(), 0);
    }
    // A new spectrum relights the bar.
    m.engine().onSpectrumChanged(spectrumOf({{440.0, 0.3}}));
    QCOMPARE(m.litRows(10), 3);
    QCOMPARE(m.sim.state(3, 10).ramp, 2);
}

void lighteng_tst_musicRhythm::blendOnAColouredBackground()
{
    musicSim m(104, QString(), 11, 2, 0, QColor(0, 0, 255));
    m.engine().onSpectrumChanged(spectrumOf({{440.0, 0.15}})); // level 1: two rows
    m.sim.tick();
    // Lit at 255: (255 * 255 + 0) / 256 red, (0 + 0 * 255) / 256 blue.
    QCOMPARE(m.sim.cell(5, 10), QColor(254, 0, 0, 180));
    // The top lit cell at 230.
    QCOMPARE(m.sim.cell(4, 10), QColor(229, 0, 25 * 255 / 256, 180));
    // Unlit cells show the background.
    QCOMPARE(m.sim.cell(3, 10), QColor(0, 0, 254, 180));
    QCOMPARE(m.sim.cell(5, 0), QColor(0, 0, 254, 180));
}

void lighteng_tst_musicRhythm::directionThreeHidesTheBars()
{
    musicSim hidden(104, QString(), 11, 3);
    QVERIFY(!hidden.engine().isMusicBarsShown());
    hidden.engine().onSpectrumChanged(spectrumOf({{440.0, 1.0}, {100.0, 1.0}}));
    hidden.sim.tick();
    for (int c = 0; c < 22; ++c) {
        QCOMPARE(hidden.litRows(c), 0);
        QCOMPARE(hidden.sim.cell(5, c), QColor(0, 0, 0, 0));
    }
    // The levels are still worked out.
    QCOMPARE(hidden.engine().musicBandAmplitude(5), 1.0);

    musicSim shown(104, QString(), 11, 2);
    QVERIFY(shown.engine().isMusicBarsShown());
    shown.engine().onSpectrumChanged(spectrumOf({{440.0, 1.0}}));
    QCOMPARE(shown.litRows(10), 6);
}

void lighteng_tst_musicRhythm::fullColourWrapsRoundTheTable_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("bands");
    QTest::newRow("22 bands over 7 columns, 34 keys") << 34 << "" << 22;
    QTest::newRow("KBD61, 22 bands") << 61 << "KBD61" << 11;
    QTest::newRow("22 bands on 104 keys") << 104 << "" << 22;
    QTest::newRow("21 keys") << 21 << "" << 22;
    QTest::newRow("11 bands on 104 keys") << 104 << "" << 11;
}

void lighteng_tst_musicRhythm::fullColourWrapsRoundTheTable()
{
    QFETCH(int, keyCount);
    QFETCH(QString, device);
    QFETCH(int, bands);
    musicSim m(keyCount, device, bands, 2, 1);
    QVERIFY(m.engine().isKeyFullColour());
    const lightRgb *table = lightColorTable::rhythmColors;
    int size = 11;
    if (keyCount == 34) {
        table = lightColorTable::rhythmColors34;
    } else if (keyCount == 21) {
        table = lightColorTable::rhythmColors21;
        size = 22;
    }
    const QMap<int, int> map = m.engine().musicColumnBands();
    for (int c = 0; c < 22; ++c) {
        const lightRgb &want = table[map.value(c) % size];
        QCOMPARE(m.sim.own(0, c), QColor(want.r, want.g, want.b));
        QCOMPARE(m.sim.own(5, c), QColor(want.r, want.g, want.b));
    }
}

// KBD61's 21 keys sit in the matrix columns 0 to 3: in full colour its four
// key columns carry the coloured entries of the 21-key table, left to right,
// and a loud sound lights them in those colours.
void lighteng_tst_musicRhythm::kbd61KeysCarryTheTwentyOneKeyColours()
{
    // KBD61's key places (row, column), as its layout gives them.
    const QVector<QPair<int, int>> keys = {
        {0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2},
        {2, 3}, {3, 0}, {3, 1}, {3, 2}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {5, 0}, {5, 2}};
    fakeMusicInput input;
    lightFrameSim sim(21);
    std::vector<std::unique_ptr<fakePaintTarget>> targets;
    for (const auto &k : keys) {
        targets.push_back(std::make_unique<fakePaintTarget>());
        sim.engine->setKeyButton(k.first, k.second, targets.back().get());
    }
    sim.engine->setDeviceName(QStringLiteral("KBD61"));
    sim.engine->setMusicInput(&input);
    sim.engine->initMusicalRhythm(21, 11, 30.0, 930.0);
    lightSetting setting;
    setting.type = 100;
    setting.direction = 2;
    setting.modeType = 1;
    sim.apply(setting);
    sim.engine->setMusicalRhythmEnabled(true);
    // The four lowest bands (one column each) at full loudness.
    sim.engine->onSpectrumChanged(spectrumOf({{50.0, 1.0}, {90.0, 1.0}, {130.0, 1.0}, {170.0, 1.0}}));
    sim.tick();

    const lightRgb *table = lightColorTable::rhythmColors21;
    for (const auto &k : keys) {
        const lightRgb &want = table[18 + k.second];
        QCOMPARE(sim.own(k.first, k.second), QColor(want.r, want.g, want.b));
        // The top key of a bar starts its fade on the tick; the keys under it
        // stay fully lit.
        if (k.first > 0) {
            const QColor shown = sim.rgb(k.first, k.second);
            QVERIFY2(qAbs(shown.red() - want.r) <= 2 && qAbs(shown.green() - want.g) <= 2
                         && qAbs(shown.blue() - want.b) <= 2,
                     qPrintable(QStringLiteral("key %1,%2 shows %3").arg(k.first).arg(k.second).arg(shown.name())));
        }
    }
    sim.engine->setMusicInput(nullptr);
}

void lighteng_tst_musicRhythm::switchOnAndOff()
{
    musicSim m;
    QCOMPARE(m.input.starts, 1);
    QVERIFY(m.input.cancels >= 1);
    QVERIFY(m.engine().isMusicWatchActive());
    // Already capturing: nothing more.
    m.engine().setMusicalRhythmEnabled(true);
    QCOMPARE(m.input.starts, 1);

    m.engine().onSpectrumChanged(spectrumOf({{440.0, 1.0}}));
    m.sim.tick();
    m.engine().setMusicalRhythmEnabled(false);
    QCOMPARE(m.input.stops, 1);
    QVERIFY(!m.engine().isMusicWatchActive());
    for (int c = 0; c < 22; ++c)
        QCOMPARE(m.sim.cell(5, c), QColor(0, 0, 0, 0));

    // Rapid toggling keeps one capture at most and ends switched off.
    for (int i = 0; i < 50; ++i) {
        m.engine().setMusicalRhythmEnabled(true);
        m.engine().setMusicalRhythmEnabled(false);
    }
    QCOMPARE(m.input.starts, 51);
    QCOMPARE(m.input.stops, 51);
    QVERIFY(!m.input.capturing);
    QVERIFY(!m.engine().isMusicWatchActive());

    // No input at all: switching does nothing harmful.
    lightDealMain bare;
    bare.setMusicalRhythmEnabled(true);
    bare.onAudioOutputDevListChanging();
    bare.onSendCaptureAudioData(QByteArray(20000, 'x'));
    bare.setMusicalRhythmEnabled(false);
}

void lighteng_tst_musicRhythm::offBlanksAndStopsTheWatchAfterTheCaptureEnded()
{
    musicSim m;
    m.engine().onSpectrumChanged(spectrumOf({{440.0, 1.0}}));
    m.sim.tick();
    QVERIFY(m.sim.cell(5, 10).alpha() > 0);
    m.input.capturing = false; // the server went away
    m.engine().setMusicalRhythmEnabled(false);
    QVERIFY(!m.engine().isMusicWatchActive());
    QCOMPARE(m.sim.cell(5, 10), QColor(0, 0, 0, 0));
    QCOMPARE(m.input.stops, 0); // nothing to stop
    QVERIFY(!m.engine().isMusicalRhythmEnabled());
}

void lighteng_tst_musicRhythm::lateSpectraAndPacketsAreIgnored()
{
    musicSim m;
    m.engine().setMusicalRhythmEnabled(false);
    m.engine().onSpectrumChanged(spectrumOf({{440.0, 1.0}}));
    QCOMPARE(m.litRows(10), 0);
    QCOMPARE(m.engine().musicBandAmplitude(5), 0.0);
    for (int i = 0; i < 20; ++i)
        m.engine().onSendCaptureAudioData(QByteArray(1764, 'x'));
    QCOMPARE(m.engine().musicBufferedBytes(), 0);
    QVERIFY(m.input.analysed.isEmpty());
}

void lighteng_tst_musicRhythm::watchRestartsAStoppedCaptureAndLogsOnce()
{
    musicSim m;
    m.input.capturing = false; // ended on its own
    m.input.startFails = true;
    const int lines = messagesOf("audio capture has stopped", [&] {
        for (int i = 0; i < 5; ++i)
            m.engine().onAudioOutputDevListChanging();
    });
    QCOMPARE(lines, 1);
    QCOMPARE(m.input.starts, 1 + 5);

    // The server is back: the next tick captures again.
    m.input.startFails = false;
    m.engine().onAudioOutputDevListChanging();
    QVERIFY(m.input.capturing);
    QCOMPARE(m.input.starts, 7);
    // A later outage is reported again.
    m.input.capturing = false;
    m.input.startFails = true;
    QCOMPARE(messagesOf("audio capture has stopped", [&] { m.engine().onAudioOutputDevListChanging(); }), 1);

    // Switched off: the watch does nothing.
    m.engine().setMusicalRhythmEnabled(false);
    const int starts = m.input.starts;
    m.engine().onAudioOutputDevListChanging();
    QCOMPARE(m.input.starts, starts);
}

// With no sound server the engine says so once when the effect is switched
// on, not again on the watch's retries, and again after the next switch-on.
void lighteng_tst_musicRhythm::nothingToHearIsToldOncePerSwitchOn()
{
    fakeMusicInput input;
    input.startFails = true;
    lightFrameSim sim(104);
    sim.engine->setMusicInput(&input);
    QSignalSpy told(sim.engine.get(), &lightDealMain::sigMusicInputUnavailable);
    sim.engine->setMusicalRhythmEnabled(true);
    QCOMPARE(told.count(), 1);
    for (int i = 0; i < 3; ++i)
        sim.engine->onAudioOutputDevListChanging();
    QCOMPARE(told.count(), 1);
    sim.engine->setMusicalRhythmEnabled(true);   // the same selection again
    QCOMPARE(told.count(), 1);

    sim.engine->setMusicalRhythmEnabled(false);
    sim.engine->setMusicalRhythmEnabled(true);
    QCOMPARE(told.count(), 2);

    // A capture that starts, then ends on its own, is told at the watch.
    sim.engine->setMusicalRhythmEnabled(false);
    input.startFails = false;
    sim.engine->setMusicalRhythmEnabled(true);
    QCOMPARE(told.count(), 2);
    input.capturing = false;
    input.startFails = true;
    sim.engine->onAudioOutputDevListChanging();
    QCOMPARE(told.count(), 3);
    sim.engine->setMusicalRhythmEnabled(false);
    sim.engine->setMusicInput(nullptr);
}

void lighteng_tst_musicRhythm::watchFollowsTheOutputDevice()
{
    musicSim m;
    m.input.name = "sink-a";
    m.engine().onAudioOutputDevListChanging(); // the first tick only records
    QCOMPARE(m.input.starts, 1);
    m.engine().onAudioOutputDevListChanging();
    QCOMPARE(m.input.starts, 1);

    m.input.name = "sink-b";
    m.engine().onAudioOutputDevListChanging();
    QCOMPARE(m.input.stops, 1);
    QCOMPARE(m.input.starts, 2);
    m.engine().onAudioOutputDevListChanging();
    QCOMPARE(m.input.starts, 2);

    // No answer, or a garbled name: no decision.
    m.input.name.clear();
    m.engine().onAudioOutputDevListChanging();
    m.input.name = QString(QChar(0xFFFD)) + "x";
    m.engine().onAudioOutputDevListChanging();
    QCOMPARE(m.input.starts, 2);
    m.input.name = "sink-b";
    m.engine().onAudioOutputDevListChanging();
    QCOMPARE(m.input.starts, 2);
}

// A run writes nothing on the program's standard output (a line per
// analysis would fill a terminal or a journal).
void lighteng_tst_musicRhythm::runPrintsNothingOnStdout()
{
    QTemporaryFile out;
    QVERIFY(out.open());
    fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    QVERIFY(saved >= 0);
    QVERIFY(dup2(out.handle(), STDOUT_FILENO) >= 0);
    int analyses = 0;
    {
        musicSim m;
        for (int packet = 1; packet <= 60; ++packet)
            m.engine().onSendCaptureAudioData(QByteArray(1764, char(packet)));
        m.engine().onSpectrumChanged(spectrumOf({{100.0, 0.5}, {500.0, 0.8}}));
        analyses = m.input.analysed.size();
    }
    fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    QCOMPARE(analyses, 3);
    QFile written(out.fileName());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    QVERIFY2(text.isEmpty(), text.constData());
}

QTEST_GUILESS_MAIN(lighteng_tst_musicRhythm)

#include "lighteng_tst_musicRhythm.moc"
