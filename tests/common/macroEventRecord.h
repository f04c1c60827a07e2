#pragma once

#include "core/commonTypes.h"

#include <QByteArray>

// One event of a macro file as the store holds it: its type ("key" or
// "mouse"), key code, "down" or "up", delay in ms, and optionally the code's
// caption and the mark. Texts longer than a field are cut.
inline macroEventInfo macroEventRecord(const char *type, const QByteArray &keyCode, const char *operateExplain,
                                       const QByteArray &delay, const char *codeName = "", const char *mark = "")
{
    macroEventInfo e;
    qstrncpy(e.type, type, sizeof e.type);
    qstrncpy(e.keyCode, keyCode.constData(), sizeof e.keyCode);
    qstrncpy(e.operateExplain, operateExplain, sizeof e.operateExplain);
    qstrncpy(e.delay, delay.constData(), sizeof e.delay);
    qstrncpy(e.codeName, codeName, sizeof e.codeName);
    qstrncpy(e.mark, mark, sizeof e.mark);
    return e;
}

// The same with numbers: a key or button code going down or up.
inline macroEventInfo macroEventRecord(const char *type, int keyCode, bool down, int delay, const char *codeName = "",
                                       const char *mark = "")
{
    return macroEventRecord(type, QByteArray::number(keyCode), down ? "down" : "up", QByteArray::number(delay),
                            codeName, mark);
}
