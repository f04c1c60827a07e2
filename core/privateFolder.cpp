/*
 * Restricts a folder tree to its owner. Each entry is checked with lstat, so links are skipped
 * rather than followed, and entries owned by another user are left as they are. Folders become
 * 0700, and regular files lose their group and other bits (0644 becomes 0600).
 */
#include "core/privateFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFolder {

void makePrivate(const QString &folder, int depth)
{
    const QByteArray local = QFile::encodeName(folder);
    struct stat st;
    if (::lstat(local.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return;
    if ((st.st_mode & 07777) != 0700)
        ::chmod(local.constData(), 0700);
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        const QByteArray entry = QFile::encodeName(path);
        if (::lstat(entry.constData(), &st) != 0 || st.st_uid != ::geteuid())
            continue;
        if (S_ISDIR(st.st_mode)) {
            // At depth 0 subfolders are not entered; depth 1 also makes the folder's direct
            // subfolders and their files private.
            if (depth > 0)
                makePrivate(path, depth - 1);
        } else if (S_ISREG(st.st_mode) && (st.st_mode & 077) != 0) {
            ::chmod(entry.constData(), st.st_mode & 07700);
        }
    }
}

} // namespace PrivateFolder
