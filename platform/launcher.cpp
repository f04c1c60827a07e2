#include "platform/launcher.h"
#include "platform/log/logCategories.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <atomic>

namespace launcher {

namespace {

// The value of a desktop-entry string with its escapes (\s \n \t \r \\) resolved.
QString unescapeValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A lone trailing backslash is kept. Example: a\sb becomes "a b"; an unknown escape such
        // as \x keeps both characters.
        if (c != QLatin1Char('\\') || i + 1 >= value.size()) {
            out += c;
            continue;
        }
        const QChar n = value.at(++i);
        switch (n.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: out += c; out += n; break;
        }
    }
    return out;
}

// The keys of the [Desktop Entry] group (the unlocalised ones).
QMap<QString, QString> readDesktopEntry(const QString &path)
{
    QMap<QString, QString> keys;
    QFile file(path);
    // An unreadable file or one over 1 MiB yields an empty map, which launchDesktopEntry then
    // rejects as no application.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
        return keys;
    bool inGroup = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Every group header resets the state, so keys of later groups are skipped until
            // [Desktop Entry] appears again.
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // A line starting with '=' has no key and is skipped.
        if (!inGroup || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // The first occurrence wins; a localised key such as Name[fr] is stored under its full
        // text, so a lookup of Name gets the unlocalised value.
        if (!keys.contains(key))
            keys.insert(key, unescapeValue(line.mid(eq + 1).trimmed()));
    }
    return keys;
}

bool launchDesktopEntry(const QFileInfo &info)
{
    const QMap<QString, QString> entry = readDesktopEntry(info.absoluteFilePath());
    const QString type = entry.value(QStringLiteral("Type"));
    // An empty or invalid URL returns false without opening anything.
    if (type == QLatin1String("Link")) {
        const QUrl url(entry.value(QStringLiteral("URL")));
        return url.isValid() && !url.isEmpty() && QDesktopServices::openUrl(url);
    }
    if (type != QLatin1String("Application") || entry.value(QStringLiteral("Hidden")) == QLatin1String("true")) {
        qCWarning(lcPlatform) << "desktop entry is not an application:" << info.absoluteFilePath();
        return false;
    }
    QStringList command = desktopEntryCommand(entry.value(QStringLiteral("Exec")), entry.value(QStringLiteral("Name")),
                                              entry.value(QStringLiteral("Icon")), info.absoluteFilePath());
    if (command.isEmpty()) {
        qCWarning(lcPlatform) << "desktop entry has no usable Exec line:" << info.absoluteFilePath();
        return false;
    }
    QString program = command.takeFirst();
    // A bare program name is searched in PATH; an empty result or a non-executable file fails the
    // launch.
    if (!program.contains(QLatin1Char('/')))
        program = QStandardPaths::findExecutable(program);
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        qCWarning(lcPlatform) << "program of the desktop entry not found:" << info.absoluteFilePath();
        return false;
    }
    QString folder = entry.value(QStringLiteral("Path"));
    // Path is used only when it names an existing folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QProcess::startDetached(program, command, folder);
}

} // namespace

// Example: with name Foo, the value app --name %c %U gives app, --name, Foo: %U expands to nothing
// and an unquoted empty word is dropped, while a quoted "%f" stays as an empty argument.
QStringList desktopEntryCommand(const QString &execValue, const QString &name, const QString &icon,
                                const QString &entryPath)
{
    // Words: separated by blanks outside double quotes; inside quotes a
    // backslash keeps the next of " ` $ \\ as it is.
    QStringList words;
    // One flag per word, parallel to words, so the expansion can tell a quoted "%i" from a bare
    // one.
    QList<bool> quoted;
    QString word;
    bool inQuotes = false, inWord = false, wasQuoted = false;
    for (int i = 0; i < execValue.size(); ++i) {
        const QChar c = execValue.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else if (c == QLatin1Char('\\') && i + 1 < execValue.size()
                       && QStringLiteral("\"`$\\").contains(execValue.at(i + 1))) {
                // Inside quotes a backslash before any other character is kept with it.
                word += execValue.at(++i);
            } else {
                word += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord) {
                words << word;
                quoted << wasQuoted;
                word.clear();
                inWord = wasQuoted = false;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            // A quote opens or continues a word: a"b c" gives the single word "ab c".
            inQuotes = inWord = wasQuoted = true;
            continue;
        }
        // Characters a shell would act on stay as they are: no shell runs.
        if (c == QLatin1Char('\\') && i + 1 < execValue.size())
            word += execValue.at(++i);
        else
            word += c;
        inWord = true;
    }
    // An unclosed quote gives an empty list, which launchDesktopEntry reports as no usable Exec
    // line.
    if (inQuotes)
        return {};
    if (inWord) {
        words << word;
        quoted << wasQuoted;
    }
    QStringList out;
    for (int w = 0; w < words.size(); ++w) {
        const QString &text = words.at(w);
        // A field code alone in its word may become several words or none.
        if (!quoted.at(w) && text == QLatin1String("%i")) {
            // A bare %i becomes --icon and the icon, or nothing when the entry has no icon.
            if (!icon.isEmpty())
                out << QStringLiteral("--icon") << icon;
            continue;
        }
        QString expanded;
        for (int i = 0; i < text.size(); ++i) {
            // A % ending a word stays literal; %% gives one %.
            if (text.at(i) != QLatin1Char('%') || i + 1 >= text.size()) {
                expanded += text.at(i);
                continue;
            }
            const QChar code = text.at(++i);
            switch (code.unicode()) {
            case '%': expanded += QLatin1Char('%'); break;
            case 'c': expanded += name; break;
            case 'k': expanded += entryPath; break;
            default: break;   // %f %F %u %U and the deprecated codes: no file is passed
            }
        }
        if (!expanded.isEmpty() || quoted.at(w))
            out << expanded;
    }
    return out;
}

namespace {
// Atomic so that setting and reading may happen on different threads; null restores the normal
// behaviour.
std::atomic<launchFunction> g_launchStandIn{nullptr};
} // namespace

void setLaunchStandIn(launchFunction standIn)
{
    g_launchStandIn.store(standIn);
}

bool launch(const QString &path)
{
    if (const launchFunction standIn = g_launchStandIn.load())
        return standIn(path);
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return false;
    // Only the trimmed text is tried as a URL; other schemes, file URLs among them, fall through
    // to the file checks, which use the path untrimmed.
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")
                          || scheme == QLatin1String("mailto")))
        return QDesktopServices::openUrl(url);
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (info.isFile() && info.suffix() == QLatin1String("desktop"))
        return launchDesktopEntry(info);
    // Started with no arguments, in the folder that holds it.
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), QStringList(), info.absolutePath());
    // Folders and non-executable files open in their default application.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool putTextOnClipboard(const QString &text)
{
    // Without a QGuiApplication there is no clipboard.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    QGuiApplication::clipboard()->setText(text);
    return true;
}

bool ownWindowActive()
{
    // Needs a QApplication; activeWindow is non-null only while one of this program's windows has
    // the focus.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    return QApplication::activeWindow() != nullptr;
}

} // namespace launcher
