#pragma once

#include <QList>
#include <QPointer>

class QWidget;

// Puts controls within reach of the keyboard alone: a place in the Tab order,
// a focus ring, and for a button Enter and Return pressing it as Space does.
namespace keyboardReach {

// The control takes the focus by Tab and by click; a button is pressed by
// Space, Enter and Return. A control that already takes the focus in some way
// keeps its policy (a grouped button out of the Tab order is reached by the
// arrow keys from the checked one) and gets the ring and the keys.
void reach(QWidget *control);
void reach(const QList<QWidget *> &controls);

// Every button under root (root's window only) that takes no focus gets
// reach(), except those `keep` names as left as they are (the keys of an
// on-screen keyboard, which their view walks by arrows); the others are
// pressed by Enter and Return too. Scroll areas under root stop taking the
// focus themselves, their controls do.
void reachAllUnder(QWidget *root, bool (*keep)(const QWidget *) = nullptr);

// reachAllUnder(root, keep) now and each time root is shown again, so that
// the rows a page made meanwhile are reached too. root owns what watches it.
void reachAllUnderOnEveryShow(QWidget *root, bool (*keep)(const QWidget *) = nullptr);

// Tells a screen reader that the entry takes the next key pressed as its
// value and that Escape leaves it; called again after a language change.
void describeKeyEntry(QWidget *entry);

// Takes the focus from an entry: on to `next` when the entry held it (so a
// keyboard user leaving a field that takes every key goes on from there),
// else the entry is only left.
void leaveEntry(QWidget *entry, QWidget *next);

} // namespace keyboardReach

// Gives the focus back, when it goes out of scope, to the control that held
// it when it was made (the one that opened a dialog), if that control still
// exists and is shown; the focus then shows its ring as after a Tab. With
// no window active, the control is the one that last had the focus in
// asker's window.
class focusReturn
{
public:
    explicit focusReturn(QWidget *asker = nullptr);
    ~focusReturn();
    focusReturn(const focusReturn &) = delete;
    focusReturn &operator=(const focusReturn &) = delete;

private:
    QPointer<QWidget> m_control;
};

// Keeps the keyboard focus of a control across a time it is disabled (while
// a job it started runs): Qt moves the focus on to the next control, and
// when the controls are enabled again the focus comes back to it, unless the
// user has moved it meanwhile.
class focusAcrossDisabling
{
public:
    // Before controls are disabled.
    void disabling(const QList<QWidget *> &controls);
    // After they are disabled.
    void disabled();
    // After they are enabled again.
    void enabled();

private:
    QPointer<QWidget> m_control;
    QPointer<QWidget> m_movedTo;
};
