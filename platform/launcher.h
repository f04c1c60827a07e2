#pragma once

#include <QString>
#include <QStringList>

// The desktop services the keyboard link's key functions use: starting a
// program or opening a file, putting a text on the clipboard and asking
// whether one of this program's windows is the active window.
namespace launcher {

// Starts an executable file with no arguments, starts the program of a
// desktop entry (a ".desktop" file of type Application: its Exec line split
// into words by the desktop-entry rules, field codes filled in or dropped; a
// Link entry opens its URL), or opens any other existing file (or a web or
// mail address) with the desktop's default application. Programs are
// started detached and never through a shell; the path itself is never
// split into words. False (nothing started) for an empty path, a file that
// does not exist, or a desktop entry that names nothing to start.
bool launch(const QString &path);

// Puts a stand-in in place of launch() for the whole process, for a harness
// that must start nothing real (the fuzz target over the input reports):
// launch() then returns what the stand-in returns for the path it was given.
// Null restores the real launch. Set before any launch can happen.
using launchFunction = bool (*)(const QString &path);
void setLaunchStandIn(launchFunction standIn);

// The program and arguments of a desktop entry's Exec value, split and with
// its field codes handled (%f %F %u %U dropped, %c the name, %k the entry's
// path, %i "--icon" and the icon, %% a percent sign). Empty for a value that
// does not split (an unclosed quote).
QStringList desktopEntryCommand(const QString &execValue, const QString &name, const QString &icon,
                                const QString &entryPath);

// Puts the text on the system clipboard; false without a GUI application.
bool putTextOnClipboard(const QString &text);

// True while one of this program's windows is the active window.
bool ownWindowActive();

} // namespace launcher
