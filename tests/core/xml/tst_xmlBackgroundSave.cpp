// Saves in the background: a batch ends with its file written on the writer
// thread. Two saves of one file land in the order they were made, readers
// never see the file as it was before a save they follow, a write that fails
// is reported as failed and leaves the file whole, and pending writes are on
// disk once the store is flushed or goes.

#include "core/xmlInterface.h"
#include "tests/common/fileSizeLimit.h"
#include "tests/common/macroEventRecord.h"
#include "platform/safeFile.h"
#include "core/safeFileQueue.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

// A write the test relies on (or, with !, one it expects to be refused):
// checked without leaving the function, which may return a value.
#define VERIFY_WRITE(x) do { if (!(x)) QTest::qFail(#x, __FILE__, __LINE__); } while (false)
namespace {

QByteArray readAll(const QByteArray &path)
{
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList g_log;
std::mutex g_logLock;
void collectLog(const QString &line)
{
    std::lock_guard<std::mutex> lock(g_logLock);
    g_log << line;
}
QStringList logLines()
{
    std::lock_guard<std::mutex> lock(g_logLock);
    return g_log;
}

// A disk that holds the writer thread's writes until the test lets them
// through; the test's own thread writes at once.
std::mutex g_gateLock;
std::condition_variable g_gateChanged;
bool g_gateOpen = true;
int g_writesWaiting = 0;
std::thread::id g_testThread;
ssize_t gatedWrite(int fd, const void *buffer, size_t count)
{
    if (std::this_thread::get_id() == g_testThread)
        return ::write(fd, buffer, count);
    std::unique_lock<std::mutex> lock(g_gateLock);
    ++g_writesWaiting;
    g_gateChanged.notify_all();
    g_gateChanged.wait(lock, [] { return g_gateOpen; });
    --g_writesWaiting;
    lock.unlock();
    return ::write(fd, buffer, count);
}
void closeGate()
{
    std::lock_guard<std::mutex> lock(g_gateLock);
    g_gateOpen = false;
}
void openGate()
{
    std::lock_guard<std::mutex> lock(g_gateLock);
    g_gateOpen = true;
    g_gateChanged.notify_all();
}
// True once the writer thread waits at the gate.
bool writerAtGate()
{
    std::unique_lock<std::mutex> lock(g_gateLock);
    return g_gateChanged.wait_for(lock, std::chrono::seconds(10), [] { return g_writesWaiting > 0; });
}

// A disk with no room left.
ssize_t fullDiskWrite(int, const void *, size_t)
{
    errno = ENOSPC;
    return -1;
}

// A page of the program: what it was told about its saves, in order.
class saveListener : public QObject
{
public:
    QList<bool> outcomes;
    std::function<void(bool)> callback()
    {
        return [this](bool saved) { outcomes << saved; };
    }
};

// Changes the file's current profile index inside a batch saved in the background.
bool switchInBackground(xmlInterface &xml, const QByteArray &path, int index, saveListener *listener)
{
    xmlBatchScope batch(&xml, path);
    VERIFY_WRITE(xml.writeProfileIndex(path, index));
    return batch.commitInBackground(listener, listener->callback());
}

} // namespace

class tst_xmlBackgroundSave : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_counter = 0;

    QByteArray newProfileFile(xmlInterface &xml)
    {
        const QString folder = m_dir.filePath(QStringLiteral("case%1").arg(++m_counter));
        QDir().mkpath(folder);
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/zelvikProFile.xml"));
        VERIFY_WRITE(xml.createXmlFile(path));
        VERIFY_WRITE(xml.addProfile(path, "1", "Profile1", "", "", 0));
        VERIFY_WRITE(xml.addProfile(path, "2", "Profile2", "", "", 0));
        VERIFY_WRITE(xml.addProfile(path, "3", "Profile3", "", "", 0));
        return path;
    }

    static QStringList filesBeside(const QByteArray &path)
    {
        return QFileInfo(QFile::decodeName(path)).dir().entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        g_testThread = std::this_thread::get_id();
        xmlInterface::setLogHandler(collectLog);
    }

    void cleanup()
    {
        openGate();
        SafeFile::setWriteFunction(nullptr);
        std::lock_guard<std::mutex> lock(g_logLock);
        g_log.clear();
    }

    // A second save of the file made while the first is being written lands
    // after it, in the background or not: the file ends with the last one.
    void savesOfOneFileLandInOrder_data()
    {
        QTest::addColumn<bool>("secondInBackground");
        QTest::newRow("two in the background") << true;
        QTest::newRow("then one at once") << false;
    }
    void savesOfOneFileLandInOrder()
    {
        QFETCH(bool, secondInBackground);
        xmlInterface xml;
        saveListener page;
        const QByteArray path = newProfileFile(xml);
        closeGate();
        SafeFile::setWriteFunction(gatedWrite);
        QVERIFY(switchInBackground(xml, path, 2, &page));
        QVERIFY(writerAtGate());
        if (secondInBackground) {
            QVERIFY(switchInBackground(xml, path, 3, &page));
            openGate();
        } else {
            // The save at once waits for the one under way (its own write
            // is not held); the gate opens meanwhile.
            std::thread opener([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                openGate();
            });
            const bool saved = xml.writeProfileIndex(path, 3);
            opener.join();
            QVERIFY(saved);
        }
        xml.flushWrites();
        QCOMPARE(xmlInterface().readProfileIndex(path), 3);
        QVERIFY(readAll(path).contains("profileIndex=\"3\""));
        QTRY_COMPARE(page.outcomes, secondInBackground ? (QList<bool>{true, true}) : (QList<bool>{true}));
        QCOMPARE(filesBeside(path), QStringList{QStringLiteral("zelvikProFile.xml")});
    }

    // While the write is held up, every reader sees the saved content: this
    // store's (after its cache was dropped, too) and another store's.
    void readsAfterASaveSeeItsContent_data()
    {
        QTest::addColumn<int>("reader");
        QTest::newRow("the same store") << 0;
        QTest::newRow("the same store, its cache dropped") << 1;
        QTest::newRow("another store") << 2;
    }
    void readsAfterASaveSeeItsContent()
    {
        QFETCH(int, reader);
        xmlInterface xml;
        saveListener page;
        const QByteArray path = newProfileFile(xml);
        closeGate();
        SafeFile::setWriteFunction(gatedWrite);
        QVERIFY(switchInBackground(xml, path, 2, &page));
        QVERIFY(writerAtGate());
        QVERIFY(readAll(path).contains("profileIndex=\"1\"")); // not written yet
        std::thread opener([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            openGate();
        });
        int seen = -1;
        if (reader == 0) {
            seen = xml.readProfileIndex(path);
        } else if (reader == 1) {
            xml.clearCache();
            seen = xml.readProfileIndex(path);
        } else {
            xmlInterface other;
            seen = other.readProfileIndex(path);
        }
        opener.join();
        QCOMPARE(seen, 2);
        xml.flushWrites();
        QVERIFY(readAll(path).contains("profileIndex=\"2\""));
    }

    // A write that fails on the writer thread reaches the page as a failure
    // and the log with the store's usual line; the file keeps its content and
    // readers see it again, not the change that was lost.
    void failedWriteIsReported_data()
    {
        QTest::addColumn<bool>("fileSizeLimit");
        QTest::newRow("disk full") << false;
        QTest::newRow("file size limit") << true;
    }
    void failedWriteIsReported()
    {
        QFETCH(bool, fileSizeLimit);
        xmlInterface xml;
        saveListener page;
        const QByteArray path = newProfileFile(xml);
        const QByteArray before = readAll(path);
        QSignalSpy written(&xml, &xmlInterface::sigFileWritten);
        {
            // The limit is the file's size less one: the save cannot end.
            std::unique_ptr<FileSizeLimit> limit;
            if (fileSizeLimit) {
                limit.reset(new FileSizeLimit(rlim_t(before.size() - 1)));
                QVERIFY(limit->ok());
            } else {
                SafeFile::setWriteFunction(fullDiskWrite);
            }
            QVERIFY(switchInBackground(xml, path, 2, &page));
            xml.flushWrites();
        }
        SafeFile::setWriteFunction(nullptr);
        QTRY_COMPARE(page.outcomes, QList<bool>{false});
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.first().at(1).toBool(), false);
        QCOMPARE(readAll(path), before);
        QCOMPARE(filesBeside(path), QStringList{QStringLiteral("zelvikProFile.xml")});
        const QStringList failures = logLines().filter(QStringLiteral("saving"));
        QCOMPARE(failures.size(), 1);
        QVERIFY(failures.first().contains(QFile::decodeName(path)));
        QCOMPARE(xml.readProfileIndex(path), 1);
        // The store goes on: the next save is written.
        QVERIFY(switchInBackground(xml, path, 3, &page));
        QTRY_COMPARE(page.outcomes, (QList<bool>{false, true}));
        QVERIFY(readAll(path).contains("profileIndex=\"3\""));
    }

    // A receiver of sigFileSaved that reads the file (as the keyboard link
    // does, under a lock of its own) is never called again from inside that
    // read when the read takes in a failed background write: it would wait
    // for its own lock.
    void receiversAreNotCalledInsideThemselves()
    {
        xmlInterface xml;
        saveListener page;
        const QByteArray path = newProfileFile(xml);
        int depth = 0;
        int deepest = 0;
        connect(&xml, &xmlInterface::sigFileSaved, this, [&](const QByteArray &) {
            deepest = std::max(deepest, ++depth);
            // The write has failed by the time the receiver reads.
            SafeFile::WriteQueue::instance().waitFor(path.constData());
            xml.readProfileIndex(path);
            --depth;
        }, Qt::DirectConnection);
        SafeFile::setWriteFunction(fullDiskWrite);
        QVERIFY(switchInBackground(xml, path, 2, &page));
        SafeFile::setWriteFunction(nullptr);
        QCOMPARE(deepest, 1);
        QTRY_COMPARE(page.outcomes, QList<bool>{false});
        QCOMPARE(xml.readProfileIndex(path), 1);
    }

    // Saves still on their way are on disk once the store is flushed (as at
    // the program's exit) or destroyed.
    void pendingWritesFlushed_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("flushed") << false;
        QTest::newRow("store destroyed") << true;
    }
    void pendingWritesFlushed()
    {
        QFETCH(bool, destroy);
        std::unique_ptr<xmlInterface> xml(new xmlInterface);
        saveListener page;
        const QByteArray path = newProfileFile(*xml);
        closeGate();
        SafeFile::setWriteFunction(gatedWrite);
        QVERIFY(switchInBackground(*xml, path, 2, &page));
        QVERIFY(writerAtGate());
        std::thread opener([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            openGate();
        });
        if (destroy)
            xml.reset();
        else
            xml->flushWrites();
        // Read straight from the disk, no store in between.
        const QByteArray now = readAll(path);
        opener.join();
        QVERIFY(now.contains("profileIndex=\"2\""));
    }

    // A document built away from the store (a large macro import) is taken
    // in, written and read back, unless the file or the store's document of
    // it changed since it was built: then nothing of it is taken and the
    // change made meanwhile stays.
    void macroDraftTakenOnlyWhileTheFileStands_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("taken");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("a writer of the store") << "store" << false;
        QTest::newRow("another program") << "other program" << false;
        QTest::newRow("a batch open") << "batch" << false;
    }
    void macroDraftTakenOnlyWhileTheFileStands()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, taken);
        xmlInterface xml;
        saveListener page;
        const QString folder = m_dir.filePath(QStringLiteral("case%1").arg(++m_counter));
        QDir().mkpath(folder);
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/zelvikMacro.xml"));
        VERIFY_WRITE(xml.createXmlFile(path));
        VERIFY_WRITE(xml.addMacro(path, "1", "One"));
        QList<macroEventInfo> events;
        for (int i = 0; i < 200; ++i)
            events << macroEventRecord("key", 4, i % 2 == 0, 10, "A", QByteArray::number(i / 2).constData());
        std::shared_ptr<xmlInterface::macroDraft> draft;
        std::thread builder([&] { draft = xml.draftWithMacro(path, "2", "Imported", events); });
        builder.join();
        QVERIFY(draft);
        if (meanwhile == QLatin1String("store")) {
            VERIFY_WRITE(xml.addMacro(path, "3", "Meanwhile"));
        } else if (meanwhile == QLatin1String("other program")) {
            xmlInterface other;
            VERIFY_WRITE(other.addMacro(path, "3", "Meanwhile"));
        } else if (meanwhile == QLatin1String("batch")) {
            xml.beginBatch(path);
        }
        QCOMPARE(xml.commitDraftInBackground(path, draft, &page, page.callback()), taken);
        if (meanwhile == QLatin1String("batch"))
            QVERIFY(xml.endBatch(path));
        if (taken)
            QTRY_COMPARE(page.outcomes, QList<bool>{true});
        xml.flushWrites();
        // What a store that never saw the draft reads from the disk.
        xmlInterface fresh;
        QStringList names;
        for (const auto &macro : fresh.readMacroList(path))
            names << macro.second;
        QStringList expected{QStringLiteral("One")};
        if (taken)
            expected << QStringLiteral("Imported");
        if (meanwhile == QLatin1String("store") || meanwhile == QLatin1String("other program"))
            expected << QStringLiteral("Meanwhile");
        QCOMPARE(names, expected);
        QCOMPARE(fresh.readMacroItems(path, "2").size(), taken ? 200 : 0);
        if (taken)
            QCOMPARE(QByteArray(fresh.readMacroItems(path, "2").last().operateExplain), QByteArray("up"));
        // The store's own readers see the same.
        QCOMPARE(xml.readMacroList(path).size(), expected.size());
    }
};

QTEST_GUILESS_MAIN(tst_xmlBackgroundSave)
#include "tst_xmlBackgroundSave.moc"
