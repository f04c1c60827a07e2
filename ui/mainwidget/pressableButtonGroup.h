#pragma once

#include <QAccessible>

class QButtonGroup;

// The buttons of a group that switches pages or choices show themselves to
// assistive technology as what they are (page tabs, radio buttons) with a
// press action that clicks them: the page changes however the button is
// pressed (mouse, keyboard, screen reader), as the group acts on clicks only.
// A checkable button's plain toggle would move the mark and leave the page.
//
// Call once the group holds its buttons, before the window is shown.
void makeGroupPressable(QButtonGroup *group, QAccessible::Role role = QAccessible::PageTab);
