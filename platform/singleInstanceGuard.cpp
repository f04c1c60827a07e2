#include "platform/singleInstanceGuard.h"

#include "platform/runtimeFolder.h"
#include "platform/log/logCategories.h"

#include <QSharedMemory>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
QString g_lastProblem;

void tell(const QString &problem)
{
    g_lastProblem = problem;
    qCWarning(lcPlatform, "%s; this copy runs without checking for another one", qPrintable(problem));
}
} // namespace

QString SingleInstanceGuard::lastProblem()
{
    return g_lastProblem;
}

SingleInstanceGuard::SingleInstanceGuard(const QString &key)
    : m_key(key)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    delete m_memory;
    if (m_lockFd >= 0)
        ::close(m_lockFd);   // closing releases the flock
}

QString SingleInstanceGuard::userRuntimeDir(QString *problem)
{
    return RuntimeFolder::userRuntimeDir(problem);
}

QString SingleInstanceGuard::serverPathFor(const QString &executableFileName)
{
    const QString dir = userRuntimeDir();
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + executableFileName;
}

bool SingleInstanceGuard::tryAcquire()
{
    if (m_lockFd >= 0)
        return true;

    const QString dir = userRuntimeDir(&m_problem);
    if (dir.isEmpty()) {
        tell(m_problem);
        return true;   // no lock possible: do not keep the user from starting the program
    }
    const QByteArray lockPath = QFile::encodeName(dir + QLatin1Char('/') + m_key + QStringLiteral(".lock"));
    // Never through a link: the lock is made in our own folder or not at all.
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_problem = QStringLiteral("The single-instance lock %1 cannot be opened: %2")
                        .arg(QFile::decodeName(lockPath), QString::fromLocal8Bit(std::strerror(errno)));
        tell(m_problem);
        return true;   // no lock possible: do not keep the user from starting the program
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_lockFd = fd;

    // We own the guard, so a block that still exists belongs to a copy that
    // died without cleaning up: attaching and detaching the last user removes it.
    const QString memoryKey = QStringLiteral("%1-%2").arg(m_key).arg(::getuid());
    {
        QSharedMemory stale(memoryKey);
        if (stale.attach())
            stale.detach();
    }
    m_memory = new QSharedMemory(memoryKey);
    m_memory->create(1, QSharedMemory::ReadWrite);
    return true;
}
