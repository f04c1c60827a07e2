/*
 * Emulates a keyboard's flash memory and bootloader for the HID emulator. Each unit has a
 * unitFlash, created erased (all 0xFF) at its chip's image size and guarded by its own mutex,
 * which the bootloader write path fills block by block while counting entries, attempts, accepted,
 * refused and unanswered blocks. Faults set through the text control command make the unit refuse
 * entry, stay in the bootloader, refuse a block, leave it unanswered or vanish at a chosen block.
 * flashState copies all of this, together with a SHA-256 of the image and the version read from
 * the image's information block, for the "flash" command.
 */
#include "emu/emuBootloader.h"

#include "device/firmwareImage.h"
#include "device/hidReportData.h"

#include <cstdio>
#include <cstring>
#include <sstream>

namespace hidemu {

namespace {

// ---- SHA-256 (FIPS 180-4) ------------------------------------------------------------

constexpr uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must be between 1 and 31; n of 0 would shift by 32, which is undefined for a 32-bit value.
uint32_t rotr(uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

// Processes one 64-byte block into the running hash state h; k plays the role of the eighth
// working variable, usually named h, which is taken by the array.
void compress(uint32_t h[8], const uint8_t block[64])
{
    uint32_t w[64];
    // The block's bytes are read big-endian into the first 16 message words; the remaining 48 are
    // expanded from them.
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(block[4 * i]) << 24 | uint32_t(block[4 * i + 1]) << 16 | uint32_t(block[4 * i + 2]) << 8
               | uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 = k + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        k = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += k;
}

std::vector<uint8_t> report(const hidReportData &r)
{
    // Copies exactly hidReportData::size bytes, whatever part of the report is used.
    return std::vector<uint8_t>(r.data, r.data + hidReportData::size);
}

bool parseNumber(const std::string &text, int *out)
{
    char *end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The whole text must be consumed: "12" parses, while "12x" and "" fail; out is untouched on
    // failure.
    if (text.empty() || *end)
        return false;
    *out = int(v);
    return true;
}

} // namespace

std::string sha256Hex(const uint8_t *data, size_t length)
{
    uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    size_t done = 0;
    // Full 64-byte blocks are hashed straight from the input; only the remainder goes through the
    // padded tail buffer.
    for (; done + 64 <= length; done += 64)
        compress(h, data + done);
    uint8_t tail[128] = {};
    const size_t rest = length - done;
    if (rest)
        std::memcpy(tail, data + done, rest);
    tail[rest] = 0x80;
    // The padding needs the 0x80 byte and an 8-byte length after the data: a length of 100 leaves
    // 36 bytes, 36 + 9 = 45 fits in one block; a length of 120 leaves 56, 65 does not, so two
    // blocks are hashed.
    const size_t tailSize = rest + 9 <= 64 ? 64 : 128;
    const uint64_t bits = uint64_t(length) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = uint8_t(bits >> (8 * i));
    compress(h, tail);
    if (tailSize == 128)
        compress(h, tail + 64);
    char out[65];
    for (int i = 0; i < 8; ++i)
        std::snprintf(out + 8 * i, 9, "%08x", h[i]);
    return std::string(out, 64);
}

std::shared_ptr<unitFlash> makeUnitFlash(const ModelInfo &keyboard)
{
    auto flash = std::make_shared<unitFlash>();
    flash->keyboard = keyboard;
    // An unknown chip gives size 0 and an empty image, so every later block write lands past the
    // end and is refused with status 2.
    const firmwareImage::chipLayout *layout = firmwareImage::layoutOfChip(keyboard.identity[0]);
    flash->size = layout ? layout->imageSize : 0;
    flash->bytes.assign(size_t(flash->size), 0xFF);
    return flash;
}

ModelInfo bootloaderModelFor(const unitFlash &)
{
    ModelInfo m;
    m.name = "Bootloader";
    m.kind = 2;
    m.vid = 0x0416;
    m.pid = 0x3F00;
    return m;
}

bool unitEntersBootloader(unitFlash &flash)
{
    std::lock_guard<std::mutex> lock(flash.lock);
    // Counted before the fault is checked, so refused entries still appear in the enter count.
    ++flash.enterRequests;
    return flash.fault != BootloaderFault::NeverEnter;
}

bool unitStaysAfterEnd(unitFlash &flash)
{
    std::lock_guard<std::mutex> lock(flash.lock);
    return flash.fault == BootloaderFault::NoReturn;
}

bootloaderOutcome bootloaderWrite(unitFlash &flash, const uint8_t *data, size_t length)
{
    bootloaderOutcome out;
    hidReport::bootloaderBlockInfo block;
    // A report that does not parse as a bootloader block changes nothing and is neither recorded
    // nor counted.
    if (!hidReport::parseBootloaderBlock(data, int(length), &block))
        return out;
    std::lock_guard<std::mutex> lock(flash.lock);
    // A block 0 that is not the end marker starts a new attempt, so only the latest attempt's
    // reports are kept in blocks.
    if (block.index == 0 && !block.endMarker)
        flash.blocks.clear();
    // At most 4096 reports are kept, each cut to the report size; further ones are still written
    // and counted.
    if (flash.blocks.size() < 4096)
        flash.blocks.emplace_back(data, data + std::min<size_t>(length, hidReportData::size));
    // The end marker is recorded and counted but is not written to flash and gets no reply.
    if (block.endMarker) {
        ++flash.endMarkers;
        out.step = bootloaderStep::finished;
        return out;
    }
    if (block.index == 0)
        ++flash.attempts;
    // The fault fires on every attempt that reaches this block index, since the fault setting
    // stays in place until changed.
    const bool faulted = block.index == flash.faultBlock;
    if (faulted && flash.fault == BootloaderFault::Vanish) {
        out.step = bootloaderStep::vanish;
        return out;
    }
    uint8_t status = 0;
    // The block's offset is its index times the block size, so block 3 lands at 3 ×
    // bootloaderBlockBytes; a block reaching past the image is refused with status 2.
    const int at = block.index * hidReport::bootloaderBlockBytes;
    if (at + block.count > flash.size) {
        status = 2;
    } else if (faulted && flash.fault == BootloaderFault::RefuseBlock) {
        status = uint8_t(flash.faultStatus);
    } else {
        std::memcpy(flash.bytes.data() + at, block.bytes, size_t(block.count));
    }
    // Only statuses 1 and 2 count as refusals; a refused block leaves the flash bytes as they
    // were.
    if (status == 1 || status == 2)
        ++flash.blocksRefused;
    else
        ++flash.blocksAccepted;
    // An unanswered block has already been written and counted; only the reply is withheld.
    if (faulted && flash.fault == BootloaderFault::NoReply) {
        ++flash.blocksUnanswered;
        return out;
    }
    out.step = bootloaderStep::reply;
    out.reply = report(hidReport::bootloaderReply(status));
    return out;
}

std::string flashedVersion(unitFlash &flash)
{
    std::lock_guard<std::mutex> lock(flash.lock);
    const firmwareImage::chipLayout *layout = firmwareImage::layoutOfChip(flash.keyboard.identity[0]);
    // The version is read only from a complete image of the unit's chip layout; otherwise an empty
    // string is returned.
    if (!layout || int(flash.bytes.size()) < layout->imageSize)
        return std::string();
    const std::string text = firmwareImage::informationText(flash.bytes.data(), *layout);
    const std::vector<std::string> fields = firmwareImage::informationFields(text);
    // An erased or foreign block is no information block of this unit.
    if (!firmwareImage::equalIgnoringCase(fields[4], flash.keyboard.name))
        return std::string();
    // Field 5 of the information text is returned as the version once field 4 matches the
    // keyboard's name.
    return fields[5];
}

bool setBootloaderFault(int id, BootloaderFault fault, int block, int status)
{
    std::shared_ptr<unitFlash> flash = unitFlashOf(id);
    if (!flash)
        return false;
    std::lock_guard<std::mutex> lock(flash->lock);
    flash->fault = fault;
    flash->faultBlock = block;
    flash->faultStatus = status;
    return true;
}

FlashState flashState(int id)
{
    FlashState s;
    std::shared_ptr<unitFlash> flash = unitFlashOf(id);
    if (!flash)
        return s;
    // Read before the lock is taken, because flashedVersion locks the same non-recursive mutex
    // itself and would deadlock under it.
    s.version = flashedVersion(*flash);
    std::lock_guard<std::mutex> lock(flash->lock);
    s.present = true;
    s.size = flash->size;
    // Bytes and recorded blocks are copied under the lock, so the state and its hash describe one
    // consistent moment.
    s.bytes = flash->bytes;
    s.sha256 = sha256Hex(flash->bytes.data(), flash->bytes.size());
    s.enterRequests = flash->enterRequests;
    s.attempts = flash->attempts;
    s.blocksAccepted = flash->blocksAccepted;
    s.blocksRefused = flash->blocksRefused;
    s.blocksUnanswered = flash->blocksUnanswered;
    s.endMarkers = flash->endMarkers;
    s.blocks = flash->blocks;
    return s;
}

std::string bootloaderControl(const std::vector<std::string> &words, int id)
{
    // words must hold at least one word; callers pass a command already split into words.
    const std::string &cmd = words[0];
    const std::string arg = words.size() > 1 ? words[1] : std::string();
    std::ostringstream out;
    if (cmd == "flash") {
        const FlashState s = flashState(id);
        if (!s.present)
            return "error: not a keyboard or its bootloader\n";
        out << "size " << s.size << "\nsha256 " << s.sha256 << "\nversion " << (s.version.empty() ? "-" : s.version)
            << "\nenter " << s.enterRequests << " attempts " << s.attempts << " accepted " << s.blocksAccepted
            << " refused " << s.blocksRefused << " unanswered " << s.blocksUnanswered << " end " << s.endMarkers
            << "\n";
        return out.str();
    }
    if (cmd == "bootfault") {
        int block = 0;
        int status = 1;
        bool ok = false;
        if (arg == "off") {
            ok = setBootloaderFault(id, BootloaderFault::Off);
        } else if (arg == "neverenter") {
            ok = setBootloaderFault(id, BootloaderFault::NeverEnter);
        } else if (arg == "noreturn") {
            ok = setBootloaderFault(id, BootloaderFault::NoReturn);
        } else if ((arg == "refuse" || arg == "noreply" || arg == "vanish") && words.size() > 2
                   && parseNumber(words[2], &block) && block >= 0) {
            // A status is optional and only for refuse, defaulting to 1; any status other than 1
            // or 2 is rejected. Extra words after noreply or vanish are ignored.
            if (arg == "refuse" && words.size() > 3 && (!parseNumber(words[3], &status) || (status != 1 && status != 2)))
                return "error: status 1 or 2\n";
            const BootloaderFault fault = arg == "refuse"    ? BootloaderFault::RefuseBlock
                                          : arg == "noreply" ? BootloaderFault::NoReply
                                                             : BootloaderFault::Vanish;
            ok = setBootloaderFault(id, fault, block, status);
        }
        return ok ? "ok\n" : "error: bootfault refuse K [1|2] | noreply K | vanish K | neverenter | noreturn | off\n";
    }
    // Any other command gets an empty string rather than an error text.
    return std::string();
}

} // namespace hidemu
