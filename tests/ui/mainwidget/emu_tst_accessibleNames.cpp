// What a screen reader finds in the main window, against an emulated KBD70
// and MSE01: every button, field and choice shown on the pages has a name, in
// every language; the page buttons are page tabs whose press action turns the
// page; and the keys of the on-screen keyboard read as their legend and their
// function ("A, remapped to B") once a function is given, whichever way; no
// two controls the keyboard reaches on a page share a name; and the home
// page's cards open their device by their press action.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "tests/common/devicePageAreas.h"
#include "ui/mainwidget/devicePage/onboardController.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DHomeDeviceListItem.h"
#include "ui/mainwidget/DMainWidget.h"
#include "emu/hidEmulator.h"
#include "tests/device/emuDeviceFixture.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "tests/common/settingsDialog.h"
#include "tests/common/testMainWindow.h"
#include "ui/mainwidget/themedQuestion.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "tests/common/macroEventChosen.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "core/xmlInterface.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

// Drives the main window through Qt's accessibility interfaces, as a screen reader would.
// initTestCase plugs an emulated keyboard and mouse, opens one DMainWidget in a private home and
// waits until both devices are listed; every test shares that window, and cleanupTestCase closes
// it and unplugs them. Navigation goes through press(), which invokes the accessible press action,
// and showDevice. unnamedShown, unnamedWithListsOpened and sharedNames gather offending controls
// as text lines; tests print each line with qWarning and fail when any remain. Key names are
// checked after bindings are written straight into the profile file through m_xml.
class tst_AccessibleNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void pageButtonsArePressableTabs_data();
    void pageButtonsArePressableTabs();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void keyNamesFollowTheirBinding_data();
    void keyNamesFollowTheirBinding();
    void keyNamedAfterARemapThroughItsPage();
    void noTwoFocusableControlsShareAName_data();
    void noTwoFocusableControlsShareAName();
    void homeCardOpensByItsPressAction();
    void softKeyboardModifiersNamedBySide();
    void directionButtonsNamedByTheirWay();
    void macroEventRowsNameTheirIcons_data();
    void macroEventRowsNameTheirIcons();
    void keyFieldsTellHowToLeave_data();
    void keyFieldsTellHowToLeave();

private:
    // The window's device page, which every device-related helper and test reaches through.
    DDevicePage *page() const { return m_window->devicePage(); }
    // Looks a button up by object name anywhere under the window. A missing one gives null, which
    // press() reports by name instead of dereferencing.
    QAbstractButton *button(const char *name) const { return m_window->findChild<QAbstractButton *>(QLatin1String(name)); }
    void showDevice(int id);
    // The accessible press action, as a screen reader would use it; false
    // (and why) when the widget has none.
    static bool press(QWidget *w);
    QStringList unnamedShown(const QString &where) const;
    QStringList unnamedWithListsOpened(const QString &where) const;
    // Names that two or more controls shown in the window (or in the open
    // dialog) share, among those the keyboard reaches.
    QStringList sharedNames(QWidget *root) const;
    void openEffectPanel(const char *effectName, ColorWheelTool **panel);
    void leaveEffectUnsaved(ColorWheelTool *panel);
    // Looks up the current keyboard page's button by usage code; 4 is the key whose legend the
    // tests expect as "A". QMap::value returns null for a code that has no button.
    keyboardButCustom *key(int usage) const { return page()->currentKeyboardPage()->getKeyButtonMap().value(usage); }

    // The private home used by the window. QTemporaryDir removes the directory when the test
    // object is destroyed.
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    // Both stay -1 until plugged, and initTestCase requires both to be positive before the window
    // is built.
    int m_kbd = -1;
    int m_mouse = -1;
    // Writes and deletes key bindings in the profile file directly, behind the page's back, to
    // test how the page follows outside changes.
    xmlInterface m_xml;
};

void tst_AccessibleNames::initTestCase()
{
    // Called before the window is constructed, so everything the window reads at construction
    // already sees the temporary home.
    testMainWindow::usePrivateHome(m_home.path());
    m_kbd = hidemu::plug("KBD70");
    m_mouse = hidemu::plug("MSE01");
    QVERIFY(m_kbd > 0 && m_mouse > 0);
    m_window = new DMainWidget;
    // A fixed geometry, so the same controls are shown and laid out the same way in every run.
    m_window->setGeometry(50, 50, 1300, 760);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);
    // Exactly two device items are expected: the emulated keyboard and the emulated mouse.
    QTRY_COMPARE(page()->devices()->deviceItems().size(), 2);
}

void tst_AccessibleNames::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

bool tst_AccessibleNames::press(QWidget *w)
{
    // A null widget or a widget with no interface falls through to the warning, the same as one
    // without actions.
    QAccessibleInterface *iface = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    // Only the press action counts. A widget offering other actions logs them, joined with commas,
    // and returns false, so the caller's QVERIFY fails with the widget's name in the log.
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
        qWarning().noquote() << (w ? w->objectName() : QStringLiteral("(none)")) << "has no press action, only"
                             << (actions ? actions->actionNames().join(QLatin1Char(',')) : QString());
        return false;
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

void tst_AccessibleNames::showDevice(int id)
{
    // Home is pressed first, then the home page's signal is emitted with the device's command
    // path, as opening a card would. QTRY waits until the device page shows that path.
    QVERIFY(press(button("pushButton_Home")));
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(id));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(id));
}

static QString pathOf(const QWidget *w)
{
    // Builds the parent chain from the top level down, using the class name wherever the object
    // name is empty. For example, an unnamed QPushButton inside frame_Left gives
    // ".../frame_Left/QPushButton".
    QStringList parts;
    for (const QWidget *p = w; p; p = p->parentWidget())
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return parts.join(QLatin1Char('/'));
}

// The controls shown in the window (and its open pop-ups) that a screen
// reader would announce without a name, or by a bare number.
QStringList tst_AccessibleNames::unnamedShown(const QString &where) const
{
    // These roles are checked whether or not the widget takes focus; other roles are checked only
    // when the widget is focusable.
    static const QSet<QAccessible::Role> controls = {
        QAccessible::Button, QAccessible::PushButton, QAccessible::CheckBox, QAccessible::RadioButton,
        QAccessible::PageTab, QAccessible::ComboBox, QAccessible::EditableText, QAccessible::Slider,
        QAccessible::SpinBox, QAccessible::ButtonMenu, QAccessible::ButtonDropDown, QAccessible::Dial,
        QAccessible::List, QAccessible::Table, QAccessible::Tree};
    QStringList found;
    // Includes hidden children, which are filtered out below. Other visible top-level widgets,
    // such as pop-ups and dialogs, are added together with their children.
    QList<QWidget *> widgets = m_window->findChildren<QWidget *>();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != m_window && top->isVisible())
            widgets << top << top->findChildren<QWidget *>();
    for (QWidget *w : qAsConst(widgets)) {
        if (!w->isVisible())
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        // Widgets whose interface reports them invisible are skipped, even when QWidget::isVisible
        // is true.
        if (!iface || iface->state().invisible)
            continue;
        // Focusable means reachable by Tab and enabled. A disabled control is only checked when
        // its role is in the set.
        const bool focusable = (w->focusPolicy() & Qt::TabFocus) && w->isEnabled();
        const QAccessible::Role role = iface->role();
        // Focusable widgets in the scroll bar or plain client role are ignored; every other
        // focusable widget is checked whatever its role.
        if (!controls.contains(role) && !(focusable && role != QAccessible::ScrollBar && role != QAccessible::Client))
            continue;
        const QString name = iface->text(QAccessible::Name).trimmed();
        bool number = false;
        // A name that parses as an integer, such as "12", counts as unnamed, except on the keys of
        // either keyboard, where a digit legend is the key's real name.
        name.toInt(&number);
        const bool isKey = qobject_cast<keyboardButCustom *>(w) || w->inherits("SoftKeyboardButCustom");
        // Each entry reads: where: path (class, role number) "name", so one line locates the
        // control.
        if (name.isEmpty() || (number && !isKey))
            found << QStringLiteral("%1: %2 (%3, role %4) \"%5\"")
                         .arg(where, pathOf(w), QLatin1String(w->metaObject()->className()))
                         .arg(int(role))
                         .arg(name);
    }
    return found;
}

// The same with each drop-down list shown opened in turn.
QStringList tst_AccessibleNames::unnamedWithListsOpened(const QString &where) const
{
    // First the state as it is, then one extra scan for each drop-down list, with only that list
    // open.
    QStringList found = unnamedShown(where);
    QList<QComboBox *> choices = m_window->findChildren<QComboBox *>();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != m_window && top->isVisible())
            choices << top->findChildren<QComboBox *>();
    for (QComboBox *choice : qAsConst(choices)) {
        // Hidden, disabled and empty combo boxes are skipped, because their lists are never seen.
        if (!choice->isVisible() || !choice->isEnabled() || choice->count() == 0)
            continue;
        choice->showPopup();
        // A list that fails to open is recorded as its own line instead of failing at once, so the
        // scan goes on.
        if (!QTest::qWaitFor([choice] { return choice->view()->isVisible(); })) {
            found << QStringLiteral("%1: the list of %2 did not open").arg(where, pathOf(choice));
            continue;
        }
        found << unnamedShown(QStringLiteral("%1, list of %2 opened").arg(where, choice->objectName()));
        // Closed before the next list opens, so each scan sees only one open list.
        choice->hidePopup();
    }
    return found;
}

void tst_AccessibleNames::pageButtonsArePressableTabs_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("pageName");
    QTest::newRow("device") << "pushButton_Device" << "page_Device";
    QTest::newRow("macro") << "pushButton_Macro" << "page_Macro";
    QTest::newRow("home") << "pushButton_Home" << "page_Home";
}

void tst_AccessibleNames::pageButtonsArePressableTabs()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, pageName);
    auto *tab = m_window->findChild<QAbstractButton *>(buttonName);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(tab);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::PageTab);
    // The accessible name must equal the button's text without '&' mnemonic markers; for example,
    // "&Macro" must read "Macro".
    QCOMPARE(iface->text(QAccessible::Name), tab->text().remove(QLatin1Char('&')));
    QVERIFY(press(tab));
    auto *stack = m_window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Main"));
    QCOMPARE(stack->currentWidget()->objectName(), pageName);
    QVERIFY(tab->isChecked());
    // Checks both the button's checked state and the accessible selected state, because a screen
    // reader reads the latter.
    QVERIFY(iface->state().selected);
}

void tst_AccessibleNames::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("German") << QStringLiteral("Deutsch");
    QTest::newRow("Japanese") << QString::fromUtf8("日本語");
    // The settings list Arabic with a no-break space before and the Arabic comma after.
    QTest::newRow("Arabic") << QString::fromUtf8("\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A");
}

void tst_AccessibleNames::everyControlIsNamed()
{
    QFETCH(QString, language);
    // pickLanguage returns false when the language cannot be chosen, and the message then names
    // that language.
    QVERIFY2(settingsDialog::pickLanguage(m_window, language), qPrintable(language));
    QStringList unnamed;

    showDevice(m_kbd);
    QVERIFY(press(button("pushButton_Home")));
    unnamed << unnamedShown(QStringLiteral("home"));

    showDevice(m_kbd);
    QVERIFY(press(button("pushButton_Custom")));
    unnamed << unnamedWithListsOpened(QStringLiteral("keys"));
    // Key 4 is chosen first, so that the function buttons apply to a key. QTRY waits until the
    // page reports it selected.
    QVERIFY(press(key(4)));
    QTRY_COMPARE(shownPageState(page()).selectKeyDec, 4);
    const QList<QAbstractButton *> functions = pagePart<QButtonGroup>(page(), QStringLiteral("keyFunction"))->buttons();
    // Each key function is pressed in turn, and the pane it shows is scanned with its lists
    // opened.
    for (QAbstractButton *function : functions) {
        QVERIFY(press(function));
        unnamed << unnamedWithListsOpened(QStringLiteral("key function %1").arg(function->objectName()));
    }
    for (const char *tool : {"pushButton_Performance", "pushButton_CustomList", "pushButton_SoftKeyboard"}) {
        QVERIFY(press(button(tool)));
        unnamed << unnamedWithListsOpened(QLatin1String(tool));
    }
    QVERIFY(press(button("pushButton_Led")));
    unnamed << unnamedWithListsOpened(QStringLiteral("lights"));
    QVERIFY(press(button("pushButton_SideLed")));
    unnamed << unnamedWithListsOpened(QStringLiteral("side lights"));
    // The keyboard light tab is pressed and then the key tab, so the device page is back on its
    // keys before the macro page opens.
    QVERIFY(press(button("pushButton_KeyboardLed")));
    QVERIFY(press(button("pushButton_Custom")));

    QVERIFY(press(button("pushButton_Macro")));
    unnamed << unnamedWithListsOpened(QStringLiteral("macros"));
    // With events, the pointer over the first (which shows its delete button).
    macroEventChosen::show(m_window, page()->shownModel()->store());
    // A QVERIFY failing inside the helper returns only from the helper, so the test must check for
    // the failure and return itself.
    if (QTest::currentTestFailed())
        return;
    {
        // Enter is sent straight to the first row, so it behaves as if under the pointer and shows
        // its delete button for the scan; Leave afterwards hides it again.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(m_window->macroPage()->eventRowAt(0), &enter);
        unnamed << unnamedShown(QStringLiteral("macro events"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_window->macroPage()->eventRowAt(0), &leave);
    }

    // The mouse's pages are scanned next. The key tab and the keyboard are restored afterwards,
    // because the on-board view below belongs to the keyboard.
    showDevice(m_mouse);
    QVERIFY(press(button("pushButton_Device")));
    unnamed << unnamedWithListsOpened(QStringLiteral("mouse"));
    for (const char *tool : {"pushButton_MouseDpiConfig", "pushButton_MousePerformance"}) {
        QVERIFY(press(button(tool)));
        unnamed << unnamedWithListsOpened(QLatin1String(tool));
    }
    QVERIFY(press(button("pushButton_Led")));
    unnamed << unnamedWithListsOpened(QStringLiteral("mouse lights"));
    QVERIFY(press(button("pushButton_Custom")));
    showDevice(m_kbd);

    // The on-board view.
    page()->onboard()->onCurIndexChangedSelMode(1);
    QVERIFY(page()->onboard()->onboardPage());
    QTRY_VERIFY(page()->onboard()->onboardPage()->isVisible());
    unnamed << unnamedWithListsOpened(QStringLiteral("on-board"));
    // Its two menus.
    for (const char *opener : {"pushButton_OnboardMoreOperate", "pushButton_OnboardConfigMoreOperate"}) {
        QVERIFY(press(button(opener)));
        QTRY_VERIFY(page()->onboard()->onboardMenuPopup() && page()->onboard()->onboardMenuPopup()->isVisible());
        unnamed << unnamedShown(QStringLiteral("on-board menu of %1").arg(QLatin1String(opener)));
        // Each menu is hidden before the next opener is pressed, so only one menu is scanned at a
        // time.
        page()->onboard()->onboardMenuPopup()->hide();
    }
    page()->onboard()->onCurIndexChangedSelMode(0);

    // The settings dialog, both pages, with each drop-down list opened.
    QVERIFY(settingsDialog::withSettings(m_window, [&](DSettingsDia *dialog) {
        unnamed << unnamedWithListsOpened(QStringLiteral("settings"));
        QVERIFY(press(dialog->findChild<QAbstractButton *>(QStringLiteral("pushButton_About"))));
        unnamed << unnamedShown(QStringLiteral("settings about"));
    }));

    // A question in the program's theme.
    {
        // Parented to the window, so once shown it is a visible top-level widget that unnamedShown
        // picks up. It is destroyed when the block ends.
        QMessageBox box(QMessageBox::Question, QStringLiteral("Question"), QStringLiteral("Go on?"),
                        QMessageBox::NoButton, m_window);
        themedQuestion::apply(&box);
        themedQuestion::addYesNo(&box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        unnamed << unnamedShown(QStringLiteral("question"));
    }

    // The same control can be reported from several states, such as the page buttons on every
    // page, so each line is kept only once.
    unnamed.removeDuplicates();
    // One line each: a failure message would be cut.
    for (const QString &line : qAsConst(unnamed))
        qWarning().noquote() << "unnamed" << line;
    // English is restored before the final check, because a failing QVERIFY2 returns at once and
    // would otherwise leave every later test in another language.
    QVERIFY(settingsDialog::pickLanguage(m_window, QStringLiteral("English")));
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("%1 controls without a name, listed above").arg(unnamed.size())));
}

void tst_AccessibleNames::keyNamesFollowTheirBinding_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("name");
    // Each row pairs a binding kind and value, as written into the profile, with the name key 4
    // must then have. The "none" row writes nothing, so the key reads only its legend.
    QTest::newRow("none") << QByteArray() << QByteArray() << "A";
    QTest::newRow("remap") << QByteArray("0") << QByteArray("5") << "A, remapped to B";
    QTest::newRow("disable") << QByteArray("5") << QByteArray("0") << "A, disabled";
    QTest::newRow("multimedia") << QByteArray("3") << QByteArray("2") << "A, Multimedia: Mute";
    QTest::newRow("text") << QByteArray("6") << QByteArray("hello") << "A, Text: hello";
    QTest::newRow("combination") << QByteArray("2") << QByteArray("1,5") << "A, Key combination: L_CTRL+B";
}

// A binding written behind the page (the macro page, a profile import) renames the key.
void tst_AccessibleNames::keyNamesFollowTheirBinding()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, value);
    QFETCH(QString, name);
    showDevice(m_kbd);
    QVERIFY(press(button("pushButton_Device")));
    // The profile file path and the keyboard page's profile index say where the binding for key
    // "4" is written.
    const QByteArray profile = page()->shownModel()->profileFilePath();
    const QByteArray index = QByteArray::number(page()->currentKeyboardPage()->profileIndex());
    // Any existing binding is removed first, so each row starts from the bare key.
    QVERIFY(m_xml.deleteKeyBinding(profile.constData(), index.constData(), "4"));
    if (!kind.isEmpty())
        QVERIFY(m_xml.addKeyBinding(profile.constData(), index.constData(), "4", "A", kind.constData(), "1", "0",
                                    value.constData()));
    // The page is told to reread the bindings changed behind it, and QTRY waits until the key's
    // name follows.
    page()->profiles()->onKeyBindingsChangedElsewhere();
    QTRY_COMPARE(key(4)->accessibleName(), name);
    // The widget's accessibleName and the name the accessibility interface reports must agree.
    QCOMPARE(QAccessible::queryAccessibleInterface(key(4))->text(QAccessible::Name), name);
    // The binding is removed again, and the name must return to "A", so the next row starts clean.
    QVERIFY(m_xml.deleteKeyBinding(profile.constData(), index.constData(), "4"));
    page()->profiles()->onKeyBindingsChangedElsewhere();
    QTRY_COMPARE(key(4)->accessibleName(), QStringLiteral("A"));
}

// Key A picked, "Remap key" chosen, B pressed on the soft keyboard and OK,
// each through its press action: the key then reads "A, remapped to B".
void tst_AccessibleNames::keyNamedAfterARemapThroughItsPage()
{
    showDevice(m_kbd);
    QVERIFY(press(button("pushButton_Device")));
    QVERIFY(press(button("pushButton_Custom")));
    QTRY_COMPARE(key(4)->accessibleName(), QStringLiteral("A"));
    QVERIFY(press(key(4)));
    QTRY_COMPARE(shownPageState(page()).selectKeyDec, 4);
    QVERIFY(press(button("toolButton_RemapKey")));
    // The remap page must be visible after the remap button's press action.
    QWidget *remapPage = page()->subPage(QStringLiteral("DChangeKeyPage"));
    QVERIFY(remapPage && remapPage->isVisible());
    // The soft keyboard types into the entry that has the focus.
    QApplication::setActiveWindow(m_window);
    QTRY_VERIFY(pageArea<keyFunctionController>(page())->isKeyEntryFocused());
    QAbstractButton *softB = nullptr;
    // The soft keyboard's B is found by its accessible name, as a screen reader user would find
    // it; the last match wins.
    for (QAbstractButton *b : page()->subPage(QStringLiteral("DSoftKeyboardPage"))->findChildren<QAbstractButton *>())
        if (QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name) == QLatin1String("B"))
            softB = b;
    QVERIFY(softB);
    QVERIFY(press(softB));
    // The entry must read "B" before OK is pressed, so the later rename can be traced back to the
    // soft key.
    QCOMPARE(remapPage->findChild<QLineEdit *>()->text(), QStringLiteral("B"));
    QVERIFY(press(remapPage->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))));
    // The success notice must appear first; then the key's name must change to the remap.
    QTRY_COMPARE(page()->lastNoticeText(), QStringLiteral("Operate successful"));
    QTRY_COMPARE(key(4)->accessibleName(), QStringLiteral("A, remapped to B"));
}

QStringList tst_AccessibleNames::sharedNames(QWidget *root) const
{
    QMultiMap<QString, QString> byName;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : qAsConst(widgets)) {
        // Only visible, enabled widgets in the same window as root are counted, so the dialog and
        // the main window are never mixed.
        if (!w->isVisible() || !w->isEnabled() || w->window() != root->window())
            continue;
        // The keys of the on-screen keyboard take the focus from the arrows
        // (the empty places of the key matrix, code 0, do not).
        auto *key = qobject_cast<keyboardButCustom *>(w);
        // Tab focus, or a keyboard key with a nonzero code, makes a widget reachable.
        const bool reached = (w->focusPolicy() & Qt::TabFocus) || (key && key->getKeyDec() != 0);
        if (!reached)
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || iface->state().invisible || iface->role() == QAccessible::ScrollBar)
            continue;
        // Keyed by the trimmed name, so names that differ only in surrounding spaces collide, and
        // so do two empty names.
        byName.insert(iface->text(QAccessible::Name).trimmed(), pathOf(w));
    }
    QStringList shared;
    // Each name held by more than one control gives one line listing every path. For example, two
    // buttons named OK give "OK": path1, path2.
    for (const QString &name : byName.uniqueKeys())
        if (byName.count(name) > 1)
            shared << QStringLiteral("\"%1\": %2").arg(name, QStringList(byName.values(name)).join(QStringLiteral(", ")));
    return shared;
}

void tst_AccessibleNames::noTwoFocusableControlsShareAName_data()
{
    QTest::addColumn<QString>("where");
    // The where value picks the branch in the test: "home", "keys", a toolButton_ prefix for a
    // light effect, a pushButton_ prefix for a mouse page, "macros", and anything else for the
    // settings dialog.
    QTest::newRow("home") << "home";
    QTest::newRow("keyboard, key chosen, remap page") << "keys";
    // The light tab with an effect's panel open: swatches and colour fields,
    // full colour, and the direction buttons beside the keyboard's arrow keys.
    QTest::newRow("light tab, Striation") << "toolButton_Striation";
    QTest::newRow("light tab, Neon") << "toolButton_Neon";
    QTest::newRow("light tab, Breath") << "toolButton_Breath";
    QTest::newRow("macro page") << "macros";
    QTest::newRow("settings") << "settings";
    // The mouse's pages: its buttons and DPI levels, its performance, its lights.
    QTest::newRow("mouse, DPI") << "pushButton_MouseDpiConfig";
    QTest::newRow("mouse, performance") << "pushButton_MousePerformance";
    QTest::newRow("mouse lights") << "pushButton_Led";
}

// A screen reader's user tells the controls of a page apart by their names:
// no two controls the keyboard reaches on a page share one.
void tst_AccessibleNames::noTwoFocusableControlsShareAName()
{
    QFETCH(QString, where);
    QStringList shared;
    showDevice(m_kbd);
    if (where == QLatin1String("home")) {
        QVERIFY(press(button("pushButton_Home")));
        shared = sharedNames(m_window);
    } else if (where == QLatin1String("keys")) {
        QVERIFY(press(button("pushButton_Device")));
        QVERIFY(press(button("pushButton_Custom")));
        QVERIFY(press(key(4)));
        QTRY_COMPARE(shownPageState(page()).selectKeyDec, 4);
        QVERIFY(press(button("toolButton_RemapKey")));
        shared = sharedNames(m_window);
    } else if (where.startsWith(QLatin1String("toolButton_"))) {
        ColorWheelTool *panel = nullptr;
        // The panel stays null when opening failed. The QVERIFY inside the helper has then already
        // failed the test, so the test only returns.
        openEffectPanel(qPrintable(where), &panel);
        if (!panel)
            return;
        shared = sharedNames(m_window);
        leaveEffectUnsaved(panel);
    } else if (where.startsWith(QLatin1String("pushButton_"))) {
        // The mouse's page is scanned, then the key tab and the keyboard are restored for later
        // rows.
        showDevice(m_mouse);
        QVERIFY(press(button("pushButton_Device")));
        QVERIFY(press(button(qPrintable(where))));
        shared = sharedNames(m_window);
        QVERIFY(press(button("pushButton_Custom")));
        showDevice(m_kbd);
    } else if (where == QLatin1String("macros")) {
        QVERIFY(press(button("pushButton_Macro")));
        QTRY_VERIFY(m_window->findChild<DMacroPage *>()->isVisible());
        shared = sharedNames(m_window);
        // With an event chosen, its properties shown beside the insert's.
        macroEventChosen::show(m_window, page()->shownModel()->store());
        if (QTest::currentTestFailed())
            return;
        shared << sharedNames(m_window);
        shared.removeDuplicates();
    } else {
        // The settings scan is rooted at the dialog, whose window differs from the main window, so
        // only the dialog's controls count.
        QVERIFY(settingsDialog::withSettings(m_window, [&](DSettingsDia *dialog) {
            shared = sharedNames(dialog);
        }));
    }
    for (const QString &line : qAsConst(shared))
        qWarning().noquote() << "shared name" << line;
    QVERIFY2(shared.isEmpty(), qPrintable(QStringLiteral("%1 names shared, listed above").arg(shared.size())));
}

// Each home page card is a button whose press action opens its device.
void tst_AccessibleNames::homeCardOpensByItsPressAction()
{
    QVERIFY(press(button("pushButton_Home")));
    DHomeDeviceListItem *mouseCard = nullptr;
    // The mouse's card is the one whose HID path matches the emulated mouse's command path.
    for (DHomeDeviceListItem *card : m_window->homePage()->findChildren<DHomeDeviceListItem *>())
        if (card->hidPath() == emuFixture::commandPath(m_mouse))
            mouseCard = card;
    QVERIFY(mouseCard);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(mouseCard);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    // The card's name must contain the emulated model.
    QVERIFY(iface->text(QAccessible::Name).contains(QStringLiteral("MSE01")));
    QVERIFY(press(mouseCard));
    auto *stack = m_window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Main"));
    // The stack must switch right after the press, while the device path is awaited with QTRY.
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_Device"));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(m_mouse));
}

// The soft keyboard's two Shift, Ctrl, Alt and Win keys are read apart.
void tst_AccessibleNames::softKeyboardModifiersNamedBySide()
{
    showDevice(m_kbd);
    QVERIFY(press(button("pushButton_Device")));
    QVERIFY(press(button("pushButton_Custom")));
    QVERIFY(press(button("pushButton_SoftKeyboard")));
    QMap<int, QString> names;
    // Collects the names of the modifier keys with usage codes 224 to 231. Succeeds once both
    // Shifts (225 and 229) are shown, so QTRY retries until the soft keyboard is built.
    const auto read = [&] {
        names.clear();
        for (SoftKeyboardButCustom *key : page()->findChildren<SoftKeyboardButCustom *>())
            if (key->getKeyDec() >= 224 && key->getKeyDec() <= 231)
                names.insert(key->getKeyDec(), QAccessible::queryAccessibleInterface(key)->text(QAccessible::Name));
        return names.contains(225) && names.contains(229);
    };
    QTRY_VERIFY(read());
    QCOMPARE(names.value(225), QStringLiteral("Left Shift"));
    QCOMPARE(names.value(229), QStringLiteral("Right Shift"));
    // Pairs each left code with the right one 4 above: 224 with 228, 225 with 229, 226 with 230
    // and 227 with 231. A pair missing either side is skipped.
    for (int left = 224; left < 228; ++left) {
        if (!names.contains(left) || !names.contains(left + 4))
            continue;
        QVERIFY2(names.value(left) != names.value(left + 4), qPrintable(names.value(left)));
        QVERIFY(names.value(left).startsWith(QLatin1String("Left ")));
        QVERIFY(names.value(left + 4).startsWith(QLatin1String("Right ")));
    }
}

// The light tab's direction buttons say which way each sends the effect.
void tst_AccessibleNames::directionButtonsNamedByTheirWay()
{
    showDevice(m_kbd);
    ColorWheelTool *panel = nullptr;
    openEffectPanel("toolButton_Wave", &panel);
    if (!panel)
        return;
    const QList<QPair<const char *, QString>> ways = {{"pushButton_Up", QStringLiteral("Direction up")},
                                                      {"pushButton_Down", QStringLiteral("Direction down")},
                                                      {"pushButton_Left", QStringLiteral("Direction left")},
                                                      {"pushButton_Right", QStringLiteral("Direction right")}};
    int shown = 0;
    for (const auto &way : ways) {
        auto *direction = panel->findChild<QAbstractButton *>(QLatin1String(way.first));
        QVERIFY2(direction, way.first);
        // A hidden direction button is skipped, but at least two of the four must be shown and
        // named.
        if (!direction->isVisible())
            continue;
        ++shown;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(direction);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), way.second);
    }
    QVERIFY(shown >= 2);
    leaveEffectUnsaved(panel);
}

void tst_AccessibleNames::macroEventRowsNameTheirIcons_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("way");   // pressed or released
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<QString>("pressName");
    QTest::newRow("key down") << QByteArray("key") << QByteArray("down") << "Key event" << "Press";
    QTest::newRow("key up") << QByteArray("key") << QByteArray("up") << "Key event" << "Release";
    QTest::newRow("mouse down") << QByteArray("mouse") << QByteArray("down") << "Mouse event" << "Press";
    QTest::newRow("mouse up") << QByteArray("mouse") << QByteArray("up") << "Mouse event" << "Release";
}

// The macro page's event rows: the icons read as the event's kind and as
// its press or release, and the delete button, shown on the row under the
// pointer, as what it does.
void tst_AccessibleNames::macroEventRowsNameTheirIcons()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, way);
    QFETCH(QString, kindName);
    QFETCH(QString, pressName);
    showDevice(m_kbd);
    xmlInterface *store = page()->shownModel()->store();
    QVERIFY(press(button("pushButton_Macro")));
    DMacroPage *macros = m_window->macroPage();
    QTRY_VERIFY(macros->isVisible());
    // A new macro, shown, that holds this one event.
    const QByteArray file =
        QFile::encodeName(DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/zelvikMacro.xml"));
    // The macro list is read before Add is pressed, so the new macro can be told apart from the
    // existing ones.
    xmlIndexList before;
    store->readMacroList(file.constData(), &before);
    QVERIFY(press(macros->findChild<QAbstractButton *>(QStringLiteral("pushButton_Add"))));
    xmlIndexList after;
    // Clears, rereads and compares the list on each try, until exactly one macro has been added.
    QTRY_VERIFY((after.clear(), store->readMacroList(file.constData(), &after), after.size() == before.size() + 1));
    QPair<QString, QString> added;
    // The added macro is the entry that the earlier list lacks; its first field is the id used to
    // write its events.
    for (const auto &macro : qAsConst(after))
        if (!before.contains(macro))
            added = macro;
    QVERIFY(!added.first.isEmpty());
    macroEventInfo e;
    // Each field is copied with qstrncpy, bounded by the field's size. A key event uses code 4
    // named "A", a mouse event uses code 1 named "Left", and the way goes into operateExplain.
    qstrncpy(e.mark, "1", sizeof e.mark);
    qstrncpy(e.delay, "10", sizeof e.delay);
    qstrncpy(e.type, type.constData(), sizeof e.type);
    qstrncpy(e.keyCode, type == "key" ? "4" : "1", sizeof e.keyCode);
    qstrncpy(e.codeName, type == "key" ? "A" : "Left", sizeof e.codeName);
    qstrncpy(e.operateExplain, way.constData(), sizeof e.operateExplain);
    QVERIFY(store->writeMacroItems(file.constData(), added.first.toLatin1().constData(), {e}));
    // The page is shown the new macro through its click handler, so it loads the single event just
    // written.
    macros->onMacroItemMouseClicked(added.first, added.second);
    QTRY_COMPARE(macros->shownEventCount(), 1);
    DCatchKeyAndMouseItem *row = macros->eventRowAt(0);
    QVERIFY(row);
    QTRY_VERIFY(row->isVisible());
    // Returns "(none)" when the icon or its interface is missing, so the QCOMPARE failure shows a
    // readable value.
    const auto nameOf = [row](const char *icon) {
        auto *w = row->findChild<QWidget *>(QLatin1String(icon));
        QAccessibleInterface *iface = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
        return iface ? iface->text(QAccessible::Name) : QStringLiteral("(none)");
    };
    QCOMPARE(nameOf("pushButton_EventSelect"), kindName);
    QCOMPARE(nameOf("pushButton_EventStatus"), pressName);
    // Enter makes the row show its delete button, whose name is checked. Leave restores the row
    // for later tests.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row, &enter);
    QVERIFY(row->findChild<QWidget *>(QStringLiteral("pushButton_Delete"))->isVisible());
    QCOMPARE(nameOf("pushButton_Delete"), QStringLiteral("Delete event"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
}

// The light tab with the effect's panel open, by the press actions (*panel
// stays null when it did not open).
void tst_AccessibleNames::openEffectPanel(const char *effectName, ColorWheelTool **panel)
{
    QVERIFY(press(button("pushButton_Device")));
    QVERIFY(press(button("pushButton_Led")));
    QAbstractButton *effect = button(effectName);
    QVERIFY(effect);
    QTRY_VERIFY(effect->isVisible());
    QVERIFY(press(effect));
    // The first ColorWheelTool under the device page is taken as the effect's panel, and the test
    // waits until it is visible.
    auto *open = page()->findChild<ColorWheelTool *>();
    QVERIFY(open);
    QTRY_VERIFY(open->isVisible());
    *panel = open;
}

// The effect is left unsaved (the next page asks nothing), and the key tab shown.
void tst_AccessibleNames::leaveEffectUnsaved(ColorWheelTool *panel)
{
    // Cancel is pressed, and QTRY waits until the light tab reports no unsaved change before the
    // key tab is shown again.
    QVERIFY(press(panel->findChild<QAbstractButton *>(QStringLiteral("pushButton_Cancel"))));
    QTRY_VERIFY(!page()->lightTab()->isLightChanged());
    QVERIFY(press(button("pushButton_Custom")));
}

// The fields that take the next key pressed (remap, key combination, the
// macro page's two) tell a screen reader so, and that Escape leaves them,
// in the language in use.
void tst_AccessibleNames::keyFieldsTellHowToLeave_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("description");
    // Each row pairs a language with the description expected on every key-taking field in that
    // language.
    QTest::newRow("English") << QStringLiteral("English")
                             << QStringLiteral("Takes the next key you press. Escape leaves the field.");
    QTest::newRow("German") << QStringLiteral("Deutsch")
                            << QString::fromUtf8("Nimmt die n\xC3\xA4" "chste gedr\xC3\xBC" "ckte Taste. Escape verl\xC3\xA4" "sst das Feld.");
}

void tst_AccessibleNames::keyFieldsTellHowToLeave()
{
    QFETCH(QString, language);
    QFETCH(QString, description);
    QVERIFY2(settingsDialog::pickLanguage(m_window, language), qPrintable(language));
    showDevice(m_kbd);
    QVERIFY(press(button("pushButton_Macro")));
    // Waits until the macro page exists and is visible, since findChild returns null before it is
    // created.
    QTRY_VERIFY(m_window->findChild<DMacroPage *>() && m_window->findChild<DMacroPage *>()->isVisible());
    // Four fields are looked up across the whole window, and each must carry the same description.
    for (const char *name : {"lineEdit_changForKey", "lineEdit_keyCombination", "lineEdit_EnterKey", "lineEdit_PressKey"}) {
        auto *field = m_window->findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY2(field, name);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(field);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Description), description);
    }
    // English is restored for the tests that follow.
    QVERIFY(settingsDialog::pickLanguage(m_window, QStringLiteral("English")));
}

QTEST_MAIN(tst_AccessibleNames)
#include "emu_tst_accessibleNames.moc"
