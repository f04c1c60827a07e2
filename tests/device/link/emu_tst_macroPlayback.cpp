// Macro playback through the keyboard link: the four play modes with their
// events and delays, mouse steps, skipped events, and stopping a macro
// without waiting for it.

#include "tests/device/link/linkTestFixture.h"

#include "device/playMacroThread.h"
#include "tests/common/macroEventRecord.h"

#include <QSignalSpy>

#include <ctime>
#include <mutex>

using namespace linkFixture;

namespace {

macroEventInfo macroEvent(const char *type, int code, const char *how, int delay)
{
    return macroEventRecord(type, QByteArray::number(code), how, QByteArray::number(delay));
}

// How often the usage went down in the 0x04 reports: a report holding it after
// one that did not. (Other reports written while a macro holds the key, such
// as the one for releasing the trigger, hold it too and are not counted.)
int reportsHolding(const openedLink &k, uint8_t usage)
{
    int n = 0;
    bool held = false;
    for (const QByteArray &r : k.reportsWith(0x04)) {
        const bool now = r.indexOf(char(usage), 8) >= 8;
        if (now && !held)
            ++n;
        held = now;
    }
    return n;
}

// Waits until the playback threads have ended and what they handed the
// worker has reached the device: after it no report of theirs is on its way.
bool settled(const openedLink &k)
{
    return emuFixture::queuedCallsRan() && QTest::qWaitFor([&] { return k.link->runningMacroCount() == 0; }, 10000)
        && emuFixture::handedCommandsWritten(k.link->getMainHidInterFace());
}

} // namespace

class tst_macroPlayback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void eventDelay_data();
    void eventDelay();
    void onceAndCount_data();
    void onceAndCount();
    void shortDelayPlaysAsTenMs();
    void toggleStartsAndStops();
    void holdPlaysWhileHeld();
    void stoppingDoesNotWaitForALongDelay();
    void secondHoldPressReplacesTheFirst();
    void closingWaitsForPlayback();
    void emptyToggleMacroDoesNotSpin();
    void mouseStepsAndSkippedEvents();
    void finishedThreadsAreFreed();
};

void tst_macroPlayback::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->setHidSupportList(emuFixture::supportList());
}

void tst_macroPlayback::cleanup()
{
    hidemu::unplugAll();
}

void tst_macroPlayback::eventDelay_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("zero") << QByteArray("0") << qint64(10);
    QTest::newRow("three") << QByteArray("3") << qint64(10);
    QTest::newRow("five") << QByteArray("5") << qint64(10);
    QTest::newRow("six") << QByteArray("6") << qint64(6);
    QTest::newRow("negative") << QByteArray("-200") << qint64(10);
    QTest::newRow("not a number") << QByteArray("ten") << qint64(10);
    QTest::newRow("huge") << QByteArray("99999999999") << qint64(99999999999LL);
}

void tst_macroPlayback::eventDelay()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, ms);
    QCOMPARE(playMacroThread::eventDelayMs(text.constData()), ms);
}

void tst_macroPlayback::onceAndCount_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("passes");
    QTest::newRow("once") << 1 << 5 << 1;
    QTest::newRow("count 3") << 2 << 3 << 3;
    QTest::newRow("count 0") << 2 << 0 << 0;
}

void tst_macroPlayback::onceAndCount()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    QFETCH(int, passes);
    openedLink k;
    QVERIFY(k.open("KBD61"));
    QVERIFY(k.xml.writeBindMacro(k.profilePath.constData(), "1",
                                 {macroEvent("key", 8, "down", 0), macroEvent("key", 8, "up", 0)}, "1", "M1"));
    k.bind(0x04, 1, "1", mode, count);
    QCOMPARE(k.press(0x04), keyReport(keys(0, {})));
    k.release(0x04);
    QTRY_COMPARE(reportsHolding(k, 8), passes);
    QVERIFY(settled(k));
    QCOMPARE(reportsHolding(k, 8), passes);
    QCOMPARE(k.reportsWith(0x04).last(), keyReport(keys(0, {})));
    QTRY_VERIFY(!k.reportsWith(0x13).isEmpty());   // every end releases the mouse too
}

// Measured where the program decides the delay, on the playback thread's own
// clock: when a report reaches the device also depends on the HID worker, which
// a loaded machine can hold back for a few milliseconds either side.
void tst_macroPlayback::shortDelayPlaysAsTenMs()
{
    QTemporaryDir dir;
    xmlInterface xml;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("p.xml")));
    QVERIFY(xml.createXmlFile(path.constData()));
    QVERIFY(xml.addProfile(path.constData(), "1", "P", "", "", 0));
    QVERIFY(xml.writeBindMacro(path.constData(), "1", {macroEvent("key", 8, "down", 3), macroEvent("key", 8, "up", 3)}, "1",
                               "M1"));
    playMacroThread thread(nullptr);
    thread.setMacroSource(&xml, path.constData(), 1);
    std::mutex lock; // not QMutex: ThreadSanitizer must see it
    QList<qint64> sent;
    QElapsedTimer clock;
    connect(&thread, &playMacroThread::sigPlayMacroKeyDecSend, [&](int, int, int) {
        std::lock_guard<std::mutex> locked(lock);
        sent << clock.nsecsElapsed();
    });
    clock.start();
    thread.setPlayControl(playMacroThread::PlayOnce, 1, 1, 1);
    QVERIFY(thread.wait(10000));
    QList<qint64> sentNs;
    {
        std::lock_guard<std::mutex> locked(lock);
        sentNs = sent;
    }
    QCOMPARE(sentNs.size(), 2);
    // The wait before each event is 10 ms, never the 3 the macro asks for.
    QVERIFY2(sentNs[0] >= 9500000, qPrintable(QString::number(sentNs[0])));
    QVERIFY2(sentNs[1] - sentNs[0] >= 9500000, qPrintable(QString::number(sentNs[1] - sentNs[0])));
}

void tst_macroPlayback::toggleStartsAndStops()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    QVERIFY(k.xml.writeBindMacro(k.profilePath.constData(), "1",
                                 {macroEvent("key", 8, "down", 5), macroEvent("key", 8, "up", 5)}, "1", "M1"));
    k.bind(0x04, 1, "1", 3);
    k.press(0x04);
    k.release(0x04);
    QTRY_VERIFY(reportsHolding(k, 8) >= 3);
    QCOMPARE(k.link->runningMacroCount(), 1);
    k.press(0x04);
    QTRY_COMPARE(k.link->runningMacroCount(), 0);
    k.release(0x04);
    QVERIFY(settled(k));
    const int played = reportsHolding(k, 8);
    // Every playback thread has ended: once more through the queued calls
    // and the worker, and nothing of theirs follows.
    QVERIFY(emuFixture::handedCommandsWritten(k.link->getMainHidInterFace()));
    QCOMPARE(reportsHolding(k, 8), played);
    QCOMPARE(k.reportsWith(0x04).last(), keyReport(keys(0, {})));
}

void tst_macroPlayback::holdPlaysWhileHeld()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    QVERIFY(k.xml.writeBindMacro(k.profilePath.constData(), "1",
                                 {macroEvent("key", 8, "down", 5), macroEvent("key", 8, "up", 5)}, "1", "M1"));
    k.bind(0x04, 1, "1", 4);
    k.press(0x04);
    QTRY_VERIFY(reportsHolding(k, 8) >= 3);
    k.release(0x04);
    QTRY_COMPARE(k.link->runningMacroCount(), 0);
    QVERIFY(settled(k));
    const int played = reportsHolding(k, 8);
    // Every playback thread has ended: once more through the queued calls
    // and the worker, and nothing of theirs follows.
    QVERIFY(emuFixture::handedCommandsWritten(k.link->getMainHidInterFace()));
    QCOMPARE(reportsHolding(k, 8), played);
    QCOMPARE(k.reportsWith(0x04).last(), keyReport(keys(0, {})));
}

void tst_macroPlayback::stoppingDoesNotWaitForALongDelay()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    QVERIFY(k.xml.writeBindMacro(k.profilePath.constData(), "1",
                                 {macroEvent("key", 8, "down", 3600000), macroEvent("key", 8, "up", 5)}, "1", "M1"));
    k.bind(0x04, 1, "1", 3);
    k.press(0x04);
    k.release(0x04);
    QTRY_COMPARE(k.link->runningMacroCount(), 1);
    // The delay is an hour: a stop that waited for it would not end while
    // the test runs.
    k.press(0x04);
    QTRY_COMPARE_WITH_TIMEOUT(k.link->runningMacroCount(), 0, 60000);
    QCOMPARE(reportsHolding(k, 8), 0);
}

void tst_macroPlayback::secondHoldPressReplacesTheFirst()
{
    // The store is declared first, so it goes after the link and its threads.
    QTemporaryDir dir;
    xmlInterface xml;
    DDeviceKeyboardLink link(1);
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("p.xml")));
    QVERIFY(xml.createXmlFile(path.constData()));
    QVERIFY(xml.addProfile(path.constData(), "1", "P", "", "", 0));
    link.setProfileReader(&xml, path.constData());
    // Macro 7 does not exist: the loop runs empty passes until stopped.
    link.playMacro(4, 1, 7, 0x04, 1);
    link.playMacro(4, 1, 7, 0x04, 1);
    // The first is asked to stop and ends; the second plays on.
    QTRY_COMPARE(link.runningMacroCount(), 1);
    link.playMacro(4, 1, 7, 0x04, 0);
    QTRY_COMPARE(link.runningMacroCount(), 0);
}

// Closing a link waits for every playback thread it started, also one that
// was asked to stop and is still on its way out: none reads the store after.
void tst_macroPlayback::closingWaitsForPlayback()
{
    QTemporaryDir dir;
    xmlInterface xml;
    DDeviceKeyboardLink link(1);
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("p.xml")));
    QVERIFY(xml.createXmlFile(path.constData()));
    QVERIFY(xml.addProfile(path.constData(), "1", "P", "", "", 0));
    link.setProfileReader(&xml, path.constData());
    for (int code = 4; code < 8; ++code)
        link.playMacro(code == 4 ? 3 : 4, 1, 7, code, 1);   // macro 7 does not exist: empty passes
    link.playMacro(4, 1, 7, 0x05, 1);                       // replaces the one of 0x05
    QCOMPARE(link.macroThreadCount(), 5);
    link.closeHidDevice();
    QCOMPARE(link.runningMacroCount(), 0);
}

void tst_macroPlayback::emptyToggleMacroDoesNotSpin()
{
    QTemporaryDir dir;
    xmlInterface xml;
    DDeviceKeyboardLink link(1);
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("p.xml")));
    QVERIFY(xml.createXmlFile(path.constData()));
    QVERIFY(xml.addProfile(path.constData(), "1", "P", "", "", 0));
    link.setProfileReader(&xml, path.constData());
    link.playMacro(3, 1, 9, 0x04, 1);   // macro 9 does not exist
    QCOMPARE(link.runningMacroCount(), 1);
    const std::clock_t before = std::clock();
    QTest::qWait(300);
    const double cpuMs = double(std::clock() - before) * 1000.0 / CLOCKS_PER_SEC;
    QVERIFY2(cpuMs < 150, qPrintable(QString::number(cpuMs)));   // a spinning loop takes all 300
    link.playMacro(3, 1, 9, 0x04, 1);
    QTRY_COMPARE(link.macroThreadCount(), 0);
}

void tst_macroPlayback::mouseStepsAndSkippedEvents()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    QVERIFY(k.xml.writeBindMacro(k.profilePath.constData(), "1",
                                 {macroEvent("mouse", 513, "down", 0), macroEvent("mouse", 522, "down", 0), macroEvent("strange", 9, "down", 0),
                                  macroEvent("mouse", 514, "up", 0), macroEvent("mouse", 516, "down", 0), macroEvent("mouse", 517, "up", 0),
                                  macroEvent("mouse", 519, "down", 0), macroEvent("mouse", 520, "up", 0)},
                                 "1", "M1"));
    k.bind(0x04, 1, "1", 1);
    k.press(0x04);
    k.release(0x04);
    QTRY_COMPARE(k.link->runningMacroCount(), 0);
    const QList<QByteArray> expected{mouseReport(1, 0), mouseReport(0, 0), mouseReport(2, 0), mouseReport(0, 0),
                                     mouseReport(4, 0), mouseReport(0, 0), mouseReport(0, 0)};
    QTRY_COMPARE(k.reportsWith(0x13), expected);
    QCOMPARE(reportsHolding(k, 9), 0);
}

void tst_macroPlayback::finishedThreadsAreFreed()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    QVERIFY(k.xml.writeBindMacro(k.profilePath.constData(), "1", {macroEvent("key", 8, "down", 0), macroEvent("key", 8, "up", 0)},
                                 "1", "M1"));
    k.bind(0x04, 1, "1", 1);
    for (int i = 0; i < 5; ++i) {
        k.press(0x04);
        k.release(0x04);
    }
    QTRY_COMPARE(k.link->runningMacroCount(), 0);
    QTRY_COMPARE(k.link->macroThreadCount(), 0);
    // The writer may still be sending what the last macro played.
    QTRY_VERIFY(reportsHolding(k, 8) >= 1);
    QTRY_COMPARE(k.reportsWith(0x04).last(), keyReport(keys(0, {})));
}

QTEST_MAIN(tst_macroPlayback)
#include "emu_tst_macroPlayback.moc"
