#pragma once

// What the screenshot tools share: let the window settle, then grab it.

#include "emu/hidEmulator.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <QWidget>

namespace shots {

// Runs the event loop for ms milliseconds, so timers, device answers and
// repaints have happened before a picture is taken.
inline void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Settles for settleMs, then writes the widget as <folder>/<name>.png.
inline bool save(QWidget *w, const QString &folder, const QString &name, int settleMs = 400)
{
    settle(settleMs);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool ok = w->grab().save(path);
    qInfo("%s %s", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

// Hides every toast shown: the steps that set a picture up (profiles added,
// a config created, an effect chosen) leave theirs, and the picture shows
// the page, not those steps.
inline void hideToasts()
{
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *toast = qobject_cast<CbNotice *>(w))
            toast->hide();
    }
}

// Plugs an emulated model, shows the main window and opens that device's
// page. Null when the device did not come up.
inline DMainWidget *showDevicePage(const char *model)
{
    DMainWidget::setExitFunction([](int) {});
    hidemu::plug(model);
    auto *window = new DMainWidget;
    window->resize(1300, 960);
    window->show();
    // The devices come once the window is painted: wait until each has answered.
    while (!window->devicesSettled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle(500);
    DDevicePage *page = window->devicePage();
    if (page->devices()->deviceItems().isEmpty()) {
        delete window;
        return nullptr;
    }
    emit window->homePage()->sigHomePage(page->devices()->deviceItems().first()->getHidPath());
    settle(400);
    return window;
}

} // namespace shots
