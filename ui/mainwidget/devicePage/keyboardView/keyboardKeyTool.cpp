/*
 * Builds the key tip: three centred labels for the legend, the binding's kind and its value.
 * setProfileInfo stores the profile, XML store and key names, and setKeyInfo then reads the key's
 * binding into a keyFunctionInfo, describes it through keyBindingText, picks the value text, and
 * shortens it to the label width with the full text as tooltip. combinationText and
 * describeBinding give the same kind of text without a widget.
 */
#include "ui/mainwidget/devicePage/keyboardView/keyboardKeyTool.h"

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/devicePage/keyFunction/keyBindingText.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>
#include <cstring>

namespace {

// The value label is 200 pixels wide; the value keeps a few pixels clear.
const int kValueWidth = 190;

void setField(char *field, size_t size, const char *text)
{
    // qstrncpy copies at most size - 1 bytes and terminates the field, so a long text is cut
    // rather than overflowing it.
    qstrncpy(field, text, size);
}

int toInt(const char *text)
{
    // Surrounding spaces are ignored, and text that is not a number reads as 0.
    return QByteArray(text).trimmed().toInt();
}

} // namespace

keyboardKeyTool::keyboardKeyTool(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    auto makeLabel = [this, layout](const QString &text, const QString &style) {
        auto *label = new QLabel(text, this);
        // Every label has the same fixed 200 by 34 size, which kValueWidth is measured against.
        label->setFixedSize(200, 34);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(style);
        layout->addWidget(label, 0, Qt::AlignHCenter);
        return label;
    };
    m_nameLabel = makeLabel(QString(), QStringLiteral("color: rgb(245, 245, 245); font: bold 14pt \"微软雅黑\";"));
    m_kindLabel = makeLabel(tr("Default"), QStringLiteral("color: rgb(245, 245, 245); font: bold 12pt \"微软雅黑\";"));
    // Placeholder value shown until setKeyInfo sets a real one.
    m_valueLabel = makeLabel(QStringLiteral("ABC666666CFK"),
                             QStringLiteral("color: rgb(245, 245, 245); font: bold 14pt \"微软雅黑\";"));
}

void keyboardKeyTool::setProfileInfo(const QString &profilePath, const QString &secondText, xmlInterface *xml,
                                     int profileIndex, const QMap<int, QString> &keyNameMap)
{
    // Kept as UTF-8 bytes because the XML store is read through char pointers.
    m_profilePath = profilePath.toUtf8();
    m_secondText = secondText.toUtf8();
    m_xml = xml;
    m_profileIndex = profileIndex;
    m_keyNameMap = keyNameMap;
}

void keyboardKeyTool::setTextStyle(const QString &style)
{
    m_nameLabel->setStyleSheet(style);
    m_valueLabel->setStyleSheet(style);
}

QString keyboardKeyTool::combinationText(const QString &value, const QMap<int, QString> &keyNameMap)
{
    static const char *const modifierNames[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                                 "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
    const QStringList fields = value.split(QLatin1Char(','));
    // A missing or non-numeric first field gives no modifiers. For "5,4" with key 4 named A, bits
    // 0 and 2 give L_CTRL+L_ALT+A; a key absent from the map is dropped.
    const int modifiers = fields.value(0).trimmed().toInt();
    QStringList parts;
    for (int bit = 0; bit < 8; ++bit) {
        if (modifiers & (1 << bit))
            parts << QLatin1String(modifierNames[bit]);
    }
    if (fields.size() > 1) {
        bool ok = false;
        const int key = fields.at(1).trimmed().toInt(&ok);
        if (ok && keyNameMap.contains(key))
            parts << keyNameMap.value(key);
    }
    return parts.join(QLatin1Char('+'));
}

void keyboardKeyTool::setKeyInfo(const QString &model, int keyCode, const QString &legend)
{
    m_nameLabel->setText(legend);

    keyFunctionInfo binding;
    // Every field starts as "-1", so a field the read leaves alone (or no read at all) keeps that
    // value.
    setField(binding.keyCode, sizeof(binding.keyCode), "-1");
    setField(binding.keyChar, sizeof(binding.keyChar), "-1");
    setField(binding.operateType, sizeof(binding.operateType), "-1");
    setField(binding.repeatNum, sizeof(binding.repeatNum), "-1");
    setField(binding.mode, sizeof(binding.mode), "-1");
    setField(binding.Value, sizeof(binding.Value), "-1");
    // Without a store or profile path the binding stays preset, and the key reads as unbound.
    if (m_xml && !m_profilePath.isEmpty()) {
        m_xml->readKeyBinding(m_profilePath.constData(), QByteArray::number(m_profileIndex).constData(),
                              QByteArray::number(keyCode).constData(), &binding);
    }
    const int kind = toInt(binding.operateType);
    QByteArray macroFile = m_macroFilePath;
    // A macro key with no macro file set falls back to the user's macro file in the config folder.
    if (kind == KEY_OPERATE_MACRO && macroFile.isEmpty())
        macroFile = QFile::encodeName(DDataManager::getInstance()->getUserConfigPath()
                                      + QStringLiteral("/zelvikMacro.xml"));
    const keyBindingText::description said = keyBindingText::describe(
        binding, keyBindingText::namesFor(binding, m_xml, m_profilePath, macroFile, m_keyNameMap));
    m_kindLabel->setText(said.kind);

    // The value names what the key does; an unbound key shows its legend.
    const bool bound = kind >= KEY_OPERATE_REMAP && kind <= KEY_OPERATE_SHORTCUT;
    QString whole = bound ? said.value() : legend;
    // These two keys show a fixed text in place of their binding or legend.
    if (keyCode == -10 || (model == QLatin1String("KBD05") && keyCode == 41))
        whole = tr("Cannot be remapped");

    // Polishing first applies the style sheet's font, so the width is measured in the font
    // actually shown.
    m_valueLabel->ensurePolished();
    const QFont font = m_valueLabel->font();
    // A value too wide is cut: a name at its end, a program's path in its
    // middle (keeping the program's name), a macro's mode never.
    QString shown = whole;
    if (QFontMetrics(font).horizontalAdvance(whole) >= kValueWidth) {
        keyBindingText::description fit = said;
        // When the shown text is the legend or the fixed text rather than the description's value,
        // it is shortened as a plain subject.
        if (!bound || whole != said.value()) {
            fit = keyBindingText::description();
            fit.subject = whole;
        }
        // The target width is one less than kValueWidth (189 pixels), so the result falls under
        // the limit tested above.
        shown = keyBindingText::fittedValue(fit, font, kValueWidth - 1);
    }
    m_elided = shown != whole;
    m_valueLabel->setText(shown);
    // Only a shortened value gets a tooltip, and that tooltip carries the whole text.
    m_valueLabel->setToolTip(m_elided ? whole : QString());
}

QString keyboardKeyTool::nameText() const
{
    return m_nameLabel->text();
}

QString keyboardKeyTool::kindText() const
{
    return m_kindLabel->text();
}

QString keyboardKeyTool::valueText() const
{
    return m_valueLabel->text();
}

keyboardKeyTool::bindingTexts keyboardKeyTool::describeBinding(const keyFunctionInfo &binding, const QString &legend,
                                                                 const QMap<int, QString> &keyNameMap, xmlInterface *xml,
                                                                 const QByteArray &profilePath)
{
    const int kind = toInt(binding.operateType);
    // Unlike setKeyInfo, this always names a macro from the user's macro file; for other kinds the
    // file is left empty.
    const QByteArray macroFile = kind == KEY_OPERATE_MACRO
        ? QFile::encodeName(DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/zelvikMacro.xml"))
        : QByteArray();
    const keyBindingText::description said =
        keyBindingText::describe(binding, keyBindingText::namesFor(binding, xml, profilePath, macroFile, keyNameMap));
    const bool bound = kind >= KEY_OPERATE_REMAP && kind <= KEY_OPERATE_SHORTCUT;
    return bindingTexts{said.kind, bound ? said.value() : legend};
}
