#pragma once

// The key functions of the profile files (text records) turned into what the
// devices take: the macro events of a macro, and the 0x47 assignment image of
// a mouse button. The bytes themselves come from hidReportData; this layer
// reads and checks the texts. Plain functions, no state, any thread.

#include "commonTypes.h"
#include "hidReportData.h"

#include <QList>
#include <QString>

#include <vector>

namespace keyFunctionEncoding {

// A whole decimal number (surrounding blanks allowed); false for anything
// else, an empty text or one that does not fit an int.
bool decimalNumber(const char *text, int *out);

// One event of a macro file. False when its type is neither a key nor a
// mouse event, or its key code or delay is not a number; `problem` says which.
bool macroEvent(const macroEventInfo &record, hidMacroEvent *out, QString *problem = nullptr);
// Every event in order; false at the first unreadable one.
bool macroEvents(const QList<macroEventInfo> &records, std::vector<hidMacroEvent> *out, QString *problem = nullptr);

enum class mouseImageStatus {
    Ok,               // `image` holds the binding's function
    OwnFunction,      // no binding, or one the mouse cannot hold (text, profile
                      // switch, launch, shortcut): `image` holds the button's own
                      // function, so that its presses still reach the program
    NoEncoding,       // as OwnFunction, but the button (Dpi Loop) has no own
                      // function that a 0x47 can carry: nothing to send
    UnknownFunction,  // operateType is not a key function
    BadValue,         // Value (or mode, repeat count) is not what the function needs
    BadMacro,         // a macro event is unreadable
    MacroTooLong      // more than 50 events
};

// The assignment image of a mouse button (index 0..7) for its binding as read
// from the profile file (keyCode "-1": no binding). `macroEvents` are the
// events of a macro binding (from the macro file). `problem` gets a line for
// the log when the status is not Ok.
mouseImageStatus mouseButtonImage(int buttonIndex, const keyFunctionInfo &binding,
                                  const QList<macroEventInfo> &macroEvents, std::vector<uint8_t> *image,
                                  QString *problem = nullptr);

} // namespace keyFunctionEncoding
