/*
 * Draws one keyboard side-light LED as a bar. A linear gradient runs transparent, colour,
 * transparent along the bar's longer side, with rounded ends for horizontal bars when asked. The
 * size is kept in layout pixels, and the painter is scaled to whatever size the widget is shown
 * at. Each setColor repaints, even when the colour is unchanged.
 */
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"

#include <QLinearGradient>
#include <QPainter>

sideLightButtonCustom::sideLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

void sideLightButtonCustom::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(qMax(0, width), qMax(0, height));
}

void sideLightButtonCustom::setPosition(int x, int y)
{
    m_x = x;
    m_y = y;
    m_pos = QPoint(x, y);
}

void sideLightButtonCustom::setIndexAndStatus(int index, int validStatus)
{
    m_index = index;
    m_validStatus = validStatus;
}

void sideLightButtonCustom::setRounded(bool rounded)
{
    m_rounded = rounded;
}

void sideLightButtonCustom::setColor(const QColor &colour)
{
    m_colour = colour;
    update();
}

void sideLightButtonCustom::paintEvent(QPaintEvent *)
{
    // A square size, the 10 by 10 default included, has no longer side, so nothing is drawn.
    if (m_width == m_height)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Example: a 40 by 8 layout bar shown at 80 by 16 is drawn with a scale of 2 on both axes. The
    // check on positive sizes keeps the division from being by zero.
    if (m_width > 0 && m_height > 0 && size() != QSize(m_width, m_height))
        painter.scale(qreal(width()) / m_width, qreal(height()) / m_height);
    const bool horizontal = m_width > m_height;
    // Horizontal bars fade from left to right, vertical ones from top to bottom.
    QLinearGradient gradient(0, 0, horizontal ? m_width : 0, horizontal ? 0 : m_height);
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.5, m_colour);
    gradient.setColorAt(1, Qt::transparent);
    gradient.setSpread(QGradient::RepeatSpread);
    painter.setBrush(gradient);
    if (horizontal && m_rounded) {
        // The corners are a little under half the height: a height of 8 gives a 3 px radius.
        const int radius = m_height / 2 - 1;
        painter.drawRoundedRect(QRect(0, 0, m_width, m_height), radius, radius, Qt::AbsoluteSize);
    } else {
        painter.drawRect(QRect(0, 0, m_width, m_height));
    }
}
