/*
 * Reads one stored mouse profile into the values sent to the mouse, fitting each to what the mouse
 * supports. Each function reads the store directly and keeps no state of its own.
 */
#include "model/mouseProfileValues.h"

#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/hidReportData.h"

#include <memory>

namespace mouseProfileValues {

int pollingRate(xmlInterface *xml, const char *path, const char *key, int *stored)
{
    const int rate = xml->readFunctionFeature(path, key, 0);
    if (stored)
        *stored = rate;
    // Example: a stored -1, or any value at or above hidReport::pollingRateCount, becomes
    // defaultRateIndex (2), while stored still gets the raw value.
    return rate < 0 || rate >= hidReport::pollingRateCount ? defaultRateIndex : rate;
}

void zoneMaxima(DDeviceKeyboardLink *link, mouseLightValues::zoneMaxima maxima[3])
{
    // Without a link the caller's maxima are left as they were.
    if (!link)
        return;
    const lightModeListInfo lists[3] = {link->getMouseAroundLightModeList(), link->getMouseScrollLightModeList(),
                                        link->getMouseLogoLightModeList()};
    for (int z = 0; z < 3; ++z)
        maxima[z] = {lists[z].speedMax, lists[z].brightnessMax};
}

zoneLight zone(xmlInterface *xml, const char *path, const char *key, int zone,
               const mouseLightValues::zoneMaxima &maxima)
{
    zoneLight light;
    light.inUse = mouseLightValues::inUseSetting(xml, path, key, zone, maxima, &light.effect, &light.item);
    return light;
}

bool followsRing(xmlInterface *xml, const char *path, const char *key, int zone)
{
    // Zone 0 never follows; another zone follows only when the stored status is exactly 1.
    return zone != 0 && xml->readLightLinkStatus(path, key, zone) == 1;
}

QMap<int, keyFunctionInfo> bindings(xmlInterface *xml, const char *path, const char *key, QStringList *codes)
{
    QStringList bound;
    xml->readBoundKeyCodes(path, key, &bound);
    QMap<int, keyFunctionInfo> functions;
    for (const QString &code : qAsConst(bound)) {
        auto info = std::make_unique<keyFunctionInfo>();
        // Preset to "-1" so that a binding that does not read keeps the marker and its code is
        // dropped from the map. codes still lists that code.
        qstrncpy(info->keyCode, "-1", sizeof(info->keyCode));
        xml->readKeyBinding(path, key, QByteArray::number(code.toInt()).constData(), info.get());
        if (QByteArray(info->keyCode) != "-1")
            functions.insert(code.toInt(), *info);
    }
    if (codes)
        *codes = bound;
    return functions;
}

} // namespace mouseProfileValues
