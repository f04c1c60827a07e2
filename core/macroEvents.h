#pragma once

// The macro editor's rules for events that do not need a widget: the index a
// new macro gets, delays, pair marks, and the check of events that come from
// a file the user imports.

#include "core/commonTypes.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

namespace macroEvents {

// The longest delay an event keeps, in ms.
constexpr int kMaxDelay = 65535;
// Events an imported macro may hold; a file with more is refused.
constexpr int kMaxImportedEvents = 10000;

// The index a new macro gets, from the (index, name) pairs in ascending
// numeric order: the first gap of 1, 2, 3 ... (1, 2, 4 give 3; 2, 3 give 1;
// none gives 1), else one more than the last.
int newMacroIndex(const QList<QPair<QString, QString>> &macros);

// A delay in ms kept within 0 .. kMaxDelay.
int clampDelay(qint64 ms);
// The delay a text gives: its leading decimal number, 0 when it has none,
// kept within 0 .. kMaxDelay.
int delayOfText(const QString &text);

// The name, or when a macro of the list already has it, the name followed
// by " (2)", " (3)" ... whichever is free first; the name is cut (at a
// character) so that the whole stays within the 63 bytes a name keeps.
QString unusedName(const QString &name, const QStringList &names);

// A new pair mark: the first 16 hexadecimal digits of a random UUID.
QString createMark();

// One event as the store takes it; each text is cut to its field without
// splitting a UTF-8 character.
macroEventInfo makeEvent(const QString &mark, int delay, const QString &type, int keyCode,
                         const QString &codeName, const QString &operateExplain);

// The mouse codes the editor records and inserts, and their captions.
struct mouseButtonCodes
{
    int down;
    int up;
    const char *downName;
    const char *upName;
};
// 0 left, 1 centre, 2 right.
const mouseButtonCodes &mouseButton(int which);
// The button (0 .. 2) whose press or release has this code, or -1.
int mouseButtonOfCode(int code);

// What the check of imported events kept and dropped.
struct importedEvents
{
    QList<macroEventInfo> events;
    int dropped = 0;     // events left out
    int clamped = 0;     // delays brought into 0 .. kMaxDelay
};

// Keeps the events a playback can use, in their order: key presses and
// releases of the known usages and the mouse's left, right, centre and side
// buttons as pairs (a press, then a release of the same key or button with
// the same mark), and wheel steps (522) as single events. Unknown types and
// codes, releases without their press and presses without their release are
// dropped, and so are pairs without a mark. Every kept pair and wheel step
// has a mark of its own: a pair whose mark a kept pair or step took, and a
// wheel step whose mark is empty or taken, gets a new one, so that deleting
// one row never takes another with it. Delays are brought into range.
importedEvents checkImportedEvents(const QList<macroEventInfo> &events, const QSet<int> &keyUsages);

} // namespace macroEvents
