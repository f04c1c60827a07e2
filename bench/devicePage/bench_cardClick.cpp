// Home-card click to the device page showing that device, painted on the
// screen, through the main window, with two emulated KBD70 whose profile
// files are the realistic 2 MB file. The pointer is put on the card and the
// click goes to the window, as the X server hands one over (so the card keeps
// the mouse while the button is down, and the key that lies under the
// pointer on the device page gets its tip on the release, as with a user's
// click); the clock stops when the window's frame showing the device
// page with that device, its profile name and its keyboard has reached the X
// server and nothing is left to do now (bench/common/paintedFrame.h). Cold:
// the XML store's cache is cleared before each click; warm: it is not. Each
// click shows the other keyboard; the home page is shown again between
// clicks, untimed. The reference, measured in the same run: a bare window of
// the main window's size repainting all of it, from update() to the frame on
// the screen. Prints median and p99 in milliseconds per kind (and per round,
// the median over rounds) and their ratio to the reference:
//
//   xvfb-run -a -s "-screen 0 1400x900x24" build/bin/bench_cardClick [clicks=40] [rounds=3]

#include "bench/common/percentile.h"
#include "bench/common/benchDevicePage.h"
#include "bench/common/paintedFrame.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/DHomeDeviceListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/devicePage/deviceListArea.h"
#include "ui_deviceListArea.h"
#include "core/xmlInterface.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The home page's card of the device at hidPath; nullptr when none shows it.
DHomeDeviceListItem *cardOf(DMainWidget *window, const QString &hidPath)
{
    for (DHomeDeviceListItem *card : window->homePage()->findChildren<DHomeDeviceListItem *>()) {
        if (card->hidPath() == hidPath && card->isVisible())
            return card;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    benchWindowStart start(argc, argv, 40);
    QApplication &app = start.app();
    const int clicks = start.samples();
    const int rounds = start.rounds();
    DMainWidget::setExitFunction([](int) {});
    if (!paintedFrameClock::onScreen())
        std::fprintf(stderr, "bench_cardClick: not on an X screen: the frames are not handed to a server\n");

    // Two KBD70 with known serials and the realistic file as their profiles.
    for (const char *serial : {"ZLVBENCH0000000000000000000000AA", "ZLVBENCH0000000000000000000000BB"})
        plugRealisticKbd70(serial);
    auto *window = new DMainWidget;
    window->resize(1300, 760);
    window->show();
    // The devices come once the window is painted: wait until each has answered.
    while (!window->devicesSettled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    app.processEvents();
    DDevicePage *page = window->devicePage();
    if (page->devices()->deviceItems().size() != 2) {
        std::fprintf(stderr, "bench_cardClick: %d devices listed, 2 expected\n", int(page->devices()->deviceItems().size()));
        return 1;
    }
    const QString paths[2] = {page->devices()->deviceItems().at(0)->getHidPath(), page->devices()->deviceItems().at(1)->getHidPath()};
    auto *home = window->findChild<QPushButton *>(QStringLiteral("pushButton_Home"));
    paintedFrameClock clock(window);
    const double reference = bareWindowRepaintMs(window->size(), window->rect(), 21);
    window->raise();
    window->activateWindow();
    clock.waitPainted([] { return true; });

    std::vector<double> coldMedians, coldP99s, warmMedians, warmP99s;
    for (int round = 0; round < rounds; ++round) {
        for (bool cold : {true, false}) {
            std::vector<double> ms;
            int target = page->currentHidPath() == paths[0] ? 1 : 0;
            for (int n = 0; n < clicks; ++n) {
                if (window->currentPage() != PageHome) {
                    home->click();
                    if (clock.waitPainted([&] { return window->currentPage() == PageHome; }) < 0) {
                        std::fprintf(stderr, "bench_cardClick: the home page was not painted\n");
                        return 1;
                    }
                }
                if (!cardOf(window, paths[target])) {
                    std::fprintf(stderr, "bench_cardClick: the home page does not show the card\n");
                    return 1;
                }
                DHomeDeviceListItem *card = cardOf(window, paths[target]);
                const QPoint onCard = card->mapTo(window, card->rect().center());
                QCursor::setPos(window->mapToGlobal(onCard));
                // The pointer's move (and the card's hover) handled, untimed.
                paintedFrameClock::syncWithServer();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
                if (cold)
                    page->shownModel()->store()->clearCache();
                const int64_t t0 = benchSteadyNs();
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onCard);
                const int64_t shown = clock.waitPainted([&] {
                    return window->currentPage() == PageDevice && page->currentHidPath() == paths[target]
                           && !page->findChild<deviceListArea *>()->form()->label_currentProfileName->text().isEmpty() && page->currentKeyboardPage()
                           && page->currentKeyboardPage()->isVisible();
                });
                if (shown < 0) {
                    std::fprintf(stderr, "bench_cardClick: the click did not show its device painted\n");
                    return 1;
                }
                ms.push_back((shown - t0) / 1e6);
                target = 1 - target;
            }
            const double med = percentile(ms, 0.5), p99 = percentile(ms, 0.99);
            std::printf("round %d %-4s median_ms %.1f p99_ms %.1f (%d clicks), %.1fx the reference\n", round + 1,
                        cold ? "cold" : "warm", med, p99, clicks, reference > 0 ? med / reference : 0.0);
            (cold ? coldMedians : warmMedians).push_back(med);
            (cold ? coldP99s : warmP99s).push_back(p99);
        }
    }
    const double cold = percentile(coldMedians, 0.5), warm = percentile(warmMedians, 0.5);
    std::printf("reference: a bare %dx%d window repainted whole, update() to the frame on the screen, median_ms %.2f\n",
                window->width(), window->height(), reference);
    std::printf("median of rounds: cold median_ms %.1f p99_ms %.1f (%.1fx the reference); warm median_ms %.1f "
                "p99_ms %.1f (%.1fx)\n",
                cold, percentile(coldP99s, 0.5), reference > 0 ? cold / reference : 0.0, warm,
                percentile(warmP99s, 0.5), reference > 0 ? warm / reference : 0.0);
    delete window;
    hidemu::unplugAll();
    return 0;
}
