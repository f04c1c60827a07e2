// The on-board editor worked with key presses alone, against an emulated
// KBD70: the device opened from its home card, the on-board mode chosen, a
// key of the on-board view reached by the arrows and chosen, remapped, the
// layout downloaded into the keyboard, and the program's mode chosen again.
// Each control is reached by Tab from whatever holds the focus (a button of
// a group by the arrows) and shows its focus ring; the keyboard's memory
// holds the remapped key.

#include "tests/common/devicePageAreas.h"
#include "tests/common/keyboardWalk.h"
#include "emu/hidEmulator.h"
#include "tests/device/emuDeviceFixture.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "ui/mainwidget/devicePage/onboardController.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "device/MainHidInterFace.h"
#include "model/deviceModel.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QtTest>

using namespace keyboardWalk;

class tst_OnboardByKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void onboardTasksByKeysAlone();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;
};

void tst_OnboardByKeys::initTestCase()
{
    showWithOneDevice(m_home.path(), "KBD70", &m_kbd, &m_window);
}

void tst_OnboardByKeys::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_OnboardByKeys::onboardTasksByKeysAlone()
{
    auto *card = m_window->homePage()->findChild<DHomeDeviceListItem *>();
    QVERIFY(tabTo(card));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(m_kbd));
    QTRY_VERIFY(page()->shownModel()->hidInterface() && page()->shownModel()->hidInterface()->isHidOpen());

    // The on-board mode: its button by Tab and the arrows, Space.
    auto *onboardMode = m_window->findChild<QAbstractButton *>(QStringLiteral("pushButton_OnboardMode"));
    QVERIFY(onboardMode);
    QVERIFY(tabTo(onboardMode));
    QVERIFY(ringShownRound(onboardMode));
    QVERIFY(pressKey(Qt::Key_Space));
    QTRY_VERIFY(page()->onboard()->onboardPage() && page()->onboard()->onboardPage()->isVisible());
    DOnboardPage *view = page()->onboard()->onboardPage();

    // A: the view's keys by Tab, then the arrows to A, chosen by Enter.
    SoftKeyboardButCustom *keyA = view->getKeyButtonMap().value(4);
    QVERIFY(keyA);
    QVERIFY(tabUntil([view](QWidget *w) { return w && view->isAncestorOf(w) && qobject_cast<SoftKeyboardButCustom *>(w); },
                     QStringLiteral("a key of the on-board view")));
    for (int i = 0; i < 40 && QApplication::focusWidget() != keyA; ++i)
        QVERIFY(pressKey(arrowTowards(QApplication::focusWidget(), keyA)));
    QCOMPARE(describe(QApplication::focusWidget()), describe(keyA));
    QVERIFY(ringShownRound(keyA));
    QVERIFY(pressKey(Qt::Key_Return));

    // Remapped to B: the function by Tab and Space; B; Escape; OK by Enter.
    auto *remap = m_window->findChild<QAbstractButton *>(QStringLiteral("toolButton_RemapKey"));
    QTRY_VERIFY(remap && remap->isVisible());
    QVERIFY(tabTo(remap));
    QVERIFY(pressKey(Qt::Key_Space));
    QWidget *remapPage = page()->subPage(QStringLiteral("DChangeKeyPage"));
    QTRY_VERIFY(remapPage && remapPage->isVisible());
    QTRY_VERIFY(pageArea<keyFunctionController>(page())->isKeyEntryFocused());
    QVERIFY(pressKey(Qt::Key_B));
    QVERIFY(pressKey(Qt::Key_Escape));
    auto *ok = remapPage->findChild<QAbstractButton *>(QStringLiteral("pushButton_OK"));
    QCOMPARE(describe(QApplication::focusWidget()), describe(ok));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(page()->lastNoticeText(), QStringLiteral("Operate successful"));

    // Download by Tab and Space: the keyboard's default layer maps A to B.
    auto *download = m_window->findChild<QAbstractButton *>(QStringLiteral("toolButton_OnboardDownload"));
    QVERIFY(tabTo(download));
    QVERIFY(ringShownRound(download));
    QVERIFY(pressKey(Qt::Key_Space));
    // Every report waits for the keyboard's answer: as long as the other download tests allow.
    QTRY_COMPARE_WITH_TIMEOUT(page()->lastNoticeText(), QStringLiteral("Download config successful"), 20000);
    // The button, disabled while the job ran, has the focus again.
    QTRY_COMPARE(describe(QApplication::focusWidget()), describe(download));
    QVERIFY(ringShownRound(download));
    const int at = view->getKeyButtonList().indexOf(keyA);
    QVERIFY(at >= 0);
    const hidemu::OnboardFlash memory = hidemu::onboardFlash(m_kbd);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(memory.layers[0].data()) + at * 4, 4).toHex(' '),
             QByteArray("00 05 00 00"));

    // Back to the program's mode by Tab, the arrows and Space. On the way
    // the remap page's key field takes every key as the key but Escape,
    // which leaves it for OK.
    QVERIFY(tabUntil([remapPage](QWidget *w) { return w && remapPage->isAncestorOf(w) && qobject_cast<QLineEdit *>(w); },
                     QStringLiteral("the key field")));
    QVERIFY(pressKey(Qt::Key_Escape));
    QCOMPARE(describe(QApplication::focusWidget()), describe(ok));
    auto *appMode = m_window->findChild<QAbstractButton *>(QStringLiteral("pushButton_AppMode"));
    QVERIFY(tabTo(appMode));
    QVERIFY(pressKey(Qt::Key_Space));
    QTRY_VERIFY(!page()->onboard()->onboardPage());
}

QTEST_MAIN(tst_OnboardByKeys)
#include "emu_tst_onboardByKeys.moc"
