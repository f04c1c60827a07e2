#include "ui/mainwidget/devicePage/keyboardView/keyCapCanvas.h"

#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

keyCapCanvas::keyCapCanvas(keyboardPage *page)
    : QWidget(page)
    , m_page(page)
{
    setObjectName(QStringLiteral("keyCapCanvas"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void keyCapCanvas::capChanged(const QRect &rect)
{
    if (rect.isEmpty() || !isVisible())
        return;
    const bool inBounds = m_changedBounds.contains(rect);
    m_changedBounds |= rect;
    ++m_changedCaps;
    if (m_lastPaintWide) {
        // An animation's frames change the same caps frame after frame: the
        // first change asks for the rectangle the last frame changed, and
        // the others ask again only when they fall outside it.
        if (m_changedCaps == 1 || !m_requested.contains(rect)) {
            m_requested = m_changedCaps == 1 ? (m_lastBounds | rect) : (m_requested | rect);
            redraw(m_requested);
        }
        return;
    }
    if (m_changedCaps <= kSeparateCaps) {
        redraw(rect);
        return;
    }
    // One rectangle around all of them from here on, asked for again only
    // when it grows: a frame's keys come row by row, so along the first row
    // and at the start of each next one.
    if (m_changedCaps == kSeparateCaps + 1 || !inBounds)
        redraw(m_changedBounds);
}

void keyCapCanvas::redraw(const QRect &rect)
{
    const QRect shown = rect & this->rect();
    if (shown.isEmpty() || !isVisible())
        return;
    update(shown);
}

void keyCapCanvas::redrawArea(const QRect &rect)
{
    const QRect shown = rect & this->rect();
    if (shown.isEmpty())
        return;
    m_staleAreas.append(shown);
    redraw(shown);
}

void keyCapCanvas::backdropChanged()
{
    m_backdropStale = true;
    update();
}

bool keyCapCanvas::backdropFits() const
{
    const qreal ratio = devicePixelRatioF();
    return !m_backdrop.isNull() && m_backdrop.size() == size() * ratio
        && qFuzzyCompare(m_backdrop.devicePixelRatioF(), ratio) && m_backdropPlace == mapTo(window(), QPoint());
}

void keyCapCanvas::renderBackdrop()
{
    const QRegion region(rect());
    // Each widget from the window down to the page paints itself, then its
    // children that lie beneath the next one on the way (with theirs), as
    // Qt paints them when nothing covers them.
    QList<QWidget *> chain;
    for (QWidget *w = this; w; w = w->isWindow() ? nullptr : w->parentWidget())
        chain.prepend(w);
    QWidget *top = chain.first();
    const QPoint place = mapTo(top, QPoint());
    const auto renderPart = [&](QWidget *widget, QWidget::RenderFlags flags) {
        const QPoint offset = widget->mapTo(top, QPoint()) - place;
        const QRegion part = region.translated(-offset) & widget->rect();
        if (!part.isEmpty())
            widget->render(&m_backdrop, part.boundingRect().topLeft() + offset, part, flags);
    };
    // What an opaque window shows where nothing paints: its background
    // colour (an opaque page shown as a window of its own paints none).
    if (m_backdrop.hasAlphaChannel())
        m_backdrop.fill(Qt::transparent);
    else
        m_backdrop.fill(top->palette().color(top->backgroundRole()));
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget *widget = chain.at(i);
        renderPart(widget, i == 0 ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        for (QObject *child : widget->children()) {
            if (child == chain.at(i + 1))
                break;
            // Widgets that draw nothing on screen (the keys) stay out.
            auto *beneath = qobject_cast<QWidget *>(child);
            if (beneath && !beneath->isWindow() && !beneath->isHidden() && beneath->updatesEnabled())
                renderPart(beneath, QWidget::DrawChildren);
        }
    }
}

void keyCapCanvas::paintEvent(QPaintEvent *event)
{
    const QRegion region = event->region();
    m_lastPaintWide = m_changedCaps > kSeparateCaps;
    m_lastBounds = m_changedBounds;
    m_requested = QRect();
    m_changedCaps = 0;
    m_changedBounds = QRect();
    if (m_backdropStale || !backdropFits()) {
        const qreal ratio = devicePixelRatioF();
        // Opaque, as the window is: copied to the screen as it is.
        m_backdrop = QImage(size() * ratio, window()->testAttribute(Qt::WA_TranslucentBackground)
                                                ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
        m_backdrop.setDevicePixelRatio(ratio);
        m_backdropPlace = mapTo(window(), QPoint());
        m_backdropStale = false;
        renderBackdrop();
        m_frame = QImage(m_backdrop.size(), m_backdrop.format());
        m_frame.setDevicePixelRatio(ratio);
        m_staleAreas = {rect()};
    }
    m_page->composeFrame(m_frame, m_backdrop, m_staleAreas);
    m_staleAreas.clear();

    QPainter painter(this);
    const qreal ratio = m_frame.devicePixelRatioF();
    for (const QRect &r : region)
        painter.drawImage(QRectF(r), m_frame, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
}

bool keyCapCanvas::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A style sheet's polish takes the opaque paint back: the canvas paints
    // every pixel whatever its style.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void keyCapCanvas::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::LanguageChange:
        backdropChanged();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void keyCapCanvas::resizeEvent(QResizeEvent *event)
{
    m_backdropStale = true;
    QWidget::resizeEvent(event);
}
