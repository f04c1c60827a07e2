/*
 * Draws one mouse LED as a radial glow in its current colour. Two cached images do the work:
 * m_falloff holds the glow's coverage and is redrawn only when the size changes, and m_glow is
 * that coverage coloured, rebuilt only after a new colour or a new coverage. setColor ignores a
 * colour equal to the current one, so repeated frames of an unchanged colour cost no repaint.
 */
#include "ui/mainwidget/devicePage/keyboardView/mouseLightButtonCustom.h"

#include "ui/mainwidget/devicePage/keyboardView/keyCapShape.h"

#include <QPainter>
#include <QRadialGradient>

mouseLightButtonCustom::mouseLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(m_width, m_height);
    setWindowOpacity(0.5);
}

void mouseLightButtonCustom::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    // The widget gets at least 0 by 0, but m_width and m_height keep the given values, so a zero
    // or negative size makes paintEvent draw nothing.
    setFixedSize(qMax(0, width), qMax(0, height));
}

void mouseLightButtonCustom::setButtonPos(int x, int y)
{
    m_x = x;
    m_y = y;
    m_pos = QPoint(x, y);
}

void mouseLightButtonCustom::setLedInfo(int index, int validStatus)
{
    m_index = index;
    m_validStatus = validStatus;
    setAccessibleName(tr("Light %1").arg(index + 1));
}

void mouseLightButtonCustom::setColor(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    m_glowStale = true;
    update();
}

void mouseLightButtonCustom::paintEvent(QPaintEvent *)
{
    // An empty size would give an empty image, so painting stops here.
    if (m_width <= 0 || m_height <= 0)
        return;
    if (m_falloff.size() != QSize(m_width, m_height)) {
        // A radial gradient from opaque at the centre to transparent at the
        // full width, filling the ellipse: drawn once in white as coverage.
        QImage shape(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QPointF centre(m_width / 2, m_height / 2);
        // The radius is the full width, while the ellipse reaches only half of it. With width 20,
        // the horizontal edge at 10 px from the centre sits halfway along the gradient, so it is
        // about half opaque. The centre uses integer division: width 11 puts it at 5.
        QRadialGradient gradient(centre, m_width, centre);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, Qt::transparent);
        painter.setBrush(gradient);
        painter.drawEllipse(QRect(0, 0, m_width, m_height));
        painter.end();
        // Only the alpha is kept, because the colour is applied later; the new coverage marks the
        // coloured glow for rebuilding.
        m_falloff = shape.convertToFormat(QImage::Format_Alpha8);
        m_glowStale = true;
    }
    if (m_glowStale) {
        m_glow = QImage(m_falloff.size(), QImage::Format_ARGB32_Premultiplied);
        // The image is cleared before blending, so the previous colour does not remain under the
        // new one.
        m_glow.fill(Qt::transparent);
        keyCapBlend(m_glow, m_falloff, m_colour);
        m_glowStale = false;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_glow);
}
