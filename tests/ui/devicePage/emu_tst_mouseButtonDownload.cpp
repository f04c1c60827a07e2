// The mouse button download of the device page against an emulated MSE01:
// the golden rows (the reports in the mouse's record, where byte 0 is the
// col06 interface's 06, and what the mouse decodes into its slots), the
// save slot with the selected button, the buttons' own functions, bad
// bindings, a mouse that never acknowledges, a save during a download, a
// profile switch, a refused write and a macro edited while it is sent, and
// the mouse going while a download runs.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "tests/common/devicePageAreas.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "device/ackedReportSequence.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"
#include "tests/common/testMainWindow.h"
#include "core/xmlInterface.h"
#include "tests/common/macroEventRecord.h"

#include <QtTest>

// QTest data columns of QList<macroEventInfo> need macroEventInfo known to Qt's meta-type system;
// without this line golden_data cannot add its events column and QFETCH cannot read it back.
Q_DECLARE_METATYPE(macroEventInfo)

namespace {

// One macro event of the macro file.
macroEventInfo macroEvent(const char *type, int code, bool down, int delay)
{
    // Every event built here passes "K" as the last argument of macroEventRecord, so all macro
    // rows of the file share it.
    return macroEventRecord(type, code, down, delay, "K");
}

// n key events: usage 4, 5, ... going down and up in turn, 10 ms apart.
QList<macroEventInfo> keyEvents(int n, int firstUsage = 4)
{
    // Events go in pairs on one usage: i = 0 gives usage 4 down at 10 ms, i = 1 usage 4 up at 20
    // ms, i = 2 usage 5 down at 30 ms. An odd n ends on a press with no release, so keyEvents(13)
    // ends with usage 0x0A down at 130 ms.
    QList<macroEventInfo> out;
    for (int i = 0; i < n; ++i)
        out << macroEvent("key", firstUsage + i / 2, i % 2 == 0, 10 * (i + 1));
    return out;
}

// Builds a binding with keyCode "1" and keyChar "K"; mode and repeat default to "1". The golden,
// ownFunctions and badBindings rows vary only operateType and Value, plus mode and repeat in
// golden.
keyFunctionInfo binding(const char *operateType, const char *value, const char *mode = "1", const char *repeat = "1")
{
    keyFunctionInfo b;
    // qstrncpy copies at most sizeof - 1 bytes and always ends with a terminator, so a value
    // longer than its field is cut rather than overrunning it.
    qstrncpy(b.keyCode, "1", sizeof b.keyCode);
    qstrncpy(b.keyChar, "K", sizeof b.keyChar);
    qstrncpy(b.operateType, operateType, sizeof b.operateType);
    qstrncpy(b.Value, value, sizeof b.Value);
    qstrncpy(b.mode, mode, sizeof b.mode);
    qstrncpy(b.repeatNum, repeat, sizeof b.repeatNum);
    return b;
}

keyFunctionInfo noBinding()
{
    // Every field is "-1", keyCode included. ownFunctions uses it for its "Default" rows, whose
    // slots are then expected to decode to the button's own function.
    keyFunctionInfo b = binding("-1", "-1", "-1", "-1");
    qstrncpy(b.keyCode, "-1", sizeof b.keyCode);
    return b;
}

QByteArray hexOf(const std::vector<uint8_t> &v)
{
    // toHex(' ') puts one space between bytes, so byte k starts at character 3k and n bytes take
    // 3n - 1 characters. The left, mid and offset slicing below relies on this layout.
    return QByteArray(reinterpret_cast<const char *>(v.data()), int(v.size())).toHex(' ').toUpper();
}

} // namespace

// Plugs one emulated MSE01 for the whole run and drives mouseController's button download through
// the device page. The received 0x47 reports, the emulator's decoded slot lines and the page's
// notices are compared with expected values.
class tst_MouseButtonDownload : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs the slots in their declared order, so mouseGoneMidDownload, which unplugs the
    // only mouse, must stay last.
    void initTestCase();
    // Called before every test function, so no fault, silence or leftover report carries from one
    // test into the next.
    void init();
    void cleanupTestCase();
    void golden_data();
    void golden();
    void saveSendsTheSelectedButton();
    void ownFunctions_data();
    void ownFunctions();
    void badBindingsSendNothing_data();
    void badBindingsSendNothing();
    void silentMouseGetsEveryReport();
    void profileSwitchStopsTheDownload();
    void refusedWriteReachesThePage();
    void macroEditedMidDownloadGoesOutAsStarted();
    void mouseGoneMidDownload();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    QByteArray profile() const { return page()->shownModel()->profileFilePath(); }
    QByteArray macros() const { return page()->shownModel()->macroFilePath(); }
    // The 0x47 reports the mouse received since the last init, as hex.
    QList<QByteArray> sent() const;
    // Waits until no download runs and the mouse has `count` 0x47 reports.
    bool settled(int count) const;
    // Replaces the macro numbered index in the macro file with exactly these events.
    void writeMacro(int index, const QList<macroEventInfo> &events);
    // The control tool's line for a slot, without its counter.
    QString slotLine(int slot) const;
    // Switches the emulator's late setting for report 0x47 between "never" and "off" for this
    // mouse.
    void silence(bool on);

    // The private home given to the main window; QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    // The emulator's id for the plugged MSE01, used in every hidemu call and in the "@" suffix of
    // emulator commands.
    int m_mouse = -1;
    // Edits the shown profile and macro files directly, bypassing the page, so each test can set
    // up bindings and macros before a download.
    xmlInterface m_xml;
};

void tst_MouseButtonDownload::initTestCase()
{
    // The private home is set before the mouse is plugged and the window shown, so the window's
    // profile and macro files are created under it.
    testMainWindow::usePrivateHome(m_home.path());
    m_mouse = hidemu::plug("MSE01");
    testMainWindow::show(&m_window);
    if (QTest::currentTestFailed())
        return;
    // Opens the emulated mouse on the device page through the home page's signal. The QTRY waits
    // for the HID interface to open before the mouse kind and file paths are checked.
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_mouse));
    QTRY_VERIFY(page()->shownModel()->hidInterface() && page()->shownModel()->hidInterface()->isHidOpen());
    QCOMPARE(page()->shownModel()->hidInfo().type, deviceKind::mouse);
    QVERIFY(!profile().isEmpty());
    QVERIFY(!macros().isEmpty());
    // A second, empty profile, used by profileSwitchStopsTheDownload to switch to a profile with
    // no bindings.
    QVERIFY(m_xml.addProfile(profile(), "2", "Profile2", "", "", 1));
}

void tst_MouseButtonDownload::init()
{
    silence(false);
    hidemu::setFault(m_mouse, hidemu::Fault::RefuseWrites, 0);
    // Any download still running from the previous test must end before the received list is
    // cleared. Otherwise its late reports would be counted by the next test's sent().
    QTRY_VERIFY(!pageArea<mouseController>(page())->isMouseButtonDownloadRunning());
    hidemu::clearReceived(m_mouse);
}

void tst_MouseButtonDownload::cleanupTestCase()
{
    delete m_window;
    hidemu::unplugAll();
}

QList<QByteArray> tst_MouseButtonDownload::sent() const
{
    QList<QByteArray> out;
    // Only reports with HID_CMD_MOUSE_BUTTONS are kept, so other traffic to the mouse never
    // changes the counts the tests compare.
    for (const hidemu::ReceivedReport &r : emuFixture::receivedWith(m_mouse, HID_CMD_MOUSE_BUTTONS))
        out << hexOf(r.data);
    return out;
}

bool tst_MouseButtonDownload::settled(int count) const
{
    QElapsedTimer t;
    t.start();
    // Polls every 2 ms for at most 5 s. It returns true only when the download has stopped and
    // exactly count reports arrived, so an extra report fails as surely as a missing one.
    while ((pageArea<mouseController>(page())->isMouseButtonDownloadRunning() || sent().size() < count) && t.elapsed() < 5000)
        QTest::qWait(2);
    return !pageArea<mouseController>(page())->isMouseButtonDownloadRunning() && sent().size() == count;
}

void tst_MouseButtonDownload::writeMacro(int index, const QList<macroEventInfo> &events)
{
    // A macro's events are appended: the macro is made anew.
    const QByteArray key = QByteArray::number(index);
    // deleteElementByValue is verified, so the macro index must already exist in the file. A
    // failing QVERIFY here returns from this helper only, yet still marks the running test failed.
    QVERIFY(m_xml.deleteElementByValue(macros(), key));
    QVERIFY(m_xml.addMacro(macros(), key, "Macro" + key));
    QVERIFY(m_xml.writeMacroItems(macros(), key.constData(), events));
    // Reading the items back proves the file holds the new events before any download reads it.
    QCOMPARE(m_xml.readMacroItems(macros(), key).size(), events.size());
}

QString tst_MouseButtonDownload::slotLine(int slot) const
{
    return emuFixture::buttonSlotLine(m_mouse, slot);
}

void tst_MouseButtonDownload::silence(bool on)
{
    // The emulator answers "ok\n" to a command it accepted; any other answer fails the test
    // calling silence.
    QCOMPARE(hidemu::execute("late 47 " + std::string(on ? "never" : "off") + " @" + std::to_string(m_mouse)),
             std::string("ok\n"));
}

void tst_MouseButtonDownload::golden_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("operateType");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("repeat");
    QTest::addColumn<QList<macroEventInfo>>("events");
    // Each report as the program builds it (report id 01), its bytes up to
    // the last that is not 0; every byte after them is 0.
    QTest::addColumn<QList<QByteArray>>("reports");
    QTest::addColumn<QString>("decoded");
    // The empty events list for rows that bind no macro; golden writes a macro only when a row has
    // events.
    const QList<macroEventInfo> none;
    QTest::newRow("remap 04 on Forward_L")
        << 2 << QByteArray("0") << QByteArray("4") << QByteArray("1") << QByteArray("1") << none
        << QList<QByteArray>{"01 47 02 00 00 3A 03 02 00 00 00 00 00 00 04"} << "slot 02 forward: key 04";
    QTest::newRow("remap 04 on Left Click")
        << 0 << QByteArray("0") << QByteArray("4") << QByteArray("1") << QByteArray("1") << none
        << QList<QByteArray>{"01 47 FF 00 00 3A 03 02 00 00 00 00 00 00 04"} << "slot ff left: key 04";
    QTest::newRow("Wheel Down on Center Click")
        << 5 << QByteArray("4") << QByteArray("4") << QByteArray("1") << QByteArray("1") << none
        << QList<QByteArray>{"01 47 00 00 00 3A 03 01 00 00 00 00 00 00 FF"} << "slot 00 middle: wheel down";
    QTest::newRow("Disable on Dpi Loop")
        << 1 << QByteArray("5") << QByteArray("0") << QByteArray("1") << QByteArray("1") << none
        << QList<QByteArray>{"01 47 04 00 00 3A"} << "slot 04 dpi: disabled";
    QTest::newRow("Sniper Key on Backward_R")
        << 7 << QByteArray("4") << QByteArray("7") << QByteArray("1") << QByteArray("1") << none
        << QList<QByteArray>{"01 47 03 00 00 3A 01"} << "slot 03 backward: buttons 00 none";
    // Macro rows put the macro's index in value, and golden rewrites that macro with the row's
    // events before downloading. Twelve events are expected in two reports.
    QTest::newRow("12 events, mode 2, repeat 2")
        << 3 << QByteArray("1") << QByteArray("1") << QByteArray("2") << QByteArray("2") << keyEvents(12)
        << QList<QByteArray>{"01 47 03 00 00 38 05 01 00 30 00 02 00 00 04 10 00 0A 04 00 00 14 05 10 00 1E 05 00 00 28 "
                             "06 10 00 32 06 00 00 3C 07 10 00 46 07 00 00 50 08 10 00 5A 08 00 00 64 09 10 00 6E 09 00 "
                             "00 78",
                             "01 47 03 FF FF 3A 05"}
        << "slot 03 backward: macro mode 2 repeat 2 events 12: key 04 down 10ms, key 04 up 20ms, key 05 down 30ms, "
           "key 05 up 40ms, key 06 down 50ms, key 06 up 60ms, key 07 down 70ms, key 07 up 80ms, key 08 down 90ms, "
           "key 08 up 100ms, key 09 down 110ms, key 09 up 120ms";
    // Thirteen events are expected in three reports, one more than twelve. Its middle report
    // carries the thirteenth event, which macroEditedMidDownloadGoesOutAsStarted checks for
    // another slot.
    QTest::newRow("13 events: 56 + 4")
        << 4 << QByteArray("1") << QByteArray("1") << QByteArray("1") << QByteArray("1") << keyEvents(13)
        << QList<QByteArray>{"01 47 01 00 00 38 05 00 00 34 00 01 00 00 04 10 00 0A 04 00 00 14 05 10 00 1E 05 00 00 28 "
                             "06 10 00 32 06 00 00 3C 07 10 00 46 07 00 00 50 08 10 00 5A 08 00 00 64 09 10 00 6E 09 00 "
                             "00 78",
                             "01 47 01 00 38 04 0A 10 00 82", "01 47 01 FF FF 3A 05"}
        << "slot 01 right: macro mode 1 repeat 1 events 13: key 04 down 10ms, key 04 up 20ms, key 05 down 30ms, "
           "key 05 up 40ms, key 06 down 50ms, key 06 up 60ms, key 07 down 70ms, key 07 up 80ms, key 08 down 90ms, "
           "key 08 up 100ms, key 09 down 110ms, key 09 up 120ms, key 0a down 130ms";
    QTest::newRow("delays 300 and 4660, a left press, a key release")
        << 5 << QByteArray("1") << QByteArray("1") << QByteArray("3") << QByteArray("1")
        << QList<macroEventInfo>{macroEvent("key", 4, true, 300), macroEvent("key", 4, false, 4660), macroEvent("mouse", 513, true, 0),
                                 macroEvent("mouse", 514, false, 5)}
        << QList<QByteArray>{"01 47 00 00 00 18 05 02 00 10 00 01 00 00 04 10 01 2C 04 00 12 34 01 11 00 00 01 01 00 05",
                             "01 47 00 FF FF 3A 05"}
        << "slot 00 middle: macro mode 3 repeat 1 events 4: key 04 down 300ms, key 04 up 4660ms, mouse 01 down 0ms, "
           "mouse 01 up 5ms";
    // The mends.
    QTest::newRow("Forward side button function: the forward bit")
        << 4 << QByteArray("4") << QByteArray("5") << QByteArray("1") << QByteArray("1") << none
        << QList<QByteArray>{"01 47 01 00 00 3A 01 00 00 00 00 00 00 00 10"} << "slot 01 right: buttons 10 forward";
    QTest::newRow("Backward side button function: the backward bit")
        << 4 << QByteArray("4") << QByteArray("6") << QByteArray("1") << QByteArray("1") << none
        << QList<QByteArray>{"01 47 01 00 00 3A 01 00 00 00 00 00 00 00 08"} << "slot 01 right: buttons 08 backward";
    // The third event asks for 70000 ms, and the expected decode reads 65535ms, the largest 16-bit
    // value: the slot line holds the delay capped there.
    QTest::newRow("wheel, side buttons and a long delay keep four bytes each")
        << 6 << QByteArray("1") << QByteArray("1") << QByteArray("1") << QByteArray("1")
        << QList<macroEventInfo>{macroEvent("mouse", 522, false, 1), macroEvent("mouse", 524, true, 2),
                                 macroEvent("mouse", 523, false, 70000), macroEvent("key", 4, true, 3)}
        << QList<QByteArray>{"01 47 02 00 00 18 05 00 00 10 00 01 00 00 00 01 00 01 10 11 00 02 08 01 FF FF 04 10 00 03",
                             "01 47 02 FF FF 3A 05"}
        << "slot 02 forward: macro mode 1 repeat 1 events 4: mouse 00 up 1ms, mouse 10 down 2ms, mouse 08 up 65535ms, "
           "key 04 down 3ms";
    QTest::newRow("combination of two modifiers")
        << 0 << QByteArray("2") << QByteArray("3,4") << QByteArray("1") << QByteArray("1") << none
        << QList<QByteArray>{"01 47 FF 00 00 3A 04 03 00 00 00 00 00 00 E0 E1 04"} << "slot ff left: combination e0 e1 04";
    QTest::newRow("multimedia Calculator")
        << 0 << QByteArray("3") << QByteArray("9") << QByteArray("1") << QByteArray("1") << none
        << QList<QByteArray>{"01 47 FF 00 00 3A 03 03 00 00 00 00 00 00 32"} << "slot ff left: multimedia 32";
}

void tst_MouseButtonDownload::golden()
{
    QFETCH(int, button);
    QFETCH(QByteArray, operateType);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, repeat);
    QFETCH(QList<macroEventInfo>, events);
    QFETCH(QList<QByteArray>, reports);
    QFETCH(QString, decoded);
    // Only macro rows write a macro, at the index given in value, so the other rows leave the
    // macro file untouched.
    if (!events.isEmpty())
        writeMacro(value.toInt(), events);
    // downloadMouseButton returns true once the download has started. Its success notice is
    // checked at once, before any report has arrived.
    QVERIFY(pageArea<mouseController>(page())->downloadMouseButton(button, binding(operateType, value, mode, repeat)));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Operate successful"));
    QVERIFY(settled(reports.size()));
    const QList<QByteArray> got = sent();
    for (int i = 0; i < reports.size(); ++i) {
        // The mouse's col06 interface: the worker puts 06 in byte 0.
        QCOMPARE(got[i].left(2), QByteArray("06"));
        const QByteArray expected = reports[i].mid(2);
        QCOMPARE(got[i].mid(2, expected.size()), expected);
        // A report is taken as 64 bytes, 191 hex characters. For "01 47 04 00 00 3A" the compared
        // part is 15 characters, leaving 191 - 2 - 15 = 174 characters: 58 times " 00", 6 + 58 =
        // 64 bytes.
        QCOMPARE(got[i].mid(2 + expected.size()), QByteArray(" 00").repeated((64 * 3 - 1 - 2 - expected.size()) / 3));
    }
    // The emulator's own decode of the slot must match. This proves the mouse understood the
    // reports, not just that their bytes were sent.
    QCOMPARE(slotLine(hidReport::mouseButtonSlot(button)), decoded);
}

void tst_MouseButtonDownload::saveSendsTheSelectedButton()
{
    // Forward_R shares its binding (code 16) with Forward_L; the slot is the button's.
    QVERIFY(m_xml.deleteKeyBinding(profile(), "1", "16"));
    QVERIFY(m_xml.addKeyBinding(profile(), "1", "16", "Forward_R", "0", "1", "1", "5"));
    pageArea<keyFunctionController>(page())->onMouseButtonClicked(6);
    QCOMPARE(pageArea<keyFunctionController>(page())->selectMouseButIndex(), 6);
    QCOMPARE(shownPageState(page()).selectKeyDec, 16);
    // Saving the key panel starts a download for the selected button, which is button 6,
    // Forward_R.
    pageArea<keyFunctionController>(page())->onCustomKeyInfoSaveSuccessful();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Operate successful"));
    QVERIFY(settled(1));
    // 44 characters are the first 15 bytes (15 × 3 - 1). Byte 2 is 02, the slot Forward_R also
    // gets in ownFunctions.
    QCOMPARE(sent().at(0).left(44), QByteArray("06 47 02 00 00 3A 03 02 00 00 00 00 00 00 05"));
    // Without a selected button nothing is sent.
    page()->profiles()->clearKeyFunctionPanel();
    QCOMPARE(shownPageState(page()).selectKeyDec, -1);
    pageArea<keyFunctionController>(page())->onCustomKeyInfoSaveSuccessful();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Operate successful"));
    QVERIFY(!pageArea<mouseController>(page())->isMouseButtonDownloadRunning());
    QVERIFY(m_xml.deleteKeyBinding(profile(), "1", "16"));
}

void tst_MouseButtonDownload::ownFunctions_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("operateType");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("Default on Forward_R") << 6 << QByteArray("-1") << QByteArray("-1")
                                          << "slot 02 forward: buttons 10 forward";
    QTest::newRow("Default on Left Click") << 0 << QByteArray("-1") << QByteArray("-1")
                                           << "slot ff left: buttons 01 left";
    QTest::newRow("text on Right Click") << 4 << QByteArray("6") << QByteArray("hello")
                                         << "slot 01 right: buttons 02 right";
    QTest::newRow("profile switch on Center Click") << 5 << QByteArray("7") << QByteArray("2")
                                                    << "slot 00 middle: buttons 04 middle";
    QTest::newRow("launch on Backward_L") << 3 << QByteArray("8") << QByteArray("/bin/true")
                                          << "slot 03 backward: buttons 08 backward";
    QTest::newRow("shortcut on Backward_R") << 7 << QByteArray("9") << QByteArray("1")
                                            << "slot 03 backward: buttons 08 backward";
    QTest::newRow("Default on Dpi Loop") << 1 << QByteArray("-1") << QByteArray("-1")
                                         << "slot 04 dpi: buttons 20 dpi";
}

void tst_MouseButtonDownload::ownFunctions()
{
    QFETCH(int, button);
    QFETCH(QByteArray, operateType);
    QFETCH(QByteArray, value);
    QFETCH(QString, decoded);
    // The slot first holds something else, so that the change shows.
    QVERIFY(pageArea<mouseController>(page())->downloadMouseButton(button, binding("5", "0")));
    QVERIFY(settled(1));
    const keyFunctionInfo b = operateType == "-1" ? noBinding() : binding(operateType, value);
    QVERIFY(pageArea<mouseController>(page())->downloadMouseButton(button, b));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Operate successful"));
    // init cleared the received list once, so both downloads count: one report each, two in all.
    QVERIFY(settled(2));
    QCOMPARE(slotLine(hidReport::mouseButtonSlot(button)), decoded);
}

void tst_MouseButtonDownload::badBindingsSendNothing_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("operateType");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("macroEvents");
    QTest::addColumn<QString>("notice");
    const QString unreadable = QStringLiteral("This button's function cannot be sent to the mouse: its settings are not readable");
    QTest::newRow("unknown operateType") << 0 << QByteArray("12") << QByteArray("4") << 0 << unreadable;
    QTest::newRow("operateType no number") << 0 << QByteArray("x") << QByteArray("4") << 0 << unreadable;
    QTest::newRow("remap Value no number") << 0 << QByteArray("0") << QByteArray("A") << 0 << unreadable;
    QTest::newRow("combination Value no pair") << 0 << QByteArray("2") << QByteArray("3;4") << 0 << unreadable;
    QTest::newRow("51 events") << 0 << QByteArray("1") << QByteArray("7") << 51
                               << QStringLiteral("The macro has more than 50 events: the mouse holds at most 50");
    // Button 8 is beyond the mapped buttons 0 to 7. Refusing it shows the panel's "select a key"
    // notice, not the unreadable one.
    QTest::newRow("no such button") << 8 << QByteArray("0") << QByteArray("4") << 0
                                    << QStringLiteral("Please select one Key first!");
}

void tst_MouseButtonDownload::badBindingsSendNothing()
{
    QFETCH(int, button);
    QFETCH(QByteArray, operateType);
    QFETCH(QByteArray, value);
    QFETCH(int, macroEvents);
    QFETCH(QString, notice);
    if (macroEvents)
        writeMacro(value.toInt(), keyEvents(macroEvents));
    // The profile's bytes are kept, so the refused download can be shown to have left the file
    // exactly as it was.
    QFile file(QFile::decodeName(profile()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // No row here uses "-1", so every bad binding is built with binding().
    const keyFunctionInfo b = operateType == "-1" ? noBinding() : binding(operateType, value);
    QVERIFY(!pageArea<mouseController>(page())->downloadMouseButton(button, b));
    QCOMPARE(page()->lastNoticeText(), notice);
    QVERIFY(!pageArea<mouseController>(page())->isMouseButtonDownloadRunning());
    // Nothing reaches the mouse, and the profile is as it was.
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    QCOMPARE(sent().size(), 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void tst_MouseButtonDownload::silentMouseGetsEveryReport()
{
    silence(true);
    // Thirty-seven events are expected in five reports.
    writeMacro(3, keyEvents(37));
    QVERIFY(pageArea<mouseController>(page())->downloadMouseButton(2, binding("1", "3")));
    // A save while the download waits is refused, and nothing of it is sent.
    QTRY_COMPARE(sent().size(), 1);
    QVERIFY(!pageArea<mouseController>(page())->downloadMouseButton(4, binding("0", "4")));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("The mouse is still receiving a button: save again when it has finished"));
    QVERIFY(settled(5));
    QList<QByteArray> offsets;
    for (const QByteArray &r : sent())
        offsets << r.mid(6, 8);   // slot and offset
    QCOMPARE(offsets, (QList<QByteArray>{"02 00 00", "02 00 38", "02 00 68", "02 00 98", "02 FF FF"}));
    // Five reports were queued and five received: the second save added nothing to the sequence.
    QCOMPARE(pageArea<mouseController>(page())->mouseButtonSequence()->reportsQueued(), 5);
    QCOMPARE(slotLine(2).left(50), QStringLiteral("slot 02 forward: macro mode 1 repeat 1 events 37: "));
}

void tst_MouseButtonDownload::profileSwitchStopsTheDownload()
{
    silence(true);
    writeMacro(3, keyEvents(37));
    QVERIFY(pageArea<mouseController>(page())->downloadMouseButton(2, binding("1", "3")));
    QTRY_COMPARE(sent().size(), 1);
    // Switching to profile 2, the empty profile added in initTestCase, while the macro waits.
    page()->profiles()->onCustomEventChangProfile(2);
    // The macro goes no further: the new profile's buttons go out instead,
    // one report each (profile 2 binds none: their own functions).
    QVERIFY(pageArea<mouseController>(page())->isMouseProfileButtonsRunning());
    // One report of the stopped macro plus one report for each of six buttons of profile 2.
    QVERIFY(settled(1 + 6));
    for (const QByteArray &r : sent().mid(1))
        QVERIFY2(r.mid(9, 8) == QByteArray("00 00 3A"), r.constData());
    QCOMPARE(slotLine(2), QStringLiteral("slot 02 forward: buttons 10 forward"));
    // Returning to profile 1 keeps the following tests on the profile their bindings are written
    // to.
    page()->profiles()->onCustomEventChangProfile(1);
}

void tst_MouseButtonDownload::refusedWriteReachesThePage()
{
    // Makes the emulator refuse writes; init also clears this fault, so a failure here does not
    // leak into the next test.
    QVERIFY(hidemu::setFault(m_mouse, hidemu::Fault::RefuseWrites, 1));
    QVERIFY(pageArea<mouseController>(page())->downloadMouseButton(0, binding("0", "4")));
    // The refusal is reported asynchronously, hence QTRY. The download must then be stopped rather
    // than left waiting.
    QTRY_COMPARE(page()->lastNoticeText(), QStringLiteral("The button's function could not be sent to the mouse"));
    QVERIFY(!pageArea<mouseController>(page())->isMouseButtonDownloadRunning());
    QVERIFY(hidemu::setFault(m_mouse, hidemu::Fault::RefuseWrites, 0));
}

void tst_MouseButtonDownload::macroEditedMidDownloadGoesOutAsStarted()
{
    silence(true);
    const QList<macroEventInfo> original = keyEvents(13);
    writeMacro(5, original);
    QVERIFY(pageArea<mouseController>(page())->downloadMouseButton(3, binding("1", "5")));
    QTRY_COMPARE(sent().size(), 1);
    // The macro changes while its first report waits.
    writeMacro(5, keyEvents(13, 0x20));
    QVERIFY(settled(3));
    // Event 13 of the original: usage 0x0A down after 130 ms.
    QCOMPARE(sent().at(1).left(29), QByteArray("06 47 03 00 38 04 0A 10 00 82"));
}

void tst_MouseButtonDownload::mouseGoneMidDownload()
{
    silence(true);
    writeMacro(3, keyEvents(37));
    QVERIFY(pageArea<mouseController>(page())->downloadMouseButton(2, binding("1", "3")));
    QTRY_COMPARE(sent().size(), 1);
    // Unplugs the only mouse for the rest of the run; cleanupTestCase's unplugAll still runs
    // afterwards.
    QVERIFY(hidemu::unplug(m_mouse));
    // The device list empties asynchronously after the unplug, so the check waits up to 5 s before
    // looking at the download.
    QTRY_VERIFY_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().isEmpty(), 5000);
    QVERIFY(!pageArea<mouseController>(page())->isMouseButtonDownloadRunning());
    // A save with no device: a clear message, nothing started.
    QVERIFY(!pageArea<mouseController>(page())->downloadMouseButton(2, binding("0", "4")));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Please open hid first!"));
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_MouseButtonDownload)
#include "emu_tst_mouseButtonDownload.moc"
