/*
 * Paints a filled right triangle inside a key's top-right corner, with both legs sized from the
 * key's smaller side.
 */
#include "ui/mainwidget/devicePage/keyboardView/keyBindingMark.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

namespace keyBindingMark {

int size(const QRect &key)
{
    // The corner is two fifths of the smaller side, kept between 6 and 14. For example, a 40x30
    // key gives 12, a 10-pixel key rises to 6, and a 60-pixel key stops at 14.
    return qBound(6, qMin(key.width(), key.height()) * 2 / 5, 14);
}

void paint(QPainter &painter, const QRect &key, const QColor &colour)
{
    const int side = size(key);
    // QRect::right() is one pixel left of the key's outer edge, so +1 puts the corner on that
    // edge.
    const QPointF corner(key.right() + 1, key.top());
    QPainterPath triangle;
    triangle.moveTo(corner);
    triangle.lineTo(corner - QPointF(side, 0));
    triangle.lineTo(corner + QPointF(0, side));
    triangle.closeSubpath();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The clip keeps any antialiased edge of the triangle inside the key.
    painter.setClipRect(key);
    painter.drawPath(triangle);
    painter.restore();
}

} // namespace keyBindingMark
