// Time of one swatch click in the lighting panel, against a profile file of
// about 2 MB (10 profiles with every light effect, custom colours, five custom
// lights of 132 keys, 100 key bindings and 20 bound macros of 40 events, the
// shape of the XML store's own benchmark file).
//
//   build/bin/bench_lightPanel
//
// A click alternates between two swatches that differ in all three channels,
// so every click runs the most live changes a click can (four). Each benchmark
// is repeated five times; the "_median" rows are the figures to quote.

#include "BasicColorArea.h"
#include "ColorWheelTool.h"
#include "xmlInterface.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <string>

namespace {

void writeProfileFile(const char *path)
{
    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", 1);
    doc.LinkEndChild(root);
    for (int p = 1; p <= 10; ++p) {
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
            item->SetAttribute("actionStatus", 1);
            item->SetAttribute("colorR", i * 30);
            item->SetAttribute("colorG", 0);
            item->SetAttribute("colorB", 255);
            item->SetAttribute("transparentNum", 128);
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
        auto *macro = new TiXmlElement("macro");
        for (int b = 0; b < 100; ++b) {
            auto *item = new TiXmlElement("item");
            item->SetAttribute("keyCode", 4 + b);
            item->SetAttribute("keyChar", ("K" + std::to_string(b)).c_str());
            item->SetAttribute("operateType", b < 20 ? "1" : "0");
            item->SetAttribute("repeatNum", "1");
            item->SetAttribute("mode", "1");
            item->SetAttribute("Value", std::to_string(b < 20 ? b + 1 : 30 + b).c_str());
            macro->LinkEndChild(item);
        }
        config->LinkEndChild(macro);
        config->LinkEndChild(new TiXmlElement("dpi"));
        auto *bind = new TiXmlElement("bindMacro");
        for (int m = 1; m <= 20; ++m) {
            auto *copy = new TiXmlElement("macro");
            copy->SetAttribute("index", m);
            copy->SetAttribute("name", ("Macro" + std::to_string(m)).c_str());
            for (int e = 0; e < 40; ++e) {
                auto *item = new TiXmlElement("item");
                item->SetAttribute("mark", std::to_string(m * 1000 + e / 2).c_str());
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

struct PanelFixture
{
    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;
    ColorWheelTool panel;
    int liveChanges = 0;

    PanelFixture()
    {
        path = QFile::encodeName(dir.filePath(QStringLiteral("zelvikProFile.xml")));
        writeProfileFile(path.constData());
        panel.setDeviceType(0);
        panel.setProfileInfo(path.constData(), &xml, 1);
        panel.setSpeedAndBrightnessMaxNum(4, 4);
        panel.setSideLightSpeedAndBrightnessMaxNum(4, 4);
        panel.setLightArea(0, 1, 0);
        QObject::connect(&panel, &ColorWheelTool::sigLightConfigHaveChanged, [this] { ++liveChanges; });
    }

    void click(BasicColorItem *swatch)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(swatch, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(swatch, &release);
    }
};

void BM_SwatchClick(benchmark::State &state)
{
    PanelFixture f;
    const QList<BasicColorItem *> presets = f.panel.basicColorArea()->presetItems();
    BasicColorItem *orange = presets.at(1);   // 255, 128, 0
    BasicColorItem *blue = presets.at(5);     // 0, 0, 255
    f.click(orange);
    f.liveChanges = 0;
    bool toBlue = true;
    for (auto _ : state) {
        f.click(toBlue ? blue : orange);
        toBlue = !toBlue;
    }
    state.counters["file_MB"] = QFileInfo(QString::fromLocal8Bit(f.path)).size() / 1e6;
    state.counters["live_changes_per_click"] = double(f.liveChanges) / double(state.iterations());
}
BENCHMARK(BM_SwatchClick)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// For scale: one rewrite of the light item through the store alone.
void BM_OneLightItemSave(benchmark::State &state)
{
    PanelFixture f;
    colorInfoData d = f.panel.getLightConfig();
    for (auto _ : state) {
        d.ledModeR = 255 - d.ledModeR;
        f.xml.updateLightItem(f.path.constData(), "1", 0, 1, d);
    }
}
BENCHMARK(BM_OneLightItemSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A whole effect load (setLedType of a stored effect), which also groups its writes.
void BM_LoadEffect(benchmark::State &state)
{
    PanelFixture f;
    int effect = 2;
    for (auto _ : state) {
        f.panel.setLedType(effect, 0);
        effect = effect == 2 ? 4 : 2;
    }
}
BENCHMARK(BM_LoadEffect)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}%{if-critical}%{message}%{endif}"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
