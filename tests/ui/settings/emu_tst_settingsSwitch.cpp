// A language or theme switch in the settings with the device page showing
// an emulated MSE01: the mouse receives nothing (no DPI table, no buttons,
// no light), and the window keeps the theme it shows through a language
// switch (its title logo and frame are the theme's, not the form's).

#include "core/DDataManager.h"
#include "tests/common/devicePageAreas.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DSettingsDia.h"
#include "device/MainHidInterFace.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"
#include "tests/common/testMainWindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

class tst_settingsSwitch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void switchesSendNothingAndKeepTheTheme();

private:
    void waitQuiet();
    // The reports the mouse received besides the handshake and the
    // identity and serial-number queries, as "cmd xx".
    QStringList deviceReports() const;

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_mouse = -1;
};

void tst_settingsSwitch::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    m_mouse = hidemu::plug("MSE01");
    m_window = new DMainWidget;
    m_window->resize(1300, 760);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);
    DDevicePage *page = m_window->devicePage();
    QTRY_COMPARE(page->devices()->deviceItems().size(), 1);
    emit m_window->homePage()->sigHomePage(page->devices()->deviceItems().first()->getHidPath());
    QTRY_VERIFY(page->shownModel()->hidInterface() && page->shownModel()->hidInterface()->isHidOpen());
    QCOMPARE(page->shownModel()->hidInfo().type, deviceKind::mouse);
    // The profile's buttons reach the mouse after its other settings; the
    // switches below must not count them.
    QTRY_VERIFY_WITH_TIMEOUT(deviceReports().contains(QStringLiteral("cmd 47")), 30000);
    waitQuiet();
}

void tst_settingsSwitch::cleanupTestCase()
{
    delete m_window;
    hidemu::unplugAll();
}

void tst_settingsSwitch::waitQuiet()
{
    QCoreApplication::processEvents();
    // The profile's buttons go out one acknowledged report after another.
    QTRY_VERIFY_WITH_TIMEOUT(!pageArea<mouseController>(m_window->devicePage())->isMouseButtonDownloadRunning(), 30000);
    if (MainHidInterFace *hid = m_window->devicePage()->shownModel()->hidInterface())
        QVERIFY(hid->waitCommandsWritten(5000));
    QCoreApplication::processEvents();
}

QStringList tst_settingsSwitch::deviceReports() const
{
    QStringList out;
    for (const hidemu::ReceivedReport &r : hidemu::received(m_mouse)) {
        if (r.data.size() < 2)
            continue;
        const int command = r.data[1];
        if (command == HID_CMD_HANDSHAKE || command == HID_CMD_IDENTITY || command == HID_CMD_SERIAL_NUMBER)
            continue;
        out << QStringLiteral("cmd %1").arg(command, 2, 16, QLatin1Char('0'));
    }
    return out;
}

void tst_settingsSwitch::switchesSendNothingAndKeepTheTheme()
{
    hidemu::clearReceived(m_mouse);
    auto *settings = new DSettingsDia(m_window);
    connect(settings, &DSettingsDia::sigUpdataAllUI, m_window, &DMainWidget::omUpdataAllUI);
    connect(settings, &DSettingsDia::sigChangAppTheme, m_window, &DMainWidget::onChangAppTheme);
    auto *languages = settings->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
    auto *themes = settings->findChild<QComboBox *>(QStringLiteral("comboBox_Theme"));

    themes->setCurrentIndex(themes->findText(QStringLiteral("Light")));
    languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
    QVERIFY2(m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Home"))->text() != QLatin1String("HOME"),
             "German was not loaded");
    // The title logo and the window's frame are still the Light theme's.
    const themeColorData light = DDataManager::getInstance()->getThemeColor();
    QVERIFY2(m_window->findChild<QPushButton *>(QStringLiteral("pushButton"))->styleSheet().contains(
                 QStringLiteral("leftTopLogo_Light.png")),
             qPrintable(m_window->findChild<QPushButton *>(QStringLiteral("pushButton"))->styleSheet()));
    const QStringList border = light.MainWidgetBorderColor.split(QLatin1Char(','));
    QCOMPARE(m_window->findChild<QWidget *>(QStringLiteral("frame_Bg"))->grab().toImage().pixelColor(0, 0),
             QColor(border.value(0).toInt(), border.value(1).toInt(), border.value(2).toInt()));
    languages->setCurrentIndex(languages->findText(QStringLiteral("English")));
    themes->setCurrentIndex(themes->findText(QStringLiteral("Dark")));
    waitQuiet();
    QCOMPARE(deviceReports(), QStringList());
    delete settings;
}

QTEST_MAIN(tst_settingsSwitch)
#include "emu_tst_settingsSwitch.moc"
