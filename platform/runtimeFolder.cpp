/*
 * Finds the user's runtime folder. It uses Qt's runtime location when Qt reports one; otherwise it
 * uses a folder named after the effective uid under the temp path, creates it with mode 0700, and
 * returns it only after isPrivateFolder accepts it. Both functions explain a refusal through an
 * optional problem string.
 */
#include "platform/runtimeFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace RuntimeFolder {

bool isPrivateFolder(const QString &path, QString *problem)
{
    QString scratch;
    if (!problem)
        problem = &scratch;
    const QByteArray local = QFile::encodeName(path);
    struct stat st;
    // lstat, not stat, so a link standing in the folder's place is seen as a link and refused by
    // the S_ISDIR test.
    if (::lstat(local.constData(), &st) != 0) {
        *problem = QStringLiteral("The runtime folder %1 cannot be read: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        *problem = QStringLiteral("The runtime folder %1 is not a folder (a link or a file is in its place)").arg(path);
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        *problem = QStringLiteral("The runtime folder %1 belongs to another user (uid %2)").arg(path).arg(st.st_uid);
        return false;
    }
    // 077 covers every group and other bit; e.g. mode 0750 gives 050 here and is refused, reported
    // padded to four octal digits as "0750".
    if ((st.st_mode & 077) != 0) {
        *problem = QStringLiteral("The runtime folder %1 is open to other users (mode %2)")
                       .arg(path)
                       .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
        return false;
    }
    return true;
}

QString userRuntimeDir(QString *problem)
{
    QString scratch;
    if (!problem)
        problem = &scratch;
    // Cleared first so a successful return leaves an empty problem even when the caller's string
    // held an earlier one.
    problem->clear();
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!dir.isEmpty())
        return dir;

    const QString fallback = QDir::tempPath() + QStringLiteral("/runtime-%1").arg(::geteuid());
    const QByteArray local = QFile::encodeName(fallback);
    // mkdir with 0700 never widens a folder someone else made first: that one
    // is judged as it stands.
    if (::mkdir(local.constData(), 0700) != 0 && errno != EEXIST) {
        *problem = QStringLiteral("The runtime folder %1 cannot be made: %2")
                       .arg(fallback, QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }
    if (!isPrivateFolder(fallback, problem))
        return QString();
    return fallback;
}

} // namespace RuntimeFolder
