// Screen shots of the firmware upgrade dialog against emulated KBD70 and
// KBD61 with images that GNU objcopy made: idle, running (the KBD70 at about
// a third), complete, and failed (the KBD61's bootloader refusing a block),
// in the Black and the Light theme. Run on a virtual X screen:
//
//   xvfb-run -a -s "-screen 0 1400x900x24" build/bin/upgradeShots <folder>

#include "core/defaultConfig.h"
#include "core/DDataManager.h"
#include "core/appPaths.h"
#include "core/appPreferences.h"
#include "device/firmwareImageFiles.h"
#include "emu/emuBootloader.h"
#include "emu/hidEmulator.h"
#include "tests/common/firmwareImageMaker.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DUpdateFirmwareDia.h"
#include "ui/settings/UpdateFirmwareInfoItem.h"

#include "tools/shotSupport.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using shots::save;
using shots::settle;

namespace {

int deviceIn(const std::string &chain)
{
    for (int id : hidemu::devices())
        if (hidemu::portChain(id) == chain)
            return id;
    return -1;
}

UpdateFirmwareInfoItem *rowOf(DUpdateFirmwareDia *dialog, const char *model)
{
    for (UpdateFirmwareInfoItem *item : dialog->items())
        if (item->getHidName() == QLatin1String(model))
            return item;
    return nullptr;
}

// Runs the event loop until done() holds or ms have passed.
bool settleUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        settle(20);
    return done();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("upgrade-shots");
    QDir().mkpath(folder);
    DMainWidget::setExitFunction([](int) {});
    // Not the first run after a program update: no automatic check opens the
    // dialog on its own while the window settles.
    {
        const QString config = AppPaths::appDataPath() + QStringLiteral("/UserConfig");
        QDir().mkpath(config);
        if (!appPreferences(config).setLastVersion(defaultConfig().version())) {
            std::fprintf(stderr, "cannot write the preferences in %s\n", qPrintable(config));
            return 1;
        }
    }

    QTemporaryDir images;
    firmwareImageMaker::writeHex(images.path(), QStringLiteral("KBD70"),
                                 firmwareImageMaker::image(*firmwareImage::layoutOfChip("M252"), "M252,02,KB,ZLV,KBD70,1.06"));
    firmwareImageMaker::writeHex(images.path(), QStringLiteral("KBD61"),
                                 firmwareImageMaker::image(*firmwareImage::layoutOfChip("NUC121"), "NUC121,01,KB,ZLV,KBD61,1.03"));
    firmwareImageFiles::setImageFolder(images.path());

    const std::string chain70 = hidemu::portChain(hidemu::plug("KBD70"));
    const std::string chain61 = hidemu::portChain(hidemu::plug("KBD61"));
    auto *window = new DMainWidget;
    window->resize(1300, 800);
    window->show();
    // The devices come once the window is painted: wait until each has answered.
    while (!window->devicesSettled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle(800);

    bool ok = true;
    const struct { int index; const char *name; } themes[] = {{0, "Black"}, {1, "Light"}};
    for (const auto &theme : themes) {
        DDataManager::getInstance()->setTheme(theme.index);
        window->onChangAppTheme(theme.index);
        const QString suffix = QLatin1String(theme.name);
        // The dialog runs its own event loop: the pictures are taken from
        // inside it once it is there.
        QTimer waitForDialog;
        waitForDialog.setInterval(50);
        QObject::connect(&waitForDialog, &QTimer::timeout, window, [&] {
            DUpdateFirmwareDia *dialog = window->updateFirmwareDialog();
            if (!dialog || !dialog->isVisible())
                return;
            waitForDialog.stop();
            ok = save(dialog, folder, QStringLiteral("upgrade_idle_") + suffix) && ok;
            // Running: taken when the KBD70's row passes a third.
            bool taken = false;
            QObject::connect(dialog, &DUpdateFirmwareDia::sigUpgradeProgress, dialog, [&](int percent) {
                if (taken || percent < 33)
                    return;
                taken = true;
                ok = dialog->grab().save(folder + QStringLiteral("/upgrade_running_") + suffix + QStringLiteral(".png")) && ok;
            });
            rowOf(dialog, "KBD70")->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->click();
            ok = settleUntil([&] { return dialog->lastNoticeText() == QLatin1String("Upgrade successful"); }, 30000) && ok;
            ok = save(dialog, folder, QStringLiteral("upgrade_complete_") + suffix, 300) && ok;
            ok = taken && ok;
            hidemu::setBootloaderFault(deviceIn(chain61), hidemu::BootloaderFault::RefuseBlock, 200, 1);
            rowOf(dialog, "KBD61")->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->click();
            ok = settleUntil([&] { return dialog->lastNoticeText().startsWith(QLatin1String("Upgrade failed")); }, 30000) && ok;
            ok = save(dialog, folder, QStringLiteral("upgrade_failed_") + suffix, 300) && ok;
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        });
        waitForDialog.start();
        ok = window->checkFirmwareUpgrade(1) && ok;
        waitForDialog.stop();
        // Fresh keyboards with their first firmware for the next theme.
        hidemu::unplugAll();
        settle(800);
        hidemu::plug("KBD70", chain70);
        hidemu::plug("KBD61", chain61);
        settle(1500);
    }
    delete window;
    hidemu::unplugAll();
    qInfo("%s", ok ? "all pictures taken" : "some pictures are missing");
    return ok ? 0 : 1;
}
