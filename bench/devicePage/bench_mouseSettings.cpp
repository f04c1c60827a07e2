// The mouse's settings through the device page to an emulated MSE01, with a
// mouse profile file of ten full profiles (every button bound to a macro
// copy, about 200 KB) in the user's data folder:
//   - a DPI slider's release to the 0x41 at hid_write (target: median under
//     16 ms, one frame at 60 Hz), and to the release handled, the save with
//     its sync to disk included (the level is sent before the save);
//   - applyMouseProfile to the last of its six reports at hid_write (target:
//     median under 50 ms);
//   - a repaint of the button page with its captions (target: under 1 ms).
// Prints medians in milliseconds per round and the median over rounds:
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_mouseSettings [samples=40] [rounds=3]

#include "bench/common/percentile.h"
#include "bench/common/benchDevicePage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "device/MainHidInterFace.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"
#include "platform/safeFile.h"
#include "ui_DmouseConfigView.h"
#include "core/xmlInterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSlider>

#include <cstdio>
#include <vector>

namespace {

void waitWritten(QApplication &app, DDevicePage *page)
{
    app.processEvents();
    if (page->shownModel()->hidInterface())
        page->shownModel()->hidInterface()->waitCommandsWritten(2000);
    app.processEvents();
}

// The time of the last report with the command, 0 when there is none.
int64_t lastWritten(int id, uint8_t command, int *count = nullptr)
{
    int64_t at = 0;
    int n = 0;
    for (const hidemu::ReceivedReport &r : hidemu::received(id))
        if (r.data.size() > 1 && r.data[1] == command) {
            at = r.steadyNs;
            ++n;
        }
    if (count)
        *count = n;
    return at;
}

// Ten profiles, each with its eight buttons bound to macro copies of 18 events.
void fillProfiles(DDevicePage *page)
{
    xmlInterface *xml = page->shownModel()->store();
    const char *path = page->shownModel()->profileFilePath().constData();
    const QByteArray keep = page->shownModel()->profileFilePath();
    path = keep.constData();
    QList<macroEventInfo> events;
    for (int i = 0; i < 18; ++i)
        events << benchMacroEvent("key", 4 + i % 26, i % 2 == 0, 10 + 7 * i);
    static const char *const buttons[] = {"1", "2", "4", "5", "8", "16", "32", "64"};
    xmlBatchScope batch(xml, path);
    for (int p = 1; p <= 10; ++p) {
        const QByteArray key = QByteArray::number(p);
        if (p > 1) {
            if (!(xml->addProfile(path, key.constData(), QByteArray("Profile" + key).constData(), "", "", 1)))
                qFatal("a set-up file was not written");
            if (!page->shownModel()->addDefaultMouseSettings(p))
                qFatal("profile %d lacks its mouse defaults", p);
        }
        for (int b = 0; b < 8; ++b) {
            const QByteArray macro = QByteArray::number(b + 1);
            if (!(xml->addKeyBinding(path, key.constData(), buttons[b], "M", "1", "1", "1", macro.constData())))
                qFatal("a set-up file was not written");
            if (!(xml->writeBindMacro(path, key.constData(), events, macro.constData(), "Bench macro")))
                qFatal("a set-up file was not written");
        }
    }
    if (!(batch.commit()))
        qFatal("a set-up file was not written");
}

struct Figures
{
    std::vector<double> slider, sliderNoSync, handled, apply, paint, paintAlone;
};

} // namespace

int main(int argc, char **argv)
{
    // The user's data folder on the file system it is normally on.
    benchWindowStart start(argc, argv, 40, 4, QDir::homePath() + QStringLiteral("/.bench_mouseSettings-XXXXXX"));
    QApplication &app = start.app();
    const int samples = start.samples();
    const int rounds = start.rounds();

    const int id = hidemu::plug("MSE01");
    DMainWidget *window = showDeviceWindow(app, "bench_mouseSettings", QSize(1400, 900));
    if (!window)
        return 1;
    DDevicePage *page = window->devicePage();
    if (!waitMouseShown(app, page, "bench_mouseSettings"))
        return 1;
    fillProfiles(page);
    const qint64 fileSize = QFileInfo(QFile::decodeName(page->shownModel()->profileFilePath())).size();
    page->findChild<mouseController *>()->applyMouseProfile(1);
    waitWritten(app, page);

    DmouseConfigView *dpi = page->findChild<mouseController *>()->mouseConfigView();
    QSlider *slider = dpi->form()->horizontalSlider_X;
    DMousePage *buttons = page->findChild<DMousePage *>();
    if (!buttons) {
        std::fprintf(stderr, "bench_mouseSettings: no button page\n");
        return 1;
    }
    QPixmap canvas(buttons->size());

    std::vector<double> sliderMedians, noSyncMedians, handledMedians, applyMedians, paintMedians, paintAloneMedians;
    for (int round = 0; round < rounds; ++round) {
        Figures f;
        for (int n = 0; n < samples; ++n) {
            for (int sync = 1; sync >= 0; --sync) {
                SafeFile::setSyncToDisk(sync == 1);
                waitWritten(app, page);
                hidemu::clearReceived(id);
                slider->setSliderDown(true);
                slider->setValue(slider->value() >= 40 ? 8 : slider->value() + 1);
                const int64_t start = benchSteadyNs();
                slider->setSliderDown(false);
                const int64_t done = benchSteadyNs();
                waitWritten(app, page);
                const int64_t written = lastWritten(id, HID_CMD_DPI_TABLE);
                if (!written) {
                    std::fprintf(stderr, "bench_mouseSettings: no 0x41 after the slider\n");
                    return 1;
                }
                (sync ? f.slider : f.sliderNoSync).push_back((written - start) / 1e6);
                if (sync)
                    f.handled.push_back((done - start) / 1e6);
            }
            SafeFile::setSyncToDisk(true);

            waitWritten(app, page);
            hidemu::clearReceived(id);
            const int64_t start = benchSteadyNs();
            page->findChild<mouseController *>()->applyMouseProfile(1 + n % 10);
            waitWritten(app, page);
            int64_t last = 0;
            int reports = 0;
            for (uint8_t c : {uint8_t(HID_CMD_DPI_TABLE), uint8_t(HID_CMD_POLLING_RATE),
                              uint8_t(HID_CMD_MOUSE_ZONE_LIGHT), uint8_t(HID_CMD_LIGHT_SYNC)}) {
                int count = 0;
                last = std::max(last, lastWritten(id, c, &count));
                reports += count;
            }
            if (reports < 6) {
                std::fprintf(stderr, "bench_mouseSettings: %d reports of a profile\n", reports);
                return 1;
            }
            f.apply.push_back((last - start) / 1e6);

            QElapsedTimer paint;
            paint.start();
            buttons->render(&canvas);
            f.paint.push_back(paint.nsecsElapsed() / 1e6);
            // The page's own drawing (picture, lines, dots) without its eight caption buttons.
            paint.restart();
            buttons->render(&canvas, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            f.paintAlone.push_back(paint.nsecsElapsed() / 1e6);
        }
        const double s = percentile(f.slider, 0.5), s0 = percentile(f.sliderNoSync, 0.5);
        const double h = percentile(f.handled, 0.5), pa = percentile(f.paintAlone, 0.5);
        const double a = percentile(f.apply, 0.5), p = percentile(f.paint, 0.5);
        std::printf("round %d slider_to_0x41_median_ms %.2f (saves without sync %.2f) release_handled_with_save_median_ms %.2f "
                    "apply_to_last_report_median_ms %.2f button_page_paint_median_ms %.3f (without captions %.3f) (%d samples)\n",
                    round + 1, s, s0, h, a, p, pa, samples);
        paintAloneMedians.push_back(pa);
        handledMedians.push_back(h);
        sliderMedians.push_back(s);
        noSyncMedians.push_back(s0);
        applyMedians.push_back(a);
        paintMedians.push_back(p);
    }
    std::printf("median of rounds (profile file %lld bytes): slider_to_0x41_median_ms %.2f without_sync %.2f "
                "release_handled_with_save_median_ms %.2f apply_to_last_report_median_ms %.2f "
                "button_page_paint_median_ms %.3f without_captions %.3f\n",
                static_cast<long long>(fileSize), percentile(sliderMedians, 0.5), percentile(noSyncMedians, 0.5),
                percentile(handledMedians, 0.5), percentile(applyMedians, 0.5), percentile(paintMedians, 0.5),
                percentile(paintAloneMedians, 0.5));
    delete window;
    hidemu::unplugAll();
    return 0;
}
