// The HID worker against emulated devices: the order of what it writes, the
// handshake, the light queue's batches, report id 6, and closing while the
// worker is busy or the device goes away.

#include "device/MainHidInterFace.h"
#include "device/hidReportData.h"
#include "tests/device/emuDeviceFixture.h"

#include <QtTest>
#include <atomic>
#include <algorithm>
#include <future>
#include <memory>
#include <thread>
#include <vector>

using namespace emuFixture;

namespace {

// The handshakes keep their period when, over the span from the first to the
// last, there were as many as the period allows, within one: each is sent at
// its due time or later, and the next is due a period after the one before
// was due, so a busy machine shifts single handshakes, never the count. Only
// a handshake late by a whole period could miss one.
bool keepsHandshakePeriod(const QList<hidemu::ReceivedReport> &handshakes)
{
    const qint64 periodNs = 700 * 1000000LL;
    const qint64 spanNs = handshakes.last().steadyNs - handshakes.first().steadyNs;
    const qint64 periods = handshakes.size() - 1;
    return periods * periodNs < spanNs + periodNs && periods * periodNs > spanNs - periodNs;
}

QString handshakeGaps(const QList<hidemu::ReceivedReport> &handshakes)
{
    QStringList gaps;
    for (int i = 1; i < handshakes.size(); ++i)
        gaps << QString::number((handshakes[i].steadyNs - handshakes[i - 1].steadyNs) / 1000000);
    return QStringLiteral("gaps in ms: ") + gaps.join(QLatin1Char(' '));
}

// A frame source that counts the frames taken from it: every key cell in the
// colour of its count.
class countingFrameSource : public lightFrameSource
{
public:
    bool pullKeyboardColourFrame(uint8_t *keyRgb, uint8_t *sideRgb) override
    {
        const int n = ++pulls;
        std::fill(keyRgb, keyRgb + hidReport::streamKeyCells * 3, uint8_t(n));
        std::fill(sideRgb, sideRgb + hidReport::streamMaxSideLeds * 3, uint8_t(n));
        return true;
    }
    std::atomic<int> pulls{0};
};

} // namespace

class tst_hidWorker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void serialInquiryIsFirstAndRepliesReachBothSignals();
    void handshakeEvery700msWithMode();
    void commandBeforeLight();
    void batchSizes_data();
    void batchSizes();
    void streamingDisabled();
    void flushAfterNextLightWrite();
    void col06SetsReportIdInCallersBuffer();
    void closedDeviceRefusesQueueing();
    void twoReceiversOneGoneBeforeDelivery();
    void idleWorkerSleeps();
    void commandDuringFrameWaitIsWrittenAtOnce();
    void writeErrorsAreReported();
    void closeDuringTraffic();
    void plugUnplugCyclesDuringTraffic();
    void deviceVanishesMidTransfer();
    void deadHandleEndsTheWorker();
    void waitCommandsWrittenReturnsAfterTheDeviceGotThem();
    void waitCommandsWrittenEndsAtDeadlineAndAtClose();
    void waitCommandsWrittenFailsWhenWritesCannotBeDone_data();
    void waitCommandsWrittenFailsWhenWritesCannotBeDone();
    void writerIdleAfterWhatItMayWrite();

private:
    std::unique_ptr<MainHidInterFace> openWorker(int id, const QString &name, bool start = true);
    // A started worker on a KBD61 whose writes take writeUs each, once the
    // serial-number inquiry of the open has been written.
    std::unique_ptr<MainHidInterFace> openSlowKeyboard(int id, int writeUs);
};

void tst_hidWorker::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->setHidSupportList(supportList());
}

void tst_hidWorker::cleanup()
{
    hidemu::unplugAll();
    QCOMPARE(hidemu::misuseCount(), 0);
}

std::unique_ptr<MainHidInterFace> tst_hidWorker::openWorker(int id, const QString &name, bool start)
{
    std::unique_ptr<MainHidInterFace> hid(new MainHidInterFace(1, name));
    const QString path = commandPath(id);
    if (path.isEmpty() || hid->hidOpenPath(0x0416, 0xB23C, path) != 0)
        return nullptr;
    if (start)
        hid->start(QThread::InheritPriority);
    return hid;
}

std::unique_ptr<MainHidInterFace> tst_hidWorker::openSlowKeyboard(int id, int writeUs)
{
    auto hid = openWorker(id, "KBD61");
    if (!hid || !hid->waitCommandsWritten(10000) || !hidemu::setFault(id, hidemu::Fault::SlowWrites, writeUs))
        return nullptr;
    return hid;
}

void tst_hidWorker::serialInquiryIsFirstAndRepliesReachBothSignals()
{
    const int id = hidemu::plug("KBD61");
    QList<QByteArray> snReports;
    QList<QByteArray> dataReports;
    auto hid = openWorker(id, "KBD61", false);
    QVERIFY(hid);
    connect(hid.get(), &MainHidInterFace::sigHidSnGetOver, this, [&](void *handle, const QByteArray &data, QString name) {
        QCOMPARE(handle, static_cast<void *>(hid.get()));
        QCOMPARE(name, QStringLiteral("KBD61"));
        snReports << data;
    });
    connect(hid.get(), &MainHidInterFace::sigHidDataArrived, this, [&](const QByteArray &data, int length, int index) {
        QCOMPARE(length, 64);
        QCOMPARE(index, 1);
        dataReports << data;
    });
    hid->start();
    QTRY_VERIFY(!snReports.isEmpty() && !dataReports.isEmpty());
    QCOMPARE(commandsReceived(id).first(), uint8_t(0x15));
    QCOMPARE(uint8_t(snReports.first()[1]), uint8_t(0x15));
    QCOMPARE(snReports.first(), dataReports.first());
    QCOMPARE(QByteArray(snReports.first().constData() + 6, 32), QByteArray::fromStdString(hidemu::serialNumber(id)));
    hid->hidClose();
}

void tst_hidWorker::handshakeEvery700msWithMode()
{
    const int id = hidemu::plug("KBD70");
    auto hid = openWorker(id, "KBD70");
    QVERIFY(hid);
    QTRY_VERIFY_WITH_TIMEOUT(receivedWith(id, 0x01).size() >= 2, 10000);
    auto hs = receivedWith(id, 0x01);
    QCOMPARE(int(hs[0].data[5]), 1);
    QCOMPARE(int(hs[0].data[6]), 0);
    QVERIFY(hid->shakeHandsRunNum() >= 2);
    QVERIFY2(keepsHandshakePeriod(hs), qPrintable(handshakeGaps(hs)));

    // The handshake does not wait for the GUI thread: it keeps its period
    // while that thread is busy.
    const int beforeBusy = receivedWith(id, 0x01).size();
    QThread::msleep(2200);
    const auto busy = receivedWith(id, 0x01).mid(beforeBusy);
    QVERIFY2(busy.size() >= 3, qPrintable(QString::number(busy.size())));
    QVERIFY2(keepsHandshakePeriod(busy), qPrintable(handshakeGaps(busy)));

    hid->setAppMode(false);
    const int before = receivedWith(id, 0x01).size();
    QTRY_VERIFY_WITH_TIMEOUT(receivedWith(id, 0x01).size() > before, 2000);
    QCOMPARE(int(receivedWith(id, 0x01).last().data[6]), 1);
    hid->hidClose();
}

void tst_hidWorker::commandBeforeLight()
{
    const int id = hidemu::plug("KBD61");
    auto hid = openWorker(id, "KBD61", false);
    QVERIFY(hid);
    hid->setLightStreamEnabled(true);
    for (int i = 0; i < 10; ++i) {
        hidReportData light(0x0F);
        light[2] = uint8_t(i);
        QCOMPARE(hid->hidWriteLightData(light.bytes()), 0);
    }
    hidReportData command(0x07);
    QCOMPARE(hid->hidWriteData(command.bytes()), 0);
    hid->start();
    QTRY_COMPARE(receivedWith(id, 0x0F).size(), 10);
    QList<uint8_t> order = commandsReceived(id);
    order.removeAll(0x01);
    QCOMPARE(order.mid(0, 2), (QList<uint8_t>{0x15, 0x07}));
    const auto lights = receivedWith(id, 0x0F);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(int(lights[i].data[2]), i);
    hid->hidClose();
}

void tst_hidWorker::batchSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("batch");
    QTest::newRow("keyboard") << "KBD61" << 0 << 10;
    QTest::newRow("listed model") << "KBD78" << 0 << 11;
    QTest::newRow("another listed model") << "KBD04" << 0 << 11;
    QTest::newRow("mouse mode") << "MSE01" << 1 << 2;
}

void tst_hidWorker::batchSizes()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(int, batch);
    const int id = hidemu::plug("KBD61");
    auto hid = openWorker(id, name, false);
    QVERIFY(hid);
    hid->setLightQueueMode(mode);
    hid->setLightStreamEnabled(true);
    hidReportData light(0x0F);
    for (int i = 0; i < batch; ++i)
        QCOMPARE(hid->hidWriteLightData(light.bytes()), 0);
    QVERIFY(hid->hidWriteLightData(light.bytes()) > 0);   // refused: the batch is complete
    hid->start();
    QTRY_COMPARE(receivedWith(id, 0x0F).size(), batch);
    // Once the worker has written the whole batch, the next call opens a new one.
    int result = 1;
    QDeadlineTimer deadline(5000);
    while (result != 0 && !deadline.hasExpired()) {
        result = hid->hidWriteLightData(light.bytes());
        QTest::qWait(1);
    }
    QCOMPARE(result, 0);
    QVERIFY(hid->waitWriterIdle(10000));
    QCOMPARE(receivedWith(id, 0x0F).size(), batch);   // a one-report batch is not complete yet
    hid->hidClose();
}

void tst_hidWorker::streamingDisabled()
{
    const int id = hidemu::plug("KBD61");
    auto hid = openWorker(id, "KBD61", false);
    QVERIFY(hid);
    hidReportData light(0x0F);
    QCOMPARE(hid->hidWriteLightData(light.bytes()), 0);   // accepted, but not queued
    hid->setLightStreamEnabled(true);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(hid->hidWriteLightData(light.bytes()), 0);
    hid->setLightStreamEnabled(false);
    hid->start();
    QVERIFY(hid->waitWriterIdle(10000));
    QCOMPARE(receivedWith(id, 0x0F).size(), 0);   // the complete batch waits
    hid->setLightStreamEnabled(true);
    QTRY_COMPARE(receivedWith(id, 0x0F).size(), 10);
    hid->hidClose();
}

void tst_hidWorker::flushAfterNextLightWrite()
{
    const int id = hidemu::plug("KBD61");
    auto hid = openWorker(id, "KBD61", false);
    QVERIFY(hid);
    hid->setLightStreamEnabled(true);
    hidReportData light(0x0F);
    for (int i = 0; i < 10; ++i)
        hid->hidWriteLightData(light.bytes());
    hid->requestLightQueueFlush();
    hid->start();
    // The flush never cuts the frame being written: all of the batch goes.
    QTRY_COMPARE(receivedWith(id, 0x0F).size(), 10);
    QVERIFY(hid->waitWriterIdle(10000));   // nothing more may come
    QCOMPARE(receivedWith(id, 0x0F).size(), 10);
    QCOMPARE(hid->hidWriteLightData(light.bytes()), 0);   // the queue is empty again: a new batch
    hid->hidClose();
}

void tst_hidWorker::col06SetsReportIdInCallersBuffer()
{
    const int id = hidemu::plug("MSE01");
    const QString path = commandPath(id);
    QVERIFY2(path.contains(QLatin1String("col06")), qPrintable(path));
    auto hid = openWorker(id, "MSE01");
    QVERIFY(hid);
    hidReportData report(0x41);
    QCOMPARE(report[0], uint8_t(1));
    QCOMPARE(hid->hidWriteData(report.bytes()), 0);
    QCOMPARE(report[0], uint8_t(6));
    hid->setLightQueueMode(1);
    hid->setLightStreamEnabled(true);
    hidReportData light(0x48);
    hid->hidWriteLightData(light.bytes());
    QCOMPARE(light[0], uint8_t(6));
    QTRY_COMPARE(receivedWith(id, 0x41).size(), 1);
    QCOMPARE(int(receivedWith(id, 0x41).first().data[0]), 6);
    QCOMPARE(int(receivedWith(id, 0x15).first().data[0]), 6);
    hid->hidClose();
}

void tst_hidWorker::closedDeviceRefusesQueueing()
{
    MainHidInterFace hid(2, "KBD61");
    hidReportData report(0x07);
    QCOMPARE(hid.hidWriteData(report.bytes()), -1);
    QCOMPARE(hid.hidWriteLightData(report.bytes()), -1);
    QCOMPARE(hid.hidOpenPath(0, 0, QStringLiteral("/dev/hidraw999#vid_0416&pid_b23c&mi_02")), -1);
    QVERIFY(!hid.isHidOpen());
    QCOMPARE(hid.hidWriteData(report.bytes()), -1);
}

// Reports carry their own storage: a second receiver, and a queued one that
// is destroyed before its reports are delivered, neither free twice nor leak
// (run under AddressSanitizer).
void tst_hidWorker::twoReceiversOneGoneBeforeDelivery()
{
    const int id = hidemu::plug("KBD61");
    auto hid = openWorker(id, "KBD61", false);
    QVERIFY(hid);
    std::atomic<int> emitted{0};
    connect(hid.get(), &MainHidInterFace::sigHidDataArrived, hid.get(),
            [&emitted](const QByteArray &, int, int) { ++emitted; }, Qt::DirectConnection);
    QList<QByteArray> kept;
    connect(hid.get(), &MainHidInterFace::sigHidDataArrived, this,
            [&kept](const QByteArray &data, int, int) { kept << data; });
    auto *gone = new QObject;
    int reachedGone = 0;
    connect(hid.get(), &MainHidInterFace::sigHidDataArrived, gone, [&reachedGone](const QByteArray &, int, int) {
        ++reachedGone;
    });
    connect(hid.get(), &MainHidInterFace::sigHidSnGetOver, gone, [&reachedGone](void *, const QByteArray &, QString) {
        ++reachedGone;
    });
    hid->start();
    for (int usage = 4; usage < 8; ++usage)
        hidemu::press(id, usage);
    // The serial-number reply and four key states are emitted, but this
    // thread has delivered none of them yet.
    QDeadlineTimer deadline(5000);
    while (emitted < 5 && !deadline.hasExpired())
        QThread::msleep(1);
    QCOMPARE(emitted.load(), 5);
    delete gone;
    QTRY_COMPARE(kept.size(), 5);
    QCOMPARE(reachedGone, 0);
    int serialReplies = 0;
    QByteArray lastKeys;
    for (const QByteArray &r : qAsConst(kept)) {
        QCOMPARE(r.size(), 64);
        if (r[1] == 0x15)
            ++serialReplies;
        else if (r[1] == 0x04)
            lastKeys = r.mid(8, 4);
    }
    QCOMPARE(serialReplies, 1);
    QCOMPARE(lastKeys, QByteArray("\x04\x05\x06\x07", 4));
    hid->hidClose();
}

// An open device with nothing to do costs no polling: the reader waits in
// hid_read_timeout, the writer until a report is queued, and the GUI thread
// runs no timer but the 700 ms handshake.
void tst_hidWorker::idleWorkerSleeps()
{
    const int id = hidemu::plug("KBD61");
    auto hid = openWorker(id, "KBD61");
    QVERIFY(hid);
    QTRY_VERIFY(!receivedWith(id, 0x15).isEmpty());
    for (QTimer *t : hid->findChildren<QTimer *>())
        QVERIFY2(!t->isActive() || t->interval() == 700, qPrintable(QString::number(t->interval())));
    const size_t before = hidemu::readCallCount(id);
    QTest::qWait(500);   // an idle stretch: the reads made in it are counted
    const size_t reads = hidemu::readCallCount(id) - before;
    // Long bounded waits, plus the handshake's replies; a polling loop
    // makes thousands.
    QVERIFY2(reads <= 500 / MainHidInterFace::kReadWaitMs + 10, qPrintable(QString::number(reads)));
    // The reader's long wait does not hold a close up: the close wakes it
    // (a silent device sends nothing that would).
    hidemu::setFault(id, hidemu::Fault::Silent, 1);
    const size_t waiting = hidemu::readCallCount(id);
    QTRY_VERIFY_WITH_TIMEOUT(hidemu::readCallCount(id) > waiting, 30000);
    const size_t interrupted = hidemu::interruptedReadCount(id);
    hid->hidClose();
    // The read in its wait was ended by the close, not by its deadline.
    QCOMPARE(hidemu::interruptedReadCount(id), interrupted + 1);
    QVERIFY(!hid->isRunning());
    QCOMPARE(hidemu::openHandleCount(id), 0);
    MainHidInterFace enumerator(0, "mainThread");
    QVERIFY(enumerator.findChildren<QTimer *>().isEmpty());
    QCOMPARE(enumerator.hidClose(), 0);
}

// While the writer waits for the next frame to fall due, a command queued
// from any thread is written at once, not at the frame's time (a minute
// away here). The reader also writes what is queued when it sends its
// handshake (every 700 ms), so a lost wake would still see each command
// written, but only together with the next handshake: each command is
// therefore queued just after a handshake and must be in the device's record
// while that next handshake is not yet. Then commands from several threads at
// once.
void tst_hidWorker::commandDuringFrameWaitIsWrittenAtOnce()
{
    const int id = hidemu::plug("KBD61");
    auto hid = openWorker(id, "KBD61");
    QVERIFY(hid);
    QTRY_VERIFY(!receivedWith(id, 0x15).isEmpty());
    hid->setLightStreamEnabled(true);
    countingFrameSource source;
    QVERIFY(hid->setKeyboardFrameSource(&source));
    hid->setKeyboardFramePulling(true, 60000);
    auto queueMarked = [&](int marker) {
        hidReportData command(0x07);
        command[6] = uint8_t(marker);
        return hid->hidWriteData(command.bytes());
    };
    for (int i = 0; i < 6; ++i) {
        const int before = receivedWith(id, 0x01).size();
        QTRY_VERIFY_WITH_TIMEOUT(receivedWith(id, 0x01).size() > before, 10000);
        const int handshakes = receivedWith(id, 0x01).size();
        QCOMPARE(queueMarked(i), 0);
        QTRY_COMPARE(receivedWith(id, 0x07).size(), i + 1);
        QCOMPARE(receivedWith(id, 0x01).size(), handshakes);
        QCOMPARE(int(receivedWith(id, 0x07).last().data[6]), i);
    }
    std::vector<std::thread> queuers;
    std::atomic<int> refused{0};
    for (int t = 0; t < 4; ++t)
        queuers.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i)
                if (queueMarked(100 + t) != 0)
                    ++refused;
        });
    for (std::thread &t : queuers)
        t.join();
    QCOMPARE(refused.load(), 0);
    QTRY_COMPARE(receivedWith(id, 0x07).size(), 106);
    // No frame fell due meanwhile: none was taken, none was written.
    QCOMPARE(source.pulls.load(), 0);
    QVERIFY(receivedWith(id, 0x0F).isEmpty());

    // A shorter beat takes effect at once too, and commands still pass
    // between the frames.
    hid->setKeyboardFramePulling(true, 30);
    QTRY_VERIFY(source.pulls.load() >= 3);
    QCOMPARE(queueMarked(200), 0);
    QTRY_COMPARE(receivedWith(id, 0x07).size(), 107);
    QTRY_VERIFY(receivedWith(id, 0x0F).size() >= 3 * 8);
    hid->setKeyboardFramePulling(false, 0);
    QVERIFY(hid->setKeyboardFrameSource(nullptr));
    hid->hidClose();
}

// A refused write is reported, for command reports as for lighting reports.
void tst_hidWorker::writeErrorsAreReported()
{
    const int id = hidemu::plug("KBD61");
    auto hid = openWorker(id, "KBD61", false);
    QVERIFY(hid);
    QStringList errors;
    connect(hid.get(), &MainHidInterFace::sigHidWriteErrorInfo, this, [&](QString e) { errors << e; });
    hid->setLightStreamEnabled(true);
    hidReportData light(0x0F);
    for (int i = 0; i < 10; ++i)
        hid->hidWriteLightData(light.bytes());
    hidemu::setFault(id, hidemu::Fault::RefuseWrites, 1);
    hid->start();
    auto count = [&errors](const char *head) {
        return int(std::count_if(errors.cbegin(), errors.cend(),
                                 [head](const QString &e) { return e.startsWith(QLatin1String(head)); }));
    };
    QTRY_COMPARE(count("hid_write lightData ERROR:[-1] "), 10);
    // The serial-number inquiry that the open queued is a command report.
    QTRY_VERIFY(count("hid_write cmdData ERROR:[-1] write refused") >= 1);
    hid->hidClose();
}

void tst_hidWorker::closeDuringTraffic()
{
    const int id = hidemu::plug("KBD61");
    hidemu::setFault(id, hidemu::Fault::SlowWrites, 200);
    for (int round = 0; round < 20; ++round) {
        auto hid = openWorker(id, "KBD61");
        QVERIFY(hid);
        hid->setLightStreamEnabled(true);
        hidReportData report(0x0F);
        for (int i = 0; i < 50; ++i) {
            hid->hidWriteData(report.bytes());
            hid->hidWriteLightData(report.bytes());
        }
        QTest::qWait(round % 4);
        QCOMPARE(hid->hidClose(), 0);
        QVERIFY(!hid->isRunning());
        QCOMPARE(hidemu::openHandleCount(id), 0);
        QCOMPARE(hid->hidWriteData(report.bytes()), -1);
    }
    QCOMPARE(hidemu::misuseCount(), 0);
}

void tst_hidWorker::plugUnplugCyclesDuringTraffic()
{
    int lightWrites = 0;
    for (int cycle = 0; cycle < 100; ++cycle) {
        const int id = hidemu::plug(cycle % 3 == 2 ? "MSE01" : "KBD61");
        // Connected before the worker starts, as the keyboard link does.
        auto hid = openWorker(id, cycle % 3 == 2 ? "MSE01" : "KBD61", false);
        QVERIFY(hid);
        connect(hid.get(), &MainHidInterFace::sigHidDataArrived, this, [](const QByteArray &, int, int) {});
        connect(hid.get(), &MainHidInterFace::sigHidSnGetOver, this, [](void *, const QByteArray &, QString) {});
        hid->start(QThread::InheritPriority);
        hid->setLightStreamEnabled(true);
        hidReportData report(0x0F);
        for (int i = 0; i < 20; ++i) {
            hid->hidWriteData(report.bytes());
            hid->hidWriteLightData(report.bytes());
        }
        if (cycle % 2)
            QTest::qWait(1);
        lightWrites += receivedWith(id, 0x0F).size();
        QVERIFY(hidemu::unplug(id));   // gone while the worker reads and writes
        for (int i = 0; i < 5; ++i)
            hid->hidWriteData(report.bytes());
        QCoreApplication::processEvents();
        QCOMPARE(hid->hidClose(), 0);
        QVERIFY(!hid->isRunning());
    }
    QVERIFY(hidemu::devices().empty());
    QCOMPARE(hidemu::misuseCount(), 0);
    QVERIFY(lightWrites >= 0);
}

void tst_hidWorker::deviceVanishesMidTransfer()
{
    const int id = hidemu::plug("KBD61");
    // Heard on this thread (queued; a signal spy would be called on the
    // worker's) and from before the worker starts: it may tell at once.
    auto hid = openWorker(id, "KBD61", false);
    QVERIFY(hid);
    QStringList gone;
    QStringList errors;
    connect(hid.get(), &MainHidInterFace::sigHidDeviceDisconnected, this, [&gone](QString p) { gone << p; });
    connect(hid.get(), &MainHidInterFace::sigHidWriteErrorInfo, this, [&errors](QString e) { errors << e; });
    hid->start(QThread::InheritPriority);
    const QString path = commandPath(id);
    hidemu::setFault(id, hidemu::Fault::VanishAfterWrites, 5);
    hidReportData report(0x07);
    for (int i = 0; i < 20; ++i)
        hid->hidWriteData(report.bytes());
    QTRY_VERIFY(hidemu::devices().empty());
    // The worker ends at the first failed write and says so once; the
    // reports still queued are not tried.
    QTRY_COMPARE(gone.size(), 1);
    QCOMPARE(gone.first(), path);
    QVERIFY(!hid->isHidOpen());
    QTRY_VERIFY(!hid->isRunning());
    QVERIFY(queuedCallsRan());
    QCOMPARE(gone.size(), 1);
    QVERIFY(errors.size() <= 1);
    QCOMPARE(hid->hidClose(), 0);
    QVERIFY(!hid->isRunning());
}

// A handle that fails as a gone device's while the device stays plugged:
// the worker ends, closes that handle and tells once.
void tst_hidWorker::deadHandleEndsTheWorker()
{
    const int id = hidemu::plug("KBD61");
    auto hid = openWorker(id, "KBD61", false);
    QVERIFY(hid);
    QStringList gone;
    connect(hid.get(), &MainHidInterFace::sigHidDeviceDisconnected, this, [&gone](QString p) { gone << p; });
    hid->start(QThread::InheritPriority);
    QCOMPARE(hidemu::openHandleCount(id), 1);
    QVERIFY(hidemu::setFault(id, hidemu::Fault::DeadHandles, 1));
    hidReportData report(0x07);
    for (int i = 0; i < 20; ++i)
        hid->hidWriteData(report.bytes());
    QTRY_COMPARE(gone.size(), 1);
    QTRY_VERIFY(!hid->isRunning());
    QCOMPARE(hidemu::openHandleCount(id), 0);
    QVERIFY(hid->hidWriteData(report.bytes()) < 0);
    QVERIFY(queuedCallsRan());
    QCOMPARE(gone.size(), 1);
    // Opened again, the device works.
    QCOMPARE(hid->hidOpenPath(0x0416, 0xB23C, commandPath(id)), 0);
    hid->start();
    QVERIFY(hid->waitCommandsWritten(2000));
    QCOMPARE(hidemu::openHandleCount(id), 1);
    QCOMPARE(hid->hidClose(), 0);
    QVERIFY(hidemu::unplug(id));
    QCOMPARE(hidemu::misuseCount(), 0);
}

// The wait ends when the writer has handed the last report queued before it
// to the device, not when the reports were queued.
void tst_hidWorker::waitCommandsWrittenReturnsAfterTheDeviceGotThem()
{
    const int id = hidemu::plug("KBD61");
    auto hid = openWorker(id, "KBD61", false);
    QVERIFY(hid);
    hidemu::setFault(id, hidemu::Fault::SlowWrites, 30000);
    for (int i = 0; i < 3; ++i) {
        hidReportData report(0x09);
        report.bytes()[3] = uchar(i);
        QCOMPARE(hid->hidWriteData(report.bytes()), 0);
    }
    hid->start();
    QVERIFY(hid->waitCommandsWritten(10000));
    const QList<hidemu::ReceivedReport> got = receivedWith(id, 0x09);
    QCOMPARE(got.size(), 3);
    QCOMPARE(int(got.last().data[3]), 2);
    // Nothing queued: done at once. The numbers still match after a close
    // dropped queued reports and the device opened again.
    QVERIFY(hid->waitCommandsWritten(0));
    hidReportData report(0x07);
    for (int i = 0; i < 5; ++i)
        hid->hidWriteData(report.bytes());
    hid->hidClose();
    QCOMPARE(hid->hidOpenPath(0x0416, 0xB23C, commandPath(id)), 0);
    hid->start();
    hid->hidWriteData(report.bytes());
    QVERIFY(hid->waitCommandsWritten(10000));
    QVERIFY(receivedWith(id, 0x07).size() >= 1);
    hid->hidClose();
}

// A device that takes long for a write: the wait gives up at its deadline,
// and a waiter is let go as soon as the device closes.
void tst_hidWorker::waitCommandsWrittenEndsAtDeadlineAndAtClose()
{
    const int id = hidemu::plug("KBD61");
    // A write far longer than the wait, so that a busy machine cannot make
    // the wait look as long as the write.
    auto hid = openSlowKeyboard(id, 8000 * 1000);
    QVERIFY(hid);
    hidReportData report(0x09);
    hid->hidWriteData(report.bytes());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!hid->waitCommandsWritten(40));
    QVERIFY(clock.elapsed() >= 39);
    // Not until the write ended: the device was still taking it.
    const int64_t gaveUpNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch()).count();
    QTRY_VERIFY(!receivedWith(id, 0x09).isEmpty());
    QVERIFY(gaveUpNs < receivedWith(id, 0x09).first().doneNs);

    hid->hidWriteData(report.bytes());
    std::atomic<bool> waiting{false};
    auto waiter = std::async(std::launch::async, [&] {
        waiting = true;
        return hid->waitCommandsWritten(60000);
    });
    QTRY_VERIFY(waiting.load());
    QCOMPARE(hid->hidClose(), 0);
    QCOMPARE(waiter.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    QVERIFY(!waiter.get());
}

void tst_hidWorker::waitCommandsWrittenFailsWhenWritesCannotBeDone_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("refused") << "refused";
    QTest::newRow("unplugged") << "unplugged";
    QTest::newRow("closed") << "closed";
    QTest::newRow("never opened") << "never opened";
}

// No wait to its deadline when nothing more can be written: a write the
// device refuses fails the wait, as does a device that went away or a closed
// handle.
void tst_hidWorker::waitCommandsWrittenFailsWhenWritesCannotBeDone()
{
    QFETCH(QString, how);
    hidReportData report(0x09);
    if (how == QLatin1String("never opened")) {
        MainHidInterFace hid(2, "KBD61");
        QVERIFY(!hid.waitCommandsWritten(60000));
        return;
    }
    const int id = hidemu::plug("KBD61");
    auto hid = openWorker(id, "KBD61");
    QVERIFY(hid);
    QVERIFY(hid->waitCommandsWritten(10000));
    if (how == QLatin1String("refused"))
        hidemu::setFault(id, hidemu::Fault::RefuseWrites, 1);
    else if (how == QLatin1String("unplugged"))
        QVERIFY(hidemu::unplug(id));
    else
        hid->hidClose();
    hid->hidWriteData(report.bytes());
    // A wait of an hour: one that waited to its deadline would not end
    // while the test runs.
    auto waiter = std::async(std::launch::async, [&] { return hid->waitCommandsWritten(3600 * 1000); });
    const bool ended = waiter.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!ended)
        hid->hidClose();   // lets the waiter go
    QVERIFY2(ended, "the wait went on towards its deadline");
    QVERIFY(!waiter.get());
    // A failure one wait reported does not fail the next.
    if (how == QLatin1String("refused")) {
        hidemu::setFault(id, hidemu::Fault::RefuseWrites, 0);
        hid->hidWriteData(report.bytes());
        QVERIFY(hid->waitCommandsWritten(10000));
    }
    hid->hidClose();
}

// The wait for an idle writer returns once the writer has written all it
// may: a whole batch of slow lighting writes and the command queued behind
// it, not a report that may not go yet (an open batch). Closed, it ends at
// once.
void tst_hidWorker::writerIdleAfterWhatItMayWrite()
{
    const int id = hidemu::plug("KBD61");
    auto hid = openSlowKeyboard(id, 20 * 1000);
    QVERIFY(hid);
    hid->setLightStreamEnabled(true);
    hidReportData light(0x0F);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(hid->hidWriteLightData(light.bytes()), 0);
    hidReportData command(0x09);
    QCOMPARE(hid->hidWriteData(command.bytes()), 0);
    QCOMPARE(hid->hidWriteLightData(light.bytes()), 1);   // refused: the batch is complete
    QVERIFY(hid->waitWriterIdle(30000));
    QCOMPARE(receivedWith(id, 0x0F).size(), 10);
    QCOMPARE(receivedWith(id, 0x09).size(), 1);
    QCOMPARE(hid->hidWriteLightData(light.bytes()), 0);   // opens the next batch, which waits
    QVERIFY(hid->waitWriterIdle(30000));
    QCOMPARE(receivedWith(id, 0x0F).size(), 10);

    hid->hidClose();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!hid->waitWriterIdle(60000));
    QVERIFY(clock.elapsed() < 30000);
}

QTEST_GUILESS_MAIN(tst_hidWorker)
#include "emu_tst_hidWorker.moc"
