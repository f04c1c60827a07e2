/*
 * Keeps one process-wide State behind a mutex. The State holds the log writer and its owner, the
 * lines written before any writer was attached, and the notices waiting for takePending. An
 * attachLog call with a non-null writer flushes the held lines to that writer in order.
 */
#include "core/damagedFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

namespace DamagedFiles {

namespace {

struct State
{
    QMutex lock;
    // Only detachLog compares it, by address. A detach from an owner that a later attach has
    // replaced leaves the newer writer in place.
    const void *owner = nullptr;
    std::function<void(const QString &)> writer;
    QStringList waitingLines;
    QList<Notice> pending;
};

State &state()
{
    static State s;
    return s;
}

void log(const QString &line)
{
    State &s = state();
    std::function<void(const QString &)> writer;
    {
        QMutexLocker lock(&s.lock);
        if (!s.writer) {
            s.waitingLines.append(line);
            return;
        }
        // The writer is copied out and called after the lock is released, so it runs without the
        // lock held. A writer that reported again would otherwise block on the same mutex.
        writer = s.writer;
    }
    writer(line);
}

} // namespace

QString noticeText(const Notice &notice)
{
    return QCoreApplication::translate("DamagedFiles", "%1 was damaged and has been kept as %2; defaults are used")
        .arg(QFileInfo(notice.file).fileName(), QFileInfo(notice.keptAs).fileName());
}

QString report(const QString &file, const QString &keptAs, bool showLater)
{
    log(QStringLiteral("Damaged file %1 could not be read; it was kept as %2 and defaults are used").arg(file, keptAs));
    const Notice notice{file, keptAs};
    if (showLater) {
        State &s = state();
        QMutexLocker lock(&s.lock);
        s.pending.append(notice);
    }
    return noticeText(notice);
}

void reportNotMoved(const QString &file, const QString &error)
{
    log(QStringLiteral("Damaged file %1 could not be read, nor moved aside (%2); it is left as it is").arg(file, error));
}

QList<Notice> takePending()
{
    State &s = state();
    QMutexLocker lock(&s.lock);
    QList<Notice> out;
    out.swap(s.pending);
    return out;
}

void attachLog(const void *owner, std::function<void(const QString &)> writer)
{
    State &s = state();
    QStringList waiting;
    {
        QMutexLocker lock(&s.lock);
        s.owner = owner;
        s.writer = writer;
        // With a null writer the held lines stay queued, so the loop below never calls an empty
        // function.
        if (writer)
            waiting.swap(s.waitingLines);
    }
    for (const QString &line : qAsConst(waiting))
        writer(line);
}

void detachLog(const void *owner)
{
    State &s = state();
    QMutexLocker lock(&s.lock);
    if (s.owner != owner)
        return;
    s.owner = nullptr;
    s.writer = nullptr;
}

} // namespace DamagedFiles
