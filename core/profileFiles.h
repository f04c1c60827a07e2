#pragma once

#include "core/keyBindingReferences.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class xmlInterface;

// The PC profiles of a device's profile file as the device page changes
// them: adding one with its defaults, importing one from another profile
// file, renaming, deleting (with the keys that switch to it) and exporting.
// Each change is saved at once, in one save; nothing here asks or tells the
// user: the page asks its questions and shows the outcome. GUI thread.
class profileFiles : public QObject
{
    Q_OBJECT
public:
    // A device keeps at most this many PC profiles.
    static constexpr int kMaxProfiles = 10;
    // What a profile list reads of a name; a longer one would show cut there.
    static constexpr int kNameMaxBytes = 63;

    // KeysLeft: the profile went, but keys of other files that switched to
    // it could not be put back to their default.
    enum class outcome { Done, Full, Missing, LastOne, NotProfileFile, Failed, KeysLeft };

    explicit profileFiles(QObject *parent = nullptr);
    // The store the files are read and written through (the page's).
    void setStore(xmlInterface *xml) { m_xml = xml; }

    // True when the file's root element is a profile file's.
    static bool isProfileDocument(const QString &fileName);
    // Fewer than kMaxProfiles profiles in the file.
    bool hasRoom(const QByteArray &path) const;

    // A new profile "Profile<n>", n one above the highest index (2 in a file
    // without one), of a mouse or a keyboard; defaults(n) writes its
    // defaults in the same save (false when one of them could not be
    // written: nothing is saved then). Done (newIndex set), Full, or Failed
    // (the file is as it was).
    [[nodiscard]] outcome add(const QByteArray &path, bool mouse, const std::function<bool(int)> &defaults,
                              int *newIndex);
    // The profile of another profile file (of several the one with the
    // greatest index in text order) added to the file: Done,
    // NotProfileFile (none, or more than ten) or Failed.
    [[nodiscard]] outcome importFrom(const QByteArray &path, const QString &fileName);
    // The name a profile is given: one line (control characters become
    // spaces), cut where the profile list would cut it.
    static QString cleanName(const QString &name);
    // Renames profile index to the cleaned name, its linked program kept:
    // Done, Missing (no such profile) or Failed.
    [[nodiscard]] outcome rename(const QByteArray &path, int index, const QString &name);

    // What deleting a profile takes: its name, and the keys of the other
    // profiles (and of the on-board layers) that switch to it, which go back
    // to their default with it.
    struct deletion
    {
        outcome status = outcome::Failed;   // Done: it may be deleted; Missing; LastOne
        QString name;
        QList<keyBindingReferences::boundKey> keys;
    };
    deletion planDeletion(const QByteArray &path, const QString &index) const;
    // Deletes the profile and resets the plan's keys of its own file in one
    // save, then the keys of the on-board layers: Done, Failed (the profile
    // file was not saved and nothing changed) or KeysLeft.
    [[nodiscard]] outcome remove(const QByteArray &path, const QString &index, const deletion &plan);

    // Profile index written alone into a new file at target; false when it
    // could not be written.
    [[nodiscard]] bool exportTo(const QByteArray &path, const QString &index, const QString &target);

private:
    xmlInterface *m_xml = nullptr;
};
