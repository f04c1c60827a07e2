// Starts the real program (headless, private HOME) with an emulated KBD70
// and MSE01 until its device page took both, and looks at what it left on
// the console and in the dated log: nothing on stdout, no debug lines unless
// QT_LOGGING_RULES asks for them.

#include <QtTest>

class tst_StartConsole : public QObject
{
    Q_OBJECT
private slots:
    void startWithDevices_data();
    void startWithDevices();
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
    QTemporaryDir home;
    QTemporaryDir runtime;
    QVERIFY(home.isValid() && runtime.isValid());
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
    QVERIFY(program.waitForFinished(-1));
    const QByteArray out = program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(err.contains("devices 2"), err.constData());

    QVERIFY2(out.isEmpty(), out.constData());

    const QDir logs(home.path() + QStringLiteral("/.local/share/zelvik/LogCollect"));
    const QStringList files = logs.entryList({QStringLiteral("*_Log.txt")});
    QCOMPARE(files.size(), 1);
    QFile file(logs.filePath(files.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    QVERIFY2(log.contains(QLatin1String("__Device list: 2 device(s)")), qPrintable(log));
    QCOMPARE(log.contains(QRegularExpression(QStringLiteral("^\\S+ \\S+ debug zelvik\\.\\w+__"),
                                             QRegularExpression::MultilineOption)),
             debugLines);
}

QTEST_GUILESS_MAIN(tst_StartConsole)

#include "tst_startConsole.moc"
