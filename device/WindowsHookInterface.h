#pragma once

// WindowsHookInterface: the program's keyboard and mouse hooks, used while a
// macro is recorded and while the remap and combination pages wait for the
// key to assign. Several pages own an instance, but the hooks, the table of
// held keys and the instance the hooks signal on are shared by the whole
// program: the instance constructed last receives every event (the macro
// page's, in the program), and a destroyed instance is never signalled.
//
// On Linux the hooks are an application-wide event filter (keyCapture.h):
// keys and mouse events are captured only while one of this program's
// windows has the focus.

#include "platform/keyCapture.h"

#include <QList>
#include <QObject>
#include <QtGlobal>

#ifndef _WIN32
typedef quintptr WPARAM;
typedef qintptr LPARAM;
#endif

class WindowsHookInterface : public QObject
{
    Q_OBJECT
public:
    explicit WindowsHookInterface(QObject *parent = nullptr);
    // Leaves the hooks installed; another instance takes over the signals.
    ~WindowsHookInterface() override;

    // user: 1 macro recording, 2 remap page, 3 combination page; unless it is
    // 4, or another instance holds the hooks, the table of held keys is
    // emptied first. The instance then holds the hooks (once, however often
    // it installs). 1 when the hooks are installed (or were already), 0 when
    // they cannot be.
    int installHook(int user);
    // Gives up this instance's hold; the hooks are removed when no other live
    // instance holds them. Always 1.
    int uninstallHook();

    static bool isHookInstalled();
    // The instance the hooks signal on (null when none is left).
    static WindowsHookInterface *registeredInstance();
    // Keys seen going down and not yet up, in press order.
    static QList<int> pressedKeys();
    static const int kPressedKeyCapacity = 128;

    // The hook procedures. nCode 0 is an action; lParam points to a
    // hookKeyboardEvent or hookMouseEvent. The keyboard procedure returns 1
    // to swallow the key, 0 to let it through; the mouse one always 0.
    static int keyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    static int mouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);

signals:
    // keyCode virtual-key code, scCode scan code, flag 1 press / 0 release,
    // hookFlag the event's flags (bit 0 extended, bit 7 release).
    void sigKeyboardRecviveStreamEX(int keyCode, int scCode, int flag, int hookFlag);
    // nCode 0, wParam the mouse message (513 left button down ...), lParam a
    // pointer to the hookMouseEvent, valid only during the emission.
    void sigMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
};
