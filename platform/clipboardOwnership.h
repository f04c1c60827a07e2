#pragma once

#include <QString>

#include <functional>

// Puts a key's text on the clipboard so that a paste (Ctrl+V) in the active
// window inserts it, and tells when such a paste would: only while the
// clipboard holds this text. On X11 (and XWayland) the program owns the
// clipboard once it has set the text; on a native Wayland session a program
// owns it only while one of its windows has the focus, so the text goes to
// `wl-copy` (text on its standard input, when installed), which owns it once
// it has ended. Anywhere else (no clipboard, no wl-copy, wl-copy failed) a
// paste would insert whatever the clipboard held before: no paste then.
// GUI thread only.
namespace clipboardOwnership {

// ready(true) when a paste inserts the text: at once (inside the call) where
// the program owns the clipboard, later once wl-copy has taken it; ready(false)
// (at once or later) when no paste should follow. ready runs exactly once.
void putTextForPaste(const QString &text, const std::function<void(bool)> &ready);

// The native-Wayland way on its own: `wl-copy` from PATH, the text on its
// standard input; ready(true) once it ended with exit code 0.
void putTextWithWlCopy(const QString &text, const std::function<void(bool)> &ready);

} // namespace clipboardOwnership
