/*
 * Runs one import on a std::thread started by start(). The thread reads the file, checks its
 * events and, when addTo() set a target, builds that target's document with the macro added. The
 * reader polls m_cancel through its Watch. Both progress and the final outcome are posted as
 * queued calls on this object, so the callbacks run on its thread. The destructor sets the cancel
 * flag and joins the thread.
 */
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
    // Setting cancel before the join lets a running read stop rather than run to its end.
    m_cancel = true;
    if (m_thread.joinable())
        m_thread.join();
}

void macroImportRun::addTo(xmlInterface *store, const QByteArray &path, const QString &baseName)
{
    m_store = store;
    m_target = path;
    m_baseName = baseName;
}

void macroImportRun::newMacroSlot(const xmlIndexList &macros, const QString &baseName, QByteArray *index,
                                  QString *name)
{
    // If the last index is "7" the new one is 8, and an empty list gives 1. Above 1,000,000,000
    // the index comes from macroEvents::newMacroIndex instead.
    qint64 newIndex = macros.isEmpty() ? 1 : qint64(macros.last().first.toInt()) + 1;
    if (newIndex > 1000000000)
        newIndex = macroEvents::newMacroIndex(macros);
    QString wanted = baseName;
    if (wanted.isEmpty())
        wanted = QStringLiteral("Macro%1").arg(newIndex);
    QStringList names;
    for (const auto &macro : macros)
        names << macro.second;
    *name = macroEvents::unusedName(wanted, names);
    *index = QByteArray::number(newIndex);
}

void macroImportRun::start(Progress progress, Done done)
{
    m_thread = std::thread([this, progress = std::move(progress), done = std::move(done)] {
        macroFileReader::Watch watch;
        watch.cancel = &m_cancel;
        watch.progress = [this, progress](qint64 read, qint64 total) {
            // A total of zero or less is skipped, which avoids a division by zero. For example,
            // 3,000 of 12,000 bytes read gives 25.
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
        // Events are checked only for an Ok verdict. Otherwise checked stays default and empty, so
        // no draft is built.
        if (outcome.source.verdict == macroFileReader::Verdict::Ok)
            outcome.checked = macroEvents::checkImportedEvents(outcome.source.events, m_keyUsages);
        // The document with the macro is built here too: for a large macro
        // that is what would hold the window longest.
        if (m_store && !outcome.checked.events.isEmpty() && !m_cancel) {
            QByteArray index;
            QString name;
            // The index and name come from the target's macro list as it is at this moment.
            newMacroSlot(m_store->readMacroList(m_target.constData()), m_baseName, &index, &name);
            outcome.draft = m_store->draftWithMacro(m_target.constData(), index.constData(), name.toUtf8().constData(),
                                                    outcome.checked.events);
        }
        // Delivered unless this object is deleted first (its destructor
        // waits for this thread, so it is alive here).
        QMetaObject::invokeMethod(this, [done, outcome] { done(outcome); }, Qt::QueuedConnection);
    });
}

void macroImportRun::cancel()
{
    m_cancel = true;
}
