/*
 * Computes contrast ratios from sRGB relative luminance and uses them to pick the progress-bar
 * groove from three theme colours. It returns the stylesheet for the groove, edge and fill.
 */
#include "ui/settings/upgradeProgressStyle.h"

#include "core/themeColorText.h"

#include <algorithm>
#include <cmath>

namespace upgradeProgressStyle {

namespace {

double luminance(const QColor &c)
{
    // Linearises one 0 to 1 channel: small values are scaled, larger ones follow the 2.4 power
    // curve.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QString rgb(const QColor &c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Example: white on black gives (1 + 0.05) / (0 + 0.05) = 21; two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString styleSheet(const themeColorData &theme)
{
    using themeColorText::toColor;
    const QColor fill = toColor(theme.TextCheckedColor, 255);
    const QColor top = toColor(theme.UpgradeProgressBarTopColor, 255);
    const QColor bottom = toColor(theme.UpgradeProgressBarBottomColor, 255);
    const QColor background = toColor(theme.UpgradeBgColor, 255);
    // Only a strictly higher contrast replaces the groove, so a tie keeps top over bottom, and
    // bottom over background.
    QColor groove = top;
    for (const QColor &c : {bottom, background})
        if (contrast(fill, c) > contrast(fill, groove))
            groove = c;
    // Edge is bottom only when the groove is top; a bottom or background groove gets top.
    const QColor edge = groove == top ? bottom : top;
    return QStringLiteral("QProgressBar { background-color: %1; border: 1px solid %2; border-radius: 6px; }"
                          " QProgressBar::chunk { background-color: %3; border-radius: 5px; }")
        .arg(rgb(groove), rgb(edge), rgb(fill));
}

} // namespace upgradeProgressStyle
