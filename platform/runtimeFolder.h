#pragma once

#include <QString>

// The user's private runtime folder, where the single-instance lock and the
// local socket live. $XDG_RUNTIME_DIR when the session has one (Qt checks that
// it belongs to the user); otherwise "<temp>/runtime-<uid>", made by this
// user with mode 0700. A folder of that name that another user made first, a
// link, or one others can enter is refused: trusting it would let another
// local user answer in this copy's place or plant links where the lock is
// made.
namespace RuntimeFolder {

// The folder, or an empty string when none can be trusted; *problem then
// tells why (one sentence naming the folder).
QString userRuntimeDir(QString *problem = nullptr);

// Whether path is a folder (not a link) owned by this user that nobody else
// may enter or change (no group or other permission bits). *problem says what
// is wrong otherwise.
bool isPrivateFolder(const QString &path, QString *problem = nullptr);

} // namespace RuntimeFolder
