/*
 * A 160 by 160 colour picker: a pre-rendered hue disc with a white centre, a shaded ring and a
 * knob. A press inside the disc sets saturation and value from the press point, emits
 * svChangedSignal, samples the screen pixel under the cursor through print2 and puts the knob back
 * at the top. A press or drag on the ring moves the knob instead. Every repaint reports the knob's
 * value and angle through sigMoveingStatus.
 */
#include "ui/mainwidget/devicePage/lightPanel/SVColorArea.h"

#include "platform/screenPixel.h"
#include "platform/log/logCategories.h"

#include <QConicalGradient>
#include <QDebug>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

SVColorArea::SVColorArea(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(160, 160);
    buildWheelImage();
}

void SVColorArea::buildWheelImage()
{
    // With the default diameter of 120, the disc is drawn at 20..140 and both gradients are
    // centred on 80,80, the widget's centre.
    const int d = m_discDiameter;
    m_wheelImage = QPixmap(d + 20, d + 20);
    m_wheelImage.fill(Qt::transparent);

    QPainter painter(&m_wheelImage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QConicalGradient hues(d / 2 + 20, d / 2 + 20, -140);
    hues.setColorAt(0.0, Qt::green);
    hues.setColorAt(0.16, Qt::cyan);
    hues.setColorAt(0.32, Qt::blue);
    hues.setColorAt(0.48, Qt::magenta);
    hues.setColorAt(0.64, Qt::red);
    hues.setColorAt(0.8, Qt::yellow);
    hues.setColorAt(1.0, Qt::green);
    painter.setBrush(hues);
    painter.drawEllipse(20, 20, d, d);

    const QPointF centre(d / 2 + 20, d / 2 + 20);
    // The white overlay has radius 52 and is drawn as a 104-wide circle on the same centre, so it
    // fades out just inside the disc's edge.
    QRadialGradient white(centre, 52, centre);
    white.setColorAt(0.0, Qt::white);
    white.setColorAt(1.0, Qt::transparent);
    painter.setBrush(white);
    painter.drawEllipse(d / 2 - 32, d / 2 - 32, d - 16, d - 16);
}

void SVColorArea::setThemeColor(const QColor &accent)
{
    m_accentColor = accent;
    update();
}

void SVColorArea::resetRotateValue()
{
    m_rotateValue = 0;
    update();
}

double SVColorArea::knobAngle() const
{
    // Maps the value range onto a full turn counter-clockwise. With the 0..100 range, 0 gives 0
    // degrees (knob at the top) and 25 gives -90 (knob at the left).
    return -(360.0 / (m_rotateMax - m_rotateMin)) * (m_rotateValue - m_rotateMin);
}

void SVColorArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, m_wheelImage);

    // The shaded outer ring.
    QConicalGradient shade(70, 70, 83);
    shade.setColorAt(0.0, Qt::white);
    shade.setColorAt(1.0, QColor(0, 0, 0));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(shade), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(10, 10, 140, 140);

    // The knob on the ring.
    const double angle = knobAngle();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.translate(80, 80);
    // The knob is drawn 78 pixels above the centre and then turned about the centre, so the angle
    // alone places it on the ring.
    painter.rotate(angle);
    QLinearGradient knob(0, 0, 16, 16);
    knob.setColorAt(0.0, m_accentColor);
    knob.setColorAt(1.0, m_markerColor);
    painter.setBrush(knob);
    painter.drawEllipse(-10, -78, 16, 16);
    painter.restore();
    painter.end();

    // Emitted on every repaint, not only on user moves; both numbers are truncated toward zero,
    // e.g. 37.8 gives 37 and -136.08 gives -136.
    emit sigMoveingStatus(static_cast<int>(std::trunc(m_rotateValue)), static_cast<int>(std::trunc(angle)));
    QWidget::paintEvent(event);
}

void SVColorArea::mousePressEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    const int y = event->pos().y();
    const float dx = float(x - 80);
    const float dy = float(y - 80);
    const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));

    emit sigMouseIsPress(true);
    // 60 is the disc's radius, so only presses on the coloured disc pick a colour; anything
    // farther out counts as the ring.
    if (distance < 60) {
        m_pressedInsideDisc = true;
        m_saturation = qBound(0, x, 255);
        m_value = qBound(0, 255 - y, 255);
        emit svChangedSignal(m_hue, m_saturation, m_value);
        print2();
        // The knob goes back to the top so the freshly picked colour starts undarkened.
        m_rotateValue = 0;
        update();
    } else {
        m_pressedInsideDisc = false;
        applyRingPosition(event->pos());
    }
}

void SVColorArea::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    emit sigMouseIsPress(false);
}

void SVColorArea::mouseMoveEvent(QMouseEvent *event)
{
    // A drag that began on the disc never moves the knob.
    if (m_pressedInsideDisc)
        return;
    applyRingPosition(event->pos());
}

void SVColorArea::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void SVColorArea::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void SVColorArea::applyRingPosition(const QPoint &pos)
{
    const QPoint c = rect().center();
    const double dx = pos.x() - c.x();
    const double dy = pos.y() - c.y();
    // atan2 takes dx first, so the angle is measured from the downward axis. A point left of
    // centre gives a = -90 and v = 25; a point below gives 50; a point to the right gives 75,
    // matching knobAngle.
    const double a = std::atan2(dx, dy) * 180.0 / M_PI;
    double v = (180.0 + a) * (m_rotateMax - m_rotateMin) / 360.0 + m_rotateMin;
    if (v <= m_rotateMin)
        v = m_rotateMin;
    else if (v >= m_rotateMax)
        v = m_rotateMax;
    m_rotateValue = v;
    update();
}

void SVColorArea::print2()
{
    const QColor picked = ScreenPixel::colorUnderCursor(this);
    if (!picked.isValid()) {
        // Nothing readable under the cursor: report no colour rather than a made-up one.
        qCDebug(lcUi) << "SVColorArea [no pixel under the cursor]";
        return;
    }
    const int r = picked.red();
    const int g = picked.green();
    const int b = picked.blue();
    // Each channel is written as two uppercase hex digits, so 255, 49, 53 gives "#FF3135".
    const QString hex = QStringLiteral("#%1%2%3")
                            .arg(r, 2, 16, QLatin1Char('0'))
                            .arg(g, 2, 16, QLatin1Char('0'))
                            .arg(b, 2, 16, QLatin1Char('0'))
                            .toUpper();
    emit sigGetRGB(r, g, b);
    emit sigGetHexRGB(hex);
}
