// The mouse's settings reports as the program builds them and the mouse
// reads them: the DPI code rule, the DPI table (0x41), a zone's light (0x42),
// the polling rate (0x46) and the profile reset (0x14). The golden sequence
// through the page and the emulated mouse is in emu_tst_deviceMouse.

#include "device/hidReportData.h"

#include <QtTest>

namespace {

// The report's bytes up to its last non-zero one, as upper-case hex.
QByteArray head(const hidReportData &r)
{
    // Trailing zero bytes are trimmed, so an expected string lists only the head of the report. A
    // zero that ends the meaningful bytes cannot be told apart from padding.
    int n = hidReportData::size;
    while (n > 0 && r[n - 1] == 0)
        --n;
    return QByteArray(reinterpret_cast<const char *>(r.bytes()), n).toHex(' ').toUpper();
}

std::vector<hidReport::hidDpiLevel> defaultLevels()
{
    // Each row is a resolution followed by the red, green and blue of that level.
    const int dpis[6][4] = {{800, 255, 0, 0},   {1500, 255, 255, 0}, {2200, 0, 255, 0},
                            {2900, 0, 255, 255}, {3600, 0, 0, 255},   {600, 128, 0, 255}};
    std::vector<hidReport::hidDpiLevel> out;
    for (const auto &d : dpis)
        out.push_back({1, hidReport::dpiCode(d[0]), hidReport::dpiCode(d[0]), d[1], d[2], d[3]});
    return out;
}

hidLightModeFields wave()
{
    hidLightModeFields f;
    f.type = 2;
    f.brightness = 3;
    f.speed = 3;
    f.red = 255;
    f.direction = 4;
    f.modeType = 1;
    f.openOrClose = 1;
    return f;
}

} // namespace

class tst_MouseSettingsReports : public QObject
{
    Q_OBJECT
private slots:
    void dpiCodes_data();
    void dpiCodes();
    void dpiNormalised_data();
    void dpiNormalised();
    void dpiTable_data();
    void dpiTable();
    void dpiTableReadByTheMouse();
    void zoneLight_data();
    void zoneLight();
    void pollingRate_data();
    void pollingRate();
    void mouseReset();
};

void tst_MouseSettingsReports::dpiCodes_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("code");
    // Codes rise by 22 to 24 per 1000 up to 2000 (code 46), but 2100 already gives 48. Resolutions
    // off the table, below 200 or above 5000, including 0 and negative values, give -1.
    const QList<QPair<int, int>> rows = {{200, 4},    {300, 6},    {400, 8},   {500, 11},  {600, 13},  {800, 18},
                                         {1000, 22},  {1500, 34},  {2000, 46}, {2100, 48}, {2200, 50}, {2900, 66},
                                         {3000, 69},  {3600, 83},  {5000, 115}, {100, -1}, {1650, -1}, {5100, -1},
                                         {0, -1},     {-200, -1}};
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QString::number(r.first))) << r.first << r.second;
}

void tst_MouseSettingsReports::dpiCodes()
{
    QFETCH(int, dpi);
    QFETCH(int, code);
    QCOMPARE(hidReport::dpiCode(dpi), code);
    // The reverse lookup is checked only for resolutions that have a code.
    if (code >= 0)
        QCOMPARE(hidReport::dpiOfCode(code), dpi);
    // 47 lies between the two halves of the rule: no resolution has it.
    QCOMPARE(hidReport::dpiOfCode(47), -1);
}

void tst_MouseSettingsReports::dpiNormalised_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("used");
    QTest::newRow("in the table") << 2200 << 2200;
    // Resolutions off the table are cut down to a supported one (1650 and 1699 both give 1600) and
    // clamped into 200 to 5000.
    QTest::newRow("1650 cut down") << 1650 << 1600;
    QTest::newRow("1699 cut down") << 1699 << 1600;
    QTest::newRow("below the range") << 150 << 200;
    QTest::newRow("negative") << -5 << 200;
    QTest::newRow("above the range") << 99999 << 5000;
    QTest::newRow("5099") << 5099 << 5000;
}

void tst_MouseSettingsReports::dpiNormalised()
{
    QFETCH(int, given);
    QFETCH(int, used);
    QCOMPARE(hidReport::dpiNormalised(given), used);
    // Whatever is given, the result always has a usable code, so the DPI table can be built from
    // it.
    QVERIFY(hidReport::dpiCode(used) > 0);
}

void tst_MouseSettingsReports::dpiTable_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("levelCount");
    QTest::addColumn<QByteArray>("expected");
    // Header 01 41 00 00 00 26. Byte 6 is the active level minus one (level 3 gives 02). Six-byte
    // levels follow from byte 7, and an 01 end mark follows the last level.
    QTest::newRow("new profile, level 3")
        << 3 << 6
        << QByteArray("01 41 00 00 00 26 02 01 12 12 FF 00 00 01 22 22 FF FF 00 01 32 32 00 FF 00 01 42 42 00 FF FF "
                      "01 53 53 00 00 FF 01 0D 0D 80 00 FF 01");
    QTest::newRow("sniper level") << 6 << 6
                                  << QByteArray("01 41 00 00 00 26 05 01 12 12 FF 00 00 01 22 22 FF FF 00 01 32 32 00 "
                                                "FF 00 01 42 42 00 FF FF 01 53 53 00 00 FF 01 0D 0D 80 00 FF 01");
    // With no levels, the end mark sits right in byte 7, and byte 5 still reads 0x26.
    QTest::newRow("no levels: the end mark in byte 7") << 1 << 0 << QByteArray("01 41 00 00 00 26 00 01");
    QTest::newRow("two levels") << 2 << 2
                                << QByteArray("01 41 00 00 00 26 01 01 12 12 FF 00 00 01 22 22 FF FF 00 01");
}

void tst_MouseSettingsReports::dpiTable()
{
    QFETCH(int, active);
    QFETCH(int, levelCount);
    QFETCH(QByteArray, expected);
    std::vector<hidReport::hidDpiLevel> levels = defaultLevels();
    levels.resize(size_t(levelCount));
    // The default table is cut to levelCount levels, so the same colours and codes appear in every
    // row.
    QCOMPARE(head(hidReport::dpiTable(active, levels)), expected);
}

void tst_MouseSettingsReports::dpiTableReadByTheMouse()
{
    const hidReportData r = hidReport::dpiTable(3, defaultLevels());
    hidReport::dpiTableInfo t;
    QVERIFY(hidReport::parseDpiTable(r.bytes(), &t));
    // The parser gives the active level back as passed (3), not as the 02 stored in byte 6.
    QCOMPARE(t.activeLevel, 3);
    QCOMPARE(int(t.levels.size()), 6);
    QVERIFY(t.levels == defaultLevels());
    QCOMPARE(t.endMark, 1);

    // More levels than the report holds: nine go, the tenth would overrun it.
    std::vector<hidReport::hidDpiLevel> many(12, defaultLevels().front());
    const hidReportData full = hidReport::dpiTable(1, many);
    // Nine six-byte levels fill bytes 7 to 60, so the end mark lands in byte 61. A tenth level
    // would need bytes up to 66, so it is dropped.
    QCOMPARE(int(full[7 + 6 * 9]), 1);
    QCOMPARE(int(full[63]), 0);

    // Not a DPI table, or a length that names no whole levels.
    hidReportData other(HID_CMD_POLLING_RATE);
    QVERIFY(!hidReport::parseDpiTable(other.bytes(), &t));
    hidReportData odd = r;
    // 0x25 differs from the 0x26 that every built table carries, and the parser refuses it even
    // though the levels are intact.
    odd[5] = 0x25;
    QVERIFY(!hidReport::parseDpiTable(odd.bytes(), &t));
}

void tst_MouseSettingsReports::zoneLight_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("followsRing");
    QTest::addColumn<QByteArray>("expected");
    // Direction 4 and lights off on the ring only; byte 18: 1 for a zone of its own.
    QTest::newRow("ring") << 0 << false << QByteArray("01 42 00 00 00 0E 02 03 03 FF 00 00 00 00 00 04 01 01");
    QTest::newRow("ring, asked to follow itself")
        << 0 << true << QByteArray("01 42 00 00 00 0E 02 03 03 FF 00 00 00 00 00 04 01 01");
    // Zones other than the ring send direction 00 and 00 in byte 17, and add 01 in byte 18 when
    // they keep a light of their own. Following the ring leaves byte 18 at 0, so head() stops at
    // byte 16.
    QTest::newRow("scroll wheel") << 1 << false << QByteArray("01 42 01 00 00 0E 02 03 03 FF 00 00 00 00 00 00 01 00 01");
    QTest::newRow("scroll wheel follows the ring")
        << 1 << true << QByteArray("01 42 01 00 00 0E 02 03 03 FF 00 00 00 00 00 00 01");
    QTest::newRow("logo") << 2 << false << QByteArray("01 42 02 00 00 0E 02 03 03 FF 00 00 00 00 00 00 01 00 01");
}

void tst_MouseSettingsReports::zoneLight()
{
    QFETCH(int, zone);
    QFETCH(bool, followsRing);
    QFETCH(QByteArray, expected);
    const hidReportData r = hidReport::mouseZoneLight(zone, wave(), followsRing);
    QCOMPARE(head(r), expected);
    hidReport::mouseZoneLightInfo info;
    QVERIFY(hidReport::parseMouseZoneLight(r.bytes(), &info));
    QCOMPARE(info.zone, zone);
    // followsRing is ignored for the ring itself, so zone 0 always parses as not following.
    QCOMPARE(info.followsRing, zone != 0 && followsRing);
    QCOMPARE(info.fields.type, 2);
    // Static keeps its mode type on the mouse (the keys' 0x07 forces 0).
    hidLightModeFields stat = wave();
    stat.type = 0;
    // Byte 16 stays 1 for a Static mouse zone in every row.
    QCOMPARE(int(hidReport::mouseZoneLight(zone, stat, followsRing)[16]), 1);
}

void tst_MouseSettingsReports::pollingRate_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("rateByte");
    QTest::addColumn<int>("hz");
    // Indexes 0 to 3 give rate bytes 8, 4, 2 and 1, which are 1000 Hz divided by the rate. Any
    // other index gives 0, and pollingRateHz maps 0 back to 0 Hz.
    QTest::newRow("125 Hz") << 0 << 8 << 125;
    QTest::newRow("250 Hz") << 1 << 4 << 250;
    QTest::newRow("500 Hz") << 2 << 2 << 500;
    QTest::newRow("1000 Hz") << 3 << 1 << 1000;
    QTest::newRow("no rate 7") << 7 << 0 << 0;
    QTest::newRow("no rate -1") << -1 << 0 << 0;
}

void tst_MouseSettingsReports::pollingRate()
{
    QFETCH(int, index);
    QFETCH(int, rateByte);
    QFETCH(int, hz);
    const hidReportData r = hidReport::pollingRate(index);
    QCOMPARE(int(r[1]), int(HID_CMD_POLLING_RATE));
    // Byte 5 is 1 and byte 6 carries the rate, matching the one-value layout of 0x17 and 0x14.
    QCOMPARE(int(r[5]), 1);
    QCOMPARE(int(r[6]), rateByte);
    QCOMPARE(hidReport::pollingRateHz(r[6]), hz);
}

void tst_MouseSettingsReports::mouseReset()
{
    // The mouse reset has 00 in byte 5 and 01 in byte 6.
    QCOMPARE(head(hidReport::mouseResetProfile()), QByteArray("01 14 00 00 00 00 01"));
    // The keyboard's reset carries 1 in byte 5.
    QCOMPARE(head(hidReport::resetProfile()), QByteArray("01 14 00 00 00 01 01"));
}

QTEST_GUILESS_MAIN(tst_MouseSettingsReports)
#include "tst_mouseSettingsReports.moc"
