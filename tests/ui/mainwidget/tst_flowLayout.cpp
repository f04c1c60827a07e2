// The flow layout: where items wrap, the height it asks for a width, its
// minimum size, and its item access at the edges.

#include "ui/mainwidget/FlowLayout.h"

#include <QSpacerItem>
#include <QtTest>

namespace {

// Gives the child a fixed size, so the layout takes exactly w by h for it and every expected
// position below can be worked out by hand.
QWidget *box(QWidget *parent, int w, int h)
{
    auto *b = new QWidget(parent);
    b->setFixedSize(w, h);
    return b;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows that QFETCH
// reads in the slot of the same name.
class tst_FlowLayout : public QObject
{
    Q_OBJECT
private slots:
    void wrapsAtTheRightEdge_data();
    void wrapsAtTheRightEdge();
    void heightForWidth_data();
    void heightForWidth();
    void wideItemStaysAloneAtTheLeft();
    void emptyLayout();
    void minimumSizeIsTheLargestItem();
    void itemAccessOutsideTheRange();
    void itemsWithoutWidgetAndStyleSpacing();
};

void tst_FlowLayout::wrapsAtTheRightEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("secondAt");
    // Two 100-wide items, spacing 0: the second shares the row only when it
    // ends before the last pixel column.
    QTest::newRow("200 wide: wraps") << 200 << QPoint(0, 30);
    // At 201 wide the rect's right edge is x 200, and the second item, spanning x 100 to 199, ends
    // before it. At 200 wide the right edge is 199, so the item wraps to y 30 (the first row's
    // height plus spacing 0).
    QTest::newRow("201 wide: same row") << 201 << QPoint(100, 0);
}

void tst_FlowLayout::wrapsAtTheRightEdge()
{
    QFETCH(int, width);
    QFETCH(QPoint, secondAt);
    QWidget host;
    // Margin 0 and both spacings 0, so the rows above hold with no gaps to add.
    auto *flow = new FlowLayout(&host, 0, 0, 0);
    flow->addWidget(box(&host, 100, 30));
    QWidget *second = box(&host, 100, 30);
    flow->addWidget(second);
    // The check comes right after this call with no show or event loop, so placement happens
    // inside setGeometry itself.
    flow->setGeometry(QRect(0, 0, width, 100));
    QCOMPARE(second->geometry(), QRect(secondAt, QSize(100, 30)));
}

void tst_FlowLayout::heightForWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Three 100 by 30 items, spacing 10, margins 4: rows of 30 with 10 between.
    QTest::newRow("one row") << 400 << 4 + 30 + 4;
    // At 300 the room inside the margins is 292: 100 + 10 + 100 = 210 fits, but adding 10 + 100
    // gives 320, so the third item starts a second row. At 150 the room is 142, so each item after
    // the first wraps.
    QTest::newRow("two rows") << 300 << 4 + 30 + 10 + 30 + 4;
    QTest::newRow("three rows") << 150 << 4 + 30 + 10 + 30 + 10 + 30 + 4;
}

void tst_FlowLayout::heightForWidth()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QWidget host;
    auto *flow = new FlowLayout(&host, 4, 10, 10);
    for (int i = 0; i < 3; ++i)
        flow->addWidget(box(&host, 100, 30));
    // Parent layouts only ask heightForWidth when this is true.
    QVERIFY(flow->hasHeightForWidth());
    QCOMPARE(flow->heightForWidth(width), height);
}

void tst_FlowLayout::wideItemStaysAloneAtTheLeft()
{
    QWidget host;
    // A 500-wide item in a 300-wide rect is still placed at x 0 on the first row. The next item
    // goes to y 20 + 5 = 25, below it, and does not share the overflowing row.
    auto *flow = new FlowLayout(&host, 0, 5, 5);
    QWidget *wide = box(&host, 500, 20);
    QWidget *next = box(&host, 50, 20);
    flow->addWidget(wide);
    flow->addWidget(next);
    flow->setGeometry(QRect(0, 0, 300, 100));
    QCOMPARE(wide->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(next->geometry().topLeft(), QPoint(0, 25));
}

void tst_FlowLayout::emptyLayout()
{
    QWidget host;
    auto *flow = new FlowLayout(&host, 7, 0, 0);
    // With no items the size is still the margins: 7 on each side gives 14 in both directions.
    QCOMPARE(flow->minimumSize(), QSize(14, 14));
    QCOMPARE(flow->sizeHint(), QSize(14, 14));
    QCOMPARE(flow->heightForWidth(300), 14);
    QCOMPARE(flow->count(), 0);
    QCOMPARE(flow->expandingDirections(), Qt::Orientations());
}

void tst_FlowLayout::minimumSizeIsTheLargestItem()
{
    QWidget host;
    auto *flow = new FlowLayout(&host, 2, 0, 0);
    flow->addWidget(box(&host, 120, 10));
    flow->addWidget(box(&host, 40, 60));
    // The widest item's width and the tallest item's height are taken from different items, plus
    // the margin of 2 on each side.
    QCOMPARE(flow->minimumSize(), QSize(120 + 4, 60 + 4));
    // Margins that differ count as -1 each side, as the device cards' layout has.
    flow->setContentsMargins(5, 0, 0, 0);
    QCOMPARE(flow->minimumSize(), QSize(120 - 2, 60 - 2));
}

void tst_FlowLayout::itemAccessOutsideTheRange()
{
    QWidget host;
    auto *flow = new FlowLayout(&host, 0, 0, 0);
    flow->addWidget(box(&host, 10, 10));
    QVERIFY(!flow->itemAt(-1));
    QVERIFY(!flow->itemAt(1));
    QVERIFY(!flow->takeAt(1));
    QVERIFY(!flow->takeAt(-1));
    QCOMPARE(flow->count(), 1);
    QVERIFY(flow->itemAt(0));
}

void tst_FlowLayout::itemsWithoutWidgetAndStyleSpacing()
{
    QWidget host;
    // Spacer items have no widget, and with the spacings at -1 the exact gap is not fixed here. At
    // width 60 each 50-wide item wraps, so the check asks for at least three rows of 20.
    auto *flow = new FlowLayout(&host, 0, -1, -1);
    flow->addItem(new QSpacerItem(50, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
    flow->addWidget(box(&host, 50, 20));
    flow->addItem(new QSpacerItem(50, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
    QVERIFY(flow->heightForWidth(60) >= 60);
    flow->setGeometry(QRect(0, 0, 400, 100));
    // At 400 wide all three fit on one row; the third item is a spacer, so its place is read from
    // the layout item and not from a widget.
    QCOMPARE(flow->itemAt(2)->geometry().y(), 0);
}

QTEST_MAIN(tst_FlowLayout)
#include "tst_flowLayout.moc"
