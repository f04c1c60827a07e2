/*
 * Replaces a file whole. The bytes go to a new hidden file beside the target; it is written in
 * full, fsynced when g_sync is on, closed, checked for its size, and only then renamed over the
 * target. The rename happens within one folder, so a reader sees the old file or the whole new
 * one, never a part. g_write replaces the write call and g_sync turns the fsyncs off; both are
 * atomics, so they may be set from another thread.
 */
#include "safeFile.h"

#include <QFile>

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace SafeFile {

namespace {

// Null means the plain ::write is used.
std::atomic<WriteFunction> g_write{nullptr};
// Goes into each temporary name, so writes from several threads of one process try different
// names.
std::atomic<unsigned> g_counter{0};
std::atomic<bool> g_sync{true};

QString systemError(const char *what, int err)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(err)));
}

bool writeAll(int fd, const char *data, size_t size, QString *error)
{
    WriteFunction write = g_write.load();
    size_t done = 0;
    // The loop is needed because write may take fewer bytes than asked. EINTR retries the call,
    // and a zero return counts as an error, so the loop cannot spin without progress.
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
    // "/a/b.ini" gives "/a" and "b.ini", "/x" gives "/" and "x", and "dir/" gives an empty name,
    // which the caller refuses.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        *dir = ".";
        *name = path;
    } else {
        *dir = slash == 0 ? std::string("/") : path.substr(0, slash);
        *name = path.substr(slash + 1);
    }
}

} // namespace

void setWriteFunction(WriteFunction function)
{
    g_write.store(function);
}

void setSyncToDisk(bool sync)
{
    g_sync.store(sync);
}

bool writeFile(const char *givenPath, const char *data, size_t size, QString *errorOut)
{
    QString scratch;
    // With no errorOut, messages go to scratch, so every step below can write *error.
    QString *error = errorOut ? errorOut : &scratch;
    error->clear();
    if (!givenPath || !*givenPath) {
        *error = QStringLiteral("no file name");
        return false;
    }

    std::string path(givenPath);
    // Replace the target of a link, not the link.
    char resolved[PATH_MAX];
    struct stat lst;
    // When realpath fails, as for a dangling link, path stays the link itself, and the rename
    // below replaces the link.
    if (::lstat(givenPath, &lst) == 0 && S_ISLNK(lst.st_mode) && ::realpath(givenPath, resolved))
        path = resolved;

    struct stat old;
    const bool exists = ::stat(path.c_str(), &old) == 0;
    // Folders, devices and the like are refused before any temporary file is made.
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
    // For "cfg.ini" the temporary is ".cfg.ini.<pid>.<counter>.<random>.tmp". With O_EXCL a taken
    // name fails with EEXIST and the next name is tried, up to 100 tries; any other error stops at
    // once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, ".%ld.%u.%d.tmp", static_cast<long>(::getpid()), g_counter.fetch_add(1),
                      std::rand() & 0xffff);
        temp = dir + "/." + name + suffix;
        // 0666 less the umask, as any new file of the program.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
    // The temporary takes the old file's mode, so the replaced file keeps its permissions.
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) {
        // Keeping the old permissions matters less than keeping the data.
    }
    ok = writeAll(fd, data, size, error);
    if (ok && g_sync.load() && ::fsync(fd) != 0) {
        *error = systemError("fsync", errno);
        ok = false;
    }
    // A close error is reported only when nothing failed earlier, so the first error stays in
    // *error.
    if (::close(fd) != 0 && ok) {
        *error = systemError("close", errno);
        ok = false;
    }
    // The size on disk must be what was written (nothing cut it short).
    struct stat written {};
    if (ok && (::stat(temp.c_str(), &written) != 0 || written.st_size != static_cast<off_t>(size))) {
        *error = QStringLiteral("the new file is %1 bytes, not %2").arg(written.st_size).arg(size);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        *error = systemError("rename", errno);
        ok = false;
    }
    // On any failure the temporary is removed and the target is left untouched.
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

bool writeFile(const QString &path, const QByteArray &data, QString *error)
{
    // The path is converted to the local 8-bit file name encoding for the POSIX calls.
    const QByteArray local = QFile::encodeName(path);
    return writeFile(local.constData(), data.constData(), static_cast<size_t>(data.size()), error);
}

} // namespace SafeFile
