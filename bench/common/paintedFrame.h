#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>

class QWidget;

// When a window's new frame reached the screen, for the benchmarks that stop
// where the user's wait ends.
//
// A top-level widget paints and hands its frame to the window system in one
// go, while it handles its update request: the clock handles that request
// itself, and when the pass painted any widget of the window it asks the X
// server for a reply (a round trip: the server takes requests in order, so
// its reply comes after the frame's image is in the window) and notes that
// moment. A pass counts once ready() holds before it starts (the new content
// is in the widgets). The wait ends when the event loop is about to sleep
// with such a pass behind it: the time is that of the last pass flushed
// before, so a page painted in two passes counts to its second. Off an X
// screen (offscreen) the round trip is left out and said so by onScreen().
class paintedFrameClock : public QObject
{
public:
    explicit paintedFrameClock(QWidget *top);
    ~paintedFrameClock() override;

    // Runs the event loop until the frame showing ready() reached the screen
    // (see above) and returns that moment on the steady clock in nanoseconds
    // (benchSteadyNs); -1 when it did not come within timeoutMs.
    int64_t waitPainted(const std::function<bool()> &ready, int timeoutMs = 10000);

    // Whether frames are handed to an X server (and the round trip is made).
    static bool onScreen();
    // One round trip to the X server; nothing off an X screen.
    static void syncWithServer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_top;
    std::function<bool()> m_ready;
    bool m_waiting = false;
    int m_paints = 0;            // paints of the window's widgets so far
    int m_paintsOutside = 0;     // of those, not in an update request's pass
    int64_t m_frameNs = -1;      // the last counted pass's frame on the screen
};

// The reference the switch benchmarks print their ratio to: a bare window
// of the given size (bench/floor/paintFloorWindow.h) asked to repaint the
// given rectangle in a new colour, from update() to the frame on the screen
// by the same clock, the median of `samples` in milliseconds. The window is
// shown for the measurement and hidden again.
double bareWindowRepaintMs(const QSize &windowSize, const QRect &area, int samples);
