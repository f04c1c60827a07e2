// The toast: size and place of a notice, its opacity over time, restarts, and
// which presses reach the owner.

#include "CbNotice.h"
#include "appPaths.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

namespace {

class PressRecorder : public QWidget
{
public:
    int presses = 0;
protected:
    void mousePressEvent(QMouseEvent *e) override { ++presses; e->accept(); }
};

qreal opacityOf(CbNotice &n)
{
    return static_cast<QGraphicsOpacityEffect *>(n.graphicsEffect())->opacity();
}

QPropertyAnimation *animationOf(CbNotice &n)
{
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
    QCOMPARE(notice.noticeCenter(), QPoint(100 + 300, 200));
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
    const int w = notice.fontMetrics().horizontalAdvance(text) + 36;
    QCOMPARE(notice.size(), QSize(w, 40));
    QCOMPARE(notice.pos(), notice.noticeCenter() - QPoint(w / 2, 20));
    QVERIFY(notice.isVisible() || !parent.isVisible());
    QVERIFY(!notice.isHidden());
}

void tst_CbNotice::showNoticeAtNullPointUsesTheStoredCentre()
{
    QWidget parent;
    parent.resize(800, 600);
    CbNotice notice(&parent);
    notice.showNoticeAt(QStringLiteral("x"), QPoint(0, 0));
    QCOMPARE(notice.pos(), notice.noticeCenter() - QPoint(notice.width() / 2, 20));
    notice.showNoticeAt(QStringLiteral("x"), QPoint(300, 100));
    QCOMPARE(notice.pos(), QPoint(300 - notice.width() / 2, 100 - 20));
}

void tst_CbNotice::opacityOverTime_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<qreal>("opacity");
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
    QVERIFY(qAbs(opacityOf(notice) - opacity) < 0.01);
}

void tst_CbNotice::finishesHidden()
{
    QWidget parent;
    CbNotice notice(&parent);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("done"));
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
    notice.showNoticeAgain();
    QCOMPARE(notice.width(), notice.fontMetrics().horizontalAdvance(text) + 36);
    QVERIFY(notice.width() > before);
}

void tst_CbNotice::pressNearTheLeftEdgeStaysWithTheToast_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("parentPresses");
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
    QTest::mousePress(&notice, Qt::LeftButton, {}, QPoint(x, 10));
    QVERIFY(notice.isHidden());
    QCOMPARE(parent.presses, parentPresses);
}

QTEST_MAIN(tst_CbNotice)
#include "tst_cbNotice.moc"
