#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "core/damagedFiles.h"
#include "core/preferencesFile.h"
#include "platform/autoStart.h"
#include "platform/safeFile.h"
#include "tests/common/fileSizeLimit.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <memory>

#include <sys/stat.h>

// Every case runs on a fresh HOME, so the data manager sees a clean account.
class tst_DataManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstRunCreatesFoldersAndPreferences();
    void versionChangeIsSeenOnce();
    void otherThemeWithoutUserConfigFallsBackToBlack();
    void outOfRangeThemeIndexLoadsBlack();
    void fontsFollowLocalFontFlag();
    void elidesTextAsWideAsTheWidth();
    void unwritableDataFolderStillStarts();
    void corruptPreferencesAreNotOverwritten();
    void failedSaveNeverMarksPreferencesDamaged_data();
    void failedSaveNeverMarksPreferencesDamaged();
    void unreadPreferencesAreNotSavedOver();
    void leftoversOfEndedSavesGoAtStart();
    void logGetsStartLine();
    void unusablePreferencesAreSetAside_data();
    void unusablePreferencesAreSetAside();
    void leftoversOfQtSavesAndScratchGoAtStart();
    void dataIsForTheUserAlone();

private:
    QString prefsPath() const { return m_data + QStringLiteral("/UserConfig/ZelvikConfig.ini"); }
    QTemporaryDir *m_home = nullptr;
    QByteArray m_oldHome;
    QString m_data;
};

void tst_DataManager::init()
{
    QStandardPaths::setTestModeEnabled(true);
    m_home = new QTemporaryDir;
    m_oldHome = qgetenv("HOME");
    qputenv("HOME", m_home->path().toUtf8());
    m_data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(m_data.startsWith(m_home->path()));
}

void tst_DataManager::cleanup()
{
    qputenv("HOME", m_oldHome);
    delete m_home;
    m_home = nullptr;
}

void tst_DataManager::firstRunCreatesFoldersAndPreferences()
{
    DDataManager data;
    QVERIFY(QFileInfo(m_data).isDir());
    QVERIFY(QFileInfo(m_data + QStringLiteral("/UserConfig")).isDir());
    QVERIFY(QFileInfo(m_data + QStringLiteral("/LogCollect")).isDir());
    QVERIFY(!QFileInfo::exists(m_data + QStringLiteral("/dump")));
    QCOMPARE(data.getUserConfigPath(), m_data + QStringLiteral("/UserConfig"));

    QSettings prefs(prefsPath(), QSettings::IniFormat);
    QCOMPARE(prefs.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
    QCOMPARE(prefs.value(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toString(), QStringLiteral("false"));
    QCOMPARE(prefs.value(QStringLiteral("oldVersion/VersionInfo")).toString(), QStringLiteral("V_1.04.06"));
    QVERIFY(data.isVersionChanged());
    QVERIFY(!data.isUserConfig());
    QVERIFY(!data.isSynchronize());
    QCOMPARE(data.getCurrentAppIndexNum(), 32);
    QCOMPARE(data.getThemeColor().MainWidgetBgColor, QStringLiteral("30,30,30"));
}

void tst_DataManager::versionChangeIsSeenOnce()
{
    { DDataManager first; QVERIFY(first.isVersionChanged()); }
    { DDataManager second; QVERIFY(!second.isVersionChanged()); }
    {
        QSettings prefs(prefsPath(), QSettings::IniFormat);
        prefs.setValue(QStringLiteral("oldVersion/VersionInfo"), QStringLiteral("V_1.03.00"));
    }
    DDataManager upgraded;
    QVERIFY(upgraded.isVersionChanged());
    QSettings prefs(prefsPath(), QSettings::IniFormat);
    QCOMPARE(prefs.value(QStringLiteral("oldVersion/VersionInfo")).toString(), QStringLiteral("V_1.04.06"));
}

void tst_DataManager::otherThemeWithoutUserConfigFallsBackToBlack()
{
    QVERIFY(QDir().mkpath(m_data + QStringLiteral("/UserConfig")));
    {
        QSettings prefs(prefsPath(), QSettings::IniFormat);
        prefs.setValue(QStringLiteral("Theme/selectThemeIndex"), 4);
    }
    DDataManager data;
    QSettings prefs(prefsPath(), QSettings::IniFormat);
    QCOMPARE(prefs.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
    QCOMPARE(data.getThemeColor().TextDefaultColor, QStringLiteral("205,205,205"));
    QCOMPARE(data.getThemeColor().AllBgColor, QStringLiteral("50,50,50"));
}

void tst_DataManager::outOfRangeThemeIndexLoadsBlack()
{
    QVERIFY(QDir().mkpath(m_data + QStringLiteral("/UserConfig")));
    {
        QSettings prefs(prefsPath(), QSettings::IniFormat);
        prefs.setValue(QStringLiteral("Theme/selectThemeIndex"), 7);
    }
    DDataManager data;
    QCOMPARE(data.getThemeColor().MainWidgetBorderColor, QStringLiteral("20,20,20"));
    // The theme in use is stored in its place (and told once in the window).
    QSettings prefs(prefsPath(), QSettings::IniFormat);
    QCOMPARE(prefs.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
}

void tst_DataManager::fontsFollowLocalFontFlag()
{
    DDataManager data;
    QVERIFY(!data.isUseLocalFont());
    for (int kind : {0, 1, 2})
        QCOMPARE(data.getFont(kind).family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(data.getFont(0).pixelSize(), QApplication::font().pixelSize());

    data.setUseLocalFont(true);
    QCOMPARE(data.getFont(0).pointSize(), 10);
    QCOMPARE(data.getFont(0).weight(), 75);
    QCOMPARE(data.getFont(1).weight(), 50);
    QCOMPARE(data.getFont(0).family(), data.getThemeColor().TextFont);
    QCOMPARE(data.getFont(5), data.getFont(-1));
}

void tst_DataManager::elidesTextAsWideAsTheWidth()
{
    const QFont font;
    const QString text = QStringLiteral("Left button");
    const int width = QFontMetrics(font).horizontalAdvance(text);
    QCOMPARE(DDataManager::getElidedText(font, text, width + 1), text);
    const QString exact = DDataManager::getElidedText(font, text, width);
    QVERIFY(exact != text);
    QVERIFY(QFontMetrics(font).horizontalAdvance(exact) <= width);
}

void tst_DataManager::unwritableDataFolderStillStarts()
{
    // A plain file where the data folder's parent should be: no folder can be made.
    const QString blocker = m_home->path() + QStringLiteral("/.qttest");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    DDataManager data;
    QVERIFY(data.getLogFilePath().isEmpty());
    data.writeLog(lcCore(), QStringLiteral("dropped"));
    QCOMPARE(data.getThemeColor().TextFont, QStringLiteral("Microsoft YaHei"));
    QVERIFY(QFileInfo(blocker).isFile());
}

void tst_DataManager::corruptPreferencesAreNotOverwritten()
{
    QVERIFY(QDir().mkpath(m_data + QStringLiteral("/UserConfig")));
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 7919) & 0xff));
    junk.prepend("[Theme]\nselectThemeIndex=\"2\n[[[");
    {
        QFile f(prefsPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(junk);
    }
    DDataManager data;
    QVERIFY(!data.getThemeColor().TextFont.isEmpty());
    // The damaged file is kept, byte for byte, beside a fresh one.
    const QStringList aside = QDir(m_data + QStringLiteral("/UserConfig"))
                                  .entryList({QStringLiteral("ZelvikConfig.ini.corrupt-*")});
    QCOMPARE(aside.size(), 1);
    QFile f(m_data + QStringLiteral("/UserConfig/") + aside.first());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), junk);
    QSettings prefs(prefsPath(), QSettings::IniFormat);
    QCOMPARE(prefs.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
}

void tst_DataManager::logGetsStartLine()
{
    DDataManager data;
    data.writeLog(lcCore(), QString::fromUtf8("Ünïcode line"));
    QFile log(data.getLogFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    QVERIFY(lines.at(0).contains("__********************--------------------Start collect log:"));
    QVERIFY(QRegularExpression(QStringLiteral("log:\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d [A-Z][a-z]{2}$"))
                .match(QString::fromUtf8(lines.at(0))).hasMatch());
    QVERIFY(lines.at(1).endsWith(QString::fromUtf8("__Ünïcode line").toUtf8()));
    // Both are info lines of zelvik.core, the line's level and category after its time.
    QVERIFY2(lines.at(0).contains(" info zelvik.core__"), lines.at(0).constData());
    QVERIFY2(lines.at(1).endsWith(QString::fromUtf8(" info zelvik.core__Ünïcode line").toUtf8()), lines.at(1).constData());
}

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ssize_t noRoomLeft(int, const void *, size_t)
{
    errno = ENOSPC;
    return -1;
}

} // namespace

// A valid preferences file whose save fails (the program holds a value it
// has not saved yet, as the application object does with the language)
// stays where it is, byte for byte, and is never called damaged; the value
// is saved once there is room again.
void tst_DataManager::failedSaveNeverMarksPreferencesDamaged_data()
{
    QTest::addColumn<bool>("sizeLimit");   // else a full disk through the write seam
    QTest::newRow("file-size limit") << true;
    QTest::newRow("full disk") << false;
}

void tst_DataManager::failedSaveNeverMarksPreferencesDamaged()
{
    QFETCH(bool, sizeLimit);
    QVERIFY(QDir().mkpath(m_data + QStringLiteral("/UserConfig")));
    {
        QSettings prefs(prefsPath(), QSettings::IniFormat);
        prefs.setValue(QStringLiteral("Theme/selectThemeIndex"), 2);
        prefs.setValue(QStringLiteral("oldVersion/VersionInfo"), QStringLiteral("V_1.04.06"));
        prefs.setValue(QStringLiteral("CloseToTray/isCloseToTray"), false);
    }
    const QByteArray before = readAll(prefsPath());
    QSettings pending(prefsPath(), PreferencesFile::format());
    pending.setValue(QStringLiteral("Language/selectLanguageIndex"), 3);
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (sizeLimit) {
            limit.reset(new FileSizeLimit(0));
            QVERIFY(limit->ok());
        } else {
            SafeFile::setWriteFunction(noRoomLeft);
        }
        DDataManager data;
        SafeFile::setWriteFunction(nullptr);
    }
    QCOMPARE(QDir(m_data + QStringLiteral("/UserConfig")).entryList({QStringLiteral("ZelvikConfig.ini.corrupt-*")}),
             QStringList());
    QFile log(DDataManager().getLogFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(!log.readAll().contains("Damaged file"));
    // The data manager's own values were saved once there was room (its
    // second start above); the first values are all there.
    QSettings after(prefsPath(), QSettings::IniFormat);
    QCOMPARE(after.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 2);
    QCOMPARE(after.value(QStringLiteral("CloseToTray/isCloseToTray")).toBool(), false);
    pending.sync();
    QCOMPARE(pending.status(), QSettings::NoError);
    QSettings saved(prefsPath(), QSettings::IniFormat);
    QCOMPARE(saved.value(QStringLiteral("Language/selectLanguageIndex")).toInt(), 3);
    QCOMPARE(saved.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 2);
    QVERIFY(!before.isEmpty());
}

// Preferences whose text could not be read (no room for the reader's
// scratch copy) are not saved over with only the values set since.
void tst_DataManager::unreadPreferencesAreNotSavedOver()
{
    QVERIFY(QDir().mkpath(m_data + QStringLiteral("/UserConfig")));
    // Written as bytes: a QSettings of this process would keep what it read
    // and never read the file again.
    const QByteArray before("[AutoStart]\nisAutoStart=false\n\n[Theme]\nselectThemeIndex=2\n");
    {
        QFile f(prefsPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    {
        SafeFile::setWriteFunction(noRoomLeft);
        QSettings prefs(prefsPath(), PreferencesFile::format());
        SafeFile::setWriteFunction(nullptr);
        prefs.setValue(QStringLiteral("Language/selectLanguageIndex"), 5);
        prefs.sync();
        QVERIFY(prefs.status() != QSettings::NoError);
    }
    QCOMPARE(readAll(prefsPath()), before);
}

// At start the temporary files of saves whose process has ended go, in
// every data folder; those of a running process, and everything else,
// stay.
// The number of a process that has ended; 0 when none could be run.
static qint64 endedProcessId()
{
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    if (!ended.waitForStarted())
        return 0;
    const qint64 pid = ended.processId();
    return ended.waitForFinished() ? pid : 0;
}

void tst_DataManager::leftoversOfEndedSavesGoAtStart()
{
    const qint64 deadPid = endedProcessId();
    QVERIFY(deadPid > 0);
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(running.waitForStarted());
    const qint64 livePid = running.processId();

    const QString config = m_data + QStringLiteral("/UserConfig");
    const QString device = config + QStringLiteral("/KBD70/SN0001");
    QVERIFY(QDir().mkpath(device));
    auto plant = [](const QString &path) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("partial");
    };
    const QStringList gone = {
        config + QStringLiteral("/.ZelvikConfig.ini.%1.0.12.tmp").arg(deadPid),
        device + QStringLiteral("/.zelvikProFile.xml.%1.3.4711.tmp").arg(deadPid),
        m_data + QStringLiteral("/LogCollect/.x.xml.%1.1.1.tmp").arg(deadPid),
    };
    const QStringList kept = {
        device + QStringLiteral("/.zelvikProFile.xml.%1.4.17.tmp").arg(livePid),
        device + QStringLiteral("/.zelvikProFile.xml.%1.5.1.tmp").arg(QCoreApplication::applicationPid()),
        device + QStringLiteral("/zelvikProFile.xml"),
        device + QStringLiteral("/.zelvikProFile.xml.%1.tmp").arg(deadPid),
        config + QStringLiteral("/notes.%1.1.1.tmp").arg(deadPid),
        config + QStringLiteral("/.zelvikMacro.xml.%1.1.1.tmp.bak").arg(deadPid),
        m_home->path() + QStringLiteral("/.outside.xml.%1.1.1.tmp").arg(deadPid),
    };
    QVERIFY(QDir().mkpath(m_data + QStringLiteral("/LogCollect")));
    for (const QString &path : gone + kept)
        plant(path);
    // Named like one, but a folder, and a link to a file elsewhere.
    const QString folder = device + QStringLiteral("/.a.xml.%1.1.1.tmp").arg(deadPid);
    QVERIFY(QDir().mkpath(folder));
    const QString link = device + QStringLiteral("/.b.xml.%1.1.1.tmp").arg(deadPid);
    const QString target = m_home->path() + QStringLiteral("/target");
    plant(target);
    QVERIFY(QFile::link(target, link));

    DDataManager data;
    running.kill();
    running.waitForFinished();
    for (const QString &path : gone)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString &path : kept)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), QByteArray("partial"));
    QFile log(data.getLogFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    for (const QString &path : gone)
        QVERIFY(text.contains(QStringLiteral("Removed %1, left by a save that did not finish").arg(path).toUtf8()));
}

// An empty preferences file (a save cut short) or a folder in its place is
// set aside like a damaged file: kept under a dated name, told once, and the
// defaults are used and saved again.
void tst_DataManager::unusablePreferencesAreSetAside_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("empty file") << "empty";
    QTest::newRow("empty folder") << "folder";
    QTest::newRow("folder with a file") << "folder with a file";
}

void tst_DataManager::unusablePreferencesAreSetAside()
{
    QFETCH(QString, what);
    const QString config = m_data + QStringLiteral("/UserConfig");
    QVERIFY(QDir().mkpath(config));
    if (what == QLatin1String("empty")) {
        QFile f(prefsPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(prefsPath()));
        if (what == QLatin1String("folder with a file")) {
            QFile f(prefsPath() + QStringLiteral("/inside"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
    }
    DamagedFiles::takePending();

    {
        DDataManager data;
        QCOMPARE(data.getThemeColor().MainWidgetBgColor, QStringLiteral("30,30,30"));
    }
    const QStringList aside = QDir(config).entryList({QStringLiteral("ZelvikConfig.ini.corrupt-*")},
                                                     QDir::AllEntries | QDir::Hidden);
    QCOMPARE(aside.size(), 1);
    const QString kept = config + QLatin1Char('/') + aside.first();
    QCOMPARE(QFileInfo(kept).isDir(), what != QLatin1String("empty"));
    if (what == QLatin1String("folder with a file"))
        QCOMPARE(readAll(kept + QStringLiteral("/inside")), QByteArray("kept"));
    // Told once, by name.
    const QList<DamagedFiles::Notice> notices = DamagedFiles::takePending();
    QCOMPARE(notices.size(), 1);
    const QString text = DamagedFiles::noticeText(notices.first());
    QVERIFY2(text.contains(QStringLiteral("ZelvikConfig.ini")) && text.contains(aside.first()), qPrintable(text));
    // A fresh file with the defaults, which later changes reach.
    QVERIFY(QFileInfo(prefsPath()).isFile());
    {
        QSettings prefs(prefsPath(), PreferencesFile::format());
        QCOMPARE(prefs.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
        prefs.setValue(QStringLiteral("CloseToTray/isCloseToTray"), false);
        prefs.sync();
        QCOMPARE(prefs.status(), QSettings::NoError);
    }
    QSettings after(prefsPath(), QSettings::IniFormat);
    QCOMPARE(after.value(QStringLiteral("CloseToTray/isCloseToTray")).toBool(), false);
    // A second start finds nothing more to set aside.
    { DDataManager again; }
    QCOMPARE(DamagedFiles::takePending().size(), 0);
}

// What Qt's own save of the preferences leaves when the program is killed in
// it (its lock, its temporary copy), the scratch folders of killed copies and
// the temporary files of cut-short autostart saves go at the next start;
// what a running process holds, and other programs' files, stay.
void tst_DataManager::leftoversOfQtSavesAndScratchGoAtStart()
{
    const qint64 deadPid = endedProcessId();
    QVERIFY(deadPid > 0);

    const QString config = m_data + QStringLiteral("/UserConfig");
    QVERIFY(QDir().mkpath(config));
    auto plant = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QString autostart = QFileInfo(AutoStart::entryPath()).absolutePath();
    QVERIFY(QDir().mkpath(autostart));
    const QString scratch = config + QStringLiteral("/.ZelvikConfig.ini.%1.3.77.scratch").arg(deadPid);
    QVERIFY(QDir().mkpath(scratch));
    plant(scratch + QStringLiteral("/settings.ini"), "[Theme]\nselectThemeIndex=2\n");
    const QStringList gone = {
        prefsPath() + QStringLiteral(".lock"),   // empty: killed while Qt made it
        prefsPath() + QStringLiteral(".Ab3xYz"), // Qt's temporary copy
        scratch,
        QStringLiteral("%1/.%2.%3.0.12.tmp").arg(autostart, QFileInfo(AutoStart::entryPath()).fileName()).arg(deadPid),
    };
    plant(gone.at(0), QByteArray());
    plant(gone.at(1), "[Theme]\nselectTh");
    plant(gone.at(3), "[Desktop Entry]\n");
    const QStringList kept = {
        QStringLiteral("%1/.other.desktop.%2.0.12.tmp").arg(autostart).arg(deadPid),
        prefsPath() + QStringLiteral(".corrupt-20260101-000000"),
        config + QStringLiteral("/.ZelvikConfig.ini.%1.3.77.scratch").arg(QCoreApplication::applicationPid()),
    };
    plant(kept.at(0), "other program");
    plant(kept.at(1), "kept");
    QVERIFY(QDir().mkpath(kept.at(2)));

    DDataManager data;
    for (const QString &path : gone)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString &path : kept)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    // Nothing held the save: the preferences were written.
    QSettings prefs(prefsPath(), QSettings::IniFormat);
    QCOMPARE(prefs.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
    QVERIFY(!QFileInfo::exists(prefsPath() + QStringLiteral(".lock")));
}

// Profiles hold launch paths and typed texts, the log device serials: the
// data folder is closed to others and its files are the user's alone, those
// made before included.
void tst_DataManager::dataIsForTheUserAlone()
{
    const QString device = m_data + QStringLiteral("/UserConfig/KBD70/SN0001");
    QVERIFY(QDir().mkpath(device));
    QVERIFY(QDir().mkpath(m_data + QStringLiteral("/LogCollect")));
    for (const QString &path : {m_data, m_data + QStringLiteral("/UserConfig"), device})
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
    const QString older = device + QStringLiteral("/zelvikProFile.xml");
    {
        QFile f(older);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<root/>");
    }
    QVERIFY(::chmod(QFile::encodeName(older).constData(), 0644) == 0);
    const mode_t oldMask = ::umask(022);

    DDataManager data;
    data.writeLog(lcCore(), QStringLiteral("a line"));
    QString error;
    const QString saved = device + QStringLiteral("/zelvikMacro.xml");
    QVERIFY2(SafeFile::writeFile(saved, "<macros/>", &error), qPrintable(error));
    const QString exported = m_home->path() + QStringLiteral("/exported.xml");
    QVERIFY2(SafeFile::writeFile(exported, "<export/>", &error), qPrintable(error));
    ::umask(oldMask);

    auto modeOf = [](const QString &path) {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    QCOMPARE(modeOf(m_data), 0700);
    QCOMPARE(modeOf(m_data + QStringLiteral("/UserConfig")), 0700);
    QCOMPARE(modeOf(m_data + QStringLiteral("/LogCollect")), 0700);
    QCOMPARE(modeOf(device), 0700);
    QCOMPARE(modeOf(older), 0600);
    QCOMPARE(modeOf(saved), 0600);
    QCOMPARE(modeOf(prefsPath()), 0600);
    QCOMPARE(modeOf(data.getLogFilePath()), 0600);
    // What the user exports elsewhere keeps the usual mode.
    QCOMPARE(modeOf(exported), 0644);
}

QTEST_MAIN(tst_DataManager)
#include "tst_dataManager.moc"
