// Devices the page does not show, each through its own model, end to end
// through the main window on emulated devices: a keyboard's own switch key
// while the mouse is shown, a mouse's switch by its button that could not be
// saved, two keyboards of one model and a device plugged while another is
// shown, and a mouse unplugged while its model still sends it a profile.
// Each behaves as the shown device does, and keeps to its own device.

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "emu/hidEmulator.h"
#include "model/deviceModel.h"
#include "model/deviceModels.h"
#include "tests/common/fileSizeLimit.h"
#include "tests/common/testMainWindow.h"
#include "tests/device/emuDeviceFixture.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/devicePage/profileController.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kS = 22;
constexpr int kForwardBit = 0x10;
constexpr uint8_t kMouseButtonCommand = 0x47;

QByteArray fileBytes(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_DevicesNotShown : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void hiddenKeyboardSwitchesByItsKey();
    void hiddenMouseSwitchNotSavedIsTold();
    void eachPluggedDeviceKeepsToItsOwnModel();
    void mouseLeavesWhileItsModelSendsTheProfile();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    xmlInterface *store() const { return page()->shownModel()->store(); }
    deviceModel *modelOf(int id) const;
    void showDevice(int id);
    // Everything queued for the device shown has been written.
    void settle();
    // A switch to profile 2 by S in profile 1, and profile 2's keys in green Radar.
    void prepareKeyboard(const QByteArray &file);
    QString shownName(const char *model) const;

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;
    int m_mouse = -1;
    QByteArray m_kbdFile;
    QByteArray m_mouseFile;
};

deviceModel *tst_DevicesNotShown::modelOf(int id) const
{
    DDeviceKeyboardLink *link = page()->devices()->getDeviceLinkMap().value(emuFixture::commandPath(id));
    return link ? page()->models()->modelOf(link) : nullptr;
}

QString tst_DevicesNotShown::shownName(const char *model) const
{
    const QString like = DDataManager::getInstance()->getLikeNameMap().value(QString::fromLatin1(model));
    return like.isEmpty() ? QString::fromLatin1(model) : like;
}

void tst_DevicesNotShown::prepareKeyboard(const QByteArray &file)
{
    const char *keys = file.constData();
    QVERIFY(store()->addKeyBinding(keys, "1", "22", "S", "7", "1", "1", "2"));
    QVERIFY(store()->addProfile(keys, "2", "Profile2", "", "", 0));
    QVERIFY(store()->addLightItem(keys, "2", 0, LED_EFFECT_RADAR, 3, 3, 0, 255, 0, 0, 0, 0, 0, 1, 0, 0));
    QVERIFY(store()->writeLightUsingIndex(keys, "2", 0, LED_EFFECT_RADAR));
}

void tst_DevicesNotShown::initTestCase()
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
    // DPI level 5 in use.
    showDevice(m_mouse);
    m_mouseFile = page()->shownModel()->profileFilePath();
    const char *mouse = m_mouseFile.constData();
    QVERIFY(store()->addKeyBinding(mouse, "1", "16", "Forward_L", "7", "1", "1", "2"));
    QVERIFY(store()->addProfile(mouse, "2", "Profile2", "", "", 1));
    QVERIFY(page()->mouse()->addMouseProfileDefaults(2));
    QVERIFY(store()->writeDpiUsingIndex(mouse, "2", 5));
    page()->profiles()->onCustomEventChangProfile(1);
    settle();

    showDevice(m_kbd);
    m_kbdFile = page()->shownModel()->profileFilePath();
    prepareKeyboard(m_kbdFile);
    page()->profiles()->onCustomEventChangProfile(1);
    settle();
}

void tst_DevicesNotShown::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_DevicesNotShown::showDevice(int id)
{
    if (page()->currentHidPath() == emuFixture::commandPath(id))
        return;
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(id));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(id));
    QTRY_VERIFY(!page()->shownModel()->profileFilePath().isEmpty());
    settle();
}

void tst_DevicesNotShown::settle()
{
    QTRY_VERIFY(!page()->mouse()->isMouseButtonDownloadRunning());
    QVERIFY(emuFixture::queuedCallsRan());
    if (page()->shownModel()->hidInterface())
        QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
}

// The keyboard's own S, pressed while the mouse is shown: the keyboard takes
// profile 2 (its file records it, its keys light in green Radar at once), as
// the shown keyboard would; the mouse and the page stay as they were.
void tst_DevicesNotShown::hiddenKeyboardSwitchesByItsKey()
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
void tst_DevicesNotShown::hiddenMouseSwitchNotSavedIsTold()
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
void tst_DevicesNotShown::eachPluggedDeviceKeepsToItsOwnModel()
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
void tst_DevicesNotShown::mouseLeavesWhileItsModelSendsTheProfile()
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

QTEST_MAIN(tst_DevicesNotShown)
#include "emu_tst_devicesNotShown.moc"
