#pragma once

// Writes a Windows icon file holding several sizes of one picture: entries up
// to 64 pixels as 32-bit bitmaps with an AND mask (read by every icon reader),
// larger ones as embedded PNG.

#include <QImage>
#include <QList>
#include <QString>

bool writeIco(const QString &path, const QList<QImage> &images, QString *error);
