// Speed of the XML store on a realistic profile file: 10 profiles, each with
// every light effect stored, five custom lights of 132 keys, 100 key bindings
// and 20 bound macros of 40 events (about 2 MB).
//
//   build/bin/bench_xmlInterface
//
// prints, per benchmark, the median (and mean, spread) of five repetitions;
// the read benchmarks add the 50th and 99th percentile of single calls in
// microseconds (p50_us, p99_us).

#include "bench/common/realisticProfile.h"
#include "core/xmlInterface.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Times xmlInterface reads and writes on one profile file, which writeRealisticProfile builds in a
// temporary folder the first time fixture() is called and which every later benchmark in the
// process shares, writes included. Read benchmarks go through timedLoop, which times each call on
// its own and adds p50 and p99 counters beside the library's totals. The uncached read clears the
// store's cache before every call. The two custom-light writes compare one whole replacement with
// a clear followed by 132 separate adds.
struct Fixture
{
    // Declared first, so the folder exists before the constructor writes into it; it is destroyed
    // last, removing the file when the static fixture goes at exit.
    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;

    Fixture()
    {
        path = QFile::encodeName(dir.filePath(QStringLiteral("zelvikProFile.xml")));
        writeRealisticProfile(path.constData());
    }
};

Fixture &fixture()
{
    // Built on the first call only, so the file is written outside every timed loop; later
    // benchmarks see it as earlier writes left it.
    static Fixture f;
    return f;
}

// Times every call as well, for the percentiles of single calls.
template<typename Call>
void timedLoop(benchmark::State &state, Call call)
{
    std::vector<double> micros;
    // Room for 65,536 samples is reserved up front so the timed loop never reallocates; later
    // iterations still run but are not sampled.
    micros.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        call();
        const auto end = std::chrono::steady_clock::now();
        if (micros.size() < micros.capacity())
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    // With 1,000 samples, p50 is index 500 and p99 is index 990 of the sorted times.
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void BM_fileSize(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(QFileInfo(QFile::decodeName(f.path)).size());
    state.counters["bytes"] = QFileInfo(QFile::decodeName(f.path)).size();
}

void BM_readKeyBinding(benchmark::State &state)
{
    Fixture &f = fixture();
    timedLoop(state, [&] {
        keyFunctionInfo info;
        f.xml.readKeyBinding(f.path.constData(), "10", "103", &info);
        benchmark::DoNotOptimize(info.Value[0]);
    });
}

void BM_readKeyBinding_uncached(benchmark::State &state)
{
    Fixture &f = fixture();
    timedLoop(state, [&] {
        // The cache drop and the whole re-read of the file are inside every sample, hence
        // milliseconds as its unit.
        f.xml.clearCache();
        keyFunctionInfo info;
        f.xml.readKeyBinding(f.path.constData(), "10", "103", &info);
        benchmark::DoNotOptimize(info.Value[0]);
    });
}

void BM_readFunctionSetting(benchmark::State &state)
{
    Fixture &f = fixture();
    timedLoop(state, [&] {
        functionSettingInfo info;
        f.xml.readFunctionSetting(f.path.constData(), "10", &info);
        benchmark::DoNotOptimize(info.feature4[0]);
    });
}

void BM_readBindMacroItems(benchmark::State &state)
{
    Fixture &f = fixture();
    timedLoop(state, [&] {
        QList<macroEventInfo> events;
        f.xml.readBindMacroItems(f.path.constData(), "10", "20", &events);
        benchmark::DoNotOptimize(events.size());
    });
}

// Key codes 4 to 135 and names K0 to K131 on 6 rows of 22 (key 30 sits at 1, 8); only red follows
// round, e.g. key 10 in round 3 gets 13, so each write stores new values.
QList<customLightKeyInfo> customKeys(int round)
{
    QList<customLightKeyInfo> keys;
    for (int k = 0; k < 132; ++k) {
        customLightKeyInfo key{};
        std::snprintf(key.keyCode, sizeof key.keyCode, "%d", 4 + k);
        std::snprintf(key.codeName, sizeof key.codeName, "K%d", k);
        key.indexX = k / 22;
        key.indexY = k % 22;
        key.colorR = (k + round) % 256;
        key.colorB = 255;
        key.transparentNum = 128;
        keys << key;
    }
    return keys;
}

// A whole custom light stored with one save.
void BM_writeCustomLight132(benchmark::State &state)
{
    Fixture &f = fixture();
    int round = 0;
    for (auto _ : state) {
        if (!f.xml.replaceCustomLightItems(f.path.constData(), "5", "2", customKeys(++round))) {
            state.SkipWithError("the custom light was not saved");
            break;
        }
    }
}

// The same with one call (and one save) per key, for comparison.
void BM_writeCustomLight132_perKey(benchmark::State &state)
{
    Fixture &f = fixture();
    int round = 0;
    for (auto _ : state) {
        const QList<customLightKeyInfo> keys = customKeys(++round);
        bool saved = f.xml.clearCustomLightItems(f.path.constData(), "5", "3");
        // The add comes before && saved, so every key is still written after one fails; saved ends
        // false if any of the 133 calls failed.
        for (const customLightKeyInfo &key : keys)
            saved = f.xml.addCustomLightItem(f.path.constData(), "5", "3", key) && saved;
        if (!saved) {
            state.SkipWithError("a key of the custom light was not saved");
            break;
        }
    }
}

} // namespace

// Registered first, so it runs before the writes below and reports the file's size as written.
BENCHMARK(BM_fileSize)->Iterations(1);
BENCHMARK(BM_readKeyBinding)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_readKeyBinding_uncached)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_readFunctionSetting)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_readBindMacroItems)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_writeCustomLight132)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
// Each iteration makes 133 saves of a file of about 2 MB, so three runs of one iteration are
// taken.
BENCHMARK(BM_writeCustomLight132_perKey)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
