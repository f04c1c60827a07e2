// A download or factory reset to an emulated keyboard's on-board memory,
// through the main window with a second keyboard (and a mouse) plugged:
// the job shows its progress, keeps the page on its keyboard whatever comes
// or is clicked meanwhile, and a keyboard unplugged before the job finished
// is named in the toast with what was cut, on whichever page is shown then.

#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/onboardController.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "device/ackedReportSequence.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/devicePage/onboard/onboardJobProgress.h"
#include "ui/mainwidget/questionSeam.h"
#include "tests/common/testMainWindow.h"

#include <QLabel>
#include <QtTest>

class tst_OnboardUnplug : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void unpluggedKeyboardIsNamed_data();
    void unpluggedKeyboardIsNamed();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    QLabel *progressLabel() const { return page()->findChild<QLabel *>(QStringLiteral("label_LogMsg")); }
    bool open() const
    {
        DDeviceKeyboardLink *link = page()->shownModel()->link();
        return link && link->getMainHidInterFace() && link->getMainHidInterFace()->isHidOpen();
    }
    void showDevice(int id)
    {
        emit m_window->homePage()->sigHomePage(emuFixture::commandPath(id));
        QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(id));
        QTRY_VERIFY(open());
        // Loaded once it has answered.
        QTRY_VERIFY(page()->shownModel()->hidInterface() != nullptr);
    }

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
};

void tst_OnboardUnplug::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    testMainWindow::show(&m_window);
}

void tst_OnboardUnplug::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_OnboardUnplug::cleanup()
{
    questionSeam::clearAnswers();
    hidemu::unplugAll();
    QTRY_VERIFY(page()->devices()->deviceItems().isEmpty());
}

void tst_OnboardUnplug::unpluggedKeyboardIsNamed_data()
{
    QTest::addColumn<bool>("reset");   // the factory reset, else the download
    QTest::addColumn<QString>("told");
    QTest::newRow("download") << false << "%1 was unplugged; the download did not finish";
    QTest::newRow("factory reset") << true << "%1 was unplugged; the factory reset did not finish";
}

// The tester's case: KBD70 shown in the on-board editor, KBD61 plugged too.
// The download (or reset) shows how far it came; a mouse plugged meanwhile
// and a click on the other keyboard's card leave the page on the KBD70;
// pulling the KBD70 out names it and what was cut, also once the page shows
// the KBD61.
void tst_OnboardUnplug::unpluggedKeyboardIsNamed()
{
    QFETCH(bool, reset);
    QFETCH(QString, told);
    const int kbd = hidemu::plug("KBD70");
    const int other = hidemu::plug("KBD61");
    QVERIFY(kbd > 0 && other > 0);
    QTRY_COMPARE(page()->devices()->deviceItems().size(), 2);
    showDevice(kbd);
    const QString name = page()->currentDeviceItem()->getLikeName();
    QVERIFY(!name.isEmpty());
    page()->onboard()->onCurIndexChangedSelMode(1);
    QCOMPARE(page()->shownModel()->deviceWorkMode(), 1);

    if (reset) {
        // The keyboard goes with the reset's report: it is never written.
        QVERIFY(hidemu::setFault(kbd, hidemu::Fault::VanishAfterWrites, 0));
        questionSeam::setAnswer(QStringLiteral("Whether to restore the factory settings?"), QStringLiteral("Yes"));
        page()->onboard()->on_toolButton_RestoreFactorySettings_clicked();
        QVERIFY(page()->onboard()->isOnboardJobRunning());
        QVERIFY(progressLabel()->isVisible());
        QCOMPARE(progressLabel()->text(), QStringLiteral("Restoring 0%"));
    } else {
        // Slow answers keep the download going while the test looks.
        QVERIFY(hidemu::delayAnswer(kbd, 0x19, 30));
        page()->onboard()->on_toolButton_OnboardDownload_clicked();
        QVERIFY(page()->onboard()->isOnboardJobRunning());
        QVERIFY(progressLabel()->isVisible());
        QTRY_VERIFY(emuFixture::receivedWith(kbd, 0x19).size() >= 3);
        QVERIFY2(progressLabel()->text().startsWith(QStringLiteral("Downloading ")), qPrintable(progressLabel()->text()));
        QVERIFY(progressLabel()->text() != QStringLiteral("Downloading 0%"));

        // A mouse arrives, the other keyboard's card is clicked: the page stays.
        QVERIFY(hidemu::plug("MSE01") > 0);
        QTRY_COMPARE(page()->devices()->deviceItems().size(), 3);
        QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(kbd));
        emit m_window->homePage()->sigHomePage(emuFixture::commandPath(other));
        QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(kbd));
        QCOMPARE(page()->lastNoticeText(), QStringLiteral("Wait until the download to %1 has finished").arg(name));
        QVERIFY(page()->onboard()->isOnboardJobRunning());
        QVERIFY(hidemu::unplug(kbd));
    }
    QTRY_VERIFY(!page()->onboard()->isOnboardJobRunning());
    QCOMPARE(page()->lastNoticeText(), told.arg(name));
    QVERIFY(!progressLabel()->isVisible());
    // The page goes on to the other keyboard; nothing else is told.
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(other));
    QTRY_VERIFY(open());
    QCOMPARE(page()->lastNoticeText(), told.arg(name));
}

QTEST_MAIN(tst_OnboardUnplug)
#include "emu_tst_onboardUnplug.moc"
