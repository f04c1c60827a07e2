// Key functions end to end, through the main window, on an emulated KBD70
// opened from its card: a key is picked on the on-screen keyboard, its
// function chosen on its page and saved with OK, and the key pressed on the
// device; the reports the program answers with are what the function asks.
// Also the device page's own key-function rules: captions of picked keys,
// the shared mouse-button codes, the on-board FN1 rule, the names on the
// on-board view and the refresh of a bound macro's copy.

#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventWidget.h"
#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/onboardController.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/keyboardView/DSoftKeyboardPage.h"
#include "device/MainHidInterFace.h"
#include "tests/device/link/linkTestFixture.h"
#include "emu/hidEmulator.h"
#include "tests/common/fileSizeLimit.h"
#include "tests/ui/devicePage/keyFunctionFixture.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/questionSeam.h"
#include "tests/common/testMainWindow.h"
#include "tests/common/devicePageAreas.h"
#include "ui_keyFunctionArea.h"
#include "core/xmlInterface.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <chrono>

using namespace linkFixture;

// Drives key functions end to end through a shown main window, with an emulated keyboard and mouse
// plugged in, and checks the reports the emulator receives when a bound key is pressed. Most cases
// pick a key with pick(), select a function with choose(), fill that function's page and save it
// with ok(). They then press the key on the emulator and compare the first new report from
// answer() with the expected one. All cases share one window, one private home and one set of
// profile and macro files, so bindings saved by earlier cases stay in place for later ones. init()
// brings back the keyboard's page and clears stored dialog answers before each case, and binding()
// reads what a save wrote to the profile file, so the stored form is checked beside the live
// behaviour.
class tst_KeyFunctions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void remapFromTheSoftKeyboard();
    void remapAndCombinationFromCapturedKeys();
    void macroModes_data();
    void macroModes();
    void multimediaCodes_data();
    void multimediaCodes();
    void mouseCodes_data();
    void mouseCodes();
    void shortcutCodes_data();
    void shortcutCodes();
    void disableAndText();
    void entryFieldsTakeTheFocusWhenShown();
    void launchLeavesAMarker();
    void switchProfileAppliesIt();
    void altF4Switch();
    void failedSaveToastsAndMarksNothing();
    void mouseButtonFunctionReachesTheMouse();

    void pickedKeyCaptions_data();
    void pickedKeyCaptions();
    void customListChipSelectsItsKey();
    void closeButtonClosesTheKeyPanel();
    void nameTables_data();
    void nameTables();
    void onboardCaptionsAndTheFn1Rule();
    void editedMacroRefreshesTheCurrentProfileOnly();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    // The profile file of the shown device, which stays empty until the page has loaded a device;
    // initTestCase waits for it to be non-empty.
    QByteArray profile() const { return page()->shownModel()->profileFilePath(); }
    // Fetches a named sub-page of the device page and casts it to T; qobject_cast gives null when
    // the page is of another type.
    template <typename T>
    T *sub(const char *name) const
    {
        return qobject_cast<T *>(page()->subPage(QLatin1String(name)));
    }
    // A click on the on-screen key, then on the key-function button.
    void pick(int usage);
    // Clicks the button with this id in the key-function group. As the cases use them, 0 is
    // Default, 1 macro, 2 remap, 3 mouse, 4 text, 5 disable, 6 multimedia, 7 combination, 8
    // launch, 9 shortcuts and 10 profile switch.
    void choose(int id) { pagePart<QButtonGroup>(page(), QStringLiteral("keyFunction"))->button(id)->click(); }
    // Saves the function shown on page p by clicking its OK button, found by object name.
    void ok(QWidget *p) { p->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click(); }
    // Presses the key on the emulated keyboard and returns the first keyboard report, command
    // 0x04, that the program writes back, or an empty array when none arrives within answer's
    // wait.
    QByteArray press(int usage) { return answer(0x04, [&] { hidemu::press(m_kbd, usage); }); }
    QByteArray release(int usage) { return answer(0x04, [&] { hidemu::release(m_kbd, usage); }); }
    // Counts the reports with this command the emulator already holds, runs input, then polls in 1
    // ms waits for up to 3000 ms until the count grows. It returns the data of the first report
    // past the old count, so a report written before input never matches. With no new report in
    // time the result is an empty array, which differs from any real report.
    template <typename Input>
    QByteArray answer(uint8_t command, Input input)
    {
        const int before = emuFixture::receivedWith(m_kbd, command).size();
        input();
        QElapsedTimer t;
        t.start();
        while (emuFixture::receivedWith(m_kbd, command).size() <= before && t.elapsed() < 3000)
            QTest::qWait(1);
        const auto got = emuFixture::receivedWith(m_kbd, command);
        return got.size() > before ? bytes(got[before].data) : QByteArray();
    }
    // Reads the binding stored for key in profile profileIndex, which is 1 unless given, straight
    // from the profile file through the key-function controller.
    std::unique_ptr<keyFunctionInfo> binding(int key, int profileIndex = 1)
    {
        return pageArea<keyFunctionController>(page())->readBindingOf(profile(), profileIndex, key);
    }
    // The expected keyboard report for the given modifier byte and usages; for example,
    // sixKeys({30}, 0x05) is key 30 held with modifier byte 5, and sixKeys({}) is every key up.
    QByteArray sixKeys(std::initializer_list<uint8_t> usages, uint8_t modifiers = 0) const
    {
        return keyReport(keys(modifiers, usages));
    }

    // Private home for the whole run. Its files last as long as the test object, and
    // launchLeavesAMarker writes its script folder into it.
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    // Emulator ids of the plugged keyboard and mouse; they are -1 until initTestCase plugs both
    // and requires both to be positive.
    int m_kbd = -1;
    int m_mouse = -1;
    // Reads and writes the profile and macro files directly, both to set up bindings and to check
    // what the program saved.
    xmlInterface m_xml;
};

void tst_KeyFunctions::initTestCase()
{
    // The home is set before the devices are plugged and the window is shown, so the files the
    // window creates land in the temporary directory.
    testMainWindow::usePrivateHome(m_home.path());
    m_kbd = hidemu::plug("KBD70");
    m_mouse = hidemu::plug("MSE01");
    QVERIFY(m_kbd > 0 && m_mouse > 0);
    testMainWindow::show(&m_window);
    // A failed show leaves no usable window, so the case returns before anything touches it.
    if (QTest::currentTestFailed())
        return;
    // Keyboard focus only goes to widgets of the active window, and several cases wait for an
    // entry field to take it.
    QApplication::setActiveWindow(m_window);
    // Opens the keyboard's page the way its card on the home page does, then waits until the page
    // shows that device and has a profile file and an on-screen keyboard.
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_kbd));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(m_kbd));
    QTRY_VERIFY(!profile().isEmpty());
    QVERIFY(page()->currentKeyboardPage());
    // Macro 1: A down after 40 ms, A up 150 ms later.
    const QByteArray macros = page()->shownModel()->macroFilePath();
    // The 40 and 150 ms delays add up to the 190 ms pass that macroModes times its edges against.
    QVERIFY(m_xml.addMacro(macros.constData(), "1", "Macro1"));
    QVERIFY(m_xml.writeMacroItems(macros.constData(),
                                  {keyFunctionFixture::keyEvent(4, 40, true, "1"), keyFunctionFixture::keyEvent(4, 150, false, "1")},
                                  "1"));
}

void tst_KeyFunctions::init()
{
    // mouseButtonFunctionReachesTheMouse leaves the mouse's page shown, so any case after it
    // switches back to the keyboard first.
    if (page()->currentHidPath() != emuFixture::commandPath(m_kbd)) {
        emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_kbd));
        QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(m_kbd));
    }
    // Puts the device page back on its first main tab. Clearing the answers stops a dialog answer
    // set by an earlier case from answering a later dialog.
    page()->onCurIndexChangedMainPage(0);
    questionSeam::clearAnswers();
}

void tst_KeyFunctions::cleanupTestCase()
{
    // Closes the window and unplugs the emulated devices after the last case.
    testMainWindow::closeAndUnplug(m_window);
}

void tst_KeyFunctions::pick(int usage)
{
    // Looks up the on-screen key by usage in the keyboard page's button map; a usage with no key
    // gives null, and the case fails with that usage in its message.
    keyboardButCustom *key = page()->currentKeyboardPage()->getKeyButtonMap().value(usage);
    QVERIFY2(key, qPrintable(QStringLiteral("no key %1").arg(usage)));
    key->click();
    // The click must make this key the page's selected key, or the choose() and ok() that follow
    // would act on another one.
    QCOMPARE(shownPageState(page()).selectKeyDec, usage);
}

// ---- remap and combination ---------------------------------------------------------------

void tst_KeyFunctions::remapFromTheSoftKeyboard()
{
    // Usage 4, A, is remapped to B. The soft-keyboard click with usage 5 fills the remap field
    // with its caption. After OK, key 4 is marked custom and listed among the bound key codes, and
    // pressing it gives a report holding usage 5.
    pick(4);
    choose(2);
    // The remap function shows its page in the customize stack and the soft keyboard in the tool
    // stack; the clicks that follow come from that keyboard.
    QCOMPARE(areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget(), areaForm<keyFunctionArea>(page())->page_RemapKey);
    QCOMPARE(pagePart<QStackedWidget>(page(), "stackedWidget_Tool")->currentWidget(), pagePart<QWidget>(page(), "page_SoftKeyboard"));
    auto *remap = sub<DChangeKeyPage>("DChangeKeyPage");
    // The remap entry takes the focus once it is shown, as entryFieldsTakeTheFocusWhenShown also
    // checks.
    QTRY_VERIFY(pageArea<keyFunctionController>(page())->isKeyEntryFocused());
    auto *soft = sub<DSoftKeyboardPage>("DSoftKeyboardPage");
    emit soft->sigSoftKeyboardClicked(5, QStringLiteral("B"));
    QCOMPARE(remap->findChild<QLineEdit *>()->text(), QStringLiteral("B"));
    ok(remap);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Operate successful"));
    QVERIFY(page()->currentKeyboardPage()->getKeyButtonMap().value(4)->isHaveCustom());
    QVERIFY(page()->shownModel()->boundKeyCodes().contains(QStringLiteral("4")));
    QCOMPARE(press(4), sixKeys({0x05}));
    QCOMPARE(release(4), sixKeys({}));

    // The combination from the soft keyboard: L_CTRL, L_ALT, then "1!".
    pick(5);
    // Clicking 224, 226 and 30 builds "L_CTRL+L_ALT+1!". The stored value "5,30" keeps the
    // modifier byte before the comma and the usage after it. The press report then carries usage
    // 30 with modifier byte 0x05, the same 5.
    choose(7);
    QTRY_VERIFY(pageArea<keyFunctionController>(page())->isKeyEntryFocused());
    auto *combination = sub<DKeyCombinationPage>("DKeyCombinationPage");
    for (int k : {224, 226, 30})
        emit soft->sigSoftKeyboardClicked(k, QString());
    QCOMPARE(combination->entryText(), QStringLiteral("L_CTRL+L_ALT+1!"));
    ok(combination);
    QCOMPARE(QByteArray(binding(5)->Value), QByteArray("5,30"));
    QCOMPARE(press(5), sixKeys({30}, 0x05));
    QCOMPARE(release(5), sixKeys({}));
}

void tst_KeyFunctions::remapAndCombinationFromCapturedKeys()
{
    // Keys captured by the hooks come through the macro page's relay.
    DMacroPage *macroPage = m_window->macroPage();
    // Key 6 is remapped from captured keys: a press of usage 7, then its release. capturedUsage()
    // is 7, taken from the press, and the press of key 6 then reports 7.
    pick(6);
    choose(2);
    QTRY_VERIFY(pageArea<keyFunctionController>(page())->isKeyEntryFocused());
    auto *remap = sub<DChangeKeyPage>("DChangeKeyPage");
    emit macroPage->sigHookKeyboardRecviveStream(0, 7, 1);
    emit macroPage->sigHookKeyboardRecviveStream(0, 7, 0);
    QCOMPARE(remap->capturedUsage(), 7);
    // A release, or a press while the light tab is shown, reaches nothing.
    emit macroPage->sigHookKeyboardRecviveStream(0, 8, 0);
    QCOMPARE(remap->capturedUsage(), 7);
    ok(remap);
    QCOMPARE(press(6), sixKeys({7}));
    QCOMPARE(release(6), sixKeys({}));

    pick(7);
    choose(7);
    QTRY_VERIFY(pageArea<keyFunctionController>(page())->isKeyEntryFocused());
    // Three captured presses: the text keeps the order pressed, "L_SHIFT+L_CTRL+H". The stored
    // value "3,11" and the report's modifier byte 0x03 carry the same 3.
    for (int k : {225, 224, 11})
        emit macroPage->sigHookKeyboardRecviveStream(0, k, 1);
    auto *combination = sub<DKeyCombinationPage>("DKeyCombinationPage");
    QCOMPARE(combination->entryText(), QStringLiteral("L_SHIFT+L_CTRL+H"));
    ok(combination);
    QCOMPARE(QByteArray(binding(7)->Value), QByteArray("3,11"));
    QCOMPARE(press(7), sixKeys({11}, 0x03));
    QCOMPARE(release(7), sixKeys({}));
}

// ---- macros -------------------------------------------------------------------------------

void tst_KeyFunctions::macroModes_data()
{
    // One row per play mode, numbered 1 to 4 as the binding's mode field stores them; macroModes
    // clicks the radio at index mode - 1.
    QTest::addColumn<int>("mode");
    QTest::newRow("once") << 1;
    QTest::newRow("three times") << 2;
    QTest::newRow("on until the next press") << 3;
    QTest::newRow("while held") << 4;
}

void tst_KeyFunctions::macroModes()
{
    QFETCH(int, mode);
    // Each mode binds its own key, 9 through 12, so the rows do not overwrite each other's
    // binding. The macro combo is left as the page offers it, and the timings below are those of
    // Macro 1.
    const int key = 8 + mode;
    pick(key);
    choose(1);
    auto *macro = sub<DMacroCmdPage>("DMacroCmdPage");
    const char *radios[4] = {"radioButton_playOne", "radioButton_playMany", "radioButton_playKeyPressRelStop",
                             "radioButton_playWhellKeyPress"};
    macro->findChild<QRadioButton *>(QLatin1String(radios[mode - 1]))->click();
    // The three-times mode takes its count from lineEdit_playMany.
    if (mode == 2)
        macro->findChild<QLineEdit *>(QStringLiteral("lineEdit_playMany"))->setText(QStringLiteral("3"));
    ok(macro);
    // The stored mode string equals the row's number, for example "2" for three times.
    QCOMPARE(QByteArray(binding(key)->mode), QByteArray::number(mode));

    // Older reports are cleared so that edges() sees only this press. pressedNs is taken on the
    // steady clock that the reports' steadyNs times are compared against.
    hidemu::clearReceived(m_kbd);
    const qint64 pressedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    hidemu::press(m_kbd, key);
    // Modes 1 to 3 tap the key. In the while-held mode the key stays down until its passes have
    // been seen.
    if (mode != 4)
        hidemu::release(m_kbd, key);
    // The times A went down and up in the reports the program wrote.
    auto edges = [&]() {
        QList<QPair<bool, qint64>> out;
        bool down = false;
        // Walks the keyboard reports in order and looks for usage 4 among bytes 8 to 13 of each.
        // Every change between present and absent is recorded with its report's time, so one pass
        // gives one down edge and one up edge.
        for (const auto &r : emuFixture::receivedWith(m_kbd, 0x04)) {
            const bool a = std::find(r.data.begin() + 8, r.data.begin() + 14, 0x04) != r.data.begin() + 14;
            if (a != down)
                out << qMakePair(a, qint64(r.steadyNs));
            down = a;
        }
        return out;
    };
    // Passes waited for: 1 for once, 3 for three times, and 2 for the looping modes, which shows
    // they repeat. Each pass is two edges, so mode 2 waits for 6.
    const int passes = mode == 2 ? 3 : mode == 1 ? 1 : 2;
    QTRY_VERIFY_WITH_TIMEOUT(edges().size() >= 2 * passes, 5000);
    // The on-until-next-press mode is stopped by a second tap; the while-held mode is stopped by
    // releasing the key.
    if (mode == 3) {
        hidemu::press(m_kbd, key);
        hidemu::release(m_kbd, key);
    }
    if (mode == 4)
        hidemu::release(m_kbd, key);
    // A pass still running ends within its 190 ms of delays; then what the
    // passes handed the worker is written.
    DDeviceKeyboardLink *link = page()->shownModel()->link();
    QVERIFY(link);
    // Waits until the link reports no macro running, then requires that every command handed to
    // the worker has been written.
    QTRY_COMPARE_WITH_TIMEOUT(link->runningMacroCount(), 0, 5000);
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    const auto played = edges();
    // Every recorded down edge has its up edge, so the count is even.
    QVERIFY(played.size() % 2 == 0);
    // Passes of A down 40 ms into the pass and up 150 ms later: each edge no
    // sooner than the delays up to it allow, counted from the press of the
    // key. Counted from the press, not from the edge before: a report held
    // back on its way to the device brings the next one closer to it. A pass
    // stopped by the key lets A go at once, so the last release of the
    // looping modes has no earliest time.
    const qint64 ms = 1000000;
    const int timed = mode >= 3 ? played.size() - 1 : played.size();
    for (int i = 0; i < timed; ++i) {
        // Edge i belongs to pass i / 2; a down edge is due 40 ms into its pass and an up edge 190
        // ms in. So i=0 gives 40, i=1 gives 190, i=2 gives 190+40=230 and i=3 gives 380. One
        // millisecond of slack is allowed below each.
        const qint64 earliest = (i / 2) * 190 + (i % 2 ? 190 : 40);
        QVERIFY2(played[i].second - pressedNs >= earliest * ms - ms,
                 qPrintable(QStringLiteral("edge %1 after %2 ms, not before %3 ms")
                                    .arg(i)
                                    .arg((played[i].second - pressedNs) / ms)
                                    .arg(earliest)));
    }
    // The counted modes must play exactly: 2 edges for once and 6 for three times. The looping
    // modes may run more passes before they stop.
    if (mode == 1)
        QCOMPARE(played.size(), 2);
    if (mode == 2)
        QCOMPARE(played.size(), 6);
    // Stopped: nothing more comes.
    const int settled = played.size();
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    QCOMPARE(link->runningMacroCount(), 0);
    QCOMPARE(edges().size(), settled);
}

// ---- code pages ---------------------------------------------------------------------------

void tst_KeyFunctions::multimediaCodes_data()
{
    // Each row names a radio-button suffix and the three bytes of the expected multimedia report.
    // Each function sets one bit in one of them, for example next as 0x10 in the first byte and
    // Email as 0x01 in the second.
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("media");
    QTest::addColumn<int>("browser");
    QTest::addColumn<int>("tools");
    QTest::newRow("volume up") << "volAdd" << 0x01 << 0 << 0;
    QTest::newRow("volume down") << "volLower" << 0x02 << 0 << 0;
    QTest::newRow("mute") << "mute" << 0x04 << 0 << 0;
    QTest::newRow("play") << "playOrPause" << 0x08 << 0 << 0;
    QTest::newRow("next") << "next" << 0x10 << 0 << 0;
    QTest::newRow("previous") << "previous" << 0x20 << 0 << 0;
    QTest::newRow("stop") << "videoStop" << 0x40 << 0 << 0;
    QTest::newRow("player") << "Player" << 0 << 0 << 0x01;
    QTest::newRow("calculator") << "Calculator" << 0 << 0 << 0x04;
    QTest::newRow("computer") << "Computer" << 0 << 0 << 0x10;
    QTest::newRow("browser") << "Browser" << 0 << 0x08 << 0;
    QTest::newRow("email") << "Email" << 0 << 0x01 << 0;
}

void tst_KeyFunctions::multimediaCodes()
{
    QFETCH(QString, radio);
    QFETCH(int, media);
    QFETCH(int, browser);
    QFETCH(int, tools);
    // Every row binds key 0x1E, so each save replaces the function of the row before.
    pick(0x1E);
    choose(6);
    QWidget *p = areaForm<keyFunctionArea>(page())->page_Multimedia;
    p->findChild<QRadioButton *>(QStringLiteral("radioButton_") + radio)->click();
    ok(p);
    // Multimedia answers come as reports with command 0x06. The release is answered with all three
    // bytes zero.
    QCOMPARE(answer(0x06, [&] { hidemu::press(m_kbd, 0x1E); }), multimediaReport(uint8_t(media), uint8_t(browser), uint8_t(tools)));
    QCOMPARE(answer(0x06, [&] { hidemu::release(m_kbd, 0x1E); }), multimediaReport(0, 0, 0));
}

void tst_KeyFunctions::mouseCodes_data()
{
    // Buttons are bit values: left 1, right 2, middle 4, back 8 and forward 16. The wheel is 0x01
    // for up and 0xFF for down, which is -1 when read as a signed byte.
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("wheel");
    QTest::newRow("left") << "mouseLeft" << 1 << 0;
    QTest::newRow("middle") << "mouseCenter" << 4 << 0;
    QTest::newRow("right") << "mouseRight" << 2 << 0;
    QTest::newRow("wheel up") << "mouseWheelUp" << 0 << 0x01;
    QTest::newRow("wheel down") << "mouseWheelDown" << 0 << 0xFF;
    QTest::newRow("forward") << "Going" << 16 << 0;
    QTest::newRow("back") << "Return" << 8 << 0;
}

void tst_KeyFunctions::mouseCodes()
{
    QFETCH(QString, radio);
    QFETCH(int, buttons);
    QFETCH(int, wheel);
    pick(0x1F);
    choose(3);
    QWidget *p = areaForm<keyFunctionArea>(page())->page_Mouse;
    // The sniper-key choice is hidden when the picked key is on the keyboard.
    QVERIFY(!p->findChild<QRadioButton *>(QStringLiteral("radioButton_SniperKey"))->isVisible());
    p->findChild<QRadioButton *>(QStringLiteral("radioButton_") + radio)->click();
    ok(p);
    // Mouse answers come as reports with command 0x13, and the release clears both buttons and
    // wheel.
    QCOMPARE(answer(0x13, [&] { hidemu::press(m_kbd, 0x1F); }), mouseReport(uint8_t(buttons), uint8_t(wheel)));
    QCOMPARE(answer(0x13, [&] { hidemu::release(m_kbd, 0x1F); }), mouseReport(0, 0));
}

void tst_KeyFunctions::shortcutCodes_data()
{
    // Each row gives the radio suffix and the keys() content expected while the key is held: one
    // modifier byte and one usage.
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QByteArray>("pressed");
    QTest::newRow("show desktop") << "ShowDesktop" << keys(0x08, {0x07});
    QTest::newRow("open my computer") << "OpenMyComputer" << keys(0x08, {0x08});
    QTest::newRow("lock") << "LockingComputer" << keys(0x08, {0x0F});
    QTest::newRow("copy") << "Copy" << keys(0x01, {0x06});
    QTest::newRow("cut") << "Cut" << keys(0x01, {0x1B});
    QTest::newRow("paste") << "Paste" << keys(0x01, {0x19});
    QTest::newRow("find") << "Find" << keys(0x01, {0x09});
    QTest::newRow("new") << "CreateNew" << keys(0x01, {0x11});
    QTest::newRow("print") << "Print" << keys(0x01, {0x13});
    QTest::newRow("save") << "Save" << keys(0x01, {0x16});
}

void tst_KeyFunctions::shortcutCodes()
{
    QFETCH(QString, radio);
    QFETCH(QByteArray, pressed);
    pick(0x20);
    choose(9);
    QWidget *p = areaForm<keyFunctionArea>(page())->page_Shortcuts;
    p->findChild<QRadioButton *>(QStringLiteral("radioButton_") + radio)->click();
    ok(p);
    QCOMPARE(press(0x20), keyReport(pressed));
    QCOMPARE(release(0x20), sixKeys({}));
}

// ---- disable, text, launch, profile switch, Windows-key switches -----------------------------

void tst_KeyFunctions::disableAndText()
{
    pick(0x21);
    choose(5);
    ok(areaForm<keyFunctionArea>(page())->page_Disable);
    // The stored operateType is "5", the same number as the button chosen.
    QCOMPARE(QByteArray(binding(0x21)->operateType), QByteArray("5"));
    // Pressed with an unbound key: only that key reaches the computer.
    const hidReportData both = hidReport::rawKeyState(0, {0x21, 0x2F});
    const hidReportData none = hidReport::rawKeyState(0, {});
    QCOMPARE(answer(0x04, [&] { hidemu::inject(m_kbd, std::vector<uint8_t>(both.data, both.data + 64)); }), sixKeys({0x2F}));
    QCOMPARE(answer(0x04, [&] { hidemu::inject(m_kbd, std::vector<uint8_t>(none.data, none.data + 64)); }), sixKeys({}));

    pick(0x22);
    choose(4);
    auto *text = sub<DKeyWithTextPage>("DKeyWithTextPage");
    // Umlauts, a line break and a character outside the basic plane check that the text is stored
    // whole as UTF-8.
    const QString words = QStringLiteral("Grüße,\nzwei Zeilen \U0001F600");
    text->findChild<QTextEdit *>()->setPlainText(words);
    ok(text);
    QCOMPARE(QString::fromUtf8(binding(0x22)->Value), words);
    // The clipboard is emptied first, so the text found there after the press comes from the
    // press.
    QGuiApplication::clipboard()->clear();
    // The offscreen clipboard is nobody's: the text is put there, no Ctrl+V follows.
    QCOMPARE(press(0x22), sixKeys({}));
    QCOMPARE(QGuiApplication::clipboard()->text(), words);
    release(0x22);
}

void tst_KeyFunctions::entryFieldsTakeTheFocusWhenShown()
{
    // The field is found once and checked across both halves of the case.
    auto *text = sub<DKeyWithTextPage>("DKeyWithTextPage");
    auto *field = text->findChild<QTextEdit *>();
    // A profile loaded with another function's page shown: no hidden entry
    // field (text, or the remap and combination fields of keys bound so by
    // earlier cases) holds the focus; its caret would blink unseen and take
    // the keys typed.
    pick(0x25);
    choose(5);
    // Reloads profile 1 while the disable page is shown.
    page()->profiles()->applyKeyboardProfile(1);
    QVERIFY(!text->isVisible());
    QVERIFY(!field->hasFocus());
    QWidget *focus = QApplication::focusWidget();
    // Any widget left with the focus must be visible; otherwise the failure message names it.
    QVERIFY2(!focus || focus->isVisible(), focus ? qPrintable(focus->objectName()) : "");

    // Shown for a key, the field has the focus: typing goes into it.
    pick(0x25);
    choose(4);
    // Focus may arrive after the page is shown, so this waits for it.
    QTRY_VERIFY(field->hasFocus());
    // The keys go to whatever has the focus, so they reach the field only if it holds the focus.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
    QCOMPARE(field->toPlainText(), QStringLiteral("typed"));
    // A profile loaded while it is shown leaves the focus in it.
    page()->profiles()->applyKeyboardProfile(1);
    QVERIFY(field->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("again"));
    // The field holds only "again", so the reload cleared what was typed before while the focus
    // stayed.
    QCOMPARE(field->toPlainText(), QStringLiteral("again"));
}

void tst_KeyFunctions::launchLeavesAMarker()
{
    const QString folder = m_home.filePath(QStringLiteral("my tools; \"quoted\" dir"));
    QVERIFY(QDir().mkpath(folder));
    const QString script = folder + QStringLiteral("/leave marker.sh");
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n: > \"${0%/*}/marker\"\n");
    f.close();
    // The owner's execute bit lets the script be run directly.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    pick(0x23);
    choose(8);
    auto *launch = sub<DKeyWithAppPage>("DKeyWithAppPage");
    // The answer is registered under the launch page's dialog caption, so the select button takes
    // the script path without a real dialog.
    questionSeam::setAnswer(DKeyWithAppPage::dialogCaption(), script);
    launch->findChild<QPushButton *>(QStringLiteral("pushButton_selectAppPath"))->click();
    ok(launch);
    QCOMPARE(QString::fromUtf8(binding(0x23)->Value), script);
    hidemu::press(m_kbd, 0x23);
    hidemu::release(m_kbd, 0x23);
    // The marker appearing shows that the press ran the script.
    QTRY_VERIFY(QFile::exists(folder + QStringLiteral("/marker")));
}

void tst_KeyFunctions::switchProfileAppliesIt()
{
    // Adds a second profile, so index 2 exists for the switch.
    page()->profiles()->on_pushButton_Add_clicked();
    pick(0x24);
    choose(10);
    auto *switcher = sub<DChangProfilePage>("DChangProfilePage");
    auto *combo = switcher->findChild<QComboBox *>();
    combo->setCurrentIndex(combo->findData(QStringLiteral("2")));
    ok(switcher);
    QCOMPARE(QByteArray(binding(0x24)->Value), QByteArray("2"));
    hidemu::press(m_kbd, 0x24);
    hidemu::release(m_kbd, 0x24);
    // The switch must show in the model, the link and the file. Switching back to profile 1 keeps
    // the default of binding() and the later cases on it.
    QTRY_COMPARE(page()->shownModel()->currentProfileIndex(), 2);
    QCOMPARE(page()->shownModel()->link()->currentProfileIndex(), 2);
    QCOMPARE(m_xml.readProfileIndex(profile().constData()), 2);
    page()->profiles()->onCustomEventChangProfile(1);
    QCOMPARE(page()->shownModel()->currentProfileIndex(), 1);
}

void tst_KeyFunctions::altF4Switch()
{
    // Turns on the emulator's Windows-key filter and waits up to 3000 ms until the link reports
    // those options active.
    QVERIFY(hidemu::setWinKeyFilter(m_kbd, true));
    QTRY_VERIFY_WITH_TIMEOUT(page()->shownModel()->link()->isWinKeyOptionsActive(), 3000);
    // Shows the performance page, where the Alt+F4 check box lives.
    page()->onCurIndexChangedOperate(0);
    auto *box = pagePart<QWidget>(page(), "page_Performance")->findChild<QCheckBox *>(QStringLiteral("checkBox_disableALT_F4"));
    // Injects a raw state holding modifier byte 0x04 and usage 0x3D and returns the program's
    // answer. It then injects an empty state, so the keys are up before the next call.
    auto altF4 = [&]() {
        const hidReportData down = hidReport::rawKeyState(0x04, {0x3D});
        const QByteArray answered = answer(0x04, [&] { hidemu::inject(m_kbd, std::vector<uint8_t>(down.data, down.data + 64)); });
        const hidReportData up = hidReport::rawKeyState(0, {});
        answer(0x04, [&] { hidemu::inject(m_kbd, std::vector<uint8_t>(up.data, up.data + 64)); });
        return answered;
    };
    // Unchecked first, so the case starts from a known state.
    if (box->isChecked())
        box->click();
    // While unchecked the combination passes. Checked, it is saved as feature2 "1" in profile "1",
    // and the answer keeps the modifier but drops the key. Unchecked again, it passes, and the
    // filter is turned off at the end.
    QCOMPARE(altF4(), sixKeys({0x3D}, 0x04));
    box->click();
    QVERIFY(box->isChecked());
    functionSettingInfo info;
    m_xml.readFunctionSetting(profile().constData(), "1", &info);
    QCOMPARE(QByteArray(info.feature2), QByteArray("1"));
    QCOMPARE(altF4(), sixKeys({}, 0x04));
    box->click();
    QCOMPARE(altF4(), sixKeys({0x3D}, 0x04));
    QVERIFY(hidemu::setWinKeyFilter(m_kbd, false));
}

void tst_KeyFunctions::failedSaveToastsAndMarksNothing()
{
    // The profile file cannot grow to its new size: the save fails.
    pick(0x25);
    choose(5);
    // The file's bytes are taken before the save to compare against after it fails.
    const QByteArray before = keyFunctionFixture::fileBytes(profile());
    {
        // The size limit covers only the OK click and ends with the block, before the file is read
        // back and before later cases; limit.ok() checks that it took effect.
        FileSizeLimit limit(1024);
        QVERIFY(limit.ok());
        ok(areaForm<keyFunctionArea>(page())->page_Disable);
    }
    QCOMPARE(page()->lastNoticeText(),
             QStringLiteral("The key function could not be saved: the profile file could not be written"));
    // Nothing may be marked: key 0x25 is not custom, "37" (0x25 in decimal) is not among the bound
    // codes, and the file is unchanged.
    QVERIFY(!page()->currentKeyboardPage()->getKeyButtonMap().value(0x25)->isHaveCustom());
    QVERIFY(!page()->shownModel()->boundKeyCodes().contains(QStringLiteral("37")));
    QCOMPARE(keyFunctionFixture::fileBytes(profile()), before);
}

void tst_KeyFunctions::mouseButtonFunctionReachesTheMouse()
{
    // Opens the mouse's page; init() switches back to the keyboard for the next case.
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_mouse));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(m_mouse));
    QCOMPARE(page()->shownModel()->hidInfo().type, deviceKind::mouse);
    auto *mouse = sub<DMousePage>("DMousePage");
    QVERIFY(mouse);
    // The mouse's slot for a button, as the emulator decoded it, without its counter.
    auto slotLine = [&](const QString &head) {
        // Asks the emulator for its decoded button slots and takes the first line starting with
        // head, cut before its last " (set". With no " (set", lastIndexOf gives -1 and left(-1)
        // keeps the whole line. With no matching line the result is an empty string.
        const QString text = QString::fromStdString(hidemu::execute("buttons @" + std::to_string(m_mouse)));
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (line.startsWith(head))
                return line.left(line.lastIndexOf(QLatin1String(" (set")));
        return QString();
    };
    // Polls in 2 ms steps for up to 5000 ms and is true only once the button download is no longer
    // running.
    auto downloaded = [&]() {
        QElapsedTimer t;
        t.start();
        while (pageArea<mouseController>(page())->isMouseButtonDownloadRunning() && t.elapsed() < 5000)
            QTest::qWait(2);
        return !pageArea<mouseController>(page())->isMouseButtonDownloadRunning();
    };

    // Forward_R (button 6) remapped to B from the soft keyboard.
    emit mouse->sigMouseButtonClicked(6);
    choose(2);
    auto *remap = sub<DChangeKeyPage>("DChangeKeyPage");
    QTRY_VERIFY(pageArea<keyFunctionController>(page())->isKeyEntryFocused());
    emit sub<DSoftKeyboardPage>("DSoftKeyboardPage")->sigSoftKeyboardClicked(5, QStringLiteral("B"));
    ok(remap);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Operate successful"));
    QVERIFY(downloaded());
    // The emulator decodes slot 02 as forward holding key 05, the usage B was clicked with.
    QTRY_COMPARE(slotLine(QStringLiteral("slot 02 ")), QStringLiteral("slot 02 forward: key 05"));
    // Its caption (button code 16, the third on the page) names the key.
    QCOMPARE(mouse->captionButton(2)->toolTip(), QStringLiteral("B"));

    // Right Click (button 4) made Calculator.
    emit mouse->sigMouseButtonClicked(4);
    choose(6);
    areaForm<keyFunctionArea>(page())->page_Multimedia->findChild<QRadioButton *>(QStringLiteral("radioButton_Calculator"))->click();
    ok(areaForm<keyFunctionArea>(page())->page_Multimedia);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Operate successful"));
    QVERIFY(downloaded());
    // After the save, the emulator decodes slot 01 as right holding multimedia 32.
    QTRY_COMPARE(slotLine(QStringLiteral("slot 01 ")), QStringLiteral("slot 01 right: multimedia 32"));
    // Its caption (button code 2, the fifth on the page) names the function.
    QCOMPARE(mouse->captionButton(4)->toolTip(), QStringLiteral("Calculator"));
}

// ---- the device page's rules ------------------------------------------------------------------

void tst_KeyFunctions::pickedKeyCaptions_data()
{
    // Each row gives a key, the caption passed with its click and the text expected to be kept.
    // Key 52 gets "' \"" whatever its caption, double quotes are stripped from key 53's caption,
    // and other captions are kept as given.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("stored");
    QTest::newRow("quote key") << 52 << "anything" << "' \"";
    QTest::newRow("double quotes removed") << 53 << "\"~`\"" << "~`";
    QTest::newRow("plain") << 4 << "A" << "A";
}

void tst_KeyFunctions::pickedKeyCaptions()
{
    QFETCH(int, key);
    QFETCH(QString, caption);
    QFETCH(QString, stored);
    // The click handler is called directly with the row's caption, not through the on-screen key.
    pageArea<keyFunctionController>(page())->onKeyboardClicked(key, caption);
    QCOMPARE(shownPageState(page()).selectKeyCharacter, stored);
    // The caption goes into the binding's keyChar.
    choose(5);
    ok(areaForm<keyFunctionArea>(page())->page_Disable);
    QCOMPARE(QString::fromUtf8(binding(key)->keyChar), stored);
    // Clicking it again keeps it selected; the disable page is shown for it.
    pageArea<keyFunctionController>(page())->onKeyboardClicked(key, caption);
    QVERIFY(page()->currentKeyboardPage()->getKeyButtonMap().value(key)->isSelected());
    QCOMPARE(areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget(), areaForm<keyFunctionArea>(page())->page_Disable);
    // Saving Default resets the key: keyCode becomes "-1" and the custom mark goes, so no row
    // leaves a binding for the next.
    choose(0);
    ok(areaForm<keyFunctionArea>(page())->page_Default);
    QCOMPARE(QByteArray(binding(key)->keyCode), QByteArray("-1"));
    QVERIFY(!page()->currentKeyboardPage()->getKeyButtonMap().value(key)->isHaveCustom());
}

void tst_KeyFunctions::customListChipSelectsItsKey()
{
    // Disabling 0x26 gives it a chip in the custom-event list, which onCurIndexChangedOperate(1)
    // shows.
    pick(0x26);
    choose(5);
    ok(areaForm<keyFunctionArea>(page())->page_Disable);
    page()->onCurIndexChangedOperate(1);
    auto *list = sub<DCustomEventListPage>("DCustomEventListPage");
    DCustomEventListItem *chip = nullptr;
    // If several chips carry the key code, the last one found is used.
    for (DCustomEventListItem *item : list->currentWidget()->items())
        if (item->keyCode() == 0x26)
            chip = item;
    QVERIFY(chip);
    QCOMPARE(chip->descriptionText(), QStringLiteral("Disable"));
    // A right press on the chip selects the key and opens its page; the
    // list is rebuilt under the chip without harm.
    QTest::mousePress(chip, Qt::RightButton);
    QCOMPARE(shownPageState(page()).selectKeyDec, 0x26);
    QCOMPARE(areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget(), areaForm<keyFunctionArea>(page())->page_Disable);
    // Waits until the list has been rebuilt with items in it.
    QTRY_VERIFY(list->currentWidget() && !list->currentWidget()->items().isEmpty());
}

void tst_KeyFunctions::closeButtonClosesTheKeyPanel()
{
    // A picked key opens the side panel on its key function and the list
    // of bound keys; the panel's close button hides it again and brings
    // back the performance page.
    pick(4);
    // A picked key shows the side frame with the key-function area in its stack and the custom
    // list in the tool stack.
    QTRY_VERIFY(pagePart<QFrame>(page(), "frame_Custom")->isVisible());
    QCOMPARE(pagePart<QStackedWidget>(page(), "stackedWidget_CustomAll")->currentWidget(), pagePart<keyFunctionArea>(page(), "page_CustomKey"));
    QCOMPARE(pagePart<QStackedWidget>(page(), "stackedWidget_Tool")->currentWidget(), pagePart<QWidget>(page(), "page_CustomList"));
    // A real left click on the close button, so the button's own click path runs.
    QTest::mouseClick(areaForm<keyFunctionArea>(page())->pushButton_CloseKeyCustom, Qt::LeftButton);
    QVERIFY(pagePart<QFrame>(page(), "frame_Custom")->isHidden());
    QCOMPARE(pagePart<QStackedWidget>(page(), "stackedWidget_Tool")->currentWidget(), pagePart<QWidget>(page(), "page_Performance"));
    QVERIFY(pagePart<QPushButton>(page(), "pushButton_Performance")->isChecked());
}

void tst_KeyFunctions::nameTables_data()
{
    // The table column selects which static name function runs; mode and value fill a
    // keyFunctionInfo, and name is the text expected. Unknown codes give "Unknow" as it stands.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("name");
    QTest::newRow("macro mode 3") << "macro" << QByteArray("3") << QByteArray("1") << "Continuous playback on/off";
    QTest::newRow("macro mode 0") << "macro" << QByteArray("0") << QByteArray("1") << "";
    QTest::newRow("combination 5,4") << "combination" << QByteArray("1") << QByteArray("5,4") << "L_CTRL+L_ALT+A";
    QTest::newRow("combination 0,4") << "combination" << QByteArray("1") << QByteArray("0,4") << "A";
    QTest::newRow("combination 3,0") << "combination" << QByteArray("1") << QByteArray("3,0") << "L_CTRL+L_SHIFT";
    QTest::newRow("combination without comma") << "combination" << QByteArray("1") << QByteArray("5") << "L_CTRL+L_ALT";
    QTest::newRow("mouse 3") << "mouse" << QByteArray("1") << QByteArray("3") << "Scroll Up";
    QTest::newRow("mouse 7") << "mouse" << QByteArray("1") << QByteArray("7") << "Sniper Key";
    QTest::newRow("mouse 9") << "mouse" << QByteArray("1") << QByteArray("9") << "Unknow";
    QTest::newRow("multimedia 12") << "multimedia" << QByteArray("1") << QByteArray("12") << "Email";
    QTest::newRow("multimedia 7") << "multimedia" << QByteArray("1") << QByteArray("7") << "Unknow";
}

void tst_KeyFunctions::nameTables()
{
    QFETCH(QString, table);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    QFETCH(QString, name);
    keyFunctionInfo info;
    // qstrncpy copies at most the field's size minus one and always ends with a terminator.
    qstrncpy(info.mode, mode.constData(), sizeof info.mode);
    qstrncpy(info.Value, value.constData(), sizeof info.Value);
    QString got;
    if (table == QLatin1String("macro"))
        got = keyFunctionController::getMacroModeName(info);
    else if (table == QLatin1String("combination"))
        got = keyFunctionController::getKeyCombinationName(info, shownPageState(page()).keyCaptions);
    else if (table == QLatin1String("mouse"))
        got = keyFunctionController::getMouseFunctionName(info);
    else
        got = keyFunctionController::getMultimediaName(info);
    QCOMPARE(got, name);
}

void tst_KeyFunctions::onboardCaptionsAndTheFn1Rule()
{
    // The keyboard's on-board mode: the two layer files of its on-board
    // profile; key 251 is FN1 on both.
    page()->onboard()->onCurIndexChangedSelMode(1);
    QCOMPARE(page()->shownModel()->deviceWorkMode(), 1);
    const QByteArray defaultLayer = page()->onboard()->onboardDefaultLayerFilePath();
    const QByteArray fn1Layer = page()->onboard()->onboardFn1LayerFilePath();
    const int profileIndex = page()->onboard()->onboardProfileIndex();
    const QByteArray index = QByteArray::number(profileIndex);
    // Each layer file gets a fresh FN1 binding for key 251 with value -20; it is deleted first so
    // no second binding is added.
    for (const QByteArray &file : {defaultLayer, fn1Layer}) {
        QVERIFY(m_xml.deleteKeyBinding(file.constData(), index.constData(), "251"));
        QVERIFY(m_xml.addKeyBinding(file.constData(), index.constData(), "251", "FN1", "0", "1", "1", "-20"));
    }
    // True when the binding read back has keyCode "251"; any other code means the file holds no
    // binding for 251.
    auto has251 = [&](const QByteArray &file) {
        auto b = pageArea<keyFunctionController>(page())->readBindingOf(file, profileIndex, 251);
        return QByteArray(b->keyCode) == "251";
    };
    // Saved again as FN1 on the default layer: both keep it.
    page()->onboard()->onCurIndexChangedOn_board(0);
    QCOMPARE(page()->onboard()->onboardLayerIndex(), 0);
    pageArea<keyFunctionController>(page())->onShoudUpdateKeyboard(251);
    QVERIFY(has251(defaultLayer) && has251(fn1Layer));
    // A remap on the default layer: the FN1 layer loses its FN1.
    QVERIFY(m_xml.deleteKeyBinding(defaultLayer.constData(), index.constData(), "251"));
    QVERIFY(m_xml.addKeyBinding(defaultLayer.constData(), index.constData(), "251", "FN1", "0", "1", "1", "227"));
    pageArea<keyFunctionController>(page())->onShoudUpdateKeyboard(251);
    QVERIFY(!has251(fn1Layer));
    QCOMPARE(page()->onboard()->onboardKeyFunction() ? QByteArray(page()->onboard()->onboardKeyFunction()->Value) : QByteArray(),
             QByteArray("227"));
    // Back to FN1 on both, then reset to Default on the FN1 layer: the default layer loses it.
    QVERIFY(m_xml.deleteKeyBinding(defaultLayer.constData(), index.constData(), "251"));
    QVERIFY(m_xml.addKeyBinding(defaultLayer.constData(), index.constData(), "251", "FN1", "0", "1", "1", "-20"));
    QVERIFY(m_xml.addKeyBinding(fn1Layer.constData(), index.constData(), "251", "FN1", "0", "1", "1", "-20"));
    // With the FN1 layer shown, its binding is deleted as a reset would, and
    // onKeyboardAlreadyLoad(251) removes the default layer's binding too.
    page()->onboard()->onCurIndexChangedOn_board(1);
    QCOMPARE(page()->onboard()->onboardLayerIndex(), 1);
    QVERIFY(m_xml.deleteKeyBinding(fn1Layer.constData(), index.constData(), "251"));
    pageArea<keyFunctionController>(page())->onKeyboardAlreadyLoad(251);
    QVERIFY(!has251(defaultLayer));
    // Back to work mode 0, so any later case runs on the normal profile.
    page()->onboard()->onCurIndexChangedSelMode(0);
    QCOMPARE(page()->shownModel()->deviceWorkMode(), 0);
}

void tst_KeyFunctions::editedMacroRefreshesTheCurrentProfileOnly()
{
    const QByteArray macros = page()->shownModel()->macroFilePath();
    // Macro 3 unused: the profile file stays byte for byte.
    QVERIFY(m_xml.addMacro(macros.constData(), "3", "Macro3"));
    QVERIFY(m_xml.writeMacroItems(macros.constData(), {keyFunctionFixture::keyEvent(6, 5, true, "1")}, "3"));
    const QByteArray before = keyFunctionFixture::fileBytes(profile());
    emit page()->sigMacroListHaveChangedSendToDevice(QStringLiteral("3"), QStringLiteral("Macro3"));
    QCOMPARE(keyFunctionFixture::fileBytes(profile()), before);

    // Two keys of profile 1 and one of profile 2 bound to macro 3.
    auto *macro = sub<DMacroCmdPage>("DMacroCmdPage");
    // 0x2D and 0x2E are bound to macro 3 through the macro page in profile 1. Key 45, which is
    // 0x2D in decimal, is bound directly in the file for profile 2, with its own copy of one
    // event.
    for (int key : {0x2D, 0x2E}) {
        pick(key);
        choose(1);
        auto *combo = macro->findChild<QComboBox *>();
        combo->setCurrentIndex(combo->findData(QStringLiteral("3")));
        ok(macro);
    }
    QVERIFY(m_xml.addKeyBinding(profile().constData(), "2", "45", "K", "1", "1", "1", "3"));
    QVERIFY(m_xml.writeBindMacro(profile().constData(), "2", {keyFunctionFixture::keyEvent(6, 5, true, "1")}, "3", "Macro3"));
    // The macro gets a second event; its copy in profile 1 follows, once.
    QVERIFY(m_xml.writeMacroItems(macros.constData(), {keyFunctionFixture::keyEvent(6, 5, false, "1")}, "3"));
    emit page()->sigMacroListHaveChangedSendToDevice(QStringLiteral("3"), QStringLiteral("Renamed"));
    QList<macroEventInfo> one, two;
    m_xml.readBindMacroItems(profile().constData(), "1", "3", &one);
    m_xml.readBindMacroItems(profile().constData(), "2", "3", &two);
    // Profile 1's copy now has two events and profile 2's still has one: only the current profile
    // is refreshed.
    QCOMPARE(one.size(), 2);
    QCOMPARE(two.size(), 1);
    const QByteArray after = keyFunctionFixture::fileBytes(profile());
    // Profile 1 holds one renamed copy even with two keys bound, while profile 2 keeps its copy
    // under the old name.
    QCOMPARE(after.count("<macro index=\"3\" name=\"Renamed\""), 1);
    QCOMPARE(after.count("<macro index=\"3\" name=\"Macro3\""), 1);
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_KeyFunctions)
#include "emu_tst_keyFunctions.moc"
