#pragma once

// Firmware images: the strict Intel HEX reader, the chip table (image size
// and where the firmware information block lies) and the comparison of an
// image's information block with a device's identity. Qt-free and pure: the
// program's upgrade check and writer, the emulated bootloader and the fuzz
// target use the same code.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace firmwareImage {

// The buffer an image is read into: the largest chip's image.
constexpr int kBufferSize = 0x10000;
// The largest HEX text read. A 64 KiB image in records of one byte is about
// 983 KB; anything past 2 MiB is not an image of ours.
constexpr size_t kMaxFileSize = 2 * 1024 * 1024;
// The information text: at most 50 bytes, NUL-terminated when shorter.
constexpr int kInfoTextSize = 50;

// Where a chip keeps its image and its information block (offsets into the image).
struct chipLayout
{
    const char *name;
    int imageSize;
    int buildDateOffset;
    int buildTimeOffset;
    int infoTextOffset;
};

// The layout of a chip name as the identity reply gives it, letter case
// counting ("NUC121" shares "NUC"'s, "MSE01" "SN"'s); null for a chip
// outside the table.
const chipLayout *layoutOfChip(const std::string &chipName);

// 0..15 for a hexadecimal digit of either case; -1 for any other character.
int hexDigitValue(int character);
// The byte that the two characters at text spell; -1 when either is not a
// hexadecimal digit. Reads exactly two characters.
int readHexByte(const char *text);

struct hexReadResult
{
    bool ok = false;
    std::string reason;   // why the text was refused, with its line
    int dataBytes = 0;    // bytes that data records filled
};

// Reads Intel HEX text from memory into image[0..imageSize), which is zeroed
// first; imageSize is at most kBufferSize. Refused (ok false, image content
// then unspecified), with the reason: text over kMaxFileSize; a non-blank
// line that does not start with ':' (blank lines are spaces and tabs only;
// lines end in LF or CR LF); a character that is not a hexadecimal digit; a
// record whose byte count does not match its line; a wrong checksum; record
// types other than 00 (data), 01 (end of file), 04 (extended linear address
// 0000 only: the image lies below 64 KiB) and 05 (start address, ignored);
// a data record with no bytes, reaching past imageSize, or overlapping an
// earlier one; an end-of-file record other than :00000001FF; anything but
// blank lines after it; no end-of-file record at all; no data record at all.
hexReadResult readIntelHex(const char *text, size_t length, uint8_t *image, int imageSize);

// The information text of an image read for layout: the bytes from its
// offset up to the first NUL, at most kInfoTextSize (all of them when there
// is no NUL).
std::string informationText(const uint8_t *image, const chipLayout &layout);
// The six comma-separated fields of an information text or identity (chip,
// protocol, device class, vendor code, model, firmware version); missing
// ones are empty, extra ones ignored.
std::vector<std::string> informationFields(const std::string &text);

bool equalIgnoringCase(const std::string &a, const std::string &b);
// Byte-wise with ASCII letters lower-cased: the first differing byte decides
// by its unsigned value, a text that is a prefix of the other is the smaller.
// <0, 0 or >0.
int compareIgnoringCase(const std::string &a, const std::string &b);

// A device's identity as its identity reply gave it.
struct deviceIdentity
{
    std::string chip, protocol, deviceClass, vendor, model, firmwareVersion;
};

struct imageCheck
{
    bool upgradeable = false;
    std::string newVersion;   // the image's firmware version when upgradeable
    std::string reason;       // why not
};

// Whether an image read for layout belongs to this device (fields 0 to 4 of
// its information text equal the identity's, ignoring letter case) and is
// newer than the device's firmware (field 5 greater, compared as text
// ignoring letter case).
imageCheck checkImageForDevice(const uint8_t *image, const chipLayout &layout, const deviceIdentity &device);

} // namespace firmwareImage
