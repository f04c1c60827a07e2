#include "LogCollectClass.h"
#include "crashHandler.h"

#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Each case forks a child that installs the handler, logs a line and dies; the
// parent checks what the child left behind.
class tst_CrashHandler : public QObject
{
    Q_OBJECT
private slots:
    void leavesOneDumpAndDiesBySignal_data();
    void leavesOneDumpAndDiesBySignal();
    void dumpFolderThatCannotBeMadeStillDies();
};

enum class Crash { RaiseSegv, NullWrite, Abort, RaiseFpe, RaiseIll, RaiseBus };

static void crashNow(Crash how)
{
    switch (how) {
    case Crash::RaiseSegv: raise(SIGSEGV); break;
    case Crash::NullWrite: { volatile int *p = nullptr; *p = 1; break; }
    case Crash::Abort: abort();
    case Crash::RaiseFpe: raise(SIGFPE); break;
    case Crash::RaiseIll: raise(SIGILL); break;
    case Crash::RaiseBus: raise(SIGBUS); break;
    }
    _exit(3);   // not reached when the crash works
}

void tst_CrashHandler::leavesOneDumpAndDiesBySignal_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("signal");
    QTest::newRow("raise SIGSEGV") << int(Crash::RaiseSegv) << SIGSEGV;
    QTest::newRow("null pointer write") << int(Crash::NullWrite) << SIGSEGV;
    QTest::newRow("abort") << int(Crash::Abort) << SIGABRT;
    QTest::newRow("raise SIGFPE") << int(Crash::RaiseFpe) << SIGFPE;
    QTest::newRow("raise SIGILL") << int(Crash::RaiseIll) << SIGILL;
    QTest::newRow("raise SIGBUS") << int(Crash::RaiseBus) << SIGBUS;
}

void tst_CrashHandler::leavesOneDumpAndDiesBySignal()
{
    QFETCH(int, how);
    QFETCH(int, signal);
    QTemporaryDir appData;
    const QString logDir = appData.path() + QStringLiteral("/LogCollect");
    QVERIFY(QDir().mkpath(logDir));

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        CrashHandler::install();
        CrashHandler::setAppDataPath(appData.path());
        LogCollectClass log;
        log.openLog(logDir.toUtf8().constData(), true);
        log.writeLine("last line before the crash");
        crashNow(Crash(how));
    }

    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status), "the child must die by its signal");
    QCOMPARE(WTERMSIG(status), signal);

    const QDir dumps(appData.path() + QStringLiteral("/dump"));
    const QStringList files = dumps.entryList({QStringLiteral("*.dmp")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.dmp$"))
                 .match(files.first()).hasMatch(), qPrintable(files.first()));
    // The name is the local time of the crash, to the second.
    const QDateTime named = QDateTime::fromString(files.first().left(19), QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    QVERIFY(qAbs(named.secsTo(QDateTime::currentDateTime())) < 60);

    QFile dump(dumps.filePath(files.first()));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QByteArray content = dump.readAll();
    QVERIFY(content.contains("signal: " + QByteArray::number(signal)));
    QVERIFY(content.contains("backtrace:"));
    QVERIFY(content.contains("memory map:"));
    QVERIFY(content.contains("tst_crashHandler"));   // the binary shows in the map

    const QStringList logs = QDir(logDir).entryList({QStringLiteral("*_Log.txt")});
    QCOMPARE(logs.size(), 1);
    QFile log(logDir + QLatin1Char('/') + logs.first());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().trimmed().endsWith("__last line before the crash"));

    // The next start learns of the crash once.
    CrashHandler::setAppDataPath(appData.path());
    QCOMPARE(CrashHandler::takeUnreportedDump(), files.first());
    QVERIFY(CrashHandler::takeUnreportedDump().isEmpty());
}

void tst_CrashHandler::dumpFolderThatCannotBeMadeStillDies()
{
    QTemporaryDir appData;
    // A file where the dump folder should go.
    QFile blocker(appData.path() + QStringLiteral("/dump"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        CrashHandler::install();
        CrashHandler::setAppDataPath(appData.path());
        crashNow(Crash::NullWrite);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGSEGV);
    QVERIFY(QFileInfo(appData.path() + QStringLiteral("/dump")).isFile());
}

QTEST_GUILESS_MAIN(tst_CrashHandler)
#include "tst_crashHandler.moc"
