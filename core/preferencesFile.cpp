#include "preferencesFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextCodec>

namespace PreferencesFile {

static bool looksCorrupt(const QString &iniPath)
{
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.contains('\0'))
        return true;
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0)
        return true;
    QSettings probe(iniPath, QSettings::IniFormat);
    return probe.status() != QSettings::NoError;
}

QString setAsideIfCorrupt(const QString &iniPath)
{
    if (!QFileInfo::exists(iniPath) || !looksCorrupt(iniPath))
        return QString();
    const QString aside = iniPath + QStringLiteral(".corrupt-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (!QFile::rename(iniPath, aside))
        return QString();
    return aside;
}

} // namespace PreferencesFile
