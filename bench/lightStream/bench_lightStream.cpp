// Frame costs of the side strip and the mouse, and of building and offering
// one colour-stream frame to the HID worker (emulated KBD70, writer not
// started, so every offer is accepted and the queue is emptied between
// iterations outside the timing). Run with --benchmark_repetitions=5
// --benchmark_report_aggregates_only=true and quote the medians. The offer
// only queues the reports: USB's floor of 1 ms per report written (about
// 10 ms a keyboard frame on a real keyboard) is left out, as the output says.

#include "device/MainHidInterFace.h"
#include "core/DDataManager.h"
#include "emu/hidEmulator.h"
#include "platform/hidPathLayer.h"
#include "lighting/engine/lightDealMain.h"
#include "lighting/engine/mouseLightDealMain.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

struct lightSideTestAccess
{
    static void setSideRunning(lightDealMain &e, bool on) { e.sideEffectRunning = on; }
};

namespace {

class dot : public lightPaintTarget
{
public:
    void setColor(const QColor &c) override { m_colour = c; }
    QColor getColor() const override { return m_colour; }

private:
    QColor m_colour;
};

// A side frame of 60 dots: every side effect in single and full colour.
void BM_sideFrame60(benchmark::State &state)
{
    const int type = int(state.range(0));
    const int modeType = int(state.range(1));
    lightDealMain engine;
    engine.setDeviceName(QStringLiteral("KBD81"));
    engine.setSpeedAndBrightnessMax(4, 4, 4, 4);
    std::vector<dot> dots(60);
    QList<lightPaintTarget *> list;
    for (dot &d : dots)
        list << &d;
    engine.setSideLedButtons(list);
    engine.setSideLightEnabled(true);
    engine.storeSideLightData(1, type, 2, 4, 255, 0, 0, 0, 0, 40, 1, modeType, 0, 0);
    engine.initSideLightMode();
    lightSideTestAccess::setSideRunning(engine, true);
    for (auto _ : state)
        engine.onDviceUpdateAllSideLightColor();
    state.SetLabel(QStringLiteral("side type %1, %2").arg(type).arg(modeType ? "full colour" : "single colour").toStdString());
}
BENCHMARK(BM_sideFrame60)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);

// A mouse frame: the ring, scroll-wheel and logo frames plus the output bytes.
void BM_mouseFrame(benchmark::State &state)
{
    const int ring = int(state.range(0));
    mouseLightDealMain engine;
    engine.setSpeedAndBrightnessMax(4, 3, 4, 3, 4, 3);
    engine.setDpiColorList({Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan}, 1);
    std::vector<dot> dots(18);
    QList<lightPaintTarget *> list;
    for (dot &d : dots)
        list << &d;
    engine.setLedButtons(list);
    engine.setScrollLightData(0, 2, 1, 2, 0, 255, 0, 0, 0, 0, 0, 1, 0, 0);
    engine.setLogoLightData(0, 1, 1, 2, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0);
    engine.setAroundLightData(0, ring, 1, 2, 255, 0, 0, 0, 0, 40, 0, 1, 0, 0);
    uint8_t bytes[54];
    for (auto _ : state) {
        engine.onDviceUpdateMouseAroundColor();
        engine.onDviceUpdateMouseScrollColor();
        engine.onDviceUpdateMouseLogoColor();
        engine.outputBytes(bytes);
        benchmark::DoNotOptimize(bytes);
    }
    engine.stopAllThreads();
    state.SetLabel("ring type " + std::to_string(ring));
}
BENCHMARK(BM_mouseFrame)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// Building and offering one keyboard frame (10 reports) to the worker.
void BM_streamFrameOffer(benchmark::State &state)
{
    DDataManager::getInstance();
    const int id = hidemu::plug("KBD70");
    QString path;
    for (const hidInterfaceEntry &e : hidPathLayer::enumerate())
        if (hidPathLayer::nodeFromPath(e.path) == QString::fromStdString(hidemu::commandNode(id)))
            path = e.path;
    auto hid = std::make_unique<MainHidInterFace>(1, QStringLiteral("KBD70"));
    if (path.isEmpty() || hid->hidOpenPath(0, 0, path) != 0) {
        state.SkipWithError("cannot open the emulated KBD70");
        return;
    }
    hid->setLightStreamEnabled(true);
    lightDealMain engine;
    engine.setDeviceName(QStringLiteral("KBD70"));
    engine.setHidInterface(hid.get());
    engine.setKeyboardLightData(0, 2, 4, 4, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0);
    engine.stopFrameThreads();
    for (auto _ : state) {
        engine.sendKeyboardColorFrame();
        state.PauseTiming();
        hid->clearLightQueue();
        state.ResumeTiming();
    }
    hid->hidClose();
    hidemu::unplug(id);
}
BENCHMARK(BM_streamFrameOffer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("usb_floor",
                                "left out: the frames are only queued; a real keyboard takes a report at most "
                                "every 1 ms, about 10 ms for a keyboard frame of 10 reports");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
