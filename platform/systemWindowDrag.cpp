/*
 * Forwards move and resize requests for a widget's top-level window to Qt's startSystemMove or
 * startSystemResize through a replaceable starter. Hidden, maximized and full-screen windows are
 * refused.
 */
#include "platform/systemWindowDrag.h"

#include <QWidget>
#include <QWindow>

namespace systemWindowDrag {

namespace {

bool askWindowSystem(QWidget *window, Qt::Edges edges)
{
    QWindow *handle = window->windowHandle();
    if (!handle)
        return false;
    return edges ? handle->startSystemResize(edges) : handle->startSystemMove();
}

starter g_starter = askWindowSystem;

bool start(QWidget *widget, Qt::Edges edges)
{
    if (!widget)
        return false;
    QWidget *window = widget->window();
    if (!window->isVisible() || window->isMaximized() || window->isFullScreen())
        return false;
    return g_starter(window, edges);
}

} // namespace

bool startMove(QWidget *widget)
{
    return start(widget, {});
}

bool startResize(QWidget *widget, Qt::Edges edges)
{
    // Empty edges would mean a move to the starter, so a resize without edges returns false before
    // start.
    return edges && start(widget, edges);
}

void setStarter(starter replacement)
{
    g_starter = replacement ? replacement : askWindowSystem;
}

} // namespace systemWindowDrag
