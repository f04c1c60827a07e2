// Firmware images: the strict Intel HEX reader over a table of texts, images
// made by GNU objcopy, the comparison of an image's information block with a
// device, the image files the program finds, and the bootloader reports.

#include "device/firmwareImage.h"
#include "device/firmwareImageFiles.h"
#include "device/hidReportData.h"
#include "tests/common/firmwareImageMaker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One Intel HEX record with its checksum; checksumDelta spoils it.
QByteArray record(int type, int address, const QByteArray &data, int checksumDelta = 0, int countOverride = -1)
{
    const int count = countOverride >= 0 ? countOverride : data.size();
    unsigned sum = unsigned(count) + unsigned(address >> 8) + unsigned(address & 0xFF) + unsigned(type);
    QByteArray text = ":" + QByteArray::number(count, 16).rightJustified(2, '0')
                      + QByteArray::number(address, 16).rightJustified(4, '0')
                      + QByteArray::number(type, 16).rightJustified(2, '0');
    for (char c : data) {
        sum += uint8_t(c);
        text += QByteArray::number(uint8_t(c), 16).rightJustified(2, '0');
    }
    text += QByteArray::number((0x100 - (sum & 0xFF) + checksumDelta) & 0xFF, 16).rightJustified(2, '0');
    return text.toUpper();
}

const QByteArray kEnd = ":00000001FF";

// Lines joined with CR LF, ending with one.
QByteArray lines(const QList<QByteArray> &records, const QByteArray &eol = "\r\n")
{
    // Every record, the last one included, gets its line end. Callers that want no final line end
    // chop it off, as the blank-lines row does.
    QByteArray out;
    for (const QByteArray &r : records)
        out += r + eol;
    return out;
}

// The sixteen bytes are (seed*31 + i*7) & 0xFF. Seed 1 gives 31, 38, 45 and so on, so each byte
// differs from its neighbours and a byte placed at the wrong address shows up.
QByteArray data16(int seed)
{
    QByteArray d;
    for (int i = 0; i < 16; ++i)
        d += char((seed * 31 + i * 7) & 0xFF);
    return d;
}

// The whole image as HEX in records of `perRecord` bytes.
QByteArray hexOf(const QByteArray &image, int perRecord)
{
    QByteArray out;
    // Addresses stay 16-bit and no extended-address record is written, which holds for images up
    // to 64 KiB. With one byte per record each line is ":01AAAA00DDCC" plus CR LF, 15 bytes, so 64
    // KiB gives 983040 bytes before the end record.
    for (int at = 0; at < image.size(); at += perRecord)
        out += record(0, at, image.mid(at, perRecord)) + "\r\n";
    return out + kEnd + "\r\n";
}

firmwareImage::deviceIdentity kbd70(const std::string &version)
{
    // The first five fields match the "M252,02,KB,ZLV,KBD70" prefix of the imageForDevice texts,
    // so only the version passed in varies between rows.
    return {"M252", "02", "KB", "ZLV", "KBD70", version};
}

} // namespace

class tst_firmwareImage : public QObject
{
    Q_OBJECT
private slots:
    void hexText_data();
    void hexText();
    void hexLandsAtItsAddresses();
    void largestAndTooLarge();
    void objcopyImages_data();
    void objcopyImages();
    void chipTable();
    void imageForDevice_data();
    void imageForDevice();
    void imageFiles();
    void bootloaderBlocks();
};

void tst_firmwareImage::hexText_data()
{
    QTest::addColumn<QByteArray>("text");
    // The size the reader must keep every data byte under, 0x10000 or 0x8000 here.
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<QString>("refusal");   // empty: accepted
    const QByteArray d = data16(1);
    const QByteArray ok = record(0, 0, d);
    // The extended-address record carries 0000 and the start-address record four bytes; the first
    // row accepts both around its data records.
    const QByteArray ext0 = record(4, 0, QByteArray("\x00\x00", 2));
    const QByteArray start = record(5, 0, QByteArray("\x00\x00\x01\x00", 4));

    QTest::newRow("upper case, CR LF") << lines({ext0, ok, record(0, 16, d), start, kEnd}) << 0x10000 << "";
    QTest::newRow("lower case, LF") << lines({ok.toLower(), QByteArray(kEnd).toLower()}, "\n") << 0x10000 << "";
    // A whitespace-only line counts as blank, while the trailing-blank row below refuses a space
    // after a record. chopped(2) removes the final CR LF.
    QTest::newRow("blank lines, no final line end") << lines({"", ok, "  \t", kEnd, "", ""}).chopped(2) << 0x10000 << "";
    QTest::newRow("empty file") << QByteArray() << 0x10000 << "empty";
    QTest::newRow("only the end-of-file record") << lines({kEnd}) << 0x10000 << "no data records";
    QTest::newRow("truncated: no end-of-file record") << lines({ok}) << 0x10000 << "without an end-of-file";
    QTest::newRow("truncated inside a record") << lines({ok.left(20)}) << 0x10000 << "line 1";
    QTest::newRow("checksum") << lines({record(0, 0, d, 1), kEnd}) << 0x10000 << "checksum";
    // Position 9 is the first data digit: the colon is at 0, the count at 1-2, the address at 3-6
    // and the type at 7-8.
    QTest::newRow("digit") << lines({QByteArray(ok).replace(9, 1, "G"), kEnd}) << 0x10000 << "hexadecimal";
    QTest::newRow("NUL in a record") << lines({QByteArray(ok).replace(9, 1, QByteArray(1, '\0')), kEnd}) << 0x10000 << "hexadecimal";
    // countOverride keeps the checksum valid, so the refusal comes from the count alone: 17 or 15
    // stated against 16 bytes present.
    QTest::newRow("count above the line") << lines({record(0, 0, d, 0, 17), kEnd}) << 0x10000 << "17 data bytes";
    QTest::newRow("count below the line") << lines({record(0, 0, d, 0, 15), kEnd}) << 0x10000 << "15 data bytes";
    QTest::newRow("odd digit count") << lines({ok + "0", kEnd}) << 0x10000 << "length";
    QTest::newRow("trailing blank") << lines({ok + " ", kEnd}) << 0x10000 << "line 1";
    QTest::newRow("no colon") << lines({ok.mid(1), kEnd}) << 0x10000 << "':'";
    QTest::newRow("comment line") << lines({"# image", ok, kEnd}) << 0x10000 << "':'";
    QTest::newRow("text after the end") << lines({ok, kEnd, "garbage"}) << 0x10000 << "after the end-of-file";
    QTest::newRow("two end records") << lines({ok, kEnd, kEnd}) << 0x10000 << "after the end-of-file";
    QTest::newRow("data after the end") << lines({kEnd, ok}) << 0x10000 << "after the end-of-file";
    // The only end record taken is exactly ":00000001FF". A type 01 record carrying data or an
    // address is refused with that text in the reason.
    QTest::newRow("end record with data") << lines({ok, record(1, 0, QByteArray(1, 'x'))}) << 0x10000 << ":00000001FF";
    QTest::newRow("end record with an address") << lines({ok, record(1, 0x10, QByteArray())}) << 0x10000 << ":00000001FF";
    QTest::newRow("type 02") << lines({record(2, 0, QByteArray("\x10\x00", 2)), ok, kEnd}) << 0x10000 << "segment";
    QTest::newRow("type 03") << lines({record(3, 0, QByteArray(4, '\0')), ok, kEnd}) << 0x10000 << "segment";
    QTest::newRow("type 06") << lines({record(6, 0, QByteArray(2, '\0')), ok, kEnd}) << 0x10000 << "unknown record type 06";
    // Only an extended address of 0000 is taken. A nonzero upper address would put data above 64
    // KiB.
    QTest::newRow("extended address 0001") << lines({record(4, 0, QByteArray("\x00\x01", 2)), ok, kEnd}) << 0x10000 << "below 64 KiB";
    QTest::newRow("extended address of 4 bytes") << lines({record(4, 0, QByteArray(4, '\0')), ok, kEnd}) << 0x10000 << "extended address";
    QTest::newRow("start address of 2 bytes") << lines({record(5, 0, QByteArray(2, '\0')), ok, kEnd}) << 0x10000 << "start address";
    QTest::newRow("empty data record") << lines({record(0, 0x20, QByteArray()), kEnd}) << 0x10000 << "without data";
    // Sixteen bytes from 0xFFF8 end at 0xFFF8 + 15 = 0x10007, past the 0x10000 limit. The reason
    // gives both ends in hex.
    QTest::newRow("0xFFF8 with 16 bytes, 64 KiB") << lines({record(0, 0xFFF8, d), kEnd}) << 0x10000 << "data at FFF8 to 10007 lies past the chip";
    QTest::newRow("0x7FF8 with 16 bytes, 32 KiB") << lines({record(0, 0x7FF8, d), kEnd}) << 0x8000 << "past the chip";
    // 0x7FF0 + 16 is exactly 0x8000, so data that ends on the chip's last byte is accepted.
    QTest::newRow("last 16 bytes of 32 KiB") << lines({record(0, 0x7FF0, d), kEnd}) << 0x8000 << "";
    // The record at 8 overlaps bytes 8..15 of the one at 0. The repeated record below is refused
    // the same way, so overlap is refused even when the bytes agree.
    QTest::newRow("overlap") << lines({ok, record(0, 8, d), kEnd}) << 0x10000 << "given before";
    QTest::newRow("same record twice") << lines({ok, ok, kEnd}) << 0x10000 << "given before";
}

void tst_firmwareImage::hexText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, imageSize);
    QFETCH(QString, refusal);
    // The buffer is kBufferSize whatever imageSize the row gives. Past-the-chip refusals must
    // therefore come from imageSize, not from the buffer running out.
    QByteArray image(firmwareImage::kBufferSize, 'x');
    const firmwareImage::hexReadResult r =
        firmwareImage::readIntelHex(text.constData(), size_t(text.size()), reinterpret_cast<uint8_t *>(image.data()), imageSize);
    // Acceptance must match an empty refusal. The reason is printed on failure so that a wrong
    // refusal shows its text.
    QVERIFY2(r.ok == refusal.isEmpty(), r.reason.c_str());
    if (!refusal.isEmpty())
        QVERIFY2(QString::fromStdString(r.reason).contains(refusal), r.reason.c_str());
}

void tst_firmwareImage::hexLandsAtItsAddresses()
{
    // The records come out of address order, 0x1234 first and then 0; each is placed by its own
    // address.
    const QByteArray text = lines({record(0, 0x1234, "\x01\x02\x03"), record(0, 0, "\xAA"), kEnd});
    // The buffer is filled with 'x' rather than zeros, so the zero count below proves that the
    // reader clears every byte no record gave.
    QByteArray image(0x8000, 'x');
    const firmwareImage::hexReadResult r =
        firmwareImage::readIntelHex(text.constData(), size_t(text.size()), reinterpret_cast<uint8_t *>(image.data()), 0x8000);
    QVERIFY(r.ok);
    // dataBytes counts the data bytes read: 3 + 1 = 4.
    QCOMPARE(r.dataBytes, 4);
    QCOMPARE(image.mid(0x1234, 3), QByteArray("\x01\x02\x03"));
    QCOMPARE(image.at(0), '\xAA');
    // Every byte no record gave is 0.
    QCOMPARE(image.count('\0'), 0x8000 - 4);
}

void tst_firmwareImage::largestAndTooLarge()
{
    // 64 KiB in records of one byte: about 983 KB, accepted.
    QByteArray image(0x10000, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 13);
    const QByteArray text = hexOf(image, 1);
    // 65536 records of 15 bytes plus the 13-byte end record make 983053 bytes, above 900000 and
    // below kMaxFileSize.
    QVERIFY(text.size() > 900000 && size_t(text.size()) < firmwareImage::kMaxFileSize);
    QByteArray read(0x10000, 'x');
    auto r = firmwareImage::readIntelHex(text.constData(), size_t(text.size()), reinterpret_cast<uint8_t *>(read.data()), 0x10000);
    QVERIFY2(r.ok, r.reason.c_str());
    QCOMPARE(read, image);
    // Past 2 MiB: refused before anything is read.
    const QByteArray big = QByteArray(int(firmwareImage::kMaxFileSize) + 1 - text.size(), '\n') + text;
    r = firmwareImage::readIntelHex(big.constData(), size_t(big.size()), reinterpret_cast<uint8_t *>(read.data()), 0x10000);
    QVERIFY(!r.ok);
    QVERIFY(QString::fromStdString(r.reason).contains(QStringLiteral("2 MiB")));
}

void tst_firmwareImage::objcopyImages_data()
{
    QTest::addColumn<QString>("chip");
    QTest::addColumn<QByteArray>("info");
    QTest::newRow("KBD70, M252, 64 KiB") << "M252" << QByteArray("M252,02,KB,ZLV,KBD70,1.06");
    QTest::newRow("KBD61, NUC121, 32 KiB") << "NUC121" << QByteArray("NUC121,01,KB,ZLV,KBD61,1.03");
}

void tst_firmwareImage::objcopyImages()
{
    QFETCH(QString, chip);
    QFETCH(QByteArray, info);
    // layoutOfChip returns null for an unknown chip, so it is checked before being dereferenced.
    const firmwareImage::chipLayout *layout = firmwareImage::layoutOfChip(chip.toStdString());
    QVERIFY(layout);
    QTemporaryDir dir;
    const QByteArray bytes = firmwareImageMaker::image(*layout, info);
    QString error;
    // writeHex returns the written file's path, or an empty string with error filled in.
    const QString hex = firmwareImageMaker::writeHex(dir.path(), QStringLiteral("image"), bytes, &error);
    QVERIFY2(!hex.isEmpty(), qPrintable(error));

    firmwareImageFiles::loadedImage loaded = firmwareImageFiles::load(hex, *layout);
    QVERIFY2(loaded.ok, qPrintable(loaded.reason));
    // The loaded image must equal the made bytes exactly, and informationText must read back the
    // info text that was put into them.
    QCOMPARE(loaded.image, bytes);
    QCOMPARE(QByteArray::fromStdString(firmwareImage::informationText(
                 reinterpret_cast<const uint8_t *>(loaded.image.constData()), *layout)),
             info);

    // One data byte flipped in the file: its record's checksum no longer holds.
    QFile f(hex);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray text = f.readAll();
    // Searching from offset 200 skips the start of the file and finds a 16-byte record; nine
    // characters on is its first data digit. Switching that digit between '0' and '1' always
    // changes it, so the checksum fails.
    const int at = text.indexOf(":10", 200) + 9;
    text[at] = text[at] == '0' ? '1' : '0';
    QVERIFY(f.seek(0));
    QCOMPARE(f.write(text), qint64(text.size()));
    f.close();
    loaded = firmwareImageFiles::load(hex, *layout);
    QVERIFY(!loaded.ok);
    QVERIFY2(loaded.reason.contains(QStringLiteral("checksum")), qPrintable(loaded.reason));
    // A failed load leaves the image empty, so a partly read image never reaches the caller.
    QVERIFY(loaded.image.isEmpty());
}

void tst_firmwareImage::chipTable()
{
    QCOMPARE(firmwareImage::layoutOfChip("M252")->imageSize, 0x10000);
    QCOMPARE(firmwareImage::layoutOfChip("M252")->infoTextOffset, 0xFE1C);
    // NUC121 and NUC give the same layout pointer, as do MSE01 and SN, while other names are
    // matched exactly.
    QCOMPARE(firmwareImage::layoutOfChip("NUC121"), firmwareImage::layoutOfChip("NUC"));
    QCOMPARE(firmwareImage::layoutOfChip("NUC")->infoTextOffset, 0x7E1C);
    QCOMPARE(firmwareImage::layoutOfChip("MSE01"), firmwareImage::layoutOfChip("SN"));
    QCOMPARE(firmwareImage::layoutOfChip("SN")->imageSize, 30720);
    QVERIFY(!firmwareImage::layoutOfChip("m252"));   // letter case counts here
    QVERIFY(!firmwareImage::layoutOfChip("SN8F"));
    // The block counts are the image size divided by 48 and rounded up: 65536/48 = 1365.33 gives
    // 1366, 32768/48 = 682.67 gives 683, and 30720/48 = 640 exactly.
    QCOMPARE(hidReport::bootloaderBlockCount(0x10000), 1366);
    QCOMPARE(hidReport::bootloaderBlockCount(0x8000), 683);
    QCOMPARE(hidReport::bootloaderBlockCount(30720), 640);
}

void tst_firmwareImage::imageForDevice_data()
{
    QTest::addColumn<QByteArray>("info");       // at the information offset, NUL-terminated when shorter than 50
    QTest::addColumn<QByteArray>("after");      // the bytes right after the 50
    QTest::addColumn<QString>("deviceVersion");
    QTest::addColumn<QString>("newVersion");    // empty: not upgradeable
    QTest::newRow("newer") << QByteArray("M252,02,KB,ZLV,KBD70,1.06") << QByteArray() << "1.05" << "1.06";
    QTest::newRow("equal") << QByteArray("M252,02,KB,ZLV,KBD70,V1.05") << QByteArray() << "V1.05" << "";
    // Not upgradeable, so letter case is ignored in versions. A case-sensitive compare would put
    // 'v' (0x76) after 'V' (0x56) and call the image newer.
    QTest::newRow("equal but letter case") << QByteArray("M252,02,KB,ZLV,KBD70,v1.05") << QByteArray() << "V1.05" << "";
    QTest::newRow("older") << QByteArray("M252,02,KB,ZLV,KBD70,1.04") << QByteArray() << "1.05" << "";
    // Versions compare as text, so "V1.10.00" is older than "V1.9.00" because '1' sorts before
    // '9'.
    QTest::newRow("text order: V1.10.00 < V1.9.00") << QByteArray("M252,02,KB,ZLV,KBD70,V1.10.00") << QByteArray() << "V1.9.00" << "";
    // The image's identity fields match the device's in any letter case.
    QTest::newRow("identity in other letter case") << QByteArray("m252,02,kb,zlv,kbd70,1.06") << QByteArray() << "1.05" << "1.06";
    QTest::newRow("another model's image") << QByteArray("NUC121,01,KB,ZLV,KBD61,9.99") << QByteArray() << "1.05" << "";
    QTest::newRow("another vendor's") << QByteArray("M252,02,KB,XYZ,KBD70,9.99") << QByteArray() << "1.05" << "";
    QTest::newRow("no information") << QByteArray() << QByteArray() << "1.05" << "";
    QTest::newRow("too few fields") << QByteArray("M252,02,KB,ZLV") << QByteArray() << "1.05" << "";
    // Twenty-one characters of identity, comma included, plus a 29-character version fill the
    // whole block with no NUL.
    const QByteArray whole = "M252,02,KB,ZLV,KBD70,1.000000000000000000000000009";   // 50 bytes
    // The version's last digit is the 50th byte and decides the result: ...009 against ...008 is
    // newer.
    QTest::newRow("50 bytes, no NUL: the 50th compared") << whole << QByteArray("Z") << "1.000000000000000000000000008"
                                                           << "1.000000000000000000000000009";
    // The "Z" after the block is not read. The image version stays "...009", which is not newer
    // than "...009A"; if Z were read, "...009Z" would beat "...009A" and the row would become
    // upgradeable.
    QTest::newRow("50 bytes, no NUL: nothing after them") << whole << QByteArray("Z") << "1.000000000000000000000000009A" << "";
}

void tst_firmwareImage::imageForDevice()
{
    QFETCH(QByteArray, info);
    QFETCH(QByteArray, after);
    QFETCH(QString, deviceVersion);
    QFETCH(QString, newVersion);
    const firmwareImage::chipLayout &layout = *firmwareImage::layoutOfChip("M252");
    QVERIFY(info.size() <= firmwareImage::kInfoTextSize);
    QByteArray image = firmwareImageMaker::image(layout, info);
    // The after bytes are written from infoTextOffset + kInfoTextSize on, just past the
    // information block.
    for (int i = 0; i < after.size(); ++i)
        image[layout.infoTextOffset + firmwareImage::kInfoTextSize + i] = after.at(i);
    const firmwareImage::imageCheck check = firmwareImage::checkImageForDevice(
        reinterpret_cast<const uint8_t *>(image.constData()), layout, kbd70(deviceVersion.toStdString()));
    QCOMPARE(check.upgradeable, !newVersion.isEmpty());
    QCOMPARE(QString::fromStdString(check.newVersion), newVersion);
    // Every refusal must carry a reason.
    if (!check.upgradeable)
        QVERIFY(!check.reason.empty());
}

void tst_firmwareImage::imageFiles()
{
    QTemporaryDir dir;
    // The lookup is pointed at the empty temporary folder, so at first no image is found there.
    firmwareImageFiles::setImageFolder(dir.path());
    QVERIFY(!firmwareImageFiles::anyImage());
    QVERIFY(firmwareImageFiles::imagePath(QStringLiteral("KBD70")).isEmpty());
    QFile f(dir.filePath(QStringLiteral("KBD70.hex")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file holds only the end record. anyImage and imagePath find it by its name; its content
    // is not checked by them.
    f.write(lines({kEnd}));
    f.close();
    QVERIFY(firmwareImageFiles::anyImage());
    QCOMPARE(firmwareImageFiles::imagePath(QStringLiteral("KBD70")), dir.filePath(QStringLiteral("KBD70.hex")));
    // A model name is a name, never a path.
    QVERIFY(firmwareImageFiles::imagePath(QStringLiteral("../KBD70")).isEmpty());
    // Over 2 MiB on disk: refused without reading it.
    QFile big(dir.filePath(QStringLiteral("KBD61.hex")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // resize makes a file of kMaxFileSize + 1 bytes without writing them, and load must refuse it
    // on size alone.
    QVERIFY(big.resize(qint64(firmwareImage::kMaxFileSize) + 1));
    big.close();
    const auto loaded = firmwareImageFiles::load(big.fileName(), *firmwareImage::layoutOfChip("NUC"));
    QVERIFY(!loaded.ok);
    QVERIFY(loaded.reason.contains(QStringLiteral("2 MiB")));
    // The program's own places hold no image in this build.
    firmwareImageFiles::setImageFolder(QString());
    QVERIFY(!firmwareImageFiles::anyImage());
}

void tst_firmwareImage::bootloaderBlocks()
{
    uint8_t bytes[48];
    for (int i = 0; i < 48; ++i)
        bytes[i] = uint8_t(i == 0 ? 0x00 : i == 1 ? 0xA5 : i);
    hidReportData b = hidReport::bootloaderBlock(0x0100, bytes, 48, 0x11, 0x22);
    QCOMPARE(int(b[0]), 0x01);
    // Command 0x0C. Bytes 2 and 3 hold the block index low byte first, so 0x0100 shows as 00 01.
    QCOMPARE(int(b[1]), 0x0C);
    QCOMPARE(int(b[2]), 0x00);
    QCOMPARE(int(b[3]), 0x01);
    QCOMPARE(int(b[4]), 0x00);
    // Byte 5 is 0x32 = 50: the 48 data bytes plus the two pad bytes.
    QCOMPARE(int(b[5]), 0x32);
    QCOMPARE(int(b[6]), 0xFF);   // 0x00 inverted
    QCOMPARE(int(b[7]), 0x5A);   // 0xA5 inverted
    // The pads follow the data at 6 + 48 = 54 and 55, and byte 56 stays zero.
    QCOMPARE(int(b[54]), 0x11);
    QCOMPARE(int(b[55]), 0x22);
    QCOMPARE(int(b[56]), 0x00);
    hidReport::bootloaderBlockInfo info;
    // Parsing undoes the inversion, so info.bytes must equal the original input.
    QVERIFY(hidReport::parseBootloaderBlock(b.bytes(), 64, &info));
    QCOMPARE(info.index, 0x0100);
    QCOMPARE(info.count, 48);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(info.bytes), 48), QByteArray(reinterpret_cast<const char *>(bytes), 48));

    // The last block of 64 KiB: 16 bytes, length 0x12, pads at 22 and 23.
    b = hidReport::bootloaderBlock(0x0555, bytes, 16, 0x33, 0x44);
    QCOMPARE(int(b[5]), 0x12);
    QCOMPARE(int(b[22]), 0x33);
    QCOMPARE(int(b[23]), 0x44);
    QCOMPARE(int(b[24]), 0x00);

    const hidReportData end = hidReport::bootloaderEndMarker();
    // The end marker carries index FFFF. With the count below, every byte from 5 to 63 is zero.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(end.bytes()), 6), QByteArray("\x01\x0C\x00\xFF\xFF\x00", 6));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(end.bytes()) + 5, 59).count('\0'), 59);
    QVERIFY(hidReport::parseBootloaderBlock(end.bytes(), 64, &info));
    QVERIFY(info.endMarker);
    const hidReportData enter = hidReport::enterBootloader();
    // Command 0x0B, with every byte from 2 to 63 zero.
    QCOMPARE(int(enter[1]), 0x0B);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(enter.bytes()) + 2, 62).count('\0'), 62);
    // Replies: 1 and 2 refuse, 0 and 3 accept.
    for (int status : {0, 1, 2, 3})
        QCOMPARE(hidReport::bootloaderReplyRefuses(hidReport::bootloaderReply(uint8_t(status)).bytes()), status == 1 || status == 2);
}

QTEST_GUILESS_MAIN(tst_firmwareImage)
#include "tst_firmwareImage.moc"
