#include "DCustomEventListItem.h"
#include "ui_DCustomEventListItem.h"

#include "DKeyCombinationPage.h"
#include "keyFunctionFrame.h"
#include "themeColorData.h"

#include <QFontMetrics>
#include <QMouseEvent>

DCustomEventListItem::DCustomEventListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomEventListItem)
{
    ui->setupUi(this);
}

DCustomEventListItem::~DCustomEventListItem()
{
    delete ui;
}

QString DCustomEventListItem::chipStyleSheet(const themeColorData &t)
{
    return QStringLiteral("QFrame#frame_Left{border: 1px solid rgb(%2);}"
                          "QLabel#label_Key{color: rgb(%2); font: bold 10pt \"%3\";}"
                          "QLabel#label_CustomEvent{color: rgb(%1); font: bold 10pt \"%3\";}"
                          "QFrame#frame_Right{border: 1px solid rgb(%1); border-left: none;}"
                          "QFrame#frame_Right:hover{border: 1px solid rgb(%2); border-left: none;}")
        .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
}

QFont DCustomEventListItem::chipFont(const themeColorData &t)
{
    QFont font(t.TextFont);
    font.setPointSize(10);
    font.setBold(true);
    return font;
}

QString DCustomEventListItem::describe(int operateType, int mode, const QByteArray &value,
                                       const QMap<int, QString> &keyNames, const QString &profileName)
{
    const int code = keyFunctionFrame::leadingInt(value);
    switch (operateType) {
    case KEY_OPERATE_REMAP:
        return keyNames.value(code);
    case KEY_OPERATE_MACRO: {
        static const char *const modes[4] = {QT_TR_NOOP("Play once"), QT_TR_NOOP("Play multiple times"),
                                             QT_TR_NOOP("Continuous playback on/off"),
                                             QT_TR_NOOP("Play while assigned key is pressed")};
        return tr("Macro:") + (mode >= 1 && mode <= 4 ? tr(modes[mode - 1]) : QString());
    }
    case KEY_OPERATE_COMBINATION:
        return DKeyCombinationPage::combinationText(value, keyNames);
    case KEY_OPERATE_MULTIMEDIA: {
        static const char *const names[13] = {
            QT_TR_NOOP("Volume Up"), QT_TR_NOOP("Volume Down"), QT_TR_NOOP("Mute"), QT_TR_NOOP("Play/Pause"),
            QT_TR_NOOP("Next track"), QT_TR_NOOP("Prev track"), QT_TR_NOOP("Stop"), nullptr,
            QT_TR_NOOP("Player"), QT_TR_NOOP("Calculator"), QT_TR_NOOP("Computer"), QT_TR_NOOP("Browser"),
            QT_TR_NOOP("Email")};
        return code >= 0 && code < 13 && names[code] ? tr(names[code]) : QString();
    }
    case KEY_OPERATE_MOUSE: {
        static const char *const names[7] = {QT_TR_NOOP("Mouse Left"), QT_TR_NOOP("Mouse Center"),
                                             QT_TR_NOOP("Mouse Right"), QT_TR_NOOP("Wheel Up"),
                                             QT_TR_NOOP("Wheel Down"), QT_TR_NOOP("Mouse left side key-Go"),
                                             QT_TR_NOOP("Mouse left side key-Back")};
        return code >= 0 && code < 7 ? tr(names[code]) : QString();
    }
    case KEY_OPERATE_DISABLE:
        return tr("Disable");
    case KEY_OPERATE_TEXT:
    case KEY_OPERATE_LAUNCH:
        return QString::fromUtf8(value);
    case KEY_OPERATE_SWITCH_PROFILE:
        return tr("Profile:") + profileName;
    case KEY_OPERATE_SHORTCUT: {
        static const char *const names[12] = {
            QT_TR_NOOP("Close window"), nullptr, QT_TR_NOOP("Show desktop"), QT_TR_NOOP("Open my computer"),
            QT_TR_NOOP("Lock computer"), QT_TR_NOOP("Copy"), QT_TR_NOOP("Cut"), QT_TR_NOOP("Paste"),
            QT_TR_NOOP("Find"), QT_TR_NOOP("New"), QT_TR_NOOP("Print"), QT_TR_NOOP("Save")};
        return code >= 0 && code < 12 && names[code] ? tr(names[code]) : QString();
    }
    default:
        return tr("Unknow");
    }
}

QString DCustomEventListItem::elide(const QFont &font, const QString &text, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) < width)
        return text;
    m_isElided = true;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

void DCustomEventListItem::setKeyFunctionInfo(QMap<int, QString> keyNames, const keyFunctionInfo &binding)
{
    setKeyFunctionInfo(keyNames, binding, ui->label_Key->font());
}

void DCustomEventListItem::setKeyFunctionInfo(const QMap<int, QString> &keyNames, const keyFunctionInfo &binding,
                                              const QFont &font)
{
    m_keyCode = keyFunctionFrame::leadingInt(binding.keyCode);
    const QString keyName = QString::fromUtf8(binding.keyChar);
    m_operateType = keyFunctionFrame::leadingInt(binding.operateType);
    m_mode = keyFunctionFrame::leadingInt(binding.mode);
    m_value = QByteArray(binding.Value);
    m_keyNames = keyNames;
    const QString description = m_missingText.isEmpty()
                                    ? describe(m_operateType, m_mode, m_value, m_keyNames, m_profileName)
                                    : m_missingText;
    // A refresh that changes nothing the chip shows leaves its labels be:
    // measuring the texts is most of a chip's refresh.
    if (m_hasShown && keyName == m_keyName && description == m_description && font == m_shownFont)
        return;
    m_hasShown = true;
    m_keyName = keyName;
    m_description = description;
    m_shownFont = font;

    m_isElided = false;
    ui->label_Key->setText(elide(font, m_keyName, kKeyWidth));
    ui->label_Key->setToolTip(m_isElided ? m_keyName : QString());

    m_isElided = false;
    // A text key may hold several lines: the chip shows one.
    QString line = description;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    ui->label_CustomEvent->setText(elide(font, line, kDescriptionWidth));
    ui->label_CustomEvent->setToolTip(m_isElided ? description : QString());
}

QString DCustomEventListItem::keyText() const
{
    return ui->label_Key->text();
}

QString DCustomEventListItem::descriptionText() const
{
    return ui->label_CustomEvent->text();
}

QString DCustomEventListItem::descriptionToolTip() const
{
    return ui->label_CustomEvent->toolTip();
}

QString DCustomEventListItem::keyToolTip() const
{
    return ui->label_Key->toolTip();
}

void DCustomEventListItem::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit sigCustomEventItemMouseClicked(m_keyCode, m_keyName);
}
