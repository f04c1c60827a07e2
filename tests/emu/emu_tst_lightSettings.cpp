// The lighting an emulated device keeps from what it receives, and the light
// mode lists it answers, through hidapi's functions and the control commands.

#include "device/hidReportData.h"
#include "emu/hidEmulator.h"

#include <QtTest>
#include <hidapi/hidapi.h>

namespace {

// Opens the command interface of emulated device id through the path the emulator gives for it;
// hid_open_path returns null if it cannot open it.
hid_device *openCommand(int id)
{
    return hid_open_path(hidemu::commandNode(id).c_str());
}

// Sends every report as a full 64-byte write. A failed QCOMPARE here returns from this helper
// only, so the calling test is marked failed but goes on.
void write(hid_device *h, const hidReportData &r)
{
    QCOMPARE(hid_write(h, r.bytes(), 64), 64);
}

// Builds light fields that differ only in type and modeType. Tests send and compare with the same
// builder, so a stored mode can be checked field by field.
hidLightModeFields effect(int type, int modeType = 1)
{
    hidLightModeFields f;
    f.type = type;
    f.brightness = 2;
    f.speed = 1;
    f.green = 200;
    f.modeType = modeType;
    return f;
}

// 132 positions, black but for the given ones in the given colour.
std::vector<uint8_t> painted(std::initializer_list<int> positions, uint8_t r, uint8_t g, uint8_t b)
{
    // Each position takes three bytes, red, green and blue: position p fills bytes 3p to 3p + 2.
    // So position 131, the last, fills bytes 393 to 395 of 396.
    std::vector<uint8_t> rgb(132 * 3, 0);
    for (int p : positions) {
        rgb[size_t(p) * 3] = r;
        rgb[size_t(p) * 3 + 1] = g;
        rgb[size_t(p) * 3 + 2] = b;
    }
    return rgb;
}

void sendTransfer(hid_device *h, int slot, const std::vector<uint8_t> &rgb)
{
    // Sends every packet of one custom-colour transfer in order; slot -1 is passed through as it
    // is.
    for (const hidReportData &r : hidReport::customColourTransfer(slot, rgb.data()))
        write(h, r);
}

} // namespace

class tst_lightSettings : public QObject
{
    Q_OBJECT
private slots:
    // Test mode moves QStandardPaths locations away from the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Unplugging after each test keeps the devices and their state from one test out of the next.
    void cleanup() { hidemu::unplugAll(); }

    void effectsAndSwitch();
    void customSlotsFromWholeTransfers();
    void resetRestoresDefaults();
    void modeListsPerDevice();
    void controlCommands();
};

void tst_lightSettings::effectsAndSwitch()
{
    const int id = hidemu::plug("KBD70");
    hid_device *h = openCommand(id);
    QVERIFY(h);
    // The factory state is read first, so the changes below are seen against it.
    QCOMPARE(hidemu::lightSettings(id).keys.type, 2);   // factory Wave

    write(h, hidReport::keyboardLightMode(effect(3)));
    write(h, hidReport::sideLightMode(effect(3)));      // side Collision
    hidemu::LightSettings s = hidemu::lightSettings(id);
    QCOMPARE(s.keys, effect(3));
    QCOMPARE(s.side, effect(3));

    // The switch sets openOrClose to 1 and counts as a key report. So keyReports is 2 (the mode
    // report and the switch), and the side report is not counted there.
    write(h, hidReport::lightSwitch(false, effect(0), 1));
    s = hidemu::lightSettings(id);
    QCOMPARE(s.keys.openOrClose, 1);
    QCOMPARE(s.keys.modeType, 1);   // the switch sends the stored mode type, also for Static
    QCOMPARE(s.keyReports, uint64_t(2));

    // Short writes and other interfaces change nothing.
    const hidReportData neon = hidReport::keyboardLightMode(effect(3));
    // hid_write accepts the 20-byte write, but the emulator ignores it: openOrClose keeps the 1
    // that the switch left.
    QVERIFY(hid_write(h, neon.bytes(), 20) > 0);
    QCOMPARE(hidemu::lightSettings(id).keys.openOrClose, 1);
    hid_close(h);

    const int mouse = hidemu::plug("MSE01");
    hid_device *m = openCommand(mouse);
    QVERIFY(m);
    // On a mouse, the same switch report goes to the first mouse zone and keeps every field of
    // effect(5), with openOrClose set to 1.
    write(m, hidReport::lightSwitch(true, effect(5), 1));
    QCOMPARE(hidemu::lightSettings(mouse).mouseZones[0], [] {
        hidLightModeFields f = effect(5);
        f.openOrClose = 1;
        return f;
    }());
    hid_close(m);
}

void tst_lightSettings::customSlotsFromWholeTransfers()
{
    const int id = hidemu::plug("KBD70");
    hid_device *h = openCommand(id);
    QVERIFY(h);

    // Positions 24, 25 and 131 are lit; position 131 checks that the end of the buffer reaches the
    // slot.
    const auto three = painted({24, 25, 131}, 0x11, 0x22, 0x33);
    sendTransfer(h, 1, three);
    hidemu::LightSettings s = hidemu::lightSettings(id);
    QCOMPARE(s.customTransfers, uint64_t(1));
    QVERIFY(s.customSlots.count(1));
    QVERIFY(s.customSlots.at(1) == three);

    // Slot values are kept as sent: 2 for a set not in use, 0xFF for -1.
    sendTransfer(h, 2, painted({0}, 1, 1, 1));
    sendTransfer(h, -1, painted({1}, 2, 2, 2));
    s = hidemu::lightSettings(id);
    QVERIFY(s.customSlots.count(2) && s.customSlots.count(0xFF));

    // A transfer cut off (packets 0..3, then a new one to slot 0) leaves slot 1
    // as it was; the interleaved light-mode report does not break a transfer.
    const auto other = painted({5}, 9, 9, 9);
    const auto packets = hidReport::customColourTransfer(1, other.data());
    // Worked count: the slot 1, 2 and -1 transfers and the slot 0 transfer complete (4), while the
    // cut-off slot 1 transfer and the lone packet 5 are broken (2). The light-mode report in
    // between still applies, so keys.type becomes 10.
    for (int p = 0; p < 4; ++p)
        write(h, packets[size_t(p)]);
    write(h, hidReport::keyboardLightMode(effect(10)));
    const auto black = painted({}, 0, 0, 0);
    sendTransfer(h, 0, black);
    // a packet 5 out of nowhere
    write(h, packets[5]);
    s = hidemu::lightSettings(id);
    QVERIFY(s.customSlots.at(1) == three);
    QVERIFY(s.customSlots.at(0) == black);
    QCOMPARE(s.customTransfers, uint64_t(4));
    QCOMPARE(s.customTransfersBroken, uint64_t(2));
    QCOMPARE(s.keys.type, 10);
    hid_close(h);
}

void tst_lightSettings::resetRestoresDefaults()
{
    const int id = hidemu::plug("KBD70");
    hid_device *h = openCommand(id);
    QVERIFY(h);
    // A copy of the factory lighting is taken before any change, to compare against after the
    // reset.
    const hidemu::LightSettings factory = hidemu::lightSettings(id);
    write(h, hidReport::keyboardLightMode(effect(7)));
    write(h, hidReport::sideLightMode(effect(1)));
    sendTransfer(h, 0, painted({3}, 1, 2, 3));
    // The profile reset restores keys and side, empties every custom slot and adds one to resets.
    write(h, hidReport::resetProfile());
    const hidemu::LightSettings s = hidemu::lightSettings(id);
    QCOMPARE(s.keys, factory.keys);
    QCOMPARE(s.side, factory.side);
    QVERIFY(s.customSlots.empty());
    QCOMPARE(s.resets, uint64_t(1));
    QCOMPARE(s.customTransfers, uint64_t(1));   // counters survive the reset
    hid_close(h);
}

void tst_lightSettings::modeListsPerDevice()
{
    const int a = hidemu::plug("KBD70");
    // Two devices of the same model are plugged, so a list set on one can be checked as absent on
    // the other.
    const int b = hidemu::plug("KBD70");
    const hidLightModeList few{{0, 3, 10}, 2, 5};
    QVERIFY(hidemu::setLightModeList(a, hidemu::LightList::Keys, few));
    // An empty list is allowed and answers as no modes, with both numbers 0.
    QVERIFY(hidemu::setLightModeList(a, hidemu::LightList::Side, hidLightModeList{}));

    // Opens the device, sends the inquiry and parses a 64-byte answer read within 500 ms. Any
    // other read result gives a list of -1 entries, which matches none of the expected lists, so
    // the comparison fails.
    auto ask = [](int id, uint8_t command) {
        hid_device *h = openCommand(id);
        const hidReportData q = hidReport::inquiry(command);
        hid_write(h, q.bytes(), 64);
        uint8_t buf[64] = {};
        const int n = hid_read_timeout(h, buf, 64, 500);
        hid_close(h);
        return n == 64 ? hidReport::lightModeList(buf) : hidLightModeList{{-1}, -1, -1};
    };
    QCOMPARE(ask(a, HID_CMD_LIGHT_MODE_LIST), few);
    QCOMPARE(ask(a, HID_CMD_SIDE_LIGHT_MODE_LIST), (hidLightModeList{{}, 0, 0}));
    QCOMPARE(ask(b, HID_CMD_LIGHT_MODE_LIST).modes.size(), size_t(17));   // the other keeps its defaults (16 effects and Musical Rhythm)

    const int mouse = hidemu::plug("MSE01");
    QVERIFY(hidemu::setLightModeList(mouse, hidemu::LightList::MouseScroll, hidLightModeList{{2}, 1, 1}));
    hid_device *m = openCommand(mouse);
    // One mouse inquiry answers all its lists together. lists[1] holds the scroll list set above,
    // while lists[0] keeps its nine default modes.
    const hidReportData q = hidReport::inquiry(HID_CMD_MOUSE_LIGHT_MODE_LISTS);
    hid_write(m, q.bytes(), 64);
    uint8_t buf[64] = {};
    QCOMPARE(hid_read_timeout(m, buf, 64, 500), 64);
    hid_close(m);
    const auto lists = hidReport::mouseLightModeLists(buf);
    QCOMPARE(lists[1], (hidLightModeList{{2}, 1, 1}));
    QCOMPARE(lists[0].modes.size(), size_t(9));
    // Setting a list on an id that is not plugged returns false.
    QVERIFY(!hidemu::setLightModeList(9999, hidemu::LightList::Keys, few));
}

void tst_lightSettings::controlCommands()
{
    const int id = hidemu::plug("KBD70");
    const std::string at = " @" + std::to_string(id);
    // The arguments are 3 and 4, then the effects as a comma list; the query prints them back as
    // speed 3 brightness 4.
    QCOMPARE(hidemu::execute("modes keys 3 4 0,2,100" + at), std::string("ok\n"));
    QCOMPARE(hidemu::execute("modes keys" + at), std::string("keys: speed 3 brightness 4 effects 0 2 100\n"));
    // `-` in place of the effect list sets an empty list.
    QCOMPARE(hidemu::execute("modes side 4 4 -" + at), std::string("ok\n"));
    QVERIFY(hidemu::lightModeList(id, hidemu::LightList::Side).modes.empty());
    // Each command is rejected: an unknown list name, effect 165 (while 100 was taken above), a
    // non-number and a missing effect list. rfind(..., 0) == 0 checks that the answer starts with
    // `error`.
    for (const char *bad : {"modes wheel 1 1 0", "modes keys 1 1 165", "modes keys x 1 0", "modes keys 1 1"})
        QVERIFY2(hidemu::execute(bad + at).rfind("error", 0) == 0, bad);

    hid_device *h = openCommand(id);
    write(h, hidReport::keyboardLightMode(effect(3)));
    sendTransfer(h, 0, painted({0, 1}, 0xAB, 0, 0));
    hid_close(h);
    // The dump starts with the key effect. For each custom slot it counts the lit positions and
    // lists the colours as hex: positions 0 and 1 in ab0000, followed by black position 2.
    const std::string text = hidemu::execute("lightset colours" + at);
    QVERIFY2(text.find("keys: effect 3 ") == 0, text.c_str());
    QVERIFY2(text.find("slot 0: 2 lit positions") != std::string::npos, text.c_str());
    QVERIFY2(text.find("ab0000 ab0000 000000") != std::string::npos, text.c_str());
}

QTEST_GUILESS_MAIN(tst_lightSettings)
#include "emu_tst_lightSettings.moc"
