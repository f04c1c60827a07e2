// The light tab's animated keyboard against its floor, alternating in one
// process on an X screen. One phase shows the real main window with an
// emulated KBD70 whose key light is the effect (Wave unless given; not
// synchronised, so nothing is streamed) on the device page's light tab: the
// engine's frames, the keys' caps painted over the picture, with every
// widget around them. The other phase hides it and shows a bare window of
// the same size that repaints, on the same 30 ms beat, the rectangle the
// keys repainted, in a new solid colour (bench/floor/paintFloorWindow.h).
// Each phase is measured over the same seconds: the process's CPU (every
// thread: the GUI thread's frames and paints and its wake-ups, Qt's X event
// thread, the device's threads) in % of one core and per painted frame, and
// the GUI thread's alone. Prints every round with the ratio of the keyboard
// to its floor, the medians and the median of those ratios.
//
//   xvfb-run -a -s "-screen 0 1400x900x24" build/bin/bench_lightTabFrames [seconds=10] [rounds=5] [effect=2]

#include "bench/common/benchDevicePage.h"
#include "bench/common/cpuTime.h"
#include "bench/common/percentile.h"
#include "bench/floor/paintFloorWindow.h"
#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QPaintEvent>
#include <QThread>

#include <cstdio>
#include <vector>

namespace {

// Counts a widget's paints and the rectangle they covered.
class paintTally : public QObject
{
public:
    int paints = 0;
    QRect bounds;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            bounds |= static_cast<QPaintEvent *>(event)->rect();
        }
        return false;
    }
};

// Runs the event loop for ms milliseconds, sleeping while it has nothing to do.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct phaseFigures
{
    double processPercent = 0;  // of one core
    double guiPercent = 0;
    double processMsPerFrame = 0;
    double guiWakeUps = 0;      // a second
    int frames = 0;
};

// The GUI thread's wake-ups so far (its voluntary context switches).
long guiWakeUps()
{
    QFile f(QStringLiteral("/proc/thread-self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(24).trimmed().toLong();
    }
    return 0;
}

// Runs the event loop for `seconds` and measures it; frames() tells the
// paints made so far.
template <typename Frames>
phaseFigures measure(int seconds, Frames frames)
{
    const int before = frames();
    const double process = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const double gui = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    const long wakeUps = guiWakeUps();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double elapsed = double(wall.elapsed());
    phaseFigures f;
    f.frames = frames() - before;
    f.processPercent = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process) * 100.0 / elapsed;
    f.guiPercent = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - gui) * 100.0 / elapsed;
    f.processMsPerFrame = f.frames ? (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process) / f.frames : 0;
    f.guiWakeUps = (guiWakeUps() - wakeUps) * 1000.0 / elapsed;
    return f;
}

void print(const char *what, int round, const phaseFigures &f)
{
    std::printf("round %d %-8s process %6.3f %% of one core, GUI thread %6.3f %% (%.0f wake-ups/s), %5d frames, "
                "%.3f ms CPU per frame\n",
                round, what, f.processPercent, f.guiPercent, f.guiWakeUps, f.frames, f.processMsPerFrame);
}

} // namespace

int main(int argc, char **argv)
{
    benchWindowStart start(argc, argv, 10, 2);
    QApplication &app = start.app();
    const int seconds = start.samples();
    const int rounds = start.rounds();
    const int effect = argc > 3 ? atoi(argv[3]) : 2;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        std::fprintf(stderr, "bench_lightTabFrames: measured on %s, not on an X screen\n",
                     qPrintable(QGuiApplication::platformName()));

    // Every profile's key light is the effect, not synchronised.
    const char *serial = "ZLVBENCH0000000000000000000000LT";
    plugRealisticKbd70(serial);
    {
        xmlInterface xml;
        const QByteArray path = QFile::encodeName(DDataManager::getInstance()->getUserConfigPath()
                                                  + QStringLiteral("/KBD70/") + QLatin1String(serial)
                                                  + QStringLiteral("/zelvikProFile.xml"));
        xmlBatchScope batch(&xml, path.constData());
        for (int p = 1; p <= kRealisticProfileCount; ++p) {
            const QByteArray key = QByteArray::number(p);
            if (!xml.writeLightUsingIndex(path.constData(), key.constData(), 0, effect)
                || !xml.writeSynchronizeStatus(path.constData(), key.constData(), 0))
                qFatal("a set-up file was not written");
        }
        if (!batch.commit())
            qFatal("a set-up file was not written");
    }

    DMainWidget *window = showDeviceWindow(app, "bench_lightTabFrames");
    if (!window)
        return 1;
    DDevicePage *page = window->devicePage();
    runFor(1000);
    if (!page->currentKeyboardPage()) {
        std::fprintf(stderr, "bench_lightTabFrames: the keyboard is not shown\n");
        return 1;
    }
    page->findChild<QButtonGroup *>(QStringLiteral("mainPage"))->button(1)->click();
    paintTally canvas;
    QWidget *keyCanvas = page->currentKeyboardPage()->keyCanvas();
    keyCanvas->installEventFilter(&canvas);
    runFor(2000);
    // The rectangle a frame of the effect repaints, the page's first paint
    // left out.
    canvas.bounds = QRect();
    runFor(1000);

    // The floor repaints what the keys repaint, where they do.
    const QRect area(keyCanvas->mapTo(window, canvas.bounds.topLeft()), canvas.bounds.size());
    paintFloorWindow floor(window->size(), area.isEmpty() ? QRect(0, 0, 1, 1) : area);
    std::printf("effect %d on KBD70, window %dx%d, keys repaint %dx%d at (%d, %d); %d s phases\n", effect,
                window->width(), window->height(), area.width(), area.height(), area.x(), area.y(), seconds);

    std::vector<double> keysPercent, floorPercent, keysPerFrame, floorPerFrame, keysGui, floorGui, ratios;
    for (int round = 1; round <= rounds; ++round) {
        floor.hide();
        floor.stopBeat();
        window->show();
        runFor(1500);
        const phaseFigures keys = measure(seconds, [&] { return canvas.paints; });
        print("keyboard", round, keys);
        window->hide();
        floor.show();
        floor.startBeat();
        runFor(1500);
        const phaseFigures bare = measure(seconds, [&] { return floor.paints(); });
        print("floor", round, bare);
        ratios.push_back(bare.processPercent > 0 ? keys.processPercent / bare.processPercent : 0.0);
        std::printf("round %d ratio %.2f\n", round, ratios.back());
        keysPercent.push_back(keys.processPercent);
        floorPercent.push_back(bare.processPercent);
        keysPerFrame.push_back(keys.processMsPerFrame);
        floorPerFrame.push_back(bare.processMsPerFrame);
        keysGui.push_back(keys.guiPercent);
        floorGui.push_back(bare.guiPercent);
    }
    const double k = percentile(keysPercent, 0.5), f = percentile(floorPercent, 0.5);
    std::printf("median of %d rounds: keyboard %.3f %% of one core (GUI thread %.3f %%), %.3f ms CPU per frame; "
                "floor %.3f %% (GUI thread %.3f %%), %.3f ms per frame; ratio of the rounds' pairs %.2f\n",
                rounds, k, percentile(keysGui, 0.5), percentile(keysPerFrame, 0.5), f, percentile(floorGui, 0.5),
                percentile(floorPerFrame, 0.5), percentile(ratios, 0.5));
    delete window;
    hidemu::unplugAll();
    return 0;
}
