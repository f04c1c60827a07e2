// The device page's light commands on an emulated KBD70: the panel's OK for
// the keys (0x07) and the side lights (0x08), the light switch, the light
// synchronisation report, and the toasts when the device is gone.

#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "tests/common/devicePageAreas.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "device/MainHidInterFace.h"
#include "tests/common/fileSizeLimit.h"
#include "tests/common/testMainWindow.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"
#include "core/xmlInterface.h"

#include <QtTest>

namespace {

colorInfoData light(int zone, int type, int modeType = 1)
{
    colorInfoData c;
    c.ledKeyboardOrSide = zone;
    c.ledType = type;
    c.ledBrightness = 4;
    c.ledSpeed = 2;
    c.ledModeG = 128;
    c.ledBgB = 9;
    c.ledDirection = 1;
    c.ledModeType = modeType;
    return c;
}

} // namespace

class tst_DeviceLights : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void keysOkSendsTheLightMode();
    void sideOkSends0x08();
    void lightSwitchWritesAndSends();
    void lightSwitchOnAFullDiskSendsNothingAndSaysSo();
    void synchronisationReport();
    void noDeviceNoSuccessToast();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    ColorWheelTool *panel() const { return page()->findChild<ColorWheelTool *>(); }
    QByteArray file() const { return page()->shownModel()->profileFilePath(); }
    bool open() const
    {
        DDeviceKeyboardLink *link = page()->shownModel()->link();
        return link && link->getMainHidInterFace() && link->getMainHidInterFace()->isHidOpen();
    }
    // The first profile's key light in use: Static with mode type 1.
    bool useStaticModeType1()
    {
        const QByteArray key = QByteArray::number(1);
        if (!m_xml.writeLightUsingIndex(file(), key, 0, 0))
            return false;
        return m_xml.hasLightItem(file(), key, 0, 0) ? m_xml.updateLightItem(file(), key, 0, 0, light(0, 0, 1))
                                                      : m_xml.addLightItem(file(), key, light(0, 0, 1));
    }

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;
    xmlInterface m_xml;
};

void tst_DeviceLights::initTestCase()
{
    testMainWindow::plugAndShow(m_home.path(), "KBD70", &m_kbd, &m_window);
    if (QTest::currentTestFailed())
        return;
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_kbd));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(m_kbd));
    QTRY_VERIFY(open());
    QVERIFY(panel());
    QVERIFY(!file().isEmpty());
}

void tst_DeviceLights::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_DeviceLights::keysOkSendsTheLightMode()
{
    const colorInfoData neon = light(0, 3);
    panel()->setColorInfoData(neon);
    page()->lightTab()->onSendSetKeyboardColorData();
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keys, lightModeFieldsOf(neon));
    page()->lightTab()->onSetLightEffectSuccessful();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Set light effect successfully"));

    // Static goes with byte 16 = 0 whatever the stored mode type.
    panel()->setColorInfoData(light(0, 0, 1));
    const uint64_t before = hidemu::lightSettings(m_kbd).keyReports;
    page()->lightTab()->onSendSetKeyboardColorData();
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keyReports, before + 1);
    QCOMPARE(hidemu::lightSettings(m_kbd).keys.type, 0);
    QCOMPARE(hidemu::lightSettings(m_kbd).keys.modeType, 0);
}

void tst_DeviceLights::sideOkSends0x08()
{
    const colorInfoData collision = light(1, 3);
    panel()->setColorInfoData(collision);
    page()->lightTab()->onSendSetSideColorData();
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).side, lightModeFieldsOf(collision));
}

void tst_DeviceLights::lightSwitchWritesAndSends()
{
    // The item in use: Static with mode type 1, lights on.
    const QByteArray key = QByteArray::number(1);
    QVERIFY(useStaticModeType1());

    const uint64_t before = hidemu::lightSettings(m_kbd).keyReports;
    page()->lightTab()->on_pushButton_LightOnOff_clicked();
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keyReports, before + 1);
    hidLightModeFields sent = hidemu::lightSettings(m_kbd).keys;
    QCOMPARE(sent.type, 0);
    QCOMPARE(sent.modeType, 1);   // as stored, also for Static
    QCOMPARE(sent.openOrClose, 1);
    QCOMPARE(m_xml.readLightOpenOrClose(file(), key), 1);
    colorInfoData stored;
    QVERIFY(m_xml.readLightItem(file(), key, 0, 0, &stored));
    QCOMPARE(stored.ledOpenOrClose, 1);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Close light successful"));
    QVERIFY(pagePart<QPushButton>(page(), "pushButton_LightOnOff")->styleSheet().contains(QStringLiteral("ledOff.png")));

    page()->lightTab()->on_pushButton_LightOnOff_clicked();
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keys.openOrClose, 0);
    QCOMPARE(m_xml.readLightOpenOrClose(file(), key), 0);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Open light successful"));

    // Without the item in use nothing changes and nothing is sent.
    QVERIFY(m_xml.writeLightUsingIndex(file(), key, 0, 99));
    const uint64_t reports = hidemu::lightSettings(m_kbd).keyReports;
    page()->lightTab()->on_pushButton_LightOnOff_clicked();
    QCOMPARE(m_xml.readLightOpenOrClose(file(), key), 0);
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    QCOMPARE(hidemu::lightSettings(m_kbd).keyReports, reports);
    QVERIFY(m_xml.writeLightUsingIndex(file(), key, 0, 2));
}

// On a full data folder the switch said "Close light successful" and turned
// the keyboard's lights off while the profile still had them on. Now the
// profile, the keyboard and the button keep the lights' state, and the toast
// says why.
void tst_DeviceLights::lightSwitchOnAFullDiskSendsNothingAndSaysSo()
{
    // The item in use: Static with mode type 1, lights on.
    const QByteArray key = QByteArray::number(1);
    QVERIFY(useStaticModeType1());
    QVERIFY(m_xml.writeLightOpenOrClose(file(), key, 0));
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    const uint64_t before = hidemu::lightSettings(m_kbd).keyReports;
    const QString look = pagePart<QPushButton>(page(), "pushButton_LightOnOff")->styleSheet();
    {
        FileSizeLimit limit(1024);
        QVERIFY(limit.ok());
        page()->lightTab()->on_pushButton_LightOnOff_clicked();
    }
    QCOMPARE(page()->lastNoticeText(),
             QStringLiteral("The light effect could not be saved: the profile file could not be written"));
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    QCOMPARE(hidemu::lightSettings(m_kbd).keyReports, before);
    m_xml.clearCache();
    QCOMPARE(m_xml.readLightOpenOrClose(file(), key), 0);
    QCOMPARE(pagePart<QPushButton>(page(), "pushButton_LightOnOff")->styleSheet(), look);

    // With room again the switch turns the lights off, then on again.
    page()->lightTab()->on_pushButton_LightOnOff_clicked();
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keyReports, before + 1);
    QCOMPARE(hidemu::lightSettings(m_kbd).keys.openOrClose, 1);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Close light successful"));
    page()->lightTab()->on_pushButton_LightOnOff_clicked();
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keys.openOrClose, 0);
    QVERIFY(m_xml.writeLightUsingIndex(file(), key, 0, 2));
}

void tst_DeviceLights::synchronisationReport()
{
    page()->lightTab()->onSendLight0x17Cmd();
    QTRY_VERIFY(hidemu::lightState(m_kbd).syncOn);
}

void tst_DeviceLights::noDeviceNoSuccessToast()
{
    hidemu::unplug(m_kbd);
    QTRY_VERIFY(!open());
    panel()->setColorInfoData(light(0, 3));
    page()->lightTab()->onSendSetKeyboardColorData();
    page()->lightTab()->onSetLightEffectSuccessful();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Please open hid first!"));
    // The next success is told again.
    page()->lightTab()->onSetLightEffectSuccessful();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Set light effect successfully"));
}

QTEST_MAIN(tst_DeviceLights)
#include "emu_tst_deviceLights.moc"
