// What is done to a device the page does not show, end to end through the
// main window with two emulated devices of one model, the other one shown:
// after a profile reset the hidden device's file and the reports it receives
// are those of the same reset on the shown device, and a mouse switched by
// its own button gets the settings the shown mouse gets; a reset whose file cannot be written changes
// neither file nor device and is told naming the device; a device unplugged
// while its model resets it leaves no false word of failure, and the shown
// device and its model stay as they were. A light saved or a key bound in the
// hidden device's file fails naming it when the file cannot take it; a hidden
// mouse's rate, DPI table and zone light reach that mouse and no other device;
// a mouse unplugged while its model sends leaves the shown keyboard untouched.
// An on-board download and a button's function (0x47) go through the model to
// its own device only, with two devices of one model each getting its own
// bytes; a device unplugged while they are on their way is told by name and
// never reported done. A hidden mouse's DPI and sniper keys act on that mouse.

#include "core/DDataManager.h"
#include "tests/common/devicePageAreas.h"
#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "emu/hidEmulator.h"
#include "model/deviceModel.h"
#include "model/deviceModels.h"
#include "model/keyBindingSave.h"
#include "tests/common/fileSizeLimit.h"
#include "tests/common/macroEventRecord.h"
#include "tests/common/testMainWindow.h"
#include "tests/device/emuDeviceFixture.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "model/mouseButtonSend.h"
#include "model/onboardDownloadJob.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "ui/mainwidget/devicePage/onboardController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/questionSeam.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <set>

namespace {

constexpr char kResetQuestion[] = "Whether to reset the current profile?";
constexpr uint8_t kMouseButtonCommand = 0x47;
constexpr int kForwardBit = 0x10;

QByteArray fileBytes(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The light, setting, button and reset reports a device received after the
// first `skip` reports, as written.
QList<QByteArray> profileReports(int id, size_t skip)
{
    static const std::set<uint8_t> commands = {0x07, 0x08, 0x14, 0x41, 0x42, 0x46, 0x47};
    QList<QByteArray> out;
    const std::vector<hidemu::ReceivedReport> all = hidemu::received(id);
    for (size_t i = skip; i < all.size(); ++i) {
        const std::vector<uint8_t> &d = all[i].data;
        if (d.size() > 1 && commands.count(d[1]))
            out.append(QByteArray(reinterpret_cast<const char *>(d.data()), int(d.size())));
    }
    return out;
}

// A light setting of a zone in one colour, at brightness 2 and speed 1.
colorInfoData lightOf(int zone, int effect, const QColor &colour)
{
    colorInfoData c;
    c.ledKeyboardOrSide = zone;
    c.ledType = effect;
    c.ledBrightness = 2;
    c.ledSpeed = 1;
    c.ledModeR = colour.red(), c.ledModeG = colour.green(), c.ledModeB = colour.blue();
    return c;
}

} // namespace

class tst_HiddenDeviceOperations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void hiddenResetEqualsShownReset_data();
    void hiddenResetEqualsShownReset();
    void hiddenResetNotSavedChangesNothing_data();
    void hiddenResetNotSavedChangesNothing();
    void deviceLeavesWhileItsModelResetsIt();
    void hiddenMouseSwitchEqualsShownSwitch();
    void hiddenFileOperation_data();
    void hiddenFileOperation();
    void hiddenMouseSettingsSentToThatMouse();
    void hiddenMouseRateEqualsShownRate();
    void mouseUnpluggedWhileItsModelSends();
    void hiddenKeyboardDownloadsItsOwnConfig();
    void keyboardUnpluggedWhileItsModelDownloads();
    void hiddenMouseButtonGoesToThatMouse();
    void mouseUnpluggedWhileItsButtonIsSent_data();
    void mouseUnpluggedWhileItsButtonIsSent();
    void hiddenMouseKeysActOnThatMouse();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    xmlInterface *store() const { return page()->shownModel()->store(); }
    deviceModel *modelOf(int id) const;
    void showDevice(int id);
    void settle(int id);
    // Two devices of the model, each loaded once; the first is shown.
    void plugPair(const char *model, int *first, int *second);
    // A keyboard and a mouse at the ports, each loaded once; the keyboard is shown.
    void plugKeyboardAndMouse(const char *keyboardPort, const char *mousePort, int *keyboard, int *mouse);
    // The device received no light, setting, button or reset report after the
    // first `received`, and its file holds `bytes`.
    void untouched(int id, size_t received, const QByteArray &file, const QByteArray &bytes);
    // Profile 1 of the device's file moves away from its defaults.
    void changeProfile(int id);
    QString shownName(const char *model) const;
    // The shown keyboard in the on-board mode, its on-board files made.
    void enterOnboard();
    // The keys of the on-board view, in its order.
    QList<onboardDownload::key> onboardKeys() const;
    // The two layer files beside a device's profile file.
    static QByteArray layerFile(deviceModel *model, bool fn1);
    // Key 4 of the default layer of on-board profile 1 sends `usage`.
    void bindOnboardKey(deviceModel *model, const char *usage);

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    QList<int> m_plugged;
};

deviceModel *tst_HiddenDeviceOperations::modelOf(int id) const
{
    DDeviceKeyboardLink *link = page()->devices()->getDeviceLinkMap().value(emuFixture::commandPath(id));
    return link ? page()->models()->modelOf(link) : nullptr;
}

QString tst_HiddenDeviceOperations::shownName(const char *model) const
{
    const QString like = DDataManager::getInstance()->getLikeNameMap().value(QString::fromLatin1(model));
    return like.isEmpty() ? QString::fromLatin1(model) : like;
}

void tst_HiddenDeviceOperations::initTestCase()
{
    qRegisterMetaType<deviceResult>();
    testMainWindow::usePrivateHome(m_home.path());
    testMainWindow::show(&m_window);
    if (QTest::currentTestFailed())
        return;
    QApplication::setActiveWindow(m_window);
}

void tst_HiddenDeviceOperations::cleanup()
{
    questionSeam::clearAnswers();
    for (int id : qAsConst(m_plugged)) {
        hidemu::unplug(id);
        QTRY_VERIFY_WITH_TIMEOUT(!modelOf(id), 10000);
    }
    m_plugged.clear();
    // Every link gone before the next test plugs devices of the same model.
    QTRY_VERIFY_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().isEmpty(), 10000);
    QVERIFY(emuFixture::queuedCallsRan());
}

void tst_HiddenDeviceOperations::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_HiddenDeviceOperations::showDevice(int id)
{
    if (page()->currentHidPath() != emuFixture::commandPath(id)) {
        emit m_window->homePage()->sigHomePage(emuFixture::commandPath(id));
        QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(id));
    }
    QTRY_VERIFY(!page()->shownModel()->profileFilePath().isEmpty());
    settle(id);
}

void tst_HiddenDeviceOperations::settle(int id)
{
    QTRY_VERIFY(!pageArea<mouseController>(page())->isMouseButtonDownloadRunning());
    if (deviceModel *model = modelOf(id))
        QTRY_VERIFY(!model->isSendingProfile());
    QVERIFY(emuFixture::queuedCallsRan());
    if (deviceModel *model = modelOf(id))
        if (model->link() && model->link()->getMainHidInterFace())
            QVERIFY(emuFixture::handedCommandsWritten(model->link()->getMainHidInterFace()));
}

void tst_HiddenDeviceOperations::plugPair(const char *model, int *first, int *second)
{
    *first = hidemu::plug(model, "4-1");
    *second = hidemu::plug(model, "4-2");
    QVERIFY(*first > 0 && *second > 0);
    m_plugged << *first << *second;
    QTRY_VERIFY_WITH_TIMEOUT(modelOf(*first) && modelOf(*second), 10000);
    QVERIFY(emuFixture::queuedCallsRan());
    // Each is loaded once (its file made), then the first is shown.
    showDevice(*second);
    showDevice(*first);
    QVERIFY(modelOf(*first)->isShown() && !modelOf(*second)->isShown());
}

void tst_HiddenDeviceOperations::plugKeyboardAndMouse(const char *keyboardPort, const char *mousePort, int *keyboard,
                                                      int *mouse)
{
    *keyboard = hidemu::plug("KBD70", keyboardPort);
    *mouse = hidemu::plug("MSE01", mousePort);
    QVERIFY(*keyboard > 0 && *mouse > 0);
    QTRY_VERIFY_WITH_TIMEOUT(modelOf(*keyboard) && modelOf(*mouse), 10000);
    QVERIFY(emuFixture::queuedCallsRan());
    showDevice(*mouse);
    showDevice(*keyboard);
}

void tst_HiddenDeviceOperations::untouched(int id, size_t received, const QByteArray &file, const QByteArray &bytes)
{
    settle(id);
    QCOMPARE(profileReports(id, received), QList<QByteArray>());
    QCOMPARE(fileBytes(file), bytes);
}

void tst_HiddenDeviceOperations::changeProfile(int id)
{
    deviceModel *model = modelOf(id);
    QVERIFY(model);
    const QByteArray file = model->profileFilePath();
    QVERIFY(!file.isEmpty());
    const char *path = file.constData();
    if (model->kind() == deviceKind::mouse) {
        // Level 5, 1000 Hz, a blue ring, Backward typing B.
        QVERIFY(store()->writeDpiUsingIndex(path, "1", 5));
        QVERIFY(store()->writeFunctionFeature(path, "1", 0, 3));
        QVERIFY(store()->updateLightItem(path, "1", 0, 2, 0, 2, 3, 3, 0, 0, 255, 0, 0, 0, 0, 1, 0, 0));
        QVERIFY(store()->addKeyBinding(path, "1", "8", "Backward_L", "0", "1", "1", "5"));
    } else {
        // The keys in green Radar, A typing B.
        QVERIFY(store()->addLightItem(path, "1", 0, LED_EFFECT_RADAR, 3, 3, 0, 255, 0, 0, 0, 0, 0, 1, 0, 0));
        QVERIFY(store()->writeLightUsingIndex(path, "1", 0, LED_EFFECT_RADAR));
        QVERIFY(store()->addKeyBinding(path, "1", "4", "A", "0", "1", "1", "5"));
    }
}

void tst_HiddenDeviceOperations::hiddenResetEqualsShownReset_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::newRow("keyboard") << QByteArray("KBD70");
    QTest::newRow("mouse") << QByteArray("MSE01");
}

// The same profile on both devices, reset on the shown one through the page
// and on the hidden one through its model: the files end alike and both
// devices receive the same reports, the 0x14 last.
void tst_HiddenDeviceOperations::hiddenResetEqualsShownReset()
{
    QFETCH(QByteArray, model);
    int shown = -1, hidden = -1;
    plugPair(model.constData(), &shown, &hidden);
    if (QTest::currentTestFailed())
        return;
    changeProfile(shown);
    changeProfile(hidden);
    const QByteArray hiddenFile = modelOf(hidden)->profileFilePath();
    QCOMPARE(fileBytes(hiddenFile), fileBytes(modelOf(shown)->profileFilePath()));
    const size_t shownBefore = hidemu::received(shown).size();
    const size_t hiddenBefore = hidemu::received(hidden).size();

    questionSeam::setAnswer(QString::fromLatin1(kResetQuestion), QStringLiteral("Yes"));
    if (model == "MSE01")
        pageArea<mouseController>(page())->onResetoreMouseCurrentProfile();
    else
        page()->profiles()->onResetoreCurrentProfile();
    settle(shown);
    const deviceResult done = modelOf(hidden)->resetProfile();
    QVERIFY2(done.ok, qPrintable(done.problem));
    settle(hidden);

    QCOMPARE(fileBytes(hiddenFile), fileBytes(modelOf(shown)->profileFilePath()));
    const QList<QByteArray> shownReports = profileReports(shown, shownBefore);
    QVERIFY(!shownReports.isEmpty());
    QCOMPARE(uint8_t(shownReports.last().at(1)), uint8_t(0x14));
    QCOMPARE(profileReports(hidden, hiddenBefore), shownReports);
    QCOMPARE(hidemu::lightSettings(hidden).resets, hidemu::lightSettings(shown).resets);
    if (model == "MSE01") {
        QCOMPARE(emuFixture::buttonSlotLine(hidden, 3), emuFixture::buttonSlotLine(shown, 3));
        QCOMPARE(hidemu::mouseSettings(hidden).activeLevel, hidemu::mouseSettings(shown).activeLevel);
    }
    // The shown device stays shown.
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(shown));
}

void tst_HiddenDeviceOperations::hiddenResetNotSavedChangesNothing_data()
{
    hiddenResetEqualsShownReset_data();
}

// The hidden device's file cannot be written: the reset fails naming the
// device, its file stays as it was and the device gets nothing.
void tst_HiddenDeviceOperations::hiddenResetNotSavedChangesNothing()
{
    QFETCH(QByteArray, model);
    int shown = -1, hidden = -1;
    plugPair(model.constData(), &shown, &hidden);
    if (QTest::currentTestFailed())
        return;
    changeProfile(hidden);
    const QByteArray file = modelOf(hidden)->profileFilePath();
    const QByteArray before = fileBytes(file);
    QVERIFY(!before.isEmpty());
    const size_t received = hidemu::received(hidden).size();
    deviceResult result;
    {
        FileSizeLimit limit(1024);
        QVERIFY(limit.ok());
        result = modelOf(hidden)->resetProfile();
    }
    QVERIFY(!result.ok);
    QVERIFY2(result.problem.contains(shownName(model.constData())), qPrintable(result.problem));
    settle(hidden);
    QCOMPARE(fileBytes(file), before);
    QCOMPARE(profileReports(hidden, received), QList<QByteArray>());
}

// A mouse not shown, its reset under way (its buttons never acknowledged),
// unplugged: its model goes, nothing says the reset failed, and the keyboard
// shown and its model are untouched.
void tst_HiddenDeviceOperations::deviceLeavesWhileItsModelResetsIt()
{
    const int keyboard = hidemu::plug("KBD70", "4-3");
    const int mouse = hidemu::plug("MSE01", "4-4");
    QVERIFY(keyboard > 0 && mouse > 0);
    m_plugged << keyboard;
    QTRY_VERIFY_WITH_TIMEOUT(modelOf(keyboard) && modelOf(mouse), 10000);
    QVERIFY(emuFixture::queuedCallsRan());
    showDevice(mouse);
    showDevice(keyboard);
    const QByteArray keyboardFile = page()->shownModel()->profileFilePath();
    const QByteArray keyboardBefore = fileBytes(keyboardFile);
    const int misuse = hidemu::misuseCount();
    QVERIFY(hidemu::delayAnswer(mouse, kMouseButtonCommand, -1));
    QPointer<deviceModel> hidden = modelOf(mouse);
    QSignalSpy told(page(), &DDevicePage::sigNoticeShown);

    const deviceResult started = hidden->resetProfile();
    QVERIFY2(started.ok, qPrintable(started.problem));
    QTRY_VERIFY(hidden->isSendingProfile());
    QVERIFY(hidemu::unplug(mouse));
    QTRY_VERIFY_WITH_TIMEOUT(!hidden, 10000);

    QVERIFY(emuFixture::queuedCallsRan());
    for (const QList<QVariant> &text : qAsConst(told))
        QVERIFY2(!text.value(0).toString().contains(QStringLiteral("could not")), qPrintable(text.value(0).toString()));
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(keyboard));
    QCOMPARE(page()->shownModel(), modelOf(keyboard));
    QCOMPARE(fileBytes(keyboardFile), keyboardBefore);
    QCOMPARE(hidemu::misuseCount(), misuse);
}

// Both mice: Forward in profile 1 switches to profile 2 (level 5, 1000 Hz, a
// blue ring, Backward typing B). The shown mouse's button goes through the
// page, the hidden one's through its model: both receive the same settings,
// zone lights and buttons.
void tst_HiddenDeviceOperations::hiddenMouseSwitchEqualsShownSwitch()
{
    int shown = -1, hidden = -1;
    plugPair("MSE01", &shown, &hidden);
    if (QTest::currentTestFailed())
        return;
    for (int id : {shown, hidden}) {
        const QByteArray file = modelOf(id)->profileFilePath();
        const char *path = file.constData();
        QVERIFY(store()->addKeyBinding(path, "1", "16", "Forward_L", "7", "1", "1", "2"));
        QVERIFY(store()->addProfile(path, "2", "Profile2", "", "", 1));
        QVERIFY(modelOf(id)->addDefaultMouseSettings(2));
        QVERIFY(store()->writeDpiUsingIndex(path, "2", 5));
        QVERIFY(store()->writeFunctionFeature(path, "2", 0, 3));
        QVERIFY(store()->updateLightItem(path, "2", 0, 2, 0, 2, 3, 3, 0, 0, 255, 0, 0, 0, 0, 1, 0, 0));
        QVERIFY(store()->addKeyBinding(path, "2", "8", "Backward_L", "0", "1", "1", "5"));
    }
    const size_t shownBefore = hidemu::received(shown).size();
    const size_t hiddenBefore = hidemu::received(hidden).size();

    QVERIFY(hidemu::press(shown, kForwardBit));
    QVERIFY(hidemu::release(shown, kForwardBit));
    QTRY_COMPARE(page()->shownModel()->currentProfileIndex(), 2);
    settle(shown);
    QVERIFY(hidemu::press(hidden, kForwardBit));
    QVERIFY(hidemu::release(hidden, kForwardBit));
    QTRY_COMPARE(modelOf(hidden)->currentProfileIndex(), 2);
    settle(hidden);

    const QList<QByteArray> shownReports = profileReports(shown, shownBefore);
    QVERIFY(!shownReports.isEmpty());
    QCOMPARE(profileReports(hidden, hiddenBefore), shownReports);
    QCOMPARE(hidemu::mouseSettings(hidden).activeLevel, 5);
    QCOMPARE(hidemu::mouseSettings(hidden).rateHz, 1000);
    QCOMPARE(hidemu::lightSettings(hidden).mouseZones[0].blue, 255);
    QCOMPARE(emuFixture::buttonSlotLine(hidden, 3), QStringLiteral("slot 03 backward: key 05"));
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(shown));
}

void tst_HiddenDeviceOperations::hiddenFileOperation_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<bool>("binding");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("effect");
    // Effects the page does not stream when the device is next shown.
    QTest::newRow("keyboard keys' light") << QByteArray("KBD70") << false << 0 << 0;
    QTest::newRow("keyboard side light") << QByteArray("KBD70") << false << 1 << 2;
    QTest::newRow("mouse logo light") << QByteArray("MSE01") << false << 2 << 1;
    QTest::newRow("keyboard key binding") << QByteArray("KBD70") << true << 0 << 0;
    QTest::newRow("mouse button binding") << QByteArray("MSE01") << true << 0 << 0;
}

// A light saved, or a key bound, in the hidden device's profile through its
// model: with a full disk it fails naming the device and its file stays as
// it was; with room the file holds the light as the zone's effect in use, or
// the key's new function in place of the old. Neither device gets a report,
// and the shown device's file is untouched.
void tst_HiddenDeviceOperations::hiddenFileOperation()
{
    QFETCH(QByteArray, model);
    QFETCH(bool, binding);
    QFETCH(int, zone);
    QFETCH(int, effect);
    int shown = -1, hidden = -1;
    plugPair(model.constData(), &shown, &hidden);
    if (QTest::currentTestFailed())
        return;
    const QByteArray file = modelOf(hidden)->profileFilePath();
    // The key or button types B, then C.
    const int key = model == "MSE01" ? 8 : 4;
    QVERIFY(store()->addKeyBinding(file.constData(), "1", QByteArray::number(key).constData(), "B", "0", "1", "1", "5"));
    keyBindingSave::binding typingC;
    typingC.keyCode = key;
    typingC.keyName = QStringLiteral("C");
    typingC.value = "6";
    const colorInfoData light = lightOf(zone, effect, Qt::green);
    const auto operate = [&] {
        return binding ? modelOf(hidden)->bindKey(1, typingC) : modelOf(hidden)->saveLight(1, zone, light);
    };
    const QByteArray shownFile = modelOf(shown)->profileFilePath();
    const QByteArray before = fileBytes(file);
    const QByteArray shownBefore = fileBytes(shownFile);
    const size_t hiddenReceived = hidemu::received(hidden).size();
    const size_t shownReceived = hidemu::received(shown).size();

    deviceResult result;
    {
        FileSizeLimit limit(1024);
        QVERIFY(limit.ok());
        result = operate();
    }
    QVERIFY(!result.ok);
    const QString what = binding ? QStringLiteral("key function") : QStringLiteral("light effect");
    QCOMPARE(result.problem, QStringLiteral("The %1 of %2 could not be saved: its profile file could not be written")
                                 .arg(what, shownName(model.constData())));
    QCOMPARE(fileBytes(file), before);

    const deviceResult saved = operate();
    QVERIFY2(saved.ok, qPrintable(saved.problem));
    xmlInterface reader;
    if (binding) {
        const std::unique_ptr<keyFunctionInfo> stored = modelOf(hidden)->readBinding(file, 1, key);
        QCOMPARE(QByteArray(stored->keyChar), QByteArray("C"));
        QCOMPARE(QByteArray(stored->Value), QByteArray("6"));
    } else {
        QCOMPARE(reader.readLightUsingIndex(file.constData(), "1", zone), effect);
        colorInfoData stored;
        QVERIFY(reader.readLightItem(file.constData(), "1", zone, effect, &stored));
        QCOMPARE(QColor(stored.ledModeR, stored.ledModeG, stored.ledModeB), QColor(Qt::green));
        QCOMPARE(stored.ledBrightness, light.ledBrightness);
    }

    settle(hidden);
    QCOMPARE(profileReports(hidden, hiddenReceived), QList<QByteArray>());
    untouched(shown, shownReceived, shownFile, shownBefore);
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(shown));
}

// A keyboard shown, a mouse not: the mouse's polling rate, DPI table and a
// zone light go through its model to that mouse, its file holds the rate, and
// the keyboard gets nothing. A rate its file cannot take is neither saved nor
// sent, and the failure names the mouse.
void tst_HiddenDeviceOperations::hiddenMouseSettingsSentToThatMouse()
{
    int keyboard = -1, mouse = -1;
    plugKeyboardAndMouse("4-5", "4-6", &keyboard, &mouse);
    m_plugged << keyboard << mouse;
    if (QTest::currentTestFailed())
        return;
    deviceModel *hidden = modelOf(mouse);
    QVERIFY(!hidden->isShown());
    const QByteArray file = hidden->profileFilePath();
    const size_t keyboardBefore = hidemu::received(keyboard).size();
    const QByteArray keyboardFile = page()->shownModel()->profileFilePath();
    const QByteArray keyboardBytes = fileBytes(keyboardFile);
    const hidemu::MouseSettings before = hidemu::mouseSettings(mouse);
    QVERIFY(before.rateHz != 1000);

    // A full disk: the rate is neither saved nor sent.
    const QByteArray fileBefore = fileBytes(file);
    deviceResult refused;
    {
        FileSizeLimit limit(1024);
        QVERIFY(limit.ok());
        refused = hidden->setPollingRate(3);
    }
    QVERIFY(!refused.ok);
    QCOMPARE(refused.problem,
             QStringLiteral("The polling rate of %1 could not be saved: its profile file could not be written")
                 .arg(shownName("MSE01")));
    settle(mouse);
    QCOMPARE(fileBytes(file), fileBefore);
    QCOMPARE(hidemu::mouseSettings(mouse).rateReports, before.rateReports);

    const deviceResult rate = hidden->setPollingRate(3);
    QVERIFY2(rate.ok, qPrintable(rate.problem));
    const colorInfoData ring = lightOf(0, 0, Qt::blue);
    const deviceResult light = hidden->sendMouseZoneLight(0, ring, false);
    QVERIFY2(light.ok, qPrintable(light.problem));
    const std::vector<hidReport::hidDpiLevel> levels = {{1, hidReport::dpiCode(800), hidReport::dpiCode(800), 255, 0, 0},
                                                        {1, hidReport::dpiCode(1600), hidReport::dpiCode(1600), 0, 255, 0}};
    const deviceResult dpi = hidden->sendDpiTable(2, levels);
    QVERIFY2(dpi.ok, qPrintable(dpi.problem));
    settle(mouse);

    const hidemu::MouseSettings after = hidemu::mouseSettings(mouse);
    QCOMPARE(after.rateHz, 1000);
    QCOMPARE(after.activeLevel, 2);
    QVERIFY(after.levels.size() >= 2);
    QCOMPARE(after.levels[1].dpiX, 1600);
    QCOMPARE(hidemu::lightSettings(mouse).mouseZones[0].blue, 255);
    xmlInterface reader;
    QCOMPARE(reader.readFunctionFeature(file.constData(), "1", 0), 3);
    untouched(keyboard, keyboardBefore, keyboardFile, keyboardBytes);
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(keyboard));
}

// Both mice: 1000 Hz chosen on the shown one's page and set on the hidden one
// through its model: the files end alike and both mice receive the same reports.
void tst_HiddenDeviceOperations::hiddenMouseRateEqualsShownRate()
{
    int shown = -1, hidden = -1;
    plugPair("MSE01", &shown, &hidden);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(fileBytes(modelOf(hidden)->profileFilePath()), fileBytes(modelOf(shown)->profileFilePath()));
    const size_t shownBefore = hidemu::received(shown).size();
    const size_t hiddenBefore = hidemu::received(hidden).size();

    pageArea<mouseController>(page())->onCurIndexChanged_MouseRateNumIndex(3);
    settle(shown);
    const deviceResult set = modelOf(hidden)->setPollingRate(3);
    QVERIFY2(set.ok, qPrintable(set.problem));
    settle(hidden);

    const QList<QByteArray> shownReports = profileReports(shown, shownBefore);
    QCOMPARE(shownReports.size(), 1);
    QCOMPARE(profileReports(hidden, hiddenBefore), shownReports);
    QCOMPARE(hidemu::mouseSettings(hidden).rateHz, 1000);
    QCOMPARE(fileBytes(modelOf(hidden)->profileFilePath()), fileBytes(modelOf(shown)->profileFilePath()));
}

// A mouse not shown unplugged while its model saves a light and sends its
// settings: nothing crashes or misuses a handle, no text calls it a failure
// of the keyboard, the model goes, and the keyboard shown, its model and its
// file stay as they were.
void tst_HiddenDeviceOperations::mouseUnpluggedWhileItsModelSends()
{
    int keyboard = -1, mouse = -1;
    plugKeyboardAndMouse("4-7", "4-8", &keyboard, &mouse);
    m_plugged << keyboard;
    if (QTest::currentTestFailed())
        return;
    const QByteArray keyboardFile = page()->shownModel()->profileFilePath();
    const QByteArray keyboardBytes = fileBytes(keyboardFile);
    const size_t keyboardBefore = hidemu::received(keyboard).size();
    const int misuse = hidemu::misuseCount();
    QPointer<deviceModel> hidden = modelOf(mouse);
    QSignalSpy told(page(), &DDevicePage::sigNoticeShown);

    QVERIFY(hidemu::unplug(mouse));
    const colorInfoData logo = lightOf(2, 1, Qt::red);
    const deviceResult saved = hidden->saveLight(1, 2, logo);
    QVERIFY2(saved.ok, qPrintable(saved.problem));
    static_cast<void>(hidden->setPollingRate(1));
    static_cast<void>(hidden->sendMouseZoneLight(2, logo, false));
    QTRY_VERIFY_WITH_TIMEOUT(!hidden, 10000);

    QVERIFY(emuFixture::queuedCallsRan());
    for (const QList<QVariant> &text : qAsConst(told))
        QVERIFY2(!text.value(0).toString().contains(QStringLiteral("could not")), qPrintable(text.value(0).toString()));
    QCOMPARE(hidemu::misuseCount(), misuse);
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(keyboard));
    QCOMPARE(page()->shownModel(), modelOf(keyboard));
    untouched(keyboard, keyboardBefore, keyboardFile, keyboardBytes);
}

void tst_HiddenDeviceOperations::enterOnboard()
{
    page()->onboard()->onCurIndexChangedSelMode(1);
    QCOMPARE(page()->shownModel()->deviceWorkMode(), 1);
    QVERIFY(page()->onboard()->onboardPage());
}

QList<onboardDownload::key> tst_HiddenDeviceOperations::onboardKeys() const
{
    QList<onboardDownload::key> keys;
    for (SoftKeyboardButCustom *key : page()->onboard()->onboardPage()->getKeyButtonList())
        keys << onboardDownload::key{key->getKeyDec(), key->getKeyCharacter()};
    return keys;
}

QByteArray tst_HiddenDeviceOperations::layerFile(deviceModel *model, bool fn1)
{
    const QString folder = QFileInfo(QFile::decodeName(model->profileFilePath())).path();
    return QFile::encodeName(folder + (fn1 ? QStringLiteral("/OnboardFN1ProFile.xml")
                                           : QStringLiteral("/OnboardDefaultProFile.xml")));
}

void tst_HiddenDeviceOperations::bindOnboardKey(deviceModel *model, const char *usage)
{
    const QByteArray file = layerFile(model, false);
    QVERIFY2(QFileInfo::exists(QFile::decodeName(file)), file.constData());
    QVERIFY(store()->deleteKeyBinding(file.constData(), "1", "4"));
    QVERIFY(store()->addKeyBinding(file.constData(), "1", "4", "A", "0", "1", "1", usage));
}

// Two keyboards of one model, each with its on-board files: A typing C on the
// shown one, downloaded through the page, A typing B on the hidden one,
// downloaded through its model. Each keyboard's memory holds its own key and
// received one download's reports, the same number each; the page was not
// held by the hidden one's download, and it told nothing of it.
void tst_HiddenDeviceOperations::hiddenKeyboardDownloadsItsOwnConfig()
{
    int shown = -1, hidden = -1;
    plugPair("KBD70", &shown, &hidden);
    if (QTest::currentTestFailed())
        return;
    showDevice(hidden);
    enterOnboard();
    showDevice(shown);
    enterOnboard();
    bindOnboardKey(modelOf(shown), "6");
    bindOnboardKey(modelOf(hidden), "5");
    const QList<onboardDownload::key> keys = onboardKeys();
    QVERIFY(!keys.isEmpty());
    hidemu::clearReceived(shown);
    hidemu::clearReceived(hidden);
    const uint64_t shownMaps = hidemu::onboardFlash(shown).keyMapReports;
    const uint64_t hiddenMaps = hidemu::onboardFlash(hidden).keyMapReports;

    page()->onboard()->on_toolButton_OnboardDownload_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(!page()->onboard()->isOnboardJobRunning(), 20000);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Download config successful"));
    settle(shown);
    const QList<hidemu::ReceivedReport> shownSent = emuFixture::receivedWith(shown, 0x18);
    QVERIFY(!shownSent.isEmpty());
    QCOMPARE(emuFixture::receivedWith(hidden, 0x18).size(), 0);

    deviceModel *model = modelOf(hidden);
    QSignalSpy finished(model->onboardJob(), &onboardDownloadJob::sigFinished);
    QSignalSpy told(page(), &DDevicePage::sigNoticeShown);
    const deviceResult started = model->startOnboardDownload(layerFile(model, false), layerFile(model, true), 1, keys);
    QVERIFY2(started.ok, qPrintable(started.problem));
    QVERIFY(!page()->onboard()->isOnboardJobRunning());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    const deviceResult outcome = finished.at(0).at(3).value<deviceResult>();
    QVERIFY2(outcome.ok, qPrintable(outcome.problem));
    settle(hidden);
    QCOMPARE(told.count(), 0);

    const hidemu::OnboardFlash shownFlash = hidemu::onboardFlash(shown);
    const hidemu::OnboardFlash hiddenFlash = hidemu::onboardFlash(hidden);
    // Key 4's entry: its place in the view's order.
    int place = -1;
    for (int i = 0; i < keys.size() && place < 0; ++i)
        if (keys.at(i).keyDec == 4)
            place = i;
    QVERIFY(place >= 0);
    QCOMPARE(int(shownFlash.layers[0][size_t(place * 4 + 1)]), 6);
    QCOMPARE(int(hiddenFlash.layers[0][size_t(place * 4 + 1)]), 5);
    QCOMPARE(hiddenFlash.keyMapReports - hiddenMaps, shownFlash.keyMapReports - shownMaps);
    QCOMPARE(emuFixture::receivedWith(shown, 0x18).size(), shownSent.size());
    QCOMPARE(emuFixture::receivedWith(hidden, 0x18).size(), shownSent.size());
    QCOMPARE(emuFixture::receivedWith(shown, 0x19).size(), emuFixture::receivedWith(hidden, 0x19).size());
    QCOMPARE(hiddenFlash.badReports, uint64_t(0));
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(shown));
}

// A keyboard not shown, its model downloading (slow answers), unplugged: the
// download ends failed, naming the keyboard and what was not written; the
// keyboard shown received none of it, and no handle was misused.
void tst_HiddenDeviceOperations::keyboardUnpluggedWhileItsModelDownloads()
{
    int shown = -1, hidden = -1;
    plugPair("KBD70", &shown, &hidden);
    if (QTest::currentTestFailed())
        return;
    m_plugged.removeAll(hidden);
    showDevice(hidden);
    enterOnboard();
    showDevice(shown);
    enterOnboard();
    const QList<onboardDownload::key> keys = onboardKeys();
    const int misuse = hidemu::misuseCount();
    hidemu::clearReceived(shown);
    QVERIFY(hidemu::delayAnswer(hidden, 0x19, 30));
    QPointer<deviceModel> model = modelOf(hidden);
    QSignalSpy finished(model->onboardJob(), &onboardDownloadJob::sigFinished);

    const deviceResult started = model->startOnboardDownload(layerFile(model, false), layerFile(model, true), 1, keys);
    QVERIFY2(started.ok, qPrintable(started.problem));
    QTRY_VERIFY(emuFixture::receivedWith(hidden, 0x19).size() >= 2);
    QVERIFY(hidemu::unplug(hidden));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    const deviceResult outcome = finished.at(0).at(3).value<deviceResult>();
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.problem, QStringLiteral("The config could not be downloaded to %1").arg(shownName("KBD70")));
    QTRY_VERIFY_WITH_TIMEOUT(!model, 10000);

    QVERIFY(emuFixture::queuedCallsRan());
    QCOMPARE(hidemu::misuseCount(), misuse);
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(shown));
    settle(shown);
    QCOMPARE(emuFixture::receivedWith(shown, 0x18).size(), 0);
    QCOMPARE(emuFixture::receivedWith(shown, 0x19).size(), 0);
}

// Two mice of one model: Forward typing C saved on the shown one's page,
// Forward typing B sent to the hidden one through its model. Each mouse holds
// its own and got one report; the page told only of its own.
void tst_HiddenDeviceOperations::hiddenMouseButtonGoesToThatMouse()
{
    int shown = -1, hidden = -1;
    plugPair("MSE01", &shown, &hidden);
    if (QTest::currentTestFailed())
        return;
    hidemu::clearReceived(shown);
    hidemu::clearReceived(hidden);
    auto typing = [](const char *usage) {
        keyFunctionInfo b;
        qstrncpy(b.keyCode, "16", sizeof b.keyCode);
        qstrncpy(b.keyChar, "Forward_L", sizeof b.keyChar);
        qstrncpy(b.operateType, "0", sizeof b.operateType);
        qstrncpy(b.repeatNum, "1", sizeof b.repeatNum);
        qstrncpy(b.mode, "1", sizeof b.mode);
        qstrncpy(b.Value, usage, sizeof b.Value);
        return b;
    };
    QVERIFY(pageArea<mouseController>(page())->downloadMouseButton(2, typing("6")));
    settle(shown);
    QSignalSpy told(page(), &DDevicePage::sigNoticeShown);
    deviceModel *model = modelOf(hidden);
    QSignalSpy finished(model->mouseButtons(), &mouseButtonSend::sigFinished);
    const deviceResult started = model->sendMouseButton(2, typing("5"));
    QVERIFY2(started.ok, qPrintable(started.problem));
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(3).value<deviceResult>().ok);
    settle(hidden);

    QCOMPARE(emuFixture::buttonSlotLine(shown, 2), QStringLiteral("slot 02 forward: key 06"));
    QCOMPARE(emuFixture::buttonSlotLine(hidden, 2), QStringLiteral("slot 02 forward: key 05"));
    QCOMPARE(emuFixture::receivedWith(shown, kMouseButtonCommand).size(), 1);
    QCOMPARE(emuFixture::receivedWith(hidden, kMouseButtonCommand).size(), 1);
    QCOMPARE(told.count(), 0);
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(shown));
}

void tst_HiddenDeviceOperations::mouseUnpluggedWhileItsButtonIsSent_data()
{
    QTest::addColumn<bool>("throughPage");   // the mouse shown, else not shown
    QTest::newRow("shown, saved on the page") << true;
    QTest::newRow("not shown, through its model") << false;
}

// A keyboard and a mouse; the mouse, never acknowledging, is unplugged while
// a button's function is on its way to it: the end is a failure naming the
// mouse (on the page when it was shown), never a success, and the keyboard's
// file is untouched (and the keyboard too, when it stayed shown).
void tst_HiddenDeviceOperations::mouseUnpluggedWhileItsButtonIsSent()
{
    QFETCH(bool, throughPage);
    int keyboard = -1, mouse = -1;
    plugKeyboardAndMouse("4-9", "4-10", &keyboard, &mouse);
    m_plugged << keyboard;
    if (QTest::currentTestFailed())
        return;
    if (throughPage)
        showDevice(mouse);
    const QByteArray keyboardFile = modelOf(keyboard)->profileFilePath();
    const QByteArray keyboardBytes = fileBytes(keyboardFile);
    const size_t keyboardBefore = hidemu::received(keyboard).size();
    const int misuse = hidemu::misuseCount();
    QVERIFY(hidemu::delayAnswer(mouse, kMouseButtonCommand, -1));
    QPointer<deviceModel> model = modelOf(mouse);
    QSignalSpy finished(model->mouseButtons(), &mouseButtonSend::sigFinished);
    // A macro of 37 events: five reports, each waiting for its acknowledgement.
    keyFunctionInfo macro;
    qstrncpy(macro.keyCode, "16", sizeof macro.keyCode);
    qstrncpy(macro.keyChar, "Forward_L", sizeof macro.keyChar);
    qstrncpy(macro.operateType, "1", sizeof macro.operateType);
    qstrncpy(macro.repeatNum, "1", sizeof macro.repeatNum);
    qstrncpy(macro.mode, "1", sizeof macro.mode);
    qstrncpy(macro.Value, "3", sizeof macro.Value);
    QList<macroEventInfo> events;
    for (int i = 0; i < 37; ++i)
        events << macroEventRecord("key", 4 + i / 2, i % 2 == 0, 10 * (i + 1), "K");
    const int sentBefore = emuFixture::receivedWith(mouse, kMouseButtonCommand).size();

    if (throughPage) {
        QVERIFY(pageArea<mouseController>(page())->downloadMouseButton(2, macro, events));
    } else {
        const deviceResult started = model->sendMouseButton(2, macro, events);
        QVERIFY2(started.ok, qPrintable(started.problem));
    }
    QSignalSpy told(page(), &DDevicePage::sigNoticeShown);
    QTRY_COMPARE(emuFixture::receivedWith(mouse, kMouseButtonCommand).size(), sentBefore + 1);
    QVERIFY(hidemu::unplug(mouse));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!model, 10000);
    QVERIFY(emuFixture::queuedCallsRan());

    QVERIFY(finished.at(0).at(1).toInt() != ackedReportSequence::Done);
    const QString failure =
        QStringLiteral("The button's function could not be sent to %1").arg(shownName("MSE01"));
    QCOMPARE(finished.at(0).at(3).value<deviceResult>().problem, failure);
    QStringList texts;
    for (const QList<QVariant> &text : qAsConst(told))
        texts << text.value(0).toString();
    QCOMPARE(texts.contains(failure), throughPage);
    QVERIFY2(!texts.contains(QStringLiteral("Operate successful")), qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(hidemu::misuseCount(), misuse);
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(keyboard));
    // The page that showed the mouse shows the keyboard now, and sends it its light.
    if (throughPage)
        QCOMPARE(fileBytes(keyboardFile), keyboardBytes);
    else
        untouched(keyboard, keyboardBefore, keyboardFile, keyboardBytes);
}

// Two mice, the first shown: the hidden one's DPI button moves that mouse to
// its next level, in its own file; its sniper key, held and let go, sends it
// the sniper level and then its level again. The shown mouse receives no DPI
// report and its file keeps its level.
void tst_HiddenDeviceOperations::hiddenMouseKeysActOnThatMouse()
{
    int shown = -1, hidden = -1;
    plugPair("MSE01", &shown, &hidden);
    if (QTest::currentTestFailed())
        return;
    const QByteArray shownFile = modelOf(shown)->profileFilePath();
    const QByteArray hiddenFile = modelOf(hidden)->profileFilePath();
    xmlInterface reader;
    const int shownLevel = reader.readDpiUsingIndex(shownFile.constData(), "1");
    const int hiddenLevel = reader.readDpiUsingIndex(hiddenFile.constData(), "1");
    QCOMPARE(hiddenLevel, 3);
    // Forward does the sniper function on the hidden mouse.
    QVERIFY(store()->addKeyBinding(hiddenFile.constData(), "1", "16", "Forward_L", "4", "1", "1", "7"));
    hidemu::clearReceived(shown);
    hidemu::clearReceived(hidden);

    QVERIFY(hidemu::press(hidden, 32));
    QVERIFY(hidemu::release(hidden, 32));
    QTRY_COMPARE(hidemu::mouseSettings(hidden).activeLevel, 4);
    reader.clearCache();
    QCOMPARE(reader.readDpiUsingIndex(hiddenFile.constData(), "1"), 4);
    QVERIFY(hidemu::press(hidden, 16));
    QTRY_COMPARE(hidemu::mouseSettings(hidden).activeLevel, 6);
    QVERIFY(hidemu::release(hidden, 16));
    QTRY_COMPARE(hidemu::mouseSettings(hidden).activeLevel, 4);
    QCOMPARE(emuFixture::receivedWith(hidden, 0x41).size(), 3);
    settle(hidden);

    settle(shown);
    QCOMPARE(emuFixture::receivedWith(shown, 0x41).size(), 0);
    reader.clearCache();
    QCOMPARE(reader.readDpiUsingIndex(shownFile.constData(), "1"), shownLevel);
    QCOMPARE(pageArea<mouseController>(page())->mouseConfigView()->usingIndex(), shownLevel);
    QVERIFY(!pageArea<mouseController>(page())->isSniperKeyActive());
    QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(shown));
}

QTEST_MAIN(tst_HiddenDeviceOperations)
#include "emu_tst_hiddenDeviceOperations.moc"
