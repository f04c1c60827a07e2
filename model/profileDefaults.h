#pragma once

#include <QByteArray>
#include <QString>

class xmlInterface;

// What a new or reset profile starts with in a device's profile file: a
// keyboard's light items (keys, side, third zone) and its five custom light
// sets, a mouse's zone lights, six DPI levels and polling rate. Each returns
// whether every write was saved (one save per call, or none when a caller's
// batch holds them).
namespace profileDefaults {

// The keyboard's light items of the profile: Wave on every zone; the side
// strip of the KBD74 and KBD79 starts with Breath.
[[nodiscard]] bool addKeyboardLights(xmlInterface *xml, const QByteArray &file, const QString &model,
                                     int profileIndex);
// The five custom light sets: "Alphabets" and "WASD+Arrows" (in use, with the
// keys of the model's default file) and three empty ones.
[[nodiscard]] bool addCustomLights(xmlInterface *xml, const QByteArray &file, int keyCount, int profileIndex);
// The mouse's zone lights, DPI levels (level 3 in use) and 500 Hz.
[[nodiscard]] bool addMouseSettings(xmlInterface *xml, const QByteArray &file, int profileIndex);

// The resource holding the custom-light defaults of a keyboard with this many keys.
QString customLightDefaultFile(int keyCount);

} // namespace profileDefaults
