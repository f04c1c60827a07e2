#pragma once

// The lighting an emulated keyboard or mouse keeps from the reports it
// receives: the keys' and side lights' effect (0x07, 0x08), the mouse zones'
// (0x42), the custom key colours of each slot (whole 0x09 transfers) and the
// reset to its defaults (0x14). One per device, fed under the emulator's lock.

#include "emu/hidEmulator.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hidemu {

class LightSettingsKeeper
{
public:
    LightSettingsKeeper() { restoreDefaults(); }
    // The device's own lighting as it leaves the factory, also after 0x14.
    void restoreDefaults();
    // One report as written to the command interface (report id first).
    void feed(const uint8_t *data, size_t length);
    const LightSettings &settings() const { return m_settings; }

private:
    void feedCustomColours(const uint8_t *report);

    LightSettings m_settings;
    // the transfer being received: its slot byte, the next packet expected
    // and the colours so far
    int m_pendingSlot = -1;
    int m_nextPacket = 0;
    std::vector<uint8_t> m_pending;
};

// The light mode lists a model answers until a test or the control tool sets
// others: every key effect, the five side effects, the mouse's zone lists.
hidLightModeList defaultLightModeList(int kind, LightList which);
// "keys", "side", "ring", "scroll", "logo"; false for another word.
bool lightListFromName(const std::string &name, LightList *out);
const char *lightListName(LightList which);
// The settings as the control tool shows them.
std::string lightSettingsText(const LightSettings &s, bool colours);

} // namespace hidemu
