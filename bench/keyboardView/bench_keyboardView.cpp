// The lighting engine gives every key of the on-screen keyboard a colour every
// 30 ms. These benchmarks time one full frame: setColor on all 132 places of
// the matrix plus the repaint it causes (offscreen), and check that a hidden
// view repaints nothing. What the engine's frames cost on the real page, with
// the widgets around the keys, against a bare window's floor, is
// bench_lightTabFrames.
//
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_keyboardView -median 9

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

QTEST_MAIN(bench_KeyboardView)
#include "bench_keyboardView.moc"
