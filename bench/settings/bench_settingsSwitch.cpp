// A language switch and a theme switch in the settings dialog, with the
// device page showing an emulated MSE01 (or a KBD70 with the realistic
// profile: "keyboard" as the third argument), each a mouse click (QTest) on
// the item of the open drop-down list, to the main window's frame in the new
// language or theme on the screen with nothing left to do now
// (bench/common/paintedFrame.h); the list is opened before the clock starts.
// Then a round trip to the home page and back by the page buttons (where
// the pages not shown catch up with the switches), to the device page's
// frame on the screen. The reference, measured in the same run: a bare
// window of the main window's size repainting all of it, from update() to
// the frame on the screen. Counts the reports the device received meanwhile
// besides the handshake (a switch sends none). Prints medians in
// milliseconds per round, the median over rounds and its ratio to the
// reference:
//
//   xvfb-run -a -s "-screen 0 1400x900x24" build/bin/bench_settingsSwitch [switches=20] [rounds=3] [mouse|keyboard]

#include "bench/common/percentile.h"
#include "bench/common/benchDevicePage.h"
#include "bench/common/paintedFrame.h"
#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DSettingsDia.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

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

// Opens the list's drop-down (untimed, painted) and returns the steady
// clock when the click on its item `row` was made; -1 when the list did not
// open.
int64_t clickItem(QComboBox *list, int row)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    QElapsedTimer open;
    open.start();
    while (!view->isVisible() && open.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    if (!view->isVisible())
        return -1;
    paintedFrameClock shown(view->window());
    shown.waitPainted([] { return true; }, 2000);
    const QRect item = view->visualRect(view->model()->index(row, list->modelColumn()));
    const int64_t t0 = benchSteadyNs();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    return t0;
}

} // namespace

int main(int argc, char **argv)
{
    benchWindowStart start(argc, argv, 20);
    QApplication &app = start.app();
    const int switches = start.samples();
    const int rounds = start.rounds();
    const bool keyboard = argc > 3 && std::strcmp(argv[3], "keyboard") == 0;
    if (!paintedFrameClock::onScreen())
        std::fprintf(stderr, "bench_settingsSwitch: not on an X screen: the frames are not handed to a server\n");

    const int device = keyboard ? plugRealisticKbd70("BENCHSWITCH0000000000000000000001") : hidemu::plug("MSE01");
    DMainWidget *window = showDeviceWindow(app, "bench_settingsSwitch", QSize(1300, 760));
    if (!window)
        return 1;
    DDevicePage *page = window->devicePage();
    if (!keyboard && !waitMouseShown(app, page, "bench_settingsSwitch"))
        return 1;
    paintedFrameClock clock(window);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1500)
        app.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    const double reference = bareWindowRepaintMs(window->size(), window->rect(), 21);

    auto *dialog = new DSettingsDia(window);
    QObject::connect(dialog, &DSettingsDia::sigUpdataAllUI, window, &DMainWidget::omUpdataAllUI);
    QObject::connect(dialog, &DSettingsDia::sigChangAppTheme, window, &DMainWidget::onChangAppTheme);
    dialog->show();
    clock.waitPainted([] { return true; });
    auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
    auto *themes = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Theme"));
    const int english = languages->findText(QStringLiteral("English"));
    const int german = languages->findText(QStringLiteral("Deutsch"));
    QList<QPushButton *> tabs;
    for (const char *name : {"pushButton_Home", "pushButton_Device"})
        tabs << window->findChild<QPushButton *>(QLatin1String(name));
    // The home button's text in each language: the window is retranslated
    // when it shows the new one.
    QString homeText[2];
    for (int i : {0, 1}) {
        languages->setCurrentIndex(i == 0 ? german : english);
        clock.waitPainted([] { return true; });
        homeText[i] = tabs.at(0)->text();
    }

    std::vector<double> languageMedians, themeMedians, tabMedians;
    size_t reportsBefore = deviceReports(device);
    size_t reportsDuring = 0;
    for (int r = 0; r < rounds; ++r) {
        std::vector<double> language, theme, tab;
        for (int i = 0; i < switches; ++i) {
            const int toLanguage = i % 2 == 0 ? 0 : 1;
            int64_t t0 = clickItem(languages, toLanguage == 0 ? german : english);
            int64_t t = clock.waitPainted([&] { return tabs.at(0)->text() == homeText[toLanguage]; });
            if (t0 < 0 || t < 0 || languages->currentIndex() != (toLanguage == 0 ? german : english)) {
                std::fprintf(stderr, "bench_settingsSwitch: the language switch was not painted\n");
                return 1;
            }
            language.push_back((t - t0) / 1e6);

            const int toTheme = i % 2 == 0 ? 1 : 0;
            t0 = clickItem(themes, toTheme);
            t = clock.waitPainted([&] { return DDataManager::getInstance()->themeIndex() == toTheme; });
            if (t0 < 0 || t < 0) {
                std::fprintf(stderr, "bench_settingsSwitch: the theme switch was not painted\n");
                return 1;
            }
            theme.push_back((t - t0) / 1e6);

            t0 = benchSteadyNs();
            tabs.at(0)->click();
            if (clock.waitPainted([&] { return window->currentPage() == PageHome; }) < 0)
                return 1;
            tabs.at(1)->click();
            t = clock.waitPainted([&] { return window->currentPage() == PageDevice; });
            if (t < 0)
                return 1;
            tab.push_back((t - t0) / 1e6);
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
    const double l = percentile(languageMedians, 0.5), th = percentile(themeMedians, 0.5);
    std::printf("reference: a bare %dx%d window repainted whole, update() to the frame on the screen, median %.2f ms\n",
                window->width(), window->height(), reference);
    std::printf("%s: language switch median %.2f ms (%.1fx the reference), theme switch median %.2f ms (%.1fx), "
                "home and back median %.2f ms (median over rounds, painted); reports to the device during the "
                "switches: %zu\n",
                keyboard ? "KBD70" : "MSE01", l, reference > 0 ? l / reference : 0.0, th,
                reference > 0 ? th / reference : 0.0, percentile(tabMedians, 0.5), reportsDuring);
    dialog->close();
    delete window;
    hidemu::unplugAll();
    return 0;
}
