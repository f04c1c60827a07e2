/*
 * A gradient strip. setColorStops stores parallel lists of positions and colours, and paintEvent
 * fills the widget with a left-to-right linear gradient built from them.
 */
#include "ui/mainwidget/devicePage/lightPanel/buildUpColorShowArea.h"
#include "platform/log/logCategories.h"

#include <QDebug>
#include <QLinearGradient>
#include <QPainter>

buildUpColorShowArea::buildUpColorShowArea(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void buildUpColorShowArea::setColorStops(const QList<double> &positions, const QList<QColor> &colors)
{
    // A length mismatch would pair positions with the wrong colours, so the call is ignored.
    if (positions.size() != colors.size()) {
        qCDebug(lcUi) << "buildUpColorShowArea: positions and colours differ in length";
        return;
    }
    m_positions = positions;
    m_colors = colors;
    m_hasStops = true;
    update();
}

void buildUpColorShowArea::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // With the translucent background, nothing shows here until stops arrive.
    if (!m_hasStops)
        return;
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width(), 0);
    for (int i = 0; i < m_positions.size(); ++i)
        gradient.setColorAt(qBound(0.0, m_positions.at(i), 1.0), m_colors.at(i));
    painter.fillRect(rect(), gradient);
}
