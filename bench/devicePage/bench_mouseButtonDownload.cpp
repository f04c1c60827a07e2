// A mouse button's macro download through the device page to an emulated
// MSE01 that acknowledges every 0x47: a macro of 50 events (four macro
// reports and the closing one), from the call that starts the download to
// the download's end (the closing report acknowledged), and to the closing
// report's hid_write as the emulator records it. USB full speed moves one
// report a millisecond; the target is under 25 ms. The buttons of the
// profile that showing the mouse sends are waited for first: a button saved
// while they are on their way is sent after them in the same job. Prints
// median and p99 in
// milliseconds per round, and the median over rounds:
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_mouseButtonDownload [downloads=40] [rounds=3]

#include "bench/common/percentile.h"
#include "bench/common/benchDevicePage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/DMainWidget.h"
#include "device/MainHidInterFace.h"
#include "device/ackedReportSequence.h"
#include "emu/hidEmulator.h"
#include "core/xmlInterface.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    benchWindowStart start(argc, argv, 40);
    QApplication &app = start.app();
    const int downloads = start.samples();
    const int rounds = start.rounds();

    const int id = hidemu::plug("MSE01");
    DMainWidget *window = showDeviceWindow(app, "bench_mouseButtonDownload");
    if (!window)
        return 1;
    DDevicePage *page = window->devicePage();
    if (!waitMouseShown(app, page, "bench_mouseButtonDownload"))
        return 1;

    // Macro 1: 50 events, every kind of event the editor makes.
    QList<macroEventInfo> events;
    for (int i = 0; i < 50; ++i) {
        const bool mouse = i % 5 == 4;
        events << benchMacroEvent(mouse ? "mouse" : "key", mouse ? 513 + (i / 5) % 2 : 4 + i % 26, i % 2 == 0, 10 + 37 * i);
    }
    xmlInterface *xml = page->shownModel()->store();
    if (!(xml->addMacro(page->shownModel()->macroFilePath().constData(), "1", "Bench")))
        qFatal("a set-up file was not written");
    if (!(xml->writeMacroItems(page->shownModel()->macroFilePath().constData(), "1", events)))
        qFatal("a set-up file was not written");
    keyFunctionInfo binding;
    qstrncpy(binding.keyCode, "16", sizeof binding.keyCode);
    qstrncpy(binding.operateType, "1", sizeof binding.operateType);
    qstrncpy(binding.Value, "1", sizeof binding.Value);
    qstrncpy(binding.mode, "2", sizeof binding.mode);
    qstrncpy(binding.repeatNum, "3", sizeof binding.repeatNum);

    // Showing the mouse sends its profile's buttons; the timed downloads
    // start once that job has ended.
    QElapsedTimer loaded;
    loaded.start();
    while (page->findChild<mouseController *>()->isMouseButtonDownloadRunning() && loaded.elapsed() < 10000)
        app.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    if (page->findChild<mouseController *>()->isMouseButtonDownloadRunning()) {
        std::fprintf(stderr, "bench_mouseButtonDownload: the profile's buttons were not sent\n");
        return 1;
    }

    ackedReportSequence *sequence = nullptr;
    std::vector<double> doneMedians, doneP99s, writtenMedians;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> done, written;
        for (int n = 0; n < downloads; ++n) {
            hidemu::clearReceived(id);
            app.processEvents();
            const int64_t start = benchSteadyNs();
            if (!page->findChild<mouseController *>()->downloadMouseButton(2, binding)) {
                std::fprintf(stderr, "bench_mouseButtonDownload: not started: %s\n", qPrintable(page->lastNoticeText()));
                return 1;
            }
            sequence = page->findChild<mouseController *>()->mouseButtonSequence();
            QElapsedTimer wait;
            wait.start();
            while (sequence->isRunning() && wait.elapsed() < 5000)
                app.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            const int64_t end = benchSteadyNs();
            int64_t closing = 0;
            int reports = 0;
            for (const hidemu::ReceivedReport &r : hidemu::received(id)) {
                if (r.data.size() > 5 && r.data[1] == 0x47) {
                    ++reports;
                    if (r.data[3] == 0xFF)
                        closing = r.steadyNs;
                }
            }
            if (sequence->isRunning()) {
                std::fprintf(stderr, "bench_mouseButtonDownload: the download did not end (%d reports so far)\n",
                             reports);
                return 1;
            }
            if (reports != 5 || !closing) {
                std::fprintf(stderr, "bench_mouseButtonDownload: %d reports%s, 5 expected with the closing one\n",
                             reports, closing ? "" : " without the closing one");
                return 1;
            }
            done.push_back((end - start) / 1e6);
            written.push_back((closing - start) / 1e6);
        }
        const double med = percentile(done, 0.5), p99 = percentile(done, 0.99), wmed = percentile(written, 0.5);
        std::printf("round %d done_median_ms %.2f done_p99_ms %.2f closing_written_median_ms %.2f (%d downloads)\n",
                    round + 1, med, p99, wmed, downloads);
        doneMedians.push_back(med);
        doneP99s.push_back(p99);
        writtenMedians.push_back(wmed);
    }
    std::printf("median of rounds: done_median_ms %.2f done_p99_ms %.2f closing_written_median_ms %.2f\n",
                percentile(doneMedians, 0.5), percentile(doneP99s, 0.5), percentile(writtenMedians, 0.5));
    delete window;
    hidemu::unplugAll();
    return 0;
}
