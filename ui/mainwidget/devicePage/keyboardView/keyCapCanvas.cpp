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
    m_changedBounds |= rect;
    // Qt's region of the canvas to paint takes a rectangle that holds it
    // whole as it is, with no work.
    update(++m_changedCaps > kSeparateCaps ? m_changedBounds : rect);
}

void keyCapCanvas::paintEvent(QPaintEvent *event)
{
    m_changedCaps = 0;
    m_changedBounds = QRect();
    QPainter painter(this);
    m_page->paintKeyCaps(painter, event->region());
}
