#pragma once

#include <QByteArray>
#include <QString>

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

// For tests: every write of the data goes through this function in place of
// ::write (nullptr restores it). It may fail with errno set, or write less.
typedef ssize_t (*WriteFunction)(int fd, const void *buffer, size_t count);
void setWriteFunction(WriteFunction function);

// For the fuzz targets: false skips the sync to disk of the new file and of its
// folder; the writes, the size check and the rename stay as they are.
void setSyncToDisk(bool sync);

} // namespace SafeFile
