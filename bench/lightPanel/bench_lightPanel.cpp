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

#include "bench/common/realisticProfile.h"
#include "ui/mainwidget/devicePage/lightPanel/BasicColorArea.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "core/xmlInterface.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {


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
        writeRealisticProfile(path.constData());
        panel.setDeviceType(deviceKind::keyboard);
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
        if (!f.xml.updateLightItem(f.path.constData(), "1", 0, 1, d)) {
            state.SkipWithError("the light item could not be saved");
            break;
        }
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
