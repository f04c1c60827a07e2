#pragma once

// The icons of the pages come in one set per theme, each drawn in its theme's
// colours. Whichever set is in use answers the plain ":/images/..." paths the
// forms and style sheets name, so that a path names "this icon in the theme in
// use". The data manager puts the set of the theme it loads in place.

namespace themePictures {

// Puts the icons of theme `index` (0 Black to 4 Other; any other number the
// Black ones) in place of those in use, and drops the pixmaps loaded from the
// old set. Widgets already styled keep the pictures they drew until they are
// restyled (see restyleThemedPictures in the user interface).
void use(int index);

// The theme whose icons are in place (0 before any use()).
int inUse();

} // namespace themePictures
