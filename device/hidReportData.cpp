#include "hidReportData.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

hidReportData::hidReportData(uint8_t command)
{
    data[0] = hidReport::reportId;
    data[1] = command;
}

hidReportData hidReportData::fromBytes(const uint8_t *bytes, int length)
{
    hidReportData r;
    if (bytes && length > 0)
        std::memcpy(r.data, bytes, static_cast<size_t>(length < size ? length : size));
    return r;
}

namespace hidReport {

bool pathUsesReportId6(const std::string &path)
{
    return path.find("col06") != std::string::npos;
}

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

hidReportData identityInquiry(const std::string &path)
{
    hidReportData r(HID_CMD_IDENTITY);
    if (pathUsesReportId6(path))
        r[0] = reportIdCol06;
    return r;
}

hidReportData keyReport(const uint8_t keys[8])
{
    hidReportData r(HID_CMD_KEY_REPORT);
    r[5] = 9;
    std::memcpy(r.data + 6, keys, 8);
    return r;
}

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

hidReportData mouseReport(uint8_t buttons, uint8_t wheel)
{
    hidReportData r(HID_CMD_MOUSE_REPORT);
    r[5] = 6;
    r[6] = buttons;
    r[11] = wheel;
    return r;
}

hidReportData writeSerialNumber(const std::string &bytes)
{
    hidReportData r(HID_CMD_WRITE_SERIAL_NUMBER);
    r[5] = serialNumberLength;
    const size_t n = bytes.size() < size_t(serialNumberLength) ? bytes.size() : size_t(serialNumberLength);
    std::memcpy(r.data + 6, bytes.data(), n);
    return r;
}

static void putLightModeFields(hidReportData &r, const hidLightModeFields &f)
{
    const int values[12] = {f.type,   f.brightness, f.speed,   f.red,       f.green,    f.blue,
                            f.bgRed,  f.bgGreen,    f.bgBlue,  f.direction, f.modeType, f.openOrClose};
    for (int i = 0; i < 12; ++i)
        r[payloadOffset + i] = static_cast<uint8_t>(values[i] & 0xFF);
}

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

hidReportData lightSwitch(bool mouse, const hidLightModeFields &f, int openOrClose)
{
    hidReportData r(mouse ? HID_CMD_MOUSE_ZONE_LIGHT : HID_CMD_KEYBOARD_LIGHT);
    r[5] = lightModeLength;
    hidLightModeFields sent = f;
    sent.openOrClose = openOrClose;
    putLightModeFields(r, sent);
    return r;
}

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

std::array<hidReportData, customColourPackets> customColourTransfer(int slot, const uint8_t *rgb)
{
    std::array<hidReportData, customColourPackets> out;
    for (int p = 0; p < customColourPackets; ++p) {
        const int first = p * customColourCellsPerPacket;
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

hidLightModeList lightModeList(const uint8_t *report, int start, int *next)
{
    hidLightModeList list;
    const int end = hidReportData::size;
    int i = start < 0 ? end : start;
    for (; i < end && !isMarker(report[i]); ++i)
        list.modes.push_back(report[i]);
    if (i >= end) {
        if (next)
            *next = end;
        return list;
    }
    while (i < end && isMarker(report[i]))
        ++i;
    list.speedMax = i < end ? report[i] : 0;
    list.brightnessMax = i + 1 < end ? report[i + 1] : 0;
    if (next)
        *next = i + 2 < end ? i + 2 : end;
    return list;
}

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
    for (int i = 6; i < 6 + serialNumberLength && report[i] != 0; ++i)
        out.push_back(static_cast<char>(report[i]));
    return out;
}

bool serialNumberPresent(const std::string &sn)
{
    if (sn.size() != size_t(serialNumberLength))
        return false;
    for (unsigned char c : sn) {
        if (c < 0x21 || c > 0x7E)
            return false;
        if (std::strchr("/\\:*?\"<>|", c))
            return false;
    }
    return true;
}

bool handshakeReplyFilter(const uint8_t *report, bool *changes)
{
    const bool says = report[5] != 0;
    if (changes)
        *changes = says;
    return says && report[6] == 1;
}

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

int monthNumber(const std::string &name)
{
    for (int m = 0; m < 12; ++m)
        if (name == kMonths[m])
            return m + 1;
    return 1;
}

std::string buildDate(const std::string &sent)
{
    const size_t comma = sent.rfind(',');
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

hidReportData handshakeReply(bool winKeyFilter)
{
    hidReportData r(HID_CMD_HANDSHAKE);
    r[5] = 1;
    r[6] = winKeyFilter ? 1 : 0;
    return r;
}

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
    struct Entry
    {
        const char *model;
        int leds;
    };
    static const Entry kLongStrips[] = {
        {"KBD78", 49}, {"KBD96", 45}, {"KBD95", 45}, {"KBD04", 41},
        {"KBD74", 50}, {"KBD79", 50}, {"KBD81", 50},
    };
    for (const Entry &e : kLongStrips)
        if (model == e.model)
            return e.leds;
    return 33;
}

int streamSidePacketCount(int sideLeds)
{
    if (sideLeds <= 0)
        return 0;
    if (sideLeds > streamMaxSideLeds)
        sideLeds = streamMaxSideLeds;
    return (sideLeds + streamLedsPerPacket - 1) / streamLedsPerPacket;
}

int streamFrameReportCount(const std::string &model)
{
    return streamKeyPackets + streamSidePacketCount(streamSideLedCount(model));
}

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
    for (int first = 0, index = 0; first < leds; first += streamLedsPerPacket, ++index) {
        const int n = std::min(streamLedsPerPacket, leds - first);
        out->reports[out->count++] = colourStreamPacket(target, index, rgb + first * 3, n * 3);
    }
}

void keyboardColourFrame(const uint8_t *keyRgb, const uint8_t *sideRgb, int sideLeds, colourStreamFrame *out)
{
    out->count = 0;
    appendPackets(colourStreamTarget::keys, keyRgb, streamKeyCells, out);
    if (sideRgb)
        appendPackets(colourStreamTarget::side, sideRgb, std::max(0, std::min(sideLeds, streamMaxSideLeds)), out);
}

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

int streamPacketBytes(colourStreamTarget target, int packetIndex, int sideLeds)
{
    const int leds = target == colourStreamTarget::keys ? streamKeyCells
                                                        : std::max(0, std::min(sideLeds, streamMaxSideLeds));
    const int first = packetIndex * streamLedsPerPacket;
    if (packetIndex < 0 || first >= leds)
        return 0;
    return std::min(streamLedsPerPacket, leds - first) * 3;
}

bool lightSyncOn(const uint8_t *report)
{
    return report && report[6] != 0;
}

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

hidReportData bootloaderEndMarker()
{
    hidReportData r(HID_CMD_BOOTLOADER_BLOCK);
    r[3] = 0xFF;
    r[4] = 0xFF;
    return r;
}

int bootloaderBlockCount(int imageSize)
{
    return imageSize <= 0 ? 0 : (imageSize + bootloaderBlockBytes - 1) / bootloaderBlockBytes;
}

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

hidReportData bootloaderReply(uint8_t status)
{
    hidReportData r(HID_CMD_BOOTLOADER_BLOCK);
    r[2] = status;
    return r;
}

} // namespace hidReport
