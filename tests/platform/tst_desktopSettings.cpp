// Opening the desktop's keyboard or mouse settings: the running desktop's
// program from PATH, started on its own (the call returns while it runs),
// and nothing when the desktop has none.

#include "platform/desktopSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// The tests steer desktopSettings through two environment variables, PATH and XDG_CURRENT_DESKTOP.
// Each case may overwrite them, and cleanup puts back the values read when the object was built.
// candidatesByDesktop checks only the first command of the list for a desktop string and a panel,
// where an empty list compares as an empty string. The other cases make PATH just the private
// m_bin folder, so only the scripts that fake writes there can be found. Each script records its
// pid and arguments in a file named "ran" beside itself, then keeps running.
class tst_desktopSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup();
    void candidatesByDesktop_data();
    void candidatesByDesktop();
    void startsTheFirstFoundDetached();
    void noneOnAnUnknownDesktop();

private:
    // A fake settings program that writes its pid and arguments, then sleeps.
    void fake(const QString &name);

    QTemporaryDir m_bin;
    QByteArray m_path = qgetenv("PATH");
    QByteArray m_desktop = qgetenv("XDG_CURRENT_DESKTOP");
};

void tst_desktopSettings::cleanup()
{
    qputenv("PATH", m_path);
    qputenv("XDG_CURRENT_DESKTOP", m_desktop);
}

void tst_desktopSettings::fake(const QString &name)
{
    QFile f(m_bin.filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\necho \"$$ $*\" > \"${0%/*}/ran\"\nexec /bin/sleep 30\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

void tst_desktopSettings::candidatesByDesktop_data()
{
    QTest::addColumn<QString>("desktops");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("first");
    QTest::newRow("GNOME keyboard") << "GNOME" << int(desktopSettings::Keyboard) << "gnome-control-center keyboard";
    QTest::newRow("ubuntu:GNOME mouse") << "ubuntu:GNOME" << int(desktopSettings::Mouse) << "gnome-control-center mouse";
    QTest::newRow("KDE keyboard") << "KDE" << int(desktopSettings::Keyboard) << "systemsettings kcm_keyboard";
    QTest::newRow("XFCE mouse") << "XFCE" << int(desktopSettings::Mouse) << "xfce4-mouse-settings";
    QTest::newRow("MATE keyboard") << "MATE" << int(desktopSettings::Keyboard) << "mate-keyboard-properties";
    QTest::newRow("Cinnamon") << "X-Cinnamon" << int(desktopSettings::Keyboard) << "cinnamon-settings keyboard";
    QTest::newRow("LXQt") << "LXQt" << int(desktopSettings::Mouse) << "lxqt-config-input";
    QTest::newRow("unknown") << "Foo" << int(desktopSettings::Keyboard) << "";
    QTest::newRow("unset") << "" << int(desktopSettings::Keyboard) << "";
}

void tst_desktopSettings::candidatesByDesktop()
{
    QFETCH(QString, desktops);
    QFETCH(int, panel);
    QFETCH(QString, first);
    const QList<desktopSettings::command> list = desktopSettings::candidates(desktopSettings::Panel(panel), desktops);
    // The program and its arguments are joined by single spaces, for example "gnome-control-center
    // keyboard".
    QCOMPARE(list.isEmpty() ? QString() : (QStringList{list.first().program} + list.first().arguments).join(' '), first);
}

void tst_desktopSettings::startsTheFirstFoundDetached()
{
    // KDE's first candidate is missing; the second one is found and started.
    fake(QStringLiteral("systemsettings5"));
    qputenv("PATH", m_bin.path().toLocal8Bit());
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    QString started;
    QVERIFY(desktopSettings::open(desktopSettings::Mouse, &started));
    QVERIFY(started.endsWith(QStringLiteral("systemsettings5 kcm_mouse")));
    const QString ran = m_bin.filePath(QStringLiteral("ran"));
    // The program was started detached, so the file is polled for; the file can exist before echo
    // has written to it, hence the size check.
    QTRY_VERIFY(QFile::exists(ran) && QFileInfo(ran).size() > 0);
    QFile f(ran);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> words = f.readAll().trimmed().split(' ');
    QCOMPARE(words.value(1), QByteArray("kcm_mouse"));
    // The call came back while the program still runs.
    const pid_t pid = pid_t(words.value(0).toLongLong());
    QVERIFY(pid > 0);
    // Signal 0 is never delivered, and a result of 0 only means the process still exists.
    QCOMPARE(::kill(pid, 0), 0);
    ::kill(pid, SIGTERM);
}

void tst_desktopSettings::noneOnAnUnknownDesktop()
{
    fake(QStringLiteral("gnome-control-center"));
    qputenv("PATH", m_bin.path().toLocal8Bit());
    qputenv("XDG_CURRENT_DESKTOP", "SomethingElse");
    // This desktop has no candidates, even though gnome-control-center is found on PATH.
    QVERIFY(!desktopSettings::open(desktopSettings::Keyboard));
    // The desktop's program is not installed.
    qputenv("XDG_CURRENT_DESKTOP", "XFCE");
    // XFCE has candidates, but PATH holds only the fake gnome-control-center.
    QVERIFY(!desktopSettings::open(desktopSettings::Keyboard));
}

QTEST_GUILESS_MAIN(tst_desktopSettings)
#include "tst_desktopSettings.moc"
