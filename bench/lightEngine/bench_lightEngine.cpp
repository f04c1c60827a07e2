// Frame cost of the keyboard lighting engine: every key effect over all 132
// cells, in both colour modes, dimmed (every key darkened too) and at full
// brightness (as the colour stream usually runs), with the wave slots kept
// full where an effect uses them, and the seeding of each effect separately.
// Heap allocations are counted by wrapping malloc and its kin: a frame must
// make none.
//
//   build/bin/bench_lightEngine --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "lighting/engine/lightDealMain.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include <QString>

namespace {
std::atomic<long long> g_allocations{0};
}

// Every heap allocation of the process goes through these: operator new,
// Qt's own containers and strings (which call malloc directly) alike.
extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void *__libc_memalign(std::size_t, std::size_t);

void *malloc(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void *calloc(std::size_t n, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
void *realloc(void *p, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void *memalign(std::size_t alignment, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
void *aligned_alloc(std::size_t alignment, std::size_t size)
{
    return memalign(alignment, size);
}
int posix_memalign(void **out, std::size_t alignment, std::size_t size)
{
    void *p = memalign(alignment, size);
    if (!p)
        return 12; // ENOMEM
    *out = p;
    return 0;
}
}

// The engine's seeding and frame routines, reached the way its tests reach
// them: without tickers, by calling the frame slot directly.
struct lightEngineTestAccess
{
    static void setKeyRunning(lightDealMain &e, bool on) { e.keyEffectRunning = on; }
};

namespace {

struct effectCase
{
    int type;
    bool ring; // Ripple on a ring chip
    const char *name;
};

const effectCase kEffects[] = {
    {0, false, "Static"},        {1, false, "Breath"},      {2, false, "Wave"},
    {3, false, "Neon"},          {4, false, "Radar"},       {5, false, "Snack"},
    {6, false, "Reactive"},      {7, false, "Aurora"},      {8, false, "RippleColumns"},
    {8, true, "RippleRing"},     {9, false, "Twinkle"},     {10, false, "Custom"},
    {11, false, "Cross"},        {12, false, "SpeedRespond"}, {14, false, "AutoRipple"},
    {15, false, "Striation"},    {16, false, "Fireworks"},
};

bool usesWaveSlots(int type)
{
    return type == 7 || type == 8 || type == 16;
}

bool reactsToPresses(int type)
{
    return type == 6 || type == 11 || type == 12;
}

// brightness 2 of 4 darkens every key; 4 leaves the colours alone.
void applyEffect(lightDealMain &e, const effectCase &c, int modeType, int brightness = 2)
{
    e.setModelFlag(c.ring ? QStringLiteral("M252") : QStringLiteral("N76E"));
    e.storeKeyboardLightData(0, c.type, brightness, 4, 255, 64, 0, 0, 0, 40, 2, modeType, 1, 0);
    e.initKeyboardLightMode();
    lightEngineTestAccess::setKeyRunning(e, true);
}

// Presses keys until every free wave slot is taken.
void fillWaveSlots(lightDealMain &e, int &press)
{
    while (e.waveSlotNextAt() != 0 || e.waveSlotColumnAt(0) == 255) {
        e.triggerKeyReaction(press % 6, (press * 7) % 22);
        ++press;
    }
}

void BM_keyFrame(benchmark::State &state)
{
    const effectCase &c = kEffects[state.range(0)];
    const int modeType = int(state.range(1));
    const int brightness = int(state.range(2));
    lightDealMain e;
    e.setSpeedAndBrightnessMax(4, 4, 4, 4);
    e.setLayoutKeyCount(104);
    applyEffect(e, c, modeType, brightness);
    int press = 0;
    // Warm up: run the effect into its busy state.
    for (int i = 0; i < 200; ++i) {
        if (usesWaveSlots(c.type))
            fillWaveSlots(e, press);
        e.onDviceUpdateAllKeyColor();
    }
    // The counter must see allocations, or a zero below would mean nothing.
    const long long probe = g_allocations.load();
    void *p = std::malloc(16);
    benchmark::DoNotOptimize(p);
    std::free(p);
    QString text = QString::number(12345678);
    benchmark::DoNotOptimize(text);
    if (g_allocations.load() == probe) {
        state.SkipWithError("allocations are not counted");
        return;
    }
    long long frames = 0;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        if (usesWaveSlots(c.type))
            fillWaveSlots(e, press);
        else if (reactsToPresses(c.type)) {
            e.triggerKeyReaction(press % 6, (press * 5) % 22);
            ++press;
        }
        e.onDviceUpdateAllKeyColor();
        benchmark::DoNotOptimize(e.keyColorFrame());
        ++frames;
    }
    const long long allocations = g_allocations.load() - before;
    state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0.0;
    state.SetLabel(std::string(c.name) + (modeType ? " full colour" : " single colour")
                   + (brightness < 4 ? ", dimmed" : ", full brightness"));
}

void BM_seed(benchmark::State &state)
{
    const effectCase &c = kEffects[state.range(0)];
    const int modeType = int(state.range(1));
    lightDealMain e;
    e.setSpeedAndBrightnessMax(4, 4, 4, 4);
    e.setLayoutKeyCount(104);
    applyEffect(e, c, modeType); // the tables are built on first use
    for (auto _ : state) {
        e.initKeyboardLightMode();
        benchmark::DoNotOptimize(e.keyColorFrame());
    }
    state.SetLabel(std::string(c.name) + (modeType ? " full colour" : " single colour"));
}

void effectArgs(benchmark::internal::Benchmark *b)
{
    for (int i = 0; i < int(std::size(kEffects)); ++i)
        for (int modeType : {0, 1})
            b->Args({i, modeType});
}

// Effect, colour mode, brightness (2 dimmed, 4 full).
void frameArgs(benchmark::internal::Benchmark *b)
{
    for (int i = 0; i < int(std::size(kEffects)); ++i)
        for (int modeType : {0, 1})
            for (int brightness : {2, 4})
                b->Args({i, modeType, brightness});
}

} // namespace

BENCHMARK(BM_keyFrame)->Apply(frameArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_seed)->Apply(effectArgs)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
