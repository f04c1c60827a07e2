#include "preferencesFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QFileDevice>
#include <QTemporaryDir>
#include <QTextCodec>

#include "safeFile.h"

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

namespace {

// Qt keeps its ini reader and writer to itself, so the text is made and read
// by a QSettings in IniFormat on a scratch file.
struct Scratch
{
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("settings.ini")); }
};

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a == b)
        return true;
    if (a.canConvert<QStringList>() && b.canConvert<QStringList>() && a.toStringList() == b.toStringList()
        && !a.toStringList().isEmpty())
        return true;
    return a.canConvert<QString>() && b.canConvert<QString>() && a.toString() == b.toString();
}

bool readIni(QIODevice &device, QSettings::SettingsMap &map)
{
    const QByteArray bytes = device.readAll();
    Scratch scratch;
    QString error;
    if (!scratch.dir.isValid() || !SafeFile::writeFile(scratch.path(), bytes, &error)) {
        qWarning("Preferences: cannot read through a scratch file: %s", qPrintable(error));
        return false;
    }
    QSettings ini(scratch.path(), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return false;
    for (const QString &key : ini.allKeys())
        map.insert(key, ini.value(key));
    return true;
}

bool writeIni(QIODevice &device, const QSettings::SettingsMap &map)
{
    Scratch scratch;
    if (!scratch.dir.isValid()) {
        qWarning("Preferences: no scratch folder, nothing saved");
        return false;
    }
    QByteArray bytes;
    {
        QSettings ini(scratch.path(), QSettings::IniFormat);
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            qWarning("Preferences: the ini text could not be made, nothing saved");
            return false;
        }
    }
    QFile scratchFile(scratch.path());
    if (map.isEmpty() && !scratchFile.exists()) {
        bytes.clear();
    } else if (!scratchFile.open(QIODevice::ReadOnly)) {
        qWarning("Preferences: the ini text could not be read back, nothing saved");
        return false;
    } else {
        bytes = scratchFile.readAll();
        scratchFile.close();
        // The scratch file may itself have been cut short: it must hold every
        // value. Read from another name, as QSettings answers from its cache
        // for a file it has just written.
        const QString checkPath = scratch.dir.filePath(QStringLiteral("check.ini"));
        QString error;
        if (!SafeFile::writeFile(checkPath, bytes, &error)) {
            qWarning("Preferences: the ini text could not be checked (%s), nothing saved", qPrintable(error));
            return false;
        }
        QSettings check(checkPath, QSettings::IniFormat);
        bool same = check.status() == QSettings::NoError && check.allKeys().size() == map.size();
        for (auto it = map.constBegin(); same && it != map.constEnd(); ++it)
            same = sameValue(check.value(it.key()), it.value());
        if (!same) {
            qWarning("Preferences: the ini text came out incomplete, nothing saved");
            return false;
        }
    }

    // Every byte must reach the file before the caller renames it over the old
    // one: a failed flush makes the whole save fail.
    if (device.write(bytes) != bytes.size()) {
        qWarning("Preferences: writing failed, the file keeps its previous content");
        return false;
    }
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (file && !file->flush()) {
        qWarning("Preferences: writing %s failed (%s), the file keeps its previous content",
                 qPrintable(file->fileName()), qPrintable(file->errorString()));
        return false;
    }
    return true;
}

} // namespace

QSettings::Format format()
{
    static const QSettings::Format registered = QSettings::registerFormat(QStringLiteral("ini"), readIni, writeIni);
    return registered;
}

} // namespace PreferencesFile
