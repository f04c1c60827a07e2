// Screen shots of the device page's light tab against an emulated KBD70, in
// the Black and the Light theme: an effect previewed (Wave), and Custom with
// its rows, one set selected and keys painted in two colours. Run on a
// virtual X screen:
//
//   xvfb-run -a -s "-screen 0 1400x1000x24" build/bin/lightTabShots <folder>

#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"

#include <QAbstractButton>
#include "tools/shotSupport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

using shots::save;
using shots::settle;

int main(int argc, char **argv)
{
    // HOME is pointed at a temporary folder before QApplication is built, so the program's files
    // land there and are removed at exit.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("light-tab-shots");
    QDir().mkpath(folder);
    // A null window means the device page could not be shown, and the run ends with 1.
    DMainWidget *window = shots::showDevicePage("KBD70");
    if (!window)
        return 1;
    DDevicePage *page = window->devicePage();
    // Looks up a button group by object name under the device page and returns its button with the
    // given id.
    auto button = [page](const char *group, int id) { return page->findChild<QButtonGroup *>(QLatin1String(group))->button(id); };
    auto *panel = page->findChild<ColorWheelTool *>();
    bool ok = true;
    const struct { int index; const char *name; } themes[] = {{0, "Black"}, {1, "Light"}};
    for (const auto &theme : themes) {
        DDataManager::getInstance()->setTheme(theme.index);
        window->onChangAppTheme(theme.index);
        // Switches to main-page tab 1 and the first LED selection before choosing the effect.
        button("mainPage", 1)->click();
        button("ledSelect", 0)->click();
        button("keyboardLed", 3)->click();   // Wave
        ok = save(window, folder, QStringLiteral("lightTab_%1").arg(QLatin1String(theme.name))) && ok;

        button("keyboardLed", 11)->click();   // Custom
        const QList<DCustomLightListItem *> rows = page->lightTab()->customLightItems();
        // The third row's click signal is emitted directly, and only when at least three rows
        // exist, which selects that set.
        if (rows.size() > 2)
            emit rows.at(2)->sigCustomLightItemMouseClicked(rows.at(2)->getIndex(), rows.at(2)->getName());
        keyboardPage *keys = page->currentKeyboardPage();
        // Pairs are row and column indices into keyButtons. Clicking collects keys into a
        // selection, and the colour is applied to it. Clearing the selection afterwards keeps the
        // warm keys out of the cool set.
        const QList<QPair<int, int>> warm = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {3, 3}};
        const QList<QPair<int, int>> cool = {{2, 6}, {3, 6}, {3, 7}, {3, 8}, {4, 9}};
        for (const auto &p : warm)
            keys->keyButtons[p.first][p.second]->click();
        panel->onColorItemSelcSignal(QColor(255, 120, 0));
        keys->clearDragSelection();
        for (const auto &p : cool)
            keys->keyButtons[p.first][p.second]->click();
        panel->onColorItemSelcSignal(QColor(0, 160, 255));
        keys->clearDragSelection();
        // Hidden so that notices shown by the clicks do not cover the shot.
        shots::hideToasts();
        ok = save(window, folder, QStringLiteral("customLight_%1").arg(QLatin1String(theme.name))) && ok;
        // Leaves Custom for Wave before the next theme is applied.
        button("keyboardLed", 3)->click();
    }
    delete window;
    hidemu::unplugAll();
    // Nonzero if any save failed in either theme.
    return ok ? 0 : 1;
}
