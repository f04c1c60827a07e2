// Key caps made from their cached outline look as the key's drawing routine
// draws them with a painter: the inside filled, the 3-pixel rounded outline
// (or the L-shaped Enter's lines and arcs) in its colours, translucent
// colours stacking where the two overlap; and the lighting preview drawn row
// by row over what lies beneath it looks as that cap painted over it.

#include "ui/mainwidget/devicePage/keyboardView/keyCapShape.h"

#include <QPainter>
#include <QPainterPath>
#include <QtTest>

namespace {

// The routine drawn straight with a painter, one layer over the other.
QImage painted(const keyCapGeometry &g, const QVector<keyCapLayer> &layers)
{
    // The image has the geometry's pixel size and starts fully transparent, so any pixel the
    // routine never touches keeps alpha 0, and a stray pixel in the cap under test shows up as a
    // difference.
    QImage image(g.pixelSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is in layout units; scaling the painter lets the same calls draw the
    // cap at the "scaled 1.65" size.
    painter.scale(g.scale, g.scale);
    // Layers are drawn in list order, so a later layer's translucent fill and border blend over
    // the earlier layer wherever they overlap, as in the "bound and selected" row.
    for (const keyCapLayer &layer : layers) {
        if (!g.lEnter) {
            // A fill or border with alpha 0 is skipped, so the "hovered, no fill" row draws only
            // its outline; the fill is inset one unit on each side and sits under the inner part
            // of the 3-unit stroke.
            if (layer.fill.alpha() > 0)
                painter.fillRect(QRectF(1, 1, g.width - 2, g.height - 2), layer.fill);
            QPainterPath shape;
            // The outline follows the key's full box with 6-unit corner radii, and the stroker
            // turns that path into a 3-unit band centred on it, with square caps and bevel joins.
            shape.addRoundedRect(QRectF(0, 0, g.width, g.height), 6, 6, Qt::AbsoluteSize);
            QPainterPathStroker stroker;
            stroker.setWidth(3);
            stroker.setCapStyle(Qt::SquareCap);
            stroker.setJoinStyle(Qt::BevelJoin);
            if (layer.border.alpha() > 0)
                painter.fillPath(stroker.createStroke(shape), layer.border);
            // Rectangular keys end here; the rest of the loop draws only the L-shaped Enter.
            continue;
        }
        // notchX and notchY are the L's inner corner: the upper bar spans the whole width down to
        // notchY, and the lower part starts at notchX; for the test's 36 x 50 Enter with notch (9,
        // 23), that is 0..36 x 0..23 and 9..36 x 23..50.
        const int nx = g.notchX, ny = g.notchY, w = g.width, h = g.height;
        // Both edges that face into the notch use the 2-unit pen, and the four outer edges use the
        // 3-unit pen.
        const QPen thin(layer.border, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        const QPen thick(layer.border, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(thin);
        // Each straight segment stops 5 units short of its corner, where one of the 10 x 10 arcs
        // (radius 5) below joins it.
        painter.drawLine(5, ny, nx - 5, ny);
        painter.drawLine(nx, ny + 5, nx, h - 5);
        painter.setPen(thick);
        painter.drawLine(nx + 5, h, w - 5, h);
        painter.drawLine(w, h - 5, w, 5);
        painter.drawLine(w - 5, 0, 5, 0);
        painter.drawLine(0, ny - 5, 0, 5);
        painter.setPen(thin);
        // Arc angles are in sixteenths of a degree, as QPainter takes them, so 90 * 16 is a
        // quarter circle; each QRect is the 10 x 10 box of one corner's circle.
        painter.drawArc(QRect(0, ny - 10, 10, 10), 180 * 16, 90 * 16);
        painter.drawArc(QRect(nx, h - 10, 10, 10), 180 * 16, 90 * 16);
        painter.drawArc(QRect(nx - 10, ny, 10, 10), 0, 90 * 16);
        painter.drawArc(QRect(w - 10, 0, 10, 10), 0, 90 * 16);
        painter.drawArc(QRect(0, 0, 10, 10), 90 * 16, 90 * 16);
        painter.drawArc(QRect(w - 10, h - 10, 10, 10), 270 * 16, 90 * 16);
        // This quarter arc sits at the inner corner where the two filled parts meet, and it is
        // drawn in the fill colour rather than the border's.
        painter.setPen(QPen(layer.fill, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawArc(QRect(nx - 8, ny - 1, 10, 10), 0, 90 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(layer.fill);
        // The upper bar is inset 2 units from the top and sides and ends at ny - 1; the lower part
        // starts there and ends at h - 2 and w - 2; with notch (9, 23) on 36 x 50, they are 2..34
        // x 2..22 and 10..34 x 22..48, touching without overlapping.
        painter.drawRoundedRect(QRectF(2, 2, w - 4, ny - 3), 6, 6, Qt::RelativeSize);
        painter.drawRoundedRect(QRectF(nx + 1, ny - 1, (w - nx) - 3, h - ny - 1), 6, 6, Qt::RelativeSize);
    }
    return image;
}

// The largest difference of any channel (alpha included) between the two.
int largestDifference(const QImage &a, const QImage &b)
{
    // The loop walks a's size, so b must be at least as large; the callers compare the sizes
    // first.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = qMax(largest, qAbs(qRed(p) - qRed(q)));
            largest = qMax(largest, qAbs(qGreen(p) - qGreen(q)));
            largest = qMax(largest, qAbs(qBlue(p) - qBlue(q)));
            largest = qMax(largest, qAbs(qAlpha(p) - qAlpha(q)));
        }
    }
    return largest;
}

// Only width, height and scale are set; every other field keeps what a default-constructed
// keyCapGeometry holds.
keyCapGeometry normalKey(int width, int height, qreal scale = 1.0)
{
    keyCapGeometry g;
    g.width = width;
    g.height = height;
    g.scale = scale;
    return g;
}

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the geometry and the layer list as
// data-table columns.
Q_DECLARE_METATYPE(keyCapGeometry)
Q_DECLARE_METATYPE(QVector<keyCapLayer>)

class tst_KeyCapShape : public QObject
{
    Q_OBJECT
private slots:
    void capsLookAsPainted_data();
    void capsLookAsPainted();
    void previewRowsLookAsPaintedOver_data();
    void previewRowsLookAsPaintedOver();
};

void tst_KeyCapShape::capsLookAsPainted_data()
{
    QTest::addColumn<keyCapGeometry>("geometry");
    QTest::addColumn<QVector<keyCapLayer>>("layers");
    // The 50-alpha copies keep the accent's and the orange's RGB, so a faint fill can sit under an
    // opaque border of the same hue.
    const QColor accent(3, 114, 226);
    QColor accent50 = accent;
    accent50.setAlpha(50);
    const QColor orange(255, 128, 0);
    QColor orange50 = orange;
    orange50.setAlpha(50);
    // This Enter has the same size and notch as the one that the keyboard page test builds for
    // KBD22.
    keyCapGeometry enter;
    enter.width = 36;
    enter.height = 50;
    enter.lEnter = true;
    enter.shape = 1;
    enter.notchX = 9;
    enter.notchY = 23;

    // Each layer is written {fill, border}; the preview rows use one colour for both.
    QTest::newRow("preview, opaque") << normalKey(31, 31) << QVector<keyCapLayer>{{QColor(10, 200, 30), QColor(10, 200, 30)}};
    QTest::newRow("preview, translucent") << normalKey(31, 31)
                                          << QVector<keyCapLayer>{{QColor(0, 0, 255, 180), QColor(0, 0, 255, 180)}};
    QTest::newRow("preview, wide key") << normalKey(95, 31) << QVector<keyCapLayer>{{QColor(200, 0, 90, 250), QColor(200, 0, 90, 250)}};
    QTest::newRow("editor, outlined") << normalKey(31, 31) << QVector<keyCapLayer>{{QColor(0, 0, 255, 180), accent}};
    // Two layers stack here: the orange layer's 50-alpha fill blends over the accent layer's fill,
    // and its border blends over the accent border.
    QTest::newRow("bound and selected")
        << normalKey(31, 31) << QVector<keyCapLayer>{{accent50, accent}, {orange50, orange}};
    QTest::newRow("hovered, no fill") << normalKey(31, 31) << QVector<keyCapLayer>{{QColor(Qt::transparent), accent}};
    QTest::newRow("scaled 1.65") << normalKey(31, 31, 1.65)
                                 << QVector<keyCapLayer>{{QColor(0, 0, 255, 180), QColor(0, 0, 255, 180)}};
    QTest::newRow("L-shaped Enter, translucent") << enter << QVector<keyCapLayer>{{QColor(255, 0, 0, 180), QColor(255, 0, 0, 180)}};
    QTest::newRow("L-shaped Enter, selected") << enter << QVector<keyCapLayer>{{orange50, orange}};
}

void tst_KeyCapShape::capsLookAsPainted()
{
    QFETCH(keyCapGeometry, geometry);
    QFETCH(QVector<keyCapLayer>, layers);
    QImage cap;
    // render takes a pointer and a count, so passing constData and size hands it the whole list;
    // cap starts as a null image, and the size comparison below checks the size that render gives
    // it.
    keyCapShape(geometry).render(layers.constData(), layers.size(), cap);
    const QImage want = painted(geometry, layers);
    QCOMPARE(cap.size(), want.size());
    // Equal but for the rounding of blending.
    QVERIFY2(largestDifference(cap, want) <= 2, qPrintable(QString::number(largestDifference(cap, want))));
    // Made again in the same image, for another colour and back.
    const keyCapLayer other{QColor(1, 2, 3), QColor(1, 2, 3)};
    // A render in another colour, followed by the original layers through forGeometry into the
    // same image, must leave nothing of the earlier content behind.
    keyCapShape(geometry).render(&other, 1, cap);
    keyCapShape::forGeometry(geometry).render(layers.constData(), layers.size(), cap);
    QVERIFY(largestDifference(cap, want) <= 2);
}

void tst_KeyCapShape::previewRowsLookAsPaintedOver_data()
{
    QTest::addColumn<keyCapGeometry>("geometry");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("opaque") << normalKey(31, 31) << QColor(10, 200, 30);
    QTest::newRow("opaque, wide key") << normalKey(95, 31) << QColor(255, 0, 128);
    QTest::newRow("opaque, scaled 1.65") << normalKey(31, 31, 1.65) << QColor(0, 90, 255);
    QTest::newRow("opaque black") << normalKey(34, 38) << QColor(0, 0, 0);
    QTest::newRow("translucent") << normalKey(31, 31) << QColor(0, 0, 255, 180);
    QTest::newRow("nearly opaque") << normalKey(34, 38) << QColor(200, 0, 90, 250);
    QTest::newRow("transparent") << normalKey(31, 31) << QColor(0, 0, 0, 0);
}

void tst_KeyCapShape::previewRowsLookAsPaintedOver()
{
    QFETCH(keyCapGeometry, geometry);
    QFETCH(QColor, colour);
    // A backdrop of every shade, so that a pixel left out or drawn twice shows.
    const QSize size = geometry.pixelSize();
    // The backdrop is RGB32 and so fully opaque, which makes the expected image plain source-over
    // of the painted cap onto it.
    QImage below(size, QImage::Format_RGB32);
    // Each channel is a different function of x and y modulo 256; pixel (3, 2), for example, gets
    // red 3*37+2*11 = 133, green 3*5+2*53 = 121 and blue 3*2*7 = 42.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            below.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, (x * y * 7) % 256));
    QImage want = below.copy();
    {
        QPainter painter(&want);
        // The cap is painted as one layer with fill and border both in the row's colour, then
        // composited over the copy with a default painter.
        painter.drawImage(0, 0, painted(geometry, {{colour, colour}}));
    }
    // Drawn into an image that held something else before.
    QImage drawn(size, QImage::Format_RGB32);
    // Any pixel that drawPreviewRow fails to write keeps this fill and shows up as a difference
    // from the expected image.
    drawn.fill(QColor(1, 2, 3));
    keyCapPreviewRows rows;
    const keyCapShape shape = keyCapShape::forGeometry(geometry);
    // previewRows must accept every row's colour, fully transparent included, and fill rows before
    // any row is drawn.
    QVERIFY(shape.previewRows(colour, &rows));
    // Each output row is built from the backdrop's matching scan line alone; both images are RGB32
    // and store one 32-bit value per pixel, which is what the uint row pointers assume.
    for (int y = 0; y < size.height(); ++y)
        shape.drawPreviewRow(rows, y, reinterpret_cast<const uint *>(below.constScanLine(y)),
                             reinterpret_cast<uint *>(drawn.scanLine(y)));
    QVERIFY2(largestDifference(drawn, want) <= 2, qPrintable(QString::number(largestDifference(drawn, want))));
}

QTEST_MAIN(tst_KeyCapShape)
#include "tst_keyCapShape.moc"
