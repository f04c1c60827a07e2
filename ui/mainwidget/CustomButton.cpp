/*
 * A self-painted tool button. Each setter stores its values and calls update(); paintEvent then
 * builds the whole look from them: the background of the current state, the picture at iconRect,
 * and the caption exactly as drawnTexts reports it. Hover is tracked only while the button is not
 * selected.
 */
#include "ui/mainwidget/CustomButton.h"

#include "ui/mainwidget/textFitting.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

CustomButton::CustomButton(QWidget *parent)
    : QToolButton(parent)
{
    // Neither a click nor Tab gives the button keyboard focus.
    setFocusPolicy(Qt::NoFocus);
}

void CustomButton::setIconAndText(const QString &iconPath, const QString &caption)
{
    m_iconPath = iconPath;
    m_caption = caption;
    // The button paints its caption; its own text is a placeholder.
    setAccessibleName(caption);
    update();
}

void CustomButton::setSelected(bool selected)
{
    m_selected = selected;
    // Enter and leave are ignored while the button is selected, so hover is cleared here. After
    // the button is deselected, the hover look returns only with the next enter.
    m_hovered = false;
    update();
}

void CustomButton::setThemeColors(const QColor &selectedBackground, const QColor &hoverBackground,
                                  const QColor &normalBackground, const QColor &textColor,
                                  const QColor &selectedTextColor, const QString &fontFamily)
{
    m_selectedBackground = selectedBackground;
    m_hoverBackground = hoverBackground;
    m_normalBackground = normalBackground;
    m_textColor = textColor;
    m_selectedTextColor = selectedTextColor;
    m_fontFamily = fontFamily;
    update();
}

QString CustomButton::selectedIconPath(const QString &iconPath)
{
    QString path = iconPath;
    // The dot searched for is the first one anywhere in the path. For
    // ":/images/device/macroDef.png" it is at index 24, so indexes 21 to 23 ("Def") become "Sel".
    const int dot = path.indexOf(QLatin1Char('.'));
    if (dot >= 3)
        path.replace(dot - 3, 3, QStringLiteral("Sel"));
    return path;
}

void CustomButton::enterEvent(QEvent *event)
{
    if (!m_selected) {
        m_hovered = true;
        update();
    }
    QWidget::enterEvent(event);
}

void CustomButton::leaveEvent(QEvent *event)
{
    if (!m_selected) {
        m_hovered = false;
        update();
    }
    QWidget::leaveEvent(event);
}

void CustomButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect r = contentsRect();
    // Selected wins over hover, and hover wins over normal.
    p.fillRect(r, m_selected ? m_selectedBackground : m_hovered ? m_hoverBackground : m_normalBackground);
    QPixmap picture(m_selected ? selectedIconPath(m_iconPath) : m_iconPath);
    // The plain path decides the mirroring in both looks, so a selected "Sel" twin is flipped
    // whenever its "Def" name is listed. mirrored(true, false) flips left to right only.
    if (layoutDirection() == Qt::RightToLeft && pictureCarriesDirection(m_iconPath))
        picture = QPixmap::fromImage(picture.toImage().mirrored(true, false));
    // The pixmap is scaled into iconRect: 16×16 when selected, 15×15 otherwise.
    p.drawPixmap(iconRect(), picture);
    p.setPen(QPen(m_selected ? m_selectedTextColor : m_textColor, 1));
    // value(0) yields a default item when the list is empty. Here drawnTexts always returns
    // exactly one item.
    const ownerDrawnText::item caption = drawnTexts().value(0);
    p.setFont(caption.font);
    p.drawText(caption.rect, Qt::AlignLeft | Qt::AlignTop, caption.text);
}

// For a 200×40 button the rectangle is x 48, y 10, 146 wide and 30 high. Right to left, it is
// mirrored to start at x 6.
QRect CustomButton::captionRect() const
{
    // From the caption's left edge to 6 pixels short of the button's right
    // edge, down to its bottom (mirrored right to left).
    return QStyle::visualRect(layoutDirection(), rect(),
                              QRect(48, 10, qMax(0, width() - 48 - 6), qMax(0, height() - 10)));
}

QRect CustomButton::iconRect() const
{
    // The selected picture is one pixel larger, with the same top-left corner.
    const QRect leftToRight = m_selected ? QRect(15, 11, 16, 16) : QRect(15, 11, 15, 15);
    return QStyle::visualRect(layoutDirection(), rect(), leftToRight);
}

// The match is on the file name's ending and is case-sensitive, so the folder does not matter.
bool CustomButton::pictureCarriesDirection(const QString &iconPath)
{
    // The undo arrow of "default" and the turning arrow of the wave effect.
    return iconPath.endsWith(QLatin1String("/defaultDef.png")) || iconPath.endsWith(QLatin1String("/WaveDef.png"));
}

QVector<ownerDrawnText::item> CustomButton::drawnTexts() const
{
    QFont f(m_fontFamily);
    f.setPointSize(9);
    f.setBold(true);
    const QRect room = captionRect();
    // The font is rebuilt from m_fontFamily on each call, so a theme change takes effect on the
    // next paint. The returned rectangle is the whole caption room, not the text's extent.
    const textFitting::fitted fit = textFitting::fitCaption(f, m_caption, room.size(), kCaptionFloorPointSize);
    return {{fit.text, fit.font, room}};
}
