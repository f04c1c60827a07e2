#pragma once

#include <QString>

// Start with the system: an XDG autostart entry
// "<config>/autostart/<program>.desktop" whose Exec starts the program at its
// absolute path with the argument "--AutoUp". The entry is written by the
// desktop-entry rules: every value escaped as a string value (no raw line
// break, tab or backslash), the program's path quoted where it holds a
// reserved character, and "%" written as "%%".
namespace AutoStart {

QString entryPath();
// The Exec value, escaped as it stands in the file, for the program at
// executablePath; empty when the path holds what no entry can hold (a
// control character other than line break, tab and carriage return).
QString execLine(const QString &executablePath);
// Writes (enable) or removes the entry; false when the file cannot be
// written or removed, or when execLine refuses the program's path (nothing
// is written then). displayName is the entry's Name, control characters left
// out (the program's file name when empty).
[[nodiscard]] bool setEnabled(bool enable, const QString &executablePath = QString(),
                              const QString &displayName = QString());
// Whether the entry exists and is not switched off in it (Hidden=true, or
// X-GNOME-Autostart-enabled=false, as desktops' start-up settings write).
bool isEnabled();

} // namespace AutoStart
