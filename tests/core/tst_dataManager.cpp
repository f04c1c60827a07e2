#include "DDataManager.h"

#include <QApplication>
#include <QtTest>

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
    void logGetsStartLine();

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
    // The stored index stays as it was.
    QSettings prefs(prefsPath(), QSettings::IniFormat);
    QCOMPARE(prefs.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 7);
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
    data.writeLog(QStringLiteral("dropped"));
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
    data.writeLog(QString::fromUtf8("Ünïcode line"));
    QFile log(data.getLogFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    QVERIFY(lines.at(0).contains("__********************--------------------Start collect log:"));
    QVERIFY(QRegularExpression(QStringLiteral("log:\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d [A-Z][a-z]{2}$"))
                .match(QString::fromUtf8(lines.at(0))).hasMatch());
    QVERIFY(lines.at(1).endsWith(QString::fromUtf8("__Ünïcode line").toUtf8()));
}

QTEST_MAIN(tst_DataManager)
#include "tst_dataManager.moc"
