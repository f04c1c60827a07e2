// libFuzzer target of the preferences reader: each input is the user's
// preferences file as the program finds it at start. A file judged damaged
// is set aside whole (the copy keeps its bytes, the path is free); a file
// judged sound reads without error, and then a change and a save of it must
// succeed and keep every value it read, with the change.

#include "core/preferencesFile.h"
#include "core/preferencesKeys.h"
#include "fuzz/common/harnessFiles.h"
#include "platform/safeFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

QString g_folder;

void writeBytes(const QString &path, const uint8_t *data, size_t size)
{
    writeWholeFile(QFile::encodeName(path), data, size);
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// The file's folder and its scratch files live in memory where the system
// offers it.
QString makeFolder()
{
    QByteArray pattern = QFile::encodeName(memoryFolderTemplate(QStringLiteral("fuzz_preferences")));
    if (!::mkdtemp(pattern.data()))
        std::abort();
    return QFile::decodeName(pattern);
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_folder = makeFolder();
    // The format's scratch copies go to the temporary folder: the same memory.
    qputenv("TMPDIR", QFile::encodeName(g_folder));
    SafeFile::setSyncToDisk(false);
    qInstallMessageHandler(quiet);
    PreferencesFile::format();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A new name each time: QSettings keeps what it read of a path for the
    // whole process.
    static unsigned long long count = 0;
    ++count;
    const QString path = g_folder + QStringLiteral("/prefs-%1.ini").arg(count);
    const QString check = g_folder + QStringLiteral("/check-%1.ini").arg(count);
    writeBytes(path, data, size);

    const QString aside = PreferencesFile::setAsideIfCorrupt(path);
    if (!aside.isEmpty()) {
        // Set aside whole, and the path is free for a fresh file.
        if (QFileInfo::exists(path) || readBytes(aside) != QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)))
            std::abort();
        QFile::remove(aside);
    }

    QMap<QString, QVariant> read;
    {
        QSettings prefs(path, PreferencesFile::format());
        // A file kept as sound reads.
        if (prefs.status() != QSettings::NoError)
            std::abort();
        for (const QString &key : prefs.allKeys())
            read.insert(key, prefs.value(key));
        // The program's first write at start, and its save.
        prefs.setValue(QStringLiteral("Theme/selectThemeIndex"), 3);
        prefs.sync();
        if (prefs.status() != QSettings::NoError)
            std::abort();
    }
    read.insert(QStringLiteral("Theme/selectThemeIndex"), 3);

    // The saved file, read under another name (QSettings answers a path it
    // has just written from what it holds).
    const QByteArray saved = readBytes(path);
    writeBytes(check, reinterpret_cast<const uint8_t *>(saved.constData()), size_t(saved.size()));
    {
        QSettings again(check, PreferencesFile::format());
        if (again.status() != QSettings::NoError || again.allKeys().size() != read.size())
            std::abort();
        for (auto it = read.constBegin(); it != read.constEnd(); ++it)
            if (!again.contains(it.key()) || !PreferencesFile::sameIniValue(again.value(it.key()), it.value()))
                std::abort();
    }
    QFile::remove(path);
    QFile::remove(check);
    return 0;
}
