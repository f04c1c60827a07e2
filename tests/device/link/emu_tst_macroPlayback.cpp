// Macro playback through the keyboard link: the four play modes with their
// events and delays, mouse steps, skipped events, and stopping a macro
// without waiting for it.

#include "linkTestFixture.h"

#include "playMacroThread.h"

#include <QSignalSpy>

#include <ctime>

using namespace linkFixture;

namespace {

macroEventInfo macroEvent(const char *type, int code, const char *how, int delay)
{
    macroEventInfo e;
    qstrcpy(e.type, type);
    qstrcpy(e.keyCode, QByteArray::number(code).constData());
    qstrcpy(e.operateExplain, how);
    qstrcpy(e.delay, QByteArray::number(delay).constData());
    return e;
}

// 0x04 reports holding the usage.
int reportsHolding(const openedLink &k, uint8_t usage)
{
    int n = 0;
    for (const QByteArray &r : k.reportsWith(0x04))
        if (r.indexOf(char(usage), 8) >= 8)
            ++n;
    return n;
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
    k.xml.writeBindMacro(k.profilePath.constData(), "1",
                         {macroEvent("key", 8, "down", 0), macroEvent("key", 8, "up", 0)}, "1", "M1");
    k.bind(0x04, 1, "1", mode, count);
    QCOMPARE(k.press(0x04), keyReport(keys(0, {})));
    k.release(0x04);
    QTRY_COMPARE(k.link->runningMacroCount(), 0);
    QTest::qWait(50);
    QCOMPARE(reportsHolding(k, 8), passes);
    QCOMPARE(k.reportsWith(0x04).last(), keyReport(keys(0, {})));
    QVERIFY(!k.reportsWith(0x13).isEmpty());   // every end releases the mouse too
}

void tst_macroPlayback::shortDelayPlaysAsTenMs()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    k.xml.writeBindMacro(k.profilePath.constData(), "1",
                         {macroEvent("key", 8, "down", 3), macroEvent("key", 8, "up", 3)}, "1", "M1");
    k.bind(0x04, 1, "1", 1, 1);
    k.press(0x04);
    QTRY_COMPARE(reportsHolding(k, 8), 1);
    QTRY_COMPARE(k.link->runningMacroCount(), 0);
    const auto got = emuFixture::receivedWith(k.id, 0x04);
    int64_t trigger = 0, down = 0, up = 0;
    for (const auto &r : got) {
        if (!trigger)
            trigger = r.steadyNs;
        else if (!down && r.data[8] == 8)
            down = r.steadyNs;
        else if (down && !up && r.data[8] == 0)
            up = r.steadyNs;
    }
    QVERIFY(down && up);
    QVERIFY2(down - trigger >= 9000000, qPrintable(QString::number(down - trigger)));
    QVERIFY2(up - down >= 9000000, qPrintable(QString::number(up - down)));
}

void tst_macroPlayback::toggleStartsAndStops()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    k.xml.writeBindMacro(k.profilePath.constData(), "1",
                         {macroEvent("key", 8, "down", 5), macroEvent("key", 8, "up", 5)}, "1", "M1");
    k.bind(0x04, 1, "1", 3);
    k.press(0x04);
    k.release(0x04);
    QTRY_VERIFY(reportsHolding(k, 8) >= 3);
    QCOMPARE(k.link->runningMacroCount(), 1);
    k.press(0x04);
    QTRY_COMPARE(k.link->runningMacroCount(), 0);
    k.release(0x04);
    QTest::qWait(30);
    const int played = reportsHolding(k, 8);
    QTest::qWait(60);
    QCOMPARE(reportsHolding(k, 8), played);
    QCOMPARE(k.reportsWith(0x04).last(), keyReport(keys(0, {})));
}

void tst_macroPlayback::holdPlaysWhileHeld()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    k.xml.writeBindMacro(k.profilePath.constData(), "1",
                         {macroEvent("key", 8, "down", 5), macroEvent("key", 8, "up", 5)}, "1", "M1");
    k.bind(0x04, 1, "1", 4);
    k.press(0x04);
    QTRY_VERIFY(reportsHolding(k, 8) >= 3);
    k.release(0x04);
    QTRY_COMPARE(k.link->runningMacroCount(), 0);
    QTest::qWait(30);
    const int played = reportsHolding(k, 8);
    QTest::qWait(60);
    QCOMPARE(reportsHolding(k, 8), played);
    QCOMPARE(k.reportsWith(0x04).last(), keyReport(keys(0, {})));
}

void tst_macroPlayback::stoppingDoesNotWaitForALongDelay()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    k.xml.writeBindMacro(k.profilePath.constData(), "1",
                         {macroEvent("key", 8, "down", 1000), macroEvent("key", 8, "up", 5)}, "1", "M1");
    k.bind(0x04, 1, "1", 3);
    k.press(0x04);
    k.release(0x04);
    QTRY_COMPARE(k.link->runningMacroCount(), 1);
    QElapsedTimer t;
    t.start();
    k.press(0x04);
    QVERIFY2(t.elapsed() < 300, qPrintable(QString::number(t.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(k.link->runningMacroCount(), 0, 300);
    QTest::qWait(1100);
    QCOMPARE(reportsHolding(k, 8), 0);
}

void tst_macroPlayback::secondHoldPressReplacesTheFirst()
{
    DDeviceKeyboardLink link(1);
    xmlInterface xml;
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("p.xml")));
    xml.createXmlFile(path.constData());
    xml.addProfile(path.constData(), "1", "P", "", "", 0);
    link.setProfileReader(&xml, path.constData());
    // Macro 7 does not exist: the loop runs empty passes until stopped.
    link.playMacro(4, 1, 7, 0x04, 1);
    link.playMacro(4, 1, 7, 0x04, 1);
    QCOMPARE(link.runningMacroCount(), 1);
    link.playMacro(4, 1, 7, 0x04, 0);
    QTRY_COMPARE(link.runningMacroCount(), 0);
}

void tst_macroPlayback::emptyToggleMacroDoesNotSpin()
{
    DDeviceKeyboardLink link(1);
    xmlInterface xml;
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("p.xml")));
    xml.createXmlFile(path.constData());
    xml.addProfile(path.constData(), "1", "P", "", "", 0);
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
    k.xml.writeBindMacro(k.profilePath.constData(), "1",
                         {macroEvent("mouse", 513, "down", 0), macroEvent("mouse", 522, "down", 0), macroEvent("strange", 9, "down", 0),
                          macroEvent("mouse", 514, "up", 0), macroEvent("mouse", 516, "down", 0), macroEvent("mouse", 517, "up", 0),
                          macroEvent("mouse", 519, "down", 0), macroEvent("mouse", 520, "up", 0)},
                         "1", "M1");
    k.bind(0x04, 1, "1", 1);
    k.press(0x04);
    k.release(0x04);
    QTRY_COMPARE(k.link->runningMacroCount(), 0);
    QTRY_COMPARE(k.reportsWith(0x13).size(), 7);   // the last is written after the thread's end
    const QList<QByteArray> got = k.reportsWith(0x13);
    QList<QByteArray> expected{mouseReport(1, 0), mouseReport(0, 0), mouseReport(2, 0), mouseReport(0, 0),
                               mouseReport(4, 0), mouseReport(0, 0), mouseReport(0, 0)};
    QCOMPARE(got, expected);
    QCOMPARE(reportsHolding(k, 9), 0);
}

void tst_macroPlayback::finishedThreadsAreFreed()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    k.xml.writeBindMacro(k.profilePath.constData(), "1", {macroEvent("key", 8, "down", 0), macroEvent("key", 8, "up", 0)},
                         "1", "M1");
    k.bind(0x04, 1, "1", 1);
    for (int i = 0; i < 5; ++i) {
        k.press(0x04);
        k.release(0x04);
    }
    QTRY_COMPARE(k.link->runningMacroCount(), 0);
    QTRY_COMPARE(k.link->macroThreadCount(), 0);
    QVERIFY(reportsHolding(k, 8) >= 1);
    QTRY_COMPARE(k.reportsWith(0x04).last(), keyReport(keys(0, {})));
}

QTEST_MAIN(tst_macroPlayback)
#include "emu_tst_macroPlayback.moc"
