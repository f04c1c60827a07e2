/*
 * Tracks a left-button drag as a start point, a current point kept inside the contents rectangle,
 * and an end point. Each move and the release go through bandChanged, which either repaints this
 * widget or, when a host draws the band, emits sigBandChanged so the host calls paintBand itself.
 * The release reports the start and end points through sigDragArea.
 */
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"

#include <QMouseEvent>
#include <QPainter>

dragShowArea::dragShowArea(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void dragShowArea::setAreaColor(int red, int green, int blue)
{
    m_red = red;
    m_green = green;
    m_blue = blue;
}

void dragShowArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press resets all three points, so a release without a move reports a rectangle of zero
    // size.
    m_start = m_current = m_end = event->pos();
    m_dragging = false;
}

void dragShowArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_dragging = true;
    const QRect area = contentsRect();
    // Only the current point is clamped. For example, with a 200x100 contents rectangle, a move to
    // (250, -5) becomes (200, 0).
    m_current = QPoint(qBound(0, event->pos().x(), area.width()), qBound(0, event->pos().y(), area.height()));
    bandChanged();
}

void dragShowArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_end = event->pos();
    // Cleared before bandChanged so that the repaint on release finds no drag and leaves the band
    // off the screen.
    m_dragging = false;
    bandChanged();
    emit sigDragArea(m_start.x(), m_start.y(), m_end.x(), m_end.y());
}

void dragShowArea::bandChanged()
{
    if (m_drawnByHost)
        emit sigBandChanged();
    else
        update();
}

void dragShowArea::paintEvent(QPaintEvent *)
{
    if (m_drawnByHost)
        return;
    QPainter painter(this);
    paintBand(painter);
}

void dragShowArea::paintBand(QPainter &painter) const
{
    if (!m_dragging)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(m_red, m_green, m_blue), 1, Qt::SolidLine));
    painter.setBrush(QColor(m_red, m_green, m_blue, 100));
    painter.drawRect(QRect(m_start, QSize(m_current.x() - m_start.x(), m_current.y() - m_start.y())));
}
