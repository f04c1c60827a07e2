// The window's painted frame backgrounds: a part of a frame repainted on its
// own (as an animated view inside the window repaints on every frame) looks
// exactly as the same part of the whole frame painted at once, near the
// rounded corners, along the edges and inside, with and without the frame's
// own line, with lines along some edges and with a gradient fill. A frame
// with lines along some edges keeps their room in its layout.

#include "ui/mainwidget/frameBackground.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLinearGradient>
#include <QVBoxLayout>
#include <QStyleFactory>
#include <QtTest>

class tst_FrameBackground : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void partRepaintedAloneMatchesTheWhole_data();
    void partRepaintedAloneMatchesTheWhole();
    void edgeLinesKeepTheirRoom_data();
    void edgeLinesKeepTheirRoom();
};

void tst_FrameBackground::initTestCase()
{
    // The style the program runs with: its panel line has a shade inside.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void tst_FrameBackground::partRepaintedAloneMatchesTheWhole_data()
{
    QTest::addColumn<bool>("withBorder");
    QTest::addColumn<int>("lineEdges");   // with lines along these edges (3 px) in place of withBorder
    QTest::addColumn<bool>("gradient");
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
        QTest::addRow("line, rounded 10, %s", p.name) << false << 0 << false << 10 << opaque << p.part;
        QTest::addRow("line, rounded 10, translucent, %s", p.name) << false << 0 << false << 10 << translucent << p.part;
        QTest::addRow("line, square, %s", p.name) << false << 0 << false << 0 << opaque << p.part;
        QTest::addRow("border, %s", p.name) << true << 0 << false << 0 << opaque << p.part;
        QTest::addRow("bottom line, %s", p.name) << false << int(Qt::BottomEdge) << false << 0 << opaque << p.part;
        QTest::addRow("left and top lines, translucent, %s", p.name)
            << false << int(Qt::LeftEdge | Qt::TopEdge) << false << 0 << translucent << p.part;
        QTest::addRow("gradient, %s", p.name) << false << 0 << true << 0 << opaque << p.part;
    }
}

void tst_FrameBackground::partRepaintedAloneMatchesTheWhole()
{
    QFETCH(bool, withBorder);
    QFETCH(int, lineEdges);
    QFETCH(bool, gradient);
    QFETCH(int, radius);
    QFETCH(QColor, fill);
    QFETCH(QRect, part);

    QFrame frame;
    frame.setFrameShape(QFrame::StyledPanel);
    frame.resize(240, 150);
    const Qt::Edges edges(lineEdges);
    const QColor line(90, 200, 250, fill.alpha());
    auto *background = edges ? new frameBackground(&frame, edges, 3) : new frameBackground(&frame, withBorder);
    background->setColours(fill, line);
    background->setCornerRadius(radius);
    if (gradient) {
        QLinearGradient brush(QPointF(0.4, 1), QPointF(0.45, 0));
        brush.setCoordinateMode(QGradient::ObjectBoundingMode);
        brush.setColorAt(0, QColor(20, 20, 20));
        brush.setColorAt(1, QColor(250, 250, 250));
        background->setFill(brush);
    }

    const auto paint = [&frame](const QRegion &region) {
        QImage image(frame.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0, 128, 0));
        // The part is drawn where it sits in the frame.
        frame.render(&image, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
        return image;
    };
    const QImage whole = paint(QRegion(frame.rect()));
    const QImage alone = paint(QRegion(part));
    if (gradient) {
        // A gradient's steps may round a shade apart where a part starts.
        int worst = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x) {
                const QColor a = alone.pixelColor(x, y), b = whole.pixelColor(x, y);
                worst = qMax(worst, qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue()))));
            }
        QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
    } else {
        QCOMPARE(alone.copy(part), whole.copy(part));
    }

    // And the whole is what the frame has always looked like: the corner
    // outside the rounding left as it was, the frame's line along its top.
    const QRgb inside = whole.pixel(frame.width() / 2, frame.height() / 2);
    if (radius > 0)
        QVERIFY(whole.pixel(2, 2) != inside);
    if (gradient) {
        // Dark at the bottom, light at the top, across the whole frame
        // (inside the frame's own line).
        QVERIFY(qGray(whole.pixel(frame.width() / 2, frame.height() - 3)) < 40);
        QVERIFY(qGray(whole.pixel(frame.width() / 2, 2)) > 230);
    } else if (edges) {
        // Three pixels of line along each edge asked for, none along the others.
        const QPoint bottom(frame.width() / 2, frame.height() - 1), top(frame.width() / 2, 0);
        const QPoint left(0, frame.height() / 2), right(frame.width() - 1, frame.height() / 2);
        const QPoint inward[] = {QPoint(0, -3), QPoint(0, 3), QPoint(3, 0), QPoint(-3, 0)};
        const QPoint edgePoints[] = {bottom, top, left, right};
        const Qt::Edge edgeOf[] = {Qt::BottomEdge, Qt::TopEdge, Qt::LeftEdge, Qt::RightEdge};
        for (int i = 0; i < 4; ++i) {
            const bool lined = edges.testFlag(edgeOf[i]);
            QCOMPARE(whole.pixel(edgePoints[i]) != inside, lined);
            QCOMPARE(whole.pixel(edgePoints[i] + inward[i] * 2 / 3), whole.pixel(edgePoints[i]));
            QCOMPARE(whole.pixel(edgePoints[i] + inward[i]), inside);
        }
        // Where two lines meet the line's colour is laid once.
        if (edges.testFlag(Qt::LeftEdge) && edges.testFlag(Qt::TopEdge))
            QCOMPARE(whole.pixel(1, 1), whole.pixel(1, frame.height() / 2));
    } else {
        QVERIFY(whole.pixel(frame.width() / 2, 0) != inside);
    }
}

void tst_FrameBackground::edgeLinesKeepTheirRoom_data()
{
    QTest::addColumn<int>("lineEdges");
    QTest::addColumn<int>("width");
    // The contents' distance from each edge: left, top, right, bottom.
    QTest::addColumn<QRect>("room");
    QTest::newRow("bottom 3") << int(Qt::BottomEdge) << 3 << QRect(5, 6, 7, 8 + 3);
    QTest::newRow("right 2") << int(Qt::RightEdge) << 2 << QRect(5, 6, 7 + 2, 8);
    QTest::newRow("left and top 1") << int(Qt::LeftEdge | Qt::TopEdge) << 1 << QRect(5 + 1, 6 + 1, 7, 8);
}

void tst_FrameBackground::edgeLinesKeepTheirRoom()
{
    QFETCH(int, lineEdges);
    QFETCH(int, width);
    QFETCH(QRect, room);
    const QMargins margins(room.x(), room.y(), room.width(), room.height());

    QFrame frame;
    frame.setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(5, 6, 7, 8);
    auto *inside = new QWidget(&frame);
    layout->addWidget(inside);
    frame.resize(200, 100);
    frameBackground::of(&frame, Qt::Edges(lineEdges), width)->setColours(QColor(1, 2, 3), QColor(200, 100, 0));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The contents sit where a sheet's one-sided border left them.
    QCOMPARE(inside->geometry(), frame.rect().marginsRemoved(margins));
    QCOMPARE(frame.frameShape(), QFrame::NoFrame);
    // Switched off (a picture's sheet draws instead), the lines' room goes.
    frameBackground::of(&frame, Qt::Edges(lineEdges), width)->setEnabled(false);
    QTRY_COMPARE(inside->geometry(), frame.rect().marginsRemoved(QMargins(5, 6, 7, 8)));
}

QTEST_MAIN(tst_FrameBackground)
#include "tst_frameBackground.moc"
