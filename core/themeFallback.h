#pragma once

#include "core/themeColorData.h"

#include <QStringList>

// Keeps a theme readable when its file lacks colours: each colour
// themeColorText cannot read (missing, empty, "r,g") and an empty font name
// are taken from another theme, key by key.
namespace themeFallback {

// Replaces in theme each such slot with the one of fallback, where fallback's
// is readable; returns the keys replaced, in slot order.
QStringList fill(themeColorData *theme, const themeColorData &fallback);

} // namespace themeFallback
