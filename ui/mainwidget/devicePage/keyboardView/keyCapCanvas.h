#pragma once

#include <QRect>
#include <QWidget>

class keyboardPage;

// The layer of a keyboardPage its key caps are drawn on: above the page's
// frame and rubber band, under the keys (which take the clicks and draw
// nothing). Owned by the page.
//
// A frame of an animated effect changes every key at once, and Qt's work for
// a region grows with its rectangles (in gathering them, on each widget it
// paints over, and in the copy to the screen). So a few keys changed before
// the next paint are redrawn each on its own; from the ninth on, the one
// rectangle around all of them is.
class keyCapCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit keyCapCanvas(keyboardPage *page);

    // The cap in `rect` (canvas coordinates) is to be drawn again.
    void capChanged(const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // More changed caps than this before a paint are redrawn as one rectangle.
    static const int kSeparateCaps = 8;

    keyboardPage *m_page;
    int m_changedCaps = 0;  // since the last paint
    QRect m_changedBounds;
};
