// The colour stream end to end: the keyboard and mouse engines stream through
// the real keyboard link and HID worker to emulated devices, which assemble
// what arrives. Synchronisation is switched on and off in the device page's
// order.

#include "tests/device/link/linkTestFixture.h"

#include "device/MainHidInterFace.h"
#include "lighting/engine/lightDealMain.h"
#include "lighting/engine/mouseLightDealMain.h"

#include <QtTest>

#include <chrono>
#include <thread>

using namespace linkFixture;

namespace {

// On: key colours cleared, lighting queue enabled, 0x17 on, stream ticker.
void syncOn(lightDealMain &e, MainHidInterFace *hid)
{
    e.clearLed_WaveFullColor_TabSaveUpdateAll();
    hid->setLightStreamEnabled(true);
    e.setLightSynchronize(true);
    e.setSendThreadRunning(true);
}

// Off: lighting queue disabled, stream ticker stopped, 0x17 off, queue cleared.
void syncOff(lightDealMain &e, MainHidInterFace *hid)
{
    hid->setLightStreamEnabled(false);
    e.setSendThreadRunning(false);
    e.setLightSynchronize(false);
    hid->clearLightQueue();
}

QByteArray keyBytes(const lightDealMain &e)
{
    QByteArray out;
    for (int i = 0; i < lightDealMain::kCells; ++i) {
        const QColor c = e.keyColorFrame()[i];
        out.append(char(c.isValid() ? c.red() : 0)).append(char(c.isValid() ? c.green() : 0))
            .append(char(c.isValid() ? c.blue() : 0));
    }
    return out;
}

QByteArray toBytes(const std::vector<uint8_t> &v)
{
    return QByteArray(reinterpret_cast<const char *>(v.data()), int(v.size()));
}

int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Stands between an engine and the worker: notes when each frame the worker
// accepted was built.
class timingSink : public QObject, public lightStreamSink
{
public:
    explicit timingSink(MainHidInterFace *hid) : m_hid(hid) {}
    int offerKeyboardColourFrame(const uint8_t *keyRgb, const uint8_t *sideRgb) override
    {
        const int64_t built = nowNs();
        const int result = m_hid->offerKeyboardColourFrame(keyRgb, sideRgb);
        ++offered;
        if (result == 0)
            acceptedAt << built;
        return result;
    }
    int offerMouseColourFrame(const uint8_t *rgb) override { return m_hid->offerMouseColourFrame(rgb); }
    int queueLightSync(bool on) override { return m_hid->queueLightSync(on); }
    int offered = 0;
    QList<int64_t> acceptedAt;

private:
    MainHidInterFace *m_hid;
};

} // namespace

class tst_lightStream : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { QCOMPARE(hidemu::misuseCount(), 0); }
    void keyboardStreamsWholeFramesWhileSyncIsOn_data();
    void keyboardStreamsWholeFramesWhileSyncIsOn();
    void slowKeyboardGetsFewerWholeFramesWithoutBacklog();
    void sendTickerStartsOnce();
    void hiddenStreamGoesOnWithTheGuiThreadBusy();
    void unplugMidStreamSendsNothingMore_data();
    void unplugMidStreamSendsNothingMore();
    void mouseStreamsOneReportPerFrame();
    void mouseButtonsDriveTheStream();
};

void tst_lightStream::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A keyboard with a long side strip, never shipped: 11 reports a frame.
    hidemu::ModelInfo m;
    QVERIFY(hidemu::modelInfo("KBD70", &m));
    m.name = "KBD78";
    m.pid = 0x7878;
    hidemu::addModel(m);
    DDataManager::getInstance()->setHidSupportList(emuFixture::supportList());
}

void tst_lightStream::keyboardStreamsWholeFramesWhileSyncIsOn_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("reports");
    QTest::addColumn<bool>("waitForRepetition");
    QTest::newRow("KBD70") << "KBD70" << 10 << true;
    QTest::newRow("KBD78 (added)") << "KBD78" << 11 << false;
}

void tst_lightStream::keyboardStreamsWholeFramesWhileSyncIsOn()
{
    QFETCH(QString, model);
    QFETCH(int, reports);
    QFETCH(bool, waitForRepetition);
    openedLink k;
    QVERIFY(k.open(model.toLatin1().constData()));
    MainHidInterFace *hid = k.link->getMainHidInterFace();
    lightDealMain engine;
    engine.setDeviceName(model);
    engine.setSpeedAndBrightnessMax(4, 4, 4, 4);
    engine.setHidInterface(hid);
    engine.setKeyboardLightData(0, 2, 4, 4, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0);   // full-colour Wave, top speed
    hidemu::resetLightCounters(k.id);
    hidemu::clearReceived(k.id);

    const int64_t switchedOn = nowNs();
    syncOn(engine, hid);
    QTRY_VERIFY(hidemu::lightState(k.id).syncOn);
    QTRY_VERIFY_WITH_TIMEOUT(hidemu::lightState(k.id).framesWhole >= 8, 30000);
    // 0x17 on came at once, before the first colour report (the stream's
    // first tick, 30 ms on), not with the repetition.
    const auto first = emuFixture::receivedWith(k.id, HID_CMD_LIGHT_SYNC).first();
    QVERIFY(first.steadyNs >= switchedOn);
    QVERIFY(first.steadyNs < emuFixture::receivedWith(k.id, HID_CMD_COLOUR_STREAM).first().steadyNs);

    // Frozen colours (frame tickers stopped): what the device decodes is
    // what the engine holds.
    engine.stopFrameThreads();
    const uint64_t before = hidemu::lightState(k.id).framesWhole;
    QTRY_VERIFY(hidemu::lightState(k.id).framesWhole >= before + 2);
    QCOMPARE(toBytes(hidemu::lightState(k.id).keyColours), keyBytes(engine));

    if (waitForRepetition) {
        // The repetition every 3000 ms: waits for the second 0x17, then
        // measures the period between the two. A busy machine only makes
        // it longer; it is held from above in the stream's 30 ms ticks,
        // which a busy machine only makes fewer: the frames written between
        // the two, 100 on time, 200 for a period twice as long.
        QTRY_VERIFY_WITH_TIMEOUT(emuFixture::receivedWith(k.id, HID_CMD_LIGHT_SYNC).size() >= 2, 10000);
        const auto syncs = emuFixture::receivedWith(k.id, HID_CMD_LIGHT_SYNC);
        const int64_t gapMs = (syncs[1].steadyNs - syncs[0].steadyNs) / 1000000;
        int between = 0;
        for (const auto &r : emuFixture::receivedWith(k.id, HID_CMD_COLOUR_STREAM))
            between += r.steadyNs > syncs[0].steadyNs && r.steadyNs < syncs[1].steadyNs;
        const QString figures = QString("%1 ms, %2 frames").arg(gapMs).arg(between / reports);
        QVERIFY2(gapMs >= 2700, qPrintable(figures));
        QVERIFY2(between / reports < 3500 / 30, qPrintable(figures));
    }

    syncOff(engine, hid);
    // Stopped at the source; once the 0x17 off and whatever the worker may
    // still write are written, nothing may follow.
    QVERIFY(!engine.isSendTickerRunning() && !engine.isStreamHandedOver());
    QVERIFY(emuFixture::handedCommandsWritten(hid));
    const hidemu::LightState l = hidemu::lightState(k.id);
    QCOMPARE(l.keyFramesTorn + l.sideFramesTorn + l.badPackets, uint64_t(0));
    QCOMPARE(l.syncOffReports, uint64_t(1));
    QCOMPARE(l.streamWhileSyncOff, uint64_t(0));
    QVERIFY(!l.syncOn);
    // Every 0x0F came in whole frames, in order, before the 0x17 off.
    const auto all = hidemu::received(k.id);
    int colourReports = 0;
    bool offSeen = false;
    for (const auto &r : all) {
        if (r.data[1] == HID_CMD_LIGHT_SYNC && r.data[6] == 0)
            offSeen = true;
        if (r.data[1] == HID_CMD_COLOUR_STREAM) {
            QVERIFY(!offSeen);
            ++colourReports;
        }
    }
    QVERIFY(offSeen);
    QVERIFY(colourReports >= int(l.framesWhole) * reports);
    QVERIFY(colourReports < (int(l.framesWhole) + 1) * reports);
}

void tst_lightStream::slowKeyboardGetsFewerWholeFramesWithoutBacklog()
{
    // 5 ms a write: a frame of 10 reports takes 50 ms against a tick every
    // 30 ms. Hidden (nothing painted), the stream's ticks also run the frames.
    openedLink k;
    QVERIFY(k.open("KBD70"));
    MainHidInterFace *hid = k.link->getMainHidInterFace();
    timingSink sink(hid);
    lightDealMain engine;
    engine.setDeviceName(QStringLiteral("KBD70"));
    engine.setSpeedAndBrightnessMax(4, 4, 4, 4);
    engine.setShowOnScreen(false);
    engine.setHidInterface(&sink);
    engine.setKeyboardLightData(0, 2, 4, 4, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0);
    hidemu::setFault(k.id, hidemu::Fault::SlowWrites, 5000);
    hidemu::resetLightCounters(k.id);
    hidemu::clearReceived(k.id);
    syncOn(engine, hid);
    QTRY_VERIFY_WITH_TIMEOUT(sink.acceptedAt.size() >= 12, 30000);
    engine.setSendThreadRunning(false);
    // The last accepted frame is written out before synchronisation goes off.
    QTRY_COMPARE(int(hidemu::lightState(k.id).framesWhole), sink.acceptedAt.size());
    syncOff(engine, hid);

    const hidemu::LightState l = hidemu::lightState(k.id);
    QCOMPARE(l.keyFramesTorn + l.sideFramesTorn + l.badPackets, uint64_t(0));
    QVERIFY2(sink.acceptedAt.size() < sink.offered,
             qPrintable(QString("%1 of %2 accepted").arg(sink.acceptedAt.size()).arg(sink.offered)));
    QList<hidemu::ReceivedReport> written = emuFixture::receivedWith(k.id, HID_CMD_COLOUR_STREAM);
    QCOMPARE(written.size(), sink.acceptedAt.size() * 10);
    std::vector<int64_t> lagsMs;
    for (int f = 0; f < sink.acceptedAt.size(); ++f) {
        // Accepted only once the frame before was down to its last report
        // (taken for hid_write): never more than one frame waits.
        if (f > 0)
            QVERIFY2(written[f * 10 - 2].steadyNs < sink.acceptedAt[f], qPrintable(QString("frame %1").arg(f)));
        lagsMs.push_back((written[f * 10 + 9].steadyNs + 5000000 - sink.acceptedAt[f]) / 1000000);
    }
    // No backlog is the check above (at most one frame waits); the lag is
    // bounded only against a queue that grows with the stream (a dozen
    // frames behind), not against the machine's speed: on a busy machine
    // single writes and sleeps stretch to several frame periods.
    std::sort(lagsMs.begin(), lagsMs.end());
    QVERIFY2(lagsMs[lagsMs.size() / 2] < 600,
             qPrintable(QString("lag median %1 ms, max %2 ms").arg(lagsMs[lagsMs.size() / 2]).arg(lagsMs.back())));
}

void tst_lightStream::sendTickerStartsOnce()
{
    openedLink k;
    QVERIFY(k.open("KBD70"));
    MainHidInterFace *hid = k.link->getMainHidInterFace();
    lightDealMain engine;
    engine.setDeviceName(QStringLiteral("KBD70"));
    engine.setHidInterface(hid);
    hid->setLightStreamEnabled(true);
    // On twice, and off and on again within one interval: one ticker.
    engine.setSendThreadRunning(true);
    engine.setSendThreadRunning(true);
    QTest::qWait(10);
    engine.setSendThreadRunning(false);
    engine.setSendThreadRunning(true);
    QTRY_VERIFY(hidemu::lightState(k.id).framesWhole >= 1);
    const uint64_t start = hidemu::lightState(k.id).framesWhole;
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(600);   // fixed wait: the measured span
    const uint64_t frames = hidemu::lightState(k.id).framesWhole - start;
    // One ticker sends a frame each 30 ms; a second would send twice as many.
    QVERIFY2(frames <= uint64_t(clock.elapsed() * 3 / 60 + 3),
             qPrintable(QString("%1 frames in %2 ms").arg(frames).arg(clock.elapsed())));
    QVERIFY(frames >= 3);
    engine.setSendThreadRunning(false);
}

// Waits for the emulated keyboard's whole frames to reach `count` without
// running the event loop (the GUI thread busy); false at the deadline.
static bool framesReachWithoutEvents(int id, uint64_t count)
{
    QElapsedTimer clock;
    clock.start();
    while (hidemu::lightState(id).framesWhole < count) {
        if (clock.elapsed() > 20000)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void tst_lightStream::hiddenStreamGoesOnWithTheGuiThreadBusy()
{
    // Nothing painted (the window hidden to the tray): the worker's writer
    // computes and writes the frames itself, so they go on while the GUI
    // thread runs no event at all.
    openedLink k;
    QVERIFY(k.open("KBD70"));
    MainHidInterFace *hid = k.link->getMainHidInterFace();
    lightDealMain engine;
    engine.setDeviceName(QStringLiteral("KBD70"));
    engine.setSpeedAndBrightnessMax(4, 4, 4, 4);
    engine.setShowOnScreen(false);
    engine.setHidInterface(hid);
    engine.setKeyboardLightData(0, 2, 4, 4, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0);   // full-colour Wave, top speed
    hidemu::resetLightCounters(k.id);
    hidemu::clearReceived(k.id);
    syncOn(engine, hid);
    QVERIFY(engine.isStreamHandedOver());
    QTRY_VERIFY_WITH_TIMEOUT(hidemu::lightState(k.id).framesWhole >= 2, 30000);

    uint64_t before = hidemu::lightState(k.id).framesWhole;
    const std::vector<uint8_t> coloursBefore = hidemu::lightState(k.id).keyColours;
    QVERIFY(framesReachWithoutEvents(k.id, before + 5));
    // The effect moved on meanwhile: the frames were computed, not repeated.
    QVERIFY(hidemu::lightState(k.id).keyColours != coloursBefore);

    // Frozen colours: what the device decodes is what the engine holds.
    engine.stopFrameThreads();
    before = hidemu::lightState(k.id).framesWhole;
    QVERIFY(framesReachWithoutEvents(k.id, before + 2));
    QCOMPARE(toBytes(hidemu::lightState(k.id).keyColours), keyBytes(engine));

    // Shown again: the engine's own clock streams, from the same effect.
    engine.startFrameThreads();
    engine.setShowOnScreen(true);
    QVERIFY(!engine.isStreamHandedOver());
    before = hidemu::lightState(k.id).framesWhole;
    QTRY_VERIFY(hidemu::lightState(k.id).framesWhole >= before + 3);
    // And hidden once more: the writer takes over again.
    engine.setShowOnScreen(false);
    QVERIFY(engine.isStreamHandedOver());
    before = hidemu::lightState(k.id).framesWhole;
    QVERIFY(framesReachWithoutEvents(k.id, before + 3));

    syncOff(engine, hid);
    QVERIFY(!engine.isStreamHandedOver());
    QTRY_COMPARE(int(hidemu::lightState(k.id).syncOffReports), 1);
    const hidemu::LightState l = hidemu::lightState(k.id);
    QCOMPARE(l.keyFramesTorn + l.sideFramesTorn + l.badPackets, uint64_t(0));
    QCOMPARE(l.streamWhileSyncOff, uint64_t(0));
}

void tst_lightStream::unplugMidStreamSendsNothingMore_data()
{
    // Shown, the engine's clock offers the frames; hidden, the worker's
    // writer is computing them when the device goes.
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

void tst_lightStream::unplugMidStreamSendsNothingMore()
{
    QFETCH(bool, shown);
    auto k = std::make_unique<openedLink>();
    QVERIFY(k->open("KBD70"));
    const int id = k->id;
    lightDealMain engine;
    engine.setShowOnScreen(shown);
    engine.setDeviceName(QStringLiteral("KBD70"));
    engine.setHidInterface(k->link->getMainHidInterFace());
    engine.setKeyboardLightData(0, 2, 4, 4, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0);
    syncOn(engine, k->link->getMainHidInterFace());
    QTRY_VERIFY(hidemu::lightState(id).framesWhole >= 2);
    // The device goes; the link and its worker go with it while ticks are
    // still queued.
    hidemu::setFault(id, hidemu::Fault::VanishAfterWrites, 3);
    QTRY_VERIFY(hidemu::devices().empty());
    k.reset();
    // Ticks queued and due run against nothing: the calls queued meanwhile,
    // then two frames of the engine's clock that move the keys on (none runs
    // where no ticker is left, or where the worker that went took them).
    QVERIFY(emuFixture::queuedCallsRan());
    for (int frame = 0; frame < 2; ++frame) {
        const QByteArray before = keyBytes(engine);
        QVERIFY(QTest::qWaitFor([&] {
            return keyBytes(engine) != before || engine.isStreamHandedOver()
                   || (!engine.isKeyTickerRunning() && !engine.isSendTickerRunning());
        }, 10000));
    }
    QVERIFY(hidemu::devices().empty());
    QCOMPARE(hidemu::misuseCount(), 0);
    engine.setLightSynchronize(false);
    engine.setSendThreadRunning(false);
    engine.stopAllThreads();
}

void tst_lightStream::mouseStreamsOneReportPerFrame()
{
    openedLink k;
    QVERIFY(k.open("MSE01"));
    MainHidInterFace *hid = k.link->getMainHidInterFace();
    hid->setLightQueueMode(1);
    mouseLightDealMain engine;
    engine.setHidInterface(hid);
    engine.setAroundLightData(0, 0, 3, 2, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0);
    hidemu::clearReceived(k.id);
    engine.clearAllLedColor();
    hid->setLightStreamEnabled(true);
    engine.setLightSynchronize(true);
    engine.setSendThreadRunning(true);
    QTRY_VERIFY(hidemu::lightState(k.id).mouseFrames >= 10);
    engine.setSendThreadRunning(false);
    engine.setLightSynchronize(false);
    hid->setLightStreamEnabled(false);
    const auto frames = emuFixture::receivedWith(k.id, HID_CMD_MOUSE_COLOUR_STREAM);
    std::vector<int64_t> gaps;
    for (int i = 1; i < frames.size(); ++i)
        gaps.push_back((frames[i].steadyNs - frames[i - 1].steadyNs) / 1000000);
    std::sort(gaps.begin(), gaps.end());
    // Single writes about 30 ms apart (median), never pairs.
    QVERIFY2(gaps.front() >= 10 && gaps[gaps.size() / 2] >= 25,
             qPrintable(QString("gaps %1 .. %2 ms").arg(gaps.front()).arg(gaps.back())));
    QCOMPARE(int(hidemu::lightState(k.id).mouseBadReports), 0);
    QTRY_COMPARE(int(hidemu::lightState(k.id).syncOffReports), 1);
    engine.stopAllThreads();
}

void tst_lightStream::mouseButtonsDriveTheStream()
{
    openedLink k;
    QVERIFY(k.open("MSE01"));
    MainHidInterFace *hid = k.link->getMainHidInterFace();
    hid->setLightQueueMode(1);
    mouseLightDealMain engine;
    engine.setHidInterface(hid);
    k.link->setMouseLightDealMain(&engine);
    engine.setDpiColorList({Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan}, 1);
    // Ring DPI: the DPI button moves to the next level's colour.
    k.link->setMouseLedType(7);
    engine.setAroundLightData(0, 7, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    hid->setLightStreamEnabled(true);
    engine.setLightSynchronize(true);
    engine.setSendThreadRunning(true);
    QTRY_VERIFY(!hidemu::lightState(k.id).mouseColours.empty() && hidemu::lightState(k.id).mouseColours[0] == 255);
    hidemu::press(k.id, 32);
    hidemu::release(k.id, 32);
    QTRY_COMPARE(engine.dpiColorIndexNow(), 1);
    QTRY_VERIFY(hidemu::lightState(k.id).mouseColours[1] == 255 && hidemu::lightState(k.id).mouseColours[0] == 0);

    // Ring Speed Respond: a click lights position 7 (direction 0).
    k.link->setMouseLedType(8);
    engine.setAroundLightData(0, 8, 3, 2, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0);
    engine.setScrollLink(true);
    hidemu::press(k.id, 1);
    QTRY_VERIFY(engine.respondCountNow() >= 1);
    // (The seeding shows every position in the zone's colour until the first
    // frame; then only the lit one stays.)
    QTRY_VERIFY(hidemu::lightState(k.id).mouseColours[7 * 3 + 2] > 0
                && hidemu::lightState(k.id).mouseColours[0 * 3 + 2] == 0);
    hidemu::release(k.id, 1);
    engine.setSendThreadRunning(false);
    engine.setLightSynchronize(false);
    engine.stopAllThreads();
}

QTEST_MAIN(tst_lightStream)
#include "emu_tst_lightStream.moc"
