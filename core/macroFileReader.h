#pragma once

// Reads a macro file the user picked for import, without the XML store: the
// file is read as a stream and judged as it goes, so that a file that is no
// macro file, or one with more events than a macro may hold, is refused at
// the first element that shows it, whatever follows. Nothing of the file is
// kept but the events of the one macro an import takes. Needs no GUI.

#include "core/commonTypes.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>

class QIODevice;

namespace macroFileReader {

enum class Verdict {
    Ok,             // a macro file; the macro with the highest index was read
    Missing,        // nothing at the path
    NotAMacroFile,  // not XML, or XML of another kind (problem says what)
    NoMacro,        // a macro file without any macro
    TooManyEvents,  // more events than allowed, counted over the whole file
    Cancelled,      // the reader was asked to stop before it ended
};

// What a read on a thread of its own is told and asked while it runs.
struct Watch
{
    // Set from any thread: the read stops soon after and gives Cancelled.
    const std::atomic<bool> *cancel = nullptr;
    // Called on the reading thread now and then, with the bytes read so far
    // and the bytes there are (0 when unknown).
    std::function<void(qint64 done, qint64 total)> progress;
};

struct Result
{
    Verdict verdict = Verdict::Missing;
    // For the log: why the file is no macro file.
    QString problem;
    // The macro an import takes: of several, the one with the highest index
    // (the first of equal ones), as the macro file's list orders them.
    QString index;
    QString name;
    QList<macroEventInfo> events;
    int macroCount = 0;
};

// Files larger than this are not macro files.
constexpr qint64 kMaxFileSize = 64LL * 1024 * 1024;

// A macro file is a root `Parameters` holding only `macro` elements, each
// holding only `item` elements (the events) without children. Reading stops
// at the first element that breaks this, at the first parse error, at the
// event after maxEvents, and at the macro after maxEvents (no macro file).
Result read(const QString &path, int maxEvents, const Watch &watch = Watch());
// The same for bytes from an open device (no size limit, never Missing).
Result read(QIODevice *device, int maxEvents, const Watch &watch = Watch());

} // namespace macroFileReader
