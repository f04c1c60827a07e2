// Screen shots of the macro editor in the main window, in the Black and the
// Light theme: without macros, with a macro of 40 events (an event selected,
// its partner lit), while recording, and with the insert panel in use (a
// captured key, a mouse event's properties). Run on a virtual X screen:
//
//   xvfb-run -a -s "-screen 0 1400x1000x24" build/bin/macroPageShots <folder>

#include "core/DDataManager.h"
#include "core/macroEvents.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include "tools/shotSupport.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using shots::save;
using shots::settle;

namespace {

// 40 events: key pairs, a few clicks, one nested pair.
QList<macroEventInfo> fortyEvents()
{
    QList<macroEventInfo> events;
    const char *keys = "HELLOWORLD";
    for (int i = 0; i < 10; ++i) {
        const QString mark = macroEvents::createMark();
        const int usage = 4 + (keys[i] - 'A');
        const QString caption(QChar(keys[i]));
        events << macroEvents::makeEvent(mark, i ? 35 : 0, "key", usage, caption, "down")
               << macroEvents::makeEvent(mark, 80, "key", usage, caption, "up");
    }
    for (int i = 0; i < 9; ++i) {
        const QString mark = macroEvents::createMark();
        const macroEvents::mouseButtonCodes &b = macroEvents::mouseButton(i % 3);
        events << macroEvents::makeEvent(mark, 120, "mouse", b.down, b.downName, "down")
               << macroEvents::makeEvent(mark, 60, "mouse", b.up, b.upName, "up");
    }
    const QString shift = macroEvents::createMark();
    events.insert(4, macroEvents::makeEvent(shift, 10, "key", 225, "Shift", "down"));
    events.insert(7, macroEvents::makeEvent(shift, 15, "key", 225, "Shift", "up"));
    return events;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("macro-page-shots");
    QDir().mkpath(folder);
    DMainWidget::setExitFunction([](int) {});
    auto *window = new DMainWidget;
    window->resize(1300, 960);
    window->show();
    // The devices come once the window is painted: wait until each has answered.
    while (!window->devicesSettled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle(500);
    DMacroPage *page = window->macroPage();
    const QByteArray path = QFile::encodeName(window->macroFilePath());
    xmlInterface xml;
    auto button = [window](const char *name) { return window->findChild<QPushButton *>(QLatin1String(name)); };
    bool ok = true;

    const struct { int index; const char *name; } themes[] = {{0, "Black"}, {1, "Light"}};
    for (const auto &theme : themes) {
        DDataManager::getInstance()->setTheme(theme.index);
        window->onChangAppTheme(theme.index);
        const QString suffix = QLatin1String(theme.name);

        // Without macros.
        if (!(xml.createXmlFile(path.constData())))
            qFatal("a set-up file was not written");
        button("pushButton_Home")->click();
        button("pushButton_Macro")->click();
        ok = save(window, folder, QStringLiteral("macro_empty_%1").arg(suffix), 700) && ok;

        // A macro of 40 events and two more macros, one event selected.
        if (!(xml.addMacro(path.constData(), "1", "Hello world")))
            qFatal("a set-up file was not written");
        if (!(xml.writeMacroItems(path.constData(), "1", fortyEvents())))
            qFatal("a set-up file was not written");
        if (!(xml.addMacro(path.constData(), "2", "Combo")))
            qFatal("a set-up file was not written");
        if (!(xml.addMacro(path.constData(), "3", QString::fromUtf8("\xE3\x83\x9E\xE3\x82\xAF\xE3\x83\xAD").toUtf8().constData())))
            qFatal("a set-up file was not written");
        button("pushButton_Home")->click();
        button("pushButton_Macro")->click();
        settle(200);
        DCatchKeyAndMouseItem *row = page->eventRowAt(2);
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
        ok = save(window, folder, QStringLiteral("macro_40events_%1").arg(suffix)) && ok;

        // The insert panel: a key captured for insertion, a click's properties.
        DCatchKeyAndMouseItem *click = page->eventRowAt(38);
        settle(200);
        page->findChild<QScrollArea *>(QStringLiteral("scrollArea_3"))->ensureWidgetVisible(click);
        settle(200);
        QTest::mouseClick(click, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
        auto *enterKey = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_EnterKey"));
        page->activateWindow();
        enterKey->setFocus();
        settle(100);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(enterKey, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(enterKey, &release);
        page->findChild<QRadioButton *>(QStringLiteral("radioButton_InsertBefore"))->click();
        ok = save(window, folder, QStringLiteral("macro_insert_%1").arg(suffix)) && ok;
        enterKey->clearFocus();

        // Recording into the third macro.
        QTest::mouseClick(page->macroRows().at(2), Qt::LeftButton);
        page->toggleRecording();
        for (Qt::Key k : {Qt::Key_Z, Qt::Key_X}) {
            QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(page, &down);
            QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier);
            QApplication::sendEvent(page, &up);
        }
        ok = save(window, folder, QStringLiteral("macro_recording_%1").arg(suffix)) && ok;
        page->toggleRecording();
        settle(100);
    }
    delete window;
    return ok ? 0 : 1;
}
