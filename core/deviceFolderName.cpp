/*
 * Accepts the text as one folder name only when it is not empty, "." or "..", and has no slash,
 * backslash, control or format character.
 */
#include "core/deviceFolderName.h"

QString deviceFolderName(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(".."))
        return QString();
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || c == QLatin1Char('/') || c == QLatin1Char('\\')
            || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return QString();
    }
    return text;
}
