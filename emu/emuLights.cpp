/*
 * Decodes the live lighting stream written to an emulated device into LightState. feed handles the
 * sync switch, hands keyboard colour-stream packets to feedKeyboardPacket, and decodes a mouse
 * frame from a single report. Keyboard frames arrive as numbered packets gathered into m_keyBuffer
 * and m_sideBuffer, with one Assembly per target holding the next packet expected; a packet out of
 * order or of the other target tears a frame and bumps its torn counter. setModel must come before
 * streaming so that the side LED and packet counts are known. Every decoded report adds its own
 * processing time to decodeNs.
 */
#include "emu/emuLights.h"

#include "device/hidReportData.h"

#include <chrono>
#include <cstring>

namespace hidemu {

namespace {

int64_t steadyNow()
{
    // This clock is used only to measure decoding cost, while the caller's nowNs stamps the
    // events.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

void LightDecoder::setModel(int kind, const std::string &modelName)
{
    m_kind = kind;
    // Only a keyboard gets a side strip. A mouse gets zero LEDs and so zero side packets.
    m_state.sideLeds = kind == 0 ? hidReport::streamSideLedCount(modelName) : 0;
    m_sidePackets = hidReport::streamSidePacketCount(m_state.sideLeds);
}

void LightDecoder::resetCounters()
{
    // Starting from a fresh state zeroes every counter and time; the sync flag, LED count and last
    // colours are then carried over. Assemblies in progress are dropped without being counted
    // torn.
    LightState fresh;
    fresh.syncOn = m_state.syncOn;
    fresh.sideLeds = m_state.sideLeds;
    fresh.keyColours = std::move(m_state.keyColours);
    fresh.sideColours = std::move(m_state.sideColours);
    fresh.mouseColours = std::move(m_state.mouseColours);
    m_state = std::move(fresh);
    m_keys = Assembly();
    m_side = Assembly();
    m_keyFrameJustDone = false;
}

void LightDecoder::tear(Assembly &a, uint64_t &tornCounter)
{
    // Only a frame that is under way and not yet counted is torn, so tearing an idle or already
    // broken assembly counts nothing.
    if (a.next > 0 && !a.broken)
        ++tornCounter;
    a.next = 0;
    a.broken = false;
}

bool LightDecoder::feed(const uint8_t *data, size_t length, int64_t nowNs)
{
    if (!data || length < 2)
        return false;
    const uint8_t cmd = data[1];
    if (cmd != HID_CMD_LIGHT_SYNC && cmd != HID_CMD_COLOUR_STREAM && cmd != HID_CMD_MOUSE_COLOUR_STREAM)
        return false;
    const int64_t started = steadyNow();
    // Short writes read as zero-padded reports.
    const hidReportData r = hidReportData::fromBytes(data, int(length));

    if (cmd == HID_CMD_LIGHT_SYNC) {
        const bool on = hidReport::lightSyncOn(r.data);
        // syncChangedNs moves on a flip, and also on the first sync report while it is still zero.
        // Repeats of the same state only update lastSyncNs.
        if (on != m_state.syncOn || m_state.syncChangedNs == 0)
            m_state.syncChangedNs = nowNs;
        m_state.syncOn = on;
        m_state.lastSyncNs = nowNs;
        ++(on ? m_state.syncOnReports : m_state.syncOffReports);
    } else {
        if (!m_state.syncOn)
            ++m_state.streamWhileSyncOff;
        // A keyboard stream sent to a mouse, or the reverse, is still counted as decoded but
        // changes nothing else.
        if (cmd == HID_CMD_COLOUR_STREAM && m_kind == 0) {
            feedKeyboardPacket(r.data, nowNs);
        } else if (cmd == HID_CMD_MOUSE_COLOUR_STREAM && m_kind == 1) {
            // A mouse frame fits in one report: bytes 2 and 4 must be zero and byte 5 must give
            // exactly mouseStreamLeds*3 colour bytes. Anything else is a bad report, and the last
            // colours stay.
            if (r[2] == 0 && r[4] == 0 && r[5] == hidReport::mouseStreamLeds * 3) {
                m_state.mouseColours.assign(r.data + hidReport::payloadOffset,
                                            r.data + hidReport::payloadOffset + hidReport::mouseStreamLeds * 3);
                ++m_state.mouseFrames;
                m_state.lastMouseFrameNs = nowNs;
            } else {
                ++m_state.mouseBadReports;
            }
        }
    }
    ++m_state.decodedReports;
    m_state.decodeNs += steadyNow() - started;
    return true;
}

void LightDecoder::feedKeyboardPacket(const uint8_t *data, int64_t nowNs)
{
    using hidReport::colourStreamTarget;
    hidReport::colourStreamPacketInfo p;
    const bool parsed = hidReport::parseColourStreamPacket(data, &p);
    // A packet whose length does not match what its target and index should carry cannot be placed
    // in either frame, so both frames in progress are torn.
    if (!parsed || p.byteCount != hidReport::streamPacketBytes(p.target, p.packetIndex, m_state.sideLeds)) {
        ++m_state.badPackets;
        tear(m_keys, m_state.keyFramesTorn);
        tear(m_side, m_state.sideFramesTorn);
        m_keyFrameJustDone = false;
        return;
    }
    const bool keys = p.target == colourStreamTarget::keys;
    Assembly &a = keys ? m_keys : m_side;
    uint64_t &torn = keys ? m_state.keyFramesTorn : m_state.sideFramesTorn;
    // A packet of one target breaks off a frame of the other under way.
    if (keys) {
        tear(m_side, m_state.sideFramesTorn);
        m_keyFrameJustDone = false;
    } else {
        // Tearing the key assembly here finds it idle after a whole key frame (next is 0).
        // m_keyFrameJustDone therefore survives for the side frame that follows.
        tear(m_keys, m_state.keyFramesTorn);
    }

    // Packet 0 always restarts the frame: a partial frame of this target is counted torn and the
    // new one is timestamped.
    if (p.packetIndex == 0) {
        tear(a, torn);
        a.startNs = nowNs;
    } else if (a.broken) {
        return;   // the rest of a frame already counted as torn
    } else if (p.packetIndex != a.next) {
        // A gap, or the tail of a frame whose start never came.
        ++torn;
        a.next = 0;
        a.broken = true;
        if (!keys)
            m_keyFrameJustDone = false;
        return;
    }

    uint8_t *buffer = keys ? m_keyBuffer : m_sideBuffer;
    // Each packet fills streamLedsPerPacket LEDs at its index, so packet 2, for example, starts at
    // byte 2*streamLedsPerPacket*3.
    std::memcpy(buffer + p.packetIndex * hidReport::streamLedsPerPacket * 3, p.rgb, size_t(p.byteCount));
    a.next = p.packetIndex + 1;
    // last is the target's packet count: streamKeyPackets for the keys and m_sidePackets for the
    // side strip.
    const int last = keys ? hidReport::streamKeyPackets : m_sidePackets;
    if (a.next < last)
        return;

    a.next = 0;
    if (keys) {
        ++m_state.keyFramesWhole;
        m_state.keyColours.assign(m_keyBuffer, m_keyBuffer + sizeof m_keyBuffer);
        m_state.lastKeyFrameNs = nowNs;
        m_keyFrameJustDone = true;
        m_keyFrameStartNs = a.startNs;
        // With no side strip, a key frame alone is a whole frame.
        if (m_sidePackets == 0) {
            ++m_state.framesWhole;
            m_state.lastFrameStartNs = a.startNs;
        }
    } else {
        ++m_state.sideFramesWhole;
        m_state.sideColours.assign(m_sideBuffer, m_sideBuffer + m_state.sideLeds * 3);
        m_state.lastSideFrameNs = nowNs;
        // A whole frame is a key frame directly followed by its side frame, dated by the key
        // frame's start. A side frame without one counts only as a side frame.
        if (m_keyFrameJustDone) {
            ++m_state.framesWhole;
            m_state.lastFrameStartNs = m_keyFrameStartNs;
        }
        m_keyFrameJustDone = false;
    }
}

} // namespace hidemu
