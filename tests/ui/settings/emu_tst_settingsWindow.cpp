// The settings dialog opened from the main window's settings button, with an
// emulated KBD70 and KBD61 plugged: theme and language reach the window and
// the device page, close to tray, the manual firmware check's notice and the
// firmware information of the two keyboards.
//
// closeToTrayHides also runs on a virtual X screen with a tray (ctest
// emu_tst_settingsWindow_tray), where the window must hide instead of quit.

#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "emu/hidEmulator.h"
#include "tests/common/settingsDialog.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "tests/common/devicePageAreas.h"
#include "tests/common/paintedUnderChildren.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "ui/settings/DSettingsDia.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

class tst_settingsWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensOnTheHeapAndGoes();
    void themeReachesWindowAndDevicePage();
    void languageReachesWindowAndDevicePage();
    void closeToTrayHides();
    void manualCheckWithoutImages();
    void firmwareInfoOfThePluggedDevices();

private:
    // Clicks the settings button and runs act on the dialog once it is
    // shown; act closes it (through its close button unless it says so).
    bool withSettings(const std::function<void(DSettingsDia *)> &act);
    QStringList textsOf(QWidget *root) const;

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    static int s_exitCalls;
};

int tst_settingsWindow::s_exitCalls = 0;

void tst_settingsWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    DMainWidget::setExitFunction([](int) { ++s_exitCalls; });
    QVERIFY(hidemu::plug("KBD70") > 0);
    QVERIFY(hidemu::plug("KBD61") > 0);
    m_window = new DMainWidget;
    m_window->setGeometry(50, 50, 1300, 760);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);
}

void tst_settingsWindow::cleanupTestCase()
{
    delete m_window;
    hidemu::unplugAll();
}

bool tst_settingsWindow::withSettings(const std::function<void(DSettingsDia *)> &act)
{
    return settingsDialog::withSettings(m_window, act);
}

QStringList tst_settingsWindow::textsOf(QWidget *root) const
{
    QStringList texts;
    for (auto *b : root->findChildren<QAbstractButton *>())
        texts << b->text() << b->toolTip();
    for (auto *l : root->findChildren<QLabel *>())
        texts << l->text();
    return texts;
}

void tst_settingsWindow::opensOnTheHeapAndGoes()
{
    bool overlayShown = false;
    QVERIFY(withSettings([&](DSettingsDia *dialog) {
        overlayShown = m_window->settingsOverlay() && m_window->settingsOverlay()->isVisible();
        QVERIFY(dialog->isModal() || dialog->windowModality() == Qt::WindowModal);
    }));
    QVERIFY(overlayShown);
    QVERIFY(!m_window->settingsOverlay()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_window->findChildren<DSettingsDia *>().size(), 0);
}

void tst_settingsWindow::themeReachesWindowAndDevicePage()
{
    QVERIFY(withSettings([](DSettingsDia *dialog) {
        auto *theme = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Theme"));
        theme->setCurrentIndex(theme->findText(QStringLiteral("Light")));
    }));
    const themeColorData light = DDataManager::getInstance()->getThemeColor();
    QCOMPARE(light.SettingsBgColor, QStringLiteral("240,240,240"));
    auto *title = m_window->findChild<QFrame *>(QStringLiteral("frame_Title"));
    QVERIFY(nearColour(titleGradientEnds(title).first, themeColorText::toColor(light.MainWidgetTitleColorStart)));
    QFrame *deviceLeft = pagePart<QFrame>(m_window->devicePage(), "frame");
    const auto leftFill = [deviceLeft] { return paintedUnderChildren(deviceLeft).pixelColor(2, deviceLeft->height() / 2); };
    QCOMPARE(leftFill(), themeColorText::toColor(light.DeviceLeftBgColor));

    QVERIFY(withSettings([](DSettingsDia *dialog) {
        auto *theme = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Theme"));
        QCOMPARE(theme->currentText(), QStringLiteral("Light"));
        theme->setCurrentIndex(theme->findText(QStringLiteral("Dark")));
    }));
    QCOMPARE(leftFill(), themeColorText::toColor(DDataManager::getInstance()->getThemeColor().DeviceLeftBgColor));
    QVERIFY(leftFill() != themeColorText::toColor(light.DeviceLeftBgColor));
}

void tst_settingsWindow::languageReachesWindowAndDevicePage()
{
    auto *home = m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Home"));
    QCOMPARE(home->text(), QStringLiteral("HOME"));
    QVERIFY(withSettings([](DSettingsDia *dialog) {
        auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
        languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
    }));
    QCOMPARE(home->text(), QStringLiteral("START"));
    QVERIFY(textsOf(m_window->devicePage()).contains(QStringLiteral("Lichteinstellung")));

    QVERIFY(withSettings([](DSettingsDia *dialog) {
        auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
        QCOMPARE(languages->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label_Title"))->text(), QStringLiteral("Einstellungen"));
        languages->setCurrentIndex(languages->findText(QStringLiteral("English")));
    }));
    QCOMPARE(home->text(), QStringLiteral("HOME"));
    QVERIFY(textsOf(m_window->devicePage()).contains(QStringLiteral("Light Setting")));
}

void tst_settingsWindow::closeToTrayHides()
{
    // Whatever the first run wrote, the box is set off and on again from the dialog.
    QVERIFY(withSettings([](DSettingsDia *dialog) {
        auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_Close"));
        if (box->isChecked())
            box->click();
        QVERIFY(!box->isChecked());
    }));
    // The run on a screen with a tray says so (ctest emu_tst_settingsWindow_tray).
    if (qEnvironmentVariableIsSet("ZELVIK_EXPECT_TRAY"))
        QVERIFY(m_window->trayIcon());
    const int exits = s_exitCalls;
    m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    QCOMPARE(s_exitCalls, exits + 1);   // off: the close button quits
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);

    QVERIFY(withSettings([](DSettingsDia *dialog) {
        dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_Close"))->click();
        QCOMPARE(dialog->lastNoticeText(), QStringLiteral("Set config success"));
    }));
    m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    if (m_window->trayIcon()) {
        QCOMPARE(s_exitCalls, exits + 1);
        QTRY_VERIFY(!m_window->isVisible());
    } else {
        // Without a tray a hidden window could not come back: it quits.
        QCOMPARE(s_exitCalls, exits + 2);
    }
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);
}

void tst_settingsWindow::manualCheckWithoutImages()
{
    QString notice;
    QVERIFY(withSettings([&](DSettingsDia *dialog) {
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
        notice = dialog->lastNoticeText();
    }));
    // This build ships no firmware image: the check says so.
    QCOMPARE(notice, QStringLiteral("This build contains no firmware images"));
}

void tst_settingsWindow::firmwareInfoOfThePluggedDevices()
{
    QStringList rows;
    QVERIFY(withSettings([&](DSettingsDia *dialog) {
        auto *logo = dialog->findChild<QFrame *>(QStringLiteral("frame_LogoSet"));
        QTest::qWait(600);   // the title logo answers from 500 ms after the opening
        QTimer::singleShot(0, dialog, [&] {
            auto *info = dialog->findChild<DFirwareInfoShow *>();
            if (!info)
                return;
            auto *layout = info->findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_17"));
            for (int i = 0; i < layout->count(); ++i) {
                if (QWidget *w = layout->itemAt(i)->widget())
                    rows << w->findChild<QLabel *>(QStringLiteral("label_HidInfo"))->text() + QLatin1Char(' ')
                                + w->findChild<QLabel *>(QStringLiteral("label_DataTimeInfo"))->text() + QLatin1Char(' ')
                                + w->findChild<QLabel *>(QStringLiteral("label_BuildDate"))->text();
            }
            info->reject();
        });
        QTest::mouseDClick(logo, Qt::LeftButton);
    }));
    // What the two emulated keyboards answer (tools/models/models.json: their
    // identity, firmware version and build date), in the order they were
    // plugged.
    const QStringList expected{
        QStringLiteral("Model: KBD70 (M25202KBZLV) Firmware version: 1.05 Build date: 2021/6/18 15:45:10"),
        QStringLiteral("Model: KBD61 (NUC12101KBZLV) Firmware version: 1.02 Build date: 2021/3/5 10:20:30")};
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows, expected);
    QVERIFY2(rows.join(QLatin1Char(' ')).contains(QStringLiteral("Model: KBD70 (")), qPrintable(rows.join(QLatin1Char('\n'))));
    QVERIFY2(rows.join(QLatin1Char(' ')).contains(QStringLiteral("Model: KBD61 (")), qPrintable(rows.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_settingsWindow)
#include "emu_tst_settingsWindow.moc"
