/*
 * Builds the readable text of a key binding. describe turns an operate type, play mode, repeat
 * count and Value into a description with a kind, a label, a subject and a suffix. It uses names
 * that namesFor reads from the macro and profile files. line and fullLine join the label and the
 * rest through the translatable "%1: %2". fittedLine, fittedValue and elidePath shorten the text
 * to a pixel width, cutting the subject before the label or suffix. Each name table is indexed by
 * the codes the key-function pages store, with nullptr where a code has no name.
 */
#include "ui/mainwidget/devicePage/keyFunction/keyBindingText.h"

#include "core/commonTypes.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionFrame.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>

namespace {

// Its width sets the smallest room worth cutting a subject into.
const QChar kEllipsis(0x2026);

// The names of multimedia, mouse and shortcut functions and of the kinds are
// the texts the chips and the tips have always shown: they keep their
// translations.
const char *const kChipContext = "DCustomEventListItem";
const char *const kTipContext = "keyboardKeyTool";

QString chipText(const char *text)
{
    // A null table entry gives an empty string and is never passed to translate.
    return text ? QCoreApplication::translate(kChipContext, text) : QString();
}

QString kindName(int operateType)
{
    static const char *const kinds[10] = {
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Remap key"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Macro"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Key combination"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Multimedia"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Mouse"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Disable"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Text"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Switch profile"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Launch application"),
        QT_TRANSLATE_NOOP("keyboardKeyTool", "Shortcuts")};
    // Types 0 to 9 index the table directly. Type 10 reads "Unknow", and any other value,
    // negatives included, reads "Default".
    if (operateType >= 0 && operateType < 10)
        return QCoreApplication::translate(kTipContext, kinds[operateType]);
    if (operateType == 10)
        return QCoreApplication::translate(kTipContext, QT_TRANSLATE_NOOP("keyboardKeyTool", "Unknow"));
    return QCoreApplication::translate(kTipContext, QT_TRANSLATE_NOOP("keyboardKeyTool", "Default"));
}

QString multimediaName(int code)
{
    static const char *const names[13] = {
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Volume Up"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Volume Down"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Mute"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Play/Pause"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Next track"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Prev track"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Stop"),
        nullptr,
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Player"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Calculator"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Computer"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Browser"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Email")};
    // Codes outside 0 to 12, and code 7 whose entry is nullptr, give an empty name.
    return code >= 0 && code < 13 ? chipText(names[code]) : QString();
}

QString mouseName(int code)
{
    static const char *const names[7] = {
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse Left"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse Center"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse Right"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Wheel Up"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Wheel Down"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse left side key-Go"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse left side key-Back")};
    return code >= 0 && code < 7 ? chipText(names[code]) : QString();
}

QString shortcutName(int code)
{
    static const char *const names[12] = {
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Close window"),
        nullptr,
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Show desktop"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Open my computer"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Lock computer"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Copy"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Cut"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Paste"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Find"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "New"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Print"),
        QT_TRANSLATE_NOOP("DCustomEventListItem", "Save")};
    // Code 1 has a null entry, so it gives an empty name like an out-of-range code.
    return code >= 0 && code < 12 ? chipText(names[code]) : QString();
}

// prefix + subject + suffix in width: the subject is cut first.
QString fitted(const QString &prefix, const QString &subject, const QString &suffix, bool isPath,
               const QFontMetrics &metrics, int width)
{
    const QString whole = prefix + subject + suffix;
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;
    const int room = width - metrics.horizontalAdvance(prefix) - metrics.horizontalAdvance(suffix);
    // If the subject is empty, or the room left for it is under two ellipsis widths, the whole
    // text is cut at its right end. In that case the prefix or suffix may lose characters too.
    if (subject.isEmpty() || room < 2 * metrics.horizontalAdvance(kEllipsis))
        return metrics.elidedText(whole, Qt::ElideRight, width);
    // A path keeps its file name through elidePath. Any other subject loses its end.
    const QString cut = isPath ? keyBindingText::elidePath(subject, metrics, room)
                               : metrics.elidedText(subject, Qt::ElideRight, room);
    return prefix + cut + suffix;
}

} // namespace

QString keyBindingText::description::value() const
{
    // Unlike line, this has no label and keeps a launch path whole.
    return subject + suffix;
}

QString keyBindingText::description::line() const
{
    // A launch path is shortened to its program name, so "/usr/bin/gimp" reads "Launch: gimp". A
    // description without a label shows only the subject and suffix.
    const QString said = (subjectIsPath ? programName(subject) : subject) + suffix;
    if (label.isEmpty())
        return said;
    return tr("%1: %2").arg(label, said);
}

QString keyBindingText::description::fullLine() const
{
    return label.isEmpty() ? value() : tr("%1: %2").arg(label, value());
}

QString keyBindingText::macroModeText(int mode, int repeat)
{
    switch (mode) {
    case 1: return tr("once");
    // A repeat count below 1 is shown as 1.
    case 2: return tr("%n times", nullptr, qMax(1, repeat));
    case 3: return tr("on/off");
    case 4: return tr("while held");
    default: return QString();
    }
}

keyBindingText::description keyBindingText::describe(int operateType, int mode, int repeat, const QByteArray &value,
                                                     const names &n)
{
    description d;
    d.operateType = operateType;
    d.kind = kindName(operateType);
    // The leading number of Value serves the kinds that store a code or an index. Combination,
    // text and launch read Value itself.
    const int code = keyFunctionFrame::leadingInt(value);
    switch (operateType) {
    case KEY_OPERATE_REMAP:
        d.label = tr("Remap");
        d.subject = n.keys.value(code);
        break;
    case KEY_OPERATE_MACRO: {
        d.label = tr("Macro");
        // Without a name from the macro file, the subject is built from the index, for example
        // "Macro 7".
        d.subject = n.macroName.isEmpty() ? tr("Macro %1").arg(code) : n.macroName;
        const QString modeText = macroModeText(mode, repeat);
        if (!modeText.isEmpty())
            d.suffix = tr(", %1").arg(modeText);
        break;
    }
    case KEY_OPERATE_COMBINATION:
        d.label = tr("Keys");
        d.subject = DKeyCombinationPage::combinationText(value, n.keys);
        break;
    case KEY_OPERATE_MULTIMEDIA:
        d.label = tr("Media");
        d.subject = multimediaName(code);
        break;
    case KEY_OPERATE_MOUSE:
        d.label = tr("Mouse");
        d.subject = mouseName(code);
        break;
    case KEY_OPERATE_DISABLE:
        d.subject = chipText(QT_TRANSLATE_NOOP("DCustomEventListItem", "Disable"));
        break;
    case KEY_OPERATE_TEXT:
        d.label = tr("Text");
        // A text may hold several lines: one line says it.
        d.subject = QString::fromUtf8(value);
        // Each line break becomes a space, so "a\nb" reads "a b".
        d.subject.replace(QLatin1Char('\n'), QLatin1Char(' '));
        break;
    case KEY_OPERATE_SWITCH_PROFILE:
        d.label = tr("Profile");
        d.subject = n.profileName;
        break;
    case KEY_OPERATE_LAUNCH:
        d.label = tr("Launch");
        d.subject = QString::fromUtf8(value);
        d.subjectIsPath = true;
        break;
    case KEY_OPERATE_SHORTCUT:
        d.label = tr("Shortcut");
        d.subject = shortcutName(code);
        break;
    default:
        // No binding says "Default"; a kind this program does not know, so.
        d.subject = operateType < 0 ? d.kind : chipText(QT_TRANSLATE_NOOP("DCustomEventListItem", "Unknow"));
        break;
    }
    return d;
}

keyBindingText::description keyBindingText::describe(const keyFunctionInfo &binding, const names &n)
{
    // The binding's fields are text, and each is read by its leading number.
    return describe(keyFunctionFrame::leadingInt(binding.operateType), keyFunctionFrame::leadingInt(binding.mode),
                    keyFunctionFrame::leadingInt(binding.repeatNum), QByteArray(binding.Value), n);
}

keyBindingText::names keyBindingText::namesFor(const keyFunctionInfo &binding, xmlInterface *xml,
                                               const QByteArray &profileFile, const QByteArray &macroFile,
                                               const QMap<int, QString> &keyNames)
{
    names n;
    n.keys = keyNames;
    // Without an xml interface only the key names are filled, so macros fall back to their index
    // and profiles get an empty name.
    if (!xml)
        return n;
    const int operateType = keyFunctionFrame::leadingInt(binding.operateType);
    const int number = keyFunctionFrame::leadingInt(binding.Value);
    if (operateType == KEY_OPERATE_MACRO && !macroFile.isEmpty()) {
        const xmlIndexList macros = xml->readMacroList(macroFile.constData());
        for (const auto &macro : macros)
            if (macro.first.toInt() == number) {
                n.macroName = macro.second;
                break;
            }
    } else if (operateType == KEY_OPERATE_SWITCH_PROFILE && !profileFile.isEmpty()) {
        proFileInfo info;
        // The profile is looked up by its index as decimal text.
        xml->readProfileInfo(profileFile.constData(), QByteArray::number(number).constData(), &info);
        n.profileName = QString::fromUtf8(info.name);
    }
    return n;
}

QString keyBindingText::fittedLine(const description &d, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    const QString whole = d.line();
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;
    QString prefix;
    if (!d.label.isEmpty()) {
        // The label and its separator as the translation places them.
        const QString marker = QStringLiteral("\x1f");
        const QString format = tr("%1: %2").arg(d.label, marker);
        const int at = format.indexOf(marker);
        prefix = format.left(at);
        const QString subject = d.subjectIsPath ? programName(d.subject) : d.subject;
        // The path is already reduced to the program name, matching line(), so no path elision is
        // asked for.
        return fitted(prefix, subject, d.suffix + format.mid(at + 1), false, metrics, width);
    }
    return fitted(QString(), d.subject, d.suffix, false, metrics, width);
}

QString keyBindingText::fittedValue(const description &d, const QFont &font, int width)
{
    // The full path is kept and handed to elidePath, so the directory shrinks before the file
    // name.
    return fitted(QString(), d.subject, d.suffix, d.subjectIsPath, QFontMetrics(font), width);
}

QString keyBindingText::elidePath(const QString &path, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // With no slash, or only a leading one, there is no directory to shorten, so the path is cut
    // at its right end.
    if (slash <= 0)
        return metrics.elidedText(path, Qt::ElideRight, width);
    // The name keeps its slash. For example, "/usr/local/bin/gimp" may become "/usr/lo…/gimp".
    const QString name = path.mid(slash);   // "/gimp"
    const int room = width - metrics.horizontalAdvance(name);
    // If not even an ellipsis fits before the name, the directory is dropped and the file name,
    // without its slash, is cut at its end.
    if (room < metrics.horizontalAdvance(kEllipsis))
        return metrics.elidedText(name.mid(1), Qt::ElideRight, width);
    QString head = metrics.elidedText(path.left(slash), Qt::ElideRight, room);
    // elidedText can return nothing when the room is very small. An ellipsis then marks the
    // removed directory.
    if (head.isEmpty())
        head = kEllipsis;
    return head + name;
}

QString keyBindingText::programName(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    // ".desktop" is 8 characters, so "gimp.desktop" becomes "gimp". A name that is only ".desktop"
    // is kept whole.
    if (name.endsWith(QLatin1String(".desktop")) && name.size() > 8)
        name.chop(8);
    // A path with no file name, such as one ending in a slash, is returned as it is.
    return name.isEmpty() ? path : name;
}
