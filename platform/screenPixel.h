#pragma once

#include <QColor>
#include <QPoint>

class QWidget;

// The colour of one pixel of the screen, as the user sees it.
//
// Where the windowing system lets a program read the screen (X11), this is a
// one-pixel grab of the screen at that point. Where it does not (Wayland, the
// offscreen and minimal platforms used by tests and headless runs), it is the
// pixel that the given widget's window renders at that point, which is the same
// colour whenever nothing covers the window there. Outside that window, or
// without a widget, the result is an invalid QColor.
namespace ScreenPixel {

// Colour of the pixel at global position pos.
QColor colorAt(const QPoint &globalPos, QWidget *fallbackWidget);

// Colour of the pixel under the mouse cursor at this moment (QCursor::pos()).
QColor colorUnderCursor(QWidget *fallbackWidget);

// True when colorAt reads the real screen on the running platform.
bool canGrabScreen();

} // namespace ScreenPixel
