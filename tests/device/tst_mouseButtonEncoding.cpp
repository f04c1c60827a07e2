// The mouse button assignment (0x47) and the device encodings it shares with
// the on-board key map: macro events, side-button masks, combinations, the
// macro's chunks, the device's reading of an image, and the checks on a
// binding's texts. The golden rows through the page and the emulated mouse
// are in emu_tst_mouseButtonDownload.

#include "device/hidReportData.h"
#include "device/keyFunctionEncoding.h"
#include "tests/common/macroEventRecord.h"

#include <QtTest>

namespace {

// QByteArray::toHex(' ') gives lower-case, space-separated pairs, so every expected image below is
// written in that form.
QByteArray hex(const std::vector<uint8_t> &v)
{
    return QByteArray(reinterpret_cast<const char *>(v.data()), int(v.size())).toHex(' ');
}

QByteArray hex(const uint8_t *p, int n)
{
    return QByteArray(reinterpret_cast<const char *>(p), n).toHex(' ');
}

// Key codes cycle through 4 to 23, events alternate down and up starting with down, and the delay
// is 10 + i. With these values, an event moved between chunks still shows up.
std::vector<hidMacroEvent> keyEvents(int count)
{
    std::vector<hidMacroEvent> v;
    for (int i = 0; i < count; ++i)
        v.push_back({false, 4 + i % 20, i % 2 == 0, 10 + i});
    return v;
}

// qstrncpy copies at most the field size minus one and terminates the string. The key code is
// always "16", and play mode and repeat default to "1", which the rows treat as valid.
keyFunctionInfo binding(const char *type, const char *value, const char *mode = "1", const char *repeat = "1")
{
    keyFunctionInfo b;
    qstrncpy(b.keyCode, "16", sizeof b.keyCode);
    qstrncpy(b.operateType, type, sizeof b.operateType);
    qstrncpy(b.Value, value, sizeof b.Value);
    qstrncpy(b.mode, mode, sizeof b.mode);
    qstrncpy(b.repeatNum, repeat, sizeof b.repeatNum);
    return b;
}

// A thin wrapper that keeps the macro rows short. macroEventRecord builds a record from the four
// texts as given.
macroEventInfo record(const char *type, const char *code, const char *explain, const char *delay)
{
    return macroEventRecord(type, code, explain, delay);
}

} // namespace

// Registers the status enum as a metatype so QTest::addColumn<S> and QFETCH can carry it in the
// bindingTexts rows.
Q_DECLARE_METATYPE(keyFunctionEncoding::mouseImageStatus)

class tst_mouseButtonEncoding : public QObject
{
    Q_OBJECT
private slots:
    void macroEventBytes_data();
    void macroEventBytes();
    void mouseFunctions_data();
    void mouseFunctions();
    void combinationKeys_data();
    void combinationKeys();
    void multimediaCodes();
    void slotsAndOwnMasks();
    void macroChunks_data();
    void macroChunks();
    void macroOverFiftyEventsIsRefused();
    void deviceReadsImagesBack();
    void parseRejectsOverlongReports();
    void bindingTexts_data();
    void bindingTexts();
    void macroRecords();
};

void tst_mouseButtonEncoding::macroEventBytes_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QByteArray>("bytes");
    // Four bytes: code, flags, then the delay big-endian. Flag 0x10 marks down and 0x01 marks a
    // mouse event, so a key down is 10 and a mouse up is 01. For example, 300 = 0x012C gives 01
    // 2c.
    QTest::newRow("key down 300 ms") << false << 4 << true << 300 << QByteArray("04 10 01 2c");
    QTest::newRow("key up 4660 ms") << false << 4 << false << 4660 << QByteArray("04 00 12 34");
    QTest::newRow("delay 255 in the low byte") << false << 5 << true << 255 << QByteArray("05 10 00 ff");
    QTest::newRow("key code cut to its low byte") << false << 0x1E0 << true << 1 << QByteArray("e0 10 00 01");
    // Mouse codes become button bits: 513 and 514 give 01, 516 gives 02, 520 gives 04, 523 gives
    // 08 and 524 gives 10. The wheel (522) and any unknown code give 00.
    QTest::newRow("left press") << true << 513 << true << 0 << QByteArray("01 11 00 00");
    QTest::newRow("left release") << true << 514 << false << 0 << QByteArray("01 01 00 00");
    QTest::newRow("right") << true << 516 << true << 7 << QByteArray("02 11 00 07");
    QTest::newRow("middle") << true << 520 << false << 7 << QByteArray("04 01 00 07");
    QTest::newRow("back side button") << true << 523 << true << 20 << QByteArray("08 11 00 14");
    QTest::newRow("forward side button") << true << 524 << false << 20 << QByteArray("10 01 00 14");
    QTest::newRow("wheel: four bytes, no button") << true << 522 << true << 30 << QByteArray("00 11 00 1e");
    QTest::newRow("unknown mouse code") << true << 600 << true << 30 << QByteArray("00 11 00 1e");
    // The delay is clamped into 0 to 65535 before it is split. For example, 70000 gives ff ff and
    // -5 gives 00 00.
    QTest::newRow("delay above 65535 clamped") << false << 4 << true << 70000 << QByteArray("04 10 ff ff");
    QTest::newRow("negative delay as 0") << false << 4 << true << -5 << QByteArray("04 10 00 00");
}

void tst_mouseButtonEncoding::macroEventBytes()
{
    QFETCH(bool, mouse);
    QFETCH(int, code);
    QFETCH(bool, down);
    QFETCH(int, delay);
    QFETCH(QByteArray, bytes);
    // The braces fill hidMacroEvent in order: mouse, code, down, delay. keyEvents and the macro
    // rows rely on the same order.
    const std::array<uint8_t, 4> b = hidReport::macroEventBytes({mouse, code, down, delay});
    QCOMPARE(hex(b.data(), 4), bytes);
}

void tst_mouseButtonEncoding::mouseFunctions_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QByteArray>("image");
    // Nine bytes: byte 0 is the kind (01 for a mouse function), bytes 1 to 7 hold a sub-kind or
    // zeros, and byte 8 holds the code. The wheel rows use kind 03 with 01 in byte 1, and down
    // sends ff.
    QTest::newRow("left") << 0 << QByteArray("01 00 00 00 00 00 00 00 01");
    QTest::newRow("middle") << 1 << QByteArray("01 00 00 00 00 00 00 00 04");
    QTest::newRow("right") << 2 << QByteArray("01 00 00 00 00 00 00 00 02");
    QTest::newRow("wheel up") << 3 << QByteArray("03 01 00 00 00 00 00 00 01");
    QTest::newRow("wheel down") << 4 << QByteArray("03 01 00 00 00 00 00 00 ff");
    // The side buttons keep the mouse's own 0x40 bits.
    QTest::newRow("forward") << 5 << QByteArray("01 00 00 00 00 00 00 00 10");
    QTest::newRow("backward") << 6 << QByteArray("01 00 00 00 00 00 00 00 08");
    // Sniper and any function number without a code give code 00 under kind 01.
    QTest::newRow("sniper") << 7 << QByteArray("01 00 00 00 00 00 00 00 00");
    QTest::newRow("unknown") << 9 << QByteArray("01 00 00 00 00 00 00 00 00");
}

void tst_mouseButtonEncoding::mouseFunctions()
{
    QFETCH(int, function);
    QFETCH(QByteArray, image);
    QCOMPARE(hex(hidReport::mouseButtonMouseFunctionImage(function)), image);
    // The on-board key map takes the same codes.
    const hidMouseFunctionCode c = hidReport::mouseFunctionCode(function);
    // image.right(2) is the last hex pair, so the key-map code must equal byte 8 of the button
    // image. For wheel down both are 0xff.
    QCOMPARE(int(c.code), QByteArray::fromHex(image.right(2)).at(0) & 0xFF);
    QCOMPARE(c.wheel, function == 3 || function == 4);
}

void tst_mouseButtonEncoding::combinationKeys_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("usage");
    QTest::addColumn<QByteArray>("image");
    // Byte 1 counts the key bytes after byte 7. Modifier bit n becomes 0xE0 + n, so mask 3 gives
    // e0 e1 and mask 128 gives e7. The usage comes last.
    QTest::newRow("two modifiers") << 3 << 4 << QByteArray("04 03 00 00 00 00 00 00 e0 e1 04");
    QTest::newRow("one modifier") << 2 << 38 << QByteArray("04 02 00 00 00 00 00 00 e1 26");
    // With three modifier bits set, only the lowest and the highest go out, so mask 7 gives e0 e2
    // and never more than two modifiers.
    QTest::newRow("three: lowest and highest") << 7 << 4 << QByteArray("04 03 00 00 00 00 00 00 e0 e2 04");
    QTest::newRow("right gui alone") << 128 << 6 << QByteArray("04 02 00 00 00 00 00 00 e7 06");
    // With no modifier, a 00 still fills the modifier place, so the count stays 2.
    QTest::newRow("no modifier") << 0 << 4 << QByteArray("04 02 00 00 00 00 00 00 00 04");
}

void tst_mouseButtonEncoding::combinationKeys()
{
    QFETCH(int, mask);
    QFETCH(int, usage);
    QFETCH(QByteArray, image);
    QCOMPARE(hex(hidReport::mouseButtonCombinationImage(hidReport::combinationKeys(mask, usage))), image);
}

void tst_mouseButtonEncoding::multimediaCodes()
{
    // Function numbers 0 to 12 index this table. Any number outside it, as the next two checks
    // show, gives 0.
    const int expected[13] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x30, 0x32, 0x34, 0x23, 0x20};
    for (int f = 0; f < 13; ++f)
        QCOMPARE(int(hidReport::multimediaDeviceCode(f)), expected[f]);
    QCOMPARE(int(hidReport::multimediaDeviceCode(13)), 0);
    QCOMPARE(int(hidReport::multimediaDeviceCode(-1)), 0);
    // Multimedia images use kind 03 with 03 in byte 1. Function 9 carries expected[9] = 0x32 in
    // byte 8.
    QCOMPARE(hex(hidReport::mouseButtonMultimediaImage(9)), QByteArray("03 03 00 00 00 00 00 00 32"));
}

void tst_mouseButtonEncoding::slotsAndOwnMasks()
{
    // Left Click, Dpi Loop, Forward_L, Backward_L, Right Click, Center Click, Forward_R, Backward_R
    const int slot[8] = {0xFF, 4, 2, 3, 1, 0, 2, 3};
    // Masks are single bits. Forward_L and Forward_R share 0x10, and Backward_L and Backward_R
    // share 0x08, as do slots 2 and 3.
    const int mask[8] = {0x01, 0x20, 0x10, 0x08, 0x02, 0x04, 0x10, 0x08};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(int(hidReport::mouseButtonSlot(i)), slot[i]);
        QCOMPARE(int(hidReport::mouseButtonOwnMask(i)), mask[i]);
    }
    // Left Click and any out-of-range index get slot 0xFF, and an out-of-range index has mask 0.
    QCOMPARE(int(hidReport::mouseButtonSlot(8)), 0xFF);
    QCOMPARE(int(hidReport::mouseButtonSlot(-1)), 0xFF);
    QCOMPARE(int(hidReport::mouseButtonOwnMask(8)), 0);
}

void tst_mouseButtonEncoding::macroChunks_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<QList<int>>("lengths");
    // The image is 8 header bytes plus 4 per event. Chunk 0 carries up to 56 bytes, later chunks
    // 48, and the last takes the remainder. For example, 13 events make 60 bytes, sent as 56 + 4.
    // No events still send one 8-byte chunk.
    QTest::newRow("no events") << 0 << QList<int>{0} << QList<int>{8};
    QTest::newRow("12 events: one report") << 12 << QList<int>{0} << QList<int>{56};
    QTest::newRow("13 events: 56 + 4") << 13 << QList<int>{0, 56} << QList<int>{56, 4};
    QTest::newRow("24 events") << 24 << QList<int>{0, 56} << QList<int>{56, 48};
    QTest::newRow("25 events") << 25 << QList<int>{0, 56, 104} << QList<int>{56, 48, 4};
    QTest::newRow("37 events") << 37 << QList<int>{0, 56, 104, 152} << QList<int>{56, 48, 48, 4};
    // 50 events make 208 bytes: 56 + 48 + 48 leaves 56, which goes whole as a fourth chunk, so the
    // last chunk may be longer than 48.
    QTest::newRow("50 events") << 50 << QList<int>{0, 56, 104, 152} << QList<int>{56, 48, 48, 56};
}

void tst_mouseButtonEncoding::macroChunks()
{
    QFETCH(int, events);
    QFETCH(QList<int>, offsets);
    QFETCH(QList<int>, lengths);
    std::vector<uint8_t> image;
    // The return value is checked before the size, because a refused image would leave the vector
    // unchanged.
    QVERIFY(hidReport::mouseButtonMacroImage(2, 2, keyEvents(events), &image));
    QCOMPARE(int(image.size()), 8 + 4 * events);
    const std::vector<hidReportData> chunks = hidReport::mouseButtonMacroChunks(0x03, image);
    QCOMPARE(int(chunks.size()), offsets.size());
    std::vector<uint8_t> carried;
    for (size_t i = 0; i < chunks.size(); ++i) {
        const hidReportData &r = chunks[i];
        // Each chunk header: 01, 0x47, the slot passed in (3), 00, the offset into the image in
        // byte 4, and the length in byte 5.
        QCOMPARE(int(r[0]), 1);
        QCOMPARE(int(r[1]), 0x47);
        QCOMPARE(int(r[2]), 3);
        QCOMPARE(int(r[3]), 0);
        QCOMPARE(int(r[4]), offsets[int(i)]);
        QCOMPARE(int(r[5]), lengths[int(i)]);
        // The carried bytes are taken from offset 6 for the stated length. Joining them must
        // rebuild the image exactly, with no byte lost, repeated or reordered.
        carried.insert(carried.end(), r.data + 6, r.data + 6 + r[5]);
        // Nothing after the carried bytes.
        for (int b = 6 + r[5]; b < 64; ++b)
            QCOMPARE(int(r[b]), 0);
    }
    QCOMPARE(hex(carried), hex(image));
    const hidReportData closing = hidReport::mouseButtonMacroClosing(0x03);
    // Only the first eight bytes of the closing report are checked. Its slot sits in byte 2, as in
    // the chunks.
    QCOMPARE(hex(closing.data, 8), QByteArray("01 47 03 ff ff 3a 05 00"));
}

void tst_mouseButtonEncoding::macroOverFiftyEventsIsRefused()
{
    std::vector<uint8_t> image{1, 2, 3};
    // 51 events are refused, and the output keeps its three earlier bytes, so a failed call does
    // not clear or partly fill it.
    QVERIFY(!hidReport::mouseButtonMacroImage(1, 1, keyEvents(51), &image));
    QCOMPARE(int(image.size()), 3);
}

void tst_mouseButtonEncoding::deviceReadsImagesBack()
{
    using F = hidReport::mouseButtonFunction;
    // Decoding from the built images checks that the device side reads what the program side
    // writes, not a second copy of the same tables.
    auto decode = [](const std::vector<uint8_t> &image) {
        return hidReport::decodeMouseButtonImage(image.data(), int(image.size()));
    };
    F f = decode(hidReport::mouseButtonKeyImage(0x04));
    QCOMPARE(int(f.kind), int(F::Key));
    QCOMPARE(int(f.code), 4);
    f = decode(hidReport::mouseButtonMouseFunctionImage(4));
    QCOMPARE(int(f.kind), int(F::Wheel));
    QCOMPARE(int(f.code), 0xFF);
    f = decode(hidReport::mouseButtonCombinationImage(hidReport::combinationKeys(3, 4)));
    QCOMPARE(int(f.kind), int(F::Combination));
    QCOMPARE(f.keys, (std::vector<uint8_t>{0xE0, 0xE1, 0x04}));
    QCOMPARE(int(decode(hidReport::mouseButtonDisabledImage()).kind), int(F::Disabled));
    QCOMPARE(int(decode(hidReport::mouseButtonMultimediaImage(0)).kind), int(F::Multimedia));

    // The second event is a back side button (523) with a delay beyond 65535. The third is the
    // wheel, which has no button bit.
    const std::vector<hidMacroEvent> events{{false, 4, true, 300}, {true, 523, false, 70000}, {true, 522, true, 1}};
    std::vector<uint8_t> image;
    QVERIFY(hidReport::mouseButtonMacroImage(3, 7, events, &image));
    f = decode(image);
    QCOMPARE(int(f.kind), int(F::Macro));
    QCOMPARE(f.playMode, 3);
    QCOMPARE(f.repeat, 7);
    QCOMPARE(int(f.events.size()), 3);
    // The decoded macro holds the device code 0x08, not the program code 523, and the delay
    // already clamped to 65535.
    QCOMPARE(int(f.events[1].code), 0x08);
    QCOMPARE(f.events[1].mouse, true);
    QCOMPARE(f.events[1].down, false);
    QCOMPARE(f.events[1].delayMs, 65535);
    QCOMPARE(int(f.events[2].code), 0);
    QCOMPARE(f.events[2].delayMs, 1);
}

void tst_mouseButtonEncoding::parseRejectsOverlongReports()
{
    hidReportData r(HID_CMD_MOUSE_BUTTONS);
    // The length byte may be at most 58, since 6 header bytes + 58 = 64. 59 would overrun and is
    // refused. A null info pointer is allowed when only acceptance matters.
    r[5] = 59;
    QVERIFY(!hidReport::parseMouseButtonReport(r.data, nullptr));
    r[5] = 58;
    hidReport::mouseButtonReportInfo info;
    QVERIFY(hidReport::parseMouseButtonReport(r.data, &info));
    QVERIFY(!info.closing);
    const hidReportData closing = hidReport::mouseButtonMacroClosing(0xFF);
    // The closing report is accepted and marked as closing, and its slot 0xFF comes back in
    // info.slot.
    QVERIFY(hidReport::parseMouseButtonReport(closing.data, &info));
    QVERIFY(info.closing);
    QCOMPARE(int(info.slot), 0xFF);
    // Changing byte 1 to another command makes the same bytes unacceptable to this parser.
    r[1] = HID_CMD_MOUSE_STATE;
    QVERIFY(!hidReport::parseMouseButtonReport(r.data, nullptr));
}

void tst_mouseButtonEncoding::bindingTexts_data()
{
    using S = keyFunctionEncoding::mouseImageStatus;
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("operateType");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("repeat");
    QTest::addColumn<S>("status");
    QTest::addColumn<QByteArray>("image");
    // Surrounding spaces in Value are accepted. A remap image is kind 03 with 02 in byte 1 and the
    // key code in byte 8.
    QTest::newRow("remap") << 2 << QByteArray("0") << QByteArray(" 4 ") << QByteArray("1") << QByteArray("1") << S::Ok
                           << QByteArray("03 02 00 00 00 00 00 00 04");
    // With no binding, the button falls back to its own mask from mouseButtonOwnMask. Button 2
    // (Forward_L) gives 0x10.
    QTest::newRow("no binding: own function") << 2 << QByteArray("-1") << QByteArray("-1") << QByteArray("1")
                                              << QByteArray("1") << S::OwnFunction
                                              << QByteArray("01 00 00 00 00 00 00 00 10");
    // Text, launch and shortcut bindings have no device encoding, so they also report OwnFunction
    // with the button's own mask image. The Dpi Loop button keeps its 0x20.
    QTest::newRow("text: own function") << 4 << QByteArray("6") << QByteArray("hello") << QByteArray("1")
                                        << QByteArray("1") << S::OwnFunction
                                        << QByteArray("01 00 00 00 00 00 00 00 02");
    QTest::newRow("launch on Backward_R") << 7 << QByteArray("8") << QByteArray("/usr/bin/true") << QByteArray("1")
                                          << QByteArray("1") << S::OwnFunction
                                          << QByteArray("01 00 00 00 00 00 00 00 08");
    QTest::newRow("shortcut on Dpi Loop: its own DPI bit") << 1 << QByteArray("9") << QByteArray("3") << QByteArray("1")
                                                           << QByteArray("1") << S::OwnFunction
                                                           << QByteArray("01 00 00 00 00 00 00 00 20");
    // Button 8 has no slot, so no image is produced at all, whatever the binding.
    QTest::newRow("no such button: no encoding") << 8 << QByteArray("9") << QByteArray("3") << QByteArray("1")
                                                 << QByteArray("1") << S::NoEncoding << QByteArray();
    QTest::newRow("unknown operateType") << 0 << QByteArray("12") << QByteArray("4") << QByteArray("1")
                                         << QByteArray("1") << S::UnknownFunction << QByteArray();
    QTest::newRow("operateType not a number") << 0 << QByteArray("abc") << QByteArray("4") << QByteArray("1")
                                              << QByteArray("1") << S::UnknownFunction << QByteArray();
    // A remap Value must be a whole number from 0 to 255. "x4" and 300 both give BadValue and an
    // empty image.
    QTest::newRow("remap Value not a number") << 0 << QByteArray("0") << QByteArray("x4") << QByteArray("1")
                                              << QByteArray("1") << S::BadValue << QByteArray();
    QTest::newRow("remap Value beyond a byte") << 0 << QByteArray("0") << QByteArray("300") << QByteArray("1")
                                               << QByteArray("1") << S::BadValue << QByteArray();
    // A combination Value must be "mask,usage". "1,4" gives modifier e0 and usage 04, while "34"
    // without a comma is refused.
    QTest::newRow("combination without comma") << 0 << QByteArray("2") << QByteArray("34") << QByteArray("1")
                                               << QByteArray("1") << S::BadValue << QByteArray();
    QTest::newRow("combination") << 0 << QByteArray("2") << QByteArray("1,4") << QByteArray("1") << QByteArray("1")
                                 << S::Ok << QByteArray("04 02 00 00 00 00 00 00 e0 04");
    QTest::newRow("mouse Value not a number") << 0 << QByteArray("4") << QByteArray("") << QByteArray("1")
                                              << QByteArray("1") << S::BadValue << QByteArray();
    // The macro rows fail on play mode 5 or a repeat that is not a number before any event is
    // looked at.
    QTest::newRow("macro play mode 5") << 0 << QByteArray("1") << QByteArray("1") << QByteArray("5") << QByteArray("1")
                                       << S::BadValue << QByteArray();
    QTest::newRow("macro repeat not a number") << 0 << QByteArray("1") << QByteArray("1") << QByteArray("2")
                                               << QByteArray("two") << S::BadValue << QByteArray();
    // Disable writes nine zero bytes and never reads Value.
    QTest::newRow("disable ignores Value") << 1 << QByteArray("5") << QByteArray("whatever") << QByteArray("1")
                                           << QByteArray("1") << S::Ok << QByteArray("00 00 00 00 00 00 00 00 00");
}

void tst_mouseButtonEncoding::bindingTexts()
{
    using S = keyFunctionEncoding::mouseImageStatus;
    QFETCH(int, button);
    QFETCH(QByteArray, operateType);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, repeat);
    QFETCH(S, status);
    QFETCH(QByteArray, image);
    keyFunctionInfo b = binding(operateType.constData(), value.constData(), mode.constData(), repeat.constData());
    // The no-binding row needs both keyCode and operateType at "-1", while binding() always sets
    // keyCode to "16".
    if (operateType == "-1")
        qstrncpy(b.keyCode, "-1", sizeof b.keyCode);
    std::vector<uint8_t> out;
    QString problem;
    QCOMPARE(keyFunctionEncoding::mouseButtonImage(button, b, {}, &out, &problem), status);
    // On every failure the output stays empty, and problem is filled exactly when the status is
    // not Ok.
    QCOMPARE(hex(out), image);
    QCOMPARE(problem.isEmpty(), status == S::Ok);
}

void tst_mouseButtonEncoding::macroRecords()
{
    using S = keyFunctionEncoding::mouseImageStatus;
    // A macro binding (type "1") with play mode "2" and repeat "2", checked against three macro
    // records.
    const keyFunctionInfo b = binding("1", "3", "2", "2");
    QList<macroEventInfo> events{record("key", "4", "down", "300"), record("mouse", "513", "up", "4660"),
                                 record("mouse", "522", "down", "70000")};
    std::vector<uint8_t> image;
    QCOMPARE(keyFunctionEncoding::mouseButtonImage(3, b, events, &image), S::Ok);
    // After the 8-byte header come the three events in order: key 4 down 300 as 04 10 01 2c, left
    // up 4660 as 01 01 12 34, and the wheel down at 70000 clamped to 00 11 ff ff.
    QCOMPARE(hex(image), QByteArray("05 01 00 0c 00 02 00 00 04 10 01 2c 01 01 12 34 00 11 ff ff"));

    QString problem;
    // A delay with a unit suffix is not a number, so the macro is refused. The message counts
    // events from 1, so events[1] is "event 2".
    events[1] = record("mouse", "513", "up", "12ms");
    QCOMPARE(keyFunctionEncoding::mouseButtonImage(3, b, events, &image, &problem), S::BadMacro);
    QVERIFY2(problem.contains(QLatin1String("event 2")), qPrintable(problem));
    // An event type other than key or mouse also makes the whole macro BadMacro.
    events[1] = record("joystick", "1", "up", "1");
    QCOMPARE(keyFunctionEncoding::mouseButtonImage(3, b, events, &image), S::BadMacro);

    QList<macroEventInfo> many;
    for (int i = 0; i < 51; ++i)
        many << record("key", "4", i % 2 ? "up" : "down", "10");
    // 51 records exceed the 50-event limit and give MacroTooLong. Dropping one gives 8 + 50 × 4 =
    // 208 bytes.
    QCOMPARE(keyFunctionEncoding::mouseButtonImage(3, b, many, &image), S::MacroTooLong);
    many.removeLast();
    QCOMPARE(keyFunctionEncoding::mouseButtonImage(3, b, many, &image), S::Ok);
    QCOMPARE(int(image.size()), 8 + 200);
}

QTEST_GUILESS_MAIN(tst_mouseButtonEncoding)
#include "tst_mouseButtonEncoding.moc"
