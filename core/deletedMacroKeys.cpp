/*
 * Puts the keys that played a deleted macro back to their defaults. resetToDefault drops every
 * binding and the profiles' copies of the macro, then each on-board layer key is remapped to its
 * own key code. Batches on the layer files span both steps, so both are committed together.
 */
#include "core/deletedMacroKeys.h"

#include "core/commonTypes.h"
#include "core/xmlInterface.h"

#include <QSet>

#include <memory>
#include <vector>

namespace deletedMacroKeys {

bool putBackToDefault(xmlInterface *xml, const QList<keyBindingReferences::boundKey> &keys, int macroNumber)
{
    if (!xml)
        return false;
    // The layer files' changes (the binding gone, the key's own function
    // in) are saved together: never the one without the other.
    std::vector<std::unique_ptr<xmlBatchScope>> layerBatches;
    QList<QByteArray> layerFiles;
    for (const keyBindingReferences::boundKey &k : keys) {
        if (k.layer < 0 || layerFiles.contains(k.profilePath))
            continue;
        layerFiles.append(k.profilePath);
        layerBatches.push_back(std::make_unique<xmlBatchScope>(xml, k.profilePath.constData()));
    }
    bool saved = keyBindingReferences::resetToDefault(xml, keys, KEY_OPERATE_MACRO, macroNumber);
    QSet<QByteArray> given;
    for (const keyBindingReferences::boundKey &k : keys) {
        // A key listed twice (same file, profile and key code) is remapped only once. The newline
        // separator keeps the three parts from running together.
        const QByteArray where = k.profilePath + '\n' + k.profileIndex + '\n' + k.keyCode;
        if (k.layer < 0 || given.contains(where))
            continue;
        given.insert(where);
        saved = xml->addKeyBinding(k.profilePath.constData(), k.profileIndex.constData(), k.keyCode.constData(),
                                   k.keyName.toUtf8().constData(), "0", "1", "1", k.keyCode.constData())
                && saved;
    }
    // commit() is evaluated before saved, so every batch is still committed after an earlier
    // failure.
    for (const std::unique_ptr<xmlBatchScope> &batch : layerBatches)
        saved = batch->commit() && saved;
    return saved;
}

} // namespace deletedMacroKeys
