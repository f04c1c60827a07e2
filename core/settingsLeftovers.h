#pragma once

#include <QString>
#include <QStringList>

// What Qt's own saving of an ini file (QSettings) leaves beside it when the
// process is killed in the middle: its lock "<name>.lock" and its temporary
// copy "<name>.XXXXXX". A lock Qt cannot read (killed between making it and
// writing its owner into it) holds every later save of the file for 30
// seconds, since Qt only then calls it stale.
namespace SettingsLeftovers {

// Removes the lock of iniPath when no running process holds it (it is empty
// or unreadable, or names a process of this machine that has ended) and,
// then, Qt's temporary copies of the file owned by this user. A lock of a
// running process and everything beside it stay. Meant for a copy of the
// program that holds the single-instance guard, so that no other copy is
// saving the file. Returns the paths removed.
QStringList removeFor(const QString &iniPath);

} // namespace SettingsLeftovers
