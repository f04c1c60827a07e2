#pragma once

// The main window that the tests against emulated devices drive: a private
// home (HOME in a temporary folder, test-mode paths) with the program's exit
// turned off, the window shown and its first device scan settled, and at the
// end the window closed with every emulated device unplugged and the
// emulator's record of handle misuse checked. A failure is the calling test's.

#include "emu/hidEmulator.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QStandardPaths>
#include <QtTest>

namespace testMainWindow {

// Before the first window or device: the program's files go to home.
inline void usePrivateHome(const QString &home)
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", home.toUtf8());
    DMainWidget::setExitFunction([](int) {});
}

inline void show(DMainWidget **window)
{
    *window = new DMainWidget;
    (*window)->show();
    QVERIFY(QTest::qWaitForWindowExposed(*window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT((*window)->devicesSettled(), 10000);
}

// A private home, one emulated device of the model plugged (its id in *id),
// the window shown and settled; the caller checks QTest::currentTestFailed().
inline void plugAndShow(const QString &home, const char *model, int *id, DMainWidget **window)
{
    usePrivateHome(home);
    *id = hidemu::plug(model);
    QVERIFY(*id > 0);
    show(window);
}

inline void closeAndUnplug(DMainWidget *window)
{
    delete window;
    hidemu::unplugAll();
    QCOMPARE(hidemu::misuseCount(), 0);
}

} // namespace testMainWindow
