// The emulated mouse's side of the button assignment (0x47): single reports
// set their slot, a macro's chunks are put together and set it at the closing
// report, broken macros leave the slot as it was, the control tool's
// `buttons` shows it all, and withheld acknowledgements change none of it.

#include "device/hidReportData.h"
#include "emu/hidEmulator.h"
#include "tests/common/openedEmulatedDevice.h"

#include <QtTest>
#include <hidapi/hidapi.h>

namespace {

// Adds text() to the shared opened-device fixture: it returns the control tool's `buttons` dump
// for this device, which the tests compare whole or search.
struct Opened : openedEmulatedDevice
{
    using openedEmulatedDevice::openedEmulatedDevice;
    std::string text() const { return control("buttons"); }
};

// Builds a macro image of `events` events. Every third event (i % 3 == 2) is a mouse event with
// code 513, and the rest are key 4. Even i press and odd i release, and event i waits 100 + i ms.
// So event 2 is a mouse press at 102 ms, and event 39 is a key release at 139 ms.
std::vector<uint8_t> macroImage(int events)
{
    std::vector<hidMacroEvent> list;
    for (int i = 0; i < events; ++i)
        list.push_back({i % 3 == 2, i % 3 == 2 ? 513 : 4, i % 2 == 0, 100 + i});
    std::vector<uint8_t> image;
    // The two 1s come back as `mode 1 repeat 1` in the dump.
    hidReport::mouseButtonMacroImage(1, 1, list, &image);
    return image;
}

} // namespace

class tst_EmulatorMouseButtons : public QObject
{
    Q_OBJECT
private slots:
    void singleReportsSetTheirSlot();
    void macroChunksArePutTogether();
    void brokenMacrosLeaveTheSlot();
    void withheldAcknowledgementsChangeNothing();
    void keyboardsKeepNoButtons();
};

// Five reports land on four slots. Slot 02 is written twice, so the later combination replaces the
// key and its count reaches 2, while `reports` counts all five. The dump lists the slots in
// ascending order, 00 to ff.
void tst_EmulatorMouseButtons::singleReportsSetTheirSlot()
{
    Opened mouse("MSE01");
    QVERIFY(mouse.h);
    mouse.write(hidReport::mouseButtonReport(0x02, hidReport::mouseButtonKeyImage(0x04)));
    mouse.write(hidReport::mouseButtonReport(0x04, hidReport::mouseButtonDisabledImage()));
    mouse.write(hidReport::mouseButtonReport(0x00, hidReport::mouseButtonMouseFunctionImage(4)));
    mouse.write(hidReport::mouseButtonReport(0xFF, hidReport::mouseButtonMaskImage(MOUSE_BUTTON_FORWARD)));
    mouse.write(hidReport::mouseButtonReport(0x02, hidReport::mouseButtonCombinationImage(hidReport::combinationKeys(3, 4))));
    const hidemu::MouseButtonState s = hidemu::mouseButtons(mouse.id);
    QCOMPARE(int(s.reports), 5);
    QCOMPARE(int(s.bySlot.size()), 4);
    QCOMPARE(int(s.bySlot.at(2).assignments), 2);
    QCOMPARE(QString::fromStdString(mouse.text()),
             QStringLiteral("slot 00 middle: wheel down (set 1x)\n"
                            "slot 02 forward: combination e0 e1 04 (set 2x)\n"
                            "slot 04 dpi: disabled (set 1x)\n"
                            "slot ff left: buttons 10 forward (set 1x)\n"
                            "reports 5 macros broken 0 bad 0\n"));
}

void tst_EmulatorMouseButtons::macroChunksArePutTogether()
{
    Opened mouse("MSE01");
    const std::vector<uint8_t> image = macroImage(40);
    // 40 events make four chunks here, and 30 make three in the next test.
    const std::vector<hidReportData> chunks = hidReport::mouseButtonMacroChunks(0x03, image);
    QCOMPARE(int(chunks.size()), 4);
    for (const hidReportData &c : chunks) {
        // Until the closing report the slot keeps what it had.
        QVERIFY(hidemu::mouseButtons(mouse.id).bySlot.count(3) == 0);
        mouse.write(c);
    }
    // Only this closing report commits the assembled image to slot 03.
    mouse.write(hidReport::mouseButtonMacroClosing(0x03));
    const hidemu::MouseButtonState s = hidemu::mouseButtons(mouse.id);
    QCOMPARE(s.bySlot.at(3).image, image);
    // The stored image is also decoded: event 2 comes back as a mouse event for MOUSE_BUTTON_LEFT,
    // and event 39 keeps its 139 ms.
    const hidReport::mouseButtonFunction &f = s.bySlot.at(3).function;
    QCOMPARE(int(f.events.size()), 40);
    QCOMPARE(int(f.events[2].code), int(MOUSE_BUTTON_LEFT));
    QVERIFY(f.events[2].mouse);
    QCOMPARE(f.events[39].delayMs, 139);
    const std::string text = mouse.text();
    // Events print in order: event 0 is a key press at 100 ms, event 1 a key release at 101 ms,
    // and event 2 a mouse press at 102 ms.
    QVERIFY2(text.find("slot 03 backward: macro mode 1 repeat 1 events 40: key 04 down 100ms, key 04 up 101ms, "
                       "mouse 01 down 102ms") != std::string::npos,
             text.c_str());
}

void tst_EmulatorMouseButtons::brokenMacrosLeaveTheSlot()
{
    Opened mouse("MSE01");
    // Slot 01 gets key 05 first, so every later failure can be checked against it.
    mouse.write(hidReport::mouseButtonReport(0x01, hidReport::mouseButtonKeyImage(0x05)));
    const std::vector<hidReportData> chunks = hidReport::mouseButtonMacroChunks(0x01, macroImage(30));
    QCOMPARE(int(chunks.size()), 3);
    // A chunk missing: the closing report finds the macro short.
    mouse.write(chunks[0]);
    mouse.write(chunks[1]);
    mouse.write(hidReport::mouseButtonMacroClosing(0x01));
    // Out of order: the third before the second.
    mouse.write(chunks[0]);
    mouse.write(chunks[2]);
    mouse.write(chunks[1]);
    mouse.write(hidReport::mouseButtonMacroClosing(0x01));
    // A closing report with no macro at all.
    mouse.write(hidReport::mouseButtonMacroClosing(0x00));
    // A report longer than the payload.
    hidReportData overlong = hidReport::mouseButtonReport(0x01, hidReport::mouseButtonDisabledImage());
    overlong[5] = 60;
    mouse.write(overlong);
    // The three failed macro sequences together add five to macrosBroken, and the overlong report
    // adds to badReports only. Slot 01 still holds key 05, set once, so neither kind of failure
    // counts as an assignment.
    const hidemu::MouseButtonState s = hidemu::mouseButtons(mouse.id);
    QCOMPARE(int(s.macrosBroken), 5);
    QCOMPARE(int(s.badReports), 1);
    QCOMPARE(int(s.bySlot.at(1).function.kind), int(hidReport::mouseButtonFunction::Key));
    QCOMPARE(int(s.bySlot.at(1).function.code), 5);
    QCOMPARE(int(s.bySlot.at(1).assignments), 1);
}

void tst_EmulatorMouseButtons::withheldAcknowledgementsChangeNothing()
{
    Opened mouse("MSE01");
    // Tells the emulator to hold back the 0x47 acknowledgements from this device; the answer `ok`
    // shows the command was taken.
    QCOMPARE(hidemu::execute("late 47 never @" + std::to_string(mouse.id)), std::string("ok\n"));
    const std::vector<uint8_t> image = macroImage(13);
    for (const hidReportData &c : hidReport::mouseButtonMacroChunks(0x02, image))
        mouse.write(c);
    mouse.write(hidReport::mouseButtonMacroClosing(0x02));
    // The macro is stored even though no acknowledgement goes out.
    QCOMPARE(hidemu::mouseButtons(mouse.id).bySlot.at(2).image, image);
    // No acknowledgement came.
    unsigned char buf[64];
    // A 50 ms read that returns 0 shows that no acknowledgement for the chunks or the closing
    // report is waiting.
    QCOMPARE(hid_read_timeout(mouse.h, buf, sizeof buf, 50), 0);
    // With the fault off, the next 0x47 report is acknowledged again, and byte 1 of the answer
    // carries the command.
    hidemu::execute("late 47 off @" + std::to_string(mouse.id));
    mouse.write(hidReport::mouseButtonReport(0x02, hidReport::mouseButtonDisabledImage()));
    QVERIFY(hid_read_timeout(mouse.h, buf, sizeof buf, 1000) > 0);
    QCOMPARE(int(buf[1]), 0x47);
}

void tst_EmulatorMouseButtons::keyboardsKeepNoButtons()
{
    // A keyboard takes the same report without keeping a slot, and the control tool answers an
    // unknown device id with an error.
    Opened keyboard("KBD70");
    keyboard.write(hidReport::mouseButtonReport(0x02, hidReport::mouseButtonKeyImage(0x04)));
    QVERIFY(hidemu::mouseButtons(keyboard.id).bySlot.empty());
    QCOMPARE(hidemu::execute("buttons @999"), std::string("error: no such device\n"));
}

QTEST_GUILESS_MAIN(tst_EmulatorMouseButtons)
#include "emu_tst_emulatorMouseButtons.moc"
