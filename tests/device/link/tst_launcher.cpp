// Launching programs and files for the launch key function: programs start
// without a shell and with the whole path, other files open with the
// desktop's handler, and what cannot be launched reports failure.

#include "platform/launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class urlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class tst_launcher : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void programStartsWithoutShell();
    void otherFilesOpenWithTheDesktop();
    void failures_data();
    void failures();
    void desktopEntryCommand_data();
    void desktopEntryCommand();
    void desktopEntryStartsItsProgram();
    void desktopEntryFailures_data();
    void desktopEntryFailures();
};

void tst_launcher::programStartsWithoutShell()
{
    QTemporaryDir dir;
    // The name holds a blank and a semicolon. If the path went through a shell, the part after the
    // semicolon would run as its own command and create a file named injected.
    const QString program = dir.filePath(QStringLiteral("my tool; touch injected"));
    QFile f(program);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The script shows it ran by creating a file named started beside itself. It finds its own
    // folder from $0, since its working directory is not known.
    f.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
    f.close();
    // The owner's execute bit is set so the script can be run directly as a program.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    QVERIFY(launcher::launch(program));
    // QTRY_VERIFY polls until the file appears, since it is only written once the separate process
    // has run.
    QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("started"))));
    // A shell splitting the name at the semicolon would have created injected in either the
    // temporary folder or the current directory, so both must lack it.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("injected"))));
    QVERIFY(!QFile::exists(QStringLiteral("injected")));
}

void tst_launcher::otherFilesOpenWithTheDesktop()
{
    urlRecorder recorder;
    // Routing the file scheme to the recorder means the document is recorded rather than opened by
    // a real application.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    QTemporaryDir dir;
    // The blanks in the name check that the whole path reaches the handler as one local-file URL.
    const QString document = dir.filePath(QStringLiteral("notes with spaces.txt"));
    QFile f(document);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(launcher::launch(document));
    // The handler is removed before comparing, so no later file URL is sent to a recorder that
    // goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(document)});
}

void tst_launcher::failures_data()
{
    QTest::addColumn<QString>("path");
    // Each row must make launch return false: no path, only blanks, a path to nothing, and a
    // command line with arguments, which is not taken as one program path.
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral("   ");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/program");
    QTest::newRow("command line") << QStringLiteral("ls -l /");
}

void tst_launcher::failures()
{
    QFETCH(QString, path);
    QVERIFY(!launcher::launch(path));
}

void tst_launcher::desktopEntryCommand_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("command");
    // Each row gives an Exec value and the argument list expected with name Editor, icon ed and
    // entry file /x/e.desktop. %U and %F with no files drop out, %c becomes the name, %k the entry
    // file and %% a literal percent.
    QTest::newRow("plain") << "gedit %U" << QStringList{"gedit"};
    QTest::newRow("quoted blanks") << "\"/opt/my app/run\" --flag \"a b\"" << QStringList{"/opt/my app/run", "--flag", "a b"};
    // Inside double quotes, backslash-quote becomes a plain quote and backslash-dollar a plain
    // dollar sign, so no variable is expanded.
    QTest::newRow("escapes in quotes") << "sh -c \"echo \\\"hi\\\" \\$HOME\"" << QStringList{"sh", "-c", "echo \"hi\" $HOME"};
    QTest::newRow("percent and name") << "tool --title=%c 100%% %k" << QStringList{"tool", "--title=Editor", "100%", "/x/e.desktop"};
    // %i expands to two arguments, --icon and then the icon name, while %F with no files vanishes.
    QTest::newRow("icon") << "tool %i %F" << QStringList{"tool", "--icon", "ed"};
    QTest::newRow("semicolon stays a character") << "tool a;b" << QStringList{"tool", "a;b"};
    QTest::newRow("empty quoted word") << "tool \"\"" << QStringList{"tool", ""};
    // An empty list is how a line that cannot be parsed is reported, as with an empty Exec.
    QTest::newRow("unclosed quote") << "tool \"a" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void tst_launcher::desktopEntryCommand()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, command);
    QCOMPARE(launcher::desktopEntryCommand(exec, QStringLiteral("Editor"), QStringLiteral("ed"), QStringLiteral("/x/e.desktop")),
             command);
}

void tst_launcher::desktopEntryStartsItsProgram()
{
    QTemporaryDir dir;
    // The folder name has a semicolon, blanks and quotes, so the Exec quoting must carry every one
    // of these characters through unchanged.
    const QString folder = dir.filePath(QStringLiteral("a; b \"c\""));
    QVERIFY(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/my tool");
    QFile f(program);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The script writes each argument followed by a bar into started, so the output shows exactly
    // how the Exec line was split into arguments.
    f.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/started\"\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    QFile entry(dir.filePath(QStringLiteral("tool.desktop")));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    QString quoted = program;
    // Inside a quoted Exec value a double quote must be escaped with a backslash before it is
    // written into the entry.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    // The action group has its own Exec. Only the Desktop Entry group's Exec may run; /bin/false
    // would write no started file.
    entry.write(("[Desktop Entry]\nType=Application\nName=Tool\nExec=\"" + quoted + "\" one \"two words\" %U\n"
                 "[Desktop Action x]\nExec=/bin/false\n").toUtf8());
    entry.close();
    QVERIFY(launcher::launch(entry.fileName()));
    const QString started = folder + QStringLiteral("/started");
    // The test waits for a non-empty file because the shell's redirect creates started before
    // printf has written into it.
    QTRY_VERIFY(QFile::exists(started) && QFileInfo(started).size() > 0);
    QFile out(started);
    QVERIFY(out.open(QIODevice::ReadOnly));
    // The quoted pair stays one argument, and %U adds nothing when no URLs are given.
    QCOMPARE(out.readAll(), QByteArray("one|two words|"));
}

void tst_launcher::desktopEntryFailures_data()
{
    QTest::addColumn<QByteArray>("entry");
    // Every row is an entry that launch must refuse: wrong type, no Exec, a missing program path,
    // a command not found on PATH, an unclosed quote, and bytes that are not a text entry.
    QTest::newRow("not an application") << QByteArray("[Desktop Entry]\nType=Directory\nName=x\n");
    QTest::newRow("no exec") << QByteArray("[Desktop Entry]\nType=Application\nName=x\n");
    QTest::newRow("program missing") << QByteArray("[Desktop Entry]\nType=Application\nExec=/nonexistent/tool\n");
    QTest::newRow("not in PATH") << QByteArray("[Desktop Entry]\nType=Application\nExec=no-such-tool-here %f\n");
    QTest::newRow("unclosed quote") << QByteArray("[Desktop Entry]\nType=Application\nExec=\"/bin/true\n");
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x01\x02\x00\x00garbage");
}

void tst_launcher::desktopEntryFailures()
{
    QFETCH(QByteArray, entry);
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("bad.desktop")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(entry);
    f.close();
    QVERIFY(!launcher::launch(f.fileName()));
}

QTEST_MAIN(tst_launcher)
#include "tst_launcher.moc"
