// The settings dialog from the settings button's click to the dialog shown
// (its first paint done), through the main window, as the user opens it; and
// the dialog alone (construction to first paint, no window behind it). Prints
// median and p99 in milliseconds per round and the median over rounds:
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_settingsDia [opens=40] [rounds=3]

#include "bench/common/percentile.h"
#include "core/DDataManager.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DSettingsDia.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes when a settings dialog has painted for the first time (every child
// painted: the event loop turns after the whole paint), then closes it.
class FirstPaint : public QObject
{
public:
    QElapsedTimer clock;
    double shownMs = -1;
    bool closeWhenShown = true;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && shownMs < 0) {
            if (auto *dialog = qobject_cast<DSettingsDia *>(watched)) {
                shownMs = -2;   // waiting for the paint to end
                QTimer::singleShot(0, dialog, [this, dialog] {
                    shownMs = clock.nsecsElapsed() / 1e6;
                    if (closeWhenShown)
                        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
                });
            }
        }
        return false;
    }
};

void report(const char *what, const std::vector<double> &roundMedians, const std::vector<double> &roundP99)
{
    std::printf("%-28s median %.2f ms  p99 %.2f ms  (median over rounds)\n", what, percentile(roundMedians, 0.5),
                percentile(roundP99, 0.5));
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int opens = argc > 1 ? std::max(4, atoi(argv[1])) : 40;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    DMainWidget::setExitFunction([](int) {});

    auto *window = new DMainWidget;
    window->resize(1300, 760);
    window->show();
    // The devices come once the window is painted: wait until each has answered.
    while (!window->devicesSettled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    app.processEvents();
    auto *button = window->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"));

    FirstPaint watch;
    app.installEventFilter(&watch);
    std::vector<double> windowMedians, windowP99, aloneMedians, aloneP99;
    for (int r = 0; r < rounds; ++r) {
        std::vector<double> viaWindow, alone;
        for (int i = 0; i < opens; ++i) {
            watch.shownMs = -1;
            watch.closeWhenShown = true;
            watch.clock.start();
            button->click();   // returns once the dialog has closed itself
            if (watch.shownMs < 0) {
                std::fprintf(stderr, "bench_settingsDia: the dialog was never painted\n");
                return 1;
            }
            viaWindow.push_back(watch.shownMs);

            watch.shownMs = -1;
            watch.closeWhenShown = false;
            watch.clock.start();
            auto *dialog = new DSettingsDia;
            dialog->show();
            while (watch.shownMs < 0)
                app.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
            alone.push_back(watch.shownMs);
            dialog->close();   // deletes itself
            app.sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::printf("round %d: via window median %.2f p99 %.2f ms; dialog alone median %.2f p99 %.2f ms\n", r + 1,
                    percentile(viaWindow, 0.5), percentile(viaWindow, 0.99), percentile(alone, 0.5),
                    percentile(alone, 0.99));
        windowMedians.push_back(percentile(viaWindow, 0.5));
        windowP99.push_back(percentile(viaWindow, 0.99));
        aloneMedians.push_back(percentile(alone, 0.5));
        aloneP99.push_back(percentile(alone, 0.99));
    }
    report("click to shown (window):", windowMedians, windowP99);
    report("construct to shown (alone):", aloneMedians, aloneP99);
    app.removeEventFilter(&watch);
    delete window;
    return 0;
}
