/*
 * Saves files whole or not at all: it writes a uniquely named hidden temporary beside the target,
 * syncs it, checks its size and renames it over the target. A failed save removes the temporary
 * and, inside a registered data folder, sweeps leftovers of earlier crashed saves. Temporary files
 * and scratch folders carry the creating pid in their names, so the removal functions delete only
 * those of ended processes that this user owns. setAside renames a file out of the way under a
 * time-stamped name. The swept folders, the test write function and the sync switch are
 * process-wide globals read during each save.
 */
#include "platform/safeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace SafeFile {

namespace {

// Read once per writeAll call; nullptr means the real ::write is used.
std::atomic<WriteFunction> g_write{nullptr};
// Incremented for every temporary name tried, so two saves of one file in this process get
// different names even when pid and random part match.
std::atomic<unsigned> g_counter{0};
std::atomic<bool> g_sync{true};

// Gives "what: system text", e.g. "write: No space left on device".
QString systemError(const char *what, int err)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(err)));
}

// Loops because write may accept fewer bytes than asked: 10 bytes taken as 6 then 4 need two
// calls. EINTR retries the same remainder; an error or a zero-byte write stops the save with
// *error set.
bool writeAll(int fd, const char *data, size_t size, QString *error)
{
    WriteFunction write = g_write.load();
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write ? write(fd, data + done, size - done) : ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = systemError("write", errno);
            return false;
        }
        if (n == 0) {
            *error = QStringLiteral("write: nothing written");
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The folder and the file name of path ("." for a bare name).
void splitPath(const std::string &path, std::string *dir, std::string *name)
{
    // E.g. "/a/b.txt" gives "/a" and "b.txt", "/x" gives "/" and "x", and "dir/" gives "dir" with
    // an empty name, which writeFileOnce refuses.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        *dir = ".";
        *name = path;
    } else {
        *dir = slash == 0 ? std::string("/") : path.substr(0, slash);
        *name = path.substr(slash + 1);
    }
}

// Guards g_sweptFolders, which setSweptFolders replaces and inDataFolder copies.
QMutex g_sweptLock;
QStringList g_sweptFolders;

// True while a process with this number runs (or may: one we cannot signal).
bool processAlive(qint64 pid)
{
    // Numbers that do not fit pid_t count as ended, so their leftovers may go.
    if (pid <= 0 || pid > INT_MAX)
        return false;
    if (pid == ::getpid())
        return true;
    // Signal 0 only tests existence; EPERM means a process of another user has that number, so it
    // counts as alive and its files stay.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A file or folder (type S_IFREG or S_IFDIR) of this user, never a link.
bool isOwnEntry(const QString &path, mode_t type)
{
    struct stat st;
    // lstat, so a link matches neither type and is never removed through.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & S_IFMT) == type
        && st.st_uid == ::geteuid();
}

void removeLeftoversIn(const QString &folder, int depth, QStringList *removed)
{
    QDir dir(folder);
    // Hidden is needed because every temporary and scratch name starts with a dot.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue;
        qint64 pid = 0;
        if (entry.isDir()) {
            // A scratch folder of a live process, or any other folder, is descended into while
            // depth allows; depth 0 looks only at folder's own entries.
            if (isScratchFolderName(entry.fileName(), &pid) && !processAlive(pid)
                && isOwnEntry(entry.filePath(), S_IFDIR)) {
                // A scratch folder (ScratchFolder) of an ended process.
                if (QDir(entry.filePath()).removeRecursively())
                    removed->append(entry.filePath());
            } else if (depth > 0) {
                removeLeftoversIn(entry.filePath(), depth - 1, removed);
            }
            continue;
        }
        if (!isTemporaryName(entry.fileName(), &pid) || processAlive(pid))
            continue;
        const QByteArray path = QFile::encodeName(entry.filePath());
        // Type and ownership are checked with lstat right before unlink, not taken from the
        // listing.
        if (!isOwnEntry(entry.filePath(), S_IFREG))
            continue;
        if (::unlink(path.constData()) == 0)
            removed->append(entry.filePath());
    }
}

// After a failed save: the leftovers beside the file, when it lies in a
// data folder.
// Whether dir lies in one of the program's data folders (setSweptFolders).
bool inDataFolder(const std::string &dir)
{
    // The list is copied under the lock and compared after it is released, so the path work never
    // holds the lock.
    QStringList folders;
    {
        QMutexLocker lock(&g_sweptLock);
        folders = g_sweptFolders;
    }
    const QString folder = QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(dir)));
    for (const QString &root : qAsConst(folders)) {
        const QString clean = QDir::cleanPath(root);
        // The added slash keeps a sibling such as "/data2" from matching the root "/data".
        if (folder == clean || folder.startsWith(clean + QLatin1Char('/')))
            return true;
    }
    return false;
}

void sweepAfterFailure(const std::string &dir)
{
    // Depth 0: only the failed file's own folder is swept, not its sub-folders.
    if (inDataFolder(dir))
        removeLeftovers(QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(dir))), 0);
}

} // namespace

QString setAside(const QString &path, AsideNaming naming, QString *error)
{
    QString scratch;
    if (!error)
        error = &scratch;
    error->clear();
    const QByteArray from = QFile::encodeName(path);
    struct stat st;
    // lstat, so a link, even a dangling one, counts as something to move.
    if (path.isEmpty() || ::lstat(from.constData(), &st) != 0) {
        *error = QStringLiteral("nothing is there");
        return QString();
    }
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    // The first try uses the bare stamp and later ones add "-2", "-3" and so on, giving at most
    // 999 names for one stamp.
    for (int n = 1; n < 1000; ++n) {
        const QString when = n == 1 ? stamp : QStringLiteral("%1-%2").arg(stamp).arg(n);
        QString name;
        // BeforeSuffix falls back to the after-name form when the suffix or base is empty:
        // ".bashrc" has an empty complete base name and becomes ".bashrc-unreadable-<stamp>".
        if (naming == AsideNaming::AfterName || info.suffix().isEmpty() || info.completeBaseName().isEmpty())
            name = naming == AsideNaming::AfterName ? QStringLiteral("%1.corrupt-%2").arg(info.fileName(), when)
                                                   : QStringLiteral("%1-unreadable-%2").arg(info.fileName(), when);
        else
            name = QStringLiteral("%1-unreadable-%2.%3").arg(info.completeBaseName(), when, info.suffix());
        const QString target = info.dir().filePath(name);
        const QByteArray to = QFile::encodeName(target);
        struct stat taken;
        // An entry already at that name is skipped, since rename would replace it.
        if (::lstat(to.constData(), &taken) == 0)
            continue;
        if (::rename(from.constData(), to.constData()) != 0) {
            *error = systemError("rename", errno);
            return QString();
        }
        return target;
    }
    *error = QStringLiteral("no free name");
    return QString();
}

namespace {

// Whether fileName has the shape, whose first group is a process number.
bool matchesWithPid(const QRegularExpression &shape, const QString &fileName, qint64 *pid)
{
    const QRegularExpressionMatch m = shape.match(fileName);
    if (!m.hasMatch())
        return false;
    if (pid)
        *pid = m.captured(1).toLongLong();
    return true;
}

} // namespace

bool isTemporaryName(const QString &fileName, qint64 *pid)
{
    // E.g. ".notes.xml.1234.7.513.tmp" matches with pid 1234; a leading dot and at least one name
    // character are required.
    static const QRegularExpression shape(QStringLiteral("^\\..+\\.(\\d{1,10})\\.\\d{1,10}\\.\\d{1,5}\\.tmp$"));
    return matchesWithPid(shape, fileName, pid);
}

bool isScratchFolderName(const QString &fileName, qint64 *pid)
{
    static const QRegularExpression shape(QStringLiteral("^\\..+\\.(\\d{1,10})\\.\\d{1,10}\\.\\d{1,5}\\.scratch$"));
    return matchesWithPid(shape, fileName, pid);
}

QStringList removeLeftovers(const QString &folder, int depth)
{
    QStringList removed;
    if (!folder.isEmpty())
        removeLeftoversIn(folder, depth, &removed);
    return removed;
}

QStringList removeLeftoversOf(const QString &filePath)
{
    QStringList removed;
    const QFileInfo file(filePath);
    const QString prefix = QLatin1Char('.') + file.fileName() + QLatin1Char('.');
    const QDir folder = file.absoluteDir();
    // Files only, hidden included since every temporary name starts with a dot.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        qint64 pid = 0;
        // The prefix limits removal to temporaries of this one file, so other programs' files in
        // the shared folder stay.
        if (!name.startsWith(prefix) || !isTemporaryName(name, &pid) || processAlive(pid))
            continue;
        const QString path = folder.filePath(name);
        if (isOwnEntry(path, S_IFREG) && ::unlink(QFile::encodeName(path).constData()) == 0)
            removed.append(path);
    }
    return removed;
}

void setSweptFolders(const QStringList &folders)
{
    QMutexLocker lock(&g_sweptLock);
    g_sweptFolders = folders;
}

void setWriteFunction(WriteFunction function)
{
    g_write.store(function);
}

void setSyncToDisk(bool sync)
{
    g_sync.store(sync);
}

namespace {

bool writeFileOnce(const char *givenPath, const char *data, size_t size, QString *errorOut)
{
    QString scratch;
    QString *error = errorOut ? errorOut : &scratch;
    error->clear();
    if (!givenPath || !*givenPath) {
        *error = QStringLiteral("no file name");
        return false;
    }

    std::string path(givenPath);
    // Replace the target of a link, not the link.
    char resolved[PATH_MAX];
    struct stat old;
    // lstat first to detect a link; the save then targets the resolved path, so the link itself
    // survives.
    bool exists = ::lstat(givenPath, &old) == 0;
    if (exists && S_ISLNK(old.st_mode)) {
        if (::realpath(givenPath, resolved))
            path = resolved;
        exists = ::stat(path.c_str(), &old) == 0;
    }
    // A folder, device or other non-regular entry is refused rather than replaced by a file.
    if (exists && !S_ISREG(old.st_mode)) {
        *error = QStringLiteral("it is not a regular file");
        return false;
    }

    std::string dir, name;
    splitPath(path, &dir, &name);
    if (name.empty()) {
        *error = QStringLiteral("no file name");
        return false;
    }
    std::string temp;
    int fd = -1;
    // Decided once per save; it also sets the mode of the temporary below.
    const bool privateFiles = inDataFolder(dir);
    // O_EXCL makes a taken name fail with EEXIST, which only retries with a new counter and random
    // part; any other error ends the save, as do 100 taken names in a row.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[64];
        // E.g. pid 1234, counter 7 and random 513 give ".1234.7.513.tmp", the shape
        // isTemporaryName and the sweeps look for.
        std::snprintf(suffix, sizeof suffix, ".%ld.%u.%d.tmp", static_cast<long>(::getpid()), g_counter.fetch_add(1),
                      std::rand() & 0xffff);
        temp = dir + "/." + name + suffix;
        // The data folders' files are the user's alone; elsewhere (exports)
        // 0666 less the umask, as any new file of the program.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, privateFiles ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) {
            *error = systemError("create", errno);
            return false;
        }
    }
    if (fd < 0) {
        *error = QStringLiteral("create: no free temporary name");
        return false;
    }

    bool ok = true;
    // The new file takes the old one's permission bits, so replacing it keeps who may read it.
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) {
        // Keeping the old permissions matters less than keeping the data.
    }
    ok = writeAll(fd, data, size, error);
    // Synced before the size check and rename, so the data is on disk before it replaces the old
    // file.
    if (ok && g_sync.load() && ::fsync(fd) != 0) {
        *error = systemError("fsync", errno);
        ok = false;
    }
    // The size on disk must be what was written (nothing cut it short).
    struct stat written {};
    if (ok && (::fstat(fd, &written) != 0 || written.st_size != static_cast<off_t>(size))) {
        *error = QStringLiteral("the new file is %1 bytes, not %2").arg(written.st_size).arg(size);
        ok = false;
    }
    // close always runs; its error is reported only when nothing failed earlier, so the first
    // error is the one returned.
    if (::close(fd) != 0 && ok) {
        *error = systemError("close", errno);
        ok = false;
    }
    // rename within one folder replaces the target in one step: readers see the whole old file or
    // the whole new one.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        *error = systemError("rename", errno);
        ok = false;
    }
    // Every failure after creation removes the temporary, leaving the old file untouched.
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable (best effort).
    const int dirFd = g_sync.load() ? ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

} // namespace

bool writeFile(const char *path, const char *data, size_t size, QString *error)
{
    if (writeFileOnce(path, data, size, error))
        return true;
    // An empty path has no folder to sweep.
    if (path && *path) {
        // Room that saves cut short by a crash still hold may be what this
        // one lacked.
        std::string dir, name;
        splitPath(path, &dir, &name);
        sweepAfterFailure(dir);
    }
    return false;
}

bool writeFile(const QString &path, const QByteArray &data, QString *error)
{
    const QByteArray local = QFile::encodeName(path);
    // Encoded with the same file-name encoding that the rest of the save uses for paths.
    return writeFile(local.constData(), data.constData(), static_cast<size_t>(data.size()), error);
}

} // namespace SafeFile
