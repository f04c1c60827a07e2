#pragma once

// What the on-board editor does differently per keyboard model: the width
// of the on-board view, the keys that keep their function, the bindings a
// fresh layer starts with, the layer menu and the FN key's name in the texts.
// Models not named here follow the common rules. Plain data, compiled in.

#include <QList>
#include <QString>

namespace onboardModelRules {

// A binding every new, restored or cleaned layer of a model receives.
struct fixedBinding
{
    int keyCode;
    const char *keyChar;
    int value;   // a remap value: -10 Fn, -20 FN1, else a usage
};

constexpr int viewHeight = 210;
// The on-board view's width: 700 for every model not in the table.
int viewWidth(const QString &model);
// False for the keys whose function the user cannot change: the Fn key
// (-10) on every model, Esc (41) on the KBD05.
bool isRemappable(const QString &model, int keyCode);
// The bindings of a new or restored profile, in order (both layer files).
QList<fixedBinding> defaultBindings(const QString &model);
// True for the model whose FN1 key (251) and Esc (41) are fixed in both
// layers (KBD05): they are added to a layer file when missing there.
bool hasFixedFn1Key(const QString &model);
constexpr int fixedFn1KeyCode = 251;
constexpr int fixedEscKeyCode = 41;
// Layer menu: 2 (QWERTY and Clean layer) for KBD05 and KBD61, else 0.
int layerMenuType(const QString &model);
// The pop-up height of the layer menu for its type.
int layerMenuHeight(const QString &model);
// Untranslated source texts (the page translates them).
const char *fnKeySetNotice(const QString &model);      // "Set FN key successful" / "Set FN1 key successful"
const char *keepFnKeyQuestion(const QString &model);   // "Do you want to keep the FN(1) key setting?"
// Models whose mode switch shows only the factory reset.
bool showsOnlyFactoryReset(const QString &model);

} // namespace onboardModelRules
