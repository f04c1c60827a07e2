// The mouse's settings end to end: an emulated MSE01 (and a KBD70 for the
// current-device case) in a real main window, offscreen. The golden
// sequence of a card click (the reports in the mouse's record, where byte 0
// is the col06 interface's 06), the sniper and DPI buttons, a slider drag,
// the polling rate, a scroll effect and its link, the reset, a deleted
// profile file, and hand-edited profiles. After each step the emulated
// mouse's own state is checked as well.

#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/mouse/DDpiConfigListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"
#include "ui/mainwidget/devicePage/keyboardView/mouseLightButtonCustom.h"
#include "lighting/engine/mouseLightDealMain.h"
#include "ui/mainwidget/questionSeam.h"
#include "tests/common/testMainWindow.h"
#include "tests/common/devicePageAreas.h"
#include "ui_lightArea.h"
#include "ui_DMouseLightPage.h"
#include "ui_DMousePerformanceView.h"
#include "ui_DmouseConfigView.h"
#include "core/xmlInterface.h"

#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {

// The exact text of the reset question: questionSeam::setAnswer and askedCount are keyed by it, so
// it must match the question the reset button asks.
const char *kResetQuestion = "Whether to reset the current profile?";

// Turns a report into spaced, upper-case hex with its trailing zero bytes cut off, so expected
// reports can be written short: {06, 46, 00, 00, 00, 01, 02, 00, 00} gives "06 46 00 00 00 01 02".
// Each byte takes three characters, so byte n starts at character 3n, which the mid() offsets
// below rely on.
QByteArray hexHead(const std::vector<uint8_t> &v)
{
    int n = int(v.size());
    // Walks back from the end past every zero byte; n stops at the last non-zero byte plus one.
    while (n > 0 && v[size_t(n - 1)] == 0)
        --n;
    return QByteArray(reinterpret_cast<const char *>(v.data()), n).toHex(' ').toUpper();
}

// The commands counted as settings when sent() is given no command. Byte 1 of a report is compared
// here, since byte 0 is the interface's 06.
bool isSetting(uint8_t command)
{
    return command == HID_CMD_DPI_TABLE || command == HID_CMD_POLLING_RATE || command == HID_CMD_MOUSE_ZONE_LIGHT
           || command == HID_CMD_LIGHT_SYNC || command == HID_CMD_RESET;
}

} // namespace

// Drives one main window with an emulated mouse and keyboard through slots that run in their
// declared order, and several slots rely on the file or link state left by the one before or put
// it back at their end.
class tst_DeviceMouse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void cardClickSendsTheProfile_data();
    void cardClickSendsTheProfile();
    void cardClickShowsTheMousePages();
    void engineTakesTheDots();
    void sniperHeldAndReleased();
    void dpiButtonMovesToTheNextLevel();
    void sliderDragSavesAndSendsOnce();
    void pollingRate1000();
    void scrollEffectAndItsLink();
    void linkStateOfALoadSendsNothingMore();
    void resetAnsweredNo();
    void resetAnsweredYes();
    void resetWhoseWriteIsRefused();
    void resetKeepsAProfileNamedLikeTheIndex();
    void handEditedProfile_data();
    void handEditedProfile();
    void pollingIndexOutsideTheRate();
    void themeChangeWithAKeyboardShown();
    void deletedProfileFileSendsNothing();
    void lightTabOkWithoutAnOpenMouse();
    void mouseGoneDuringApplying();

private:
    // The device page of the window, through which every step reaches the shown device's model,
    // controllers and widgets.
    DDevicePage *page() const { return m_window->devicePage(); }
    // Path of the shown device's profile file; it follows whichever card is shown, so it is read
    // again at each use.
    QByteArray file() const { return page()->shownModel()->profileFilePath(); }
    // The settings reports since the last init, as hex up to their last non-zero byte.
    QList<QByteArray> sent(int device, uint8_t command = 0) const;
    // Shows a device's card and waits until it is shown, its interface is open and its queue has
    // drained.
    void clickCard(int device);
    // The mouse shown and its profile applied anew (from the keyboard's card
    // when the mouse is shown already); the mouse's record starts there.
    void showMouse();
    // Waits until the shown device's worker has written what was queued.
    void waitQuiet();
    // Reads the profile file after the program's pending saves.
    QByteArray fileBytes() const;
    // Replaces the profile file and makes both stores read it again.
    void writeFileBytes(const QByteArray &bytes);

    // Temporary folder used as the program's home, removed with the test object.
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    // Emulator ids of the two devices; -1 until plugged, and m_mouse is set to -1 again once the
    // mouse has vanished for good.
    int m_mouse = -1;
    int m_kbd = -1;
    // The test's own profile reader and writer, separate from the program's store, so its cache is
    // cleared after hand edits.
    xmlInterface m_xml;
};

void tst_DeviceMouse::initTestCase()
{
    // The private home is set before the window is built and both devices are plugged before it is
    // shown, so the window starts with two cards.
    testMainWindow::usePrivateHome(m_home.path());
    m_mouse = hidemu::plug("MSE01");
    m_kbd = hidemu::plug("KBD70");
    m_window = new DMainWidget;
    m_window->resize(1400, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);
    // Both cards must be listed before showMouse can click the mouse's.
    QTRY_COMPARE(page()->devices()->deviceItems().size(), 2);
    showMouse();
    // The shown device has to be the mouse with its first profile, as every later step assumes.
    QCOMPARE(page()->shownModel()->hidInfo().type, deviceKind::mouse);
    QVERIFY(!file().isEmpty());
    QCOMPARE(page()->shownModel()->currentProfileName(), QStringLiteral("Profile1"));
}

// Runs before every test: answers are cleared, write refusal is turned off and the mouse's record
// is emptied once its queue has drained, so that reports of the step before cannot land in the
// next step's record. The m_mouse > 0 guard skips all this once the mouse has vanished.
void tst_DeviceMouse::init()
{
    questionSeam::clearAnswers();
    if (m_mouse > 0) {
        hidemu::setFault(m_mouse, hidemu::Fault::RefuseWrites, 0);
        waitQuiet();
        hidemu::clearReceived(m_mouse);
    }
}

void tst_DeviceMouse::cleanupTestCase()
{
    questionSeam::clearAnswers();
    // The window goes before the devices are unplugged.
    delete m_window;
    hidemu::unplugAll();
}

// Filters the emulator's record by byte 1, the command: a non-zero command keeps only its own
// reports, zero keeps every settings command from isSetting. Reports of one byte or less are
// skipped because byte 1 is read.
QList<QByteArray> tst_DeviceMouse::sent(int device, uint8_t command) const
{
    QList<QByteArray> out;
    for (const hidemu::ReceivedReport &r : hidemu::received(device))
        if (r.data.size() > 1 && (command ? r.data[1] == command : isSetting(r.data[1])))
            out << hexHead(r.data);
    return out;
}

// If the mouse is shown already, the keyboard's card is clicked first, so the mouse's click is a
// real switch and its profile is applied again; the record is cleared only after the switch's
// writes have drained.
void tst_DeviceMouse::showMouse()
{
    if (page()->currentHidPath() == emuFixture::commandPath(m_mouse))
        clickCard(m_kbd);
    waitQuiet();
    hidemu::clearReceived(m_mouse);
    clickCard(m_mouse);
}

void tst_DeviceMouse::clickCard(int device)
{
    // Does what a home page card click does: the home page's signal with the device's command
    // path.
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(device));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(device));
    // Both the interface and its open state are awaited, as commands queued before the open would
    // not reach the device.
    QTRY_VERIFY(page()->shownModel()->hidInterface() && page()->shownModel()->hidInterface()->isHidOpen());
    waitQuiet();
}

// Everything queued so far has reached the device: the worker writes in order.
void tst_DeviceMouse::waitQuiet()
{
    // First pass lets queued slots hand their commands to the worker; the wait then covers them,
    // and the second pass delivers what the writes brought back. With no interface only the events
    // are processed.
    QCoreApplication::processEvents();
    if (page()->shownModel()->hidInterface())
        page()->shownModel()->hidInterface()->waitCommandsWritten(2000);
    QCoreApplication::processEvents();
}

// The file as it is once the program's background saves of it ended.
QByteArray tst_DeviceMouse::fileBytes() const
{
    // Pending background saves are flushed first, so the bytes are the file's final state; a file
    // that cannot be opened, such as a deleted one, gives an empty array.
    page()->shownModel()->store()->flushWrites();
    QFile f(QFile::decodeName(file()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A hand edit of the file in place, after the program's own saves: the
// stores forget what they read, since a rewrite of the same size within one
// tick of the file system's clock cannot be told from the file they know.
void tst_DeviceMouse::writeFileBytes(const QByteArray &bytes)
{
    // A background save still running would land after the edit.
    page()->shownModel()->store()->flushWrites();
    // Opening with Truncate also creates the file again when it was removed, as
    // deletedProfileFileSendsNothing needs.
    QFile f(QFile::decodeName(file()));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    // Both caches are cleared: the program's store for the next load and m_xml for the test's own
    // reads.
    page()->shownModel()->store()->clearCache();
    m_xml.clearCache();
}

// ---- the golden sequence ---------------------------------------------------------------

void tst_DeviceMouse::cardClickSendsTheProfile_data()
{
    // position is the report's place in the mouse's record counted from the first 0x41, and report
    // its expected hex.
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("report");
    // Byte 0 is the col06 interface's 06; every byte after the ones shown is 0.
    const QList<QPair<const char *, const char *>> rows = {
        {"0x41 the six levels, level 3 in use",
         "06 41 00 00 00 26 02 01 12 12 FF 00 00 01 22 22 FF FF 00 01 32 32 00 FF 00 01 42 42 00 FF FF 01 53 53 00 00 FF "
         "01 0D 0D 80 00 FF 01"},
        {"0x46 500 Hz", "06 46 00 00 00 01 02"},
        {"0x42 ring Wave", "06 42 00 00 00 0E 02 03 03 FF 00 00 00 00 00 00 01"},
        {"0x42 scroll Breath, its own", "06 42 01 00 00 0E 02 03 03 FF 00 00 00 00 00 00 01 00 01"},
        {"0x42 logo Breath, its own", "06 42 02 00 00 0E 02 03 03 FF 00 00 00 00 00 00 01 00 01"},
        {"0x17 synchronisation off", "06 17 00 00 00 01"},
    };
    // Each row's position is its index, so the six reports must arrive in exactly this order.
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(rows.at(i).first) << i << QByteArray(rows.at(i).second);
    // Nothing more: one 0x46 (not a second from the slider) and no scroll or
    // logo 0x42 again when the link states are shown.
    QTest::newRow("nothing after them") << rows.size() << QByteArray();
}

// Runs once for each data row, so each row shows the mouse again and checks one place in a fresh
// record.
void tst_DeviceMouse::cardClickSendsTheProfile()
{
    QFETCH(int, position);
    QFETCH(QByteArray, report);
    showMouse();
    // Switching from the keyboard stops the mouse engine's synchronisation
    // first (a 0x17 off); the profile's own reports start with its 0x41.
    QList<QByteArray> record = sent(m_mouse);
    // Drops what was sent before the profile's first 0x41, such as the synchronisation off from
    // the switch.
    while (!record.isEmpty() && !record.first().startsWith("06 41"))
        record.removeFirst();
    // QList::value gives an empty QByteArray past the end, so the last row, at position 6, passes
    // only if the record holds exactly six reports.
    QCOMPARE(record.value(position), report);
    const hidemu::MouseSettings s = hidemu::mouseSettings(m_mouse);
    // The emulated mouse took the reports: level 3 in use, the third level (index 2) at 2200, 500
    // Hz, neither scroll wheel nor logo following the ring, and zone 1 of type 2.
    QCOMPARE(s.activeLevel, 3);
    QCOMPARE(s.levels.at(2).dpiX, 2200);
    QCOMPARE(s.rateHz, 500);
    QVERIFY(!s.scrollFollowsRing && !s.logoFollowsRing);
    QCOMPARE(hidemu::lightSettings(m_mouse).mouseZones[1].type, 2);
}

// The shown pages agree with the profile: six levels with level 3 in use, rate index 2 (500 Hz)
// and eighteen light dots.
void tst_DeviceMouse::cardClickShowsTheMousePages()
{
    showMouse();
    auto *buttons = page()->currentMousePage();
    QVERIFY(buttons && buttons->isLoaded());
    QCOMPARE(buttons->captionButton(1)->text(), QStringLiteral("Dpi Loop"));
    QCOMPARE(pageArea<mouseController>(page())->mouseConfigView()->rows().size(), 6);
    QCOMPARE(pageArea<mouseController>(page())->mouseConfigView()->usingIndex(), 3);
    // Rate index 2 goes with the 500 Hz the golden 0x46 carries.
    QCOMPARE(pageArea<mouseController>(page())->mousePerformanceView()->rateIndex(), 2);
    QCOMPARE(page()->currentMouseLightPage()->getLightButtons().size(), 18);
    // After a card click the tool stack shows the DPI page.
    QCOMPARE(pagePart<QStackedWidget>(page(), "stackedWidget_Tool")->currentWidget(), pagePart<QWidget>(page(), "page_MouseDpiConfig"));
    QCOMPARE(page()->shownModel()->currentProfileName(), QStringLiteral("Profile1"));
}

// Checks that the lighting engine paints the dots, both the first set and a set built again.
void tst_DeviceMouse::engineTakesTheDots()
{
    showMouse();
    DMouseLightPage *lights = page()->currentMouseLightPage();
    // QTRY waits until the dot's colour is no longer this start colour, which shows the engine
    // painted it.
    const QColor start(0, 255, 0, 200);   // a dot's colour before the engine paints it
    mouseLightButtonCustom *ring = lights->getLightButtons().at(0);
    QTRY_VERIFY(ring->getColor() != start);
    // A second description: the engine paints the new dots, the old are gone.
    QPointer<mouseLightButtonCustom> old = ring;
    // Loading the description again replaces the dots; the QPointer turns null once the old dot is
    // deleted.
    lights->loadMouseLightInfo(QStringLiteral("MSE01"));
    QVERIFY(old.isNull());
    mouseLightButtonCustom *fresh = lights->getLightButtons().at(0);
    // Painted while the light tab shows them.
    pagePart<QPushButton>(page(), "pushButton_Led")->click();
    QTRY_VERIFY(fresh->getColor() != start);
    // Back to the Custom tab for the steps after.
    pagePart<QPushButton>(page(), "pushButton_Custom")->click();
}

// ---- buttons of the mouse ------------------------------------------------------------------

void tst_DeviceMouse::sniperHeldAndReleased()
{
    // A held sniper key moves the mouse to level 6 and back to level 3 on release, without
    // touching the file.
    showMouse();
    // Forward_L (bit 16) does the sniper function, written through the
    // program's store: the key path answers from the functions it last read.
    xmlInterface *store = page()->shownModel()->store();
    // Written through the program's store and not m_xml, since the key path answers from the
    // functions the store last read.
    QVERIFY(store->addKeyBinding(file(), "1", "16", "Forward_L", "4", "1", "1", "7"));
    waitQuiet();
    hidemu::clearReceived(m_mouse);
    const QByteArray before = fileBytes();
    // Pressing bit 16 sends one 0x41 whose byte 6, at characters 18 and 19, is 05, and the
    // emulator then reports level 6; releasing sends a second one with 02 and level 3. Byte 6
    // counts levels from 0.
    QVERIFY(hidemu::press(m_mouse, 16));
    QTRY_COMPARE(sent(m_mouse, HID_CMD_DPI_TABLE).size(), 1);
    QCOMPARE(sent(m_mouse, HID_CMD_DPI_TABLE).at(0).mid(18, 2), QByteArray("05"));
    QTRY_COMPARE(hidemu::mouseSettings(m_mouse).activeLevel, 6);
    QVERIFY(hidemu::release(m_mouse, 16));
    QTRY_COMPARE(sent(m_mouse, HID_CMD_DPI_TABLE).size(), 2);
    QCOMPARE(sent(m_mouse, HID_CMD_DPI_TABLE).at(1).mid(18, 2), QByteArray("02"));
    QTRY_COMPARE(hidemu::mouseSettings(m_mouse).activeLevel, 3);
    // Both times the levels themselves.
    QCOMPARE(sent(m_mouse, HID_CMD_DPI_TABLE).at(0).mid(21), sent(m_mouse, HID_CMD_DPI_TABLE).at(1).mid(21));
    // The file is unchanged, so the sniper switch is never saved.
    QCOMPARE(fileBytes(), before);
    QVERIFY(!pageArea<mouseController>(page())->isSniperKeyActive());
    // Removes the binding so later steps see the profile without it.
    QVERIFY(store->deleteKeyBinding(file(), "1", "16"));
}

// The DPI button (bit 32) moves the level in use from 3 to 4: the row, the 0x41's byte 6 (03), the
// mouse and the file all follow.
void tst_DeviceMouse::dpiButtonMovesToTheNextLevel()
{
    showMouse();
    hidemu::clearReceived(m_mouse);
    QVERIFY(hidemu::press(m_mouse, 32));
    QVERIFY(hidemu::release(m_mouse, 32));
    QTRY_COMPARE(pageArea<mouseController>(page())->mouseConfigView()->usingIndex(), 4);
    QTRY_COMPARE(sent(m_mouse, HID_CMD_DPI_TABLE).size(), 1);
    QCOMPARE(sent(m_mouse, HID_CMD_DPI_TABLE).at(0).mid(18, 2), QByteArray("03"));
    QTRY_COMPARE(hidemu::mouseSettings(m_mouse).activeLevel, 4);
    QCOMPARE(m_xml.readDpiUsingIndex(file(), "1"), 4);
    // The newly used level's row is shown as selected.
    QVERIFY(pageArea<mouseController>(page())->mouseConfigView()->rowOfLevel(4)->isSelectedStyle());
    // Back to level 3 for the steps after.
    QVERIFY(m_xml.writeDpiUsingIndex(file(), "1", 3));
}

// While the slider is held, the values 9 to 12 are only shown; a single 0x41 goes out on release,
// and the file and the mouse both have level 1 at 1200 in X and Y.
void tst_DeviceMouse::sliderDragSavesAndSendsOnce()
{
    showMouse();
    DmouseConfigView *dpi = pageArea<mouseController>(page())->mouseConfigView();
    // Clicking level 1's row makes it the level being edited; the level in use stays 3, as the
    // last check shows.
    QTest::mouseClick(dpi->rowOfLevel(1), Qt::LeftButton, {}, QPoint(300, 5));
    QSlider *x = dpi->form()->horizontalSlider_X;
    QCOMPARE(x->value(), 8);
    waitQuiet();
    hidemu::clearReceived(m_mouse);
    // setSliderDown marks a drag, so each setValue is one step of it and not a finished change.
    x->setSliderDown(true);
    for (int v = 9; v <= 12; ++v)
        x->setValue(v);
    x->setSliderDown(false);
    waitQuiet();
    QCOMPARE(sent(m_mouse, HID_CMD_DPI_TABLE).size(), 1);
    QList<dpiItemInfo> levels;
    m_xml.readDpiItems(file(), "1", &levels);
    QCOMPARE(levels.at(0).dpiX, 1200);
    QCOMPARE(levels.at(0).dpiY, 1200);
    QCOMPARE(hidemu::mouseSettings(m_mouse).levels.at(0).dpiX, 1200);
    QCOMPARE(hidemu::mouseSettings(m_mouse).levels.at(0).dpiY, 1200);
    QCOMPARE(hidemu::mouseSettings(m_mouse).activeLevel, 3);
}

// Slider value 3 sends 01 01 (1000 Hz) once, stores feature 3, and the next load sends the stored
// rate again.
void tst_DeviceMouse::pollingRate1000()
{
    showMouse();
    hidemu::clearReceived(m_mouse);
    // setValue is enough to send and save; no drag is marked here.
    pageArea<mouseController>(page())->mousePerformanceView()->form()->horizontalSlider_RateReturn->setValue(3);
    waitQuiet();
    QCOMPARE(sent(m_mouse, HID_CMD_POLLING_RATE), QList<QByteArray>{"06 46 00 00 00 01 01"});
    QCOMPARE(m_xml.readFunctionFeature(file(), "1", 0), 3);
    QCOMPARE(hidemu::mouseSettings(m_mouse).rateHz, 1000);
    // The next load sends the stored 1000 Hz.
    hidemu::clearReceived(m_mouse);
    showMouse();
    QCOMPARE(sent(m_mouse, HID_CMD_POLLING_RATE), QList<QByteArray>{"06 46 00 00 00 01 01"});
    QCOMPARE(pageArea<mouseController>(page())->mousePerformanceView()->rateIndex(), 3);
}

// ---- zone lights -----------------------------------------------------------------------

void tst_DeviceMouse::scrollEffectAndItsLink()
{
    // Picks the scroll zone on the light tab, sends Neon through the panel's OK, then links the
    // scroll wheel to the ring.
    showMouse();
    pagePart<QPushButton>(page(), "pushButton_Led")->click();
    DMouseLightPage *lights = page()->currentMouseLightPage();
    lights->form()->toolButton_ScrollType->click();
    // The scroll type button makes zone 1 the selected zone and shows the scroll and logo effects.
    QCOMPARE(pageArea<mouseController>(page())->selectedMouseLightZone(), 1);
    QCOMPARE(areaForm<lightArea>(page())->stackedWidget->currentWidget(), areaForm<lightArea>(page())->page_MouseScrollAndLogo);
    areaForm<lightArea>(page())->toolButton_MouseScrollAndLogoNeon->click();
    waitQuiet();
    // Cleared only now, so the reports of picking the effect do not count against the OK's single
    // report.
    hidemu::clearReceived(m_mouse);
    auto *panel = page()->findChild<ColorWheelTool *>();
    QVERIFY(panel);
    panel->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    waitQuiet();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Set light effect successfully"));
    QList<QByteArray> zone = sent(m_mouse, HID_CMD_MOUSE_ZONE_LIGHT);
    QCOMPARE(zone.size(), 1);
    QVERIFY2(zone.at(0).startsWith("06 42 01 00 00 0E 01"), zone.at(0).constData());
    // Characters 54 and 55 are byte 18 (3 × 18 = 54): 01 while the wheel has its own light.
    QCOMPARE(zone.at(0).mid(54, 2), QByteArray("01"));   // byte 18: its own light
    QCOMPARE(hidemu::lightSettings(m_mouse).mouseZones[1].type, 1);

    // Linking the scroll wheel sends its effect again, following the ring.
    hidemu::clearReceived(m_mouse);
    // Linking sends the scroll's effect once more with byte 18 at 0; hexHead cuts that zero, so
    // the string ends by byte 17 at 53 characters (18 × 3 − 1).
    lights->form()->pushButton_LinkScroll->click();
    waitQuiet();
    zone = sent(m_mouse, HID_CMD_MOUSE_ZONE_LIGHT);
    QCOMPARE(zone.size(), 1);
    QVERIFY2(zone.at(0).startsWith("06 42 01 00 00 0E 01"), zone.at(0).constData());
    QVERIFY2(zone.at(0).size() <= 53, zone.at(0).constData());   // byte 18 is 0
    QVERIFY(hidemu::mouseSettings(m_mouse).scrollFollowsRing);
    QCOMPARE(m_xml.readLightLinkStatus(file(), "1", 1), 1);
    QVERIFY(pageArea<mouseController>(page())->isScrollLinked());
    // Once linked, the effects page goes back to the keyboard LED page.
    QCOMPARE(areaForm<lightArea>(page())->stackedWidget->currentWidget(), areaForm<lightArea>(page())->page_KeyboardLed);
    // The engine's colour sent for the scroll position equals the colour of the ring LED there, as
    // a linked wheel follows the ring.
    mouseLightDealMain *engine = page()->mouseLightEngine();
    QCOMPARE(engine->outputColor(mouseLightDealMain::kScrollPosition),
             engine->ledColorAt(mouseLightDealMain::kScrollPosition));
    pagePart<QPushButton>(page(), "pushButton_Custom")->click();
}

// Needs the link left by scrollEffectAndItsLink; a load sends three zone reports, the scroll one
// with byte 18 at 0, and showing the link states adds none.
void tst_DeviceMouse::linkStateOfALoadSendsNothingMore()
{
    // The profile's scroll wheel follows the ring (the step before).
    QCOMPARE(m_xml.readLightLinkStatus(file(), "1", 1), 1);
    showMouse();
    const QList<QByteArray> zone = sent(m_mouse, HID_CMD_MOUSE_ZONE_LIGHT);
    QCOMPARE(zone.size(), 3);
    // The scroll wheel's report says so the first time.
    QVERIFY2(zone.at(1).startsWith("06 42 01"), zone.at(1).constData());
    QVERIFY2(zone.at(1).size() <= 53, zone.at(1).constData());   // byte 18 is 0
    QVERIFY(hidemu::mouseSettings(m_mouse).scrollFollowsRing);
    QVERIFY(pageArea<mouseController>(page())->isScrollLinked());
    // A profile switch shows the links as well, without sending them again.
    hidemu::clearReceived(m_mouse);
    // The profile switch sends the three zone reports; loadLightLinkStatus after it must not add
    // any, so the count stays 3.
    page()->profiles()->onCustomEventChangProfile(1);
    page()->currentMouseLightPage()->loadLightLinkStatus();
    waitQuiet();
    QCOMPARE(sent(m_mouse, HID_CMD_MOUSE_ZONE_LIGHT).size(), 3);
    // Unlinks the wheel again in the file for the later steps.
    QVERIFY(m_xml.writeLightLinkStatus(file(), "1", 1, 0));
}

// ---- reset -------------------------------------------------------------------------------

void tst_DeviceMouse::resetAnsweredNo()
{
    // Answering No asks exactly once, sends nothing and leaves the file as it was.
    showMouse();
    hidemu::clearReceived(m_mouse);
    const QByteArray before = fileBytes();
    questionSeam::setAnswer(QString::fromLatin1(kResetQuestion), QStringLiteral("No"));
    pageArea<mouseController>(page())->mousePerformanceView()->form()->pushButton_MouseProfileRestore->click();
    waitQuiet();
    QCOMPARE(questionSeam::askedCount(QString::fromLatin1(kResetQuestion)), 1);
    QVERIFY(sent(m_mouse).isEmpty());
    QCOMPARE(fileBytes(), before);
}

// A Yes keeps the profile's name, clears its program, removes its key binding and sets the rate
// back to index 2, then sends seven settings reports starting with the 0x41 and 0x46 and ending
// with one starting 06 14; the emulator counts one reset.
void tst_DeviceMouse::resetAnsweredYes()
{
    showMouse();
    // The name uses UTF-8 bytes for é, checked after the reset as the same text.
    QVERIFY(m_xml.updateProfileInfo(file(), "1", "Mine \xc3\xa9", "/usr/bin/true", ""));
    QVERIFY(m_xml.addKeyBinding(file(), "1", "32", "Dpi Loop", "5", "1", "1", "0"));
    // Rate index 0 here, so going back to 2 shows that the reset wrote it.
    QVERIFY(m_xml.writeFunctionFeature(file(), "1", 0, 0));
    // Shown anew so the caption reads the edited binding before the reset.
    showMouse();
    QCOMPARE(page()->currentMousePage()->captionButton(1)->text(), QStringLiteral("Disable"));
    hidemu::clearReceived(m_mouse);
    questionSeam::setAnswer(QString::fromLatin1(kResetQuestion), QStringLiteral("Yes"));
    pageArea<mouseController>(page())->mousePerformanceView()->form()->pushButton_MouseProfileRestore->click();
    QTRY_COMPARE(page()->lastNoticeText(), QStringLiteral("Reset the current profile successful"));
    proFileInfo info;
    m_xml.readProfileInfo(file(), "1", &info);
    QCOMPARE(QString::fromUtf8(info.name), QStringLiteral("Mine \u00e9"));
    QCOMPARE(QByteArray(info.proFileAppName), QByteArray());
    QVERIFY(!m_xml.hasKeyBinding(file(), "1", "32"));
    QCOMPARE(m_xml.readFunctionFeature(file(), "1", 0), 2);
    QCOMPARE(page()->currentMousePage()->captionButton(1)->text(), QStringLiteral("Dpi Loop"));
    const QList<QByteArray> all = sent(m_mouse);
    QCOMPARE(all.size(), 7);
    QVERIFY(all.at(0).startsWith("06 41"));
    QCOMPARE(all.at(1), QByteArray("06 46 00 00 00 01 02"));
    QCOMPARE(all.last(), QByteArray("06 14 00 00 00 00 01"));
    QCOMPARE(int(hidemu::mouseSettings(m_mouse).resets), 1);
}

// With the mouse refusing writes, the reset ends with the failure notice.
void tst_DeviceMouse::resetWhoseWriteIsRefused()
{
    showMouse();
    questionSeam::setAnswer(QString::fromLatin1(kResetQuestion), QStringLiteral("Yes"));
    // Turned off again at the end; init also turns it off in case a check stops the test early.
    QVERIFY(hidemu::setFault(m_mouse, hidemu::Fault::RefuseWrites, 1));
    pageArea<mouseController>(page())->mousePerformanceView()->form()->pushButton_MouseProfileRestore->click();
    // Waits until the reset has ended before the notice is read.
    QTRY_VERIFY(!pageArea<mouseController>(page())->isMouseResetRunning());
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Reset the current profile failed"));
    QVERIFY(hidemu::setFault(m_mouse, hidemu::Fault::RefuseWrites, 0));
}

// A reset of profile 3 keeps profile 2's name "3", which looks like the index, and profile 3's own
// name; only profile 3's program is cleared.
void tst_DeviceMouse::resetKeepsAProfileNamedLikeTheIndex()
{
    showMouse();
    QVERIFY(m_xml.addProfile(file(), "2", "3", "", "", 1));
    QVERIFY(m_xml.addProfile(file(), "3", "Profile3", "/opt/x", "", 1));
    page()->profiles()->onCustomEventChangProfile(3);
    QCOMPARE(page()->shownModel()->currentProfileIndex(), 3);
    questionSeam::setAnswer(QString::fromLatin1(kResetQuestion), QStringLiteral("Yes"));
    pageArea<mouseController>(page())->mousePerformanceView()->form()->pushButton_MouseProfileRestore->click();
    QTRY_VERIFY(!pageArea<mouseController>(page())->isMouseResetRunning());
    QMap<QString, QString> profiles;
    m_xml.readProfileList(file(), &profiles);
    QCOMPARE(profiles.value(QStringLiteral("2")), QStringLiteral("3"));
    QCOMPARE(profiles.value(QStringLiteral("3")), QStringLiteral("Profile3"));
    proFileInfo info;
    m_xml.readProfileInfo(file(), "3", &info);
    QCOMPARE(QByteArray(info.proFileAppName), QByteArray());
    // Switches back to profile 1 before removing the two added profiles, so the shown profile is
    // never a deleted one.
    page()->profiles()->onCustomEventChangProfile(1);
    QVERIFY(m_xml.deleteElementByValue(file(), "2"));
    QVERIFY(m_xml.deleteElementByValue(file(), "3"));
}

// ---- hand-edited profiles ----------------------------------------------------------------

void tst_DeviceMouse::handEditedProfile_data()
{
    // A text of the profile file and what replaces it, and the 0x41 sent.
    QTest::addColumn<QByteArray>("from");
    // from is a piece of the saved file, to what replaces it, dpiTable the one 0x41 expected on
    // the next load, and fileAfter a piece the file must then contain.
    QTest::addColumn<QByteArray>("to");
    // Every expected report is built from the same first five levels, so only bytes 6 and the
    // sixth level differ between rows.
    QTest::addColumn<QByteArray>("dpiTable");
    QTest::addColumn<QByteArray>("fileAfter");
    const QByteArray levels1to5 = "01 12 12 FF 00 00 01 22 22 FF FF 00 01 32 32 00 FF 00 01 42 42 00 FF FF 01 53 53 00 00 FF";
    // Levels in use 0 and 9 are both outside 1 to 6: byte 6 becomes 00 and the file is rewritten
    // with level 1.
    QTest::newRow("level in use 0: the first selected level")
        << QByteArray("<dpi usingIndex=\"3\"") << QByteArray("<dpi usingIndex=\"0\"")
        << "06 41 00 00 00 26 00 " + levels1to5 + " 01 0D 0D 80 00 FF 01" << QByteArray("<dpi usingIndex=\"1\"");
    QTest::newRow("level in use 9: the first selected level")
        << QByteArray("<dpi usingIndex=\"3\"") << QByteArray("<dpi usingIndex=\"9\"")
        << "06 41 00 00 00 26 00 " + levels1to5 + " 01 0D 0D 80 00 FF 01" << QByteArray("<dpi usingIndex=\"1\"");
    // The 1650 and 99999 edit ends up as 1600 in both X and Y in the file.
    QTest::newRow("1650 and 99999")
        << QByteArray("dpiX=\"800\" dpiY=\"800\"") << QByteArray("dpiX=\"1650\" dpiY=\"99999\"")
        << QByteArray("06 41 00 00 00 26 02 01 24 24 FF 00 00 01 22 22 FF FF 00 01 32 32 00 FF 00 01 42 42 00 FF FF 01 "
                      "53 53 00 00 FF 01 0D 0D 80 00 FF 01")
        << QByteArray("dpiX=\"1600\" dpiY=\"1600\"");
    // Colours of 300 and -1 are stored back as 255 and 0.
    QTest::newRow("colours -1 and 300")
        << QByteArray("dpiColorR=\"128\" dpiColorG=\"0\"") << QByteArray("dpiColorR=\"300\" dpiColorG=\"-1\"")
        << "06 41 00 00 00 26 02 " + levels1to5 + " 01 0D 0D FF 00 FF 01"
        << QByteArray("dpiColorR=\"255\" dpiColorG=\"0\"");
    // A seventh level and a second level 2 leave the report as in the golden sequence, and the
    // seventh item stays in the file.
    QTest::newRow("a seventh level and a second level 2")
        << QByteArray("</dpi>")
        << QByteArray("<item selectStatus=\"1\" index=\"7\" isXY=\"0\" dpiX=\"1000\" dpiY=\"1000\" dpiColorR=\"1\" "
                      "dpiColorG=\"1\" dpiColorB=\"1\" /><item selectStatus=\"1\" index=\"2\" isXY=\"0\" dpiX=\"4000\" "
                      "dpiY=\"4000\" dpiColorR=\"1\" dpiColorG=\"1\" dpiColorB=\"1\" /></dpi>")
        << "06 41 00 00 00 26 02 " + levels1to5 + " 01 0D 0D 80 00 FF 01" << QByteArray("index=\"7\"");
}

// Each row edits the saved file, shows the mouse again and then restores the original bytes.
void tst_DeviceMouse::handEditedProfile()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QByteArray, dpiTable);
    QFETCH(QByteArray, fileAfter);
    showMouse();
    const QByteArray original = fileBytes();
    QByteArray edited = original;
    // The piece must be in the file, or the row would test an unedited profile; only its first
    // occurrence is replaced.
    QVERIFY2(edited.contains(from), from.constData());
    edited.replace(edited.indexOf(from), from.size(), to);
    writeFileBytes(edited);
    hidemu::clearReceived(m_mouse);
    showMouse();
    // Exactly one 0x41 is sent after the edit, and it must equal the row's report.
    QCOMPARE(sent(m_mouse, HID_CMD_DPI_TABLE), QList<QByteArray>{dpiTable});
    // The mouse, the rows and the file agree; what was left out stays in the file.
    QVERIFY2(fileBytes().contains(fileAfter), fileBytes().constData());
    const hidemu::MouseSettings s = hidemu::mouseSettings(m_mouse);
    // The mouse and the rows keep six levels, the same level in use and the same X values.
    QCOMPARE(int(s.levels.size()), 6);
    QCOMPARE(pageArea<mouseController>(page())->mouseConfigView()->rows().size(), 6);
    QCOMPARE(s.activeLevel, pageArea<mouseController>(page())->mouseConfigView()->usingIndex());
    for (int i = 0; i < 6; ++i)
        QCOMPARE(s.levels.at(i).dpiX, pageArea<mouseController>(page())->mouseConfigView()->rows().at(i)->getDpiX());
    // Restored so the next row and test start from the same file.
    writeFileBytes(original);
}

// A stored rate index of 7 is sent as 500 Hz exactly once, and the file and the view are set back
// to index 2.
void tst_DeviceMouse::pollingIndexOutsideTheRate()
{
    showMouse();
    QVERIFY(m_xml.writeFunctionFeature(file(), "1", 0, 7));
    hidemu::clearReceived(m_mouse);
    showMouse();
    // 500 Hz, once: never a rate byte of 0 and never 1000 Hz on the way.
    QCOMPARE(sent(m_mouse, HID_CMD_POLLING_RATE), QList<QByteArray>{"06 46 00 00 00 01 02"});
    QCOMPARE(m_xml.readFunctionFeature(file(), "1", 0), 2);
    QCOMPARE(pageArea<mouseController>(page())->mousePerformanceView()->rateIndex(), 2);
    QCOMPARE(hidemu::mouseSettings(m_mouse).rateHz, 500);
}

// ---- the current device ------------------------------------------------------------------

void tst_DeviceMouse::themeChangeWithAKeyboardShown()
{
    // A theme change sends no 0x41 to either device, whether the keyboard or the mouse is shown.
    clickCard(m_kbd);
    QCOMPARE(page()->shownModel()->hidInfo().type, deviceKind::keyboard);
    waitQuiet();
    hidemu::clearReceived(m_kbd);
    hidemu::clearReceived(m_mouse);
    page()->changeAppTheme();
    waitQuiet();
    // Checked on both devices, since only the keyboard is shown here.
    QVERIFY(emuFixture::receivedWith(m_kbd, HID_CMD_DPI_TABLE).isEmpty());
    QVERIFY(emuFixture::receivedWith(m_mouse, HID_CMD_DPI_TABLE).isEmpty());
    // With the mouse shown a theme change sends nothing either.
    showMouse();
    hidemu::clearReceived(m_mouse);
    page()->changeAppTheme();
    waitQuiet();
    QVERIFY(emuFixture::receivedWith(m_mouse, HID_CMD_DPI_TABLE).isEmpty());
}

// Applying a profile whose file was deleted sends nothing, and the caption falls back to Dpi Loop.
void tst_DeviceMouse::deletedProfileFileSendsNothing()
{
    showMouse();
    QVERIFY(m_xml.addKeyBinding(file(), "1", "32", "Dpi Loop", "5", "1", "1", "0"));
    pageArea<mouseController>(page())->applyMouseProfile(1);
    // The added binding shows as Disable on caption button 1 once applied.
    QCOMPARE(page()->currentMousePage()->captionButton(1)->text(), QStringLiteral("Disable"));
    const QByteArray kept = fileBytes();
    // Removed after the pending saves, which fileBytes flushed just before.
    QVERIFY(QFile::remove(QFile::decodeName(file())));
    waitQuiet();
    hidemu::clearReceived(m_mouse);
    pageArea<mouseController>(page())->applyMouseProfile(1);
    waitQuiet();
    QVERIFY(sent(m_mouse).isEmpty());
    QCOMPARE(page()->currentMousePage()->captionButton(1)->text(), QStringLiteral("Dpi Loop"));
    // The kept bytes are written back, creating the file again, before the binding is removed.
    writeFileBytes(kept);
    QVERIFY(m_xml.deleteKeyBinding(file(), "1", "32"));
}

// The panel's OK with the mouse's interface closed only says the interface is not open; replugging
// the mouse gives it a new id and it is opened again.
void tst_DeviceMouse::lightTabOkWithoutAnOpenMouse()
{
    showMouse();
    pagePart<QPushButton>(page(), "pushButton_Led")->click();
    auto *panel = page()->findChild<ColorWheelTool *>();
    // The mouse's worker is closed under the page: nothing can be queued.
    page()->shownModel()->hidInterface()->hidClose();
    panel->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Please open hid first!"));
    // Unplugged and plugged again, the mouse is opened anew.
    QVERIFY(hidemu::unplug(m_mouse));
    QTRY_COMPARE(page()->devices()->deviceItems().size(), 1);
    // A plug gives a new emulator id, so m_mouse is set anew.
    m_mouse = hidemu::plug("MSE01");
    QTRY_COMPARE(page()->devices()->deviceItems().size(), 2);
    showMouse();
    QCOMPARE(page()->shownModel()->hidInfo().type, deviceKind::mouse);
}

// Runs last: the mouse vanishes after two writes in the middle of a profile switch, the card goes,
// no misuse is counted and the profile file stays as it was.
void tst_DeviceMouse::mouseGoneDuringApplying()
{
    showMouse();
    // The path is taken while the mouse is still shown, because file() follows the shown model and
    // the mouse's model goes with it.
    const QString mouseFile = QFile::decodeName(file());
    const QByteArray before = fileBytes();
    // The mouse goes after two more writes: in the middle of the profile's reports.
    QVERIFY(hidemu::setFault(m_mouse, hidemu::Fault::VanishAfterWrites, 2));
    page()->profiles()->onCustomEventChangProfile(1);
    QTRY_COMPARE(page()->devices()->deviceItems().size(), 1);
    QCOMPARE(hidemu::misuseCount(), 0);
    QFile kept(mouseFile);
    // Read straight from disk, not through fileBytes, which uses the shown model.
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);
    // Marks the mouse as gone, so init skips it.
    m_mouse = -1;
}

QTEST_MAIN(tst_DeviceMouse)
#include "emu_tst_deviceMouse.moc"
