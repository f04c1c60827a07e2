#pragma once

// The on-board memory an emulated keyboard keeps from the reports it
// receives: two key-map layers from 0x18, ten macro slots from 0x19, both
// emptied by the factory reset (0x14 with byte 5 = 0, byte 6 = 1). Every report writes
// its bytes in place, so a report sent again is the same write. One per
// device, fed under the emulator's lock.

#include "emu/hidEmulator.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace hidemu {

class OnboardFlashKeeper
{
public:
    OnboardFlashKeeper();
    // One report as written to the command interface (report id first).
    void feed(const uint8_t *data, size_t length);
    const OnboardFlash &state() const { return m_state; }

private:
    void erase();
    OnboardFlash m_state;
};

// The memory as the control tool shows it: the entries that are not zero,
// layer by layer, the slots that hold a macro, the counters.
std::string onboardFlashText(const OnboardFlash &f);

} // namespace hidemu
