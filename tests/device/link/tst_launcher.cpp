// Launching programs and files for the launch key function: programs start
// without a shell and with the whole path, other files open with the
// desktop's handler, and what cannot be launched reports failure.

#include "launcher.h"

#include <QDesktopServices>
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
};

void tst_launcher::programStartsWithoutShell()
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("my tool; touch injected"));
    QFile f(program);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    QVERIFY(launcher::launch(program));
    QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("started"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("injected"))));
    QVERIFY(!QFile::exists(QStringLiteral("injected")));
}

void tst_launcher::otherFilesOpenWithTheDesktop()
{
    urlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("notes with spaces.txt"));
    QFile f(document);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(launcher::launch(document));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(document)});
}

void tst_launcher::failures_data()
{
    QTest::addColumn<QString>("path");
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

QTEST_MAIN(tst_launcher)
#include "tst_launcher.moc"
