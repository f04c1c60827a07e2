// Screen shots of the key-function pages against an emulated KBD70, in the
// Black and the Light theme: each of the eleven pages for a key (with its
// function set), the custom-event list with its chips and empty, and the
// Windows-key options page. Run on a virtual X screen:
//
//   xvfb-run -a -s "-screen 0 1400x1000x24" build/bin/keyFunctionShots <folder>

#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/questionSeam.h"
#include "ui_DDevicePage.h"
#include "core/xmlInterface.h"

#include "tools/shotSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using shots::save;
using shots::settle;

namespace {

void bind(DDevicePage *page, int key, const char *name, int type, const QByteArray &value, int mode = 1)
{
    xmlInterface *xml = page->shownModel()->store();
    const QByteArray file = page->shownModel()->profileFilePath();
    const QByteArray code = QByteArray::number(key);
    if (!(xml->deleteKeyBinding(file.constData(), "1", code.constData())))
        qFatal("a set-up file was not written");
    if (!(xml->addKeyBinding(file.constData(), "1", code.constData(), name, QByteArray::number(type).constData(), "1",
                             QByteArray::number(mode).constData(), value.constData())))
        qFatal("a set-up file was not written");
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("key-function-shots");
    QDir().mkpath(folder);
    DMainWidget *window = shots::showDevicePage("KBD70");
    if (!window)
        return 1;
    DDevicePage *page = window->devicePage();
    xmlInterface *xml = page->shownModel()->store();
    const QByteArray macroFile = page->shownModel()->macroFilePath();
    if (!(xml->addMacro(macroFile.constData(), "1", "Macro1")))
        qFatal("a set-up file was not written");
    if (!(xml->addMacro(macroFile.constData(), "2", "Copy and paste")))
        qFatal("a set-up file was not written");
    const QString tool = home.filePath(QStringLiteral("My Programs/editor.desktop"));
    QDir().mkpath(QFileInfo(tool).path());
    QFile(tool).open(QIODevice::WriteOnly);

    // A key of each kind, so that the list has chips and each page something to show.
    bool ok = true;
    const struct { int id; int key; const char *name; } rows[] = {
        {0, 4, "A"}, {1, 5, "B"}, {2, 6, "C"}, {3, 7, "D"}, {4, 8, "E"}, {5, 9, "F"},
        {6, 10, "G"}, {7, 11, "H"}, {8, 12, "I"}, {9, 13, "J"}, {10, 14, "K"}};
    bind(page, 5, "B", 1, "2", 3);
    bind(page, 6, "C", 0, "41");
    bind(page, 7, "D", 4, "5");
    bind(page, 8, "E", 6, "Best regards,\nthe whole team");
    bind(page, 9, "F", 5, "-1");
    bind(page, 10, "G", 3, "9");
    bind(page, 11, "H", 2, "5,76");
    bind(page, 12, "I", 8, tool.toUtf8());
    bind(page, 13, "J", 9, "5");
    bind(page, 14, "K", 7, "1");
    bind(page, 58, "F1", 6, "A text far too long for its chip, shown with an ellipsis");
    page->profiles()->applyKeyboardProfile(1);

    const struct { int index; const char *name; } themes[] = {{0, "Black"}, {1, "Light"}};
    for (const auto &theme : themes) {
        DDataManager::getInstance()->setTheme(theme.index);
        window->onChangAppTheme(theme.index);
        page->onCurIndexChangedMainPage(0);
        for (const auto &row : rows) {
            page->findChild<keyFunctionController *>()->onKeyboardClicked(row.key, QString::fromLatin1(row.name));
            page->findChild<keyFunctionController *>()->onCurIndexChanged_Key(row.id);
            ok = save(window, folder, QStringLiteral("page%1_%2").arg(row.id, 2, 10, QLatin1Char('0')).arg(QLatin1String(theme.name)))
                && ok;
        }
        // The list of bound keys and the options page under the keyboard.
        page->onCurIndexChangedOperate(1);
        ok = save(window, folder, QStringLiteral("customList_%1").arg(QLatin1String(theme.name))) && ok;
        page->onCurIndexChangedOperate(0);
        ok = save(window, folder, QStringLiteral("performance_%1").arg(QLatin1String(theme.name))) && ok;
    }
    // The list of a profile without bound keys.
    page->profiles()->on_pushButton_Add_clicked();
    page->profiles()->onCustomEventChangProfile(2);
    settle(300);
    page->onCurIndexChangedMainPage(0);
    page->onCurIndexChangedOperate(1);
    ok = save(window, folder, QStringLiteral("customListEmpty_Light")) && ok;
    delete window;
    hidemu::unplugAll();
    return ok ? 0 : 1;
}
