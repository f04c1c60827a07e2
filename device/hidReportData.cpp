/*
 * Builds and parses the fixed-size HID reports exchanged with a keyboard and mouse. Each builder
 * starts from hidReportData(command), which puts the report ID in byte 0 and the command in byte
 * 1. Most then use a common layout: a selector such as slot, target, zone or layer in byte 2, an
 * index in bytes 3–4, a payload length in byte 5 and the payload from byte 6 or payloadOffset.
 * Many builders have a matching reader (putList and lightModeList, sentBuildDate and buildDate,
 * bootloaderBlock and parseBootloaderBlock, dpiTable and parseDpiTable, mouseZoneLight and
 * parseMouseZoneLight), so a byte position changed on one side must change on the other.
 * Multi-report transfers split a buffer into packets whose index and length bytes let the receiver
 * check each piece, and the functions share no state beyond constant tables.
 */
#include "device/hidReportData.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Only bytes 0 and 1 are set here; every builder below writes its own bytes on top of what this
// leaves.
hidReportData::hidReportData(uint8_t command)
{
    data[0] = hidReport::reportId;
    data[1] = command;
}

// Wraps received bytes as a report. At most size bytes are copied, so a longer buffer is cut off.
// A null pointer or a length of zero or less returns the default-constructed report unchanged.
hidReportData hidReportData::fromBytes(const uint8_t *bytes, int length)
{
    hidReportData r;
    if (bytes && length > 0)
        std::memcpy(r.data, bytes, static_cast<size_t>(length < size ? length : size));
    return r;
}

namespace hidReport {

// The match is a plain, case-sensitive substring test, so any path containing "col06" counts,
// wherever it appears.
bool pathUsesReportId6(const std::string &path)
{
    return path.find("col06") != std::string::npos;
}

// Byte 5 is the one-byte payload length, and byte 6 carries the mode flag: 0 when appMode is true,
// 1 when it is false.
hidReportData handshake(bool appMode)
{
    hidReportData r(HID_CMD_HANDSHAKE);
    r[5] = 1;
    r[6] = appMode ? 0 : 1;
    return r;
}

hidReportData inquiry(uint8_t command)
{
    return hidReportData(command);
}

// Only the report ID changes for a col06 path; the command and the other bytes are the same as for
// any other path.
hidReportData identityInquiry(const std::string &path)
{
    hidReportData r(HID_CMD_IDENTITY);
    if (pathUsesReportId6(path))
        r[0] = reportIdCol06;
    return r;
}

// keys must point to at least 8 bytes, which are copied to bytes 6–13.
hidReportData keyReport(const uint8_t keys[8])
{
    hidReportData r(HID_CMD_KEY_REPORT);
    r[5] = 9;
    std::memcpy(r.data + 6, keys, 8);
    return r;
}

// received must be a full report. Its 13 bytes starting at offset 6 are echoed back at the same
// offset.
hidReportData fullKeyEcho(const uint8_t *received)
{
    hidReportData r(HID_CMD_FULL_KEY);
    r[5] = 0x15;
    std::memcpy(r.data + 6, received + 6, 13);
    return r;
}

hidReportData multimediaReport(const uint8_t bytes[3])
{
    hidReportData r(HID_CMD_MULTIMEDIA);
    r[5] = 3;
    std::memcpy(r.data + 6, bytes, 3);
    return r;
}

// The length of 6 spans bytes 6–11, with buttons at the start and the wheel at the end. Bytes 7–10
// keep whatever the constructor left; mouseState below uses the same layout under another command.
hidReportData mouseReport(uint8_t buttons, uint8_t wheel)
{
    hidReportData r(HID_CMD_MOUSE_REPORT);
    r[5] = 6;
    r[6] = buttons;
    r[11] = wheel;
    return r;
}

// A string longer than serialNumberLength is cut to that length. A shorter one fills only its own
// length, yet byte 5 still claims the full length.
hidReportData writeSerialNumber(const std::string &bytes)
{
    hidReportData r(HID_CMD_WRITE_SERIAL_NUMBER);
    r[5] = serialNumberLength;
    const size_t n = bytes.size() < size_t(serialNumberLength) ? bytes.size() : size_t(serialNumberLength);
    std::memcpy(r.data + 6, bytes.data(), n);
    return r;
}

// Writes the twelve fields in a fixed order from payloadOffset, which lightModeFields reads back
// in the same order. Only the low byte of each int is kept, so 300 is sent as 44.
static void putLightModeFields(hidReportData &r, const hidLightModeFields &f)
{
    const int values[12] = {f.type,   f.brightness, f.speed,   f.red,       f.green,    f.blue,
                            f.bgRed,  f.bgGreen,    f.bgBlue,  f.direction, f.modeType, f.openOrClose};
    for (int i = 0; i < 12; ++i)
        r[payloadOffset + i] = static_cast<uint8_t>(values[i] & 0xFF);
}

// f is taken by value so the modeType override stays local to this call. A type of 0 always sends
// modeType 0, whatever the caller set.
static hidReportData panelLightMode(uint8_t command, uint8_t length, hidLightModeFields f)
{
    hidReportData r(command);
    r[5] = length;
    if (f.type == 0)
        f.modeType = 0;
    putLightModeFields(r, f);
    return r;
}

hidReportData keyboardLightMode(const hidLightModeFields &f)
{
    return panelLightMode(HID_CMD_KEYBOARD_LIGHT, lightModeLength, f);
}

hidReportData sideLightMode(const hidLightModeFields &f)
{
    return panelLightMode(HID_CMD_SIDE_LIGHT, sideLightModeLength, f);
}

// Unlike panelLightMode, this keeps the caller's modeType even when type is 0. Only openOrClose is
// replaced by the argument.
hidReportData lightSwitch(bool mouse, const hidLightModeFields &f, int openOrClose)
{
    hidReportData r(mouse ? HID_CMD_MOUSE_ZONE_LIGHT : HID_CMD_KEYBOARD_LIGHT);
    r[5] = lightModeLength;
    hidLightModeFields sent = f;
    sent.openOrClose = openOrClose;
    putLightModeFields(r, sent);
    return r;
}

// Byte 2 holds the slot and byte 4 the packet index. The byte count is clamped to
// 0..customColourCellsPerPacket*3, and a null rgb or a negative count sends an empty packet whose
// byte 5 is 0.
hidReportData customColoursPacket(int slot, int packet, const uint8_t *rgb, int byteCount)
{
    hidReportData r(HID_CMD_CUSTOM_COLOURS);
    r[2] = static_cast<uint8_t>(slot & 0xFF);
    r[4] = static_cast<uint8_t>(packet & 0xFF);
    const int maxBytes = customColourCellsPerPacket * 3;
    const int n = !rgb || byteCount < 0 ? 0 : (byteCount > maxBytes ? maxBytes : byteCount);
    r[5] = static_cast<uint8_t>(n);
    if (n > 0)
        std::memcpy(r.data + payloadOffset, rgb, static_cast<size_t>(n));
    return r;
}

// Packet p starts at cell p*customColourCellsPerPacket. Each packet is full except the last, which
// takes the remaining cells. With, say, 100 cells at 30 per packet, packet 3 carries 10 cells,
// which is 30 bytes. A null rgb yields packets that carry no colour bytes.
std::array<hidReportData, customColourPackets> customColourTransfer(int slot, const uint8_t *rgb)
{
    std::array<hidReportData, customColourPackets> out;
    for (int p = 0; p < customColourPackets; ++p) {
        const int first = p * customColourCellsPerPacket;
        // If a packet starts past the last cell, cells goes negative, and customColoursPacket
        // turns that into an empty packet.
        const int cells = std::min(customColourCellsPerPacket, customColourCells - first);
        out[size_t(p)] = customColoursPacket(slot, p, rgb ? rgb + first * 3 : nullptr, cells * 3);
    }
    return out;
}

hidReportData resetProfile()
{
    hidReportData r(HID_CMD_RESET);
    r[5] = 1;
    r[6] = 1;
    return r;
}

// Reads from payloadOffset up to the first zero byte or the end of the report, whichever comes
// first. A report without a zero byte therefore yields every remaining payload byte.
std::string text(const uint8_t *report)
{
    std::string out;
    for (int i = payloadOffset; i < hidReportData::size && report[i] != 0; ++i)
        out.push_back(static_cast<char>(report[i]));
    return out;
}

static bool isMarker(uint8_t b)
{
    return b == listMarkerA || b == listMarkerB;
}

// Collects mode bytes until one of the two marker bytes appears, then skips any run of markers.
// The next two bytes are the speed and brightness maxima. For example, bytes 1,2,3,marker,10,5
// give modes {1,2,3}, speedMax 10 and brightnessMax 5, and *next points just past the 5.
hidLightModeList lightModeList(const uint8_t *report, int start, int *next)
{
    hidLightModeList list;
    const int end = hidReportData::size;
    // A negative start is treated as already at the end, which yields an empty list.
    int i = start < 0 ? end : start;
    for (; i < end && !isMarker(report[i]); ++i)
        list.modes.push_back(report[i]);
    // When no marker is found before the end, only the modes are returned. The maxima keep their
    // defaults, and *next is set to the end.
    if (i >= end) {
        if (next)
            *next = end;
        return list;
    }
    while (i < end && isMarker(report[i]))
        ++i;
    // A marker at the very end leaves the maxima as 0 rather than reading past the report.
    list.speedMax = i < end ? report[i] : 0;
    list.brightnessMax = i + 1 < end ? report[i + 1] : 0;
    if (next)
        *next = i + 2 < end ? i + 2 : end;
    return list;
}

// The three lists sit back to back. Each call moves pos past the previous list's two maxima, which
// is the layout mouseLightModeListsReply writes. Lists after the end of the report stay
// default-constructed.
std::array<hidLightModeList, 3> mouseLightModeLists(const uint8_t *report)
{
    std::array<hidLightModeList, 3> lists;
    int pos = payloadOffset;
    for (auto &group : lists) {
        if (pos >= hidReportData::size)
            break;
        group = lightModeList(report, pos, &pos);
    }
    return lists;
}

std::string serialNumber(const uint8_t *report)
{
    std::string out;
    // Reads at most serialNumberLength bytes from byte 6 and stops early at a zero byte.
    for (int i = 6; i < 6 + serialNumberLength && report[i] != 0; ++i)
        out.push_back(static_cast<char>(report[i]));
    return out;
}

// Accepts only a string of exactly serialNumberLength printable non-space ASCII characters with no
// character from the reserved set below.
bool serialNumberPresent(const std::string &sn)
{
    if (sn.size() != size_t(serialNumberLength))
        return false;
    for (unsigned char c : sn) {
        // This range check must run before strchr. strchr also matches the terminating zero of its
        // set, so a zero byte would otherwise be found as if it were reserved.
        if (c < 0x21 || c > 0x7E)
            return false;
        if (std::strchr("/\\:*?\"<>|", c))
            return false;
    }
    return true;
}

// Reads the layout written by handshakeReply. *changes reports whether byte 5 is non-zero, and the
// result is true only when it is and byte 6 is exactly 1.
bool handshakeReplyFilter(const uint8_t *report, bool *changes)
{
    const bool says = report[5] != 0;
    if (changes)
        *changes = says;
    return says && report[6] == 1;
}

// Splits on commas into the four unnamed fields, the model name and the firmware version, in that
// order. With fewer parts the later slots stay empty. With more, everything after the sixth comma
// is dropped. For example, "a,b,c,d,M,1" gives modelName "M" and firmwareVersion "1".
hidIdentityFields identityFields(const std::string &text)
{
    hidIdentityFields f;
    std::string *slots[6] = {&f.field[0], &f.field[1], &f.field[2], &f.field[3], &f.modelName, &f.firmwareVersion};
    size_t from = 0;
    for (int k = 0; k < 6; ++k) {
        const size_t comma = text.find(',', from);
        *slots[k] = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    return f;
}

static const char *const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The comparison is exact and case-sensitive, and any unrecognised name falls back to 1.
int monthNumber(const std::string &name)
{
    for (int m = 0; m < 12; ++m)
        if (name == kMonths[m])
            return m + 1;
    return 1;
}

// Reverses sentBuildDate. From "Mmm dd yyyy,hh:mm:ss" it takes the time after the last comma, the
// year as the four characters before that comma, the day from positions 4–5 with its padding space
// removed, and the month from the first three letters, giving "yyyy/m/d hh:mm:ss" with an unpadded
// month.
std::string buildDate(const std::string &sent)
{
    const size_t comma = sent.rfind(',');
    // Without a comma the time is empty and the year is taken from the end of the whole string.
    const std::string time = comma == std::string::npos ? std::string() : sent.substr(comma + 1);
    const std::string head = comma == std::string::npos ? sent : sent.substr(0, comma);
    const std::string year = head.size() >= 4 ? head.substr(head.size() - 4) : head;
    std::string day;
    if (sent.size() > 4)
        for (char c : sent.substr(4, 2))
            if (c != ' ')
                day.push_back(c);
    const int month = monthNumber(sent.substr(0, 3));
    return year + "/" + std::to_string(month) + "/" + day + " " + time;
}

// Mirrors handshakeReplyFilter: byte 5 is set to 1 so the reply counts as a change, and byte 6 is
// 1 only when the filter is on.
hidReportData handshakeReply(bool winKeyFilter)
{
    hidReportData r(HID_CMD_HANDSHAKE);
    r[5] = 1;
    r[6] = winKeyFilter ? 1 : 0;
    return r;
}

// Writes the layout lightModeList reads: the mode bytes, then listMarkerA, speedMax and
// brightnessMax. Each write is bounds-checked, so a list that does not fit is cut off silently.
// The returned position is where the next list must start.
static int putList(hidReportData &r, int pos, const hidLightModeList &list)
{
    for (int m : list.modes) {
        if (pos >= hidReportData::size)
            return pos;
        r[pos++] = static_cast<uint8_t>(m);
    }
    if (pos < hidReportData::size)
        r[pos++] = listMarkerA;
    if (pos < hidReportData::size)
        r[pos++] = static_cast<uint8_t>(list.speedMax);
    if (pos < hidReportData::size)
        r[pos++] = static_cast<uint8_t>(list.brightnessMax);
    return pos;
}

hidReportData lightModeListReply(uint8_t command, const hidLightModeList &list)
{
    hidReportData r(command);
    putList(r, payloadOffset, list);
    return r;
}

// Packs the three lists back to back, which lets mouseLightModeLists walk them in order from
// payloadOffset.
hidReportData mouseLightModeListsReply(const std::array<hidLightModeList, 3> &lists)
{
    hidReportData r(HID_CMD_MOUSE_LIGHT_MODE_LISTS);
    int pos = payloadOffset;
    for (const auto &l : lists)
        pos = putList(r, pos, l);
    return r;
}

hidReportData serialNumberReply(const std::string &sn)
{
    hidReportData r(HID_CMD_SERIAL_NUMBER);
    r[5] = serialNumberLength;
    std::memcpy(r.data + 6, sn.data(), sn.size() < size_t(serialNumberLength) ? sn.size() : size_t(serialNumberLength));
    return r;
}

// The text is cut to maxTextLength bytes, and byte 5 holds the count actually copied.
hidReportData textReply(uint8_t command, const std::string &text)
{
    hidReportData r(command);
    const size_t n = text.size() < size_t(maxTextLength) ? text.size() : size_t(maxTextLength);
    r[5] = static_cast<uint8_t>(n);
    std::memcpy(r.data + 6, text.data(), n);
    return r;
}

hidReportData acknowledgement(uint8_t command)
{
    return hidReportData(command);
}

// The modifiers go in byte 6 and byte 7 is left alone. At most six usages are placed in bytes
// 8–13, and any further usages are ignored.
hidReportData rawKeyState(uint8_t modifiers, const std::vector<uint8_t> &usages)
{
    hidReportData r(HID_CMD_KEY_REPORT);
    r[5] = 8;
    r[6] = modifiers;
    for (size_t i = 0; i < usages.size() && i < 6; ++i)
        r[8 + int(i)] = usages[i];
    return r;
}

hidReportData multimediaState(uint8_t media, uint8_t browser, uint8_t tools)
{
    hidReportData r(HID_CMD_MULTIMEDIA);
    r[5] = 3;
    r[6] = media;
    r[7] = browser;
    r[8] = tools;
    return r;
}

hidReportData mouseState(uint8_t buttons, uint8_t wheel)
{
    hidReportData r(HID_CMD_MOUSE_STATE);
    r[5] = 6;
    r[6] = buttons;
    r[11] = wheel;
    return r;
}

// Produces the format buildDate parses. A month outside 1–12 is written as "Jan". %2d pads a
// one-digit day with a space, which buildDate strips. snprintf truncates anything beyond the
// 40-byte buffer.
std::string sentBuildDate(int year, int month, int day, int hour, int minute, int second)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s %2d %04d,%02d:%02d:%02d",
                  kMonths[(month >= 1 && month <= 12) ? month - 1 : 0], day, year, hour, minute, second);
    return buf;
}


// ---- colour stream and light synchronisation ---------------------------------

int streamSideLedCount(const std::string &model)
{
    // One entry of the table below that maps a model name to its side strip's LED count.
    struct Entry
    {
        const char *model;
        int leds;
    };
    // Model names must match exactly. Every other model falls back to 33 side LEDs.
    static const Entry kLongStrips[] = {
        {"KBD78", 49}, {"KBD96", 45}, {"KBD95", 45}, {"KBD04", 41},
        {"KBD74", 50}, {"KBD79", 50}, {"KBD81", 50},
    };
    for (const Entry &e : kLongStrips)
        if (model == e.model)
            return e.leds;
    return 33;
}

// Clamps to streamMaxSideLeds, then rounds up to whole packets. At 18 LEDs per packet, 49 LEDs
// give (49+17)/18 = 3 packets. Zero or negative counts need no packets.
int streamSidePacketCount(int sideLeds)
{
    if (sideLeds <= 0)
        return 0;
    if (sideLeds > streamMaxSideLeds)
        sideLeds = streamMaxSideLeds;
    return (sideLeds + streamLedsPerPacket - 1) / streamLedsPerPacket;
}

// A frame's report count is the key packets plus the side packets for the model's strip length.
// keyboardColourFrame produces that many reports when side colours are given.
int streamFrameReportCount(const std::string &model)
{
    return streamKeyPackets + streamSidePacketCount(streamSideLedCount(model));
}

// Byte 2 holds the target and byte 4 the packet index. The byte count is clamped to
// 0..streamLedsPerPacket*3. Byte 5 gets the clamped count even when rgb is null, in which case no
// colour bytes are copied.
hidReportData colourStreamPacket(colourStreamTarget target, int packetIndex, const uint8_t *rgb, int byteCount)
{
    hidReportData r(HID_CMD_COLOUR_STREAM);
    const int n = std::max(0, std::min(byteCount, streamLedsPerPacket * 3));
    r[2] = static_cast<uint8_t>(target);
    r[4] = static_cast<uint8_t>(packetIndex);
    r[5] = static_cast<uint8_t>(n);
    if (rgb && n > 0)
        std::memcpy(r.data + payloadOffset, rgb, size_t(n));
    return r;
}

// Packets of `leds` LEDs from `rgb`: full packets of 18, then the rest.
static void appendPackets(colourStreamTarget target, const uint8_t *rgb, int leds, colourStreamFrame *out)
{
    // Each packet appends one report at out->count, so out->reports must have room for every
    // packet this loop emits.
    for (int first = 0, index = 0; first < leds; first += streamLedsPerPacket, ++index) {
        const int n = std::min(streamLedsPerPacket, leds - first);
        out->reports[out->count++] = colourStreamPacket(target, index, rgb + first * 3, n * 3);
    }
}

// The key packets are always emitted. Side packets follow only when sideRgb is non-null, with
// sideLeds clamped to 0..streamMaxSideLeds, and count is reset first so earlier frames do not
// accumulate.
void keyboardColourFrame(const uint8_t *keyRgb, const uint8_t *sideRgb, int sideLeds, colourStreamFrame *out)
{
    out->count = 0;
    appendPackets(colourStreamTarget::keys, keyRgb, streamKeyCells, out);
    if (sideRgb)
        appendPackets(colourStreamTarget::side, sideRgb, std::max(0, std::min(sideLeds, streamMaxSideLeds)), out);
}

// rgb must hold exactly mouseStreamLeds*3 bytes, all sent in one report.
hidReportData mouseColourStream(const uint8_t rgb[mouseStreamLeds * 3])
{
    hidReportData r(HID_CMD_MOUSE_COLOUR_STREAM);
    r[5] = mouseStreamLeds * 3;
    std::memcpy(r.data + payloadOffset, rgb, mouseStreamLeds * 3);
    return r;
}

hidReportData lightSync(bool on)
{
    hidReportData r(HID_CMD_LIGHT_SYNC);
    r[5] = 1;
    r[6] = on ? 1 : 0;
    return r;
}

// Accepts only a colour-stream report whose target byte is 0 or 1 and whose length fits one
// packet; out must be non-null. The byte count is not compared with what the packet index implies;
// streamPacketBytes gives that expected size.
bool parseColourStreamPacket(const uint8_t *report, colourStreamPacketInfo *out)
{
    if (!report || report[1] != HID_CMD_COLOUR_STREAM || report[2] > 1 || report[5] > streamLedsPerPacket * 3)
        return false;
    out->target = static_cast<colourStreamTarget>(report[2]);
    out->packetIndex = report[4];
    out->byteCount = report[5];
    out->rgb = report + payloadOffset;
    return true;
}

// Gives the byte count a packet should carry, as appendPackets lays packets out. For a 49-LED side
// strip at 18 per packet, packet 2 starts at LED 36 and carries min(18, 13)*3 = 39 bytes. A
// negative index or one past the end gives 0.
int streamPacketBytes(colourStreamTarget target, int packetIndex, int sideLeds)
{
    const int leds = target == colourStreamTarget::keys ? streamKeyCells
                                                        : std::max(0, std::min(sideLeds, streamMaxSideLeds));
    const int first = packetIndex * streamLedsPerPacket;
    if (packetIndex < 0 || first >= leds)
        return 0;
    return std::min(streamLedsPerPacket, leds - first) * 3;
}

// Reads byte 6 as written by lightSync. A null report counts as off.
bool lightSyncOn(const uint8_t *report)
{
    return report && report[6] != 0;
}

// Reverses putLightModeFields, reading the same twelve bytes in the same order. A null report
// gives default fields.
hidLightModeFields lightModeFields(const uint8_t *report)
{
    hidLightModeFields f;
    if (!report)
        return f;
    const uint8_t *v = report + payloadOffset;
    f.type = v[0];
    f.brightness = v[1];
    f.speed = v[2];
    f.red = v[3];
    f.green = v[4];
    f.blue = v[5];
    f.bgRed = v[6];
    f.bgGreen = v[7];
    f.bgBlue = v[8];
    f.direction = v[9];
    f.modeType = v[10];
    f.openOrClose = v[11];
    return f;
}

// Accepts a packet only when its byte count equals what customColourTransfer sends for that index,
// so a short final packet is checked exactly. out may be null when only validation is wanted.
bool parseCustomColoursPacket(const uint8_t *report, customColoursPacketInfo *out)
{
    if (!report || report[1] != HID_CMD_CUSTOM_COLOURS)
        return false;
    const int packet = report[4];
    if (packet >= customColourPackets)
        return false;
    const int first = packet * customColourCellsPerPacket;
    const int expected = std::min(customColourCellsPerPacket, customColourCells - first) * 3;
    if (report[5] != expected)
        return false;
    if (out) {
        out->slot = report[2];
        out->packet = packet;
        out->byteCount = expected;
        out->rgb = report + payloadOffset;
    }
    return true;
}

hidReportData enterBootloader()
{
    return hidReportData(HID_CMD_ENTER_BOOTLOADER);
}

// Bytes 3–4 carry the block index high byte first. Each data byte is sent inverted, then the two
// pad bytes follow uninverted. Byte 5 counts the data plus those two pads, and count is clamped to
// 0..bootloaderBlockBytes, so bytes must hold at least that many bytes.
hidReportData bootloaderBlock(int index, const uint8_t *bytes, int count, uint8_t padA, uint8_t padB)
{
    hidReportData r(HID_CMD_BOOTLOADER_BLOCK);
    count = std::max(0, std::min(count, bootloaderBlockBytes));
    r[3] = uint8_t((index >> 8) & 0xFF);
    r[4] = uint8_t(index & 0xFF);
    r[5] = uint8_t(count + 2);
    for (int i = 0; i < count; ++i)
        r[payloadOffset + i] = uint8_t(~bytes[i]);
    r[payloadOffset + count] = padA;
    r[payloadOffset + count + 1] = padB;
    return r;
}

// An index of 0xFF,0xFF in bytes 3–4 marks the end of the image. No length or data is written.
hidReportData bootloaderEndMarker()
{
    hidReportData r(HID_CMD_BOOTLOADER_BLOCK);
    r[3] = 0xFF;
    r[4] = 0xFF;
    return r;
}

// Rounds up, so an image one byte over a whole number of blocks needs one more block. A size of
// zero or less needs none.
int bootloaderBlockCount(int imageSize)
{
    return imageSize <= 0 ? 0 : (imageSize + bootloaderBlockBytes - 1) / bootloaderBlockBytes;
}

// Rejects reports shorter than a full report. out must be non-null and is reset before it is
// filled. The end marker returns before the length is checked, and other blocks must carry at
// least one data byte. The bytes are inverted back, and the two pad bytes are not copied out.
bool parseBootloaderBlock(const uint8_t *report, int length, bootloaderBlockInfo *out)
{
    if (!report || length < hidReportData::size || report[1] != HID_CMD_BOOTLOADER_BLOCK)
        return false;
    *out = bootloaderBlockInfo();
    out->index = report[3] * 256 + report[4];
    if (out->index == bootloaderEndIndex) {
        out->endMarker = true;
        return true;
    }
    const int length5 = report[5];
    if (length5 < 3 || length5 > bootloaderBlockBytes + 2)
        return false;
    out->count = length5 - 2;
    for (int i = 0; i < out->count; ++i)
        out->bytes[i] = uint8_t(~report[payloadOffset + i]);
    return true;
}

// The status goes in byte 2, with no payload and no length.
hidReportData bootloaderReply(uint8_t status)
{
    hidReportData r(HID_CMD_BOOTLOADER_BLOCK);
    r[2] = status;
    return r;
}

} // namespace hidReport

// ---- mouse buttons and their assignment (0x47) --------------------------------

namespace hidReport {

// Indices 2 and 6 share slot 2, and 3 and 7 share slot 3. Index 0 and any index outside 0–7 give
// 0xFF.
uint8_t mouseButtonSlot(int buttonIndex)
{
    static const uint8_t slots[8] = {0xFF, 4, 2, 3, 1, 0, 2, 3};
    return buttonIndex >= 0 && buttonIndex < 8 ? slots[buttonIndex] : 0xFF;
}

// Like the slot table, indices 2 and 6 give the same mask, as do 3 and 7. Out-of-range indices
// give 0.
uint8_t mouseButtonOwnMask(int buttonIndex)
{
    static const uint8_t masks[8] = {MOUSE_BUTTON_LEFT,     MOUSE_BUTTON_DPI,
                                     MOUSE_BUTTON_FORWARD,  MOUSE_BUTTON_BACKWARD,
                                     MOUSE_BUTTON_RIGHT,    MOUSE_BUTTON_MIDDLE,
                                     MOUSE_BUTTON_FORWARD,  MOUSE_BUTTON_BACKWARD};
    return buttonIndex >= 0 && buttonIndex < 8 ? masks[buttonIndex] : 0;
}

// Function numbers 0–12 index this table, and anything else gives 0.
uint8_t multimediaDeviceCode(int function)
{
    static const uint8_t codes[13] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x30, 0x32, 0x34, 0x23, 0x20};
    return function >= 0 && function < 13 ? codes[function] : 0;
}

// Functions 3 and 4 are wheel steps coded 0x01 and 0xFF, which are +1 and −1 read as a signed
// byte. The other known functions map to button masks, and any other number leaves c
// default-constructed.
hidMouseFunctionCode mouseFunctionCode(int function)
{
    hidMouseFunctionCode c;
    switch (function) {
    case 0: c.code = MOUSE_BUTTON_LEFT; break;
    case 1: c.code = MOUSE_BUTTON_MIDDLE; break;
    case 2: c.code = MOUSE_BUTTON_RIGHT; break;
    case 3: c.wheel = true; c.code = 0x01; break;
    case 4: c.wheel = true; c.code = 0xFF; break;
    case 5: c.code = MOUSE_BUTTON_FORWARD; break;
    case 6: c.code = MOUSE_BUTTON_BACKWARD; break;
    default: break;   // 7 sniper and unknown functions: no button
    }
    return c;
}

// Keeps at most two modifiers, the lowest and highest set bits of the mask, as keyboard modifier
// usages 0xE0 plus the bit number. Mask 0x05 gives first 0xE0 and second 0xE2. Mask 0x07 gives the
// same, dropping bit 1. Mask 0x02 gives first 0xE1 and second 0, and mask 0 gives both 0.
hidCombinationKeys combinationKeys(int modifierMask, int usage)
{
    hidCombinationKeys k;
    const int mask = modifierMask & 0xFF;
    int lowest = -1;
    for (int bit = 0; bit < 8 && lowest < 0; ++bit)
        if (mask & (1 << bit))
            lowest = bit;
    int highest = -1;
    for (int bit = 7; bit > lowest && highest < 0; --bit)
        if (mask & (1 << bit))
            highest = bit;
    k.first = lowest < 0 ? 0 : uint8_t(0xE0 + lowest);
    k.second = highest < 0 ? 0 : uint8_t(0xE0 + highest);
    k.usage = uint8_t(usage);
    return k;
}

// Each pair of codes maps to the same button, since whether the button goes down or up is carried
// by the event's down flag instead.
uint8_t macroMouseCode(int code)
{
    switch (code) {
    case 513: case 514: return MOUSE_BUTTON_LEFT;
    case 516: case 517: return MOUSE_BUTTON_RIGHT;
    case 519: case 520: return MOUSE_BUTTON_MIDDLE;
    case 523: return MOUSE_BUTTON_BACKWARD;
    case 524: return MOUSE_BUTTON_FORWARD;
    default: return 0;   // 522 (the wheel) and unknown codes: no button
    }
}

// Packs one event into four bytes: the key or button code, a flag byte with 0x10 for down and 0x01
// for a mouse event, and the delay clamped to 0..macroEventMaxDelayMs and stored high byte first.
// A 300 ms delay becomes 0x01, 0x2C.
std::array<uint8_t, 4> macroEventBytes(const hidMacroEvent &e)
{
    const int delay = std::min(std::max(e.delayMs, 0), macroEventMaxDelayMs);
    return {e.mouse ? macroMouseCode(e.code) : uint8_t(e.code),
            uint8_t((e.down ? 0x10 : 0x00) | (e.mouse ? 0x01 : 0x00)), uint8_t(delay >> 8), uint8_t(delay & 0xFF)};
}

namespace {

// Starts with a zeroed header of mouseButtonImageDataOffset bytes, so that offset must be at least
// 2. The function goes in byte 0 and the subtype in byte 1, and the data follows the header.
std::vector<uint8_t> imageWith(uint8_t function, uint8_t byte1, std::initializer_list<uint8_t> data)
{
    std::vector<uint8_t> image(mouseButtonImageDataOffset, 0);
    image[0] = function;
    image[1] = byte1;
    image.insert(image.end(), data.begin(), data.end());
    return image;
}

} // namespace

std::vector<uint8_t> mouseButtonDisabledImage()
{
    return imageWith(MOUSE_FUNCTION_DISABLED, 0, {0});
}

std::vector<uint8_t> mouseButtonMaskImage(uint8_t mask)
{
    return imageWith(MOUSE_FUNCTION_BUTTONS, 0, {mask});
}

std::vector<uint8_t> mouseButtonMouseFunctionImage(int function)
{
    const hidMouseFunctionCode c = mouseFunctionCode(function);
    // Wheel functions are stored as a key-type image with subtype 1. Every other mouse function
    // becomes a button-mask image.
    return c.wheel ? imageWith(MOUSE_FUNCTION_KEY, 1, {c.code}) : mouseButtonMaskImage(c.code);
}

std::vector<uint8_t> mouseButtonKeyImage(uint8_t usage)
{
    return imageWith(MOUSE_FUNCTION_KEY, 2, {usage});
}

std::vector<uint8_t> mouseButtonMultimediaImage(int function)
{
    return imageWith(MOUSE_FUNCTION_KEY, 3, {multimediaDeviceCode(function)});
}

// Byte 1 holds the number of keys, 3 or 2, and decodeMouseButtonImage uses it to know how many key
// bytes to read.
std::vector<uint8_t> mouseButtonCombinationImage(const hidCombinationKeys &keys)
{
    if (keys.second)
        return imageWith(MOUSE_FUNCTION_COMBINATION, 3, {keys.first, keys.second, keys.usage});
    return imageWith(MOUSE_FUNCTION_COMBINATION, 2, {keys.first, keys.usage});
}

// Fails without touching *out when there are more than mouseMacroMaxEvents events or out is null.
// The header stores playMode minus one, the event byte count and the repeat count, and
// decodeMouseButtonImage adds the one back.
bool mouseButtonMacroImage(int playMode, int repeat, const std::vector<hidMacroEvent> &events, std::vector<uint8_t> *out)
{
    if (events.size() > size_t(mouseMacroMaxEvents) || !out)
        return false;
    std::vector<uint8_t> image(mouseButtonImageDataOffset, 0);
    image[0] = MOUSE_FUNCTION_MACRO;
    image[1] = uint8_t(playMode - 1);
    image[3] = uint8_t(events.size() * 4);
    image[5] = uint8_t(repeat);
    image.reserve(image.size() + events.size() * 4);
    for (const hidMacroEvent &e : events) {
        const std::array<uint8_t, 4> b = macroEventBytes(e);
        image.insert(image.end(), b.begin(), b.end());
    }
    *out = std::move(image);
    return true;
}

// Byte 5 always claims mouseButtonSingleLength. A longer image is cut to that length, and a
// shorter one leaves the remaining bytes as the constructor left them.
hidReportData mouseButtonReport(uint8_t slot, const std::vector<uint8_t> &image)
{
    hidReportData r(HID_CMD_MOUSE_BUTTONS);
    r[2] = slot;
    r[5] = mouseButtonSingleLength;
    std::memcpy(r.data + payloadOffset, image.data(), std::min<size_t>(image.size(), mouseButtonSingleLength));
    return r;
}

// Splits a macro image across reports, with the image offset in byte 4 and the chunk length in
// byte 5. The first chunk holds the header plus mouseMacroFirstChunkEvents bytes, middle chunks
// mouseMacroChunkEvents bytes, and the last the whole payload. At least one chunk is always sent,
// and data beyond mouseMacroMaxChunks chunks is dropped.
std::vector<hidReportData> mouseButtonMacroChunks(uint8_t slot, const std::vector<uint8_t> &image)
{
    std::vector<hidReportData> out;
    const int total = int(image.size());
    int offset = 0;
    for (int chunk = 0; chunk < mouseMacroMaxChunks && (offset < total || chunk == 0); ++chunk) {
        const int room = chunk == 0 ? mouseButtonImageDataOffset + mouseMacroFirstChunkEvents
                         : chunk < mouseMacroMaxChunks - 1 ? mouseMacroChunkEvents
                                                            : hidReportData::size - payloadOffset;
        const int length = std::min(room, total - offset);
        hidReportData r(HID_CMD_MOUSE_BUTTONS);
        r[2] = slot;
        r[4] = uint8_t(offset);
        r[5] = uint8_t(length);
        if (length > 0)
            std::memcpy(r.data + payloadOffset, image.data() + offset, size_t(length));
        out.push_back(r);
        offset += length;
    }
    return out;
}

// 0xFF,0xFF in bytes 3–4 marks the closing report. parseMouseButtonReport recognises this and
// reports offset 0 for it.
hidReportData mouseButtonMacroClosing(uint8_t slot)
{
    hidReportData r(HID_CMD_MOUSE_BUTTONS);
    r[2] = slot;
    r[3] = 0xFF;
    r[4] = 0xFF;
    r[5] = mouseButtonSingleLength;
    r[6] = MOUSE_FUNCTION_MACRO;
    return r;
}

// Accepts any length that fits the payload. out may be null for validation only, and bytes points
// into report, so it is valid only while report is.
bool parseMouseButtonReport(const uint8_t *report, mouseButtonReportInfo *out)
{
    if (!report || report[1] != HID_CMD_MOUSE_BUTTONS || report[5] > hidReportData::size - payloadOffset)
        return false;
    if (out) {
        out->slot = report[2];
        out->closing = report[3] == 0xFF && report[4] == 0xFF;
        out->offset = out->closing ? 0 : report[4];
        out->length = report[5];
        out->bytes = report + payloadOffset;
    }
    return true;
}

// Two functions are equal only if every field matches and their events match one by one in the
// same order.
bool mouseButtonFunction::operator==(const mouseButtonFunction &o) const
{
    if (kind != o.kind || code != o.code || keys != o.keys || playMode != o.playMode || repeat != o.repeat
        || events.size() != o.events.size())
        return false;
    for (size_t i = 0; i < events.size(); ++i) {
        const event &a = events[i];
        const event &b = o.events[i];
        if (a.mouse != b.mouse || a.code != b.code || a.down != b.down || a.delayMs != b.delayMs)
            return false;
    }
    return true;
}

// Reverses the mouseButton*Image builders. at() returns 0 past length, so a truncated image
// decodes with zeros instead of reading beyond it. Macro events are read four bytes at a time
// until the declared byte count or the end of the image, and a trailing partial event is dropped.
mouseButtonFunction decodeMouseButtonImage(const uint8_t *image, int length)
{
    mouseButtonFunction f;
    if (!image || length < 1)
        return f;
    auto at = [&](int i) -> uint8_t { return i < length ? image[i] : 0; };
    const int data = mouseButtonImageDataOffset;
    switch (image[0]) {
    case MOUSE_FUNCTION_DISABLED:
        f.kind = mouseButtonFunction::Disabled;
        break;
    case MOUSE_FUNCTION_BUTTONS:
        f.kind = mouseButtonFunction::Buttons;
        f.code = at(data);
        break;
    case MOUSE_FUNCTION_KEY:
        f.kind = at(1) == 1   ? mouseButtonFunction::Wheel
                 : at(1) == 2 ? mouseButtonFunction::Key
                 : at(1) == 3 ? mouseButtonFunction::Multimedia
                              : mouseButtonFunction::Unknown;
        f.code = at(data);
        break;
    case MOUSE_FUNCTION_COMBINATION:
        f.kind = mouseButtonFunction::Combination;
        for (int i = 0; i < at(1) && i < 3; ++i)
            f.keys.push_back(at(data + i));
        break;
    case MOUSE_FUNCTION_MACRO: {
        f.kind = mouseButtonFunction::Macro;
        f.playMode = at(1) + 1;
        f.repeat = at(5);
        const int bytes = at(3);
        for (int i = 0; i + 4 <= bytes && data + i + 4 <= length; i += 4) {
            const uint8_t flags = at(data + i + 1);
            f.events.push_back({(flags & 0x01) != 0, at(data + i), (flags & 0x10) != 0,
                                at(data + i + 2) << 8 | at(data + i + 3)});
        }
        break;
    }
    default:
        f.kind = mouseButtonFunction::Unknown;
        // The unrecognised function byte is kept in code so callers can still see it.
        f.code = image[0];
        break;
    }
    return f;
}

} // namespace hidReport

// ---- on-board memory ----------------------------------------------------------------

namespace hidReport {

onboardKeyEntry onboardEmptyEntry()
{
    return {0, 0, 0, 0};
}

// The two sentinel values become FN and FN1 entries. Every other value is stored as a key entry,
// truncated to its low byte.
onboardKeyEntry onboardRemapEntry(int value)
{
    if (value == onboardFnValue)
        return {ONBOARD_ENTRY_FN, 0, 0, 0};
    if (value == onboardFn1Value)
        return {ONBOARD_ENTRY_FN1, 0, 0, 0};
    return {ONBOARD_ENTRY_KEY, uint8_t(value), 0, 0};
}

onboardKeyEntry onboardMacroEntry(int keyCode, int slot)
{
    return {ONBOARD_ENTRY_MACRO, uint8_t(keyCode), uint8_t(slot), 0};
}

// The byte order matches mouseButtonCombinationImage: both modifiers then the usage, or one
// modifier then the usage and a zero.
onboardKeyEntry onboardCombinationEntry(const hidCombinationKeys &keys)
{
    if (keys.second)
        return {ONBOARD_ENTRY_COMBINATION, keys.first, keys.second, keys.usage};
    return {ONBOARD_ENTRY_COMBINATION, keys.first, keys.usage, 0};
}

onboardKeyEntry onboardMultimediaEntry(int function)
{
    return {ONBOARD_ENTRY_MULTIMEDIA, multimediaDeviceCode(function), 0, 0};
}

// Byte 1 flags a wheel step, and byte 2 holds the wheel step or button mask from
// mouseFunctionCode.
onboardKeyEntry onboardMouseEntry(int function)
{
    const hidMouseFunctionCode c = mouseFunctionCode(function);
    return {ONBOARD_ENTRY_MOUSE, uint8_t(c.wheel ? 1 : 0), c.code, 0};
}

// The layer goes in byte 2 and the packet index in byte 4. Each entry takes four payload bytes.
// keyCount is clamped to 0..onboardKeysPerPacket, and entries must hold at least that many
// entries.
hidReportData onboardKeyMapPacket(int layer, int packet, const onboardKeyEntry *entries, int keyCount)
{
    hidReportData r(HID_CMD_ONBOARD_KEYMAP);
    keyCount = std::min(std::max(keyCount, 0), onboardKeysPerPacket);
    r[2] = uint8_t(layer);
    r[4] = uint8_t(packet);
    r[5] = uint8_t(keyCount * 4);
    for (int k = 0; k < keyCount; ++k)
        std::copy(entries[k].begin(), entries[k].end(), r.data + payloadOffset + k * 4);
    return r;
}

// Unlike mouseButtonMacroChunks, an empty entry list produces no packets at all.
std::vector<hidReportData> onboardKeyMapPackets(int layer, const std::vector<onboardKeyEntry> &entries)
{
    std::vector<hidReportData> out;
    const int n = int(entries.size());
    for (int first = 0, packet = 0; first < n; first += onboardKeysPerPacket, ++packet)
        out.push_back(onboardKeyMapPacket(layer, packet, entries.data() + first,
                                          std::min(onboardKeysPerPacket, n - first)));
    return out;
}

// The image starts zero-filled, so unused event slots stay 0. Events beyond onboardMacroMaxEvents
// are dropped.
std::array<uint8_t, onboardMacroImageBytes> onboardMacroImage(const std::vector<hidMacroEvent> &events)
{
    std::array<uint8_t, onboardMacroImageBytes> image{};
    const size_t n = std::min<size_t>(events.size(), onboardMacroMaxEvents);
    for (size_t i = 0; i < n; ++i) {
        const std::array<uint8_t, 4> b = macroEventBytes(events[i]);
        std::copy(b.begin(), b.end(), image.begin() + i * 4);
    }
    return image;
}

namespace {

// Fills in each report's slot, index and fixed length: the first four use onboardMacroLength and
// the last onboardMacroLastLength. With no payload this is also the cleared-slot form.
std::array<hidReportData, onboardMacroReportCount> onboardSlotFrame(int slot)
{
    std::array<hidReportData, onboardMacroReportCount> r;
    for (int p = 0; p < onboardMacroReportCount; ++p) {
        r[size_t(p)] = hidReportData(HID_CMD_ONBOARD_MACRO);
        r[size_t(p)][2] = uint8_t(slot);
        r[size_t(p)][4] = uint8_t(p);
        r[size_t(p)][5] = uint8_t(p < 4 ? onboardMacroLength : onboardMacroLastLength);
    }
    return r;
}

} // namespace

// The header in report 0 uses the same bytes as the mouse macro image: playMode minus one, the
// event byte count and the repeat count. The count uses the capped event number so it matches the
// image. The code indexes reports 0–4, so onboardMacroReportCount must be 5.
std::array<hidReportData, onboardMacroReportCount> onboardMacroReports(int slot, int playMode, int repeat,
                                                                       const std::vector<hidMacroEvent> &events)
{
    std::array<hidReportData, onboardMacroReportCount> r = onboardSlotFrame(slot);
    const int carried = int(std::min<size_t>(events.size(), onboardMacroMaxEvents));
    uint8_t *h = r[0].data + payloadOffset;
    h[1] = uint8_t(playMode - 1);
    h[3] = uint8_t(carried * 4);
    h[5] = uint8_t(repeat);
    const std::array<uint8_t, onboardMacroImageBytes> image = onboardMacroImage(events);
    // Report 0 carries 50 image bytes after the header, reports 1..3 58 each, report 4 the last 24.
    std::copy(image.begin(), image.begin() + 50, r[0].data + payloadOffset + onboardMacroHeaderBytes);
    for (int p = 1; p < 4; ++p)
        std::copy(image.begin() + 50 + (p - 1) * 58, image.begin() + 50 + p * 58, r[size_t(p)].data + payloadOffset);
    std::copy(image.begin() + 224, image.end(), r[4].data + payloadOffset);
    return r;
}

std::array<hidReportData, onboardMacroReportCount> onboardClearedSlotReports(int slot)
{
    return onboardSlotFrame(slot);
}

// Sets only byte 6, leaving byte 5 untouched, as mouseResetProfile does. resetProfile, by
// contrast, also sets byte 5.
hidReportData onboardFactoryReset()
{
    hidReportData r(HID_CMD_RESET);
    r[6] = 1;
    return r;
}

} // namespace hidReport

// ---- the mouse's settings -----------------------------------------------------

namespace hidReport {

// Only DPIs inside the range and on the step get a code, and everything else gives −1. The code
// rises along two linear pieces with the multiply done before the divide: 800 gives 4 + 7*600/300
// = 18, 2000 gives 46 and 2100 gives 48.
int dpiCode(int dpi)
{
    if (dpi < dpiMinimum || dpi > dpiMaximum || dpi % dpiStep != 0)
        return -1;
    return dpi <= 2000 ? 4 + 7 * (dpi - 200) / 300 : 48 + 7 * (dpi - 2100) / 300;
}

// Searches every valid DPI and returns the smallest one whose code matches, or −1 when none does.
int dpiOfCode(int code)
{
    for (int dpi = dpiMinimum; dpi <= dpiMaximum; dpi += dpiStep)
        if (dpiCode(dpi) == code)
            return dpi;
    return -1;
}

int dpiNormalised(int dpi)
{
    // Towards zero first, as the sliders' steps do; then into the range.
    const int cut = dpi / dpiStep * dpiStep;
    // With a step of 100, 1250 becomes 1200, while −50 truncates to 0 and is then raised to
    // dpiMinimum.
    return cut < dpiMinimum ? dpiMinimum : (cut > dpiMaximum ? dpiMaximum : cut);
}

// Byte 6 holds the active level counted from zero. Each level takes six bytes starting at
// dpiTableFirstLevel, and at most dpiTableMaxLevels are written. A 1 follows the last level, which
// parseDpiTable reports as endMark.
hidReportData dpiTable(int activeLevel, const std::vector<hidDpiLevel> &levels)
{
    hidReportData r(HID_CMD_DPI_TABLE);
    r[5] = dpiTableLength;
    r[6] = static_cast<uint8_t>((activeLevel - 1) & 0xFF);
    int at = dpiTableFirstLevel;
    int n = 0;
    for (const hidDpiLevel &l : levels) {
        if (n++ == dpiTableMaxLevels)
            break;
        const int values[6] = {l.selectStatus, l.codeX, l.codeY, l.red, l.green, l.blue};
        for (int v : values)
            r[at++] = static_cast<uint8_t>(v & 0xFF);
    }
    r[at] = 1;
    return r;
}

// Zone 0 sends its fields as given. Other zones always send direction and openOrClose as 0. Byte
// 18 is 1 only for a non-zero zone that does not follow the ring, and parseMouseZoneLight reads it
// back that way.
hidReportData mouseZoneLight(int zone, const hidLightModeFields &f, bool followsRing)
{
    hidReportData r(HID_CMD_MOUSE_ZONE_LIGHT);
    r[2] = static_cast<uint8_t>(zone & 0xFF);
    r[5] = lightModeLength;
    hidLightModeFields sent = f;
    if (zone != 0) {
        sent.direction = 0;
        sent.openOrClose = 0;
    }
    putLightModeFields(r, sent);
    r[18] = zone == 0 || followsRing ? 0 : 1;
    return r;
}

// Indices 0–3 give 8, 4, 2 and 1, and pollingRateHz turns these back into 1000/byte Hz, so 8 is
// 125 Hz. Other indices give 0.
uint8_t pollingRateByte(int rateIndex)
{
    static const uint8_t bytes[pollingRateCount] = {8, 4, 2, 1};
    return rateIndex >= 0 && rateIndex < pollingRateCount ? bytes[rateIndex] : 0;
}

hidReportData pollingRate(int rateIndex)
{
    hidReportData r(HID_CMD_POLLING_RATE);
    r[5] = 1;
    r[6] = pollingRateByte(rateIndex);
    return r;
}

hidReportData mouseResetProfile()
{
    hidReportData r(HID_CMD_RESET);
    r[6] = 1;
    return r;
}

// report and out must both be non-null. The layer must be 0 or 1, and the length a multiple of
// four no larger than a full packet.
bool parseOnboardKeyMapPacket(const uint8_t *report, onboardKeyMapPacketInfo *out)
{
    if (report[1] != HID_CMD_ONBOARD_KEYMAP || report[2] > 1 || report[5] % 4 != 0
        || report[5] > onboardKeysPerPacket * 4)
        return false;
    out->layer = report[2];
    out->packet = report[4];
    out->keyCount = report[5] / 4;
    out->entries = report + payloadOffset;
    return true;
}

// The length is checked exactly, as onboardSlotFrame sets it for each index. report and out must
// be non-null.
bool parseOnboardMacroReport(const uint8_t *report, onboardMacroReportInfo *out)
{
    if (report[1] != HID_CMD_ONBOARD_MACRO || report[4] >= onboardMacroReportCount)
        return false;
    const int expected = report[4] < 4 ? onboardMacroLength : onboardMacroLastLength;
    if (report[5] != expected)
        return false;
    out->slot = report[2];
    out->packet = report[4];
    out->length = report[5];
    out->bytes = report + payloadOffset;
    return true;
}

// Works out the level count from byte 5 as (length−2)/6, so a length of 26 means 4 levels. The
// length must be at least 2, leave a whole number of six-byte levels and not exceed
// dpiTableMaxLevels. With a null out it only validates, and activeLevel adds back the one that
// dpiTable subtracted.
bool parseDpiTable(const uint8_t *report, dpiTableInfo *out)
{
    if (!report || report[1] != HID_CMD_DPI_TABLE)
        return false;
    const int length = report[5];
    const int levels = (length - 2) / 6;
    if (length < 2 || (length - 2) % 6 != 0 || levels > dpiTableMaxLevels)
        return false;
    if (!out)
        return true;
    out->activeLevel = report[6] + 1;
    out->levels.clear();
    for (int n = 0; n < levels; ++n) {
        const uint8_t *v = report + dpiTableFirstLevel + 6 * n;
        out->levels.push_back(hidDpiLevel{v[0], v[1], v[2], v[3], v[4], v[5]});
    }
    out->endMark = report[dpiTableFirstLevel + 6 * levels];
    return true;
}

// Accepts zones 0–2 only. followsRing is always false for zone 0, matching how mouseZoneLight
// writes byte 18.
bool parseMouseZoneLight(const uint8_t *report, mouseZoneLightInfo *out)
{
    if (!report || report[1] != HID_CMD_MOUSE_ZONE_LIGHT || report[2] > 2)
        return false;
    if (out) {
        out->zone = report[2];
        out->fields = lightModeFields(report);
        out->followsRing = report[2] != 0 && report[18] == 0;
    }
    return true;
}

// Any byte that pollingRateByte does not produce gives 0.
int pollingRateHz(uint8_t rateByte)
{
    switch (rateByte) {
    case 8: return 125;
    case 4: return 250;
    case 2: return 500;
    case 1: return 1000;
    default: return 0;
    }
}

} // namespace hidReport
