#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the device page hands each of its areas when the theme changes: the
// rules it builds once from the theme's colours.
namespace areaTheme {

// A font rule of the theme templates: bold (a bare 75 would be read as a
// nearly thin CSS weight), the size, the family.
inline QString fontRule(int points, const QString &placeholder)
{
    return QStringLiteral("font: bold %1pt \"%2\";").arg(points).arg(placeholder);
}

// Fills a widget's background with a theme colour ("r,g,b" or "r,g,b,a"):
// the widget, the selector its sheet uses, the colour.
using Background = std::function<void(QWidget *, const QString &, const QString &)>;

} // namespace areaTheme
