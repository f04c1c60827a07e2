// The labelled slider: ticks, range, value changes and theme colours.

#include "ui/mainwidget/devicePage/lightPanel/SliderToolArea.h"

#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>

class tst_SliderToolArea : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ticks_data();
    void ticks();
    void valueIsKeptInRange();
    void sameValueEmitsNothing();
    void layoutAndTexts();
    void themeColoursReachStyleSheet();
};

void tst_SliderToolArea::initTestCase()
{
    // Test mode points QStandardPaths at test-only locations, so widgets that read or write
    // settings leave the user's own files alone.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_SliderToolArea::ticks_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("maxNum");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<int>("sliderMax");
    // With width 165 the ticks run from 10 to 154, 11 px short of the right edge, and max 4 splits
    // that span into four steps of 36, giving five ticks. A max of 0 or below collapses to the two
    // end ticks, yet the slider maximum still takes the value as given, even -3.
    QTest::newRow("panel slider, 4") << 165 << 4 << QList<int>{10, 46, 82, 118, 154} << 4;
    QTest::newRow("max 0 before the device reports") << 165 << 0 << QList<int>{10, 154} << 0;
    QTest::newRow("negative max") << 165 << -3 << QList<int>{10, 154} << -3;
    // Width 100 moves the far tick to 89, again 11 px in from the edge.
    QTest::newRow("max 1") << 100 << 1 << QList<int>{10, 89} << 1;
}

void tst_SliderToolArea::ticks()
{
    QFETCH(int, width);
    QFETCH(int, maxNum);
    QFETCH(QList<int>, ticks);
    QFETCH(int, sliderMax);
    SliderToolArea slider;
    slider.setFixedSize(width, 55);
    slider.setMaxNum(maxNum);
    QCOMPARE(slider.tickPositions(), ticks);
    QCOMPARE(slider.slider()->maximum(), sliderMax);
    // Painting with any of them must not fail.
    QVERIFY(!slider.grab().isNull());
}

void tst_SliderToolArea::valueIsKeptInRange()
{
    SliderToolArea slider;
    slider.setMaxNum(4);
    QSignalSpy spy(&slider, &SliderToolArea::sigValueChanged);
    // 9 is above the maximum of 4, so the stored value is clamped to 4 and the single emission
    // carries 4, not 9.
    slider.setValue(9);
    QCOMPARE(slider.value(), 4);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 4);
    // Negative input clamps to the bottom of the range, 0.
    slider.setValue(-1);
    QCOMPARE(slider.value(), 0);
}

void tst_SliderToolArea::sameValueEmitsNothing()
{
    SliderToolArea slider;
    slider.setMaxNum(4);
    slider.setValue(3);
    // The spy is made after the first setValue(3), so it counts only the repeat.
    QSignalSpy spy(&slider, &SliderToolArea::sigValueChanged);
    slider.setValue(3);
    QCOMPARE(spy.count(), 0);
}

void tst_SliderToolArea::layoutAndTexts()
{
    SliderToolArea slider;
    slider.setFixedSize(165, 55);
    slider.setTexts(QStringLiteral("Speed"), QStringLiteral("Slow"), QStringLiteral("Fast"));
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    // Once the window is exposed the layout has run: the slider spans the full 165 px width,
    // starts 20 px down and is 30 px high.
    QCOMPARE(slider.slider()->geometry(), QRect(0, 20, 165, 30));
    QCOMPARE(slider.title(), QStringLiteral("Speed"));
    QCOMPARE(slider.lowText(), QStringLiteral("Slow"));
    QCOMPARE(slider.highText(), QStringLiteral("Fast"));
}

void tst_SliderToolArea::themeColoursReachStyleSheet()
{
    SliderToolArea slider;
    // Only the two rgb strings and the handle image are checked; the first string becomes the
    // add-page colour and the second the sub-page colour.
    slider.setThemeColors(1, 2, 3, QStringLiteral("10,20,30"), QStringLiteral("40,50,60"), QStringLiteral("Sans"));
    const QString css = slider.slider()->styleSheet();
    QVERIFY(css.contains(QStringLiteral("add-page:horizontal{background-color:rgb(10,20,30)")));
    QVERIFY(css.contains(QStringLiteral("sub-page:horizontal{background-color:rgb(40,50,60)")));
    QVERIFY(css.contains(QStringLiteral(":/images/deviceLed/sliderDef.png")));
}

QTEST_MAIN(tst_SliderToolArea)
#include "tst_sliderToolArea.moc"
