// A start whose runtime folder is refused (open to other users, or another
// user's) runs without checking for another copy: the main window tells the
// user so once, naming the folder and what to do, not only the log.

#include "platform/singleInstanceGuard.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

class tst_uncheckedStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refusedRuntimeFolderIsTold();

private:
    QTemporaryDir m_home;
    QTemporaryDir m_tempRoot;
};

void tst_uncheckedStart::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    DMainWidget::setExitFunction([](int) {});
}

void tst_uncheckedStart::refusedRuntimeFolderIsTold()
{
    // No session runtime folder: the fallback in the temporary folder, made
    // first by someone else and left open to all.
    QVERIFY(m_tempRoot.isValid());
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(m_tempRoot.path()));
    const passwd *me = ::getpwuid(::geteuid());
    QVERIFY(me);
    // Qt's own fallback ("runtime-<user name>") is taken by a file, so that
    // Qt gives up and the program's own fallback is the one judged.
    QFile qtFallback(m_tempRoot.path() + QStringLiteral("/runtime-") + QString::fromLocal8Bit(me->pw_name));
    QVERIFY(qtFallback.open(QIODevice::WriteOnly));
    qtFallback.close();
    const QString fallback = m_tempRoot.path() + QStringLiteral("/runtime-%1").arg(::geteuid());
    QVERIFY(QDir().mkdir(fallback));
    QVERIFY(::chmod(QFile::encodeName(fallback).constData(), 0777) == 0);

    SingleInstanceGuard guard(QStringLiteral("tst_uncheckedStart"));
    QVERIFY(guard.tryAcquire());
    QVERIFY(!guard.isHeld());

    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.toldNotices().filter(QStringLiteral("second start")).size(), 1);
    const QString told = window.toldNotices().filter(QStringLiteral("second start")).first();
    QVERIFY2(told.contains(fallback) && told.contains(QStringLiteral("chmod 700")), qPrintable(told));
    // Once: showing the window again says nothing more.
    window.hide();
    window.show();
    QCOMPARE(window.toldNotices().filter(QStringLiteral("second start")).size(), 1);
}

QTEST_MAIN(tst_uncheckedStart)
#include "tst_uncheckedStart.moc"
