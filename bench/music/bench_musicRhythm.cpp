// Benchmarks of the music input (not run by ctest):
//   BM_Spectrum: one 4096-point spectrum as the GUI thread computes it per
//     analysed buffer: window, transform and the 2047 logarithms (target
//     under 0.5 ms);
//   BM_Transform: the transform alone, for comparison;
//   BM_BandsAndBars: one spectrum reduced to 11 band levels and drawn as
//     bars on 104 keys (the engine's share per analysed buffer);
//   BM_MusicFrame: one frame of the fade over the 132 cells;
//   BM_CaptureThreadCpu: the capture thread's CPU while a 440 Hz tone plays
//     into a private PulseAudio daemon, as a share of one core (target under
//     1 %), found by its name: `capture_cpu_pct` from the per-thread CPU
//     reader (clock ticks), `capture_cpu_pct_ns` from the thread's scheduler
//     statistics (nanoseconds), `capture_runs_per_s` how often it was
//     scheduled; the program's path, and the PulseAudio layer alone for
//     comparison;
//   BM_StartStopWaits: how long the GUI thread waits in startCapture(), the
//     watch's default-output query and stopCapture(), with an answering and
//     with a frozen server (targets: each under 100 ms).
// Run: build/bin/bench_musicRhythm --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "lighting/engine/lightDealMain.h"
#include "lighting/music/DSoundCardAudioCapture.h"
#include "lighting/music/FFTRealWrapper.h"
#include "lighting/music/SpectrumAnalyser.h"
#include "platform/pulseLoopbackCapture.h"
#include "tests/common/privatePulseServer.h"
#include "tools/threadcpu/threadCpu.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <cmath>
#include <random>
#include <unistd.h>

namespace {

QByteArray tonePcm()
{
    QByteArray pcm(16384, '\0');
    auto *p = reinterpret_cast<uchar *>(pcm.data());
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> noise(-300, 300);
    for (int n = 0; n < 4096; ++n) {
        const int v = int(8000 * std::sin(2 * M_PI * 440.0 * n / 44100.0)) + noise(rng);
        qToLittleEndian<qint16>(qint16(v), p + 4 * n);
        qToLittleEndian<qint16>(qint16(v), p + 4 * n + 2);
    }
    return pcm;
}

void BM_Spectrum(benchmark::State &state)
{
    SpectrumAnalyserThread worker;
    const QByteArray pcm = tonePcm();
    double sink = 0;
    QObject::connect(&worker, &SpectrumAnalyserThread::calculationComplete,
                     [&](const FrequencySpectrum &s) { sink += s[41].amplitude; });
    for (auto _ : state)
        worker.calculateSpectrum(pcm, 44100, 4);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_Spectrum)->Unit(benchmark::kMicrosecond);

void BM_Transform(benchmark::State &state)
{
    FFTRealWrapper fft;
    std::vector<float> in(4096), out(4096);
    for (int i = 0; i < 4096; ++i)
        in[i] = float(std::sin(i * 0.1));
    for (auto _ : state) {
        fft.calculateFFT(out.data(), in.data());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Transform)->Unit(benchmark::kMicrosecond);

// A music engine on 104 keys with 11 bands, switched on, no audio input.
void setUpMusicEngine(lightDealMain &engine, bool tickers)
{
    engine.setSpeedAndBrightnessMax(4, 4, 4, 4);
    engine.setLayoutKeyCount(104);
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    if (tickers)
        engine.setKeyboardLightData(0, 100, 4, 2, 255, 0, 0, 0, 0, 0, 2, 1, 0, 0);
    else
        engine.storeKeyboardLightData(0, 100, 4, 2, 255, 0, 0, 0, 0, 0, 2, 1, 0, 0);
    engine.initKeyboardLightMode();
    engine.setMusicalRhythmEnabled(true);
}

void BM_BandsAndBars(benchmark::State &state)
{
    SpectrumAnalyserThread worker;
    FrequencySpectrum spectrum;
    QObject::connect(&worker, &SpectrumAnalyserThread::calculationComplete,
                     [&](const FrequencySpectrum &s) { spectrum = s; });
    worker.calculateSpectrum(tonePcm(), 44100, 4);
    lightDealMain engine;
    setUpMusicEngine(engine, false);
    for (auto _ : state)
        engine.onSpectrumChanged(spectrum);
    benchmark::DoNotOptimize(engine.keyStateAt(5, 10).level);
}
BENCHMARK(BM_BandsAndBars)->Unit(benchmark::kMicrosecond);

void BM_MusicFrame(benchmark::State &state)
{
    lightDealMain engine;
    setUpMusicEngine(engine, true);
    FrequencySpectrum spectrum(4096);
    for (int i = 2; i <= 2048; ++i) {
        spectrum[i].frequency = 44100.0 * i / 4096;
        spectrum[i].amplitude = (i % 7) / 7.0;
    }
    int n = 0;
    for (auto _ : state) {
        if (++n % 40 == 0)
            engine.onSpectrumChanged(spectrum); // relight now and then, as the analyses do
        engine.onDviceUpdateAllKeyColor();
    }
    engine.stopAllThreads();
    benchmark::DoNotOptimize(engine.keyColor(5, 10));
}
BENCHMARK(BM_MusicFrame)->Unit(benchmark::kMicrosecond);

// Share of one core of this process's thread called `name` between two
// snapshots of the per-thread CPU reader; -1 when there is none.
double threadShare(const std::vector<threadcpu::ThreadTimes> &before,
                   const std::vector<threadcpu::ThreadTimes> &after, double seconds, const char *name)
{
    for (const threadcpu::ThreadShare &s : threadcpu::shares(before, after, seconds))
        if (s.name == name)
            return s.percent;
    return -1;
}

// A per-thread figure of this process's thread called `name`, -1 when none:
// the CPU time in ns (schedstat), or its context switches (voluntary plus
// involuntary: how often it ran).
struct threadFigures
{
    int64_t cpuNs = -1;
    int64_t switches = -1;
};

threadFigures threadFiguresOf(const char *name)
{
    threadFigures f;
    for (const QString &t : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm("/proc/self/task/" + t + "/comm");
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name)
            continue;
        QFile stat("/proc/self/task/" + t + "/schedstat");
        if (stat.open(QIODevice::ReadOnly))
            f.cpuNs = stat.readAll().split(' ').value(0).toLongLong();
        QFile status("/proc/self/task/" + t + "/status");
        if (status.open(QIODevice::ReadOnly)) {
            f.switches = 0;
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.contains("ctxt_switches:"))
                    f.switches += line.split(':').value(1).trimmed().toLongLong();
        }
        break;
    }
    return f;
}

// The capture as the benchmark drives it: the program's path
// (DSoundCardAudioCapture, the packets of each read queued to this thread
// as one QByteArray) or
// the PulseAudio layer alone with a handler that only counts.
class captureUnderTest
{
public:
    explicit captureUnderTest(bool programPath)
    {
        if (programPath) {
            m_capture.reset(new DSoundCardAudioCapture);
            QObject::connect(m_capture.get(), &DSoundCardAudioCapture::sigSendCaptureAudioData, &m_receiver,
                             [this](const QByteArray &packets) {
                                 // The packets of one read come together.
                                 m_packets += packets.size() / DSoundCardAudioCapture::packetBytes;
                             });
        } else {
            m_layer.reset(new pulseLoopbackCapture);
            m_layer->setPacketHandler([this](const char *, int) { ++m_packets; });
        }
    }
    ~captureUnderTest() { stop(); }
    bool start()
    {
        if (m_capture)
            return m_capture->startCapture() == 0;
        return m_layer->start(DSoundCardAudioCapture::serverDeadlineMs, DSoundCardAudioCapture::connectTimeoutMs);
    }
    void stop()
    {
        if (m_capture)
            m_capture->stopCapture();
        if (m_layer)
            m_layer->stop();
    }
    int packets() const { return m_packets.load(); }

private:
    QObject m_receiver;
    std::unique_ptr<DSoundCardAudioCapture> m_capture;
    std::unique_ptr<pulseLoopbackCapture> m_layer;
    std::atomic<int> m_packets{0};
};

void BM_CaptureThreadCpu(benchmark::State &state)
{
    privatePulseServer server;
    server.setSharedMemory(state.range(1) != 0);
    if (!server.start({{"bench_sink", {}}})) {
        state.SkipWithError(qPrintable("no private PulseAudio server: " + server.error()));
        return;
    }
    qputenv("PULSE_SERVER", server.serverAddress());
    pulseTestClient client(server.serverAddress());
    if (!client.playTone(440.0, 0.25)) {
        state.SkipWithError("cannot play the tone");
        return;
    }
    captureUnderTest capture(state.range(2) != 0);
    if (!capture.start()) {
        state.SkipWithError("capture does not start");
        return;
    }
    // The null sink's first block can take two seconds: wait for packets.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] { if (capture.packets() >= 20) loop.quit(); });
    poll.start(10);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    poll.stop();

    const int seconds = int(state.range(0));
    for (auto _ : state) {
        const auto s0 = threadcpu::snapshot(getpid());
        const threadFigures f0 = threadFiguresOf(pulseLoopbackCapture::threadName);
        const int p0 = capture.packets();
        const auto t0 = std::chrono::steady_clock::now();
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double wall = std::chrono::duration<double, std::nano>(
                std::chrono::steady_clock::now() - t0).count();
        const threadFigures f1 = threadFiguresOf(pulseLoopbackCapture::threadName);
        const auto s1 = threadcpu::snapshot(getpid());
        state.counters["capture_cpu_pct"] = threadShare(s0, s1, wall / 1e9, pulseLoopbackCapture::threadName);
        state.counters["capture_cpu_pct_ns"] =
                f0.cpuNs < 0 || f1.cpuNs < 0 ? -1.0 : 100.0 * double(f1.cpuNs - f0.cpuNs) / wall;
        state.counters["capture_runs_per_s"] =
                f0.switches < 0 || f1.switches < 0 ? -1.0 : double(f1.switches - f0.switches) * 1e9 / wall;
        state.counters["packets_per_s"] = (capture.packets() - p0) * 1e9 / wall;
    }
    capture.stop();
    qunsetenv("PULSE_SERVER");
}
// Args: seconds per reading; shared memory (1, as desktops run) or not (0);
// the program's path (1) or the PulseAudio layer alone (0).
BENCHMARK(BM_CaptureThreadCpu)
        ->ArgNames({"s", "shm", "program"})
        ->Args({5, 1, 1})->Args({5, 0, 1})->Args({5, 1, 0})
        ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

double msBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double medianOf(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double maxOf(const std::vector<double> &v)
{
    return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}

// What the GUI thread waits for: startCapture() until the stream records,
// defaultOutputName() (the watch's query), stopCapture() until the capture
// thread is joined; 20 cycles per reading, median and largest. With
// `frozen`, the same against a server that accepts the socket and then
// stops answering (SIGSTOP): the query and a start end at their deadline,
// the stop joins at once.
void BM_StartStopWaits(benchmark::State &state)
{
    const bool frozen = state.range(0) != 0;
    privatePulseServer server;
    if (!server.start({{"bench_sink", {}}})) {
        state.SkipWithError(qPrintable("no private PulseAudio server: " + server.error()));
        return;
    }
    qputenv("PULSE_SERVER", server.serverAddress());
    DSoundCardAudioCapture capture;
    QLoggingCategory::setFilterRules(QStringLiteral("zelvik.audio.capture.warning=false"));
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        std::vector<double> start, query, stop;
        for (int i = 0; i < 20; ++i) {
            if (frozen) {
                // Recording, then the server stops answering.
                capture.startCapture();
                server.freeze();
                auto t0 = Clock::now();
                capture.defaultOutputName();
                auto t1 = Clock::now();
                capture.stopCapture();
                auto t2 = Clock::now();
                capture.startCapture();
                auto t3 = Clock::now();
                capture.stopCapture();
                server.resume();
                query.push_back(msBetween(t0, t1));
                stop.push_back(msBetween(t1, t2));
                start.push_back(msBetween(t2, t3));
            } else {
                auto t0 = Clock::now();
                const int started = capture.startCapture();
                auto t1 = Clock::now();
                capture.defaultOutputName();
                auto t2 = Clock::now();
                capture.stopCapture();
                auto t3 = Clock::now();
                if (started != 0) {
                    state.SkipWithError("capture does not start");
                    return;
                }
                start.push_back(msBetween(t0, t1));
                query.push_back(msBetween(t1, t2));
                stop.push_back(msBetween(t2, t3));
            }
        }
        state.counters["start_ms"] = medianOf(start);
        state.counters["start_max_ms"] = maxOf(start);
        state.counters["query_ms"] = medianOf(query);
        state.counters["query_max_ms"] = maxOf(query);
        state.counters["stop_ms"] = medianOf(stop);
        state.counters["stop_max_ms"] = maxOf(stop);
    }
    QLoggingCategory::setFilterRules(QString());
    qunsetenv("PULSE_SERVER");
}
// Arg: a frozen server (1) or an answering one (0).
BENCHMARK(BM_StartStopWaits)->ArgName("frozen")->Arg(0)->Arg(1)
        ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
