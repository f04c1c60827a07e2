#pragma once

// The full-data-folder tables: every file of the program's folders with its
// bytes, taken before and after a save that cannot succeed, and the files
// the save touched all the same.

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace dataFolderFiles {

typedef QMap<QString, QByteArray> Files;

// Every file under the folders, by path, with its bytes. The log folder
// (LogCollect), which the program appends to on its own, is left out.
inline Files snapshot(const QStringList &folders)
{
    Files files;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String("/LogCollect/")))
                continue;
            QFile f(path);
            files.insert(path, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)"));
        }
    }
    return files;
}

inline Files snapshot(const QString &folder)
{
    return snapshot(QStringList{folder});
}

// The paths whose bytes differ, or that came or went, sorted: empty when
// nothing was touched.
inline QStringList changed(const Files &before, const Files &after)
{
    QSet<QString> paths;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        paths.insert(it.key());
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        paths.insert(it.key());
    QStringList out;
    for (const QString &p : qAsConst(paths))
        if (before.value(p, QByteArray("(none)")) != after.value(p, QByteArray("(none)")))
            out << p;
    out.sort();
    return out;
}

} // namespace dataFolderFiles
