// A profile switched by a device's own key or button, end to end through the
// main window on an emulated KBD70 and MSE01: the device that asked gets the
// new profile whether or not it is shown (a mouse that is not shown gets the
// profile's DPI levels, polling rate, lights and buttons at once), and the
// open key panel of the shown device, which showed the old profile, closes.

#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "emu/hidEmulator.h"
#include "tests/common/testMainWindow.h"
#include "tests/device/emuDeviceFixture.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/CustomButton.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPanel.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/questionSeam.h"
#include "ui_DDevicePage.h"
#include "tests/common/devicePageAreas.h"
#include "ui_keyFunctionArea.h"

#include <QPushButton>
#include <QtTest>

namespace {

constexpr int kA = 4, kB = 5, kS = 22;
constexpr int kForwardBit = 0x10;

} // namespace

class tst_SwitchByDeviceKey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void hiddenMouseGetsTheWholeProfile();
    void keyPanelFollowsASwitchByKey();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    Ui::DDevicePage *ui() const { return page()->form(); }
    xmlInterface *store() const { return page()->xmlStore(); }
    void showDevice(int id);
    // Everything queued for the device shown has been written.
    void settle();

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;
    int m_mouse = -1;
    QByteArray m_kbdFile;
    QByteArray m_mouseFile;
};

void tst_SwitchByDeviceKey::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    m_kbd = hidemu::plug("KBD70");
    m_mouse = hidemu::plug("MSE01");
    QVERIFY(m_kbd > 0 && m_mouse > 0);
    testMainWindow::show(&m_window);
    if (QTest::currentTestFailed())
        return;
    QApplication::setActiveWindow(m_window);

    // The mouse: profile 1's Forward button switches to profile 2, which has
    // DPI level 5 in use, 1000 Hz, a blue ring and Backward typing B.
    showDevice(m_mouse);
    m_mouseFile = page()->profileFilePath();
    const char *mouse = m_mouseFile.constData();
    QVERIFY(store()->addKeyBinding(mouse, "1", "16", "Forward_L", "7", "1", "1", "2"));
    QVERIFY(store()->addProfile(mouse, "2", "Profile2", "", "", 1));
    QVERIFY(page()->mouse()->addMouseProfileDefaults(2));
    QVERIFY(store()->writeDpiUsingIndex(mouse, "2", 5));
    QVERIFY(store()->writeFunctionFeature(mouse, "2", 0, 3));
    QVERIFY(store()->updateLightItem(mouse, "2", 0, 2, 0, 2, 3, 3, 0, 0, 255, 0, 0, 0, 0, 1, 0, 0));
    QVERIFY(store()->addKeyBinding(mouse, "2", "8", "Backward_L", "0", "1", "1", "5"));
    page()->profiles()->onCustomEventChangProfile(1);
    settle();

    // The keyboard: S switches to profile 2; A types B in profile 1 only.
    showDevice(m_kbd);
    m_kbdFile = page()->profileFilePath();
    const char *keys = m_kbdFile.constData();
    QVERIFY(store()->addKeyBinding(keys, "1", "22", "S", "7", "1", "1", "2"));
    QVERIFY(store()->addKeyBinding(keys, "1", "4", "A", "0", "1", "1", "5"));
    QVERIFY(store()->addProfile(keys, "2", "Profile2", "", "", 0));
    QVERIFY(page()->profiles()->addDefaultProfileLights(2));
    page()->profiles()->onCustomEventChangProfile(1);
    settle();
    QCOMPARE(page()->currentKeyboardLink()->currentProfileIndex(), 1);
}

void tst_SwitchByDeviceKey::cleanupTestCase()
{
    questionSeam::clearAnswers();
    testMainWindow::closeAndUnplug(m_window);
}

void tst_SwitchByDeviceKey::showDevice(int id)
{
    if (page()->currentHidPath() == emuFixture::commandPath(id))
        return;
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(id));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(id));
    QTRY_VERIFY(!page()->profileFilePath().isEmpty());
    settle();
}

void tst_SwitchByDeviceKey::settle()
{
    QTRY_VERIFY(!page()->mouse()->isMouseButtonDownloadRunning());
    QVERIFY(emuFixture::queuedCallsRan());
    if (page()->currentHidInterFace())
        QVERIFY(emuFixture::handedCommandsWritten(page()->currentHidInterFace()));
}

// The mouse's own Forward button, pressed while the keyboard is shown: the
// mouse holds profile 2 (its DPI level, rate, ring and buttons) at once, and
// the keyboard and the page stay as they were.
void tst_SwitchByDeviceKey::hiddenMouseGetsTheWholeProfile()
{
    showDevice(m_kbd);
    QCOMPARE(hidemu::mouseSettings(m_mouse).activeLevel, 3);
    QCOMPARE(hidemu::mouseSettings(m_mouse).rateHz, 500);
    QCOMPARE(hidemu::lightSettings(m_mouse).mouseZones[0].red, 255);
    QCOMPARE(emuFixture::buttonSlotLine(m_mouse, 3), QStringLiteral("slot 03 backward: buttons 08 backward"));
    const QString kbdPath = page()->currentHidPath();

    QVERIFY(hidemu::press(m_mouse, kForwardBit));
    QVERIFY(hidemu::release(m_mouse, kForwardBit));

    QTRY_COMPARE(store()->readProfileIndex(m_mouseFile.constData()), 2);
    QTRY_COMPARE(hidemu::mouseSettings(m_mouse).activeLevel, 5);
    QCOMPARE(hidemu::mouseSettings(m_mouse).levels.at(4).dpiX, 3600);
    QTRY_COMPARE(hidemu::mouseSettings(m_mouse).rateHz, 1000);
    QTRY_COMPARE(hidemu::lightSettings(m_mouse).mouseZones[0].blue, 255);
    QCOMPARE(hidemu::lightSettings(m_mouse).mouseZones[0].red, 0);
    QTRY_COMPARE(emuFixture::buttonSlotLine(m_mouse, 3), QStringLiteral("slot 03 backward: key 05"));
    QCOMPARE(hidemu::mouseButtons(m_mouse).macrosBroken, uint64_t(0));
    // The keyboard and the page are untouched.
    QCOMPARE(page()->currentHidPath(), kbdPath);
    QCOMPARE(page()->currentProfileIndex(), 1);
    QCOMPARE(store()->readProfileIndex(m_kbdFile.constData()), 1);

    // Shown again, the mouse shows what it holds.
    showDevice(m_mouse);
    QCOMPARE(page()->currentProfileIndex(), 2);
    QCOMPARE(hidemu::mouseSettings(m_mouse).activeLevel, 5);
    page()->profiles()->onCustomEventChangProfile(1);
    settle();
}

// The key panel open on A (which types B in profile 1): S switches to
// profile 2, where A has no function. The panel, which showed profile 1's
// function, closes with no key selected; profile 2 gets nothing.
void tst_SwitchByDeviceKey::keyPanelFollowsASwitchByKey()
{
    showDevice(m_kbd);
    page()->onCurIndexChangedMainPage(0);
    keyboardButCustom *a = page()->currentKeyboardPage()->getKeyButtonMap().value(kA);
    QVERIFY(a);
    a->click();
    QCOMPARE(page()->selectKeyDec(), kA);
    QVERIFY(ui()->frame_Custom->isVisible());
    QVERIFY(areaForm<keyFunctionArea>(page())->toolButton_RemapKey->isSelected());
    QWidget *toolTab = ui()->stackedWidget_Tool->currentWidget();

    QVERIFY(hidemu::press(m_kbd, kS));
    QVERIFY(hidemu::release(m_kbd, kS));
    QTRY_COMPARE(page()->currentProfileIndex(), 2);
    QVERIFY(emuFixture::queuedCallsRan());

    QVERIFY(!ui()->frame_Custom->isVisible());
    QCOMPARE(page()->selectKeyDec(), -1);
    QVERIFY(!a->isSelected());
    QVERIFY(!areaForm<keyFunctionArea>(page())->toolButton_RemapKey->isSelected());
    QCOMPARE(ui()->stackedWidget_Tool->currentWidget(), toolTab);
    QCOMPARE(QByteArray(page()->keyFunctions()->readBindingOf(m_kbdFile, 2, kA)->keyCode), QByteArray("-1"));
    QCOMPARE(QByteArray(page()->keyFunctions()->readBindingOf(m_kbdFile, 1, kA)->Value), QByteArray::number(kB));

    // A clicked again shows its function in profile 2: none.
    a->click();
    QVERIFY(ui()->frame_Custom->isVisible());
    QCOMPARE(areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget(), areaForm<keyFunctionArea>(page())->page_Default);
    QCOMPARE(page()->keyFunctions()->panel()->find<DResetDefaultPage>()->currentKeyName(), QStringLiteral("A"));
    page()->profiles()->onCustomEventChangProfile(1);
    settle();
}

QTEST_MAIN(tst_SwitchByDeviceKey)
#include "emu_tst_switchByDeviceKey.moc"
