#include "mouseLightButtonCustom.h"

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
    m_colour = colour;
    update();
}

void mouseLightButtonCustom::paintEvent(QPaintEvent *)
{
    if (m_width <= 0 || m_height <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre(m_width / 2, m_height / 2);
    QRadialGradient gradient(centre, m_width, centre);
    gradient.setColorAt(0, m_colour);
    gradient.setColorAt(1, Qt::transparent);
    painter.setBrush(gradient);
    painter.drawEllipse(QRect(0, 0, m_width, m_height));
}
