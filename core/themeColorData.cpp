/*
 * Expands the key list a second time, into a table of names and a table of member pointers in slot
 * order, so slot(i) and keyName(i) always name the same field.
 */
#include "core/themeColorData.h"

#include <QtGlobal>

namespace {
#define THEME_COLOR_NAME(name) #name,
const char *const kKeyNames[] = { THEME_COLOR_KEYS(THEME_COLOR_NAME) };
#undef THEME_COLOR_NAME

#define THEME_COLOR_PTR(name) &themeColorData::name,
QString themeColorData::*const kMembers[] = { THEME_COLOR_KEYS(THEME_COLOR_PTR) };
#undef THEME_COLOR_PTR

static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == themeColorData::slotCount,
              "a theme has 67 colours and a font");
}

QString themeColorData::keyName(int slot)
{
    if (slot < 0 || slot >= slotCount)
        return QString();
    return QString::fromLatin1(kKeyNames[slot]);
}

QString &themeColorData::slot(int index)
{
    Q_ASSERT(index >= 0 && index < slotCount);
    // In a release build an index out of range is clamped to 0 or slotCount - 1.
    return this->*kMembers[qBound(0, index, slotCount - 1)];
}

const QString &themeColorData::slot(int index) const
{
    Q_ASSERT(index >= 0 && index < slotCount);
    return this->*kMembers[qBound(0, index, slotCount - 1)];
}
