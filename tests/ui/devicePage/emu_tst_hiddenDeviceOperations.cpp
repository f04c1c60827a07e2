// What is done to a device the page does not show, end to end through the
// main window with two emulated devices of one model, the other one shown:
// after a profile reset the hidden device's file and the reports it receives
// are those of the same reset on the shown device, and a mouse switched by
// its own button gets the settings the shown mouse gets; a reset whose file cannot be written changes
// neither file nor device and is told naming the device; a device unplugged
// while its model resets it leaves no false word of failure, and the shown
// device and its model stay as they were.

#include "core/DDataManager.h"
#include "tests/common/devicePageAreas.h"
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
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/questionSeam.h"

#include <QFile>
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

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    xmlInterface *store() const { return page()->shownModel()->store(); }
    deviceModel *modelOf(int id) const;
    void showDevice(int id);
    void settle(int id);
    // Two devices of the model, each loaded once; the first is shown.
    void plugPair(const char *model, int *first, int *second);
    // Profile 1 of the device's file moves away from its defaults.
    void changeProfile(int id);
    QString shownName(const char *model) const;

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

QTEST_MAIN(tst_HiddenDeviceOperations)
#include "emu_tst_hiddenDeviceOperations.moc"
