#pragma once

#include <QString>

// The program's data (profiles with their launch paths and typed texts, the
// log with device serials) is the user's alone.
namespace PrivateFolder {

// Makes folder, and the folders under it down to depth levels, mode 0700, and
// clears the group and other permissions of every file in them. Only entries
// of this user are changed; links are not followed.
void makePrivate(const QString &folder, int depth);

} // namespace PrivateFolder
