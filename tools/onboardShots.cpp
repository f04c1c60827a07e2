// Screen shots of the on-board editor against emulated KBD70 and KBD61, in
// the Black and the Light theme: the page with a key's tip, the profile menu,
// the layer menu, the help panel and the open profile combo box. Pop-ups are
// windows of their own, so the window's part of the screen is grabbed. Run
// on a virtual X screen:
//
//   xvfb-run -a -s "-screen 0 1400x1000x24" build/bin/onboardShots <folder>

#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/onboardController.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "ui_DDevicePage.h"
#include "ui_onboardArea.h"
#include "ui/mainwidget/devicePage/onboardArea.h"
#include "core/xmlInterface.h"

#include "tools/shotSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

using shots::settle;

namespace {

// The screen where the window is, so that its pop-ups show with it; toasts
// left by the set-up are hidden.
bool grabScreen(const QWidget *window, const QString &folder, const QString &name)
{
    settle(400);
    shots::hideToasts();
    settle(50);
    const QRect area = window->frameGeometry();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool ok = QGuiApplication::primaryScreen()
                        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                        .save(path);
    qInfo("%s %s", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("onboard-shots");
    QDir().mkpath(folder);
    bool ok = true;
    for (const char *model : {"KBD70", "KBD61"}) {
        DMainWidget *window = shots::showDevicePage(model);
        if (!window)
            return 1;
        window->move(0, 0);
        DDevicePage *page = window->devicePage();
        page->onboard()->onCurIndexChangedSelMode(1);
        if (!page->onboard()->onboardPage())
            return 1;
        // A few bindings, so that the keys show captions.
        xmlInterface *xml = page->shownModel()->store();
        const QByteArray file = page->onboard()->onboardDefaultLayerFilePath();
        const QByteArray key = QByteArray::number(page->onboard()->onboardProfileIndex());
        if (!(xml->deleteKeyBinding(file.constData(), key.constData(), "30")))
            qFatal("a set-up file was not written");
        if (!(xml->addKeyBinding(file.constData(), key.constData(), "30", "1", "3", "1", "1", "9")))
            qFatal("a set-up file was not written");
        if (!(xml->deleteKeyBinding(file.constData(), key.constData(), "31")))
            qFatal("a set-up file was not written");
        if (!(xml->addKeyBinding(file.constData(), key.constData(), "31", "2", "2", "1", "1", "2,38")))
            qFatal("a set-up file was not written");
        page->onboard()->onProfileCreateNew();
        page->onboard()->onOnboardProfileComboxCurrentIndexChanged(QStringLiteral("NewConfig1"));
        page->findChild<onboardArea *>()->form()->comboBox_OnboardProfile->setCurrentText(QStringLiteral("NewConfig1"));
        const struct { int index; const char *name; } themes[] = {{0, "Black"}, {1, "Light"}};
        for (const auto &theme : themes) {
            DDataManager::getInstance()->setTheme(theme.index);
            window->onChangAppTheme(theme.index);
            settle(300);
            const QString suffix = QStringLiteral("%1_%2").arg(QLatin1String(model), QLatin1String(theme.name));
            SoftKeyboardButCustom *k = page->onboard()->onboardPage()->getKeyButtonMap().value(30);
            if (!k)
                k = page->onboard()->onboardPage()->getKeyButtonList().value(20);
            emit k->sigCustomButMouseEnter();
            ok = grabScreen(window, folder, QStringLiteral("onboard_tip_") + suffix) && ok;
            emit k->sigCustomButMouseLeave();
            page->onboard()->on_pushButton_OnboardMoreOperate_clicked();
            ok = grabScreen(window, folder, QStringLiteral("onboard_profileMenu_") + suffix) && ok;
            page->onboard()->on_pushButton_OnboardConfigMoreOperate_clicked();
            ok = grabScreen(window, folder, QStringLiteral("onboard_layerMenu_") + suffix) && ok;
            page->onCloseMenuWidow();
            page->showOnboardExplain();
            ok = grabScreen(window, folder, QStringLiteral("onboard_help_") + suffix) && ok;
            if (page->onboardExplainPopup())
                page->onboardExplainPopup()->hide();
            page->findChild<onboardArea *>()->form()->comboBox_OnboardProfile->showPopup();
            ok = grabScreen(window, folder, QStringLiteral("onboard_combo_") + suffix) && ok;
            page->findChild<onboardArea *>()->form()->comboBox_OnboardProfile->hidePopup();
        }
        delete window;
        hidemu::unplugAll();
        settle(500);
    }
    return ok ? 0 : 1;
}
