#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>

class QFrame;
class QRect;

// Paints a frame's plain background, a fill with an optional 1 px border,
// in colours that can change without a style sheet. A style sheet set on a
// frame that holds the whole window makes Qt restyle every widget inside
// it; a new colour here only repaints the frame. Owned by the frame; while
// it is switched off the frame draws as its style sheet says.
class frameBackground : public QObject
{
public:
    // Takes over the frame's look: its style sheet is cleared. With a
    // border (1 px) the frame's own line is left out; without, it stays.
    frameBackground(QFrame *frame, bool withBorder);

    // The frame's painter, made on first use (owned by the frame).
    static frameBackground *of(QFrame *frame, bool withBorder);

    void setColours(const QColor &fill, const QColor &border = QColor());
    // Rounds the fill's corners (no border then), antialiased as a style
    // sheet's border-radius rounds a background.
    void setCornerRadius(int radius);
    // Off: paints nothing and keeps no room, the frame's style sheet (set by
    // its owner) draws.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    QColor fill() const { return m_fill; }
    QColor border() const { return m_border; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setBorderRoom(bool on);
    void applyPalette();
    // The part to paint lies where the rounded fill is a plain rectangle.
    bool insideStraightEdges(const QRect &all, const QRect &dirty) const;
    // The part to paint lies inside the frame's own line.
    bool insideFrameLine(const QRect &dirty) const;

    QFrame *m_frame;
    bool m_withBorder;
    bool m_enabled = true;
    QMargins m_layoutMargins;   // the form's
    QColor m_fill;
    QColor m_border;
    int m_radius = 0;
};
