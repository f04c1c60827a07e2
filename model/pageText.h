#pragma once

#include <QCoreApplication>
#include <QString>

// The texts the device models give the user are the device page's (mark them
// with QT_TRANSLATE_NOOP("DDevicePage", ...) where they are written).
inline QString pageText(const char *text)
{
    return QCoreApplication::translate("DDevicePage", text);
}
