/*
 * fill walks every slot and takes the fallback's value only where the theme's cannot be read and
 * the fallback's can.
 */
#include "core/themeFallback.h"

#include "core/themeColorText.h"

namespace {

bool readable(const themeColorData &theme, int slot)
{
    // Colour slots must parse as a colour, while the font slot only needs text that is not blank.
    if (slot < themeColorData::colorCount)
        return themeColorText::parse(theme.slot(slot)).has_value();
    return !theme.slot(slot).trimmed().isEmpty();
}

} // namespace

namespace themeFallback {

QStringList fill(themeColorData *theme, const themeColorData &fallback)
{
    QStringList replaced;
    for (int slot = 0; slot < themeColorData::slotCount; ++slot) {
        if (readable(*theme, slot) || !readable(fallback, slot))
            continue;
        theme->slot(slot) = fallback.slot(slot);
        replaced << themeColorData::keyName(slot);
    }
    return replaced;
}

} // namespace themeFallback
