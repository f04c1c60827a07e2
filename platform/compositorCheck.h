#pragma once

// Whether the desktop composites windows, so that a window's transparent
// pixels show what lies under it. Without a compositing manager an X server
// shows them black: pop-ups with rounded or arrow shapes then draw
// themselves opaque and cut their shape with a mask instead.
namespace compositorCheck {

// True on X11 while a compositing manager holds the _NET_WM_CM_S<screen>
// selection of the default screen, and on every other platform (Wayland
// always composites; the offscreen platform keeps the painted pixels). False
// when the X server cannot be asked. Asks the server each time (one round
// trip), so a compositor started or stopped later is followed.
bool hasCompositor();

} // namespace compositorCheck
