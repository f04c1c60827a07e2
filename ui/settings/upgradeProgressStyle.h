#pragma once

// The style of an upgrade row's progress bar in the current theme: the fill
// in the theme's accent, the groove in whichever of the theme's upgrade
// colours stands out most from it (a theme's two progress colours may be too
// close to each other, or to the accent, to see the fill), edged with the
// other progress colour so that the empty groove shows too.

#include "core/themeColorData.h"

#include <QColor>
#include <QString>

namespace upgradeProgressStyle {

// Contrast ratio of two colours, 1 to 21 (relative luminance, sRGB).
double contrast(const QColor &a, const QColor &b);
QString styleSheet(const themeColorData &theme);

} // namespace upgradeProgressStyle
