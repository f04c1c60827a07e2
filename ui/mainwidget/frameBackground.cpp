#include "ui/mainwidget/frameBackground.h"

#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>
#include <QPalette>
#include <QRegion>

namespace {

const char kPainterName[] = "frameBackground";
constexpr Qt::Edges kAllEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;

// The outline a style sheet fills for a background with rounded corners and
// no border: the rectangle's outer edges (right and bottom one past the last
// pixel), each corner a quarter arc. The radius is kept within half a side.
QPainterPath roundedOutline(const QRect &r, int radius)
{
    const qreal rx = qMin(radius, r.width() / 2);
    const qreal ry = qMin(radius, r.height() / 2);
    const QRectF rect(r);
    QPainterPath path;
    path.moveTo(rect.x() + rx, rect.y());
    path.lineTo(rect.right() - rx, rect.y());
    path.arcTo(rect.right() - 2 * rx, rect.y(), 2 * rx, 2 * ry, 90, -90);
    path.lineTo(rect.right(), rect.bottom() - ry);
    path.arcTo(rect.right() - 2 * rx, rect.bottom() - 2 * ry, 2 * rx, 2 * ry, 0, -90);
    path.lineTo(rect.x() + rx, rect.bottom());
    path.arcTo(rect.x(), rect.bottom() - 2 * ry, 2 * rx, 2 * ry, 270, -90);
    path.lineTo(rect.x(), rect.y() + ry);
    path.arcTo(rect.x(), rect.y(), 2 * rx, 2 * ry, 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace

frameBackground::frameBackground(QFrame *frame, bool withBorder)
    : frameBackground(frame, withBorder ? kAllEdges : Qt::Edges(), 1)
{
}

frameBackground::frameBackground(QFrame *frame, Qt::Edges lineEdges, int lineWidth)
    : QObject(frame)
    , m_frame(frame)
    , m_withBorder(lineEdges != Qt::Edges())
    , m_lineEdges(lineEdges)
    , m_lineWidth(qMax(lineWidth, 1))
{
    frame->setStyleSheet(QString());
    // A border is drawn in place of the frame's own line, in the room the
    // sheet's border took (kept in the layout: the style sets the frame's
    // own contents margins). Without one the frame keeps its line.
    if (QLayout *layout = frame->layout())
        m_layoutMargins = layout->contentsMargins();
    if (m_withBorder)
        frame->setFrameShape(QFrame::NoFrame);
    setBorderRoom(true);
    frame->installEventFilter(this);
}

frameBackground *frameBackground::existing(QFrame *frame)
{
    for (QObject *child : frame->children())
        if (child->objectName() == QLatin1String(kPainterName))
            return dynamic_cast<frameBackground *>(child);
    return nullptr;
}

frameBackground *frameBackground::of(QFrame *frame, bool withBorder)
{
    return of(frame, withBorder ? kAllEdges : Qt::Edges(), 1);
}

frameBackground *frameBackground::of(QFrame *frame, Qt::Edges lineEdges, int lineWidth)
{
    frameBackground *painter = existing(frame);
    if (!painter) {
        painter = new frameBackground(frame, lineEdges, lineWidth);
        painter->setObjectName(QLatin1String(kPainterName));
    }
    return painter;
}

void frameBackground::setColours(const QColor &fill, const QColor &border)
{
    if (fill == m_fill && border == m_border)
        return;
    m_fill = fill;
    m_border = border;
    applyPalette();
    if (m_enabled)
        m_frame->update();
}

void frameBackground::setFill(const QBrush &brush)
{
    if (brush == m_brush)
        return;
    m_brush = brush;
    if (m_enabled)
        m_frame->update();
}

void frameBackground::setCornerRadius(int radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    m_frame->update();
}

void frameBackground::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    setBorderRoom(on);
    m_frame->update();
}

void frameBackground::setBorderRoom(bool on)
{
    QLayout *layout = m_frame->layout();
    if (!layout || !m_withBorder)
        return;
    const auto room = [this](Qt::Edge edge) { return m_lineEdges.testFlag(edge) ? m_lineWidth : 0; };
    const QMargins lines(room(Qt::LeftEdge), room(Qt::TopEdge), room(Qt::RightEdge), room(Qt::BottomEdge));
    layout->setContentsMargins(on ? m_layoutMargins + lines : m_layoutMargins);
}

void frameBackground::applyPalette()
{
    if (m_withBorder || !m_fill.isValid())
        return;
    // The frame's own line is shaded from its background, as it was when a
    // style sheet gave the background. A parent's sheet that gives every
    // frame a box ("QFrame{border: none;}") leaves no such line and has the
    // style fill the frame from its palette: there the palette stays clear,
    // so that a translucent fill is laid once.
    const QColor window = m_frame->testAttribute(Qt::WA_StyledBackground) ? QColor(Qt::transparent) : m_fill;
    if (m_frame->palette().color(QPalette::Window) == window)
        return;
    QPalette palette = m_frame->palette();
    palette.setColor(QPalette::Window, window);
    m_frame->setPalette(palette);
}

bool frameBackground::eventFilter(QObject *watched, QEvent *event)
{
    // Polishing by the style sheet style (which comes before the first
    // show) puts back the palette it found.
    if (watched == m_frame && event->type() == QEvent::Show)
        applyPalette();
    if (watched == m_frame && event->type() == QEvent::Paint && m_enabled) {
        const QRect dirty = static_cast<QPaintEvent *>(event)->rect();
        QPainter painter(m_frame);
        const QRect all = m_frame->rect();
        if (m_brush.style() != Qt::NoBrush) {
            // A gradient spans the whole frame, whatever part is repainted.
            painter.fillRect(all, m_brush);
        } else if (m_fill.isValid() && m_radius > 0 && !insideStraightEdges(all, dirty)) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(roundedOutline(all, m_radius), m_fill);
            painter.setRenderHint(QPainter::Antialiasing, false);
        } else if (m_fill.isValid()) {
            // Away from the rounded corners the outline covers whole pixels:
            // the same fill without the curves (an animated view inside the
            // window repaints a part of it on every frame).
            painter.fillRect(m_radius > 0 ? dirty : all, m_fill);
        }
        if (m_withBorder && m_border.isValid())
            paintLines(painter, all);
        // A plain frame's paint only draws its line, along its edges: a part
        // inside them is done.
        if (!m_withBorder && m_frame->metaObject() == &QFrame::staticMetaObject
            && insideFrameLine(dirty))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void frameBackground::paintLines(QPainter &painter, const QRect &all) const
{
    if (m_lineEdges == kAllEdges && m_lineWidth == 1) {
        painter.setPen(m_border);
        painter.drawRect(all.adjusted(0, 0, -1, -1));
        return;
    }
    // Each pixel once, where two lines meet too (a translucent colour).
    QRegion lines;
    const int w = m_lineWidth;
    if (m_lineEdges.testFlag(Qt::TopEdge))
        lines += QRect(all.left(), all.top(), all.width(), w);
    if (m_lineEdges.testFlag(Qt::BottomEdge))
        lines += QRect(all.left(), all.bottom() - w + 1, all.width(), w);
    if (m_lineEdges.testFlag(Qt::LeftEdge))
        lines += QRect(all.left(), all.top(), w, all.height());
    if (m_lineEdges.testFlag(Qt::RightEdge))
        lines += QRect(all.right() - w + 1, all.top(), w, all.height());
    for (const QRect &r : lines)
        painter.fillRect(r, m_border);
}

bool frameBackground::insideStraightEdges(const QRect &all, const QRect &dirty) const
{
    const int rx = qMin(m_radius, all.width() / 2);
    const int ry = qMin(m_radius, all.height() / 2);
    return all.adjusted(rx, 0, -rx, 0).contains(dirty) || all.adjusted(0, ry, 0, -ry).contains(dirty);
}

bool frameBackground::insideFrameLine(const QRect &dirty) const
{
    const int line = m_frame->frameWidth();
    return m_frame->frameRect().adjusted(line, line, -line, -line).contains(dirty);
}
