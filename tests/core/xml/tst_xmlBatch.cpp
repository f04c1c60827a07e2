// Batched writes of the XML store: writes inside a scope change the cached
// document and are saved once at its end; a save that would write the same
// bytes again is skipped; a failed final save leaves the file whole.

#include "core/xmlInterface.h"
#include "tests/common/fileSizeLimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

// A write the test relies on (or, with !, one it expects to be refused):
// checked without leaving the function, which may return a value.
#define VERIFY_WRITE(x) do { if (!(x)) QTest::qFail(#x, __FILE__, __LINE__); } while (false)
namespace {

QByteArray readAll(const QByteArray &path)
{
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A save replaces the file by renaming a new one over it: a new inode.
ino_t inodeOf(const QByteArray &path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0 ? st.st_ino : 0;
}

customLightKeyInfo key(int code, int row, int column)
{
    customLightKeyInfo k;
    qsnprintf(k.keyCode, sizeof k.keyCode, "%d", code);
    qstrncpy(k.codeName, "K", sizeof k.codeName);
    k.indexX = row;
    k.indexY = column;
    k.colorR = 255;
    k.transparentNum = 128;
    return k;
}

void quiet(const QString &) {}

} // namespace

class tst_xmlBatch : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_counter = 0;

    QByteArray newProfileFile(xmlInterface &xml)
    {
        const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("%1_zelvikProFile.xml").arg(++m_counter)));
        VERIFY_WRITE(xml.createXmlFile(path));
        VERIFY_WRITE(xml.addProfile(path, "1", "Profile1", "", "", 0));
        VERIFY_WRITE(xml.addProfile(path, "2", "Profile2", "", "", 0));
        VERIFY_WRITE(xml.addCustomLight(path, "1", "0", "Alphabets", "Using", 0));
        return path;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        xmlInterface::setLogHandler(quiet);
    }

    void writesSavedOnceAtTheEnd()
    {
        xmlInterface xml;
        const QByteArray path = newProfileFile(xml);
        const QByteArray before = readAll(path);
        const ino_t inode = inodeOf(path);
        {
            xmlBatchScope batch(&xml, path);
            QVERIFY(xml.writeProfileIndex(path, 2));
            QVERIFY(xml.writeSynchronizeStatus(path, "2", 1));
            for (int c = 0; c < 3; ++c)
                QVERIFY(xml.addCustomLightItem(path, "1", "0", key(4 + c, 3, c)));
            // Readers see the changes, the file does not have them yet.
            QCOMPARE(xml.readProfileIndex(path), 2);
            QList<customLightKeyInfo> keys;
            xml.readCustomLightItems(path, "1", "0", &keys);
            QCOMPARE(keys.size(), 3);
            QCOMPARE(readAll(path), before);
            QCOMPARE(inodeOf(path), inode);
        }
        QVERIFY(inodeOf(path) != inode);
        xmlInterface fresh;   // reads the file, not a cache
        QCOMPARE(fresh.readProfileIndex(path), 2);
        QCOMPARE(fresh.readSynchronizeStatus(path, "2"), 1);
        QList<customLightKeyInfo> keys;
        fresh.readCustomLightItems(path, "1", "0", &keys);
        QCOMPARE(keys.size(), 3);
    }

    void nestedScopesSaveAtTheOutermost()
    {
        xmlInterface xml;
        const QByteArray path = newProfileFile(xml);
        const ino_t inode = inodeOf(path);
        xmlBatchScope outer(&xml, path);
        {
            xmlBatchScope inner(&xml, path);
            VERIFY_WRITE(xml.writeProfileIndex(path, 2));
            QVERIFY(inner.commit());
        }
        QCOMPARE(inodeOf(path), inode);
        VERIFY_WRITE(xml.writeLightUsingIndex(path, "1", 0, 10));
        QVERIFY(outer.commit());
        QVERIFY(inodeOf(path) != inode);
        QVERIFY(outer.commit());   // a second commit does nothing more
        xmlInterface fresh;
        QCOMPARE(fresh.readProfileIndex(path), 2);
        QCOMPARE(fresh.readLightUsingIndex(path, "1", 0), 10);
    }

    void unchangedSavesAreSkipped()
    {
        xmlInterface xml;
        const QByteArray path = newProfileFile(xml);
        const ino_t inode = inodeOf(path);
        // The same value again: the file holds these bytes already.
        QVERIFY(xml.writeProfileIndex(path, 1));
        QCOMPARE(inodeOf(path), inode);
        // A batch that ends where it started writes nothing either.
        {
            xmlBatchScope batch(&xml, path);
            VERIFY_WRITE(xml.writeProfileIndex(path, 5));
            VERIFY_WRITE(xml.writeProfileIndex(path, 1));
        }
        QCOMPARE(inodeOf(path), inode);
        // A batch without writes.
        QVERIFY(xmlBatchScope(&xml, path).commit());
        QCOMPARE(inodeOf(path), inode);
        // A real change is written.
        QVERIFY(xml.writeProfileIndex(path, 2));
        QVERIFY(inodeOf(path) != inode);

        // Another program rewrote the file with the same bytes: still the
        // store's printed form, so nothing is written for the same value.
        const QByteArray bytes = readAll(path);
        QFile::remove(QFile::decodeName(path));
        QFile f(QFile::decodeName(path));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const ino_t rewritten = inodeOf(path);
        QVERIFY(xml.writeProfileIndex(path, 2));
        QCOMPARE(inodeOf(path), rewritten);
    }

    void failedFinalSaveKeepsTheFile()
    {
        xmlInterface xml;
        const QByteArray path = newProfileFile(xml);
        const QByteArray before = readAll(path);
        xmlBatchScope batch(&xml, path);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 22; ++c)
                VERIFY_WRITE(xml.addCustomLightItem(path, "1", "0", key(4, r, c)));
        {
            FileSizeLimit limit(rlim_t(before.size() + 100));
            QVERIFY(limit.ok());
            QVERIFY(!batch.commit());
        }
        QCOMPARE(readAll(path), before);
        // The batch's changes are gone from the store's view too.
        QList<customLightKeyInfo> keys;
        xml.readCustomLightItems(path, "1", "0", &keys);
        QCOMPARE(keys.size(), 0);
    }

    void aFileCreatedInsideABatch()
    {
        xmlInterface xml;
        const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("created.xml")));
        {
            xmlBatchScope batch(&xml, path);
            QVERIFY(xml.createXmlFile(path));
            QVERIFY(xml.addProfile(path, "1", "Profile1", "", "", 0));
            QVERIFY(!QFile::exists(QFile::decodeName(path)));
        }
        xmlInterface fresh;
        QMap<QString, QString> profiles;
        fresh.readProfileList(path, &profiles);
        QCOMPARE(profiles.keys(), QStringList{QStringLiteral("1")});
    }

    // A batch starts from the file as it is, not from a copy cached before
    // another writer changed it.
    void batchStartsFromTheFileOnDisk()
    {
        xmlInterface xml;
        const QByteArray path = newProfileFile(xml);
        QStringList codes;
        xml.readBoundKeyCodes(path, "1", &codes);
        QVERIFY(codes.isEmpty());
        xmlInterface other;
        QVERIFY(other.addKeyBinding(path, "1", "32", "Dpi Loop", "5", "1", "1", "0"));
        {
            xmlBatchScope batch(&xml, path);
            xml.readBoundKeyCodes(path, "1", &codes);
            QCOMPARE(codes, QStringList{QStringLiteral("32")});
            QVERIFY(xml.addKeyBinding(path, "1", "16", "Forward_L", "5", "1", "1", "0"));
            QVERIFY(batch.commit());
        }
        QStringList after;
        other.readBoundKeyCodes(path, "1", &after);
        QCOMPARE(after, (QStringList{QStringLiteral("32"), QStringLiteral("16")}));
    }

    void batchesOfOtherFilesAreApart()
    {
        xmlInterface xml;
        const QByteArray a = newProfileFile(xml);
        const QByteArray b = newProfileFile(xml);
        const ino_t inodeB = inodeOf(b);
        xmlBatchScope batch(&xml, a);
        QVERIFY(xml.writeProfileIndex(b, 2));   // not in a batch: saved at once
        QVERIFY(inodeOf(b) != inodeB);
        // More documents than the cache keeps: the batch's stays.
        for (int i = 0; i < 12; ++i)
            xml.readProfileIndex(newProfileFile(xml));
        VERIFY_WRITE(xml.writeProfileIndex(a, 2));
        for (int i = 0; i < 12; ++i)
            xml.readProfileIndex(newProfileFile(xml));
        QVERIFY(batch.commit());
        xmlInterface fresh;
        QCOMPARE(fresh.readProfileIndex(a), 2);
    }
};

QTEST_GUILESS_MAIN(tst_xmlBatch)
#include "tst_xmlBatch.moc"
