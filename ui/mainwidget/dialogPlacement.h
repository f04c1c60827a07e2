#pragma once

class QWidget;

// Where the program's dialogs and question boxes appear: centred on the main
// window, as children of it.
//
// Under X11 a dialog is a window of its own, transient for the main window
// and moved to its centre. Where the window system places windows itself and
// ignores where the program puts them (Wayland), the dialog is drawn inside
// the main window instead, centred, with the pages behind it out of the
// pointer's and the keyboard's reach until it closes: so the dialog, and the
// drop-down lists it opens, sit where the program puts them, and no window
// frame of the compositor's is drawn.
namespace dialogPlacement {

// True where the window system does not let the program place its windows.
bool windowSystemPlacesWindows();

// Places dialog (not yet shown) over window's top-level window, as above, and
// keeps it centred when it is shown and when the window is resized. Call
// before show() or exec().
void centreOver(QWidget *dialog, QWidget *window);

} // namespace dialogPlacement
