#include "scratchFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::atomic<unsigned> g_counter{0};
}

ScratchFolder::ScratchFolder(const QString &besidePath)
{
    if (besidePath.isEmpty())
        return;
    const QFileInfo beside(besidePath);
    const QString folder = beside.absolutePath();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = QStringLiteral("%1/.%2.%3.%4.%5.scratch")
                                      .arg(folder, beside.fileName())
                                      .arg(::getpid())
                                      .arg(g_counter.fetch_add(1))
                                      .arg(std::rand() & 0xffff);
        if (::mkdir(QFile::encodeName(candidate).constData(), 0700) == 0) {
            m_path = candidate;
            return;
        }
        if (errno != EEXIST)
            return;
    }
}

ScratchFolder::~ScratchFolder()
{
    if (!m_path.isEmpty())
        QDir(m_path).removeRecursively();
}
