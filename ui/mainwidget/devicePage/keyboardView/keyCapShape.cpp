/*
 * A keyCapShape draws a key's inside and outline once, as two 8-bit coverage masks at the
 * geometry's scale, and keeps the sum and product of the two masks for each pixel. When fewer than
 * 256 distinct (sum, product) pairs occur, it also gives each pixel a pair index and stores each
 * row as runs of equal pairs. render blends layers of fill and border colours through the masks.
 * previewRows and drawPreviewRow blend a single colour over existing pixels row by row, computing
 * one shade per pair. forGeometry keeps shapes in a static cache keyed by geometry.
 */
#include "ui/mainwidget/devicePage/keyboardView/keyCapShape.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

QSize keyCapGeometry::pixelSize() const
{
    // Logical size times scale, rounded to the nearest pixel and never below 0. For example, 37 at
    // scale 1.5 is 55.5, which rounds to 56.
    return QSize(qMax(0, int(std::lround(width * scale))), qMax(0, int(std::lround(height * scale))));
}

namespace {

enum class capPart { Fill, Border };

QPen capPen(int width, const QColor &colour = Qt::white)
{
    // Square caps and bevel joins end each straight piece of the L outline flush where an arc
    // takes over.
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The normal routine: the inside one pixel in from the edges, and a 3-pixel
// rounded outline of radius 6 along the edges (half of it outside the key).
void drawNormalPart(QPainter &painter, const keyCapGeometry &g, capPart part)
{
    if (part == capPart::Fill) {
        // Inset by one logical unit on every side: a 40x40 key fills from (1,1) to (39,39).
        painter.fillRect(QRectF(1, 1, g.width - 2, g.height - 2), Qt::white);
        return;
    }
    // The outline stroked into a path and filled, as keys have always drawn it.
    QPainterPath shape;
    // AbsoluteSize keeps the corner radius at 6 logical units whatever the key's size.
    shape.addRoundedRect(QRectF(0, 0, g.width, g.height), 6, 6, Qt::AbsoluteSize);
    QPainterPathStroker stroker;
    stroker.setWidth(3);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    painter.fillPath(stroker.createStroke(shape), Qt::white);
}

// The L-shaped Enter: an outline of lines and quarter arcs around the upper
// bar and the lower part, then the two parts filled over it.
void drawLEnterPart(QPainter &painter, const keyCapGeometry &g, capPart part, const QColor &colour = Qt::white)
{
    // Only shape 1 has an outline here; any other shape draws nothing and leaves its coverage
    // empty.
    if (g.shape != 1)
        return;
    const int nx = g.notchX;
    const int ny = g.notchY;
    const int w = g.width;
    const int h = g.height;
    if (part == capPart::Border) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(capPen(2, colour));
        // The two inner edges along the notch use a 2-pixel pen and the outer edges a 3-pixel pen.
        // Each line stops 5 units short of a corner, where a 10x10 arc of radius 5 joins it.
        painter.drawLine(5, ny, nx - 5, ny);
        painter.drawLine(nx, ny + 5, nx, h - 5);
        painter.setPen(capPen(3, colour));
        painter.drawLine(nx + 5, h, w - 5, h);
        painter.drawLine(w, h - 5, w, 5);
        painter.drawLine(w - 5, 0, 5, 0);
        painter.drawLine(0, ny - 5, 0, 5);
        painter.setPen(capPen(2, colour));
        // Arc angles are in sixteenths of a degree: this quarter starts at 180 degrees and spans
        // 90.
        painter.drawArc(QRect(0, ny - 10, 10, 10), 180 * 16, 90 * 16);
        painter.drawArc(QRect(nx, h - 10, 10, 10), 180 * 16, 90 * 16);
        painter.drawArc(QRect(nx - 10, ny, 10, 10), 0, 90 * 16);
        painter.drawArc(QRect(w - 10, 0, 10, 10), 0, 90 * 16);
        painter.drawArc(QRect(0, 0, 10, 10), 90 * 16, 90 * 16);
        painter.drawArc(QRect(w - 10, h - 10, 10, 10), 270 * 16, 90 * 16);
        return;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(capPen(2, colour));
    // The notch's inner corner is stroked before the two filled parts, so the fills cover its
    // inner half.
    painter.drawArc(QRect(nx - 8, ny - 1, 10, 10), 0, 90 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // RelativeSize radii are percentages of half the rectangle's sides. The upper bar and the
    // lower part overlap around the notch row ny - 1 to ny + 1.
    painter.drawRoundedRect(QRectF(2, 2, w - 4, ny - 3), 6, 6, Qt::RelativeSize);
    painter.drawRoundedRect(QRectF(nx + 1, ny - 1, (w - nx) - 3, h - ny - 1), 6, 6, Qt::RelativeSize);
}

void drawPart(QPainter &painter, const keyCapGeometry &g, capPart part)
{
    if (g.lEnter)
        drawLEnterPart(painter, g, part);
    else
        drawNormalPart(painter, g, part);
}

// Coverage of the given parts, in order, drawn antialiased at the geometry's
// scale.
QImage coverage(const keyCapGeometry &g, std::initializer_list<capPart> parts)
{
    // The parts are drawn into an ARGB image and then reduced to Alpha8, so only their combined
    // coverage per pixel remains.
    const QSize size = g.pixelSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // An empty size skips painting, because a painter cannot open on a null image; the result is
    // then an empty Alpha8 image.
    if (!size.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(g.scale, g.scale);
        for (capPart part : parts)
            drawPart(painter, g, part);
    }
    return image.convertToFormat(QImage::Format_Alpha8);
}

// x * a / 255 on each byte of a premultiplied pixel, rounded as the raster
// engine rounds.
inline uint byteMul(uint x, uint a)
{
    // The red and blue bytes are multiplied in one 32-bit word and alpha and green in another; 16
    // bits per lane hold each product. Adding t >> 8 and 0x80 before >> 8 divides by 255 with
    // rounding. For example, 255 times 128 is 32640; 32640 + 127 + 128 = 32895, and 32895 >> 8 =
    // 128.
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// The lighting preview's pixel where the inside and the outline cover the
// pixel with sum and product of their coverages: where a translucent
// colour's inside and outline overlap they stack, and the colour may count
// up to twice.
inline uint previewShade(uint colour, uint alpha, uint sum, uint product)
{
    // Neither mask covers the pixel, so it stays transparent.
    if (sum == 0)
        return 0;
    // c is sum - alpha * product / 255², rounded, where 32512 is half of 65025. For an opaque
    // colour fully covered by both masks, c = 510 - 255 = 255 and the colour counts once. At alpha
    // 128 the same pixel gives c = 510 - 128 = 382.
    const uint c = sum - (alpha * product + 32512) / 65025;
    if (c == 255)
        return colour;
    if (c < 255)
        return byteMul(colour, c);
    // Above 255 the colour is added to a scaled copy of itself. This happens only for a
    // translucent colour, where each premultiplied byte is at most alpha and c at most 510 -
    // alpha, so the total fits in a byte. For example, alpha 128 gives at most 128 × 382 / 255,
    // about 192.
    return colour + byteMul(colour, c - 255);
}

} // namespace

keyCapShape::keyCapShape(const keyCapGeometry &geometry)
    : m_geometry(geometry)
    , m_fillOnTop(geometry.lEnter)
{
    m_fill = coverage(geometry, {capPart::Fill});
    m_border = coverage(geometry, {capPart::Border});
    const int width = m_fill.width();
    const int height = m_fill.height();
    m_sum.resize(width * height);
    m_product.resize(width * height);
    for (int y = 0; y < height; ++y) {
        const uchar *fill = m_fill.constScanLine(y);
        const uchar *border = m_border.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            // The sum reaches at most 510 and the product at most 65025, so both fit in quint16.
            m_sum[y * width + x] = quint16(fill[x] + border[x]);
            m_product[y * width + x] = quint16(fill[x] * border[x]);
        }
    }
    // Pair 0 stands for the pixels where nothing is drawn.
    QHash<quint32, quint8> pairs;
    // Index 0 is reserved for pixels with sum 0, whatever their product.
    m_pairSum = {0};
    m_pairProduct = {0};
    m_pairOfPixel.resize(width * height);
    for (int i = 0; i < width * height; ++i) {
        if (m_sum[i] == 0) {
            m_pairOfPixel[i] = 0;
            continue;
        }
        // The key packs the sum into the high 16 bits and the product into the low 16.
        const quint32 key = quint32(m_sum[i]) << 16 | m_product[i];
        auto it = pairs.constFind(key);
        if (it == pairs.constEnd()) {
            // With indices 0 to 255 taken, a new pair cannot fit in a quint8. The pair and run
            // tables are then dropped, previewShades and previewRows fail, and render shades each
            // pixel from m_sum and m_product.
            if (m_pairSum.size() > 255) {
                m_pairOfPixel.clear();
                m_pairSum.clear();
                m_pairProduct.clear();
                return;
            }
            it = pairs.insert(key, quint8(m_pairSum.size()));
            m_pairSum.append(m_sum[i]);
            m_pairProduct.append(m_product[i]);
        }
        m_pairOfPixel[i] = it.value();
    }
    // Each row as runs of one pair.
    m_rowRuns.resize(height + 1);
    // Row y's runs are the entries from m_rowRuns[y] up to m_rowRuns[y + 1], hence height + 1
    // entries. For example, a row with pairs 0,0,3,3,3,0 gives the runs {0,2,0}, {2,3,3} and
    // {5,1,0}.
    for (int y = 0; y < height; ++y) {
        m_rowRuns[y] = m_runs.size();
        const quint8 *row = m_pairOfPixel.constData() + y * width;
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && row[end] == row[x])
                ++end;
            m_runs.append({quint16(x), quint16(end - x), row[x]});
            x = end;
        }
    }
    m_rowRuns[height] = m_runs.size();
}

namespace {

uint qHashGeometry(const keyCapGeometry &g)
{
    // The scale enters the hash rounded to thousandths; shifting each field by a different amount
    // keeps equal values in different fields from cancelling in the XOR.
    return qHash(g.width) ^ (qHash(g.height) << 1) ^ (qHash(g.notchX) << 2) ^ (qHash(g.notchY) << 3)
        ^ (uint(g.lEnter) << 4) ^ (uint(g.shape) << 5) ^ qHash(qRound(g.scale * 1000));
}

} // namespace

// This overload lets QHash use keyCapGeometry as a key.
inline uint qHash(const keyCapGeometry &g, uint seed = 0)
{
    return qHashGeometry(g) ^ seed;
}

keyCapShape keyCapShape::forGeometry(const keyCapGeometry &geometry)
{
    // A few sizes per keyboard; a window resized through many scales starts
    // the cache again (the keys keep the shapes they hold).
    static QHash<keyCapGeometry, keyCapShape> cache;
    // A cached shape is returned as a keyCapShape value.
    auto it = cache.constFind(geometry);
    if (it != cache.constEnd())
        return it.value();
    // When the cache reaches 256 entries it is cleared entirely, then the new shape is added.
    if (cache.size() >= 256)
        cache.clear();
    return cache.insert(geometry, keyCapShape(geometry)).value();
}

void keyCapBlend(QImage &destination, const QImage &coverage, const QColor &colour)
{
    // A fully transparent colour, or a mask of a different size, leaves the destination unchanged.
    if (colour.alpha() == 0 || coverage.size() != destination.size())
        return;
    const uint premultiplied = qPremultiply(colour.rgba());
    const bool opaque = colour.alpha() == 255;
    const int width = destination.width();
    for (int y = 0; y < destination.height(); ++y) {
        const uchar *cover = coverage.constScanLine(y);
        auto *line = reinterpret_cast<uint *>(destination.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uint a = cover[x];
            if (a == 0)
                continue;
            // The premultiplied colour is scaled by the pixel's coverage.
            const uint source = a == 255 ? premultiplied : byteMul(premultiplied, a);
            // An opaque colour at full coverage replaces the pixel; everything else is drawn
            // source-over.
            if (opaque && a == 255)
                line[x] = source;
            else
                line[x] = source + byteMul(line[x], 255 - qAlpha(source));
        }
    }
}

void keyCapShape::render(const keyCapLayer *layers, int count, QImage &into) const
{
    // With no layers or a null shape, into becomes a null image.
    if (count <= 0 || isNull()) {
        into = QImage();
        return;
    }
    // into is reallocated only when its size or format differs, so a caller that reuses it keeps
    // its buffer.
    if (into.size() != size() || into.format() != QImage::Format_ARGB32_Premultiplied)
        into = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    const int pixels = size().width() * size().height();
    // Lines with padding cannot be walked as one flat array, so each layer is blended line by line
    // through keyCapBlend.
    if (into.bytesPerLine() != size().width() * 4) {
        into.fill(Qt::transparent);
        for (int i = 0; i < count; ++i) {
            const keyCapLayer &layer = layers[i];
            keyCapBlend(into, m_fillOnTop ? m_border : m_fill, m_fillOnTop ? layer.border : layer.fill);
            keyCapBlend(into, m_fillOnTop ? m_fill : m_border, m_fillOnTop ? layer.fill : layer.border);
        }
        return;
    }
    // The L-shaped Enter ignores the masks and redraws its parts with the painter, border first
    // for each layer.
    if (m_geometry.lEnter) {
        // The L-shaped Enter's lines and arcs overlap one another: drawn
        // with the painter, as translucent colours stack where they cross.
        into.fill(Qt::transparent);
        QPainter painter(&into);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(m_geometry.scale, m_geometry.scale);
        for (int i = 0; i < count; ++i) {
            drawLEnterPart(painter, m_geometry, capPart::Border, layers[i].border);
            drawLEnterPart(painter, m_geometry, capPart::Fill, layers[i].fill);
        }
        return;
    }
    auto *out = reinterpret_cast<uint *>(into.bits());
    const keyCapLayer &first = layers[0];
    // Drawn in one pass only for a single layer whose fill and border share a colour.
    if (count == 1 && first.fill == first.border) {
        // The lighting preview: one colour for the inside and the outline,
        // in one pass.
        uint shades[256];
        // With the pair table present, each pixel is one lookup in a shade table of up to 256
        // entries; otherwise each pixel's shade is computed from its sum and product.
        if (previewShades(first.fill, shades)) {
            const quint8 *pair = m_pairOfPixel.constData();
            for (int i = 0; i < pixels; ++i)
                out[i] = shades[pair[i]];
            return;
        }
        const uint colour = qPremultiply(first.fill.rgba());
        const uint alpha = uint(first.fill.alpha());
        const quint16 *sum = m_sum.constData();
        const quint16 *product = m_product.constData();
        for (int i = 0; i < pixels; ++i)
            out[i] = previewShade(colour, alpha, sum[i], product[i]);
        return;
    }
    // For any other set of layers, each layer blends its two masks in turn. The L-shaped Enter's
    // fill goes over its border; every other key's border goes over its fill.
    into.fill(Qt::transparent);
    for (int i = 0; i < count; ++i) {
        const keyCapLayer &layer = layers[i];
        if (m_fillOnTop) {
            keyCapBlend(into, m_border, layer.border);
            keyCapBlend(into, m_fill, layer.fill);
        } else {
            keyCapBlend(into, m_fill, layer.fill);
            keyCapBlend(into, m_border, layer.border);
        }
    }
}

bool keyCapShape::previewShades(const QColor &colour, uint *shades) const
{
    // Fails when the constructor dropped the pair table after more than 256 pairs.
    if (m_pairOfPixel.isEmpty())
        return false;
    const uint premultiplied = qPremultiply(colour.rgba());
    const uint alpha = uint(colour.alpha());
    for (int k = 0; k < m_pairSum.size(); ++k)
        shades[k] = previewShade(premultiplied, alpha, m_pairSum[k], m_pairProduct[k]);
    return true;
}

namespace {

// source + destination * (255 - alpha of source) / 255 on each byte, as the
// raster engine draws a premultiplied pixel over another.
inline uint over(uint source, uint destination)
{
    // An opaque source replaces the destination, and a fully transparent one leaves it as it is.
    const uint alpha = qAlpha(source);
    if (alpha == 255)
        return source;
    if (source == 0)
        return destination;
    return source + byteMul(destination, 255 - alpha);
}

#ifdef __SSE2__
// destination * (255 - alpha of source) / 255 + source on each byte of four
// pixels, rounded as byteMul rounds.
inline __m128i overFour(__m128i source, __m128i destination)
{
    const __m128i lowBytes = _mm_set1_epi16(0x00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    // The source alpha is copied into both 16-bit halves of each pixel and subtracted from 255.
    // The destination is split into alpha/green and red/blue lanes, multiplied, and rounded as
    // byteMul rounds. The high bytes of one result and the shifted high bytes of the other are
    // then joined and added to the source.
    __m128i inverse = _mm_srli_epi32(source, 24);
    inverse = _mm_sub_epi16(lowBytes, _mm_or_si128(inverse, _mm_slli_epi32(inverse, 16)));
    __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(destination, 8), inverse);
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(destination, lowBytes), inverse);
    ag = _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half);
    rb = _mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half);
    return _mm_add_epi32(source, _mm_or_si128(_mm_andnot_si128(lowBytes, ag), _mm_srli_epi16(rb, 8)));
}
#endif

// One premultiplied colour over a run of pixels.
void overRun(uint colour, const uint *below, uint *into, int count)
{
    // An opaque colour hides what lies below, so the run is simply filled.
    if (qAlpha(colour) == 255) {
        std::fill(into, into + count, colour);
        return;
    }
    int i = 0;
#ifdef __SSE2__
    const __m128i source = _mm_set1_epi32(int(colour));
    // Four pixels per step with SSE2; the remaining pixels, or the whole run without SSE2, are
    // done one by one.
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(below + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(into + i), overFour(source, d));
    }
#endif
    for (; i < count; ++i)
        into[i] = over(colour, below[i]);
}

} // namespace

bool keyCapShape::previewRows(const QColor &colour, keyCapPreviewRows *rows) const
{
    // The L-shaped Enter, a null shape and a shape without a pair table give no preview rows.
    // Otherwise rows->shades holds one shade per pair.
    if (isNull() || m_geometry.lEnter || !previewShades(colour, rows->shades))
        return false;
    rows->shape = this;
    return true;
}

void keyCapShape::drawPreviewRow(const keyCapPreviewRows &rows, int y, const uint *below, uint *into) const
{
    const uint *shades = rows.shades;
    // y must lie in 0 to height - 1, since the run table for row y ends at entry y + 1.
    const pixelRun *run = m_runs.constData() + m_rowRuns[y];
    const pixelRun *last = m_runs.constData() + m_rowRuns[y + 1];
    for (; run != last; ++run) {
        const int x = run->start;
        // Runs of pair 0 copy the pixels below unchanged, single pixels use over directly, and
        // longer runs go through overRun.
        if (run->pair == 0)
            std::copy(below + x, below + x + run->length, into + x);
        else if (run->length == 1)
            into[x] = over(shades[run->pair], below[x]);
        else
            overRun(shades[run->pair], below + x, into + x, run->length);
    }
}
