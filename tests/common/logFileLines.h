#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// The lines of a log file without their line feeds (none when it cannot be read).
inline QStringList logFileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
