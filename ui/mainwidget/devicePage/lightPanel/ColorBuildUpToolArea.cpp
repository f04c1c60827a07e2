/*
 * Runs a gradient editor. setColorStops spreads the stops evenly over 0..1, creates one
 * ColorBuildUpSlider handle per stop, and emits the positions and colours. A left press on a
 * handle reports it through sigSelectSliderStatus, and the editor marks that handle as the one
 * being dragged. The handle passes its mouse moves on, so the editor's own mouseMoveEvent moves
 * the handle, rewrites that stop's position and emits both lists again. A release ends the drag.
 * The bar below is painted from the stops at their current positions.
 */
#include "ui/mainwidget/devicePage/lightPanel/ColorBuildUpToolArea.h"
#include "platform/log/logCategories.h"

#include <QDebug>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>

// ---------------------------------------------------------------------------
// ColorBuildUpSlider

ColorBuildUpSlider::ColorBuildUpSlider(int index, QWidget *parent)
    : QWidget(parent)
    , m_stopIndex(index)
{
    // The handle is 10 wide by 20 high: a 10 by 10 colour square above a triangle pointing down.
    setFixedSize(10, 20);
}

void ColorBuildUpSlider::setColors(const QColor &handleColor, const QColor &stopColor)
{
    m_handleColor = handleColor;
    m_fillColor = stopColor;
    // The painted fill starts equal to the stop colour.
    m_stopColor = stopColor;
    update();
}

// The handle takes the press (and so the release); the moves in between are
// left to the editor, which does the dragging.
void ColorBuildUpSlider::mousePressEvent(QMouseEvent *event)
{
    // Only a left press starts a drag; a right press is only logged.
    if (event->button() == Qt::LeftButton) {
        emit sigSelectSliderStatus(true);
    } else if (event->button() == Qt::RightButton) {
        qCDebug(lcUi) << "RightButton ADD";
    }
}

void ColorBuildUpSlider::mouseReleaseEvent(QMouseEvent *event)
{
    // A release of any button ends the drag, a right release included.
    emit sigSelectSliderStatus(false);
    Q_UNUSED(event);
}

void ColorBuildUpSlider::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void ColorBuildUpSlider::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void ColorBuildUpSlider::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPolygonF triangle;
    // The tip sits at the bottom centre (5, 20) and the base lies along y = 10.
    triangle << QPointF(5, 20) << QPointF(0, 10) << QPointF(10, 10);
    painter.setPen(m_handleColor);
    painter.setBrush(m_handleColor);
    painter.drawPolygon(triangle);
    painter.setPen(m_fillColor);
    painter.setBrush(m_fillColor);
    // The square is drawn second, so it covers the triangle's base line.
    painter.drawRect(QRectF(0, 0, 10, 10));
}

// ---------------------------------------------------------------------------
// ColorBuildUpToolArea

ColorBuildUpToolArea::ColorBuildUpToolArea(QWidget *parent)
    : QWidget(parent)
{
    qCDebug(lcUi) << "ColorBuildUpToolArea init OVER";
}

void ColorBuildUpToolArea::setColorStops(const QList<colorStopPair> &pairs, int count)
{
    // The stops are built once: a second call would append stops without
    // handles, and fewer than two stops leave no interval to divide.
    if (!m_handles.isEmpty() || !m_positions.isEmpty()) {
        qCDebug(lcUi) << "ColorBuildUpToolArea: stops already set, ignored";
        return;
    }
    // count is capped at the list's length: 6 pairs with count 8 use 6 stops.
    count = qMin(count, pairs.size());
    if (count < 2) {
        qCDebug(lcUi) << "ColorBuildUpToolArea: fewer than two stops, ignored";
        return;
    }

    m_pairs = pairs.mid(0, count);
    m_intervalCount = count - 1;
    // Example: 4 stops give a step of 1/3 and positions 0, 0.333, 0.667 and 1. The last position
    // is set to exactly 1.0 rather than being summed up from the steps.
    const double step = 1.0 / m_intervalCount;
    m_positions << 0.0;
    for (int i = 1; i < m_intervalCount; ++i)
        m_positions << i * step;
    m_positions << 1.0;

    // The spacing uses the width at the time of the call, less 12. With a width of 185 and 6 stops
    // it is 173 / 5 = 34, which puts the handles at x = 0, 34, ..., 170. A later resize does not
    // move them.
    const int spacing = (width() - 12) / (count - 1);
    for (int j = 0; j < count; ++j) {
        auto *handle = new ColorBuildUpSlider(j, this);
        handle->setColors(m_pairs.at(j).handleColor, m_pairs.at(j).stopColor);
        connect(handle, &ColorBuildUpSlider::sigSelectSliderStatus, this,
                &ColorBuildUpToolArea::onSelectSliderStatus);
        // The map key equals the handle's stopIndex, so handle(j) finds the handle of stop j.
        m_handles.insert(j, handle);
        handle->setGeometry(spacing * j, 12, 10, 20);
        handle->show();
        m_colors << m_pairs.at(j).stopColor;
    }

    emit sigUpdataColorBuildUp(m_positions, m_colors);
    update();
}

void ColorBuildUpToolArea::onSelectSliderStatus(bool selStatus)
{
    // The pressing handle becomes the one to drag.
    if (selStatus) {
        if (auto *handle = qobject_cast<ColorBuildUpSlider *>(sender()))
            m_selectedHandle = handle;
        m_dragging = true;
    } else {
        m_dragging = false;
        // m_selectedHandle is kept after the release, but with m_dragging false the moves are
        // ignored.
        m_selectedIndex = -1;
    }
}

void ColorBuildUpToolArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        qCDebug(lcUi) << "RightButton";
}

void ColorBuildUpToolArea::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
}

void ColorBuildUpToolArea::mouseMoveEvent(QMouseEvent *event)
{
    // Only moves made during a drag are handled.
    if (!m_dragging || !m_selectedHandle)
        return;
    const int x = event->pos().x();
    // Moves outside the widget's width are dropped.
    if (x < 0 || x > width())
        return;
    const int barWidth = width() - 12;
    if (barWidth <= 0)
        return;
    // p is x over the bar width. With a width of 185 (a bar of 173), x = 86 gives p ≈ 0.497. Any x
    // from 173 upward, and x = 0, fall outside 0..1 and are dropped, so a dragged stop never
    // reaches either end.
    const double p = double(x) / barWidth;
    if (!(p > 0.0 && p < 1.0))
        return;
    m_selectedHandle->setGeometry(x, 12, 10, 20);
    m_selectedIndex = m_selectedHandle->stopIndex();
    // The stop's position changes in place and the list is not re-sorted, so positions can end up
    // out of order.
    if (m_selectedIndex >= 0 && m_selectedIndex < m_positions.size())
        m_positions[m_selectedIndex] = p;
    emit sigUpdataColorBuildUp(m_positions, m_colors);
    update();
}

void ColorBuildUpToolArea::wheelEvent(QWheelEvent *event)
{
    qCDebug(lcUi) << "wheelEvent degrees:" << event->angleDelta().y();
}

void ColorBuildUpToolArea::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Each stop is added in list order at its position, clamped into 0..1.
    QLinearGradient gradient(0, 10, width(), 10);
    for (int i = 0; i < m_pairs.size() && i < m_positions.size(); ++i)
        gradient.setColorAt(qBound(0.0, m_positions.at(i), 1.0), m_pairs.at(i).stopColor);
    gradient.setSpread(QGradient::RepeatSpread);
    painter.setBrush(gradient);
    painter.drawRect(6, 35, width() - 12, 35);
}

void ColorBuildUpToolArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}
