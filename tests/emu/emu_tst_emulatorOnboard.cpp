// The emulated keyboard's on-board memory: 0x18 packets fill the two layers in
// place, 0x19 reports fill a macro slot (a resent report is the same write),
// reports that do not fit are counted and change nothing, the factory reset
// empties it all, `onboard` prints it, and the dropped-acknowledgement fault
// withholds exactly the next n acknowledgements.

#include "device/hidReportData.h"
#include "emu/hidEmulator.h"
#include "tests/common/openedEmulatedDevice.h"

#include <QtTest>
#include <hidapi/hidapi.h>

namespace {

struct Opened : openedEmulatedDevice
{
    using openedEmulatedDevice::openedEmulatedDevice;
    // Acknowledgements readable now (1 ms wait each).
    int acknowledgements(uint8_t command) const
    {
        int n = 0;
        unsigned char buf[64];
        for (int r; (r = hid_read_timeout(h, buf, 64, 50)) > 0;)
            if (buf[1] == command)
                ++n;
        return n;
    }
};

} // namespace

class tst_EmulatorOnboard : public QObject
{
    Q_OBJECT
private slots:
    void keyMapAndMacrosAreKept()
    {
        Opened kb("KBD70");
        QVERIFY(kb.h);
        std::vector<hidReport::onboardKeyEntry> entries(132, hidReport::onboardEmptyEntry());
        entries[0] = hidReport::onboardRemapEntry(41);
        entries[15] = hidReport::onboardMultimediaEntry(9);
        entries[131] = hidReport::onboardRemapEntry(-20);
        for (const hidReportData &r : hidReport::onboardKeyMapPackets(1, entries))
            kb.write(r);
        const std::vector<hidMacroEvent> events{{false, 4, true, 300}, {false, 4, false, 20}};
        const auto macro = hidReport::onboardMacroReports(3, 2, 5, events);
        for (const hidReportData &r : macro)
            kb.write(r);
        kb.write(macro[2]);   // resent: the same write
        hidemu::OnboardFlash f = hidemu::onboardFlash(kb.id);
        QCOMPARE(int(f.keyMapReports), 10);
        QCOMPARE(int(f.macroReports), 6);
        QCOMPARE(int(f.badReports), 0);
        QCOMPARE(f.layers[1][0 * 4 + 1], uint8_t(41));
        QCOMPARE(f.layers[1][15 * 4 + 1], uint8_t(0x32));
        QCOMPARE(f.layers[1][131 * 4], uint8_t(0x14));
        QCOMPARE(f.layers[0], std::vector<uint8_t>(132 * 4, 0));
        QCOMPARE(int(f.macroSlots[3].header[1]), 1);
        QCOMPARE(int(f.macroSlots[3].header[5]), 5);
        QCOMPARE(int(f.macroSlots[3].writes), 6);
        QCOMPARE(QString::fromStdString(hidemu::execute("onboard @" + std::to_string(kb.id))),
                 QStringLiteral("layer 0: empty\n"
                                "layer 1: 0=00290000 15=07320000 131=14000000\n"
                                "slot 3: mode 2 repeat 5 events 2: 0410/300 0400/20\n"
                                "reports: 0x18 10, 0x19 6, bad 0, resets 0, acknowledgements dropped 0\n"));
        // Clearing a slot empties it; reports that do not fit change nothing.
        for (const hidReportData &r : hidReport::onboardClearedSlotReports(3))
            kb.write(r);
        hidReportData wrong = hidReport::onboardKeyMapPacket(2, 0, entries.data(), 14);
        kb.write(wrong);
        hidReportData beyond = hidReport::onboardKeyMapPacket(0, 10, entries.data(), 14);
        kb.write(beyond);
        auto slot10 = hidReport::onboardClearedSlotReports(10);
        kb.write(slot10[0]);
        f = hidemu::onboardFlash(kb.id);
        QVERIFY(f.macroSlots[3].empty());
        QCOMPARE(int(f.badReports), 3);
        QCOMPARE(f.layers[0], std::vector<uint8_t>(132 * 4, 0));
        // The factory reset empties everything; the profile reset does not.
        for (const hidReportData &r : macro)
            kb.write(r);
        kb.write(hidReport::resetProfile());
        QVERIFY(!hidemu::onboardFlash(kb.id).macroSlots[3].empty());
        kb.write(hidReport::onboardFactoryReset());
        f = hidemu::onboardFlash(kb.id);
        QCOMPARE(int(f.resets), 1);
        QVERIFY(f.macroSlots[3].empty());
        QCOMPARE(f.layers[1], std::vector<uint8_t>(132 * 4, 0));
    }

    void droppedAcknowledgements()
    {
        Opened kb("KBD61");
        QVERIFY(kb.h);
        QVERIFY(hidemu::setFault(kb.id, hidemu::Fault::DropAcks, 2));
        const auto cleared = hidReport::onboardClearedSlotReports(0);
        for (const hidReportData &r : cleared)
            kb.write(r);
        QCOMPARE(kb.acknowledgements(0x19), 3);
        QCOMPARE(int(hidemu::onboardFlash(kb.id).acksDropped), 2);
        QCOMPARE(int(hidemu::onboardFlash(kb.id).macroSlots[0].writes), 5);
        QCOMPARE(QString::fromStdString(hidemu::execute("fault dropack 1 @" + std::to_string(kb.id))), QStringLiteral("ok\n"));
        kb.write(cleared[0]);
        kb.write(cleared[1]);
        QCOMPARE(kb.acknowledgements(0x19), 1);
        // The mouse keeps no on-board memory.
        Opened mouse("MSE01");
        for (const hidReportData &r : cleared)
            mouse.write(r);
        QCOMPARE(int(hidemu::onboardFlash(mouse.id).macroReports), 0);
    }
};

QTEST_APPLESS_MAIN(tst_EmulatorOnboard)
#include "emu_tst_emulatorOnboard.moc"
