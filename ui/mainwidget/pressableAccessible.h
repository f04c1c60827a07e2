#pragma once

class QKeyEvent;
class QWidget;

// What a screen reader finds on a widget that is pressed as a whole (a home
// page device card, a row of the DPI page): a button named as the widget,
// whose press action does what Space does on it, while the widget is enabled.
namespace pressableAccessible {

using pressFunction = void (*)(QWidget *);

// For every widget of className (its own class, not a base); a second call
// for the same class does nothing.
void install(const char *className, pressFunction press);

// Whether a key press presses such a widget: Space, Enter or Return alone,
// not repeated.
bool isPressKey(const QKeyEvent *event);

} // namespace pressableAccessible
