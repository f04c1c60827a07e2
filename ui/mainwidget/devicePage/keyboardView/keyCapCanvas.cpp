#include "ui/mainwidget/devicePage/keyboardView/keyCapCanvas.h"

#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"

#include <QPaintEvent>
#include <QPainter>

keyCapCanvas::keyCapCanvas(keyboardPage *page)
    : QWidget(page)
    , m_page(page)
{
    setObjectName(QStringLiteral("keyCapCanvas"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void keyCapCanvas::capChanged(const QRect &rect)
{
    if (rect.isEmpty())
        return;
    const bool inBounds = m_changedBounds.contains(rect);
    m_changedBounds |= rect;
    if (++m_changedCaps <= kSeparateCaps) {
        update(rect);
        return;
    }
    // One rectangle around all of them from here on, asked for again only
    // when it grows: a frame's keys come row by row, so along the first row
    // and at the start of each next one.
    if (m_changedCaps == kSeparateCaps + 1 || !inBounds)
        update(m_changedBounds);
}

void keyCapCanvas::paintEvent(QPaintEvent *event)
{
    m_changedCaps = 0;
    m_changedBounds = QRect();
    QPainter painter(this);
    m_page->paintKeyCaps(painter, event->region());
}
