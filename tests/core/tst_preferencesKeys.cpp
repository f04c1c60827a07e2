// Preferences holding lines that Qt's ini reader takes but its writer
// refuses ("=value", a key ending in "/", an empty section): the next save
// goes through without those lines and keeps every other value, and so does
// every save after it. The file is read with no room for the scratch files
// that would judge each key by writing it back (the text written back is
// larger than the file), so each row meets the check of the key's name that
// leaves its line out.

#include "core/preferencesFile.h"
#include "tests/common/fileSizeLimit.h"

#include <QtTest>

#include <memory>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the text to path and reads it as the program does, with room for
// the file's own bytes (and a lock file), not for the text written back from
// them. Null when the file or the limit could not be set up.
std::unique_ptr<QSettings> readWithoutRoomToJudge(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return nullptr;
    f.close();
    FileSizeLimit limit(rlim_t(text.size()) + 96);
    if (!limit.ok())
        return nullptr;
    auto prefs = std::make_unique<QSettings>(path, PreferencesFile::format());
    prefs->allKeys();   // read here, under the limit
    return prefs;
}

} // namespace

class tst_preferencesKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void savesLeaveOutWhatCannotBeWritten_data();
    void savesLeaveOutWhatCannotBeWritten();
    void soundKeysStayWithoutRoomToJudgeThem();
};

void tst_preferencesKeys::savesLeaveOutWhatCannotBeWritten_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("gone");   // a line the saved file no longer holds
    QTest::addColumn<QList<QByteArray>>("kept");
    // The name's 40 non-ASCII letters come back escaped, four times as long.
    const QByteArray theme("[Theme]\nselectThemeIndex=2\n[Name]\nn=" + QByteArray("\xC3\xA9").repeated(40) + "\n");
    const QList<QByteArray> themeKept{"[Theme]\nselectThemeIndex=2\n"};
    QTest::newRow("=value before any section") << "=value\n" + theme << QByteArray("=value") << themeKept;
    QTest::newRow("=value under [General]")
        << "[General]\n=value\nx=1\n" + theme << QByteArray("=value") << (themeKept + QList<QByteArray>{"x=1"});
    // Left out, not saved under the name Qt would make of it ("Theme", "a",
    // "a/b", "k").
    QTest::newRow("=value under a section")
        << "[Theme]\n=value\nselectThemeIndex=2\n" + theme.mid(theme.indexOf("[Name]")) << QByteArray("Theme=") << themeKept;
    QTest::newRow("a key ending in /") << "[Sec]\na/=v\nb=1\n" + theme << QByteArray("\na=") << (themeKept + QList<QByteArray>{"b=1"});
    QTest::newRow("a key with an empty part") << "[Sec]\na//b=v\n" + theme << QByteArray("[Sec]") << themeKept;
    QTest::newRow("an empty section") << "[]\nk=v\n" + theme << QByteArray("\nk=") << themeKept;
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
    const std::unique_ptr<QSettings> read = readWithoutRoomToJudge(path, text);
    QVERIFY(read);
    QSettings &prefs = *read;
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

// Read with no room for the text written back, the judging text comes out
// cut short: no key is taken for it, and the next save keeps every value.
void tst_preferencesKeys::soundKeysStayWithoutRoomToJudgeThem()
{
    const QByteArray text = "[Theme]\nselectThemeIndex=2\n[Name]\nn=" + QByteArray("\xC3\xA9").repeated(40)
                            + "\n[Window]\nx=10\ny=20\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZelvikConfig.ini"));
    const std::unique_ptr<QSettings> read = readWithoutRoomToJudge(path, text);
    QVERIFY(read);
    QCOMPARE(read->allKeys().size(), 4);
    read->setValue(QStringLiteral("Language/selectLanguageIndex"), 3);
    read->sync();
    QCOMPARE(read->status(), QSettings::NoError);
    const QByteArray saved = readAll(path);
    for (const QByteArray &line : {QByteArray("[Theme]\nselectThemeIndex=2\n"), QByteArray("[Window]\nx=10\ny=20\n"),
                                   QByteArray("[Language]\nselectLanguageIndex=3\n"), QByteArray("[Name]\nn=\\x")})
        QVERIFY2(saved.contains(line), saved.constData());
    // The value as Qt's ini reader took it from the bytes, one letter a byte.
    QSettings check(path, QSettings::IniFormat);
    QCOMPARE(check.value(QStringLiteral("Name/n")).toString(), QString::fromLatin1(QByteArray("\xC3\xA9").repeated(40)));
}

QTEST_GUILESS_MAIN(tst_preferencesKeys)
#include "tst_preferencesKeys.moc"
