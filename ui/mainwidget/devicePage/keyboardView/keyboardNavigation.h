#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;
class keyboardButCustom;
class keyboardPage;

// Operates the on-screen keyboard from the keyboard alone. When the view
// takes the focus by Tab (or from the program), the focus goes on to one of
// its keys: the chosen key, else the one it last held, else the top-left
// key. The arrow keys then move it to the nearest key in that direction, as
// the keys are drawn; Enter or Space chooses the key as a click does; Tab and
// Shift+Tab leave the view for the control after or before it. The keys keep
// their focus policy (a click does not focus them), so Tab passes the view
// once, not key by key. Owned by its view.
class keyboardNavigation : public QObject
{
public:
    explicit keyboardNavigation(keyboardPage *view);

    // The key that the arrow key pressed on from would go to, or nullptr when
    // no key lies that way.
    static keyboardButCustom *nextKey(const QList<keyboardButCustom *> &keys, const keyboardButCustom *from, int arrow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<keyboardButCustom *> shownKeys() const;
    void focusKey(keyboardButCustom *key, int reason);
    bool keyPressed(keyboardButCustom *key, QKeyEvent *event);
    // The control the Tab order reaches after (or before) the view.
    QWidget *outside(bool forward) const;

    keyboardPage *m_view;
    QPointer<keyboardButCustom> m_last;
};
