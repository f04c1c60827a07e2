#include "core/preferencesKeys.h"

#include "platform/safeFile.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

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

// A key of a section whose name sorts after every section of the map: Qt
// writes the sections of new keys in the order of their names, so this key's
// line is the last of the text, and a text cut short (a full disk, a
// file-size limit, which Qt's ini writer does not notice) lacks it.
QString lastLineKey(const QSettings::SettingsMap &map)
{
    int longest = 0;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        longest = std::max(longest, int(it.key().indexOf(QLatin1Char('/'))));
    return QString(longest + 1, QChar(0xFFFF)) + QStringLiteral("/end");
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
    const QString endKey = lastLineKey(map);
    {
        QSettings written(writtenPath, QSettings::IniFormat);
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            written.setValue(it.key(), it.value());
        written.setValue(endKey, 1);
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
    // A text cut short judges nothing: the keys it lacks were not refused.
    if (check.status() != QSettings::NoError || check.value(endKey).toInt() != 1)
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
