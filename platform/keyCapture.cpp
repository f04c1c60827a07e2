/*
 * Turns Qt key and mouse events into the hook procedures' records and lets the key procedure
 * decide whether a key event stops. Keys are found in kKeyCodeTable by native scan code first and
 * by Qt key second, each lookup taking the first matching row. handleKey and handleMouse share one
 * record of the last event (pointer, signature, decision), so an event delivered again, as when Qt
 * passes it from the window to a widget, is answered as before without calling a procedure twice.
 */
#include "platform/keyCapture.h"

#include "platform/keyCodeTable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

const quint32 kNativeOffset = 8;
const quint32 kFlagExtended = 0x01;
const quint32 kFlagAltDown = 0x20;
const quint32 kFlagRelease = 0x80;
const int kKeyDownMessage = 0x100;
const int kKeyUpMessage = 0x101;

capturedKey toKey(const keyCodeRow &row)
{
    capturedKey k;
    k.usage = row.usage;
    k.virtualKey = row.virtualKey;
    k.scanCode = row.scanCode;
    k.extended = row.extended;
    return k;
}

// Mixes the type, two event-specific values and the time stamp by shifts and XOR; the result is
// only compared with the previous event's signature.
quint64 signatureOf(int type, quint64 a, quint64 b, quint64 time)
{
    return (quint64(type) << 56) ^ (a << 40) ^ (b << 20) ^ time;
}

} // namespace

namespace keyCapture {

bool fromNativeScanCode(quint32 nativeScanCode, capturedKey *out)
{
    // Codes 0 to 8 would give an input code of zero or below. Example: native 38 becomes input
    // code 30, and the first row whose linuxCode is 30 is taken.
    if (nativeScanCode <= kNativeOffset)
        return false;
    const int inputCode = int(nativeScanCode - kNativeOffset);
    for (const keyCodeRow &row : kKeyCodeTable)
        if (row.linuxCode == inputCode) {
            *out = toKey(row);
            return true;
        }
    return false;
}

bool fromQtKey(int qtKey, bool keypad, capturedKey *out)
{
    // Meta is looked up as the left Super key.
    if (qtKey == Qt::Key_Meta)
        qtKey = Qt::Key_Super_L;
    // The first pass needs the keypad flag to match, so one Qt key on the keypad and on the main
    // block finds different rows; rows with qtKey 0 never match, so qtKey 0 returns false.
    for (const keyCodeRow &row : kKeyCodeTable)
        if (row.qtKey != 0 && row.qtKey == qtKey && row.keypad == keypad) {
            *out = toKey(row);
            return true;
        }
    // Keys that exist only once (Enter on the keypad, the operators) are
    // also found without the keypad flag, and the other way round.
    for (const keyCodeRow &row : kKeyCodeTable)
        if (row.qtKey != 0 && row.qtKey == qtKey) {
            *out = toKey(row);
            return true;
        }
    return false;
}

bool fromKeyEvent(const QKeyEvent *event, capturedKey *out)
{
    // A native code of 0 or one missing from the table falls back to the Qt key and the keypad
    // modifier.
    if (fromNativeScanCode(event->nativeScanCode(), out))
        return true;
    return fromQtKey(event->key(), event->modifiers().testFlag(Qt::KeypadModifier), out);
}

int virtualKeyOfUsage(int usage)
{
    for (const keyCodeRow &row : kKeyCodeTable)
        if (row.usage == usage)
            return row.virtualKey;
    return 0;
}

} // namespace keyCapture

keyCaptureFilter::keyCaptureFilter(KeyProc keyProc, MouseProc mouseProc, QObject *parent)
    : QObject(parent), m_keyProc(keyProc), m_mouseProc(mouseProc)
{
}

bool keyCaptureFilter::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    // Handled so that keys the hook would swallow are taken before Qt turns them into a shortcut.
    case QEvent::ShortcutOverride:
        return handleKey(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return handleMouse(event);
    default:
        return false;
    }
}

bool keyCaptureFilter::handleKey(QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    // The auto-repeat bit is folded into the type, so a repeat differs from a first press with the
    // same key and time.
    const quint64 signature = signatureOf(int(event->type()) | (key->isAutoRepeat() ? 0x80 : 0), quint64(key->key()),
                                          key->nativeScanCode(), key->timestamp());
    // Pointer and signature must both match, since a new event may reuse the address; the replayed
    // decision is accepted again so the event stays stopped.
    if (event == m_lastEvent && signature == m_lastSignature) {
        if (m_lastDecision)
            event->accept();
        return m_lastDecision;
    }
    m_lastEvent = event;
    m_lastSignature = signature;
    // Cleared before the lookups, so every early return below leaves false recorded.
    m_lastDecision = false;

    capturedKey k;
    if (!keyCapture::fromKeyEvent(key, &k) || !m_keyProc)
        return false;
    hookKeyboardEvent e;
    e.vkCode = quint32(k.virtualKey);
    e.scanCode = quint32(k.scanCode);
    e.time = quint32(key->timestamp());
    // Example: an extended key with Alt held gives flags 0x21; its release adds 0x80, giving 0xA1.
    e.flags = (k.extended ? kFlagExtended : 0) | (key->modifiers().testFlag(Qt::AltModifier) ? kFlagAltDown : 0);

    // The key procedure is not called for the override; the KeyPress that follows has another
    // type, hence its own signature, and reaches the procedure then.
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys the keyboard hook swallows trigger no shortcut either.
        const bool passes = k.virtualKey == 0x14 || k.virtualKey == 0x90 || k.virtualKey == 0x91
            || k.virtualKey == 0xA2 || k.virtualKey == 0xA3 || key->isAutoRepeat();
        m_lastDecision = !passes;
        if (m_lastDecision)
            event->accept();
        return m_lastDecision;
    }
    if (event->type() == QEvent::KeyRelease) {
        // The release half of an auto-repeat is no release of the key.
        if (key->isAutoRepeat())
            return false;
        e.flags |= kFlagRelease;
        // A nonzero answer swallows the event: returning true stops Qt's delivery.
        m_lastDecision = m_keyProc(kKeyUpMessage, &e) != 0;
    } else {
        m_lastDecision = m_keyProc(kKeyDownMessage, &e) != 0;
    }
    return m_lastDecision;
}

bool keyCaptureFilter::handleMouse(QEvent *event)
{
    if (!m_mouseProc)
        return false;
    hookMouseEvent e;
    int message = 0;
    quint64 button = 0;
    if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint global = wheel->globalPosition().toPoint();
        e.x = global.x();
        e.y = global.y();
        // The vertical delta goes signed into the high word: -120 becomes 0xFF88 there, giving
        // 0xFF880000.
        e.mouseData = quint32(qint16(wheel->angleDelta().y())) << 16;
        e.time = quint32(wheel->timestamp());
        message = HOOK_MOUSE_WHEEL;
        // The delta's 16 bits fill the signature's button slot, so wheel steps of different size
        // at one time stay distinct.
        button = quint64(quint16(wheel->angleDelta().y()));
    } else {
        auto *mouse = static_cast<QMouseEvent *>(event);
        e.x = mouse->globalPos().x();
        e.y = mouse->globalPos().y();
        e.time = quint32(mouse->timestamp());
        const bool down = event->type() == QEvent::MouseButtonPress;
        button = quint64(mouse->button());
        switch (mouse->button()) {
        case Qt::NoButton: message = HOOK_MOUSE_MOVE; break;
        case Qt::LeftButton: message = down ? HOOK_LBUTTON_DOWN : HOOK_LBUTTON_UP; break;
        case Qt::RightButton: message = down ? HOOK_RBUTTON_DOWN : HOOK_RBUTTON_UP; break;
        case Qt::MiddleButton: message = down ? HOOK_MBUTTON_DOWN : HOOK_MBUTTON_UP; break;
        case Qt::XButton1:
        case Qt::XButton2:
            message = down ? HOOK_XBUTTON_DOWN : HOOK_XBUTTON_UP;
            e.mouseData = quint32(mouse->button() == Qt::XButton1 ? 1 : 2) << 16;
            break;
        default: return false;
        }
        // A move is reported as a move whichever button Qt names for it.
        if (event->type() == QEvent::MouseMove)
            message = HOOK_MOUSE_MOVE;
    }
    // Qt hands a window's mouse event on to the widget as a new event with
    // the same time stamp: report it once.
    const quint64 signature = signatureOf(int(event->type()), button, quint64(quint32(e.x)) ^ quint64(quint32(e.y)) << 8,
                                          e.time);
    // Only the signature is compared, since the forwarded copy is a different object; a key event
    // handled in between replaces the record and ends the match.
    if (signature == m_lastSignature)
        return false;
    m_lastEvent = event;
    m_lastSignature = signature;
    m_lastDecision = false;
    m_mouseProc(message, &e);
    // Mouse events are never swallowed, whatever the procedure does.
    return false;
}
