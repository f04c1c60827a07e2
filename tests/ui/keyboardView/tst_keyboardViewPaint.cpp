// What the on-screen keyboard shows while the lighting engine paints it: the
// window's own pixels (the backing store, as the screen gets them) compared
// with the engine's frame key by key, frame after frame; and which part of
// the view a colour change repaints.

#include "tests/lighting/engine/lightFrameSim.h"

#include "core/appPaths.h"
#include "tests/common/paintCounter.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"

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

    previewView()
    {
        host.resize(705, 270);
        host.setStyleSheet(QStringLiteral("background-color: rgb(20, 20, 20);"));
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

QTEST_MAIN(tst_KeyboardViewPaint)
#include "tst_keyboardViewPaint.moc"
