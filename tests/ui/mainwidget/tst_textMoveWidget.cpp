// The scrolling label: the three ways of moving, where each one turns or
// starts over, and standing still under the mouse.

#include "ui/mainwidget/TextMoveWidget.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

namespace {

// A marquee driven by hand: its own timer is stopped.
struct Marquee
{
    // Declared before the label pointer, so the widget exists when the constructor looks up its
    // children.
    TextMoveWidget w;
    QLabel *label = nullptr;
    explicit Marquee(int width)
    {
        w.resize(width, 30);
        // With the widget's timer stopped, the position changes only on explicit updatePos calls,
        // so each loop below runs a known number of steps.
        w.findChild<QTimer *>()->stop();
        label = w.findChild<QLabel *>();
    }
    // Text width is measured with the widget's font metrics, not the label's, and is compared
    // against the widget's own width.
    int textWidth(const QString &t) const { return w.fontMetrics().horizontalAdvance(t); }
};

} // namespace

class tst_TextMoveWidget : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void narrowTextBouncesBetweenTheEdges();
    void wideTextSwingsBetweenItsEnds_data();
    void wideTextSwingsBetweenItsEnds();
    void runsThroughAndStartsOver_data();
    void runsThroughAndStartsOver();
    void hoverStopFreezesAndUnderlines();
    void intervalReachesTheTimer();
    void textFontIsBold();
};

void tst_TextMoveWidget::defaults()
{
    TextMoveWidget w;
    QTimer *timer = w.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    // A fresh widget is already moving: its timer is running at a 20 ms interval before any setter
    // is called.
    QCOMPARE(timer->interval(), 20);
    QCOMPARE(w.text(), QStringLiteral("0123456789"));
    QVERIFY(w.autoFillBackground());
}

void tst_TextMoveWidget::narrowTextBouncesBetweenTheEdges()
{
    Marquee m(200);
    const QString text = QStringLiteral("abc");
    m.w.setText(text);
    const int t = m.textWidth(text);
    QVERIFY(t < 150);
    m.w.updatePos();
    QCOMPARE(m.w.textPosition().x(), 2);
    QCOMPARE(m.label->x(), 2);
    // The tracking starts as if the text had just moved right to x = 2, matching the position
    // checked after the first update.
    int maxX = 0, minX = 1000, turns = 0, last = 2, dir = 1;
    for (int i = 0; i < 1000; ++i) {
        m.w.updatePos();
        const int x = m.w.textPosition().x();
        // An unchanged x counts as a leftward move, so a pause at an edge also counts as a turn.
        const int d = x > last ? 1 : -1;
        if (d != dir)
            ++turns;
        dir = d;
        last = x;
        maxX = qMax(maxX, x);
        minX = qMin(minX, x);
    }
    QVERIFY(turns >= 4);
    // The text's right end passes the 200 px edge before it turns, but by no more than 4 px.
    QVERIFY(maxX + t <= 200 + 2 + 2);
    QVERIFY(maxX + t > 200);
    // On the left the text turns at 0 or up to 2 px past the edge.
    QVERIFY(minX >= -2 && minX <= 0);
}

void tst_TextMoveWidget::wideTextSwingsBetweenItsEnds_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("step 2") << 2;
    // An odd step does not divide the distance between the ends evenly, so this row checks that
    // the turns still stay within one step of each margin.
    QTest::newRow("odd step 3") << 3;
}

void tst_TextMoveWidget::wideTextSwingsBetweenItsEnds()
{
    QFETCH(int, step);
    Marquee m(100);
    const QString text = QStringLiteral("A firmware note that is much wider than the widget");
    m.w.setStep(step);
    m.w.setText(text);
    const int t = m.textWidth(text);
    QVERIFY(t > 100);
    int maxX = -10000, minX = 10000;
    for (int i = 0; i < 2000; ++i) {
        m.w.updatePos();
        maxX = qMax(maxX, m.w.textPosition().x());
        minX = qMin(minX, m.w.textPosition().x());
    }
    // The start comes at most 10 px (plus one step) from the left edge, the
    // end at least 10 px from the right edge, and both ends are reached.
    QVERIFY(maxX >= 10 && maxX < 10 + step);
    // For example, with t = 300 and step 3, minX must lie in (-213, -210].
    QVERIFY(minX <= 100 - t - 10 && minX > 100 - t - 10 - step);
}

void tst_TextMoveWidget::runsThroughAndStartsOver_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("left to right") << int(TextMoveWidget::MoveStyle_LeftToRight);
    QTest::newRow("right to left") << int(TextMoveWidget::MoveStyle_RightToLeft);
}

void tst_TextMoveWidget::runsThroughAndStartsOver()
{
    QFETCH(int, style);
    Marquee m(200);
    const QString text = QStringLiteral("upgrade");
    const int t = m.textWidth(text);
    m.w.setMoveStyle(TextMoveWidget::MoveStyle(style));
    m.w.setText(text);
    const bool rightward = style == TextMoveWidget::MoveStyle_LeftToRight;
    // Starts just outside the edge it enters from.
    if (rightward)
        QCOMPARE(m.w.textPosition().x(), -m.label->width());
    else
        QCOMPARE(m.w.textPosition().x(), 200);
    int restarts = 0;
    int last = m.w.textPosition().x();
    for (int i = 0; i < 400; ++i) {
        m.w.updatePos();
        const int x = m.w.textPosition().x();
        // A move against the direction of travel can only be the jump back to the start.
        if (rightward ? x < last : x > last) {
            ++restarts;
            // After a restart the text sits one step of 2 px inside its entry edge: for t = 50
            // moving right, x is -48.
            QCOMPARE(x, rightward ? -t + 2 : 200 - 2);
        }
        // No position goes past either edge by more than 2 px, where the left edge is taken at the
        // larger of the text width and the label width.
        QVERIFY(x >= -qMax(t, m.label->width()) - 2 && x <= 200 + 2);
        last = x;
    }
    QVERIFY(restarts >= 2);
}

void tst_TextMoveWidget::hoverStopFreezesAndUnderlines()
{
    Marquee m(200);
    m.w.setText(QStringLiteral("abc"));
    m.w.setMouseHoverStop(true);
    m.w.updatePos();
    const int x = m.w.textPosition().x();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&m.w, &enter);
    for (int i = 0; i < 5; ++i)
        m.w.updatePos();
    // While the mouse is over the widget, the five updates leave the text where it was.
    QCOMPARE(m.w.textPosition().x(), x);
    QVERIFY(m.label->font().underline());
    QCOMPARE(m.w.cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&m.w, &leave);
    QVERIFY(!m.label->font().underline());
    m.w.updatePos();
    // After the mouse leaves, a single update moves the text right again by the 2 px step.
    QCOMPARE(m.w.textPosition().x(), x + 2);
}

void tst_TextMoveWidget::intervalReachesTheTimer()
{
    TextMoveWidget w;
    w.setInterval(100);
    // The interval set on the widget is passed straight to its child timer.
    QCOMPARE(w.findChild<QTimer *>()->interval(), 100);
}

void tst_TextMoveWidget::textFontIsBold()
{
    TextMoveWidget w;
    w.setTextFont(QStringLiteral("DejaVu Sans"), 10);
    QLabel *label = w.findChild<QLabel *>();
    // The label's style is applied before its font is read, so the bold weight comes through.
    label->ensurePolished();
    QCOMPARE(label->font().weight(), int(QFont::Bold));
    QCOMPARE(label->font().pointSize(), 10);
    QCOMPARE(w.font().family(), QStringLiteral("DejaVu Sans"));
}

QTEST_MAIN(tst_TextMoveWidget)
#include "tst_textMoveWidget.moc"
