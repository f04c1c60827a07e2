#include "platform/crashHandler.h"
#include "platform/log/logCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstring>
#include <ctime>
#include <cerrno>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kPathMax = 4096;
char g_appDataPath[kPathMax];
char g_dumpFolder[kPathMax];
// Where the crash notice for the next start goes: beside the preferences (the
// application-data folder, which the program could make at start even when the
// dump folder cannot be), else the runtime folder.
char g_markers[2][kPathMax];
long g_utcOffsetSeconds = 0;
const int kSignals[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };
alignas(16) char g_altStack[64 * 1024];
const char kMarkerName[] = ".unreportedCrash";
// Where earlier versions left the marker.
const char kOldMarkerName[] = ".unreported";

// --- async-signal-safe helpers -------------------------------------------------

size_t safeLength(const char *s)
{
    size_t n = 0;
    while (s[n])
        ++n;
    return n;
}

void safeWrite(int fd, const char *s, size_t n)
{
    while (n > 0) {
        const ssize_t written = ::write(fd, s, n);
        if (written <= 0) {
            if (written < 0 && errno == EINTR)
                continue;
            return;
        }
        s += written;
        n -= static_cast<size_t>(written);
    }
}

void safePuts(int fd, const char *s)
{
    safeWrite(fd, s, safeLength(s));
}

// Appends src to dst (capacity cap) and returns the new length.
size_t safeAppend(char *dst, size_t used, size_t cap, const char *src)
{
    while (*src && used + 1 < cap)
        dst[used++] = *src++;
    dst[used] = '\0';
    return used;
}

void formatNumber(char *out, long value, int width)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    unsigned long v = negative ? static_cast<unsigned long>(-value) : static_cast<unsigned long>(value);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && n < 20);
    while (n < width)
        digits[n++] = '0';
    int i = 0;
    if (negative)
        out[i++] = '-';
    while (n > 0)
        out[i++] = digits[--n];
    out[i] = '\0';
}

// "yyyy_MM_dd_hh_mm_ss" of a local time given as seconds since the epoch.
void formatStamp(char *out, long long localSeconds)
{
    long long days = localSeconds / 86400;
    long long rest = localSeconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (proleptic Gregorian).
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long year = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    if (month <= 2)
        ++year;

    const long fields[6] = { static_cast<long>(year), static_cast<long>(month), static_cast<long>(day),
                             static_cast<long>(rest / 3600), static_cast<long>((rest / 60) % 60),
                             static_cast<long>(rest % 60) };
    size_t used = 0;
    out[0] = '\0';
    for (int i = 0; i < 6; ++i) {
        char number[24];
        formatNumber(number, fields[i], i == 0 ? 4 : 2);
        if (i > 0)
            used = safeAppend(out, used, 32, "_");
        used = safeAppend(out, used, 32, number);
    }
}

void makePath(char *path)
{
    // mkdir -p, one component at a time.
    for (char *p = path + 1; *p; ++p) {
        if (*p == '/') {
            *p = '\0';
            ::mkdir(path, 0700);
            *p = '/';
        }
    }
    ::mkdir(path, 0700);
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

void copyFile(int out, const char *path)
{
    const int in = ::open(path, O_RDONLY);
    if (in < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        safeWrite(out, buffer, static_cast<size_t>(n));
    }
    ::close(in);
}

void writeDump(int sig)
{
    if (!g_dumpFolder[0])
        return;
    char folder[kPathMax];
    size_t used = safeAppend(folder, 0, sizeof(folder), g_dumpFolder);
    makePath(folder);

    char stamp[32];
    formatStamp(stamp, static_cast<long long>(::time(nullptr)) + g_utcOffsetSeconds);

    char path[kPathMax];
    used = safeAppend(path, 0, sizeof(path), g_dumpFolder);
    used = safeAppend(path, used, sizeof(path), "/");
    used = safeAppend(path, used, sizeof(path), stamp);
    safeAppend(path, used, sizeof(path), ".dmp");

    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        char number[24];
        safePuts(fd, "Crash dump\nsignal: ");
        formatNumber(number, sig, 1);
        safePuts(fd, number);
        safePuts(fd, " (");
        safePuts(fd, signalName(sig));
        safePuts(fd, ")\ntime: ");
        safePuts(fd, stamp);
        safePuts(fd, "\npid: ");
        formatNumber(number, static_cast<long>(::getpid()), 1);
        safePuts(fd, number);
        safePuts(fd, "\n\nbacktrace:\n");
        void *frames[64];
        const int count = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, count, fd);
        safePuts(fd, "\nmemory map:\n");
        copyFile(fd, "/proc/self/maps");
        ::fsync(fd);
        ::close(fd);
    }

    // Leave the dump's name for the next start, which tells the user; also
    // when the dump itself could not be written.
    for (const char *marker : g_markers) {
        if (!marker[0])
            continue;
        const int mfd = ::open(marker, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (mfd < 0)
            continue;
        safePuts(mfd, stamp);
        safePuts(mfd, ".dmp");
        ::fsync(mfd);
        ::close(mfd);
        break;
    }
}

void onFatalSignal(int sig)
{
    // The handler was installed with SA_RESETHAND, so the default action is
    // back in place: a second fault while writing ends the process at once.
    writeDump(sig);
    ::raise(sig);
}

} // namespace

namespace CrashHandler {

void install()
{
    // backtrace() loads its unwinder on first use; do that now, not in the handler.
    void *frames[2];
    ::backtrace(frames, 2);

    const time_t now = ::time(nullptr);
    struct tm local;
    ::localtime_r(&now, &local);
    g_utcOffsetSeconds = local.tm_gmtoff;

    stack_t stack;
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof(g_altStack);
    stack.ss_flags = 0;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (int sig : kSignals)
        ::sigaction(sig, &action, nullptr);

    // A write past the file-size limit fails with EFBIG, so the save that
    // made it fails whole and is logged, instead of the program being killed.
    ::signal(SIGXFSZ, SIG_IGN);
}

void setAppDataPath(const QString &appDataPath)
{
    const QByteArray base = appDataPath.toUtf8();
    const QByteArray dump = base + "/dump";
    const QByteArray marker = base + "/" + kMarkerName;
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QByteArrayLiteral("/tmp");
    const QByteArray fallback = runtime + "/" + QFileInfo(appDataPath).fileName().toUtf8() + "-"
                                + QByteArray::number(static_cast<qulonglong>(::getuid())) + kMarkerName;
    if (marker.size() >= kPathMax || fallback.size() >= kPathMax)
        return;
    std::memcpy(g_appDataPath, base.constData(), static_cast<size_t>(base.size()) + 1);
    std::memcpy(g_dumpFolder, dump.constData(), static_cast<size_t>(dump.size()) + 1);
    std::memcpy(g_markers[0], marker.constData(), static_cast<size_t>(marker.size()) + 1);
    std::memcpy(g_markers[1], fallback.constData(), static_cast<size_t>(fallback.size()) + 1);
}

QString dumpFolder()
{
    return QString::fromUtf8(g_dumpFolder);
}

QStringList markerPaths()
{
    if (!g_dumpFolder[0])
        return {};
    return {QString::fromUtf8(g_markers[0]), QString::fromUtf8(g_markers[1]),
            dumpFolder() + QLatin1Char('/') + QLatin1String(kOldMarkerName)};
}

QString takeUnreportedDump()
{
    // Every marker is consumed, and only a marker that could be removed is
    // reported: a crash is told once, never at every start.
    QString name;
    for (const QString &path : markerPaths()) {
        if (!QFileInfo(path).isFile())
            continue;
        const QString taken = path + QStringLiteral(".taken");
        QFile::remove(taken);
        if (!QFile::rename(path, taken)) {
            qCWarning(lcPlatform, "Cannot take the crash notice %s", qPrintable(path));
            continue;
        }
        QFile marker(taken);
        QString text;
        if (marker.open(QIODevice::ReadOnly)) {
            text = QString::fromUtf8(marker.readAll()).trimmed();
            marker.close();
        }
        marker.remove();
        if (name.isEmpty())
            name = text.isEmpty() ? QStringLiteral("?") : text;
    }
    return name;
}

} // namespace CrashHandler
