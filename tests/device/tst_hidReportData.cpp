// The report frame: builders and parsers that both the program and the
// emulated devices use.

#include "device/hidReportData.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// A report with the command byte and the payload bytes from byte 6.
QByteArray report(uint8_t command, const QList<int> &payload, int from = 6)
{
    // Every report is 64 bytes, with byte 0 set to 1 and byte 1 to the command. Payload that would
    // pass byte 63 is dropped.
    QByteArray r(64, '\0');
    r[0] = 1;
    r[1] = char(command);
    for (int i = 0; i < payload.size() && from + i < 64; ++i)
        r[from + i] = char(payload[i]);
    return r;
}

const uint8_t *bytes(const QByteArray &r)
{
    // The pointer points into r and is valid only while r lives unchanged.
    return reinterpret_cast<const uint8_t *>(r.constData());
}

QList<int> toList(const std::vector<int> &v)
{
    return QList<int>(v.begin(), v.end());
}

} // namespace

class tst_hidReportData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void lightModeList_data();
    void lightModeList();
    void mouseLightModeLists_data();
    void mouseLightModeLists();
    void deviceSideListsParseBack();
    void serialNumberPresent_data();
    void serialNumberPresent();
    void writeSerialNumberPadsAndCuts();
    void textStopsAtByte63();
    void buildDate_data();
    void buildDate();
    void outgoingLayouts();
    void handshakeReply();
    void identityFields();
};

void tst_hidReportData::lightModeList_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<int>("speedMax");
    QTest::addColumn<int>("brightnessMax");

    // Modes run up to the first 0xA5 or 0x5A marker, and the two bytes after the markers are the
    // speed and brightness maxima. So {1,2,A5,4,5} gives modes 1,2, speed 4 and brightness 5.
    QTest::newRow("one marker") << report(0x0A, {1, 2, 0xA5, 4, 5}) << QList<int>{1, 2} << 4 << 5;
    // Markers in a row count as one.
    QTest::newRow("two markers") << report(0x0A, {1, 2, 0xA5, 0x5A, 4, 5}) << QList<int>{1, 2} << 4 << 5;
    QTest::newRow("other marker first") << report(0x02, {0, 3, 0x5A, 2, 3}) << QList<int>{0, 3} << 2 << 3;
    QTest::newRow("empty list") << report(0x0A, {0xA5, 7, 8}) << QList<int>{} << 7 << 8;

    QByteArray noMarker = report(0x0A, {});
    QList<int> all;
    for (int i = 6; i < 64; ++i) {
        noMarker[i] = char(i);
        all << i;
    }
    // With no marker, bytes 6 to 63, 58 values, are all modes and both maxima stay 0.
    QTest::newRow("no marker: 58 entries") << noMarker << all << 0 << 0;

    QByteArray lateMarker = report(0x0A, {});
    // With the marker at byte 62, bytes 6..61 give 56 zero modes and speed is byte 63 = 9.
    // Brightness would be byte 64, past the report, so it is 0.
    lateMarker[62] = char(0xA5);
    lateMarker[63] = 9;
    QList<int> zeros;
    for (int i = 6; i < 62; ++i)
        zeros << 0;
    QTest::newRow("brightness beyond byte 63") << lateMarker << zeros << 9 << 0;
}

void tst_hidReportData::lightModeList()
{
    QFETCH(QByteArray, report);
    QFETCH(QList<int>, modes);
    QFETCH(int, speedMax);
    QFETCH(int, brightnessMax);
    const hidLightModeList l = hidReport::lightModeList(bytes(report));
    QCOMPARE(toList(l.modes), modes);
    QCOMPARE(l.speedMax, speedMax);
    QCOMPARE(l.brightnessMax, brightnessMax);
}

void tst_hidReportData::mouseLightModeLists_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QList<int>>("ring");
    QTest::addColumn<QList<int>>("scroll");
    QTest::addColumn<QList<int>>("logo");
    QTest::addColumn<QList<int>>("maxima");   // six values

    // Trace: the ring group is 0,1 up to the A5, with maxima 4,5. The scroll group is 2, then
    // markers A5 5A, with maxima 3,3. The logo group is 7,8 up to the 5A, with maxima 1,2.
    QTest::newRow("three groups")
        << report(0x43, {0, 1, 0xA5, 4, 5, 2, 0xA5, 0x5A, 3, 3, 7, 8, 0x5A, 1, 2})
        << QList<int>{0, 1} << QList<int>{2} << QList<int>{7, 8} << QList<int>{4, 5, 3, 3, 1, 2};

    // The second group has no end marker: it takes the rest of the report and
    // the logo group stays empty instead of starting over at byte 0.
    QByteArray open = report(0x43, {3, 0xA5, 2, 2, 9});
    // The rest starts at byte 10, value 9, followed by the zeros of bytes 11 to 63: 54 entries in
    // all.
    QList<int> rest{9};
    for (int i = 11; i < 64; ++i)
        rest << 0;
    QTest::newRow("group without marker") << open << QList<int>{3} << rest << QList<int>{}
                                          << QList<int>{2, 2, 0, 0, 0, 0};
}

void tst_hidReportData::mouseLightModeLists()
{
    QFETCH(QByteArray, report);
    QFETCH(QList<int>, ring);
    QFETCH(QList<int>, scroll);
    QFETCH(QList<int>, logo);
    QFETCH(QList<int>, maxima);
    const auto lists = hidReport::mouseLightModeLists(bytes(report));
    QCOMPARE(toList(lists[0].modes), ring);
    QCOMPARE(toList(lists[1].modes), scroll);
    QCOMPARE(toList(lists[2].modes), logo);
    QCOMPARE((QList<int>{lists[0].speedMax, lists[0].brightnessMax, lists[1].speedMax, lists[1].brightnessMax,
                         lists[2].speedMax, lists[2].brightnessMax}),
             maxima);
}

void tst_hidReportData::deviceSideListsParseBack()
{
    // Mode 16 is included to check that values past a small range survive the round trip.
    const hidLightModeList keys{{0, 1, 2, 16}, 4, 5};
    const hidReportData r = hidReport::lightModeListReply(0x0A, keys);
    QCOMPARE(r.command(), uint8_t(0x0A));
    QVERIFY(hidReport::lightModeList(r.bytes()) == keys);

    // The empty logo list must round-trip as empty with its own maxima.
    const std::array<hidLightModeList, 3> mouse{hidLightModeList{{0, 1, 2}, 4, 4}, hidLightModeList{{5}, 1, 2},
                                                hidLightModeList{{}, 3, 3}};
    const hidReportData m = hidReport::mouseLightModeListsReply(mouse);
    const auto back = hidReport::mouseLightModeLists(m.bytes());
    QVERIFY(back[0] == mouse[0]);
    QVERIFY(back[1] == mouse[1]);
    QVERIFY(back[2] == mouse[2]);
}

void tst_hidReportData::serialNumberPresent_data()
{
    QTest::addColumn<QByteArray>("sn");
    QTest::addColumn<bool>("present");
    QTest::newRow("32 hex digits") << QByteArray("0123456789abcdef0123456789abcdef") << true;
    QTest::newRow("31 characters") << QByteArray("0123456789abcdef0123456789abcde") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // Each refused row differs from the accepted one either in length or in one kind of character:
    // a control byte, '.' and '/', or a byte above 0x7F.
    QTest::newRow("control byte") << QByteArray("0123456789abcdef0123456789abcd\x01" "f") << false;
    QTest::newRow("path separator") << QByteArray("../../../../../../../../../../ab") << false;
    QTest::newRow("high byte") << QByteArray("0123456789abcdef0123456789abcde\xe9") << false;
}

void tst_hidReportData::serialNumberPresent()
{
    QFETCH(QByteArray, sn);
    QFETCH(bool, present);
    QCOMPARE(hidReport::serialNumberPresent(sn.toStdString()), present);

    // A 31-character reply (zero in byte 37) is read as 31 characters.
    const hidReportData reply = hidReport::serialNumberReply(sn.toStdString());
    // Whatever serialNumberPresent decides, the reply must carry the text back unchanged, the
    // empty one included.
    QCOMPARE(QByteArray::fromStdString(hidReport::serialNumber(reply.bytes())), sn);
}

void tst_hidReportData::writeSerialNumberPadsAndCuts()
{
    const hidReportData shortSn = hidReport::writeSerialNumber("abc");
    // Command 0x16. Byte 5 is 32, the serial field's length, whatever the text length.
    QCOMPARE(shortSn[1], uint8_t(0x16));
    QCOMPARE(shortSn[5], uint8_t(32));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(shortSn.bytes()) + 6, 3), QByteArray("abc"));
    for (int i = 9; i < 64; ++i)
        QCOMPARE(shortSn[i], uint8_t(0));

    const std::string forty(40, 'x');
    const hidReportData longSn = hidReport::writeSerialNumber(forty);
    // Forty characters are cut to 32, bytes 6 to 37, and byte 38 stays 0.
    for (int i = 6; i < 38; ++i)
        QCOMPARE(longSn[i], uint8_t('x'));
    QCOMPARE(longSn[38], uint8_t(0));
}

void tst_hidReportData::textStopsAtByte63()
{
    QByteArray r = report(0x0D, {});
    for (int i = 6; i < 64; ++i)
        r[i] = 'A';
    // Without a NUL, reading stops at the report's end: 64 - 6 = 58. With a NUL at byte 20, the
    // text is bytes 6..19, 14 characters.
    QCOMPARE(hidReport::text(bytes(r)).size(), size_t(58));
    r[20] = 0;
    QCOMPARE(hidReport::text(bytes(r)).size(), size_t(14));
}

void tst_hidReportData::buildDate_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("date");
    // The month name becomes a number, the day loses its padding, and the time is kept as sent.
    QTest::newRow("day padded") << "Mar  5 2021,10:20:30" << "2021/3/5 10:20:30";
    QTest::newRow("two-digit day") << "Mar 15 2021,10:20:30" << "2021/3/15 10:20:30";
    QTest::newRow("December") << "Dec 31 2022,23:59:59" << "2022/12/31 23:59:59";
    // An unknown month name becomes 1.
    QTest::newRow("unknown month") << "Foo  1 2020,01:02:03" << "2020/1/1 01:02:03";
    // Malformed text never fails. "x" gives year x, month 1, an empty day and a space, and empty
    // text gives "/1/ ".
    QTest::newRow("garbage") << "x" << "x/1/ ";
    QTest::newRow("empty") << "" << "/1/ ";
}

void tst_hidReportData::buildDate()
{
    QFETCH(QString, sent);
    QFETCH(QString, date);
    QCOMPARE(QString::fromStdString(hidReport::buildDate(sent.toStdString())), date);
    if (sent.startsWith(QLatin1String("Mar  5")))
        QCOMPARE(QString::fromStdString(hidReport::sentBuildDate(2021, 3, 5, 10, 20, 30)), sent);
}

void tst_hidReportData::outgoingLayouts()
{
    const hidReportData hs = hidReport::handshake(true);
    QCOMPARE(hs[0], uint8_t(1));
    QCOMPARE(hs[1], uint8_t(0x01));
    // The handshake has length 1. Byte 6 is 0 for true and 1 for false.
    QCOMPARE(hs[5], uint8_t(1));
    QCOMPARE(hs[6], uint8_t(0));
    QCOMPARE(hidReport::handshake(false)[6], uint8_t(1));

    const uint8_t keys[8] = {0x02, 0, 4, 5, 0, 0, 0, 0};
    const hidReportData k = hidReport::keyReport(keys);
    // The length byte is 9, while the eight key bytes are copied from byte 6 on.
    QCOMPARE(k[5], uint8_t(9));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(k.bytes()) + 6, 8),
             QByteArray(reinterpret_cast<const char *>(keys), 8));

    // The echo copies bytes 6..18 whatever byte 5 of the incoming report says.
    QByteArray in = report(0x05, {});
    in[5] = char(0x99);
    for (int i = 6; i < 64; ++i)
        in[i] = char(i);
    const hidReportData echo = hidReport::fullKeyEcho(bytes(in));
    // The echo has length 0x15 = 21 whatever byte 5 said. Bytes 6..18 are copied, and byte 19 is
    // left zero.
    QCOMPARE(echo[5], uint8_t(0x15));
    for (int i = 6; i <= 18; ++i)
        QCOMPARE(int(echo[i]), i);
    QCOMPARE(echo[19], uint8_t(0));

    const uint8_t media[3] = {1, 2, 4};
    const hidReportData mm = hidReport::multimediaReport(media);
    QCOMPARE(mm[5], uint8_t(3));
    QCOMPARE(mm[8], uint8_t(4));

    const hidReportData mouse = hidReport::mouseReport(0x11, 0xFF);
    // Command 0x13 with length 6. The first argument lands in byte 6 and the second in byte 11.
    QCOMPARE(mouse[1], uint8_t(0x13));
    QCOMPARE(mouse[5], uint8_t(6));
    QCOMPARE(mouse[6], uint8_t(0x11));
    QCOMPARE(mouse[11], uint8_t(0xFF));

    // The leading report id is 6 for a path marked col06 and 1 for a path with no col mark.
    QCOMPARE(hidReport::identityInquiry("/dev/hidraw1#vid_0c45&pid_a21c&mi_01&col06")[0], uint8_t(6));
    QCOMPARE(hidReport::identityInquiry("/dev/hidraw1#vid_0416&pid_b23c&mi_02")[0], uint8_t(1));
}

void tst_hidReportData::handshakeReply()
{
    bool changes = false;
    // Built replies for true and false both set changes, and the filter returns the flag they
    // carry.
    QVERIFY(hidReport::handshakeReplyFilter(hidReport::handshakeReply(true).bytes(), &changes));
    QVERIFY(changes);
    QVERIFY(!hidReport::handshakeReplyFilter(hidReport::handshakeReply(false).bytes(), &changes));
    QVERIFY(changes);
    // A frame built from the command alone, with byte 6 set to 1, returns false and leaves changes
    // false. So changes does not follow byte 6 alone.
    hidReportData silent(0x01);
    silent[6] = 1;
    QVERIFY(!hidReport::handshakeReplyFilter(silent.bytes(), &changes));
    QVERIFY(!changes);
}

void tst_hidReportData::identityFields()
{
    // The text is split at commas. The fifth and sixth fields are also given as modelName and
    // firmwareVersion.
    const hidIdentityFields f = hidReport::identityFields("NUC121,01,KB,ZLV,KBD61,1.02");
    QCOMPARE(QString::fromStdString(f.field[0]), QStringLiteral("NUC121"));
    QCOMPARE(QString::fromStdString(f.field[3]), QStringLiteral("ZLV"));
    QCOMPARE(QString::fromStdString(f.modelName), QStringLiteral("KBD61"));
    QCOMPARE(QString::fromStdString(f.firmwareVersion), QStringLiteral("1.02"));
    // With only two fields, modelName stays empty.
    const hidIdentityFields shortText = hidReport::identityFields("A,B");
    QCOMPARE(QString::fromStdString(shortText.field[1]), QStringLiteral("B"));
    QVERIFY(shortText.modelName.empty());
}

QTEST_GUILESS_MAIN(tst_hidReportData)
#include "tst_hidReportData.moc"
