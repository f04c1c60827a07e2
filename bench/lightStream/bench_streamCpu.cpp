// CPU of the colour stream as the tray program runs it: the keyboard link and
// HID worker on an emulated KBD70, the keyboard engine computing full-colour
// Wave at the top speed, synchronisation on, no window (hidden to the tray:
// nothing is painted). Prints, per run and as the median of the runs, the
// whole process's share of one core, each thread's, and the emulated
// device's own decoding time (it runs inside hid_write on the worker's writer
// thread), so that the program's share is the process's minus the device's.
// The emulated keyboard takes each report at once: USB's floor of 1 ms per
// report written (a real keyboard's interrupt endpoint) is left out, which
// the output says. The writer waits that time blocked, off the CPU, so the
// CPU figures stand; the frames a second are those of an instant device.
//
//   build/bin/bench_streamCpu [seconds=30] [runs=3]

#include "tests/device/link/linkTestFixture.h"

#include "device/MainHidInterFace.h"
#include "lighting/engine/lightDealMain.h"
#include "tools/threadcpu/threadCpu.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace {

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double secondsNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    DDataManager::getInstance()->setHidSupportList(emuFixture::supportList());
    linkFixture::openedLink k;
    if (!k.open("KBD70")) {
        std::fprintf(stderr, "cannot open the emulated KBD70\n");
        return 1;
    }
    MainHidInterFace *hid = k.link->getMainHidInterFace();
    lightDealMain engine;
    engine.setDeviceName(QStringLiteral("KBD70"));
    engine.setLayoutKeyCount(98);
    engine.setSpeedAndBrightnessMax(4, 4, 4, 4);
    engine.setShowOnScreen(false);
    k.link->setLightDealMain(&engine);
    engine.setHidInterface(hid);
    // Full-colour Wave at the top speed (8 ms frames).
    engine.setKeyboardLightData(0, 2, 4, 4, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0);
    // Synchronisation on, as the device page switches it.
    engine.clearLed_WaveFullColor_TabSaveUpdateAll();
    hid->setLightStreamEnabled(true);
    engine.setLightSynchronize(true);
    engine.setSendThreadRunning(true);
    waitMs(3000);

    std::printf("emulated KBD70: USB's floor of 1 ms per report written is left out (each report is taken at "
                "once; a real keyboard's writer waits at least 10 ms a frame of 10 reports, blocked, off the CPU)\n");
    std::vector<double> process, device, program;
    std::map<std::string, std::vector<double>> byName;
    for (int run = 1; run <= runs; ++run) {
        const auto before = threadcpu::snapshot(getpid());
        const int64_t ticksBefore = threadcpu::processTicks(getpid());
        const hidemu::LightState l0 = hidemu::lightState(k.id);
        const double t0 = secondsNow();
        waitMs(seconds * 1000);
        const double elapsed = secondsNow() - t0;
        const auto after = threadcpu::snapshot(getpid());
        const int64_t ticksAfter = threadcpu::processTicks(getpid());
        const hidemu::LightState l1 = hidemu::lightState(k.id);
        const double p = 100.0 * double(ticksAfter - ticksBefore) / double(threadcpu::ticksPerSecond()) / elapsed;
        const double d = 100.0 * double(l1.decodeNs - l0.decodeNs) / 1e9 / elapsed;
        process.push_back(p);
        device.push_back(d);
        program.push_back(p - d);
        std::printf("run %d: %.1f s, process %.2f %%, emulated device's decoding %.3f %%, program %.2f %%; "
                    "%llu whole frames (%.1f/s), %llu torn\n",
                    run, elapsed, p, d, p - d, static_cast<unsigned long long>(l1.framesWhole - l0.framesWhole),
                    double(l1.framesWhole - l0.framesWhole) / elapsed,
                    static_cast<unsigned long long>(l1.keyFramesTorn + l1.sideFramesTorn));
        std::map<std::string, double> sums;
        double runSum = 0;
        std::printf("  %8s %8s  %7s  thread\n", "ticks", "on CPU", "tid");
        for (const auto &s : threadcpu::shares(before, after, elapsed)) {
            if (s.percent >= 0.01 || s.runPercent >= 0.01)
                std::printf("  %6.2f %% %6.3f %%  %7d  %s\n", s.percent, s.runPercent, s.tid, s.name.c_str());
            sums[s.name] += s.percent;
            runSum += std::max(0.0, s.runPercent);
        }
        std::printf("  threads' time on a CPU (schedstat): %.2f %%\n", runSum);
        for (const auto &e : sums)
            byName[e.first].push_back(e.second);
        std::fflush(stdout);
    }
    std::printf("median of %d runs of %d s: process %.2f %% of one core, emulated device %.3f %%, program %.2f %%\n",
                runs, seconds, threadcpu::median(process), threadcpu::median(device), threadcpu::median(program));
    for (auto &e : byName) {
        e.second.resize(process.size(), 0.0);
        const double m = threadcpu::median(e.second);
        if (m >= 0.01)
            std::printf("  %6.2f %%  %s\n", m, e.first.c_str());
    }
    engine.setSendThreadRunning(false);
    engine.setLightSynchronize(false);
    engine.stopAllThreads();
    return 0;
}
