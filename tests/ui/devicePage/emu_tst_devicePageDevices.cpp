// The device page's handling of devices against emulated devices, through the
// main window: the serial number handed back after a firmware upgrade to the
// device that returns in the same USB socket (and to no other keyboard of its
// model), the hand-back's timeout, every device left in the APP mode by a
// switch, and the keyboard engine never left holding views that were deleted.

#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "lighting/engine/lightDealMain.h"
#include "tests/common/testMainWindow.h"

#include <QtTest>

namespace {
const char *const kKeptSerial = "ZLVFWUP0123456789ABCDEFGHIJKLMNO";
} // namespace

class tst_DevicePageDevices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void serialHandedBackInTheSameSocket();
    void handBackTimesOut();
    void switchLeavesEveryDeviceInAppMode();
    void engineForgetsDeletedKeyViews();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    QString pathOf(int id) const { return emuFixture::commandPath(id); }
    void clickCard(const QString &path) { emit m_window->homePage()->sigHomePage(path); }
    DDeviceKeyboardLink *linkOf(int id) const { return page()->devices()->getDeviceLinkMap().value(pathOf(id)); }
    // Plugs a keyboard that lost its serial number (as an upgrade leaves it)
    // and waits until its link has one.
    int plugWithoutSerial(const std::string &port);
    // The engine's key cells are exactly those of the shown keyboard (or
    // empty with none).
    bool engineHoldsShownKeys() const;
    // Lets the engine run its frames against the keys it holds: until two
    // frames have changed the colours, or no frame runs or changes anything
    // (no ticker, or both effects standing still).
    bool framesRan() const;

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
};

void tst_DevicePageDevices::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    testMainWindow::show(&m_window);
}

void tst_DevicePageDevices::cleanup()
{
    hidemu::unplugAll();
    QTRY_VERIFY_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().isEmpty(), 5000);
    page()->devices()->setFirmwareUpgradeInfo(false, QString(), QString());
    page()->devices()->setFirmwareHandBackTimeout(0);
}

void tst_DevicePageDevices::cleanupTestCase()
{
    delete m_window;
    QCOMPARE(hidemu::misuseCount(), 0);
}

int tst_DevicePageDevices::plugWithoutSerial(const std::string &port)
{
    const int id = hidemu::plug("KBD70", port);
    hidemu::setSerialNumber(id, "");
    const int before = page()->devices()->getDeviceLinkMap().size();
    if (!QTest::qWaitFor([&]() { return page()->devices()->getDeviceLinkMap().size() > before && linkOf(id)
                                        && !linkOf(id)->getHidSN().isEmpty(); }, 5000))
        return -1;
    return id;
}

bool tst_DevicePageDevices::framesRan() const
{
    lightDealMain *engine = page()->keyboardLightEngine();
    auto frame = [engine] {
        return QVector<QColor>(engine->keyColorFrame(), engine->keyColorFrame() + lightDealMain::kCells);
    };
    for (int i = 0; i < 2; ++i) {
        const QVector<QColor> before = frame();
        const bool ran = QTest::qWaitFor([&] {
            return frame() != before || !engine->isKeyTickerRunning()
                   || (engine->isKeyEffectSettled() && engine->isSideEffectSettled());
        }, 5000);
        if (!ran)
            return false;
    }
    return true;
}

bool tst_DevicePageDevices::engineHoldsShownKeys() const
{
    lightDealMain *engine = page()->keyboardLightEngine();
    keyboardPage *keys = page()->currentKeyboardPage();
    for (int r = 0; r < lightDealMain::kRows; ++r)
        for (int c = 0; c < lightDealMain::kColumns; ++c) {
            lightPaintTarget *shown = keys ? keys->keyButtons[r][c] : nullptr;
            if (engine->keyButton(r, c) != shown)
                return false;
        }
    return true;
}

void tst_DevicePageDevices::serialHandedBackInTheSameSocket()
{
    // Two keyboards of one model; the one in socket 1-4 is being upgraded.
    const int upgraded = hidemu::plug("KBD70", "1-4");
    const int other = hidemu::plug("KBD70", "1-5");
    QTRY_COMPARE_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().size(), 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(page()->shownModel()->hidInterface() != nullptr, 5000);
    const QString oldPath = pathOf(upgraded);
    page()->devices()->setFirmwareUpgradeInfo(true, oldPath, QString::fromLatin1(kKeptSerial));
    QVERIFY(page()->devices()->isFirmwareUpgrading());
    QVERIFY(hidemu::unplug(upgraded));   // into its boot loader
    QTRY_COMPARE_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().size(), 1, 5000);

    // Meanwhile a third keyboard of the model comes in another socket and gets
    // the node the upgraded one had: it is not given the serial.
    const int stranger = plugWithoutSerial("1-6");
    QVERIFY(stranger > 0);
    QCOMPARE(pathOf(stranger), oldPath);
    QVERIFY(hidemu::serialNumber(stranger) != kKeptSerial);
    QVERIFY(page()->devices()->isFirmwareUpgrading());
    // Nor is the other keyboard, present all along.
    QVERIFY(hidemu::serialNumber(other) != kKeptSerial);
    QVERIFY(emuFixture::receivedWith(other, HID_CMD_WRITE_SERIAL_NUMBER).isEmpty());

    // The upgraded keyboard returns in its socket under a new node.
    const int back = plugWithoutSerial("1-4");
    QVERIFY(back > 0);
    QVERIFY(pathOf(back) != oldPath);
    QCOMPARE(linkOf(back)->getHidSN(), QString::fromLatin1(kKeptSerial));
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray::fromStdString(hidemu::serialNumber(back)), QByteArray(kKeptSerial), 5000);
    const QList<hidemu::ReceivedReport> writes = emuFixture::receivedWith(back, HID_CMD_WRITE_SERIAL_NUMBER);
    QCOMPARE(writes.size(), 1);
    QByteArray expected = QByteArray::fromHex("011600000020") + QByteArray(kKeptSerial);
    expected.append(QByteArray(64 - expected.size(), '\0'));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(writes.first().data.data()), int(writes.first().data.size())),
             expected);
    // Written: the hand-back is over.
    QVERIFY(!page()->devices()->isFirmwareUpgrading());
    QVERIFY(hidemu::serialNumber(stranger) != kKeptSerial);
}

void tst_DevicePageDevices::handBackTimesOut()
{
    const int upgraded = hidemu::plug("KBD70", "2-1");
    QTRY_VERIFY_WITH_TIMEOUT(page()->shownModel()->hidInterface() != nullptr, 5000);
    page()->devices()->setFirmwareHandBackTimeout(300);
    page()->devices()->setFirmwareUpgradeInfo(true, pathOf(upgraded), QString::fromLatin1(kKeptSerial));
    QVERIFY(page()->devices()->isFirmwareUpgrading());
    QTRY_VERIFY_WITH_TIMEOUT(!page()->devices()->isFirmwareUpgrading(), 3000);
    // A keyboard in that socket after the timeout keeps a serial of its own.
    QVERIFY(hidemu::unplug(upgraded));
    QTRY_VERIFY_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().isEmpty(), 5000);
    const int later = plugWithoutSerial("2-1");
    QVERIFY(later > 0);
    // The serial the program gave it reaches the keyboard through its worker.
    QTRY_VERIFY_WITH_TIMEOUT(!hidemu::serialNumber(later).empty(), 5000);
    QVERIFY(hidemu::serialNumber(later) != kKeptSerial);
}

void tst_DevicePageDevices::switchLeavesEveryDeviceInAppMode()
{
    const int keyboard = hidemu::plug("KBD70");
    const int mouse = hidemu::plug("MSE01");
    QTRY_COMPARE_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().size(), 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(page()->currentHidPath(), pathOf(mouse), 5000);
    for (int target : {keyboard, mouse, keyboard}) {
        // Every device in its on-board mode before the switch.
        for (DDeviceKeyboardLink *link : page()->devices()->getDeviceLinkMap()) {
            link->setOnboardMode(1);
            link->getMainHidInterFace()->setAppMode(false);
        }
        clickCard(pathOf(target));
        QCOMPARE(page()->currentHidPath(), pathOf(target));
        // Loaded once it has answered.
        QTRY_VERIFY_WITH_TIMEOUT(page()->shownModel()->hidInterface() != nullptr, 5000);
        const int kind = target == mouse ? 1 : 0;
        QCOMPARE(page()->shownModel()->hidInterface()->lightQueueMode(), kind);
        for (DDeviceKeyboardLink *link : page()->devices()->getDeviceLinkMap()) {
            QCOMPARE(link->onboardMode(), 0);
            QVERIFY(link->getMainHidInterFace()->isAppMode());
        }
    }
}

void tst_DevicePageDevices::engineForgetsDeletedKeyViews()
{
    // Under AddressSanitizer a painted key that was deleted is a report; here
    // the engine's cells are compared with the keys shown.
    const int kbd70 = hidemu::plug("KBD70");
    const int kbd61 = hidemu::plug("KBD61");
    const int mouse = hidemu::plug("MSE01");
    QTRY_COMPARE_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().size(), 3, 5000);
    clickCard(pathOf(kbd70));
    QCOMPARE(page()->currentHidPath(), pathOf(kbd70));
    QVERIFY(page()->currentKeyboardPage());
    QVERIFY(engineHoldsShownKeys());
    lightDealMain *engine = page()->keyboardLightEngine();
    engine->setShowOnScreen(true);
    engine->setKeyboardLightData(0, 1, 4, 4, 255, 0, 0, 0, 0, 0, 0, 0, 1, 0);
    engine->setSideLightData(1, 1, 4, 4, 0, 255, 0, 0, 0, 0, 0, 0, 1, 0);
    QVERIFY(engine->isKeyEffectRunning());
    QVERIFY(framesRan());
    QVERIFY(engineHoldsShownKeys());

    // Another keyboard: its keys replace the old ones in the engine.
    clickCard(pathOf(kbd61));
    QVERIFY(engineHoldsShownKeys());
    engine->setShowOnScreen(true);
    QVERIFY(framesRan());
    QVERIFY(engineHoldsShownKeys());
    // The shown keyboard goes while the effect runs: the other one is shown.
    QVERIFY(hidemu::unplug(kbd61));
    QTRY_COMPARE_WITH_TIMEOUT(page()->currentHidPath(), pathOf(kbd70), 5000);
    QVERIFY(engineHoldsShownKeys());
    engine->setShowOnScreen(true);
    QVERIFY(framesRan());
    QVERIFY(engineHoldsShownKeys());
    // The mouse: no keyboard view, no key cell.
    clickCard(pathOf(mouse));
    QVERIFY(!page()->currentKeyboardPage());
    QVERIFY(engineHoldsShownKeys());
    engine->setShowOnScreen(true);
    QVERIFY(framesRan());
    QVERIFY(engineHoldsShownKeys());
    clickCard(pathOf(kbd70));
    QVERIFY(engineHoldsShownKeys());
    // The last keyboard goes while shown.
    QVERIFY(hidemu::unplug(kbd70));
    QTRY_COMPARE_WITH_TIMEOUT(page()->currentHidPath(), pathOf(mouse), 5000);
    QVERIFY(engineHoldsShownKeys());
    engine->setShowOnScreen(true);
    QVERIFY(framesRan());
    QVERIFY(engineHoldsShownKeys());
    engine->stopAllThreads();
}

QTEST_MAIN(tst_DevicePageDevices)
#include "emu_tst_devicePageDevices.moc"
