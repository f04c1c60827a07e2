#include "SoftKeyboardButCustom.h"

#include "DDataManager.h"

#include <QMouseEvent>

SoftKeyboardButCustom::SoftKeyboardButCustom(int type, QWidget *parent)
    : QToolButton(parent)
    , m_type(type)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::NoFocus);
    if (m_type == 1)
        installEventFilter(this);
    applyNormal();
}

void SoftKeyboardButCustom::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(qMax(0, width), qMax(0, height));
}

QString SoftKeyboardButCustom::iconGlyph(int keyCode)
{
    if (keyCode == 101)
        return QString(QChar(0xF15C));
    if (keyCode == 227)
        return QString(QChar(0xF17A));
    return QString();
}

void SoftKeyboardButCustom::setKeyInfo(int keyCode, const QString &legend)
{
    m_keyCode = keyCode;
    m_legend = legend;
    switch (keyCode) {
    case 101:
    case 227:
        DDataManager::getInstance()->writeLog(QStringLiteral("--------------------------Dec:%1").arg(keyCode));
        setText(iconGlyph(keyCode));
        break;
    case 145: setText(tr("Chinese")); break;
    case 144: setText(tr("Korean/English")); break;
    case 226:
    case 230: setText(QStringLiteral("Alt")); break;
    case 36: setText(QStringLiteral("7&&")); break;
    default: setText(legend); break;
    }
}

void SoftKeyboardButCustom::setMappedKeyInfo(int keyCode, const QString &legend)
{
    m_mappedCode = keyCode;
    m_mappedLegend = legend;
    if (legend.isEmpty()) {
        setText(QString());
        return;
    }
    if (m_type == 0) {
        if (m_keyCode == 101 || m_keyCode == 227)
            setText(iconGlyph(m_keyCode));
        else
            setText(legend);
        return;
    }
    setText(legend == QLatin1String("7&") ? QStringLiteral("7&&") : legend);
}

void SoftKeyboardButCustom::applyNormal()
{
    if (m_type == 1)
        setStyleSheet(m_normalText1 + m_background1);
    else
        setStyleSheet(m_normalText0 + m_background0);
}

void SoftKeyboardButCustom::applySelected()
{
    if (m_type == 1)
        setStyleSheet(m_selectedText1 + m_background1);
    else
        setStyleSheet(m_selectedText0 + m_background0);
}

void SoftKeyboardButCustom::setKeyStatus(int status)
{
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
    case 2: setStyleSheet(m_normalText0 + QStringLiteral("background-color:#2c74c1;")); break;
    case 3: setStyleSheet(m_normalText0 + QStringLiteral("background-color:#22ba20;")); break;
    case 4: setStyleSheet(m_normalText0 + QStringLiteral("background-color:#E81122;")); break;
    default: break;
    }
}

void SoftKeyboardButCustom::setRestoreOnLeave(bool on)
{
    m_restoreOnLeave = on;
}

void SoftKeyboardButCustom::setThemeColors(const QString &text, const QString &accent, const QString &background)
{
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
    m_lowerWidth = m_width - x;
    m_lowerHeight = m_height - y;
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    if (m_type == 1 && watched == this && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        emit sigButtonMouseRightKeyClicked(m_keyCode, m_legend);
    }
    return QToolButton::eventFilter(watched, event);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    applySelected();
    if (m_type == 1)
        emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_restoreOnLeave) {
        if (m_type == 0 || !m_selected1)
            applyNormal();
    }
    if (m_type == 1)
        emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}
