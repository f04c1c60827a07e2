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

// The twelve light values that the light-mode reports carry (bytes 6..17),
// in the profile's attribute order; a light setting's `ledKeyboardOrSide` and
// `ledUpdate` are never sent. Each is sent as its low byte.
struct hidLightModeFields
{
    int type = 0;
    int brightness = 0;
    int speed = 0;
    int red = 0, green = 0, blue = 0;
    int bgRed = 0, bgGreen = 0, bgBlue = 0;
    int direction = 0;
    int modeType = 0;
    int openOrClose = 0;   // 0 lights on, 1 lights off
    bool operator==(const hidLightModeFields &o) const
    {
        return type == o.type && brightness == o.brightness && speed == o.speed && red == o.red
               && green == o.green && blue == o.blue && bgRed == o.bgRed && bgGreen == o.bgGreen
               && bgBlue == o.bgBlue && direction == o.direction && modeType == o.modeType
               && openOrClose == o.openOrClose;
    }
};

// The fields of any light record with the profile's member names (the
// program's colorInfoData), so that the names are mapped in one place.
template <class Light>
hidLightModeFields lightModeFieldsOf(const Light &c)
{
    hidLightModeFields f;
    f.type = c.ledType;
    f.brightness = c.ledBrightness;
    f.speed = c.ledSpeed;
    f.red = c.ledModeR;
    f.green = c.ledModeG;
    f.blue = c.ledModeB;
    f.bgRed = c.ledBgR;
    f.bgGreen = c.ledBgG;
    f.bgBlue = c.ledBgB;
    f.direction = c.ledDirection;
    f.modeType = c.ledModeType;
    f.openOrClose = c.ledOpenOrClose;
    return f;
}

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

// ---- lighting: light modes, custom key colours, reset ------------------------
constexpr int lightModeLength = 14;        // byte 5 of 0x07 and of the switch's 0x42
constexpr int sideLightModeLength = 13;    // byte 5 of 0x08 (twelve values follow all the same)
constexpr int customColourCells = 132;     // the 6 by 22 key matrix, row by row
constexpr int customColourCellsPerPacket = 18;
constexpr int customColourPackets = 8;     // 7 of 18 cells, the last of 6

// 0x07 as the lighting panel's OK sends it: byte 16 (mode type) is 0
// whenever the effect is Static (0), else as given.
hidReportData keyboardLightMode(const hidLightModeFields &f);
// 0x08, the side lights: laid out as 0x07 (Static forces byte 16 to 0), but
// byte 5 = 13.
hidReportData sideLightMode(const hidLightModeFields &f);
// The light switch: 0x07 for a keyboard, 0x42 (zone 0, the ring) for the
// mouse, byte 16 the stored mode type also for Static, byte 17 `openOrClose`
// (0 on, 1 off) in place of the stored one.
hidReportData lightSwitch(bool mouse, const hidLightModeFields &f, int openOrClose);
// One 0x09 packet: byte 2 the slot's low byte (-1 goes as 0xFF), byte 4 the
// packet number, byte 5 the number of colour bytes (at most 54; more are
// cut), the colours from byte 6.
hidReportData customColoursPacket(int slot, int packet, const uint8_t *rgb, int byteCount);
// The eight 0x09 packets of one whole transfer: `rgb` holds 132 × (red,
// green, blue) in matrix order (position = row × 22 + column); packets 0..6
// carry 18 positions each, packet 7 the last 6.
std::array<hidReportData, customColourPackets> customColourTransfer(int slot, const uint8_t *rgb);
// 0x14: reset the current profile (byte 5 = 1, byte 6 = 1).
hidReportData resetProfile();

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
// The twelve values of a 0x07, 0x08 or 0x42 light-mode report, each a byte.
hidLightModeFields lightModeFields(const uint8_t *report);
// One 0x09 packet as a device reads it. False when the report is no 0x09,
// its packet number is above 7 or its colour byte count is not what that
// packet of a whole transfer carries (54, or 18 for packet 7).
struct customColoursPacketInfo
{
    uint8_t slot = 0;
    int packet = 0;
    int byteCount = 0;
    const uint8_t *rgb = nullptr;   // points into the report
};
bool parseCustomColoursPacket(const uint8_t *report, customColoursPacketInfo *out);

// ---- firmware upgrade ----------------------------------------------------------
// The enter-bootloader report goes to the device's own interface; the image
// then goes to the bootloader's interface in 64-byte 0x0C blocks, each
// answered with one reply, and ends with the end marker (no reply).
constexpr int bootloaderBlockBytes = 48;   // image bytes in a full block
constexpr int bootloaderEndIndex = 0xFFFF; // the index bytes of the end marker

// 01 0B, then zeros.
hidReportData enterBootloader();
// Block `index` (bytes 3 and 4, high byte first) carrying `count` (1..48)
// image bytes: byte 5 = count + 2; the bytes inverted from byte 6; then the
// two pad bytes; zeros after them.
hidReportData bootloaderBlock(int index, const uint8_t *bytes, int count, uint8_t padA, uint8_t padB);
// 01 0C 00 FF FF, then zeros.
hidReportData bootloaderEndMarker();
// Blocks of an image of imageSize bytes: 48 each, the last holding the rest.
int bootloaderBlockCount(int imageSize);
// One written 0x0C report as a bootloader reads it: the block's index and
// image bytes (inverted back); endMarker is set for the end marker. False
// for any other report, or a length byte outside 3..50.
struct bootloaderBlockInfo
{
    bool endMarker = false;
    int index = 0;
    int count = 0;
    uint8_t bytes[bootloaderBlockBytes] = {};
};
bool parseBootloaderBlock(const uint8_t *report, int length, bootloaderBlockInfo *out);
// The bootloader's reply: byte 2 the status. 1 and 2 refuse the block.
hidReportData bootloaderReply(uint8_t status);
// The status of a reply read (byte 2); refused for 1 and 2.
inline bool bootloaderReplyRefuses(const uint8_t *reply) { return reply[2] == 1 || reply[2] == 2; }

} // namespace hidReport

// ---- mouse buttons and their assignment (0x47) --------------------------------
// The mouse's button bits as it reports them in byte 6 of 0x40. The masks of
// a 0x47 mouse function, the button codes of the on-board key map and the
// mouse codes of macro events use the same bits. The side buttons follow the
// mouse's own 0x40 bits (forward 0x10, backward 0x08); a real mouse has not
// confirmed that its 0x47 masks agree.
enum mouseButtonBit : uint8_t {
    MOUSE_BUTTON_LEFT = 0x01,
    MOUSE_BUTTON_RIGHT = 0x02,
    MOUSE_BUTTON_MIDDLE = 0x04,
    MOUSE_BUTTON_BACKWARD = 0x08,
    MOUSE_BUTTON_FORWARD = 0x10,
    // The DPI button: an input bit of 0x40 only, never a 0x47 mask.
    MOUSE_BUTTON_DPI = 0x20
};

// One macro event as the devices take it (4 bytes: code, flags, delay high,
// delay low). `code` is the HID usage of a key event, or the program's mouse
// code of a mouse event (513/514 left, 516/517 right, 519/520 middle, 523
// backward, 524 forward, 522 the wheel).
struct hidMacroEvent
{
    bool mouse = false;
    int code = 0;
    bool down = false;
    int delayMs = 0;
};

// The function codes of a 0x47 assignment image (its byte 0).
enum mouseButtonFunctionCode : uint8_t {
    MOUSE_FUNCTION_DISABLED = 0,
    MOUSE_FUNCTION_BUTTONS = 1,
    MOUSE_FUNCTION_KEY = 3,        // byte 1: 1 wheel, 2 key usage, 3 multimedia
    MOUSE_FUNCTION_COMBINATION = 4,
    MOUSE_FUNCTION_MACRO = 5
};

// The three numbers of a key combination as the devices take it.
struct hidCombinationKeys
{
    uint8_t first = 0;    // modifier usage of the lowest set bit, 0 without one
    uint8_t second = 0;   // modifier usage of the highest other set bit, 0 without one
    uint8_t usage = 0;    // the key
};

// A mouse function (0 left, 1 middle, 2 right, 3 wheel up, 4 wheel down,
// 5 forward, 6 backward, 7 sniper) as the devices take it.
struct hidMouseFunctionCode
{
    bool wheel = false;
    uint8_t code = 0;     // button mask, or 0x01 up / 0xFF down for the wheel
};

namespace hidReport {

constexpr int mouseButtonImageDataOffset = 8;     // image byte where a function's data starts
constexpr int mouseButtonSingleLength = 0x3A;     // byte 5 of a single report and of the closing one
constexpr int mouseMacroMaxEvents = 50;           // what four reports carry
constexpr int mouseMacroMaxChunks = 4;
constexpr int mouseMacroFirstChunkEvents = 48;    // event bytes of the first report
constexpr int mouseMacroChunkEvents = 48;         // event bytes of reports 2 and 3
constexpr int macroEventMaxDelayMs = 65535;

// The 0x47 slot of a mouse button by its index (0 Left Click, 1 Dpi Loop,
// 2 Forward_L, 3 Backward_L, 4 Right Click, 5 Center Click, 6 Forward_R,
// 7 Backward_R); 0xFF for Left Click and any other index.
uint8_t mouseButtonSlot(int buttonIndex);
// A button's own function as a mask: the bit the mouse reports for it (Dpi
// Loop reports 0x20, which the program turns into the next DPI level);
// unknown indexes: 0, which has no encoding.
uint8_t mouseButtonOwnMask(int buttonIndex);

// The device encodings shared by the 0x47 assignment and the on-board key map.
// Multimedia function 0..12 to its device code (0x10 .. 0x20), other: 0.
uint8_t multimediaDeviceCode(int function);
hidMouseFunctionCode mouseFunctionCode(int function);
// The mask's bits 0..7 (224 + bit), the lowest first and the highest of the
// others second; bits between them are not sent. Values are sent as bytes.
hidCombinationKeys combinationKeys(int modifierMask, int usage);

// The code byte of a macro mouse event; 0 for the wheel and unknown codes.
uint8_t macroMouseCode(int code);
// Always four bytes: code, 0x10 when down plus 0x01 for a mouse event, and
// the delay big-endian, clamped to 0..65535.
std::array<uint8_t, 4> macroEventBytes(const hidMacroEvent &e);

// ---- assignment images (byte 0 the function code; data from byte 8) ----
std::vector<uint8_t> mouseButtonDisabledImage();
// Code 1 with a mask (a button's own function, or a mouse function's mask).
std::vector<uint8_t> mouseButtonMaskImage(uint8_t mask);
// A mouse function: the wheel as code 3 with byte 1 = 1, the others as code 1.
std::vector<uint8_t> mouseButtonMouseFunctionImage(int function);
std::vector<uint8_t> mouseButtonKeyImage(uint8_t usage);
std::vector<uint8_t> mouseButtonMultimediaImage(int function);
// Three keys when there is a second modifier, else two.
std::vector<uint8_t> mouseButtonCombinationImage(const hidCombinationKeys &keys);
// Header: play mode minus 1 (mode 1..4), 0, event byte count, 0, repeat
// count, 0, 0; then the events. False (out untouched) for more than 50
// events.
bool mouseButtonMacroImage(int playMode, int repeat, const std::vector<hidMacroEvent> &events,
                           std::vector<uint8_t> *out);

// ---- reports ----
// A non-macro image in one report: byte 2 slot, 3 and 4 zero, 5 0x3A, the
// image from byte 6 (at most 58 bytes).
hidReportData mouseButtonReport(uint8_t slot, const std::vector<uint8_t> &image);
// A macro image cut into its reports: the first carries 56 bytes (function
// code, header, 48 event bytes), the second and third 48, the fourth the
// rest; byte 4 is the offset (0, 56, 104, 152), byte 5 the length.
std::vector<hidReportData> mouseButtonMacroChunks(uint8_t slot, const std::vector<uint8_t> &image);
// The report that closes a macro: slot, 0xFF, 0xFF, 0x3A, 5.
hidReportData mouseButtonMacroClosing(uint8_t slot);

// ---- the device's side ----
struct mouseButtonReportInfo
{
    uint8_t slot = 0;
    bool closing = false;           // the closing report of a macro
    int offset = 0;                 // image offset of the carried bytes
    int length = 0;                 // bytes carried
    const uint8_t *bytes = nullptr; // points into the report
};
// False when the report is no 0x47 or carries more than 58 bytes.
bool parseMouseButtonReport(const uint8_t *report, mouseButtonReportInfo *out);

// An image as a device reads it.
struct mouseButtonFunction
{
    enum Kind { Disabled, Buttons, Wheel, Key, Multimedia, Combination, Macro, Unknown };
    Kind kind = Unknown;
    uint8_t code = 0;                // mask, wheel byte, usage or device code
    std::vector<uint8_t> keys;       // combination
    int playMode = 0;                // macro: 1..4
    int repeat = 0;
    struct event { bool mouse; uint8_t code; bool down; int delayMs; };
    std::vector<event> events;
    bool operator==(const mouseButtonFunction &o) const;
};
mouseButtonFunction decodeMouseButtonImage(const uint8_t *image, int length);

} // namespace hidReport

// ---- the on-board memory: key map (0x18), macro slots (0x19), factory reset (0x14)
// In the on-board mode the keyboard works from a key map and macros kept in
// its own memory. Each key of a layer takes a 4-byte entry; the entries go in
// packets of 14 keys (the keys left over in one last, shorter packet). A macro
// goes to one of ten slots as a 248-byte image in five reports.

// Byte 0 of a key-map entry.
enum onboardEntryKind : uint8_t {
    ONBOARD_ENTRY_KEY = 0x00,          // byte 1 the HID usage (0: the key does nothing)
    ONBOARD_ENTRY_FN = 0x01,           // the keyboard's own Fn function
    ONBOARD_ENTRY_MULTIMEDIA = 0x07,   // byte 1 the multimedia device code
    ONBOARD_ENTRY_MACRO = 0x10,        // byte 1 the key's own code, byte 2 the macro slot
    ONBOARD_ENTRY_MOUSE = 0x12,        // byte 1 the wheel flag, byte 2 the button code
    ONBOARD_ENTRY_COMBINATION = 0x13,  // modifiers and usage
    ONBOARD_ENTRY_FN1 = 0x14           // held: the FN1 layer
};

namespace hidReport {

typedef std::array<uint8_t, 4> onboardKeyEntry;

constexpr int onboardKeysPerPacket = 14;
constexpr int onboardLayers = 2;
constexpr int onboardLayerKeys = 132;              // 6 rows of 22 in every on-board layout
constexpr int onboardMacroSlots = 10;
constexpr int onboardMacroReportCount = 5;
constexpr int onboardMacroImageBytes = 248;
constexpr int onboardMacroMaxEvents = 62;          // 248 / 4
constexpr int onboardMacroHeaderBytes = 8;         // bytes 6..13 of report 0
constexpr int onboardMacroLength = 0x3A;           // byte 5 of reports 0..3
constexpr int onboardMacroLastLength = 0x18;       // byte 5 of report 4
// The remap values of the keyboard's own Fn function and of FN1.
constexpr int onboardFnValue = -10;
constexpr int onboardFn1Value = -20;

onboardKeyEntry onboardEmptyEntry();
// A remap: -10 Fn, -20 FN1, any other value the usage's low byte.
onboardKeyEntry onboardRemapEntry(int value);
onboardKeyEntry onboardMacroEntry(int keyCode, int slot);
// 13 first second usage with a second modifier, else 13 first usage 00.
onboardKeyEntry onboardCombinationEntry(const hidCombinationKeys &keys);
onboardKeyEntry onboardMultimediaEntry(int function);
onboardKeyEntry onboardMouseEntry(int function);

// One 0x18 packet: byte 2 the layer, byte 4 the packet number, byte 5 four
// times the keys (at most 14; more are cut), the entries from byte 6.
hidReportData onboardKeyMapPacket(int layer, int packet, const onboardKeyEntry *entries, int keyCount);
// A whole layer: packets of 14 keys numbered from 0, then the short one.
std::vector<hidReportData> onboardKeyMapPackets(int layer, const std::vector<onboardKeyEntry> &entries);

// The 248-byte image of a macro: four bytes per event (macroEventBytes),
// zeros after; events beyond the 62nd are not carried.
std::array<uint8_t, onboardMacroImageBytes> onboardMacroImage(const std::vector<hidMacroEvent> &events);
// The five 0x19 reports of a macro slot. Report 0: header (byte 7 the play
// mode minus 1, byte 9 four times the events carried, byte 11 the repeat
// count), image bytes 0..49 from byte 14; reports 1..3 image bytes 50..223;
// report 4 bytes 224..247.
std::array<hidReportData, onboardMacroReportCount> onboardMacroReports(int slot, int playMode, int repeat,
                                                                       const std::vector<hidMacroEvent> &events);
// The five reports that empty a slot: numbers and lengths only.
std::array<hidReportData, onboardMacroReportCount> onboardClearedSlotReports(int slot);
// 0x14 as the factory reset sends it: byte 5 = 0, byte 6 = 1 (unlike
// resetProfile(), whose byte 5 is 1).
hidReportData onboardFactoryReset();

// ---- the device's side ----
struct onboardKeyMapPacketInfo
{
    int layer = 0;
    int packet = 0;
    int keyCount = 0;
    const uint8_t *entries = nullptr;   // points into the report
};
// False when the report is no 0x18, its layer is not 0 or 1, or its length
// is not a multiple of 4 up to 56.
bool parseOnboardKeyMapPacket(const uint8_t *report, onboardKeyMapPacketInfo *out);
struct onboardMacroReportInfo
{
    int slot = 0;
    int packet = 0;
    int length = 0;
    const uint8_t *bytes = nullptr;     // bytes 6.. of the report
};
// False when the report is no 0x19, its packet number is above 4 or its
// length is not the one of that packet.
bool parseOnboardMacroReport(const uint8_t *report, onboardMacroReportInfo *out);

} // namespace hidReport

// ---- the mouse's settings: DPI levels (0x41), a zone's light (0x42), polling
// rate (0x46) and the profile reset (0x14) -----------------------------------
// The mouse keeps five DPI levels and the sniper level (6), each with both
// resolutions as device codes, whether it takes part in the DPI button's
// cycle and its colour; which level it uses; its polling rate; and per light
// zone (0 ring, 1 scroll wheel, 2 logo) the effect and whether the scroll
// wheel or the logo follows the ring.

namespace hidReport {

constexpr int dpiMinimum = 200;
constexpr int dpiMaximum = 5000;
constexpr int dpiStep = 100;
constexpr int dpiLevelCount = 6;           // levels 1..5 and the sniper level 6
constexpr int dpiSniperLevel = 6;
constexpr int dpiTableLength = 0x26;       // byte 5 of 0x41: active level, 6 levels of 6 bytes, end mark
constexpr int dpiTableFirstLevel = 7;      // byte of the first level
constexpr int dpiTableMaxLevels = 9;       // what the 64 bytes hold besides the end mark
constexpr int pollingRateCount = 4;        // rate index 0..3: 125, 250, 500, 1000 Hz

// The device code of a resolution of the table, 200..5000 in steps of 100:
// 4 + 7 (dpi - 200) / 300 up to 2000 and 48 + 7 (dpi - 2100) / 300 from 2100
// (integer division; 47 is never used). -1 for any other value.
int dpiCode(int dpi);
// The resolution of a device code; -1 for a code no resolution has.
int dpiOfCode(int code);
// A resolution as the DPI controls make it: cut down to a multiple of 100,
// then held to 200..5000 ("1650" becomes 1600, "99999" 5000, "-5" 200).
int dpiNormalised(int dpi);

// One DPI level as 0x41 carries it (each value sent as its low byte).
struct hidDpiLevel
{
    int selectStatus = 0;   // 1: the level takes part in the DPI button's cycle
    int codeX = 0;
    int codeY = 0;
    int red = 0, green = 0, blue = 0;
    bool operator==(const hidDpiLevel &o) const
    {
        return selectStatus == o.selectStatus && codeX == o.codeX && codeY == o.codeY && red == o.red
               && green == o.green && blue == o.blue;
    }
};

// 0x41: byte 5 = 0x26, byte 6 = the active level - 1 (its low byte), the
// levels in the given order from byte 7, six bytes each (select status, X
// code, Y code, red, green, blue), and 1 in the byte after the last level
// (byte 7 without levels). Levels beyond nine are not sent: the report has no
// room for them.
hidReportData dpiTable(int activeLevel, const std::vector<hidDpiLevel> &levels);
// 0x42 for one zone: byte 2 the zone, byte 5 = 14, bytes 6..17 the light
// values with the mode type as given (also for Static); the scroll wheel and
// the logo send 0 for direction and on/off (bytes 15 and 17); byte 18 is 0
// when the zone follows the ring and for the ring itself, else 1.
hidReportData mouseZoneLight(int zone, const hidLightModeFields &f, bool followsRing);
// Byte 6 of 0x46 for a rate index: 8, 4, 2, 1 for 0..3 (125, 250, 500,
// 1000 Hz); 0 for any other index.
uint8_t pollingRateByte(int rateIndex);
// 0x46: byte 5 = 1, byte 6 the rate byte.
hidReportData pollingRate(int rateIndex);
// 0x14 as the mouse's profile reset sends it: byte 5 = 0, byte 6 = 1 (the
// keyboard's resetProfile carries 1 in byte 5).
hidReportData mouseResetProfile();

// ---- the device's side ----
struct dpiTableInfo
{
    int activeLevel = 0;              // byte 6 + 1
    std::vector<hidDpiLevel> levels;  // the levels byte 5 announces (six for 0x26)
    int endMark = 0;                  // the byte after them
};
// False when the report is no 0x41 or its length byte announces no whole
// levels or more than nine.
bool parseDpiTable(const uint8_t *report, dpiTableInfo *out);
struct mouseZoneLightInfo
{
    int zone = 0;                     // byte 2
    hidLightModeFields fields;
    bool followsRing = false;         // byte 18 is 0 (for the scroll wheel and the logo)
};
// False when the report is no 0x42 or names no zone 0..2.
bool parseMouseZoneLight(const uint8_t *report, mouseZoneLightInfo *out);
// The polling rate in Hz of a rate byte (8 -> 125 ... 1 -> 1000); 0 for another byte.
int pollingRateHz(uint8_t rateByte);

} // namespace hidReport
