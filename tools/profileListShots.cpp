// Screen shots of the device page's PC profiles against an emulated KBD70 with
// ten profiles (one of them with a long name), in the Black and the Light
// theme: the profile tab with its list, the current profile selected. Run on
// a virtual X screen:
//
//   xvfb-run -a -s "-screen 0 1400x1000x24" build/bin/profileListShots <folder>

#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/devicePage/onboard/profileListItem.h"
#include "ui/mainwidget/devicePage/deviceListArea.h"
#include "ui_deviceListArea.h"
#include "core/xmlInterface.h"

#include "tools/shotSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

using shots::save;
using shots::settle;

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("profile-list-shots");
    QDir().mkpath(folder);
    DMainWidget *window = shots::showDevicePage("KBD70");
    if (!window)
        return 1;
    DDevicePage *page = window->devicePage();

    // Nine more profiles through the page's Add, one renamed long.
    for (int i = 2; i <= 10; ++i)
        page->profiles()->on_pushButton_Add_clicked();
    if (!(page->shownModel()->store()->updateProfileInfo(page->shownModel()->profileFilePath().constData(), "7",
                                              "A rather long profile name for games", "", "")))
        qFatal("a set-up file was not written");
    bool ok = page->profiles()->profileItems().size() == 10;
    const struct { int index; const char *name; } themes[] = {{0, "Black"}, {1, "Light"}};
    for (const auto &theme : themes) {
        DDataManager::getInstance()->setTheme(theme.index);
        window->onChangAppTheme(theme.index);
        // The profile tab opens with a press on the profile name.
        QLabel *name = page->findChild<deviceListArea *>()->form()->label_currentProfileName;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(name, &press);
        ok = page->profiles()->profileItems().size() == 10 && ok;
        shots::hideToasts();
        ok = save(window, folder, QStringLiteral("profiles_%1").arg(QLatin1String(theme.name))) && ok;
    }
    delete window;
    hidemu::unplugAll();
    return ok ? 0 : 1;
}
