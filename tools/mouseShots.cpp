// Screen shots of the mouse's pages against an emulated MSE01, in the Black
// and the Light theme: the DPI page, the button page with the captions of a
// few stored functions, the lighting page with the panel (the ring chosen,
// the scroll wheel linked to it) and the polling-rate page. Run on a virtual
// X screen:
//
//   xvfb-run -a -s "-screen 0 1400x1000x24" build/bin/mouseShots <folder> [Language ...]
//
// Named languages (German, French, ...) are shot as well, each name put
// before the shot's own.

#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "core/QtLinguist.h"
#include "core/xmlInterface.h"

#include "tools/shotSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMetaEnum>
#include <QStandardPaths>
#include <QTemporaryDir>

using shots::save;
using shots::settle;

namespace {

void click(QWidget *window, const char *name)
{
    if (auto *b = window->findChild<QAbstractButton *>(QLatin1String(name)))
        b->click();
    else
        qWarning("no button %s", name);
    settle(200);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("mouse-shots");
    QDir().mkpath(folder);

    DMainWidget *window = shots::showDevicePage("MSE01");
    if (!window)
        return 1;
    DDevicePage *page = window->devicePage();
    // A few functions on the buttons, so that the button page has captions.
    xmlInterface *xml = page->shownModel()->store();
    const QByteArray path = page->shownModel()->profileFilePath();
    if (!(xml->addKeyBinding(path.constData(), "1", "4", "Copy", "9", "1", "0", "5")))
        qFatal("a set-up file was not written");
    if (!(xml->addKeyBinding(path.constData(), "1", "16", "Volume", "3", "1", "0", "0")))
        qFatal("a set-up file was not written");
    if (!(xml->addKeyBinding(path.constData(), "1", "8", "Ctrl", "2", "1", "0", "1,6")))
        qFatal("a set-up file was not written");
    if (!(xml->addKeyBinding(path.constData(), "1", "64", "Sniper", "4", "1", "0", "7")))
        qFatal("a set-up file was not written");
    page->findChild<mouseController *>()->applyMouseProfile(1);
    settle(300);

    bool ok = true;
    QStringList languages{QString()};
    for (int i = 2; i < argc; ++i)
        languages << QString::fromLocal8Bit(argv[i]);
    QtLinguist linguist;
    const QMetaEnum names = QMetaEnum::fromType<QtLinguist::Language>();
    const struct { int index; const char *name; } themes[] = {{0, "Black"}, {1, "Light"}};
    for (const QString &language : qAsConst(languages)) {
    const QString prefix = language.isEmpty() ? QString() : language + QLatin1Char('_');
    if (!language.isEmpty()) {
        bool known = false;
        const int index = names.keyToValue(language.toLatin1().constData(), &known);
        if (!known || !linguist.setLanguage(index)) {
            qWarning("cannot load the language %s", qPrintable(language));
            ok = false;
            continue;
        }
        window->omUpdataAllUI();
        settle(300);
    }
    for (const auto &theme : themes) {
        DDataManager::getInstance()->setTheme(theme.index);
        window->onChangAppTheme(theme.index);
        settle(300);
        click(window, "pushButton_Custom");
        click(window, "pushButton_MouseDpiConfig");
        ok = save(window, folder, prefix + QStringLiteral("mouse_dpi_%1").arg(QLatin1String(theme.name))) && ok;
        click(window, "pushButton_MousePerformance");
        ok = save(window, folder, prefix + QStringLiteral("mouse_rate_%1").arg(QLatin1String(theme.name))) && ok;
        click(window, "pushButton_Led");
        if (auto *light = window->findChild<DMouseLightPage *>()) {
            if (auto *ring = light->findChild<QAbstractButton *>(QStringLiteral("toolButton_AroundType")))
                ring->click();
            if (!light->scrollLink())
                if (auto *link = light->findChild<QAbstractButton *>(QStringLiteral("pushButton_LinkScroll")))
                    link->click();
        }
        ok = save(window, folder, prefix + QStringLiteral("mouse_light_%1").arg(QLatin1String(theme.name)), 600) && ok;
        click(window, "pushButton_Custom");
    }
    }
    delete window;
    hidemu::unplugAll();
    return ok ? 0 : 1;
}
