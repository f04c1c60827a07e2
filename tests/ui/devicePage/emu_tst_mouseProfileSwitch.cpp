// A mouse profile as a whole against an emulated MSE01: a profile switch
// (its row, a profile-switch key, the reset) brings the mouse every button
// of the profile besides its DPI levels, rate and lights, so that the page's
// captions and the mouse's slots agree; a clamped DPI level is shown and sent
// as clamped; a save the file refuses is told; the reset keeps the mouse's
// own tabs; turning the mouse's lights off stops the on-screen mouse and
// leaves the switch where it was.

#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/devicePage/mouse/DDpiConfigListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "tests/common/fileSizeLimit.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"
#include "ui/mainwidget/devicePage/keyboardView/mouseLightButtonCustom.h"
#include "lighting/engine/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/onboard/profileListItem.h"
#include "ui/mainwidget/devicePage/lightPanel/SliderToolArea.h"
#include "ui/mainwidget/questionSeam.h"
#include "tests/common/testMainWindow.h"
#include "tests/common/devicePageAreas.h"
#include "ui_lightArea.h"
#include "ui_DMouseLightPage.h"
#include "ui_DMousePerformanceView.h"
#include "ui_DmouseConfigView.h"
#include "core/xmlInterface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {

// Runs the whole device page of one emulated mouse inside a real main window and checks both the
// widgets and the reports the emulator recorded. Each test edits the profile file through m_xml,
// drops the page store's cache so the page reads the edit, and applies a profile with showProfile.
// It then compares captions, panels, the emulator's slots and settings, and the file; settle waits
// for queued reports to be written before any of these reads. Refused saves come from a
// FileSizeLimit held in a block, and they last only until the block ends. Tests leave profile 1
// shown and its file as initTestCase built it, because later tests depend on that. kResetQuestion
// is the key questionSeam::setAnswer uses to answer the reset question.
const char *kResetQuestion = "Whether to reset the current profile?";

// One value of a zone's light setting by its name.
int &fieldOf(colorInfoData &c, const QString &name)
{
    // Returns a reference, so one name both writes a stored value and reads a sent or shown one.
    // Each name used by the data rows maps to one member, and any other name, including
    // "background blue", falls through to ledBgB.
    if (name == QLatin1String("effect"))
        return c.ledType;
    if (name == QLatin1String("brightness"))
        return c.ledBrightness;
    if (name == QLatin1String("speed"))
        return c.ledSpeed;
    if (name == QLatin1String("full colour"))
        return c.ledModeType;
    if (name == QLatin1String("red"))
        return c.ledModeR;
    if (name == QLatin1String("green"))
        return c.ledModeG;
    if (name == QLatin1String("blue"))
        return c.ledModeB;
    return c.ledBgB;
}

// What the mouse keeps of a zone's last 0x42, as a record.
colorInfoData recordOf(const hidLightModeFields &f)
{
    // Copies the emulator's view of a zone, field by field, into the record type the profile file
    // uses, so fieldOf can compare what was sent with what was stored and shown.
    colorInfoData c;
    c.ledType = f.type;
    c.ledBrightness = f.brightness;
    c.ledSpeed = f.speed;
    c.ledModeType = f.modeType;
    c.ledModeR = f.red;
    c.ledModeG = f.green;
    c.ledModeB = f.blue;
    c.ledBgB = f.bgBlue;
    return c;
}

} // namespace

// All test slots share one window, one emulated mouse and one profile file for the whole run.
// QtTest runs the slots in declaration order, and each _data slot supplies rows for the slot of
// the same name.
class tst_MouseProfileSwitch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void switchBringsTheButtons_data();
    void switchBringsTheButtons();
    void resetBringsTheOwnFunctionsBeforeItSaysDone();
    void resetKeepsTheMouseTabs();
    void clampedLevelIsShownAndSentClamped();
    void dpiRowsWaitForTheirTab();
    void storedLightValuesAreClamped_data();
    void storedLightValuesAreClamped();
    void clampedLightValuesUnsavedAreTold();
    void typedColourIsSavedOnce();
    void sliderTakesArrowAndPageKeys();
    void failedSavesAreTold_data();
    void failedSavesAreTold();
    void failedLightSaveIsToldAndUndone_data();
    void failedLightSaveIsToldAndUndone();
    void lightsOffStopTheOnScreenMouse();

private:
    // Always the page of the shown device. file() asks the shown model for the path on each call
    // instead of keeping it.
    DDevicePage *page() const { return m_window->devicePage(); }
    QByteArray file() const { return page()->shownModel()->profileFilePath(); }
    // The control tool's line for a slot, without its counter.
    QString slotLine(int slot) const;
    // Everything queued has been written and no button download runs.
    void settle();
    void showProfile(int index);
    // The profile file holds `bytes` again, and profile 1 is shown.
    void restoreProfileFile(const QByteArray &bytes);

    // Private home for the run, so the profile file lives in this temporary directory and is
    // removed with it.
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    // Emulator handle from hidemu::plug; it stays -1 until initTestCase runs.
    int m_mouse = -1;
    // A second reader and writer of the profile file, with a cache separate from the page store's.
    // The page sees edits made here only after store()->clearCache(), and reads here see the
    // page's writes only after m_xml.clearCache().
    xmlInterface m_xml;
};

void tst_MouseProfileSwitch::initTestCase()
{
    // Set before the window is built and before the mouse is plugged, so the window starts with
    // the private home already in place.
    testMainWindow::usePrivateHome(m_home.path());
    // The mouse is plugged before the window is created, and m_mouse names it in every later
    // hidemu call.
    m_mouse = hidemu::plug("MSE01");
    m_window = new DMainWidget;
    m_window->resize(1400, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);
    // Opens the device page for the emulated mouse by emitting the home page's signal with the
    // mouse's command path.
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_mouse));
    // The HID link may open some time after the signal, so the check retries until it is open.
    QTRY_VERIFY(page()->shownModel()->hidInterface() && page()->shownModel()->hidInterface()->isHidOpen());
    QCOMPARE(page()->shownModel()->hidInfo().type, deviceKind::mouse);
    // Every edit below writes to this path, so the path must be known.
    QVERIFY(!file().isEmpty());
    // Profile 1: Forward_L types usage 04, Dpi Loop is disabled.
    // Profile 2: Forward_L types usage 05, Dpi Loop keeps its own function.
    QVERIFY(m_xml.addKeyBinding(file(), "1", "16", "Forward_L", "0", "1", "1", "4"));
    QVERIFY(m_xml.addKeyBinding(file(), "1", "32", "Dpi Loop", "5", "1", "1", "0"));
    // Profile 2 is created and given default mouse settings; later tests read six DPI levels and
    // three light zones from it.
    QVERIFY(m_xml.addProfile(file(), "2", "Profile2", "", "", 1));
    QVERIFY(page()->shownModel()->addDefaultMouseSettings(2));
    // Only Forward_L is bound in profile 2, to usage 05, which the forward caption shows as B.
    QVERIFY(m_xml.addKeyBinding(file(), "2", "16", "Forward_L", "0", "1", "1", "5"));
    // The file was edited behind the store's back. Without dropping its cache, the list and the
    // profiles below would be built from what the store read before.
    page()->shownModel()->store()->clearCache();
    // Rebuilds the profile rows so the new profile 2 has one; the row test expects exactly two
    // rows.
    page()->profiles()->loadProfileList(0);
    showProfile(1);
}

void tst_MouseProfileSwitch::init()
{
    // Answers set by one test must not answer another test's question.
    questionSeam::clearAnswers();
    hidemu::setFault(m_mouse, hidemu::Fault::RefuseWrites, 0);
    // Reports the previous test left queued are written here and then discarded by clearReceived,
    // so counts of received reports only see this test's actions.
    settle();
    hidemu::clearReceived(m_mouse);
}

void tst_MouseProfileSwitch::cleanupTestCase()
{
    questionSeam::clearAnswers();
    // The window, which holds the device page and its HID link, is deleted before unplugAll
    // removes the emulated mouse.
    delete m_window;
    hidemu::unplugAll();
}

QString tst_MouseProfileSwitch::slotLine(int slot) const
{
    // Reads the emulator's text for one button slot; tests compare the whole line, such as "slot
    // 02 forward: key 04".
    return emuFixture::buttonSlotLine(m_mouse, slot);
}

void tst_MouseProfileSwitch::settle()
{
    // Waits for any button download to end and lets queued events post their reports. It then
    // waits up to 2000 ms for every queued command to be written, and runs events once more so
    // slots reacting to those writes have run before the caller checks.
    QTRY_VERIFY(!pageArea<mouseController>(page())->isMouseButtonDownloadRunning());
    QCoreApplication::processEvents();
    // Without a HID interface nothing can be queued, so only the event loop runs.
    if (page()->shownModel()->hidInterface())
        page()->shownModel()->hidInterface()->waitCommandsWritten(2000);
    QCoreApplication::processEvents();
}

void tst_MouseProfileSwitch::showProfile(int index)
{
    // The same entry point the profile-switch-key path of switchBringsTheButtons uses. A failing
    // QCOMPARE here returns from this helper only, but the calling test still records the failure.
    page()->profiles()->onCustomEventChangProfile(index);
    settle();
    QCOMPARE(page()->shownModel()->currentProfileIndex(), index);
}

void tst_MouseProfileSwitch::restoreProfileFile(const QByteArray &bytes)
{
    QFile profileFile(QFile::decodeName(file()));
    // Truncate, so a restored file shorter than the edited one leaves no tail behind.
    QVERIFY(profileFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(profileFile.write(bytes), qint64(bytes.size()));
    profileFile.close();
    // Both caches hold the edited contents; each is dropped so the page and m_xml reread the
    // restored file.
    page()->shownModel()->store()->clearCache();
    m_xml.clearCache();
    // Applies profile 1 again so the mouse holds what the restored file says.
    showProfile(1);
}

// ---- buttons -------------------------------------------------------------------------

void tst_MouseProfileSwitch::switchBringsTheButtons_data()
{
    // Both ways of switching must end with the same slots. "row" clicks profile 2's row, and "key"
    // calls the handler a profile-switch key reaches.
    QTest::addColumn<QString>("way");
    QTest::newRow("profile row") << QStringLiteral("row");
    QTest::newRow("profile-switch key") << QStringLiteral("key");
}

void tst_MouseProfileSwitch::switchBringsTheButtons()
{
    QFETCH(QString, way);
    // Starts from profile 1 and checks its two bound buttons are in the mouse, so any change
    // afterwards comes from the switch.
    showProfile(1);
    QCOMPARE(slotLine(2), QStringLiteral("slot 02 forward: key 04"));
    QCOMPARE(slotLine(4), QStringLiteral("slot 04 dpi: disabled"));
    // Emptied so the order check below sees only the switch's reports.
    hidemu::clearReceived(m_mouse);
    if (way == QLatin1String("row")) {
        // The rows in index order: profile 2 is the second.
        QCOMPARE(page()->profiles()->profileItems().size(), 2);
        profileListItem *row = page()->profiles()->profileItems().at(1);
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(10, row->height() / 2));
    } else {
        page()->profiles()->onCustomEventChangProfile(2);
    }
    // Checked before settle, so the switch sets the index without waiting for the mouse.
    QCOMPARE(page()->shownModel()->currentProfileIndex(), 2);
    settle();
    // The mouse holds what the page shows.
    DMousePage *buttons = page()->currentMousePage();
    // Caption indexes are not slot numbers: caption 2 is checked against slot 2 and caption 1
    // against slot 4. Slots 0, 1 and 3 were never bound in profile 2 and show their default
    // functions, and slot 4 gets its own function back although profile 1 disabled it.
    QCOMPARE(slotLine(2), QStringLiteral("slot 02 forward: key 05"));
    QCOMPARE(buttons->captionButton(2)->text(), QStringLiteral("B"));
    QCOMPARE(slotLine(4), QStringLiteral("slot 04 dpi: buttons 20 dpi"));
    QCOMPARE(buttons->captionButton(1)->text(), QStringLiteral("Dpi Loop"));
    QCOMPARE(slotLine(1), QStringLiteral("slot 01 right: buttons 02 right"));
    QCOMPARE(slotLine(0), QStringLiteral("slot 00 middle: buttons 04 middle"));
    QCOMPARE(slotLine(3), QStringLiteral("slot 03 backward: buttons 08 backward"));
    // The buttons came after the profile's settings.
    const std::vector<hidemu::ReceivedReport> record = hidemu::received(m_mouse);
    // Byte 1 of each report is taken as its command; a report shorter than two bytes counts as 0
    // and matches nothing. For example, settings at indices 0 to 2 with the first button report at
    // 3 pass, while a DPI table at 5 after a button report at 3 fails.
    int lastSetting = -1, firstButton = -1;
    for (int i = 0; i < int(record.size()); ++i) {
        const uint8_t command = record.at(size_t(i)).data.size() > 1 ? record.at(size_t(i)).data[1] : 0;
        if (command == HID_CMD_MOUSE_BUTTONS && firstButton < 0)
            firstButton = i;
        if (command == HID_CMD_DPI_TABLE || command == HID_CMD_POLLING_RATE || command == HID_CMD_MOUSE_ZONE_LIGHT)
            lastSetting = i;
    }
    // Also fails when no button report came at all, because firstButton then stays -1.
    QVERIFY(firstButton > lastSetting);
    // The button reports must leave the emulator's macrosBroken mask at zero.
    QCOMPARE(hidemu::mouseButtons(m_mouse).macrosBroken, uint64_t(0));
    // Back to profile 1: the switch brings back key 04 and the disabled Dpi Loop, and later tests
    // expect profile 1 shown.
    showProfile(1);
    QCOMPARE(slotLine(2), QStringLiteral("slot 02 forward: key 04"));
    QCOMPARE(slotLine(4), QStringLiteral("slot 04 dpi: disabled"));
}

void tst_MouseProfileSwitch::resetBringsTheOwnFunctionsBeforeItSaysDone()
{
    showProfile(1);
    // Slot 0 is bound in the file to usage 06 so the reset has a changed middle button to undo.
    // The page reads it only after the store cache is dropped and the profile is shown again.
    QVERIFY(m_xml.addKeyBinding(file(), "1", "4", "Center Click", "0", "1", "1", "6"));
    page()->shownModel()->store()->clearCache();
    showProfile(1);
    QCOMPARE(slotLine(0), QStringLiteral("slot 00 middle: key 06"));
    hidemu::clearReceived(m_mouse);
    // The reset asks first; the Yes given here lets the click go ahead without waiting for a user.
    questionSeam::setAnswer(QString::fromLatin1(kResetQuestion), QStringLiteral("Yes"));
    pageArea<mouseController>(page())->mousePerformanceView()->form()->pushButton_MouseProfileRestore->click();
    // Waits for the success notice; the slot checks below then show that the buttons were already
    // sent by that time.
    QTRY_COMPARE(page()->lastNoticeText(), QStringLiteral("Reset the current profile successful"));
    // By the toast every button has its own function again, and the 0x14 came last.
    QCOMPARE(slotLine(0), QStringLiteral("slot 00 middle: buttons 04 middle"));
    QCOMPARE(slotLine(2), QStringLiteral("slot 02 forward: buttons 10 forward"));
    QCOMPARE(slotLine(4), QStringLiteral("slot 04 dpi: buttons 20 dpi"));
    const std::vector<hidemu::ReceivedReport> record = hidemu::received(m_mouse);
    int lastReset = -1, lastButton = -1;
    for (int i = 0; i < int(record.size()); ++i) {
        const uint8_t command = record.at(size_t(i)).data.size() > 1 ? record.at(size_t(i)).data[1] : 0;
        if (command == HID_CMD_RESET)
            lastReset = i;
        if (command == HID_CMD_MOUSE_BUTTONS)
            lastButton = i;
    }
    // Without this check, a reset that sent no button report at all would pass the order check,
    // because lastButton would be -1.
    QVERIFY(lastButton >= 0);
    QVERIFY(lastReset > lastButton);
    // Put profile 1 back as the other steps know it.
    QVERIFY(m_xml.addKeyBinding(file(), "1", "16", "Forward_L", "0", "1", "1", "4"));
    QVERIFY(m_xml.addKeyBinding(file(), "1", "32", "Dpi Loop", "5", "1", "1", "0"));
    page()->shownModel()->store()->clearCache();
    showProfile(1);
}

void tst_MouseProfileSwitch::resetKeepsTheMouseTabs()
{
    showProfile(1);
    // Dpi Loop chosen: the key panel names it.
    page()->currentMousePage()->captionButton(1)->click();
    // The Performance tab holds the reset button; the check below makes sure it is the tool page
    // shown before the reset.
    pagePart<QPushButton>(page(), "pushButton_MousePerformance")->click();
    QCOMPARE(pagePart<QStackedWidget>(page(), "stackedWidget_Tool")->currentWidget()->objectName(), pagePart<QWidget>(page(), "page_MousePerformance")->objectName());
    questionSeam::setAnswer(QString::fromLatin1(kResetQuestion), QStringLiteral("Yes"));
    pageArea<mouseController>(page())->mousePerformanceView()->form()->pushButton_MouseProfileRestore->click();
    // The end of the reset is read from isMouseResetRunning instead of from a notice.
    QTRY_VERIFY(!pageArea<mouseController>(page())->isMouseResetRunning());
    // The mouse's own tab is still shown and chosen, not the keyboard's Win Lock page.
    QCOMPARE(pagePart<QStackedWidget>(page(), "stackedWidget_Tool")->currentWidget()->objectName(), pagePart<QWidget>(page(), "page_MousePerformance")->objectName());
    QVERIFY(pagePart<QPushButton>(page(), "pushButton_MousePerformance")->isChecked());
    QVERIFY(!pagePart<QPushButton>(page(), "pushButton_Performance")->isChecked());
    // The key panel still names the chosen button, with its function now the default.
    QCOMPARE(shownPageState(page()).selectKeyDec, 32);
    QCOMPARE(shownPageState(page()).selectKeyCharacter, QStringLiteral("Dpi Loop"));
    QCOMPARE(page()->currentMousePage()->captionButton(1)->text(), QStringLiteral("Dpi Loop"));
    // Profile 1's bindings are written back, as in the other reset test.
    QVERIFY(m_xml.addKeyBinding(file(), "1", "16", "Forward_L", "0", "1", "1", "4"));
    QVERIFY(m_xml.addKeyBinding(file(), "1", "32", "Dpi Loop", "5", "1", "1", "0"));
    page()->shownModel()->store()->clearCache();
    showProfile(1);
}

// ---- DPI page ------------------------------------------------------------------------

// A profile switch on another tab sends the new profile's levels but makes
// no level row; the DPI tab then shows that profile's rows.
void tst_MouseProfileSwitch::dpiRowsWaitForTheirTab()
{
    showProfile(1);
    // Another tab is shown first, so the config view stays hidden during the switch.
    pagePart<QPushButton>(page(), "pushButton_MousePerformance")->click();
    QVERIFY(!pageArea<mouseController>(page())->mouseConfigView()->isVisible());
    QList<dpiItemInfo> levels;
    // Profile 2's stored levels, read before the switch; its default settings give it six.
    m_xml.readDpiItems(file(), "2", &levels);
    QCOMPARE(levels.size(), 6);
    showProfile(2);
    // Checked right after showProfile's settle: the reports are out, but no row exists yet.
    QVERIFY(pageArea<mouseController>(page())->mouseConfigView()->findChildren<DDpiConfigListItem *>().isEmpty());
    const hidemu::MouseSettings sent = hidemu::mouseSettings(m_mouse);
    // The emulator holds the level in use and each level's X value exactly as the file stores
    // them, so the switch sent them without the DPI tab open.
    QCOMPARE(sent.activeLevel, m_xml.readDpiUsingIndex(file(), "2"));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(sent.levels.at(i).dpiX, levels.at(i).dpiX);

    pagePart<QPushButton>(page(), "pushButton_MouseDpiConfig")->click();
    // Rows may be built after the click, so the check retries.
    QTRY_VERIFY(pageArea<mouseController>(page())->mouseConfigView()->isVisible());
    const QList<DDpiConfigListItem *> rows = pageArea<mouseController>(page())->mouseConfigView()->findChildren<DDpiConfigListItem *>();
    QCOMPARE(rows.size(), 6);
    for (DDpiConfigListItem *row : rows) {
        QVERIFY(row->isVisible());
        // getIndex is 1-based: the row for level 1 is compared with levels[0].
        QCOMPARE(row->getDpiX(), levels.at(row->getIndex() - 1).dpiX);
    }
    // The selected row is the level the mouse was told to use.
    QCOMPARE(pageArea<mouseController>(page())->mouseConfigView()->currentItem()->getIndex(), sent.activeLevel);
    showProfile(1);
}

void tst_MouseProfileSwitch::clampedLevelIsShownAndSentClamped()
{
    // Level 1 of one value stored as X 1650, Y 99999.
    QList<dpiItemInfo> levels;
    // Level 1 of profile 2 is saved aside and replaced with a one-value level whose stored values
    // the mouse cannot take as they are.
    m_xml.readDpiItems(file(), "2", &levels);
    dpiItemInfo one = levels.at(0);
    const dpiItemInfo kept = one;
    one.isXY = 0;
    one.dpiX = 1650;
    one.dpiY = 99999;
    QVERIFY(m_xml.updateDpiItem(file(), "2", 1, one));
    page()->shownModel()->store()->clearCache();
    showProfile(2);
    DDpiConfigListItem *row = pageArea<mouseController>(page())->mouseConfigView()->rowOfLevel(1);
    QVERIFY(row);
    // Expected results: 1650 shows as 1600 on the row's label, and both axes sent read 1600 even
    // though Y was stored as 99999.
    QCOMPARE(row->findChild<QLabel *>(QStringLiteral("label_XandY"))->text(), QStringLiteral("1600"));
    const hidemu::MouseSettings s = hidemu::mouseSettings(m_mouse);
    QCOMPARE(s.levels.at(0).dpiX, 1600);
    QCOMPARE(s.levels.at(0).dpiY, 1600);
    // m_xml's cache still holds the values written above; it is dropped so this read sees what the
    // page wrote back.
    m_xml.clearCache();
    levels.clear();
    m_xml.readDpiItems(file(), "2", &levels);
    QCOMPARE(levels.at(0).dpiX, 1600);
    QCOMPARE(levels.at(0).dpiY, 1600);
    // Level 1 is put back as it was before this test.
    QVERIFY(m_xml.updateDpiItem(file(), "2", 1, kept));
    page()->shownModel()->store()->clearCache();
    showProfile(1);
}

void tst_MouseProfileSwitch::storedLightValuesAreClamped_data()
{
    // Zones 0, 1 and 2 are the ring, the scroll wheel and the logo, in the order of the light
    // page's zone buttons used by the test.
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected");
    // The emulated mouse offers brightness and speed 0..4 in every zone.
    QTest::newRow("ring brightness above") << 0 << QStringLiteral("brightness") << 9 << 4;
    // Values below the range come back as 0; for example, speed -3 becomes 0.
    QTest::newRow("ring speed below") << 0 << QStringLiteral("speed") << -3 << 0;
    QTest::newRow("ring red above") << 0 << QStringLiteral("red") << 300 << 255;
    QTest::newRow("ring green below") << 0 << QStringLiteral("green") << -20 << 0;
    QTest::newRow("ring background blue above") << 0 << QStringLiteral("background blue") << 999 << 255;
    // The full colour flag takes only 0 or 1, so 7 comes back as 1.
    QTest::newRow("ring full colour flag") << 0 << QStringLiteral("full colour") << 7 << 1;
    // Effect ceilings differ by zone: 12 becomes 8 on the ring, and 6 becomes 3 on the scroll
    // wheel.
    QTest::newRow("ring effect above") << 0 << QStringLiteral("effect") << 12 << 8;
    QTest::newRow("scroll effect above") << 1 << QStringLiteral("effect") << 6 << 3;
    QTest::newRow("scroll brightness above") << 1 << QStringLiteral("brightness") << 40 << 4;
    QTest::newRow("logo blue above") << 2 << QStringLiteral("blue") << 256 << 255;
    QTest::newRow("logo speed above") << 2 << QStringLiteral("speed") << 5 << 4;
}

void tst_MouseProfileSwitch::storedLightValuesAreClamped()
{
    QFETCH(int, zone);
    QFETCH(QString, field);
    QFETCH(int, stored);
    QFETCH(int, expected);
    showProfile(1);
    // The whole file is kept as bytes, so restoreProfileFile can undo every edit, including any
    // correction the page writes back.
    QFile profileFile(QFile::decodeName(file()));
    QVERIFY(profileFile.open(QIODevice::ReadOnly));
    const QByteArray kept = profileFile.readAll();
    profileFile.close();

    // Profile 2's zone, edited by hand: one value the zone cannot take.
    const int effect = m_xml.readLightUsingIndex(file(), "2", zone);
    colorInfoData item;
    QVERIFY(m_xml.readLightItem(file(), "2", zone, effect, &item));
    fieldOf(item, field) = stored;
    QVERIFY(m_xml.updateLightItem(file(), "2", zone, effect, item));
    // For the effect field, the zone's effect-in-use index is also set, so the out-of-range effect
    // is the one applied. The record edited above stays stored under the old effect.
    if (field == QLatin1String("effect"))
        QVERIFY(m_xml.writeLightUsingIndex(file(), "2", zone, stored));
    // The store must reread the file, and the record must be empty, before profile 2 is applied.
    page()->shownModel()->store()->clearCache();
    hidemu::clearReceived(m_mouse);
    showProfile(2);

    // The mouse got the nearest value...
    colorInfoData sent = recordOf(hidemu::lightSettings(m_mouse).mouseZones[zone]);
    QCOMPARE(fieldOf(sent, field), expected);
    // ...the file holds it...
    m_xml.clearCache();
    // After an effect change, the zone's index in use is the corrected effect, for example 12
    // saved as 8; for other fields it stays the effect read before.
    const int inUse = m_xml.readLightUsingIndex(file(), "2", zone);
    QCOMPARE(inUse, field == QLatin1String("effect") ? expected : effect);
    colorInfoData saved;
    QVERIFY(m_xml.readLightItem(file(), "2", zone, inUse, &saved));
    QCOMPARE(fieldOf(saved, field), expected);
    // ...and the lighting panel shows it for the zone.
    pagePart<QPushButton>(page(), "pushButton_Led")->click();
    Ui::DMouseLightPage *lights = page()->currentMouseLightPage()->form();
    QToolButton *zoneButtons[3] = {lights->toolButton_AroundType, lights->toolButton_ScrollType,
                                   lights->toolButton_LogoType};
    zoneButtons[zone]->click();
    auto *panel = page()->findChild<ColorWheelTool *>();
    colorInfoData shown = panel->workingValues();
    QCOMPARE(fieldOf(shown, field), expected);
    // Only brightness and speed have sliders, each found inside its frame.
    if (field == QLatin1String("brightness") || field == QLatin1String("speed")) {
        const char *frame = field == QLatin1String("brightness") ? "frame_SliderBrightness" : "frame_SliderSpeed";
        auto *slider = panel->findChild<QWidget *>(QLatin1String(frame))->findChild<SliderToolArea *>();
        QCOMPARE(slider->value(), expected);
    }
    // After this click, the last notice is still the one the switch to profile 2 gave.
    pagePart<QPushButton>(page(), "pushButton_Custom")->click();
    QCOMPARE(page()->lastNoticeText(),
             QStringLiteral("Some light values of this profile were out of range: the nearest the mouse takes are used"));

    // Profile 1 is shown again with the file as it was.
    restoreProfileFile(kept);
}

void tst_MouseProfileSwitch::clampedLightValuesUnsavedAreTold()
{
    showProfile(1);
    QFile profileFile(QFile::decodeName(file()));
    QVERIFY(profileFile.open(QIODevice::ReadOnly));
    const QByteArray kept = profileFile.readAll();
    profileFile.close();

    // The ring of the profile in use stored with a brightness the mouse
    // cannot take, and the profile applied again.
    const int effect = m_xml.readLightUsingIndex(file(), "1", 0);
    colorInfoData item;
    QVERIFY(m_xml.readLightItem(file(), "1", 0, effect, &item));
    item.ledBrightness = 9;
    QVERIFY(m_xml.updateLightItem(file(), "1", 0, effect, item));
    page()->shownModel()->store()->clearCache();
    // The edited file is kept too, to show that the failed write-back left it unchanged.
    QVERIFY(profileFile.open(QIODevice::ReadOnly));
    const QByteArray edited = profileFile.readAll();
    profileFile.close();
    hidemu::clearReceived(m_mouse);
    {
        // The corrected values cannot be written back.
        const FileSizeLimit limit(0);
        // Confirms the limit took effect; otherwise the file could be written and the check below
        // would prove nothing.
        QVERIFY(limit.ok());
        // Applying the same profile again reads the 9, sends 4 and tries to save 4, which fails
        // under the limit.
        showProfile(1);
        QTRY_COMPARE(page()->lastNoticeText(),
                     QStringLiteral("The corrected light values could not be saved: the profile file could not be written"));
        // The file is as it was: the next load corrects it again.
        QVERIFY(profileFile.open(QIODevice::ReadOnly));
        QCOMPARE(profileFile.readAll(), edited);
        profileFile.close();
    }
    // The mouse and the panel have what was sent: the nearest value.
    QCOMPARE(hidemu::lightSettings(m_mouse).mouseZones[0].brightness, 4);
    pagePart<QPushButton>(page(), "pushButton_Led")->click();
    page()->currentMouseLightPage()->form()->toolButton_AroundType->click();
    auto *panel = page()->findChild<ColorWheelTool *>();
    QCOMPARE(panel->workingValues().ledBrightness, 4);
    QCOMPARE(panel->brightnessSlider()->value(), 4);
    // lightData[2] is the engine's brightness, as the index mapping in
    // failedLightSaveIsToldAndUndone shows.
    QCOMPARE(page()->mouseLightEngine()->zone(0).lightData[2], 4);
    pagePart<QPushButton>(page(), "pushButton_Custom")->click();

    restoreProfileFile(kept);
}

void tst_MouseProfileSwitch::typedColourIsSavedOnce()
{
    showProfile(1);
    DmouseConfigView *dpi = pageArea<mouseController>(page())->mouseConfigView();
    pagePart<QPushButton>(page(), "pushButton_MouseDpiConfig")->click();
    // Selects DPI level 2 by clicking its row at x 300, y 5; level 2 is levels[1] in the file and
    // levels.at(1) in the emulator.
    QTest::mouseClick(dpi->rowOfLevel(2), Qt::LeftButton, {}, QPoint(300, 5));
    settle();
    // Emptied after the selection settles, so only reports caused by the typing count.
    hidemu::clearReceived(m_mouse);
    QLineEdit *blue = dpi->form()->lineEdit_B;
    blue->setFocus();
    // The old text is selected so the typed keys replace it with 200.
    blue->selectAll();
    QTest::keyClicks(blue, QStringLiteral("200"));
    QCoreApplication::processEvents();
    // Nothing while typing; Return ends it: one save, one 0x41.
    QCOMPARE(emuFixture::receivedWith(m_mouse, HID_CMD_DPI_TABLE).size(), 0);
    QTest::keyClick(blue, Qt::Key_Return);
    settle();
    QCOMPARE(emuFixture::receivedWith(m_mouse, HID_CMD_DPI_TABLE).size(), 1);
    // Level 2's blue reaches both the mouse and the file as 200.
    QCOMPARE(hidemu::mouseSettings(m_mouse).levels.at(1).blue, 200);
    m_xml.clearCache();
    QList<dpiItemInfo> levels;
    m_xml.readDpiItems(file(), "1", &levels);
    QCOMPARE(levels.at(1).dpiColorB, 200);
    // Leaving the field unchanged sends nothing more.
    QTest::keyClick(blue, Qt::Key_Return);
    settle();
    // Still one report: the second Return sent nothing.
    QCOMPARE(emuFixture::receivedWith(m_mouse, HID_CMD_DPI_TABLE).size(), 1);
    // Level 2's blue is put back to 0 in the file and on the page.
    levels[1].dpiColorB = 0;
    QVERIFY(m_xml.updateDpiItem(file(), "1", 2, levels.at(1)));
    page()->shownModel()->store()->clearCache();
    showProfile(1);
}

void tst_MouseProfileSwitch::sliderTakesArrowAndPageKeys()
{
    showProfile(1);
    DmouseConfigView *dpi = pageArea<mouseController>(page())->mouseConfigView();
    pagePart<QPushButton>(page(), "pushButton_MouseDpiConfig")->click();
    // Chooses level 1. Its X slider starts at 8, and the values below rise by 100 DPI per step: 8
    // is 800, 9 is 900 and 14 is 1400.
    QTest::mouseClick(dpi->rowOfLevel(1), Qt::LeftButton, {}, QPoint(300, 5));
    QSlider *x = dpi->form()->horizontalSlider_X;
    QCOMPARE(x->value(), 8);
    settle();
    hidemu::clearReceived(m_mouse);
    // Right moves one step, from 8 to 9, which is 900 DPI.
    QTest::keyClick(x, Qt::Key_Right);
    settle();
    QCOMPARE(hidemu::mouseSettings(m_mouse).levels.at(0).dpiX, 900);
    // PageUp moves five steps, from 9 to 14, which is 1400 DPI on both axes of this level.
    QTest::keyClick(x, Qt::Key_PageUp);
    settle();
    QCOMPARE(hidemu::mouseSettings(m_mouse).levels.at(0).dpiX, 1400);
    QCOMPARE(hidemu::mouseSettings(m_mouse).levels.at(0).dpiY, 1400);
    // One DPI table report per key press.
    QCOMPARE(emuFixture::receivedWith(m_mouse, HID_CMD_DPI_TABLE).size(), 2);
    QCOMPARE(dpi->rowOfLevel(1)->getDpiX(), 1400);
    m_xml.clearCache();
    QList<dpiItemInfo> levels;
    m_xml.readDpiItems(file(), "1", &levels);
    QCOMPARE(levels.at(0).dpiX, 1400);
    // At the end of the range a key sends nothing.
    x->setValue(50);
    QTest::keyClick(x, Qt::Key_End);
    settle();
    hidemu::clearReceived(m_mouse);
    // Right at the maximum changes nothing, so no DPI table report goes out.
    QTest::keyClick(x, Qt::Key_Right);
    settle();
    QCOMPARE(emuFixture::receivedWith(m_mouse, HID_CMD_DPI_TABLE).size(), 0);
    // Level 1 goes back to 800 on both axes, the value this test started from.
    levels[0].dpiX = levels[0].dpiY = 800;
    QVERIFY(m_xml.updateDpiItem(file(), "1", 1, levels.at(0)));
    page()->shownModel()->store()->clearCache();
    showProfile(1);
}

void tst_MouseProfileSwitch::failedSavesAreTold_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("notice");
    QTest::newRow("DPI slider") << QStringLiteral("dpi")
                                << QStringLiteral("The DPI level could not be saved: the profile file could not be written");
    QTest::newRow("polling rate") << QStringLiteral("rate")
                                  << QStringLiteral("The polling rate could not be saved: the profile file could not be written");
}

void tst_MouseProfileSwitch::failedSavesAreTold()
{
    QFETCH(QString, what);
    QFETCH(QString, notice);
    showProfile(1);
    DmouseConfigView *dpi = pageArea<mouseController>(page())->mouseConfigView();
    // Level 1's row is chosen so the X slider edits level 1.
    QTest::mouseClick(dpi->rowOfLevel(1), Qt::LeftButton, {}, QPoint(300, 5));
    settle();
    // The mouse's settings before any change; a refused save must leave them as they are.
    const hidemu::MouseSettings before = hidemu::mouseSettings(m_mouse);
    {
        // A profile file cannot grow: every save of it fails.
        const FileSizeLimit limit(0);
        QVERIFY(limit.ok());
        if (what == QLatin1String("dpi")) {
            QSlider *x = dpi->form()->horizontalSlider_X;
            // The value changes while the slider is held down and is then released, like the end
            // of a drag.
            x->setSliderDown(true);
            x->setValue(20);
            x->setSliderDown(false);
        } else {
            // The rate slider moves to index 3, away from the index 2 checked afterwards.
            pageArea<mouseController>(page())->mousePerformanceView()->form()->horizontalSlider_RateReturn->setValue(3);
        }
        settle();
    }
    QCOMPARE(page()->lastNoticeText(), notice);
    // The page and the mouse keep the stored values.
    const hidemu::MouseSettings after = hidemu::mouseSettings(m_mouse);
    // Each row checks both settings, so the failed change must be undone and the other setting
    // left untouched.
    QCOMPARE(after.levels.at(0).dpiX, before.levels.at(0).dpiX);
    QCOMPARE(dpi->rowOfLevel(1)->getDpiX(), before.levels.at(0).dpiX);
    QCOMPARE(after.rateHz, before.rateHz);
    // Index 2 is the rate index the test expects on the page once the refused change is undone.
    QCOMPARE(pageArea<mouseController>(page())->mousePerformanceView()->rateIndex(), 2);
}

void tst_MouseProfileSwitch::failedLightSaveIsToldAndUndone_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("ok");
    // ok is true for the effect changes, which are confirmed with the panel's OK button; the other
    // changes are made without it.
    QTest::newRow("ring brightness dragged") << 0 << QStringLiteral("brightness") << false;
    QTest::newRow("ring colour typed") << 0 << QStringLiteral("colour") << false;
    QTest::newRow("scroll speed dragged") << 1 << QStringLiteral("speed") << false;
    QTest::newRow("ring effect, OK") << 0 << QStringLiteral("effect") << true;
    QTest::newRow("logo effect, OK") << 2 << QStringLiteral("effect") << true;
}

void tst_MouseProfileSwitch::failedLightSaveIsToldAndUndone()
{
    QFETCH(int, zone);
    QFETCH(QString, change);
    QFETCH(bool, ok);
    showProfile(1);
    pagePart<QPushButton>(page(), "pushButton_Led")->click();
    Ui::DMouseLightPage *lights = page()->currentMouseLightPage()->form();
    QToolButton *zoneButtons[3] = {lights->toolButton_AroundType, lights->toolButton_ScrollType,
                                   lights->toolButton_LogoType};
    zoneButtons[zone]->click();
    settle();
    auto *panel = page()->findChild<ColorWheelTool *>();
    // What the file stores for the zone's effect in use; everything must return to these values.
    const int effect = m_xml.readLightUsingIndex(file(), "1", zone);
    colorInfoData stored;
    QVERIFY(m_xml.readLightItem(file(), "1", zone, effect, &stored));
    QFile profileFile(QFile::decodeName(file()));
    QVERIFY(profileFile.open(QIODevice::ReadOnly));
    // The raw file, kept to prove that no byte was written.
    const QByteArray bytes = profileFile.readAll();
    profileFile.close();
    // The zone as the mouse holds it before the change.
    const hidLightModeFields mouseBefore = hidemu::lightSettings(m_mouse).mouseZones[zone];
    hidemu::clearReceived(m_mouse);
    // Counts sigLightSaveFailed, so a drag over several values must give one failure, not one per
    // value.
    QSignalSpy refused(panel, &ColorWheelTool::sigLightSaveFailed);
    {
        // A profile file cannot grow: every save of it fails.
        const FileSizeLimit limit(0);
        QVERIFY(limit.ok());
        if (change == QLatin1String("brightness") || change == QLatin1String("speed")) {
            SliderToolArea *slider = change == QLatin1String("brightness") ? panel->brightnessSlider() : panel->speedSlider();
            // A drag over several steps.
            slider->slider()->setSliderDown(true);
            // Three values while the slider is held; one save per value would give three failures.
            for (int v : {0, 1, 0})
                slider->setValue(v);
            slider->slider()->setSliderDown(false);
        } else if (change == QLatin1String("colour")) {
            QLineEdit *red = panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_R"));
            red->setFocus();
            red->selectAll();
            QTest::keyClicks(red, QStringLiteral("40"));
            QTest::keyClick(red, Qt::Key_Return);
        } else {
            // An effect other than the stored one: Static for zone 0, and
            // toolButton_MouseScrollAndLogoNeon for the other zones.
            QAbstractButton *other = zone == 0 ? qobject_cast<QAbstractButton *>(areaForm<lightArea>(page())->toolButton_Static)
                                               : qobject_cast<QAbstractButton *>(areaForm<lightArea>(page())->toolButton_MouseScrollAndLogoNeon);
            other->click();
        }
        // For the effect rows, OK is clicked while still inside the limit.
        if (ok)
            panel->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        settle();
    }
    // Told once...
    QCOMPARE(refused.size(), 1);
    QCOMPARE(page()->lastNoticeText(),
             QStringLiteral("The light effect could not be saved: the profile file could not be written"));
    // ...the panel and the on-screen mouse show the stored setting again...
    const colorInfoData shown = panel->workingValues();
    QCOMPARE(shown.ledType, stored.ledType);
    QCOMPARE(shown.ledBrightness, stored.ledBrightness);
    QCOMPARE(shown.ledSpeed, stored.ledSpeed);
    QCOMPARE(QList<int>({shown.ledModeR, shown.ledModeG, shown.ledModeB}),
             QList<int>({stored.ledModeR, stored.ledModeG, stored.ledModeB}));
    QCOMPARE(panel->brightnessSlider()->value(), stored.ledBrightness);
    QCOMPARE(panel->speedSlider()->value(), stored.ledSpeed);
    QCOMPARE(panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_R"))->text(), QString::number(stored.ledModeR));
    // lightData[1] to [6] hold type, brightness, speed, red, green and blue, and are compared here
    // with the stored record.
    const int *engine = page()->mouseLightEngine()->zone(zone).lightData;
    QCOMPARE(QList<int>({engine[1], engine[2], engine[3], engine[4], engine[5], engine[6]}),
             QList<int>({stored.ledType, stored.ledBrightness, stored.ledSpeed, stored.ledModeR, stored.ledModeG,
                         stored.ledModeB}));
    // ...the mouse got nothing of it and the file is as it was.
    QCOMPARE(emuFixture::receivedWith(m_mouse, HID_CMD_MOUSE_ZONE_LIGHT).size(), 0);
    QVERIFY(hidemu::lightSettings(m_mouse).mouseZones[zone] == mouseBefore);
    QVERIFY(profileFile.open(QIODevice::ReadOnly));
    QCOMPARE(profileFile.readAll(), bytes);
    profileFile.close();
    pagePart<QPushButton>(page(), "pushButton_Custom")->click();
}

// ---- lights --------------------------------------------------------------------------

void tst_MouseProfileSwitch::lightsOffStopTheOnScreenMouse()
{
    showProfile(1);
    pagePart<QPushButton>(page(), "pushButton_Led")->click();
    DMouseLightPage *lights = page()->currentMouseLightPage();
    mouseLightDealMain *engine = page()->mouseLightEngine();
    // Painting may start some time after the tab opens, so the check retries.
    QTRY_VERIFY(engine->isPainting());
    QPushButton *onOff = pagePart<QPushButton>(page(), "pushButton_LightOnOff");
    // The switch's centre in window coordinates, taken before the click.
    const QPoint where = onOff->mapTo(m_window, onOff->rect().center());
    onOff->click();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Close light successful"));
    // The switch is where the pointer is; the panel stays but cannot be used.
    QCOMPARE(onOff->mapTo(m_window, onOff->rect().center()), where);
    QVERIFY(pagePart<QFrame>(page(), "frame_Custom")->isVisible());
    QVERIFY(!page()->findChild<ColorWheelTool *>()->isEnabled());
    // The on-screen mouse shows its LEDs dark and does not animate.
    QVERIFY(!engine->isPainting());
    // Every LED dot on the on-screen mouse is fully transparent.
    for (mouseLightButtonCustom *dot : lights->getLightButtons())
        QCOMPARE(dot->getColor().alpha(), 0);
    // A second click at the same place turns them on again.
    QTest::mouseClick(m_window->childAt(where), Qt::LeftButton);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Open light successful"));
    // Painting may resume some time after the click, so the check retries.
    QTRY_VERIFY(engine->isPainting());
    QVERIFY(page()->findChild<ColorWheelTool *>()->isEnabled());
    pagePart<QPushButton>(page(), "pushButton_Custom")->click();
}

QTEST_MAIN(tst_MouseProfileSwitch)
#include "emu_tst_mouseProfileSwitch.moc"
