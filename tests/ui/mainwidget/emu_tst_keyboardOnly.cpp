// The main tasks done with key presses alone, against an emulated KBD70: a
// device opened from its home card, a key reached by the arrow keys, chosen
// and remapped, an effect and a colour picked and sent, the language changed
// in the settings, and the window closed. Each control is reached by Tab
// from whatever holds the focus, and shows its focus ring there; the device
// answers the remapped key and holds the effect that was picked. A ring
// marks only a control the user sees: the home page starts with its cards
// alone.

#include "core/DDataManager.h"
#include "tests/common/devicePageAreas.h"
#include "tests/common/keyboardWalk.h"
#include "device/hidReportData.h"
#include "emu/hidEmulator.h"
#include "tests/common/testMainWindow.h"
#include "tests/device/emuDeviceFixture.h"
#include "ui/mainwidget/DHomeDeviceListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardNavigation.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightPanel/BasicColorArea.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "tests/common/macroEventChosen.h"
#include "ui/mainwidget/questionSeam.h"
#include "ui/settings/DSettingsDia.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

class tst_KeyboardOnly : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // First: the window as it starts.
    void homePageShowsOnlyItsCardsAtStart();
    void arrowsGoToTheNearestKeyThatWay_data();
    void arrowsGoToTheNearestKeyThatWay();
    void tabPassesTheKeyboardViewOnce();
    void questionGivesTheFocusBack();
    void macroPageButtonsByTab();
    // Last: it closes the window.
    void mainTasksByKeysAlone();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    keyboardPage *view() const { return page()->currentKeyboardPage(); }
    keyboardButCustom *key(int usage) const { return view()->getKeyButtonMap().value(usage); }
    template <typename T = QWidget>
    T *named(const QWidget *under, const char *name) const
    {
        return under->findChild<T *>(QLatin1String(name));
    }
    void openKeyboard();

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;
};

using namespace keyboardWalk;

void tst_KeyboardOnly::initTestCase()
{
    showWithOneDevice(m_home.path(), "KBD70", &m_kbd, &m_window);
}

// The window system gives the window back its activation when a dialog
// closes (the offscreen platform leaves that to the program).
void tst_KeyboardOnly::init()
{
    if (QApplication::activeWindow() != m_window)
        QApplication::setActiveWindow(m_window);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_window));
}

void tst_KeyboardOnly::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

// The home page as the window starts shows its cards on its background and
// nothing else: no focus ring of a control on a page that is not shown.
void tst_KeyboardOnly::homePageShowsOnlyItsCardsAtStart()
{
    auto *home = named<QWidget>(m_window, "page_Home");
    QVERIFY(home && home->isVisible());
    const QList<DHomeDeviceListItem *> cards = home->findChildren<DHomeDeviceListItem *>();
    QCOMPARE(cards.size(), 1);
    const QRect page(home->mapTo(m_window, QPoint(0, 0)), home->size());
    const QImage shot = m_window->grab().toImage();
    QRegion background(page);
    for (const DHomeDeviceListItem *card : cards)
        background -= QRect(card->mapTo(m_window, QPoint(0, 0)), card->size()).adjusted(-2, -2, 2, 2);
    // The picture's pixels, at a scale factor of 2 two to a point.
    const qreal scale = shot.devicePixelRatio();
    const auto at = [&](int x, int y) { return shot.pixel(qRound(x * scale), qRound(y * scale)); };
    const QRgb colour = at(page.left() + 2, page.top() + 2);
    QStringList other;
    for (const QRect &part : background)
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                if (at(x, y) != colour && other.size() < 5)
                    other << QStringLiteral("%1 at %2,%3").arg(QColor(at(x, y)).name()).arg(x).arg(y);
    QVERIFY2(other.isEmpty(), qPrintable(QStringLiteral("on %1: ").arg(QColor(colour).name()) + other.join(QStringLiteral(", "))));
}

void tst_KeyboardOnly::openKeyboard()
{
    if (page()->currentHidPath() != emuFixture::commandPath(m_kbd)) {
        emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_kbd));
        QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(m_kbd));
    }
    named<QAbstractButton>(m_window, "pushButton_Device")->click();
    page()->onCurIndexChangedMainPage(0);
    QTRY_VERIFY(view() && view()->isVisible() && key(4));
}

void tst_KeyboardOnly::arrowsGoToTheNearestKeyThatWay_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("to");
    // Usages of the keys: Esc 41, F1 58, ` 53, Tab 43, Caps 57, A 4, S 22,
    // Q 20, Z 29, B 5, Space 44, left Shift 225, Enter 40, Backspace 42.
    QTest::newRow("A right: S") << 4 << int(Qt::Key_Right) << 22;
    QTest::newRow("A left: Caps Lock") << 4 << int(Qt::Key_Left) << 57;
    QTest::newRow("A up: Q, more in line than W") << 4 << int(Qt::Key_Up) << 20;
    QTest::newRow("A down: Z, more in line than Shift") << 4 << int(Qt::Key_Down) << 29;
    QTest::newRow("Esc right: F1") << 41 << int(Qt::Key_Right) << 58;
    QTest::newRow("Esc down: `") << 41 << int(Qt::Key_Down) << 53;
    QTest::newRow("Esc left: nothing that way") << 41 << int(Qt::Key_Left) << 41;
    QTest::newRow("Esc up: nothing that way") << 41 << int(Qt::Key_Up) << 41;
    QTest::newRow("Caps down: left Shift") << 57 << int(Qt::Key_Down) << 225;
    QTest::newRow("B down: Space, two keys wide of it") << 5 << int(Qt::Key_Down) << 44;
}

// The arrow keys on the view, as the keyboard sends them, move the focus
// from key to key; the key with the focus shows its ring.
void tst_KeyboardOnly::arrowsGoToTheNearestKeyThatWay()
{
    QFETCH(int, from);
    QFETCH(int, arrow);
    QFETCH(int, to);
    openKeyboard();
    QVERIFY(key(from) && key(to));
    key(from)->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(key(from)));
    QVERIFY(pressKey(arrow));
    QCOMPARE(describe(QApplication::focusWidget()), describe(key(to)));
    QVERIFY(ringShownRound(key(to)));
    // An arrow never chooses a key.
    QVERIFY(shownPageState(page()).selectKeyDec != to || to == from);
}

// Tab reaches the view, lands on a key, and the next Tab leaves the view for
// the control after it; Shift+Tab from a key goes before the view.
void tst_KeyboardOnly::tabPassesTheKeyboardViewOnce()
{
    openKeyboard();
    m_window->setFocus(Qt::OtherFocusReason);
    QVERIFY(tabToAKey());
    auto *first = qobject_cast<keyboardButCustom *>(QApplication::focusWidget());
    QVERIFY2(first, qPrintable(describe(QApplication::focusWidget())));
    QVERIFY(pressKey(Qt::Key_Tab));
    QWidget *after = QApplication::focusWidget();
    QVERIFY(after);
    QVERIFY2(!qobject_cast<keyboardButCustom *>(after) && after != view() && !view()->isAncestorOf(after),
             qPrintable(describe(after)));
    QVERIFY(pressKey(Qt::Key_Backtab, Qt::ShiftModifier));
    QCOMPARE(describe(QApplication::focusWidget()), describe(first));
    QVERIFY(pressKey(Qt::Key_Backtab, Qt::ShiftModifier));
    QWidget *before = QApplication::focusWidget();
    QVERIFY(before);
    QVERIFY2(before != view() && !view()->isAncestorOf(before), qPrintable(describe(before)));
}

// A question answered by a key gives the focus back to the control that
// asked it.
void tst_KeyboardOnly::questionGivesTheFocusBack()
{
    openKeyboard();
    auto *opener = named<QAbstractButton>(m_window, "pushButton_Macro");
    opener->setFocus(Qt::OtherFocusReason);
    bool ran = false;
    bool reachedNo = false;
    whenModalShows<QMessageBox>(
        [&reachedNo](QMessageBox *box) {
            QAbstractButton *no = nullptr;
            for (QAbstractButton *b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::NoRole || box->standardButton(b) == QMessageBox::No)
                    no = b;
            reachedNo = no && tabTo(no);
            if (reachedNo)
                pressKey(Qt::Key_Space);
            else
                box->reject();
        },
        &ran);
    questionSeam::clearAnswers();
    questionSeam::askYesNo(m_window, QStringLiteral("Question"), QStringLiteral("Go on?"));
    QVERIFY(ran);
    QVERIFY(reachedNo);
    init();
    QCOMPARE(describe(QApplication::focusWidget()), describe(opener));
    QVERIFY(ringShownRound(opener));
}

void tst_KeyboardOnly::mainTasksByKeysAlone()
{
    // From the home page: the device's card, by Tab, opened by Enter.
    named<QAbstractButton>(m_window, "pushButton_Home")->click();
    auto *card = m_window->homePage()->findChild<DHomeDeviceListItem *>();
    QVERIFY(card);
    QVERIFY(tabTo(card));
    QVERIFY(ringShownRound(card));
    QVERIFY(pressKey(Qt::Key_Return));
    auto *stack = named<QStackedWidget>(m_window, "stackedWidget_Main");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_Device"));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(m_kbd));
    QTRY_VERIFY(view() && view()->isVisible() && key(4));

    // A key: the view by Tab, then the arrows to A, chosen by Enter.
    QVERIFY(tabToAKey());
    for (int i = 0; i < 40 && QApplication::focusWidget() != key(4); ++i) {
        auto *at = qobject_cast<keyboardButCustom *>(QApplication::focusWidget());
        QVERIFY2(at, qPrintable(describe(QApplication::focusWidget())));
        QVERIFY(pressKey(arrowTowards(at, key(4))));
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(key(4)));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(shownPageState(page()).selectKeyDec, 4);

    // Remapped to B: the function by Tab and Space; the entry takes the next
    // key pressed, B; Escape leaves it for OK, pressed by Enter.
    auto *remap = named<QAbstractButton>(page(), "toolButton_RemapKey");
    QVERIFY(tabTo(remap));
    QVERIFY(ringShownRound(remap));
    QVERIFY(pressKey(Qt::Key_Space));
    QWidget *remapPage = page()->subPage(QStringLiteral("DChangeKeyPage"));
    QTRY_VERIFY(remapPage && remapPage->isVisible());
    QTRY_VERIFY(pageArea<keyFunctionController>(page())->isKeyEntryFocused());
    QVERIFY(pressKey(Qt::Key_B));
    QCOMPARE(named<QLineEdit>(remapPage, "lineEdit_changForKey")->text(), QStringLiteral("B"));
    QVERIFY(pressKey(Qt::Key_Escape));
    QCOMPARE(describe(QApplication::focusWidget()), describe(named(remapPage, "pushButton_OK")));
    QVERIFY(ringShownRound(named(remapPage, "pushButton_OK")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(page()->lastNoticeText(), QStringLiteral("Operate successful"));
    // The device's A now types B.
    const int before = emuFixture::receivedWith(m_kbd, 0x04).size();
    hidemu::press(m_kbd, 0x04);
    QTRY_VERIFY(emuFixture::receivedWith(m_kbd, 0x04).size() > before);
    const auto sent = emuFixture::receivedWith(m_kbd, 0x04).at(before).data;
    QVERIFY(std::find(sent.begin() + 8, sent.begin() + 14, 0x05) != sent.begin() + 14);
    hidemu::release(m_kbd, 0x04);

    // An effect and a colour: the light tab, Neon, a swatch, OK.
    auto *lights = named<QAbstractButton>(page(), "pushButton_Led");
    QVERIFY(tabTo(lights));
    QVERIFY(pressKey(Qt::Key_Space));
    auto *neon = named<QAbstractButton>(page(), "toolButton_Neon");
    QTRY_VERIFY(neon->isVisible());
    QVERIFY(tabTo(neon));
    QVERIFY(ringShownRound(neon));
    QVERIFY(pressKey(Qt::Key_Return));
    auto *panel = page()->findChild<ColorWheelTool *>();
    QVERIFY(panel);
    BasicColorItem *swatch = nullptr;
    for (BasicColorItem *s : panel->findChildren<BasicColorItem *>())
        if (s->isVisible() && s->color() != QColor(Qt::white) && (!swatch || s->color() == QColor(Qt::red)))
            swatch = s;
    QVERIFY(swatch);
    QVERIFY(tabTo(swatch));
    QVERIFY(pressKey(Qt::Key_Space));
    const QColor colour = swatch->color();
    auto *ok = named(panel, "pushButton_OK");
    QVERIFY(tabTo(ok));
    QVERIFY(ringShownRound(ok));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keys.type, 3);
    const hidLightModeFields held = hidemu::lightSettings(m_kbd).keys;
    QCOMPARE(QColor(held.red, held.green, held.blue), colour);

    // The settings: the gear by Tab and Space; the language list by Tab,
    // opened by Alt+Down, Deutsch chosen by the arrows and Enter; Escape
    // closes the settings and the focus is back on the gear.
    auto *gear = named<QAbstractButton>(m_window, "pushButton_Setting");
    QVERIFY(tabTo(gear));
    QVERIFY(ringShownRound(gear));
    bool ran = false;
    QString chosen;
    whenModalShows<DSettingsDia>(
        [&chosen](DSettingsDia *dialog) {
            auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
            if (!tabTo(languages))
                return;
            pressKey(Qt::Key_Down, Qt::AltModifier);
            if (!QTest::qWaitFor([languages] { return languages->view()->isVisible(); }))
                return;
            for (int i = 0; i < languages->count() && languages->view()->currentIndex().data().toString() != QLatin1String("Deutsch"); ++i)
                pressKey(Qt::Key_Down);
            pressKey(Qt::Key_Return);
            chosen = languages->currentText();
            pressKey(Qt::Key_Escape);
        },
        &ran);
    QVERIFY(pressKey(Qt::Key_Space));
    QVERIFY(ran);
    QCOMPARE(chosen, QStringLiteral("Deutsch"));
    QVERIFY(!m_window->findChild<DSettingsDia *>() || !m_window->findChild<DSettingsDia *>()->isVisible());
    init();
    QCOMPARE(describe(QApplication::focusWidget()), describe(gear));
    QVERIFY(ringShownRound(gear));
    QCOMPARE(named<QAbstractButton>(m_window, "pushButton_Device")->text(), QString::fromUtf8("GER\xC3\x84T"));

    // Close: the window's close button by Tab and Space.
    auto *close = named<QAbstractButton>(m_window, "pushButton_Close");
    QVERIFY(tabTo(close));
    QVERIFY(pressKey(Qt::Key_Space));
    QTRY_VERIFY(!m_window->isVisible());
}

// Every button the macro page shows, with a macro that holds an event and
// that event chosen (the event's properties shown), is reached by Tab (a
// grouped one by the arrows from its group) and shows its focus ring.
void tst_KeyboardOnly::macroPageButtonsByTab()
{
    openKeyboard();
    macroEventChosen::show(m_window, page()->shownModel()->store());
    if (QTest::currentTestFailed())
        return;
    auto *macros = m_window->findChild<DMacroPage *>();

    QStringList unreached;
    int looked = 0;
    const QList<QAbstractButton *> buttons = macros->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        // An event row's icons show what it holds and do nothing.
        if (!button->isVisible() || !button->isEnabled() || DCatchKeyAndMouseItem::isIconOnly(button))
            continue;
        ++looked;
        named<QAbstractButton>(m_window, "pushButton_Macro")->setFocus(Qt::OtherFocusReason);
        if (!tabTo(button, true) || !ringShownRound(button))
            unreached << describe(button);
    }
    QVERIFY(looked > 10);
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QStringLiteral(", "))));
}

QTEST_MAIN(tst_KeyboardOnly)
#include "emu_tst_keyboardOnly.moc"
