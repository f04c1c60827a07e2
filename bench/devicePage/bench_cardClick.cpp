// Home-card click to the device page showing that device and its profile name,
// painted (the clock stops once the paint pass that first paints the page
// after the click has ended), through the main window, with two emulated KBD70 whose profile files are the
// realistic 2 MB file. Cold: the XML store's cache is cleared before each click;
// warm: it is not. Each click switches to the other keyboard. Prints median and
// p99 in milliseconds per kind (and per round, median over rounds):
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_cardClick [clicks=40] [rounds=3]

#include "bench/common/percentile.h"
#include "bench/common/benchDevicePage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/devicePage/deviceListArea.h"
#include "ui_deviceListArea.h"
#include "core/xmlInterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes a paint of the page or of a widget on it.
class paintSeen : public QObject
{
public:
    explicit paintSeen(QWidget *page) : m_page(page) {}
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w == m_page || m_page->isAncestorOf(w))
                painted = true;
        }
        return false;
    }

private:
    QWidget *m_page;
};

} // namespace

int main(int argc, char **argv)
{
    benchWindowStart start(argc, argv, 40);
    QApplication &app = start.app();
    const int clicks = start.samples();
    const int rounds = start.rounds();
    DMainWidget::setExitFunction([](int) {});

    // Two KBD70 with known serials and the realistic file as their profiles.
    for (const char *serial : {"ZLVBENCH0000000000000000000000AA", "ZLVBENCH0000000000000000000000BB"})
        plugRealisticKbd70(serial);
    auto *window = new DMainWidget;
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
    paintSeen paints(page);
    app.installEventFilter(&paints);
    proFileInfo info;
    page->shownModel()->store()->readProfileInfo(page->shownModel()->profileFilePath().constData(), "1", &info);

    std::vector<double> coldMedians, coldP99s, warmMedians, warmP99s;
    for (int round = 0; round < rounds; ++round) {
        for (bool cold : {true, false}) {
            std::vector<double> ms;
            int target = page->currentHidPath() == paths[0] ? 1 : 0;
            for (int n = 0; n < clicks; ++n) {
                if (cold)
                    page->shownModel()->store()->clearCache();
                QElapsedTimer t;
                t.start();
                paints.painted = false;
                emit window->homePage()->sigHomePage(paths[target]);
                // Until a paint pass has painted the page; that pass ends
                // before processEvents returns.
                QElapsedTimer limit;
                limit.start();
                while (!paints.painted && limit.elapsed() < 10000)
                    app.processEvents(QEventLoop::WaitForMoreEvents, 50);
                const double elapsed = t.nsecsElapsed() / 1e6;
                if (!paints.painted) {
                    std::fprintf(stderr, "bench_cardClick: the page was not painted\n");
                    return 1;
                }
                if (page->currentHidPath() != paths[target]
                    || page->findChild<deviceListArea *>()->form()->label_currentProfileName->text().isEmpty()) {
                    std::fprintf(stderr, "bench_cardClick: the click did not show its device\n");
                    return 1;
                }
                ms.push_back(elapsed);
                target = 1 - target;
            }
            const double med = percentile(ms, 0.5), p99 = percentile(ms, 0.99);
            std::printf("round %d %-4s median_ms %.1f p99_ms %.1f (%d clicks)\n", round + 1, cold ? "cold" : "warm",
                        med, p99, clicks);
            (cold ? coldMedians : warmMedians).push_back(med);
            (cold ? coldP99s : warmP99s).push_back(p99);
        }
    }
    std::printf("median of rounds: cold median_ms %.1f p99_ms %.1f; warm median_ms %.1f p99_ms %.1f\n",
                percentile(coldMedians, 0.5), percentile(coldP99s, 0.5), percentile(warmMedians, 0.5),
                percentile(warmP99s, 0.5));
    std::printf("profile name shown: %s\n", info.name);
    delete window;
    hidemu::unplugAll();
    return 0;
}
