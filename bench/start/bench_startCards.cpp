// Start to the home page's cards of every answering device on the screen,
// against the start of the same window with no device, alternating fresh
// processes so that both see the same machine. Each start is this program
// run again as a child: from just before the child is started to the main
// window's frame on the X server (bench/common/paintedFrame.h) showing
//   none     the window (no device plugged): the reference;
//   three    a card for each of an emulated KBD61, KBD70 and MSE01;
//   silent   a card for each of an emulated KBD61 and MSE01, a KBD70 beside
//            them that answers nothing (its card never comes; the clock
//            does not wait for the page to give up on it).
// The children share one HOME, written by an untimed first start of each
// kind. Prints every pair and, per kind, the median and the median of the
// pairs' ratios to the reference:
//
//   xvfb-run -a -s "-screen 0 1400x900x24" build/bin/bench_startCards [pairs=9]

#include "bench/common/benchDevicePage.h"
#include "bench/common/paintedFrame.h"
#include "bench/common/percentile.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/DHomeDeviceListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The child: starts the window with the kind's devices and prints the
// steady clock when its frame showing them reached the screen.
int runChild(int argc, char **argv, const char *kind)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    DMainWidget::setExitFunction([](int) {});
    int answering = 0;
    if (std::strcmp(kind, "none") != 0) {
        hidemu::plug("KBD61");
        const int kbd70 = hidemu::plug("KBD70");
        hidemu::plug("MSE01");
        answering = 3;
        if (std::strcmp(kind, "silent") == 0) {
            hidemu::setFault(kbd70, hidemu::Fault::Silent, 1);
            answering = 2;
        }
    }
    auto *window = new DMainWidget;
    window->show();
    paintedFrameClock clock(window);
    const int64_t shown = clock.waitPainted([&] {
        int cards = 0;
        for (DHomeDeviceListItem *card : window->homePage()->findChildren<DHomeDeviceListItem *>())
            cards += card->isVisible() ? 1 : 0;
        return window->isVisible() && cards == answering;
    }, 30000);
    std::printf("shown %lld\n", static_cast<long long>(shown));
    std::fflush(stdout);
    // At once: the time measured is the start's, not that of taking down
    // the scan or the devices' links.
    std::_Exit(shown < 0 ? 1 : 0);
}

// One child start of the kind; milliseconds from just before it started to
// its frame on the screen, -1 when it failed.
double startMs(const QString &program, const QString &kind, const QString &home)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const int64_t t0 = benchSteadyNs();
    child.start(program, {QStringLiteral("--child"), kind});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("shown "))
            return (line.mid(6).toLongLong() - t0) / 1e6;
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, argv[2]);

    QCoreApplication app(argc, argv);
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen") || qEnvironmentVariableIsEmpty("DISPLAY"))
        std::fprintf(stderr, "bench_startCards: not on an X screen: the frames are not handed to a server\n");
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/qt_temp-XXXXXX"));
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList kinds = {QStringLiteral("none"), QStringLiteral("three"), QStringLiteral("silent")};
    // The user's files and the devices' profiles, written once.
    for (const QString &kind : kinds) {
        if (startMs(program, kind, home.path()) < 0) {
            std::fprintf(stderr, "bench_startCards: the %s start did not show its cards\n", qPrintable(kind));
            return 1;
        }
    }
    std::map<QString, std::vector<double>> ms, ratios;
    for (int p = 1; p <= pairs; ++p) {
        const double none = startMs(program, kinds.at(0), home.path());
        const double three = startMs(program, kinds.at(1), home.path());
        const double silent = startMs(program, kinds.at(2), home.path());
        if (none < 0 || three < 0 || silent < 0) {
            std::fprintf(stderr, "bench_startCards: a start did not show its cards\n");
            return 1;
        }
        std::printf("pair %d: none %.1f ms, three %.1f ms (%.2fx), silent %.1f ms (%.2fx)\n", p, none, three,
                    three / none, silent, silent / none);
        ms[kinds.at(0)].push_back(none);
        ms[kinds.at(1)].push_back(three);
        ms[kinds.at(2)].push_back(silent);
        ratios[kinds.at(1)].push_back(three / none);
        ratios[kinds.at(2)].push_back(silent / none);
    }
    std::printf("median of %d: no device (the window's first frame) %.1f ms; cards of KBD61, KBD70, MSE01 %.1f ms, "
                "ratio %.2f; cards of KBD61, MSE01 beside a silent KBD70 %.1f ms, ratio %.2f\n",
                pairs, percentile(ms[kinds.at(0)], 0.5), percentile(ms[kinds.at(1)], 0.5),
                percentile(ratios[kinds.at(1)], 0.5), percentile(ms[kinds.at(2)], 0.5),
                percentile(ratios[kinds.at(2)], 0.5));
    return 0;
}
