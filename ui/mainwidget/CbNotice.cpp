#include "CbNotice.h"

#include "compositorCheck.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QPropertyAnimation>
#include <QScreen>

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    initNotice();
    connect(m_animation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

void CbNotice::initNotice()
{
    if (QWidget *p = parentWidget()) {
        m_centerPoint = QPoint(p->x() + p->width() / 2, p->height() * 2 / 3);
    } else {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect desktop = screen ? screen->virtualGeometry() : QRect();
        const QSize size = screen ? screen->size() : QSize();
        m_centerPoint = desktop.topLeft() + QPoint(size.width() / 2, size.height() * 2 / 3);
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        // Its own window: translucent corners only where a compositor shows
        // them; elsewhere they would be black, so the shape is a mask.
        m_masked = !compositorCheck::hasCompositor();
        if (!m_masked)
            setAttribute(Qt::WA_TranslucentBackground);
    }

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(20);
    setFont(f);
    setGraphicsEffect(m_opacityEffect);
    m_opacityEffect->setOpacity(1.0);

    m_animation = new QPropertyAnimation(m_opacityEffect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);
}

void CbNotice::placeAndSize(const QPoint &centre)
{
    const int w = fontMetrics().horizontalAdvance(m_text);
    // A fixed size each time, so that a new text or font is never held back by
    // the size the previous text fixed.
    setFixedSize(w + 36, m_noticeHeight);
    move(centre - QPoint(width() / 2, height() / 2));
    if (m_masked) {
        QPainterPath body;
        body.addRoundedRect(QRectF(rect()), cornerRadius(), cornerRadius());
        QRegion shape;
        for (const QPolygonF &part : body.toFillPolygons())
            shape += QRegion(part.toPolygon(), Qt::WindingFill);
        setMask(shape);
    }
}

int CbNotice::cornerRadius() const
{
    return m_noticeHeight >= 38 ? 22 : (m_noticeHeight < 25 ? 3 : 12);
}

void CbNotice::showNotice(const QString &text)
{
    hide();
    m_text = text;
    placeAndSize(m_centerPoint);
    startNotice();
}

void CbNotice::showNoticeAt(const QString &text, const QPoint &centre)
{
    hide();
    m_text = text;
    placeAndSize(centre.isNull() ? m_centerPoint : centre);
    startNotice();
}

void CbNotice::queueNoticeAt(const QString &text, const QPoint &centre)
{
    if (m_animation->state() == QAbstractAnimation::Running) {
        m_queue.append(qMakePair(text, centre));
        return;
    }
    showNoticeAt(text, centre);
}

void CbNotice::showNoticeAgain()
{
    hide();
    placeAndSize(m_centerPoint);
    startNotice();
}

void CbNotice::startNotice()
{
    m_animation->stop();
    show();
    raise();
    activateWindow();
    m_opacityEffect->setOpacity(1.0);

    // The value starts above 1 and the effect clamps it, so the toast stays
    // opaque for the hold time and then fades over the fade time.
    m_animation->setStartValue(m_fadeTime / 1000.0 + m_holdTime / 1000.0);
    m_animation->setDuration(m_holdTime + m_fadeTime);
    m_animation->setEndValue(m_fadeTime > 0 ? 0.0 : 1.0);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    update();
}

void CbNotice::setBackgroundColor(const QColor &colour)
{
    m_backgroundColor = colour;
    update();
}

void CbNotice::setTextColor(const QColor &colour)
{
    m_textColor = colour;
    update();
}

void CbNotice::setTextFont(const QFont &font)
{
    setFont(font);
}

void CbNotice::setFontPixelSize(int pixelSize)
{
    QFont f = font();
    f.setPixelSize(pixelSize);
    setFont(f);
    update();
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
    if (!m_queue.isEmpty()) {
        const QPair<QString, QPoint> next = m_queue.takeFirst();
        showNoticeAt(next.first, next.second);
    }
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const int radius = cornerRadius();
    p.setBrush(m_backgroundColor);
    p.drawRoundedRect(rect(), radius, radius);
    p.setPen(QPen(m_textColor));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    hide();
    if (event->pos().x() > 5)
        QWidget::mousePressEvent(event);   // leaves it unaccepted: the parent gets it too
    else
        event->accept();
}
