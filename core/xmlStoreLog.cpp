#include "core/DDataManager.h"
#include "platform/log/logCategories.h"

#include <QGuiApplication>
#include <QString>

// The XML store's log lines go to the program's log while the program runs;
// tools and tests without a GUI application get them as warnings.
void xmlStoreDefaultLog(const QString &line)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        DDataManager::getInstance()->writeLog(lcCore(), line);
    else
        qCWarning(lcCore, "%s", qUtf8Printable(line));
}
