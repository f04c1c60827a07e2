#pragma once

// A Wayland compositor of the test's own: weston with its headless backend
// (no screen, no input devices), or on an X server of the test's own
// (onXDisplay(): weston's X11 backend, whose seat takes the X server's mouse
// and keyboard, so input can be given as a user gives it), on a socket in a
// private XDG_RUNTIME_DIR (mode 0700, as the protocol wants), stopped with
// the object and its folder removed. For tests of what happens under
// QT_QPA_PLATFORM=wayland, where a window's own move() does nothing and
// every pop-up is the compositor's.
//
//   int main(int argc, char **argv)
//   {
//       privateWaylandCompositor w;
//       const bool haveWayland = w.start() && w.useForQt();   // before QApplication
//       QApplication app(argc, argv);
//       ...
//
// Header-only, POSIX.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

class privateWaylandCompositor
{
public:
    privateWaylandCompositor() = default;
    privateWaylandCompositor(const privateWaylandCompositor &) = delete;
    privateWaylandCompositor &operator=(const privateWaylandCompositor &) = delete;
    ~privateWaylandCompositor() { stop(); }

    // The next start() runs weston as a client of this X server (see
    // privateXServer.h): its output is a window at the X screen's top left
    // corner, and click() presses the mouse through its seat.
    void onXDisplay(const QByteArray &display) { m_xDisplay = display; }

    // Starts weston with one output of the given size. False, with the reason
    // in error(), when weston or Qt's Wayland platform is missing, or weston
    // ends or does not open its socket within a minute. With `drawn` the
    // output is drawn (CPU renderer) and screenshot() can take pictures of it.
    bool start(int width = 1600, int height = 1000, bool drawn = false)
    {
        const QString binary = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (binary.isEmpty()) {
            m_error = QStringLiteral("weston is not installed (Debian: weston)");
            return false;
        }
        const QString plugin = QLibraryInfo::location(QLibraryInfo::PluginsPath)
                               + QStringLiteral("/platforms/libqwayland-generic.so");
        if (!QFileInfo::exists(plugin)) {
            m_error = QStringLiteral("Qt's Wayland platform is not installed (Debian: qtwayland5)");
            return false;
        }
        if (!m_runtimeDir.isValid() || ::chmod(QFile::encodeName(m_runtimeDir.path()).constData(), 0700) != 0) {
            m_error = QStringLiteral("no private runtime folder");
            return false;
        }
        m_socket = "wayland-test-" + QByteArray::number(::getpid());
        const QByteArray path = QFile::encodeName(binary);
        const QByteArray socketArg = "--socket=" + m_socket;
        const QByteArray widthArg = "--width=" + QByteArray::number(width);
        const QByteArray heightArg = "--height=" + QByteArray::number(height);
        const QByteArray logArg = "--log=" + QFile::encodeName(m_runtimeDir.filePath(QStringLiteral("weston.log")));
        const char *backend = m_xDisplay.isEmpty() ? "--backend=headless-backend.so" : "--backend=x11-backend.so";
        QVector<const char *> argv = {path.constData(), backend, "--no-config",
                                      "--idle-time=0", socketArg.constData(), widthArg.constData(),
                                      heightArg.constData(), logArg.constData()};
        if (drawn)
            argv << "--use-pixman" << "--debug";
        argv << nullptr;

        // weston reads its folder from the environment; the test's own
        // environment gets it too in useForQt().
        const QByteArray runtimeDir = QFile::encodeName(m_runtimeDir.path());
        QByteArray runtimeEntry = "XDG_RUNTIME_DIR=" + runtimeDir;
        QVector<char *> env;
        for (char **e = environ; *e; ++e)
            if (qstrncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0 && qstrncmp(*e, "WAYLAND_DISPLAY=", 16) != 0
                && qstrncmp(*e, "DISPLAY=", 8) != 0)
                env << *e;
        QByteArray displayEntry = "DISPLAY=" + m_xDisplay;
        env << runtimeEntry.data();
        if (!m_xDisplay.isEmpty())
            env << displayEntry.data();
        env << nullptr;

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        const int rc = posix_spawn(&m_pid, path.constData(), &actions, nullptr, const_cast<char **>(argv.data()),
                                   env.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            m_pid = -1;
            m_error = QStringLiteral("weston does not start");
            return false;
        }

        // The socket appears once weston listens; clients that connect before
        // it runs its loop wait for it.
        const QString socketPath = m_runtimeDir.filePath(QString::fromLocal8Bit(m_socket));
        QDeadlineTimer deadline(60000);
        while (!QFileInfo(socketPath).exists()) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                m_error = QStringLiteral("weston ended at start; its log: ") + log();
                return false;
            }
            if (deadline.hasExpired()) {
                stop();
                m_error = QStringLiteral("weston did not open its socket; its log: ") + log();
                return false;
            }
            QThread::msleep(20);
        }
        return true;
    }

    // Points XDG_RUNTIME_DIR and WAYLAND_DISPLAY at this compositor and makes
    // Qt use Wayland; call before the application object is made.
    bool useForQt() const
    {
        if (m_pid <= 0)
            return false;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeDir.path()));
        qputenv("WAYLAND_DISPLAY", m_socket);
        qputenv("QT_QPA_PLATFORM", "wayland");
        qunsetenv("DISPLAY");
        return true;
    }

    void stop()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
    }

    QByteArray socketName() const { return m_socket; }

    // A picture of the whole output, as the compositor shows it, written to
    // file (PNG); needs start(..., drawn) and weston-screenshooter. False
    // when no picture was taken.
    bool screenshot(const QString &file) const
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter"));
        if (m_pid <= 0 || tool.isEmpty())
            return false;
        QTemporaryDir into;
        QProcess shooter;
        shooter.setWorkingDirectory(into.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLocal8Bit(m_socket));
        shooter.setProcessEnvironment(env);
        shooter.start(tool, QStringList());
        if (!shooter.waitForFinished(30000) || shooter.exitCode() != 0)
            return false;
        const QStringList taken = QDir(into.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
        if (taken.isEmpty())
            return false;
        QFile::remove(file);
        return QFile::copy(QDir(into.path()).filePath(taken.first()), file);
    }
    QString error() const { return m_error; }

    // A press and release of the left mouse button at this point of the
    // output, through weston's seat as a user's click comes (xdotool on the
    // X server given to onXDisplay()). False when it could not be given.
    bool click(const QPoint &onOutput) const
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (m_pid <= 0 || m_xDisplay.isEmpty() || tool.isEmpty())
            return false;
        QProcess xdotool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(m_xDisplay));
        xdotool.setProcessEnvironment(env);
        xdotool.start(tool, {QStringLiteral("mousemove"), QString::number(onOutput.x()),
                             QString::number(onOutput.y()), QStringLiteral("click"), QStringLiteral("1")});
        return xdotool.waitForFinished(30000) && xdotool.exitStatus() == QProcess::NormalExit
               && xdotool.exitCode() == 0;
    }

    // What weston wrote (for a failure's message).
    QString log() const
    {
        QFile f(m_runtimeDir.filePath(QStringLiteral("weston.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(2000)) : QString();
    }

private:
    QTemporaryDir m_runtimeDir{QDir::tempPath() + QStringLiteral("/wayland-test-XXXXXX")};
    pid_t m_pid = -1;
    QByteArray m_socket;
    QByteArray m_xDisplay;
    QString m_error;
};
