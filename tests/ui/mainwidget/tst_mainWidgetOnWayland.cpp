// The main window under Wayland (a weston of the test's own, headless): the
// program starts there, its frameless window shows, and a toast and a tip
// appear. Skipped, with the reason, where no compositor can be started.

#include "core/damagedFiles.h"
#include "tests/common/privateWaylandCompositor.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QApplication>
#include <QPushButton>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <cstdio>

namespace {

bool g_haveWayland = false;
QString g_whyNoWayland;

// Generous: a loaded machine may be slow to show the first frame.
constexpr int kShowTimeoutMs = 30000;

QWidget *visibleToolTip()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

bool exposed(QWidget *w)
{
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

} // namespace

class tst_MainWidgetOnWayland : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowShows();
    void toastAppears();
    void tipAppears();

private:
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
};

void tst_MainWidgetOnWayland::initTestCase()
{
    if (!g_haveWayland)
        QSKIP(qPrintable(QStringLiteral("no Wayland compositor of our own: ") + g_whyNoWayland));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    DMainWidget::setExitFunction([](int) {});
    // A damaged file found at start is told in a toast once the window shows.
    DamagedFiles::report(m_home.filePath(QStringLiteral("macro.xml")),
                         m_home.filePath(QStringLiteral("macro.xml.damaged")), true);
    m_window = new DMainWidget;
    m_window->resize(1300, 760);
    m_window->show();
}

void tst_MainWidgetOnWayland::cleanupTestCase()
{
    delete m_window;
}

void tst_MainWidgetOnWayland::windowShows()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window, kShowTimeoutMs));
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_window->windowHandle()->screen(), QGuiApplication::primaryScreen());
}

void tst_MainWidgetOnWayland::toastAppears()
{
    QTRY_COMPARE_WITH_TIMEOUT(m_window->toldNotices().size(), 1, kShowTimeoutMs);
    CbNotice *toast = m_window->findChild<CbNotice *>();
    QVERIFY(toast);
    QTRY_VERIFY_WITH_TIMEOUT(toast->isVisible(), kShowTimeoutMs);
    // Inside the window, where the user sees it.
    QVERIFY(m_window->rect().intersects(QRect(toast->mapTo(m_window, QPoint(0, 0)), toast->size())));
    QVERIFY(!toast->visibleRegion().isEmpty());
}

void tst_MainWidgetOnWayland::tipAppears()
{
    QPushButton *settings = m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"));
    QVERIFY(settings);
    const QString text = QStringLiteral("Settings");
    // Shown until hidden here, however long the compositor takes.
    QToolTip::showText(settings->mapToGlobal(settings->rect().center()), text, settings, QRect(), 600000);
    // The tip is a window of its own, a pop-up of the compositor's.
    QTRY_VERIFY_WITH_TIMEOUT(visibleToolTip(), kShowTimeoutMs);
    QWidget *tip = visibleToolTip();
    QCOMPARE(QToolTip::text(), text);
    QTRY_VERIFY_WITH_TIMEOUT(exposed(tip), kShowTimeoutMs);
    QToolTip::hideText();
}

int main(int argc, char **argv)
{
    privateWaylandCompositor compositor;
    g_haveWayland = compositor.start() && compositor.useForQt();
    if (!g_haveWayland) {
        g_whyNoWayland = compositor.error();
        // Told to ctest as a skip (SKIP_RETURN_CODE), never as a pass.
        fprintf(stderr, "SKIP: no Wayland compositor of our own: %s\n", qPrintable(g_whyNoWayland));
        return 77;
    }
    QApplication app(argc, argv);
    tst_MainWidgetOnWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainWidgetOnWayland.moc"
