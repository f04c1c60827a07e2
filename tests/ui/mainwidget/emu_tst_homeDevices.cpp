// The main window against emulated devices: the first enumeration, cards that
// come and go with plugging, and a storm of plug events.

#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/DHomeDeviceListItem.h"
#include "ui/mainwidget/DHomeDeviceListWidget.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "tests/common/testMainWindow.h"

#include <QStackedWidget>
#include <QtTest>

class tst_HomeDevices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstListShowsPluggedDevices();
    void cardsFollowPlugAndUnplug();
    void noDeviceLeftShowsTip();
    void plugStormEndsWithPresentDevices();
    void changeDuringARescanKeepsItsOwnType();
    void windowClosesDuringAPlugStorm();

private:
    int cardCount() const;
    bool showsNoDeviceTip() const;
    QString logText() const;

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_keyboard = -1;
    int m_mouse = -1;
};

void tst_HomeDevices::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    m_keyboard = hidemu::plug("KBD61");
    m_mouse = hidemu::plug("MSE01");
    QVERIFY(m_keyboard > 0 && m_mouse > 0);
    testMainWindow::show(&m_window);
}

void tst_HomeDevices::cleanupTestCase()
{
    delete m_window;
    m_window = nullptr;
    hidemu::unplugAll();
}

int tst_HomeDevices::cardCount() const
{
    DHomeDeviceListWidget *list = m_window->homePage()->deviceListWidget();
    int n = 0;
    for (auto *card : list->findChildren<DHomeDeviceListItem *>(QString(), Qt::FindDirectChildrenOnly))
        n += card->parent() == list ? 1 : 0;
    return n;
}

bool tst_HomeDevices::showsNoDeviceTip() const
{
    auto *stack = m_window->homePage()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    return stack && stack->currentWidget()->objectName() == QLatin1String("page_TipShow");
}

QString tst_HomeDevices::logText() const
{
    QFile f(DDataManager::getInstance()->getLogFilePath());
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

void tst_HomeDevices::firstListShowsPluggedDevices()
{
    // The first enumeration runs inside the constructor.
    QCOMPARE(cardCount(), 2);
    QVERIFY(!showsNoDeviceTip());
    QVERIFY(logText().contains(QStringLiteral("Device list: 2 device(s): KBD61")));
    QVERIFY(logText().contains(QStringLiteral("MSE01 (")));
}

void tst_HomeDevices::cardsFollowPlugAndUnplug()
{
    const int second = hidemu::plug("KBD70");
    QVERIFY(second > 0);
    QTRY_COMPARE_WITH_TIMEOUT(cardCount(), 3, 3000);
    QVERIFY(logText().contains(QStringLiteral("KBD70 (")));

    QVERIFY(hidemu::unplug(m_keyboard));
    QTRY_COMPARE_WITH_TIMEOUT(cardCount(), 2, 3000);
    m_keyboard = -1;
}

void tst_HomeDevices::noDeviceLeftShowsTip()
{
    hidemu::unplugAll();
    QTRY_VERIFY_WITH_TIMEOUT(showsNoDeviceTip(), 3000);
    QCOMPARE(m_window->devicePage()->devices()->getHidStructInfoList().size(), 0);
}

void tst_HomeDevices::plugStormEndsWithPresentDevices()
{
    // Forty events in about a second, ending with two keyboards present.
    int last = -1;
    for (int i = 0; i < 20; ++i) {
        last = hidemu::plug(i % 2 ? "KBD61" : "KBD70");
        QTest::qWait(25);
        if (i < 19)
            hidemu::unplug(last);
        QTest::qWait(25);
    }
    const int other = hidemu::plug("KBD61");
    QVERIFY(last > 0 && other > 0);
    QTRY_COMPARE_WITH_TIMEOUT(cardCount(), 2, 5000);
    // Every event of the storm came before the last keyboard's: once it has
    // its link and the window has nothing left to scan, all are handled.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicePage()->devices()->getDeviceLinkMap().contains(emuFixture::commandPath(other)), 8000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
    QCOMPARE(cardCount(), 2);
    const QList<hidStructInfo> list = m_window->devicePage()->devices()->getHidStructInfoList();
    QCOMPARE(list.size(), 2);
    QVERIFY(QString::fromLatin1(list.at(0).hidPath) != QString::fromLatin1(list.at(1).hidPath));
    for (const hidStructInfo &info : list)
        QVERIFY2(QString::fromUtf8(info.hidName) != QLatin1String("Hid Name"), info.hidPath);
}

// A removal seen while an arrival's rescan runs (the new keyboard's identity
// alone takes 250 ms on the scan thread) is remembered: the scan that ran ends
// as an arrival, and the removal is scanned after it as a removal.
void tst_HomeDevices::changeDuringARescanKeepsItsOwnType()
{
    // The scans of the storm before are over.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
    QCOMPARE(cardCount(), 2);
    const QString arrival = QStringLiteral("Rescan after an arrival ended");
    const QString removal = QStringLiteral("Rescan after a removal ended");
    const int arrivals = logText().count(arrival);
    const int removals = logText().count(removal);
    // Connected after the window's own receiver: the arrival's rescan has
    // started when this runs. Gone with the scope.
    bool fired = false;
    bool duringScan = false;
    QObject scope;
    connect(m_window, &DMainWidget::sigHidDeviceConnectChanging_Into, &scope, [&]() {
        if (fired)
            return;
        fired = true;
        duringScan = m_window->deviceScanBusy();
        emit m_window->sigHidDeviceConnectChanging_Remove(QString());
    });
    const int added = hidemu::plug("KBD70");
    QVERIFY(added > 0);
    QTRY_VERIFY_WITH_TIMEOUT(fired, 5000);
    QVERIFY(duringScan);
    QTRY_VERIFY_WITH_TIMEOUT(logText().count(removal) > removals, 5000);
    QCOMPARE(logText().count(arrival), arrivals + 1);
    QCOMPARE(logText().count(removal), removals + 1);
    QVERIFY(logText().lastIndexOf(arrival) < logText().lastIndexOf(removal));
    QTRY_COMPARE_WITH_TIMEOUT(cardCount(), 3, 3000);
    QVERIFY(hidemu::unplug(added));
    QTRY_COMPARE_WITH_TIMEOUT(cardCount(), 2, 3000);
}

// Forty plug and unplug events a second while the window goes: no rescan
// thread may outlive it (run under the sanitizers to see a use after free).
void tst_HomeDevices::windowClosesDuringAPlugStorm()
{
    delete m_window;
    m_window = nullptr;
    for (int round = 0; round < 3; ++round) {
        auto *window = new DMainWidget;
        window->show();
        QElapsedTimer timer;
        timer.start();
        int i = 0;
        // Past the 300 ms settling, so rescans run while the window goes.
        while (timer.elapsed() < 400 + 50 * round) {
            const int id = hidemu::plug(i++ % 2 ? "KBD61" : "MSE01");
            QTest::qWait(12);
            hidemu::unplug(id);
            QTest::qWait(12);
        }
        hidemu::plug("KBD70");
        QTest::qWait(310);
        delete window;
        QTest::qWait(50);
        hidemu::unplugAll();
    }
}

QTEST_MAIN(tst_HomeDevices)
#include "emu_tst_homeDevices.moc"
