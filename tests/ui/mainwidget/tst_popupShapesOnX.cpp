// Pop-ups with rounded or arrow shapes on an X server without a compositing
// manager (an Xvfb of the test's own): what lies around their shape shows
// through, never black. Checked on the screen itself, for a key tip over
// the keyboard view and for a toast of its own window.

#include "core/appPaths.h"
#include "platform/compositorCheck.h"
#include "tests/common/environmentSkip.h"
#include "tests/common/privateXServer.h"
#include "ui/mainwidget/ArrowWidget.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"

#include <QApplication>
#include <QScreen>
#include <QCursor>
#include <QPointer>
#include <QtTest>

namespace {

// How long the X server may take to map and paint a window: a bound for a
// busy machine, not an expectation (the waits end as soon as it is there).
constexpr int kXWaitMs = 60000;

QImage screenArea(const QRect &r)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

bool isBlack(QRgb c)
{
    return qRed(c) < 16 && qGreen(c) < 16 && qBlue(c) < 16;
}

// The four corner pixels of an area of the screen, as text when any is black.
QString blackCorners(const QImage &shot)
{
    const QPoint corners[] = {{0, 0}, {shot.width() - 1, 0}, {0, shot.height() - 1},
                              {shot.width() - 1, shot.height() - 1}};
    QStringList black;
    for (const QPoint &p : corners)
        if (isBlack(shot.pixel(p)))
            black << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return black.join(QLatin1Char(' '));
}

} // namespace

class tst_PopupShapesOnX : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noCompositorIsSeen();
    void keyTipCornersShowWhatIsUnder();
    void toastCornersShowWhatIsUnder();

private:
    QWidget *m_backdrop = nullptr;
};

void tst_PopupShapesOnX::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

// A plain Xvfb has no compositing manager, and the check sees that.
void tst_PopupShapesOnX::noCompositorIsSeen()
{
    QVERIFY(!compositorCheck::hasCompositor());
}

// A white window under everything, so that what shows through is known.
void tst_PopupShapesOnX::init()
{
    m_backdrop = new QWidget;
    m_backdrop->setWindowFlags(Qt::FramelessWindowHint);
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    m_backdrop->setPalette(white);
    m_backdrop->setAutoFillBackground(true);
    m_backdrop->setGeometry(QGuiApplication::primaryScreen()->geometry());
    m_backdrop->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_backdrop, kXWaitMs));
}

void tst_PopupShapesOnX::cleanup()
{
    delete m_backdrop;
    m_backdrop = nullptr;
}

void tst_PopupShapesOnX::keyTipCornersShowWhatIsUnder()
{
    // The X pointer off the page: crossing a key on the screen would open
    // that key's tip in place of the one asked for here.
    QCursor::setPos(5, 5);
    QTRY_COMPARE(QCursor::pos(), QPoint(5, 5));
    keyboardPage page;
    page.setModel(QStringLiteral("KBD70"));
    page.setKeyNameMap({{4, QStringLiteral("A")}});
    page.resize(685, 250);
    page.move(100, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page, kXWaitMs));
    keyboardButCustom *a = page.getKeyButtonMap().value(4);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(a, &enter);
    QPointer<ArrowWidget> tip = page.currentTip();
    QVERIFY(tip);
    QVERIFY(QTest::qWaitForWindowExposed(tip, kXWaitMs));
    QVERIFY2(tip, "key A's tip closed while it was shown");

    const QRect area = tip->frameGeometry();
    const QRgb fill = tip->fillColor().rgb();
    // Painted: the middle of the body shows the tip's own colour.
    QTRY_COMPARE_WITH_TIMEOUT(screenArea(area).pixel(area.width() / 2, 40), fill, kXWaitMs);
    const QImage shot = screenArea(area);
    const QString black = blackCorners(shot);
    if (!black.isEmpty())
        shot.save(QDir::temp().filePath(QStringLiteral("keyTipOnX.png")));
    QVERIFY2(black.isEmpty(), qPrintable(QStringLiteral("black corners at ") + black));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(a, &leave);
}

void tst_PopupShapesOnX::toastCornersShowWhatIsUnder()
{
    CbNotice toast;
    toast.setBackgroundColor(QColor(25, 25, 25));
    toast.showNotice(QStringLiteral("Operate successful"));
    QVERIFY(QTest::qWaitForWindowExposed(&toast, kXWaitMs));
    const QRect area = toast.frameGeometry();
    QTRY_COMPARE_WITH_TIMEOUT(screenArea(area).pixel(area.width() / 2, 2), QColor(25, 25, 25).rgb(), kXWaitMs);
    const QImage shot = screenArea(area);
    const QString black = blackCorners(shot);
    QVERIFY2(black.isEmpty(), qPrintable(QStringLiteral("black corners at ") + black));
    // Around the corner it is what lies under the toast: the backdrop.
    QCOMPARE(shot.pixel(0, 0), QColor(Qt::white).rgb());
}

int main(int argc, char **argv)
{
    privateXServer x;
    if (!x.start() || !x.useForQt())
        return environmentSkip::skipWholeRun(QStringLiteral("no X server of our own: ") + x.error());
    QApplication app(argc, argv);
    tst_PopupShapesOnX test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_popupShapesOnX.moc"
