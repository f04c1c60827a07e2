// The emulated devices' side of the colour stream: keyboards assemble 0x0F
// packets into key and side frames and count whole and torn ones, the mouse
// decodes 0x48, both follow 0x17; the per-command counters, the capped record
// and the control commands that show all of it.

#include "device/hidReportData.h"
#include "emu/hidEmulator.h"
#include "tests/common/openedEmulatedDevice.h"

#include <QtTest>
#include <hidapi/hidapi.h>

namespace {

using hidReport::colourStreamTarget;

// Left plugged at the end.
struct Opened : openedEmulatedDevice
{
    explicit Opened(const std::string &model)
        : openedEmulatedDevice(model, false)
    {
    }
};

// Colours that differ per frame, cell and channel.
std::vector<uint8_t> pattern(int leds, int seed)
{
    // Three bytes per LED, each set to i * 13 + seed * 7 truncated to a byte. With seed 0, cell 0
    // becomes (0, 13, 26), which is the "000d1a" checked in controlCommands.
    std::vector<uint8_t> v(size_t(leds) * 3);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = uint8_t(i * 13 + seed * 7);
    return v;
}

hidReport::colourStreamFrame frameFor(const std::string &model, int seed)
{
    // Being static, each call overwrites the colours of the call before it.
    static std::vector<uint8_t> keys, side;
    keys = pattern(hidReport::streamKeyCells, seed);
    // The side colours use seed + 1, so a frame built with seed 2 leaves side colours equal to
    // pattern(sideLeds, 3). The key and side buffers are filled at full size, and only the model's
    // side LED count is passed on.
    side = pattern(hidReport::streamMaxSideLeds, seed + 1);
    hidReport::colourStreamFrame f;
    hidReport::keyboardColourFrame(keys.data(), side.data(), hidReport::streamSideLedCount(model), &f);
    return f;
}

void addLongStripModel()
{
    // Copies KBD70's model info under a new name and product id, then registers it as another
    // model.
    hidemu::ModelInfo m;
    QVERIFY(hidemu::modelInfo("KBD70", &m));
    m.name = "KBD78";
    m.pid = 0x7878;
    hidemu::addModel(m);
}

} // namespace

class tst_emulatorLights : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { hidemu::unplugAll(); }

    void wholeFramesDecodeToTheirColours_data();
    void wholeFramesDecodeToTheirColours();
    void tornFrames_data();
    void tornFrames();
    void mouseFrames();
    void syncStateAndTime();
    void commandCountsOutliveTheCappedRecord();
    void controlCommands();
};

void tst_emulatorLights::wholeFramesDecodeToTheirColours_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("reports");
    QTest::addColumn<int>("sideLeds");
    QTest::newRow("KBD70: 10 reports") << "KBD70" << 10 << 33;
    QTest::newRow("KBD78 (added): 11 reports") << "KBD78" << 11 << 49;
}

void tst_emulatorLights::wholeFramesDecodeToTheirColours()
{
    QFETCH(QString, model);
    QFETCH(int, reports);
    QFETCH(int, sideLeds);
    addLongStripModel();
    Opened kbd(model.toStdString());
    QVERIFY(kbd.h);
    // Sync is switched on first, so none of the streamed reports count as streaming while sync is
    // off.
    kbd.write(hidReport::lightSync(true));
    // Three frames with seeds 0, 1 and 2; the colours left at the end are those of seed 2.
    for (int seed = 0; seed < 3; ++seed) {
        const hidReport::colourStreamFrame f = frameFor(model.toStdString(), seed);
        QCOMPARE(f.count, reports);
        for (int i = 0; i < f.count; ++i)
            kbd.write(f.reports[i]);
    }
    const hidemu::LightState l = hidemu::lightState(kbd.id);
    QCOMPARE(l.sideLeds, sideLeds);
    QCOMPARE(l.keyFramesWhole, uint64_t(3));
    QCOMPARE(l.sideFramesWhole, uint64_t(3));
    QCOMPARE(l.framesWhole, uint64_t(3));
    QCOMPARE(l.keyFramesTorn + l.sideFramesTorn + l.badPackets + l.streamWhileSyncOff, uint64_t(0));
    QVERIFY(l.keyColours == pattern(hidReport::streamKeyCells, 2));
    QVERIFY(l.sideColours == pattern(sideLeds, 3));
    QVERIFY(l.lastFrameStartNs > 0 && l.lastFrameStartNs <= l.lastSideFrameNs);
    // One report for the sync switch plus each frame's reports; for KBD70 that is 1 + 3 * 10 = 31.
    QCOMPARE(l.decodedReports, uint64_t(1 + 3 * reports));
}

void tst_emulatorLights::tornFrames_data()
{
    // Each step is a report index of the frame (0..9 for KBD70: keys 0..7,
    // side 8..9); -1 is a 0x0F with a wrong colour byte count.
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("keyWhole");
    QTest::addColumn<int>("keyTorn");
    QTest::addColumn<int>("sideWhole");
    QTest::addColumn<int>("sideTorn");
    QTest::addColumn<int>("framesWhole");
    // A complete frame is appended to every row, so each run ends on a whole frame and the final
    // key colours are known.
    const QList<int> whole{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    // The packet 0 of the appended frame cuts off the three-packet key frame (one torn). The
    // appended frame then completes, giving one whole key, side and combined frame.
    QTest::newRow("cut after three key packets") << (QList<int>{0, 1, 2} + whole) << 1 << 1 << 1 << 0 << 1;
    // Packets 0..7 make a whole key frame. The side frame begun by packet 8 is torn by the next
    // packet 0, so there are two whole key frames but only one combined frame.
    QTest::newRow("side frame cut by the next frame") << (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} + whole)
                                                       << 2 << 0 << 1 << 1 << 1;
    QTest::newRow("key packet skipped, rest ignored until packet 0")
        << (QList<int>{0, 1, 3, 4, 5, 6, 7} + whole) << 1 << 1 << 1 << 0 << 1;
    // Packets 8 and 9 still form a whole side frame, giving two whole side frames, while the
    // combined count stays at the single complete frame.
    QTest::newRow("tail without its start") << (QList<int>{5, 6, 7, 8, 9} + whole) << 1 << 1 << 2 << 0 << 1;
    QTest::newRow("side packet breaks off a key frame") << (QList<int>{0, 1, 8, 9} + whole) << 1 << 1 << 2 << 0 << 1;
    QTest::newRow("bad packet tears") << (QList<int>{0, 1, -1} + whole) << 1 << 1 << 1 << 0 << 1;
    // A key frame with no side frame after it counts as a whole key frame but not as a whole
    // combined frame.
    QTest::newRow("only the key frame") << (QList<int>{0, 1, 2, 3, 4, 5, 6, 7} + whole) << 2 << 0 << 1 << 0 << 1;
}

void tst_emulatorLights::tornFrames()
{
    QFETCH(QList<int>, steps);
    QFETCH(int, keyWhole);
    QFETCH(int, keyTorn);
    QFETCH(int, sideWhole);
    QFETCH(int, sideTorn);
    QFETCH(int, framesWhole);
    Opened kbd("KBD70");
    const hidReport::colourStreamFrame f = frameFor("KBD70", 1);
    for (int step : steps) {
        if (step >= 0) {
            kbd.write(f.reports[step]);
        } else {
            // A copy of report 2 with byte 5 overwritten, which the decoder must reject as a bad
            // packet.
            hidReportData bad = f.reports[2];
            bad[5] = 18;
            kbd.write(bad);
        }
    }
    const hidemu::LightState l = hidemu::lightState(kbd.id);
    QCOMPARE(int(l.keyFramesWhole), keyWhole);
    QCOMPARE(int(l.keyFramesTorn), keyTorn);
    QCOMPARE(int(l.sideFramesWhole), sideWhole);
    QCOMPARE(int(l.sideFramesTorn), sideTorn);
    QCOMPARE(int(l.framesWhole), framesWhole);
    QCOMPARE(int(l.badPackets), steps.contains(-1) ? 1 : 0);
    // The colours are those of the last whole frame.
    QVERIFY(l.keyColours == pattern(hidReport::streamKeyCells, 1));
}

void tst_emulatorLights::mouseFrames()
{
    Opened mouse("MSE01");
    // Of the three reports after sync, only the first is a good frame. The altered copy counts as
    // one bad report, and the keyboard packet is counted neither as bad nor as a key frame.
    const std::vector<uint8_t> rgb = pattern(hidReport::mouseStreamLeds, 4);
    mouse.write(hidReport::lightSync(true));
    mouse.write(hidReport::mouseColourStream(rgb.data()));
    hidReportData shortOne = hidReport::mouseColourStream(rgb.data());
    shortOne[5] = 53;
    mouse.write(shortOne);
    // A keyboard packet means nothing to the mouse.
    mouse.write(frameFor("KBD70", 0).reports[0]);
    const hidemu::LightState l = hidemu::lightState(mouse.id);
    QCOMPARE(l.mouseFrames, uint64_t(1));
    QCOMPARE(l.mouseBadReports, uint64_t(1));
    QVERIFY(l.mouseColours == rgb);
    QCOMPARE(l.keyFramesWhole + l.keyFramesTorn, uint64_t(0));
    QCOMPARE(l.sideLeds, 0);
}

void tst_emulatorLights::syncStateAndTime()
{
    Opened kbd("KBD70");
    hidemu::LightState l = hidemu::lightState(kbd.id);
    QVERIFY(!l.syncOn);
    // A freshly plugged device has sync off and a zero change time.
    QCOMPARE(l.syncChangedNs, int64_t(0));

    // This report and the one after sync goes off make the two counted in streamWhileSyncOff.
    kbd.write(frameFor("KBD70", 0).reports[0]);   // streamed before sync was switched on
    kbd.write(hidReport::lightSync(true));
    const int64_t onAt = hidemu::lightState(kbd.id).syncChangedNs;
    QVERIFY(onAt > 0);
    kbd.write(hidReport::lightSync(true));         // the repetition keeps the time it changed
    l = hidemu::lightState(kbd.id);
    QVERIFY(l.syncOn);
    QCOMPARE(l.syncChangedNs, onAt);
    // The time of the last sync report still advances with the repeat.
    QVERIFY(l.lastSyncNs > onAt);
    QCOMPARE(l.syncOnReports, uint64_t(2));

    kbd.write(hidReport::lightSync(false));
    kbd.write(frameFor("KBD70", 0).reports[0]);
    l = hidemu::lightState(kbd.id);
    QVERIFY(!l.syncOn);
    QVERIFY(l.syncChangedNs > onAt);
    QCOMPARE(l.syncOffReports, uint64_t(1));
    QCOMPARE(l.streamWhileSyncOff, uint64_t(2));

    // The counters go back to zero; the state stays.
    QVERIFY(hidemu::resetLightCounters(kbd.id));
    l = hidemu::lightState(kbd.id);
    QVERIFY(!l.syncOn);
    QCOMPARE(l.syncOffReports + l.streamWhileSyncOff + l.decodedReports, uint64_t(0));
    // An unknown device id makes the reset fail.
    QVERIFY(!hidemu::resetLightCounters(999));
}

void tst_emulatorLights::commandCountsOutliveTheCappedRecord()
{
    Opened kbd("KBD70");
    const hidReport::colourStreamFrame f = frameFor("KBD70", 0);
    const int frames = 2100;   // 21,000 reports, a little over a minute of streaming
    for (int n = 0; n < frames; ++n)
        for (int i = 0; i < f.count; ++i)
            QCOMPARE(hid_write(kbd.h, f.reports[i].bytes(), 64), 64);
    kbd.write(hidReport::lightSync(true));
    // 2100 * 10 + 1 = 21001 reports. The record of received reports is capped at no more than
    // 20000, while receivedCount and the per-command counts still cover all of them.
    const size_t total = size_t(frames * f.count + 1);
    QCOMPARE(hidemu::receivedCount(kbd.id), total);
    QVERIFY(hidemu::received(kbd.id).size() < total);
    QVERIFY(hidemu::received(kbd.id).size() <= 20000);
    const std::map<int, uint64_t> counts = hidemu::commandCounts(kbd.id);
    QCOMPARE(counts.at(HID_CMD_COLOUR_STREAM), uint64_t(frames * f.count));
    QCOMPARE(counts.at(HID_CMD_LIGHT_SYNC), uint64_t(1));
    QCOMPARE(hidemu::lightState(kbd.id).framesWhole, uint64_t(frames));
}

void tst_emulatorLights::controlCommands()
{
    Opened kbd("KBD70");
    // Suffix that aims each control command at this keyboard.
    const std::string at = " @" + std::to_string(kbd.id);
    kbd.write(hidReport::lightSync(true));
    const hidReport::colourStreamFrame f = frameFor("KBD70", 0);
    for (int i = 0; i < f.count; ++i)
        kbd.write(f.reports[i]);

    const QString lights = QString::fromStdString(hidemu::execute("lights" + at));
    QVERIFY2(lights.contains(QLatin1String("sync on since ")), qPrintable(lights));
    QVERIFY2(lights.contains(QLatin1String("key frames: whole 1, torn 0")), qPrintable(lights));
    QVERIFY2(lights.contains(QLatin1String("side frames: whole 1, torn 0 (33 LEDs)")), qPrintable(lights));
    // The plain "lights" report leaves out the colour dump that "lights colours" adds.
    QVERIFY(!lights.contains(QLatin1String("keys (")));

    const QStringList colours = QString::fromStdString(hidemu::execute("lights colours" + at)).split('\n');
    const int keysAt = colours.indexOf(QStringLiteral("keys (6 rows of 22, rrggbb):"));
    QVERIFY(keysAt >= 0);
    // Cell 0 is (0, 13, 26) and every row holds 22 cells.
    QVERIFY(colours[keysAt + 1].startsWith(QLatin1String("  000d1a ")));
    // Splitting on spaces drops the leading indent, leaving exactly the 22 cells of the row.
    QCOMPARE(colours[keysAt + 1].split(' ', Qt::SkipEmptyParts).size(), 22);

    const QString counts = QString::fromStdString(hidemu::execute("counts" + at));
    // Counts are listed by command byte in hex: ten 0x0F stream reports and one 0x17 sync report.
    QVERIFY2(counts.contains(QLatin1String("0f 10\n")) && counts.contains(QLatin1String("17 1\n")), qPrintable(counts));

    // After the reset, the frame counters read zero again.
    QCOMPARE(hidemu::execute("lights reset" + at), std::string("ok\n"));
    QVERIFY(QString::fromStdString(hidemu::execute("lights" + at)).contains(QLatin1String("key frames: whole 0,")));
    // An unknown subcommand and an unknown device both give a reply that begins with "error:".
    QCOMPARE(QString::fromStdString(hidemu::execute("lights bogus" + at)).left(6), QStringLiteral("error:"));
    QCOMPARE(QString::fromStdString(hidemu::execute("lights @999")).left(6), QStringLiteral("error:"));
    QVERIFY(QString::fromStdString(hidemu::execute("help")).contains(QLatin1String("lights [colours|reset]")));

    // A mouse reports its own frame counters, both zero before any stream.
    Opened mouse("MSE01");
    QVERIFY(QString::fromStdString(hidemu::execute("lights @" + std::to_string(mouse.id)))
                .contains(QLatin1String("mouse frames: 0, bad 0")));
}

QTEST_GUILESS_MAIN(tst_emulatorLights)
#include "emu_tst_emulatorLights.moc"
