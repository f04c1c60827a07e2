/*
 * Models an emulated keyboard's on-board memory. feed turns key-map and macro reports into byte
 * copies into fixed-size layers and macro slots, and only the factory reset erases them. A key-map
 * report places its entries at its packet's position within a layer, while a macro report fills a
 * slot's header and image by packet number. onboardFlashText prints the non-empty parts for the
 * control tool.
 */
#include "emu/emuOnboard.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace hidemu {

bool OnboardFlash::MacroSlot::empty() const
{
    // A slot counts as empty only when every header and image byte is zero, so a macro made
    // entirely of zeros is not shown.
    return std::all_of(header.begin(), header.end(), [](uint8_t b) { return b == 0; })
           && std::all_of(image.begin(), image.end(), [](uint8_t b) { return b == 0; });
}

OnboardFlashKeeper::OnboardFlashKeeper()
{
    erase();
}

void OnboardFlashKeeper::erase()
{
    // Each layer holds four bytes for each of onboardLayerKeys keys. Erasing keeps the report
    // counters but zeroes each slot's write count.
    for (auto &layer : m_state.layers)
        layer.assign(size_t(hidReport::onboardLayerKeys) * 4, 0);
    for (auto &slot : m_state.macroSlots) {
        slot.header.fill(0);
        slot.image.fill(0);
        slot.writes = 0;
    }
}

void OnboardFlashKeeper::feed(const uint8_t *data, size_t length)
{
    if (length < hidReportData::size || length < 2)
        return;
    const uint8_t cmd = data[1];
    if (cmd == HID_CMD_RESET) {
        // The factory reset (byte 5 = 0, byte 6 = 1); the light tab's profile
        // reset (byte 5 = 1) leaves the on-board memory alone.
        if (data[5] == 0 && data[6] == 1) {
            erase();
            ++m_state.resets;
        }
        return;
    }
    if (cmd == HID_CMD_ONBOARD_KEYMAP) {
        ++m_state.keyMapReports;
        hidReport::onboardKeyMapPacketInfo p;
        if (!hidReport::parseOnboardKeyMapPacket(data, &p)
            || (p.packet * hidReport::onboardKeysPerPacket + p.keyCount) > hidReport::onboardLayerKeys) {
            ++m_state.badReports;
            return;
        }
        std::copy(p.entries, p.entries + p.keyCount * 4,
                  m_state.layers[size_t(p.layer)].begin() + p.packet * hidReport::onboardKeysPerPacket * 4);
        return;
    }
    if (cmd == HID_CMD_ONBOARD_MACRO) {
        ++m_state.macroReports;
        hidReport::onboardMacroReportInfo r;
        if (!hidReport::parseOnboardMacroReport(data, &r) || r.slot >= hidReport::onboardMacroSlots) {
            ++m_state.badReports;
            return;
        }
        OnboardFlash::MacroSlot &slot = m_state.macroSlots[size_t(r.slot)];
        if (r.packet == 0) {
            // Packet 0 carries the header, followed by the image's first bytes up to byte 58 of
            // the report data.
            std::copy(r.bytes, r.bytes + hidReport::onboardMacroHeaderBytes, slot.header.begin());
            std::copy(r.bytes + hidReport::onboardMacroHeaderBytes, r.bytes + 58, slot.image.begin());
        } else {
            // Each later packet lands at 50 + (n-1)*58, so packet 2, for example, lands at 108.
            const int offset = 50 + (r.packet - 1) * 58;
            std::copy(r.bytes, r.bytes + r.length, slot.image.begin() + offset);
        }
        // writes counts accepted packets, not whole macros.
        ++slot.writes;
    }
}

std::string onboardFlashText(const OnboardFlash &f)
{
    std::ostringstream out;
    char hex[8];
    for (size_t l = 0; l < f.layers.size(); ++l) {
        out << "layer " << l << ":";
        int shown = 0;
        for (int k = 0; k < hidReport::onboardLayerKeys; ++k) {
            const uint8_t *e = f.layers[l].data() + k * 4;
            // Entries whose four bytes are all zero are skipped, and a layer with none prints
            // "empty".
            if (!e[0] && !e[1] && !e[2] && !e[3])
                continue;
            std::snprintf(hex, sizeof hex, "%02X", e[0]);
            out << " " << k << "=" << hex;
            for (int b = 1; b < 4; ++b) {
                std::snprintf(hex, sizeof hex, "%02X", e[b]);
                out << hex;
            }
            ++shown;
        }
        if (!shown)
            out << " empty";
        out << "\n";
    }
    for (size_t s = 0; s < f.macroSlots.size(); ++s) {
        const OnboardFlash::MacroSlot &slot = f.macroSlots[s];
        if (slot.empty())
            continue;
        // The event count is header byte 3 divided by four, capped below at onboardMacroMaxEvents.
        // The mode is printed one-based.
        const int events = slot.header[3] / 4;
        out << "slot " << s << ": mode " << int(slot.header[1]) + 1 << " repeat " << int(slot.header[5]) << " events "
            << events << ":";
        for (int i = 0; i < events && i < hidReport::onboardMacroMaxEvents; ++i) {
            std::snprintf(hex, sizeof hex, " %02X%02X", slot.image[size_t(i * 4)], slot.image[size_t(i * 4 + 1)]);
            // Each event shows its first two image bytes in hex, then bytes 2 and 3 as one
            // big-endian number.
            out << hex << "/" << (slot.image[size_t(i * 4 + 2)] << 8 | slot.image[size_t(i * 4 + 3)]);
        }
        out << "\n";
    }
    out << "reports: 0x18 " << f.keyMapReports << ", 0x19 " << f.macroReports << ", bad " << f.badReports
        << ", resets " << f.resets << ", acknowledgements dropped " << f.acksDropped << "\n";
    return out.str();
}

} // namespace hidemu
