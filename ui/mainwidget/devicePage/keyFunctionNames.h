#pragma once

#include "core/commonTypes.h"

#include <QMap>
#include <QString>

// The names a key's binding shows (on the on-board view and in the key
// function area), in the page's language.
namespace keyFunctionNames {

// By the binding's mode: "Play once" .. "Play while assigned key is pressed".
QString macroMode(const keyFunctionInfo &info);
// "L_CTRL+L_SHIFT+A": the mask's modifiers, then the usage's caption.
QString keyCombination(const keyFunctionInfo &info, const QMap<int, QString> &captions);
// "Mouse Left" .. "Sniper Key", "Unknow" for another code.
QString mouseFunction(const keyFunctionInfo &info);
// "Volume Up" .. "Email", "Unknow" for another code.
QString multimedia(const keyFunctionInfo &info);

} // namespace keyFunctionNames
