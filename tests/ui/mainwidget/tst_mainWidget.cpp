/*
 * Drives one DMainWidget under Qt Test through its frameless move and resize handling, page
 * switching, tray and close behaviour, keyboard hook relay, device arrival and removal, theming
 * and retranslation. initTestCase builds the single window on a temporary HOME with test-mode
 * standard paths, so the preferences, autostart entry, macro file and log it writes all land
 * there. Every later slot reuses that window. The exit function is replaced by a lambda that
 * stores the code and counts calls in static members, so close and quit can be counted without
 * ending the run. Slots that move, resize or switch pages put geometry, hover region or page back,
 * because the next slot starts from whatever they leave.
 */
#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "tests/common/paintedUnderChildren.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/questionSeam.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "platform/autoStart.h"
#include "platform/systemWindowDrag.h"
#include "device/WindowsHookInterface.h"
#include "core/xmlInterface.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

// One main window for the whole run (as in the program), on a private HOME.
class tst_MainWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void minimumSize_data();
    void minimumSize();
    void firstRunPreferencesAndAutostart();
    void resizeRegion_data();
    void resizeRegion();
    void leftEdgeStopsAtMinimumWidth();
    void titleBarDrag();
    void titleBarDragHandedToWindowSystem();
    void edgeResizeHandedToWindowSystem();
    void pageSwitchWithUnsavedLight_data();
    void pageSwitchWithUnsavedLight();
    void currentPageButtonDoesNothing();
    void homeCardOpensDevicePage();
    void trayActions();
    void closeButton_data();
    void closeButton();
    void keysReachTheDevicePageThroughTheMacroPage();
    void quitStopsRecordingFirst();
    void settingsOverlayGoneAfterEsc();
    void deviceChangesSettleIntoOneSignal();
    void unsupportedAndBootloaderPaths();
    void themeLogoAndSheets_data();
    void themeLogoAndSheets();
    void retranslateKeepsCompanyName();

private:
    // Searches the whole widget tree below the window by object name; a missing name gives null,
    // and the slots using it then crash rather than fail cleanly.
    QPushButton *button(const char *name) const { return m_window->findChild<QPushButton *>(QLatin1String(name)); }
    QStackedWidget *pages() const { return m_window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Main")); }
    QString logText() const;
    // Press at a point of the window (its coordinates), move by an offset, release.
    void dragWithLeftButton(const QPoint &local, const QPoint &by) const;
    void setPref(const QString &key, const QVariant &value) const;

    // Its path becomes HOME for the whole run; the directory and everything the window wrote into
    // it go when the test object is destroyed.
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    // Static because the lambda handed to setExitFunction captures nothing; it stays -1 until the
    // window first calls the exit function.
    static int s_exitCode;
    // One entry per call of the installed drag starter, holding the edges it was given; the
    // title-bar test expects an empty Edges value there, the corner test Top|Left.
    static QList<Qt::Edges> s_systemDrags;
    static int s_exitCalls;
};

int tst_MainWidget::s_exitCode = -1;
int tst_MainWidget::s_exitCalls = 0;
QList<Qt::Edges> tst_MainWidget::s_systemDrags;

void tst_MainWidget::initTestCase()
{
    // Must come before the window reads any standard path, so its config and data go under
    // HOME/.qttest instead of the real user folders.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    // Installed before the window exists, so no exit request from the window can end the test
    // process.
    DMainWidget::setExitFunction([](int code) { s_exitCode = code; ++s_exitCalls; });
    m_window = new DMainWidget;
    // The same geometry the move and resize slots restore afterwards, so each starts from a known
    // 1300x760 window.
    m_window->setGeometry(100, 100, 1300, 760);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);
}

void tst_MainWidget::cleanupTestCase()
{
    delete m_window;
}

QString tst_MainWidget::logText() const
{
    // Reads the whole log file each time; if it cannot be opened, readAll yields nothing and the
    // slots see an empty text with zero counts.
    QFile f(DDataManager::getInstance()->getLogFilePath());
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

void tst_MainWidget::setPref(const QString &key, const QVariant &value) const
{
    // Writes one key into the same ini file the window keeps its preferences in.
    QSettings prefs(DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/ZelvikConfig.ini"), QSettings::IniFormat);
    prefs.setValue(key, value);
}

void tst_MainWidget::minimumSize_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("minimum");
    // The rows pin the rule: a screen wider than 1920 or taller than 1080 gets 1550x850, one
    // within 1920x1080 gets 1280x715, as 1921x1000 and 1600x1081 show.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1280, 715);
    QTest::newRow("1921x1000") << QSize(1921, 1000) << QSize(1550, 850);
    QTest::newRow("1600x1081") << QSize(1600, 1081) << QSize(1550, 850);
    QTest::newRow("1366x728") << QSize(1366, 728) << QSize(1280, 715);
}

void tst_MainWidget::minimumSize()
{
    QFETCH(QSize, available);
    QFETCH(QSize, minimum);
    QCOMPARE(DMainWidget::minimumSizeFor(available), minimum);
}

void tst_MainWidget::firstRunPreferencesAndAutostart()
{
    QSettings prefs(DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/ZelvikConfig.ini"), QSettings::IniFormat);
    // On a fresh HOME the window is expected to write these three switches as the string true.
    QCOMPARE(prefs.value(QStringLiteral("AutoStart/isAutoStart")).toString(), QStringLiteral("true"));
    QCOMPARE(prefs.value(QStringLiteral("MinimizeToTray/isMinimizeToTray")).toString(), QStringLiteral("true"));
    QCOMPARE(prefs.value(QStringLiteral("CloseToTray/isCloseToTray")).toString(), QStringLiteral("true"));
    QVERIFY(prefs.contains(QStringLiteral("MainWinID/MainWinIdNum")));

    // The autostart entry lies in the (test-mode) configuration folder.
    const QString entry = AutoStart::entryPath();
    QVERIFY(entry.startsWith(m_home.path()));
    QFile f(entry);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // MultilineOption lets ^ and $ match at each line; with no Exec line captured(1) is empty and
    // the next check fails.
    const QRegularExpression exec(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption);
    const QString line = exec.match(text).captured(1);
    QVERIFY(line.startsWith(QCoreApplication::applicationFilePath()));
    QVERIFY(line.endsWith(QLatin1String(" --AutoUp")));
    // Test-mode data lives under .qttest/share followed by the application name, here the test
    // executable's name.
    QVERIFY(QFile::exists(QDir(m_home.path()).filePath(
        QStringLiteral(".qttest/share/tst_mainWidget/UserConfig/zelvikMacro.xml"))));
}

void tst_MainWidget::resizeRegion_data()
{
    QTest::addColumn<QPoint>("offset");   // from the top-left pixel; negative counts from the bottom-right one
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("cursor");
    // Offsets 0 to 4 from an edge count as that edge, and 5 is already inside, so the band is five
    // pixels wide.
    QTest::newRow("left+4") << QPoint(4, 300) << int(RegionLeft) << int(Qt::SizeHorCursor);
    QTest::newRow("left+5") << QPoint(5, 300) << int(RegionNone) << int(Qt::ArrowCursor);
    // A point inside both the top and left bands reports the corner, not either edge.
    QTest::newRow("top-left corner wins") << QPoint(3, 2) << int(RegionTopLeft) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top") << QPoint(500, 4) << int(RegionTop) << int(Qt::SizeVerCursor);
    // An offset of -1 maps onto the bottom-right pixel itself, since the point is br + offset + 1.
    QTest::newRow("bottom-right") << QPoint(-1, -1) << int(RegionBottomRight) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom") << QPoint(-500, -4) << int(RegionBottom) << int(Qt::SizeVerCursor);
    QTest::newRow("right") << QPoint(-4, -300) << int(RegionRight) << int(Qt::SizeHorCursor);
    QTest::newRow("middle") << QPoint(600, 300) << int(RegionNone) << int(Qt::ArrowCursor);
}

void tst_MainWidget::resizeRegion()
{
    QFETCH(QPoint, offset);
    QFETCH(int, region);
    QFETCH(int, cursor);
    const QPoint tl = m_window->mapToGlobal(m_window->rect().topLeft());
    const QPoint br = m_window->mapToGlobal(m_window->rect().bottomRight());
    // For the right row, -4 gives br.x - 3, the fourth pixel counted from the right edge.
    const QPoint p(offset.x() >= 0 ? tl.x() + offset.x() : br.x() + offset.x() + 1,
                   offset.y() >= 0 ? tl.y() + offset.y() : br.y() + offset.y() + 1);
    m_window->updateResizeRegion(p);
    QCOMPARE(int(m_window->resizeRegion()), region);
    QCOMPARE(int(m_window->cursor().shape()), cursor);
    // Hovering the middle afterwards resets the region and the arrow cursor, so the next row does
    // not inherit a resize state.
    m_window->updateResizeRegion(tl + QPoint(600, 300));
}

void tst_MainWidget::leftEdgeStopsAtMinimumWidth()
{
    // showNormal first, since a maximised window would not take this geometry.
    m_window->showNormal();
    m_window->setGeometry(100, 100, 1300, 760);
    const QRect before = m_window->geometry();
    const QPoint tl = m_window->mapToGlobal(QPoint(0, 0));
    const QPoint start = tl + QPoint(2, 300);
    // A move with no button only sets the hover region; the press that follows starts the resize
    // from that region.
    QMouseEvent move0(QEvent::MouseMove, m_window->mapFromGlobal(start), start, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &move0);
    QCOMPARE(int(m_window->resizeRegion()), int(RegionLeft));
    QMouseEvent press(QEvent::MouseButtonPress, m_window->mapFromGlobal(start), start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &press);

    // Moving the edge 10 px right narrows the window by 10.
    const QPoint step = start + QPoint(10, 0);
    QMouseEvent move1(QEvent::MouseMove, m_window->mapFromGlobal(step), step, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &move1);
    QCOMPARE(m_window->geometry().right(), before.right());
    // The left edge follows the cursor to step.x while the right edge stays put.
    QCOMPARE(m_window->geometry().left(), step.x());

    // Past the minimum width the left edge stays where it is.
    const QRect now = m_window->geometry();
    // With a left edge at far.x the width would be right - far.x + 1 = minimumWidth - 2, just
    // below the minimum, so the move must be refused.
    const QPoint far(now.right() - m_window->minimumWidth() + 3, start.y());
    QMouseEvent move2(QEvent::MouseMove, m_window->mapFromGlobal(far), far, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &move2);
    QCOMPARE(m_window->geometry(), now);

    QMouseEvent release(QEvent::MouseButtonRelease, m_window->mapFromGlobal(far), far, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &release);
    // Releasing ends the resize and clears the region, so later hovers begin from RegionNone.
    QCOMPARE(int(m_window->resizeRegion()), int(RegionNone));
    m_window->setGeometry(100, 100, 1300, 760);
}

void tst_MainWidget::dragWithLeftButton(const QPoint &local, const QPoint &by) const
{
    // All three events go straight to the window widget, with the global position shifted by the
    // same offset, so the window's own press, move and release handling runs without a real
    // pointer.
    const QPoint global = m_window->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &press);
    QMouseEvent move(QEvent::MouseMove, local + by, global + by, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + by, global + by, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &release);
}

void tst_MainWidget::titleBarDrag()
{
    m_window->showNormal();
    m_window->setGeometry(100, 100, 1300, 760);
    QFrame *title = m_window->findChild<QFrame *>(QStringLiteral("frame_4"));
    QVERIFY(title);
    // The frame's geometry is taken as window coordinates, so the press lands in the title bar
    // when sent to the window.
    const QPoint local = title->geometry().center();   // window coordinates
    const QPoint before = m_window->pos();
    dragWithLeftButton(local, QPoint(40, 30));
    // With no starter installed, the window moves itself by exactly the drag offset.
    QCOMPARE(m_window->pos(), before + QPoint(40, 30));
    // A double click does not maximise.
    QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, local);
    QVERIFY(!m_window->isMaximized());
    m_window->setGeometry(100, 100, 1300, 760);
}

// Where the window system takes the drag (a compositor, a window manager),
// the title bar hands it over and the window does not move itself.
void tst_MainWidget::titleBarDragHandedToWindowSystem()
{
    m_window->showNormal();
    m_window->setGeometry(100, 100, 1300, 760);
    s_systemDrags.clear();
    // Returning true tells the window the window system took the drag, so it must not move the
    // window itself.
    systemWindowDrag::setStarter([](QWidget *, Qt::Edges edges) { s_systemDrags << edges; return true; });
    QFrame *title = m_window->findChild<QFrame *>(QStringLiteral("frame_4"));
    QVERIFY(title);
    const QPoint local = title->geometry().center();
    const QPoint before = m_window->pos();
    dragWithLeftButton(local, QPoint(40, 30));
    // Cleared before the checks, because a failing QCOMPARE returns at once and would leave the
    // starter in place for later slots.
    systemWindowDrag::setStarter(nullptr);
    // One call with no edges: a move request, not a resize.
    QCOMPARE(s_systemDrags, QList<Qt::Edges>{Qt::Edges()});
    QCOMPARE(m_window->pos(), before);
}

// The same for an edge: the window system resizes from that edge.
void tst_MainWidget::edgeResizeHandedToWindowSystem()
{
    m_window->showNormal();
    m_window->setGeometry(100, 100, 1300, 760);
    const QRect before = m_window->geometry();
    s_systemDrags.clear();
    systemWindowDrag::setStarter([](QWidget *, Qt::Edges edges) { s_systemDrags << edges; return true; });
    // Two pixels in lies inside both the top and left bands, so the hover below sets the top-left
    // corner region.
    const QPoint start = m_window->mapToGlobal(QPoint(2, 2));
    QMouseEvent hover(QEvent::MouseMove, m_window->mapFromGlobal(start), start, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &hover);
    QCOMPARE(int(m_window->resizeRegion()), int(RegionTopLeft));
    dragWithLeftButton(m_window->mapFromGlobal(start), QPoint(10, 10));
    systemWindowDrag::setStarter(nullptr);
    QCOMPARE(s_systemDrags, QList<Qt::Edges>{Qt::TopEdge | Qt::LeftEdge});
    // The window system was asked to resize from the corner, so the window's own geometry stays
    // unchanged.
    QCOMPARE(m_window->geometry(), before);
    // Moves the hover to the middle so the corner region does not carry into later slots.
    m_window->updateResizeRegion(m_window->mapToGlobal(QPoint(600, 300)));
}

void tst_MainWidget::pageSwitchWithUnsavedLight_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("switched");
    QTest::addColumn<int>("saves");
    // Closing the tip keeps the device page and the unsaved mark; Save saves once and also stays;
    // only Discard lets the switch to Home go ahead.
    QTest::newRow("closed") << int(DDevicePage::TipClosed) << false << 0;
    QTest::newRow("save") << int(DDevicePage::TipSave) << false << 1;
    QTest::newRow("discard") << int(DDevicePage::TipDiscard) << true << 0;
}

void tst_MainWidget::pageSwitchWithUnsavedLight()
{
    QFETCH(int, answer);
    QFETCH(bool, switched);
    QFETCH(int, saves);
    DDevicePage *device = m_window->devicePage();
    button("pushButton_Device")->click();
    QCOMPARE(int(m_window->currentPage()), int(PageDevice));
    // Measured as a difference because saves from earlier rows build up in the same counter.
    const int savesBefore = questionSeam::actionCount(QStringLiteral("saveLightSettings"));

    device->lightTab()->markLightChanged();
    // The saveLight tip answers with this row's button instead of waiting for the user.
    questionSeam::setAnswer(QStringLiteral("saveLight"), QString::number(answer));
    button("pushButton_Home")->click();
    QCOMPARE(int(m_window->currentPage()), switched ? int(PageHome) : int(PageDevice));
    QCOMPARE(button("pushButton_Device")->isChecked(), !switched);
    QCOMPARE(pages()->currentWidget()->objectName(), switched ? QStringLiteral("page_Home") : QStringLiteral("page_Device"));
    QCOMPARE(questionSeam::actionCount(QStringLiteral("saveLightSettings")) - savesBefore, saves);
    // Only a closed tip leaves the light marked as changed; Save and Discard both clear it.
    QCOMPARE(device->lightTab()->isLightChanged(), answer == DDevicePage::TipClosed);

    device->lightTab()->clearLightChangedFlag();
    questionSeam::clearAnswers();
    // With the mark cleared and no answers queued, Home switches freely, leaving the next row on
    // Home.
    button("pushButton_Home")->click();
    QCOMPARE(int(m_window->currentPage()), int(PageHome));
}

void tst_MainWidget::currentPageButtonDoesNothing()
{
    button("pushButton_Home")->click();
    DDevicePage *device = m_window->devicePage();
    device->lightTab()->markLightChanged();
    questionSeam::setAnswer(QStringLiteral("saveLight"), QString::number(DDevicePage::TipSave));
    const int asked = questionSeam::askedCount(QStringLiteral("saveLight"));
    // Asking for the page already shown returns before the unsaved-light check, so the saveLight
    // tip is not even asked.
    m_window->onCurIndexChanged(PageHome);
    QCOMPARE(questionSeam::askedCount(QStringLiteral("saveLight")), asked);   // not even the tip
    device->lightTab()->clearLightChangedFlag();
    questionSeam::clearAnswers();

    button("pushButton_Macro")->click();
    // The macro page knows when it is shown and when another page replaces it.
    QVERIFY(m_window->macroPage()->isCurrentPage());
    button("pushButton_Home")->click();
    QVERIFY(!m_window->macroPage()->isCurrentPage());
}

void tst_MainWidget::homeCardOpensDevicePage()
{
    button("pushButton_Home")->click();
    // A device card click switches to the device page and checks its button as a page-button click
    // would.
    m_window->onHomePageDeviceItemClick(QStringLiteral("/dev/hidraw9"));
    QCOMPARE(int(m_window->currentPage()), int(PageDevice));
    QVERIFY(button("pushButton_Device")->isChecked());
    QCOMPARE(pages()->currentWidget()->objectName(), QStringLiteral("page_Device"));
    button("pushButton_Home")->click();
}

void tst_MainWidget::trayActions()
{
    const QList<QAction *> actions = m_window->trayActions();
    // Four actions: Minimize, then two that maximise and restore, then Quit.
    QCOMPARE(actions.size(), 4);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Minimize(&N)"));
    QCOMPARE(actions.at(3)->text(), QStringLiteral("Quit(&Q)"));
    actions.at(1)->trigger();
    QTRY_VERIFY(m_window->isMaximized());
    actions.at(2)->trigger();
    QTRY_VERIFY(!m_window->isMaximized());
    actions.at(0)->trigger();
    // Hidden to the tray where there is one; minimised where there is none.
    QTRY_VERIFY(m_window->trayIcon() ? !m_window->isVisible() : m_window->isMinimized());
    m_window->showNormal();
    m_window->iconActivated(QSystemTrayIcon::Context);
    m_window->iconActivated(QSystemTrayIcon::DoubleClick);
    // A context-menu activation and a double click on the tray icon leave the window visible after
    // showNormal.
    QVERIFY(m_window->isVisible());
}

void tst_MainWidget::closeButton_data()
{
    QTest::addColumn<QVariant>("closeToTray");
    QTest::addColumn<bool>("quits");
    // With close-to-tray off or its key removed, the close button quits.
    QTest::newRow("close to tray off") << QVariant(false) << true;
    QTest::newRow("close to tray absent") << QVariant() << true;
    // With it on, the window hides only when a tray icon can bring it back.
    QTest::newRow("close to tray on") << QVariant(true) << !QSystemTrayIcon::isSystemTrayAvailable();
}

void tst_MainWidget::closeButton()
{
    QFETCH(QVariant, closeToTray);
    QFETCH(bool, quits);
    QSettings prefs(DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/ZelvikConfig.ini"), QSettings::IniFormat);
    if (closeToTray.isValid())
        prefs.setValue(QStringLiteral("CloseToTray/isCloseToTray"), closeToTray);
    else
        prefs.remove(QStringLiteral("CloseToTray/isCloseToTray"));
    // Written to disk before the click, so the window's own settings object reads the row's value.
    prefs.sync();

    const int calls = s_exitCalls;
    // Counted before the click because earlier quits already wrote stop lines into the same log.
    const int stops = logText().count(QStringLiteral("*** Stop collect log:"));
    button("pushButton_Close")->click();
    // Exactly one exit call when the window quits and none when it only hides.
    QCOMPARE(s_exitCalls - calls, quits ? 1 : 0);
    // A stop line that repeats the one before (two quits in one second) is
    // counted, and the count written before the next other line.
    DDataManager::getInstance()->writeLog(lcCore(), QStringLiteral("closeButton checked"));
    QCOMPARE(logText().count(QStringLiteral("*** Stop collect log:")) - stops, quits ? 1 : 0);
    if (quits)
        QCOMPARE(s_exitCode, 0);
    // Either way the window ends hidden; it is shown again and the device scan awaited so later
    // slots start from a ready window.
    QVERIFY(!m_window->isVisible());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);
}

// The hooks signal the macro page's hook object, made last; while another
// page is current its keys reach the device page as HID usages.
void tst_MainWidget::keysReachTheDevicePageThroughTheMacroPage()
{
    button("pushButton_Home")->click();
    WindowsHookInterface *hook = WindowsHookInterface::registeredInstance();
    QVERIFY(hook);
    // The registered hook object belongs to the macro page, so key events reach the device page
    // only through that page's relay.
    QCOMPARE(hook->parent(), static_cast<QObject *>(m_window->macroPage()));
    QSignalSpy relayed(m_window->devicePage(), &DDevicePage::sigHookKeyboardRecviveStreamToDevice);
    // The hook stays on only for the three key events and is removed before the checks.
    hook->installHook(2);
    QTest::keyPress(m_window, Qt::Key_A);
    QTest::keyRelease(m_window, Qt::Key_A);
    QTest::keyPress(m_window, Qt::Key_Enter, Qt::KeypadModifier);
    hook->uninstallHook();
    QCOMPARE(relayed.size(), 3);
    // Each row is the three signal arguments; 4 and 88 are the USB HID usage IDs of A and keypad
    // Enter, and the last value is 1 on press and 0 on release.
    QCOMPARE(relayed.at(0), (QVariantList{0, 4, 1}));
    QCOMPARE(relayed.at(1), (QVariantList{0, 4, 0}));
    QCOMPARE(relayed.at(2), (QVariantList{0, 88, 1}));
}

void tst_MainWidget::quitStopsRecordingFirst()
{
    DMacroPage *macro = m_window->macroPage();
    // A recording needs a macro to record into.
    {
        xmlInterface xml;
        const QByteArray path = QFile::encodeName(m_window->macroFilePath());
        // The file is checked first so a second run on the same HOME does not add a duplicate
        // macro.
        if (xml.readMacroList(path.constData()).isEmpty())
            QVERIFY(xml.addMacro(path.constData(), "1", "Macro1"));
    }
    button("pushButton_Macro")->click();
    QSignalSpy stopped(macro, &DMacroPage::sigRecordingStopped);
    // The macro page is shown before recording starts, and the toggle must report recording before
    // Quit is tried.
    macro->toggleRecording();
    QVERIFY(macro->isRecording());
    const int calls = s_exitCalls;
    m_window->trayActions().at(3)->trigger();
    QCOMPARE(s_exitCalls - calls, 1);
    // Quit stops the recording, which signals once, and still calls the exit function exactly
    // once.
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!macro->isRecording());
    m_window->show();
    button("pushButton_Home")->click();
}

void tst_MainWidget::settingsOverlayGoneAfterEsc()
{
    bool sawDialog = false;
    // The settings dialog is modal, so click() below blocks; this timer fires inside the dialog's
    // own event loop and presses Esc on it.
    QTimer::singleShot(100, [&sawDialog] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            sawDialog = true;
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    button("pushButton_Setting")->click();
    // Checked after the click returns, which happens only once the dialog has closed.
    QVERIFY(sawDialog);
    QVERIFY(m_window->settingsOverlay());
    // The overlay object remains after Esc but is hidden.
    QVERIFY(!m_window->settingsOverlay()->isVisible());
    // Opening again replaces the overlay instead of piling them up.
    QTimer::singleShot(100, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    button("pushButton_Setting")->click();
    // After a second opening there is still one direct child with this object name.
    QCOMPARE(m_window->findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly).size(), 1);
}

void tst_MainWidget::deviceChangesSettleIntoOneSignal()
{
    QList<hidSupportInfo> supported;
    hidSupportInfo entry;
    // The support list holds this single VID and PID so arrivals are judged against a known table.
    qstrcpy(entry.Vid, "0416");
    qstrcpy(entry.Pid, "B23C");
    supported.append(entry);
    // Saved so the real table can be put back once the rescan below has ended.
    const QList<hidSupportInfo> saved = DDataManager::getInstance()->getHidSupportList();
    DDataManager::getInstance()->setHidSupportList(supported);

    QSignalSpy into(m_window, &DMainWidget::sigHidDeviceConnectChanging_Into);
    QSignalSpy removed(m_window, &DMainWidget::sigHidDeviceConnectChanging_Remove);
    // One USB device shows several interfaces; lower-case ids match too.
    m_window->handleDeviceArrival(QStringLiteral("/dev/hidraw3#vid_0416&pid_b23c&mi_00"));
    // Two interfaces of one device arrive back to back, with ids in lower case.
    m_window->handleDeviceArrival(QStringLiteral("/dev/hidraw4#vid_0416&pid_b23c&mi_02"));
    QCOMPARE(into.count(), 0);   // waits 300 ms first, without blocking
    // The two arrivals yield a single Into signal once the wait has passed.
    QTRY_COMPARE_WITH_TIMEOUT(into.count(), 1, 2000);
    // A second arrival still waiting would keep the window busy until it is
    // told.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
    // Still one after the scan finishes, so the second interface did not raise another signal.
    QCOMPARE(into.count(), 1);
    QCOMPARE(removed.count(), 0);

    const int lists = logText().count(QStringLiteral("Device list:"));
    // Removal comes with upper-case ids and is still recognised.
    m_window->handleDeviceRemoval(QStringLiteral("/dev/hidraw4#VID_0416&PID_B23C&MI_02"));
    QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 2000);
    // The device tables are set once at start and read by the rescan thread
    // without a lock: they change back only once that scan has ended.
    QTRY_VERIFY_WITH_TIMEOUT(logText().count(QStringLiteral("Device list:")) > lists, 5000);
    DDataManager::getInstance()->setHidSupportList(saved);
}

void tst_MainWidget::unsupportedAndBootloaderPaths()
{
    QSignalSpy into(m_window, &DMainWidget::sigHidDeviceConnectChanging_Into);
    // A path outside the support table; Into must not fire for it.
    m_window->handleDeviceArrival(QStringLiteral("/dev/sdb#vid_0781&pid_5567"));   // a storage stick
    const int before = logText().count(QStringLiteral("Bootloader interface arrived"));
    m_window->handleDeviceArrival(QStringLiteral("/dev/hidraw7#vid_0416&pid_3F00&mi_00"));
    // Read right after the arrival: the bootloader arrival leaves the firmware retry counter at
    // zero.
    QCOMPARE(m_window->firmwareRetryCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(logText().count(QStringLiteral("Bootloader interface arrived")), before + 1, 3000);
    // Neither the storage stick nor the bootloader counts as a supported device arrival.
    QCOMPARE(into.count(), 0);
}

void tst_MainWidget::themeLogoAndSheets_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("logo");
    QTest::newRow("Black") << 0 << "leftTopLogo_Black.png";
    QTest::newRow("Other") << 4 << "leftTopLogo_Other.png";
    // An index past the known themes leaves the name part of the logo file empty.
    QTest::newRow("out of range") << 7 << "leftTopLogo_.png";
}

void tst_MainWidget::themeLogoAndSheets()
{
    QFETCH(int, index);
    QFETCH(QString, logo);
    DDataManager *data = DDataManager::getInstance();
    data->setTheme(index);
    // The data manager's theme is set first because the window builds its sheets from
    // getThemeColor.
    m_window->onChangAppTheme(index);
    QPushButton *logoButton = m_window->findChild<QPushButton *>(QStringLiteral("pushButton"));
    QVERIFY(logoButton->styleSheet().contains(QStringLiteral(":/images/mainpage/") + logo));
    QFrame *title = m_window->findChild<QFrame *>(QStringLiteral("frame_Title"));
    const themeColorData theme = data->getThemeColor();
    const QPair<QColor, QColor> ends = titleGradientEnds(title);
    QVERIFY(nearColour(ends.first, themeColorText::toColor(theme.MainWidgetTitleColorStart, 255)));
    // The painted title gradient must match the theme's start and stop colours at full alpha.
    QVERIFY(nearColour(ends.second, themeColorText::toColor(theme.MainWidgetTitleColorStop, 255)));

    // With the background image on, the light theme's title sheet points at an image beside the
    // executable.
    data->setBgImageUsing(true);
    data->setTheme(1);
    m_window->onChangAppTheme(1);
    QVERIFY(title->styleSheet().contains(QCoreApplication::applicationDirPath() + QStringLiteral("/images/bgImageTitle_Light.png")));
    data->setBgImageUsing(false);
    data->setTheme(0);
    // Theme 0 without an image is restored so later slots see the default look.
    m_window->onChangAppTheme(0);
}

void tst_MainWidget::retranslateKeepsCompanyName()
{
    // Retranslating must keep the company name in the window title and the English page labels.
    m_window->omUpdataAllUI();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Kestrovane Keyboard"));
    QCOMPARE(button("pushButton_Home")->text(), QStringLiteral("HOME"));
}

QTEST_MAIN(tst_MainWidget)
#include "tst_mainWidget.moc"
