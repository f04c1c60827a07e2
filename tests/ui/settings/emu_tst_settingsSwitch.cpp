// A language or theme switch in the settings with the device page showing
// an emulated MSE01: the mouse receives nothing (no DPI table, no buttons,
// no light), and the window keeps the theme it shows through a language
// switch (its title logo and frame are the theme's, not the form's). Each
// theme chosen one after another shows on the screen in the frames of the
// window and of the dialog, none left in the colours of the one before.

#include "core/DDataManager.h"
#include "core/themeColorText.h"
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
#include <QScreen>
#include <QtTest>

class tst_settingsSwitch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void switchesSendNothingAndKeepTheTheme();
    void framesOnScreenTakeEachTheme();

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

namespace {

// What the window shows on the screen (its backing store): the colour at a
// point of one of its widgets.
QColor onScreen(QWidget *widget, const QPoint &at)
{
    QWidget *window = widget->window();
    const QPoint p = widget->mapTo(window, at);
    return window->screen()->grabWindow(window->winId(), p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
}

} // namespace

void tst_settingsSwitch::framesOnScreenTakeEachTheme()
{
    auto *settings = new DSettingsDia(m_window);
    connect(settings, &DSettingsDia::sigChangAppTheme, m_window, &DMainWidget::onChangAppTheme);
    settings->show();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    auto *themes = settings->findChild<QComboBox *>(QStringLiteral("comboBox_Theme"));
    DDevicePage *page = m_window->devicePage();
    auto *left = pagePart<QFrame>(page, "frame");
    auto *deviceTitle = pagePart<QFrame>(page, "frame_9");
    auto *dialogTitle = settings->findChild<QFrame *>(QStringLiteral("frame_Title"));
    auto *dialogTabs = settings->findChild<QFrame *>(QStringLiteral("frame_3"));

    for (const QString &name : {QStringLiteral("Dark"), QStringLiteral("Light"), QStringLiteral("Blue")}) {
        themes->setCurrentIndex(themes->findText(name));
        const themeColorData t = DDataManager::getInstance()->getThemeColor();
        using themeColorText::toColor;
        const struct
        {
            const char *where;
            QWidget *widget;
            QPoint at;
            QString colour;
        } samples[] = {
            {"device page's left column", left, QPoint(2, left->height() - 3), t.DeviceLeftBgColor},
            {"its line", left, QPoint(left->width() - 1, left->height() / 2), t.DeviceBorderColor},
            {"device title", deviceTitle, QPoint(1, 1), t.MainWidgetBgColor},
            {"its line", deviceTitle, QPoint(deviceTitle->width() / 2, deviceTitle->height() - 1), t.DeviceBorderColor},
            {"dialog's title", dialogTitle, QPoint(dialogTitle->width() / 2, 1), t.SettingsTitleColorStart},
            {"its line", dialogTitle, QPoint(dialogTitle->width() / 2, dialogTitle->height() - 2), t.SettingsBorderColor},
            {"dialog's page buttons' line", dialogTabs, QPoint(dialogTabs->width() - 2, dialogTabs->height() - 2),
             t.SettingsBorderColor},
        };
        for (const auto &sample : samples)
            QTRY_COMPARE_WITH_TIMEOUT(onScreen(sample.widget, sample.at), toColor(sample.colour), 5000);
    }
    themes->setCurrentIndex(themes->findText(QStringLiteral("Dark")));
    delete settings;
}

QTEST_MAIN(tst_settingsSwitch)
#include "emu_tst_settingsSwitch.moc"
