#pragma once

#include <QString>

// Start with the system: an XDG autostart entry
// "<config>/autostart/<program>.desktop" whose Exec is the program's absolute
// path followed by " --AutoUp".
namespace AutoStart {

QString entryPath();
// The Exec line the entry carries for the program at executablePath.
QString execLine(const QString &executablePath);
// Writes (enable) or removes the entry; false when the file cannot be written
// or removed.
bool setEnabled(bool enable, const QString &executablePath = QString(), const QString &displayName = QString());
bool isEnabled();

} // namespace AutoStart
