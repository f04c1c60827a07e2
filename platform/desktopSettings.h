#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Opens the running desktop's own settings for the keyboard or the mouse (in
// place of the Windows control-panel pages). The desktop is read from
// XDG_CURRENT_DESKTOP (a colon-separated list, most specific first); the
// first settings program of those desktops that is found in PATH is started
// detached, and the call returns at once. Nothing goes through a shell.
namespace desktopSettings {

enum Panel { Keyboard, Mouse };

struct command
{
    QString program;
    QStringList arguments;
};

// The commands that open the panel on the listed desktops, in the order
// they are tried (empty for a desktop this layer does not know).
QList<command> candidates(Panel panel, const QString &currentDesktops);

// Starts the first candidate of the current desktop found in PATH. True when
// it was started (started receives the program and its arguments); false when
// the desktop has none, or none could be started.
bool open(Panel panel, QString *started = nullptr);

} // namespace desktopSettings
