/*
 * Every conversion goes through parse(), which splits the text on commas, needs three or four
 * whole numbers and clamps each to 0..255. toColor turns a refusal into opaque black, and rgb and
 * css format what toColor gives.
 */
#include "core/themeColorText.h"

#include <QStringList>

namespace themeColorText {

namespace {

int clampedChannel(int value)
{
    return qBound(0, value, 255);
}

} // namespace

std::optional<QColor> parse(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3 && parts.size() != 4)
        return std::nullopt;
    // Alpha starts at 255, so a three-number text is opaque. For example, " 300, -5, 40 " gives
    // 255, 0, 40 at alpha 255.
    int values[4] = {0, 0, 0, 255};
    for (int i = 0; i < parts.size(); ++i) {
        bool number = false;
        const int value = parts.at(i).trimmed().toInt(&number);
        if (!number)
            return std::nullopt;
        values[i] = clampedChannel(value);
    }
    return QColor(values[0], values[1], values[2], values[3]);
}

QColor toColor(const QString &text)
{
    return parse(text).value_or(QColor(Qt::black));
}

QColor toColor(const QString &text, int alpha)
{
    QColor colour = toColor(text);
    colour.setAlpha(clampedChannel(alpha));
    return colour;
}

bool hasAlpha(const QString &text)
{
    return text.count(QLatin1Char(',')) == 3 && parse(text).has_value();
}

QString rgb(const QString &text)
{
    const QColor colour = toColor(text);
    return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString css(const QString &text)
{
    const QColor colour = toColor(text);
    if (!hasAlpha(text))
        return QStringLiteral("rgb(%1)").arg(rgb(text));
    // Example: "30,30,30,128" gives "rgba(30, 30, 30, 0.502)", the alpha being 128 / 255 printed
    // with three decimals.
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(QString::number(colour.alpha() / 255.0, 'f', 3));
}

} // namespace themeColorText
