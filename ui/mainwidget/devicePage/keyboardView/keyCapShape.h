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

class keyCapShape;

// A cap of the lighting preview made ready to be drawn over an image row by
// row (keyCapShape::previewRows): its shape and its pixel for each of the
// shape's pairs.
struct keyCapPreviewRows
{
    // The shades are written by previewRows, not here: a frame prepares many.
    keyCapPreviewRows() {}
    const keyCapShape *shape = nullptr;
    uint shades[256];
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
    // Makes the cap in one colour for its inside and outline (the lighting
    // preview) ready to be drawn row by row; false where it is not drawn so
    // (the L-shaped Enter, a shape of too many pairs).
    bool previewRows(const QColor &colour, keyCapPreviewRows *rows) const;
    // Draws row y of the prepared cap over `below` (source over) into
    // `into`, both premultiplied ARGB or RGB32 pixels from the cap's left
    // edge, its width long.
    void drawPreviewRow(const keyCapPreviewRows &rows, int y, const uint *below, uint *into) const;

private:
    // The preview's pixel for each (sum, product) pair; false when the
    // pairs are too many to be listed.
    bool previewShades(const QColor &colour, uint *shades) const;

    keyCapGeometry m_geometry;
    QImage m_fill;    // Alpha8: coverage of the inside
    QImage m_border;  // Alpha8: coverage of the outline
    bool m_fillOnTop = false; // the L-shaped routine fills after stroking
    // Per pixel, fill + border coverage and their product: one part drawn
    // over the other in one colour of alpha a covers
    // fill + border - a * fill * border, whichever is on top.
    QVector<quint16> m_sum;
    QVector<quint16> m_product;
    // The few (sum, product) pairs the pixels have, and each pixel's pair
    // (0: nothing drawn there): a cap in one colour is then a look-up of
    // that colour's value for each pair. Empty when the pairs are too many.
    QVector<quint8> m_pairOfPixel;
    QVector<quint16> m_pairSum;
    QVector<quint16> m_pairProduct;
    // Each row as runs of pixels of one pair (pair 0: left as they lie
    // beneath): a run is then one colour drawn over what lies beneath. Row
    // y's runs are m_runs[m_rowRuns[y]] up to m_runs[m_rowRuns[y + 1]].
    struct pixelRun
    {
        quint16 start;
        quint16 length;
        quint8 pair;
    };
    QVector<pixelRun> m_runs;
    QVector<int> m_rowRuns;
};

// Draws coverage masks in one colour: dst = colour * coverage over dst
// (premultiplied ARGB32 destination, Alpha8 coverage of the same size).
void keyCapBlend(QImage &destination, const QImage &coverage, const QColor &colour);
