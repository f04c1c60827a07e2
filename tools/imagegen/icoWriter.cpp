/*
 * Builds a Windows icon file in memory and writes it in one go. writeIco first checks and encodes
 * every image, using bitmapEntry for sizes up to 64 and pngEntry for larger ones. It then writes a
 * 6-byte header and one 16-byte directory record per image, giving that entry's length and file
 * offset. The entry bodies follow in the same order. put16 and put32 append every integer field in
 * little-endian order.
 */
#include "tools/imagegen/icoWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace {

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// A 32-bit bitmap entry: header, colour rows bottom-up, then the AND mask.
QByteArray bitmapEntry(const QImage &source)
{
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    // Each mask row is padded to a whole number of 32-bit words: w = 48 gives ((48 + 31) / 32) * 4
    // = 8 bytes, and w = 16 gives 4.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(2 * h));   // colour rows plus mask rows
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);                // no compression
    // Colour bytes plus mask bytes; for 32x32 that is 32 * 32 * 4 + 4 * 32 = 4224.
    put32(out, quint32(w * h * 4 + maskStride * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            put32(out, line[x]);  // ARGB32 is B, G, R, A in little-endian memory
    }
    // A mask bit is set only for a fully transparent pixel, most significant bit first: x = 10
    // sets 0x80 >> 2 = 0x20 in byte 1.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray mask(maskStride, '\0');
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) == 0)
                mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
        out.append(mask);
    }
    return out;
}

// A large entry's body is the PNG file itself, encoded into `out` through a QBuffer.
QByteArray pngEntry(const QImage &img)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

} // namespace

bool writeIco(const QString &path, const QList<QImage> &images, QString *error)
{
    QList<QByteArray> entries;
    for (const QImage &img : images) {
        // The checks run before anything is written, so a bad image leaves any existing file at
        // `path` untouched.
        if (img.width() != img.height() || img.width() < 1 || img.width() > 256) {
            if (error)
                *error = QStringLiteral("icon entries must be square, 1 to 256 pixels");
            return false;
        }
        entries << (img.width() <= 64 ? bitmapEntry(img) : pngEntry(img));
    }
    QByteArray out;
    put16(out, 0);
    put16(out, 1);   // icon
    put16(out, quint16(images.size()));
    // The first entry starts after the header and all records: with 3 images, 6 + 16 * 3 = 54.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int s = images[i].width();
        // A width or height of 256 does not fit in one byte, so it is stored as 0.
        out.append(char(s == 256 ? 0 : s));
        out.append(char(s == 256 ? 0 : s));
        out.append(char(0));   // no palette
        out.append(char(0));
        put16(out, 1);
        put16(out, 32);
        put32(out, quint32(entries[i].size()));
        put32(out, offset);
        offset += quint32(entries[i].size());
    }
    for (const QByteArray &e : entries)
        out.append(e);

    QFile f(path);
    // A short write counts as a failure just like a failed open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}
