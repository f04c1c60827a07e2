/*
 * putTextForPaste chooses a route by platform name. On a name starting with "wayland" it hands the
 * text to putTextWithWlCopy, which answers later from the wl-copy process's signals. Elsewhere it
 * sets the text on Qt's clipboard and answers at once whether the program owns it. On X11 it first
 * refreshes the application time, and ownership is checked with the X server as well. Every route
 * calls ready exactly once.
 */
#include "platform/clipboardOwnership.h"
#include "platform/log/logCategories.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QX11Info>

#include <xcb/xcb.h>

#include <memory>

namespace clipboardOwnership {

namespace {

// True when the X server names a window of this program's connection as the
// owner of CLIPBOARD (Qt's own answer trusts its bookkeeping, not the server).
bool serverSaysOwned()
{
    xcb_connection_t *c = QX11Info::connection();
    if (!c)
        return false;
    static const char name[] = "CLIPBOARD";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t clipboard = atom->atom;
    free(atom);
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    if (!owner)
        return false;
    const xcb_window_t window = owner->owner;
    free(owner);
    const xcb_setup_t *setup = xcb_get_setup(c);
    // Windows made by this connection carry its resource-id base in the bits outside the mask, so
    // masking those bits and comparing with the base tells whether this program owns the
    // selection. Example: base 0x04000000, mask 0x001FFFFF, window 0x04000123 gives 0x04000000,
    // which matches.
    return window != XCB_NONE && (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

} // namespace

void putTextWithWlCopy(const QString &text, const std::function<void(bool)> &ready)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("wl-copy"));
    if (program.isEmpty()) {
        qCInfo(lcPlatform) << "wl-copy is not installed: the text is not pasted";
        ready(false);
        return;
    }
    auto *process = new QProcess;
    // This flag is shared between the finished and errorOccurred handlers. Whichever fires first
    // answers, so ready runs once and the process is scheduled for deletion only once.
    auto answered = std::make_shared<bool>(false);
    auto answer = [process, answered, ready](bool ok) {
        if (*answered)
            return;
        *answered = true;
        process->deleteLater();
        ready(ok);
    };
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [answer](int code, QProcess::ExitStatus status) {
                         if (code != 0 || status != QProcess::NormalExit)
                             qCWarning(lcPlatform) << "wl-copy ended with" << code;
                         answer(code == 0 && status == QProcess::NormalExit);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [answer](QProcess::ProcessError error) {
        // Only a failed start is answered here. Other errors are left to the finished handler.
        if (error == QProcess::FailedToStart) {
            qCWarning(lcPlatform) << "wl-copy could not be started";
            answer(false);
        }
    });
    QObject::connect(process, &QProcess::started, process, [process, text]() {
        // The text is written only once the process runs. The write channel is then closed, so
        // wl-copy reaches the end of its input.
        process->write(text.toUtf8());
        process->closeWriteChannel();
    });
    process->setProgram(program);
    process->setArguments({QStringLiteral("--type"), QStringLiteral("text/plain;charset=utf-8")});
    process->setStandardOutputFile(QProcess::nullDevice());
    // The process is opened write-only and its output goes to the null device, so nothing is read
    // back.
    process->start(QIODevice::WriteOnly);
}

void putTextForPaste(const QString &text, const std::function<void(bool)> &ready)
{
    // Without a GUI application there is no clipboard, so no paste should follow.
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app) {
        ready(false);
        return;
    }
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland"))) {
        putTextWithWlCopy(text, ready);
        return;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    const bool x11 = QX11Info::isPlatformX11();
    // The server takes a new owner only with a time later than the last
    // owner's; the program's last event may be older than another program's copy.
    if (x11)
        QX11Info::setAppTime(QX11Info::getTimestamp());
    clipboard->setText(text, QClipboard::Clipboard);
    // On X11, Qt's own answer is confirmed by the server, which may have kept another owner.
    const bool owned = clipboard->ownsClipboard() && (!x11 || serverSaysOwned());
    if (!owned)
        qCInfo(lcPlatform) << "the clipboard of platform" << platform << "is not the program's: the text is not pasted";
    ready(owned);
}

} // namespace clipboardOwnership
