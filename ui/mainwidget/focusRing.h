#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Marks a control that holds the keyboard focus with a ring just outside
// its edge: two lines, a light one outside a dark one, so that one of them
// stands out at least 3:1 from whatever the theme draws round the control.
// The ring shows when the focus came by the keyboard (Tab, a shortcut, the
// program) and not after a click. It is drawn on a transparent layer of the
// control's window, which the pointer passes through; where a list's edge
// (a scrolled one's) or the window's leaves no room outside the control,
// the ring lies along that edge inside. Owned by the control.
class focusRing : public QObject
{
public:
    // Gives the control a ring; a second call for the same control does
    // nothing.
    static void attach(QWidget *control);
    // Gives a ring to every control in root's window under root (root
    // included) that takes the focus by Tab; not to those of pop-ups.
    static void attachToAll(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit focusRing(QWidget *control);
    void show(bool on);
    void place();
    void watchParents(bool on);

    QWidget *m_control;
    QPointer<QWidget> m_layer;
    QList<QPointer<QWidget>> m_watched;
    bool m_byKeyboard = false;
};
