// The on-board memory's reports as the keyboard receives them: the 4-byte
// entry of every kind of binding, the key-map packets of layouts of several
// sizes, the macro reports (header, image, delays, the 62-event cut) and the
// factory reset. Golden bytes; the download through the page and the
// emulated keyboard's memory are in emu_tst_onboardDownload.

#include "device/hidReportData.h"
#include "device/keyFunctionEncoding.h"
#include "tests/common/macroEventRecord.h"

#include <QtTest>

#include <memory>

namespace {

QByteArray hex(const uint8_t *p, int n)
{
    return QByteArray(reinterpret_cast<const char *>(p), n).toHex(' ').toUpper();
}

std::unique_ptr<keyFunctionInfo> binding(const char *keyCode, const char *type, const char *value,
                                         const char *mode = "1", const char *repeat = "1")
{
    auto b = std::make_unique<keyFunctionInfo>();
    qstrncpy(b->keyCode, keyCode, sizeof b->keyCode);
    qstrncpy(b->operateType, type, sizeof b->operateType);
    qstrncpy(b->Value, value, sizeof b->Value);
    qstrncpy(b->mode, mode, sizeof b->mode);
    qstrncpy(b->repeatNum, repeat, sizeof b->repeatNum);
    return b;
}

macroEventInfo keyEvent(int usage, bool down, int delay)
{
    return macroEventRecord("key", usage, down, delay);
}

macroEventInfo mouseEvent(int code, bool down, int delay)
{
    return macroEventRecord("mouse", code, down, delay);
}

} // namespace

Q_DECLARE_METATYPE(keyFunctionEncoding::onboardEntryStatus)

class tst_onboardEncoding : public QObject
{
    Q_OBJECT
private slots:
    void keyEntry_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QByteArray>("bindingKeyCode");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("slot");
        QTest::addColumn<keyFunctionEncoding::onboardEntryStatus>("status");
        QTest::addColumn<QByteArray>("bytes");
        using S = keyFunctionEncoding::onboardEntryStatus;
        // Each row lists the key's code, the binding's own key-code string, its operate type and
        // value, the macro slot, the expected status and the four bytes. Remap rows put the usage
        // in byte 1 (4 gives 04, 41 gives 29), and FN1's value -20 gives 0x14 in byte 0.
        QTest::newRow("remap usage 4") << 30 << QByteArray("30") << QByteArray("0") << QByteArray("4") << 0 << S::Ok << QByteArray("00 04 00 00");
        QTest::newRow("remap 0x29") << 41 << QByteArray("41") << QByteArray("0") << QByteArray("41") << 0 << S::Ok << QByteArray("00 29 00 00");
        QTest::newRow("Fn") << -10 << QByteArray("-10") << QByteArray("0") << QByteArray("-10") << 0 << S::Ok << QByteArray("01 00 00 00");
        QTest::newRow("FN1") << 57 << QByteArray("57") << QByteArray("0") << QByteArray("-20") << 0 << S::Ok << QByteArray("14 00 00 00");
        // In combination rows the mask bits become modifier usages from E0 upward: mask 3 (bits 0
        // and 1) gives E0 E1, mask 2 gives E1 alone, and mask 5 gives E0 E2. The usage follows the
        // last modifier, and with mask 0 it moves up to byte 1.
        QTest::newRow("combination mask 3 usage 4") << 30 << QByteArray("30") << QByteArray("2") << QByteArray("3,4") << 0 << S::Ok << QByteArray("13 E0 E1 04");
        QTest::newRow("combination 2,38") << 38 << QByteArray("38") << QByteArray("2") << QByteArray("2,38") << 0 << S::Ok << QByteArray("13 E1 26 00");
        QTest::newRow("combination 5,4") << 30 << QByteArray("30") << QByteArray("2") << QByteArray("5,4") << 0 << S::Ok << QByteArray("13 E0 E2 04");
        // Mask 7 sets three bits, but only two modifier bytes fit before the usage, so E1 is
        // dropped.
        QTest::newRow("combination 7,4 keeps lowest and highest") << 30 << QByteArray("30") << QByteArray("2") << QByteArray("7,4") << 0 << S::Ok << QByteArray("13 E0 E2 04");
        QTest::newRow("combination mask 0") << 30 << QByteArray("30") << QByteArray("2") << QByteArray("0,4") << 0 << S::Ok << QByteArray("13 00 04 00");
        QTest::newRow("Calculator") << 58 << QByteArray("58") << QByteArray("3") << QByteArray("9") << 0 << S::Ok << QByteArray("07 32 00 00");
        QTest::newRow("multimedia 11") << 58 << QByteArray("58") << QByteArray("3") << QByteArray("11") << 0 << S::Ok << QByteArray("07 23 00 00");
        QTest::newRow("Wheel Down") << 59 << QByteArray("59") << QByteArray("4") << QByteArray("4") << 0 << S::Ok << QByteArray("12 01 FF 00");
        QTest::newRow("Wheel Up") << 59 << QByteArray("59") << QByteArray("4") << QByteArray("3") << 0 << S::Ok << QByteArray("12 01 01 00");
        QTest::newRow("mouse 7 (sniper)") << 59 << QByteArray("59") << QByteArray("4") << QByteArray("7") << 0 << S::Ok << QByteArray("12 00 00 00");
        QTest::newRow("Forward side button") << 59 << QByteArray("59") << QByteArray("4") << QByteArray("5") << 0 << S::Ok << QByteArray("12 00 10 00");
        QTest::newRow("Back side button") << 59 << QByteArray("59") << QByteArray("4") << QByteArray("6") << 0 << S::Ok << QByteArray("12 00 08 00");
        // A macro entry carries the physical key code (30 = 0x1E) and the slot given by the
        // caller, not the binding's value.
        QTest::newRow("macro in slot 3") << 30 << QByteArray("30") << QByteArray("1") << QByteArray("2") << 3 << S::Ok << QByteArray("10 1E 03 00");
        // Kinds 5 to 9, a missing binding and key code 0 are all reported as Empty and still zero
        // the entry.
        QTest::newRow("disable") << 30 << QByteArray("30") << QByteArray("5") << QByteArray("0") << 0 << S::Empty << QByteArray("00 00 00 00");
        QTest::newRow("text") << 30 << QByteArray("30") << QByteArray("6") << QByteArray("abc") << 0 << S::Empty << QByteArray("00 00 00 00");
        QTest::newRow("switch profile") << 30 << QByteArray("30") << QByteArray("7") << QByteArray("2") << 0 << S::Empty << QByteArray("00 00 00 00");
        QTest::newRow("launch") << 30 << QByteArray("30") << QByteArray("8") << QByteArray("/bin/true") << 0 << S::Empty << QByteArray("00 00 00 00");
        QTest::newRow("shortcut") << 30 << QByteArray("30") << QByteArray("9") << QByteArray("3") << 0 << S::Empty << QByteArray("00 00 00 00");
        QTest::newRow("no binding") << 30 << QByteArray("-1") << QByteArray("-1") << QByteArray("-1") << 0 << S::Empty << QByteArray("00 00 00 00");
        QTest::newRow("placeholder key") << 0 << QByteArray("0") << QByteArray("0") << QByteArray("4") << 0 << S::Empty << QByteArray("00 00 00 00");
        // BadValue also zeroes the entry: 300 does not fit a usage byte, "3" has no usage after
        // the mask, and 13 and kind 42 are not known values.
        QTest::newRow("remap out of range") << 30 << QByteArray("30") << QByteArray("0") << QByteArray("300") << 0 << S::BadValue << QByteArray("00 00 00 00");
        QTest::newRow("combination without usage") << 30 << QByteArray("30") << QByteArray("2") << QByteArray("3") << 0 << S::BadValue << QByteArray("00 00 00 00");
        QTest::newRow("multimedia 13") << 30 << QByteArray("30") << QByteArray("3") << QByteArray("13") << 0 << S::BadValue << QByteArray("00 00 00 00");
        QTest::newRow("kind 42") << 30 << QByteArray("30") << QByteArray("42") << QByteArray("1") << 0 << S::BadValue << QByteArray("00 00 00 00");
    }
    void keyEntry()
    {
        QFETCH(int, keyCode);
        QFETCH(QByteArray, bindingKeyCode);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, value);
        QFETCH(int, slot);
        QFETCH(keyFunctionEncoding::onboardEntryStatus, status);
        QFETCH(QByteArray, bytes);
        auto b = binding(bindingKeyCode.constData(), type.constData(), value.constData());
        // The entry is prefilled with 9s so that a case which writes nothing, or only part of the
        // entry, shows up in the byte comparison.
        hidReport::onboardKeyEntry entry{9, 9, 9, 9};
        QCOMPARE(keyFunctionEncoding::onboardKeyEntry(keyCode, *b, slot, &entry), status);
        // The entry is compared in full, so Empty and BadValue rows prove all four bytes were
        // cleared to zero.
        QCOMPARE(hex(entry.data(), 4), bytes);
    }

    void keyMapPackets_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<QList<int>>("lengths");
        // Each packet carries at most 14 four-byte entries (56 bytes). 87 keys give six full
        // packets plus 3 entries (12 bytes), and 132 keys give nine full packets plus 6 entries
        // (24 bytes).
        QTest::newRow("10 keys") << 10 << QList<int>{40};
        QTest::newRow("84 keys") << 84 << QList<int>{56, 56, 56, 56, 56, 56};
        QTest::newRow("87 keys") << 87 << QList<int>{56, 56, 56, 56, 56, 56, 12};
        QTest::newRow("132 keys") << 132 << QList<int>{56, 56, 56, 56, 56, 56, 56, 56, 56, 24};
        // An empty layout produces no packet at all, not one with length 0.
        QTest::newRow("no keys") << 0 << QList<int>{};
    }
    void keyMapPackets()
    {
        QFETCH(int, keys);
        QFETCH(QList<int>, lengths);
        std::vector<hidReport::onboardKeyEntry> entries;
        for (int k = 0; k < keys; ++k)
            entries.push_back(hidReport::onboardRemapEntry(k + 1));
        const std::vector<hidReportData> packets = hidReport::onboardKeyMapPackets(1, entries);
        QCOMPARE(int(packets.size()), lengths.size());
        int key = 0;
        for (int p = 0; p < int(packets.size()); ++p) {
            const hidReportData &r = packets[size_t(p)];
            // The 6-byte header is report ID 1, command 0x18, the profile passed in, 0, the packet
            // index and the payload length in bytes.
            QCOMPARE(hex(r.data, 6), hex(std::array<uint8_t, 6>{1, 0x18, 1, 0, uint8_t(p), uint8_t(lengths[p])}.data(), 6));
            for (int e = 0; e < lengths[p] / 4; ++e, ++key)
                QCOMPARE(int(r[6 + e * 4 + 1]), key + 1);
            // Everything past the payload, up to byte 63, has to stay zero.
            for (int i = 6 + lengths[p]; i < 64; ++i)
                QCOMPARE(int(r[i]), 0);
        }
        // Checks that every entry was carried exactly once, in order.
        QCOMPARE(key, keys);
    }

    void twoEventMacro()
    {
        auto b = binding("30", "1", "4", "1", "1");
        const QList<macroEventInfo> events{keyEvent(4, true, 300), keyEvent(4, false, 20)};
        std::array<hidReportData, 5> reports;
        // Slot 2 is passed here and shows up as byte 2 of every packet header.
        QVERIFY(keyFunctionEncoding::onboardMacroReports(*b, events, 2, &reports));
        for (int p = 0; p < 5; ++p) {
            QCOMPARE(hex(reports[size_t(p)].data, 6),
                     hex(std::array<uint8_t, 6>{1, 0x19, 2, 0, uint8_t(p), uint8_t(p < 4 ? 0x3A : 0x18)}.data(), 6));
        }
        // In the 8-byte header, byte 3 is the event count times 4 (2 events give 08) and byte 5 is
        // the repeat count.
        QCOMPARE(hex(reports[0].data + 6, 8), QByteArray("00 00 00 08 00 01 00 00"));
        // Each event is usage, flags (0x10 for down) and the delay as 16 bits, high byte first:
        // 300 ms gives 01 2C, and 20 ms gives 00 14.
        QCOMPARE(hex(reports[0].data + 14, 8), QByteArray("04 10 01 2C 04 00 00 14"));
        for (int i = 22; i < 64; ++i)
            QCOMPARE(int(reports[0][i]), 0);
        for (int p = 1; p < 5; ++p)
            for (int i = 6; i < 64; ++i)
                QCOMPARE(int(reports[size_t(p)][i]), 0);
    }

    void macroHeader_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("repeat");
        QTest::addColumn<QByteArray>("header");
        // Byte 1 of the header is the mode minus one (mode 3 gives 02), and byte 3 is events × 4
        // (3 gives 0C, 62 gives F8).
        QTest::newRow("3 events, mode 3, repeat 5") << 3 << QByteArray("3") << QByteArray("5") << QByteArray("00 02 00 0C 00 05 00 00");
        QTest::newRow("no events") << 0 << QByteArray("1") << QByteArray("1") << QByteArray("00 00 00 00 00 01 00 00");
        QTest::newRow("62 events") << 62 << QByteArray("4") << QByteArray("1") << QByteArray("00 03 00 F8 00 01 00 00");
        // 70 events are cut to 62, so byte 3 stays F8, and the repeat of 255 fits its byte as FF.
        QTest::newRow("70 events: 62 sent") << 70 << QByteArray("2") << QByteArray("255") << QByteArray("00 01 00 F8 00 FF 00 00");
    }
    void macroHeader()
    {
        QFETCH(int, events);
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, repeat);
        QFETCH(QByteArray, header);
        auto b = binding("30", "1", "1", mode.constData(), repeat.constData());
        QList<macroEventInfo> list;
        for (int i = 0; i < events; ++i)
            list << keyEvent(4 + i % 60, i % 2 == 0, i + 1);
        std::array<hidReportData, 5> reports;
        QVERIFY(keyFunctionEncoding::onboardMacroReports(*b, list, 0, &reports));
        QCOMPARE(hex(reports[0].data + 6, 8), header);
        // The last event carried ends at image byte 4 × min(events, 62).
        const int carried = qMin(events, 62);
        // 248 image bytes, 62 events of four bytes each, are spread over the five packets: 50
        // after the header in packet 0, 58 in each of packets 1 to 3, and 24 in packet 4.
        std::array<uint8_t, 248> image{};
        std::copy(reports[0].data + 14, reports[0].data + 64, image.begin());
        for (int p = 1; p < 4; ++p)
            std::copy(reports[size_t(p)].data + 6, reports[size_t(p)].data + 64, image.begin() + 50 + (p - 1) * 58);
        std::copy(reports[4].data + 6, reports[4].data + 30, image.begin() + 224);
        for (int i = 0; i < 248; ++i) {
            // Only the usage byte of each carried event is checked. Past the last carried event
            // the image must be all zero, which also proves events 63 to 70 were dropped.
            if (i < carried * 4) {
                if (i % 4 == 0)
                    QCOMPARE(int(image[size_t(i)]), 4 + (i / 4) % 60);
            } else {
                QCOMPARE(int(image[size_t(i)]), 0);
            }
        }
        // Packet 4 uses only bytes 6 to 29, so its bytes 30 to 63 must be zero.
        for (int i = 30; i < 64; ++i)
            QCOMPARE(int(reports[4][i]), 0);
    }

    void macroEventBytes_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("delay 255") << QByteArray("key") << 4 << true << 255 << QByteArray("04 10 00 FF");
        // The delay is split into high and low bytes (256 gives 01 00, 4096 gives 10 00). A key
        // release clears the 0x10 flag.
        QTest::newRow("delay 256") << QByteArray("key") << 4 << false << 256 << QByteArray("04 00 01 00");
        QTest::newRow("delay 4096") << QByteArray("key") << 4 << true << 4096 << QByteArray("04 10 10 00");
        QTest::newRow("delay 65535") << QByteArray("key") << 4 << true << 65535 << QByteArray("04 10 FF FF");
        // Mouse codes become button bits (513 gives 01, 517 gives 02, 519 gives 04, 523 gives 08,
        // 524 gives 10), and the flags byte adds 0x01 for a mouse event. 522, the wheel, gives no
        // button bit.
        QTest::newRow("left button down") << QByteArray("mouse") << 513 << true << 5 << QByteArray("01 11 00 05");
        QTest::newRow("right button up") << QByteArray("mouse") << 517 << false << 5 << QByteArray("02 01 00 05");
        QTest::newRow("middle button down") << QByteArray("mouse") << 519 << true << 5 << QByteArray("04 11 00 05");
        QTest::newRow("back side button") << QByteArray("mouse") << 523 << true << 5 << QByteArray("08 11 00 05");
        QTest::newRow("forward side button") << QByteArray("mouse") << 524 << true << 5 << QByteArray("10 11 00 05");
        QTest::newRow("wheel") << QByteArray("mouse") << 522 << true << 5 << QByteArray("00 11 00 05");
    }
    void macroEventBytes()
    {
        QFETCH(QByteArray, type);
        QFETCH(int, code);
        QFETCH(bool, down);
        QFETCH(int, delay);
        QFETCH(QByteArray, bytes);
        auto b = binding("30", "1", "1");
        const macroEventInfo e = type == "mouse" ? mouseEvent(code, down, delay) : keyEvent(code, down, delay);
        std::array<hidReportData, 5> reports;
        QVERIFY(keyFunctionEncoding::onboardMacroReports(*b, {e}, 0, &reports));
        QCOMPARE(hex(reports[0].data + 14, 4), bytes);
        // Byte 9 is header byte 3: one event times 4.
        QCOMPARE(int(reports[0][9]), 4);
    }

    void badMacroBindingsSendNothing_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("repeat");
        QTest::addColumn<QByteArray>("delay");
        // Modes 1 to 4 are accepted elsewhere in this file, so 0 and 5 fall outside. 256 does not
        // fit the repeat byte, and a delay must parse as a number.
        QTest::newRow("mode 0") << QByteArray("0") << QByteArray("1") << QByteArray("10");
        QTest::newRow("mode 5") << QByteArray("5") << QByteArray("1") << QByteArray("10");
        QTest::newRow("repeat 256") << QByteArray("1") << QByteArray("256") << QByteArray("10");
        QTest::newRow("delay not a number") << QByteArray("1") << QByteArray("1") << QByteArray("soon");
    }
    void badMacroBindingsSendNothing()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, repeat);
        QFETCH(QByteArray, delay);
        auto b = binding("30", "1", "1", mode.constData(), repeat.constData());
        macroEventInfo e = keyEvent(4, true, 1);
        // The delay text is overwritten after the event is built, to set a value the event helper
        // would not produce.
        qstrncpy(e.delay, delay.constData(), sizeof e.delay);
        std::array<hidReportData, 5> reports;
        // Marks report 0 so the check below can see that a refused binding leaves the caller's
        // reports untouched.
        reports[0][1] = 0x77;
        QString why;
        QVERIFY(!keyFunctionEncoding::onboardMacroReports(*b, {e}, 0, &reports, &why));
        // A refusal must also fill in a reason.
        QVERIFY(!why.isEmpty());
        QCOMPARE(int(reports[0][1]), 0x77);
    }

    void clearedSlotAndFactoryReset()
    {
        // A cleared slot has the same five headers as a macro (here slot 7), with every payload
        // byte zero.
        const auto cleared = hidReport::onboardClearedSlotReports(7);
        for (int p = 0; p < 5; ++p) {
            QCOMPARE(hex(cleared[size_t(p)].data, 6),
                     hex(std::array<uint8_t, 6>{1, 0x19, 7, 0, uint8_t(p), uint8_t(p < 4 ? 0x3A : 0x18)}.data(), 6));
            for (int i = 6; i < 64; ++i)
                QCOMPARE(int(cleared[size_t(p)][i]), 0);
        }
        const hidReportData reset = hidReport::onboardFactoryReset();
        // The factory reset fills only its first seven bytes, and the rest of the 64 stay zero.
        QCOMPARE(hex(reset.data, 7), QByteArray("01 14 00 00 00 00 01"));
        for (int i = 7; i < 64; ++i)
            QCOMPARE(int(reset[i]), 0);
        // The profile reset of the light tab is another report.
        QVERIFY(hex(hidReport::resetProfile().data, 7) != hex(reset.data, 7));
    }

    void deviceReadsWhatIsSent()
    {
        std::vector<hidReport::onboardKeyEntry> entries(20, hidReport::onboardRemapEntry(5));
        // 20 entries split into 14 and 6, so packet 1 must parse back as index 1 with 6 keys.
        const auto packets = hidReport::onboardKeyMapPackets(0, entries);
        hidReport::onboardKeyMapPacketInfo info;
        QVERIFY(hidReport::parseOnboardKeyMapPacket(packets[1].data, &info));
        QCOMPARE(info.packet, 1);
        QCOMPARE(info.keyCount, 6);
        hidReportData bad = packets[0];
        // Puts a length byte of 57, not one the packet builder produces, into an otherwise valid
        // packet, and the parse must fail.
        bad[5] = 57;
        QVERIFY(!hidReport::parseOnboardKeyMapPacket(bad.data, &info));
        const auto macro = hidReport::onboardClearedSlotReports(1);
        hidReport::onboardMacroReportInfo m;
        QVERIFY(hidReport::parseOnboardMacroReport(macro[4].data, &m));
        QCOMPARE(m.length, 0x18);
        hidReportData wrongLength = macro[4];
        // The last of the five macro packets has to declare 0x18; giving it the length of the
        // first four must be refused.
        wrongLength[5] = 0x3A;
        QVERIFY(!hidReport::parseOnboardMacroReport(wrongLength.data, &m));
    }
};

// The encoders need no Qt application object, so the test runs without one.
QTEST_APPLESS_MAIN(tst_onboardEncoding)
#include "tst_onboardEncoding.moc"
