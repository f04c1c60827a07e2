#pragma once

// Walking the window with key presses alone, as a keyboard user does: keys
// go where the window sends them (the open list, the focused control, the
// active window), controls are reached by Tab (a button of a group by the
// arrows from its group), and the focus ring shown round a control is found
// where the window draws it.

#include "tests/common/testMainWindow.h"
#include "ui/mainwidget/DHomeDeviceListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace keyboardWalk {

// The window shown and active with one device of model plugged, whose card
// the home page shows; the keys pressed from here reach it.
inline void showWithOneDevice(const QString &home, const char *model, int *id, DMainWidget **window)
{
    testMainWindow::plugAndShow(home, model, id, window);
    if (QTest::currentTestFailed())
        return;
    (*window)->resize(1300, 760);
    QApplication::setActiveWindow(*window);
    QVERIFY(QTest::qWaitForWindowActive(*window));
    QTRY_COMPARE((*window)->homePage()->findChildren<DHomeDeviceListItem *>().size(), 1);
}

// Where a key press goes: the open list, else the focused control, else the
// active window.
inline QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *focused = QApplication::focusWidget())
        return focused;
    return QApplication::activeWindow();
}

inline bool pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = keyTarget();
    if (!target)
        return false;
    QTest::keyClick(target, Qt::Key(key), modifiers);
    return true;
}

inline QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(nothing)");
    return QStringLiteral("%1 \"%2\"").arg(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                                                      : w->objectName(),
                                           w->accessibleName());
}

// The arrow key that leads from one control towards another.
inline int arrowTowards(const QWidget *from, const QWidget *to)
{
    const QPoint d = to->mapToGlobal(to->rect().center()) - from->mapToGlobal(from->rect().center());
    if (qAbs(d.y()) > from->height() / 2)
        return d.y() > 0 ? Qt::Key_Down : Qt::Key_Up;
    return d.x() > 0 ? Qt::Key_Right : Qt::Key_Left;
}

// Presses Tab until the focus is on what `reached` accepts; false (and what
// the Tabs passed) when it is not reached in a round of the whole window.
// With leaveKeyFields, a field that takes every key as a key (a read-only
// entry) is left by Escape first, as its page tells a keyboard user.
inline bool tabUntil(const std::function<bool(QWidget *)> &reached, const QString &what, bool leaveKeyFields = false)
{
    QStringList passed;
    for (int i = 0; i < 400; ++i) {
        if (reached(QApplication::focusWidget()))
            return true;
        passed << describe(QApplication::focusWidget());
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (leaveKeyFields && field && field->isReadOnly())
            pressKey(Qt::Key_Escape);
        if (QApplication::focusWidget() == field && field && leaveKeyFields && field->isReadOnly()) {
            qWarning().noquote() << "Escape did not leave" << describe(field);
            break;
        }
        if (reached(QApplication::focusWidget()))
            return true;
        if (!pressKey(Qt::Key_Tab))
            break;
    }
    passed.removeDuplicates();
    qWarning().noquote() << "Tab did not reach" << what << "; it passed:" << passed.join(QStringLiteral(", "));
    return false;
}

// Presses Tab until the control has the focus. A button of a group is
// reached as a keyboard user reaches it: Tab to the group, then the arrow
// keys within it.
inline bool tabTo(QWidget *control, bool leaveKeyFields = false)
{
    auto *button = qobject_cast<QAbstractButton *>(control);
    QButtonGroup *group = button ? button->group() : nullptr;
    // Auto-exclusive buttons of one parent are a group of their own.
    const bool siblings = button && !group && button->autoExclusive();
    const auto inGroup = [control, group, siblings](QWidget *w) {
        auto *other = qobject_cast<QAbstractButton *>(w);
        return w == control || (group && group->buttons().contains(other))
               || (siblings && other && other->autoExclusive() && other->parentWidget() == control->parentWidget()
                   && !other->group());
    };
    if (!tabUntil(inGroup, describe(control), leaveKeyFields))
        return false;
    for (int i = 0; i < 40 && QApplication::focusWidget() != control; ++i)
        pressKey(arrowTowards(QApplication::focusWidget(), control));
    if (QApplication::focusWidget() != control)
        qWarning().noquote() << "the arrows did not reach" << describe(control) << "from"
                             << describe(QApplication::focusWidget());
    return QApplication::focusWidget() == control;
}

// Presses Tab until a key of the on-screen keyboard has the focus.
inline bool tabToAKey()
{
    return tabUntil([](QWidget *w) { return qobject_cast<keyboardButCustom *>(w) != nullptr; },
                    QStringLiteral("a key"));
}

// The focus ring shown round the control, as the window draws it (inside
// its edge where a list's edge leaves no room outside).
inline bool ringShownRound(QWidget *control)
{
    const QRect around(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    for (QWidget *layer : control->window()->findChildren<QWidget *>(QStringLiteral("focusRingLayer")))
        if (layer->isVisible() && layer->geometry().contains(around.center()))
            return true;
    return false;
}

// Runs act once the modal dialog of the given class shows, inside its loop.
template <typename Dialog>
void whenModalShows(std::function<void(Dialog *)> act, bool *ran)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act, ran] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        QApplication::setActiveWindow(dialog);
        *ran = true;
        act(dialog);
    });
    poll->start();
}


} // namespace keyboardWalk
