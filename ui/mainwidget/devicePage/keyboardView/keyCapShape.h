#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QVector>

// What decides the outline of a key cap: its layout size, its L-shaped Enter
// notch (when drawn with the L-shaped routine) and the scale it is shown at.
struct keyCapGeometry
{
    int width = 0;
    int height = 0;
    bool lEnter = false;
    int shape = 0;
    int notchX = 0;
    int notchY = 0;
    qreal scale = 1.0;

    bool operator==(const keyCapGeometry &o) const
    {
        return width == o.width && height == o.height && lEnter == o.lEnter && shape == o.shape
            && notchX == o.notchX && notchY == o.notchY && qFuzzyCompare(scale, o.scale);
    }
    bool operator!=(const keyCapGeometry &o) const { return !(*this == o); }
    // The size in pixels of the cap at its scale.
    QSize pixelSize() const;
};

// One fill and border colour pair of a key's drawing: the key's routine
// fills its inside with `fill` and strokes its outline with `border`.
struct keyCapLayer
{
    QColor fill;
    QColor border;
};

// The outline of a key cap as coverage masks (the inside the routine fills,
// the outline it strokes), drawn once per geometry: a cap in any colours is
// then made from them without drawing a curve again. Shapes are shared
// between keys of the same geometry (forGeometry); copies are cheap.
class keyCapShape
{
public:
    keyCapShape() = default;
    explicit keyCapShape(const keyCapGeometry &geometry);

    // The shape of this geometry, made once and kept for the next keys.
    static keyCapShape forGeometry(const keyCapGeometry &geometry);

    const keyCapGeometry &geometry() const { return m_geometry; }
    QSize size() const { return m_fill.size(); }
    bool isNull() const { return m_fill.isNull(); }

    // The cap with the layers drawn one over the other (premultiplied ARGB,
    // transparent where nothing is drawn), made in `into` (its memory is
    // used again when it is the size of the cap and not shared).
    void render(const keyCapLayer *layers, int count, QImage &into) const;

private:
    keyCapGeometry m_geometry;
    QImage m_fill;    // Alpha8: coverage of the inside
    QImage m_border;  // Alpha8: coverage of the outline
    bool m_fillOnTop = false; // the L-shaped routine fills after stroking
    // Per pixel, fill + border coverage and their product: one part drawn
    // over the other in one colour of alpha a covers
    // fill + border - a * fill * border, whichever is on top.
    QVector<quint16> m_sum;
    QVector<quint16> m_product;
};

// Draws coverage masks in one colour: dst = colour * coverage over dst
// (premultiplied ARGB32 destination, Alpha8 coverage of the same size).
void keyCapBlend(QImage &destination, const QImage &coverage, const QColor &colour);
