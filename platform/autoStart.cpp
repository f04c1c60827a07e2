/*
 * Turns starting the program at login on and off by writing or removing a desktop entry in the
 * user's autostart folder, named after the running executable's file name. setEnabled builds the
 * Exec line in two layers, Exec argument quoting first and the string-value escapes over it. It
 * refuses paths holding control characters that neither layer can carry. isEnabled reads the same
 * file back.
 */
#include "platform/autoStart.h"

#include "platform/safeFile.h"
#include "platform/log/logCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace AutoStart {

namespace {

QString programName()
{
    // The entry's file name and its icon follow the running executable, not the path given to
    // setEnabled.
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// A character that the escapes of a string value cannot carry.
bool unwritable(QChar c)
{
    // Line feed, tab and carriage return are excluded because escapedValue writes them as escapes.
    return c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\t')
           && c != QLatin1Char('\r');
}

QString withoutUnwritable(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (!unwritable(c))
            out += c;
    return out;
}

// The escapes of a string value: a backslash, a line break, a tab and a
// carriage return, and blanks at either end (a reader drops those).
QString escapedValue(const QString &value)
{
    // Example: "  a b " gives lead 2 and trail 5, so the result is \s\sa b\s. A value of only
    // blanks has every blank escaped.
    int lead = 0;
    while (lead < value.size() && value.at(lead) == QLatin1Char(' '))
        ++lead;
    int trail = value.size();
    while (trail > lead && value.at(trail - 1) == QLatin1Char(' '))
        --trail;
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char(' ') && (i < lead || i >= trail))
            out += QLatin1String("\\s");
        else
            out += c;
    }
    return out;
}

// One argument of Exec before the string escapes: quoted when it holds a
// reserved character (inside the quotes '"', '`', '$' and '\' take a
// backslash), and '%' doubled, as it would start a field code.
QString execArgument(const QString &argument)
{
    // Any one of these characters quotes the whole argument. '%' is not among them, so a%b becomes
    // a%%b without quotes.
    static const QString reserved = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
    bool quote = false;
    for (const QChar c : argument)
        quote = quote || reserved.contains(c);
    QString out;
    for (const QChar c : argument) {
        if (quote && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')))
            out += QLatin1Char('\\');
        out += c;
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
    }
    // Example: /opt/My App/run holds a blank and comes back wrapped in double quotes, with nothing
    // inside changed.
    return quote ? QLatin1Char('"') + out + QLatin1Char('"') : out;
}

} // namespace

QString entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/") + programName() + QStringLiteral(".desktop");
}

QString execLine(const QString &executablePath)
{
    // The path is made absolute so the entry does not depend on the working directory at login.
    const QString path = QFileInfo(executablePath).absoluteFilePath();
    for (const QChar c : path)
        if (unwritable(c))
            return QString();
    // The backslashes added by quoting are doubled by escapedValue, so a '$' in a quoted path ends
    // up as \\$ in the file. --AutoUp follows the path as a separate argument.
    return escapedValue(execArgument(path) + QStringLiteral(" --AutoUp"));
}

bool setEnabled(bool enable, const QString &executablePath, const QString &displayName)
{
    const QString path = entryPath();
    // Turning autostart off succeeds when there is no entry or when the entry is removed.
    if (!enable)
        return !QFileInfo::exists(path) || QFile::remove(path);

    const QString exe = executablePath.isEmpty() ? QCoreApplication::applicationFilePath() : executablePath;
    const QString exec = execLine(exe);
    if (exec.isEmpty()) {
        QString shown = exe;
        // Control characters become '?' only in the copy used for the log line.
        for (QChar &c : shown)
            if (unwritable(c))
                c = QLatin1Char('?');
        qCWarning(lcPlatform, "The program's path %s holds control characters: no autostart entry can start it",
                  qPrintable(shown));
        return false;
    }
    QString name = withoutUnwritable(displayName);
    // A blank display name, or one made only of control characters, falls back to the program's
    // file name.
    if (name.trimmed().isEmpty())
        name = withoutUnwritable(programName());
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2\n"
                                         "Icon=%3\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(escapedValue(name), exec, escapedValue(withoutUnwritable(programName())));
    // The result of mkpath is not checked; a missing folder shows up as a failed write below.
    QDir().mkpath(QFileInfo(path).absolutePath());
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
    QFile file(entryPath());
    // An entry that cannot be opened, such as one that does not exist, reads as disabled.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only keys in the [Desktop Entry] group count; any other group header switches reading off
    // until that group returns.
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (!inEntry || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // Keys and values are trimmed, so "Hidden = true" also disables autostart. Anything else,
        // including an entry with no Exec line, reads as enabled.
        if ((key == QLatin1String("Hidden") && value == QLatin1String("true"))
            || (key == QLatin1String("X-GNOME-Autostart-enabled") && value == QLatin1String("false")))
            return false;
    }
    return true;
}

} // namespace AutoStart
