// The colour stream against a slow keyboard: the keyboard link and HID
// worker on an emulated KBD70 whose every write takes a while (5 ms by
// default, so a frame of 10 reports takes 50 ms against offers every 30 ms),
// the keyboard engine streaming full-colour Wave at the top speed, nothing
// painted. Prints, per run and as medians over the runs, the frames offered,
// accepted and dropped, torn frames (the device's count; must be 0), the
// most frames ever queued (must be 1: the new one, behind at most the last
// report of the one before inside hid_write), and the lag from a frame being built
// to its last report written (the report's arrival at the device plus the
// write's own time), median, 99th percentile and maximum.
//
//   build/bin/bench_streamLag [seconds=10] [runs=3] [writeMicroseconds=5000]

#include "bench/common/percentile.h"
#include "tests/device/link/linkTestFixture.h"

#include "device/MainHidInterFace.h"
#include "lighting/engine/lightDealMain.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int64_t steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Stands between the engine and the worker: notes when each frame the worker
// accepted was built.
class timingSink : public QObject, public lightStreamSink
{
public:
    explicit timingSink(MainHidInterFace *hid) : m_hid(hid) {}
    int offerKeyboardColourFrame(const uint8_t *keyRgb, const uint8_t *sideRgb) override
    {
        const int64_t built = steadyNs();
        const int result = m_hid->offerKeyboardColourFrame(keyRgb, sideRgb);
        ++offered;
        if (result == 0)
            acceptedAt.push_back(built);
        return result;
    }
    int offerMouseColourFrame(const uint8_t *rgb) override { return m_hid->offerMouseColourFrame(rgb); }
    int queueLightSync(bool on) override { return m_hid->queueLightSync(on); }

    int offered = 0;
    std::vector<int64_t> acceptedAt;

private:
    MainHidInterFace *m_hid;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    const int writeUs = argc > 3 ? std::max(0, atoi(argv[3])) : 5000;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    DDataManager::getInstance()->setHidSupportList(emuFixture::supportList());
    linkFixture::openedLink k;
    if (!k.open("KBD70")) {
        std::fprintf(stderr, "cannot open the emulated KBD70\n");
        return 1;
    }
    MainHidInterFace *hid = k.link->getMainHidInterFace();
    timingSink sink(hid);
    lightDealMain engine;
    engine.setDeviceName(QStringLiteral("KBD70"));
    engine.setLayoutKeyCount(98);
    engine.setSpeedAndBrightnessMax(4, 4, 4, 4);
    engine.setShowOnScreen(false);
    k.link->setLightDealMain(&engine);
    engine.setHidInterface(&sink);
    engine.setKeyboardLightData(0, 2, 4, 4, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0);
    waitMs(1000);   // the handshake and serial-number answers go first
    hidemu::setFault(k.id, hidemu::Fault::SlowWrites, writeUs);
    hid->setLightStreamEnabled(true);
    engine.setLightSynchronize(true);

    std::vector<double> medians, p99s, maxima, acceptedShares;
    uint64_t tornTotal = 0;
    int worstQueued = 0;
    for (int run = 1; run <= runs; ++run) {
        // Each run streams from an empty queue and ends with the stream
        // stopped and its last frame written, so offers and reports match.
        hidemu::clearReceived(k.id);
        const hidemu::LightState l0 = hidemu::lightState(k.id);
        sink.acceptedAt.clear();
        const int offeredBefore = sink.offered;
        engine.setSendThreadRunning(true);
        waitMs(seconds * 1000);
        engine.setSendThreadRunning(false);
        waitMs(300 + 10 * writeUs / 1000);
        const hidemu::LightState l1 = hidemu::lightState(k.id);
        std::vector<hidemu::ReceivedReport> written;
        for (const hidemu::ReceivedReport &r : hidemu::received(k.id))
            if (r.data.size() > 1 && r.data[1] == HID_CMD_COLOUR_STREAM)
                written.push_back(r);
        const size_t frames = std::min(sink.acceptedAt.size(), written.size() / 10);
        const size_t firstOffer = 0;
        const size_t firstReport = 0;
        std::vector<double> lags;
        int queuedMost = 0;
        for (size_t f = 0; f < frames; ++f) {
            const int64_t built = sink.acceptedAt[firstOffer + f];
            const int64_t done = written[firstReport + f * 10 + 9].steadyNs + int64_t(writeUs) * 1000;
            lags.push_back(double(done - built) / 1e6);
            // Frames queued when this one was accepted, itself included: those
            // whose last report had not yet reached hid_write.
            int queued = 0;
            for (size_t g = 0; g <= f; ++g)
                if (written[firstReport + g * 10 + 9].steadyNs > built)
                    ++queued;
            queuedMost = std::max(queuedMost, queued);
        }
        const int offered = sink.offered - offeredBefore;
        const uint64_t torn = (l1.keyFramesTorn + l1.sideFramesTorn) - (l0.keyFramesTorn + l0.sideFramesTorn);
        tornTotal += torn;
        worstQueued = std::max(worstQueued, queuedMost);
        const double median = percentile(lags, 0.50), p99 = percentile(lags, 0.99),
                     most = lags.empty() ? 0 : *std::max_element(lags.begin(), lags.end());
        medians.push_back(median);
        p99s.push_back(p99);
        maxima.push_back(most);
        acceptedShares.push_back(offered ? 100.0 * double(sink.acceptedAt.size()) / offered : 0);
        if (written.size() != sink.acceptedAt.size() * 10)
            std::printf("run %d: %zu reports written for %zu frames accepted\n", run, written.size(),
                        sink.acceptedAt.size());
        std::printf("run %d: %d frames offered, %zu accepted (%.0f %%), %zu matched to their reports, "
                    "%llu torn, at most %d queued; lag built to written: median %.1f ms, p99 %.1f ms, max %.1f ms\n",
                    run, offered, sink.acceptedAt.size(), acceptedShares.back(), frames,
                    static_cast<unsigned long long>(torn), queuedMost, median, p99, most);
        std::fflush(stdout);
    }
    std::printf("median of %d runs of %d s, writes of %d us: lag median %.1f ms, p99 %.1f ms, max %.1f ms "
                "(three frames: 90 ms); %.0f %% of the frames accepted; %llu torn; at most %d frame(s) queued\n",
                runs, seconds, writeUs, percentile(medians, 0.50), percentile(p99s, 0.50), percentile(maxima, 0.50),
                percentile(acceptedShares, 0.50), static_cast<unsigned long long>(tornTotal), worstQueued);
    engine.setSendThreadRunning(false);
    engine.setLightSynchronize(false);
    engine.stopAllThreads();
    return 0;
}
