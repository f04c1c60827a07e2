#include "singleInstanceGuard.h"

#include <QDir>
#include <QSharedMemory>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

QString SingleInstanceGuard::userRuntimeDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/runtime-%1").arg(::getuid());
    QDir().mkpath(dir);
    return dir;
}

QString SingleInstanceGuard::serverPathFor(const QString &executableFileName)
{
    return userRuntimeDir() + QLatin1Char('/') + executableFileName;
}

bool SingleInstanceGuard::tryAcquire()
{
    if (m_lockFd >= 0)
        return true;

    const QByteArray lockPath = (userRuntimeDir() + QLatin1Char('/') + m_key + QStringLiteral(".lock")).toLocal8Bit();
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;   // no lock possible: do not keep the user from starting the program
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
