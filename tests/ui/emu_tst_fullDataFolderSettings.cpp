// Every choice of the settings dialog made while no file can be written (a
// file-size limit: the data folder is full): the files of the data folder and
// the autostart entry stay byte for byte as they were, the dialog shows what
// is stored (and the window keeps its language and theme), the user is told
// which setting was not saved, and nothing says it succeeded. The main window
// runs with an emulated KBD70, so that the data folder holds its files too.

#include "core/DDataManager.h"
#include "core/appPaths.h"
#include "core/preferencesWriteQueue.h"
#include "core/xmlInterface.h"
#include "platform/autoStart.h"
#include "tests/common/dataFolderFiles.h"
#include "tests/common/fileSizeLimit.h"
#include "tests/common/settingsDialog.h"
#include "tests/common/testMainWindow.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DSettingsDia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class tst_fullDataFolderSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void nothingSavedAndTold_data();
    void nothingSavedAndTold();

private:
    QString iniPath() const
    {
        return DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/ZelvikConfig.ini");
    }

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
};

void tst_fullDataFolderSettings::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    hidemu::plug("KBD70");
    testMainWindow::show(&m_window);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicePage()->shownModel()->hidInterface(), 10000);
    // Known choices to start from: English, Dark, no autostart entry, close to tray off.
    QVERIFY(settingsDialog::pickLanguage(m_window, QStringLiteral("English")));
    QVERIFY(settingsDialog::withSettings(m_window, [](DSettingsDia *dialog) {
        auto *autostart = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_AutoStart"));
        if (autostart->isChecked())
            autostart->click();
        auto *close = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_Close"));
        if (close->isChecked())
            close->click();
        auto *theme = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Theme"));
        theme->setCurrentIndex(theme->findText(QStringLiteral("Dark")));
    }));
    QVERIFY(!AutoStart::isEnabled());
}

void tst_fullDataFolderSettings::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_fullDataFolderSettings::nothingSavedAndTold_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("autostart on") << "autostart on";
    QTest::newRow("autostart off") << "autostart off";
    QTest::newRow("close to tray on") << "close on";
    QTest::newRow("close to tray off") << "close off";
    QTest::newRow("language") << "language";
    QTest::newRow("theme") << "theme";
}

void tst_fullDataFolderSettings::nothingSavedAndTold()
{
    QFETCH(QString, action);
    // The state each row starts from, saved while the disk has room.
    const bool entryBefore = action == QLatin1String("autostart off");
    QVERIFY(AutoStart::setEnabled(entryBefore, QCoreApplication::applicationFilePath(), QStringLiteral("Zelvik")));
    {
        QSettings prefs(iniPath(), QSettings::IniFormat);
        prefs.setValue(QStringLiteral("AutoStart/isAutoStart"), entryBefore);
        prefs.setValue(QStringLiteral("CloseToTray/isCloseToTray"), action == QLatin1String("close off"));
    }
    const QString homeText = m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Home"))->text();
    const QString themeBg = DDataManager::getInstance()->getThemeColor().SettingsBgColor;
    const QStringList folders{AppPaths::appDataPath(), QFileInfo(AutoStart::entryPath()).path()};

    QStringList differences;
    QString told;
    QString shown;
    QString stored;
    QString setting;
    const bool ran = settingsDialog::withSettings(m_window, [&](DSettingsDia *dialog) {
        auto *autostart = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_AutoStart"));
        auto *close = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_Close"));
        auto *language = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
        auto *theme = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Theme"));
        // Whatever the program had queued is on disk before the disk is full.
        m_window->devicePage()->shownModel()->store()->flushWrites();
        preferencesWriteQueue::waitForAll();
        const FileSizeLimit limit(8);
        QVERIFY(limit.ok());
        const QMap<QString, QByteArray> before = dataFolderFiles::snapshot(folders);
        if (action.startsWith(QLatin1String("autostart"))) {
            setting = autostart->text();
            autostart->click();
            shown = autostart->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
            stored = AutoStart::isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
        } else if (action.startsWith(QLatin1String("close"))) {
            setting = close->text();
            close->click();
            shown = close->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
            stored = QSettings(iniPath(), QSettings::IniFormat).value(QStringLiteral("CloseToTray/isCloseToTray")).toBool()
                         ? QStringLiteral("on") : QStringLiteral("off");
        } else if (action == QLatin1String("language")) {
            setting = dialog->findChild<QLabel *>(QStringLiteral("label"))->text();
            language->setCurrentIndex(language->findText(QStringLiteral("Deutsch")));
            // The save's verdict comes from the preferences' writer.
            QTRY_VERIFY(!dialog->lastNoticeText().isEmpty());
            shown = language->currentText();
            stored = QSettings(iniPath(), QSettings::IniFormat).value(QStringLiteral("Language/selectLanguageIndex")).toInt() == 3
                         ? QStringLiteral("English") : QStringLiteral("another language");
        } else {
            setting = dialog->findChild<QLabel *>(QStringLiteral("label_2"))->text();
            theme->setCurrentIndex(theme->findText(QStringLiteral("Light")));
            // The save's verdict comes from the preferences' writer.
            QTRY_VERIFY(!dialog->lastNoticeText().isEmpty());
            shown = theme->currentText();
            stored = QSettings(iniPath(), QSettings::IniFormat).value(QStringLiteral("Theme/selectThemeIndex")).toInt() == 0
                         ? QStringLiteral("Dark") : QStringLiteral("another theme");
        }
        differences = dataFolderFiles::changed(before, dataFolderFiles::snapshot(folders));
        told = dialog->lastNoticeText();
    });
    QVERIFY(ran);
    QCOMPARE(differences, QStringList());
    // The dialog shows what is stored.
    QCOMPARE(shown, stored);
    QCOMPARE(shown, action.endsWith(QLatin1String(" off")) ? QStringLiteral("on")
                    : action.endsWith(QLatin1String(" on")) ? QStringLiteral("off")
                    : action == QLatin1String("language")   ? QStringLiteral("English")
                                                            : QStringLiteral("Dark"));
    // ... and so does the window: its language and its theme.
    QCOMPARE(m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Home"))->text(), homeText);
    QCOMPARE(DDataManager::getInstance()->getThemeColor().SettingsBgColor, themeBg);
    // The user was told which setting was not saved, and nothing said it was.
    QCOMPARE(told, QStringLiteral("\"%1\" was not saved: the settings file could not be written").arg(setting));
    QVERIFY2(!told.contains(QStringLiteral("success"), Qt::CaseInsensitive), qPrintable(told));
}

QTEST_MAIN(tst_fullDataFolderSettings)
#include "emu_tst_fullDataFolderSettings.moc"
