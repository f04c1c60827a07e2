#include "core/preferencesFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QFileDevice>
#include <QMutex>
#include <QSet>
#include <QTextCodec>

#include "core/preferencesKeys.h"
#include "platform/safeFile.h"
#include "core/scratchFolder.h"
#include "platform/log/logCategories.h"

namespace PreferencesFile {

namespace {

// Qt keeps its ini reader and writer to itself, so the text is made and read
// by a QSettings in IniFormat on a scratch file, in a scratch folder beside
// the preferences.
struct Scratch
{
    explicit Scratch(const QString &iniPath) : dir(iniPath) {}
    ScratchFolder dir;
    QString path() const { return dir.filePath(QStringLiteral("settings.ini")); }
};

// The file a QSettings reads or saves through the device (QSaveFile names
// the file it replaces).
QString fileOf(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file ? file->fileName() : QString();
}

enum class Verdict { Sound, Damaged, CannotTell };

// Judges the bytes alone, on a scratch copy: a QSettings on the file itself
// would share Qt's cached state with the program's other QSettings of that
// file, and its first sync would try to save what they have set (and fail,
// on a full disk), which says nothing about the file.
Verdict judge(const QString &iniPath)
{
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly))
        return Verdict::CannotTell;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Verdict::CannotTell;
    file.close();
    if (bytes.contains('\0'))
        return Verdict::Damaged;
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0)
        return Verdict::Damaged;
    Scratch scratch(iniPath);
    QString error;
    if (!scratch.dir.isValid() || !SafeFile::writeFile(scratch.path(), bytes, &error))
        return Verdict::CannotTell;
    QSettings probe(scratch.path(), QSettings::IniFormat);
    return probe.status() == QSettings::NoError ? Verdict::Sound : Verdict::Damaged;
}

QMutex g_unreadLock;
// Files whose text could not be read for a reason that says nothing about
// them (no room for the scratch copy): they are not saved over, since the
// save would hold only the values set since.
QSet<QString> g_unread;

QString canonical(const QString &path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QFileInfo(path).absoluteFilePath() : c;
}

void markUnread(QIODevice &device, bool unread)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file)
        return;
    QMutexLocker lock(&g_unreadLock);
    if (unread)
        g_unread.insert(canonical(file->fileName()));
    else
        g_unread.remove(canonical(file->fileName()));
}

bool wasUnread(QIODevice &device)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file)
        return false;
    QMutexLocker lock(&g_unreadLock);
    return g_unread.contains(canonical(file->fileName()));
}

} // namespace

QString setAsideIfCorrupt(const QString &iniPath)
{
    const QFileInfo info(iniPath); // a link to a file is judged by that file
    if (!info.exists())
        return QString();
    // The program always stores some values, so a file with nothing in it was
    // cut short; a folder or anything else in its place cannot hold them at
    // all, and every later save would fail.
    const bool empty = info.isFile() && info.size() == 0;
    if (info.isFile() && !empty && judge(iniPath) != Verdict::Damaged)
        return QString();
    QString error;
    const QString aside = SafeFile::setAside(iniPath, SafeFile::AsideNaming::AfterName, &error);
    if (aside.isEmpty())
        qCWarning(lcCore, "Preferences file %s is damaged and cannot be moved aside: %s", qPrintable(iniPath), qPrintable(error));
    return aside;
}

namespace {

bool readIni(QIODevice &device, QSettings::SettingsMap &map)
{
    const QByteArray bytes = device.readAll();
    Scratch scratch(fileOf(device));
    QString error;
    if (!scratch.dir.isValid() || !SafeFile::writeFile(scratch.path(), bytes, &error)) {
        qCWarning(lcCore, "Preferences: cannot read through a scratch file: %s", qPrintable(error));
        markUnread(device, true);
        return false;
    }
    QSettings ini(scratch.path(), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return false;
    markUnread(device, false);
    for (const QString &key : ini.allKeys())
        map.insert(key, ini.value(key));
    // Lines Qt reads but would not write again are left out, else every
    // save of the file would be refused as incomplete.
    const QStringList unwritable = takeUnwritableKeys(map, scratch.dir.path());
    if (!unwritable.isEmpty()) {
        auto *file = qobject_cast<QFileDevice *>(&device);
        for (const QString &key : unwritable)
            qCWarning(lcCore, "Preferences: the key \"%s\" of %s cannot be saved and is left out", qPrintable(key),
                     qPrintable(file ? file->fileName() : QStringLiteral("the preferences")));
    }
    return true;
}

bool writeIni(QIODevice &device, const QSettings::SettingsMap &map)
{
    if (wasUnread(device)) {
        qCWarning(lcCore, "Preferences: the file could not be read, so it is not saved over");
        return false;
    }
    Scratch scratch(fileOf(device));
    if (!scratch.dir.isValid()) {
        qCWarning(lcCore, "Preferences: no scratch folder, nothing saved");
        return false;
    }
    QByteArray bytes;
    {
        QSettings ini(scratch.path(), QSettings::IniFormat);
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            qCWarning(lcCore, "Preferences: the ini text could not be made, nothing saved");
            return false;
        }
    }
    QFile scratchFile(scratch.path());
    if (map.isEmpty() && !scratchFile.exists()) {
        bytes.clear();
    } else if (!scratchFile.open(QIODevice::ReadOnly)) {
        qCWarning(lcCore, "Preferences: the ini text could not be read back, nothing saved");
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
            qCWarning(lcCore, "Preferences: the ini text could not be checked (%s), nothing saved", qPrintable(error));
            return false;
        }
        QSettings check(checkPath, QSettings::IniFormat);
        bool same = check.status() == QSettings::NoError && check.allKeys().size() == map.size();
        for (auto it = map.constBegin(); same && it != map.constEnd(); ++it)
            same = sameIniValue(check.value(it.key()), it.value());
        if (!same) {
            qCWarning(lcCore, "Preferences: the ini text came out incomplete, nothing saved");
            return false;
        }
    }

    // Every byte must reach the file before the caller renames it over the old
    // one: a failed flush makes the whole save fail.
    if (device.write(bytes) != bytes.size()) {
        qCWarning(lcCore, "Preferences: writing failed, the file keeps its previous content");
        return false;
    }
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (file && !file->flush()) {
        qCWarning(lcCore, "Preferences: writing %s failed (%s), the file keeps its previous content",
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
