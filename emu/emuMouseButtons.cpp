/*
 * Keeps the button assignments an emulated mouse receives through its button command. feed checks
 * each report, assigns single-report functions at once, and assembles macros chunk by chunk in
 * m_pending until a closing report checks their length. assign decodes the finished image with the
 * hidReport helpers and stores it in the slot. The text functions turn the result into the control
 * tool's lines, naming slot bytes and button bits.
 */
#include "emu/emuMouseButtons.h"

#include <cstdio>
#include <sstream>

namespace hidemu {

namespace {

std::string byteText(int b)
{
    char t[8];
    std::snprintf(t, sizeof t, "%02x", b & 0xFF);
    return t;
}

// These are slot bytes as the reports number them; 0xFF is the left button.
const char *slotName(int slot)
{
    switch (slot) {
    case 0xFF: return "left";
    case 1: return "right";
    case 0: return "middle";
    case 2: return "forward";
    case 3: return "backward";
    case 4: return "dpi";
    default: return "?";
    }
}

// Bits set in the mask are joined with "+" in table order, so the left and right bits give
// "left+right". A mask with none of these bits gives "none".
std::string maskText(uint8_t mask)
{
    static const struct { uint8_t bit; const char *name; } names[] = {
        {MOUSE_BUTTON_LEFT, "left"},         {MOUSE_BUTTON_RIGHT, "right"},     {MOUSE_BUTTON_MIDDLE, "middle"},
        {MOUSE_BUTTON_BACKWARD, "backward"}, {MOUSE_BUTTON_FORWARD, "forward"}, {MOUSE_BUTTON_DPI, "dpi"}};
    std::string out;
    for (const auto &n : names)
        if (mask & n.bit)
            out += std::string(out.empty() ? "" : "+") + n.name;
    return out.empty() ? "none" : out;
}

} // namespace

void MouseButtonKeeper::feed(const uint8_t *data, size_t length)
{
    if (!data || length < size_t(hidReportData::size) || data[1] != HID_CMD_MOUSE_BUTTONS)
        return;
    // Every report with this command is counted, including those that then fail to parse.
    ++m_state.reports;
    hidReport::mouseButtonReportInfo r;
    if (!hidReport::parseMouseButtonReport(data, &r)) {
        ++m_state.badReports;
        return;
    }
    const int slot = r.slot;
    auto pending = m_pending.find(slot);
    if (r.closing) {
        if (pending == m_pending.end()) {
            ++m_state.macrosBroken;
            return;
        }
        std::vector<uint8_t> image = std::move(pending->second);
        m_pending.erase(pending);
        // Byte 3 of the image gives the length that follows mouseButtonImageDataOffset. If it is
        // 12, for example, the assembled image must be exactly that offset plus 12 bytes;
        // otherwise the macro is broken and the slot keeps its old function.
        const size_t whole = size_t(hidReport::mouseButtonImageDataOffset) + (image.size() > 3 ? image[3] : 0);
        if (image.size() != whole) {
            ++m_state.macrosBroken;
            return;
        }
        assign(slot, std::move(image));
        return;
    }
    std::vector<uint8_t> bytes(r.bytes, r.bytes + r.length);
    // A chunk at offset 0 that starts with MOUSE_FUNCTION_MACRO opens a macro. It stays pending,
    // and the slot changes only on the closing report.
    if (r.offset == 0 && !bytes.empty() && bytes[0] == MOUSE_FUNCTION_MACRO) {
        // The first chunk of a macro; one that was still open is broken off.
        if (pending != m_pending.end())
            ++m_state.macrosBroken;
        m_pending[slot] = std::move(bytes);
        return;
    }
    // Any other offset-0 report is a complete function. It is assigned at once, and any open macro
    // of that slot is dropped as broken.
    if (r.offset == 0) {
        if (pending != m_pending.end()) {
            ++m_state.macrosBroken;
            m_pending.erase(pending);
        }
        assign(slot, std::move(bytes));
        return;
    }
    // A later chunk must start exactly where the received bytes end. A gap, an overlap or a chunk
    // with no open macro discards the macro.
    if (pending == m_pending.end() || size_t(r.offset) != pending->second.size()) {
        ++m_state.macrosBroken;
        if (pending != m_pending.end())
            m_pending.erase(pending);
        return;
    }
    pending->second.insert(pending->second.end(), bytes.begin(), bytes.end());
}

void MouseButtonKeeper::assign(int slot, std::vector<uint8_t> image)
{
    // Indexing creates the slot's entry on its first assignment.
    MouseButtonSlot &s = m_state.bySlot[slot];
    s.function = hidReport::decodeMouseButtonImage(image.data(), int(image.size()));
    s.image = std::move(image);
    ++s.assignments;
}

std::string mouseButtonFunctionText(const hidReport::mouseButtonFunction &f)
{
    using F = hidReport::mouseButtonFunction;
    std::ostringstream out;
    switch (f.kind) {
    case F::Disabled: out << "disabled"; break;
    case F::Buttons: out << "buttons " << byteText(f.code) << " " << maskText(f.code); break;
    // Wheel codes 0x01 and 0xFF read as up and down; other codes show as hex.
    case F::Wheel: out << "wheel " << (f.code == 0x01 ? "up" : f.code == 0xFF ? "down" : byteText(f.code)); break;
    case F::Key: out << "key " << byteText(f.code); break;
    case F::Multimedia: out << "multimedia " << byteText(f.code); break;
    case F::Combination:
        out << "combination";
        for (uint8_t k : f.keys)
            out << " " << byteText(k);
        break;
    case F::Macro:
        out << "macro mode " << f.playMode << " repeat " << f.repeat << " events " << f.events.size();
        for (size_t i = 0; i < f.events.size(); ++i) {
            const F::event &e = f.events[i];
            out << (i == 0 ? ": " : ", ") << (e.mouse ? "mouse " : "key ") << byteText(e.code)
                << (e.down ? " down " : " up ") << e.delayMs << "ms";
        }
        break;
    case F::Unknown: out << "unknown function " << byteText(f.code); break;
    }
    return out.str();
}

std::string mouseButtonsText(const MouseButtonState &s)
{
    std::ostringstream out;
    for (const auto &e : s.bySlot) {
        out << "slot " << byteText(e.first) << " " << slotName(e.first) << ": "
            << mouseButtonFunctionText(e.second.function) << " (set " << e.second.assignments << "x)\n";
    }
    // A summary line of counters follows the slots.
    out << "reports " << s.reports << " macros broken " << s.macrosBroken << " bad " << s.badReports << "\n";
    return out.str();
}

} // namespace hidemu
