/*
 * Shared set-up for benchmarks that drive the device page. benchWindowStart points HOME at a
 * temporary folder and builds the application. plugRealisticKbd70 adds an emulated keyboard with a
 * realistic profile file. showDeviceWindow opens the main window on the single listed device's
 * page, and waitMouseShown checks that the page holds a mouse.
 */
#include "bench/common/benchDevicePage.h"

#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "device/MainHidInterFace.h"
#include "emu/hidEmulator.h"
#include "tests/common/macroEventRecord.h"
#include "bench/common/realisticProfile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

benchWindowStart::benchWindowStart(int &argc, char **argv, int defaultSamples, int minSamples,
                                   const QString &homeTemplate)
    : m_home(homeTemplate.isEmpty() ? QDir::tempPath() + QStringLiteral("/qt_temp-XXXXXX") : homeTemplate)
{
    // HOME is set before the application is built, so paths taken from it point into the temporary
    // folder.
    qputenv("HOME", m_home.path().toUtf8());
    m_app = std::make_unique<QApplication>(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // atoi gives 0 for text that is not a number, so with minSamples 4 an argument of "abc" or "2"
    // gives 4 samples and "20" gives 20.
    m_samples = argc > 1 ? std::max(minSamples, atoi(argv[1])) : defaultSamples;
    m_rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
}

benchWindowStart::~benchWindowStart() = default;

int64_t benchSteadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int plugRealisticKbd70(const char *serial)
{
    const int id = hidemu::plug("KBD70");
    hidemu::setSerialNumber(id, serial);
    const QString folder = DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/KBD70/") + QLatin1String(serial);
    QDir().mkpath(folder);
    writeRealisticProfile(QFile::encodeName(folder + QStringLiteral("/zelvikProFile.xml")).constData());
    return id;
}

DMainWidget *showDeviceWindow(QApplication &app, const char *bench, QSize size)
{
    DMainWidget::setExitFunction([](int) {});
    auto *window = new DMainWidget;
    if (size.isValid())
        window->resize(size);
    window->show();
    // The devices come once the window is painted: wait until each has answered.
    while (!window->devicesSettled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    app.processEvents();
    DDevicePage *page = window->devicePage();
    // Zero items and several items both count as failure; the window is deleted before returning.
    if (page->devices()->deviceItems().size() != 1) {
        std::fprintf(stderr, "%s: no device listed\n", bench);
        delete window;
        return nullptr;
    }
    emit window->homePage()->sigHomePage(page->devices()->deviceItems().first()->getHidPath());
    return window;
}

bool waitMouseShown(QApplication &app, DDevicePage *page, const char *bench)
{
    QElapsedTimer open;
    open.start();
    // Polls in 5 ms slices for up to 5 s until the shown model has an open HID interface.
    while (!(page->shownModel()->hidInterface() && page->shownModel()->hidInterface()->isHidOpen()) && open.elapsed() < 5000)
        app.processEvents(QEventLoop::AllEvents, 5);
    // A timed-out wait still passes when an interface exists and reports a mouse: only its
    // presence and kind are checked here, not that it opened.
    if (!page->shownModel()->hidInterface() || page->shownModel()->hidInfo().type != deviceKind::mouse) {
        std::fprintf(stderr, "%s: the mouse is not shown\n", bench);
        return false;
    }
    return true;
}

macroEventInfo benchMacroEvent(const char *type, int code, bool down, int delay)
{
    return macroEventRecord(type, code, down, delay, "K");
}
