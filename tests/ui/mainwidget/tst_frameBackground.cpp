// The window's painted frame backgrounds: a part of a frame repainted on its
// own (as an animated view inside the window repaints on every frame) looks
// exactly as the same part of the whole frame painted at once, near the
// rounded corners, along the edges and inside, with and without the frame's
// own line.

#include "ui/mainwidget/frameBackground.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QStyleFactory>
#include <QtTest>

class tst_FrameBackground : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void partRepaintedAloneMatchesTheWhole_data();
    void partRepaintedAloneMatchesTheWhole();
};

void tst_FrameBackground::initTestCase()
{
    // The style the program runs with: its panel line has a shade inside.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void tst_FrameBackground::partRepaintedAloneMatchesTheWhole_data()
{
    QTest::addColumn<bool>("withBorder");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QRect>("part");

    const QColor opaque(40, 44, 52);
    const QColor translucent(200, 30, 30, 120);
    const struct
    {
        const char *name;
        QRect part;
    } parts[] = {
        {"inside", QRect(60, 40, 120, 60)},
        {"top edge between corners", QRect(20, 0, 160, 10)},
        {"left edge between corners", QRect(0, 20, 8, 100)},
        {"top-left corner", QRect(0, 0, 12, 12)},
        {"over the bottom-right corner", QRect(150, 100, 50, 40)},
        {"whole", QRect(0, 0, 240, 150)},
    };
    for (const auto &p : parts) {
        QTest::addRow("line, rounded 10, %s", p.name) << false << 10 << opaque << p.part;
        QTest::addRow("line, rounded 10, translucent, %s", p.name) << false << 10 << translucent << p.part;
        QTest::addRow("line, square, %s", p.name) << false << 0 << opaque << p.part;
        QTest::addRow("border, %s", p.name) << true << 0 << opaque << p.part;
    }
}

void tst_FrameBackground::partRepaintedAloneMatchesTheWhole()
{
    QFETCH(bool, withBorder);
    QFETCH(int, radius);
    QFETCH(QColor, fill);
    QFETCH(QRect, part);

    QFrame frame;
    frame.setFrameShape(QFrame::StyledPanel);
    frame.resize(240, 150);
    auto *background = new frameBackground(&frame, withBorder);
    background->setColours(fill, QColor(90, 200, 250));
    background->setCornerRadius(radius);

    const auto paint = [&frame](const QRegion &region) {
        QImage image(frame.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0, 128, 0));
        // The part is drawn where it sits in the frame.
        frame.render(&image, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
        return image;
    };
    const QImage whole = paint(QRegion(frame.rect()));
    const QImage alone = paint(QRegion(part));
    QCOMPARE(alone.copy(part), whole.copy(part));

    // And the whole is what the frame has always looked like: the corner
    // outside the rounding left as it was, the frame's line along its top.
    const QRgb inside = whole.pixel(frame.width() / 2, frame.height() / 2);
    if (radius > 0)
        QVERIFY(whole.pixel(2, 2) != inside);
    QVERIFY(whole.pixel(frame.width() / 2, 0) != inside);
}

QTEST_MAIN(tst_FrameBackground)
#include "tst_frameBackground.moc"
