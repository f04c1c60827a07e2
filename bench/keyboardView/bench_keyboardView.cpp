// The lighting engine gives every key of the on-screen keyboard a colour every
// 30 ms. These benchmarks time one full frame: setColor on all 132 places of
// the matrix plus the repaint it causes (offscreen), and check that a hidden
// view repaints nothing. engineFrameCpu runs the real engine's Wave, Breath
// and Static onto the view over its picture, as the light tab shows it, and
// prints the GUI thread's CPU per painted frame (the engine's frames of one
// 30 ms paint tick, the tick, the paint and the flush to the window).
//
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_keyboardView -median 9
// (engineFrameCpu alone, on a virtual X screen:
//  xvfb-run -a build/bin/bench_keyboardView engineFrameCpu)

#include "bench/common/cpuTime.h"
#include "bench/common/percentile.h"
#include "tests/lighting/engine/lightFrameSim.h"

#include "core/appPaths.h"
#include "tests/common/paintCounter.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImagePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"

#include <QApplication>
#include <QtTest>

class bench_KeyboardView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fullFrame_data();
    void fullFrame();
    void hiddenViewDoesNotRepaint();
    void engineFrameCpu_data();
    void engineFrameCpu();

private:
    void buildView(const QString &model);
    void frame(int n);

    QWidget *m_host = nullptr;
    keyboardPage *m_page = nullptr;
    QList<keyboardButCustom *> m_buttons;
};

void bench_KeyboardView::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
}

void bench_KeyboardView::buildView(const QString &model)
{
    delete m_host;
    m_host = new QWidget;
    m_host->resize(685, 250);
    auto *image = new keyboardImagePage(m_host);
    image->setGeometry(0, 0, 685, 250);
    image->setKeyboardImage(model);
    m_page = new keyboardPage(m_host);
    m_page->setGeometry(0, 0, 685, 250);
    m_page->setModel(model);
    // The lighting preview, repainted on every colour as while an effect runs.
    m_page->setKeyStatusDisplay(false, false);
    m_buttons.clear();
    for (auto &row : m_page->keyButtons) {
        for (keyboardButCustom *button : row) {
            button->setRepaintOnColor(true);
            m_buttons << button;
        }
    }
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

void bench_KeyboardView::frame(int n)
{
    int i = 0;
    for (keyboardButCustom *button : qAsConst(m_buttons)) {
        button->setColor(QColor::fromHsv((n * 7 + i * 11) % 360, 255, 255));
        ++i;
    }
    QApplication::processEvents();
}

void bench_KeyboardView::fullFrame_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("KBD70") << "KBD70";
    QTest::newRow("KBD61") << "KBD61";
}

void bench_KeyboardView::fullFrame()
{
    QFETCH(QString, model);
    buildView(model);
    QCOMPARE(m_buttons.size(), 132);
    // The page draws the keys' caps on its canvas.
    PaintCounter counter;
    m_page->keyCanvas()->installEventFilter(&counter);
    int n = 0;
    QBENCHMARK {
        frame(++n);
    }
    QVERIFY(counter.paints > 0);
}

void bench_KeyboardView::hiddenViewDoesNotRepaint()
{
    buildView(QStringLiteral("KBD70"));
    m_host->hide();
    QApplication::processEvents();
    PaintCounter counter;
    m_page->keyCanvas()->installEventFilter(&counter);
    for (keyboardButCustom *button : qAsConst(m_buttons))
        button->installEventFilter(&counter);
    int n = 0;
    QBENCHMARK {
        frame(++n);
    }
    QCOMPARE(counter.paints, 0);
    m_page->keyCanvas()->removeEventFilter(&counter);
    for (keyboardButCustom *button : qAsConst(m_buttons))
        button->removeEventFilter(&counter);
}

void bench_KeyboardView::engineFrameCpu_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("modeType");
    QTest::addColumn<int>("framesPerTick"); // key frames per 30 ms paint tick at the top speed (8 ms)
    QTest::newRow("Wave") << 2 << 1 << 4;
    QTest::newRow("Breath") << 1 << 0 << 4;
    QTest::newRow("Static") << 0 << 0 << 4;
}

void bench_KeyboardView::engineFrameCpu()
{
    QFETCH(int, effect);
    QFETCH(int, modeType);
    QFETCH(int, framesPerTick);
    // The view as the device page's light tab holds it: a dark page, the
    // picture and the keys stacked over it, repainted on every colour.
    buildView(QStringLiteral("KBD70"));
    m_host->setStyleSheet(QStringLiteral("background-color: rgb(38, 38, 38);"));
    lightFrameSim sim(98, true);
    sim.engine->setKeyButtons(m_page->keyButtons);
    lightSetting setting;
    setting.type = effect;
    setting.modeType = modeType;
    setting.speed = 4;
    sim.apply(setting);
    QApplication::processEvents();

    const int rounds = 9;
    const int ticks = 60;
    std::vector<double> perFrame;
    for (int round = 0; round < rounds; ++round) {
        const double start = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        for (int i = 0; i < ticks; ++i) {
            sim.tick(framesPerTick);
            sim.engine->onDviceUpdateAllKeyColorUI();
            QApplication::processEvents();
        }
        perFrame.push_back((cpuMs(CLOCK_THREAD_CPUTIME_ID) - start) / ticks);
    }
    qInfo("%s: %.3f ms CPU per paint tick (median of %d rounds of %d ticks; p90 %.3f ms)", QTest::currentDataTag(),
          percentile(perFrame, 0.5), rounds, ticks, percentile(perFrame, 0.9));
}

QTEST_MAIN(bench_KeyboardView)
#include "bench_keyboardView.moc"
