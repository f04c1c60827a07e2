#pragma once

// The text of a built-in theme file with some of its lines replaced: a user's
// theme file that lacks colours or gives ones that cannot be read.
//
//   QFile(path).write(themeFileText::edited(4, {{"TextDefaultColor", ""}}));
//
// Header-only; links appcore (DDataManager::themeFilePath).

#include "core/DDataManager.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace themeFileText {

// The file of theme index, each line of a key in replaced given as that key's
// replacement line (an empty one drops the line).
inline QByteArray edited(int index, const QHash<QString, QString> &replaced)
{
    QFile source(DDataManager::themeFilePath(index, false));
    if (!source.open(QIODevice::ReadOnly))
        return QByteArray();
    QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
        if (replaced.contains(key))
            line = replaced.value(key);
    }
    return lines.join(QLatin1Char('\n')).toUtf8();
}

} // namespace themeFileText
