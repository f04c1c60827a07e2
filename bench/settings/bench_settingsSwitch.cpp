// A language switch and a theme switch in the settings dialog, with the
// device page showing an emulated MSE01 (or a KBD70 with the realistic
// profile: "keyboard" as the third argument), from the list's change to the
// main window retranslated or restyled and its events handled (the paint of
// the window included), and a round trip to the home page and back (where
// the pages not shown catch up with the switches) for comparison. Counts
// the reports the device received meanwhile besides the handshake (a switch
// sends none). Prints
// medians in milliseconds per round and the median over rounds:
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_settingsSwitch [switches=20] [rounds=3] [mouse|keyboard]

#include "bench/common/percentile.h"
#include "bench/common/benchDevicePage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DSettingsDia.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Reports the device received besides the handshake and the identity and
// serial-number queries, which go on whatever the user does.
size_t deviceReports(int id)
{
    size_t n = 0;
    for (const hidemu::ReceivedReport &r : hidemu::received(id))
        if (r.data.size() > 1 && r.data[1] != HID_CMD_HANDSHAKE && r.data[1] != HID_CMD_IDENTITY
            && r.data[1] != HID_CMD_SERIAL_NUMBER)
            ++n;
    return n;
}

// Runs the event loop until nothing is left to do now (the window repainted).
void drain(QApplication &app)
{
    for (int i = 0; i < 3; ++i) {
        app.sendPostedEvents();
        app.processEvents();
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchWindowStart start(argc, argv, 20);
    QApplication &app = start.app();
    const int switches = start.samples();
    const int rounds = start.rounds();
    const bool keyboard = argc > 3 && std::strcmp(argv[3], "keyboard") == 0;

    const int device = keyboard ? plugRealisticKbd70("BENCHSWITCH0000000000000000000001") : hidemu::plug("MSE01");
    DMainWidget *window = showDeviceWindow(app, "bench_settingsSwitch", QSize(1300, 760));
    if (!window)
        return 1;
    DDevicePage *page = window->devicePage();
    if (!keyboard && !waitMouseShown(app, page, "bench_settingsSwitch"))
        return 1;
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1500)
        app.processEvents(QEventLoop::AllEvents, 20);

    auto *dialog = new DSettingsDia(window);
    QObject::connect(dialog, &DSettingsDia::sigUpdataAllUI, window, &DMainWidget::omUpdataAllUI);
    QObject::connect(dialog, &DSettingsDia::sigChangAppTheme, window, &DMainWidget::onChangAppTheme);
    dialog->show();
    drain(app);
    auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
    auto *themes = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Theme"));
    const int english = languages->findText(QStringLiteral("English"));
    const int german = languages->findText(QStringLiteral("Deutsch"));
    QList<QPushButton *> tabs;
    for (const char *name : {"pushButton_Home", "pushButton_Device"})
        tabs << window->findChild<QPushButton *>(QLatin1String(name));

    std::vector<double> languageMedians, themeMedians, tabMedians;
    size_t reportsBefore = deviceReports(device);
    size_t reportsDuring = 0;
    for (int r = 0; r < rounds; ++r) {
        std::vector<double> language, theme, tab;
        for (int i = 0; i < switches; ++i) {
            QElapsedTimer clock;
            clock.start();
            languages->setCurrentIndex(i % 2 == 0 ? german : english);
            drain(app);
            language.push_back(clock.nsecsElapsed() / 1e6);

            clock.start();
            themes->setCurrentIndex(i % 2 == 0 ? 1 : 0);
            drain(app);
            theme.push_back(clock.nsecsElapsed() / 1e6);

            clock.start();
            tabs.at(0)->click();
            drain(app);
            tabs.at(1)->click();
            drain(app);
            tab.push_back(clock.nsecsElapsed() / 1e6);
        }
        const size_t now = deviceReports(device);
        reportsDuring += now - reportsBefore;
        reportsBefore = now;
        std::printf("round %d: language median %.2f ms, theme median %.2f ms, home and back median %.2f ms\n", r + 1,
                    percentile(language, 0.5), percentile(theme, 0.5), percentile(tab, 0.5));
        languageMedians.push_back(percentile(language, 0.5));
        themeMedians.push_back(percentile(theme, 0.5));
        tabMedians.push_back(percentile(tab, 0.5));
    }
    std::printf("%s: language switch median %.2f ms, theme switch median %.2f ms, home and back median %.2f ms "
                "(median over rounds); reports to the device during the switches: %zu\n",
                keyboard ? "KBD70" : "MSE01", percentile(languageMedians, 0.5), percentile(themeMedians, 0.5),
                percentile(tabMedians, 0.5), reportsDuring);
    dialog->close();
    delete window;
    hidemu::unplugAll();
    return 0;
}
