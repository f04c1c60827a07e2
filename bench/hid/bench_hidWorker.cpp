// Benchmarks of the HID worker against an emulated keyboard (not run by ctest):
//   queue-to-write latency (a command report queued on the GUI thread until
//   the device has it, p50 and p99), the CPU per open device while one or
//   four keyboards are open and idle (the workers' threads and the GUI thread
//   apart), and full light batches offered every 30 ms.
// Run: build/bin/bench_hidWorker --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench/common/cpuTime.h"
#include "core/DDataManager.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportData.h"
#include "emu/hidEmulator.h"
#include "platform/hidPathLayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <chrono>
#include <random>
#include <thread>

namespace {

int64_t steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

QString commandPath(int id)
{
    const QString node = QString::fromStdString(hidemu::commandNode(id));
    for (const hidInterfaceEntry &e : hidPathLayer::enumerate())
        if (hidPathLayer::nodeFromPath(e.path) == node)
            return e.path;
    return QString();
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

struct OpenKeyboard
{
    int id = 0;
    MainHidInterFace *hid = nullptr;
    explicit OpenKeyboard(const char *workerName = "KBD61")
    {
        id = hidemu::plug("KBD61");
        hid = new MainHidInterFace(1, QString::fromLatin1(workerName));
        hid->hidOpenPath(0, 0, commandPath(id));
        hid->start();
    }
    ~OpenKeyboard()
    {
        hid->hidClose();
        delete hid;
        hidemu::unplug(id);
    }
};

void BM_QueueToWrite(benchmark::State &state)
{
    OpenKeyboard kbd;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> gap(50, 1000);
    std::vector<double> latencies;
    hidReportData report(0x07);
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(gap(rng)));   // let the worker pause
        const size_t before = hidemu::receivedCount(kbd.id);
        const int64_t t0 = steadyNs();
        kbd.hid->hidWriteData(report.bytes());
        while (hidemu::receivedCount(kbd.id) == before)
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        hidemu::ReceivedReport last;
        hidemu::lastReceived(kbd.id, &last);
        const double us = double(last.steadyNs - t0) / 1000.0;
        latencies.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    state.counters["p50_us"] = percentile(latencies, 0.50);
    state.counters["p99_us"] = percentile(latencies, 0.99);
    state.counters["max_us"] = percentile(latencies, 1.0);
}
BENCHMARK(BM_QueueToWrite)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// CPU per open, idle device: the threads other than the GUI thread (the
// workers) and the GUI thread, each divided by the number of devices. Args:
// devices; 1 runs the GUI event loop as the program does (whatever timers
// the worker starts there), 0 leaves the GUI thread asleep.
void BM_IdleCpuPerDevice(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bool eventLoop = state.range(1) != 0;
    std::vector<std::unique_ptr<OpenKeyboard>> keyboards;
    for (int i = 0; i < count; ++i)
        keyboards.emplace_back(new OpenKeyboard);
    // Let the serial-number inquiries and their replies pass.
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
    for (auto _ : state) {
        const double p0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID) / 1e3;
        const double m0 = cpuMs(CLOCK_THREAD_CPUTIME_ID) / 1e3;
        QElapsedTimer wall;
        wall.start();
        if (eventLoop) {
            QEventLoop loop;
            QTimer::singleShot(4000, &loop, &QEventLoop::quit);
            loop.exec();
        } else {
            std::this_thread::sleep_for(std::chrono::seconds(4));
        }
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        const double main = cpuMs(CLOCK_THREAD_CPUTIME_ID) / 1e3 - m0;
        const double all = cpuMs(CLOCK_PROCESS_CPUTIME_ID) / 1e3 - p0;
        state.counters["worker_cpu_pct"] = 100.0 * (all - main) / seconds / count;
        state.counters["gui_thread_cpu_pct"] = 100.0 * main / seconds / count;
        state.counters["both_cpu_pct"] = 100.0 * all / seconds / count;
    }
}
BENCHMARK(BM_IdleCpuPerDevice)
    ->ArgNames({"devices", "eventLoop"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({4, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A full batch (10 reports, 11 for the listed models) offered every 30 ms for
// 3 s: refused reports, frames that did not reach the device whole, and how
// long a batch takes to be written.
void BM_LightBatches(benchmark::State &state)
{
    const int batch = int(state.range(0));
    OpenKeyboard kbd(batch == 11 ? "KBD78" : "KBD61");
    kbd.hid->setLightStreamEnabled(true);
    const int frames = 100;
    for (auto _ : state) {
        int refused = 0;
        std::vector<double> writeMs;
        const size_t start = hidemu::receivedCount(kbd.id);
        auto next = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f) {
            std::this_thread::sleep_until(next);
            next += std::chrono::milliseconds(30);
            const size_t before = hidemu::receivedCount(kbd.id);
            const int64_t t0 = steadyNs();
            hidReportData light(0x0F);
            for (int i = 0; i < batch; ++i) {
                light[2] = uint8_t(i);
                if (kbd.hid->hidWriteLightData(light.bytes()) != 0)
                    ++refused;
            }
            while (hidemu::receivedCount(kbd.id) < before + size_t(batch)
                   && std::chrono::steady_clock::now() < next)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            hidemu::ReceivedReport last;
            hidemu::lastReceived(kbd.id, &last);
            writeMs.push_back(double(last.steadyNs - t0) / 1e6);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const size_t written = hidemu::receivedCount(kbd.id) - start;
        state.counters["refused_reports"] = refused;
        state.counters["dropped_frames"] = frames - int(written / size_t(batch));
        state.counters["batch_write_p50_ms"] = percentile(writeMs, 0.5);
        state.counters["batch_write_max_ms"] = percentile(writeMs, 1.0);
    }
}
BENCHMARK(BM_LightBatches)->Arg(10)->Arg(11)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
