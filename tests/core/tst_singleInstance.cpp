// Starts the real program (headless) on a private HOME and runtime folder and
// checks how several starts of it behave.

#include "tests/common/environmentSkip.h"

#include <QtTest>

#include <memory>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

class tst_SingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondStartRaisesFirstAndEnds();
    void killedCopyNeverBlocksNextStart();
    void twoQuickStartsMakeOneInstance();
    void autoUpHidesOnlyWithPreference_data();
    void autoUpHidesOnlyWithPreference();
    void earlierCrashIsReportedOnce();
    void runtimeFolderFallback_data();
    void runtimeFolderFallback();
    void lockIsNeverMadeThroughALink();
    void killedPreferencesSaveNeverDelaysNextStart();

private:
    // keepErrors: the copy's standard error is kept for the test (else forwarded).
    QProcess *start(const QStringList &args = {}, bool keepErrors = false);
    // A start without $XDG_RUNTIME_DIR, whose temporary folder is tempRoot.
    QProcess *startWithoutRuntimeDir(const QString &tempRoot);
    QString logText() const;
    int logCount(const QString &needle) const { return logText().count(needle); }
    bool waitForLog(const QString &needle, int count = 1, int timeoutMs = 15000) const;
    // Starts another copy, which must end with 1 (it found the running copy
    // and asked it for the window), and waits until the running copy has
    // logged the question: what the running copy's own start queued has run
    // by then.
    bool answeredAnotherStart();
    QString dataPath() const { return m_home->path() + QStringLiteral("/.local/share/zelvik"); }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_runtime;
    QList<QProcess *> m_processes;
    QString m_tempRoot;
    std::unique_ptr<QTemporaryDir> m_temp; // the starts' temporary folder, when set
};

static const QString kWindowCreated = QStringLiteral("Main window created");
static const QString kStartLine = QStringLiteral("Start collect log:");

void tst_SingleInstance::init()
{
    m_home.reset(new QTemporaryDir);
    m_runtime.reset(new QTemporaryDir);
    QFile::setPermissions(m_runtime->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void tst_SingleInstance::cleanup()
{
    for (QProcess *p : qAsConst(m_processes)) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
        delete p;
    }
    m_processes.clear();
}

QProcess *tst_SingleInstance::start(const QStringList &args, bool keepErrors)
{
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home->path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    if (!m_tempRoot.isEmpty()) {
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), m_tempRoot);
    } else if (m_temp) {
        env.insert(QStringLiteral("TMPDIR"), m_temp->path());
    }
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(keepErrors ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(APP_BINARY_DIR "/bin/zelvik"), args);
    m_processes.append(p);
    return p;
}

QProcess *tst_SingleInstance::startWithoutRuntimeDir(const QString &tempRoot)
{
    m_tempRoot = tempRoot;
    QProcess *p = start();
    m_tempRoot.clear();
    return p;
}

QString tst_SingleInstance::logText() const
{
    QString all;
    const QDir logs(dataPath() + QStringLiteral("/LogCollect"));
    for (const QString &name : logs.entryList({QStringLiteral("*_Log.txt")})) {
        QFile f(logs.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(f.readAll());
    }
    return all;
}

bool tst_SingleInstance::waitForLog(const QString &needle, int count, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (logCount(needle) >= count)
            return true;
        QTest::qWait(50);
    }
    return false;
}

bool tst_SingleInstance::answeredAnotherStart()
{
    const QString asked = QStringLiteral("Another start asked for the window");
    const int before = logCount(asked);
    QProcess *other = start();
    return other->waitForFinished(10000) && other->exitStatus() == QProcess::NormalExit && other->exitCode() == 1
           && waitForLog(asked, before + 1);
}

void tst_SingleInstance::secondStartRaisesFirstAndEnds()
{
    QProcess *first = start();
    QVERIFY(waitForLog(kWindowCreated));

    QProcess *second = start({QStringLiteral("--some-argument")}, true);
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 1);
    // The person who started it is told why nothing new opened.
    QVERIFY2(second->readAllStandardError().contains("already running: its window was brought to the front"),
             "the second start ended without a word");

    QVERIFY(waitForLog(QStringLiteral("Another start asked for the window")));
    // The second start built no window and no data manager of its own.
    QCOMPARE(logCount(kStartLine), 1);
    QCOMPARE(logCount(kWindowCreated), 1);
    QCOMPARE(first->state(), QProcess::Running);
}

void tst_SingleInstance::killedCopyNeverBlocksNextStart()
{
    QProcess *first = start();
    QVERIFY(waitForLog(kWindowCreated));
    first->kill();   // SIGKILL: no clean-up at all
    QVERIFY(first->waitForFinished(5000));

    QProcess *next = start();
    QVERIFY(waitForLog(kWindowCreated, 2));
    QCOMPARE(next->state(), QProcess::Running);

    // And the new copy is the one that answers later starts.
    QProcess *third = start();
    QVERIFY(third->waitForFinished(10000));
    QCOMPARE(third->exitCode(), 1);
    QVERIFY(waitForLog(QStringLiteral("Another start asked for the window")));
}

void tst_SingleInstance::twoQuickStartsMakeOneInstance()
{
    QProcess *a = start();
    QProcess *b = start();
    QVERIFY(waitForLog(kWindowCreated));
    // Whichever lost ends with 1; the winner keeps running.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000 && a->state() == QProcess::Running && b->state() == QProcess::Running)
        QTest::qWait(50);
    QProcess *loser = a->state() == QProcess::Running ? b : a;
    QProcess *winner = loser == a ? b : a;
    QVERIFY(loser->state() == QProcess::NotRunning || loser->waitForFinished(10000));
    QCOMPARE(loser->exitCode(), 1);
    // The winner goes on and answers later starts.
    QVERIFY(answeredAnotherStart());
    QCOMPARE(winner->state(), QProcess::Running);
    QCOMPARE(logCount(kWindowCreated), 1);
}

void tst_SingleInstance::autoUpHidesOnlyWithPreference_data()
{
    QTest::addColumn<QString>("preference");   // empty: key absent
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("on, --AutoUp") << "true" << QStringList{QStringLiteral("--AutoUp")} << true;
    QTest::newRow("on, AutoUp inside another word") << "true" << QStringList{QStringLiteral("x-AutoUp-y")} << true;
    QTest::newRow("on, wrong case") << "true" << QStringList{QStringLiteral("--autoup")} << false;
    QTest::newRow("on, no argument") << "true" << QStringList{} << false;
    QTest::newRow("off, --AutoUp") << "false" << QStringList{QStringLiteral("--AutoUp")} << false;
    // The first run writes the preference as on before the window decides.
    QTest::newRow("absent, --AutoUp") << "" << QStringList{QStringLiteral("--AutoUp")} << true;
}

void tst_SingleInstance::autoUpHidesOnlyWithPreference()
{
    QFETCH(QString, preference);
    QFETCH(QStringList, args);
    QFETCH(bool, hidden);
    if (!preference.isEmpty()) {
        QVERIFY(QDir().mkpath(dataPath() + QStringLiteral("/UserConfig")));
        QFile ini(dataPath() + QStringLiteral("/UserConfig/ZelvikConfig.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[AutoStart]\nisAutoStart=" + preference.toLatin1() + "\n");
    }
    start(args);
    QVERIFY(waitForLog(kWindowCreated));
    // The line follows the window on a loaded machine too: wait for it where
    // it is due; where it is not, until the copy has answered another start,
    // which it does only after its own start.
    if (hidden)
        QVERIFY(waitForLog(QStringLiteral("Started with the system:")));
    else
        QVERIFY(answeredAnotherStart());
    QCOMPARE(logCount(QStringLiteral("Started with the system:")), hidden ? 1 : 0);
}

void tst_SingleInstance::earlierCrashIsReportedOnce()
{
    QVERIFY(QDir().mkpath(dataPath() + QStringLiteral("/dump")));
    QFile marker(dataPath() + QStringLiteral("/dump/.unreported"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.write("2026_01_02_03_04_05.dmp");
    marker.close();

    QProcess *first = start();
    QVERIFY(waitForLog(QStringLiteral("The previous run crashed; dump 2026_01_02_03_04_05.dmp")));
    first->kill();
    QVERIFY(first->waitForFinished(5000));

    start();
    QVERIFY(waitForLog(kWindowCreated, 2));
    QVERIFY(answeredAnotherStart());
    QCOMPARE(logCount(QStringLiteral("The previous run crashed")), 1);
}

void tst_SingleInstance::runtimeFolderFallback_data()
{
    // What is at "<temp>/runtime-<uid>" before the first start.
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("told");
    QTest::newRow("nothing") << "" << true << "";
    QTest::newRow("another user's folder") << "nobody" << false << "belongs to another user";
    QTest::newRow("own folder open to all") << "0777" << false << "open to other users";
    QTest::newRow("link to an own folder") << "link" << false << "is not a folder";
}

void tst_SingleInstance::runtimeFolderFallback()
{
    QFETCH(QString, before);
    QFETCH(bool, trusted);
    QFETCH(QString, told);
    if (before == QLatin1String("nobody") && ::geteuid() != 0)
        SKIP_FOR_ENVIRONMENT("making a folder as another user needs root (runuser)");

    // A shared temporary folder, as /tmp is: every user may make entries.
    QTemporaryDir tempRoot;
    QVERIFY(tempRoot.isValid());
    QVERIFY(::chmod(QFile::encodeName(tempRoot.path()).constData(), 01777) == 0);
    const QString fallback = tempRoot.path() + QStringLiteral("/runtime-%1").arg(::geteuid());
    const passwd *me = ::getpwuid(::geteuid());
    QVERIFY(me);
    // Qt's own fallback ("runtime-<user name>") is taken by a file, so that
    // Qt gives up and the program's own fallback is the one judged.
    QFile qtFallback(tempRoot.path() + QStringLiteral("/runtime-") + QString::fromLocal8Bit(me->pw_name));
    QVERIFY(qtFallback.open(QIODevice::WriteOnly));
    qtFallback.close();
    const QString elsewhere = tempRoot.path() + QStringLiteral("/elsewhere");
    if (before == QLatin1String("nobody")) {
        QProcess mk;
        mk.start(QStringLiteral("runuser"), {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                           QStringLiteral("mkdir"), QStringLiteral("-m"), QStringLiteral("0777"), fallback});
        QVERIFY(mk.waitForFinished(10000));
        QCOMPARE(mk.exitCode(), 0);
    } else if (before == QLatin1String("0777")) {
        QVERIFY(QDir().mkdir(fallback));
        QVERIFY(::chmod(QFile::encodeName(fallback).constData(), 0777) == 0);
    } else if (before == QLatin1String("link")) {
        QVERIFY(QDir().mkdir(elsewhere));
        QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0700) == 0);
        QVERIFY(QFile::link(elsewhere, fallback));
    }

    QProcess *first = startWithoutRuntimeDir(tempRoot.path());
    QVERIFY(waitForLog(kWindowCreated));
    QCOMPARE(first->state(), QProcess::Running);

    if (trusted) {
        // Made private, and it carries the instance channel: a second start
        // reaches the first and ends.
        QFileInfo made(fallback);
        QVERIFY(made.isDir() && !made.isSymLink());
        QCOMPARE(int(made.permissions() & 0x0077), 0);
        QProcess *second = startWithoutRuntimeDir(tempRoot.path());
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 1);
        QVERIFY(waitForLog(QStringLiteral("Another start asked for the window")));
        return;
    }
    // Nothing of ours went into the folder, and the user is told why.
    const QString used = before == QLatin1String("link") ? elsewhere : fallback;
    QCOMPARE(QDir(used).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), QStringList());
    QVERIFY(waitForLog(told));
    QVERIFY(logText().contains(fallback));
}

void tst_SingleInstance::lockIsNeverMadeThroughALink()
{
    // A link where the lock goes, pointing where nothing is yet: following it
    // would create the file it points at.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.path() + QStringLiteral("/planted");
    QVERIFY(QFile::link(target, m_runtime->path() + QStringLiteral("/KestrovaneKeyboard1.0.lock")));

    QProcess *first = start();
    QVERIFY(waitForLog(kWindowCreated));
    QCOMPARE(first->state(), QProcess::Running);
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(waitForLog(QStringLiteral("lock")));
    QVERIFY(logText().contains(QStringLiteral("single-instance lock")));
}

// A start killed while Qt saves the preferences can leave Qt's lock empty
// (made, owner not yet written), which Qt itself calls stale only after 30 s.
// Twenty starts, each killed and leaving that lock behind: every next start
// shows its window in its usual time; and no start leaves scratch files in the temporary
// folder.
void tst_SingleInstance::killedPreferencesSaveNeverDelaysNextStart()
{
    m_temp.reset(new QTemporaryDir);
    QVERIFY(m_temp->isValid());
    const QString lock = dataPath() + QStringLiteral("/UserConfig/ZelvikConfig.ini.lock");
    // A lock Qt cannot read holds a start for 30 s: each start with the
    // planted lock must come well inside that of the first start's time
    // (which had none), however slow this machine is.
    qint64 firstStartMs = 0;
    for (int round = 1; round <= 20; ++round) {
        QElapsedTimer startTime;
        startTime.start();
        QProcess *copy = start();
        QVERIFY2(waitForLog(kWindowCreated, round, 180000), qPrintable(QStringLiteral("start %1").arg(round)));
        const qint64 ms = startTime.elapsed();
        if (round == 1)
            firstStartMs = ms;
        QVERIFY2(ms < firstStartMs + 20000,
                 qPrintable(QStringLiteral("start %1 took %2 ms, the first %3 ms").arg(round).arg(ms).arg(firstStartMs)));
        copy->kill();
        QVERIFY(copy->waitForFinished(5000));
        QFile planted(lock);
        QVERIFY(planted.open(QIODevice::WriteOnly));
    }
    // (Qt keeps the shared-memory block's key files there: not ours to judge.)
    QCOMPARE(QDir(m_temp->path()).entryList({QStringLiteral("zelvik*")}, QDir::AllEntries | QDir::Hidden), QStringList());
    m_temp.reset();
}

TEST_GUILESS_MAIN_TELLING_SKIPS(tst_SingleInstance)
#include "tst_singleInstance.moc"
