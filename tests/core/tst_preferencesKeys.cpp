// Preferences holding lines that Qt's ini reader takes but its writer
// refuses ("=value", a key ending in "/", an empty section): the next save
// goes through without those lines and keeps every other value, and so does
// every save after it.

#include "core/preferencesFile.h"

#include <QtTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_preferencesKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void savesLeaveOutWhatCannotBeWritten_data();
    void savesLeaveOutWhatCannotBeWritten();
};

void tst_preferencesKeys::savesLeaveOutWhatCannotBeWritten_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("gone");   // a line the saved file no longer holds
    QTest::addColumn<QList<QByteArray>>("kept");
    const QByteArray theme("[Theme]\nselectThemeIndex=2\n");
    const QList<QByteArray> themeKept{"[Theme]\nselectThemeIndex=2\n"};
    QTest::newRow("=value before any section") << "=value\n" + theme << QByteArray("=value") << themeKept;
    QTest::newRow("=value under [General]")
        << "[General]\n=value\nx=1\n" + theme << QByteArray("=value") << (themeKept + QList<QByteArray>{"x=1"});
    QTest::newRow("=value under a section")
        << QByteArray("[Theme]\n=value\nselectThemeIndex=2\n") << QByteArray("=value") << themeKept;
    QTest::newRow("a key ending in /") << "[Sec]\na/=v\nb=1\n" + theme << QByteArray("a/=") << (themeKept + QList<QByteArray>{"b=1"});
    QTest::newRow("a key with an empty part") << "[Sec]\na//b=v\n" + theme << QByteArray("a//b") << themeKept;
    QTest::newRow("an empty section") << "[]\nk=v\n" + theme << QByteArray("k=v") << themeKept;
    // The renamed form of a refused key would be a sound key's name.
    QTest::newRow("a section's name as a key")
        << QByteArray("[General]\nSec=1\n[Sec]\n=v\n") + theme << QByteArray("=v") << (themeKept + QList<QByteArray>{"Sec=1"});
}

void tst_preferencesKeys::savesLeaveOutWhatCannotBeWritten()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, gone);
    QFETCH(QList<QByteArray>, kept);
    QTemporaryDir dir;
    // A path of its own per case: QSettings shares what it read of a path
    // across the process.
    const QString path = dir.filePath(QStringLiteral("ZelvikConfig.ini"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(text), qint64(text.size()));
    }
    QSettings prefs(path, PreferencesFile::format());
    QCOMPARE(prefs.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 2);
    prefs.setValue(QStringLiteral("Language/selectLanguageIndex"), 3);
    prefs.sync();
    QCOMPARE(prefs.status(), QSettings::NoError);
    QByteArray saved = readAll(path);
    QVERIFY2(saved.contains("[Language]\nselectLanguageIndex=3\n"), saved.constData());
    QVERIFY2(!saved.contains(gone), saved.constData());
    for (const QByteArray &line : kept)
        QVERIFY2(saved.contains(line), line.constData());
    // And the next one.
    prefs.setValue(QStringLiteral("CloseToTray/isCloseToTray"), false);
    prefs.sync();
    QCOMPARE(prefs.status(), QSettings::NoError);
    saved = readAll(path);
    QVERIFY2(saved.contains("[CloseToTray]\nisCloseToTray=false\n"), saved.constData());
    QVERIFY2(saved.contains("[Language]\nselectLanguageIndex=3\n"), saved.constData());
}

QTEST_GUILESS_MAIN(tst_preferencesKeys)
#include "tst_preferencesKeys.moc"
