#include "clipboardOwnership.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

Q_LOGGING_CATEGORY(lcClipboard, "zelvik.platform.clipboard")

namespace clipboardOwnership {

void putTextWithWlCopy(const QString &text, const std::function<void(bool)> &ready)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("wl-copy"));
    if (program.isEmpty()) {
        qCInfo(lcClipboard) << "wl-copy is not installed: the text is not pasted";
        ready(false);
        return;
    }
    auto *process = new QProcess;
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
                             qCWarning(lcClipboard) << "wl-copy ended with" << code;
                         answer(code == 0 && status == QProcess::NormalExit);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [answer](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCWarning(lcClipboard) << "wl-copy could not be started";
            answer(false);
        }
    });
    QObject::connect(process, &QProcess::started, process, [process, text]() {
        process->write(text.toUtf8());
        process->closeWriteChannel();
    });
    process->setProgram(program);
    process->setArguments({QStringLiteral("--type"), QStringLiteral("text/plain;charset=utf-8")});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(QIODevice::WriteOnly);
}

void putTextForPaste(const QString &text, const std::function<void(bool)> &ready)
{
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
    clipboard->setText(text, QClipboard::Clipboard);
    const bool owned = clipboard->ownsClipboard();
    if (!owned)
        qCInfo(lcClipboard) << "the clipboard of platform" << platform << "is not the program's: the text is not pasted";
    ready(owned);
}

} // namespace clipboardOwnership
