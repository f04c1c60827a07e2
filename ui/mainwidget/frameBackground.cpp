#include "ui/mainwidget/frameBackground.h"

#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>
#include <QPalette>

namespace {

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
    : QObject(frame)
    , m_frame(frame)
    , m_withBorder(withBorder)
{
    frame->setStyleSheet(QString());
    // A border is drawn in place of the frame's own line, in the 1 px room
    // the sheet's border took (kept in the layout: the style sets the
    // frame's own contents margins). Without one the frame keeps its line.
    if (QLayout *layout = frame->layout())
        m_layoutMargins = layout->contentsMargins();
    if (withBorder)
        frame->setFrameShape(QFrame::NoFrame);
    setBorderRoom(true);
    frame->installEventFilter(this);
}

frameBackground *frameBackground::of(QFrame *frame, bool withBorder)
{
    static const char kName[] = "frameBackground";
    frameBackground *painter = nullptr;
    for (QObject *child : frame->children())
        if (child->objectName() == QLatin1String(kName))
            painter = dynamic_cast<frameBackground *>(child);
    if (!painter) {
        painter = new frameBackground(frame, withBorder);
        painter->setObjectName(QLatin1String(kName));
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
    if (layout && m_withBorder)
        layout->setContentsMargins(on ? m_layoutMargins + QMargins(1, 1, 1, 1) : m_layoutMargins);
}

void frameBackground::applyPalette()
{
    // The frame's own line is shaded from its background, as it was when a
    // style sheet gave the background.
    if (m_withBorder || !m_fill.isValid() || m_frame->palette().color(QPalette::Window) == m_fill)
        return;
    QPalette palette = m_frame->palette();
    palette.setColor(QPalette::Window, m_fill);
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
        if (m_fill.isValid() && m_radius > 0 && !insideStraightEdges(all, dirty)) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(roundedOutline(all, m_radius), m_fill);
            painter.setRenderHint(QPainter::Antialiasing, false);
        } else if (m_fill.isValid()) {
            // Away from the rounded corners the outline covers whole pixels:
            // the same fill without the curves (an animated view inside the
            // window repaints a part of it on every frame).
            painter.fillRect(m_radius > 0 ? dirty : all, m_fill);
        }
        if (m_withBorder && m_border.isValid()) {
            painter.setPen(m_border);
            painter.drawRect(all.adjusted(0, 0, -1, -1));
        }
        // A plain frame's paint only draws its line, along its edges: a part
        // inside them is done.
        if (!m_withBorder && m_frame->metaObject() == &QFrame::staticMetaObject
            && insideFrameLine(dirty))
            return true;
    }
    return QObject::eventFilter(watched, event);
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
