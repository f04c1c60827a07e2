#pragma once

// The Linux capture layer behind the program's keyboard and mouse hooks.
// While installed, an application-wide event filter sees the key and mouse
// events that reach this program (so keys are captured only while one of
// its windows has the focus), describes each as the hook procedures expect
// (Windows virtual-key and scan codes, hook flags, mouse message numbers)
// and lets the hook procedure decide whether the event goes on.

#include <QObject>
#include <QtGlobal>

class QEvent;
class QKeyEvent;

// One key event as the keyboard hook procedure receives it.
struct hookKeyboardEvent
{
    quint32 vkCode = 0;
    quint32 scanCode = 0;
    quint32 flags = 0;      // bit 0 extended key, bit 5 Alt held, bit 7 release
    quint32 time = 0;
    quintptr extraInfo = 0;
};

// One mouse event as the mouse hook procedure receives it.
struct hookMouseEvent
{
    qint32 x = 0;           // global position
    qint32 y = 0;
    quint32 mouseData = 0;  // wheel delta or extra button in the high word
    quint32 flags = 0;
    quint32 time = 0;
    quintptr extraInfo = 0;
};

// Mouse message numbers.
enum hookMouseMessage {
    HOOK_MOUSE_MOVE = 512,
    HOOK_LBUTTON_DOWN = 513,
    HOOK_LBUTTON_UP = 514,
    HOOK_RBUTTON_DOWN = 516,
    HOOK_RBUTTON_UP = 517,
    HOOK_MBUTTON_DOWN = 519,
    HOOK_MBUTTON_UP = 520,
    HOOK_MOUSE_WHEEL = 522,
    HOOK_XBUTTON_DOWN = 523,
    HOOK_XBUTTON_UP = 524
};

// A key as the capture layer reports it.
struct capturedKey
{
    int usage = 0;
    int virtualKey = 0;
    int scanCode = 0;
    bool extended = false;
};

namespace keyCapture {

// Looks a key up by the native scan code that X11 and Wayland give (the
// Linux input code plus 8).
bool fromNativeScanCode(quint32 nativeScanCode, capturedKey *out);
// Looks a key up by its Qt::Key (for platforms without native codes); the
// left key stands for both of a pair of modifiers.
bool fromQtKey(int qtKey, bool keypad, capturedKey *out);
// The native code first, then the Qt::Key.
bool fromKeyEvent(const QKeyEvent *event, capturedKey *out);
// Virtual-key code of a HID usage (0 when the table has none).
int virtualKeyOfUsage(int usage);

} // namespace keyCapture

// The installed event filter. Calls keyProc for every key press and release
// (true swallows the event) and mouseProc for every mouse event (never
// swallowed). Sees each event once, even when Qt hands it on from the window
// to its widgets.
class keyCaptureFilter : public QObject
{
    Q_OBJECT
public:
    typedef int (*KeyProc)(int message, hookKeyboardEvent *event);
    typedef void (*MouseProc)(int message, hookMouseEvent *event);

    keyCaptureFilter(KeyProc keyProc, MouseProc mouseProc, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QEvent *event);
    bool handleMouse(QEvent *event);

    KeyProc m_keyProc;
    MouseProc m_mouseProc;
    // The last event handled, so that a forwarded or propagated event is
    // answered as it was the first time.
    const void *m_lastEvent = nullptr;
    quint64 m_lastSignature = 0;
    bool m_lastDecision = false;
};
