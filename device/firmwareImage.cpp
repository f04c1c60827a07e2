/*
 * Parses Intel HEX text into a zeroed, chip-sized image and compares an image's information block
 * with a device's identity. readIntelHex checks every record line by line and tracks which bytes
 * were filled. informationText then takes the NUL-bounded text at the layout's offset, and
 * informationFields splits it at commas. checkImageForDevice compares the first five fields and
 * the version with the case-folding comparison. Nothing keeps state between calls.
 */
#include "device/firmwareImage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace firmwareImage {

namespace {

constexpr chipLayout kM252 = {"M252", 0x10000, 0xFE00, 0xFE0C, 0xFE1C};
constexpr chipLayout kNuc = {"NUC", 0x8000, 0x7E00, 0x7E0C, 0x7E1C};
constexpr chipLayout kSn = {"SN", 0x7800, 0x76A4, 0x76B0, 0x76C0};

struct chipName
{
    const char *name;
    const chipLayout *layout;
};
// Several identity names share one layout, and layoutOfChip matches them exactly and
// case-sensitively, so "nuc" finds nothing.
constexpr chipName kChips[] = {
    {"M252", &kM252}, {"NUC", &kNuc}, {"NUC121", &kNuc}, {"SN", &kSn}, {"MSE01", &kSn},
};

// At least four hexadecimal digits; an address past 64 KiB keeps its fifth.
std::string hex4(int value)
{
    // Twelve bytes hold five digits and the NUL. The 20-bit mask keeps output to five digits:
    // 0x1000F prints "1000F", and 0x2A prints "002A".
    char b[12];
    std::snprintf(b, sizeof b, "%04X", unsigned(value) & 0xFFFFFu);
    return b;
}

// Folds only A to Z; bytes from 0x80 up pass unchanged.
int lowerAscii(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

} // namespace

const chipLayout *layoutOfChip(const std::string &chip)
{
    for (const chipName &c : kChips)
        if (chip == c.name)
            return c.layout;
    return nullptr;
}

int hexDigitValue(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

int readHexByte(const char *text)
{
    const int high = hexDigitValue(static_cast<unsigned char>(text[0]));
    const int low = hexDigitValue(static_cast<unsigned char>(text[1]));
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

hexReadResult readIntelHex(const char *text, size_t length, uint8_t *image, int imageSize)
{
    hexReadResult result;
    int lineNumber = 0;
    // Returns a refused copy of result. The line number is prefixed while it is non-zero, so
    // whole-file reasons reset lineNumber to 0 first.
    auto refuse = [&result, &lineNumber](const std::string &why) {
        result.ok = false;
        result.reason = lineNumber > 0 ? "line " + std::to_string(lineNumber) + ": " + why : why;
        return result;
    };
    if (imageSize < 0 || imageSize > kBufferSize || (imageSize > 0 && !image))
        return refuse("no image buffer of that size");
    if (length > kMaxFileSize)
        return refuse("the file is larger than 2 MiB");
    if (length == 0 || !text)
        return refuse("the file is empty");
    // filled marks each byte a data record set, so a later record touching it is refused.
    std::memset(image, 0, size_t(imageSize));
    std::vector<bool> filled(size_t(imageSize), false);
    bool endSeen = false;
    // Count byte, up to 255 data bytes, two address bytes, type and checksum: at most 260 decoded
    // bytes.
    uint8_t bytes[1 + 255 + 4];

    size_t pos = 0;
    while (pos < length) {
        ++lineNumber;
        const char *newline = static_cast<const char *>(std::memchr(text + pos, '\n', length - pos));
        const size_t end = newline ? size_t(newline - text) : length;
        size_t lineEnd = end;
        // A CR before the LF is dropped, so CR LF and LF lines read alike; the last line may have
        // no terminator.
        if (lineEnd > pos && text[lineEnd - 1] == '\r')
            --lineEnd;
        const char *line = text + pos;
        const size_t n = lineEnd - pos;
        pos = newline ? end + 1 : length;

        bool blank = true;
        for (size_t i = 0; i < n && blank; ++i)
            blank = line[i] == ' ' || line[i] == '\t';
        if (blank)
            continue;
        if (endSeen)
            return refuse("text after the end-of-file record");
        if (line[0] != ':')
            return refuse("the line does not start with ':'");
        // The shortest record is ':' plus five bytes (count, address, type, checksum), which makes
        // 11 characters.
        if (n < 11)
            return refuse("the record is too short");
        if ((n - 1) % 2 != 0 || (n - 1) / 2 > sizeof bytes)
            return refuse("the record's length does not fit its line");
        const size_t count = (n - 1) / 2;
        unsigned sum = 0;
        for (size_t i = 0; i < count; ++i) {
            const int b = readHexByte(line + 1 + 2 * i);
            if (b < 0)
                return refuse("a character that is not a hexadecimal digit");
            bytes[i] = uint8_t(b);
            sum += unsigned(b);
        }
        const int dataCount = bytes[0];
        if (count != size_t(dataCount) + 5)
            return refuse("the record says " + std::to_string(dataCount) + " data bytes, its line holds "
                          + std::to_string(int(count) - 5));
        // All bytes of a record, checksum included, must sum to 0 modulo 256. For :00000001FF,
        // 0x01 + 0xFF = 0x100, whose low byte is 0.
        if ((sum & 0xFF) != 0)
            return refuse("wrong checksum");
        const int address = bytes[1] * 256 + bytes[2];
        const int type = bytes[3];
        const uint8_t *data = bytes + 4;
        switch (type) {
        case 0x00: {
            if (dataCount == 0)
                return refuse("a data record without data");
            // Example: 16 bytes at 0x7FF8 in a 0x8000-byte image would end at 0x8007, so they are
            // refused.
            if (address + dataCount > imageSize)
                return refuse("data at " + hex4(address) + " to " + hex4(address + dataCount - 1)
                              + " lies past the chip's image of " + std::to_string(imageSize) + " bytes");
            // A byte set by an earlier record refuses the file, even when the value is the same.
            for (int i = 0; i < dataCount; ++i) {
                if (filled[size_t(address + i)])
                    return refuse("data at " + hex4(address + i) + " was given before");
                filled[size_t(address + i)] = true;
                image[address + i] = data[i];
            }
            result.dataBytes += dataCount;
            break;
        }
        case 0x01:
            if (dataCount != 0 || address != 0)
                return refuse("the end-of-file record is not :00000001FF");
            endSeen = true;
            break;
        case 0x02:
        case 0x03:
            return refuse("segment address records are not accepted");
        case 0x04:
            if (dataCount != 2 || address != 0)
                return refuse("a malformed extended address record");
            if (data[0] != 0 || data[1] != 0)
                return refuse("extended address " + hex4(data[0] * 256 + data[1])
                              + ": the image must lie below 64 KiB");
            break;
        case 0x05:
            if (dataCount != 4 || address != 0)
                return refuse("a malformed start address record");
            break;
        default:
            // Dropping hex4's first two digits leaves the type's two, so type 6 becomes "06".
            return refuse("unknown record type " + hex4(type).substr(2));
        }
    }
    if (!endSeen) {
        lineNumber = 0;
        return refuse("the file ends without an end-of-file record");
    }
    if (result.dataBytes == 0) {
        lineNumber = 0;
        return refuse("the file holds no data records");
    }
    result.ok = true;
    return result;
}

std::string informationText(const uint8_t *image, const chipLayout &layout)
{
    // Precondition: image holds at least infoTextOffset plus 50 bytes. The NUL search never reads
    // further.
    const char *start = reinterpret_cast<const char *>(image + layout.infoTextOffset);
    const void *nul = std::memchr(start, 0, kInfoTextSize);
    return std::string(start, nul ? static_cast<const char *>(nul) - start : kInfoTextSize);
}

std::vector<std::string> informationFields(const std::string &text)
{
    // Always six entries: "A,B" gives A, B and four empty strings. The sixth field stops at its
    // own comma, so anything after it is dropped.
    std::vector<std::string> fields(6);
    size_t from = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t comma = text.find(',', from);
        fields[i] = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    return fields;
}

bool equalIgnoringCase(const std::string &a, const std::string &b)
{
    return compareIgnoringCase(a, b) == 0;
}

int compareIgnoringCase(const std::string &a, const std::string &b)
{
    // Example: "V1.02" against "v1.01" differs first at '2' versus '1', giving 1. "1.0" against
    // "1.0a" gives -1 because it is a prefix.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int ca = lowerAscii(static_cast<unsigned char>(a[i]));
        const int cb = lowerAscii(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

imageCheck checkImageForDevice(const uint8_t *image, const chipLayout &layout, const deviceIdentity &device)
{
    imageCheck check;
    const std::string text = informationText(image, layout);
    // Zeroed bytes at the information offset give an empty text, so the image is refused here.
    if (text.empty()) {
        check.reason = "the image holds no firmware information";
        return check;
    }
    const std::vector<std::string> f = informationFields(text);
    const std::string own[5] = {device.chip, device.protocol, device.deviceClass, device.vendor, device.model};
    for (int i = 0; i < 5; ++i) {
        if (!equalIgnoringCase(f[size_t(i)], own[i])) {
            check.reason = "the image is for " + text + ", not for this device";
            return check;
        }
    }
    // Only a strictly greater version passes; an equal one is refused.
    if (compareIgnoringCase(f[5], device.firmwareVersion) <= 0) {
        check.reason = "the image's version " + f[5] + " is not newer than " + device.firmwareVersion;
        return check;
    }
    check.upgradeable = true;
    check.newVersion = f[5];
    return check;
}

} // namespace firmwareImage
