/*
 * Draws one keyboard key as a tool button whose look comes from style sheets and whose caption
 * shrinks to fit the key. setKeyInfo sets the key's own code and legend, and setMappedKeyInfo sets
 * the binding shown over it. Both end in setCaption, which fits the text. Status, hover and theme
 * changes choose a style text, and applyStyle patches that text's font size to the fitted one.
 * Type 1 keys also report right clicks, mouse enter and mouse leave.
 */
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/keyboardView/keyAccessibleName.h"
#include "ui/mainwidget/textFitting.h"

#include <QMouseEvent>
#include <QStyle>

SoftKeyboardButCustom::SoftKeyboardButCustom(int type, QWidget *parent)
    : QToolButton(parent)
    , m_type(type)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::NoFocus);
    // Only type-1 keys watch their own events, for the right-click signal.
    if (m_type == 1)
        installEventFilter(this);
    // The key uses the built-in default styles until setThemeColors replaces them.
    applyNormal();
}

void SoftKeyboardButCustom::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    // The raw size is kept for fitting. A negative size therefore gives fitCaption an invalid room
    // and no fitting, while the widget itself gets 0.
    setFixedSize(qMax(0, width), qMax(0, height));
    fitCaption();
}

QString SoftKeyboardButCustom::iconGlyph(int keyCode)
{
    if (keyCode == 101)
        return QString(QChar(0xF15C));
    if (keyCode == 227)
        return QString(QChar(0xF17A));
    return QString();
}

QString SoftKeyboardButCustom::ownCaption() const
{
    // Code 36's caption doubles its ampersand so that the button draws it instead of taking it as
    // a shortcut mark.
    switch (m_keyCode) {
    case 101:
    case 227: return iconGlyph(m_keyCode);
    case 145: return tr("Chinese");
    case 144: return tr("Korean/English");
    case 226:
    case 230: return QStringLiteral("Alt");
    case 36: return QStringLiteral("7&&");
    default: return m_legend;
    }
}

void SoftKeyboardButCustom::setKeyInfo(int keyCode, const QString &legend)
{
    m_keyCode = keyCode;
    m_legend = legend;
    // Icon glyphs and doubled ampersands are no names to read out.
    setAccessibleName(keyAccessibleName(sidedLegend(keyCode, legend), -1, QString(), QString()));
    if (keyCode == 101 || keyCode == 227)
        qCDebug(lcUi).noquote() << QStringLiteral("Dec:%1").arg(keyCode);
    setCaption(ownCaption());
}

void SoftKeyboardButCustom::setMappedKeyInfo(int keyCode, const QString &legend)
{
    m_mappedCode = keyCode;
    m_mappedLegend = legend;
    // The accessible name mentions the binding only when it differs from the key's own legend.
    setAccessibleName(legend.isEmpty() || legend == m_legend
                          ? keyAccessibleName(sidedLegend(m_keyCode, m_legend), -1, QString(), QString())
                          : keyAccessibleName(sidedLegend(m_keyCode, m_legend), 0, QString(), legend));
    // A key without a binding in the layer shown wears its own legend, so
    // that every key of either layer can be told.
    if (legend.isEmpty()) {
        setCaption(ownCaption());
        return;
    }
    // A type-0 key keeps its icon glyph for codes 101 and 227 whatever the binding.
    if (m_type == 0) {
        if (m_keyCode == 101 || m_keyCode == 227)
            setCaption(iconGlyph(m_keyCode));
        else
            setCaption(legend);
        return;
    }
    setCaption(legend == QLatin1String("7&") ? QStringLiteral("7&&") : legend);
}

void SoftKeyboardButCustom::applyNormal()
{
    if (m_type == 1)
        applyStyle(m_normalText1 + m_background1);
    else
        applyStyle(m_normalText0 + m_background0);
}

void SoftKeyboardButCustom::applySelected()
{
    if (m_type == 1)
        applyStyle(m_selectedText1 + m_background1);
    else
        applyStyle(m_selectedText0 + m_background0);
}

void SoftKeyboardButCustom::applyStyle(const QString &style)
{
    m_style = style;
    // The style texts ask for the caption's full size; a long caption is
    // drawn at the size it fits.
    QString sized = style;
    // At the full 8 pt the style text is left as it is. At 6.5 pt, for example, it reads "font:
    // bold 6.5pt".
    if (!qFuzzyCompare(m_captionPointSize, kCaptionPointSize))
        sized.replace(QStringLiteral("font: bold 8pt"),
                      QStringLiteral("font: bold %1pt").arg(m_captionPointSize, 0, 'f', 1));
    setStyleSheet(sized);
}

void SoftKeyboardButCustom::setCaption(const QString &caption)
{
    m_caption = caption;
    fitCaption();
}

QString SoftKeyboardButCustom::captionShown() const
{
    QString shown = text();
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return shown;
}

void SoftKeyboardButCustom::fitCaption()
{
    // The caption as drawn ("&&" is one ampersand) against the key's face.
    QString drawn = m_caption;
    drawn.replace(QStringLiteral("&&"), QStringLiteral("&"));
    QFont full = font();
    full.setBold(true);
    full.setPointSizeF(kCaptionPointSize);
    // The frame is taken off both sides: a 40 by 30 key with a 2-pixel frame leaves 36 by 26 for
    // the caption.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QSize room(m_width - 2 * frame, m_height - 2 * frame);
    // An empty caption or a room with no size skips fitting and keeps the full 8 pt font.
    const textFitting::fitted fit = room.isValid() && !drawn.isEmpty()
                                        ? textFitting::fitCaption(full, drawn, room, kCaptionFloorPointSize)
                                        : textFitting::fitted{full, drawn, false};
    const qreal size = fit.font.pointSizeF();
    QString shown = fit.text;
    // Each ampersand is doubled again so that setText shows it instead of making it a shortcut
    // mark.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    setText(shown);
    // The style is re-applied only when the size changed and a style exists, because applyStyle
    // writes the size into the sheet.
    if (!qFuzzyCompare(size, m_captionPointSize)) {
        m_captionPointSize = size;
        if (!m_style.isEmpty())
            applyStyle(m_style);
    }
}

void SoftKeyboardButCustom::setKeyStatus(int status)
{
    // Type 1 handles only 0 and 1.
    if (m_type == 1) {
        if (status == 0) {
            m_selected1 = false;
            applyNormal();
        } else if (status == 1) {
            m_selected1 = true;
            applySelected();
        }
        return;
    }
    switch (status) {
    case 0:
        m_selected0 = false;
        applyNormal();
        break;
    case 1:
        m_selected0 = true;
        applySelected();
        break;
    // Statuses 2 to 4 leave the selected flag as it was, so isSelected still reports the last 0 or
    // 1.
    case 2: applyStyle(m_normalText0 + QStringLiteral("background-color:#2c74c1;")); break;
    case 3: applyStyle(m_normalText0 + QStringLiteral("background-color:#22ba20;")); break;
    case 4: applyStyle(m_normalText0 + QStringLiteral("background-color:#E81122;")); break;
    default: break;
    }
}

void SoftKeyboardButCustom::setRestoreOnLeave(bool on)
{
    m_restoreOnLeave = on;
}

void SoftKeyboardButCustom::setThemeColors(const QString &text, const QString &accent, const QString &background)
{
    // Type 1's selected style draws a full accent border and type 0's only a bottom one. Type 1's
    // normal text and background copy type 0's.
    m_selectedText0 = QStringLiteral("color:rgb(%1); font: bold 8pt; border-bottom: 1px solid rgb(%1); border-radius:3px;").arg(accent);
    m_selectedText1 = QStringLiteral("color:rgb(%1); font: bold 8pt; border: 1px solid rgb(%1); border-radius:3px;").arg(accent);
    m_normalText0 = QStringLiteral("color:rgb(%1); font: bold 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;").arg(text);
    m_normalText1 = m_normalText0;
    m_background0 = QStringLiteral("background-color:rgb(%1);").arg(background);
    m_background1 = m_background0;
    if (isSelected())
        applySelected();
    else
        applyNormal();
    m_textColour = text;
    m_accentColour = accent;
    m_backgroundColour = background;
}

void SoftKeyboardButCustom::setSpecialEnterShape(int x, int y)
{
    m_notchX = x;
    m_notchY = y;
    // This reads the size from setButtonSize, so it must follow it. For example, a 60 by 80 key
    // with the notch at 20, 40 gives a 40 by 40 lower part.
    m_lowerWidth = m_width - x;
    m_lowerHeight = m_height - y;
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    if (m_type == 1 && watched == this && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        // The event is passed on, not consumed, so the button still handles the press.
        emit sigButtonMouseRightKeyClicked(m_keyCode, m_legend);
    }
    return QToolButton::eventFilter(watched, event);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    // Hovering always shows the selected style, whatever the status.
    applySelected();
    if (m_type == 1)
        emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_restoreOnLeave) {
        // A selected type-1 key keeps its look. A type-0 key reverts even when selected, so a
        // picked key needs restore-on-leave off.
        if (m_type == 0 || !m_selected1)
            applyNormal();
    }
    if (m_type == 1)
        emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}
