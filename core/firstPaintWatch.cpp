/*
 * Installs an application-wide event filter. On the first paint event of any widget inside the
 * watched window, it removes the filter and emits painted once.
 */
#include "core/firstPaintWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

firstPaintWatch::firstPaintWatch(QWidget *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool firstPaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_done && event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w->window() == m_window) {
            m_done = true;
            QCoreApplication::instance()->removeEventFilter(this);
            emit painted();
        }
    }
    // Never consumes an event.
    return false;
}
