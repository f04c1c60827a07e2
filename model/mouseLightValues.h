#pragma once

#include "core/commonTypes.h"

#include <QString>
#include <QStringList>

class xmlInterface;

// The values a mouse zone's light setting can take, and the pass that puts
// a stored profile's zone lights into them when the profile is applied, so
// that the lighting panel, the profile file and the mouse agree.
namespace mouseLightValues {

// The highest speed and brightness the panel's sliders offer for a zone.
struct zoneMaxima
{
    int speedMax = 0;
    int brightnessMax = 0;
};

// The highest effect number of a zone: 8 for the ring (0), 3 for the scroll
// wheel (1) and the logo (2).
int effectMaximum(int zone);

// `stored` with every value the zone cannot take brought to the nearest it
// can: the effect to 0..effectMaximum, brightness and speed to
// 0..the maxima (a maximum the mouse has not told, 0 or less, holds
// nothing), the full-colour flag to 0..1 and each colour component to
// 0..255. `notes` (optional) gets one line per value changed.
colorInfoData clamped(const colorInfoData &stored, int zone, const zoneMaxima &maxima, QStringList *notes = nullptr);

// Whether the values the report and the panel carry differ.
bool differs(const colorInfoData &a, const colorInfoData &b);

// Puts right, in the file, the light settings of profile `key` whose values
// the zones cannot take: every stored effect of each zone and the effect in
// use. An effect in use out of range becomes the nearest one; when the
// profile holds no setting for that one yet, the out-of-range setting is
// kept under it. True when something was rewritten; `notes` as above,
// `writeFailed` (optional) is set when a rewrite was refused.
bool correctProfile(xmlInterface *store, const char *path, const char *key, const zoneMaxima maxima[3],
                    QStringList *notes = nullptr, bool *writeFailed = nullptr);

// The effect in use of a zone of profile `key` and its setting as the zone
// takes them, whether or not the file holds them so yet (its correction may
// not have been saved): what the page shows and the mouse is sent. False
// when the profile holds no setting for the zone.
bool inUseSetting(xmlInterface *store, const char *path, const char *key, int zone, const zoneMaxima &maxima,
                  int *effect, colorInfoData *item);

} // namespace mouseLightValues
