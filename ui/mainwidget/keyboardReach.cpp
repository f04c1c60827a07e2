/*
 * Makes controls reachable by keyboard. reach gives a control that takes no focus Tab focus and a
 * focus ring; a button also gets Enter presses through one shared filter. reachAllUnder walks a
 * page's buttons, and can do so again on every show. focusReturn restores, when destroyed, the
 * focus held when it was made. focusAcrossDisabling, called as disabling, disabled, enabled,
 * returns the focus to a control that lost it while disabled.
 */
#include "ui/mainwidget/keyboardReach.h"

#include "ui/mainwidget/focusRing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QWidget>

namespace {

const char kReachedProperty[] = "_keyboardReach";

// Enter and Return press the focused button, as Space does.
class enterPresses : public QObject
{
public:
    using QObject::QObject;

    // One filter serves every button; it is parented to the application and made again if it was
    // deleted.
    static enterPresses *instance()
    {
        static QPointer<enterPresses> one;
        if (!one)
            one = new enterPresses(qApp);
        return one;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Only a bare Enter or Return passes; the keypad flag, set for the keypad's Enter, is
        // allowed, while any other modifier leaves the key to the button.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !button->isEnabled() || !button->isVisible())
            return false;
        // A first press clicks once; repeats and the release are swallowed too, so holding Enter
        // clicks one time and the button never sees the key.
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            button->click();
        return true;
    }
};

// The button is pressed by Enter and Return too.
void pressedByEnter(QAbstractButton *button)
{
    // The property marks a button that already has the filter, so a second call adds no second
    // one.
    if (!button || button->property(kReachedProperty).toBool())
        return;
    button->setProperty(kReachedProperty, true);
    button->installEventFilter(enterPresses::instance());
}

// Reaches a page's controls again each time the page is shown.
class reachOnShow : public QObject
{
public:
    reachOnShow(QWidget *root, bool (*keep)(const QWidget *))
        : QObject(root)
        , m_root(root)
        , m_keep(keep)
    {
        root->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Buttons added to the page since the last show are picked up here.
        if (watched == m_root && event->type() == QEvent::Show)
            keyboardReach::reachAllUnder(m_root, m_keep);
        return false;
    }

private:
    QWidget *m_root;
    bool (*m_keep)(const QWidget *);
};

} // namespace

namespace keyboardReach {

void reach(QWidget *control)
{
    if (!control)
        return;
    // A button of an exclusive group that is not checked is left out of the
    // Tab order by Qt (the arrow keys move within the group): only a control
    // that takes no focus at all is changed.
    if (control->focusPolicy() == Qt::NoFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    focusRing::attach(control);
    pressedByEnter(qobject_cast<QAbstractButton *>(control));
}

void reach(const QList<QWidget *> &controls)
{
    for (QWidget *control : controls)
        reach(control);
}

void reachAllUnder(QWidget *root, bool (*keep)(const QWidget *))
{
    if (!root)
        return;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Widgets of another window, such as pop-ups, and those keep accepts, are left untouched.
        if (w->window() != root->window() || (keep && keep(w)))
            continue;
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            // The area itself leaves the Tab chain, so Tab goes to its contents.
            area->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        auto *button = qobject_cast<QAbstractButton *>(w);
        // A button that takes no focus gets the full reach; one that already takes it gets only
        // Enter.
        if (button && button->focusPolicy() == Qt::NoFocus)
            reach(button);
        else
            pressedByEnter(button);
    }
}

void reachAllUnderOnEveryShow(QWidget *root, bool (*keep)(const QWidget *))
{
    if (!root)
        return;
    reachAllUnder(root, keep);
    new reachOnShow(root, keep);
}

void describeKeyEntry(QWidget *entry)
{
    if (entry)
        entry->setAccessibleDescription(
            QCoreApplication::translate("keyboardReach", "Takes the next key you press. Escape leaves the field."));
}

void leaveEntry(QWidget *entry, QWidget *next)
{
    if (!entry)
        return;
    if (entry->hasFocus() && next && next->isVisible() && next->isEnabled())
        next->setFocus(Qt::TabFocusReason);
    else
        entry->clearFocus();
}

} // namespace keyboardReach

focusReturn::focusReturn(QWidget *asker)
    : m_control(QApplication::focusWidget())
{
    if (!m_control && asker)
        m_control = asker->window()->focusWidget();
}

focusReturn::~focusReturn()
{
    if (m_control && m_control->isVisible() && m_control->isEnabled())
        m_control->setFocus(Qt::OtherFocusReason);
}

void focusAcrossDisabling::disabling(const QList<QWidget *> &controls)
{
    QWidget *focused = QApplication::focusWidget();
    // Remembered only when the focus is on one of the controls being disabled; otherwise enabled()
    // restores nothing.
    m_control = controls.contains(focused) ? focused : nullptr;
    m_movedTo = nullptr;
}

void focusAcrossDisabling::disabled()
{
    if (m_control)
        m_movedTo = QApplication::focusWidget();
}

void focusAcrossDisabling::enabled()
{
    QPointer<QWidget> control = m_control;
    // The focus goes back only if it is still where it went when the controls were disabled, so a
    // move the user made since wins.
    const bool stayed = QApplication::focusWidget() == m_movedTo;
    m_control = nullptr;
    m_movedTo = nullptr;
    // Tab's reason: the ring shows, as where the user left it.
    if (control && stayed && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::TabFocusReason);
}
