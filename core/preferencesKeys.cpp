#include "core/preferencesKeys.h"

#include "platform/safeFile.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace PreferencesFile {

bool sameIniValue(const QVariant &a, const QVariant &b)
{
    if (a == b)
        return true;
    if (a.canConvert<QStringList>() && b.canConvert<QStringList>() && a.toStringList() == b.toStringList()
        && !a.toStringList().isEmpty())
        return true;
    return a.canConvert<QString>() && b.canConvert<QString>() && a.toString() == b.toString();
}

namespace {

// A key Qt would save under another name (it drops empty sections of a
// key), or under none.
bool renamedOnWrite(const QString &key)
{
    return key.isEmpty() || key.startsWith(QLatin1Char('/')) || key.endsWith(QLatin1Char('/'))
           || key.contains(QLatin1String("//"));
}

} // namespace

QStringList takeUnwritableKeys(QSettings::SettingsMap &map, const QString &folder)
{
    QStringList taken;
    // Taken out first, so that their renamed form cannot overwrite a sound
    // key of that name in the text written below.
    for (auto it = map.begin(); it != map.end();) {
        if (renamedOnWrite(it.key())) {
            taken << it.key();
            it = map.erase(it);
        } else {
            ++it;
        }
    }
    const QString writtenPath = QDir(folder).filePath(QStringLiteral("keys.ini"));
    // Read back from another name: QSettings answers from its cache for a
    // file it has just written.
    const QString checkPath = QDir(folder).filePath(QStringLiteral("keys-check.ini"));
    {
        QSettings written(writtenPath, QSettings::IniFormat);
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            written.setValue(it.key(), it.value());
        written.sync();
        if (written.status() != QSettings::NoError)
            return taken;
    }
    QFile file(writtenPath);
    QByteArray bytes;
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return taken;
        bytes = file.readAll();
    }
    QString error;
    if (!SafeFile::writeFile(checkPath, bytes, &error))
        return taken;
    QSettings check(checkPath, QSettings::IniFormat);
    if (check.status() != QSettings::NoError)
        return taken;
    const QStringList allKeys = check.allKeys();
    const QSet<QString> keys(allKeys.begin(), allKeys.end());
    for (auto it = map.begin(); it != map.end();) {
        if (keys.contains(it.key()) && sameIniValue(check.value(it.key()), it.value())) {
            ++it;
            continue;
        }
        taken << it.key();
        it = map.erase(it);
    }
    return taken;
}

} // namespace PreferencesFile
