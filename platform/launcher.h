#pragma once

#include <QString>

// The desktop services the keyboard link's key functions use: starting a
// program or opening a file, putting a text on the clipboard and asking
// whether one of this program's windows is the active window.
namespace launcher {

// Starts an executable file with no arguments, or opens any other existing
// file (or a web or mail address) with the desktop's default application.
// Never goes through a shell and never splits the path into words. False
// (nothing started) for an empty path or a file that does not exist.
bool launch(const QString &path);

// Puts the text on the system clipboard; false without a GUI application.
bool putTextOnClipboard(const QString &text);

// True while one of this program's windows is the active window.
bool ownWindowActive();

} // namespace launcher
