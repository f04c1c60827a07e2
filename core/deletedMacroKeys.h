#pragma once

#include "core/keyBindingReferences.h"

#include <QList>

class xmlInterface;

// The keys that played a macro the user deletes, put back to what they do
// by default. In a PC profile (and the mouse's) a key without a binding does
// its own thing, so its binding goes. An on-board layer holds an item for
// every key it sends: an empty key types nothing once downloaded, so a key
// of a layer gets its own function back (a remap to itself, as a layer
// filled from a default layout holds it). The profiles' copies of the macro
// go with the bindings. Each file is saved once.
namespace deletedMacroKeys {

// True when every file the keys are in was saved; a file whose save failed
// keeps its previous content.
[[nodiscard]] bool putBackToDefault(xmlInterface *xml, const QList<keyBindingReferences::boundKey> &keys,
                                    int macroNumber);

} // namespace deletedMacroKeys
