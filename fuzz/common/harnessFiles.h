#pragma once

// The files of the file-reading fuzz targets: written with plain system
// calls (the harness's own writing should cost little beside the code under
// test), in folders in memory where the system offers them.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

// Writes the bytes as the whole file; a failure ends the process.
inline void writeWholeFile(const QByteArray &path, const uint8_t *data, size_t size)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        std::abort();
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0)
            std::abort();
        done += size_t(n);
    }
    ::close(fd);
}

// A folder name template ("<name>-XXXXXX") in /dev/shm where there is one,
// else in the temporary folder: the target's speed is then the code's, not
// the disk's.
inline QString memoryFolderTemplate(const QString &name)
{
    const QString shm = QStringLiteral("/dev/shm");
    const QString folder = QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    return folder + QLatin1Char('/') + name + QStringLiteral("-XXXXXX");
}
