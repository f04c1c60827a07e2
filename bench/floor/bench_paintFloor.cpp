// What a Qt window costs that repaints a keyboard-sized rectangle (650 x 220,
// about the keys of the on-screen keyboard) in a new solid colour on a 30 ms
// beat and does nothing else: the least the light tab's animated keyboard can
// cost on this machine and display, with no lighting engine, no keys and no
// widgets around it. With BEAT_ONLY set, the beat runs and nothing is
// repainted. Prints the process's CPU in % of one core after the first
// seconds (the window's first paint left out).
//
//   xvfb-run -a build/bin/bench_paintFloor [seconds=20]

#include "bench/common/cpuTime.h"
#include "bench/floor/paintFloorWindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 20;
    const bool beatOnly = qEnvironmentVariableIsSet("BEAT_ONLY");
    paintFloorWindow window(QSize(1280, 720), QRect(520, 260, 650, 220), !beatOnly);
    window.show();
    window.startBeat();
    const int settle = 3;
    double start = 0;
    QTimer::singleShot(settle * 1000, [&] { start = cpuMs(CLOCK_PROCESS_CPUTIME_ID); });
    QTimer::singleShot((settle + seconds) * 1000, [&] {
        const double used = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - start;
        std::printf("paint floor%s: %.3f %% of one core (%d s)\n", beatOnly ? " (beat only)" : "",
                    used / (seconds * 10.0), seconds);
        app.quit();
    });
    return app.exec();
}
