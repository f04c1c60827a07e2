// A keyboard unplugged and plugged back (a USB hub, a KVM switch, a loose
// cable) through the main window, with light synchronisation on: whatever
// the gap, the link of the keyboard that left is closed with its handle, the
// keyboard that comes back on the same path is opened afresh and gets its
// whole light state (keys, side and the colour stream), and the log grows by
// a bounded number of lines. Also a handle that dies while its device stays
// (the link ends and one rescan brings the device back), forty replugs a
// second, and an unplug in the middle of a save of the page.

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "tests/common/devicePageAreas.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "platform/safeFile.h"
#include "tests/common/testMainWindow.h"
#include "core/xmlInterface.h"

#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

const char *const kSerial = "ZLVREPLUG0123456789ABCDEFGHIJKLM";

// The unplug that the save seam below performs, once.
int g_unplugDuringSave = -1;
ssize_t unplugThenWrite(int fd, const void *buffer, size_t count)
{
    if (g_unplugDuringSave > 0) {
        hidemu::unplug(g_unplugDuringSave);
        g_unplugDuringSave = -1;
    }
    return ::write(fd, buffer, count);
}

} // namespace

class tst_Replug : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void replugGetsWholeLightState_data();
    void replugGetsWholeLightState();
    void deadHandleEndsTheLinkOnce();
    void removalEndsLingeringHandles_data();
    void removalEndsLingeringHandles();
    void anotherKeyboardOnTheSameNode();
    void replugFortyTimesASecond();
    void unplugWhileThePageSaves();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    // Plugs the keyboard back into its socket, with its serial number.
    int plugBack();
    // The keyboard shown, open, with every light report of a load received
    // and the colour stream running on it.
    bool hasWholeLightState(int id, QString *why) const;
    int logLines() const;
    QStringList logTail(int from) const;
    // Waits until the window has nothing left to scan and the device is shown.
    void waitSettled(int id);
    // Waits until everything queued for the window so far has been handled.
    void flushQueued();

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_id = -1;
    std::string m_port;
    // Which light reports a load of this keyboard sends (0x07 keys, 0x08 side).
    bool m_sendsSide = false;
};

void tst_Replug::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    m_id = hidemu::plug("KBD70");
    QVERIFY(m_id > 0);
    QVERIFY(hidemu::setSerialNumber(m_id, kSerial));
    m_port = hidemu::portChain(m_id);
    testMainWindow::show(&m_window);
    if (QTest::currentTestFailed())
        return;
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_id));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(m_id));
    QTRY_VERIFY(page()->shownModel()->hidInterface() && page()->shownModel()->hidInterface()->isHidOpen());
    // Synchronisation on: stored in the profile, streamed after every load.
    pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->click();
    QTRY_VERIFY(hidemu::lightState(m_id).syncOn && hidemu::lightState(m_id).keyFramesWhole >= 2);
    m_sendsSide = hidemu::lightSettings(m_id).sideReports > 0;
    QVERIFY(hidemu::lightSettings(m_id).keyReports > 0);
}

void tst_Replug::cleanupTestCase()
{
    delete m_window;
    m_window = nullptr;
    hidemu::unplugAll();
    QCOMPARE(hidemu::misuseCount(), 0);
}

int tst_Replug::plugBack()
{
    const int id = hidemu::plug("KBD70", m_port);
    // Before the program asks for it: the keyboard keeps its serial number.
    hidemu::setSerialNumber(id, kSerial);
    return id;
}

bool tst_Replug::hasWholeLightState(int id, QString *why) const
{
    const QString path = emuFixture::commandPath(id);
    const hidemu::LightSettings lights = hidemu::lightSettings(id);
    const hidemu::LightState stream = hidemu::lightState(id);
    DDeviceKeyboardLink *link = page()->devices()->getDeviceLinkMap().value(path);
    const bool open = link && link->getMainHidInterFace() && link->getMainHidInterFace()->isHidOpen();
    *why = QStringLiteral("shown %1, open %2, keys %3, side %4, sync %5, frames %6, links %7")
               .arg(page()->currentHidPath() == path)
               .arg(open)
               .arg(lights.keyReports)
               .arg(lights.sideReports)
               .arg(stream.syncOn)
               .arg(stream.keyFramesWhole)
               .arg(page()->devices()->getDeviceLinkMap().size());
    return page()->currentHidPath() == path && open && lights.keyReports > 0
           && (!m_sendsSide || lights.sideReports > 0) && stream.syncOn && stream.keyFramesWhole >= 2
           && page()->devices()->getDeviceLinkMap().size() == 1;
}

int tst_Replug::logLines() const
{
    QFile f(DDataManager::getInstance()->getLogFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().count('\n');
}

QStringList tst_Replug::logTail(int from) const
{
    QFile f(DDataManager::getInstance()->getLogFilePath());
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')).mid(from);
}

void tst_Replug::waitSettled(int id)
{
    QString why;
    QVERIFY2(QTest::qWaitFor([&]() { return hasWholeLightState(id, &why); }, 10000), qPrintable(why));
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
}

void tst_Replug::flushQueued()
{
    // Queued calls to one thread run in the order they were posted.
    bool reached = false;
    QMetaObject::invokeMethod(m_window, [&reached]() { reached = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(reached);
}

void tst_Replug::replugGetsWholeLightState_data()
{
    QTest::addColumn<int>("gapMs");
    for (int gap : {0, 10, 50, 100, 300, 1000})
        QTest::addRow("%d ms", gap) << gap;
}

void tst_Replug::replugGetsWholeLightState()
{
    QFETCH(int, gapMs);
    waitSettled(m_id);
    QList<qint64> latencies;
    int mostLines = 0;
    for (int round = 0; round < 20; ++round) {
        const int before = logLines();
        QPointer<DDeviceKeyboardLink> oldLink = page()->shownModel()->link();
        QVERIFY(hidemu::unplug(m_id));
        if (gapMs > 0)
            QTest::qWait(gapMs);
        QElapsedTimer sincePlug;
        sincePlug.start();
        m_id = plugBack();
        QVERIFY(m_id > 0);
        QString why;
        QVERIFY2(QTest::qWaitFor([&]() { return hasWholeLightState(m_id, &why); }, 10000),
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(why)));
        latencies << sincePlug.elapsed();
        // The link of the keyboard that left went with its handle; the new
        // keyboard has the one handle of its link.
        QTRY_VERIFY(oldLink.isNull());
        QCOMPARE(hidemu::openHandleCount(m_id), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
        // A replug writes a few dozen lines, never a flood.
        const int grown = logLines() - before;
        mostLines = std::max(mostLines, grown);
        QVERIFY2(grown < 120, qPrintable(logTail(before).join(QLatin1Char('\n'))));
    }
    QCOMPARE(hidemu::misuseCount(), 0);
    std::sort(latencies.begin(), latencies.end());
    // Past the test library's message limit, which the program's debug
    // output reaches.
    std::fprintf(stderr, "gap %d ms: plug to whole light state median %lld ms, max %lld ms; at most %d log lines a replug\n",
                 gapMs, latencies.at(latencies.size() / 2), latencies.last(), mostLines);
}

// A handle that fails as a gone device's while the device stays plugged
// (no removal is ever seen): the link ends at the first failure, one rescan
// finds the keyboard again and opens it afresh.
void tst_Replug::deadHandleEndsTheLinkOnce()
{
    waitSettled(m_id);
    const QString rescan = QStringLiteral("Rescan after a removal ended");
    const int before = logLines();
    QPointer<DDeviceKeyboardLink> oldLink = page()->shownModel()->link();
    QVERIFY(hidemu::setFault(m_id, hidemu::Fault::DeadHandles, 1));
    QTRY_VERIFY_WITH_TIMEOUT(oldLink.isNull(), 10000);
    waitSettled(m_id);
    QCOMPARE(hidemu::openHandleCount(m_id), 1);
    // The old link and its worker are gone: whatever they reported is handled
    // once the queue has been worked through, and a second rescan asked for
    // would keep the window busy.
    flushQueued();
    QVERIFY(!m_window->deviceScanBusy());
    const QStringList lines = logTail(before);
    QCOMPARE(lines.filter(rescan).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("Hid device disconnected")).size(), 1);
    QVERIFY2(lines.filter(QStringLiteral("ERROR:[")).size() <= 1, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(lines.size() < 120, qPrintable(lines.join(QLatin1Char('\n'))));
}

// The old handles stay open and seem alive after the unplug (reads find
// nothing, writes go nowhere): nothing but the removal the system tells
// shows that the keyboard went. The window closes its link and handles on
// that removal, and the keyboard that comes back on the same path (the same
// hidraw node) is opened afresh, also when it is back before the window has
// scanned.
void tst_Replug::removalEndsLingeringHandles_data()
{
    QTest::addColumn<int>("gapMs");
    for (int gap : {0, 1000})
        QTest::addRow("%d ms", gap) << gap;
}

void tst_Replug::removalEndsLingeringHandles()
{
    QFETCH(int, gapMs);
    waitSettled(m_id);
    for (int round = 0; round < 3; ++round) {
        const QString path = emuFixture::commandPath(m_id);
        QPointer<DDeviceKeyboardLink> oldLink = page()->shownModel()->link();
        QVERIFY(hidemu::setFault(m_id, hidemu::Fault::LingeringHandles, 1));
        QVERIFY(hidemu::unplug(m_id));
        QCOMPARE(hidemu::lingeringHandleCount(), 1);
        if (gapMs > 0) {
            // Told of the removal, the window lets go of the handle.
            QTRY_COMPARE_WITH_TIMEOUT(hidemu::lingeringHandleCount(), 0, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
        }
        m_id = plugBack();
        QVERIFY(m_id > 0);
        QCOMPARE(emuFixture::commandPath(m_id), path);
        waitSettled(m_id);
        QTRY_VERIFY(oldLink.isNull());
        QCOMPARE(hidemu::lingeringHandleCount(), 0);
        QCOMPARE(hidemu::openHandleCount(m_id), 1);
    }
    QCOMPARE(hidemu::misuseCount(), 0);
}

// Another keyboard takes the socket (and so the hidraw node, and the path)
// of one whose handles linger, before the window has scanned: it is
// identified afresh and shown as what it is, then the first comes back.
void tst_Replug::anotherKeyboardOnTheSameNode()
{
    waitSettled(m_id);
    QPointer<DDeviceKeyboardLink> oldLink = page()->shownModel()->link();
    const std::string node = hidemu::commandNode(m_id);
    QVERIFY(hidemu::setFault(m_id, hidemu::Fault::LingeringHandles, 1));
    QVERIFY(hidemu::unplug(m_id));
    const int other = hidemu::plug("KBD61", m_port);
    QVERIFY(other > 0);
    QCOMPARE(hidemu::commandNode(other), node);
    QTRY_VERIFY_WITH_TIMEOUT(oldLink.isNull(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(page()->shownModel()->hidInfo().hidName), QStringLiteral("KBD61"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(hidemu::openHandleCount(other), 1, 10000);
    QCOMPARE(hidemu::lingeringHandleCount(), 0);

    QVERIFY(hidemu::setFault(other, hidemu::Fault::LingeringHandles, 1));
    QVERIFY(hidemu::unplug(other));
    m_id = plugBack();
    waitSettled(m_id);
    QCOMPARE(QString::fromUtf8(page()->shownModel()->hidInfo().hidName), QStringLiteral("KBD70"));
    QCOMPARE(hidemu::lingeringHandleCount(), 0);
    QCOMPARE(hidemu::misuseCount(), 0);
}

// Forty replugs a second for two seconds: no crash, no handle left open on
// a keyboard that went, no flood in the log, and the last keyboard loaded.
void tst_Replug::replugFortyTimesASecond()
{
    waitSettled(m_id);
    const int before = logLines();
    QElapsedTimer storm;
    storm.start();
    while (storm.elapsed() < 2000) {
        QVERIFY(hidemu::unplug(m_id));
        QTest::qWait(12);
        m_id = plugBack();
        QTest::qWait(12);
    }
    waitSettled(m_id);
    QCOMPARE(hidemu::openHandleCount(m_id), 1);
    QCOMPARE(page()->devices()->getDeviceLinkMap().size(), 1);
    QCOMPARE(hidemu::misuseCount(), 0);
    const QStringList lines = logTail(before);
    QVERIFY2(lines.size() < 300, qPrintable(lines.join(QLatin1Char('\n'))));
}

// The keyboard goes inside a save of the page (adding a profile writes the
// profile file several times): the save completes, the link and handle close,
// and the keyboard that comes back is loaded with the file as saved.
void tst_Replug::unplugWhileThePageSaves()
{
    waitSettled(m_id);
    const QByteArray file = page()->shownModel()->profileFilePath();
    const int before = logLines();
    QPointer<DDeviceKeyboardLink> oldLink = page()->shownModel()->link();
    g_unplugDuringSave = m_id;
    SafeFile::setWriteFunction(unplugThenWrite);
    page()->profiles()->on_pushButton_Add_clicked();
    SafeFile::setWriteFunction(nullptr);
    QCOMPARE(g_unplugDuringSave, -1);   // it went inside the save
    QTRY_VERIFY_WITH_TIMEOUT(oldLink.isNull(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().isEmpty(), 10000);
    xmlInterface store;
    xmlIndexList profiles;
    store.readProfileList(file.constData(), &profiles);
    QCOMPARE(profiles.size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
    flushQueued();
    QVERIFY2(logLines() - before < 120, qPrintable(logTail(before).join(QLatin1Char('\n'))));

    m_id = plugBack();
    waitSettled(m_id);
    QCOMPARE(page()->shownModel()->profileFilePath(), file);
    QCOMPARE(hidemu::misuseCount(), 0);
}

QTEST_MAIN(tst_Replug)
#include "emu_tst_replug.moc"
