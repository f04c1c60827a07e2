// The device the page shows, end to end through the main window on an
// emulated MSE01 and KBD70: a mouse alone that answers late is shown without
// a key panel nobody asked for; unplugging the device shown says which device
// left, closes what was open for it (its key panel, its question box, whose
// late answer would act on the next device) and shows another device or the
// empty page.

#include "emu/hidEmulator.h"
#include "tests/common/testMainWindow.h"
#include "tests/device/emuDeviceFixture.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/questionSeam.h"
#include "tests/common/devicePageAreas.h"
#include "ui_deviceListArea.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

constexpr int kA = 4;
constexpr uint8_t kSerialCommand = 0x15;

} // namespace

class tst_ShownDeviceLeaves : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void aMouseAloneAnsweringLateShowsNoKeyPanel();
    void unplugTheShownKeyboardTellsAndClosesItsPanel();
    void unplugClosesTheShownKeyboardsQuestion();
    void unplugTheLastDeviceShowsTheEmptyPage();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    // A keyboard plugged and shown, loaded, its key panel open on A.
    void plugAndShowKeyboard();

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_mouse = -1;
    int m_kbd = -1;
};

void tst_ShownDeviceLeaves::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    m_mouse = hidemu::plug("MSE01");
    QVERIFY(m_mouse > 0);
    // Its serial number comes after the first device list was taken in.
    QVERIFY(hidemu::delayAnswer(m_mouse, kSerialCommand, 600));
    testMainWindow::show(&m_window);
}

void tst_ShownDeviceLeaves::cleanupTestCase()
{
    questionSeam::clearAnswers();
    testMainWindow::closeAndUnplug(m_window);
}

void tst_ShownDeviceLeaves::plugAndShowKeyboard()
{
    m_kbd = hidemu::plug("KBD70");
    QVERIFY(m_kbd > 0);
    const QString path = emuFixture::commandPath(m_kbd);
    emit m_window->homePage()->sigHomePage(path);
    QTRY_COMPARE_WITH_TIMEOUT(page()->currentHidPath(), path, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(page()->isCurrentOpen() && !page()->shownModel()->profileFilePath().isEmpty(), 10000);
    page()->onCurIndexChangedMainPage(0);
    keyboardButCustom *a = page()->currentKeyboardPage()->getKeyButtonMap().value(kA);
    QVERIFY(a);
    a->click();
    QCOMPARE(shownPageState(page()).selectKeyDec, kA);
    QVERIFY(pagePart<QFrame>(page(), "frame_Custom")->isVisible());
}

// The first visit: the mouse is shown with its tabs, and no key panel
// ("Default" for a key A the mouse does not have) stands open.
void tst_ShownDeviceLeaves::aMouseAloneAnsweringLateShowsNoKeyPanel()
{
    const QString path = emuFixture::commandPath(m_mouse);
    emit m_window->homePage()->sigHomePage(path);
    QTRY_COMPARE(page()->currentHidPath(), path);
    QTRY_VERIFY_WITH_TIMEOUT(page()->isCurrentOpen() && !page()->shownModel()->profileFilePath().isEmpty(), 10000);
    QTRY_COMPARE(areaForm<deviceListArea>(page())->label_currentProfileName->text(), QStringLiteral("Profile1"));
    QVERIFY(emuFixture::queuedCallsRan());
    QVERIFY(page()->isVisible());
    QVERIFY(!pagePart<QFrame>(page(), "frame_Custom")->isVisible());
    QCOMPARE(shownPageState(page()).selectKeyDec, -1);
}

void tst_ShownDeviceLeaves::unplugTheShownKeyboardTellsAndClosesItsPanel()
{
    plugAndShowKeyboard();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(hidemu::unplug(m_kbd));
    QTRY_COMPARE_WITH_TIMEOUT(page()->currentHidPath(), emuFixture::commandPath(m_mouse), 10000);
    QTRY_COMPARE(page()->lastNoticeText(), QStringLiteral("LineB was disconnected"));
    QVERIFY(!pagePart<QFrame>(page(), "frame_Custom")->isVisible());
    QCOMPARE(shownPageState(page()).selectKeyDec, -1);
    QCOMPARE(page()->devices()->deviceItems().size(), 1);
}

// The keyboard's "reset the current profile?" box stands open when the
// keyboard goes: the box closes as answered No, so that no late Yes resets
// the profile of the mouse shown next, and the toast names the keyboard.
void tst_ShownDeviceLeaves::unplugClosesTheShownKeyboardsQuestion()
{
    plugAndShowKeyboard();
    if (QTest::currentTestFailed())
        return;
    const QString mousePath = emuFixture::commandPath(m_mouse);
    questionSeam::clearAnswers();

    bool boxSeen = false;
    bool boxOutlivedTheKeyboard = false;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!boxSeen) {
            if (!box)
                return;
            boxSeen = true;
            QVERIFY(hidemu::unplug(m_kbd));
            return;
        }
        if (page()->currentHidPath() != mousePath || !page()->isCurrentOpen())
            return;
        // The mouse is shown now: a box still open would be answered by the
        // user looking at the mouse.
        watch.stop();
        if (box && box->isVisible()) {
            boxOutlivedTheKeyboard = true;
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QMessageBox::tr("Yes"))
                    b->click();
        }
    });
    watch.start();
    // Should nothing close it, the box does not outlast the test.
    QTimer::singleShot(30000, this, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->reject();
    });
    page()->profiles()->onResetoreCurrentProfile();
    QVERIFY(boxSeen);
    QTRY_COMPARE_WITH_TIMEOUT(page()->currentHidPath(), mousePath, 10000);
    QTRY_VERIFY(!watch.isActive());
    QVERIFY(!boxOutlivedTheKeyboard);
    QVERIFY(emuFixture::queuedCallsRan());
    // The mouse's profile is still a mouse profile: its DPI levels are there.
    QList<dpiItemInfo> levels;
    page()->shownModel()->store()->readDpiItems(page()->shownModel()->profileFilePath().constData(), "1", &levels);
    QCOMPARE(levels.size(), 6);
    QTRY_COMPARE(page()->lastNoticeText(), QStringLiteral("LineB was disconnected"));
    QVERIFY(!pagePart<QFrame>(page(), "frame_Custom")->isVisible());
}

void tst_ShownDeviceLeaves::unplugTheLastDeviceShowsTheEmptyPage()
{
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(m_mouse));
    QVERIFY(hidemu::unplug(m_mouse));
    QTRY_COMPARE_WITH_TIMEOUT(pagePart<QStackedWidget>(page(), "stackedWidget_KeyboardArea")->currentWidget(), pagePart<QWidget>(page(), "page_TipShow"), 10000);
    QTRY_COMPARE(page()->lastNoticeText(), QStringLiteral("Mouse was disconnected"));
    QVERIFY(!pagePart<QFrame>(page(), "frame_Custom")->isVisible());
}

QTEST_MAIN(tst_ShownDeviceLeaves)
#include "emu_tst_shownDeviceLeaves.moc"
