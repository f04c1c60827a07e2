// A profile switched by a device's own key or button, end to end through the
// main window on an emulated KBD70 and MSE01: the device that asked gets the
// new profile through its own model whether or not it is shown (a mouse that
// is not shown gets the profile's DPI levels, polling rate, lights and
// buttons at once, a keyboard its keys' light), a switch that could not be
// saved is told naming the device, two keyboards of one model and a device
// plugged while another is shown each keep to their own device, a mouse
// unplugged while its model sends it a profile leaves no failure behind; and
// the open key panel of the shown device, which showed the old profile, closes.

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "emu/hidEmulator.h"
#include "model/deviceModel.h"
#include "model/deviceModels.h"
#include "tests/common/fileSizeLimit.h"
#include "tests/common/testMainWindow.h"
#include "tests/device/emuDeviceFixture.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/CustomButton.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPanel.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/questionSeam.h"
#include "tests/common/devicePageAreas.h"
#include "ui_keyFunctionArea.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kA = 4, kB = 5, kS = 22;
constexpr int kForwardBit = 0x10;
constexpr uint8_t kMouseButtonCommand = 0x47;

QByteArray fileBytes(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_SwitchByDeviceKey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void hiddenMouseGetsTheWholeProfile();
    void keyPanelFollowsASwitchByKey();
    void hiddenKeyboardSwitchesByItsKey();
    void hiddenMouseSwitchNotSavedIsTold();
    void eachPluggedDeviceKeepsToItsOwnModel();
    void mouseLeavesWhileItsModelSendsTheProfile();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    xmlInterface *store() const { return page()->shownModel()->store(); }
    void showDevice(int id);
    // Everything queued for the device shown has been written.
    void settle();
    deviceModel *modelOf(int id) const;
    // S in profile 1 switches to profile 2, whose keys light in green Radar.
    void prepareKeyboard(const QByteArray &file);
    QString shownName(const char *model) const;

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;
    int m_mouse = -1;
    QByteArray m_kbdFile;
    QByteArray m_mouseFile;
};

deviceModel *tst_SwitchByDeviceKey::modelOf(int id) const
{
    DDeviceKeyboardLink *link = page()->devices()->getDeviceLinkMap().value(emuFixture::commandPath(id));
    return link ? page()->models()->modelOf(link) : nullptr;
}

QString tst_SwitchByDeviceKey::shownName(const char *model) const
{
    const QString like = DDataManager::getInstance()->getLikeNameMap().value(QString::fromLatin1(model));
    return like.isEmpty() ? QString::fromLatin1(model) : like;
}

void tst_SwitchByDeviceKey::prepareKeyboard(const QByteArray &file)
{
    const char *keys = file.constData();
    QVERIFY(store()->addKeyBinding(keys, "1", "22", "S", "7", "1", "1", "2"));
    QVERIFY(store()->addProfile(keys, "2", "Profile2", "", "", 0));
    QVERIFY(page()->shownModel()->addDefaultKeyboardLights(2));
    QVERIFY(store()->addLightItem(keys, "2", 0, LED_EFFECT_RADAR, 3, 3, 0, 255, 0, 0, 0, 0, 0, 1, 0, 0));
    QVERIFY(store()->writeLightUsingIndex(keys, "2", 0, LED_EFFECT_RADAR));
}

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
    m_mouseFile = page()->shownModel()->profileFilePath();
    const char *mouse = m_mouseFile.constData();
    QVERIFY(store()->addKeyBinding(mouse, "1", "16", "Forward_L", "7", "1", "1", "2"));
    QVERIFY(store()->addProfile(mouse, "2", "Profile2", "", "", 1));
    QVERIFY(page()->shownModel()->addDefaultMouseSettings(2));
    QVERIFY(store()->writeDpiUsingIndex(mouse, "2", 5));
    QVERIFY(store()->writeFunctionFeature(mouse, "2", 0, 3));
    QVERIFY(store()->updateLightItem(mouse, "2", 0, 2, 0, 2, 3, 3, 0, 0, 255, 0, 0, 0, 0, 1, 0, 0));
    QVERIFY(store()->addKeyBinding(mouse, "2", "8", "Backward_L", "0", "1", "1", "5"));
    page()->profiles()->onCustomEventChangProfile(1);
    settle();

    // The keyboard: S switches to profile 2; A types B in profile 1 only.
    showDevice(m_kbd);
    m_kbdFile = page()->shownModel()->profileFilePath();
    const char *keys = m_kbdFile.constData();
    QVERIFY(store()->addKeyBinding(keys, "1", "4", "A", "0", "1", "1", "5"));
    prepareKeyboard(m_kbdFile);
    page()->profiles()->onCustomEventChangProfile(1);
    settle();
    QCOMPARE(page()->shownModel()->link()->currentProfileIndex(), 1);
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
    QTRY_VERIFY(!page()->shownModel()->profileFilePath().isEmpty());
    settle();
}

void tst_SwitchByDeviceKey::settle()
{
    QTRY_VERIFY(!pageArea<mouseController>(page())->isMouseButtonDownloadRunning());
    QVERIFY(emuFixture::queuedCallsRan());
    if (page()->shownModel()->hidInterface())
        QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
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
    QCOMPARE(page()->shownModel()->currentProfileIndex(), 1);
    QCOMPARE(store()->readProfileIndex(m_kbdFile.constData()), 1);

    // Shown again, the mouse shows what it holds.
    showDevice(m_mouse);
    QCOMPARE(page()->shownModel()->currentProfileIndex(), 2);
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
    QCOMPARE(shownPageState(page()).selectKeyDec, kA);
    QVERIFY(pagePart<QFrame>(page(), "frame_Custom")->isVisible());
    QVERIFY(areaForm<keyFunctionArea>(page())->toolButton_RemapKey->isSelected());
    QWidget *toolTab = pagePart<QStackedWidget>(page(), "stackedWidget_Tool")->currentWidget();

    QVERIFY(hidemu::press(m_kbd, kS));
    QVERIFY(hidemu::release(m_kbd, kS));
    QTRY_COMPARE(page()->shownModel()->currentProfileIndex(), 2);
    QVERIFY(emuFixture::queuedCallsRan());

    QVERIFY(!pagePart<QFrame>(page(), "frame_Custom")->isVisible());
    QCOMPARE(shownPageState(page()).selectKeyDec, -1);
    QVERIFY(!a->isSelected());
    QVERIFY(!areaForm<keyFunctionArea>(page())->toolButton_RemapKey->isSelected());
    QCOMPARE(pagePart<QStackedWidget>(page(), "stackedWidget_Tool")->currentWidget(), toolTab);
    QCOMPARE(QByteArray(pageArea<keyFunctionController>(page())->readBindingOf(m_kbdFile, 2, kA)->keyCode), QByteArray("-1"));
    QCOMPARE(QByteArray(pageArea<keyFunctionController>(page())->readBindingOf(m_kbdFile, 1, kA)->Value), QByteArray::number(kB));

    // A clicked again shows its function in profile 2: none.
    a->click();
    QVERIFY(pagePart<QFrame>(page(), "frame_Custom")->isVisible());
    QCOMPARE(areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget(), areaForm<keyFunctionArea>(page())->page_Default);
    QCOMPARE(pageArea<keyFunctionController>(page())->panel()->find<DResetDefaultPage>()->currentKeyName(), QStringLiteral("A"));
    page()->profiles()->onCustomEventChangProfile(1);
    settle();
}

// The keyboard's own S, pressed while the mouse is shown: the keyboard takes
// profile 2 (its file records it, its keys light in green Radar at once), as
// the shown keyboard would; the mouse and the page stay as they were.
void tst_SwitchByDeviceKey::hiddenKeyboardSwitchesByItsKey()
{
    showDevice(m_mouse);
    const QString mousePath = page()->currentHidPath();
    QVERIFY(hidemu::lightSettings(m_kbd).keys.type != LED_EFFECT_RADAR);
    deviceModel *keyboard = modelOf(m_kbd);
    QVERIFY(keyboard && !keyboard->isShown());

    QVERIFY(hidemu::press(m_kbd, kS));
    QVERIFY(hidemu::release(m_kbd, kS));

    QTRY_COMPARE(store()->readProfileIndex(m_kbdFile.constData()), 2);
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keys.type, int(LED_EFFECT_RADAR));
    QCOMPARE(hidemu::lightSettings(m_kbd).keys.green, 255);
    QCOMPARE(keyboard->link()->currentProfileIndex(), 2);
    QCOMPARE(keyboard->currentProfileIndex(), 2);
    QCOMPARE(page()->currentHidPath(), mousePath);
    QCOMPARE(page()->shownModel()->currentProfileIndex(), 1);
    QCOMPARE(store()->readProfileIndex(m_mouseFile.constData()), 1);

    // Shown again, the keyboard shows what it holds; back to profile 1.
    showDevice(m_kbd);
    QCOMPARE(page()->shownModel()->currentProfileIndex(), 2);
    page()->profiles()->onCustomEventChangProfile(1);
    settle();
    QCOMPARE(store()->readProfileIndex(m_kbdFile.constData()), 1);
}

// The mouse's Forward button while the keyboard is shown, with the profile
// file unwritable: the mouse takes profile 2 all the same, the user is told
// that the switch of the mouse (named) was not saved, as for the shown
// mouse, and the file stays as it was.
void tst_SwitchByDeviceKey::hiddenMouseSwitchNotSavedIsTold()
{
    showDevice(m_kbd);
    QCOMPARE(hidemu::mouseSettings(m_mouse).activeLevel, 3);
    const QByteArray before = fileBytes(m_mouseFile);
    QVERIFY(!before.isEmpty());
    const QString expected =
        QStringLiteral("The profile switch of %1 could not be saved: its profile file could not be written")
            .arg(shownName("MSE01"));
    QSignalSpy told(page(), &DDevicePage::sigNoticeShown);
    {
        FileSizeLimit limit(1024);
        QVERIFY(limit.ok());
        QVERIFY(hidemu::press(m_mouse, kForwardBit));
        QVERIFY(hidemu::release(m_mouse, kForwardBit));
        QTRY_VERIFY(told.contains(QVariantList{expected}));
    }
    QTRY_COMPARE(hidemu::mouseSettings(m_mouse).activeLevel, 5);
    QCOMPARE(fileBytes(m_mouseFile), before);
    QCOMPARE(store()->readProfileIndex(m_mouseFile.constData()), 1);
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(m_kbd));

    // Back to profile 1, shown.
    QTRY_VERIFY(!modelOf(m_mouse)->isSendingProfile());
    showDevice(m_mouse);
    page()->profiles()->onCustomEventChangProfile(1);
    settle();
    QCOMPARE(hidemu::mouseSettings(m_mouse).activeLevel, 3);
}

// A second KBD70 plugged while the mouse is shown gets a model of its own,
// hidden; its switch key changes its own file and lights, never the first
// keyboard's, and the first keyboard's key still acts on the first one.
void tst_SwitchByDeviceKey::eachPluggedDeviceKeepsToItsOwnModel()
{
    showDevice(m_mouse);
    const int second = hidemu::plug("KBD70", "3-2");
    QVERIFY(second > 0);
    QTRY_VERIFY_WITH_TIMEOUT(modelOf(second) && !modelOf(second)->link()->profilePath().isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(modelOf(second)->link()->isLightListReceived(), 10000);
    // Plugged while another device's page is shown: the page may turn to it;
    // the mouse is shown for what follows.
    QVERIFY(emuFixture::queuedCallsRan());
    showDevice(m_mouse);
    deviceModel *first = modelOf(m_kbd);
    deviceModel *other = modelOf(second);
    QVERIFY(first && other && first != other);
    QVERIFY(first->link() != other->link());
    const QByteArray otherFile = other->link()->profilePath();
    QVERIFY(otherFile != m_kbdFile);
    // The second keyboard's file, made when it was shown, gets the same switch.
    showDevice(second);
    prepareKeyboard(otherFile);
    page()->profiles()->onCustomEventChangProfile(1);
    settle();
    showDevice(m_mouse);
    const QByteArray firstBefore = fileBytes(m_kbdFile);
    const int firstEffect = hidemu::lightSettings(m_kbd).keys.type;

    QVERIFY(hidemu::press(second, kS));
    QVERIFY(hidemu::release(second, kS));
    QTRY_COMPARE(store()->readProfileIndex(otherFile.constData()), 2);
    QTRY_COMPARE(hidemu::lightSettings(second).keys.type, int(LED_EFFECT_RADAR));
    QVERIFY(emuFixture::queuedCallsRan());
    QCOMPARE(fileBytes(m_kbdFile), firstBefore);
    QCOMPARE(hidemu::lightSettings(m_kbd).keys.type, firstEffect);
    QCOMPARE(first->link()->currentProfileIndex(), 1);

    // The first keyboard's own key switches the first keyboard only.
    QVERIFY(hidemu::press(m_kbd, kS));
    QVERIFY(hidemu::release(m_kbd, kS));
    QTRY_COMPARE(store()->readProfileIndex(m_kbdFile.constData()), 2);
    QCOMPARE(other->link()->currentProfileIndex(), 2);
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(m_mouse));

    QVERIFY(hidemu::unplug(second));
    QTRY_VERIFY_WITH_TIMEOUT(!modelOf(second), 10000);
    showDevice(m_kbd);
    page()->profiles()->onCustomEventChangProfile(1);
    settle();
}

// The mouse, not shown, takes profile 2 by its button and never answers its
// buttons' download; it is unplugged meanwhile. Its model goes with it, the
// download ends without a word of failure, and the keyboard shown and its
// model stay as they were.
void tst_SwitchByDeviceKey::mouseLeavesWhileItsModelSendsTheProfile()
{
    showDevice(m_kbd);
    const int kbdIndex = page()->shownModel()->currentProfileIndex();
    const int misuse = hidemu::misuseCount();
    QVERIFY(hidemu::delayAnswer(m_mouse, kMouseButtonCommand, -1));
    QPointer<deviceModel> mouse = modelOf(m_mouse);
    QVERIFY(mouse);
    QSignalSpy told(page(), &DDevicePage::sigNoticeShown);

    QVERIFY(hidemu::press(m_mouse, kForwardBit));
    QVERIFY(hidemu::release(m_mouse, kForwardBit));
    QTRY_VERIFY(mouse->isSendingProfile());
    QVERIFY(hidemu::unplug(m_mouse));
    QTRY_VERIFY_WITH_TIMEOUT(!mouse, 10000);

    QVERIFY(emuFixture::queuedCallsRan());
    for (const QList<QVariant> &text : qAsConst(told))
        QVERIFY2(!text.value(0).toString().contains(QStringLiteral("could not be sent")),
                 qPrintable(text.value(0).toString()));
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(m_kbd));
    QCOMPARE(page()->shownModel(), modelOf(m_kbd));
    QCOMPARE(page()->shownModel()->currentProfileIndex(), kbdIndex);
    QCOMPARE(page()->models()->models().size(), 1);
    QCOMPARE(hidemu::misuseCount(), misuse);
}

QTEST_MAIN(tst_SwitchByDeviceKey)
#include "emu_tst_switchByDeviceKey.moc"
