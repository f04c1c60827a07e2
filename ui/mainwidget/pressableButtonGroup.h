#pragma once

#include <QAccessible>
#include <QList>
#include <QPair>
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QObject;

// The buttons of a group that switches pages or choices show themselves to
// assistive technology as what they are (page tabs, radio buttons) with a
// press action that clicks them: the page changes however the button is
// pressed (mouse, keyboard, screen reader), as the group acts on clicks only.
// A checkable button's plain toggle would move the mark and leave the page.
//
// Call once the group holds its buttons, before the window is shown.
void makeGroupPressable(QButtonGroup *group, QAccessible::Role role = QAccessible::PageTab);

// A new group of the owner, named (tests and the language switch find it by
// its object name), holding the buttons with their ids, made pressable.
QButtonGroup *makePressableGroup(QObject *owner, const QString &name,
                                 const QList<QPair<QAbstractButton *, int>> &buttons,
                                 QAccessible::Role role = QAccessible::PageTab);
