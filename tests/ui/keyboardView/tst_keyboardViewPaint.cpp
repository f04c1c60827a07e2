// What the on-screen keyboard shows while the lighting engine paints it: the
// window's own pixels (the backing store, as the screen gets them) compared
// with the engine's frame key by key, frame after frame; and which part of
// the view a colour change repaints.

#include "tests/lighting/engine/lightFrameSim.h"

#include "core/appPaths.h"
#include "tests/common/paintCounter.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImagePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardViewFrame.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

// The KBD70 in the lighting preview, repainted on every colour, as the device
// page shows it while an effect runs.
struct previewView
{
    QWidget host;
    keyboardPage *page = nullptr;
    PaintCounter recorder;

    // hostSheet: the window's style sheet (a dark background for it and
    // everything in it unless given).
    explicit previewView(const QString &hostSheet = QStringLiteral("background-color: rgb(20, 20, 20);"))
    {
        host.setObjectName(QStringLiteral("host"));
        host.resize(705, 270);
        host.setStyleSheet(hostSheet);
        page = new keyboardPage(&host);
        page->setGeometry(0, 0, 705, 270);
        page->setModel(QStringLiteral("KBD70"));
        page->setKeyStatusDisplay(false, false);
        for (auto &row : page->keyButtons)
            for (keyboardButCustom *button : row)
                button->setRepaintOnColor(true);
        page->keyCanvas()->installEventFilter(&recorder);
    }

    // The window's pixels as last flushed.
    QImage screen() const
    {
        return host.windowHandle()->screen()->grabWindow(host.winId()).toImage();
    }
};

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// The colour drawn over an opaque background.
QColor over(const QColor &top, const QColor &below)
{
    const double a = top.alphaF();
    return QColor(qRound(top.red() * a + below.red() * (1 - a)), qRound(top.green() * a + below.green() * (1 - a)),
                  qRound(top.blue() * a + below.blue() * (1 - a)));
}

// Equal but for the rounding of blending.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

} // namespace

class tst_KeyboardViewPaint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void paintedKeysFollowTheFrames_data();
    void paintedKeysFollowTheFrames();
    void onlyChangedKeysRepaint();
    void whatLiesBeneathShows_data();
    void whatLiesBeneathShows();
    void rubberBandShowsWhileDragged();
};

void tst_KeyboardViewPaint::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
}

void tst_KeyboardViewPaint::paintedKeysFollowTheFrames_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("modeType");
    QTest::newRow("Wave, full colour") << 2 << 1;
    QTest::newRow("Breath") << 1 << 0;
    QTest::newRow("Neon") << 3 << 0;
    QTest::newRow("Static") << 0 << 0;
}

void tst_KeyboardViewPaint::paintedKeysFollowTheFrames()
{
    QFETCH(int, effect);
    QFETCH(int, modeType);
    previewView view;
    view.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view.host));

    lightFrameSim sim(98, true);
    sim.engine->setKeyButtons(view.page->keyButtons);
    lightSetting setting;
    setting.type = effect;
    setting.modeType = modeType;
    setting.speed = 4;
    sim.apply(setting);
    // Seeding gives every key its colour with alpha 0: the view behind the
    // keys, which the effect's colours (alpha 180) are drawn over.
    QCoreApplication::processEvents();
    const QImage background = view.screen();

    QVector<QRgb> shown(keyboardPage::kRows * keyboardPage::kColumns, 0);
    for (int frame = 0; frame < 12; ++frame) {
        sim.tick(3);
        const int before = view.recorder.paints;
        sim.engine->onDviceUpdateAllKeyColorUI();
        // Every key now holds the engine's frame: when some key changed, wait
        // until the view has drawn it.
        bool changed = false;
        for (int r = 0; r < keyboardPage::kRows; ++r) {
            for (int c = 0; c < keyboardPage::kColumns; ++c) {
                const QRgb colour = view.page->keyButtons[r][c]->getColor().rgba();
                changed |= shown[r * keyboardPage::kColumns + c] != colour;
                shown[r * keyboardPage::kColumns + c] = colour;
            }
        }
        if (changed)
            QTRY_VERIFY(view.recorder.paints > before);
        const QImage shot = view.screen();
        int compared = 0;
        for (int r = 0; r < keyboardPage::kRows; ++r) {
            for (int c = 0; c < keyboardPage::kColumns; ++c) {
                keyboardButCustom *key = view.page->keyButtons[r][c];
                if (key->getKeyDec() == 0 || key->width() <= 0)
                    continue;
                const QColor want = sim.cell(r, c);
                const QPoint centre = key->geometry().center();
                const QColor got = shot.pixelColor(centre);
                if (!near(got, over(want, background.pixelColor(centre)))) {
                    QFAIL(qPrintable(QStringLiteral("frame %1, key %2 at %3,%4: painted %5, engine %6")
                                         .arg(frame).arg(key->getKeyDec()).arg(r).arg(c)
                                         .arg(got.name(), want.name())));
                }
                ++compared;
            }
        }
        QCOMPARE(compared, 98);
    }
}

void tst_KeyboardViewPaint::onlyChangedKeysRepaint()
{
    previewView view;
    view.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view.host));
    keyboardButCustom *a = view.page->getKeyButtonMap().value(4);
    keyboardButCustom *s = view.page->getKeyButtonMap().value(0x16);
    QCoreApplication::processEvents();

    // Two keys change colour: the view repaints those two and nothing else,
    // in one paint.
    view.recorder.paints = 0;
    view.recorder.painted = QRegion();
    a->setColor(QColor(200, 10, 10));
    s->setColor(QColor(10, 200, 10));
    QTRY_VERIFY(view.recorder.paints > 0);
    QCOMPARE(view.recorder.paints, 1);
    QCOMPARE(view.recorder.painted, QRegion(a->geometry()) + QRegion(s->geometry()));
    QImage shot = view.screen();
    QCOMPARE(shot.pixelColor(a->geometry().center()), QColor(200, 10, 10));
    QCOMPARE(shot.pixelColor(s->geometry().center()), QColor(10, 200, 10));

    // The same colour again paints nothing.
    view.recorder.paints = 0;
    a->setColor(QColor(200, 10, 10));
    QCoreApplication::processEvents();
    QCOMPARE(view.recorder.paints, 0);

    // Pointer over a key in the assignment view: that key only.
    view.page->setKeyStatusDisplay(false, true);
    QCoreApplication::processEvents();
    view.recorder.paints = 0;
    view.recorder.painted = QRegion();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(a, &enter);
    QTRY_VERIFY(view.recorder.paints > 0);
    QCOMPARE(view.recorder.painted, QRegion(a->geometry()));
    shot = view.screen();
    const QColor hovered = shot.pixelColor(a->geometry().center());
    // The have-custom colour at alpha 50 over the dark host.
    QVERIFY(near(hovered, over(withAlpha(a->haveCustomColor(), 50), QColor(20, 20, 20))));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(a, &leave);
    view.page->hideKeyTips();
    QTRY_COMPARE(view.screen().pixelColor(a->geometry().center()), QColor(20, 20, 20));
}

void tst_KeyboardViewPaint::whatLiesBeneathShows_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("style of the window") << "style";
    QTest::newRow("theme pass") << "theme";
    QTest::newRow("window resized") << "resize";
    QTest::newRow("picture set") << "picture";
}

void tst_KeyboardViewPaint::whatLiesBeneathShows()
{
    // The view draws what lies beneath its keys itself: when that changes
    // while keys are lit, the screen shows the new background, with each
    // lit key's colour over it once.
    QFETCH(QString, change);
    previewView view(QStringLiteral("#host{background-color: rgb(20, 20, 20);}"));
    // A frame under the keys, as the device page's frames are, and the
    // keyboard's picture page beneath them (empty until a picture is set).
    auto *beneath = new QFrame(&view.host);
    beneath->setGeometry(0, 0, 705, 270);
    auto *picture = new keyboardImagePage(&view.host);
    picture->setStyleSheet(QString());
    keyboardViewFrame frame(QSize(705, 270), &view.host);
    frame.setGeometry(0, 0, 705, 270);
    frame.setPages(picture, view.page);
    beneath->lower();
    view.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view.host));
    keyboardButCustom *a = view.page->getKeyButtonMap().value(4);
    const QColor lit(200, 10, 10, 180);
    a->setColor(lit);
    const QPoint key = a->mapTo(&view.host, a->rect().center());
    const QPoint gap = a->mapTo(&view.host, QPoint(-3, -3));
    QTRY_VERIFY(near(view.screen().pixelColor(key), over(lit, QColor(20, 20, 20))));

    QColor now(20, 20, 20);
    if (change == QLatin1String("style")) {
        now = QColor(60, 70, 80);
        view.host.setStyleSheet(QStringLiteral("#host{background-color: rgb(60, 70, 80);}"));
    } else if (change == QLatin1String("theme")) {
        // Painted otherwise than by a style the keys would hear of, as the
        // page's theme paints frames; its theme pass tells the view.
        now = QColor(90, 40, 40);
        beneath->setStyleSheet(QStringLiteral("background-color: rgb(90, 40, 40);"));
        view.page->applyThemeStyle();
    } else if (change == QLatin1String("resize")) {
        view.host.resize(725, 280);
        frame.resize(725, 280);
    } else {
        picture->setKeyboardImage(QStringLiteral("KBD70"));
        QVERIFY(QFile::exists(picture->imagePath()));
        // The picture fills the frame inside the margins: what it shows
        // at the key's place, painted on its own.
        const QImage alone = picture->frame()->grab().toImage();
        const QPoint inFrame = picture->frame()->mapFrom(&view.host, key);
        QVERIFY(!near(alone.pixelColor(inFrame), QColor(20, 20, 20)));
        QTRY_VERIFY2(near(view.screen().pixelColor(key), over(lit, alone.pixelColor(inFrame))),
                     qPrintable(view.screen().pixelColor(key).name() + QStringLiteral(" for ")
                                + over(lit, alone.pixelColor(inFrame)).name()));
        return;
    }
    QTRY_COMPARE(view.screen().pixelColor(gap), now);
    QVERIFY2(near(view.screen().pixelColor(key), over(lit, now)),
             qPrintable(view.screen().pixelColor(key).name() + QStringLiteral(" for ") + over(lit, now).name()));
}

void tst_KeyboardViewPaint::rubberBandShowsWhileDragged()
{
    // The band is drawn under the keys while it is dragged and goes on
    // release.
    previewView view;
    view.page->setKeyStatusDisplay(false, true);
    view.page->setLightEditMode(true);
    view.page->setDragSelectEnabled(true);
    view.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view.host));
    dragShowArea *band = view.page->rubberBand();
    const QColor colour = view.page->getKeyButtonMap().value(4)->haveCustomColor();
    // Between two keys (page coordinates), inside the band.
    keyboardButCustom *a = view.page->getKeyButtonMap().value(4);
    const QPoint gap(a->geometry().left() - 2, a->geometry().center().y());
    const QPoint inBand = band->mapFrom(view.page, gap);
    const QPoint start(2, 2);
    const QPoint end = inBand + QPoint(30, 30);
    QMouseEvent press(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(band, &press);
    QMouseEvent move(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(band, &move);
    QTRY_VERIFY(near(view.screen().pixelColor(gap), over(withAlpha(colour, 100), QColor(20, 20, 20))));
    QMouseEvent release(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(band, &release);
    QTRY_COMPARE(view.screen().pixelColor(gap), QColor(20, 20, 20));
}

QTEST_MAIN(tst_KeyboardViewPaint)
#include "tst_keyboardViewPaint.moc"
