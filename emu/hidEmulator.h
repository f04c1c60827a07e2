#pragma once

// Emulated HID devices: a library that implements hidapi's functions over
// emulated keyboards, the mouse and a bootloader, so that the unchanged
// program can run against them. Tests link it in place of hidapi; a person
// preloads it (LD_PRELOAD) in front of the real one and drives it with the
// control tool. This header is the in-process API that tests use.
//
// The devices answer the program's protocol from the device's side: the
// handshake, serial-number read and write, identity and build date, light
// mode lists, on-board and mouse acknowledgements, and input reports
// (0x04 key state, 0x05, 0x06, 0x40) that a test or a person injects.
// They show up as Linux shows them: hidraw nodes with USB interface numbers
// and report descriptors. Models come from tools/models/models.json.

#include "device/hidReportData.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hidemu {

struct ModelInfo
{
    std::string name;
    int kind = 0;                  // 0 keyboard, 1 mouse, 2 bootloader
    uint16_t vid = 0;
    uint16_t pid = 0;
    std::string identity[4];       // identity fields 0..3
    std::string firmwareVersion;
    std::string buildDate;         // "2021/3/5 10:20:30"
    std::vector<int> keyUsages;    // key codes of the model's keys
};

struct ReceivedReport
{
    int64_t steadyNs = 0;          // std::chrono::steady_clock, nanoseconds
    int64_t doneNs = 0;            // when its hid_write ended, at the earliest (SlowWrites)
    int64_t wallUs = 0;            // microseconds since the epoch
    std::string node;              // the hidraw node written to
    std::vector<uint8_t> data;     // as written (report id first)
};

enum class Fault {
    SlowAnswers,        // value: milliseconds before each answer can be read
    SlowWrites,         // value: microseconds each hid_write takes
    RefuseWrites,       // value: 1 on, 0 off (hid_write returns -1)
    VanishAfterWrites,  // value: n: the device goes after n more writes; -1 off
    Silent,             // value: 1 on (no answers at all), 0 off
    DeadHandles,        // value ignored: the handles open now fail every read and write as
                        // those of a device that went ("device disconnected"), while the
                        // device stays plugged (a hub's glitch); a new open works
    DropAcks,           // value: n: the next n acknowledgements (0x18, 0x19, 0x47, the factory
                        // reset's 0x14) are not sent
    LingeringHandles,   // value: 1 on, 0 off: an unplug leaves the handles open then alive as
                        // far as their owner can tell (reads find nothing, writes are taken and
                        // go nowhere) until they are closed: the removal is told before the
                        // handles learn of it, so only the removal can end them
    RefuseIdentity      // value: n: the next n identity inquiries (0x0D) are refused (hid_write
                        // returns -1, the device sees nothing); -1 every one; 0 off. The unit
                        // keeps what is left of it across an unplug
};

// Models of the table (and any added with addModel).
std::vector<std::string> modelNames();
// The models plug() accepts: those with USB ids (the table's generic
// layouts have none).
std::vector<std::string> pluggableModelNames();
bool modelInfo(const std::string &name, ModelInfo *out);
// Adds or replaces a model for this process (tests).
void addModel(const ModelInfo &model);

// Plugs a device; returns its id (> 0), or -1 for an unknown model. Each
// device sits in a USB socket: the first free one of bus 1 ("1-1", "1-2",
// ...) unless a port chain is given ("1-4", "3-2.1"); the program finds it
// through the library's hidemu_usb_location, as it reads sysfs on a real
// system.
int plug(const std::string &model);
int plug(const std::string &model, const std::string &portChain);
std::string portChain(int id);
// Plugs a device in bootloader mode (default ids 0416:3F00).
int plugBootloader(uint16_t vid = 0x0416, uint16_t pid = 0x3F00);
// A device keeps its memory when it is unplugged (serial number, the
// lighting it keeps, what else it stores): unplug() keeps the unit, and
// replug() brings that same unit back under its id, in its old USB socket
// unless another is given, with new hidraw nodes; handles opened before the
// unplug stay dead. Returns the id, or -1 when the id is no unplugged unit or
// the socket is taken. plug() always makes a new unit.
bool unplug(int id);
int replug(int id, const std::string &portChain = std::string());
// Unplugs the device now and plugs the same unit back gapMs later (0: at
// once, before this returns), as a person does: the plug comes on a thread
// of the emulator, whatever the caller does meanwhile. False when the device
// is not plugged. A plug still to come is made before unplugAll() unplugs.
bool replugAfter(int id, int gapMs, const std::string &portChain = std::string());
std::vector<int> unpluggedUnits();
void unplugAll();
std::vector<int> devices();
// hidraw nodes of a device, in interface order; the command interface last.
std::vector<std::string> nodes(int id);
std::string commandNode(int id);

// Input: key usages (keyboard) or button bits (mouse) going down or up.
bool press(int id, int usage);
bool release(int id, int usage);
bool wheel(int id, int steps);
// Any input report (at most 64 bytes) from the device's command interface.
bool inject(int id, const std::vector<uint8_t> &report);

// Replaces the device's answers to one command with the given reports (an
// empty list: no answer). Used to make a device answer garbage.
bool overrideAnswer(int id, uint8_t command, const std::vector<std::vector<uint8_t>> &reports);
bool setWinKeyFilter(int id, bool on);
// Answers one command delayMs later than usual, or never (-1); 0 ends it.
// The serial number (0x15) and the light-mode lists (0x0A, 0x02, 0x43) are
// the usual choices: a device slow or silent about one question only.
bool delayAnswer(int id, uint8_t command, int delayMs);

std::vector<ReceivedReport> received(int id);
// Cheap checks for benchmarks: how many reports arrived, and the last one.
size_t receivedCount(int id);
bool lastReceived(int id, ReceivedReport *out);
void clearReceived(int id);
// Reads made on the device's handles (hid_read, hid_read_timeout), also those
// that returned nothing: how often a program looks for input.
size_t readCallCount(int id);
// Reads that a signal ended before their deadline (how a program wakes its
// reader to close the handle).
size_t interruptedReadCount(int id);
bool setFault(int id, Fault fault, int value);
std::string serialNumber(int id);
bool setSerialNumber(int id, const std::string &sn);

// What a device made of the colour stream (0x0F keyboard, 0x48 mouse) and of
// light synchronisation (0x17). Times are std::chrono::steady_clock
// nanoseconds, 0 for never.
struct LightState
{
    // 0x17
    bool syncOn = false;
    int64_t syncChangedNs = 0;       // the 0x17 that set the present state
    int64_t lastSyncNs = 0;          // the last 0x17 of either value
    uint64_t syncOnReports = 0;
    uint64_t syncOffReports = 0;
    uint64_t streamWhileSyncOff = 0; // 0x0F and 0x48 reports that came while sync was off

    // keyboard: packets of a target arrive in order from 0; a frame is whole
    // when its last packet arrives, torn when another packet breaks it off.
    int sideLeds = 0;                // the side LEDs the keyboard expects
    uint64_t keyFramesWhole = 0;
    uint64_t keyFramesTorn = 0;
    uint64_t sideFramesWhole = 0;
    uint64_t sideFramesTorn = 0;
    uint64_t framesWhole = 0;        // a whole key frame followed at once by a whole side frame
    uint64_t badPackets = 0;         // 0x0F with an unknown target or a wrong colour byte count
    std::vector<uint8_t> keyColours;  // the last whole key frame: 132 × red, green, blue
    std::vector<uint8_t> sideColours; // the last whole side frame
    int64_t lastKeyFrameNs = 0;
    int64_t lastSideFrameNs = 0;
    int64_t lastFrameStartNs = 0;     // first packet of the last whole frame

    // mouse
    uint64_t mouseFrames = 0;
    uint64_t mouseBadReports = 0;
    std::vector<uint8_t> mouseColours; // the last 0x48: 18 × red, green, blue
    int64_t lastMouseFrameNs = 0;

    // The emulator's own cost: time spent decoding these reports inside
    // hid_write (on the caller's thread).
    int64_t decodeNs = 0;
    uint64_t decodedReports = 0;
};

LightState lightState(int id);
// Counters and times back to zero; the sync state and the last colours stay.
bool resetLightCounters(int id);
// Reports written to the device per command byte (byte 1), since it was
// plugged; never capped.
std::map<int, uint64_t> commandCounts(int id);
// The lighting a device keeps from the light reports it received: what it
// would show. A device starts with its own defaults (Wave, brightness 3,
// speed 3, red, full colour, lights on), and a reset (0x14) brings them back.
struct LightSettings
{
    hidLightModeFields keys;            // the last 0x07 (light mode or light switch)
    hidLightModeFields side;            // the last 0x08
    hidLightModeFields mouseZones[3];   // the last 0x42 of each zone (byte 2: 0 ring, 1 scroll, 2 logo)
    uint64_t keyReports = 0, sideReports = 0, mouseZoneReports = 0;
    // Custom key colours by the slot byte of their 0x09 transfer, any value
    // kept as sent (0xFF for -1): 132 x (red, green, blue) in matrix order.
    // A slot changes only when packets 0..7 of one slot arrived in order.
    std::map<int, std::vector<uint8_t>> customSlots;
    uint64_t customTransfers = 0;         // whole transfers
    uint64_t customTransfersBroken = 0;   // cut off by a packet out of order or of another slot
    uint64_t resets = 0;                  // 0x14 received
};
LightSettings lightSettings(int id);

// The button assignments a mouse keeps from the 0x47 reports it received,
// by slot (0xFF left, 1 right, 0 middle, 2 forward, 3 backward, 4 DPI). A
// single report sets its slot at once; a macro's chunks are put together in
// order and set the slot when its closing report comes whole.
struct MouseButtonSlot
{
    std::vector<uint8_t> image;                // the assignment as received
    hidReport::mouseButtonFunction function;   // what the mouse makes of it
    uint64_t assignments = 0;                  // times the slot was set
};
struct MouseButtonState
{
    std::map<int, MouseButtonSlot> bySlot;
    uint64_t reports = 0;         // 0x47 received
    uint64_t macrosBroken = 0;    // a chunk out of order, or a closing report before the last chunk
    uint64_t badReports = 0;      // 0x47 that carry more than 58 bytes
};
MouseButtonState mouseButtons(int id);

// The on-board memory of a keyboard: the two key-map layers (0x18) as 132
// four-byte entries each (all zero until written), the ten macro slots
// (0x19) with their 8-byte header and 248-byte image. A factory reset (0x14
// byte 5 = 0, byte 6 = 1) empties both; a report sent again writes the same bytes.
struct OnboardFlash
{
    std::array<std::vector<uint8_t>, 2> layers;
    struct MacroSlot
    {
        std::array<uint8_t, 8> header{};      // bytes 6..13 of report 0
        std::array<uint8_t, 248> image{};
        uint64_t writes = 0;                  // 0x19 reports received for the slot
        bool empty() const;
    };
    std::array<MacroSlot, 10> macroSlots;
    uint64_t keyMapReports = 0;    // 0x18 received
    uint64_t macroReports = 0;     // 0x19 received
    uint64_t badReports = 0;       // 0x18 or 0x19 that do not fit
    uint64_t resets = 0;           // factory resets received
    uint64_t acksDropped = 0;      // by the DropAcks fault
};
OnboardFlash onboardFlash(int id);
// What a mouse keeps of its settings: the six DPI levels and the level in use
// of the last 0x41 (resolutions as codes and as DPI, -1 for a code no
// resolution has), the polling rate of the last 0x46, and whether the scroll
// wheel and the logo follow the ring (byte 18 of their last 0x42). A reset
// (0x14) brings back the mouse's own defaults (those of a new profile).
struct MouseDpiLevel
{
    int selectStatus = 0;
    int codeX = 0, codeY = 0;
    int dpiX = 0, dpiY = 0;
    int red = 0, green = 0, blue = 0;
};
struct MouseSettings
{
    int activeLevel = 0;                  // 1..6: byte 6 of 0x41 + 1
    std::vector<MouseDpiLevel> levels;
    int endMark = 0;                      // the byte after the levels (1)
    int rateByte = 0;                     // byte 6 of 0x46
    int rateHz = 0;                       // 0 for a byte that names no rate
    bool scrollFollowsRing = false;
    bool logoFollowsRing = false;
    uint64_t dpiReports = 0, rateReports = 0, zoneReports = 0;
    uint64_t badReports = 0;              // 0x41, 0x42 or 0x46 the mouse cannot read
    uint64_t resets = 0;
};
MouseSettings mouseSettings(int id);

// The light mode lists a device answers (0x0A keys, 0x02 side, 0x43 the
// mouse's three zones). Each device starts with its model's defaults.
enum class LightList { Keys, Side, MouseRing, MouseScroll, MouseLogo };
bool setLightModeList(int id, LightList which, const hidLightModeList &list);
hidLightModeList lightModeList(int id, LightList which);

// Handles still open on a device, and calls that broke hidapi's rules
// (a handle closed while another thread was inside a call with it, two
// calls on one handle at once, or a read, write or close with a handle
// already closed: refused with -1, not a crash).
int openHandleCount(int id);
// Handles, not yet closed, of devices that went while the handles lingered
// (Fault::LingeringHandles).
int lingeringHandleCount();
int misuseCount();
void resetMisuseCount();

// Control over a per-user local socket (the control tool's other end).
std::string defaultControlSocketPath();
bool startControlServer(const std::string &path = std::string());
void stopControlServer();
// Runs one control command line and returns its answer text.
std::string execute(const std::string &commandLine);

} // namespace hidemu
