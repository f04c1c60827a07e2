// The lighting reports the program sends (light modes, the light switch,
// custom key colours, reset, light synchronisation), byte for byte, and the
// device-side parsers the emulated keyboard reads them with.

#include "core/commonTypes.h"
#include "device/hidReportData.h"

#include <QtTest>

namespace {

// Copies exactly hidReportData::size bytes out of the report, so every row compares whole reports
// of the same length and not only their leading bytes.
QByteArray bytesOf(const hidReportData &r)
{
    return QByteArray(reinterpret_cast<const char *>(r.bytes()), hidReportData::size);
}

// A 64-byte report from its leading bytes in hex; the rest is 0.
QByteArray golden(const char *hex)
{
    // QByteArray::fromHex skips characters that are not hex digits, so the spaces in the golden
    // strings only group the fields for the reader. For example, "0107000000 0E" gives six bytes.
    QByteArray r = QByteArray::fromHex(hex);
    // Padding with zeros to 64 means a built report that puts a non-zero byte anywhere past the
    // listed head fails the comparison.
    return r + QByteArray(64 - r.size(), '\0');
}

// The default light of a new profile: Wave, brightness 3, speed 3, red, full colour, on.
colorInfoData defaultWave()
{
    // Only the fields set below differ from what colorInfoData starts with. The rows then show
    // them as byte 6 type, 7 brightness, 8 speed, 9 red and 16 mode type.
    colorInfoData c;
    c.ledType = 2;
    c.ledBrightness = 3;
    c.ledSpeed = 3;
    c.ledModeR = 255;
    c.ledModeType = 1;
    return c;
}

colorInfoData staticFullColour()
{
    colorInfoData c = defaultWave();
    // Differs from defaultWave only in ledType, so any other byte that changes between the Wave
    // and Static rows comes from the type alone.
    c.ledType = 0;
    return c;
}

} // namespace

class tst_lightReports : public QObject
{
    Q_OBJECT
private slots:
    void goldenRows_data();
    void goldenRows();
    void customTransferCoversTheMatrix();
    void customPacketParser_data();
    void customPacketParser();
    void lightModeFieldsRoundTrip();
};

void tst_lightReports::goldenRows_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");

    const hidLightModeFields wave = lightModeFieldsOf(defaultWave());
    const hidLightModeFields stat = lightModeFieldsOf(staticFullColour());

    // Bytes 0 and 1 are 01 and the command, and byte 5 is 0E here but 0D for 0x08. Byte 16 keeps
    // the mode type 01 for Wave, while the Static rows show the keyboard reports writing 0 there.
    QTest::newRow("0x07 default Wave") << bytesOf(hidReport::keyboardLightMode(wave))
                                       << golden("0107000000 0E 020303FF000000000000 01 00");
    QTest::newRow("0x07 Static: byte 16 = 0") << bytesOf(hidReport::keyboardLightMode(stat))
                                              << golden("0107000000 0E 000303FF000000000000 00 00");
    QTest::newRow("0x08 default Wave") << bytesOf(hidReport::sideLightMode(wave))
                                       << golden("0108000000 0D 020303FF000000000000 01 00");
    QTest::newRow("0x08 Static: byte 16 = 0") << bytesOf(hidReport::sideLightMode(stat))
                                              << golden("0108000000 0D 000303FF000000000000 00 00");
    // lightSwitch builds the same 0x07 layout but keeps byte 16 at 01 even for Static, and puts
    // its third argument into byte 17. So 1 gives 01 and 0 gives 00.
    QTest::newRow("switch off on Static keeps byte 16")
        << bytesOf(hidReport::lightSwitch(false, stat, 1)) << golden("0107000000 0E 000303FF000000000000 01 01");
    QTest::newRow("switch on") << bytesOf(hidReport::lightSwitch(false, stat, 0))
                               << golden("0107000000 0E 000303FF000000000000 01 00");
    // With true, the report goes out as 0x42 with 00 in byte 2, and byte 6 still carries Wave's
    // type 02.
    QTest::newRow("switch on the mouse: 0x42 zone 0")
        << bytesOf(hidReport::lightSwitch(true, wave, 1)) << golden("0142000000 0E 020303FF000000000000 01 01");

    hidLightModeFields wide = wave;
    // 0x1FF becomes FF in byte 9 and direction -1 becomes FF in byte 15, so out-of-range values
    // are cut to their low byte rather than refused or clamped.
    wide.red = 0x1FF;   // low byte only
    wide.direction = -1;
    QTest::newRow("values go as their low byte") << bytesOf(hidReport::keyboardLightMode(wide))
                                                 << golden("0107000000 0E 020303FF0000000000FF 01 00");

    // Each byte holds its own index cut to a byte, so every carried byte shows where in the
    // 396-byte matrix it came from.
    uint8_t rgb[132 * 3];
    for (int i = 0; i < 132 * 3; ++i)
        rgb[i] = uint8_t(i);
    // Header of packet 7: slot 01, 00, packet 07, count 0x12 = 18. Seven full packets of 54 carry
    // 378 = 126 × 3 bytes, leaving the last 18.
    QByteArray packet7 = QByteArray::fromHex("010901000712");
    for (int i = 126 * 3; i < 132 * 3; ++i)
        packet7.append(char(uint8_t(i)));
    QTest::newRow("0x09 packet 7") << bytesOf(hidReport::customColourTransfer(1, rgb)[7]) << golden(packet7.toHex());
    // Packet 0 with slot 0 carries 0x36 = 54 bytes, starting at matrix byte 0.
    QByteArray packet0 = QByteArray::fromHex("01090000 0036");
    for (int i = 0; i < 54; ++i)
        packet0.append(char(i));
    QTest::newRow("0x09 packet 0") << bytesOf(hidReport::customColourTransfer(0, rgb)[0]) << golden(packet0.toHex());
    // The arguments are slot, packet, bytes and count. Slot -1 shows as FF in byte 2, and a count
    // of 0 with no bytes leaves only the header.
    QTest::newRow("0x09 slot -1 goes as FF") << bytesOf(hidReport::customColoursPacket(-1, 3, nullptr, 0))
                                              << golden("0109FF000300");

    // Reset and light sync share the shape 01 cmd 00 00 00 01 v. Byte 6 is 1 for on and 0 for off,
    // and reset also sends 1.
    QTest::newRow("0x14 reset") << bytesOf(hidReport::resetProfile()) << golden("01140000000101");
    QTest::newRow("0x17 on") << bytesOf(hidReport::lightSync(true)) << golden("01170000000101");
    QTest::newRow("0x17 off") << bytesOf(hidReport::lightSync(false)) << golden("01170000000100");
}

void tst_lightReports::goldenRows()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    // Comparing spaced hex rather than raw bytes makes a failure print both reports with their
    // byte positions readable.
    QCOMPARE(built.toHex(' '), expected.toHex(' '));
}

void tst_lightReports::customTransferCoversTheMatrix()
{
    // Every matrix position lands once, in order, across the eight packets.
    uint8_t rgb[132 * 3];
    for (int p = 0; p < 132; ++p) {
        // The three bytes of position p are p, p / 22 and p % 22. No two positions share a triple,
        // so a packet sent out of place or twice cannot go unseen.
        rgb[p * 3] = uint8_t(p);
        rgb[p * 3 + 1] = uint8_t(p / 22);
        rgb[p * 3 + 2] = uint8_t(p % 22);
    }
    const auto packets = hidReport::customColourTransfer(0, rgb);
    QByteArray joined;
    for (int i = 0; i < 8; ++i) {
        hidReport::customColoursPacketInfo info;
        // The message names the packet index, so a rejected packet is identified.
        QVERIFY2(hidReport::parseCustomColoursPacket(packets[size_t(i)].bytes(), &info), qPrintable(QString::number(i)));
        QCOMPARE(info.packet, i);
        // Seven packets of 54 and a last one of 18 add up to 7 × 54 + 18 = 396 = 132 × 3.
        QCOMPARE(info.byteCount, i < 7 ? 54 : 18);
        joined.append(reinterpret_cast<const char *>(info.rgb), info.byteCount);
        // nothing after the colour bytes
        for (int b = 6 + info.byteCount; b < 64; ++b)
            QCOMPARE(packets[size_t(i)][b], uint8_t(0));
    }
    // Equality with the source matrix proves the packets carry every byte once, in order, with no
    // gaps.
    QCOMPARE(joined, QByteArray(reinterpret_cast<const char *>(rgb), sizeof rgb));

    // More than one packet's bytes are cut to 54.
    QCOMPARE(hidReport::customColoursPacket(0, 0, rgb, 400)[5], uint8_t(54));
}

void tst_lightReports::customPacketParser_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<bool>("accepted");
    // Byte 4 is the packet number and byte 5 the byte count. Packets 0 to 6 must carry 54 and
    // packet 7 must carry 18. Packet 8, a wrong count or a command other than 0x09 is refused.
    QTest::newRow("packet 0 of 54") << golden("0109000000 36") << true;
    QTest::newRow("packet 7 of 18") << golden("0109010007 12") << true;
    QTest::newRow("packet 7 of 54") << golden("0109010007 36") << false;
    QTest::newRow("packet 3 short") << golden("0109010003 12") << false;
    QTest::newRow("packet 8") << golden("0109010008 12") << false;
    QTest::newRow("other command") << golden("0107000000 36") << false;
}

void tst_lightReports::customPacketParser()
{
    QFETCH(QByteArray, report);
    QFETCH(bool, accepted);
    hidReport::customColoursPacketInfo info;
    // Each report comes from golden, so it is a full 64 bytes and the parser never reads past the
    // buffer.
    QCOMPARE(hidReport::parseCustomColoursPacket(reinterpret_cast<const uint8_t *>(report.constData()), &info),
             accepted);
}

void tst_lightReports::lightModeFieldsRoundTrip()
{
    // Every field gets a distinct non-zero value, so a field that is dropped, swapped or read from
    // the wrong byte breaks the round trip. Type 9 is not Static, so byte 16 is not forced.
    hidLightModeFields f;
    f.type = 9;
    f.brightness = 4;
    f.speed = 1;
    f.red = 1;
    f.green = 2;
    f.blue = 3;
    f.bgRed = 4;
    f.bgGreen = 5;
    f.bgBlue = 6;
    f.direction = 1;
    f.modeType = 1;
    f.openOrClose = 1;
    QCOMPARE(hidReport::lightModeFields(hidReport::keyboardLightMode(f).bytes()), f);
    // 0x08 sends 0D in byte 5 rather than 0E, but its fields must still decode to the same values
    // as 0x07.
    QCOMPARE(hidReport::lightModeFields(hidReport::sideLightMode(f).bytes()), f);
}

QTEST_GUILESS_MAIN(tst_lightReports)
#include "tst_lightReports.moc"
