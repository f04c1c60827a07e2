#pragma once

#include <QSettings>
#include <QString>

// Guards the user's ini files against being rewritten from a damaged copy:
// QSettings parses almost anything and then saves what it understood.
namespace PreferencesFile {

// When the file at iniPath holds what is not an ini text (NUL bytes, invalid
// UTF-8, or text the ini parser rejects), is empty, or is not a regular file
// at all (a folder, a device), renames it to
// "<iniPath>.corrupt-<yyyyMMdd-hhmmss>" so that a fresh file can take its place,
// and returns the new name; returns an empty string otherwise. Only the bytes
// are judged: a file that cannot be read at the moment, or a save of it that
// fails (a full disk, a file-size limit), never makes it damaged.
QString setAsideIfCorrupt(const QString &iniPath);

// The format for every ini file the program rewrites: the text of Qt's
// IniFormat, read and written the same way, but saved whole or not at all.
// With QSettings::IniFormat a save that fails in its last buffered bytes (a
// full disk, a file-size limit) goes unnoticed and the shortened file replaces
// the old one; with this format such a save fails (status() AccessError, a
// warning) and the old file stays as it was. A file whose text could not be
// read (no room for the reader's scratch copy) is not saved over either: the
// save would hold only the values set since.
QSettings::Format format();

} // namespace PreferencesFile
