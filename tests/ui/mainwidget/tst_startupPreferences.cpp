// Preferences the program cannot use, as a start finds them: a language
// index out of range, a theme index out of range, a language whose
// translation is missing, an autostart folder that cannot be written (a
// path under a regular file, which holds for root too). The program uses a
// valid value, shows it (title logo, settings dialog), stores it and says so
// once in the main window.

#include "core/DDataManager.h"
#include "core/QtLinguist.h"
#include "core/appPaths.h"
#include "core/appPreferences.h"
#include "core/preferencesFile.h"
#include "core/startupPreferences.h"
#include "platform/autoStart.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DSettingsDia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

class tst_startupPreferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void themeOutOfRangeAndAutostartRefused();
    void languageUsedIsShownAndStored_data();
    void languageUsedIsShownAndStored();

private:
    QString prefsPath() const { return AppPaths::appDataPath() + QStringLiteral("/UserConfig/ZelvikConfig.ini"); }
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
};

void tst_startupPreferences::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    DMainWidget::setExitFunction([](int) {});
    // A first run (no autostart key) whose autostart folder lies under a regular file.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY(QDir().mkpath(config));
    QFile blocker(config + QStringLiteral("/autostart"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(QDir().mkpath(AppPaths::appDataPath() + QStringLiteral("/UserConfig")));
    {
        QSettings prefs(prefsPath(), PreferencesFile::format());
        prefs.setValue(QStringLiteral("Theme/selectThemeIndex"), -1);
    }
    m_window = new DMainWidget;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);
}

void tst_startupPreferences::cleanupTestCase()
{
    delete m_window;
}

void tst_startupPreferences::themeOutOfRangeAndAutostartRefused()
{
    // The window's title logo is the Dark theme's picture, not an empty one.
    auto *logo = m_window->findChild<QPushButton *>(QStringLiteral("pushButton"));
    QVERIFY(logo->styleSheet().contains(QStringLiteral("leftTopLogo_Black.png")));
    QCOMPARE(DDataManager::getInstance()->themeIndex(), 0);
    QSettings prefs(prefsPath(), PreferencesFile::format());
    QCOMPARE(prefs.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
    // The autostart entry could not be written: the setting says off.
    QVERIFY(!QFileInfo::exists(AutoStart::entryPath()));
    QCOMPARE(prefs.value(QStringLiteral("AutoStart/isAutoStart")).toBool(), false);
    // Both told, once.
    QTRY_COMPARE(m_window->toldNotices(),
                 (QStringList{QStringLiteral("Theme setting was not valid; the Dark theme is used"),
                              QStringLiteral("Start with the system could not be set up; it is off")}));
    m_window->hide();
    m_window->show();
    QCOMPARE(m_window->toldNotices().size(), 2);
    // The settings show what is used.
    auto *settings = new DSettingsDia(m_window);
    QCOMPARE(settings->findChild<QComboBox *>(QStringLiteral("comboBox_Theme"))->currentText(), QStringLiteral("Dark"));
    QVERIFY(!settings->findChild<QCheckBox *>(QStringLiteral("checkBox_AutoStart"))->isChecked());
    delete settings;
}

void tst_startupPreferences::languageUsedIsShownAndStored_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("told");
    QTest::newRow("99") << QVariant(99) << "English" << 3 << "Language setting was not valid; English is used";
    QTest::newRow("0") << QVariant(0) << "English" << 3 << "Language setting was not valid; English is used";
    QTest::newRow("not a number") << QVariant(QStringLiteral("German")) << "English" << 3
                                  << "Language setting was not valid; English is used";
    QTest::newRow("German, its translation missing")
        << QVariant(10) << "English" << 3 << "The translation of the chosen language is missing; English is used";
    QTest::newRow("French, present") << QVariant(13) << QString::fromUtf8("Fran\xC3\xA7" "ais") << 13 << QString();
}

// What a start does with the stored language (the same call as the
// program's), then what the settings dialog shows.
void tst_startupPreferences::languageUsedIsShownAndStored()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QFETCH(int, kept);
    QFETCH(QString, told);
    // The built translations, German left out.
    QTemporaryDir folder;
    const QDir built(QtLinguist().translationFolder());
    QVERIFY2(built.exists(), qPrintable(built.path()));
    for (const QString &qm : built.entryList({QStringLiteral("*.qm")}, QDir::Files))
        if (qm != QLatin1String("German.qm"))
            QVERIFY(QFile::copy(built.filePath(qm), folder.filePath(qm)));
    QtLinguist linguist;
    linguist.setTranslationFolder(folder.path());
    startupPreferences::takePending();

    QSettings prefs(prefsPath(), PreferencesFile::format());
    prefs.setValue(QStringLiteral("Language/selectLanguageIndex"), stored);
    prefs.sync();
    appPreferences preferences(QFileInfo(prefsPath()).path());
    const int used =
        startupPreferences::startLanguage(preferences, true, 3, [&](int index) { return linguist.setLanguage(index); });
    QCOMPARE(used, kept);
    QCOMPARE(prefs.value(QStringLiteral("Language/selectLanguageIndex")).toInt(), kept);
    QCOMPARE(startupPreferences::takePending(), told.isEmpty() ? QStringList() : QStringList{told});

    auto *settings = new DSettingsDia(m_window);
    QCOMPARE(settings->findChild<QComboBox *>(QStringLiteral("comboBox_Language"))->currentText(), shown);
    delete settings;
    // A second start finds the stored value and says nothing.
    startupPreferences::startLanguage(preferences, true, 3, [&](int index) { return linguist.setLanguage(index); });
    QCOMPARE(startupPreferences::takePending(), QStringList());
}

QTEST_MAIN(tst_startupPreferences)
#include "tst_startupPreferences.moc"
