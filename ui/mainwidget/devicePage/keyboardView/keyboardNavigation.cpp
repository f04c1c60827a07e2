/*
 * Lets a keyboard view be operated from the keyboard by filtering events on the view and on each
 * of its key buttons. A FocusIn on the view hands the focus on to a key. Key presses on a key then
 * either move the focus with nextKey, click the key, or leave the view along its focus chain. The
 * key list comes from m_keys and is read anew at each use, so it follows the current layout.
 * m_last remembers the key most recently focused, and clears itself if that key is deleted.
 */
#include "ui/mainwidget/devicePage/keyboardView/keyboardNavigation.h"

#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/focusRing.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>
#include <tuple>

// The page's keys are its button map minus code-0 placeholders, and the chosen key is its current
// key. Filters go onto the keys each time the page reports a finished layout.
keyboardNavigation::keyboardNavigation(keyboardPage *view)
    : keyboardNavigation(
        view,
        [view] {
            // The places of the key matrix that hold no key (code 0) are not keys.
            QList<QAbstractButton *> keys;
            // The lambda runs at every m_keys() call, so a reloaded layout gives the new buttons
            // rather than stale pointers.
            const auto map = view->getKeyButtonMap();
            for (keyboardButCustom *key : map)
                if (key && key->getKeyDec() != 0)
                    keys << key;
            return keys;
        },
        [view]() -> QAbstractButton * { return view->currentKey(); })
{
    connect(view, &keyboardPage::sigKeyboardAlreadyLoad, this, &keyboardNavigation::keysBuilt);
}

// Parented to the view, so it is deleted with it. The filter on the view is what lets eventFilter
// see the view's FocusIn.
keyboardNavigation::keyboardNavigation(QWidget *view, keysFunction keys, chosenFunction chosen)
    : QObject(view)
    , m_view(view)
    , m_keys(std::move(keys))
    , m_chosen(std::move(chosen))
{
    view->installEventFilter(this);
}

void keyboardNavigation::keysBuilt()
{
    // Only keys shown at this moment get the filter here; others get it in focusKey when they
    // first take the focus.
    for (QAbstractButton *key : shownKeys()) {
        key->installEventFilter(this);
        focusRing::attach(key);
    }
}

// A key counts only if it is not hidden and has a nonzero size, so zero-sized entries of a bad
// layout can never take the focus.
QList<QAbstractButton *> keyboardNavigation::shownKeys() const
{
    QList<QAbstractButton *> keys;
    for (QAbstractButton *key : m_keys())
        if (key && !key->isHidden() && key->width() > 0 && key->height() > 0)
            keys << key;
    return keys;
}

// Worked example for Right from a 40x40 key at 0,0, whose doubled centre is 39,39: a 40x40 key at
// 50,0 gives along 100, aside 0, in line, score (0,100,0). One at 45,45 gives along 90 and aside
// 90, but its top 45 lies below row bottom 39, so its score is (1,90,90). The in-row key wins
// although it is nearer neither way.
QAbstractButton *keyboardNavigation::nextKey(const QWidget *view, const QList<QAbstractButton *> &keys,
                                             const QAbstractButton *from, int arrow)
{
    if (!from)
        return nullptr;
    // Mapping into the view's coordinates lets keys under different parents be compared.
    const auto drawnAt = [view](const QAbstractButton *key) {
        return QRect(key->mapTo(view, QPoint(0, 0)), key->size());
    };
    const QRect here = drawnAt(from);
    const bool across = arrow == Qt::Key_Left || arrow == Qt::Key_Right;
    const int sign = (arrow == Qt::Key_Right || arrow == Qt::Key_Down) ? 1 : -1;
    // Doubled centres keep the halves of odd sizes.
    const QPoint centre = here.topLeft() + here.bottomRight();
    QAbstractButton *best = nullptr;
    // bestScore is only read once best is set, so its initial value never decides.
    std::tuple<int, int, int> bestScore;
    for (QAbstractButton *key : keys) {
        if (key == from)
            continue;
        const QRect there = drawnAt(key);
        const QPoint c = there.topLeft() + there.bottomRight();
        const int along = sign * (across ? c.x() - centre.x() : c.y() - centre.y());
        // Keys behind, or level with, the starting key in the arrow's direction are never
        // candidates.
        if (along <= 0)
            continue;
        const int aside = qAbs(across ? c.y() - centre.y() : c.x() - centre.x());
        // A key in the same row (or column band) comes before a nearer one
        // beside it; then the nearest along, then the one most in line.
        const bool inLine = across ? (there.top() <= here.bottom() && there.bottom() >= here.top())
                                   : (there.left() <= here.right() && there.right() >= here.left());
        const std::tuple<int, int, int> score(inLine ? 0 : 1, along, aside);
        // Tuples compare member by member; on a full tie the key met first in the list stays.
        if (!best || score < bestScore) {
            best = key;
            bestScore = score;
        }
    }
    return best;
}

// A null key, as from an arrow with no key that way, leaves the focus where it is. m_last is set
// before the focus moves, so a later FocusIn on the view can return here.
void keyboardNavigation::focusKey(QAbstractButton *key, int reason)
{
    if (!key)
        return;
    // Keys filter their own key presses; installing again moves the filter
    // to the front and leaves one.
    key->installEventFilter(this);
    focusRing::attach(key);
    m_last = key;
    key->setFocus(static_cast<Qt::FocusReason>(reason));
}

// Walks the focus chain from the view and skips the view's own descendants, i.e. its keys. It
// returns the first tab-focusable, visible, enabled widget in the same window, or nullptr once the
// chain ends, wraps back to the view, or exceeds 10000 steps.
QWidget *keyboardNavigation::outside(bool forward) const
{
    QWidget *w = m_view;
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == m_view)
            return nullptr;
        if (m_view->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && w->window() == m_view->window())
            return w;
    }
    return nullptr;
}

// Returns true when the press is consumed. Ctrl, Alt and Meta combinations pass through untouched;
// Shift is not in that list, so Shift+Tab still reaches the Tab case.
bool keyboardNavigation::keyPressed(QAbstractButton *key, QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The arrow is consumed even when no key lies that way, so the focus stays on the current
        // key.
        focusKey(nextKey(m_view, shownKeys(), key, event->key()), Qt::OtherFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Auto-repeats are consumed without clicking, so holding the key clicks once.
        if (!event->isAutoRepeat())
            key->click();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Backtab, or Tab with Shift, goes backwards. The press is consumed even when no control
        // lies outside, keeping the focus on the key.
        const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
        if (QWidget *next = outside(forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    default:
        return false;
    }
}

// On the view, only FocusIn acts, and it returns false so the view still gets the event. On a key
// inside the view, presses go to keyPressed, and releases of the activating keys are swallowed
// along with their presses.
bool keyboardNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Focus from a click, window activation or a popup closing stays on the view itself
            // rather than jumping to a key.
            if (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason
                || reason == Qt::PopupFocusReason)
                return false;
            const QList<QAbstractButton *> keys = shownKeys();
            if (keys.isEmpty())
                return false;
            QAbstractButton *to = m_chosen();
            if (!keys.contains(to))
                to = keys.contains(m_last.data()) ? m_last.data() : nullptr;
            if (!to)
                to = *std::min_element(keys.begin(), keys.end(), [this](QAbstractButton *a, QAbstractButton *b) {
                    const QPoint pa = a->mapTo(m_view, QPoint(0, 0));
                    const QPoint pb = b->mapTo(m_view, QPoint(0, 0));
                    return std::make_pair(pa.y(), pa.x()) < std::make_pair(pb.y(), pb.x());
                });
            focusKey(to, reason);
        }
        return false;
    }
    auto *key = qobject_cast<QAbstractButton *>(watched);
    // Filters left on buttons that are no longer inside the view are ignored.
    if (!key || !m_view->isAncestorOf(key))
        return false;
    if (event->type() == QEvent::KeyPress)
        return keyPressed(key, static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        return k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter;
    }
    return false;
}
