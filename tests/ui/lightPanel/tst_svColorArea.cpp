// The colour wheel: disc and ring geometry, the knob table, the screen pick
// and the pick's fallback to the widget's own pixels.

#include "platform/screenPixel.h"
#include "ui/mainwidget/devicePage/lightPanel/SVColorArea.h"
#include "tests/common/environmentSkip.h"

#include <QCursor>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class tst_SVColorArea : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ringPress_data();
    void ringPress();
    void discPressPicksAndResetsKnob();
    void pressesAnnounceButtonState();
    void dragAfterDiscPressDoesNotTurnKnob();
    void dragAfterRingPressFollowsAngle();
    void pickReportsPixelUnderCursor();
    void pickOutsideWindowReportsNothing();
    void hexTextIsZeroPadded();
};

void tst_SVColorArea::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_SVColorArea::ringPress_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("degrees");
    // Ring values run from 25 at the left through 50 at the bottom and 75 at the right to 100 at
    // the top, around the centre (80, 80). The reported degrees are the value times -3.6, so 75
    // gives -270.
    QTest::newRow("bottom") << QPoint(79, 150) << 50 << -180;
    QTest::newRow("right") << QPoint(150, 79) << 75 << -270;
    QTest::newRow("left") << QPoint(8, 79) << 25 << -90;
    QTest::newRow("top") << QPoint(79, 5) << 100 << -360;
    // (80, 20) lies 60 px above the centre and already counts as ring, giving 99 and -359 rather
    // than a colour pick.
    QTest::newRow("distance 60 is the ring") << QPoint(80, 20) << 99 << -359;
}

void tst_SVColorArea::ringPress()
{
    QFETCH(QPoint, pos);
    QFETCH(int, value);
    QFETCH(int, degrees);

    SVColorArea wheel;
    wheel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheel));
    QSignalSpy changed(&wheel, &SVColorArea::svChangedSignal);
    QSignalSpy moving(&wheel, &SVColorArea::sigMoveingStatus);

    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(int(wheel.rotateValue()), value);
    // The status is waited for with QTRY rather than read at once, so the check still holds if it
    // is emitted after the press returns.
    QTRY_VERIFY(!moving.isEmpty());
    QCOMPARE(moving.last().at(0).toInt(), value);
    QCOMPARE(moving.last().at(1).toInt(), degrees);
    QCOMPARE(changed.count(), 0);   // the ring picks no colour
    QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, pos);
}

void tst_SVColorArea::discPressPicksAndResetsKnob()
{
    SVColorArea wheel;
    wheel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheel));
    // A ring press first turns the knob to 50, so that the reset by the disc press below can be
    // seen.
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(79, 150));
    QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(79, 150));
    QCOMPARE(int(wheel.rotateValue()), 50);

    QSignalSpy changed(&wheel, &SVColorArea::svChangedSignal);
    QSignalSpy moving(&wheel, &SVColorArea::sigMoveingStatus);
    // The pick reads the pixel under the real cursor, so the cursor is put on the press point.
    QCursor::setPos(wheel.mapToGlobal(QPoint(100, 60)));
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
    QCOMPARE(changed.count(), 1);
    // One disc press gives exactly one svChangedSignal, here carrying 0, 100 and 195 for this
    // point.
    QCOMPARE(changed.at(0), (QList<QVariant>{0, 100, 195}));
    QCOMPARE(wheel.rotateValue(), 0.0);
    // A disc press sets the knob back to 0 and reports the status 0, 0.
    QTRY_VERIFY(!moving.isEmpty() && moving.last() == (QList<QVariant>{0, 0}));

    // (80, 21) is still inside the disc (distance 59).
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 21));
    // At 59 px from the centre the press is still disc, so the count reaches 2; at 60 it would
    // turn the knob instead.
    QCOMPARE(changed.count(), 2);
}

void tst_SVColorArea::pressesAnnounceButtonState()
{
    SVColorArea wheel;
    QSignalSpy press(&wheel, &SVColorArea::sigMouseIsPress);
    // The widget is never shown and the button is the right one, yet the press announces true and
    // the release false, in that order.
    QTest::mousePress(&wheel, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&wheel, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(press.count(), 2);
    QCOMPARE(press.at(0).at(0).toBool(), true);
    QCOMPARE(press.at(1).at(0).toBool(), false);
}

void tst_SVColorArea::dragAfterDiscPressDoesNotTurnKnob()
{
    SVColorArea wheel;
    // (80, 80) is the centre and so in the disc; a drag that starts there leaves the knob at 0
    // even when it reaches the ring's bottom point.
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
    QMouseEvent move(QEvent::MouseMove, QPointF(79, 150), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&wheel, &move);
    QCOMPARE(wheel.rotateValue(), 0.0);
}

void tst_SVColorArea::dragAfterRingPressFollowsAngle()
{
    SVColorArea wheel;
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(79, 150));
    // Into the disc: the knob still follows the angle.
    QMouseEvent move(QEvent::MouseMove, QPointF(110, 79), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&wheel, &move);
    // (110, 79) lies right of the centre, so the value becomes 75, the same as the ring's right
    // point.
    QCOMPARE(int(wheel.rotateValue()), 75);
}

void tst_SVColorArea::pickReportsPixelUnderCursor()
{
    // Without a readable screen the pick reads the window's own pixels, so a
    // known pixel of the wheel comes back exactly.
    SVColorArea wheel;
    wheel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheel));
    const QPoint at(100, 60);
    // The expected colour comes from the widget's own rendering, taken before the cursor is moved.
    const QColor expected = wheel.grab().toImage().pixelColor(at);
    QCursor::setPos(wheel.mapToGlobal(at));
    // Some platforms ignore QCursor::setPos, so the position is read back before the test relies
    // on it.
    if (QCursor::pos() != wheel.mapToGlobal(at))
        SKIP_FOR_ENVIRONMENT("the platform does not let the test place the cursor");
    // With a readable screen the pick would see whatever is really drawn there, which the test
    // cannot predict.
    if (ScreenPixel::canGrabScreen())
        SKIP_FOR_ENVIRONMENT("reads the real screen on this platform");

    QSignalSpy rgb(&wheel, &SVColorArea::sigGetRGB);
    QSignalSpy hex(&wheel, &SVColorArea::sigGetHexRGB);
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(rgb.count(), 1);
    QCOMPARE(rgb.at(0), (QList<QVariant>{expected.red(), expected.green(), expected.blue()}));
    QCOMPARE(hex.count(), 1);
    // The hex text is the #RRGGBB name in upper case.
    QCOMPARE(hex.at(0).at(0).toString(), expected.name().toUpper());
}

void tst_SVColorArea::pickOutsideWindowReportsNothing()
{
    if (ScreenPixel::canGrabScreen())
        SKIP_FOR_ENVIRONMENT("reads the real screen on this platform");
    SVColorArea wheel;
    wheel.move(0, 0);
    wheel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheel));
    // (400, 400) lies outside the wheel's window, so with no screen to read there is no pixel to
    // report and print2 emits nothing.
    QCursor::setPos(wheel.mapToGlobal(QPoint(400, 400)));
    QSignalSpy rgb(&wheel, &SVColorArea::sigGetRGB);
    wheel.print2();
    QCOMPARE(rgb.count(), 0);
}

void tst_SVColorArea::hexTextIsZeroPadded()
{
    // A plain window of a known colour under the cursor.
    QWidget patch;
    // Auto fill makes the patch paint its palette colour, which then shows through the wheel's
    // transparent corner.
    patch.setAutoFillBackground(true);
    QPalette pal = patch.palette();
    pal.setColor(QPalette::Window, QColor(0, 15, 255));
    patch.setPalette(pal);
    patch.resize(200, 200);
    SVColorArea *wheel = new SVColorArea(&patch);
    wheel->move(20, 20);
    patch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&patch));
    if (ScreenPixel::canGrabScreen())
        SKIP_FOR_ENVIRONMENT("reads the real screen on this platform");
    // The corner of the wheel is transparent: the patch's colour shows there.
    QCursor::setPos(wheel->mapToGlobal(QPoint(1, 1)));
    QSignalSpy rgb(wheel, &SVColorArea::sigGetRGB);
    QSignalSpy hex(wheel, &SVColorArea::sigGetHexRGB);
    wheel->print2();
    QCOMPARE(rgb.count(), 1);
    QCOMPARE(rgb.at(0), (QList<QVariant>{0, 15, 255}));
    // Green 15 is written as two digits, 0F, giving #000FFF.
    QCOMPARE(hex.at(0).at(0).toString(), QStringLiteral("#000FFF"));
}

TEST_MAIN_TELLING_SKIPS(tst_SVColorArea)
#include "tst_svColorArea.moc"
