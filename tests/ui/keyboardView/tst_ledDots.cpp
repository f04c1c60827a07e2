// The side-LED and mouse-LED dots: how they paint and what they keep.

#include "tests/common/paintCounter.h"
#include "ui/mainwidget/devicePage/keyboardView/mouseLightButtonCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"

#include <QtTest>

class tst_LedDots : public QObject
{
    Q_OBJECT
private slots:
    void sideDot_data();
    void sideDot();
    void mouseDot();
    void mouseDotRepaintsOnlyForANewColour();
};


void tst_LedDots::sideDot_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("rounded");
    QTest::addColumn<QPoint>("lit");   // a point that shows the colour
    QTest::addColumn<QPoint>("dark");  // a point that stays (nearly) transparent
    QTest::newRow("horizontal") << QSize(40, 6) << false << QPoint(20, 3) << QPoint(0, 3);
    QTest::newRow("horizontal capsule") << QSize(40, 6) << true << QPoint(20, 3) << QPoint(0, 0);
    QTest::newRow("vertical") << QSize(6, 40) << false << QPoint(3, 20) << QPoint(3, 0);
    QTest::newRow("square") << QSize(10, 10) << false << QPoint(-1, -1) << QPoint(5, 5);
}

void tst_LedDots::sideDot()
{
    QFETCH(QSize, size);
    QFETCH(bool, rounded);
    QFETCH(QPoint, lit);
    QFETCH(QPoint, dark);
    sideLightButtonCustom dot;
    QCOMPARE(dot.getColor(), QColor(0, 0, 0, 128));
    dot.setButtonSize(size.width(), size.height());
    dot.setIndexAndStatus(7, 1);
    dot.setRounded(rounded);
    dot.setPosition(3, 4);
    QCOMPARE(dot.size(), size);
    QCOMPARE(dot.getValidStatus(), 1);
    QCOMPARE(dot.getIndex(), 7);
    QCOMPARE(dot.getPosition(), QPoint(3, 4));
    dot.setColor(QColor(255, 0, 0));
    const QImage image = dot.grab().toImage();
    if (lit.x() >= 0) {
        const QColor c = image.pixelColor(lit);
        QVERIFY(c.alpha() > 200 && c.red() > 200);
    }
    QVERIFY(image.pixelColor(dark).alpha() < 20); // the glow fades out towards the ends
}

void tst_LedDots::mouseDot()
{
    mouseLightButtonCustom dot;
    QCOMPARE(dot.size(), QSize(10, 10));
    QCOMPARE(dot.getColor(), QColor(0, 255, 0, 200));
    QVERIFY(qAbs(dot.windowOpacity() - 0.5) < 0.01);
    dot.setButtonPos(294, 149);
    QCOMPARE(dot.pos(), QPoint(0, 0)); // the position is only stored
    QCOMPARE(dot.getButtonPos(), QPoint(294, 149));
    dot.setLedInfo(3, 1);
    QCOMPARE(dot.getIndex(), 3);
    QCOMPARE(dot.getValidStatus(), 1);
    dot.setColor(QColor(0, 0, 255));
    const QImage image = dot.grab().toImage();
    const QColor centre = image.pixelColor(5, 5);
    QVERIFY(centre.blue() > 200 && centre.alpha() > 200);
    // The glow fades over the full width, so the edge is still about half coloured.
    const QColor edge = image.pixelColor(0, 5);
    QVERIFY(edge.alpha() > 60 && edge.alpha() < 200);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0); // outside the ellipse

    mouseLightButtonCustom absent;
    absent.setButtonSize(0, 0);
    absent.grab(); // a 0 by 0 dot paints nothing and does not fail
    QCOMPARE(absent.size(), QSize(0, 0));
}

void tst_LedDots::mouseDotRepaintsOnlyForANewColour()
{
    // The mouse engine gives all 18 dots their colour every 30 ms; a still
    // ring must not repaint them.
    QWidget host;
    host.resize(100, 100);
    auto *dot = new mouseLightButtonCustom(&host);
    dot->setButtonSize(20, 20);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    PaintCounter counter;
    dot->installEventFilter(&counter);
    dot->setColor(QColor(255, 0, 0));
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(dot->grab().toImage().pixelColor(10, 10).red(), 255);
    counter.paints = 0;
    for (int i = 0; i < 5; ++i)
        dot->setColor(QColor(255, 0, 0));
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    // A new colour shows in the glow.
    dot->setColor(QColor(0, 0, 255));
    QTRY_VERIFY(counter.paints > 0);
    const QColor centre = dot->grab().toImage().pixelColor(10, 10);
    QCOMPARE(centre.red(), 0);
    QVERIFY(centre.blue() > 200);
}

QTEST_MAIN(tst_LedDots)
#include "tst_ledDots.moc"
