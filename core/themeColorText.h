#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The colour texts of a theme (themeColorData): "r,g,b", or "r,g,b,a" while
// background pictures keep the alpha part. Every widget reads them here, the
// same way: three or four whole numbers separated by commas, blanks around
// each allowed, each number clamped to 0..255.
namespace themeColorText {

// The colour the text names, its fourth number as the alpha (opaque without
// one); none for any other text (empty, fewer than three or more than four
// numbers, a part that is no whole number).
std::optional<QColor> parse(const QString &text);

// The colour the text names; black (opaque) for a text parse() refuses.
QColor toColor(const QString &text);
// Red, green and blue of toColor(), with the given alpha (clamped to 0..255).
QColor toColor(const QString &text, int alpha);

// Whether the text carries an alpha part (four numbers).
bool hasAlpha(const QString &text);

// "r,g,b" of toColor(), for templates that add an alpha of their own
// ("rgba(%1, 130)").
QString rgb(const QString &text);

// The colour as a style-sheet value: "rgb(r,g,b)", or with an alpha part
// "rgba(r, g, b, f)" with the alpha as a fraction (0.000..1.000): a style
// sheet takes no fourth number in rgb(), and reads an alpha of 1 or less as a
// fraction.
QString css(const QString &text);

} // namespace themeColorText
