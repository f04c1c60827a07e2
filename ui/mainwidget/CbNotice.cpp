#include "ui/mainwidget/CbNotice.h"

#include "platform/compositorCheck.h"
#include "ui/mainwidget/noticePlacement.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextLayout>

namespace {

// Space around the text: left and right, and at least above and below.
const int kSidePadding = 18;
const int kLinePadding = 6;
// Distance kept from the owner's edges.
const int kEdgeMargin = 8;

// The toasts shown now, of every owner: a new one keeps clear of them.
QList<CbNotice *> &shownNotices()
{
    static QList<CbNotice *> list;
    return list;
}

} // namespace

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    initNotice();
    connect(m_animation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

CbNotice::~CbNotice()
{
    shownNotices().removeAll(this);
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

QRect CbNotice::placeArea() const
{
    if (const QWidget *p = parentWidget())
        return p->rect().adjusted(kEdgeMargin, kEdgeMargin, -kEdgeMargin, -kEdgeMargin);
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().adjusted(kEdgeMargin, kEdgeMargin, -kEdgeMargin, -kEdgeMargin) : QRect();
}

// The text with a line break wherever it needs one to fit in width
// (its own line breaks kept).
QString CbNotice::brokenIntoLines(int width) const
{
    const QFontMetrics fm = fontMetrics();
    QStringList lines;
    for (const QString &paragraph : m_text.split(QLatin1Char('\n'))) {
        if (width <= 0 || fm.horizontalAdvance(paragraph) <= width) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
            lines << part;
        }
        layout.endLayout();
    }
    return lines.join(QLatin1Char('\n'));
}

void CbNotice::placeAndSize(const QPoint &centre)
{
    const QRect area = placeArea();
    m_shownText = brokenIntoLines(area.isValid() ? area.width() - 2 * kSidePadding : 0);
    const QFontMetrics fm = fontMetrics();
    const QStringList lines = m_shownText.split(QLatin1Char('\n'));
    int textWidth = 0;
    for (const QString &line : lines)
        textWidth = qMax(textWidth, fm.horizontalAdvance(line));
    const QSize textSize(textWidth, m_text.isEmpty() ? 0 : fm.size(0, m_shownText).height());
    // A fixed size each time, so that a new text or font is never held back by
    // the size the previous text fixed.
    setFixedSize(textSize.width() + 2 * kSidePadding, qMax(m_noticeHeight, textSize.height() + 2 * kLinePadding));

    // Clear of the texts of the owner's page and of the other toasts shown.
    QList<QRect> taken;
    QWidget *p = parentWidget();
    if (p)
        taken = noticePlacement::textRects(p, {this});
    for (const CbNotice *other : qAsConst(shownNotices())) {
        if (other == this || !other->isVisible() || (p && p->isAncestorOf(other)))
            continue;
        const QRect global(other->mapToGlobal(QPoint(0, 0)), other->size());
        taken << (p ? QRect(p->mapFromGlobal(global.topLeft()), global.size()) : global);
    }
    if (area.isValid())
        move(noticePlacement::freePlace(size(), centre, area, taken));
    else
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

QVector<ownerDrawnText::item> CbNotice::drawnTexts() const
{
    if (m_text.isEmpty())
        return {};
    // Drawn centred in the whole toast; the padding at its ends is only room
    // to spare (half of it is asked for here).
    QRect room = rect().adjusted(kSidePadding / 2, 0, -kSidePadding / 2, 0);
    // What lies outside the owner is not seen.
    if (const QWidget *p = parentWidget())
        room &= QRect(mapFrom(p, QPoint(0, 0)), p->size());
    return {{m_shownText, font(), room}};
}

int CbNotice::cornerRadius() const
{
    return m_noticeHeight >= 38 ? 22 : (m_noticeHeight < 25 ? 3 : 12);
}

void CbNotice::showNotice(const QString &text)
{
    hide();
    m_makeText = nullptr;
    m_text = text;
    placeAndSize(m_centerPoint);
    startNotice();
}

void CbNotice::showNoticeAt(const QString &text, const QPoint &centre)
{
    hide();
    m_makeText = nullptr;
    m_text = text;
    placeAndSize(centre.isNull() ? m_centerPoint : centre);
    startNotice();
}

void CbNotice::showNoticeAt(const std::function<QString()> &makeText, const QPoint &centre)
{
    showNoticeAt(makeText ? makeText() : QString(), centre);
    m_makeText = makeText;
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
    if (!shownNotices().contains(this))
        shownNotices().append(this);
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
    m_makeText = nullptr;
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
    p.drawText(rect(), Qt::AlignCenter, m_shownText);
}

void CbNotice::hideEvent(QHideEvent *event)
{
    shownNotices().removeAll(this);
    QWidget::hideEvent(event);
}

void CbNotice::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Also while its owner's page is hidden: the page may show again before
    // the toast has had its time.
    if (event->type() != QEvent::LanguageChange || !m_makeText
        || m_animation->state() != QAbstractAnimation::Running)
        return;
    const QPoint centre = geometry().center();
    m_text = m_makeText();
    placeAndSize(centre);
    update();
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    hide();
    if (event->pos().x() > 5)
        QWidget::mousePressEvent(event);   // leaves it unaccepted: the parent gets it too
    else
        event->accept();
}
