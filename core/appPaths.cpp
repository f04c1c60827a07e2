#include "core/appPaths.h"
#include "core/themePictures.h"
#include "platform/log/logCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

static void initAppResourcesOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(resources);
    // Icons for the pages before any theme is chosen: the first theme's.
    if (themePictures::inUse() == 0)
        themePictures::use(0);
}

namespace AppPaths {

void initResources()
{
    initAppResourcesOnce();
}

QString appDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString installedDataDir()
{
    // Relative to the executable first, so that a tree installed under any
    // prefix (or moved after installing) finds its own files.
    const QString fromBinary = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                               + QStringLiteral(APP_DATA_FROM_BIN));
    if (QFileInfo(fromBinary).isDir())
        return fromBinary;
    return QStringLiteral(APP_INSTALL_DATA_DIR);
}

QString besideExecutable(const QString &relative)
{
    const QString besideBinary = QCoreApplication::applicationDirPath() + QLatin1Char('/') + relative;
    if (QFileInfo::exists(besideBinary))
        return besideBinary;
    const QString installed = installedDataDir() + QLatin1Char('/') + relative;
    if (QFileInfo::exists(installed))
        return installed;
    qCWarning(lcCore).noquote() << relative << "is neither beside the program in"
                                    << QCoreApplication::applicationDirPath() << "nor in" << installedDataDir();
    return besideBinary;
}

QByteArray toLocal8Bit(const QString &text)
{
    return text.toUtf8();
}

} // namespace AppPaths
