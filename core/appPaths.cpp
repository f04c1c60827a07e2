#include "appPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

static void initAppResourcesOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(resources);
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

QString besideExecutable(const QString &relative)
{
    const QString besideBinary = QCoreApplication::applicationDirPath() + QLatin1Char('/') + relative;
    if (QFileInfo::exists(besideBinary))
        return besideBinary;
    const QString installed = QStringLiteral(APP_INSTALL_DATA_DIR) + QLatin1Char('/') + relative;
    if (QFileInfo::exists(installed))
        return installed;
    return besideBinary;
}

QByteArray toLocal8Bit(const QString &text)
{
    return text.toUtf8();
}

} // namespace AppPaths
