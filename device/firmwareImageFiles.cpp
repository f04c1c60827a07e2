/*
 * Finds a model's image file in an ordered list of folders and reads it for a chip. A test folder,
 * once set, replaces the whole list. imagePath returns the first file that exists, anyImage asks
 * whether any folder holds a .hex file, and load limits the size before parsing.
 */
#include "device/firmwareImageFiles.h"

#include "core/appPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace firmwareImageFiles {

namespace {

// Function-local static, built on first use and shared by the setter and folders().
QString &testFolder()
{
    static QString folder;
    return folder;
}

// The folders searched, in order.
QStringList folders()
{
    if (!testFolder().isEmpty())
        return {testFolder()};
    return {QStringLiteral(":/images/UpdateHex"), QCoreApplication::applicationDirPath() + QStringLiteral("/UpdateHex"),
            AppPaths::installedDataDir() + QStringLiteral("/UpdateHex")};
}

} // namespace

void setImageFolder(const QString &folder)
{
    testFolder() = folder;
}

QString imagePath(const QString &model)
{
    // Names with a slash or a leading dot, such as "../x", give an empty result, so the path stays
    // a single file name in each folder.
    if (model.isEmpty() || model.contains(QLatin1Char('/')) || model.startsWith(QLatin1Char('.')))
        return QString();
    for (const QString &folder : folders()) {
        const QString path = folder + QLatin1Char('/') + model + QStringLiteral(".hex");
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

bool anyImage()
{
    for (const QString &folder : folders()) {
        if (!QDir(folder).entryList({QStringLiteral("*.hex")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

loadedImage load(const QString &path, const firmwareImage::chipLayout &layout)
{
    loadedImage out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.reason = QStringLiteral("cannot be opened: %1").arg(file.errorString());
        return out;
    }
    if (file.size() > qint64(firmwareImage::kMaxFileSize)) {
        out.reason = QStringLiteral("the file is larger than 2 MiB");
        return out;
    }
    // Reads at most the limit plus one byte, so a file that grew after the size check still
    // exceeds the limit.
    const QByteArray text = file.read(qint64(firmwareImage::kMaxFileSize) + 1);
    out.image = QByteArray(layout.imageSize, '\0');
    const firmwareImage::hexReadResult r = firmwareImage::readIntelHex(
        text.constData(), size_t(text.size()), reinterpret_cast<uint8_t *>(out.image.data()), layout.imageSize);
    if (!r.ok) {
        // A refused file leaves no partial image for the caller.
        out.image.clear();
        out.reason = QString::fromStdString(r.reason);
        return out;
    }
    out.ok = true;
    return out;
}

} // namespace firmwareImageFiles
