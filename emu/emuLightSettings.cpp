/*
 * Keeps the lighting state an emulated device has been told to show. feed reads the command byte
 * (data[1]) of each full-size report and updates the key, side or mouse-zone effect, hands
 * custom-colour packets to feedCustomColours to assemble, or returns everything to factory values
 * on a reset. restoreDefaults runs from the constructor and on every reset, and it carries over
 * only the lifetime counters of transfers and resets. The free functions give the default light
 * mode lists per device kind, map list names to LightList values and back, and render
 * LightSettings as text for the control tool.
 */
#include "emu/emuLightSettings.h"

#include <cstdio>
#include <sstream>

namespace hidemu {

namespace {

// Starting effect for the keys, the side and each mouse zone. Fields not set here keep what the
// hidLightModeFields default constructor gives them.
hidLightModeFields factoryLight()
{
    hidLightModeFields f;
    f.type = 2;   // Wave
    f.brightness = 3;
    f.speed = 3;
    f.red = 255;
    f.modeType = 1;
    return f;
}

// Prints one line in the order effect, brightness, speed, colour, background, direction and
// modeType, then "off" when openOrClose is set and "on" otherwise. Colour bytes are masked to
// 0..255 so each prints as two hex digits.
std::string fieldsText(const hidLightModeFields &f)
{
    char b[200];
    std::snprintf(b, sizeof b,
                  "effect %d brightness %d speed %d colour %02x%02x%02x background %02x%02x%02x direction %d "
                  "modeType %d %s",
                  f.type, f.brightness, f.speed, f.red & 0xFF, f.green & 0xFF, f.blue & 0xFF, f.bgRed & 0xFF,
                  f.bgGreen & 0xFF, f.bgBlue & 0xFF, f.direction, f.modeType, f.openOrClose ? "off" : "on");
    return b;
}

} // namespace

void LightSettingsKeeper::restoreDefaults()
{
    // These lifetime counters are saved before the whole struct is replaced and written back
    // after. A reset therefore clears report counts, slots and effects, but not these three.
    const uint64_t transfers = m_settings.customTransfers;
    const uint64_t broken = m_settings.customTransfersBroken;
    const uint64_t resets = m_settings.resets;
    m_settings = LightSettings();
    m_settings.keys = factoryLight();
    m_settings.side = factoryLight();
    for (hidLightModeFields &z : m_settings.mouseZones)
        z = factoryLight();
    m_settings.customTransfers = transfers;
    m_settings.customTransfersBroken = broken;
    m_settings.resets = resets;
    // Any transfer that is half received is dropped here without being counted broken.
    m_pendingSlot = -1;
    m_nextPacket = 0;
    m_pending.clear();
}

void LightSettingsKeeper::feed(const uint8_t *data, size_t length)
{
    // Shorter writes are ignored outright, so data[1] and data[2] always lie inside the buffer.
    if (!data || length < size_t(hidReportData::size))
        return;
    switch (data[1]) {
    case HID_CMD_KEYBOARD_LIGHT:
        m_settings.keys = hidReport::lightModeFields(data);
        ++m_settings.keyReports;
        break;
    case HID_CMD_SIDE_LIGHT:
        m_settings.side = hidReport::lightModeFields(data);
        ++m_settings.sideReports;
        break;
    case HID_CMD_MOUSE_ZONE_LIGHT:
        // The zone byte indexes the three-entry mouseZones. A larger zone is ignored and not
        // counted.
        if (data[2] < 3) {
            m_settings.mouseZones[data[2]] = hidReport::lightModeFields(data);
            ++m_settings.mouseZoneReports;
        }
        break;
    case HID_CMD_CUSTOM_COLOURS:
        feedCustomColours(data);
        break;
    case HID_CMD_RESET:
        // Restore first, then count. restoreDefaults carries resets over, so incrementing
        // afterwards leaves it one higher than before.
        restoreDefaults();
        ++m_settings.resets;
        break;
    default:
        break;
    }
}

// Packets 0..7 of one slot in order make a transfer; anything else breaks
// the transfer in progress, and a packet 0 starts a new one.
void LightSettingsKeeper::feedCustomColours(const uint8_t *report)
{
    hidReport::customColoursPacketInfo info;
    const bool ok = hidReport::parseCustomColoursPacket(report, &info);
    const bool continues = ok && m_pendingSlot == info.slot && info.packet == m_nextPacket;
    // Suppose packet 3 of slot 2 is awaited and a packet 5 arrives. It breaks that transfer here,
    // and because it is not a packet 0 it is counted broken again below, adding two in all.
    if (!continues && m_pendingSlot >= 0) {
        ++m_settings.customTransfersBroken;
        m_pendingSlot = -1;
        m_pending.clear();
    }
    if (!ok)
        return;
    if (!continues) {
        // A packet that neither continues nor starts a transfer is counted and dropped.
        if (info.packet != 0) {
            ++m_settings.customTransfersBroken;
            return;
        }
        m_pendingSlot = info.slot;
        m_nextPacket = 0;
        m_pending.clear();
    }
    // Colours accumulate in arrival order, and byteCount comes from the parsed packet.
    m_pending.insert(m_pending.end(), info.rgb, info.rgb + info.byteCount);
    ++m_nextPacket;
    // Once customColourPackets packets have arrived, the slot's colours are replaced as a whole,
    // overwriting any earlier transfer to the same slot.
    if (m_nextPacket == hidReport::customColourPackets) {
        m_settings.customSlots[m_pendingSlot] = m_pending;
        ++m_settings.customTransfers;
        m_pendingSlot = -1;
        m_pending.clear();
    }
}

hidLightModeList defaultLightModeList(int kind, LightList which)
{
    // Kind 1 gets the ring, scroll and logo lists, and any other kind gets the keys and side
    // lists. A list the kind does not have comes back empty.
    if (kind == 1) {
        switch (which) {
        case LightList::MouseRing:
            return {{0, 1, 2, 3, 4, 5, 6, 7, 8}, 4, 4};
        case LightList::MouseScroll:
        case LightList::MouseLogo:
            return {{0, 1, 2, 3}, 4, 4};
        default:
            return {};
        }
    }
    switch (which) {
    case LightList::Keys:
        return {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100}, 4, 4};
    case LightList::Side:
        return {{0, 1, 2, 3, 4}, 4, 4};
    default:
        return {};
    }
}

namespace {
const char *const kListNames[] = {"keys", "side", "ring", "scroll", "logo"};
}

bool lightListFromName(const std::string &name, LightList *out)
{
    // Index i becomes LightList(i), so the enumeration's values 0..4 must keep the order of
    // kListNames.
    for (int i = 0; i < 5; ++i)
        if (name == kListNames[i]) {
            *out = LightList(i);
            return true;
        }
    return false;
}

const char *lightListName(LightList which)
{
    const int i = int(which);
    // Out-of-range values print as "?" instead of reading past the table.
    return i >= 0 && i < 5 ? kListNames[i] : "?";
}

std::string lightSettingsText(const LightSettings &s, bool colours)
{
    std::ostringstream out;
    out << "keys: " << fieldsText(s.keys) << " (" << s.keyReports << " reports)\n"
        << "side: " << fieldsText(s.side) << " (" << s.sideReports << " reports)\n";
    // Zones are listed only once a zone report has come, so a device that never got one leaves
    // them out.
    if (s.mouseZoneReports)
        for (int z = 0; z < 3; ++z)
            out << "mouse zone " << z << ": " << fieldsText(s.mouseZones[z]) << "\n";
    out << "custom transfers: whole " << s.customTransfers << ", broken " << s.customTransfersBroken
        << "; resets " << s.resets << "\n";
    for (const auto &slot : s.customSlots) {
        int lit = 0;
        // A lit position is an RGB triple with any nonzero byte. A trailing one or two bytes are
        // ignored.
        for (size_t i = 0; i + 2 < slot.second.size(); i += 3)
            lit += (slot.second[i] | slot.second[i + 1] | slot.second[i + 2]) ? 1 : 0;
        char b[48];
        std::snprintf(b, sizeof b, "slot %d: %d lit positions", slot.first, lit);
        out << b << "\n";
        if (colours) {
            for (size_t i = 0; i + 2 < slot.second.size(); i += 3) {
                std::snprintf(b, sizeof b, "%02x%02x%02x", slot.second[i], slot.second[i + 1], slot.second[i + 2]);
                // Colours run 22 to a row. Positions 0, 22, 44… start with two spaces and the
                // others with one, while positions 21, 43… end the row; position 22, for example,
                // prints two spaces and then its hex.
                out << ((i / 3) % 22 ? " " : "  ") << b << ((i / 3) % 22 == 21 ? "\n" : "");
            }
        }
    }
    return out.str();
}

} // namespace hidemu
