/*
 * Clears what a killed QSettings save leaves beside an ini file. removeFor first asks lockIsStale
 * whether any live process can still hold the lock, and only after unlinking it removes the
 * temporary copies whose names match. isOwnFile checks both steps with lstat, so links,
 * non-regular files and other users' files are never unlinked. A lock that is held, or that cannot
 * be judged, ends the sweep before any copy is touched.
 */
#include "core/settingsLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsLeftovers {

namespace {

// An owned regular file, never a link.
bool isOwnFile(const QString &path, off_t *size = nullptr)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if (size)
        *size = st.st_size;
    return true;
}

// QLockFile writes "<pid>\n<application name>\n<host name>\n..." into it.
bool lockIsStale(const QString &lockPath)
{
    off_t size = 0;
    if (!isOwnFile(lockPath, &size))
        return false;
    // An empty lock has no owner written into it, so nothing can hold it.
    if (size == 0)
        return true;
    QFile lock(lockPath);
    if (!lock.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = lock.read(4096).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0 || pid > INT_MAX || lines.size() < 3)
        return true; // not what QLockFile writes: nobody can hold it
    const QString host = QString::fromUtf8(lines.at(2).trimmed());
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false; // another machine's process, on a shared home
    if (pid == ::getpid())
        return false;
    // Signal 0 only probes the process. Only ESRCH (no such process) frees the lock; any other
    // failure, such as EPERM for another user's process, keeps it.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

QStringList removeFor(const QString &iniPath)
{
    QStringList removed;
    const QString lockPath = iniPath + QStringLiteral(".lock");
    // isSymLink is asked as well because exists() follows links and is false for a dangling one.
    if (QFileInfo(lockPath).exists() || QFileInfo(lockPath).isSymLink()) {
        if (!lockIsStale(lockPath))
            return removed;
        if (::unlink(QFile::encodeName(lockPath).constData()) != 0)
            return removed;
        removed.append(lockPath);
    }
    // QSaveFile's named temporary copy: six letters or digits after the name.
    const QFileInfo ini(iniPath);
    const QRegularExpression copyName(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                          .arg(QRegularExpression::escape(ini.fileName())));
    const QDir folder = ini.absoluteDir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!copyName.match(name).hasMatch())
            continue;
        const QString path = folder.filePath(name);
        if (isOwnFile(path) && ::unlink(QFile::encodeName(path).constData()) == 0)
            removed.append(path);
    }
    return removed;
}

} // namespace SettingsLeftovers
