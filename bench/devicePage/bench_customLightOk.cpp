// The lighting panel's OK on Custom with all 132 keys painted, through the
// main window, against an emulated KBD70 whose profile file is the realistic
// 2 MB file: from the OK to the set stored and the closing 0x07 written to the
// device (its hid_write time as the emulator records it). Every OK paints new
// colours, so the store never skips the save. Prints median and p99 in
// milliseconds per round, and the median over rounds:
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_customLightOk [oks=30] [rounds=3]

#include "bench/common/percentile.h"
#include "bench/common/benchDevicePage.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/DMainWidget.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "core/xmlInterface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

uint64_t lightModeReports(int id)
{
    const std::map<int, uint64_t> counts = hidemu::commandCounts(id);
    return counts.count(0x07) ? counts.at(0x07) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    benchWindowStart start(argc, argv, 30);
    QApplication &app = start.app();
    const int oks = start.samples();
    const int rounds = start.rounds();

    const int id = plugRealisticKbd70("ZLVBENCH0000000000000000000000CC");
    DMainWidget *window = showDeviceWindow(app, "bench_customLightOk");
    if (!window)
        return 1;
    DDevicePage *page = window->devicePage();
    app.processEvents();
    page->findChild<QButtonGroup *>(QStringLiteral("mainPage"))->button(1)->click();
    page->findChild<QButtonGroup *>(QStringLiteral("ledSelect"))->button(0)->click();
    page->findChild<QButtonGroup *>(QStringLiteral("keyboardLed"))->button(11)->click();
    keyboardPage *keys = page->currentKeyboardPage();
    auto *panel = page->findChild<ColorWheelTool *>();
    if (!keys || !panel || !page->lightTab()->currentCustomLightItem()) {
        std::fprintf(stderr, "bench_customLightOk: Custom is not shown\n");
        return 1;
    }
    std::printf("custom set %s of %d, profile file %s\n", qPrintable(page->lightTab()->currentCustomLightItem()->getName()),
                int(page->lightTab()->customLightItems().size()), page->shownModel()->profileFilePath().constData());

    int shade = 1;
    std::vector<double> medians, p99s;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> ms;
        for (int n = 0; n < oks; ++n) {
            // All 132 places painted, in a colour the set does not hold yet.
            shade = shade % 250 + 1;
            for (auto &row : keys->keyButtons)
                for (keyboardButCustom *b : row)
                    if (b)
                        b->setColor(QColor(shade, 255 - shade, 7, 180));
            app.processEvents();
            const uint64_t before = lightModeReports(id);
            const int64_t start = benchSteadyNs();
            panel->applySettings();
            QElapsedTimer wait;
            wait.start();
            while (lightModeReports(id) == before && wait.elapsed() < 2000)
                app.processEvents(QEventLoop::AllEvents, 1);
            hidemu::ReceivedReport last;
            if (lightModeReports(id) == before || !hidemu::lastReceived(id, &last)) {
                std::fprintf(stderr, "bench_customLightOk: no 0x07 arrived\n");
                return 1;
            }
            // The last report may be a later handshake: take the last 0x07.
            int64_t at = 0;
            for (const hidemu::ReceivedReport &r : hidemu::received(id))
                if (r.data.size() > 6 && r.data[1] == 0x07 && r.steadyNs >= start)
                    at = r.steadyNs;
            ms.push_back((at - start) / 1e6);
            hidemu::clearReceived(id);
        }
        const double med = percentile(ms, 0.5), p99 = percentile(ms, 0.99);
        std::printf("round %d median_ms %.1f p99_ms %.1f (%d OKs)\n", round + 1, med, p99, oks);
        medians.push_back(med);
        p99s.push_back(p99);
    }
    QList<customLightKeyInfo> items;
    page->shownModel()->store()->readCustomLightItems(page->shownModel()->profileFilePath().constData(),
                                           QByteArray::number(page->shownModel()->currentProfileIndex()).constData(),
                                           page->lightTab()->currentCustomLightItem()->getIndex().toLatin1().constData(), &items);
    std::printf("median of rounds: median_ms %.1f p99_ms %.1f; keys stored %d\n", percentile(medians, 0.5),
                percentile(p99s, 0.5), int(items.size()));
    delete window;
    hidemu::unplugAll();
    return 0;
}
