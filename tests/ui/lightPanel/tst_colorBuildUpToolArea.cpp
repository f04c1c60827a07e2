// The gradient editor and its preview strip.

#include "ui/mainwidget/devicePage/lightPanel/ColorBuildUpToolArea.h"
#include "ui/mainwidget/devicePage/lightPanel/buildUpColorShowArea.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// Six stops whose second colours are yellow, red, green, blue, magenta and cyan, each with alpha
// 180, while the first colour is the same for all six. handlesFor185Pixels reads the second colour
// back as the reported colour, and index 3 is blue.
QList<colorStopPair> panelStops()
{
    const QColor handle(204, 0, 0, 255);
    QList<colorStopPair> stops;
    for (const QColor &c : {QColor(255, 255, 0, 180), QColor(255, 0, 0, 180), QColor(0, 255, 0, 180),
                            QColor(0, 0, 255, 180), QColor(255, 0, 255, 180), QColor(0, 255, 255, 180)})
        stops << colorStopPair{handle, c};
    return stops;
}

// Sends the move straight to the given widget with the left button held, so x is in that widget's
// own coordinates. y 20 lies inside the handle row, which spans 12 to 31 in handlesFor185Pixels.
void moveTo(QWidget *w, int x)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

} // namespace

class tst_ColorBuildUpToolArea : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Keeps QStandardPaths away from the user's real folders while the editor runs.
        QStandardPaths::setTestModeEnabled(true);
        // QSignalSpy can only keep list arguments whose metatypes are registered; the tests read
        // them back with value<QList<...>>().
        qRegisterMetaType<QList<double>>();
        qRegisterMetaType<QList<QColor>>();
    }
    void handlesFor185Pixels();
    void dragMovesOneStop();
    void dragLimits_data();
    void dragLimits();
    void noDragWithoutHandle();
    void handlesMayPass();
    void secondOrShortStopListIgnored_data();
    void secondOrShortStopListIgnored();
    void previewPaintsGradient();
    void previewRefusesMismatchedLists();
};

void tst_ColorBuildUpToolArea::handlesFor185Pixels()
{
    ColorBuildUpToolArea editor;
    // The handles are 10 pixels wide in a 185-pixel editor, so the six are expected evenly spaced
    // from 0 to 170, a step of 170 / 5 = 34. Each sits at y 12, is 20 high and reports its own
    // stop index.
    editor.setFixedSize(185, 65);
    QSignalSpy spy(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    editor.setColorStops(panelStops(), 6);

    QCOMPARE(editor.handleCount(), 6);
    const int xs[] = {0, 34, 68, 102, 136, 170};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(editor.handle(i)->geometry(), QRect(xs[i], 12, 10, 20));
        QCOMPARE(editor.handle(i)->stopIndex(), i);
    }
    // Setting the stops emits the update exactly once, with positions i / 5 and the six colours in
    // stop order.
    QCOMPARE(spy.count(), 1);
    const QList<double> positions = spy.at(0).at(0).value<QList<double>>();
    const QList<double> expected{0, 0.2, 0.4, 0.6, 0.8, 1};
    QCOMPARE(positions.size(), 6);
    for (int i = 0; i < 6; ++i)
        QVERIFY(qFuzzyCompare(1 + positions[i], 1 + expected[i]));
    const QList<QColor> colours = spy.at(0).at(1).value<QList<QColor>>();
    QCOMPARE(colours.size(), 6);
    QCOMPARE(colours.at(3), QColor(0, 0, 255, 180));
}

void tst_ColorBuildUpToolArea::dragMovesOneStop()
{
    ColorBuildUpToolArea editor;
    editor.setFixedSize(185, 65);
    editor.setColorStops(panelStops(), 6);
    // Shown and exposed, so the press, move and release reach the widgets as they would in use.
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QList<double> before = editor.positions();

    QSignalSpy spy(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    ColorBuildUpSlider *third = editor.handle(2);
    // The press and release go to the handle, while the move goes to the editor, as moveTo sends
    // it.
    QTest::mousePress(third, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    moveTo(&editor, 86);
    QTest::mouseRelease(third, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    // Only the release emits. Stop 2 alone changes, to 86 / 173 (about 0.497) for x 86, and its
    // handle is left at x 86 while the other five stops keep their positions.
    QCOMPARE(spy.count(), 1);
    const QList<double> after = spy.at(0).at(0).value<QList<double>>();
    for (int i = 0; i < 6; ++i) {
        if (i == 2)
            QVERIFY(qAbs(after[i] - 86.0 / 173.0) < 1e-9);
        else
            QCOMPARE(after[i], before[i]);
    }
    QCOMPARE(third->x(), 86);

    // After the release, moves drag nothing.
    moveTo(&editor, 120);
    QCOMPARE(spy.count(), 1);
}

void tst_ColorBuildUpToolArea::dragLimits_data()
{
    QTest::addColumn<int>("x");
    // Each row drags the third handle of an editor that is not shown, and never releases it.
    QTest::newRow("x 0") << 0;
    QTest::newRow("x 173, position 1") << 173;
    QTest::newRow("beyond the bar") << 180;
    QTest::newRow("outside the editor") << 200;
    QTest::newRow("left of the editor") << -5;
}

void tst_ColorBuildUpToolArea::dragLimits()
{
    QFETCH(int, x);
    ColorBuildUpToolArea editor;
    editor.setFixedSize(185, 65);
    editor.setColorStops(panelStops(), 6);
    QSignalSpy spy(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    ColorBuildUpSlider *third = editor.handle(2);
    QTest::mousePress(third, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // In every row, whether inside the bar or outside the editor on either side, the test expects
    // no signal and the third handle still at its starting x of 68.
    moveTo(&editor, x);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(third->x(), 68);
}

void tst_ColorBuildUpToolArea::noDragWithoutHandle()
{
    ColorBuildUpToolArea editor;
    editor.setFixedSize(185, 65);
    editor.setColorStops(panelStops(), 6);
    QSignalSpy spy(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    // The press at y 50 lies below the handle row (12 to 31), so the press, the move and the wheel
    // turn must all leave the stops unchanged.
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(90, 50));
    moveTo(&editor, 100);
    QWheelEvent wheel(QPointF(90, 50), QPointF(90, 50), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&editor, &wheel);
    QCOMPARE(spy.count(), 0);
}

void tst_ColorBuildUpToolArea::handlesMayPass()
{
    ColorBuildUpToolArea editor;
    editor.setFixedSize(185, 65);
    editor.setColorStops(panelStops(), 6);
    QTest::mousePress(editor.handle(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Handle 0 is dragged to x 50, past handle 1 at x 34. Stops are not reordered, so position 0
    // ends above position 1, stop 0 keeps its yellow, and painting the crossed handles still
    // yields an image.
    moveTo(&editor, 50);
    QTest::mouseRelease(editor.handle(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    const QList<double> p = editor.positions();
    QVERIFY(p[0] > p[1]);
    QCOMPARE(editor.colors().at(0), QColor(255, 255, 0, 180));
    QVERIFY(!editor.grab().isNull());
}

void tst_ColorBuildUpToolArea::secondOrShortStopListIgnored_data()
{
    QTest::addColumn<int>("firstCount");
    QTest::addColumn<int>("secondCount");
    QTest::addColumn<int>("handles");
    // A secondCount of -1 means there is no second call. A second list after the first is ignored,
    // counts of 0 or 1 give no handles, and a count of 9 over the six-stop list is held to six.
    QTest::newRow("second call") << 6 << 6 << 6;
    QTest::newRow("one stop") << 1 << -1 << 0;
    QTest::newRow("no stops") << 0 << -1 << 0;
    QTest::newRow("count beyond the list") << 9 << -1 << 6;
}

void tst_ColorBuildUpToolArea::secondOrShortStopListIgnored()
{
    QFETCH(int, firstCount);
    QFETCH(int, secondCount);
    QFETCH(int, handles);
    ColorBuildUpToolArea editor;
    editor.setFixedSize(185, 65);
    QSignalSpy spy(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    editor.setColorStops(panelStops(), firstCount);
    if (secondCount >= 0)
        editor.setColorStops(panelStops(), secondCount);
    QCOMPARE(editor.handleCount(), handles);
    QCOMPARE(editor.positions().size(), handles);
    QCOMPARE(editor.colors().size(), handles);
    // The update is emitted once when stops are accepted and never otherwise.
    QCOMPARE(spy.count(), handles ? 1 : 0);
}

void tst_ColorBuildUpToolArea::previewPaintsGradient()
{
    buildUpColorShowArea preview;
    preview.resize(200, 10);
    QImage empty = preview.grab().toImage();
    QCOMPARE(empty.pixelColor(100, 5).alpha(), 0);   // nothing before the first stops

    // Red at 0 and blue at 1 are expected to span the strip from edge to edge; each edge pixel may
    // differ by up to 10 levels from a pure colour.
    preview.setColorStops({0.0, 1.0}, {QColor(255, 0, 0), QColor(0, 0, 255)});
    const QImage img = preview.grab().toImage();
    const QColor left = img.pixelColor(0, 5);
    const QColor right = img.pixelColor(199, 5);
    QVERIFY(left.red() > 245 && left.blue() < 10);
    QVERIFY(right.blue() > 245 && right.red() < 10);
}

void tst_ColorBuildUpToolArea::previewRefusesMismatchedLists()
{
    buildUpColorShowArea preview;
    preview.setColorStops({0.0, 1.0}, {QColor(Qt::red), QColor(Qt::blue)});
    // Three positions with one colour are refused, and the two earlier stops stay.
    preview.setColorStops({0.0, 0.5, 1.0}, {QColor(Qt::green)});
    QCOMPARE(preview.positions().size(), 2);
    QCOMPARE(preview.colors().size(), 2);
}

QTEST_MAIN(tst_ColorBuildUpToolArea)
#include "tst_colorBuildUpToolArea.moc"
