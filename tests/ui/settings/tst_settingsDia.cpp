// The settings dialog on its own, on a private HOME: what it shows from the
// user ini, what each choice stores (ini, autostart entry) and applies, what
// it says when a file cannot be written or a language cannot be loaded, the
// about page, the links, and the firmware information dialog.

#include "core/DDataManager.h"
#include "core/QtLinguist.h"
#include "core/preferencesWriteQueue.h"
#include "platform/autoStart.h"
#include "tests/common/fileSizeLimit.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/noticePlacement.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "ui/settings/DSettingsDia.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const char kChildVariable[] = "ZELVIK_SETTINGS_CHILD";

QString iniPath()
{
    return DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/ZelvikConfig.ini");
}

// What a later start reads: the file itself, through a plain ini reader.
QVariant iniValue(const QString &key)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    return ini.value(key);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeIni(const QMap<QString, QVariant> &values)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        ini.setValue(it.key(), it.value());
}

// Receives what the dialog opens through QDesktopServices.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// The labels of the information dialog's rows, top to bottom.
QStringList infoRows(DFirwareInfoShow *info)
{
    QStringList rows;
    auto *layout = info->findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_17"));
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (QWidget *w = layout->itemAt(i)->widget())
            rows << w->findChild<QLabel *>(QStringLiteral("label_HidInfo"))->text() + QLatin1Char('|')
                        + w->findChild<QLabel *>(QStringLiteral("label_DataTimeInfo"))->text() + QLatin1Char('|')
                        + w->findChild<QLabel *>(QStringLiteral("label_BuildDate"))->text();
    }
    return rows;
}

} // namespace

class tst_settingsDia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshStart();
    void storedValues_data();
    void storedValues();
    void checkBoxesStoreAtOnce_data();
    void checkBoxesStoreAtOnce();
    void autostartBoxShowsTheEntry_data();
    void autostartBoxShowsTheEntry();
    void autostartEntryAtOddPaths_data();
    void autostartEntryAtOddPaths();
    void autostartInChild();
    void autostartFolderUnwritable();
    void iniUnwritable_data();
    void iniUnwritable();
    void languageSwitch();
    void languageFileMissing();
    void themeSwitch();
    void savedWhenQuitFollows_data();
    void savedWhenQuitFollows();
    void hoverColourWithAlpha();
    void aboutPageAndLinks();
    void aboutPageInTheThemeChosen();
    void companyLinkShownOnlyWhenConfigured_data();
    void companyLinkShownOnlyWhenConfigured();
    void closeButton();
    void firmwareInfoOpensAfter500ms();
    void firmwareInfoRows_data();
    void firmwareInfoRows();
    void noUpgradeableDeviceToast();

private:
    DSettingsDia *open();
    template <typename T>
    T *child(const char *name) const { return m_dialog->findChild<T *>(QLatin1String(name)); }

    QTemporaryDir m_home;
    QPointer<DSettingsDia> m_dialog;
};

void tst_settingsDia::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A private HOME; the copies that autostartEntryAtOddPaths starts have their own.
    if (!qEnvironmentVariableIsSet(kChildVariable))
        qputenv("HOME", m_home.path().toUtf8());
    DDataManager::getInstance()->setTheme(0);
}

void tst_settingsDia::init()
{
    QFile::remove(iniPath());
    const QString autostartFolder = QFileInfo(AutoStart::entryPath()).path();
    if (QFileInfo(autostartFolder).isFile())
        QFile::remove(autostartFolder);
    QFile::remove(AutoStart::entryPath());
    DSettingsDia::setLanguageLoader({});
    DDataManager::getInstance()->setBgImageUsing(false);
    DDataManager::getInstance()->setTheme(0);
}

void tst_settingsDia::cleanup()
{
    delete m_dialog;
    DSettingsDia::setLanguageLoader({});
    // No save of this test lands in the next one's file.
    preferencesWriteQueue::waitForAll();
}

DSettingsDia *tst_settingsDia::open()
{
    m_dialog = new DSettingsDia;
    m_dialog->show();
    if (!QTest::qWaitForWindowExposed(m_dialog))
        qWarning("the dialog was not exposed");
    return m_dialog;
}

void tst_settingsDia::freshStart()
{
    const QByteArray none = fileBytes(iniPath());
    open();
    QCOMPARE(m_dialog->size(), QSize(700, 460));
    QVERIFY(m_dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_Settings"));
    QVERIFY(child<QPushButton>("pushButton_General")->isChecked());
    for (const char *box : {"checkBox_AutoStart", "checkBox_Minimize", "checkBox_Close", "checkBox_UsingBgImage"})
        QVERIFY2(!child<QCheckBox>(box)->isChecked(), box);
    QCOMPARE(child<QComboBox>("comboBox_Language")->currentText(), QString::fromUtf8("\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87"));
    QCOMPARE(child<QComboBox>("comboBox_Language")->count(), 13);
    QCOMPARE(child<QComboBox>("comboBox_Language")->itemText(12),
             QString::fromUtf8("\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A"));
    QCOMPARE(child<QComboBox>("comboBox_Theme")->currentText(), QStringLiteral("Dark"));
    // Blue and Pink are listed only while in use; Other only with the user's own configuration.
    QStringList themes;
    for (int i = 0; i < child<QComboBox>("comboBox_Theme")->count(); ++i)
        themes << child<QComboBox>("comboBox_Theme")->itemText(i);
    QCOMPARE(themes, (QStringList{QStringLiteral("Dark"), QStringLiteral("Light")}));
    QCOMPARE(m_dialog->currentThemeIndex(), 0);
    // The five widgets of rows that are not offered stay hidden.
    for (const char *name : {"frame_15", "checkBox_Minimize", "frame_18", "frame_19", "checkBox_UsingBgImage"})
        QVERIFY2(child<QWidget>(name)->isHidden(), name);
    // Filling the lists stored nothing.
    QCOMPARE(fileBytes(iniPath()), none);
}

void tst_settingsDia::storedValues_data()
{
    QTest::addColumn<QVariant>("language");
    QTest::addColumn<QVariant>("theme");
    QTest::addColumn<bool>("boxes");
    QTest::addColumn<QString>("languageShown");
    QTest::addColumn<QString>("themeShown");
    QTest::addColumn<int>("themeIndex");
    const QString zhSm = QString::fromUtf8("\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87");
    QTest::newRow("language 0") << QVariant(0) << QVariant(1) << true << zhSm << "Light" << 1;
    QTest::newRow("language 14") << QVariant(14) << QVariant(0) << false << zhSm << "Dark" << 0;
    QTest::newRow("language -1") << QVariant(-1) << QVariant() << true << zhSm << "Dark" << 0;
    QTest::newRow("language not a number") << QVariant("x") << QVariant() << false << zhSm << "Dark" << 0;
    QTest::newRow("German, theme 7") << QVariant(10) << QVariant(7) << false << "Deutsch" << "Dark" << 7;
    QTest::newRow("Korean, theme 2") << QVariant(5) << QVariant(2) << false << QString::fromUtf8("\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4") << "Blue" << 2;
    QTest::newRow("English, theme 3") << QVariant(3) << QVariant(3) << false << "English" << "Pink" << 3;
    QTest::newRow("Arabic, Other without user configuration")
        << QVariant(7) << QVariant(4) << true << QString::fromUtf8("\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A") << "Dark" << 4;
}

void tst_settingsDia::storedValues()
{
    QFETCH(QVariant, language);
    QFETCH(QVariant, theme);
    QFETCH(bool, boxes);
    QFETCH(QString, languageShown);
    QFETCH(QString, themeShown);
    QFETCH(int, themeIndex);
    QMap<QString, QVariant> values{{QStringLiteral("Language/selectLanguageIndex"), language},
                                   {QStringLiteral("AutoStart/isAutoStart"), boxes},
                                   {QStringLiteral("CloseToTray/isCloseToTray"), boxes}};
    if (theme.isValid())
        values.insert(QStringLiteral("Theme/selectThemeIndex"), theme);
    writeIni(values);
    const QByteArray before = fileBytes(iniPath());
    open();
    QSignalSpy changed(m_dialog.data(), &DSettingsDia::sigChangAppTheme);
    QSignalSpy retranslated(m_dialog.data(), &DSettingsDia::sigUpdataAllUI);
    QCOMPARE(child<QComboBox>("comboBox_Language")->currentText(), languageShown);
    QCOMPARE(child<QComboBox>("comboBox_Theme")->currentText(), themeShown);
    QCOMPARE(m_dialog->currentThemeIndex(), themeIndex);
    // No autostart entry: the ini's flag alone starts nothing (autostartBoxShowsTheEntry).
    QVERIFY(!child<QCheckBox>("checkBox_AutoStart")->isChecked());
    QCOMPARE(child<QCheckBox>("checkBox_Close")->isChecked(), boxes);
    QCoreApplication::processEvents();
    // Nothing of the opening reached the slots: nothing stored, nothing switched.
    QCOMPARE(fileBytes(iniPath()), before);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(retranslated.count(), 0);
}

void tst_settingsDia::checkBoxesStoreAtOnce_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("key");
    QTest::newRow("autostart") << "checkBox_AutoStart" << "AutoStart/isAutoStart";
    QTest::newRow("close to tray") << "checkBox_Close" << "CloseToTray/isCloseToTray";
}

void tst_settingsDia::checkBoxesStoreAtOnce()
{
    QFETCH(QString, box);
    QFETCH(QString, key);
    open();
    auto *check = m_dialog->findChild<QCheckBox *>(box);
    const bool autostart = box == QLatin1String("checkBox_AutoStart");

    check->click();
    QVERIFY(check->isChecked());
    QCOMPARE(iniValue(key).toString(), QStringLiteral("true"));
    QCOMPARE(m_dialog->lastNoticeText(), QStringLiteral("Set config success"));
    QCOMPARE(QFileInfo::exists(AutoStart::entryPath()), autostart);
    if (autostart) {
        const QString entry = QString::fromUtf8(fileBytes(AutoStart::entryPath()));
        QVERIFY2(entry.contains(QStringLiteral("\nExec=") + AutoStart::execLine(QCoreApplication::applicationFilePath()) + QLatin1Char('\n')),
                 qPrintable(entry));
        QVERIFY(entry.contains(QStringLiteral(" --AutoUp\n")));
        if (!QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
            QCOMPARE(QProcess::execute(QStringLiteral("desktop-file-validate"), {AutoStart::entryPath()}), 0);
    }

    check->click();
    QVERIFY(!check->isChecked());
    QCOMPARE(iniValue(key).toString(), QStringLiteral("false"));
    QCOMPARE(m_dialog->lastNoticeText(), QStringLiteral("Set config success"));
    QVERIFY(!QFileInfo::exists(AutoStart::entryPath()));
    // Off again when there is no entry: nothing to remove, still stored.
    check->click();
    check->click();
    QCOMPARE(m_dialog->lastNoticeText(), QStringLiteral("Set config success"));
}

// The box says whether the system will start the program: whether the
// autostart entry is there and on, whatever the ini says.
void tst_settingsDia::autostartBoxShowsTheEntry_data()
{
    QTest::addColumn<bool>("iniSays");
    QTest::addColumn<QByteArray>("entry");   // empty: none
    QTest::addColumn<bool>("shown");
    const QByteArray on = "[Desktop Entry]\nType=Application\nName=Zelvik\nExec=/opt/zelvik --AutoUp\n";
    QTest::newRow("ini on, no entry") << true << QByteArray() << false;
    QTest::newRow("ini off, entry") << false << on << true;
    QTest::newRow("ini on, entry switched off") << true << on + "Hidden=true\n" << false;
    QTest::newRow("ini on, entry off for the desktop") << true << on + "X-GNOME-Autostart-enabled=false\n" << false;
}

void tst_settingsDia::autostartBoxShowsTheEntry()
{
    QFETCH(bool, iniSays);
    QFETCH(QByteArray, entry);
    QFETCH(bool, shown);
    writeIni({{QStringLiteral("AutoStart/isAutoStart"), iniSays}});
    if (!entry.isEmpty()) {
        QDir().mkpath(QFileInfo(AutoStart::entryPath()).path());
        QFile f(AutoStart::entryPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(entry);
    }
    open();
    auto *box = child<QCheckBox>("checkBox_AutoStart");
    QCOMPARE(box->isChecked(), shown);
    // A click sets up what the box then shows, and stores it.
    box->click();
    QCOMPARE(box->isChecked(), !shown);
    QCOMPARE(AutoStart::isEnabled(), !shown);
    QCOMPARE(iniValue(QStringLiteral("AutoStart/isAutoStart")).toBool(), !shown);
    QCOMPARE(m_dialog->lastNoticeText(), QStringLiteral("Set config success"));
}

void tst_settingsDia::autostartEntryAtOddPaths_data()
{
    QTest::addColumn<QString>("folder");
    // The Exec line expected after "<temporary folder>/"; empty: refused.
    QTest::addColumn<QString>("exec");
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QTest::newRow("blanks") << "a folder with blanks" << "\"%1/a folder with blanks/" + program + "\" --AutoUp";
    // Quoted; '%' doubled; '\\', '$', '`' and '"' escaped for the quotes, and
    // the backslashes of that once more as a string value.
    QTest::newRow("percent, backslash, dollar, quotes")
        << "100% \\ $`\"'" << "\"%1/100%% \\\\\\\\ \\\\$\\\\`\\\\\"'/" + program + "\" --AutoUp";
    QTest::newRow("line break") << "line\nbreak" << "\"%1/line\\nbreak/" + program + "\" --AutoUp";
    QTest::newRow("control character: refused") << QString::fromUtf8("bell\x07") << QString();
}

// The program in folders whose names need the desktop-entry rules: the entry
// holds them as those rules say (and passes desktop-file-validate), or, for a
// name no entry can hold, none is written and the user is told why.
void tst_settingsDia::autostartEntryAtOddPaths()
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        QSKIP("only in the parent");
    QFETCH(QString, folder);
    QFETCH(QString, exec);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString programFolder = dir.filePath(folder);
    QVERIFY(QDir().mkpath(programFolder));
    const QString program = programFolder + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    const QString home = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QLatin1String(kChildVariable), exec.isEmpty() ? QStringLiteral("refused") : QStringLiteral("set"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    child.setProcessEnvironment(env);
    child.start(program, {QStringLiteral("autostartInChild")});
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());

    const QString entryPath = home + QStringLiteral("/.qttest/config/autostart/") + QFileInfo(program).fileName()
                              + QStringLiteral(".desktop");
    if (exec.isEmpty()) {
        QVERIFY(!QFileInfo::exists(entryPath));
        return;
    }
    const QString entry = QString::fromUtf8(fileBytes(entryPath));
    QVERIFY2(entry.contains(QStringLiteral("\nExec=") + exec.arg(dir.path()) + QStringLiteral("\n")), qPrintable(entry));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty(),
             "desktop-file-validate is missing (scripts/install-deps.sh installs it)");
    QCOMPARE(QProcess::execute(QStringLiteral("desktop-file-validate"), {entryPath}), 0);
}

// Run by autostartEntryAtOddPaths in a copy of this program.
void tst_settingsDia::autostartInChild()
{
    if (!qEnvironmentVariableIsSet(kChildVariable))
        QSKIP("only in the copy that autostartEntryAtOddPaths starts");
    open();
    auto *box = child<QCheckBox>("checkBox_AutoStart");
    box->click();
    if (qgetenv(kChildVariable) == "refused") {
        QCOMPARE(m_dialog->lastNoticeText(),
                 QStringLiteral("\"%1\" was not set: the program's folder name holds characters that an autostart entry "
                                "cannot hold").arg(box->text()));
        QVERIFY(!box->isChecked());
        QVERIFY(!iniValue(QStringLiteral("AutoStart/isAutoStart")).isValid());
        return;
    }
    QCOMPARE(m_dialog->lastNoticeText(), QStringLiteral("Set config success"));
    QVERIFY(box->isChecked());
    QCOMPARE(iniValue(QStringLiteral("AutoStart/isAutoStart")).toString(), QStringLiteral("true"));
}

void tst_settingsDia::autostartFolderUnwritable()
{
    // The autostart folder's place is taken by a regular file.
    const QString folder = QFileInfo(AutoStart::entryPath()).path();
    QDir(folder).removeRecursively();
    QDir().mkpath(QFileInfo(folder).path());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    open();
    auto *box = child<QCheckBox>("checkBox_AutoStart");
    box->click();
    QCOMPARE(m_dialog->lastNoticeText(),
             QStringLiteral("\"%1\" was not saved: the autostart entry could not be written").arg(box->text()));
    QVERIFY(!box->isChecked());
    // The preference says what the system does: no entry, no key.
    QVERIFY(!iniValue(QStringLiteral("AutoStart/isAutoStart")).isValid());
    QVERIFY(!QSettings(iniPath(), QSettings::IniFormat).contains(QStringLiteral("AutoStart/isAutoStart")));
    QVERIFY(QFileInfo(folder).isFile());

    // The next start sees the same.
    delete m_dialog;
    open();
    QVERIFY(!child<QCheckBox>("checkBox_AutoStart")->isChecked());
    QFile::remove(folder);
}

void tst_settingsDia::iniUnwritable_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("key");
    // How the save fails: a file-size limit (the save's every write), or the
    // ini's folder replaced by a file while the dialog is open (the text is
    // made, and Qt's own save of the file is what fails).
    QTest::addColumn<bool>("folderIsAFile");
    QTest::newRow("autostart, size limit") << "checkBox_AutoStart" << "AutoStart/isAutoStart" << false;
    QTest::newRow("close to tray, size limit") << "checkBox_Close" << "CloseToTray/isCloseToTray" << false;
    QTest::newRow("autostart, folder is a file") << "checkBox_AutoStart" << "AutoStart/isAutoStart" << true;
    QTest::newRow("close to tray, folder is a file") << "checkBox_Close" << "CloseToTray/isCloseToTray" << true;
}

void tst_settingsDia::iniUnwritable()
{
    QFETCH(QString, box);
    QFETCH(QString, key);
    QFETCH(bool, folderIsAFile);
    writeIni({{key, false}, {QStringLiteral("Language/selectLanguageIndex"), 3}});
    const QByteArray before = fileBytes(iniPath());
    open();
    auto *check = m_dialog->findChild<QCheckBox *>(box);
    const QString folder = QFileInfo(iniPath()).absolutePath();
    const QString away = folder + QStringLiteral(".away");
    if (folderIsAFile) {
        QVERIFY(QDir().rename(folder, away));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        check->click();
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().rename(away, folder));
    } else {
        FileSizeLimit limit(8);
        QVERIFY(limit.ok());
        check->click();
    }
    QCOMPARE(m_dialog->lastNoticeText(),
             QStringLiteral("\"%1\" was not saved: the settings file could not be written").arg(check->text()));
    QVERIFY(!check->isChecked());
    QCOMPARE(fileBytes(iniPath()), before);
    QVERIFY(!QFileInfo::exists(AutoStart::entryPath()));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("ZelvikConfig.ini")});
    // Every reader in the program sees the stored value, and the next change
    // that is saved does not carry the failed one along.
    QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value(key).toString(), QStringLiteral("false"));
    child<QCheckBox>(box == QLatin1String("checkBox_Close") ? "checkBox_AutoStart" : "checkBox_Close")->click();
    QCOMPARE(m_dialog->lastNoticeText(), QStringLiteral("Set config success"));
    QCOMPARE(iniValue(key).toString(), QStringLiteral("false"));
    QCOMPARE(iniValue(QStringLiteral("Language/selectLanguageIndex")).toInt(), 3);
}

void tst_settingsDia::languageSwitch()
{
    writeIni({{QStringLiteral("Theme/selectThemeIndex"), 1}});
    open();
    QSignalSpy retranslated(m_dialog.data(), &DSettingsDia::sigUpdataAllUI);
    QSignalSpy themes(m_dialog.data(), &DSettingsDia::sigChangAppTheme);
    auto *languages = child<QComboBox>("comboBox_Language");
    auto *theme = child<QComboBox>("comboBox_Theme");
    // The about page's texts come from the default ini.
    child<QPushButton>("pushButton_About")->click();
    QCOMPARE(child<QLabel>("label_AppName")->text(), QStringLiteral("Kestrovane Keyboard"));
    child<QPushButton>("pushButton_General")->click();

    languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
    QTRY_COMPARE(iniValue(QStringLiteral("Language/selectLanguageIndex")).toInt(), 10);
    QCOMPARE(retranslated.count(), 1);
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("Sprache"));
    QCOMPARE(child<QPushButton>("pushButton_UpgradeCheck")->text(), QStringLiteral("Firmware-Updates suchen"));
    // The theme list again, translated, on the theme in use, without a switch.
    QCOMPARE(theme->count(), 2);
    QCOMPARE(theme->itemText(0), QStringLiteral("Dunkel"));
    QCOMPARE(theme->currentText(), QStringLiteral("Hell"));
    QCOMPARE(themes.count(), 0);
    QCOMPARE(iniValue(QStringLiteral("Theme/selectThemeIndex")).toInt(), 1);
    // The about texts are the form's until the about page is opened again.
    QCOMPARE(child<QLabel>("label_AppName")->text(), QStringLiteral("Zelvik"));
    child<QPushButton>("pushButton_About")->click();
    QCOMPARE(child<QLabel>("label_AppName")->text(), QStringLiteral("Kestrovane Keyboard"));
    child<QPushButton>("pushButton_General")->click();

    // Theme by its translated name.
    theme->setCurrentIndex(0);
    QCOMPARE(themes.count(), 1);
    QCOMPARE(themes.at(0).at(0).toInt(), 0);

    languages->setCurrentIndex(languages->findText(QStringLiteral("English")));
    QTRY_COMPARE(iniValue(QStringLiteral("Language/selectLanguageIndex")).toInt(), 3);
    QCOMPARE(retranslated.count(), 2);
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("Language"));
    QCOMPARE(theme->currentText(), QStringLiteral("Dark"));

    // A language chosen while the ini cannot be saved does not stay: shown
    // at once, it gives way to the stored one when its save fails, and the
    // dialog says, in the language that stays, what was not saved.
    {
        FileSizeLimit limit(8);
        QVERIFY(limit.ok());
        languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
        QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("Sprache"));
        QTRY_COMPARE(m_dialog->lastNoticeText(),
                     QStringLiteral("\"Language\" was not saved: the settings file could not be written"));
    }
    // Out to German and back to the stored English.
    QCOMPARE(retranslated.count(), 4);
    QCOMPARE(languages->currentText(), QStringLiteral("English"));
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("Language"));
    QCOMPARE(theme->currentText(), QStringLiteral("Dark"));
    QCOMPARE(iniValue(QStringLiteral("Language/selectLanguageIndex")).toInt(), 3);
    // The next choice that is saved goes from the stored language.
    languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
    QTRY_COMPARE(iniValue(QStringLiteral("Language/selectLanguageIndex")).toInt(), 10);
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("Sprache"));
    languages->setCurrentIndex(languages->findText(QStringLiteral("English")));
    QTRY_COMPARE(iniValue(QStringLiteral("Language/selectLanguageIndex")).toInt(), 3);
}

void tst_settingsDia::languageFileMissing()
{
    QTemporaryDir empty;
    QtLinguist linguist;
    linguist.setTranslationFolder(empty.path());
    DSettingsDia::setLanguageLoader([&linguist](int index) { return linguist.setLanguage(index); });
    writeIni({{QStringLiteral("Language/selectLanguageIndex"), 3}});
    open();
    QSignalSpy retranslated(m_dialog.data(), &DSettingsDia::sigUpdataAllUI);
    auto *languages = child<QComboBox>("comboBox_Language");
    QCOMPARE(languages->currentText(), QStringLiteral("English"));

    languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
    // The list shows the language in use, and the preferences hold it.
    QCOMPARE(iniValue(QStringLiteral("Language/selectLanguageIndex")).toInt(), 3);
    QCOMPARE(languages->currentText(), QStringLiteral("English"));
    QCOMPARE(m_dialog->lastNoticeText(),
             QStringLiteral("This language cannot be loaded: its translation file is missing or damaged"));
    QCOMPARE(retranslated.count(), 0);
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("Language"));
}

void tst_settingsDia::themeSwitch()
{
    open();
    QSignalSpy themes(m_dialog.data(), &DSettingsDia::sigChangAppTheme);
    auto *theme = child<QComboBox>("comboBox_Theme");
    theme->setCurrentIndex(theme->findText(QStringLiteral("Light")));
    QCOMPARE(themes.count(), 1);
    QCOMPARE(themes.at(0).at(0).toInt(), 1);
    QCOMPARE(m_dialog->currentThemeIndex(), 1);
    QTRY_COMPARE(iniValue(QStringLiteral("Theme/selectThemeIndex")).toInt(), 1);
    QCOMPARE(DDataManager::getInstance()->getThemeColor().SettingsBgColor, QStringLiteral("240,240,240"));
    // The dialog's background is drawn in the new theme's colour.
    QCOMPARE(child<QFrame>("frame_Bg")->grab().toImage().pixelColor(0, 0), QColor(240, 240, 240));

    // A theme chosen while the ini cannot be saved does not stay: shown at
    // once, it gives way to the stored one when its save fails, and the
    // dialog says what was not saved.
    {
        FileSizeLimit limit(8);
        QVERIFY(limit.ok());
        theme->setCurrentIndex(theme->findText(QStringLiteral("Dark")));
        QTRY_COMPARE(m_dialog->lastNoticeText(),
                     QStringLiteral("\"Theme\" was not saved: the settings file could not be written"));
    }
    // Out to Dark and back to the stored Light.
    QCOMPARE(themes.count(), 3);
    QCOMPARE(themes.last().at(0).toInt(), 1);
    QCOMPARE(DDataManager::getInstance()->getThemeColor().SettingsBgColor, QStringLiteral("240,240,240"));
    QCOMPARE(theme->currentText(), QStringLiteral("Light"));
    QCOMPARE(m_dialog->currentThemeIndex(), 1);
    QCOMPARE(m_dialog->lastNoticeText(), QStringLiteral("\"Theme\" was not saved: the settings file could not be written"));
    QCOMPARE(iniValue(QStringLiteral("Theme/selectThemeIndex")).toInt(), 1);
}

void tst_settingsDia::savedWhenQuitFollows_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("theme") << "comboBox_Theme" << "Light" << QByteArray("selectThemeIndex=1");
    QTest::newRow("language") << "comboBox_Language" << "Deutsch" << QByteArray("selectLanguageIndex=10");
}

// A quit right after a theme or language switch, while the preferences'
// writer is still busy, waits until the choice is in the file.
void tst_settingsDia::savedWhenQuitFollows()
{
    QFETCH(QString, list);
    QFETCH(QString, item);
    QFETCH(QByteArray, line);
    // The language is taken as loaded: the file is what is looked at.
    DSettingsDia::setLanguageLoader([](int) { return true; });
    open();
    auto *choices = child<QComboBox>(list.toLatin1().constData());
    // The writer is held by a change queued before until the quit waits for
    // the writes: the switch's save is in the file read below only if the
    // quit waited for it.
    QSemaphore gate;
    bool released = false;
    preferencesWriteQueue::queue([&gate] { gate.acquire(); return true; }, nullptr, {});
    preferencesWriteQueue::setWaitHook([&gate, &released] {
        if (!released)
            gate.release();
        released = true;
    });
    choices->setCurrentIndex(choices->findText(item));
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    const QByteArray bytes = fileBytes(iniPath());
    preferencesWriteQueue::setWaitHook({});
    // A quit that did not wait left the writer held.
    if (!released)
        gate.release();
    QVERIFY2(bytes.contains(line), bytes.constData());
}

// A theme of the user's own whose hover colour carries an alpha part (kept
// while background pictures are on): the hovered button is drawn in it, and
// its style sheet is one Qt reads without complaint (Qt 5.15 draws a colour
// of five numbers all the same, warning each time the sheet is read).
namespace {
QStringList g_styleWarnings;
QtMessageHandler g_previousHandler = nullptr;
void collectStyleWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("QCssParser")))
        g_styleWarnings << text;
    g_previousHandler(type, context, text);
}
} // namespace

void tst_settingsDia::hoverColourWithAlpha()
{
    DDataManager *data = DDataManager::getInstance();
    data->setBgImageUsing(true);
    themeColorData colours = data->getThemeColor();
    colours.SettingsControlHoverBgColor = QStringLiteral("200,0,0,77");
    colours.SettingsControlDefaultColor = QStringLiteral("0,0,200");
    data->setThemeColor(colours);
    g_styleWarnings.clear();
    g_previousHandler = qInstallMessageHandler(collectStyleWarnings);
    open();
    auto *button = child<QPushButton>("pushButton_UpgradeCheck");
    QVERIFY(button->isVisible());
    const QPoint inside(6, button->height() / 2);
    const QColor plain = button->grab().toImage().pixelColor(inside);
    // The pointer comes from elsewhere in the dialog onto the button.
    QTest::mouseMove(m_dialog, QPoint(1, 1));
    QTest::mouseMove(button, inside);
    QVERIFY(button->underMouse());
    const QColor hovered = button->grab().toImage().pixelColor(inside);
    qInstallMessageHandler(g_previousHandler);
    data->setBgImageUsing(false);
    QVERIFY2(plain.blue() > 150 && plain.red() < 50, qPrintable(plain.name()));
    QVERIFY2(hovered.red() >= 60, qPrintable(hovered.name(QColor::HexArgb)));
    // The hover rule's colour: red, green and blue of the theme's, alpha 130.
    const QStringList hoverWarnings = g_styleWarnings.filter(QStringLiteral("130"));
    QVERIFY2(hoverWarnings.isEmpty(), qPrintable(hoverWarnings.join(QLatin1Char('\n'))));
}

// The about page, hidden when the theme is chosen, is in that theme when
// shown, and follows a theme chosen while it is shown.
void tst_settingsDia::aboutPageInTheThemeChosen()
{
    open();
    auto *theme = child<QComboBox>("comboBox_Theme");
    auto *name = child<QLabel>("label_AppName");
    auto *button = child<QPushButton>("pushButton_CheckUpdate");
    auto shownIn = [&](const QString &accent, const QString &buttonColour) {
        name->ensurePolished();
        const QStringList a = accent.split(QLatin1Char(','));
        const QStringList b = buttonColour.split(QLatin1Char(','));
        return name->palette().color(QPalette::WindowText) == QColor(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt())
               && button->grab().toImage().pixelColor(button->width() / 2, 3)
                      == QColor(b.at(0).toInt(), b.at(1).toInt(), b.at(2).toInt());
    };
    theme->setCurrentIndex(theme->findText(QStringLiteral("Light")));
    const themeColorData light = DDataManager::getInstance()->getThemeColor();
    child<QPushButton>("pushButton_About")->click();
    QVERIFY(name->isVisible());
    QVERIFY(shownIn(light.TextCheckedColor, light.SettingsControlDefaultColor));
    theme->setCurrentIndex(theme->findText(QStringLiteral("Dark")));
    const themeColorData dark = DDataManager::getInstance()->getThemeColor();
    QVERIFY(dark.TextCheckedColor != light.TextCheckedColor || dark.SettingsControlDefaultColor != light.SettingsControlDefaultColor);
    QVERIFY(shownIn(dark.TextCheckedColor, dark.SettingsControlDefaultColor));
}

void tst_settingsDia::aboutPageAndLinks()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    open();
    child<QPushButton>("pushButton_About")->click();
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_TipInfo"));
    QCOMPARE(child<QLabel>("label_AppVersion")->text(), QStringLiteral("V_1.04.06"));
    QCOMPARE(child<QLabel>("label_AppName")->text(), QStringLiteral("Kestrovane Keyboard"));
    QCOMPARE(child<QLabel>("label_Copyright")->text(), QStringLiteral("Copyright (C) Kestrovane Keyboard. All rights reserved."));
    // The shipped ini names no company page: no link to a placeholder.
    auto *link = child<QLabel>("label_Link");
    QVERIFY(!link->isVisible());
    emit link->linkActivated(QStringLiteral("Company|Kestrovane Keyboard|"));
    m_dialog->on_pushButton_feedbock_clicked();
    m_dialog->on_pushButton_support_clicked();
    m_dialog->on_pushButton_feedbock02_clicked();
    m_dialog->on_pushButton_support02_clicked();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(recorder.urls.size(), 4);
    QCOMPARE(recorder.urls.at(1).path(), QStringLiteral("/down/"));
    QCOMPARE(recorder.urls.at(3).path(), QStringLiteral("/support"));

    // A left press on the big logo is taken by the dialog; a right one passes.
    auto *logo = child<QFrame>("frame_CompanyLogo");
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(m_dialog->eventFilter(logo, &left));
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QVERIFY(!m_dialog->eventFilter(logo, &right));
}

void tst_settingsDia::companyLinkShownOnlyWhenConfigured_data()
{
    QTest::addColumn<bool>("showStatus");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("shown");
    QTest::newRow("named") << true << "https://kestrovane.test/" << true;
    QTest::newRow("no address") << true << "" << false;
    QTest::newRow("blank address") << true << "  " << false;
    QTest::newRow("switched off") << false << "https://kestrovane.test/" << false;
}

void tst_settingsDia::companyLinkShownOnlyWhenConfigured()
{
    QFETCH(bool, showStatus);
    QFETCH(QString, address);
    QFETCH(bool, shown);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("defaults.ini"));
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("CompanyName/ComName"), QStringLiteral("Kestrovane Keyboard"));
        ini.setValue(QStringLiteral("CompanyLinkFrame/showStatus"), showStatus);
        if (!address.isEmpty())
            ini.setValue(QStringLiteral("CompanyLink/ComLink"), address);
    }
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    open();
    child<QPushButton>("pushButton_About")->click();
    m_dialog->readAboutInfo(path);
    auto *link = child<QLabel>("label_Link");
    QCOMPARE(link->isVisible(), shown);
    if (shown) {
        QVERIFY(link->text().contains(QStringLiteral(">Kestrovane Keyboard</span>")));
        QVERIFY(link->text().contains(QStringLiteral("color:rgb(77,163,255)")));
    }
    emit link->linkActivated(QStringLiteral("Company|Kestrovane Keyboard|"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The link opens the page named; with none named, nothing (no placeholder).
    QCOMPARE(recorder.urls, address.trimmed().isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(address)});
}

void tst_settingsDia::closeButton()
{
    open();
    QSignalSpy closing(m_dialog.data(), &DSettingsDia::sigSettingsWindowClose);
    child<QPushButton>("pushButton_Close")->click();
    QCOMPARE(closing.count(), 1);
    QTRY_VERIFY(m_dialog.isNull());
}

void tst_settingsDia::firmwareInfoOpensAfter500ms()
{
    // `clock` is at least the dialog's age, `sinceOpen` at most.
    QElapsedTimer clock;
    clock.start();
    open();
    QElapsedTimer sinceOpen;
    sinceOpen.start();
    m_dialog->setFirmwareInfoMap({{QStringLiteral("1-M25202KBZLV,KBD70"), QStringLiteral("V1.05---2021/8/20 10:30:00")}});
    auto *logo = child<QFrame>("frame_LogoSet");
    // Too early: nothing opens (a machine too slow to click within 450 ms,
    // as under a sanitizer, leaves this half out).
    if (clock.elapsed() < 450) {
        QTest::mouseDClick(logo, Qt::LeftButton);
        QCOMPARE(m_dialog->findChildren<DFirwareInfoShow *>().size(), 0);
    }

    QTest::qWait(qMax(0, 600 - int(sinceOpen.elapsed())));   // past the dialog's 500 ms
    QTest::mouseDClick(logo, Qt::RightButton);
    QCOMPARE(m_dialog->findChildren<DFirwareInfoShow *>().size(), 0);

    QStringList seen;
    QTimer::singleShot(0, m_dialog, [&] {
        auto *info = m_dialog->findChild<DFirwareInfoShow *>();
        if (!info)
            return;
        seen = infoRows(info);
        seen << info->windowTitle() << QString::number(info->width()) + QLatin1Char('x') + QString::number(info->height());
        // Its own close button ends it (the window may have no frame).
        auto *close = info->findChild<QPushButton *>(QStringLiteral("pushButton_Close"));
        const bool closable = close && close->isVisible();
        if (closable)
            close->click();
        else
            info->reject();
        seen << (closable && !info->isVisible() ? QStringLiteral("closed by its button") : QStringLiteral("no close button"));
    });
    QTest::mouseDClick(logo, Qt::LeftButton);
    QCOMPARE(seen, (QStringList{QStringLiteral("Model: KBD70 (M25202KBZLV)|Firmware version: V1.05|Build date: 2021/8/20 10:30:00"),
                                QStringLiteral("Firmware Info"), QStringLiteral("350x370"),
                                QStringLiteral("closed by its button")}));
}

void tst_settingsDia::firmwareInfoRows_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("empty") << QStringList() << QStringList();
    QTest::newRow("text order: 10- before 2-")
        << QStringList{QStringLiteral("2-NUC12101KBZLV,KBD61"), QStringLiteral("10-M25202KBZLV,KBD70")}
        << QStringList{QStringLiteral("Model: KBD70 (M25202KBZLV)|Firmware version: v10|Build date: unknown"),
                       QStringLiteral("Model: KBD61 (NUC12101KBZLV)|Firmware version: v2|Build date: unknown")};
    QTest::newRow("after the first dash; none")
        << QStringList{QStringLiteral("a-b-c"), QStringLiteral("plain")}
        << QStringList{QStringLiteral("Model: b-c|Firmware version: va|Build date: unknown"),
                       QStringLiteral("Model: plain|Firmware version: vplain|Build date: unknown")};
}

void tst_settingsDia::firmwareInfoRows()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, rows);
    DFirwareInfoShow info;
    QMap<QString, QString> map;
    for (const QString &key : keys)
        map.insert(key, QLatin1Char('v') + key.section(QLatin1Char('-'), 0, 0));
    // A second map replaces the first one's rows.
    info.setFirmwareInfoMap({{QStringLiteral("9-OLD"), QStringLiteral("old")}, {QStringLiteral("8-OLDER"), QStringLiteral("older")}});
    info.setFirmwareInfoMap(map);
    QCOMPARE(infoRows(&info), rows);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(info.findChildren<QLabel *>(QStringLiteral("label_HidInfo")).size(), rows.size());
}

void tst_settingsDia::noUpgradeableDeviceToast()
{
    open();
    QSignalSpy check(m_dialog.data(), &DSettingsDia::sigFirmwareUpgradeCheck);
    child<QPushButton>("pushButton_UpgradeCheck")->click();
    QCOMPARE(check.count(), 1);
    m_dialog->showNoUpgradeableDevice();
    QCOMPARE(m_dialog->lastNoticeText(), QStringLiteral("No upgradeable devices found"));
    auto *notice = m_dialog->findChild<CbNotice *>();
    QVERIFY(notice->isVisible());
    // Near the dialog's centre, inside it, over none of its texts.
    QVERIFY(m_dialog->rect().contains(notice->geometry()));
    QVERIFY((notice->geometry().center() - m_dialog->rect().center()).manhattanLength() <= 150);
    for (const QRect &text : noticePlacement::textRects(m_dialog, {notice}))
        QVERIFY(!text.intersects(notice->geometry()));
}

QTEST_MAIN(tst_settingsDia)
#include "tst_settingsDia.moc"
