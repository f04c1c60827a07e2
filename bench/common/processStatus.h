#pragma once

#include <QByteArray>
#include <QFile>

// A field of /proc/self/status in kB ("RssAnon", "VmRSS", "VmHWM"); -1 when
// the file or the field is missing.
inline long processStatusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const int length = int(qstrlen(field));
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(field) && line.size() > length && line.at(length) == ':')
            return line.mid(length + 1).trimmed().split(' ').first().toLong();
    }
    return -1;
}
