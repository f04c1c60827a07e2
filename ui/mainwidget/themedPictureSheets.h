#pragma once

// After a theme change the icons at ":/images/..." are those of the new theme
// (core/themePictures.h), but a widget already styled keeps the pixmaps its
// style sheet loaded. restyleThemedPictures() styles again every widget whose
// own style sheet names a picture, so that it draws the new theme's icons.

namespace themedPictureSheets {

// Restyles the widgets of the application whose style sheets name a
// compiled-in picture and that were styled already; widgets made later load
// the new pictures themselves. Owner-drawn buttons repaint.
void restyleThemedPictures();

} // namespace themedPictureSheets
