#include "ui/mainwidget/macroPage/macroImportRun.h"

#include <QMetaObject>

macroImportRun::macroImportRun(const QString &path, int maxEvents, const QSet<int> &keyUsages, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_maxEvents(maxEvents)
    , m_keyUsages(keyUsages)
{
}

macroImportRun::~macroImportRun()
{
    m_cancel = true;
    if (m_thread.joinable())
        m_thread.join();
}

void macroImportRun::start(Progress progress, Done done)
{
    m_thread = std::thread([this, progress = std::move(progress), done = std::move(done)] {
        macroFileReader::Watch watch;
        watch.cancel = &m_cancel;
        watch.progress = [this, progress](qint64 read, qint64 total) {
            if (total <= 0)
                return;
            const int percent = int(qBound<qint64>(0, read * 100 / total, 100));
            // Only a new percent goes to the owner: a few hundred calls at most.
            if (m_percent.exchange(percent) == percent)
                return;
            QMetaObject::invokeMethod(this, [progress, percent] { progress(percent); }, Qt::QueuedConnection);
        };
        Outcome outcome;
        outcome.source = macroFileReader::read(m_path, m_maxEvents, watch);
        if (outcome.source.verdict == macroFileReader::Verdict::Ok)
            outcome.checked = macroEvents::checkImportedEvents(outcome.source.events, m_keyUsages);
        // Delivered unless this object is deleted first (its destructor
        // waits for this thread, so it is alive here).
        QMetaObject::invokeMethod(this, [done, outcome] { done(outcome); }, Qt::QueuedConnection);
    });
}

void macroImportRun::cancel()
{
    m_cancel = true;
}
