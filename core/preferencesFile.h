#pragma once

#include <QString>

// Guards the user's ini files against being rewritten from a damaged copy:
// QSettings parses almost anything and then saves what it understood.
namespace PreferencesFile {

// When the file at iniPath exists but is not a readable ini text (unreadable,
// binary bytes, invalid UTF-8, or rejected by the ini parser), renames it to
// "<iniPath>.corrupt-<yyyyMMdd-hhmmss>" so that a fresh file can take its place,
// and returns the new name; returns an empty string otherwise.
QString setAsideIfCorrupt(const QString &iniPath);

} // namespace PreferencesFile
