#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;
class keyboardPage;

// Operates a keyboard view (the on-screen keyboard, the on-board editor's
// keys) from the keyboard alone. When the view takes the focus by Tab (or
// from the program), the focus goes on to one of its keys: the chosen key,
// else the one it last held, else the top-left key. The arrow keys then move
// it to the nearest key in that direction, as the keys are drawn; Enter or
// Space chooses the key as a click does; Tab and Shift+Tab leave the view for
// the control after or before it. The keys keep their focus policy (a click
// does not focus them), so Tab passes the view once, not key by key. Owned
// by its view.
class keyboardNavigation : public QObject
{
public:
    // The view's keys as drawn now, and the key chosen on it (or nullptr).
    using keysFunction = std::function<QList<QAbstractButton *>()>;
    using chosenFunction = std::function<QAbstractButton *()>;

    // The on-screen keyboard.
    explicit keyboardNavigation(keyboardPage *view);
    // Any other view; keysBuilt() is called each time it has made its keys.
    keyboardNavigation(QWidget *view, keysFunction keys, chosenFunction chosen);

    // The key that the arrow key pressed on from would go to, or nullptr when
    // no key lies that way; keys are placed as drawn in view.
    static QAbstractButton *nextKey(const QWidget *view, const QList<QAbstractButton *> &keys,
                                    const QAbstractButton *from, int arrow);

    // Each key filters its own key presses, from the moment the keys are
    // made (the program may give a key the focus before the view had it).
    void keysBuilt();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QAbstractButton *> shownKeys() const;
    void focusKey(QAbstractButton *key, int reason);
    bool keyPressed(QAbstractButton *key, QKeyEvent *event);
    // The control the Tab order reaches after (or before) the view.
    QWidget *outside(bool forward) const;

    QWidget *m_view;
    keysFunction m_keys;
    chosenFunction m_chosen;
    QPointer<QAbstractButton> m_last;
};
