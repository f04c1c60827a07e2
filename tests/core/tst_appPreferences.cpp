// The user's preferences as the program keeps them: each key under the name
// users' files hold, read back with its type, a missing key as none; a save
// that fails (a file-size limit, which holds for root too) returns false and
// leaves the file, and every later reader and save, with the former value.

#include "core/appPreferences.h"
#include "core/preferencesFile.h"
#include "tests/common/fileSizeLimit.h"

#include <QtTest>

#include <functional>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

template <typename T>
QString shown(const std::optional<T> &value)
{
    return value ? QVariant(*value).toString() : QStringLiteral("none");
}

// Each preference: how a row stores a value, and reads it back as text
// (none for the key nobody reads).
struct preference
{
    std::function<bool(appPreferences &)> store;
    std::function<QString(const appPreferences &)> read;
};

const QMap<QString, preference> &preferences()
{
    using P = appPreferences;
    static const QMap<QString, preference> all{
        {QStringLiteral("language"),
         {[](P &p) { return p.setLanguage(13); }, [](const P &p) { return shown(p.language()); }}},
        {QStringLiteral("theme"), {[](P &p) { return p.setTheme(2); }, [](const P &p) { return shown(p.theme()); }}},
        {QStringLiteral("background images"),
         {[](P &p) { return p.setBackgroundImages(true); }, [](const P &p) { return shown(p.backgroundImages()); }}},
        {QStringLiteral("last version"),
         {[](P &p) { return p.setLastVersion(QStringLiteral("V_1.04.06")); },
          [](const P &p) { return shown(p.lastVersion()); }}},
        {QStringLiteral("autostart"),
         {[](P &p) { return p.setAutoStart(false); }, [](const P &p) { return shown(p.autoStart()); }}},
        {QStringLiteral("minimize to tray"),
         {[](P &p) { return p.setMinimizeToTray(true); }, [](const P &p) { return shown(p.minimizeToTray()); }}},
        {QStringLiteral("close to tray"),
         {[](P &p) { return p.setCloseToTray(false); }, [](const P &p) { return shown(p.closeToTray()); }}},
        {QStringLiteral("main window id"), {[](P &p) { return p.setMainWindowId(12345); }, nullptr}},
    };
    return all;
}

} // namespace

class tst_appPreferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void keysAsStored_data();
    void keysAsStored();
    void textThatIsNoNumber();
    void autostartRemoved();
    void failedSaveKeepsTheFormerValue_data();
    void failedSaveKeepsTheFormerValue();
};

void tst_appPreferences::keysAsStored_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QByteArray>("stored");   // the section and line in the file
    QTest::addColumn<QString>("read");
    QTest::newRow("language") << "language" << QByteArray("[Language]\nselectLanguageIndex=13\n") << "13";
    QTest::newRow("theme") << "theme" << QByteArray("[Theme]\nselectThemeIndex=2\n") << "2";
    QTest::newRow("background images") << "background images" << QByteArray("[ThemeBgImage]\nBgImageIsUsing=true\n")
                                       << "true";
    QTest::newRow("last version") << "last version" << QByteArray("[oldVersion]\nVersionInfo=V_1.04.06\n")
                                  << "V_1.04.06";
    QTest::newRow("autostart") << "autostart" << QByteArray("[AutoStart]\nisAutoStart=false\n") << "false";
    QTest::newRow("minimize to tray") << "minimize to tray"
                                      << QByteArray("[MinimizeToTray]\nisMinimizeToTray=true\n") << "true";
    QTest::newRow("close to tray") << "close to tray" << QByteArray("[CloseToTray]\nisCloseToTray=false\n") << "false";
    QTest::newRow("main window id") << "main window id" << QByteArray("[MainWinID]\nMainWinIdNum=12345\n") << "";
}

void tst_appPreferences::keysAsStored()
{
    QFETCH(QString, which);
    QFETCH(QByteArray, stored);
    QFETCH(QString, read);
    const preference &key = preferences()[which];
    QTemporaryDir dir;
    appPreferences prefs(dir.path());
    QCOMPARE(prefs.filePath(), dir.filePath(QStringLiteral("ZelvikConfig.ini")));
    if (key.read)
        QCOMPARE(key.read(prefs), QStringLiteral("none"));
    QVERIFY(key.store(prefs));
    QCOMPARE(readAll(prefs.filePath()), stored);
    if (key.read)
        QCOMPARE(key.read(appPreferences(dir.path())), read);
}

// A number written by hand as text reads as 0: not valid, whatever it says.
void tst_appPreferences::textThatIsNoNumber()
{
    QTemporaryDir dir;
    {
        QFile f(dir.filePath(QStringLiteral("ZelvikConfig.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Language]\nselectLanguageIndex=German\n[Theme]\nselectThemeIndex=dark\n");
    }
    const appPreferences prefs(dir.path());
    QCOMPARE(prefs.language(), std::optional<int>(0));
    QCOMPARE(prefs.theme(), std::optional<int>(0));
}

// Start with the system put back as it was before a first run: no key.
void tst_appPreferences::autostartRemoved()
{
    QTemporaryDir dir;
    appPreferences prefs(dir.path());
    QVERIFY(prefs.setAutoStart(true));
    QVERIFY(prefs.setCloseToTray(true));
    QVERIFY(prefs.setAutoStart(std::nullopt));
    QCOMPARE(prefs.autoStart(), std::optional<bool>());
    QCOMPARE(readAll(prefs.filePath()), QByteArray("[CloseToTray]\nisCloseToTray=true\n"));
}

void tst_appPreferences::failedSaveKeepsTheFormerValue_data()
{
    QTest::addColumn<bool>("storedBefore");
    QTest::newRow("key stored before") << true;
    QTest::newRow("key missing before") << false;
}

void tst_appPreferences::failedSaveKeepsTheFormerValue()
{
    QFETCH(bool, storedBefore);
    QTemporaryDir dir;
    appPreferences prefs(dir.path());
    QVERIFY(prefs.setTheme(3));
    if (storedBefore)
        QVERIFY(prefs.setCloseToTray(false));
    const QByteArray before = readAll(prefs.filePath());
    {
        FileSizeLimit limit(0);
        QVERIFY(limit.ok());
        QVERIFY(!prefs.setCloseToTray(true));
    }
    QCOMPARE(readAll(prefs.filePath()), before);
    // No reader sees the value that was not saved, and the next save of
    // another key does not carry it into the file.
    QCOMPARE(appPreferences(dir.path()).closeToTray(),
             storedBefore ? std::optional<bool>(false) : std::optional<bool>());
    QVERIFY(prefs.setLanguage(5));
    const QByteArray after = readAll(prefs.filePath());
    QVERIFY2(after.contains("selectLanguageIndex=5\n") && after.contains("selectThemeIndex=3\n"), after.constData());
    QVERIFY2(!after.contains("isCloseToTray=true"), after.constData());
    QCOMPARE(after.contains("isCloseToTray=false\n"), storedBefore);
}

QTEST_GUILESS_MAIN(tst_appPreferences)

#include "tst_appPreferences.moc"
