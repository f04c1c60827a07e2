#pragma once

#include <QBrush>
#include <QColor>
#include <QMargins>
#include <QObject>

class QFrame;
class QPainter;
class QRect;

// Paints a frame's plain background, a fill (a colour or a gradient) with
// an optional border around it or lines along some of its edges, in colours
// that can change without a style sheet. A style sheet set on a frame makes
// Qt restyle every widget inside it; a new colour here only repaints the
// frame. Owned by the frame; while it is switched off the frame draws as
// its style sheet says.
class frameBackground : public QObject
{
public:
    // Takes over the frame's look: its style sheet is cleared. With a
    // border (1 px) the frame's own line is left out; without, it stays.
    frameBackground(QFrame *frame, bool withBorder);
    // Lines of the given width along the given edges only (a sheet's
    // "border-bottom: 3px solid"), in the border colour; the frame's own
    // line is left out and its layout keeps the lines' room.
    frameBackground(QFrame *frame, Qt::Edges lineEdges, int lineWidth);

    // The frame's painter, made on first use (owned by the frame).
    static frameBackground *of(QFrame *frame, bool withBorder);
    static frameBackground *of(QFrame *frame, Qt::Edges lineEdges, int lineWidth);

    void setColours(const QColor &fill, const QColor &border = QColor());
    // A gradient fill (its coordinates relative to the frame's rectangle,
    // as a sheet's qlineargradient takes them) in place of the plain one.
    void setFill(const QBrush &brush);
    // Rounds the fill's corners (no border then), antialiased as a style
    // sheet's border-radius rounds a background.
    void setCornerRadius(int radius);
    // Off: paints nothing and keeps no room, the frame's style sheet (set by
    // its owner) draws.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    QFrame *frame() const { return m_frame; }
    QColor fill() const { return m_fill; }
    QColor border() const { return m_border; }
    const QBrush &fillBrush() const { return m_brush; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static frameBackground *existing(QFrame *frame);
    void setBorderRoom(bool on);
    void paintLines(QPainter &painter, const QRect &all) const;
    void applyPalette();
    // The part to paint lies where the rounded fill is a plain rectangle.
    bool insideStraightEdges(const QRect &all, const QRect &dirty) const;
    // The part to paint lies inside the frame's own line.
    bool insideFrameLine(const QRect &dirty) const;

    QFrame *m_frame;
    bool m_withBorder;          // a border all round, or lines along m_lineEdges
    Qt::Edges m_lineEdges;
    int m_lineWidth;
    bool m_enabled = true;
    QMargins m_layoutMargins;   // the form's
    QColor m_fill;
    QBrush m_brush;             // a gradient fill, when set
    QColor m_border;
    int m_radius = 0;
};
