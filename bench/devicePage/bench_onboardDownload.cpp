// The on-board download of the device page to an emulated KBD70 that
// acknowledges at once: two 132-key layers (20 x 0x18) and ten macro keys of
// 62 events each (50 x 0x19, no slot left to clear). Measures the whole
// download (click to its end), the 0x19 round trip (one 0x19 written to the
// next, as the emulator records them, while macro reports follow each
// other) and how late a 10 ms timer on the GUI thread fires meanwhile (the
// window's stalls). Target: 400 ms pause + 50 round trips + 50 ms, under
// 600 ms; no stall over 50 ms. Prints per round and the median of rounds:
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_onboardDownload [downloads=10] [rounds=3]

#include "bench/common/percentile.h"
#include "bench/common/benchDevicePage.h"
#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/onboardController.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "emu/hidEmulator.h"
#include "platform/hidPathLayer.h"
#include "core/xmlInterface.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <cstdio>
#include <vector>

namespace {

// Times the device page's on-board download against an emulated keyboard. It builds a
// hidStructInfo from the emulator's model ids and the hid path whose node matches the emulator's
// command node, and hands it to a new DDevicePage. It then rewrites both layer files so that every
// coded key is bound, and ten keys play a macro. Each download is started by its click handler
// while the event loop runs until the job ends. The report log is then scanned for 0x18 and 0x19
// counts and gaps between 0x19 reports, while a precise 10 ms timer records the GUI thread's worst
// lateness.
QString commandPath(int id)
{
    const QString node = QString::fromStdString(hidemu::commandNode(id));
    // Returns the first enumerated path whose node equals the emulator's command node, or an empty
    // string when none matches.
    for (const hidInterfaceEntry &e : hidPathLayer::enumerate())
        if (hidPathLayer::nodeFromPath(e.path) == node)
            return e.path;
    return QString();
}

void waitFor(QApplication &app, const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    // Each pass blocks for at most 5 ms waiting for events, so the loop sleeps rather than spins.
    // A timeout returns silently, so callers must check the outcome themselves.
    while (!done() && t.elapsed() < ms)
        app.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

} // namespace

int main(int argc, char **argv)
{
    benchWindowStart start(argc, argv, 10, 2);
    QApplication &app = start.app();
    const int downloads = start.samples();
    const int rounds = start.rounds();
    QDir().mkpath(DDataManager::getInstance()->getUserConfigPath());

    const int id = hidemu::plug("KBD70");
    hidemu::ModelInfo m;
    hidemu::modelInfo("KBD70", &m);
    hidStructInfo info;
    info.vid = m.vid;
    info.pid = m.pid;
    // qstrncpy truncates to the buffer size and always nul-terminates.
    qstrncpy(info.hidPath, QFile::encodeName(commandPath(id)).constData(), sizeof info.hidPath);
    qstrncpy(info.hidName, "KBD70", sizeof info.hidName);
    info.type = deviceKind::keyboard;
    xmlInterface xml;
    auto *page = new DDevicePage;
    page->setMacroFile(QFile::encodeName(start.home().filePath(QStringLiteral("macro.xml"))).constData(), &xml);
    page->devices()->updateHidDeviceList({info});
    // Waits up to 5 s for the page to open the device's hid interface.
    waitFor(app, [&]() { return page->shownModel()->hidInterface() && page->shownModel()->hidInterface()->isHidOpen(); }, 5000);
    page->onboard()->onCurIndexChangedSelMode(1);
    if (!page->onboard()->onboardPage()) {
        std::fprintf(stderr, "bench_onboardDownload: no on-board view\n");
        return 1;
    }
    // Every key bound in both layers; ten keys play a 62-event macro.
    const QByteArray key = QByteArray::number(page->onboard()->onboardProfileIndex());
    QList<macroEventInfo> events;
    for (int i = 0; i < 62; ++i) {
        macroEventInfo e;
        qstrncpy(e.type, "key", sizeof e.type);
        qstrncpy(e.keyCode, QByteArray::number(4 + i % 26).constData(), sizeof e.keyCode);
        qstrncpy(e.operateExplain, i % 2 ? "up" : "down", sizeof e.operateExplain);
        qstrncpy(e.delay, QByteArray::number(10 + i).constData(), sizeof e.delay);
        events << e;
    }
    int macros = 0;
    for (const QByteArray &file : {page->onboard()->onboardDefaultLayerFilePath(), page->onboard()->onboardFn1LayerFilePath()}) {
        // Each layer file's edits are committed once, at the end of its loop, and any failed write
        // aborts the run.
        xmlBatchScope batch(&xml, file.constData());
        for (SoftKeyboardButCustom *k : page->onboard()->onboardPage()->getKeyButtonList()) {
            // Keys without a positive decimal code are left alone.
            if (k->getKeyDec() <= 0)
                continue;
            const QByteArray code = QByteArray::number(k->getKeyDec());
            if (!(xml.deleteKeyBinding(file.constData(), key.constData(), code.constData())))
                qFatal("a set-up file was not written");
            // The macro counter is shared by both files. If the default layer has ten keys with
            // codes 4 to 39, it takes macros 1 to 10, and the Fn1 layer gets none.
            if (macros < 10 && k->getKeyDec() >= 4 && k->getKeyDec() < 40) {
                const QByteArray index = QByteArray::number(++macros);
                if (!(xml.addKeyBinding(file.constData(), key.constData(), code.constData(), "K", "1", "1", "1", index.constData())))
                    qFatal("a set-up file was not written");
                if (!(xml.writeBindMacro(file.constData(), key.constData(), events, index.constData(), "M")))
                    qFatal("a set-up file was not written");
            } else {
                // Non-macro keys get "0" in the field where macro keys have "1", and their own
                // code as the value.
                if (!(xml.addKeyBinding(file.constData(), key.constData(), code.constData(), "K", "0", "1", "1", code.constData())))
                    qFatal("a set-up file was not written");
            }
        }
        if (!(batch.commit()))
            qFatal("a set-up file was not written");
    }

    // The GUI thread's lateness: a 10 ms timer, how late each tick comes.
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    int64_t lastTick = 0;
    double worstLateMs = 0;
    // Lateness is the gap between ticks minus the 10 ms interval. For example, ticks 23 ms apart
    // give 13 ms. The first tick only records its time, because lastTick is reset to 0 before each
    // download.
    QObject::connect(&tick, &QTimer::timeout, [&]() {
        const int64_t now = benchSteadyNs();
        if (lastTick)
            worstLateMs = std::max(worstLateMs, (now - lastTick) / 1e6 - 10.0);
        lastTick = now;
    });

    std::vector<double> totalMedians, rttMedians, rttP99s, stallMax;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> totals, rtts;
        double roundStall = 0;
        for (int n = 0; n < downloads; ++n) {
            hidemu::clearReceived(id);
            app.processEvents();
            // Reset per download; roundStall keeps the worst value over the round.
            worstLateMs = 0;
            lastTick = 0;
            tick.start();
            const int64_t start = benchSteadyNs();
            page->onboard()->on_toolButton_OnboardDownload_clicked();
            waitFor(app, [&]() { return !page->onboard()->isOnboardJobRunning(); }, 10000);
            const int64_t end = benchSteadyNs();
            tick.stop();
            // The notice text is the only check on the outcome, so a timed-out or failed download
            // ends the run here.
            if (page->lastNoticeText() != QStringLiteral("Download config successful")) {
                std::fprintf(stderr, "bench_onboardDownload: %s\n", qPrintable(page->lastNoticeText()));
                return 1;
            }
            int keyMaps = 0, macroReports = 0;
            int64_t previous19 = 0;
            bool previousWas19 = false;
            for (const hidemu::ReceivedReport &r : hidemu::received(id)) {
                if (r.data.size() < 2)
                    continue;
                if (r.data[1] == 0x18) {
                    ++keyMaps;
                    // A key-map report breaks the chain, so a gap spanning a 0x18 is never counted
                    // as a round trip.
                    previousWas19 = false;
                } else if (r.data[1] == 0x19) {
                    ++macroReports;
                    // A gap counts only between two consecutive 0x19 reports, and only when byte 4
                    // of the later report is nonzero.
                    if (previousWas19 && r.data[4] != 0)
                        rtts.push_back((r.steadyNs - previous19) / 1e6);
                    previous19 = r.steadyNs;
                    previousWas19 = true;
                }
            }
            // Exactly 20 key-map and 50 macro reports are required. Any other count ends the run
            // with status 1.
            if (keyMaps != 20 || macroReports != 50) {
                std::fprintf(stderr, "bench_onboardDownload: %d 0x18, %d 0x19\n", keyMaps, macroReports);
                return 1;
            }
            totals.push_back((end - start) / 1e6);
            roundStall = std::max(roundStall, worstLateMs);
        }
        // The round-trip percentiles pool the gaps of every download in the round, not per
        // download.
        const double tmed = percentile(totals, 0.5), rmed = percentile(rtts, 0.5), rp99 = percentile(rtts, 0.99);
        std::printf("round %d total_median_ms %.1f rtt_0x19_median_ms %.3f rtt_0x19_p99_ms %.3f gui_late_max_ms %.1f"
                    " (%d downloads)\n",
                    round + 1, tmed, rmed, rp99, roundStall, downloads);
        totalMedians.push_back(tmed);
        rttMedians.push_back(rmed);
        rttP99s.push_back(rp99);
        // The worst lateness per round; the final line prints the median of these maxima.
        stallMax.push_back(roundStall);
    }
    std::printf("median of rounds: total_median_ms %.1f rtt_0x19_median_ms %.3f rtt_0x19_p99_ms %.3f "
                "gui_late_max_ms %.1f\n",
                percentile(totalMedians, 0.5), percentile(rttMedians, 0.5), percentile(rttP99s, 0.5),
                percentile(stallMax, 0.5));
    delete page;
    hidemu::unplugAll();
    return 0;
}
