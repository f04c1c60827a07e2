#pragma once

#include "core/commonTypes.h"
#include "model/mouseLightValues.h"

#include <QMap>
#include <QStringList>

class DDeviceKeyboardLink;
class xmlInterface;

// What a stored mouse profile gives the mouse when it is applied, read the
// same way for the mouse the page shows and for one it does not: the polling
// rate, the zone lights with their links to the ring, and the buttons' bound
// functions. The profile's DPI levels are read by mouseDpiLevels.
namespace mouseProfileValues {

// The polling rate a profile with no usable rate gets: 500 Hz.
constexpr int defaultRateIndex = 2;

// The rate index to send for `key`: the stored one, or defaultRateIndex when
// the stored one is no rate the mouse has. `stored` (optional) gets the
// stored value.
int pollingRate(xmlInterface *xml, const char *path, const char *key, int *stored = nullptr);

// The speed and brightness maxima the mouse told for its three zones (left
// as they are while there is no link).
void zoneMaxima(DDeviceKeyboardLink *link, mouseLightValues::zoneMaxima maxima[3]);

// One zone's light as the profile uses it.
struct zoneLight
{
    bool inUse = false;   // a setting for the effect in use was found
    int effect = 0;       // the effect in use, within the zone's range
    colorInfoData item;   // its setting, within the zone's maxima (when inUse)
};

// Zone `zone`'s light of `key`, within `maxima`.
zoneLight zone(xmlInterface *xml, const char *path, const char *key, int zone,
               const mouseLightValues::zoneMaxima &maxima);

// Whether the scroll wheel (1) and the logo (2) follow the ring; the ring
// (0) follows nothing.
bool followsRing(xmlInterface *xml, const char *path, const char *key, int zone);

// The buttons' bound functions of `key` by key code, leaving out a code
// whose binding does not read. `codes` (optional) gets every bound code.
QMap<int, keyFunctionInfo> bindings(xmlInterface *xml, const char *path, const char *key,
                                    QStringList *codes = nullptr);

} // namespace mouseProfileValues
