#pragma once

#include <QString>

// Where the program finds its files on Linux.
namespace AppPaths {

// Registers the compiled-in resources (":/images/..."); safe to call repeatedly.
void initResources();

// The writable application-data folder (named after the executable, since the
// program sets no application or organisation name).
QString appDataPath();

// The installed data folder (<prefix>/share/zelvik): found relative to the
// running binary, else the one configured at build time.
QString installedDataDir();

// A file or folder that ships "beside the executable" (translation/,
// images/hidImages/, configDir/): next to the running binary in the build tree
// (program, tools and tests share bin/), else in the installed data folder.
// When neither exists a warning is logged and the path beside the binary is
// returned.
QString besideExecutable(const QString &relative);

// Converts a path or text to the 8-bit form the file functions take (UTF-8).
QByteArray toLocal8Bit(const QString &text);

} // namespace AppPaths
