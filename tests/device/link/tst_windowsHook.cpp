// The keyboard and mouse hooks on Linux: one press signal per key, keys
// swallowed or passed as the hook procedure says, mouse messages, the
// key-code table, and the process-wide instance registry.

#include "device/WindowsHookInterface.h"
#include "platform/keyCapture.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// A widget that counts the key events that reach it.
class keySink : public QWidget
{
public:
    // These lists hold Qt key codes in arrival order, so tests can tell which events the hook
    // swallowed and which reached the widget.
    QList<int> pressed;
    QList<int> released;

protected:
    void keyPressEvent(QKeyEvent *e) override { pressed << e->key(); }
    void keyReleaseEvent(QKeyEvent *e) override { released << e->key(); }
};

// The event is sent synchronously, so when sendKey returns the hook has already signalled and the
// widget has handled the key or missed it. native carries the platform scan code the hook maps
// when the Qt key is unknown.
void sendKey(QWidget *w, QEvent::Type type, Qt::Key key, quint32 native = 0, bool repeat = false,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent e(type, key, modifiers, native, 0, 0, QString(), repeat);
    QApplication::sendEvent(w, &e);
}

} // namespace

class tst_windowsHook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void keyCodeTable_data();
    void keyCodeTable();
    void onePressSignalPerKeyAndSwallowing();
    void keysThroughTheWindowAreSeenOnce();
    void passedKeys_data();
    void passedKeys();
    void keyHeldBeforeInstallingWithUser4();
    void mouseMessages();
    void installTwiceUninstallOnce();
    void hooksStayWhileAnotherInstanceHoldsThem();
    void registryNeverKeepsADestroyedInstance();
    void pressFlagsAndBoundedTable();
};

void tst_windowsHook::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_windowsHook::cleanup()
{
    // Install state is process-wide, as installTwiceUninstallOnce shows. A fresh instance's
    // uninstall removes hooks left by the last test, so they cannot leak into the next one.
    WindowsHookInterface().uninstallHook();
}

void tst_windowsHook::keyCodeTable_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");
    // Rows with a nonzero native code are looked up by that scan code; the others go through the
    // Qt key and the keypad flag.
    QTest::addColumn<int>("native");      // 0: look up by Qt key
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<bool>("extended");
    QTest::newRow("A") << int(Qt::Key_A) << false << 0 << 0x41 << 0x1E << false;
    QTest::newRow("Z") << int(Qt::Key_Z) << false << 0 << 0x5A << 0x2C << false;
    QTest::newRow("A native") << 0 << false << 38 << 0x41 << 0x1E << false;
    QTest::newRow("1") << int(Qt::Key_1) << false << 0 << 0x31 << 0x02 << false;
    QTest::newRow("0") << int(Qt::Key_0) << false << 0 << 0x30 << 0x0B << false;
    QTest::newRow("F1") << int(Qt::Key_F1) << false << 0 << 0x70 << 0x3B << false;
    QTest::newRow("F12") << int(Qt::Key_F12) << false << 0 << 0x7B << 0x58 << false;
    QTest::newRow("F5 native") << 0 << false << 71 << 0x74 << 0x3F << false;
    QTest::newRow("left control") << 0 << false << 37 << 0xA2 << 0x1D << false;
    QTest::newRow("right control") << 0 << false << 105 << 0xA3 << 0x1D << true;
    QTest::newRow("left shift") << 0 << false << 50 << 0xA0 << 0x2A << false;
    QTest::newRow("right shift") << 0 << false << 62 << 0xA1 << 0x36 << false;
    QTest::newRow("left alt") << 0 << false << 64 << 0xA4 << 0x38 << false;
    QTest::newRow("right alt") << 0 << false << 108 << 0xA5 << 0x38 << true;
    QTest::newRow("left windows") << 0 << false << 133 << 0x5B << 0x5B << true;
    QTest::newRow("control, no native code") << int(Qt::Key_Control) << false << 0 << 0xA2 << 0x1D << false;
    // The keypad flag picks the keypad entry for a Qt key shared with the main block: Qt::Key_0
    // gives 0x30 without the flag and 0x60 with it.
    QTest::newRow("keypad 0") << int(Qt::Key_0) << true << 0 << 0x60 << 0x52 << false;
    QTest::newRow("keypad 5") << int(Qt::Key_5) << true << 0 << 0x65 << 0x4C << false;
    QTest::newRow("keypad 1 native") << 0 << false << 87 << 0x61 << 0x4F << false;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true << 0 << 0x0D << 0x1C << true;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << true << 0 << 0x6D << 0x4A << false;
    QTest::newRow("num lock") << int(Qt::Key_NumLock) << false << 0 << 0x90 << 0x45 << true;
    // Keys no keyboard model has, which the macro editor records.
    QTest::newRow("right windows") << 0 << false << 134 << 0x5C << 0x5C << true;
    // Looking up by Qt key must give the same codes as the native-code row above.
    QTest::newRow("right windows, no native code") << int(Qt::Key_Super_R) << false << 0 << 0x5C << 0x5C << true;
    QTest::newRow("ISO key beside left shift") << 0 << false << 94 << 0xE2 << 0x56 << false;
    QTest::newRow("Ro") << 0 << false << 97 << 0xC1 << 0x73 << false;
    // Several keys share virtual key 0xFF and differ only in their scan codes, so the scan code
    // alone tells them apart.
    QTest::newRow("Katakana/Hiragana") << 0 << false << 101 << 0xFF << 0x70 << false;
    QTest::newRow("Yen") << int(Qt::Key_yen) << false << 0 << 0xFF << 0x7D << false;
    QTest::newRow("Henkan") << 0 << false << 100 << 0xFF << 0x79 << false;
    QTest::newRow("Muhenkan") << int(Qt::Key_Muhenkan) << false << 0 << 0xEB << 0x7B << false;
}

void tst_windowsHook::keyCodeTable()
{
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);
    QFETCH(int, native);
    QFETCH(int, virtualKey);
    QFETCH(int, scanCode);
    QFETCH(bool, extended);
    capturedKey k;
    if (native)
        QVERIFY(keyCapture::fromNativeScanCode(quint32(native), &k));
    else
        QVERIFY(keyCapture::fromQtKey(qtKey, keypad, &k));
    QCOMPARE(k.virtualKey, virtualKey);
    QCOMPARE(k.scanCode, scanCode);
    QCOMPARE(k.extended, extended);
    // Scan code zero and Qt::Key_unknown must both fail, so a lookup never invents codes for a key
    // it does not know.
    QVERIFY(!keyCapture::fromNativeScanCode(0, &k));
    QVERIFY(!keyCapture::fromQtKey(Qt::Key_unknown, false, &k));
}

void tst_windowsHook::onePressSignalPerKeyAndSwallowing()
{
    WindowsHookInterface hook;
    QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    keySink sink;
    QCOMPARE(hook.installHook(1), 1);
    sendKey(&sink, QEvent::KeyPress, Qt::Key_A);
    sendKey(&sink, QEvent::KeyRelease, Qt::Key_A, 0, true);    // auto-repeat pair
    // Repeats are not new presses: none of them signals while A is still in the held-key table.
    sendKey(&sink, QEvent::KeyPress, Qt::Key_A, 0, true);
    sendKey(&sink, QEvent::KeyPress, Qt::Key_A, 0, true);
    sendKey(&sink, QEvent::KeyRelease, Qt::Key_A);
    // Only the first press and the final release signal, two signals in all.
    QCOMPARE(spy.size(), 2);
    // The signal arguments are virtual key, scan code, state (1 for press, 0 for release) and
    // flags, which are 0 on the press and 0x80 on the release.
    QCOMPARE(spy[0], (QList<QVariant>{0x41, 0x1E, 1, 0}));
    QCOMPARE(spy[1], (QList<QVariant>{0x41, 0x1E, 0, 0x80}));
    // The first press and the release are swallowed; the repeats reach the widget.
    QCOMPARE(sink.pressed, (QList<int>{Qt::Key_A, Qt::Key_A}));
    QCOMPARE(sink.released, (QList<int>{Qt::Key_A}));
    // The release takes A out of the held-key table, leaving it empty.
    QVERIFY(WindowsHookInterface::pressedKeys().isEmpty());

    // Once the hooks are gone, keys go to the widget unsignalled.
    QCOMPARE(hook.uninstallHook(), 1);
    // With the hooks gone, B reaches the widget and the spy count stays at two.
    sendKey(&sink, QEvent::KeyPress, Qt::Key_B);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(sink.pressed.last(), int(Qt::Key_B));
}

void tst_windowsHook::keysThroughTheWindowAreSeenOnce()
{
    WindowsHookInterface hook;
    QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    keySink sink;
    // The widget must be shown, active and focused so that QTest's window-level key events are
    // delivered to it.
    sink.setFocusPolicy(Qt::StrongFocus);
    sink.show();
    sink.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sink));
    sink.setFocus();
    hook.installHook(1);
    // Qt hands the window's key event on to the focus widget: one signal.
    QTest::keyPress(sink.windowHandle(), Qt::Key_A);
    QTest::keyRelease(sink.windowHandle(), Qt::Key_A);
    QTest::keyPress(sink.windowHandle(), Qt::Key_Control);
    QTest::keyRelease(sink.windowHandle(), Qt::Key_Control);
    // Four signals for two presses and two releases: an event passed from the window to the widget
    // is not counted twice.
    QCOMPARE(spy.size(), 4);
    QCOMPARE(spy[0][0].toInt(), 0x41);
    QCOMPARE(spy[2][0].toInt(), 0xA2);
    // Only Control reaches the widget. A is swallowed while Control passes through, as passedKeys
    // checks key by key.
    QCOMPARE(sink.pressed, QList<int>{Qt::Key_Control});
    QCOMPARE(sink.released, QList<int>{Qt::Key_Control});
}

void tst_windowsHook::passedKeys_data()
{
    // Each row gives the native scan code sent, the virtual key expected in the signal, and
    // whether the key also reaches the widget.
    QTest::addColumn<int>("native");
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<bool>("passes");
    // Control and the lock keys still signal but also pass through to the widget; shift and escape
    // are swallowed.
    QTest::newRow("left control") << 37 << 0xA2 << true;
    QTest::newRow("right control") << 105 << 0xA3 << true;
    QTest::newRow("caps lock") << 66 << 0x14 << true;
    QTest::newRow("num lock") << 77 << 0x90 << true;
    QTest::newRow("scroll lock") << 78 << 0x91 << true;
    QTest::newRow("left shift") << 50 << 0xA0 << false;
    QTest::newRow("escape") << 9 << 0x1B << false;
}

void tst_windowsHook::passedKeys()
{
    QFETCH(int, native);
    QFETCH(int, virtualKey);
    QFETCH(bool, passes);
    WindowsHookInterface hook;
    QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    keySink sink;
    hook.installHook(1);
    // The Qt key is unknown, so the hook can only identify the key through its native scan code.
    sendKey(&sink, QEvent::KeyPress, Qt::Key_unknown, quint32(native));
    sendKey(&sink, QEvent::KeyRelease, Qt::Key_unknown, quint32(native));
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy[0][0].toInt(), virtualKey);
    QCOMPARE(spy[0][2].toInt(), 1);
    QCOMPARE(spy[1][2].toInt(), 0);
    // Press and release are either both passed or both swallowed, never one without the other.
    QCOMPARE(sink.pressed.size(), passes ? 1 : 0);
    QCOMPARE(sink.released.size(), passes ? 1 : 0);
}

void tst_windowsHook::keyHeldBeforeInstallingWithUser4()
{
    WindowsHookInterface hook;
    QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    keySink sink;
    hook.installHook(1);
    // The hook is removed while A is still held, and the table keeps A across the uninstall.
    sendKey(&sink, QEvent::KeyPress, Qt::Key_A);
    hook.uninstallHook();
    QCOMPARE(WindowsHookInterface::pressedKeys(), QList<int>{0x41});
    // Installing with argument 4 keeps the earlier table, so the repeat of the held A is not a new
    // press and does not signal.
    hook.installHook(4);
    sendKey(&sink, QEvent::KeyPress, Qt::Key_A, 0, true);   // still held: a repeat
    QCOMPARE(spy.size(), 1);
    // The release still signals with state 0 but is swallowed, so the widget sees no release.
    sendKey(&sink, QEvent::KeyRelease, Qt::Key_A);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy[1][2].toInt(), 0);
    QVERIFY(sink.released.isEmpty());
    // A is pressed again so the table is not empty when installHook(2) runs.
    sendKey(&sink, QEvent::KeyPress, Qt::Key_A);
    hook.installHook(2);   // installed already: only the table is emptied
    QVERIFY(WindowsHookInterface::pressedKeys().isEmpty());
}

void tst_windowsHook::mouseMessages()
{
    WindowsHookInterface hook;
    QList<int> messages;
    QList<QPoint> positions;
    // Each mouse message arrives with code 0, the message number in the WPARAM, and a pointer to a
    // hookMouseEvent in the LPARAM.
    connect(&hook, &WindowsHookInterface::sigMouseRecviveStream, this, [&](int nCode, WPARAM w, LPARAM l) {
        QCOMPARE(nCode, 0);
        messages << int(w);
        const auto *e = reinterpret_cast<const hookMouseEvent *>(l);
        positions << QPoint(e->x, e->y);
    });
    QWidget w;
    w.resize(100, 100);
    hook.installHook(1);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mousePress(&w, Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mouseRelease(&w, Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mousePress(&w, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mouseRelease(&w, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 20));
    // Each button gives its own press and release numbers, recorded in the order the buttons were
    // clicked.
    QCOMPARE(messages, (QList<int>{513, 514, 516, 517, 519, 520}));
    // The position is reported in global screen coordinates, mapped from the widget-local point.
    QCOMPARE(positions.first(), w.mapToGlobal(QPoint(10, 20)));
}

void tst_windowsHook::installTwiceUninstallOnce()
{
    WindowsHookInterface hook;
    QCOMPARE(hook.installHook(1), 1);
    // A second install from the same instance still returns 1 but does not stack, so a single
    // uninstall removes the hooks.
    QCOMPARE(hook.installHook(3), 1);
    QVERIFY(WindowsHookInterface::isHookInstalled());
    QCOMPARE(hook.uninstallHook(), 1);
    QVERIFY(!WindowsHookInterface::isHookInstalled());
    // Uninstalling when nothing is installed also returns 1.
    QCOMPARE(hook.uninstallHook(), 1);
}

// A page that stops capturing (a key field losing the focus) must not take
// the hooks from another that still captures (a recording), nor make the
// keys held meanwhile new presses again.
void tst_windowsHook::hooksStayWhileAnotherInstanceHoldsThem()
{
    WindowsHookInterface recorder;
    WindowsHookInterface field;
    QSignalSpy spy(&field, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    keySink sink;
    QCOMPARE(recorder.installHook(1), 1);
    // B is pressed while only the recorder holds the hooks.
    sendKey(&sink, QEvent::KeyPress, Qt::Key_B);
    // An install from a second instance while hooks are in place keeps the held-key table, so B
    // stays held.
    QCOMPARE(field.installHook(1), 1);
    QCOMPARE(WindowsHookInterface::pressedKeys(), QList<int>{0x42});
    sendKey(&sink, QEvent::KeyPress, Qt::Key_B, 0, true);     // its repeat: no new press
    QCOMPARE(spy.size(), 1);
    // Unlike a repeated install from one instance, this other instance's hold is counted
    // separately, so the field's uninstall leaves the hooks for the recorder.
    field.uninstallHook();
    QVERIFY(WindowsHookInterface::isHookInstalled());
    // The hooks still run, so B's release reaches the field's spy as state 0.
    sendKey(&sink, QEvent::KeyRelease, Qt::Key_B);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.last()[2].toInt(), 0);
    recorder.uninstallHook();
    QVERIFY(!WindowsHookInterface::isHookInstalled());
}

void tst_windowsHook::registryNeverKeepsADestroyedInstance()
{
    auto first = std::make_unique<WindowsHookInterface>();
    auto second = std::make_unique<WindowsHookInterface>();
    // The instance constructed last is the registered one.
    QCOMPARE(WindowsHookInterface::registeredInstance(), second.get());
    QSignalSpy firstSpy(first.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    first->installHook(1);
    second.reset();
    // Destroying the registered instance falls back to the one still alive, which then receives
    // the signal for Q.
    QCOMPARE(WindowsHookInterface::registeredInstance(), first.get());
    keySink sink;
    sendKey(&sink, QEvent::KeyPress, Qt::Key_Q);
    QCOMPARE(firstSpy.size(), 1);
    first.reset();
    QCOMPARE(WindowsHookInterface::registeredInstance(), static_cast<WindowsHookInterface *>(nullptr));
    QVERIFY(WindowsHookInterface::isHookInstalled());   // the hooks outlive their instances
    sendKey(&sink, QEvent::KeyRelease, Qt::Key_Q);      // nobody to signal: no crash
}

void tst_windowsHook::pressFlagsAndBoundedTable()
{
    WindowsHookInterface hook;
    QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    hook.installHook(1);
    // Each of these flag values must still count as a press with message 0x100. Every press uses a
    // new virtual key so none of them looks like a repeat.
    const quint32 pressFlags[] = {0, 1, 0x11, 0x20, 0x21};
    int code = 0x41;
    for (quint32 flags : pressFlags) {
        hookKeyboardEvent e;
        e.vkCode = quint32(code++);
        e.flags = flags;
        // The hook procedure returns 1 for each of these presses, and each signal carries state 1.
        QCOMPARE(WindowsHookInterface::keyboardHookProc(0, 0x100, LPARAM(&e)), 1);
        QCOMPARE(spy.last()[2].toInt(), 1);
    }
    hookKeyboardEvent release;
    release.vkCode = 0x41;
    // This release has flag bits set, yet message 0x101 must still give state 0.
    release.flags = 0x90;
    WindowsHookInterface::keyboardHookProc(0, 0x101, LPARAM(&release));
    QCOMPARE(spy.last()[2].toInt(), 0);
    QCOMPARE(WindowsHookInterface::keyboardHookProc(1, 0x100, LPARAM(&release)), 0);   // not an action

    // 300 distinct keys pressed and never released overfill the table. It stops at
    // kPressedKeyCapacity instead of growing.
    for (int i = 0; i < 300; ++i) {
        hookKeyboardEvent e;
        e.vkCode = quint32(1000 + i);
        WindowsHookInterface::keyboardHookProc(0, 0x100, LPARAM(&e));
    }
    QCOMPARE(WindowsHookInterface::pressedKeys().size(), WindowsHookInterface::kPressedKeyCapacity);
}

QTEST_MAIN(tst_windowsHook)
#include "tst_windowsHook.moc"
