// A failed save must leave the old file byte for byte, for every writer that
// rewrites a user's file: the XML store, the preferences ini and the autostart
// entry. The failures are provoked in ways that also hold for root (CI runs as
// root, where a read-only file is still writable): a file-size limit with
// SIGXFSZ ignored, a write that fails with ENOSPC, a path whose parent is a
// regular file, a path that is a folder.

#include "platform/autoStart.h"
#include "core/preferencesFile.h"
#include "platform/safeFile.h"
#include "core/scratchFolder.h"
#include "core/xmlInterface.h"
#include "tests/common/fileSizeLimit.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <tinyxml.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

// A write the test relies on (or, with !, one it expects to be refused):
// checked without leaving the function, which may return a value.
#define VERIFY_WRITE(x) do { if (!(x)) QTest::qFail(#x, __FILE__, __LINE__); } while (false)
namespace {

// A file that is missing or cannot be opened reads as an empty array, so comparing against
// expected bytes still fails on it instead of crashing.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE here record the failure and return from this helper only; the calling test
// goes on.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), qint64(data.size()));
}

// Every line that xmlInterface logs goes here (the handler is set in initTestCase). cleanup
// empties it, so each test counts only its own lines.
QStringList g_log;
void collectLog(const QString &line)
{
    g_log << line;
}

// A disk that fills after `g_room` bytes.
size_t g_room = 0;
// Installed through SafeFile::setWriteFunction in place of the write call. Example: with g_room
// 4096 and a 6000-byte write, 4096 bytes are written and returned as a short write; the next call
// fails with ENOSPC. So the saver meets both a short write and a failing one.
ssize_t fullDiskWrite(int fd, const void *buffer, size_t count)
{
    if (g_room == 0) {
        errno = ENOSPC;
        return -1;
    }
    const size_t n = std::min(count, g_room);
    g_room -= n;
    return ::write(fd, buffer, n);
}

// qsnprintf is bounded by each field's size, so large i only shortens the text. The modulos keep
// indexX in 0..5, indexY in 0..20 and colorR in 0..255.
customLightKeyInfo lightKey(int i)
{
    customLightKeyInfo key;
    qsnprintf(key.keyCode, sizeof key.keyCode, "%d", i);
    qsnprintf(key.codeName, sizeof key.codeName, "Key %d", i);
    key.indexX = i % 6;
    key.indexY = i % 21;
    key.colorR = i % 256;
    key.colorG = 255;
    key.colorB = 7;
    key.transparentNum = 100;
    return key;
}

// Files in the folder other than the ones named: what a failed save left behind.
QStringList leftovers(const QString &dir, const QStringList &expected)
{
    // Hidden is needed because the saver's temporary files begin with a dot (see
    // failedSaveSweepsItsFolder). QDir::Files leaves folders out, so a folder made by the test
    // never counts as a leftover.
    QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : expected)
        files.removeAll(name);
    return files;
}

} // namespace

// Each test works in its own caseN folder under one temporary directory, so no test sees another's
// files.
class tst_safeSave : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Raised before use, so the first folder is case1 and no two tests share a name.
    int m_counter = 0;

    QString newFolder()
    {
        const QString path = m_dir.filePath(QStringLiteral("case%1").arg(++m_counter));
        // The result of mkpath is not checked; a folder that could not be made shows up as failing
        // writes later.
        QDir().mkpath(path);
        return path;
    }

    // A profile file of about `bytes` bytes: one profile whose custom light
    // holds as many keys as it takes.
    static QByteArray profileFile(xmlInterface &xml, const QString &folder, int bytes)
    {
        // Each key adds roughly 100 bytes, so bytes / 100 + 1 keys are used. For example, 6000
        // gives 61 keys, and callers then check that the file reached the size. VERIFY_WRITE is
        // used instead of QVERIFY because this function returns a value.
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/zelvikProFile.xml"));
        VERIFY_WRITE(xml.createXmlFile(path));
        VERIFY_WRITE(xml.addProfile(path, "1", "Profile1", "", "", 0));
        VERIFY_WRITE(xml.addCustomLight(path, "1", "1", "Custom", "Using", 1));
        QList<customLightKeyInfo> keys;
        for (int i = 0; i < bytes / 100 + 1; ++i)
            keys << lightKey(i);
        VERIFY_WRITE(xml.addCustomLightItems(path, "1", "1", keys));
        return path;
    }

private slots:
    void initTestCase()
    {
        // Qt's test mode points QStandardPaths locations at test folders, not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        // Sends the store's log lines into g_log, which the tests count and search.
        xmlInterface::setLogHandler(collectLog);
    }

    void cleanup()
    {
        // Runs even after a failed test, so a test that stopped before restoring the write
        // function cannot leave later tests on a full disk.
        SafeFile::setWriteFunction(nullptr);
        g_log.clear();
    }

    // ---- the XML store ----

    void storeSaveUnderFileSizeLimit_data()
    {
        QTest::addColumn<int>("size");
        // A cutBefore of -1 gives a limit of 0, so even the first byte is refused. For example,
        // with a 6100-byte file and cutBefore 10 the limit is 6090, and only the last 10 bytes are
        // past it.
        QTest::addColumn<int>("cutBefore"); // bytes before the end at which the disk says no
        QTest::newRow("6 KB, first byte") << 6000 << -1;
        QTest::newRow("6 KB, middle") << 6000 << 3000;
        QTest::newRow("6 KB, last buffered bytes") << 6000 << 10;
        QTest::newRow("6 KB, last byte") << 6000 << 1;
        QTest::newRow("2 MB, middle") << 2000000 << 1000000;
        QTest::newRow("2 MB, last buffered bytes") << 2000000 << 10;
    }
    void storeSaveUnderFileSizeLimit()
    {
        QFETCH(int, size);
        QFETCH(int, cutBefore);
        xmlInterface xml;
        const QString folder = newFolder();
        const QByteArray path = profileFile(xml, folder, size);
        const QByteArray before = readAll(QFile::decodeName(path));
        QVERIFY(before.size() >= size);

        {
            // The limit lives only in this block, so the reads and the successful save after it
            // run without it.
            FileSizeLimit limit(cutBefore < 0 ? 0 : rlim_t(before.size() - cutBefore));
            QVERIFY(limit.ok());
            // The same size as before, so only the last bytes are past the limit.
            QVERIFY(!xml.writeProfileIndex(path, 7));
            QVERIFY(!xml.renameCustomLight(path, "1", "1", "Renamed"));
        }
        QCOMPARE(readAll(QFile::decodeName(path)), before);
        // One "saving" line for each of the two failed saves above, no more and no fewer.
        QCOMPARE(g_log.filter(QStringLiteral("saving")).size(), 2);
        // The log must name the file it could not save.
        QVERIFY(g_log.first().contains(QFile::decodeName(path)));
        QCOMPARE(leftovers(folder, {QStringLiteral("zelvikProFile.xml")}), QStringList());
        // What the store remembers is the file, not the change it could not save.
        QCOMPARE(xml.readProfileIndex(path), 1);
        QVERIFY(xml.writeProfileIndex(path, 7));
        QCOMPARE(xmlInterface().readProfileIndex(path), 7);
    }

    void storeSaveOnFullDisk_data()
    {
        QTest::addColumn<int>("room");
        // With 0 bytes the first write fails. With 4 KB free, part of the roughly 6 KB file goes
        // out before ENOSPC, so the partial write must not reach the real file.
        QTest::newRow("full") << 0;
        QTest::newRow("4 KB free") << 4096;
    }
    void storeSaveOnFullDisk()
    {
        QFETCH(int, room);
        xmlInterface xml;
        const QString folder = newFolder();
        const QByteArray path = profileFile(xml, folder, 6000);
        const QByteArray before = readAll(QFile::decodeName(path));
        g_room = size_t(room);
        SafeFile::setWriteFunction(fullDiskWrite);
        QVERIFY(!xml.addMacro(path, "2", "x"));
        // Restored before the reads below, which must use the real write call.
        SafeFile::setWriteFunction(nullptr);
        QCOMPARE(readAll(QFile::decodeName(path)), before);
        QCOMPARE(g_log.size(), 1);
        // The single log line carries the system's text for ENOSPC, taken from strerror so the
        // check holds in any locale.
        QVERIFY(g_log.first().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))));
        QCOMPARE(leftovers(folder, {QStringLiteral("zelvikProFile.xml")}), QStringList());
    }

    void storeSaveWhereNoFileCanBe()
    {
        xmlInterface xml;
        const QString folder = newFolder();
        writeAll(folder + QStringLiteral("/plain"), "not a folder");
        const QByteArray underFile = QFile::encodeName(folder + QStringLiteral("/plain/zelvikProFile.xml"));
        // The parent is a regular file, so no file can exist at this path, and afterwards it still
        // counts as missing.
        QVERIFY(!xml.createXmlFile(underFile));
        QCOMPARE(xml.fileStatus(underFile), xmlInterface::FileMissing);
        QCOMPARE(g_log.size(), 1);

        QDir(folder).mkdir(QStringLiteral("isAFolder"));
        const QByteArray folderPath = QFile::encodeName(folder + QStringLiteral("/isAFolder"));
        // The path is a folder, and the failed create must leave it a folder.
        QVERIFY(!xml.createXmlFile(folderPath));
        QVERIFY(QFileInfo(QFile::decodeName(folderPath)).isDir());
        QCOMPARE(g_log.size(), 2);
        // Only "plain" may remain: no temporary file from either failed attempt.
        QCOMPARE(leftovers(folder, {QStringLiteral("plain")}), QStringList());
    }

    // Bytes that are not UTF-8 come in with files written by other programs;
    // the store must never save a file it then cannot read.

    // A save through a link replaces the file it points to and keeps the
    // link and the file's permissions; a link to nothing is replaced by the
    // file.
    void saveThroughALink()
    {
        const QString folder = newFolder();
        const QString real = folder + QStringLiteral("/real.xml");
        const QString link = folder + QStringLiteral("/zelvikProFile.xml");
        writeAll(real, "old");
        // The file gets unusual permissions so the check below can tell whether the save kept
        // them.
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(QFile::link(real, link));
        QString error;
        // Writing through the link must put the new bytes in real.xml and keep the link.
        QVERIFY2(SafeFile::writeFile(link, QByteArray("new"), &error), qPrintable(error));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(real), QByteArray("new"));
        // The 0x7077 mask keeps Qt's Owner, Group and Other flags and drops the User flags, which
        // depend on who runs the test, so the comparison is exact.
        QCOMPARE(int(QFileInfo(real).permissions() & 0x7077), int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

        const QString dangling = folder + QStringLiteral("/dangling.xml");
        QVERIFY(QFile::link(folder + QStringLiteral("/nowhere"), dangling));
        QVERIFY2(SafeFile::writeFile(dangling, QByteArray("made"), &error), qPrintable(error));
        // A link to nothing is replaced by a regular file, not followed to create "nowhere".
        QVERIFY(!QFileInfo(dangling).isSymLink());
        QCOMPARE(readAll(dangling), QByteArray("made"));
        QCOMPARE(leftovers(folder, {QStringLiteral("real.xml"), QStringLiteral("zelvikProFile.xml"),
                                    QStringLiteral("dangling.xml")}),
                 QStringList());
    }
    void storeSavesOnlyWhatItCanRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Each row puts bytes that are not valid UTF-8 in a different part of the document, next
        // to b="1", which must come through the save unchanged.
        QTest::newRow("unquoted attribute") << QByteArray("<Parameters profileIndex=\"1\" a=x\xED b=\"1\" />");
        QTest::newRow("attribute name") << QByteArray("<Parameters profileIndex=\"1\" a\xE2=\"x\" b=\"1\"/>");
        QTest::newRow("element text") << QByteArray("<Parameters profileIndex=\"1\" b=\"1\">t\xC3xy</Parameters>");
        QTest::newRow("comment") << QByteArray("<!-- \xED --><Parameters profileIndex=\"1\" b=\"1\"/>");
        QTest::newRow("child element name") << QByteArray("<Parameters profileIndex=\"1\" b=\"1\"><x\xE0/></Parameters>");
    }
    void storeSavesOnlyWhatItCanRead()
    {
        QFETCH(QByteArray, content);
        const QString file = newFolder() + QStringLiteral("/zelvikProFile.xml");
        writeAll(file, content);
        const QByteArray path = QFile::encodeName(file);
        xmlInterface xml;
        // Such a file still counts as readable, so the store goes on to save over it.
        QCOMPARE(xml.fileStatus(path), xmlInterface::FileOk);
        QVERIFY(xml.writeProfileIndex(path, 2));

        const QByteArray saved = readAll(file);
        TiXmlDocument doc;
        // The saved file is parsed strictly as UTF-8. If any bad bytes remained, this parse or the
        // round trip below would fail.
        doc.Parse(saved.constData(), nullptr, TIXML_ENCODING_UTF8);
        QVERIFY2(!doc.Error(), doc.ErrorDesc());
        // QString::fromUtf8 replaces invalid sequences, so the bytes come back unchanged only if
        // every byte was valid UTF-8.
        QCOMPARE(QString::fromUtf8(saved).toUtf8(), saved); // all of it UTF-8
        xmlInterface fresh;
        QCOMPARE(fresh.fileStatus(path), xmlInterface::FileOk);
        QCOMPARE(fresh.readProfileIndex(path), 2);
        QVERIFY(saved.contains("b=\"1\""));
        QVERIFY(saved.contains("\xEF\xBF\xBD"));
    }

    void storeKeepsValidUtf8AsItIs()
    {
        const QByteArray name = "Profil \xC3\xBC \xE6\x97\xA5 \xF0\x9F\x8E\xB9";
        xmlInterface xml;
        const QByteArray path = QFile::encodeName(newFolder() + QStringLiteral("/p.xml"));
        QVERIFY(xml.createXmlFile(path));
        QVERIFY(xml.addProfile(path, "1", name, "", "", 0));
        proFileInfo info;
        xmlInterface().readProfileInfo(path, "1", &info);
        QCOMPARE(QByteArray(info.name), name);
        // Valid UTF-8 makes the store log nothing; a line here would mean it changed or complained
        // about the name.
        QVERIFY(g_log.isEmpty());
    }

    void fileStatusTellsUnreadableFromMissingAndEmpty_data()
    {
        // A null array means no file is written, while an empty but non-null array writes a 0-byte
        // file, which is how "missing" and "empty" are told apart.
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<int>("status");
        QTest::newRow("missing") << QByteArray() << int(xmlInterface::FileMissing);
        QTest::newRow("empty") << QByteArray("") << int(xmlInterface::FileEmpty);
        QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>\n") << int(xmlInterface::FileEmpty);
        QTest::newRow("document") << QByteArray("<Parameters profileIndex=\"3\"/>") << int(xmlInterface::FileOk);
        QTest::newRow("cut short") << QByteArray("<Parameters profileIndex=\"3\"><config index=\"1\">")
                                   << int(xmlInterface::FileUnreadable);
        // The length is given because the bytes contain NULs. Without it the constructor would
        // stop at the first NUL.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << int(xmlInterface::FileUnreadable);
    }
    void fileStatusTellsUnreadableFromMissingAndEmpty()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        const QString folder = newFolder();
        const QString file = folder + QStringLiteral("/zelvikProFile.xml");
        if (!content.isNull())
            writeAll(file, content);
        const QByteArray path = QFile::encodeName(file);
        xmlInterface xml;
        QCOMPARE(int(xml.fileStatus(path)), status);

        QString keptAs;
        // createXmlFile must leave a sound file in every case. It reports a kept copy only for an
        // unreadable file; a 0-byte or declaration-only file is replaced without one.
        QVERIFY(xml.createXmlFile(path, &keptAs));
        QCOMPARE(xml.fileStatus(path), xmlInterface::FileOk);
        // A newly created file holds profile index 1.
        QCOMPARE(xml.readProfileIndex(path), 1);
        if (status == xmlInterface::FileUnreadable) {
            QVERIFY(keptAs.startsWith(folder + QStringLiteral("/zelvikProFile-unreadable-")));
            QCOMPARE(readAll(keptAs), content);
        } else {
            QVERIFY(keptAs.isEmpty());
        }
    }

    // What the store moves out of the way: what it cannot use at the path,
    // never a sound, missing or merely unopenable file.
    void storeSetsAsideOnlyDamage_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: nothing at the path
        // Kind 0 writes content as the file (null writes nothing), kind 1 makes a folder at the
        // path with a file inside, and kind 2 puts a link to a missing target there.
        QTest::addColumn<int>("kind");           // 0 file, 1 folder, 2 dangling link
        QTest::addColumn<bool>("damaged");
        QTest::newRow("missing") << QByteArray() << 0 << false;
        QTest::newRow("sound") << QByteArray("<Parameters profileIndex=\"3\"/>") << 0 << false;
        QTest::newRow("0 bytes") << QByteArray("") << 0 << true;
        QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>\n") << 0 << true;
        QTest::newRow("cut short") << QByteArray("<Parameters profileIndex=\"3\"><config index=\"1\">") << 0 << true;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << 0 << true;
        QTest::newRow("folder") << QByteArray("inside") << 1 << true;
        QTest::newRow("dangling link") << QByteArray() << 2 << true;
    }
    void storeSetsAsideOnlyDamage()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        QFETCH(bool, damaged);
        const QString folder = newFolder();
        const QString file = folder + QStringLiteral("/zelvikProFile.xml");
        if (kind == 0 && !content.isNull())
            writeAll(file, content);
        if (kind == 1) {
            QVERIFY(QDir().mkpath(file));
            writeAll(file + QStringLiteral("/inside"), content);
        }
        if (kind == 2)
            QVERIFY(QFile::link(folder + QStringLiteral("/nowhere"), file));
        const QByteArray path = QFile::encodeName(file);
        xmlInterface xml;
        QString keptAs;
        QCOMPARE(xml.setAsideIfDamaged(path, &keptAs), damaged);
        if (!damaged) {
            QVERIFY(keptAs.isEmpty());
            // Nothing was moved, so the path holds a file exactly when the row wrote one.
            QCOMPARE(QFileInfo::exists(file), !content.isNull());
            return;
        }
        // The kept name sits beside the original: the base name, "-unreadable-", eight digits, a
        // dash, six digits and ".xml".
        QVERIFY(QRegularExpression(QStringLiteral("/zelvikProFile-unreadable-\\d{8}-\\d{6}\\.xml$")).match(keptAs).hasMatch());
        // QFileInfo::exists follows links and so is false for a dangling link. The isSymLink check
        // is what proves the link itself was moved too.
        QVERIFY(!QFileInfo::exists(file) && !QFileInfo(file).isSymLink());
        if (kind == 0)
            QCOMPARE(readAll(keptAs), content);
        if (kind == 1)
            QCOMPARE(readAll(keptAs + QStringLiteral("/inside")), content);
        // A dangling link is moved as a link, not turned into a file.
        if (kind == 2)
            QVERIFY(QFileInfo(keptAs).isSymLink());
        // The path is free for the defaults; a second damage gets a name of its own.
        QVERIFY(xml.createXmlFile(path));
        QCOMPARE(xml.fileStatus(path), xmlInterface::FileOk);
        // A 0-byte file at the path again, so a second damage happens under the same name.
        writeAll(file, "");
        QString second;
        QVERIFY(xml.setAsideIfDamaged(path, &second));
        QVERIFY(second != keptAs);
        // The first kept entry must survive the second move; for a moved dangling link only
        // isSymLink can show it is there.
        QVERIFY(QFileInfo::exists(keptAs) || QFileInfo(keptAs).isSymLink());
        QVERIFY(QFileInfo::exists(second));
    }

    // A failed save sweeps its own folder of the temporary files of saves
    // whose process has ended, when the folder is one of the program's; a
    // running process's and a foreign folder's stay.
    void failedSaveSweepsItsFolder()
    {
        QProcess ended;
        ended.start(QStringLiteral("true"), QStringList());
        QVERIFY(ended.waitForStarted());
        // The pid of a process that has finished, so a temporary file named with it belongs to no
        // running save.
        const qint64 deadPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        QProcess running;
        // A process kept alive so that its pid names a save still in progress.
        running.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(running.waitForStarted());

        const QString data = newFolder();
        const QString foreign = newFolder();
        const QString dead = QStringLiteral("/.zelvikProFile.xml.%1.7.99.tmp").arg(deadPid);
        const QString live = QStringLiteral("/.zelvikProFile.xml.%1.8.99.tmp").arg(running.processId());
        for (const QString &folder : {data, foreign}) {
            writeAll(folder + dead, "partial");
            writeAll(folder + live, "partial");
            writeAll(folder + QStringLiteral("/zelvikProFile.xml"), "old");
        }
        // Only the data folder is registered for sweeping, and the foreign folder with the same
        // files is the control.
        SafeFile::setSweptFolders({data});
        // With no room, both saves fail on their first write, which triggers the sweep.
        g_room = 0;
        SafeFile::setWriteFunction(fullDiskWrite);
        QVERIFY(!SafeFile::writeFile(data + QStringLiteral("/zelvikProFile.xml"), "new"));
        QVERIFY(!SafeFile::writeFile(foreign + QStringLiteral("/zelvikProFile.xml"), "new"));
        SafeFile::setWriteFunction(nullptr);
        SafeFile::setSweptFolders({});
        // Killed only after both saves, so its pid was alive while the sweep ran.
        running.kill();
        running.waitForFinished();
        // Of all four temporary files, only the ended process's file in the registered folder is
        // removed.
        QVERIFY(!QFileInfo::exists(data + dead));
        QVERIFY(QFileInfo::exists(data + live));
        QVERIFY(QFileInfo::exists(foreign + dead));
        QVERIFY(QFileInfo::exists(foreign + live));
        // The failed save must leave the real file as it was.
        QCOMPARE(readAll(data + QStringLiteral("/zelvikProFile.xml")), QByteArray("old"));
    }

    // ---- the preferences ini ----

    void preferencesSaveUnderFileSizeLimit_data()
    {
        // keys sets the file size. 100 groups make a few KB, and 9000 groups, with values up to
        // 399 characters, make about 2 MB.
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("cutBefore");
        QTest::newRow("5 KB, first byte") << 100 << -1;
        QTest::newRow("5 KB, last buffered bytes") << 100 << 10;
        QTest::newRow("2 MB, middle") << 9000 << 1000000;
        QTest::newRow("2 MB, last buffered bytes") << 9000 << 10;
    }
    void preferencesSaveUnderFileSizeLimit()
    {
        QFETCH(int, keys);
        QFETCH(int, cutBefore);
        const QString folder = newFolder();
        const QString path = folder + QStringLiteral("/ZelvikConfig.ini");
        {
            QSettings prefs(path, PreferencesFile::format());
            for (int i = 0; i < keys; ++i)
                prefs.setValue(QStringLiteral("Group%1/someLongishKeyName").arg(i), QString(i % 400, QLatin1Char('v')));
            prefs.setValue(QStringLiteral("Theme/selectThemeIndex"), 3);
            prefs.sync();
            QCOMPARE(prefs.status(), QSettings::NoError);
        }
        const QByteArray before = readAll(path);
        QVERIFY(before.size() > keys * 25);
        // The large rows must really pass 1.9 MB, so a 1,000,000-byte cut lands in the middle.
        QVERIFY(keys < 1000 || before.size() > 1900000);
        {
            QSettings prefs(path, PreferencesFile::format());
            QCOMPARE(prefs.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 3);
            FileSizeLimit limit(cutBefore < 0 ? 0 : rlim_t(before.size() - cutBefore));
            QVERIFY(limit.ok());
            // 3 and 4 have the same length, so the new file is exactly as long as the old one and
            // only bytes past the limit fail.
            prefs.setValue(QStringLiteral("Theme/selectThemeIndex"), 4); // same length
            prefs.sync();
            // The failed write must show in QSettings' status, not be lost silently.
            QCOMPARE(prefs.status(), QSettings::AccessError);
        }
        QCOMPARE(readAll(path), before);
        QCOMPARE(leftovers(folder, {QStringLiteral("ZelvikConfig.ini")}), QStringList());
    }

    // The format reads what IniFormat wrote and writes what IniFormat would.
    void preferencesKeepTheIniText()
    {
        const QString folder = newFolder();
        const QString qtPath = folder + QStringLiteral("/qt.ini");
        const QString ourPath = folder + QStringLiteral("/ours.ini");
        const QVariantMap values{{QStringLiteral("Language/selectLanguageIndex"), 5},
                                 {QStringLiteral("AutoStart/isAutoStart"), true},
                                 {QStringLiteral("General/plain"), QStringLiteral("a, b; \"c\" = d")},
                                 {QStringLiteral("list"), QStringList{QStringLiteral("x"), QStringLiteral("y z")}},
                                 {QStringLiteral("Names/\xC3\xBC key"), QStringLiteral("\xC3\xA9t\xC3\xA9")},
                                 {QStringLiteral("bytes"), QByteArray("\x01\x02")}};
        {
            QSettings qt(qtPath, QSettings::IniFormat);
            QSettings ours(ourPath, PreferencesFile::format());
            for (auto it = values.begin(); it != values.end(); ++it) {
                qt.setValue(it.key(), it.value());
                ours.setValue(it.key(), it.value());
            }
        }
        // Written from the same values, both files must match byte for byte, so the preferences
        // format writes what IniFormat writes.
        QCOMPARE(readAll(ourPath), readAll(qtPath));
        QSettings back(qtPath, PreferencesFile::format());
        // All six keys must come back when the Qt-written file is read with this format.
        QCOMPARE(back.allKeys().size(), values.size());
        QCOMPARE(back.value(QStringLiteral("Language/selectLanguageIndex")).toInt(), 5);
        QCOMPARE(back.value(QStringLiteral("AutoStart/isAutoStart")).toBool(), true);
        QCOMPARE(back.value(QStringLiteral("list")).toStringList(), values.value(QStringLiteral("list")).toStringList());
        QCOMPARE(back.value(QStringLiteral("bytes")).toByteArray(), QByteArray("\x01\x02"));
    }

    // Reading and saving the preferences leave nothing in the shared
    // temporary folder (where a killed copy's scratch would stay for good):
    // the scratch goes beside them, and only where no folder can be made
    // there to the temporary folder.
    void preferencesScratchStaysBesideThem()
    {
        QTemporaryDir temp;
        // TMPDIR is pointed at an empty folder of the test's own, so anything left in the
        // temporary folder can be seen. The old value is kept to restore later.
        const QByteArray oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        const QString folder = newFolder();
        const QString path = folder + QStringLiteral("/ZelvikConfig.ini");
        writeAll(path, "[Theme]\nselectThemeIndex=2\n");
        QString during;
        {
            QSettings prefs(path, PreferencesFile::format());
            QCOMPARE(prefs.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 2);
            prefs.setValue(QStringLiteral("Language/selectLanguageIndex"), 4);
            prefs.sync();
            QCOMPARE(prefs.status(), QSettings::NoError);
            // Made while the preferences are open, this scratch folder must sit in the preferences
            // folder itself.
            ScratchFolder scratch(path);
            during = scratch.path();
            QCOMPARE(QFileInfo(during).absolutePath(), folder);
            // The 0x0077 mask covers Qt's Group and Other flags, so a result of 0 means only the
            // owner can reach the scratch folder.
            QCOMPARE(int(QFileInfo(during).permissions() & 0x0077), 0);
        }
        // Listed now but compared only after TMPDIR is restored, since a failing QCOMPARE returns
        // at once and would leave TMPDIR changed for later tests.
        const QStringList tempEntries = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // Once the preferences and scratch objects are gone, only the ini file remains beside
        // them.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("ZelvikConfig.ini")});
        QVERIFY(!QFileInfo::exists(during));
        {
            // The parent folder does not exist, so no folder can be made beside the file and the
            // scratch goes to the temporary folder instead.
            ScratchFolder nowhere(folder + QStringLiteral("/missing/ZelvikConfig.ini"));
            QVERIFY(nowhere.isValid());
            QCOMPARE(QFileInfo(nowhere.path()).absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
        }
        // An empty old value is treated as unset, so the variable is removed rather than set to an
        // empty string.
        if (oldTemp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
        QCOMPARE(tempEntries, QStringList());
        // Read back with Qt's plain IniFormat, the change saved through this format is there.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Language/selectLanguageIndex")).toInt(), 4);
    }

    // ---- the autostart entry ----

    void autostartEntryUnderFileSizeLimit()
    {
        const QString path = AutoStart::entryPath();
        QDir().mkpath(QFileInfo(path).path());
        // The old entry is 50 copies of the text, far past the 60-byte limit, so the rewrite fails
        // partway through.
        const QByteArray before = QByteArray("[Desktop Entry]\nType=Application\nName=old\n").repeated(50);
        writeAll(path, before);
        {
            FileSizeLimit limit(60);
            QVERIFY(limit.ok());
            // The limit is smaller than the new entry, so enabling must fail and report it.
            QVERIFY(!AutoStart::setEnabled(true, QStringLiteral("/opt/x/zelvik"), QStringLiteral("Zelvik")));
        }
        QCOMPARE(readAll(path), before);
        // Neither the old entry nor the folder may keep anything from the failed write.
        QCOMPARE(leftovers(QFileInfo(path).path(), {QFileInfo(path).fileName()}), QStringList());
        QVERIFY(AutoStart::setEnabled(true, QStringLiteral("/opt/x/zelvik"), QStringLiteral("Zelvik")));
        // Without the limit, enabling writes the given path followed by --AutoUp as the Exec line.
        QVERIFY(readAll(path).contains("Exec=/opt/x/zelvik --AutoUp\n"));
        // Turning autostart off again must succeed too, leaving the test-mode location as it was
        // before the test.
        QVERIFY(AutoStart::setEnabled(false, QString(), QString()));
    }
};

// Builds a main that uses a QCoreApplication, since no test here needs a GUI.
QTEST_GUILESS_MAIN(tst_safeSave)
#include "tst_safeSave.moc"
