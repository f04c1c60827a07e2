// Screen shots of the device page against emulated devices, in the Black and
// the Light theme: the page with each shipped model shown (with all of them in
// the device list), the tip page when no device is left, and the linkage page.
// Run on a virtual X screen:
//
//   xvfb-run -a -s "-screen 0 1400x900x24" build/bin/devicePageShots <folder> [WxH]
//
// With SHOT_THEMES=all the five themes are taken, each also with the home
// and the macro page, and each page reached after the switch (so that a page
// restyled only when shown is seen as the user sees it).
//
// WxH sizes the window (default 1300x800) and is added to the names; the
// window's smallest size is 1280x715 on a screen up to 1920x1080 and
// 1550x850 on a larger one, so 2560x1440 needs a screen that large.

#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "emu/hidEmulator.h"

#include "tools/shotSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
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
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("device-page-shots");
    QDir().mkpath(folder);
    DMainWidget::setExitFunction([](int) {});

    const QStringList models = {QStringLiteral("KBD61"), QStringLiteral("KBD70"), QStringLiteral("MSE01")};
    for (const QString &m : models)
        hidemu::plug(m.toStdString());

    QSize size(1300, 800);
    QString suffix;
    if (argc > 2) {
        const QStringList parts = QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x'));
        if (parts.size() == 2 && parts.at(0).toInt() > 0 && parts.at(1).toInt() > 0) {
            size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
            suffix = QLatin1Char('_') + QString::fromLocal8Bit(argv[2]);
        }
    }
    auto *window = new DMainWidget;
    window->resize(size);
    window->show();
    // The devices come once the window is painted: wait until each has answered.
    while (!window->devicesSettled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle(500);
    DDevicePage *page = window->devicePage();
    bool ok = true;
    struct shotTheme { int index; const char *name; };
    const bool allThemes = qgetenv("SHOT_THEMES") == "all";
    QList<shotTheme> themes{{0, "Black"}, {1, "Light"}};
    if (allThemes)
        themes << shotTheme{2, "Blue"} << shotTheme{3, "Pink"} << shotTheme{4, "Other"};
    for (const auto &theme : themes) {
        DDataManager::getInstance()->setTheme(theme.index);
        window->onChangAppTheme(theme.index);
        if (allThemes) {
            window->onCurIndexChanged(PageHome);
            ok = save(window, folder, QStringLiteral("home_%1%2").arg(QLatin1String(theme.name), suffix), 300) && ok;
            window->onCurIndexChanged(PageMacro);
            ok = save(window, folder, QStringLiteral("macro_%1%2").arg(QLatin1String(theme.name), suffix), 300) && ok;
        }
        for (DDeviceListItem *item : page->devices()->deviceItems()) {
            emit window->homePage()->sigHomePage(item->getHidPath());
            settle(400);
            ok = save(window, folder, QStringLiteral("device_%1_%2%3").arg(QLatin1String(theme.name), item->getHidName(), suffix), 300) && ok;
        }
        window->onCurIndexChanged(PageLinkage);
        ok = save(window, folder, QStringLiteral("linkage_%1%2").arg(QLatin1String(theme.name), suffix), 300) && ok;
        window->onCurIndexChanged(PageHome);
    }
    hidemu::unplugAll();
    settle(1500);
    for (const auto &theme : themes) {
        DDataManager::getInstance()->setTheme(theme.index);
        window->onChangAppTheme(theme.index);
        window->onCurIndexChanged(PageDevice);
        ok = save(window, folder, QStringLiteral("tip_%1%2").arg(QLatin1String(theme.name), suffix), 300) && ok;
        window->onCurIndexChanged(PageHome);
    }
    delete window;
    return ok ? 0 : 1;
}
