// Speed of the XML store on a realistic profile file: 10 profiles, each with
// every light effect stored, five custom lights of 132 keys, 100 key bindings
// and 20 bound macros of 40 events (about 2 MB).
//
//   build/bin/bench_xmlInterface
//
// prints, per benchmark, the median (and mean, spread) of five repetitions;
// the read benchmarks add the 50th and 99th percentile of single calls in
// microseconds (p50_us, p99_us).

#include "xmlInterface.h"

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

const int kProfiles = 10;

// Writes the profile file directly with TinyXML (building it through the store
// would save it thousands of times).
void writeProfileFile(const char *path)
{
    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", 1);
    doc.LinkEndChild(root);
    for (int p = 1; p <= kProfiles; ++p) {
        auto *config = new TiXmlElement("config");
        config->SetAttribute("index", p);
        config->SetAttribute("name", ("Profile" + std::to_string(p)).c_str());
        config->SetAttribute("proFileAppName", "");
        config->SetAttribute("proFileAppIco", "");
        root->LinkEndChild(config);
        const int effects[3] = {17, 5, 10};
        for (int zone = 0; zone < 3; ++zone) {
            auto *light = new TiXmlElement(("light" + std::to_string(zone)).c_str());
            light->SetAttribute("usingIndex", 2);
            if (zone == 0) {
                light->SetAttribute("ledOpenOrClose", 0);
                light->SetAttribute("SynchronizeStatus", 0);
            }
            for (int effect = 0; effect < effects[zone]; ++effect) {
                auto *item = new TiXmlElement("item");
                const char *names[] = {"ledKeyboardOrSide", "ledType", "ledBrightness", "ledSpeed", "ledModeR",
                                       "ledModeG", "ledModeB", "ledBgR", "ledBgG", "ledBgB", "ledDirection",
                                       "ledModeType", "ledOpenOrClose", "ledUpdate"};
                const int values[] = {zone, effect, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
                for (int i = 0; i < 14; ++i)
                    item->SetAttribute(names[i], values[i]);
                light->LinkEndChild(item);
            }
            config->LinkEndChild(light);
        }
        auto *colors = new TiXmlElement("customColor");
        for (int i = 0; i < 8; ++i) {
            auto *item = new TiXmlElement("item");
            item->SetAttribute("index", i);
            item->SetAttribute("actionStatus", 0);
            item->SetAttribute("colorR", i * 30);
            item->SetAttribute("colorG", 0);
            item->SetAttribute("colorB", 255);
            item->SetAttribute("transparentNum", 255);
            colors->LinkEndChild(item);
        }
        config->LinkEndChild(colors);
        auto *lights = new TiXmlElement("customLight");
        for (int c = 0; c < 5; ++c) {
            auto *led = new TiXmlElement("customLed");
            led->SetAttribute("index", c);
            led->SetAttribute("name", ("Custom " + std::to_string(c)).c_str());
            led->SetAttribute("isUsing", c < 2 ? "Using" : "UnUsing");
            led->SetAttribute("usingFlagIndex", c < 2 ? c : -1);
            for (int k = 0; k < 132; ++k) {
                auto *item = new TiXmlElement("item");
                item->SetAttribute("keyCode", 4 + k);
                item->SetAttribute("codeName", ("K" + std::to_string(k)).c_str());
                item->SetAttribute("indexX", k / 22);
                item->SetAttribute("indexY", k % 22);
                item->SetAttribute("colorR", (k * 7) % 256);
                item->SetAttribute("colorG", (k * 13) % 256);
                item->SetAttribute("colorB", (k * 29) % 256);
                item->SetAttribute("transparentNum", 128);
                led->LinkEndChild(item);
            }
            lights->LinkEndChild(led);
        }
        config->LinkEndChild(lights);
        config->LinkEndChild(new TiXmlElement("ribbon"));
        config->LinkEndChild(new TiXmlElement("onboardBinding"));
        auto *macro = new TiXmlElement("macro");
        for (int b = 0; b < 100; ++b) {
            auto *item = new TiXmlElement("item");
            item->SetAttribute("keyCode", 4 + b);
            item->SetAttribute("keyChar", ("K" + std::to_string(b)).c_str());
            const bool playsMacro = b < 20;
            item->SetAttribute("operateType", playsMacro ? "1" : "0");
            item->SetAttribute("repeatNum", "1");
            item->SetAttribute("mode", "1");
            item->SetAttribute("Value", std::to_string(playsMacro ? b + 1 : 30 + b).c_str());
            macro->LinkEndChild(item);
        }
        config->LinkEndChild(macro);
        config->LinkEndChild(new TiXmlElement("dpi"));
        auto *function = new TiXmlElement("function");
        auto *setting = new TiXmlElement("Setting");
        setting->SetAttribute("feature1", "0");
        setting->SetAttribute("feature2", "0");
        setting->SetAttribute("feature3", "0");
        setting->SetAttribute("feature4", "1");
        function->LinkEndChild(setting);
        config->LinkEndChild(function);
        auto *bind = new TiXmlElement("bindMacro");
        for (int m = 1; m <= 20; ++m) {
            auto *copy = new TiXmlElement("macro");
            copy->SetAttribute("index", m);
            copy->SetAttribute("name", ("Macro" + std::to_string(m)).c_str());
            for (int e = 0; e < 40; ++e) {
                auto *item = new TiXmlElement("item");
                char mark[17];
                std::snprintf(mark, sizeof mark, "%016x", m * 1000 + e / 2);
                item->SetAttribute("mark", mark);
                item->SetAttribute("delay", 20 + e);
                item->SetAttribute("type", "key");
                item->SetAttribute("keyCode", 4 + e / 2);
                item->SetAttribute("codeName", "A");
                item->SetAttribute("operateExplain", e % 2 ? "up" : "down");
                copy->LinkEndChild(item);
            }
            bind->LinkEndChild(copy);
        }
        config->LinkEndChild(bind);
    }
    doc.SaveFile(path);
}

struct Fixture
{
    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;

    Fixture()
    {
        path = QFile::encodeName(dir.filePath(QStringLiteral("zelvikProFile.xml")));
        writeProfileFile(path.constData());
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Times every call as well, for the percentiles of single calls.
template<typename Call>
void timedLoop(benchmark::State &state, Call call)
{
    std::vector<double> micros;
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
    for (auto _ : state)
        f.xml.replaceCustomLightItems(f.path.constData(), "5", "2", customKeys(++round));
}

// The same with one call (and one save) per key, for comparison.
void BM_writeCustomLight132_perKey(benchmark::State &state)
{
    Fixture &f = fixture();
    int round = 0;
    for (auto _ : state) {
        const QList<customLightKeyInfo> keys = customKeys(++round);
        f.xml.clearCustomLightItems(f.path.constData(), "5", "3");
        for (const customLightKeyInfo &key : keys)
            f.xml.addCustomLightItem(f.path.constData(), "5", "3", key);
    }
}

} // namespace

BENCHMARK(BM_fileSize)->Iterations(1);
BENCHMARK(BM_readKeyBinding)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_readKeyBinding_uncached)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_readFunctionSetting)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_readBindMacroItems)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_writeCustomLight132)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_writeCustomLight132_perKey)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
