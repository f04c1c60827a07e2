// The system tray comes after the program (a panel that starts later) and
// goes again, on an X server of the test's own with the tray stand-in as the
// tray: the tray icon appears when the tray does, the close button then
// hides the window to it instead of quitting, and when the tray goes the
// window comes back and the close button quits.

#include "tests/common/environmentSkip.h"
#include "tests/common/privateXServer.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QtTest>

class tst_trayLater : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void closeFollowsTheTray();

private:
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    QProcess m_tray;
    static int s_exits;
};

int tst_trayLater::s_exits = 0;

void tst_trayLater::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    DMainWidget::setExitFunction([](int) { ++s_exits; });
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    m_window = new DMainWidget;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);
}

void tst_trayLater::cleanupTestCase()
{
    if (m_tray.state() != QProcess::NotRunning) {
        m_tray.kill();
        m_tray.waitForFinished();
    }
    delete m_window;
}

void tst_trayLater::closeFollowsTheTray()
{
    QVERIFY(!m_window->trayIcon());
    // Close to tray is on (first run).
    auto *close = m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Close"));

    // The tray comes.
    m_tray.start(QStringLiteral(TRAY_STAND_IN), QStringList());
    QVERIFY(m_tray.waitForStarted());
    QVERIFY(m_tray.waitForReadyRead(10000));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->trayIcon(), 10000);
    QVERIFY(m_window->trayIcon()->isVisible());
    close->click();
    QTRY_VERIFY(!m_window->isVisible());
    QCOMPARE(s_exits, 0);

    // The tray goes: the window cannot hide to it any more.
    m_tray.kill();
    QVERIFY(m_tray.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->trayIcon(), 10000);
    QTRY_VERIFY(m_window->isVisible());
    close->click();
    QCOMPARE(s_exits, 1);
}

int main(int argc, char **argv)
{
    privateXServer x;
    if (!x.start() || !x.useForQt())
        return environmentSkip::skipWholeRun(QStringLiteral("no X server of its own: ") + x.error());
    QApplication app(argc, argv);
    tst_trayLater test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_trayLater.moc"
