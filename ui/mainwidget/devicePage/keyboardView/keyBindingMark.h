#pragma once

class QColor;
class QPainter;
class QRect;

// The mark of a key that has a function in the current profile: a small
// filled corner at the key's top right, in the theme's have-custom colour.
// It tells a bound key from the one under the pointer (which the keyboard
// view outlines) at a glance; drawn over whatever the key paints.
namespace keyBindingMark {

// The corner's side in pixels for a key of this size.
int size(const QRect &key);
// Paints the mark into the key's rectangle.
void paint(QPainter &painter, const QRect &key, const QColor &colour);

} // namespace keyBindingMark
