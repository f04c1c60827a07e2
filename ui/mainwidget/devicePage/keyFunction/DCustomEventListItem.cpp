/*
 * Draws one chip of the custom-event list. setKeyFunctionInfo reads the binding's key code, name,
 * type and value, and builds the description through keyBindingText from the profile, macro and
 * missing texts set beforehand. It skips the relabelling when nothing shown has changed.
 * showDescription fits the description into the room the list gives, then sizes the chip between
 * its narrowest width and that room. elide flags a cut key name so that the full name can go in
 * the tool tip. A mouse press reports the chip's key code and name.
 */
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui_DCustomEventListItem.h"

#include "core/themeColorData.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/keyBindingText.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionFrame.h"

#include <QFontMetrics>
#include <QMouseEvent>

DCustomEventListItem::DCustomEventListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomEventListItem)
{
    ui->setupUi(this);
    // The chip stays at its narrowest until showDescription sizes it to its text.
    setFixedSize(kNarrowestWidth, kHeight);
}

DCustomEventListItem::~DCustomEventListItem()
{
    delete ui;
}

QString DCustomEventListItem::chipStyleSheet(const themeColorData &t)
{
    // %1 is the default text colour (description and right border), %2 the checked colour (key,
    // left border and hover) and %3 the font family.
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
    keyBindingText::names names;
    names.keys = keyNames;
    names.profileName = profileName;
    // Only the key names and the profile name are filled in, so this text never carries a macro
    // name.
    return keyBindingText::describe(operateType, mode, 1, value, names).line();
}

QString DCustomEventListItem::elide(const QFont &font, const QString &text, int width)
{
    const QFontMetrics metrics(font);
    // Only a text narrower than the width is returned untouched. m_isElided is only ever set here,
    // so callers reset it first.
    if (metrics.horizontalAdvance(text) < width)
        return text;
    m_isElided = true;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

void DCustomEventListItem::setKeyFunctionInfo(QMap<int, QString> keyNames, const keyFunctionInfo &binding)
{
    // The label's current font is used, unlike the list, which passes the theme's font.
    setKeyFunctionInfo(keyNames, binding, ui->label_Key->font());
}

void DCustomEventListItem::setKeyFunctionInfo(const QMap<int, QString> &keyNames, const keyFunctionInfo &binding,
                                              const QFont &font)
{
    // The profile, macro and missing texts must be set before this call, because the description
    // is built from them here.
    m_keyCode = keyFunctionFrame::leadingInt(binding.keyCode);
    const QString keyName = QString::fromUtf8(binding.keyChar);
    m_operateType = keyFunctionFrame::leadingInt(binding.operateType);
    m_value = QByteArray(binding.Value);
    m_keyNames = keyNames;
    keyBindingText::names names;
    names.keys = m_keyNames;
    names.profileName = m_profileName;
    names.macroName = m_macroName;
    m_said = keyBindingText::describe(binding, names);
    // A missing macro or profile replaces the whole description with its own text.
    const QString description = m_missingText.isEmpty() ? m_said.fullLine() : m_missingText;
    // A refresh that changes nothing the chip shows leaves its labels be:
    // measuring the texts is most of a chip's refresh.
    if (m_hasShown && keyName == m_keyName && description == m_description && font == m_shownFont)
        return;
    m_hasShown = true;
    m_keyName = keyName;
    m_description = description;
    m_shownFont = font;

    // Reset so that the key tool tip reflects only whether this name was cut.
    m_isElided = false;
    ui->label_Key->setText(elide(font, m_keyName, kKeyWidth));
    ui->label_Key->setToolTip(m_isElided ? m_keyName : QString());

    showDescription();
}

void DCustomEventListItem::setDescriptionRoom(int width)
{
    // The room is never below kDescriptionWidth, so 120 becomes 190. An unchanged room does
    // nothing, and before the first show only the room is stored.
    width = qMax(width, int(kDescriptionWidth));
    if (width == m_descriptionRoom)
        return;
    m_descriptionRoom = width;
    if (m_hasShown)
        showDescription();
}

void DCustomEventListItem::showDescription()
{
    // The function in one line: the name it acts on is cut first, the kind
    // and a macro's mode stay; a launch names the program, its whole path
    // is the tool tip.
    const QString shown = m_missingText.isEmpty() ? keyBindingText::fittedLine(m_said, m_shownFont, m_descriptionRoom)
                                                  : elide(m_shownFont, m_missingText, m_descriptionRoom);
    ui->label_CustomEvent->setText(shown);
    // The full description becomes the tool tip only when the shown text differs from it.
    ui->label_CustomEvent->setToolTip(shown != m_description ? m_description : QString());
    // The chip is kBesideDescription (76) plus the text width, held between 190 and the room. Text
    // of 150 gives 76+190=266; 300 in a room of 400 gives 376; text fitted to a room of 400 gives
    // at most 476.
    const int needed = QFontMetrics(m_shownFont).horizontalAdvance(shown) + 1;
    setFixedSize(kBesideDescription + qBound(int(kDescriptionWidth), needed, m_descriptionRoom), kHeight);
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
    // Accepted so the press goes no further up to the list.
    event->accept();
    emit sigCustomEventItemMouseClicked(m_keyCode, m_keyName);
}
