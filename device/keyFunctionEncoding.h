#pragma once

// The key functions of the profile files (text records) turned into what the
// devices take: the macro events of a macro, and the 0x47 assignment image of
// a mouse button. The bytes themselves come from hidReportData; this layer
// reads and checks the texts. Plain functions, no state, any thread.

#include "core/commonTypes.h"
#include "device/hidReportData.h"

#include <QList>
#include <QString>

#include <vector>

namespace keyFunctionEncoding {

// A whole decimal number (surrounding blanks allowed); false for anything
// else, an empty text or one that does not fit an int.
bool decimalNumber(const char *text, int *out);
// The decimal number a text starts with (blanks before it allowed, at most
// ten characters read); 0 when there is none. The lenient reading of numbers
// the program wrote itself.
int leadingNumber(const QByteArray &text);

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

// ---- the on-board key map ----
enum class onboardEntryStatus {
    Ok,        // `entry` holds the binding's function
    Empty,     // no binding, or one the key map cannot hold (disable, text, profile
               // switch, launch, shortcut): four zero bytes
    BadValue   // Value (or mode, repeat count) is not what the function needs
};
// True for a macro binding (operateType 1): its entry needs a macro slot.
bool isOnboardMacroBinding(const keyFunctionInfo &binding);
// The 4-byte entry of a key of the on-board view (its own code `keyCode`)
// for its binding in a layer file (keyCode "-1": none). A macro binding
// takes `macroSlot`.
onboardEntryStatus onboardKeyEntry(int keyCode, const keyFunctionInfo &binding, int macroSlot,
                                   hidReport::onboardKeyEntry *entry, QString *problem = nullptr);
// The five 0x19 reports of a macro binding with the events of its copy in the
// layer file. False (reports untouched) for a bad play mode or repeat count
// or an unreadable event; more than 62 events send the first 62.
bool onboardMacroReports(const keyFunctionInfo &binding, const QList<macroEventInfo> &events, int slot,
                         std::array<hidReportData, hidReport::onboardMacroReportCount> *reports,
                         QString *problem = nullptr);

} // namespace keyFunctionEncoding
