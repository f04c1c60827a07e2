#include "core/scratchFolder.h"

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

namespace {

// Makes a private folder of the scratch shape in folder; empty on failure.
QString makeIn(const QString &folder, const QString &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = QStringLiteral("%1/.%2.%3.%4.%5.scratch")
                                      .arg(folder, name)
                                      .arg(::getpid())
                                      .arg(g_counter.fetch_add(1))
                                      .arg(std::rand() & 0xffff);
        if (::mkdir(QFile::encodeName(candidate).constData(), 0700) == 0)
            return candidate;
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

} // namespace

ScratchFolder::ScratchFolder(const QString &besidePath)
{
    if (besidePath.isEmpty())
        return;
    const QFileInfo beside(besidePath);
    m_path = makeIn(beside.absolutePath(), beside.fileName());
    // A folder the user cannot write to (a read-only home) must not cost the
    // reading of the files in it: the shared temporary folder then serves.
    if (m_path.isEmpty())
        m_path = makeIn(QDir::tempPath(), beside.fileName());
}

QString ScratchFolder::copyOf(const QString &source, const QString &name) const
{
    if (m_path.isEmpty())
        return QString();
    const QString copy = filePath(name.isEmpty() ? QFileInfo(source).fileName() : name);
    if (!QFile::copy(source, copy))
        return QString();
    // A resource's copy is read-only, as resources are.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

ScratchFolder::~ScratchFolder()
{
    if (!m_path.isEmpty())
        QDir(m_path).removeRecursively();
}
