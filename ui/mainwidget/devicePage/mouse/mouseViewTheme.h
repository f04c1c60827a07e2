#pragma once

#include "core/themeColorText.h"

#include <QColor>
#include <QString>

// Theme colours as the mouse views put them into style sheets and painters.
// A theme colour is a text of three comma-separated numbers, or four when the
// theme keeps an alpha part (0..255) while background pictures are on.
namespace mouseViewTheme {

// The colour as a style-sheet value: "rgb(r,g,b)", or "rgba(r, g, b, a)"
// with the alpha as a fraction (rgb() with four numbers is no colour to Qt).
inline QString css(const QString &colour)
{
    return themeColorText::css(colour);
}

// Red, green and blue of the text; the alpha is given.
inline QColor colour(const QString &text, int alpha = 255)
{
    return themeColorText::toColor(text, alpha);
}

// The colour with the text's own fourth field as alpha; a text without one
// gives alpha 0 (fully transparent).
inline QColor colourWithOwnAlpha(const QString &text)
{
    return themeColorText::hasAlpha(text) ? themeColorText::toColor(text) : colour(text, 0);
}

// The colour as a style sheet shows it: the text's own fourth field as
// alpha when it has one, else opaque.
inline QColor sheetColour(const QString &text)
{
    return themeColorText::toColor(text);
}

// The colour of a text that cannot be used: halfway between the text colour
// and the background it stands on, as a style-sheet value.
inline QString disabledText(const QString &text, const QString &background)
{
    const QColor a = colour(text);
    const QColor b = colour(background);
    return QStringLiteral("rgb(%1, %2, %3)")
        .arg((a.red() + b.red()) / 2)
        .arg((a.green() + b.green()) / 2)
        .arg((a.blue() + b.blue()) / 2);
}

// A bold font rule: the size and the family.
inline QString boldFont(int points, const QString &family)
{
    return QStringLiteral("font: bold %1pt \"%2\";").arg(points).arg(family);
}

} // namespace mouseViewTheme
