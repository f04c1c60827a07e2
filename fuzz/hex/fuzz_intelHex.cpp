// libFuzzer target of the firmware image reader: arbitrary bytes as Intel HEX
// text for each chip's image size (the first byte picks it), and the
// information block check on what it accepts. Besides the sanitizers' own
// findings it stops on: an accepted text that filled more bytes than the
// image holds or reads differently a second time, a refusal without a
// reason, and an information block check that disagrees with itself: an
// image is for the device whose identity its own text gives (any letter
// case), newer than a device with no version and not newer than one with
// its own version, and its information text holds at most 50 bytes, no NUL.
// The seeds (fuzz/hex/makeSeeds.py) carry an information block for each
// chip.

#include "device/firmwareImage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {
uint8_t g_image[firmwareImage::kBufferSize];
uint8_t g_again[firmwareImage::kBufferSize];

std::string upperCased(std::string s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

firmwareImage::deviceIdentity identityOf(const std::vector<std::string> &f, const std::string &version)
{
    return {f[0], f[1], f[2], f[3], f[4], version};
}

// What the check says of the image against identities made from its own
// information text.
void checkAgainstOwnText(const firmwareImage::chipLayout &layout)
{
    const std::string text = firmwareImage::informationText(g_image, layout);
    if (text.size() > size_t(firmwareImage::kInfoTextSize) || text.find('\0') != std::string::npos)
        __builtin_trap();
    const std::vector<std::string> f = firmwareImage::informationFields(text);
    if (f.size() != 6)
        __builtin_trap();
    // The fields are the text's first six comma-separated pieces.
    std::string joined;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i].find(',') != std::string::npos)
            __builtin_trap();
        joined += (i ? "," : "") + f[i];
    }
    const size_t commas = size_t(std::count(text.begin(), text.end(), ','));
    if (commas < 5 ? joined != text + std::string(5 - commas, ',') : text.compare(0, joined.size(), joined) != 0)
        __builtin_trap();
    if (commas == 5 && joined != text)
        __builtin_trap();

    // A device without a version: any image of its own with a version is newer.
    const firmwareImage::imageCheck fresh = firmwareImage::checkImageForDevice(g_image, layout, identityOf(f, ""));
    const bool expected = !text.empty() && !f[5].empty();
    if (fresh.upgradeable != expected || (fresh.upgradeable && fresh.newVersion != f[5])
        || (!fresh.upgradeable && fresh.reason.empty()))
        __builtin_trap();
    // The same device in other letter case.
    std::vector<std::string> upper = f;
    for (std::string &field : upper)
        field = upperCased(field);
    const firmwareImage::imageCheck shouted =
        firmwareImage::checkImageForDevice(g_image, layout, identityOf(upper, ""));
    if (shouted.upgradeable != fresh.upgradeable)
        __builtin_trap();
    // A device that runs the image's own version: nothing to upgrade.
    const firmwareImage::imageCheck same = firmwareImage::checkImageForDevice(g_image, layout, identityOf(f, f[5]));
    if (same.upgradeable || same.reason.empty())
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const char *const chips[] = {"M252", "NUC121", "MSE01"};
    const char *chip = chips[data[0] % 3];
    const firmwareImage::chipLayout &layout = *firmwareImage::layoutOfChip(chip);
    // The text without a NUL after it: the reader must stay inside its length.
    const char *text = reinterpret_cast<const char *>(data + 1);
    const size_t length = size - 1;
    const firmwareImage::hexReadResult r = firmwareImage::readIntelHex(text, length, g_image, layout.imageSize);
    if (!r.ok) {
        if (r.reason.empty())
            __builtin_trap();
        return 0;
    }
    if (r.dataBytes <= 0 || r.dataBytes > layout.imageSize)
        __builtin_trap();
    const firmwareImage::hexReadResult again = firmwareImage::readIntelHex(text, length, g_again, layout.imageSize);
    if (!again.ok || again.dataBytes != r.dataBytes || std::memcmp(g_image, g_again, size_t(layout.imageSize)) != 0)
        __builtin_trap();
    // The device the seeds were made for.
    const firmwareImage::imageCheck check =
        firmwareImage::checkImageForDevice(g_image, layout, {chip, "01", "KB", "ZLV", "KBD70", "1.00"});
    if (check.upgradeable && check.newVersion.empty())
        __builtin_trap();
    if (!check.upgradeable && check.reason.empty())
        __builtin_trap();
    checkAgainstOwnText(layout);
    return 0;
}
