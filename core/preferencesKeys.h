#pragma once

#include <QSettings>
#include <QStringList>
#include <QVariant>

// Which keys of an ini text Qt can write back. Qt's ini reader takes lines
// that its writer refuses (a line "=value" gives an empty key, "[Sec]" with
// "a/=v" a key that names no value): kept in what was read, every later save
// of the file would come out without them and be refused.
namespace PreferencesFile {

// The two values read the same once saved as ini text.
bool sameIniValue(const QVariant &a, const QVariant &b);

// Takes out of the map every key that does not come back, with its value,
// from an ini text written with it, and returns those keys (in the map's
// order). Keys Qt would save under another name go at once; the others are
// judged on scratch files in folder (when those cannot be written, or come
// out cut short, only the renamed ones are taken out).
QStringList takeUnwritableKeys(QSettings::SettingsMap &map, const QString &folder);

} // namespace PreferencesFile
