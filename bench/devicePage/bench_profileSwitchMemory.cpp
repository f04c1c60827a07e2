// The program's memory across profile switches by key: an emulated KBD70
// whose profile file is the realistic one with its ten kinds of profile (see
// kBenchSwitchProfiles), shown in the main window, its F1 bound in every
// profile to a switch to the next one and pressed on the emulated keyboard
// again and again. Each switch is waited for (the page shows the profile,
// its light reports and the save of the profile file are done). Prints the
// process's anonymous resident memory (RssAnon: the heap and other private
// memory, the figure a leak moves) after the warm-up and every `step`
// switches, and its growth per switch over the measured switches.
//
// The emulated keyboard runs in the process and keeps a record of every
// report written to it (20,000 unless ZELVIK_HIDEMU_RECORD says otherwise,
// a few MB, about 1 KiB a switch until it is full): the benchmark keeps it
// at 100 reports unless told another length, so that what grows is the
// program's. With BENCH_NO_TEARDOWN set it ends at once after the figures,
// the window still open, so that heaptrack lists what the program still
// holds (two runs of different lengths compared with heaptrack_print --diff).
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_profileSwitchMemory [switches=1000] [warm-up=100] [step=200] [size=2M]

#include "bench/common/benchDevicePage.h"
#include "bench/common/processStatus.h"
#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("ZELVIK_HIDEMU_RECORD"))
        qputenv("ZELVIK_HIDEMU_RECORD", "100");
    benchWindowStart start(argc, argv, 1000, 1);
    QApplication &app = start.app();
    const int switches = start.samples();
    const int warmUp = argc > 2 ? std::max(0, atoi(argv[2])) : 100;
    const int step = argc > 3 ? std::max(1, atoi(argv[3])) : 200;
    const size_t size = argc > 4 ? parseProfileSize(argv[4]) : 2000000;
    if (!size) {
        std::fprintf(stderr, "bench_profileSwitchMemory: size is 20K, 200K, 2M or a number of bytes\n");
        return 2;
    }
    const realisticProfileShape shape = realisticShapeForSize(size);
    const char *serial = "ZLVBENCH0000000000000000000000MM";
    const QString folder =
        DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/KBD70/") + QLatin1String(serial);
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/zelvikProFile.xml"));
    if (!writeSwitchingProfiles(path, shape)) {
        std::fprintf(stderr, "bench_profileSwitchMemory: the profile file could not be prepared\n");
        return 1;
    }
    const int device = hidemu::plug("KBD70");
    hidemu::setSerialNumber(device, serial);
    DMainWidget *window = showDeviceWindow(app, "bench_profileSwitchMemory");
    if (!window)
        return 1;
    DDevicePage *page = window->devicePage();
    QElapsedTimer opening;
    opening.start();
    while (page->shownModel()->profileFilePath() != path && opening.elapsed() < 5000)
        app.processEvents(QEventLoop::AllEvents, 5);
    if (page->shownModel()->profileFilePath() != path) {
        std::fprintf(stderr, "bench_profileSwitchMemory: the emulated KBD70 did not load its profile file\n");
        return 1;
    }

    // A save of the profile file ended since the press.
    bool saved = false;
    QObject::connect(page->shownModel()->store(), &xmlInterface::sigFileWritten, &app,
                     [&](const QByteArray &file, bool) { saved = saved || file == path; });
    // One switch: F1 pressed and released, then the event loop runs until
    // the page shows the next profile, its save ended and the GUI thread had
    // nothing more to do for a while (its lights sent, the list refreshed).
    auto switchOnce = [&]() -> bool {
        const int target = page->shownModel()->currentProfileIndex() % shape.profiles + 1;
        saved = false;
        hidemu::press(device, kBenchSwitchKey);
        hidemu::release(device, kBenchSwitchKey);
        QElapsedTimer t;
        t.start();
        while ((page->shownModel()->currentProfileIndex() != target || !saved) && t.elapsed() < 5000)
            app.processEvents(QEventLoop::WaitForMoreEvents, 5);
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 30)
            app.processEvents(QEventLoop::WaitForMoreEvents, 5);
        return page->shownModel()->currentProfileIndex() == target;
    };

    for (int n = 0; n < warmUp; ++n) {
        if (!switchOnce()) {
            std::fprintf(stderr, "bench_profileSwitchMemory: warm-up switch %d did not happen\n", n + 1);
            return 1;
        }
    }
    const long base = processStatusKb("RssAnon");
    std::printf("profile file %zu bytes, %d profiles; the emulator's record %s reports; after %d warm-up switches: "
                "RssAnon %ld KiB\n",
                size_t(size), shape.profiles, qgetenv("ZELVIK_HIDEMU_RECORD").constData(), warmUp, base);
    for (int n = 1; n <= switches; ++n) {
        if (!switchOnce()) {
            std::fprintf(stderr, "bench_profileSwitchMemory: switch %d did not happen\n", n);
            return 1;
        }
        if (n % step == 0 || n == switches)
            std::printf("after %5d switches: RssAnon %ld KiB (%+ld KiB)\n", n, processStatusKb("RssAnon"),
                        processStatusKb("RssAnon") - base);
    }
    const long end = processStatusKb("RssAnon");
    std::printf("growth over %d switches: %+ld KiB, %.2f KiB a switch\n", switches, end - base,
                double(end - base) / switches);
    if (qEnvironmentVariableIsSet("BENCH_NO_TEARDOWN")) {
        std::fflush(stdout);
        _exit(0);
    }
    delete window;
    hidemu::unplugAll();
    return 0;
}
