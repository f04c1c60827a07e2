/*
 * Walks the name's code points and turns each forbidden one into "_". It stops before any code
 * point whose UTF-8 bytes would pass the limit, then refuses an empty, "." or ".." result.
 */
#include "platform/exportFileName.h"

#include <QVector>

namespace {

bool replaced(uint c)
{
    if (c == '/' || c == 0)
        return true;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))   // C0, DEL and C1 controls (NEL among them)
        return true;
    return c == 0x2028 || c == 0x2029;          // line and paragraph separators
}

int utf8Length(uint c)
{
    // Example: "é" (U+00E9) takes 2 bytes, "€" (U+20AC) takes 3, and anything above U+FFFF takes
    // 4.
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

} // namespace

bool exportFileBaseName(const QString &name, QString *out)
{
    QString result;
    int bytes = 0;
    const QVector<uint> codePoints = name.toUcs4();
    for (uint c : codePoints) {
        if (replaced(c))
            c = '_';
        const int n = utf8Length(c);
        if (bytes + n > exportFileBaseNameMaxBytes)
            break;
        bytes += n;
        result.append(QString::fromUcs4(&c, 1));
    }
    const bool ok = !result.isEmpty() && result != QLatin1String(".") && result != QLatin1String("..");
    if (out)
        *out = ok ? result : QString();
    return ok;
}
