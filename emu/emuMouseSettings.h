#pragma once

// The settings an emulated mouse keeps from the reports it receives: its DPI
// levels and the level in use (0x41), its polling rate (0x46) and whether
// its scroll wheel and logo follow the ring (byte 18 of their 0x42). A reset
// (0x14) brings back the mouse's own defaults. One per mouse, fed under the
// emulator's lock.

#include "emu/hidEmulator.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace hidemu {

class MouseSettingsKeeper
{
public:
    MouseSettingsKeeper() { restoreDefaults(); }
    // The mouse as it leaves the factory: levels 800, 1500, 2200, 2900,
    // 3600 and the sniper level 600, level 3 in use, 500 Hz, zones apart.
    void restoreDefaults();
    // One report as written to the command interface (report id first).
    void feed(const uint8_t *data, size_t length);
    const MouseSettings &settings() const { return m_settings; }

private:
    MouseSettings m_settings;
};

// The settings as the control tool shows them.
std::string mouseSettingsText(const MouseSettings &s);

} // namespace hidemu
