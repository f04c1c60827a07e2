// The HID worker's whole-frame offer of lighting reports against emulated
// devices: frames arrive whole and in order, a slow device gets fewer frames
// but never a torn one and never a backlog, a flush never cuts the frame being
// written, and the mouse's one-report frames go one at a time.

#include "device/MainHidInterFace.h"
#include "device/hidReportData.h"
#include "tests/device/emuDeviceFixture.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace emuFixture;

namespace {

int64_t steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Frame
{
    std::vector<uint8_t> keys, side;
    hidReport::colourStreamFrame reports;
};

Frame frameFor(const QString &model, int seed)
{
    Frame f;
    f.keys.resize(hidReport::streamKeyCells * 3);
    f.side.resize(hidReport::streamMaxSideLeds * 3);
    for (size_t i = 0; i < f.keys.size(); ++i)
        f.keys[i] = uint8_t(i * 3 + seed);
    for (size_t i = 0; i < f.side.size(); ++i)
        f.side[i] = uint8_t(i * 5 + seed);
    const int sideLeds = hidReport::streamSideLedCount(model.toStdString());
    hidReport::keyboardColourFrame(f.keys.data(), f.side.data(), sideLeds, &f.reports);
    f.side.resize(size_t(sideLeds) * 3);
    return f;
}

} // namespace

class tst_lightFrames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void wholeFramesInOrder_data();
    void wholeFramesInOrder();
    void slowDeviceGetsFewerWholeFrames();
    void flushNeverCutsAFrame();
    void mouseFramesGoOneAtATime();
    void offersThatAreRefused();

private:
    std::unique_ptr<MainHidInterFace> openWorker(int id, const QString &name);
};

void tst_lightFrames::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A keyboard with a long side strip, never shipped: 11 reports a frame.
    hidemu::ModelInfo m;
    QVERIFY(hidemu::modelInfo("KBD70", &m));
    m.name = "KBD78";
    m.pid = 0x7878;
    hidemu::addModel(m);
    DDataManager::getInstance()->setHidSupportList(supportList());
}

void tst_lightFrames::cleanup()
{
    hidemu::unplugAll();
    QCOMPARE(hidemu::misuseCount(), 0);
}

std::unique_ptr<MainHidInterFace> tst_lightFrames::openWorker(int id, const QString &name)
{
    std::unique_ptr<MainHidInterFace> hid(new MainHidInterFace(1, name));
    const QString path = commandPath(id);
    if (path.isEmpty() || hid->hidOpenPath(0, 0, path) != 0)
        return nullptr;
    hid->start(QThread::InheritPriority);
    return hid;
}

void tst_lightFrames::wholeFramesInOrder_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("reports");
    QTest::newRow("KBD70") << "KBD70" << 10;
    QTest::newRow("KBD78") << "KBD78" << 11;
}

void tst_lightFrames::wholeFramesInOrder()
{
    QFETCH(QString, model);
    QFETCH(int, reports);
    const int id = hidemu::plug(model.toStdString());
    auto hid = openWorker(id, model);
    QVERIFY(hid);
    hid->setLightStreamEnabled(true);
    Frame last;
    for (int n = 0; n < 12; ++n) {
        last = frameFor(model, n);
        QCOMPARE(last.reports.count, reports);
        QCOMPARE(hid->hidWriteLightFrame(last.reports.reports, last.reports.count), 0);
        QTRY_COMPARE(int(hidemu::lightState(id).framesWhole), n + 1);
    }
    const hidemu::LightState l = hidemu::lightState(id);
    QCOMPARE(l.keyFramesTorn + l.sideFramesTorn + l.badPackets, uint64_t(0));
    QVERIFY(l.keyColours == last.keys);
    QVERIFY(l.sideColours == last.side);
    QCOMPARE(int(hidemu::commandCounts(id).at(HID_CMD_COLOUR_STREAM)), 12 * reports);
    hid->hidClose();
}

void tst_lightFrames::slowDeviceGetsFewerWholeFrames()
{
    // 5 ms a write: a frame of 10 takes 50 ms, offers come every 30 ms.
    const int id = hidemu::plug("KBD70");
    auto hid = openWorker(id, "KBD70");
    QVERIFY(hid);
    QTRY_VERIFY(!receivedWith(id, HID_CMD_SERIAL_NUMBER).isEmpty());
    hidemu::setFault(id, hidemu::Fault::SlowWrites, 5000);
    hid->setLightStreamEnabled(true);
    hidemu::clearReceived(id);
    QList<int64_t> acceptedAt;
    int offered = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1200) {
        const Frame f = frameFor("KBD70", offered++);
        const int64_t now = steadyNs();
        const int result = hid->hidWriteLightFrame(f.reports.reports, f.reports.count);
        QVERIFY(result == 0 || result == 1);
        if (result == 0)
            acceptedAt << now;
        QTest::qWait(30);   // fixed wait: the stream's beat
    }
    QTRY_COMPARE(int(hidemu::lightState(id).framesWhole), acceptedAt.size());

    const hidemu::LightState l = hidemu::lightState(id);
    QCOMPARE(l.keyFramesTorn + l.sideFramesTorn, uint64_t(0));
    QVERIFY2(acceptedAt.size() < offered && acceptedAt.size() >= 5,
             qPrintable(QString("%1 of %2").arg(acceptedAt.size()).arg(offered)));
    // Every accepted frame was written whole and in order. When a frame was
    // accepted, every earlier one had been written but for the report in
    // hid_write: at most one frame is ever queued.
    const QList<hidemu::ReceivedReport> written = receivedWith(id, HID_CMD_COLOUR_STREAM);
    QCOMPARE(written.size(), acceptedAt.size() * 10);
    std::vector<double> lags;   // in the frame's own write time
    QStringList lagsMs;
    for (int k = 0; k < acceptedAt.size(); ++k) {
        QCOMPARE(int(written[k * 10].data[4]), 0);
        QCOMPARE(int(written[k * 10 + 9].data[2]), 1);
        const int before = int(std::count_if(written.begin(), written.end(), [&](const hidemu::ReceivedReport &r) {
            return r.steadyNs < acceptedAt[k];
        }));
        QVERIFY2(before >= k * 10 - 1, qPrintable(QString("frame %1: %2 written before").arg(k).arg(before)));
        const int64_t lagNs = written[k * 10 + 9].steadyNs - acceptedAt[k];
        const int64_t periodNs = std::max<int64_t>(written[k * 10 + 9].steadyNs - written[k * 10].steadyNs, 1);
        lags.push_back(double(lagNs) / double(periodNs));
        lagsMs << QString::number(lagNs / 1000000);
    }
    // From building to the last write: under three frame periods, a period
    // being what the device took to take that frame (a loaded machine
    // stretches every sleep of the slow device alike; a backlog of frames
    // would add a period each). The median, as single wakes come late.
    std::vector<double> sorted = lags;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    QVERIFY2(median < 3.0, qPrintable(QString("lag median %1 periods; lags in ms: %2").arg(median).arg(lagsMs.join(' '))));
    hid->hidClose();
}

void tst_lightFrames::flushNeverCutsAFrame()
{
    const int id = hidemu::plug("KBD70");
    auto hid = openWorker(id, "KBD70");
    QVERIFY(hid);
    QTRY_VERIFY(!receivedWith(id, HID_CMD_SERIAL_NUMBER).isEmpty());
    hidemu::setFault(id, hidemu::Fault::SlowWrites, 3000);
    hid->setLightStreamEnabled(true);
    for (int n = 0; n < 5; ++n) {
        const Frame f = frameFor("KBD70", n);
        QElapsedTimer waited;
        waited.start();
        while (hid->hidWriteLightFrame(f.reports.reports, f.reports.count) != 0 && waited.elapsed() < 5000)
            QTest::qWait(1);
        QVERIFY(waited.elapsed() < 5000);
        // Asked for on every effect change, while the frame is being written.
        QTest::qWait(5);   // fixed wait: let the writer start on the frame
        hid->requestLightQueueFlush();
    }
    QTRY_VERIFY2(hidemu::lightState(id).framesWhole == 5,
                 qPrintable(QString::fromStdString(hidemu::execute("lights @" + std::to_string(id)))
                            + QString::fromStdString(hidemu::execute("counts @" + std::to_string(id)))));
    QCOMPARE(int(hidemu::lightState(id).keyFramesTorn + hidemu::lightState(id).sideFramesTorn), 0);
    hid->hidClose();
}

void tst_lightFrames::mouseFramesGoOneAtATime()
{
    const int id = hidemu::plug("MSE01");
    auto hid = openWorker(id, "MSE01");
    QVERIFY(hid);
    hid->setLightQueueMode(1);
    hid->setLightStreamEnabled(true);
    // Each frame is written alone: it reaches the device before the next is
    // offered (a queue that paired reports would hold it back for ever), and
    // the next offer then finds the queue empty.
    uint8_t rgb[54] = {};
    for (int n = 0; n < 10; ++n) {
        rgb[0] = uint8_t(n);
        const hidReportData r = hidReport::mouseColourStream(rgb);
        QCOMPARE(hid->hidWriteLightFrame(&r, 1), 0);
        QTRY_COMPARE(int(hidemu::lightState(id).mouseFrames), n + 1);
    }
    const QList<hidemu::ReceivedReport> written = receivedWith(id, HID_CMD_MOUSE_COLOUR_STREAM);
    QCOMPARE(written.size(), 10);
    for (int i = 0; i < written.size(); ++i) {
        QCOMPARE(int(written[i].data[6]), i);
        QCOMPARE(int(written[i].data[0]), 6);   // report id 6 on the mouse's "col06" path
    }
    hid->hidClose();
}

void tst_lightFrames::offersThatAreRefused()
{
    const int id = hidemu::plug("KBD70");
    auto hid = openWorker(id, "KBD70");
    QVERIFY(hid);
    const Frame f = frameFor("KBD70", 1);
    QCOMPARE(hid->hidWriteLightFrame(f.reports.reports, f.reports.count), 1);   // streaming off
    hid->setLightStreamEnabled(true);
    QCOMPARE(hid->hidWriteLightFrame(nullptr, 3), 1);
    QCOMPARE(hid->hidWriteLightFrame(f.reports.reports, 0), 1);
    QVERIFY(hid->waitWriterIdle(10000));   // nothing may arrive
    QCOMPARE(receivedWith(id, HID_CMD_COLOUR_STREAM).size(), 0);
    // Cleared mid-frame (switching synchronisation off): the rest never goes.
    hidemu::setFault(id, hidemu::Fault::SlowWrites, 20000);
    QCOMPARE(hid->hidWriteLightFrame(f.reports.reports, f.reports.count), 0);
    QTRY_VERIFY(!receivedWith(id, HID_CMD_COLOUR_STREAM).isEmpty());
    hid->setLightStreamEnabled(false);
    hid->clearLightQueue();
    QVERIFY(hid->waitWriterIdle(10000));   // the report being written ends; nothing more may arrive
    const int sent = receivedWith(id, HID_CMD_COLOUR_STREAM).size();
    QVERIFY2(sent > 0 && sent < 10, qPrintable(QString::number(sent)));
    hid->setLightStreamEnabled(true);
    QCOMPARE(hid->hidWriteLightFrame(f.reports.reports, f.reports.count), 0);   // empty again
    hid->hidClose();
    QCOMPARE(hid->hidWriteLightFrame(f.reports.reports, f.reports.count), -1);
}

QTEST_MAIN(tst_lightFrames)
#include "emu_tst_lightFrames.moc"
