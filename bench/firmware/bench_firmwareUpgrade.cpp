// A 64 KiB firmware upgrade against the emulated KBD70's bootloader: the
// writer's time from its start to the end marker written (1366 blocks, each
// written and its reply read), total and per block, over several upgrades
// (the keyboard returns after each and is sent into its bootloader again).
// No pause of its own; the bootloader answers at once, so the figures are the
// program's own time, without USB's floor of 1 ms per report on a
// full-speed keyboard; the last line adds that floor. Prints each run and
// the medians:
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_firmwareUpgrade [runs=9]

#include "bench/common/percentile.h"
#include "platform/bootloaderPort.h"
#include "device/firmwareImage.h"
#include "tests/common/firmwareImageMaker.h"
#include "device/firmwareWriter.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"

#include <hidapi/hidapi.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const firmwareImage::chipLayout &layout = *firmwareImage::layoutOfChip("M252");
    auto job = std::make_shared<firmwareUpgradeJob>();
    job->model = QStringLiteral("KBD70");
    job->imageSize = layout.imageSize;
    job->image = firmwareImageMaker::image(layout, "M252,02,KB,ZLV,KBD70,1.06");
    job->newVersion = QStringLiteral("1.06");

    const int first = hidemu::plug("KBD70");
    const std::string chain = hidemu::portChain(first);
    std::vector<double> totals, perBlock;
    for (int run = 0; run < runs; ++run) {
        int keyboard = -1;
        for (int id : hidemu::devices())
            if (hidemu::portChain(id) == chain)
                keyboard = id;
        hid_device *k = hid_open_path(hidemu::commandNode(keyboard).c_str());
        const hidReportData enter = hidReport::enterBootloader();
        if (!k || hid_write(k, enter.bytes(), hidReportData::size) != hidReportData::size) {
            std::fprintf(stderr, "bench_firmwareUpgrade: the keyboard took no 01 0B\n");
            return 1;
        }
        hid_close(k);
        QString path;
        for (const BootloaderPort::candidate &c : BootloaderPort::findAll())
            if (c.location.portChain == QString::fromStdString(chain))
                path = c.path;
        if (path.isEmpty()) {
            std::fprintf(stderr, "bench_firmwareUpgrade: no bootloader in the keyboard's socket\n");
            return 1;
        }
        firmwareWriter writer(job, path, firmwareWriter::timing());
        QEventLoop loop;
        bool ok = false;
        QObject::connect(&writer, &firmwareWriter::sigFinished, &loop, [&](bool done) {
            ok = done;
            loop.quit();
        });
        QElapsedTimer clock;
        clock.start();
        writer.start();
        loop.exec();
        const double ms = clock.nsecsElapsed() / 1e6;
        writer.join();
        if (!ok) {
            std::fprintf(stderr, "bench_firmwareUpgrade: the upgrade failed\n");
            return 1;
        }
        totals.push_back(ms);
        perBlock.push_back(ms * 1000.0 / hidReport::bootloaderBlockCount(layout.imageSize));
        std::printf("run %d: %.1f ms total, %.1f us per block\n", run + 1, ms, perBlock.back());
    }
    std::printf("median: %.1f ms total, %.1f us per block (1366 blocks of 64 KiB)\n", percentile(totals, 0.5),
                percentile(perBlock, 0.5));
    // The emulated bootloader answers at once: the figures above are the
    // program's own time. A keyboard on full-speed USB takes a report at most
    // every millisecond (its interrupt endpoint's interval), which adds at
    // least that much per block written.
    const int blocks = hidReport::bootloaderBlockCount(layout.imageSize);
    std::printf("with the USB floor (1 ms per report written, %d reports): at least %.1f ms\n", blocks,
                percentile(totals, 0.5) + blocks * 1.0);
    hidemu::unplugAll();
    return 0;
}
