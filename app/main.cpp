#include "app/DAppllication.h"
#include "core/appLog.h"
#include "platform/crashHandler.h"
#include "platform/log/logCategories.h"
#include "platform/singleInstanceGuard.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    CrashHandler::install();
    // Every message to the dated log once the data manager opens it.
    AppLog::install();

    SingleInstanceGuard guard(QStringLiteral("KestrovaneKeyboard1.0"));
    const bool alreadyRunning = !guard.tryAcquire();
    if (alreadyRunning)
        qCInfo(lcCore, "EXE already runing");

    // Frameless moving and global pop-up positions need X11; Wayland sessions
    // run the program through XWayland unless the user says otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Every window is painted by Qt's raster engine; nothing uses OpenGL. The
    // xcb platform then need not load the system's GL driver at start (with
    // Mesa's, half of the program's resident memory).
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    DAppllication app(QStringLiteral("KestrovaneKeyboard1.0.0.0"), argc, argv, alreadyRunning);
    if (app.isAlreadyRunning()) {
        std::fprintf(stderr, "%s\n", qPrintable(app.alreadyRunningText()));
        return DAppllication::secondInstanceExitCode;
    }
    return app.exec();
}
