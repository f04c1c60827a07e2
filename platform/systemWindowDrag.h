#pragma once

#include <Qt>

class QWidget;

// Hands the move or the resize of a widget's top-level window to the window
// system (the compositor on Wayland, the window manager on X11) for the mouse
// press being handled. A Wayland compositor ignores a window's own move(), so
// a frameless window can only be dragged this way there. Each returns whether
// the window system took the drag; where it did not (no window manager, a
// platform without it, the offscreen one) the caller moves or resizes the
// window itself.
namespace systemWindowDrag {

bool startMove(QWidget *widget);
bool startResize(QWidget *widget, Qt::Edges edges);

// Tests replace what asks the window system: the function gets the window's
// widget and the edges (none for a move) and says whether it was taken.
// nullptr puts the real one back.
using starter = bool (*)(QWidget *window, Qt::Edges edges);
void setStarter(starter replacement);

} // namespace systemWindowDrag
