#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// Theme colours as the mouse views put them into style sheets and painters.
// A theme colour is a text of three comma-separated numbers, or four when the
// theme keeps an alpha part (0..255) while background pictures are on.
namespace mouseViewTheme {

// The colour as a style-sheet value: "rgb(r, g, b)", or "rgba(r, g, b, a)"
// with the alpha as a fraction (rgb() with four numbers is no colour to Qt).
inline QString css(const QString &colour)
{
    const QStringList parts = colour.split(QLatin1Char(','));
    if (parts.size() < 4)
        return QStringLiteral("rgb(%1)").arg(colour);
    const int alpha = qBound(0, parts.at(3).trimmed().toInt(), 255);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(parts.at(0).trimmed(), parts.at(1).trimmed(), parts.at(2).trimmed(),
             QString::number(alpha / 255.0, 'f', 3));
}

// Fields 0..2 as red, green and blue (a field that is no number reads as 0);
// the alpha is given.
inline QColor colour(const QString &text, int alpha = 255)
{
    const QStringList parts = text.split(QLatin1Char(','));
    return QColor(qBound(0, parts.value(0).trimmed().toInt(), 255), qBound(0, parts.value(1).trimmed().toInt(), 255),
                  qBound(0, parts.value(2).trimmed().toInt(), 255), qBound(0, alpha, 255));
}

// The colour with the text's own fourth field as alpha; a text without one
// gives alpha 0 (fully transparent).
inline QColor colourWithOwnAlpha(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    return colour(text, parts.size() > 3 ? parts.at(3).trimmed().toInt() : 0);
}

// The colour as a style sheet shows it: the text's own fourth field as
// alpha when it has one, else opaque.
inline QColor sheetColour(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    return colour(text, parts.size() > 3 ? parts.at(3).trimmed().toInt() : 255);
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
