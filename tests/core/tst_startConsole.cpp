// Starts the real program (headless, private HOME) with an emulated KBD70
// and MSE01 until its device page took both, and looks at what it left on
// the console and in the dated log: nothing on stdout, no debug lines unless
// QT_LOGGING_RULES asks for them, and no info line of a category the rules
// turn off.

#include <QtTest>

namespace {

struct startResult
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QStringList logFiles;
    QString log;   // the first log file's text
};

// One start of the program with rules as QT_LOGGING_RULES (none when empty).
startResult startWithDevices(const QString &rules)
{
    startResult result;
    QTemporaryDir home;
    QTemporaryDir runtime;
    if (!home.isValid() || !runtime.isValid())
        return result;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.path() + QStringLiteral("/.config"));
    env.remove(QStringLiteral("QT_LOGGING_CONF"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(APP_BINARY_DIR "/lib/libzelvik-hidemu.so"));
    env.insert(QStringLiteral("ZELVIK_HIDEMU_PLUG"), QStringLiteral("KBD70,MSE01"));
    // Ends the program once its device page took its first device list.
    env.insert(QStringLiteral("ZELVIK_EXIT_AFTER_DEVICES"), QStringLiteral("1"));
    if (rules.isEmpty())
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
    else
        env.insert(QStringLiteral("QT_LOGGING_RULES"), rules);

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(APP_BINARY_DIR "/bin/zelvik"), QStringList());
    if (!program.waitForFinished(-1))
        return result;
    result.status = program.exitStatus();
    result.exitCode = program.exitCode();
    result.out = program.readAllStandardOutput();
    result.err = program.readAllStandardError();

    const QDir logs(home.path() + QStringLiteral("/.local/share/zelvik/LogCollect"));
    result.logFiles = logs.entryList({QStringLiteral("*_Log.txt")});
    if (!result.logFiles.isEmpty()) {
        QFile file(logs.filePath(result.logFiles.first()));
        if (file.open(QIODevice::ReadOnly))
            result.log = QString::fromUtf8(file.readAll());
    }
    return result;
}

// Whether the log holds a line of that level and category ("info", "zelvik.ui").
bool hasLine(const QString &log, const QString &level, const QString &category)
{
    return log.contains(QRegularExpression(
        QStringLiteral("^\\S+ \\S+ %1 %2__").arg(level, QRegularExpression::escape(category)),
        QRegularExpression::MultilineOption));
}

} // namespace

class tst_StartConsole : public QObject
{
    Q_OBJECT
private slots:
    void startWithDevices_data();
    void startWithDevices();
    void rulesTurnCategoriesOff_data();
    void rulesTurnCategoriesOff();
};

void tst_StartConsole::startWithDevices_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("debugLines");
    QTest::newRow("default") << QString() << false;
    QTest::newRow("zelvik debug on") << QStringLiteral("zelvik.*.debug=true") << true;
}

void tst_StartConsole::startWithDevices()
{
    QFETCH(QString, rules);
    QFETCH(bool, debugLines);
    const startResult start = ::startWithDevices(rules);
    QCOMPARE(start.status, QProcess::NormalExit);
    QCOMPARE(start.exitCode, 0);
    QVERIFY2(start.err.contains("devices 2"), start.err.constData());

    QVERIFY2(start.out.isEmpty(), start.out.constData());

    QCOMPARE(start.logFiles.size(), 1);
    const QString &log = start.log;
    QVERIFY2(log.contains(QLatin1String("__Device list: 2 device(s)")), qPrintable(log));
    QCOMPARE(log.contains(QRegularExpression(QStringLiteral("^\\S+ \\S+ debug zelvik\\.\\w+__"),
                                             QRegularExpression::MultilineOption)),
             debugLines);
}

void tst_StartConsole::rulesTurnCategoriesOff_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("silent");   // categories without an info line
    QTest::addColumn<QStringList>("heard");    // categories with one
    const QString core = QStringLiteral("zelvik.core");
    const QString ui = QStringLiteral("zelvik.ui");
    const QString device = QStringLiteral("zelvik.device");
    QTest::newRow("default") << QString() << QStringList() << QStringList{core, ui, device};
    QTest::newRow("every info line off") << QStringLiteral("zelvik.*.info=false") << QStringList{core, ui, device}
                                         << QStringList();
    QTest::newRow("core off") << QStringLiteral("zelvik.core.info=false") << QStringList{core}
                              << QStringList{ui, device};
    QTest::newRow("ui off") << QStringLiteral("zelvik.ui.info=false") << QStringList{ui} << QStringList{core, device};
    QTest::newRow("device off") << QStringLiteral("zelvik.device.info=false") << QStringList{device}
                                << QStringList{core, ui};
}

// What a start with two devices writes to the log file, category by
// category, as the rules have it.
void tst_StartConsole::rulesTurnCategoriesOff()
{
    QFETCH(QString, rules);
    QFETCH(QStringList, silent);
    QFETCH(QStringList, heard);
    const startResult start = ::startWithDevices(rules);
    // Ended as asked, once the device page took both devices.
    QVERIFY2(start.status == QProcess::NormalExit && start.exitCode == 0 && start.err.contains("devices 2"),
             start.err.constData());
    const QString &log = start.log;
    for (const QString &category : silent)
        QVERIFY2(!hasLine(log, QStringLiteral("info"), category), qPrintable(category + QLatin1Char('\n') + log));
    for (const QString &category : heard)
        QVERIFY2(hasLine(log, QStringLiteral("info"), category), qPrintable(category + QLatin1Char('\n') + log));
    if (rules == QLatin1String("zelvik.*.info=false"))
        QVERIFY2(!log.contains(QRegularExpression(QStringLiteral("^\\S+ \\S+ info zelvik\\."),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_StartConsole)

#include "tst_startConsole.moc"
