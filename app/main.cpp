#include "DAppllication.h"
#include "crashHandler.h"
#include "singleInstanceGuard.h"

#include <QDebug>

int main(int argc, char *argv[])
{
    CrashHandler::install();

    SingleInstanceGuard guard(QStringLiteral("KestrovaneKeyboard1.0"));
    const bool alreadyRunning = !guard.tryAcquire();
    if (alreadyRunning)
        qDebug() << "--------------- EXE already runing -----------------";

    // Frameless moving and global pop-up positions need X11; Wayland sessions
    // run the program through XWayland unless the user says otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    DAppllication app(QStringLiteral("KestrovaneKeyboard1.0.0.0"), argc, argv, alreadyRunning);
    if (app.isAlreadyRunning())
        return DAppllication::secondInstanceExitCode;
    return app.exec();
}
