#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// Replaces a file as a whole or not at all.
//
// The bytes go to a new file in the same folder with unbuffered writes, each
// one checked (a short or failed write, a failed fsync or close cancels the
// save), and only then is the new file renamed over the old one. A failed save
// leaves the old file byte for byte and removes the new one.
//
// QSaveFile is not used for this: when its last buffered bytes fail to reach
// the disk at commit() (a file-size limit, a full disk), it does not notice and
// renames the shortened file over the old one.
namespace SafeFile {

// Writes data to path. On failure returns false and, when error is given, a
// short description of what failed (the system's error text included).
// A symbolic link at path is followed: its target is replaced.
bool writeFile(const QString &path, const QByteArray &data, QString *error = nullptr);
bool writeFile(const char *path, const char *data, size_t size, QString *error = nullptr);

// How setAside names what it moves.
enum class AsideNaming {
    BeforeSuffix, // "<base>-unreadable-<yyyyMMdd-hhmmss>.<suffix>" (XML files keep their suffix)
    AfterName     // "<name>.corrupt-<yyyyMMdd-hhmmss>" (ini files)
};

// Moves what is at path (a file, a folder, a link: anything) out of the way
// under a dated name beside it, never over an existing entry (a "-2", "-3"
// ... is added to the time when needed). Returns the new path; empty when
// nothing is at the path or it could not be renamed (error says why).
QString setAside(const QString &path, AsideNaming naming, QString *error = nullptr);

// The temporary file of a save is "<folder>/.<name>.<pid>.<n>.<random>.tmp".
// True when fileName (without folder) has that shape; pid gets the number of
// the process that made it.
bool isTemporaryName(const QString &fileName, qint64 *pid = nullptr);

// A scratch folder (ScratchFolder) is "<folder>/.<name>.<pid>.<n>.<random>.scratch".
bool isScratchFolderName(const QString &fileName, qint64 *pid = nullptr);

// Removes the temporary files that saves left in folder, and in its
// sub-folders down to depth levels, when the process that made them has
// ended (a save cut short by a crash or a kill), and the scratch folders
// (ScratchFolder) of ended processes with their content. Only regular files
// and folders of that shape owned by this user go; links are not followed.
// Returns the paths removed.
QStringList removeLeftovers(const QString &folder, int depth);
// The same for the saves of one file only, in a folder the program shares
// with others (the autostart entries).
QStringList removeLeftoversOf(const QString &filePath);

// The program's data folders. A failed save sweeps the leftovers of the
// folder of the file it failed to write, one level deep, when that lies in one
// of these; a file a save makes there is for the user alone (mode 0600).
// Empty by default.
void setSweptFolders(const QStringList &folders);

// For tests: every write of the data goes through this function in place of
// ::write (nullptr restores it). It may fail with errno set, or write less.
typedef ssize_t (*WriteFunction)(int fd, const void *buffer, size_t count);
void setWriteFunction(WriteFunction function);

// For the fuzz targets: false skips the sync to disk of the new file and of its
// folder; the writes, the size check and the rename stay as they are.
void setSyncToDisk(bool sync);

} // namespace SafeFile
