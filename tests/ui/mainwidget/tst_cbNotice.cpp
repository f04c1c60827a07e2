// The toast: size and place of a notice, its opacity over time, restarts, and
// which presses reach the owner.

#include "core/appPaths.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/noticePlacement.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Drives the toast only through its public calls and checks its size, placement, fade and which
// presses get through. The helpers reach the opacity effect the toast installs as its graphics
// effect, and the QPropertyAnimation child that runs the fade. Timing tests show a notice first,
// then set the animation's clock with setCurrentTime instead of waiting in real time.
// PressRecorder acts as the owner and counts the presses that pass through the toast.
// noticePlacement::textRects supplies the owner's text rectangles, which the toast must keep clear
// of.
class PressRecorder : public QWidget
{
public:
    int presses = 0;
protected:
    // Accepting the press keeps it from travelling further up to this widget's own parent.
    void mousePressEvent(QMouseEvent *e) override { ++presses; e->accept(); }
};

qreal opacityOf(CbNotice &n)
{
    // Relies on the toast's graphics effect being a QGraphicsOpacityEffect.
    return static_cast<QGraphicsOpacityEffect *>(n.graphicsEffect())->opacity();
}

QPropertyAnimation *animationOf(CbNotice &n)
{
    // findChild returns the first match, so the tests rely on the toast owning a single animation.
    return n.findChild<QPropertyAnimation *>();
}

} // namespace

class tst_CbNotice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void centreFollowsTheParent();
    void sizeAndPlace_data();
    void sizeAndPlace();
    void showNoticeAtNullPointUsesTheStoredCentre();
    void opacityOverTime_data();
    void opacityOverTime();
    void finishesHidden();
    void newNoticeDuringFadeRestarts();
    void showNoticeAgainMeasuresWithTheCurrentFont();
    void pressNearTheLeftEdgeStaysWithTheToast_data();
    void pressNearTheLeftEdgeStaysWithTheToast();
    void coversNoTextOfTheOwner_data();
    void coversNoTextOfTheOwner();
    void twoToastsAtOnceDoNotOverlap();
    void longTextIsBrokenIntoLinesInsideTheOwner();
};

void tst_CbNotice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
}

void tst_CbNotice::centreFollowsTheParent()
{
    QWidget parent;
    parent.setGeometry(100, 50, 600, 300);
    CbNotice notice(&parent);
    // The centre is the parent's centre in the parent's own coordinates: x 100 + 600 / 2 = 400, y
    // 50 + 300 / 2 = 200.
    QCOMPARE(notice.noticeCenter(), QPoint(100 + 300, 200));
    // Constructing the toast does not show it.
    QVERIFY(notice.isHidden());
}

void tst_CbNotice::sizeAndPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("short") << QStringLiteral("Operate successful");
    QTest::newRow("long") << QStringLiteral("Please select save directory first, then try once more");
}

void tst_CbNotice::sizeAndPlace()
{
    QFETCH(QString, text);
    QWidget parent;
    parent.resize(800, 600);
    CbNotice notice(&parent);
    notice.showNotice(text);
    // Width is the text's advance plus 36, and height is always 40. The empty row therefore gives
    // a 36 by 40 toast.
    const int w = notice.fontMetrics().horizontalAdvance(text) + 36;
    QCOMPARE(notice.size(), QSize(w, 40));
    // The toast is centred on noticeCenter, e.g. a 136-wide toast sits 68 left of it and 20 above
    // it.
    QCOMPARE(notice.pos(), notice.noticeCenter() - QPoint(w / 2, 20));
    // The parent is never shown here, so isVisible may be false. isHidden still shows that the
    // toast was shown.
    QVERIFY(notice.isVisible() || !parent.isVisible());
    QVERIFY(!notice.isHidden());
}

void tst_CbNotice::showNoticeAtNullPointUsesTheStoredCentre()
{
    QWidget parent;
    parent.resize(800, 600);
    CbNotice notice(&parent);
    // A (0, 0) point falls back to the stored centre. The next call, with a real point, centres
    // the toast on that point instead.
    notice.showNoticeAt(QStringLiteral("x"), QPoint(0, 0));
    QCOMPARE(notice.pos(), notice.noticeCenter() - QPoint(notice.width() / 2, 20));
    notice.showNoticeAt(QStringLiteral("x"), QPoint(300, 100));
    QCOMPARE(notice.pos(), QPoint(300 - notice.width() / 2, 100 - 20));
}

void tst_CbNotice::opacityOverTime_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<qreal>("opacity");
    // Full opacity for the first 1300 ms, then a straight fade over the last 1000 ms. At 1800 ms
    // the fade is 500 ms in, giving 0.5; at 2200 ms it gives 0.1.
    QTest::newRow("start") << 0 << 1.0;
    QTest::newRow("holding") << 1000 << 1.0;
    QTest::newRow("end of hold") << 1300 << 1.0;
    QTest::newRow("half faded") << 1800 << 0.5;
    QTest::newRow("nearly gone") << 2200 << 0.1;
}

void tst_CbNotice::opacityOverTime()
{
    QFETCH(int, ms);
    QFETCH(qreal, opacity);
    QWidget parent;
    CbNotice notice(&parent);
    notice.showNotice(QStringLiteral("Operate successful"));
    QPropertyAnimation *anim = animationOf(notice);
    QVERIFY(anim);
    QCOMPARE(anim->duration(), 2300);
    anim->setCurrentTime(ms);
    // Opacity is a floating value, so it is compared within 0.01.
    QVERIFY(qAbs(opacityOf(notice) - opacity) < 0.01);
}

void tst_CbNotice::finishesHidden()
{
    QWidget parent;
    CbNotice notice(&parent);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("done"));
    // Setting the clock to the full 2300 ms ends the animation straight away. The finish signal
    // and the hide therefore happen without an event loop.
    animationOf(notice)->setCurrentTime(2300);
    QCOMPARE(finished.count(), 1);
    QVERIFY(notice.isHidden());
}

void tst_CbNotice::newNoticeDuringFadeRestarts()
{
    QWidget parent;
    parent.resize(800, 600);
    CbNotice notice(&parent);
    notice.showNotice(QStringLiteral("first"));
    animationOf(notice)->setCurrentTime(1800);
    QVERIFY(opacityOf(notice) < 0.6);
    const QString second = QStringLiteral("a second, much longer notice");
    // A new notice partway through the fade must reset the clock to 0, opacity to full, and the
    // width to the new text.
    notice.showNotice(second);
    QCOMPARE(opacityOf(notice), 1.0);
    QCOMPARE(animationOf(notice)->currentTime(), 0);
    QCOMPARE(notice.width(), notice.fontMetrics().horizontalAdvance(second) + 36);
}

void tst_CbNotice::showNoticeAgainMeasuresWithTheCurrentFont()
{
    QWidget parent;
    parent.resize(800, 600);
    CbNotice notice(&parent);
    const QString text = QStringLiteral("Operate successful");
    notice.showNotice(text);
    const int before = notice.width();
    notice.setFontPixelSize(40);
    // showNoticeAgain measures the last text again with the 40-pixel font, so the width grows past
    // the first one.
    notice.showNoticeAgain();
    QCOMPARE(notice.width(), notice.fontMetrics().horizontalAdvance(text) + 36);
    QVERIFY(notice.width() > before);
}

void tst_CbNotice::pressNearTheLeftEdgeStaysWithTheToast_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("parentPresses");
    // The row names mark x 5 as the band's last pixel. Presses at x 3 and 5 stay with the toast,
    // while x 20 passes to the owner. The toast hides on every press.
    QTest::newRow("x 3, inside the edge band") << 3 << 0;
    QTest::newRow("x 5, last pixel of the band") << 5 << 0;
    QTest::newRow("x 20") << 20 << 1;
}

void tst_CbNotice::pressNearTheLeftEdgeStaysWithTheToast()
{
    QFETCH(int, x);
    QFETCH(int, parentPresses);
    PressRecorder parent;
    parent.resize(800, 600);
    CbNotice notice(&parent);
    notice.showNotice(QStringLiteral("Operate successful"));
    // The press is sent to the toast in its own coordinates; y 10 lies inside its 40-pixel height.
    QTest::mousePress(&notice, Qt::LeftButton, {}, QPoint(x, 10));
    QVERIFY(notice.isHidden());
    QCOMPARE(parent.presses, parentPresses);
}

// A page with a text where its toast would like to be: the toast goes
// beside it, where it covers nothing, and stays within the page.
void tst_CbNotice::coversNoTextOfTheOwner_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::newRow("label in the middle") << "label" << Qt::Alignment(Qt::AlignCenter);
    QTest::newRow("wide label, text at its left") << "wide label" << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("check box") << "check box" << Qt::Alignment();
    QTest::newRow("button") << "button" << Qt::Alignment();
}

void tst_CbNotice::coversNoTextOfTheOwner()
{
    QFETCH(QString, kind);
    QFETCH(Qt::Alignment, alignment);
    QWidget page;
    page.resize(800, 600);
    CbNotice notice(&page);
    const QPoint centre = notice.noticeCenter();
    QWidget *text = nullptr;
    // Both the label and wide label rows take this branch; they differ only in alignment and
    // geometry.
    if (kind.endsWith(QLatin1String("label"))) {
        auto *label = new QLabel(QStringLiteral("Record is empty"), &page);
        label->setAlignment(alignment);
        text = label;
    } else if (kind == QLatin1String("check box")) {
        text = new QCheckBox(QStringLiteral("Start with the system"), &page);
    } else {
        text = new QPushButton(QStringLiteral("APP mode"), &page);
    }
    text->adjustSize();
    if (kind == QLatin1String("wide label"))
        text->setGeometry(0, centre.y() - 15, 800, 30);
    else
        text->move(centre - QPoint(text->width() / 2, text->height() / 2));
    page.show();
    // The page is shown and exposed so that placement and grab work on real geometry.
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    notice.showNotice(QStringLiteral("Add macro successful"));
    // textRects lists the owner's text rectangles, leaving out the toasts passed in. Exactly one
    // is expected: the widget added above.
    const QList<QRect> texts = noticePlacement::textRects(&page, {&notice});
    QCOMPARE(texts.size(), 1);
    QVERIFY2(!notice.geometry().intersects(texts.first()),
             qPrintable(QStringLiteral("toast %1,%2 %3x%4 over the text at %5,%6 %7x%8")
                            .arg(notice.x()).arg(notice.y()).arg(notice.width()).arg(notice.height())
                            .arg(texts.first().x()).arg(texts.first().y()).arg(texts.first().width()).arg(texts.first().height())));
    QVERIFY(page.rect().contains(notice.geometry()));
    // Near its place, not pushed to a far corner.
    QVERIFY2((notice.geometry().center() - centre).manhattanLength() < 120,
             qPrintable(QStringLiteral("%1,%2").arg(notice.geometry().center().x()).arg(notice.geometry().center().y())));
    // What the user sees: the text's pixels are the same with the toast up.
    QImage shot = page.grab().toImage();
    notice.hide();
    QImage without = page.grab().toImage();
    const QRect r = texts.first();
    // Only the text's rectangle is compared between the two grabs, so any toast pixel over the
    // text would fail the test.
    QCOMPARE(shot.copy(r), without.copy(r));
}

// Two owners' toasts shown at once in one window: the second keeps clear
// of the first.
void tst_CbNotice::twoToastsAtOnceDoNotOverlap()
{
    QWidget window;
    window.resize(800, 600);
    auto *left = new QWidget(&window);
    left->setGeometry(0, 0, 800, 600);
    auto *over = new QWidget(&window);
    // Both owners fill the whole window, so both toasts start from the same centre and the second
    // must move clear of the first.
    over->setGeometry(0, 0, 800, 600);
    CbNotice first(left);
    CbNotice second(over);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    first.showNotice(QStringLiteral("Add macro successful"));
    second.showNotice(QStringLiteral("Record is empty"));
    QVERIFY(first.isVisible() && second.isVisible());
    QVERIFY(!first.geometry().intersects(second.geometry()));
    // And a second notice of the same owner in its place again (no drift).
    const QPoint firstPlace = first.pos();
    // Showing the first owner's notice again, while the second toast is still up, must give the
    // same position as before.
    first.showNotice(QStringLiteral("Add macro successful"));
    QCOMPARE(first.pos(), firstPlace);
}

// A text wider than the owner is broken into lines; the toast grows in
// height and stays inside the owner, every line shown.
void tst_CbNotice::longTextIsBrokenIntoLinesInsideTheOwner()
{
    QWidget page;
    page.resize(400, 300);
    CbNotice notice(&page);
    const QString text = QStringLiteral("Diese Sprache kann nicht geladen werden: ihre Übersetzungsdatei fehlt oder ist beschädigt");
    // The text alone is wider than the 400-pixel page, so it has to be wrapped.
    QVERIFY(notice.fontMetrics().horizontalAdvance(text) > 400);
    notice.showNotice(text + QStringLiteral("\nKBD70.hex"));
    QVERIFY(page.rect().contains(notice.geometry()));
    const QVector<ownerDrawnText::item> drawn = notice.drawnTexts();
    QCOMPARE(drawn.size(), 1);
    const QString lines = drawn.first().text;
    // At least two breaks: the forced one before the file name and at least one from wrapping.
    QVERIFY(lines.count(QLatin1Char('\n')) >= 2);
    // Joining the lines back with spaces must give the original words, so wrapping neither drops
    // nor adds any.
    QCOMPARE(QString(lines).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(),
             QString(text + QStringLiteral(" KBD70.hex")).simplified());
    // size(0, lines) measures the whole multi-line block in the drawn font, and that block must
    // fit inside the drawn rectangle.
    const QSize needed = QFontMetrics(drawn.first().font).size(0, lines);
    QVERIFY(needed.width() <= drawn.first().rect.width());
    QVERIFY(needed.height() <= drawn.first().rect.height());
}

QTEST_MAIN(tst_CbNotice)
#include "tst_cbNotice.moc"
