#include "keyboardKeyTool.h"

#include "xmlInterface.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>
#include <cstring>

namespace {

const int kValueWidth = 140;

void setField(char *field, size_t size, const char *text)
{
    qstrncpy(field, text, size);
}

QString multimediaText(int value)
{
    switch (value) {
    case 0: return keyboardKeyTool::tr("Volume Up");
    case 1: return keyboardKeyTool::tr("Volume Down");
    case 2: return keyboardKeyTool::tr("Mute");
    case 3: return keyboardKeyTool::tr("Play/Pause");
    case 4: return keyboardKeyTool::tr("Next track");
    case 5: return keyboardKeyTool::tr("Prev track");
    case 6: return keyboardKeyTool::tr("Stop");
    case 8: return keyboardKeyTool::tr("Player");
    case 9: return keyboardKeyTool::tr("Calculator");
    case 10: return keyboardKeyTool::tr("Computer");
    case 11: return keyboardKeyTool::tr("Browser");
    case 12: return keyboardKeyTool::tr("Email");
    default: return QString();
    }
}

QString mouseText(int value)
{
    switch (value) {
    case 0: return keyboardKeyTool::tr("Mouse Left");
    case 1: return keyboardKeyTool::tr("Mouse Center");
    case 2: return keyboardKeyTool::tr("Mouse Right");
    case 3: return keyboardKeyTool::tr("Wheel Up");
    case 4: return keyboardKeyTool::tr("Wheel Down");
    case 5: return keyboardKeyTool::tr("Mouse left side key-Go");
    case 6: return keyboardKeyTool::tr("Mouse left side key-Back");
    default: return QString();
    }
}

QString macroModeText(int mode)
{
    switch (mode) {
    case 1: return keyboardKeyTool::tr("Play once");
    case 2: return keyboardKeyTool::tr("Play multiple times");
    case 3: return keyboardKeyTool::tr("Continuous playback on/off");
    case 4: return keyboardKeyTool::tr("Play while assigned key is pressed");
    default: return QString();
    }
}

QString shortcutText(int value)
{
    switch (value) {
    case 0: return keyboardKeyTool::tr("Close window");
    case 2: return keyboardKeyTool::tr("Show desktop");
    case 3: return keyboardKeyTool::tr("Open my computer");
    case 4: return keyboardKeyTool::tr("Lock computer");
    case 5: return keyboardKeyTool::tr("Copy");
    case 6: return keyboardKeyTool::tr("Cut");
    case 7: return keyboardKeyTool::tr("Paste");
    case 8: return keyboardKeyTool::tr("Find");
    case 9: return keyboardKeyTool::tr("New");
    case 10: return keyboardKeyTool::tr("Print");
    case 11: return keyboardKeyTool::tr("Save");
    default: return QString();
    }
}

int toInt(const char *text)
{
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
        label->setFixedSize(200, 34);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(style);
        layout->addWidget(label, 0, Qt::AlignHCenter);
        return label;
    };
    m_nameLabel = makeLabel(QString(), QStringLiteral("color: rgb(245, 245, 245); font: bold 14pt \"微软雅黑\";"));
    m_kindLabel = makeLabel(tr("Default"), QStringLiteral("color: rgb(245, 245, 245); font: bold 12pt \"微软雅黑\";"));
    m_valueLabel = makeLabel(QStringLiteral("ABC666666CFK"),
                             QStringLiteral("color: rgb(245, 245, 245); font: bold 14pt \"微软雅黑\";"));
}

void keyboardKeyTool::setProfileInfo(const QString &profilePath, const QString &secondText, xmlInterface *xml,
                                     int profileIndex, const QMap<int, QString> &keyNameMap)
{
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
    setField(binding.keyCode, sizeof(binding.keyCode), "-1");
    setField(binding.keyChar, sizeof(binding.keyChar), "-1");
    setField(binding.operateType, sizeof(binding.operateType), "-1");
    setField(binding.repeatNum, sizeof(binding.repeatNum), "-1");
    setField(binding.mode, sizeof(binding.mode), "-1");
    setField(binding.Value, sizeof(binding.Value), "-1");
    if (m_xml && !m_profilePath.isEmpty()) {
        m_xml->readKeyBinding(m_profilePath.constData(), QByteArray::number(m_profileIndex).constData(),
                              QByteArray::number(keyCode).constData(), &binding);
    }
    m_binding = binding;

    const bindingTexts texts = describeBinding(binding, legend, m_keyNameMap, m_xml, m_profilePath);
    QString kindText = texts.kind;
    QString valueText = texts.value;

    if (keyCode == -10 || (model == QLatin1String("KBD05") && keyCode == 41))
        valueText = tr("Cannot be remapped");

    m_kindLabel->setText(kindText);
    m_elided = false;
    m_valueLabel->ensurePolished();
    const QFontMetrics metrics(m_valueLabel->font());
    if (metrics.horizontalAdvance(valueText) >= kValueWidth) {
        m_elided = true;
        valueText = metrics.elidedText(valueText, Qt::ElideRight, kValueWidth);
    }
    m_valueLabel->setText(valueText);
}

keyboardKeyTool::bindingTexts keyboardKeyTool::describeBinding(const keyFunctionInfo &binding, const QString &legend,
                                                                 const QMap<int, QString> &keyNameMap, xmlInterface *xml,
                                                                 const QByteArray &profilePath)
{
    const int kind = toInt(binding.operateType);
    const int value = toInt(binding.Value);
    QString kindText;
    QString valueText = legend;
    switch (kind) {
    case 0:
        kindText = tr("Remap key");
        valueText = keyNameMap.value(value);
        break;
    case 1:
        kindText = tr("Macro");
        valueText = macroModeText(toInt(binding.mode));
        break;
    case 2:
        kindText = tr("Key combination");
        valueText = combinationText(QString::fromUtf8(binding.Value), keyNameMap);
        break;
    case 3:
        kindText = tr("Multimedia");
        valueText = multimediaText(value);
        break;
    case 4:
        kindText = tr("Mouse");
        valueText = mouseText(value);
        break;
    case 5:
        kindText = tr("Disable");
        valueText = tr("Disable");
        break;
    case 6:
        kindText = tr("Text");
        valueText = QString::fromUtf8(binding.Value);
        break;
    case 7: {
        kindText = tr("Switch profile");
        proFileInfo profile;
        if (xml && !profilePath.isEmpty())
            xml->readProfileInfo(profilePath.constData(), binding.Value, &profile);
        valueText = tr("Profile:") + QString::fromUtf8(profile.name);
        break;
    }
    case 8:
        kindText = tr("Launch application");
        valueText = QString::fromUtf8(binding.Value);
        break;
    case 9:
        kindText = tr("Shortcuts");
        valueText = shortcutText(value);
        break;
    case 10:
        kindText = tr("Unknow");
        break;
    default:
        kindText = tr("Default");
        break;
    }
    return {kindText, valueText};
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
