// The colour-stream and light-synchronisation reports (0x0F, 0x48, 0x17):
// one golden table of whole reports in hex, and the parsers the emulated
// devices decode them with.

#include "device/hidReportData.h"

#include <QtTest>

namespace {

using Frame = QList<QByteArray>;
using hidReport::colourStreamTarget;

// This yields the report's whole fixed-size buffer, hidReportData::size bytes, ready to compare
// with golden text.
QByteArray toBytes(const hidReportData &r)
{
    return QByteArray(reinterpret_cast<const char *>(r.data), hidReportData::size);
}

// Golden text: hex bytes separated by spaces, "00*48" for 48 zero bytes,
// "|" ignored (it only groups the header); the rest of the 64 bytes is zero.
QByteArray goldenReport(const QString &text)
{
    QByteArray out;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("|"))
            continue;
        const QStringList parts = word.split(QLatin1Char('*'));
        const char byte = char(parts[0].toInt(nullptr, 16));
        // A word without a star appends its byte once. "00*48" appends 48 copies, since the count
        // after the star is decimal while the byte before it is hex.
        out.append(parts.size() > 1 ? parts[1].toInt() : 1, byte);
    }
    // Padding with zeros to the full report size lets golden text stop at its last nonzero byte.
    out.append(hidReportData::size - out.size(), '\0');
    return out;
}

// Key cells and side LEDs black except a few marked ones, so that the golden
// text shows where each colour lands.
struct Colours
{
    // Each cell takes three bytes (red, green, blue) in cell order, so cell n starts at offset
    // n*3.
    uint8_t keys[hidReport::streamKeyCells * 3] = {};
    uint8_t side[hidReport::streamMaxSideLeds * 3] = {};
    void key(int cell, uint8_t r, uint8_t g, uint8_t b)
    {
        keys[cell * 3] = r;
        keys[cell * 3 + 1] = g;
        keys[cell * 3 + 2] = b;
    }
    void sideLed(int i, uint8_t r, uint8_t g, uint8_t b)
    {
        side[i * 3] = r;
        side[i * 3 + 1] = g;
        side[i * 3 + 2] = b;
    }
};

// Builds a whole keyboard frame and returns its reports from firstReport on. Passing
// streamKeyPackets skips the key packets and keeps only the side ones.
Frame frame(const Colours &c, int sideLeds, int firstReport = 0)
{
    hidReport::colourStreamFrame f;
    hidReport::keyboardColourFrame(c.keys, c.side, sideLeds, &f);
    Frame out;
    for (int i = firstReport; i < f.count; ++i)
        out << toBytes(f.reports[i]);
    return out;
}

} // namespace

class tst_colourStreamReports : public QObject
{
    Q_OBJECT
private slots:
    void golden_data();
    void golden();
    void sideCounts_data();
    void sideCounts();
    void packetsParseBack();
    void parserRefusesOtherReports();
};

void tst_colourStreamReports::golden_data()
{
    QTest::addColumn<Frame>("reports");
    QTest::addColumn<QStringList>("expected");

    // These cells sit at packet edges: 18 cells of 3 bytes fill a 54-byte packet, so cell 17 ends
    // packet 0 and cell 18 begins packet 1.
    Colours c;
    c.key(0, 0x11, 0x22, 0x33);     // first cell of packet 0: red, green, blue in that order
    c.key(17, 0xaa, 0xbb, 0xcc);    // last cell of packet 0
    c.key(18, 0x01, 0x02, 0x03);    // first of packet 1
    c.key(125, 0x7d, 0x7d, 0x7d);   // last of packet 6
    // Cells 126 to 131 are six cells, 18 bytes, which is why packet 7's header shows 12.
    c.key(126, 0x7e, 0x00, 0x01);   // packet 7 carries cells 126..131
    c.key(131, 0x83, 0x84, 0x85);
    c.sideLed(0, 0x51, 0x52, 0x53);
    c.sideLed(17, 0x5a, 0x5b, 0x5c);
    c.sideLed(18, 0x61, 0x62, 0x63);
    c.sideLed(32, 0x6f, 0x70, 0x71);
    c.sideLed(35, 0x72, 0x73, 0x74);
    c.sideLed(48, 0x80, 0x81, 0x82);

    // In each header, byte 2 is the target (00 keys, 01 side), byte 4 the packet index and byte 5
    // the colour byte count; 36 means 54, a full packet. LEDs 18 to 32 are 15 LEDs, 45 bytes (2d),
    // and LED 35, past 33, is dropped.
    QTest::newRow("33 side LEDs: 8 key and 2 side packets")
        << frame(c, hidReport::streamSideLedCount("KBD70"))
        << QStringList{
               "01 0f 00 00 00 36 | 11 22 33 00*48 aa bb cc",
               "01 0f 00 00 01 36 | 01 02 03",
               "01 0f 00 00 02 36",
               "01 0f 00 00 03 36",
               "01 0f 00 00 04 36",
               "01 0f 00 00 05 36",
               "01 0f 00 00 06 36 | 00*51 7d 7d 7d",
               "01 0f 00 00 07 12 | 7e 00 01 00*12 83 84 85",
               "01 0f 01 00 00 36 | 51 52 53 00*48 5a 5b 5c",
               "01 0f 01 00 01 2d | 61 62 63 00*39 6f 70 71",
           };
    // 49 LEDs split into 18, 18 and 13. The last packet holds 39 bytes (27), and LED 48 lands at
    // byte offset 36 of that packet.
    QTest::newRow("KBD78: side packets of 18, 18 and 13 LEDs")
        << frame(c, hidReport::streamSideLedCount("KBD78"), hidReport::streamKeyPackets)
        << QStringList{
               "01 0f 01 00 00 36 | 51 52 53 00*48 5a 5b 5c",
               "01 0f 01 00 01 36 | 61 62 63 00*39 6f 70 71 00*6 72 73 74",
               "01 0f 01 00 02 27 | 00*36 80 81 82",
           };
    // With exactly 36 LEDs both packets are full, and no third, zero-length packet is sent.
    QTest::newRow("36 side LEDs: two full packets, no empty one")
        << frame(c, 36, hidReport::streamKeyPackets)
        << QStringList{
               "01 0f 01 00 00 36 | 51 52 53 00*48 5a 5b 5c",
               "01 0f 01 00 01 36 | 61 62 63 00*39 6f 70 71 00*6 72 73 74",
           };
    // No side LEDs means no side packets; the key packets are skipped by firstReport.
    QTest::newRow("no side LEDs") << frame(c, 0, hidReport::streamKeyPackets) << QStringList{};

    // On sets a single payload byte to 1; off leaves that byte zero, with the count still 1.
    QTest::newRow("0x17 on") << Frame{toBytes(hidReport::lightSync(true))} << QStringList{"01 17 00 00 00 01 | 01"};
    QTest::newRow("0x17 off") << Frame{toBytes(hidReport::lightSync(false))} << QStringList{"01 17 00 00 00 01"};

    // Each of the 18 positions gets distinct values (0x10+p, 0x40+p, 0x80+p), so a misplaced
    // position shows up in the hex.
    uint8_t mouse[hidReport::mouseStreamLeds * 3] = {};
    for (int p = 0; p < hidReport::mouseStreamLeds; ++p) {
        mouse[p * 3] = uint8_t(0x10 + p);
        mouse[p * 3 + 1] = uint8_t(0x40 + p);
        mouse[p * 3 + 2] = uint8_t(0x80 + p);
    }
    QTest::newRow("0x48: 18 positions, logo at bytes 21..23, scroll wheel at 27..29")
        << Frame{toBytes(hidReport::mouseColourStream(mouse))}
        << QStringList{"01 48 00 00 00 36 | 10 40 80 11 41 81 12 42 82 13 43 83 14 44 84 "
                       "15 45 85 16 46 86 17 47 87 18 48 88 19 49 89 1a 4a 8a 1b 4b 8b "
                       "1c 4c 8c 1d 4d 8d 1e 4e 8e 1f 4f 8f 20 50 90 21 51 91"};
}

void tst_colourStreamReports::golden()
{
    QFETCH(Frame, reports);
    QFETCH(QStringList, expected);
    QCOMPARE(reports.size(), expected.size());
    for (int i = 0; i < reports.size(); ++i)
        QCOMPARE(reports[i].toHex(' '), goldenReport(expected[i]).toHex(' '));
}

void tst_colourStreamReports::sideCounts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("leds");
    QTest::addColumn<int>("reports");
    // leds is the side LED count and reports the total: 8 key packets plus ceil(leds/18) side
    // packets. 33 LEDs give 10 reports, and 41 to 50 LEDs give 11.
    QTest::newRow("KBD78") << "KBD78" << 49 << 11;
    QTest::newRow("KBD96") << "KBD96" << 45 << 11;
    QTest::newRow("KBD95") << "KBD95" << 45 << 11;
    QTest::newRow("KBD04") << "KBD04" << 41 << 11;
    QTest::newRow("KBD74") << "KBD74" << 50 << 11;
    QTest::newRow("KBD79") << "KBD79" << 50 << 11;
    QTest::newRow("KBD81") << "KBD81" << 50 << 11;
    QTest::newRow("shipped KBD70") << "KBD70" << 33 << 10;
    // Unknown models, and names that merely start with a known model, fall back to 33 side LEDs.
    QTest::newRow("unknown model") << "NOPE" << 33 << 10;
    QTest::newRow("whole name only") << "KBD781" << 33 << 10;
}

void tst_colourStreamReports::sideCounts()
{
    QFETCH(QString, model);
    QFETCH(int, leds);
    QFETCH(int, reports);
    QCOMPARE(hidReport::streamSideLedCount(model.toStdString()), leds);
    QCOMPARE(hidReport::streamFrameReportCount(model.toStdString()), reports);
}

void tst_colourStreamReports::packetsParseBack()
{
    Colours c;
    // The values i*7 and i*5+1 wrap modulo 256 but vary enough that any byte out of place changes
    // the reassembled buffer.
    for (int i = 0; i < hidReport::streamKeyCells * 3; ++i)
        c.keys[i] = uint8_t(i * 7);
    for (int i = 0; i < hidReport::streamMaxSideLeds * 3; ++i)
        c.side[i] = uint8_t(i * 5 + 1);
    // 70 side LEDs are cut to 60: 8 key packets and 4 side packets.
    hidReport::colourStreamFrame f;
    hidReport::keyboardColourFrame(c.keys, c.side, 70, &f);
    // The frame reaches streamMaxFrameReports: 8 key packets plus the 4 that 60 side LEDs need.
    QCOMPARE(f.count, hidReport::streamMaxFrameReports);

    QByteArray keys, side;
    for (int i = 0; i < f.count; ++i) {
        hidReport::colourStreamPacketInfo info;
        QVERIFY(hidReport::parseColourStreamPacket(f.reports[i].data, &info));
        // Each packet's byte count must match streamPacketBytes for its target and index with 60
        // side LEDs.
        QCOMPARE(info.byteCount, hidReport::streamPacketBytes(info.target, info.packetIndex, 60));
        QByteArray &into = info.target == colourStreamTarget::keys ? keys : side;
        // Packets arrive in index order and each full packet holds 54 bytes, so packet n must
        // start at byte n*54 of its target's buffer.
        QCOMPARE(into.size(), info.packetIndex * 54);
        into.append(reinterpret_cast<const char *>(info.rgb), info.byteCount);
    }
    QCOMPARE(keys, QByteArray(reinterpret_cast<const char *>(c.keys), sizeof c.keys));
    // This equality holds only if the 60 side LEDs kept fill the whole side array.
    QCOMPARE(side, QByteArray(reinterpret_cast<const char *>(c.side), sizeof c.side));
    // Indexes past the last packet give zero bytes: side packet 4 with 60 LEDs, and key packet 8.
    QCOMPARE(hidReport::streamPacketBytes(colourStreamTarget::side, 4, 60), 0);
    QCOMPARE(hidReport::streamPacketBytes(colourStreamTarget::keys, 8, 0), 0);

    // lightSyncOn reads back the flag that lightSync wrote.
    QVERIFY(hidReport::lightSyncOn(hidReport::lightSync(true).data));
    QVERIFY(!hidReport::lightSyncOn(hidReport::lightSync(false).data));
}

void tst_colourStreamReports::parserRefusesOtherReports()
{
    hidReport::colourStreamPacketInfo info;
    // A light-sync report must not parse as a colour-stream packet.
    QVERIFY(!hidReport::parseColourStreamPacket(hidReport::lightSync(true).data, &info));
    // An empty side packet 0 is the base that each of the following byte edits breaks.
    hidReportData r = hidReport::colourStreamPacket(colourStreamTarget::side, 0, nullptr, 0);
    r[2] = 2;   // no such target
    QVERIFY(!hidReport::parseColourStreamPacket(r.data, &info));
    r[2] = 1;
    r[5] = 55;  // more colour bytes than a packet holds
    QVERIFY(!hidReport::parseColourStreamPacket(r.data, &info));
    // The builder cuts an oversized payload rather than writing past byte 63.
    uint8_t big[64] = {};
    // A 64-byte payload is cut to 54 bytes, the packet's capacity, as byte 5 shows.
    QCOMPARE(int(hidReport::colourStreamPacket(colourStreamTarget::keys, 0, big, 64)[5]), 54);
}

QTEST_GUILESS_MAIN(tst_colourStreamReports)
#include "tst_colourStreamReports.moc"
