#pragma once

// An X server of the test's own: Xvfb on a free display number (it picks one
// and tells it through -displayfd), no TCP, no compositing manager, stopped
// with the object. For tests that need what a real X server does (window
// shapes, what the screen shows), where the offscreen platform cannot tell.
//
//   int main(int argc, char **argv)
//   {
//       privateXServer x;
//       const bool haveX = x.start() && x.useForQt();   // before QApplication
//       QApplication app(argc, argv);
//       ...
//
// Header-only, POSIX.

#include <QByteArray>
#include <QString>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

class privateXServer
{
public:
    privateXServer() = default;
    privateXServer(const privateXServer &) = delete;
    privateXServer &operator=(const privateXServer &) = delete;
    ~privateXServer() { stop(); }

    // Starts Xvfb with one screen of the given size (24-bit colour). False,
    // with the reason in error(), when Xvfb is missing or does not come up
    // within 10 s. ZELVIK_TESTS_HIDE_XVFB=1 in the environment stands for a
    // machine without Xvfb (to see how the tests tell it).
    bool start(const QByteArray &screen = "1280x800x24")
    {
        const QString binary = qEnvironmentVariableIsSet("ZELVIK_TESTS_HIDE_XVFB")
                                   ? QString()
                                   : QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (binary.isEmpty()) {
            m_error = QStringLiteral("Xvfb is not installed");
            return false;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            m_error = QStringLiteral("no pipe");
            return false;
        }
        const QByteArray path = binary.toLocal8Bit();
        const QByteArray fdText = QByteArray::number(fds[1]);
        const char *argv[] = {path.constData(), "-displayfd", fdText.constData(), "-nolisten", "tcp",
                              "-screen", "0", screen.constData(), "-nocursor", nullptr};
        // The server ends with the test's main thread, also when the test
        // crashes, and holds none of the test's output: a crashed test is
        // told at once, not after the test runner's timeout.
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(fds[0]);
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, STDIN_FILENO);
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            execv(path.constData(), const_cast<char **>(argv));
            _exit(127);
        }
        ::close(fds[1]);
        if (m_pid < 0) {
            ::close(fds[0]);
            m_pid = -1;
            m_error = QStringLiteral("Xvfb does not start");
            return false;
        }
        // Xvfb writes its display number and a newline once it accepts clients.
        QByteArray number;
        pollfd p{fds[0], POLLIN, 0};
        while (!number.endsWith('\n') && poll(&p, 1, 10000) > 0) {
            char c;
            if (::read(fds[0], &c, 1) != 1)
                break;
            number += c;
        }
        ::close(fds[0]);
        if (!number.endsWith('\n')) {
            stop();
            m_error = QStringLiteral("Xvfb did not tell its display");
            return false;
        }
        m_display = ':' + number.trimmed();
        return true;
    }

    // Points DISPLAY at this server and makes Qt use X (xcb); call before the
    // application object is made.
    bool useForQt() const
    {
        if (m_display.isEmpty())
            return false;
        qputenv("DISPLAY", m_display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }

    void stop()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
    }

    QByteArray display() const { return m_display; }
    QString error() const { return m_error; }

private:
    pid_t m_pid = -1;
    QByteArray m_display;
    QString m_error;
};
