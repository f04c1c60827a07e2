// Starts the real program (headless) on a private HOME and runtime folder and
// checks how several starts of it behave.

#include <QtTest>

#include <memory>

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

private:
    QProcess *start(const QStringList &args = {});
    QString logText() const;
    int logCount(const QString &needle) const { return logText().count(needle); }
    bool waitForLog(const QString &needle, int count = 1, int timeoutMs = 15000) const;
    QString dataPath() const { return m_home->path() + QStringLiteral("/.local/share/zelvik"); }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_runtime;
    QList<QProcess *> m_processes;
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

QProcess *tst_SingleInstance::start(const QStringList &args)
{
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home->path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(APP_BINARY_DIR "/bin/zelvik"), args);
    m_processes.append(p);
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

void tst_SingleInstance::secondStartRaisesFirstAndEnds()
{
    QProcess *first = start();
    QVERIFY(waitForLog(kWindowCreated));

    QProcess *second = start({QStringLiteral("--some-argument")});
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 1);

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
    QTest::qWait(300);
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
    // it is due; where it is not, give it the time it would have taken.
    if (hidden)
        QVERIFY(waitForLog(QStringLiteral("Started with the system:")));
    else
        QTest::qWait(300);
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
    QTest::qWait(300);
    QCOMPARE(logCount(QStringLiteral("The previous run crashed")), 1);
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleInstance.moc"
