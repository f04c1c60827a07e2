#pragma once

// The button assignments an emulated mouse keeps from the 0x47 reports it
// receives: single reports set a slot, a macro's chunks are put together and
// set it when the closing report comes. One per device, fed under the
// emulator's lock.

#include "emu/hidEmulator.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hidemu {

class MouseButtonKeeper
{
public:
    // One report as written to the command interface (report id first).
    void feed(const uint8_t *data, size_t length);
    const MouseButtonState &state() const { return m_state; }

private:
    void assign(int slot, std::vector<uint8_t> image);

    MouseButtonState m_state;
    // Macros being received, by slot: the image so far.
    std::map<int, std::vector<uint8_t>> m_pending;
};

// The assignments as the control tool shows them, one slot a line.
std::string mouseButtonsText(const MouseButtonState &s);
// One function in words ("key 04", "buttons 10 forward", "macro mode 2 ...").
std::string mouseButtonFunctionText(const hidReport::mouseButtonFunction &f);

} // namespace hidemu
