#include "platform/autoStart.h"

#include "platform/safeFile.h"
#include "platform/log/logCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace AutoStart {

static QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/") + programName() + QStringLiteral(".desktop");
}

QString execLine(const QString &executablePath)
{
    QString path = QFileInfo(executablePath).absoluteFilePath();
    // Desktop entries quote arguments that hold blanks or reserved characters.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = false;
    for (const QChar c : path)
        quote = quote || reserved.contains(c);
    if (quote) {
        QString escaped;
        for (const QChar c : path) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                escaped += QLatin1Char('\\');
            escaped += c;
        }
        path = QLatin1Char('"') + escaped + QLatin1Char('"');
    }
    return path + QStringLiteral(" --AutoUp");
}

bool setEnabled(bool enable, const QString &executablePath, const QString &displayName)
{
    const QString path = entryPath();
    if (!enable)
        return !QFileInfo::exists(path) || QFile::remove(path);

    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString exe = executablePath.isEmpty() ? QCoreApplication::applicationFilePath() : executablePath;
    const QString name = displayName.isEmpty() ? programName() : displayName;
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2\n"
                                         "Icon=%3\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(name, execLine(exe), programName());
    // Whole or not at all: a half-written entry would start nothing, or worse.
    QString error;
    if (!SafeFile::writeFile(path, entry.toUtf8(), &error)) {
        qCWarning(lcPlatform, "Cannot write the autostart entry %s: %s", qPrintable(path), qPrintable(error));
        return false;
    }
    return true;
}

bool isEnabled()
{
    return QFileInfo::exists(entryPath());
}

} // namespace AutoStart
