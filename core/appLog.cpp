/*
 * Routes each Qt message through one handler into the attached LogCollectClass as a line tagged
 * with level and category. Until the first attach, messages wait in a bounded queue that attach
 * replays in order. After that, nothing is queued again, so messages sent while no log is attached
 * never reach a file. Warnings and worse also go on to the handler that install replaced.
 */
#include "core/appLog.h"

#include "core/LogCollectClass.h"
#include "core/appPaths.h"

#include <QLoggingCategory>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>

namespace {

struct pendingLine
{
    QtMsgType type;
    std::string category;
    QString text;
};

// Lines kept until the first log is attached: the start-up says a few
// things before the data manager opens the log.
constexpr size_t kMaxPending = 256;

struct logState
{
    std::mutex mutex;
    LogCollectClass *log = nullptr;
    // Set by the first non-null attach; it ends queueing for good, even after detach or
    // attach(nullptr).
    bool everAttached = false;
    std::deque<pendingLine> pending;
};

logState &state()
{
    static logState s;
    return s;
}

std::atomic<bool> g_installed{false};
// The handler that was there before ours: stderr in the program.
std::atomic<QtMessageHandler> g_previous{nullptr};

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const char *category = context.category ? context.category : "default";
    logState &s = state();
    // A message said while this thread writes one goes to stderr alone.
    static thread_local bool writing = false;
    if (!writing) {
        writing = true;
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.log) {
            AppLog::write(s.log, type, category, message);
        } else if (!s.everAttached) {
            // Once 256 lines wait, the oldest is dropped, so the earliest start-up lines are the
            // ones lost.
            if (s.pending.size() >= kMaxPending)
                s.pending.pop_front();
            s.pending.push_back({type, category, message});
        }
        writing = false;
    }
    const QtMessageHandler previous = g_previous.load();
    // Debug and info lines go to the file alone.
    if (type != QtDebugMsg && type != QtInfoMsg && previous)
        previous(type, context, message);
}

} // namespace

namespace AppLog {

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "info";
}

void install()
{
    // exchange returns the former value, so only the first caller installs the handler.
    if (g_installed.exchange(true))
        return;
    // At start, before other threads say anything.
    const QtMessageHandler previous = qInstallMessageHandler(handleMessage);
    g_previous.store(previous);
}

bool isInstalled()
{
    return g_installed.load();
}

void attach(LogCollectClass *log)
{
    logState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.log = log;
    if (!log)
        return;
    s.everAttached = true;
    for (const pendingLine &line : s.pending)
        write(log, line.type, line.category.c_str(), line.text);
    s.pending.clear();
}

void detach(LogCollectClass *log)
{
    logState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Only the log that is currently attached is cleared, so detaching an older log leaves a newer
    // one in place.
    if (s.log == log)
        s.log = nullptr;
}

void write(LogCollectClass *log, QtMsgType type, const char *category, const QString &text)
{
    if (!log)
        return;
    const std::string tag = std::string(levelName(type)) + ' ' + (category ? category : "default");
    log->writeTaggedLine(tag.c_str(), AppPaths::toLocal8Bit(text).constData());
}

void write(LogCollectClass *log, QtMsgType type, const QLoggingCategory &category, const QString &text)
{
    write(log, type, category.categoryName(), text);
}

} // namespace AppLog
