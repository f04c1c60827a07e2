#include "keyboardButCustom.h"

#include "keyBindingMark.h"

#include <QVariant>

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

void keyboardButCustom::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(qMax(0, width), qMax(0, height));
}

void keyboardButCustom::setButtonPos(int x, int y)
{
    m_x = x;
    m_y = y;
    m_pos = QPoint(x, y);
}

void keyboardButCustom::setKeyInfo(int keyCode, const QString &legend)
{
    m_keyCode = keyCode;
    m_legend = legend;
}

void keyboardButCustom::setRowColumn(int row, int column)
{
    m_row = row;
    m_column = column;
}

void keyboardButCustom::setSpecialEnter(bool on)
{
    m_specialEnter = on;
}

void keyboardButCustom::setEnterShape(int shape)
{
    m_shape = shape;
}

void keyboardButCustom::setSpecialEnterShape(int x, int y)
{
    m_notchX = x;
    m_notchY = y;
    m_lowerWidth = m_width - x;
    m_lowerHeight = m_height - y;
    applyEnterMask();
}

void keyboardButCustom::applyEnterMask()
{
    if (!m_specialEnter || m_shape != 1)
        return;
    const QRegion region(lEnterMaskPolygon(m_width, m_height, m_notchX, m_notchY), Qt::OddEvenFill);
    if (mask() != region)
        setMask(region);
}

void keyboardButCustom::setThemeColors(const QColor &clicked, const QColor &haveCustom)
{
    m_clickedColor = clicked;
    m_haveCustomColor = haveCustom;
    update();
}

void keyboardButCustom::setHaveCustom(bool on)
{
    m_haveCustom = on;
    update();
}

void keyboardButCustom::setSelectStatus(bool selected, bool repaint)
{
    m_selected = selected;
    if (repaint)
        update();
}

void keyboardButCustom::setShowStatus(bool on)
{
    m_showStatus = on;
}

void keyboardButCustom::setDragMode(bool on)
{
    m_dragMode = on;
}

void keyboardButCustom::setDragSelected(bool on)
{
    m_dragSelected = on;
}

void keyboardButCustom::setRepaintOnColor(bool on)
{
    m_repaintOnColor = on;
    // The lighting engines paint (and tick) only for keys whose colours show.
    if (property(kLightColoursShownProperty) != QVariant(on))
        setProperty(kLightColoursShownProperty, on);
}

void keyboardButCustom::setColor(const QColor &colour)
{
    if (colour == m_lightColor)
        return;
    m_lightColor = colour;
    if (m_repaintOnColor)
        update();
}

QPolygon keyboardButCustom::lEnterMaskPolygon(int width, int height, int notchX, int notchY)
{
    QPolygon polygon;
    polygon << QPoint(0, notchY + 3) << QPoint(notchX - 3, notchY + 3) << QPoint(notchX - 3, height)
            << QPoint(width, height) << QPoint(width, 0) << QPoint(0, 0) << QPoint(0, notchY);
    return polygon;
}

void keyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}

void keyboardButCustom::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QColor k50 = m_clickedColor;
    k50.setAlpha(50);
    QColor m50 = m_haveCustomColor;
    m50.setAlpha(50);

    if (m_dragMode) {
        const bool lit = m_lightColor.red() || m_lightColor.green() || m_lightColor.blue();
        if (lit) {
            const bool outlined = m_dragSelected || m_hovered || m_selected;
            drawKey(painter, m_lightColor, outlined ? m_haveCustomColor : m_lightColor);
        } else {
            const bool outlined = m_selected || m_hovered;
            drawKey(painter, Qt::transparent, outlined ? m_haveCustomColor : QColor(Qt::transparent));
        }
    } else if (m_showStatus) {
        // A bound key is tinted and carries its corner mark; the outline is
        // the pointer's (and the selection's).
        if (m_haveCustom)
            drawKey(painter, m50, Qt::transparent);
        if (m_selected) {
            if (m_hovered)
                drawKey(painter, m50, m_haveCustomColor);
            else
                drawKey(painter, k50, m_clickedColor);
        } else if (m_hovered) {
            drawKey(painter, m50, m_haveCustomColor);
        }
        if (m_haveCustom)
            keyBindingMark::paint(painter, QRect(0, 0, m_width, m_height), m_haveCustomColor);
    } else {
        drawKey(painter, m_lightColor, m_lightColor);
    }
}

void keyboardButCustom::drawKey(QPainter &painter, const QColor &fill, const QColor &border)
{
    if (m_specialEnter)
        drawLEnter(painter, fill, border);
    else
        drawNormal(painter, fill, border);
}

namespace {

// The 3-pixel outline of a key of the given size, stroked once per size: the
// lighting engine repaints every key every 30 ms and stroking is the
// expensive part of a key's paint.
const QPainterPath &keyOutline(int width, int height)
{
    static QHash<QPair<int, int>, QPainterPath> cache;
    const QPair<int, int> size(width, height);
    auto it = cache.constFind(size);
    if (it == cache.constEnd()) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(0, 0, width, height), 6, 6, Qt::AbsoluteSize);
        QPainterPathStroker stroker;
        stroker.setWidth(3);
        stroker.setCapStyle(Qt::SquareCap);
        stroker.setJoinStyle(Qt::BevelJoin);
        it = cache.insert(size, stroker.createStroke(shape));
    }
    return it.value();
}

} // namespace

void keyboardButCustom::drawNormal(QPainter &painter, const QColor &fill, const QColor &border)
{
    const QRect contents = contentsRect();
    if (fill.alpha() > 0) {
        painter.fillRect(QRect(contents.left() + 1, contents.top() + 1, contents.width() - 2, contents.height() - 2),
                         fill);
    }
    if (border.alpha() > 0)
        painter.fillPath(keyOutline(m_width, m_height), border);
}

void keyboardButCustom::drawLEnter(QPainter &painter, const QColor &fill, const QColor &border)
{
    if (m_shape != 1)
        return;
    const int nx = m_notchX;
    const int ny = m_notchY;
    const int w = m_width;
    const int h = m_height;

    QPen thin(border, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    QPen thick(border, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setBrush(Qt::NoBrush);

    painter.setPen(thin);
    painter.drawLine(5, ny, nx - 5, ny);
    painter.drawLine(nx, ny + 5, nx, h - 5);

    painter.setPen(thick);
    painter.drawLine(nx + 5, h, w - 5, h);
    painter.drawLine(w, h - 5, w, 5);
    painter.drawLine(w - 5, 0, 5, 0);
    painter.drawLine(0, ny - 5, 0, 5);

    painter.setPen(thin);
    painter.drawArc(QRect(0, ny - 10, 10, 10), 180 * 16, 90 * 16);
    painter.drawArc(QRect(nx, h - 10, 10, 10), 180 * 16, 90 * 16);
    painter.drawArc(QRect(nx - 10, ny, 10, 10), 0, 90 * 16);
    painter.drawArc(QRect(w - 10, 0, 10, 10), 0, 90 * 16);
    painter.drawArc(QRect(0, 0, 10, 10), 90 * 16, 90 * 16);
    painter.drawArc(QRect(w - 10, h - 10, 10, 10), 270 * 16, 90 * 16);

    painter.setPen(QPen(fill, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawArc(QRect(nx - 8, ny - 1, 10, 10), 0, 90 * 16);

    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    const QRectF upper(2, 2, w - 4, ny - 3);
    const QRectF lower(nx + 1, ny - 1, m_lowerWidth - 3, h - ny - 1);
    painter.drawRoundedRect(upper, 6, 6, Qt::RelativeSize);
    painter.drawRoundedRect(lower, 6, 6, Qt::RelativeSize);

    applyEnterMask();
}
