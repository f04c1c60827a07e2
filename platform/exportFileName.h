#pragma once

#include <QString>

// The base name of a file the program exports under a name the user gave (a
// profile or macro name): every "/", NUL, control character and line break
// becomes "_", and the result is cut to at most 200 bytes of UTF-8 without
// splitting a character, so that "<name>.xml" is one valid file name in any
// folder. Returns false, and leaves *out empty, for a name that is empty or
// would be "." or ".."; the caller refuses the export.
bool exportFileBaseName(const QString &name, QString *out);

constexpr int exportFileBaseNameMaxBytes = 200;
