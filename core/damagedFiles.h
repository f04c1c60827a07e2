#pragma once

#include <QList>
#include <QString>

#include <functional>

// What the program does with a file of the user's that it cannot read (a
// profile, the macro file, the preferences, an on-board file): it is never
// written over. Whoever finds one moves it aside under a dated name
// (SafeFile::setAside) and reports it here: the report writes a line to the
// log and gives the text that tells the user, once, in a toast.
//
// Reports made before the log is open (the preferences are read before the
// data manager exists) keep their line until a log is attached. Reports that
// no page shows at once wait in a list until the main window takes them.
namespace DamagedFiles {

struct Notice
{
    QString file;     // where the file was
    QString keptAs;   // where it is now
};

// "<file> was damaged and has been kept as <name>; defaults are used", with
// the two file names (not their folders), translated.
QString noticeText(const Notice &notice);

// Writes the log line for a file set aside and returns its notice text. With
// showLater the notice also waits for takePending().
QString report(const QString &file, const QString &keptAs, bool showLater);
// A damaged file that could not be moved aside: the log line only.
void reportNotMoved(const QString &file, const QString &error);

// The notices waiting to be shown, oldest first; taking them empties the list.
QList<Notice> takePending();

// Where the lines go; lines written before are handed over at once. A null
// function detaches (lines wait again). owner tells a later detach from
// another owner apart.
void attachLog(const void *owner, std::function<void(const QString &)> writer);
void detachLog(const void *owner);

} // namespace DamagedFiles
