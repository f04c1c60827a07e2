#pragma once

#include <QObject>
#include <QSet>

// After a theme change the icons at ":/images/..." are those of the new theme
// (core/themePictures.h), but a widget already styled keeps the pixmaps its
// style sheet loaded. restyleThemedPictures() styles again every widget whose
// own style sheet names a picture, so that it draws the new theme's icons.

namespace themedPictureSheets {

// Restyles the widgets of the application whose style sheets name a
// compiled-in picture and that were styled already: those shown at once,
// the others when they are shown; widgets made later load the new pictures
// themselves. Owner-drawn buttons repaint. Inside a switchScope it waits
// for the outermost scope to close.
void restyleThemedPictures();

// Open while the pages take a theme whose pictures are in place already
// (opened after themePictures::use). A widget styled meanwhile (its style
// sheet set, or one of its parents') loaded the new pictures then: when
// the outermost scope closes, the pictures' restyling leaves it out and
// restyles only the others. Scopes nest; on the GUI thread only.
class switchScope : public QObject
{
public:
    switchScope();
    ~switchScope() override;
    switchScope(const switchScope &) = delete;
    switchScope &operator=(const switchScope &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace themedPictureSheets
