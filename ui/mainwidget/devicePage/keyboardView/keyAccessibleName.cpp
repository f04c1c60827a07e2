/*
 * Builds the spoken names of keys. For each key code in legends it looks up that code's binding in
 * one profile. describeBinding turns the binding into a kind text and a value text, and
 * keyAccessibleName joins those to the legend. Modifier usages first get a Left or Right prefix
 * from sidedLegend. Every phrase goes through QCoreApplication::translate in the keyAccessibleName
 * context, so the names follow the loaded translation.
 */
#include "ui/mainwidget/devicePage/keyboardView/keyAccessibleName.h"

#include "core/xmlInterface.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardKeyTool.h"

#include <QCoreApplication>
#include <QHash>
#include <memory>

QString sidedLegend(int usage, const QString &legend)
{
    // Usages 224 to 227 count as left and 228 to 231 as right; any other usage returns its legend
    // untouched, not simplified.
    if (usage < 224 || usage > 231)
        return legend;
    const QString name = legend.simplified();
    // For example, usage 225 gives "Left %1" and usage 229 gives "Right %1", each filled with the
    // simplified legend.
    return usage < 228 ? QCoreApplication::translate("keyAccessibleName", "Left %1").arg(name)
                       : QCoreApplication::translate("keyAccessibleName", "Right %1").arg(name);
}

QString keyAccessibleName(const QString &legend, int kind, const QString &kindText, const QString &valueText)
{
    const QString name = legend.simplified();
    switch (kind) {
    case -1:
        return name;
    case 0:
        return QCoreApplication::translate("keyAccessibleName", "%1, remapped to %2").arg(name, valueText);
    case 5:
        return QCoreApplication::translate("keyAccessibleName", "%1, disabled").arg(name);
    default:
        // A value that is empty or only repeats the kind text is dropped, so the name reads "F1,
        // Macro" rather than "F1, Macro: Macro".
        if (valueText.isEmpty() || valueText == kindText)
            return QCoreApplication::translate("keyAccessibleName", "%1, %2").arg(name, kindText);
        return QCoreApplication::translate("keyAccessibleName", "%1, %2: %3").arg(name, kindText, valueText);
    }
}

QMap<int, QString> keyAccessibleNames(const QMap<int, QString> &legends, xmlInterface *xml,
                                      const QByteArray &profilePath, int profileIndex,
                                      const QMap<int, QString> &keyNameMap)
{
    QHash<int, xmlInterface::keyBindingText> bound;
    if (xml && !profilePath.isEmpty()) {
        QList<xmlInterface::keyBindingText> bindings;
        xml->readKeyBindings(profilePath.constData(), QByteArray::number(profileIndex).constData(), &bindings);
        // Bindings are keyed by their trimmed key code read as an int. A code that is not a number
        // maps to 0, and a later binding with the same code replaces an earlier one.
        for (const auto &b : qAsConst(bindings))
            bound.insert(b.keyCode.trimmed().toInt(), b);
    }
    QMap<int, QString> names;
    // One keyFunctionInfo serves every bound key; it is reset before each key so that no field
    // carries over from the previous binding.
    auto binding = std::make_unique<keyFunctionInfo>();
    for (auto it = legends.begin(); it != legends.end(); ++it) {
        const auto found = bound.constFind(it.key());
        if (found == bound.constEnd()) {
            // A key with no binding, or any key when no store or profile path was given, is named
            // with kind -1: just its simplified, sided legend.
            names.insert(it.key(), keyAccessibleName(sidedLegend(it.key(), it.value()), -1, QString(), QString()));
            continue;
        }
        *binding = keyFunctionInfo();
        // qstrncpy stops at the field's size minus one and terminates the copy, so a longer
        // binding text is cut short.
        qstrncpy(binding->keyCode, found->keyCode.constData(), sizeof(binding->keyCode));
        qstrncpy(binding->operateType, found->operateType.constData(), sizeof(binding->operateType));
        qstrncpy(binding->repeatNum, found->repeatNum.constData(), sizeof(binding->repeatNum));
        qstrncpy(binding->mode, found->mode.constData(), sizeof(binding->mode));
        qstrncpy(binding->Value, found->value.constData(), sizeof(binding->Value));
        const auto texts = keyboardKeyTool::describeBinding(*binding, it.value(), keyNameMap, xml, profilePath);
        names.insert(it.key(), keyAccessibleName(sidedLegend(it.key(), it.value()), found->operateType.trimmed().toInt(),
                                                 texts.kind, texts.value));
    }
    return names;
}
