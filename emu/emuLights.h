#pragma once

// The device's side of the colour stream: a keyboard assembles 0x0F packets
// into a key frame and a side frame, the mouse decodes 0x48, and both follow
// 0x17. Not locked: the emulator calls it under its state lock, from hid_write.

#include "emu/hidEmulator.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace hidemu {

class LightDecoder
{
public:
    // kind: 0 keyboard, 1 mouse; the side strip's LED count comes from the
    // model name as the program streams it.
    void setModel(int kind, const std::string &modelName);
    // One written report (report id first). Returns true when it was a
    // lighting report (0x0F, 0x48 or 0x17).
    bool feed(const uint8_t *data, size_t length, int64_t nowNs);
    const LightState &state() const { return m_state; }
    // Counters and times to zero; the sync state and the last colours stay.
    void resetCounters();

private:
    struct Assembly
    {
        int next = 0;          // packet index expected next; 0: no frame under way
        bool broken = false;   // the frame under way was counted torn; wait for packet 0
        int64_t startNs = 0;
    };
    void feedKeyboardPacket(const uint8_t *data, int64_t nowNs);
    void tear(Assembly &a, uint64_t &tornCounter);

    int m_kind = 0;
    int m_sidePackets = 0;
    Assembly m_keys;
    Assembly m_side;
    bool m_keyFrameJustDone = false;   // a whole key frame waits for its side frame
    int64_t m_keyFrameStartNs = 0;
    uint8_t m_keyBuffer[132 * 3] = {};
    uint8_t m_sideBuffer[60 * 3] = {};
    LightState m_state;
};

} // namespace hidemu
