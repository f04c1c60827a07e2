#pragma once

// The main window's pages as the checks of every text walk them: the home
// page, the device page of a keyboard (KBD70, KBD61) and the mouse (MSE01)
// on each of its tabs, with a key chosen, the light tab with the effects that
// show and hide the panel's controls, the mouse's DPI and polling-rate views,
// every key-function page as a mouse button gets it, every lighting zone of
// the mouse with each of its effects, and the macro page.
//
//   mainWindowWalk walk(window, {kbd70, kbd61, mouse});
//   walk.run([&](const QString &where, QWidget *root) { ... look at root ... });
//
// Each step hands over the window, or the part of the device page the step
// changed, with a name for where it is. Qt Test failures inside a step end
// the walk (check QTest::currentTestFailed() after run()).
//
// Header-only; the test links appcore and the emulated devices.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "tests/common/devicePageAreas.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QtTest>

#include <functional>

class mainWindowWalk
{
public:
    using look = std::function<void(const QString &where, QWidget *root)>;

    mainWindowWalk(DMainWidget *window, QList<int> deviceIds)
        : m_window(window)
        , m_devices(deviceIds)
    {
    }

    DDevicePage *page() const { return m_window->devicePage(); }

    // For a test's initTestCase: with HOME in home, plugs the KBD70, the
    // KBD61 and the MSE01 (their ids in *ids, in this order), opens the main
    // window at its smallest size and waits until it lists the three.
    static void openWindow(const QString &home, DMainWidget **window, QList<int> *ids)
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", home.toUtf8());
        DMainWidget::setExitFunction([](int) {});
        for (const char *model : {"KBD70", "KBD61", "MSE01"}) {
            const int id = hidemu::plug(model);
            QVERIFY2(id > 0, model);
            ids->append(id);
        }
        *window = new DMainWidget;
        (*window)->resize(DMainWidget::minimumSizeFor(QSize(1920, 1080)));
        (*window)->show();
        QVERIFY(QTest::qWaitForWindowExposed(*window));
        // The devices come once the window is painted.
        QTRY_VERIFY_WITH_TIMEOUT((*window)->devicesSettled(), 10000);
        QTRY_COMPARE((*window)->devicePage()->devices()->deviceItems().size(), 3);
    }

    void showDevice(int id)
    {
        mainPage("pushButton_Home");
        emit m_window->homePage()->sigHomePage(emuFixture::commandPath(id));
        QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(id));
        QTRY_VERIFY(page()->shownModel()->link() && page()->shownModel()->link()->getMainHidInterFace()
                    && page()->shownModel()->link()->getMainHidInterFace()->isHidOpen());
    }

    void mainPage(const char *button)
    {
        page()->lightTab()->clearLightChangedFlag();
        m_window->findChild<QPushButton *>(QLatin1String(button))->click();
    }

    void run(const look &at)
    {
        mainPage("pushButton_Home");
        at(QStringLiteral("home"), m_window);

        // Keyboard effects that change the panel: Static, Breath, Wave, Radar,
        // Aurora, Speed Respond, Custom, Musical Rhythm (button ids of the page).
        const QList<int> effects = {0, 2, 3, 6, 7, 9, 11, 14};
        QButtonGroup *tabs = pagePart<QButtonGroup>(page(), QStringLiteral("mainPage"));
        for (int id : qAsConst(m_devices)) {
            showDevice(id);
            if (QTest::currentTestFailed())
                return;
            const QString model = QString::fromLatin1(page()->shownModel()->hidInfo().hidName);
            for (int tab = 0; tab < 3; ++tab) {
                tabs->button(tab)->click();
                at(QStringLiteral("%1 tab %2").arg(model).arg(tab), m_window);
            }
            // A key chosen: the key-function column and its pages.
            tabs->button(0)->click();
            if (page()->shownModel()->hidInfo().type == deviceKind::keyboard)
                pageArea<keyFunctionController>(page())->onKeyboardClicked(4, QStringLiteral("A"));
            else
                pageArea<keyFunctionController>(page())->onMouseButtonClicked(0);
            at(QStringLiteral("%1 key chosen").arg(model), m_window);
            if (page()->shownModel()->hidInfo().type == deviceKind::keyboard) {
                tabs->button(1)->click();
                for (int effect : effects) {
                    pagePart<QButtonGroup>(page(), QStringLiteral("keyboardLed"))->button(effect)->click();
                    at(QStringLiteral("%1 effect %2").arg(model).arg(effect), m_window);
                }
            } else {
                mouseSteps(at);
            }
            page()->lightTab()->clearLightChangedFlag();
            tabs->button(0)->click();
        }

        mainPage("pushButton_Macro");
        at(QStringLiteral("macro"), m_window);
        mainPage("pushButton_Home");
    }

private:
    QWidget *devicePart(const char *name) const { return page()->findChild<QWidget *>(QLatin1String(name)); }

    // The mouse's views that its tabs do not show by themselves: the polling
    // rate and DPI views, each key-function page prepared for a mouse button,
    // and each lighting zone with each effect it offers. Each step hands over
    // the part of the device page it changes.
    void mouseSteps(const look &at)
    {
        QButtonGroup *tabs = pagePart<QButtonGroup>(page(), QStringLiteral("mainPage"));
        tabs->button(0)->click();
        QButtonGroup *operate = pagePart<QButtonGroup>(page(), QStringLiteral("operate"));
        for (int view : {3, 4}) {   // polling rate, DPI levels
            QVERIFY(operate->button(view)->isVisibleTo(page()));
            operate->button(view)->click();
            at(QStringLiteral("MSE01 view %1").arg(view), devicePart("page_KeyboardShow"));
        }
        pageArea<keyFunctionController>(page())->onMouseButtonClicked(1);
        const QList<QAbstractButton *> functions = pagePart<QButtonGroup>(page(), QStringLiteral("keyFunction"))->buttons();
        for (QAbstractButton *function : functions) {
            if (!function->isVisibleTo(page()))
                continue;
            function->click();
            at(QStringLiteral("MSE01 button function %1").arg(function->objectName()), devicePart("page_CustomKey"));
        }

        tabs->button(1)->click();
        DMouseLightPage *zones = page()->currentMouseLightPage();
        const auto zone = [zones](const char *name) { return zones->findChild<QAbstractButton *>(QLatin1String(name)); };
        const QList<QPair<QAbstractButton *, QString>> zoneButtons = {
            {zone("toolButton_AroundType"), QStringLiteral("keyboardLed")},
            {zone("toolButton_ScrollType"), QStringLiteral("scrollAndLogoLed")},
            {zone("toolButton_LogoType"), QStringLiteral("scrollAndLogoLed")}};
        for (const auto &zone : zoneButtons) {
            QVERIFY(zone.first);
            zone.first->click();
            const QList<QAbstractButton *> lightEffects = pagePart<QButtonGroup>(page(), zone.second)->buttons();
            int shown = 0;
            for (QAbstractButton *effect : lightEffects) {
                if (!effect->isVisibleTo(page()))
                    continue;
                ++shown;
                effect->click();
                at(QStringLiteral("MSE01 zone %1 effect %2").arg(zone.first->objectName(), effect->objectName()),
                   devicePart("page_CustomLed"));
            }
            QVERIFY2(shown > 0, qPrintable(zone.first->objectName()));
        }
        page()->lightTab()->clearLightChangedFlag();
    }

    DMainWidget *m_window;
    QList<int> m_devices;
};
