// The program's message handler and its categories: every level of every
// category lands in the dated log with its time, level and category, repeats
// are folded, warnings go on to stderr, and QT_LOGGING_RULES turns debug on.

#include "core/LogCollectClass.h"
#include "core/appLog.h"
#include "platform/log/logCategories.h"
#include "tests/common/logFileLines.h"

#include <QtTest>

namespace {

// Name of the environment variable that switches main into child mode; its value is the folder
// where the child opens its log.
const char *const kChildDir = "ZELVIK_TEST_APPLOG_CHILD";

// Finds one of the nine categories by name; qFatal aborts the whole run on a name not listed, so a
// data row with a misspelt category stops every later case too.
const QLoggingCategory &categoryNamed(const QByteArray &name)
{
    const QList<const QLoggingCategory *> all{&lcCore(), &lcPlatform(), &lcDevice(), &lcHid(), &lcLighting(),
                                              &lcMusic(), &lcUi(), &lcMacro(), &lcFirmware()};
    for (const QLoggingCategory *c : all) {
        if (name == c->categoryName())
            return *c;
    }
    qFatal("no category %s", name.constData());
}

// The rules check runs in a child: Qt reads QT_LOGGING_RULES once, when the
// application starts. It says one debug and one info line of zelvik.device.
int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    AppLog::install();
    LogCollectClass log;
    // A nonzero result from openLog ends the child with exit code 2, which rulesWidenDebug catches
    // when it compares the exit code with 0.
    if (log.openLog(qgetenv(kChildDir).constData(), true) != 0)
        return 2;
    AppLog::attach(&log);
    qCDebug(lcDevice) << "child debug line";
    qCInfo(lcDevice) << "child info line";
    // Detached before returning, so the handler is no longer attached to log by the time log is
    // destroyed.
    AppLog::detach(&log);
    return 0;
}

} // namespace

class tst_AppLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // First: lines said before any log is open wait for it.
    void earlyLinesWaitForTheLog();
    void everyLevelAndCategory_data();
    void everyLevelAndCategory();
    void repeatsAreFolded();
    void rulesWidenDebug_data();
    void rulesWidenDebug();
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
    // One log shared by every case: initTestCase opens it, and each later case reads the file it
    // keeps writing to.
    LogCollectClass m_log;
};

void tst_AppLog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AppLog::install();
    QVERIFY(AppLog::isInstalled());
    QCOMPARE(m_log.openLog(m_dir.path().toUtf8().constData(), true), 0);
}

void tst_AppLog::cleanupTestCase()
{
    // Detached here so the handler is no longer attached to m_log by the time the test object is
    // destroyed.
    AppLog::detach(&m_log);
}

void tst_AppLog::earlyLinesWaitForTheLog()
{
    qCInfo(lcCore) << "said before the log was open";
    // The line is held rather than written: the file stays empty until attach, which then writes
    // exactly that one line.
    QVERIFY(logFileLines(m_log.filePath()).isEmpty());
    AppLog::attach(&m_log);
    const QStringList lines = logFileLines(m_log.filePath());
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(QLatin1String(" info zelvik.core__said before the log was open")),
             qPrintable(lines.first()));
}

void tst_AppLog::everyLevelAndCategory_data()
{
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("level");
    const QList<QByteArray> categories{"zelvik.core",     "zelvik.platform", "zelvik.device",
                                       "zelvik.hid",      "zelvik.lighting", "zelvik.music",
                                       "zelvik.ui",       "zelvik.macro",    "zelvik.firmware"};
    const QList<QPair<int, QString>> levels{{QtDebugMsg, QStringLiteral("debug")},
                                            {QtInfoMsg, QStringLiteral("info")},
                                            {QtWarningMsg, QStringLiteral("warning")},
                                            {QtCriticalMsg, QStringLiteral("critical")}};
    // Nine categories times four levels gives 36 rows, each named like "zelvik.hid warning".
    for (const QByteArray &category : categories) {
        for (const auto &level : levels)
            QTest::addRow("%s %s", category.constData(), qPrintable(level.second)) << category << level.first << level.second;
    }
}

void tst_AppLog::everyLevelAndCategory()
{
    QFETCH(QByteArray, category);
    QFETCH(int, type);
    QFETCH(QString, level);
    AppLog::attach(&m_log);
    const QLoggingCategory &c = categoryNamed(category);
    const QString text = QStringLiteral("%1 line of %2").arg(level, QString::fromLatin1(category));
    const bool debugWas = c.isDebugEnabled();
    // Debug is off for these categories unless rules say otherwise, as the "default" row of
    // rulesWidenDebug shows. It is switched on for this one message and put back at once, so later
    // rows and cases see the former state.
    const_cast<QLoggingCategory &>(c).setEnabled(QtDebugMsg, true);
    // Warnings and worse reach the handler before ours (stderr in the
    // program): ignoreMessage fails the case when they do not.
    if (type >= QtWarningMsg && type != QtInfoMsg)
        QTest::ignoreMessage(QtMsgType(type), qPrintable(text));
    switch (type) {
    case QtDebugMsg:
        qCDebug(c).noquote() << text;
        break;
    case QtInfoMsg:
        qCInfo(c).noquote() << text;
        break;
    case QtWarningMsg:
        qCWarning(c).noquote() << text;
        break;
    default:
        qCCritical(c).noquote() << text;
        break;
    }
    const_cast<QLoggingCategory &>(c).setEnabled(QtDebugMsg, debugWas);

    const QStringList lines = logFileLines(m_log.filePath());
    QVERIFY(!lines.isEmpty());
    // Month and day carry no leading zero, while the time is zero-padded. Category and text go
    // through escape because the dots in names like zelvik.hid would otherwise match any
    // character.
    const QRegularExpression shape(QStringLiteral("^\\d{4}-[1-9]\\d?-[1-9]\\d? \\d\\d:\\d\\d:\\d\\d %1 %2__%3$")
                                       .arg(level, QRegularExpression::escape(QString::fromLatin1(category)),
                                            QRegularExpression::escape(text)));
    // Only the last line is checked, because the file also holds the lines of every earlier row.
    QVERIFY2(shape.match(lines.last()).hasMatch(), qPrintable(lines.last()));
}

void tst_AppLog::repeatsAreFolded()
{
    AppLog::attach(&m_log);
    // The count taken now lets mid(before) skip what earlier cases wrote.
    const int before = logFileLines(m_log.filePath()).size();
    for (int i = 0; i < 3; ++i)
        qCInfo(lcHid) << "the same line";
    qCInfo(lcHid) << "another line";
    // The same text at another level is a line of its own.
    QTest::ignoreMessage(QtWarningMsg, "another line");
    qCWarning(lcHid).noquote() << "another line";
    const QStringList lines = logFileLines(m_log.filePath()).mid(before);
    // The first line, one fold line for the two repeats written once a different line arrives,
    // then "another line" at info and again at warning: 4 lines.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(0).endsWith(QLatin1String(" info zelvik.hid__the same line")), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).endsWith(QLatin1String(" info zelvik.hid__the same line ... repeated 2 times")),
             qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).endsWith(QLatin1String(" info zelvik.hid__another line")), qPrintable(lines.at(2)));
    QVERIFY2(lines.at(3).endsWith(QLatin1String(" warning zelvik.hid__another line")), qPrintable(lines.at(3)));
}

void tst_AppLog::rulesWidenDebug_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("debugShown");
    QTest::newRow("default") << QString() << false;
    QTest::newRow("device debug on") << QStringLiteral("zelvik.device.debug=true") << true;
    QTest::newRow("all zelvik debug on") << QStringLiteral("zelvik.*.debug=true") << true;
    // A rule for zelvik.ui does not widen zelvik.device, so the child's debug line stays out.
    QTest::newRow("other category") << QStringLiteral("zelvik.ui.debug=true") << false;
}

void tst_AppLog::rulesWidenDebug()
{
    QFETCH(QString, rules);
    QFETCH(bool, debugShown);
    QTemporaryDir dir;
    // Rules files in these config folders could widen debug on their own, so both XDG folders
    // point to an empty folder and QT_LOGGING_CONF is removed.
    QTemporaryDir config;   // no rules file of the machine's
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildDir), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.path());
    env.remove(QStringLiteral("QT_LOGGING_CONF"));
    if (rules.isEmpty())
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
    else
        env.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    QProcess child;
    child.setProcessEnvironment(env);
    // The test starts its own executable again; with kChildDir set, main goes to runChild instead
    // of the tests.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(-1));
    QCOMPARE(child.exitCode(), 0);

    // The child opens a single log in the fresh folder, so exactly one file matching *_Log.txt
    // must appear.
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*_Log.txt")});
    QCOMPARE(files.size(), 1);
    const QString text = logFileLines(dir.filePath(files.first())).join(QLatin1Char('\n'));
    QVERIFY2(text.contains(QLatin1String(" info zelvik.device__child info line")), qPrintable(text));
    QCOMPARE(text.contains(QLatin1String(" debug zelvik.device__child debug line")), debugShown);
}

int main(int argc, char **argv)
{
    // Checked before any QCoreApplication exists, because runChild makes its own.
    if (qEnvironmentVariableIsSet(kChildDir))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    tst_AppLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appLog.moc"
