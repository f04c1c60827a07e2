#include "ui/mainwidget/devicePage/deviceAreaGrowth.h"

#include "ui/mainwidget/devicePage/keyboardView/keyboardViewFrame.h"

#include <QEvent>
#include <QWidget>

deviceAreaGrowth::deviceAreaGrowth(QWidget *page, QWidget *bindingList)
    : QObject(page)
    , m_page(page)
    , m_bindingList(bindingList)
{
    m_page->installEventFilter(this);
}

QSizeF deviceAreaGrowth::windowGrowth(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const QSize minimum = window->minimumSize();
    const qreal x = minimum.width() > 0 ? qreal(window->width()) / minimum.width() : 1.0;
    const qreal y = minimum.height() > 0 ? qreal(window->height()) / minimum.height() : 1.0;
    return QSizeF(qMax<qreal>(1.0, x), qMax<qreal>(1.0, y));
}

void deviceAreaGrowth::setBindingListHeight(int height)
{
    m_bindingListHeight = height;
    apply();
}

void deviceAreaGrowth::setKeyboardView(keyboardViewFrame *view)
{
    m_view = view;
    apply();
}

bool deviceAreaGrowth::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

void deviceAreaGrowth::apply()
{
    const QSizeF growth = windowGrowth(m_page);
    if (m_bindingListHeight > 0) {
        // Taller with the window, and given part of the height it gained
        // (rather than leaving it empty around the keyboard view).
        const int most = qRound(m_bindingListHeight * growth.height());
        const int least = qRound(m_bindingListHeight * (growth.height() - 1.0) * kGrowthPace);
        m_bindingList->setMaximumHeight(most);
        m_bindingList->setMinimumHeight(qMin(least, most));
    }
    // The view grows faster than the window, until its room stops it: a
    // large window is filled, the smallest keeps the view at its own size.
    if (m_view)
        m_view->setGrowthLimit(1.0 + (qMax(growth.width(), growth.height()) - 1.0) * kGrowthPace);
}
