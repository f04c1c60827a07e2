#include "bench/common/paintedFrame.h"

#include "bench/common/benchDevicePage.h"
#include "bench/common/percentile.h"
#include "bench/floor/paintFloorWindow.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

paintedFrameClock::paintedFrameClock(QWidget *top)
    : m_top(top)
{
    // Paints of any widget (the window's are counted) and the window's own
    // update requests.
    QCoreApplication::instance()->installEventFilter(this);
}

paintedFrameClock::~paintedFrameClock()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool paintedFrameClock::onScreen()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && QX11Info::connection();
}

void paintedFrameClock::syncWithServer()
{
    if (!onScreen())
        return;
    xcb_connection_t *c = QX11Info::connection();
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

bool paintedFrameClock::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_waiting)
        return false;
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w == m_top || m_top->isAncestorOf(w)) {
            ++m_paints;
            ++m_paintsOutside;
        }
        return false;
    }
    // The request comes to the widget or to its window, as the platform
    // schedules it.
    if (event->type() == QEvent::UpdateRequest && (watched == m_top || watched == m_top->windowHandle())) {
        const bool ready = m_ready();
        const int before = m_paints;
        // The pass paints the dirty widgets and flushes the frame before
        // event() returns.
        watched->event(event);
        if (m_paints != before) {
            m_paintsOutside -= m_paints - before;
            syncWithServer();
            if (ready)
                m_frameNs = benchSteadyNs();
        }
        return true;
    }
    return false;
}

int64_t paintedFrameClock::waitPainted(const std::function<bool()> &ready, int timeoutMs)
{
    m_ready = ready;
    m_frameNs = -1;
    m_paintsOutside = 0;
    m_waiting = true;
    QEventLoop loop;
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    limit.start(timeoutMs);
    // A widget repainted at once (repaint()) flushes outside an update
    // request: its frame is taken as on the screen when the loop next sleeps.
    const QMetaObject::Connection idle =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
            if (m_paintsOutside > 0 && m_ready()) {
                m_paintsOutside = 0;
                syncWithServer();
                m_frameNs = benchSteadyNs();
            }
            // Quit once nothing is left to do now: no event waits (another
            // pass of the page posted meanwhile would be one).
            if (m_frameNs >= 0 && !QAbstractEventDispatcher::instance()->hasPendingEvents())
                loop.quit();
        });
    loop.exec();
    QObject::disconnect(idle);
    m_waiting = false;
    return timedOut ? -1 : m_frameNs;
}

double bareWindowRepaintMs(const QSize &windowSize, const QRect &area, int samples)
{
    paintFloorWindow bare(windowSize, area);
    bare.show();
    paintedFrameClock clock(&bare);
    clock.waitPainted([] { return true; }, 5000);
    std::vector<double> ms;
    for (int i = 0; i < samples; ++i) {
        const int before = bare.paints();
        const int64_t t0 = benchSteadyNs();
        bare.repaintOnce();
        const int64_t t = clock.waitPainted([&] { return true; });
        if (t >= 0 && bare.paints() > before)
            ms.push_back((t - t0) / 1e6);
    }
    bare.hide();
    return percentile(ms, 0.5);
}
