#pragma once

// Drawing routines of the picture generator: each paints one kind of picture of
// the table into an image of the row's size.

#include "tools/imagegen/pictureTable.h"

#include <QImage>
#include <QString>

class QPainter;

namespace Painters {

// The family name under which the icon font was registered.
void setIconFontFamily(const QString &family);

// Draws the row into a transparent ARGB image of `size` (the row's own size
// unless an .ico entry asks for another).
QImage render(const PictureRow &row, const QSize &size);

} // namespace Painters
