/*
 * open reads XDG_CURRENT_DESKTOP and passes it to candidates. candidates splits the list at
 * colons, maps each desktop to its settings commands through forDesktop, and keeps the list order
 * while dropping repeats. open then starts the first command whose program is found in PATH,
 * detached. If that start fails, it moves on to the next command.
 */
#include "platform/desktopSettings.h"
#include "platform/log/logCategories.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

namespace desktopSettings {

namespace {

QList<command> forDesktop(Panel panel, const QString &desktop)
{
    const bool keyboard = panel == Keyboard;
    // Names are compared trimmed and upper-cased, so " kde" matches the KDE branch.
    const QString d = desktop.trimmed().toUpper();
    // Builds one command from a program name and its arguments, which are empty by default.
    auto c = [](const char *program, QStringList args = {}) { return command{QString::fromLatin1(program), args}; };
    const QString page = keyboard ? QStringLiteral("keyboard") : QStringLiteral("mouse");
    // These desktops share one control center that takes the page name. unity-control-center is
    // the next try when gnome-control-center is missing or fails to start.
    if (d == QLatin1String("GNOME") || d == QLatin1String("GNOME-CLASSIC") || d == QLatin1String("GNOME-FLASHBACK")
        || d == QLatin1String("UBUNTU") || d == QLatin1String("POP") || d == QLatin1String("UNITY"))
        return {c("gnome-control-center", {page}), c("unity-control-center", {page})};
    if (d == QLatin1String("BUDGIE"))
        return {c("budgie-control-center", {page}), c("gnome-control-center", {page})};
    if (d == QLatin1String("KDE")) {
        const QString module = keyboard ? QStringLiteral("kcm_keyboard") : QStringLiteral("kcm_mouse");
        // These commands are tried in this order, each opening the same module.
        return {c("systemsettings", {module}), c("systemsettings5", {module}), c("kcmshell6", {module}),
                c("kcmshell5", {module})};
    }
    if (d == QLatin1String("XFCE"))
        return {c(keyboard ? "xfce4-keyboard-settings" : "xfce4-mouse-settings")};
    if (d == QLatin1String("MATE"))
        return {c(keyboard ? "mate-keyboard-properties" : "mate-mouse-properties")};
    if (d == QLatin1String("X-CINNAMON") || d == QLatin1String("CINNAMON"))
        return {c("cinnamon-settings", {page})};
    if (d == QLatin1String("LXQT"))
        return {c("lxqt-config-input")};
    if (d == QLatin1String("LXDE"))
        return {c("lxinput")};
    if (d == QLatin1String("DEEPIN") || d == QLatin1String("DDE"))
        return {c("dde-control-center", {QStringLiteral("-s"), page})};
    return {};
}

} // namespace

QList<command> candidates(Panel panel, const QString &currentDesktops)
{
    QList<command> out;
    // Example: "ubuntu:GNOME" first yields gnome-control-center and unity-control-center from
    // UBUNTU. GNOME then adds nothing, since both commands are already listed.
    for (const QString &desktop : currentDesktops.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        for (const command &c : forDesktop(panel, desktop)) {
            bool known = false;
            for (const command &o : out)
                known = known || (o.program == c.program && o.arguments == c.arguments);
            if (!known)
                out.append(c);
        }
    return out;
}

bool open(Panel panel, QString *started)
{
    const QString desktops = QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP"));
    for (const command &c : candidates(panel, desktops)) {
        const QString program = QStandardPaths::findExecutable(c.program);
        if (program.isEmpty())
            continue;
        qint64 pid = 0;
        // A program that is found but fails to start is logged, and the next candidate is tried.
        if (QProcess::startDetached(program, c.arguments, QString(), &pid)) {
            if (started)
                *started = (QStringList{program} + c.arguments).join(QLatin1Char(' '));
            return true;
        }
        qCWarning(lcPlatform) << "could not start" << program << c.arguments;
    }
    qCInfo(lcPlatform) << "no settings program for" << (panel == Keyboard ? "keyboard" : "mouse")
                              << "on desktop" << desktops;
    return false;
}

} // namespace desktopSettings
