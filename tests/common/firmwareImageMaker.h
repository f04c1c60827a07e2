#pragma once

// Firmware images for tests, benchmarks and screen shots: a binary of the
// chip's image size with the firmware information block at the chip's
// offsets, turned into Intel HEX by GNU objcopy ("-I binary -O ihex"), as a
// firmware build would give it.

#include "device/firmwareImage.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

namespace firmwareImageMaker {

// An image of the chip's size: a byte pattern that holds 0x00 and 0xA5 (at
// offsets 0 and 1), the build date and time, and the information text
// (NUL-terminated when shorter than 50 bytes).
inline QByteArray image(const firmwareImage::chipLayout &layout, const QByteArray &infoText, int seed = 1)
{
    QByteArray bytes(layout.imageSize, '\0');
    quint32 x = 2463534242u + quint32(seed);
    for (int i = 0; i < bytes.size(); ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = char(x & 0xFF);
    }
    bytes[0] = char(0x00);
    bytes[1] = char(0xA5);
    auto put = [&bytes](int at, const QByteArray &text, int width) {
        for (int i = 0; i < width; ++i)
            bytes[at + i] = i < text.size() ? text.at(i) : '\0';
    };
    put(layout.buildDateOffset, "Aug 20 2021", 12);
    put(layout.buildTimeOffset, "10:30:00", 16);
    put(layout.infoTextOffset, infoText, firmwareImage::kInfoTextSize);
    return bytes;
}

// Writes bytes to <folder>/<name>.bin and converts it to <folder>/<name>.hex
// with objcopy; the HEX path, or an empty text (error says why).
inline QString writeHex(const QString &folder, const QString &name, const QByteArray &bytes, QString *error = nullptr)
{
    const QString bin = folder + QLatin1Char('/') + name + QStringLiteral(".bin");
    const QString hex = folder + QLatin1Char('/') + name + QStringLiteral(".hex");
    QFile f(bin);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        if (error)
            *error = QStringLiteral("cannot write ") + bin;
        return QString();
    }
    f.close();
    QProcess objcopy;
    objcopy.start(QStringLiteral("objcopy"), {QStringLiteral("-I"), QStringLiteral("binary"), QStringLiteral("-O"),
                                              QStringLiteral("ihex"), bin, hex});
    if (!objcopy.waitForFinished(30000) || objcopy.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("objcopy failed: ") + QString::fromLocal8Bit(objcopy.readAllStandardError());
        return QString();
    }
    QFile::remove(bin);
    return hex;
}

} // namespace firmwareImageMaker
