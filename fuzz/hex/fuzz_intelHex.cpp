// libFuzzer target of the firmware image reader: arbitrary bytes as Intel HEX
// text for each chip's image size (the first byte picks it), and the
// information block check on what it accepts. Besides the sanitizers' own
// findings it stops on: an accepted text that filled more bytes than the
// image holds or reads differently a second time, a refusal without a
// reason.

#include "firmwareImage.h"

#include <cstdint>
#include <cstring>

namespace {
uint8_t g_image[firmwareImage::kBufferSize];
uint8_t g_again[firmwareImage::kBufferSize];
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const char *const chips[] = {"M252", "NUC121", "MSE01"};
    const firmwareImage::chipLayout &layout = *firmwareImage::layoutOfChip(chips[data[0] % 3]);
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
    const firmwareImage::imageCheck check =
        firmwareImage::checkImageForDevice(g_image, layout, {chips[data[0] % 3], "01", "KB", "ZLV", "KBD70", "1.00"});
    if (check.upgradeable && check.newVersion.empty())
        __builtin_trap();
    return 0;
}
