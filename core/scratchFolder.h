#pragma once

#include <QString>

// A private folder (mode 0700) for scratch files, made beside the file they
// serve rather than in the shared temporary folder. Its name
// (".<name>.<pid>.<n>.<random>.scratch", see SafeFile::isScratchFolderName)
// lets the start-up sweep remove it when the process that made it was killed. It goes, with its content, when the
// object does.
class ScratchFolder
{
public:
    // besidePath: the file the scratch serves; the folder is made in its
    // folder, or in the temporary folder when that one cannot take it.
    explicit ScratchFolder(const QString &besidePath);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }
    // A copy of source (a file or a resource) in the folder under name (the
    // source's own file name when empty), readable and writable by the owner
    // alone; empty when it cannot be made.
    QString copyOf(const QString &source, const QString &name = QString()) const;

private:
    QString m_path;
};
