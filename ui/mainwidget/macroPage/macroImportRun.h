#pragma once

#include "core/macroEvents.h"
#include "core/macroFileReader.h"
#include "core/xmlInterface.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

// Reads a macro file the user picked for import on a thread of its own, and
// checks the events of the macro it takes there too, so that the window
// answers while a large file is read. Progress and the
// result reach the owner's thread through its event loop. Owned by the page
// that imports; deleting it stops the read and waits for the thread.
class macroImportRun : public QObject
{
public:
    typedef std::function<void(int percent)> Progress;
    // What the reader said, and for a macro file the events an import keeps.
    struct Outcome
    {
        macroFileReader::Result source;
        macroEvents::importedEvents checked;
        // With a target (addTo): the target's document with the macro
        // added, printed and checked; null when there was nothing to add or
        // the target could not take it.
        std::shared_ptr<xmlInterface::macroDraft> draft;
    };
    typedef std::function<void(const Outcome &outcome)> Done;

    // keyUsages: the usages a key event may have (checkImportedEvents).
    macroImportRun(const QString &path, int maxEvents, const QSet<int> &keyUsages, QObject *parent = nullptr);
    ~macroImportRun() override;
    macroImportRun(const macroImportRun &) = delete;
    macroImportRun &operator=(const macroImportRun &) = delete;

    // Has the read also build the target file's document with the macro
    // added (xmlInterface::draftWithMacro), named after baseName. Before start().
    void addTo(xmlInterface *store, const QByteArray &path, const QString &baseName);
    // The index and name a macro added beside the macros listed takes: the
    // index after the last (the lowest free one past a very large one), and
    // baseName made unlike the others' names ("Macro<index>" when empty).
    static void newMacroSlot(const xmlIndexList &macros, const QString &baseName, QByteArray *index, QString *name);

    // Starts the read. progress runs with each new whole percent of the
    // file read, done once with the outcome (the reader's Cancelled after
    // cancel()), both on this object's thread.
    void start(Progress progress, Done done);
    // Asks the read to stop; done still runs, with Cancelled unless the
    // read had ended already.
    void cancel();

private:
    QString m_path;
    int m_maxEvents;
    QSet<int> m_keyUsages;
    xmlInterface *m_store = nullptr;
    QByteArray m_target;
    QString m_baseName;
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_percent{-1};
    std::thread m_thread;
};
