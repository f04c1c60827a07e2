#include "ui/mainwidget/devicePage/keyboardView/keyboardNavigation.h"

#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/focusRing.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>
#include <tuple>

keyboardNavigation::keyboardNavigation(keyboardPage *view)
    : QObject(view)
    , m_view(view)
{
    view->installEventFilter(this);
    // Each key filters its own key presses, from the moment the layout is
    // built (the program may give a key the focus before the view had it).
    connect(view, &keyboardPage::sigKeyboardAlreadyLoad, this, [this] {
        for (keyboardButCustom *key : shownKeys()) {
            key->installEventFilter(this);
            focusRing::attach(key);
        }
    });
}

QList<keyboardButCustom *> keyboardNavigation::shownKeys() const
{
    QList<keyboardButCustom *> keys;
    const auto map = m_view->getKeyButtonMap();
    for (keyboardButCustom *key : map)
        if (key && key->getKeyDec() != 0 && !key->isHidden() && key->width() > 0 && key->height() > 0)
            keys << key;
    return keys;
}

keyboardButCustom *keyboardNavigation::nextKey(const QList<keyboardButCustom *> &keys, const keyboardButCustom *from,
                                               int arrow)
{
    if (!from)
        return nullptr;
    const QRect here = from->geometry();
    const bool across = arrow == Qt::Key_Left || arrow == Qt::Key_Right;
    const int sign = (arrow == Qt::Key_Right || arrow == Qt::Key_Down) ? 1 : -1;
    // Doubled centres keep the halves of odd sizes.
    const QPoint centre = here.topLeft() + here.bottomRight();
    keyboardButCustom *best = nullptr;
    std::tuple<int, int, int> bestScore;
    for (keyboardButCustom *key : keys) {
        if (key == from)
            continue;
        const QRect there = key->geometry();
        const QPoint c = there.topLeft() + there.bottomRight();
        const int along = sign * (across ? c.x() - centre.x() : c.y() - centre.y());
        if (along <= 0)
            continue;
        const int aside = qAbs(across ? c.y() - centre.y() : c.x() - centre.x());
        // A key in the same row (or column band) comes before a nearer one
        // beside it; then the nearest along, then the one most in line.
        const bool inLine = across ? (there.top() <= here.bottom() && there.bottom() >= here.top())
                                   : (there.left() <= here.right() && there.right() >= here.left());
        const std::tuple<int, int, int> score(inLine ? 0 : 1, along, aside);
        if (!best || score < bestScore) {
            best = key;
            bestScore = score;
        }
    }
    return best;
}

void keyboardNavigation::focusKey(keyboardButCustom *key, int reason)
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

bool keyboardNavigation::keyPressed(keyboardButCustom *key, QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        focusKey(nextKey(shownKeys(), key, event->key()), Qt::OtherFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            key->click();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
        if (QWidget *next = outside(forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    default:
        return false;
    }
}

bool keyboardNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason
                || reason == Qt::PopupFocusReason)
                return false;
            const QList<keyboardButCustom *> keys = shownKeys();
            if (keys.isEmpty())
                return false;
            keyboardButCustom *to = m_view->currentKey();
            if (!keys.contains(to))
                to = keys.contains(m_last.data()) ? m_last.data() : nullptr;
            if (!to)
                to = *std::min_element(keys.begin(), keys.end(), [](keyboardButCustom *a, keyboardButCustom *b) {
                    return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
                });
            focusKey(to, reason);
        }
        return false;
    }
    auto *key = qobject_cast<keyboardButCustom *>(watched);
    if (!key || key->parentWidget() != m_view)
        return false;
    if (event->type() == QEvent::KeyPress)
        return keyPressed(key, static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        return k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter;
    }
    return false;
}
