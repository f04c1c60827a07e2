#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <QWidget>

class keyboardPage;

// The layer of a keyboardPage its key caps are drawn on: above the page's
// frame and rubber band and above the keys (which draw nothing and take the
// clicks the canvas lets pass), under the side-light dots. Owned by the page.
//
// A frame of an animated effect changes every key at once, and Qt's work for
// a region grows with its rectangles (in gathering them and in the copy to
// the screen). So a few keys changed before the next paint are redrawn each
// on its own; from the ninth on, the one rectangle around all of them is.
// After a paint of that many, the next change asks at once for the last
// paint's rectangle (an animation's next frame), so that a frame costs Qt
// one repaint request rather than one per key that widens the rectangle.
//
// The canvas is opaque: it paints every pixel of its rectangle, what lies
// beneath it included, so that a changed key costs Qt no paint of the
// widgets beneath it (the keyboard's picture, the page's frames and their
// backgrounds). Qt then paints nothing beneath it at all, so what lies
// beneath is drawn once into a backdrop, as those widgets paint it, and kept
// until it changes: the canvas's size or place in its window, the style,
// palette or language, and whatever its owners tell (backdropChanged: a new
// picture, a theme). The canvas's picture (the backdrop, the rubber band and
// the caps over it) is kept in one image that the page draws again where
// something changed; a paint copies it to the screen.
class keyCapCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit keyCapCanvas(keyboardPage *page);

    // The cap in `rect` (canvas coordinates) is to be drawn again.
    void capChanged(const QRect &rect);
    // Shows the canvas's picture in `rect` again (caps the page marked
    // changed included).
    void redraw(const QRect &rect);
    // The canvas's own content in `rect` (the rubber band) changed and is
    // drawn again.
    void redrawArea(const QRect &rect);
    // What lies beneath the canvas changed: the backdrop is drawn again
    // before the next paint.
    void backdropChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Draws what lies beneath the canvas into the backdrop, as the widgets
    // beneath paint it.
    void renderBackdrop();
    // The backdrop is the canvas's size at its place in the window.
    bool backdropFits() const;

    // More changed caps than this before a paint are redrawn as one rectangle.
    static const int kSeparateCaps = 8;

    keyboardPage *m_page;
    int m_changedCaps = 0;     // since the last paint
    QRect m_changedBounds;
    bool m_lastPaintWide = false; // the last paint drew more than kSeparateCaps changed caps
    QRect m_lastBounds;        // around the caps the last paint drew
    QRect m_requested;         // asked for since the last paint, after a wide one
    QImage m_backdrop;
    QPoint m_backdropPlace;    // the canvas's place in its window when drawn
    bool m_backdropStale = true;
    QImage m_frame;            // the canvas's picture
    QVector<QRect> m_staleAreas; // of m_frame, to draw anew
};
