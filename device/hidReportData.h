#pragma once

// The 64-byte HID report that the program and its devices exchange, with the
// builders and parsers of every report the device-communication layer makes or
// reads itself. Both the program and the emulated devices use these functions,
// so each byte position is defined here once. Plain C++ (no Qt), no state.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Command byte (byte 1) of a report.
enum hidCommandCode : uint8_t {
    HID_CMD_HANDSHAKE = 0x01,
    HID_CMD_SIDE_LIGHT_MODE_LIST = 0x02,
    HID_CMD_IGNORED_03 = 0x03,
    HID_CMD_KEY_REPORT = 0x04,
    HID_CMD_FULL_KEY = 0x05,
    HID_CMD_MULTIMEDIA = 0x06,
    HID_CMD_KEYBOARD_LIGHT = 0x07,
    HID_CMD_SIDE_LIGHT = 0x08,
    HID_CMD_CUSTOM_COLOURS = 0x09,
    HID_CMD_LIGHT_MODE_LIST = 0x0A,
    HID_CMD_ENTER_BOOTLOADER = 0x0B,
    HID_CMD_BOOTLOADER_BLOCK = 0x0C,
    HID_CMD_IDENTITY = 0x0D,
    HID_CMD_COLOUR_STREAM = 0x0F,
    HID_CMD_MOUSE_REPORT = 0x13,
    HID_CMD_RESET = 0x14,
    HID_CMD_SERIAL_NUMBER = 0x15,
    HID_CMD_WRITE_SERIAL_NUMBER = 0x16,
    HID_CMD_LIGHT_SYNC = 0x17,
    HID_CMD_ONBOARD_KEYMAP = 0x18,
    HID_CMD_ONBOARD_MACRO = 0x19,
    HID_CMD_MOUSE_STATE = 0x40,
    HID_CMD_DPI_TABLE = 0x41,
    HID_CMD_MOUSE_ZONE_LIGHT = 0x42,
    HID_CMD_MOUSE_LIGHT_MODE_LISTS = 0x43,
    HID_CMD_POLLING_RATE = 0x46,
    HID_CMD_MOUSE_BUTTONS = 0x47,
    HID_CMD_MOUSE_COLOUR_STREAM = 0x48
};

// One report: byte 0 report id, 1 command, 2 sub-index, 3 reserved,
// 4 packet number, 5 payload length, 6..63 payload. Unnamed bytes are 0.
struct hidReportData
{
    static constexpr int size = 64;
    static constexpr int payloadOffset = 6;

    uint8_t data[size] = {};

    hidReportData() = default;
    // A report with report id 1 and the given command.
    explicit hidReportData(uint8_t command);
    // Copies up to 64 bytes; missing bytes stay 0.
    static hidReportData fromBytes(const uint8_t *bytes, int length);

    uint8_t &operator[](int i) { return data[i]; }
    uint8_t operator[](int i) const { return data[i]; }
    uint8_t command() const { return data[1]; }
    uint8_t *bytes() { return data; }
    const uint8_t *bytes() const { return data; }
};

// A light mode list as a device answers it: effect numbers in the device's
// order, then the speed and brightness maxima.
struct hidLightModeList
{
    std::vector<int> modes;
    int speedMax = 0;
    int brightnessMax = 0;
    bool operator==(const hidLightModeList &o) const
    {
        return modes == o.modes && speedMax == o.speedMax && brightnessMax == o.brightnessMax;
    }
};

// The six comma-separated fields of an identity reply.
struct hidIdentityFields
{
    std::string field[4];   // controller and firmware line
    std::string modelName;  // field 4
    std::string firmwareVersion; // field 5
};

namespace hidReport {

constexpr uint8_t reportId = 1;
constexpr uint8_t reportIdCol06 = 6;
constexpr int payloadOffset = hidReportData::payloadOffset;
constexpr int serialNumberLength = 32;
constexpr int maxTextLength = 58;   // bytes 6..63
constexpr uint8_t listMarkerA = 0xA5;
constexpr uint8_t listMarkerB = 0x5A;

// True when reports for this path carry report id 6 ("col06" in the path).
bool pathUsesReportId6(const std::string &path);

// ---- program to device ----------------------------------------------------
// Handshake: byte 5 = 1, byte 6 = 0 in the PC mode, 1 in the on-board mode.
hidReportData handshake(bool appMode);
// Inquiries that carry the command byte only (0x02, 0x0A, 0x0D, 0x15, 0x43).
hidReportData inquiry(uint8_t command);
// Identity inquiry 0x0D with report id 6 on "col06" paths.
hidReportData identityInquiry(const std::string &path);
// 0x04 key report: byte 5 = 9, bytes 6..13 = the 8-byte key state.
hidReportData keyReport(const uint8_t keys[8]);
// 0x05 echo: byte 5 = 21, bytes 6..18 copied from the received 0x05 report.
hidReportData fullKeyEcho(const uint8_t *received);
// 0x06 multimedia report: byte 5 = 3, bytes 6..8 media, browser, tools.
hidReportData multimediaReport(const uint8_t bytes[3]);
// 0x13 mouse report: byte 5 = 6, byte 6 buttons, byte 11 wheel.
hidReportData mouseReport(uint8_t buttons, uint8_t wheel);
// 0x16 serial number write: byte 5 = 32, bytes 6..37 the first 32 bytes of
// the text, zero-padded.
hidReportData writeSerialNumber(const std::string &bytes);

// ---- parsers (device to program) --------------------------------------------
// Text from byte 6 up to the first zero byte or byte 63 (at most 58 bytes).
std::string text(const uint8_t *report);
// A light mode list starting at `start` (6 for 0x0A and 0x02). `next` gets
// the position after the brightness maximum, or 64 when no marker occurs.
hidLightModeList lightModeList(const uint8_t *report, int start = payloadOffset, int *next = nullptr);
// The ring, scroll-wheel and logo lists of a 0x43 reply. A group without an
// end marker takes the rest of the report, and the groups after it are empty.
std::array<hidLightModeList, 3> mouseLightModeLists(const uint8_t *report);
// Bytes 6..37 up to the first zero byte, as Latin-1 text bytes.
std::string serialNumber(const uint8_t *report);
// A usable serial number: exactly 32 printable characters that can stand in
// a file name (no path separators or shell-special characters).
bool serialNumberPresent(const std::string &sn);
// 0x01 reply: returns true when it sets the Windows-key option filter;
// `changes` tells whether the reply says anything (byte 5 not 0).
bool handshakeReplyFilter(const uint8_t *report, bool *changes);
// Splits an identity text at commas into the six fields (missing ones empty).
hidIdentityFields identityFields(const std::string &text);
// "Mar  5 2021,10:20:30" -> "2021/3/5 10:20:30". Unknown months count as 1.
std::string buildDate(const std::string &sent);
// Month number of an English three-letter month ("Jan" 1 .. "Dec" 12), else 1.
int monthNumber(const std::string &name);

// ---- device to program (the device's side, used by emulated devices) -------
hidReportData handshakeReply(bool winKeyFilter);
hidReportData lightModeListReply(uint8_t command, const hidLightModeList &list);
hidReportData mouseLightModeListsReply(const std::array<hidLightModeList, 3> &lists);
hidReportData serialNumberReply(const std::string &sn);
hidReportData textReply(uint8_t command, const std::string &text);
hidReportData acknowledgement(uint8_t command);
// 0x04 raw key state: byte 6 modifiers, byte 7 0, bytes 8..13 usages.
hidReportData rawKeyState(uint8_t modifiers, const std::vector<uint8_t> &usages);
hidReportData multimediaState(uint8_t media, uint8_t browser, uint8_t tools);
hidReportData mouseState(uint8_t buttons, uint8_t wheel);
// The build date as a device sends it: "Mar  5 2021,10:20:30".
std::string sentBuildDate(int year, int month, int day, int hour, int minute, int second);


// ---- colour stream and light synchronisation ---------------------------------
// While light synchronisation is on, the program streams computed colours:
// 0x0F to a keyboard (132 key cells in 8 packets, then the side strip in
// packets of 18 LEDs), 0x48 to the mouse (18 positions in one report), and
// switches the device in and out of that mode with 0x17.

enum class colourStreamTarget : uint8_t { keys = 0, side = 1 };

constexpr int streamKeyCells = 132;          // 6 rows by 22 columns
constexpr int streamLedsPerPacket = 18;      // 54 colour bytes
constexpr int streamKeyPackets = 8;          // 7 of 18 cells, 1 of 6
constexpr int streamMaxSideLeds = 60;
constexpr int streamMaxSidePackets = (streamMaxSideLeds + streamLedsPerPacket - 1) / streamLedsPerPacket;
constexpr int streamMaxFrameReports = streamKeyPackets + streamMaxSidePackets;
constexpr int mouseStreamLeds = 18;

// Side LEDs streamed for a model (the whole model name): 49, 45, 41 or 50 for
// the models with a long strip, 33 for every other.
int streamSideLedCount(const std::string &model);
// Packets that carry `sideLeds` LEDs (no empty packet after a full one).
int streamSidePacketCount(int sideLeds);
// Reports of one keyboard frame: 8 key packets and the side packets.
int streamFrameReportCount(const std::string &model);

// One 0x0F packet: byte 2 target, byte 4 packet index, byte 5 the number of
// colour bytes (at most 54; more are cut), the colours from byte 6.
hidReportData colourStreamPacket(colourStreamTarget target, int packetIndex, const uint8_t *rgb, int byteCount);

// The reports of one keyboard frame, in sending order. No allocation.
struct colourStreamFrame
{
    hidReportData reports[streamMaxFrameReports];
    int count = 0;
};
// `keyRgb` holds 132 × (red, green, blue) in row-major cell order; `sideRgb`
// `sideLeds` × (red, green, blue). Side counts beyond 60 are cut to 60.
void keyboardColourFrame(const uint8_t *keyRgb, const uint8_t *sideRgb, int sideLeds, colourStreamFrame *out);

// 0x48: byte 5 = 54, the 18 positions' red, green, blue from byte 6.
hidReportData mouseColourStream(const uint8_t rgb[mouseStreamLeds * 3]);

// 0x17: byte 5 = 1, byte 6 = 1 on, 0 off.
hidReportData lightSync(bool on);

// ---- their parsers (the device's side) ----
struct colourStreamPacketInfo
{
    colourStreamTarget target = colourStreamTarget::keys;
    int packetIndex = 0;
    int byteCount = 0;
    const uint8_t *rgb = nullptr;   // points into the report
};
// False when the report is not a 0x0F packet with a known target and a colour
// byte count of at most 54.
bool parseColourStreamPacket(const uint8_t *report, colourStreamPacketInfo *out);
// Colour bytes that packet `packetIndex` of a target carries in a whole
// frame (0 when the frame has no such packet).
int streamPacketBytes(colourStreamTarget target, int packetIndex, int sideLeds);
// The state a 0x17 report asks for (byte 6 not 0).
bool lightSyncOn(const uint8_t *report);

} // namespace hidReport
