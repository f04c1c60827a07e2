// The arrow pop-up frame: its outline for each arrow direction, the margins
// around its content, its colour, and hiding when it loses activation.

#include "core/DDataManager.h"
#include "core/appPaths.h"
#include "ui/mainwidget/ArrowWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

// Checks the arrow pop-up frame in two ways. The static framePath builder is tested on its own:
// the outline's bounds, and which points fall inside it, for each arrow direction. Real instances
// are tested for the layout margins that setCenterWidget installs, the fill colour read from the
// theme set in initTestCase, and hiding on a deactivate event.
class tst_ArrowWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void outline_data();
    void outline();
    void contentMargins_data();
    void contentMargins();
    void replacingTheContentKeepsOneLayout();
    void fillColourComesFromTheTheme();
    void hidesWhenDeactivated();
};

void tst_ArrowWidget::initTestCase()
{
    // Test mode sends standard paths to test locations. Resources and theme 0 are loaded once, so
    // every test reads the same theme colours.
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
    DDataManager::getInstance()->setTheme(0);
}

void tst_ArrowWidget::outline_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QPointF>("nearTip");     // inside, just off the tip
    QTest::addColumn<QPointF>("besideTip");   // outside, beside the arrow
    // Top arrow: the outline starts at y 15 with a narrow tip at x 100. Two pixels below it, x 100
    // is inside and x 90 is still outside. The body ends 15 above the bottom: 100 - 15 = 85.
    QTest::newRow("top arrow") << 0 << 200 << 100 << QRectF(15, 15, 170, 70)
                               << QPointF(100, 17) << QPointF(90, 17);
    // Bottom arrow: the outline reaches the widget's bottom edge, 15 + 185 = 200, and the tip is
    // again at x 100.
    QTest::newRow("bottom arrow") << 1 << 200 << 200 << QRectF(15, 15, 170, 185)
                                  << QPointF(100, 198) << QPointF(110, 198);
    // No arrow: a 15-pixel inset on every side, 200 - 2 * 15 = 170 each way, so (100, 190) lies in
    // the bottom margin.
    QTest::newRow("no arrow") << 2 << 200 << 200 << QRectF(15, 15, 170, 170)
                              << QPointF(100, 100) << QPointF(100, 190);
}

void tst_ArrowWidget::outline()
{
    QFETCH(int, direction);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QRectF, bounds);
    QFETCH(QPointF, nearTip);
    QFETCH(QPointF, besideTip);
    // The last argument is the same in every row, so only direction, w and h change the outline.
    const QPainterPath path = ArrowWidget::framePath(direction, w, h, 93);
    QCOMPARE(path.boundingRect(), bounds);
    QVERIFY(path.contains(nearTip));
    QVERIFY(!path.contains(besideTip));
}

void tst_ArrowWidget::contentMargins_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("top");
    // A top arrow adds 10 pixels of top margin, 25 against 15. The other directions keep 15 on all
    // four sides.
    QTest::newRow("top arrow") << 0 << 25;
    QTest::newRow("bottom arrow") << 1 << 15;
    QTest::newRow("none") << 2 << 15;
}

void tst_ArrowWidget::contentMargins()
{
    QFETCH(int, direction);
    QFETCH(int, top);
    ArrowWidget popup(direction);
    popup.setCenterWidget(new QLabel(QStringLiteral("content")));
    QVERIFY(popup.layout());
    QCOMPARE(popup.layout()->contentsMargins(), QMargins(15, top, 15, 15));
    QCOMPARE(popup.layout()->spacing(), 0);
}

void tst_ArrowWidget::replacingTheContentKeepsOneLayout()
{
    ArrowWidget popup(0);
    popup.setCenterWidget(new QLabel(QStringLiteral("first")));
    QLayout *first = popup.layout();
    auto *second = new QLabel(QStringLiteral("second"));
    popup.setCenterWidget(second);
    // The layout pointer itself is compared, so setCenterWidget must reuse the first layout. A
    // count of 1 with the second label at index 0 shows the first label was taken out.
    QCOMPARE(popup.layout(), first);
    QCOMPARE(popup.layout()->count(), 1);
    QCOMPARE(popup.layout()->itemAt(0)->widget(), second);
}

void tst_ArrowWidget::fillColourComesFromTheTheme()
{
    ArrowWidget popup(1);
    // AllBgColor is a comma-separated string, and only its first three parts are read as red,
    // green and blue.
    const QStringList parts = DDataManager::getInstance()->getThemeColor().AllBgColor.split(QLatin1Char(','));
    QVERIFY(parts.size() >= 3);
    QCOMPARE(popup.fillColor(), QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()));
    // The fill stays opaque whatever follows the third part.
    QCOMPARE(popup.fillColor().alpha(), 255);
}

void tst_ArrowWidget::hidesWhenDeactivated()
{
    ArrowWidget popup(1);
    popup.setSize(200, 200);
    popup.show();
    QVERIFY(popup.isVisible());
    QEvent deactivate(QEvent::WindowDeactivate);
    // sendEvent delivers at once, so the hide can be checked without running an event loop.
    QCoreApplication::sendEvent(&popup, &deactivate);
    QVERIFY(popup.isHidden());
    QVERIFY(popup.windowFlags() & Qt::Tool);
    QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
}

QTEST_MAIN(tst_ArrowWidget)
#include "tst_arrowWidget.moc"
