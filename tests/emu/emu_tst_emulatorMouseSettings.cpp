// The emulated mouse's side of its settings: the DPI table (0x41), the
// polling rate (0x46), the scroll wheel and logo following the ring (0x42),
// its own defaults and a reset (0x14) bringing them back, what it cannot
// read, and the control tool's `mouse`.

#include "device/hidReportData.h"
#include "emu/hidEmulator.h"
#include "tests/common/openedEmulatedDevice.h"

#include <QtTest>
#include <hidapi/hidapi.h>

namespace {

// Adds text(), which returns the control tool's `mouse` dump for this device.
struct Opened : openedEmulatedDevice
{
    using openedEmulatedDevice::openedEmulatedDevice;
    std::string text() const { return control("mouse"); }
};

// These light fields are sent in the zone reports; the tests check only whether each zone follows
// the ring, not these values.
hidLightModeFields breath()
{
    hidLightModeFields f;
    f.type = 2;
    f.brightness = 3;
    f.speed = 3;
    f.red = 255;
    return f;
}

} // namespace

class tst_EmulatorMouseSettings : public QObject
{
    Q_OBJECT
private slots:
    void defaultsAndTheControlTool();
    void dpiTableRateAndLinks();
    void resetBringsBackTheDefaults();
    void unreadableReportsAreCounted();
    void keyboardsHaveNoMouseSettings();
};

// A fresh mouse starts with six DPI levels, level 3 in use and 500 Hz. activeLevel counts from 1
// while levels is indexed from 0, so level 6 is levels.at(5). Each level prints its DPI beside the
// code byte that carries it, for example 800 with code 18.
void tst_EmulatorMouseSettings::defaultsAndTheControlTool()
{
    Opened mouse("MSE01");
    QVERIFY(mouse.h);
    const hidemu::MouseSettings s = hidemu::mouseSettings(mouse.id);
    QCOMPARE(s.activeLevel, 3);
    QCOMPARE(int(s.levels.size()), 6);
    QCOMPARE(s.levels.at(5).dpiX, 600);
    QCOMPARE(s.rateHz, 500);
    QCOMPARE(QString::fromStdString(mouse.text()),
             QStringLiteral("dpi level 3 (0x41 reports 0, end mark 1)\n"
                            "level 1 on  X 800 (code 18) Y 800 (code 18) colour ff0000\n"
                            "level 2 on  X 1500 (code 34) Y 1500 (code 34) colour ffff00\n"
                            "level 3 on  X 2200 (code 50) Y 2200 (code 50) colour 00ff00 in use\n"
                            "level 4 on  X 2900 (code 66) Y 2900 (code 66) colour 00ffff\n"
                            "level 5 on  X 3600 (code 83) Y 3600 (code 83) colour 0000ff\n"
                            "level 6 on  X 600 (code 13) Y 600 (code 13) colour 8000ff\n"
                            "rate 500 Hz (byte 02, 0x46 reports 0)\n"
                            "scroll own light, logo own light\n"
                            "resets 0, bad reports 0\n"));
}

void tst_EmulatorMouseSettings::dpiTableRateAndLinks()
{
    Opened mouse("MSE01");
    // Each level starts with its select status: the first level is on (1) and the second off (0).
    std::vector<hidReport::hidDpiLevel> levels = {{1, hidReport::dpiCode(1200), hidReport::dpiCode(400), 1, 2, 3},
                                                  {0, hidReport::dpiCode(5000), hidReport::dpiCode(5000), 4, 5, 6}};
    // The first argument makes level 2 the active one.
    mouse.write(hidReport::dpiTable(2, levels));
    // Rate index 3 goes out as rate byte 1, which the mouse reads as 1000 Hz; index 0 gives 125 Hz
    // in the next test.
    mouse.write(hidReport::pollingRate(3));
    // The last argument says whether the zone follows the ring: zone 1 is checked through
    // scrollFollowsRing and zone 2 through logoFollowsRing.
    mouse.write(hidReport::mouseZoneLight(1, breath(), true));
    mouse.write(hidReport::mouseZoneLight(2, breath(), false));
    hidemu::MouseSettings s = hidemu::mouseSettings(mouse.id);
    QCOMPARE(s.activeLevel, 2);
    // 0x26 announces six levels: what follows the two sent reads as levels too.
    QCOMPARE(int(s.levels.size()), 6);
    QCOMPARE(s.levels.at(0).dpiX, 1200);
    QCOMPARE(s.levels.at(0).dpiY, 400);
    QCOMPARE(s.levels.at(1).selectStatus, 0);
    QCOMPARE(s.levels.at(1).dpiX, 5000);
    QCOMPARE(s.levels.at(2).selectStatus, 1);   // the end mark where level 3 would start
    QCOMPARE(s.rateByte, 1);
    QCOMPARE(s.rateHz, 1000);
    QVERIFY(s.scrollFollowsRing);
    QVERIFY(!s.logoFollowsRing);
    // Each report is counted under its own command: one table, one rate and two zone reports.
    QCOMPARE(int(s.dpiReports), 1);
    QCOMPARE(int(s.rateReports), 1);
    QCOMPARE(int(s.zoneReports), 2);

    // The flag follows the latest report for its zone, so sending false clears it.
    mouse.write(hidReport::mouseZoneLight(1, breath(), false));
    QVERIFY(!hidemu::mouseSettings(mouse.id).scrollFollowsRing);
}

void tst_EmulatorMouseSettings::resetBringsBackTheDefaults()
{
    Opened mouse("MSE01");
    // An empty table with level 6 active, 125 Hz and a logo that follows the ring all differ from
    // the defaults the reset must restore.
    mouse.write(hidReport::dpiTable(6, {}));
    mouse.write(hidReport::pollingRate(0));
    mouse.write(hidReport::mouseZoneLight(2, breath(), true));
    // Confirms the rate change took effect, so the reset check below has something to undo.
    QCOMPARE(hidemu::mouseSettings(mouse.id).rateHz, 125);
    mouse.write(hidReport::mouseResetProfile());
    const hidemu::MouseSettings s = hidemu::mouseSettings(mouse.id);
    QCOMPARE(s.activeLevel, 3);
    QCOMPARE(s.rateHz, 500);
    QCOMPARE(s.levels.at(0).dpiX, 800);
    QVERIFY(!s.logoFollowsRing);
    QCOMPARE(int(s.resets), 1);
    // The counters go on.
    QCOMPARE(int(s.dpiReports), 1);
}

void tst_EmulatorMouseSettings::unreadableReportsAreCounted()
{
    Opened mouse("MSE01");
    // Rate index 7 produces byte 0. It is counted as a bad report and leaves rateHz at 0.
    hidReportData rate = hidReport::pollingRate(7);   // rate byte 0
    mouse.write(rate);
    hidReportData table = hidReport::dpiTable(1, {});
    // Byte 5 of the table and byte 2 of the zone report are altered so neither can be read. Each
    // is counted as bad, and the active level stays 3.
    table[5] = 0x25;
    mouse.write(table);
    hidReportData zone = hidReport::mouseZoneLight(0, breath(), false);
    zone[2] = 5;
    mouse.write(zone);
    const hidemu::MouseSettings s = hidemu::mouseSettings(mouse.id);
    QCOMPARE(int(s.badReports), 3);
    QCOMPARE(s.rateHz, 0);
    QCOMPARE(s.activeLevel, 3);
}

void tst_EmulatorMouseSettings::keyboardsHaveNoMouseSettings()
{
    Opened keyboard("KBD70");
    // A keyboard takes the polling-rate report, but the control tool refuses its `mouse` dump, and
    // an unknown id gives a separate error.
    keyboard.write(hidReport::pollingRate(3));
    QCOMPARE(keyboard.text(), std::string("error: not a mouse\n"));
    QCOMPARE(hidemu::execute("mouse @9999"), std::string("error: no such device\n"));
}

QTEST_GUILESS_MAIN(tst_EmulatorMouseSettings)
#include "emu_tst_emulatorMouseSettings.moc"
