/*
 * Draws a floating pop-up frame from one outline (a rounded body plus an optional arrow) that
 * framePath builds, used both to paint and, when no compositor ran at construction, to cut the
 * window's mask. Whether the frame is masked or translucent with a shadow is decided once, in the
 * constructor. Moving the arrow or resizing rebuilds the mask so the window shape keeps matching
 * the painted frame.
 */
#include "ui/mainwidget/ArrowWidget.h"

#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "platform/compositorCheck.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QRegion>

ArrowWidget::ArrowWidget(int arrowDirection, QWidget *parent)
    : QDialog(parent)
    , m_direction(arrowDirection)
    , m_masked(!compositorCheck::hasCompositor())
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    // m_masked is fixed here; a compositor starting or stopping later does not change the mode.
    if (m_masked) {
        // No compositor: transparent pixels would show black. The frame is
        // drawn opaque and its shape cut out with a mask (no shadow).
        updateShapeMask();
    } else {
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowOpacity(0.9);
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(0, 0);
        shadow->setColor(QColor(Qt::gray));
        shadow->setBlurRadius(15);
        setGraphicsEffect(shadow);
    }

    // Watching itself lets eventFilter see WindowDeactivate and hide the pop-up.
    installEventFilter(this);
    // The theme's colour, opaque; a dark grey where the theme gives none.
    const QString background = DDataManager::getInstance()->getThemeColor().AllBgColor;
    QColor fill = themeColorText::parse(background).value_or(QColor(50, 50, 50));
    // Alpha is forced to 255 even when the theme colour carries transparency.
    fill.setAlpha(255);
    m_fillColor = fill;
}

void ArrowWidget::setSize(int width, int height)
{
    setFixedSize(width, height);
}

void ArrowWidget::setArrowStartX(int x)
{
    m_startX = x;
    // updateShapeMask returns at once in translucent mode, so only the repaint applies there.
    updateShapeMask();
    update();
}

void ArrowWidget::updateShapeMask()
{
    if (!m_masked)
        return;
    QRegion shape;
    // The united path may split into several polygons; their regions are summed into one mask.
    for (const QPolygonF &part : framePath(m_direction, width(), height(), m_startX).toFillPolygons())
        shape += QRegion(part.toPolygon(), Qt::WindingFill);
    setMask(shape);
}

void ArrowWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    updateShapeMask();
}

void ArrowWidget::setCenterWidget(QWidget *content)
{
    auto *box = qobject_cast<QHBoxLayout *>(layout());
    if (!box) {
        delete layout();
        box = new QHBoxLayout(this);
    }
    // Old content widgets are hidden but not deleted.
    while (QLayoutItem *item = box->takeAt(0)) {
        if (QWidget *old = item->widget())
            old->hide();
        delete item;
    }
    box->setSpacing(0);
    // The larger top margin for direction 0 leaves room for the arrow, since the body starts at
    // y=25.
    box->setContentsMargins(15, m_direction == 0 ? 25 : 15, 15, 15);
    box->addWidget(content);
}

QPainterPath ArrowWidget::framePath(int arrowDirection, int w, int h, int x0)
{
    QPainterPath body;
    QPolygonF arrow;
    if (arrowDirection == 0) {
        // With x0=50 the arrow base runs from 50 to 65 on the body's top edge (y=25) and its tip
        // is at (57,15).
        arrow << QPointF(x0, 25) << QPointF(x0 + 7, 15) << QPointF(x0 + 15, 25);
        body.addRoundedRect(QRectF(15, 25, w - 30, h - 40), 5, 5);
    } else if (arrowDirection == 1) {
        // The base sits on the body's bottom edge (h-15) and the tip reaches the widget's bottom
        // (h).
        arrow << QPointF(x0, h - 15) << QPointF(x0 + 7, h) << QPointF(x0 + 15, h - 15);
        body.addRoundedRect(QRectF(15, 15, w - 30, h - 30), 5, 5);
    } else {
        body.addRoundedRect(QRectF(15, 15, w - 30, h - 30), 5, 5);
    }
    if (arrow.isEmpty())
        return body;
    QPainterPath tip;
    tip.addPolygon(arrow);
    tip.closeSubpath();
    return body.united(tip);
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(m_fillColor);
    p.drawPath(framePath(m_direction, width(), height(), m_startX));
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The event is still passed to QDialog after hiding.
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        hide();
    return QDialog::eventFilter(watched, event);
}
