// Preference changes queued just before the application object goes away
// (a program that ends without running its event loop to the quit, or right
// after it): every change is in the file when the process has ended, and the
// process ends normally. The writer must not outlive the application: after
// it, Qt's shared settings state is torn down under a writer still saving.

#include "core/appPreferences.h"
#include "core/preferencesWriteQueue.h"

#include <QtTest>

namespace {

const char kChildFolder[] = "ZELVIK_PREFS_QUEUE_CHILD_FOLDER";
const char kChildChanges[] = "ZELVIK_PREFS_QUEUE_CHILD_CHANGES";
const char kChildHeld[] = "ZELVIK_PREFS_QUEUE_CHILD_HELD";

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The child: queues its changes and ends at once, the application object
// going out of scope. Held: the writer is kept busy by a change queued first
// until a wait for the writes lets it go.
int runChild()
{
    int argc = 1;
    char name[] = "child";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    appPreferences prefs(qEnvironmentVariable(kChildFolder));
    if (qEnvironmentVariableIsSet(kChildHeld)) {
        // Never freed: the writer may still wait on it when the process ends.
        auto *gate = new QSemaphore;
        preferencesWriteQueue::queue([gate] { gate->acquire(); return true; }, nullptr, {});
        preferencesWriteQueue::setWaitHook([gate] { gate->release(); });
    }
    const int changes = qEnvironmentVariableIntValue(kChildChanges);
    for (int i = 1; i <= changes; ++i)
        preferencesWriteQueue::queue([prefs, i]() mutable { return prefs.setTheme(i); }, &app, {});
    preferencesWriteQueue::queue([prefs]() mutable { return prefs.setLastVersion(QStringLiteral("9.9.9")); }, &app, {});
    return 0;
}

} // namespace

class tst_preferencesWriteQueue : public QObject
{
    Q_OBJECT
private slots:
    void savedWhenApplicationEnds_data();
    void savedWhenApplicationEnds();
};

void tst_preferencesWriteQueue::savedWhenApplicationEnds_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("changes");
    QTest::newRow("writer held by an earlier change") << true << 1;
    QTest::newRow("one change") << false << 1;
    QTest::newRow("many changes") << false << 40;
}

void tst_preferencesWriteQueue::savedWhenApplicationEnds()
{
    QFETCH(bool, held);
    QFETCH(int, changes);
    // A few rounds: without the wait, how far the writer got when the
    // process ended varies from run to run.
    for (int round = 0; round < 5; ++round) {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildFolder), folder.path());
        env.insert(QString::fromLatin1(kChildChanges), QString::number(changes));
        if (held)
            env.insert(QString::fromLatin1(kChildHeld), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QByteArray bytes = readAll(folder.filePath(appPreferences::fileName()));
        QVERIFY2(bytes.contains("selectThemeIndex=" + QByteArray::number(changes) + '\n'), bytes.constData());
        QVERIFY2(bytes.contains("VersionInfo=9.9.9\n"), bytes.constData());
    }
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildFolder))
        return runChild();
    QCoreApplication app(argc, argv);
    tst_preferencesWriteQueue test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preferencesWriteQueue.moc"
