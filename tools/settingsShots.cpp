// Screen shots of the settings dialog opened from the main window (emulated
// KBD70 and KBD61 plugged): the general page, the about page and the firmware
// information dialog, in the Black and the Light theme, and the general page
// in German. Run on a virtual X screen:
//
//   xvfb-run -a -s "-screen 0 1400x900x24" build/bin/settingsShots <folder>
//
// With SHOT_THEMES=all the five themes are taken, each chosen in the dialog
// after the one before.

#include "core/DDataManager.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "ui/settings/DSettingsDia.h"

#include "tools/shotSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using shots::save;
using shots::settle;

namespace {

// Clicks the settings button and runs act on the open dialog, then closes it.
void withSettings(DMainWidget *window, const std::function<void(DSettingsDia *)> &act)
{
    QTimer::singleShot(0, window, [window, act] {
        auto *dialog = window->findChild<DSettingsDia *>();
        if (!dialog)
            return;
        act(dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    });
    window->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("settings-shots");
    QDir().mkpath(folder);
    DMainWidget::setExitFunction([](int) {});
    hidemu::plug("KBD70");
    hidemu::plug("KBD61");
    auto *window = new DMainWidget;
    window->resize(1300, 800);
    window->show();
    // The devices come once the window is painted: wait until each has answered.
    while (!window->devicesSettled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle(600);

    bool ok = true;
    struct shotTheme { int index; const char *name; };
    QList<shotTheme> themes{{0, "Black"}, {1, "Light"}};
    if (qgetenv("SHOT_THEMES") == "all")
        themes << shotTheme{2, "Blue"} << shotTheme{3, "Pink"} << shotTheme{4, "Other"};
    for (const auto &theme : themes) {
        const QString suffix = QLatin1String(theme.name);
        withSettings(window, [&](DSettingsDia *dialog) {
            // Chosen in the dialog: stored, and applied to the window and the dialog.
            auto *themeList = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Theme"));
            themeList->setCurrentIndex(theme.index);
            ok = save(dialog, folder, QStringLiteral("settings_general_") + suffix) && ok;
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton_About"))->click();
            ok = save(dialog, folder, QStringLiteral("settings_about_") + suffix) && ok;
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton_General"))->click();
            settle(300);
            QTimer::singleShot(0, dialog, [&] {
                if (auto *info = dialog->findChild<DFirwareInfoShow *>()) {
                    ok = save(info, folder, QStringLiteral("firmware_info_") + suffix) && ok;
                    info->reject();
                } else {
                    ok = false;
                }
            });
            QTest::mouseDClick(dialog->findChild<QFrame *>(QStringLiteral("frame_LogoSet")), Qt::LeftButton);
        });
    }
    // The general page in German, the dialog's texts switched in place.
    withSettings(window, [&](DSettingsDia *dialog) {
        auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
        languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
        ok = save(dialog, folder, QStringLiteral("settings_general_Light_German")) && ok;
        languages->setCurrentIndex(languages->findText(QStringLiteral("English")));
    });
    delete window;
    hidemu::unplugAll();
    return ok ? 0 : 1;
}
