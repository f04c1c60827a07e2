// Screen shots of the device page running Musical Rhythm on an emulated
// KBD70, in the Black and the Light theme. A private PulseAudio daemon plays
// five tones at band centres and different levels, so the keys show bars of
// several heights. Run on a virtual X screen:
//
//   xvfb-run -a -s "-screen 0 1400x1000x24" build/bin/musicRhythmShots <folder>

#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "emu/hidEmulator.h"
#include "lighting/engine/lightDealMain.h"
#include "tests/common/privatePulseServer.h"

#include <QAbstractButton>
#include "tools/shotSupport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <vector>

using shots::save;
using shots::settle;

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("music-rhythm-shots");
    QDir().mkpath(folder);

    privatePulseServer server;
    if (!server.start({{"shots", {}}})) {
        qWarning("no PulseAudio server: %s", qPrintable(server.error()));
        return 1;
    }
    qputenv("PULSE_SERVER", server.serverAddress());
    // Band centres (11 bands of 81.8 Hz from 30 Hz) and levels from full
    // height down to three rows.
    const struct { double hz; double level; } tones[] = {
        {153.0, 0.05}, {316.0, 0.25}, {480.0, 0.02}, {643.0, 0.1}, {807.0, 0.008}};
    std::vector<std::unique_ptr<pulseTestClient>> players;
    for (const auto &t : tones) {
        players.emplace_back(new pulseTestClient(server.serverAddress()));
        if (!players.back()->playTone(t.hz, t.level, nullptr, 400)) {
            qWarning("cannot play %.0f Hz", t.hz);
            return 1;
        }
    }

    DMainWidget *window = shots::showDevicePage("KBD70");
    if (!window)
        return 1;
    DDevicePage *page = window->devicePage();
    auto button = [page](const char *group, int id) { return page->findChild<QButtonGroup *>(QLatin1String(group))->button(id); };
    bool ok = true;
    const struct { int index; const char *name; } themes[] = {{0, "Black"}, {1, "Light"}};
    for (const auto &theme : themes) {
        DDataManager::getInstance()->setTheme(theme.index);
        window->onChangAppTheme(theme.index);
        button("mainPage", 1)->click();
        button("ledSelect", 0)->click();
        button("keyboardLed", 14)->click(); // Musical Rhythm
        if (!page->keyboardLightEngine()->isMusicalRhythmEnabled())
            ok = false;
        ok = save(window, folder, QStringLiteral("musicRhythm_%1").arg(QLatin1String(theme.name)), 1500) && ok; // several spectra, so the bars stand
        button("keyboardLed", 3)->click();
    }
    delete window;
    hidemu::unplugAll();
    players.clear();
    return ok ? 0 : 1;
}
