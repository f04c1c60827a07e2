#include "core/LogCollectClass.h"
#include "platform/crashHandler.h"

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
    void dumpFolderThatCannotBeMadeStillDies_data();
    void dumpFolderThatCannotBeMadeStillDies();
};

enum class Crash { RaiseSegv, NullWrite, Abort, RaiseFpe, RaiseIll, RaiseBus };

// A real fault, not one the compiler or the sanitizers can see coming: the
// pointer is volatile, and UndefinedBehaviorSanitizer, which would stop the
// child at the null write, is off here.
__attribute__((no_sanitize_undefined)) static void crashNow(Crash how)
{
    switch (how) {
    case Crash::RaiseSegv: raise(SIGSEGV); break;
    case Crash::NullWrite: { volatile int *volatile p = nullptr; *p = 1; break; }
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

void tst_CrashHandler::dumpFolderThatCannotBeMadeStillDies_data()
{
    QTest::addColumn<QString>("blocked"); // made a regular file
    QTest::addColumn<QString>("appData"); // relative to the temporary folder
    QTest::newRow("dump folder is a file") << "dump" << "";
    QTest::newRow("application folder under a file") << "plain" << "plain/zelvik";
}

void tst_CrashHandler::dumpFolderThatCannotBeMadeStillDies()
{
    QFETCH(QString, blocked);
    QFETCH(QString, appData);
    QTemporaryDir dir;
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    const QString appDataPath = appData.isEmpty() ? dir.path() : dir.filePath(appData);
    QFile blocker(dir.filePath(blocked));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        CrashHandler::install();
        CrashHandler::setAppDataPath(appDataPath);
        crashNow(Crash::NullWrite);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGSEGV);
    QVERIFY(QFileInfo(dir.filePath(blocked)).isFile());

    // No dump, but the next start still tells the user, once.
    CrashHandler::setAppDataPath(appDataPath);
    const QString name = CrashHandler::takeUnreportedDump();
    QVERIFY2(name.endsWith(QStringLiteral(".dmp")), qPrintable(name));
    QVERIFY(CrashHandler::takeUnreportedDump().isEmpty());
    for (const QString &marker : CrashHandler::markerPaths())
        QVERIFY2(!QFileInfo::exists(marker) && !QFileInfo::exists(marker + QStringLiteral(".taken")),
                 qPrintable(marker));
}

QTEST_GUILESS_MAIN(tst_CrashHandler)
#include "tst_crashHandler.moc"
