// Screen shots taken from the X screen itself, as a user sees it (pop-ups
// with their real window shape, no compositor on a plain Xvfb): the home page
// with KBD70 and MSE01, the light tab with Breath, Custom with its list at
// the smallest window size, the soft keyboard and a key tip. Run on a
// virtual X screen:
//
//   xvfb-run -a -s "-screen 0 1400x1000x24" build/bin/xScreenShots <folder>

#include "ui/mainwidget/ArrowWidget.h"
#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "tools/shotSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Writes the part of the screen a widget (or an area) covers, after letting
// the window settle.
bool grabScreen(const QRect &area, const QString &folder, const QString &name)
{
    shots::settle(500);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool ok = shot.save(path);
    qInfo("%s %s", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

bool grabWindow(QWidget *w, const QString &folder, const QString &name)
{
    return grabScreen(w->frameGeometry(), folder, name);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("x-screen-shots");
    QDir().mkpath(folder);
    DMainWidget::setExitFunction([](int) {});
    hidemu::plug("KBD70");
    hidemu::plug("MSE01");
    auto *window = new DMainWidget;
    window->resize(DMainWidget::minimumSizeFor(QGuiApplication::primaryScreen()->availableGeometry().size()));
    window->move(0, 0);
    window->show();
    // The devices come once the window is painted: wait until each has answered.
    while (!window->devicesSettled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    shots::settle(800);
    DDevicePage *page = window->devicePage();
    bool ok = page->devices()->deviceItems().size() == 2;
    ok = grabWindow(window, folder, QStringLiteral("home_KBD70_MSE01")) && ok;

    emit window->homePage()->sigHomePage(page->devices()->deviceItems().first()->getHidPath());
    shots::settle(600);
    auto button = [page](const char *group, int id) { return page->findChild<QButtonGroup *>(QLatin1String(group))->button(id); };
    button("mainPage", 1)->click();
    button("keyboardLed", 2)->click();   // Breath
    ok = grabWindow(window, folder, QStringLiteral("lightTab_Breath")) && ok;
    button("keyboardLed", 11)->click();   // Custom
    ok = grabWindow(window, folder, QStringLiteral("customList_smallestWindow")) && ok;
    button("keyboardLed", 3)->click();
    page->lightTab()->clearLightChangedFlag();

    button("mainPage", 0)->click();
    button("operate", 2)->click();   // the soft keyboard
    ok = grabWindow(window, folder, QStringLiteral("softKeyboard")) && ok;

    // A key tip, as the pointer resting on A opens it.
    keyboardPage *keys = page->currentKeyboardPage();
    keyboardButCustom *a = keys ? keys->getKeyButtonMap().value(4) : nullptr;
    if (a) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(a, &enter);
        shots::settle(400);
        if (ArrowWidget *tip = keys->currentTip())
            ok = grabScreen(tip->frameGeometry().adjusted(-20, -20, 20, 40), folder, QStringLiteral("keyTip")) && ok;
        else
            ok = false;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(a, &leave);
    } else {
        ok = false;
    }
    delete window;
    hidemu::unplugAll();
    return ok ? 0 : 1;
}
