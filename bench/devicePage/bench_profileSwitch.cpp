// PC profile switch on an emulated KBD70 whose profile file is the realistic
// 2 MB file, through the main window: a mouse click (QTest) on a profile
// row, and a bound key (F1, bound in every profile to a switch to the next
// one) pressed on the emulated keyboard. Measured from the click or the
// press to the last light report of the switch at hid_write (0x07, 0x08 or
// 0x09); for a synchronised or Musical Rhythm profile to its first 0x17
// instead when that comes later. The ten profiles have varied effects: Wave,
// Custom (twice), Neon, Static, Snake, Reactive, Breath, Wave synchronised
// and Musical Rhythm. Prints median and p99 in milliseconds per way and per
// kind of profile (and, apart, to the switch's first light report; for a
// row's click to the window's frame showing the new profile on the screen
// with nothing left to do now, bench/common/paintedFrame.h, and its ratio to
// the reference, a bare window of the main window's size repainting all of
// it, measured in the same run; and to the end of the background write of
// the profile file, which follows its light reports: each switch waits for
// the writes of the one before, so that a write is booked to its own
// switch), per round and the median over rounds. The profile file's size is
// a parameter: 20K (three profiles, lights only), 200K (ten, one custom
// light each) or 2M (the realistic file). Before the switches it times, on
// that file, the parts of a save that grow with it: printing the document,
// the walk that vouches that it reads back, and the checked write with its
// sync and rename (what the writer thread does). sync=0 saves without the
// sync to disk, which shows the save's own share of the time to its end
// apart from the disk's.
//
//   xvfb-run -a -s "-screen 0 1400x900x24" build/bin/bench_profileSwitch [switches=60] [rounds=3] [size=2M] [sync=1]

#include "bench/common/percentile.h"
#include "bench/common/benchDevicePage.h"
#include "bench/common/paintedFrame.h"
#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListArea.h"
#include "ui_deviceListArea.h"
#include <QLabel>
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/devicePage/onboard/profileListItem.h"
#include "bench/common/realisticProfile.h"
#include "platform/safeFile.h"
#include "core/xmlInterface.h"
#include "core/xmlPrint.h"
#include "core/xmlReadBack.h"

#include <tinyxml.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {


// Runs the event loop for ms milliseconds.
void settle(QApplication &app, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        app.processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(500);
    }
}

// From t0 to the switch's last light report (see the file comment); -1 when
// none came. *firstMs: to its first light report.
double switchMs(int device, int64_t t0, bool streamed, double *firstMs)
{
    int64_t last = -1;
    int64_t first = -1;
    int64_t firstSync = -1;
    for (const hidemu::ReceivedReport &r : hidemu::received(device)) {
        if (r.steadyNs < t0 || r.data.size() < 2)
            continue;
        const uint8_t command = r.data[1];
        if (command == 0x07 || command == 0x08 || command == 0x09) {
            last = std::max(last, r.steadyNs);
            if (first < 0 || r.steadyNs < first)
                first = r.steadyNs;
        }
        if (command == 0x17 && firstSync < 0 && r.data.size() > 6 && r.data[6] == 1)
            firstSync = r.steadyNs;
    }
    if (streamed && firstSync > last)
        last = firstSync;
    *firstMs = first < 0 ? -1 : (first - t0) / 1e6;
    return last < 0 ? -1 : (last - t0) / 1e6;
}

// Median over repetitions of printing the file's document and of the
// read-back walk over it, in milliseconds.
void timeSaveParts(const QByteArray &path)
{
    TiXmlDocument doc;
    if (!doc.LoadFile(path.constData())) {
        std::fprintf(stderr, "bench_profileSwitch: the profile file does not parse\n");
        return;
    }
    std::vector<double> printMs, checkMs;
    std::string bytes;
    for (int i = 0; i < 101; ++i) {
        bytes.clear();
        int64_t t0 = benchSteadyNs();
        xmlPrintDocument(doc, &bytes);
        printMs.push_back((benchSteadyNs() - t0) / 1e6);
        QString problem;
        t0 = benchSteadyNs();
        const xmlReadBack::Verdict v = xmlReadBack::check(doc, bytes, 128, size_t(64) << 20, &problem);
        checkMs.push_back((benchSteadyNs() - t0) / 1e6);
        if (v != xmlReadBack::Verdict::Reads)
            std::fprintf(stderr, "bench_profileSwitch: the read-back walk cannot vouch for the file\n");
    }
    std::vector<double> writeMs;
    const QByteArray scratch = path + ".bench";
    for (int i = 0; i < 21; ++i) {
        const int64_t t0 = benchSteadyNs();
        if (!SafeFile::writeFile(scratch.constData(), bytes.data(), bytes.size()))
            std::fprintf(stderr, "bench_profileSwitch: the write failed\n");
        writeMs.push_back((benchSteadyNs() - t0) / 1e6);
    }
    QFile::remove(QFile::decodeName(scratch));
    std::printf("save parts on %zu bytes: print median_ms %.3f (min %.3f), read-back check median_ms %.3f (min %.3f), "
                "write median_ms %.3f (min %.3f)\n",
                bytes.size(), percentile(printMs, 0.5), *std::min_element(printMs.begin(), printMs.end()),
                percentile(checkMs, 0.5), *std::min_element(checkMs.begin(), checkMs.end()),
                percentile(writeMs, 0.5), *std::min_element(writeMs.begin(), writeMs.end()));
}

} // namespace

int main(int argc, char **argv)
{
    benchWindowStart start(argc, argv, 60, 10);
    QApplication &app = start.app();
    const int switches = start.samples();
    const int rounds = start.rounds();
    const size_t size = argc > 3 ? parseProfileSize(argv[3]) : 2000000;
    if (!size) {
        std::fprintf(stderr, "bench_profileSwitch: size is 20K, 200K, 2M or a number of bytes\n");
        return 2;
    }
    const bool syncToDisk = argc > 4 ? atoi(argv[4]) != 0 : true;
    const realisticProfileShape shape = realisticShapeForSize(size);
    const int profileCount = shape.profiles;
    DMainWidget::setExitFunction([](int) {});

    const char *serial = "ZLVBENCH0000000000000000000000CC";
    const QString folder = DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/KBD70/") + QLatin1String(serial);
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/zelvikProFile.xml"));
    if (!writeSwitchingProfiles(path, shape)) {
        std::fprintf(stderr, "bench_profileSwitch: the profile file could not be prepared\n");
        return 1;
    }
    std::printf("profile file: %lld bytes, %d profiles; saves %s\n",
                static_cast<long long>(QFileInfo(QFile::decodeName(path)).size()), profileCount,
                syncToDisk ? "synced to disk" : "not synced to disk");
    SafeFile::setSyncToDisk(syncToDisk);
    timeSaveParts(path);
    const int device = hidemu::plug("KBD70");
    hidemu::setSerialNumber(device, serial);

    if (!paintedFrameClock::onScreen())
        std::fprintf(stderr, "bench_profileSwitch: not on an X screen: the frames are not handed to a server\n");
    auto *window = new DMainWidget;
    window->resize(1300, 760);
    window->show();
    // The devices come once the window is painted: wait until each has answered.
    while (!window->devicesSettled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    app.processEvents();
    DDevicePage *page = window->devicePage();
    if (page->shownModel()->profileFilePath() != path) {
        std::fprintf(stderr, "bench_profileSwitch: the emulated KBD70 did not load its profile file\n");
        return 1;
    }
    settle(app, 300);

    // The row of a profile: rows are in list order, "1", "10", "2", ... "9",
    // and made anew each time the list opens.
    // The row of a profile, found by the profile it stands for (the list is
    // sorted by name).
    auto rowOf = [&](int profile) -> profileListItem * {
        for (profileListItem *row : page->profiles()->profileItems())
            if (row->profileIndex() == QString::number(profile))
                return row;
        return nullptr;
    };

    paintedFrameClock clock(window);
    emit window->homePage()->sigHomePage(page->currentHidPath());
    clock.waitPainted([&] { return window->currentPage() == PageDevice; });
    const double reference = bareWindowRepaintMs(window->size(), window->rect(), 21);
    window->raise();
    clock.waitPainted([] { return true; });

    // When the background write of the switch's save of the profile file
    // ended (as the window hears of it).
    int64_t lastSaveNs = -1;
    QObject::connect(page->shownModel()->store(), &xmlInterface::sigFileWritten, &app, [&](const QByteArray &saved, bool ok) {
        if (saved == path && ok)
            lastSaveNs = benchSteadyNs();
    });

    std::map<std::string, std::vector<double>> roundMedians, roundP99s;
    for (int round = 0; round < rounds; ++round) {
        for (const char *way : {"row", "key"}) {
            std::map<std::string, std::vector<double>> ms;
            std::vector<double> all, firsts, saves, free, painted;
            int current = page->shownModel()->currentProfileIndex();
            for (int n = 0; n < switches; ++n) {
                const int target = current % profileCount + 1;
                const benchSwitchProfile &k = kBenchSwitchProfiles[target - 1];
                hidemu::clearReceived(device);
                lastSaveNs = -1;
                const int64_t t0 = benchSteadyNs();
                if (way[0] == 'r') {
                    profileListItem *row = rowOf(target);
                    if (!row || !row->isVisible()) {
                        // The list opens on a click on the profile's name (untimed).
                        QTest::mouseClick(page->findChild<deviceListArea *>()->form()->label_currentProfileName, Qt::LeftButton);
                        clock.waitPainted([&] { return rowOf(target) && rowOf(target)->isVisible(); });
                        row = rowOf(target);
                    }
                    if (!row || !row->isVisible()) {
                        std::fprintf(stderr, "bench_profileSwitch: the row of profile %d is not shown (page %d, name shown %d)\n", target,
                                     int(window->currentPage()), int(page->findChild<deviceListArea *>()->form()->label_currentProfileName->isVisible()));
                        return 1;
                    }
                    for (QWidget *w = row->parentWidget(); w; w = w->parentWidget()) {
                        if (auto *area = qobject_cast<QScrollArea *>(w)) {
                            area->ensureWidgetVisible(row);
                            break;
                        }
                    }
                    const int64_t c0 = benchSteadyNs();
                    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
                    free.push_back((benchSteadyNs() - c0) / 1e6);
                    const int64_t shown = clock.waitPainted(
                        [&] { return page->shownModel()->currentProfileIndex() == target; });
                    if (shown < 0) {
                        std::fprintf(stderr, "bench_profileSwitch: the switch to %d was not painted\n", target);
                        return 1;
                    }
                    painted.push_back((shown - c0) / 1e6);
                } else {
                    hidemu::press(device, kBenchSwitchKey);
                }
                settle(app, k.effect == 100 || k.sync ? 250 : 120);
                if (way[0] == 'k') {
                    hidemu::release(device, kBenchSwitchKey);
                    settle(app, 20);
                }
                if (page->shownModel()->currentProfileIndex() != target) {
                    std::fprintf(stderr, "bench_profileSwitch: %s switch to %d did not happen (at %d)\n", way, target,
                                 page->shownModel()->currentProfileIndex());
                    return 1;
                }
                double firstMs = 0;
                const double t = switchMs(device, t0, k.effect == 100 || k.sync, &firstMs);
                if (t < 0) {
                    std::fprintf(stderr, "bench_profileSwitch: %s switch to %d sent no light report\n", way, target);
                    return 1;
                }
                ms[k.kind].push_back(t);
                all.push_back(t);
                firsts.push_back(firstMs);
                // This switch's write ends before the next switch starts.
                QElapsedTimer written;
                written.start();
                while (lastSaveNs < 0 && written.elapsed() < 3000)
                    app.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
                if (lastSaveNs > t0)
                    saves.push_back((lastSaveNs - t0) / 1e6);
                page->shownModel()->store()->flushWrites();
                app.processEvents();
                current = target;
            }
            ms["all"] = all;
            ms["(first report)"] = firsts;
            if (!saves.empty())
                ms["(write end)"] = saves;
            if (!free.empty())
                ms["(window free)"] = free;
            if (!painted.empty())
                ms["(painted)"] = painted;
            for (const auto &entry : ms) {
                const double med = percentile(entry.second, 0.5), p99 = percentile(entry.second, 0.99);
                std::printf("round %d %s %-14s median_ms %.1f p99_ms %.1f (%zu switches)\n", round + 1, way,
                            entry.first.c_str(), med, p99, entry.second.size());
                const std::string name = std::string(way) + " " + entry.first;
                roundMedians[name].push_back(med);
                roundP99s[name].push_back(p99);
            }
        }
    }
    std::printf("reference: a bare %dx%d window repainted whole, update() to the frame on the screen, median_ms %.2f\n",
                window->width(), window->height(), reference);
    std::printf("median of rounds:\n");
    for (const auto &entry : roundMedians) {
        const double med = percentile(entry.second, 0.5);
        std::printf("  %-18s median_ms %.1f p99_ms %.1f", entry.first.c_str(), med,
                    percentile(roundP99s[entry.first], 0.5));
        if (entry.first == "row (painted)" && reference > 0)
            std::printf(" (%.1fx the reference)", med / reference);
        std::printf("\n");
    }
    delete window;
    hidemu::unplugAll();
    return 0;
}
