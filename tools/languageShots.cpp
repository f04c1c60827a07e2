// Screen shots of the window in other languages: for each language named
// (by its translation file's name; German, Japanese and Arabic when none is)
// the home page with KBD70 and MSE01, the light tab with Wave, the
// key-combination page of key A, the mouse's button view with its DPI levels
// and the macro page, each as <folder>/<language>_<page>.png.
// The language is switched at run time as the settings dialog does. Run on a
// virtual X screen, so the fonts are those a desktop has:
//
//   xvfb-run -a -s "-screen 0 1400x1000x24" build/bin/languageShots <folder> [Language ...]

#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "core/QtLinguist.h"
#include "emu/hidEmulator.h"
#include "tools/shotSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QMetaEnum>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("language-shots");
    QDir().mkpath(folder);
    QStringList languages;
    for (int i = 2; i < argc; ++i)
        languages << QString::fromLocal8Bit(argv[i]);
    if (languages.isEmpty())
        languages = QStringList{QStringLiteral("German"), QStringLiteral("Japanese"), QStringLiteral("Arabic")};

    DMainWidget::setExitFunction([](int) {});
    hidemu::plug("KBD70");
    hidemu::plug("MSE01");
    auto *window = new DMainWidget;
    window->resize(DMainWidget::minimumSizeFor(QGuiApplication::primaryScreen()->availableGeometry().size()));
    window->move(0, 0);
    window->show();
    // The devices come once the window is painted: wait until each has answered.
    while (!window->devicesSettled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    shots::settle(800);
    DDevicePage *page = window->devicePage();
    bool ok = page->devices()->deviceItems().size() == 2;
    auto button = [page](const char *group, int id) { return page->findChild<QButtonGroup *>(QLatin1String(group))->button(id); };

    QtLinguist linguist;
    const QMetaEnum names = QMetaEnum::fromType<QtLinguist::Language>();
    for (const QString &language : qAsConst(languages)) {
        bool known = false;
        const int index = names.keyToValue(language.toLatin1().constData(), &known);
        if (!known || !linguist.setLanguage(index)) {
            qWarning("cannot load the language %s", qPrintable(language));
            ok = false;
            continue;
        }
        window->omUpdataAllUI();

        window->findChild<QAbstractButton *>(QStringLiteral("pushButton_Home"))->click();
        ok = shots::save(window, folder, language + QStringLiteral("_home"), 600) && ok;

        emit window->homePage()->sigHomePage(page->devices()->deviceItems().first()->getHidPath());
        shots::settle(600);
        button("mainPage", 1)->click();
        button("keyboardLed", 3)->click();   // Wave
        ok = shots::save(window, folder, language + QStringLiteral("_lightTab")) && ok;
        page->lightTab()->clearLightChangedFlag();

        button("mainPage", 0)->click();
        page->findChild<keyFunctionController *>()->onKeyboardClicked(4, QStringLiteral("A"));
        page->findChild<keyFunctionController *>()->onCurIndexChanged_Key(7);   // key combination
        ok = shots::save(window, folder, language + QStringLiteral("_keyCombination")) && ok;
        page->lightTab()->clearLightChangedFlag();

        emit window->homePage()->sigHomePage(page->devices()->deviceItems().last()->getHidPath());
        shots::settle(600);
        button("mainPage", 0)->click();
        button("operate", 4)->click();   // DPI levels
        ok = shots::save(window, folder, language + QStringLiteral("_mouse")) && ok;
        page->lightTab()->clearLightChangedFlag();

        window->findChild<QAbstractButton *>(QStringLiteral("pushButton_Macro"))->click();
        ok = shots::save(window, folder, language + QStringLiteral("_macro")) && ok;
    }
    delete window;
    hidemu::unplugAll();
    return ok ? 0 : 1;
}
