/*
 * Keeps a mouse profile's zone light values within what each zone accepts. held() bounds one value
 * and records the change, clamped() applies it to every field of a setting, and differs() compares
 * two settings field by field. inUseSetting() reads the effect in use as the zone accepts it, and
 * correctProfile() writes the corrections back into the file zone by zone.
 */
#include "model/mouseLightValues.h"

#include "core/xmlInterface.h"

#include <QtGlobal>

namespace mouseLightValues {

namespace {

constexpr int kRingEffectMax = 8;          // Static .. Speed Respond
constexpr int kScrollLogoEffectMax = 3;    // Static, Neon, Breath, DPI

// One value held to low..high; a note names it when it moved.
int held(int value, int low, int high, const char *name, QStringList *notes, QStringList *moved)
{
    // A high below low means no bound. clamped() passes -1 for a maximum the mouse has not
    // reported, so with low 0 the value is kept: a brightness of 70 with brightnessMax 0 stays 70.
    const int result = high < low ? value : qBound(low, value, high);
    if (result != value && notes)
        moved->append(QStringLiteral("%1 %2 -> %3").arg(QLatin1String(name)).arg(value).arg(result));
    return result;
}

} // namespace

int effectMaximum(int zone)
{
    return zone == 0 ? kRingEffectMax : kScrollLogoEffectMax;
}

colorInfoData clamped(const colorInfoData &stored, int zone, const zoneMaxima &maxima, QStringList *notes)
{
    QStringList moved;
    colorInfoData c = stored;
    c.ledType = held(c.ledType, 0, effectMaximum(zone), "effect", notes, &moved);
    // A maximum the mouse has not told yet holds nothing: the values are
    // put right when the profile is applied with the mouse's lists.
    c.ledBrightness = held(c.ledBrightness, 0, maxima.brightnessMax > 0 ? maxima.brightnessMax : -1, "brightness",
                           notes, &moved);
    c.ledSpeed = held(c.ledSpeed, 0, maxima.speedMax > 0 ? maxima.speedMax : -1, "speed", notes, &moved);
    c.ledModeType = held(c.ledModeType, 0, 1, "full colour", notes, &moved);
    c.ledModeR = held(c.ledModeR, 0, 255, "red", notes, &moved);
    c.ledModeG = held(c.ledModeG, 0, 255, "green", notes, &moved);
    c.ledModeB = held(c.ledModeB, 0, 255, "blue", notes, &moved);
    c.ledBgR = held(c.ledBgR, 0, 255, "background red", notes, &moved);
    c.ledBgG = held(c.ledBgG, 0, 255, "background green", notes, &moved);
    c.ledBgB = held(c.ledBgB, 0, 255, "background blue", notes, &moved);
    if (notes && !moved.isEmpty())
        notes->append(QStringLiteral("Mouse light zone %1 effect %2: %3")
                          .arg(zone)
                          .arg(stored.ledType)
                          .arg(moved.join(QStringLiteral(", "))));
    return c;
}

bool differs(const colorInfoData &a, const colorInfoData &b)
{
    // ledDirection and ledOpenOrClose are compared as well, though clamped() leaves them
    // unchanged.
    return a.ledType != b.ledType || a.ledBrightness != b.ledBrightness || a.ledSpeed != b.ledSpeed
           || a.ledModeR != b.ledModeR || a.ledModeG != b.ledModeG || a.ledModeB != b.ledModeB || a.ledBgR != b.ledBgR
           || a.ledBgG != b.ledBgG || a.ledBgB != b.ledBgB || a.ledDirection != b.ledDirection
           || a.ledModeType != b.ledModeType || a.ledOpenOrClose != b.ledOpenOrClose;
}

bool inUseSetting(xmlInterface *store, const char *path, const char *key, int zone, const zoneMaxima &maxima,
                  int *effect, colorInfoData *item)
{
    const int stored = store->readLightUsingIndex(path, key, zone);
    *effect = qBound(0, stored, effectMaximum(zone));
    // An effect in use out of range keeps its setting under its own number
    // until the correction is saved.
    colorInfoData found;
    if (!store->readLightItem(path, key, zone, *effect, &found)
        && (stored == *effect || !store->readLightItem(path, key, zone, stored, &found)))
        return false;
    found.ledType = *effect;
    *item = clamped(found, zone, maxima);
    return true;
}

bool correctProfile(xmlInterface *store, const char *path, const char *key, const zoneMaxima maxima[3],
                    QStringList *notes, bool *writeFailed)
{
    bool changed = false;
    // Every write attempt counts as a change, refused or not; a refusal also sets writeFailed.
    auto wrote = [&](bool ok) {
        changed = true;
        if (!ok && writeFailed)
            *writeFailed = true;
    };
    for (int zone = 0; zone < 3; ++zone) {
        const int top = effectMaximum(zone);
        // The effect in use first: its setting may move to an effect the
        // walk below then checks.
        const int inUse = store->readLightUsingIndex(path, key, zone);
        const int nearest = qBound(0, inUse, top);
        if (nearest != inUse) {
            if (notes)
                notes->append(QStringLiteral("Mouse light zone %1: effect in use %2 -> %3").arg(zone).arg(inUse).arg(nearest));
            colorInfoData item;
            // Example: scroll zone (top 3) with 5 in use. When there is no setting 3, setting 5 is
            // rewritten with effect number 3, and the in-use index becomes 3. An existing setting
            // 3 is kept as it is.
            if (!store->hasLightItem(path, key, zone, nearest) && store->readLightItem(path, key, zone, inUse, &item)) {
                item.ledType = nearest;
                wrote(store->updateLightItem(path, key, zone, inUse, item));
            }
            wrote(store->writeLightUsingIndex(path, key, zone, nearest));
        }
        // Only effects 0..top are walked, so settings stored above the top are not clamped.
        for (int effect = 0; effect <= top; ++effect) {
            colorInfoData item;
            if (!store->readLightItem(path, key, zone, effect, &item))
                continue;
            const colorInfoData right = clamped(item, zone, maxima[zone], notes);
            if (differs(item, right))
                wrote(store->updateLightItem(path, key, zone, effect, right));
        }
    }
    return changed;
}

} // namespace mouseLightValues
