#pragma once

// Where the program finds its firmware images, and reading one for a chip.
// An image is "<model>.hex" in Intel HEX: among the compiled-in resources
// (":/images/UpdateHex/"), else in UpdateHex/ beside the executable (or in the
// installed data folder), where a packager may put them. This build ships
// none. Tests give a folder of their own instead of both.

#include "device/firmwareImage.h"

#include <QByteArray>
#include <QString>

namespace firmwareImageFiles {

// The image file of a model; empty when there is none.
QString imagePath(const QString &model);
// Whether any image is there at all (else no device can be upgraded).
bool anyImage();
// Looks only in this folder from now on (tests); an empty text restores the
// program's places.
void setImageFolder(const QString &folder);

struct loadedImage
{
    bool ok = false;
    QByteArray image;   // the chip's image size, bytes no record filled are 0
    QString reason;     // why the file was refused
};
// Reads the file at path for a chip's layout: at most 2 MiB, every record
// checked (firmwareImage::readIntelHex).
loadedImage load(const QString &path, const firmwareImage::chipLayout &layout);

} // namespace firmwareImageFiles
