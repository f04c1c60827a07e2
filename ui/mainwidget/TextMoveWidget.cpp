/*
 * Moves a label inside the widget on a timer. On every tick updatePos shifts the label's x by the
 * step, turning or wrapping according to the move style, while resizeEvent keeps its y centred.
 * The timer starts in the constructor, so the text moves from the start. setText resets x to the
 * style's starting point, and the colour setters write into the label's palette and the widget's
 * palette.
 */
#include "ui/mainwidget/TextMoveWidget.h"

#include <QLabel>
#include <QTimer>

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The default colours go into the palettes here; the background is only painted because
    // autoFillBackground is set above.
    setForeground(m_foreground);
    setBackground(m_background);

    m_timer = new QTimer(this);
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
    m_timer->start();
}

TextMoveWidget::~TextMoveWidget()
{
    if (m_timer->isActive())
        m_timer->stop();
}

// The label shows the whole text: the motion is computed from the text's width.
void TextMoveWidget::fitLabel()
{
    m_label->adjustSize();
}

void TextMoveWidget::updatePos()
{
    // Motion pauses only while the mouse is over the widget with hover stop on; m_hovered is kept
    // up to date either way.
    if (m_mouseHoverStop && m_hovered)
        return;

    // The width is measured with the widget's own font, the one setTextFont sets.
    const int textWidth = fontMetrics().horizontalAdvance(m_text);
    const int w = width();
    switch (m_moveStyle) {
    case MoveStyle_LeftAndRight:
        if (w < textWidth) {
            // Swing between the start 10 px from the left edge and the end
            // 10 px from the right edge (any step turns at the 10 px mark).
            if (m_x >= 10)
                m_moveRight = false;
            else if (m_x <= w - textWidth - 10)
                m_moveRight = true;
        } else {
            // Text narrower than the widget bounces inside it: with width 200 and text 50 px wide,
            // it turns left once x passes 150 and turns right again at 0.
            if (m_x + textWidth > w)
                m_moveRight = false;
            else if (m_x <= 0)
                m_moveRight = true;
        }
        m_x += m_moveRight ? m_step : -m_step;
        break;
    case MoveStyle_LeftToRight:
        // Once the text is past the right edge it jumps to one text width left of the left edge,
        // so it slides back in.
        if (m_x > w)
            m_x = -textWidth;
        m_x += m_step;
        break;
    case MoveStyle_RightToLeft:
        if (m_x < -textWidth)
            m_x = w;
        m_x -= m_step;
        break;
    default:
        // An unknown style leaves the label where it is.
        return;
    }
    m_label->move(m_x, m_y);
}

void TextMoveWidget::setText(const QString &text)
{
    m_text = text;
    m_label->setText(text);
    fitLabel();
    switch (m_moveStyle) {
    case MoveStyle_LeftAndRight: m_x = 0; break;
    // Starting points: flush left for back and forth, just outside the left edge for left to
    // right, and at the right edge for right to left.
    case MoveStyle_LeftToRight: m_x = -m_label->width(); break;
    case MoveStyle_RightToLeft: m_x = width(); break;
    }
}

void TextMoveWidget::setTextFont(const QString &textFont, int textFontSize)
{
    setFont(QFont(textFont, textFontSize));
    // "bold", not the number 75: style sheets read a bare number as a CSS
    // weight, which would make the text extra light.
    m_label->setStyleSheet(QStringLiteral("font: bold %2pt \"%1\"").arg(textFont).arg(textFontSize));
    fitLabel();
}

void TextMoveWidget::setStep(int step)
{
    m_step = step;
}

void TextMoveWidget::setInterval(int interval)
{
    m_interval = interval;
    // The running timer takes the new interval at once; a new step takes effect at the next tick.
    m_timer->setInterval(interval);
}

void TextMoveWidget::setMouseHoverStop(bool mouseHoverStop)
{
    m_mouseHoverStop = mouseHoverStop;
}

void TextMoveWidget::setForeground(const QColor &foreground)
{
    m_foreground = foreground;
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, foreground);
    m_label->setPalette(pal);
}

void TextMoveWidget::setBackground(const QColor &background)
{
    m_background = background;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
}

void TextMoveWidget::setMoveStyle(TextMoveWidget::MoveStyle moveStyle)
{
    m_moveStyle = moveStyle;
}

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    // Centres the text vertically by the widget font's height; the label moves to the new y at the
    // next tick.
    m_y = (height() - fontMetrics().height()) / 2;
    QWidget::resizeEvent(event);
}

void TextMoveWidget::enterEvent(QEvent *event)
{
    m_hovered = true;
    if (m_mouseHoverStop) {
        QFont f = m_label->font();
        f.setUnderline(true);
        m_label->setFont(f);
        setCursor(Qt::PointingHandCursor);
    }
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_mouseHoverStop) {
        QFont f = m_label->font();
        f.setUnderline(false);
        m_label->setFont(f);
        setCursor(Qt::ArrowCursor);
    }
    QWidget::leaveEvent(event);
}
