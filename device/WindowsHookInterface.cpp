#include "device/WindowsHookInterface.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

namespace {

const char *const kRegistryKey = "HOOK";

struct hookState
{
    bool moduleHandle = false;
    keyCaptureFilter *keyboardHook = nullptr;
    bool mouseHook = false;
    QList<int> pressedKeys;
    QMap<QString, QPointer<WindowsHookInterface>> registry;
    // Live instances, oldest first: when the registered one goes, the newest
    // one left takes its place.
    QList<WindowsHookInterface *> instances;
    // The live instances that installed the hooks and have not removed them
    // yet: the hooks go only when none of them is left holding. An instance
    // destroyed while holding them leaves them installed.
    QList<const WindowsHookInterface *> holders;
};

hookState &state()
{
    static hookState s;
    return s;
}

int filterKeyProc(int message, hookKeyboardEvent *event)
{
    return WindowsHookInterface::keyboardHookProc(0, WPARAM(message), LPARAM(event));
}

void filterMouseProc(int message, hookMouseEvent *event)
{
    WindowsHookInterface::mouseHookProc(0, WPARAM(message), LPARAM(event));
}

bool isPressFlags(quint32 flags)
{
    return flags == 0 || flags == 1 || flags == 0x11 || flags == 0x20 || flags == 0x21;
}

} // namespace

WindowsHookInterface::WindowsHookInterface(QObject *parent)
    : QObject(parent)
{
    hookState &s = state();
    s.instances.append(this);
    s.registry.insert(QString::fromLatin1(kRegistryKey), QPointer<WindowsHookInterface>(this));
}

WindowsHookInterface::~WindowsHookInterface()
{
    hookState &s = state();
    s.instances.removeAll(this);
    s.holders.removeAll(this);
    const QString key = QString::fromLatin1(kRegistryKey);
    if (s.registry.value(key) == this || s.registry.value(key).isNull()) {
        if (s.instances.isEmpty())
            s.registry.remove(key);
        else
            s.registry.insert(key, QPointer<WindowsHookInterface>(s.instances.last()));
    }
}

int WindowsHookInterface::installHook(int user)
{
    hookState &s = state();
    // Keys held while another user's capture runs stay known: emptying the
    // table would let their repeats through as new presses.
    const bool othersHold = s.holders.size() > (s.holders.contains(this) ? 1 : 0);
    if (user != 4 && !othersHold)
        s.pressedKeys.clear();
    if (!s.holders.contains(this))
        s.holders.append(this);
    if (s.moduleHandle || s.keyboardHook || s.mouseHook)
        return 1;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        s.holders.removeAll(this);
        DDataManager::getInstance()->writeLog(lcDevice(), QStringLiteral("Set keyboard Hook error, error code=%ld"));
        return 0;
    }
    s.moduleHandle = true;
    s.keyboardHook = new keyCaptureFilter(&filterKeyProc, &filterMouseProc, nullptr);
    app->installEventFilter(s.keyboardHook);
    s.mouseHook = true;
    return 1;
}

int WindowsHookInterface::uninstallHook()
{
    hookState &s = state();
    s.holders.removeAll(this);
    if (!s.holders.isEmpty())
        return 1;   // another instance still captures
    if (s.keyboardHook) {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(s.keyboardHook);
        delete s.keyboardHook;
        s.keyboardHook = nullptr;
    }
    s.mouseHook = false;
    s.moduleHandle = false;
    return 1;
}

bool WindowsHookInterface::isHookInstalled()
{
    return state().keyboardHook != nullptr;
}

WindowsHookInterface *WindowsHookInterface::registeredInstance()
{
    return state().registry.value(QString::fromLatin1(kRegistryKey)).data();
}

QList<int> WindowsHookInterface::pressedKeys()
{
    return state().pressedKeys;
}

int WindowsHookInterface::keyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    Q_UNUSED(wParam)
    const auto *event = reinterpret_cast<const hookKeyboardEvent *>(lParam);
    if (nCode != 0 || !event)
        return 0;
    hookState &s = state();
    const int code = int(event->vkCode);
    int flag = 0;
    if (isPressFlags(event->flags)) {
        if (s.pressedKeys.contains(code))
            return 0;   // the auto-repeat of a held key goes on, unsignalled
        if (s.pressedKeys.size() < kPressedKeyCapacity)
            s.pressedKeys.append(code);
        flag = 1;
    } else {
        s.pressedKeys.removeAll(code);
        flag = 0;
    }
    if (WindowsHookInterface *target = registeredInstance())
        emit target->sigKeyboardRecviveStreamEX(code, int(event->scanCode), flag, int(event->flags));
    switch (code) {
    case 0x14: // Caps Lock
    case 0x90: // Num Lock
    case 0x91: // Scroll Lock
    case 0xA2: // Left Control
    case 0xA3: // Right Control
        return 0;
    default:
        return 1;
    }
}

int WindowsHookInterface::mouseHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == 0)
        if (WindowsHookInterface *target = registeredInstance())
            emit target->sigMouseRecviveStream(0, wParam, lParam);
    return 0;
}
