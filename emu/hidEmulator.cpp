// Core of the emulated devices: the model table, the plugged devices with
// their hidraw nodes, open handles with their input queues, the device's side
// of the protocol, and hidapi's C functions on top of them.

#include "emu/hidEmulator.h"
#include "emu/hidEmulatorWait.h"
#include "emu/emuBootloader.h"
#include "emu/emuInternal.h"
#include "emu/emuLightSettings.h"
#include "emu/emuLights.h"
#include "emu/emuMouseButtons.h"
#include "emu/emuOnboard.h"
#include "emu/emuMouseSettings.h"
#include "platform/hidEmulatorHooks.h"
#include "device/hidReportData.h"

#include <hidapi/hidapi.h>

#include <cjson/cJSON.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <type_traits>
#include <thread>

// Names hidapi's handle struct at global scope before the emulator's namespaces open, so the types
// inside them can hold hid_device pointers; the struct's definition follows them.
struct hid_device_;

namespace hidemu {
namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;

// About a minute of colour streaming (a few MB); the per-command counters and
// the light decoder keep counting beyond it. ZELVIK_HIDEMU_RECORD sets another
// length (at least 1): a benchmark of the program's own time keeps a short
// record, whose upkeep then allocates nothing.
constexpr size_t kReceivedCap = 20000;

// Read once, on the first call, through a function-local static that C++ initialises only once
// even across threads. A value that does not parse to a positive number falls back to
// kReceivedCap: "500" gives 500, while "0", "-3" or "abc" give 20000.
size_t receivedCap()
{
    static const size_t cap = [] {
        const char *env = std::getenv("ZELVIK_HIDEMU_RECORD");
        const long value = env ? std::strtol(env, nullptr, 10) : 0;
        return value > 0 ? size_t(value) : kReceivedCap;
    }();
    return cap;
}

// Monotonic nanoseconds, unaffected by changes to the wall clock. They time when queued reports
// become readable, read deadlines, and the write timestamps in the received record.
int64_t steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Wall-clock microseconds since the system clock's epoch, stored in each ReceivedReport next to
// its steady time.
int64_t wallUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch()).count();
}

// ---- report descriptors as the devices declare them --------------------------

const uint8_t kBootKeyboard[] = {
    0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29, 0xE7, 0x15, 0x00, 0x25, 0x01,
    0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x01, 0x75, 0x08, 0x81, 0x01, 0x95, 0x06, 0x75, 0x08,
    0x15, 0x00, 0x25, 0x65, 0x05, 0x07, 0x19, 0x00, 0x29, 0x65, 0x81, 0x00, 0xC0};
// Served for interface 1 of a keyboard (see interfacesFor); its two top-level collections are why
// that interface lists two usages.
const uint8_t kConsumerAndSystem[] = {
    0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x03, 0x15, 0x00, 0x26, 0xFF, 0x03, 0x19, 0x00, 0x2A,
    0xFF, 0x03, 0x75, 0x10, 0x95, 0x01, 0x81, 0x00, 0xC0,
    0x05, 0x01, 0x09, 0x80, 0xA1, 0x01, 0x85, 0x02, 0x19, 0x81, 0x29, 0x83, 0x15, 0x00, 0x25, 0x01,
    0x75, 0x01, 0x95, 0x03, 0x81, 0x02, 0x95, 0x05, 0x81, 0x01, 0xC0};
// Served for interface 2 of a keyboard, the keyboard's command interface.
const uint8_t kVendorId1[] = {
    0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08,
    0x95, 0x3F, 0x09, 0x01, 0x81, 0x02, 0x09, 0x01, 0x91, 0x02, 0xC0};
// Served for interface 0 of a mouse.
const uint8_t kBootMouse[] = {
    0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00, 0x05, 0x09, 0x19, 0x01, 0x29, 0x05,
    0x15, 0x00, 0x25, 0x01, 0x95, 0x05, 0x75, 0x01, 0x81, 0x02, 0x95, 0x01, 0x75, 0x03, 0x81, 0x01,
    0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x09, 0x38, 0x15, 0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x03,
    0x81, 0x06, 0xC0, 0xC0};
// Served for interface 1 of a mouse, the mouse's command interface; it lists two usages for its
// two collections.
const uint8_t kConsumerAndVendorId6[] = {
    0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x03, 0x15, 0x00, 0x26, 0xFF, 0x03, 0x19, 0x00, 0x2A,
    0xFF, 0x03, 0x75, 0x10, 0x95, 0x01, 0x81, 0x00, 0xC0,
    0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x06, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08,
    0x95, 0x3F, 0x09, 0x01, 0x81, 0x02, 0x09, 0x01, 0x91, 0x02, 0xC0};
// The only descriptor of a kind-2 device (bootloader); its single interface is the command
// interface.
const uint8_t kBootloaderVendor[] = {
    0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, 0x40,
    0x09, 0x01, 0x81, 0x02, 0x09, 0x01, 0x91, 0x02, 0xC0};

// One hidraw node of a device, rebuilt with a fresh node each time the device is plugged in.
struct Interface
{
    // The USB interface number reported by hid_enumerate, hid_get_device_info and
    // hidemu_usb_location.
    int number = 0;
    // "/dev/hidrawN", assigned by attachNodesLocked and released by unplug.
    std::string node;
    // Also copied into State::nodeDescriptors, which answers hidemu_report_descriptor by node
    // name.
    Bytes descriptor;
    // hid_enumerate lists the node once for each pair, so a keyboard's interface 1 appears twice.
    std::vector<std::pair<uint16_t, uint16_t>> usages;   // one per top-level collection
    // Only handles on a command interface receive delivered reports. Only writes there are fed to
    // the decoders and answered.
    bool command = false;
};

struct Device;

// One input report queued in a handle's inbox.
struct Pending
{
    Bytes data;
    // The steady time from which hid_read may return it. deliverLocked sets it to now plus the
    // delay, so an answer delivered with a 50 ms delay becomes readable 50 ms after the write.
    int64_t readyNs = 0;
};

} // namespace
} // namespace hidemu

// hidapi's opaque handle.
struct hid_device_
{
    // Shared ownership keeps the Device alive after unplug for as long as the handle exists, so a
    // dead handle can still be read from and written to.
    std::shared_ptr<hidemu::Device> device;
    // Index into device->interfaces, not the USB interface number.
    int interfaceIndex = 0;
    // Consulted only when hid_read passes kWaitByHandleMode: true means one check without waiting,
    // false means waiting without limit.
    bool nonblocking = false;
    // Set by hid_close. If a call is still inside hidapi with the handle, that call's CallGuard
    // deletes it on the way out.
    bool closed = false;
    // The device was unplugged while the handle was open: the handle stays
    // dead, also when the same unit is plugged in again.
    bool detached = false;
    // Reports waiting to be read, oldest first. unplug empties it and deliverLocked appends to it.
    std::deque<hidemu::Pending> inbox;
    // Wakes a reader of this handle (input, close or unplug): an eventfd the
    // reader polls, as hidraw's reader polls its node, so that a signal to
    // the reading thread ends the read with -1 (EINTR) as on a real device.
    int wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // The handle owns its eventfd and closes it in the destructor, so copies are forbidden; a copy
    // would close the same descriptor twice.
    hid_device_() = default;
    hid_device_(const hid_device_ &) = delete;
    hid_device_ &operator=(const hid_device_ &) = delete;
    ~hid_device_()
    {
        if (wakeFd >= 0)
            ::close(wakeFd);
    }
    // Adds one to the eventfd counter, which makes the descriptor readable and ends the reader's
    // poll. hid_read_timeout drains the counter after every wake.
    void wakeReader() const
    {
        // eventfd takes exactly an 8-byte unsigned value per write.
        const uint64_t one = 1;
        if (wakeFd >= 0 && ::write(wakeFd, &one, sizeof one) < 0) {
            // Full counter: the reader wakes anyway.
        }
    }
    // Calls inside hidapi with this handle, under the state's lock. Like
    // hidraw, a handle takes one read and one write at once.
    int activeReads = 0;
    // Raised and lowered by CallGuard under the state's lock; hid_set_nonblocking counts as a
    // write. hid_close checks both counters to decide whether it may delete at once.
    int activeWrites = 0;
    // Fails as the handle of a device that went (Fault::DeadHandles).
    bool dead = false;
    // Its device went, yet it still seems alive (Fault::LingeringHandles):
    // reads find nothing, writes go nowhere.
    bool lingering = false;
    std::wstring lastError;   // under the state's lock
};

namespace hidemu {
namespace {

// One emulated unit. The state's maps and every open handle share ownership of it, and every field
// is read and written under State::lock.
struct Device
{
    // Taken from State::nextId and never reused. It stays with the unit through unplug and replug,
    // but a bootloader change plugs a new id.
    int id = 0;
    ModelInfo model;
    // Rebuilt by attachNodesLocked on plug and replug, so node names may differ after a replug.
    std::vector<Interface> interfaces;
    std::string portChain;                  // its USB socket, "1-3"
    // Cleared by unplug. Reads and writes on handles that are not lingering fail once it is false.
    bool plugged = true;
    // Set by initialSerial at plug and by the write-serial command or setSerialNumber; replug
    // keeps it.
    std::string serial;                     // the device's own memory
    // Open handles on any of the device's interfaces; deliverLocked and setFault walk it, and
    // unplug empties it.
    std::set<hid_device *> handles;
    // input state
    uint8_t modifiers = 0;
    // Held non-modifier usages in press order, without duplicates. More than six are reported as a
    // roll-over.
    std::vector<uint8_t> keys;
    // Mouse button bits, set and cleared by press and release with the bits as the usage.
    uint8_t buttons = 0;
    // Reported in the handshake reply.
    bool winKeyFilter = false;
    // faults
    int slowAnswersMs = 0;
    // hid_write sleeps this long after releasing the lock, and doneNs in the record includes it.
    int slowWritesUs = 0;
    // When set, every write is refused with -1 before anything is recorded.
    bool refuseWrites = false;
    // -1 means off. A positive N lets N more writes through, and the write that finds 0 fails and
    // unplugs the device. For example, 2 lets two writes succeed (2 to 1 to 0), and the third
    // unplugs the device.
    int vanishAfterWrites = -1;
    // Writes are still recorded, counted and fed to the decoders, but answerLocked sends nothing
    // back.
    bool silent = false;
    bool handlesLinger = false;             // Fault::LingeringHandles
    int refuseIdentity = 0;                 // Fault::RefuseIdentity: inquiries still to refuse; -1 all
    // Fixed answers that replace the built-in ones for a command byte; an empty list means no
    // answer at all.
    std::map<uint8_t, std::vector<Bytes>> overrides;
    std::map<uint8_t, int> commandDelays;   // ms before the answer; -1 never
    // The writes the device took, oldest first, capped at receivedCap. unplug clears it.
    std::deque<ReceivedReport> received;
    size_t receivedTotal = 0;   // also counts what the cap dropped
    // Writes counted by their byte 1, on any interface.
    std::array<uint64_t, 256> commandCounts{};
    LightDecoder lights;
    // Every hid_read or hid_read_timeout call on a handle of the device, including those that
    // fail.
    size_t readCalls = 0;
    // Reads ended by a signal, that is, a poll returning EINTR.
    size_t interruptedReads = 0;
    LightSettingsKeeper lightSettings;
    MouseButtonKeeper mouseButtons;         // the mouse's 0x47 assignments
    OnboardFlashKeeper onboard;             // a keyboard's on-board memory
    int dropAcks = 0;                       // acknowledgements still to drop
    // How many acknowledgements dropAcks suppressed; reported through onboardFlash.
    uint64_t acksDropped = 0;
    MouseSettingsKeeper mouseSettings;      // the mouse's DPI levels, rate and zone links
    std::array<hidLightModeList, 5> lightLists;   // by LightList
    // A keyboard's firmware and the bootloader it turns into (emuBootloader.h);
    // null for the mouse and a bootloader plugged on its own (which is silent).
    std::shared_ptr<unitFlash> flash;
    // What the write that is under way leads to once it has returned.
    enum AfterWrite { Stay, EnterBootloader, BootloaderFinished, BootloaderVanishes } afterWrite = Stay;
};

// All emulator state, one instance for the process (see state()).
struct State
{
    // Guards the models, the device maps, every Device and the handles' fields; the subscriber and
    // replug lists have their own locks.
    std::mutex lock;
    // Told of every report a device receives and of every unplug.
    std::condition_variable received;
    // Keyed by model name; a later entry with the same name replaces the earlier one.
    std::map<std::string, ModelInfo> models;
    // Set before the table is read, so a table that fails to load is not retried.
    bool modelsLoaded = false;
    // Plugged devices by id. The map is ordered, so rbegin gives the highest id.
    std::map<int, std::shared_ptr<Device>> devices;
    // Units that were unplugged, with their memory, until they are plugged
    // in again.
    std::map<int, std::shared_ptr<Device>> unpluggedUnits;
    std::map<std::string, Bytes> nodeDescriptors;   // outlives a device until its removal is told
    // Node numbers currently taken; allocateNodeLocked picks the lowest free one.
    std::set<int> usedNodeNumbers;
    // Ids start at 1, so 0 is free to mean "the last plugged" in every id argument.
    int nextId = 1;
    // The id that id 0 resolves to; 0 when nothing is plugged.
    int lastPlugged = 0;
    // Handles between hid_open_path and hid_close; a call with any other
    // pointer is a use after close.
    std::set<hid_device *> openHandles;
    // Atomic so misuseCount can read it without the lock.
    std::atomic<int> misuse{0};

    // Kept apart from lock so notify can run callbacks after lock has been released.
    std::mutex subscriberLock;
    // Token to callback and context; tokens come from nextToken, starting at 1.
    std::map<int, std::pair<hidemu_event_fn, void *>> subscribers;
    int nextToken = 1;

    // Plugs still to come (replugAfter), joined by unplugAll.
    std::mutex replugLock;
    // Threads started by replugAfter; unplugAll takes and joins them.
    std::vector<std::thread> replugs;
};

State &state()
{
    // Allocated on first use; the destructor never runs.
    static State *s = new State;   // never destroyed: calls may come during exit
    return *s;
}

// ---- models ------------------------------------------------------------------

std::string jsonText(const cJSON *obj, const char *name)
{
    // Empty when the member is missing, is not a string, or has no text.
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(obj, name);
    return cJSON_IsString(item) && item->valuestring ? std::string(item->valuestring) : std::string();
}

// Tried in order: the ZELVIK_HIDEMU_MODELS variable, a table file beside the loaded library that
// holds this code, the path built in with HIDEMU_MODEL_TABLE, and otherwise an empty path, whose
// read fails.
std::string modelTablePath()
{
    if (const char *env = std::getenv("ZELVIK_HIDEMU_MODELS"))
        return env;
    Dl_info info;
    // dladdr reports the file of the loaded object that contains this function, which gives the
    // library's own directory. For a library in /opt/x/lib, the table is looked for in /opt/x/lib.
    if (dladdr(reinterpret_cast<void *>(&modelTablePath), &info) && info.dli_fname) {
        std::string lib = info.dli_fname;
        const size_t slash = lib.rfind('/');
        const std::string beside = (slash == std::string::npos ? std::string(".") : lib.substr(0, slash))
                                   + "/zelvik-hidemu-models.json";
        if (std::ifstream(beside).good())
            return beside;
    }
#ifdef HIDEMU_MODEL_TABLE
    return HIDEMU_MODEL_TABLE;
#else
    return std::string();
#endif
}

// Loads the table once, lazily, on the first call that needs models; the caller holds the state's
// lock.
void loadModelsLocked(State &s)
{
    if (s.modelsLoaded)
        return;
    s.modelsLoaded = true;
    std::ifstream in(modelTablePath());
    std::stringstream text;
    text << in.rdbuf();
    cJSON *root = cJSON_Parse(text.str().c_str());
    // On a missing or unparsable table the model map stays empty, so plug refuses every name until
    // addModel adds one.
    if (!root) {
        std::fprintf(stderr, "hidemu: cannot read the model table %s\n", modelTablePath().c_str());
        return;
    }
    const cJSON *models = cJSON_GetObjectItemCaseSensitive(root, "models");
    const cJSON *m;
    // Entries without a name are skipped; a missing "models" array leaves the map empty.
    cJSON_ArrayForEach(m, models)
    {
        ModelInfo info;
        info.name = jsonText(m, "name");
        if (info.name.empty())
            continue;
        const cJSON *kind = cJSON_GetObjectItemCaseSensitive(m, "kind");
        // kind 1 is a mouse and kind 2 a bootloader. kind 0 gets a unit flash in plugModel, and
        // any other value gets the keyboard's interfaces in interfacesFor.
        info.kind = cJSON_IsNumber(kind) ? kind->valueint : 0;
        // vid and pid are hexadecimal strings: "1a2c" gives 0x1A2C, and a missing field gives 0.
        // Models with both at 0 cannot be plugged.
        info.vid = static_cast<uint16_t>(std::strtoul(jsonText(m, "vid").c_str(), nullptr, 16));
        info.pid = static_cast<uint16_t>(std::strtoul(jsonText(m, "pid").c_str(), nullptr, 16));
        const cJSON *identity = cJSON_GetObjectItemCaseSensitive(m, "identity");
        // Always four identity fields; missing or non-string ones become empty, and each field
        // joins the identity reply.
        for (int i = 0; i < 4; ++i) {
            const cJSON *f = cJSON_GetArrayItem(identity, i);
            info.identity[i] = cJSON_IsString(f) ? f->valuestring : "";
        }
        info.firmwareVersion = jsonText(m, "firmwareVersion");
        info.buildDate = jsonText(m, "buildDate");
        const cJSON *k;
        // Only numeric "usage" members are kept; other key entries are skipped.
        cJSON_ArrayForEach(k, cJSON_GetObjectItemCaseSensitive(m, "keys"))
        {
            const cJSON *usage = cJSON_GetObjectItemCaseSensitive(k, "usage");
            if (cJSON_IsNumber(usage))
                info.keyUsages.push_back(usage->valueint);
        }
        s.models[info.name] = info;
    }
    cJSON_Delete(root);
}

// ---- devices -----------------------------------------------------------------

std::string allocateNodeLocked(State &s)
{
    // Picks the lowest free number, so nodes freed by an unplug are reused. With {0, 1, 3} taken,
    // the next node is /dev/hidraw2.
    int n = 0;
    while (s.usedNodeNumbers.count(n))
        ++n;
    s.usedNodeNumbers.insert(n);
    return "/dev/hidraw" + std::to_string(n);
}

// The interfaces a model plugs with. A keyboard has three, a mouse two and a bootloader one;
// exactly one of them has command set.
std::vector<Interface> interfacesFor(const ModelInfo &m)
{
    std::vector<Interface> out;
    // The descriptor bytes are copied into each Interface.
    auto add = [&out](int number, const Bytes &d, std::vector<std::pair<uint16_t, uint16_t>> usages, bool command) {
        Interface i;
        i.number = number;
        i.descriptor = d;
        i.usages = std::move(usages);
        i.command = command;
        out.push_back(i);
    };
    if (m.kind == 2) {
        add(0, Bytes(std::begin(kBootloaderVendor), std::end(kBootloaderVendor)), {{0xFF00, 1}}, true);
    } else if (m.kind == 1) {
        add(0, Bytes(std::begin(kBootMouse), std::end(kBootMouse)), {{1, 2}}, false);
        add(1, Bytes(std::begin(kConsumerAndVendorId6), std::end(kConsumerAndVendorId6)), {{0x0C, 1}, {0xFF00, 1}}, true);
    } else {
        add(0, Bytes(std::begin(kBootKeyboard), std::end(kBootKeyboard)), {{1, 6}}, false);
        add(1, Bytes(std::begin(kConsumerAndSystem), std::end(kConsumerAndSystem)), {{0x0C, 1}, {1, 0x80}}, false);
        add(2, Bytes(std::begin(kVendorId1), std::end(kVendorId1)), {{0xFF00, 1}}, true);
    }
    return out;
}

// Builds "e" followed by the id plus 0x5eed00, as 31 zero-padded lowercase hex digits, which makes
// 32 characters. Id 1 gives "e", then 25 zeros, then "5eed01".
std::string initialSerial(int id)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "e%031x", 0x5eed00u + unsigned(id));
    return buf;
}

// Called without the state's lock. It invokes each subscriber once per interface of the device,
// with arrived 1 for a plug and 0 for an unplug.
void notify(int arrived, const std::shared_ptr<Device> &d)
{
    State &s = state();
    std::lock_guard<std::mutex> sub(s.subscriberLock);
    for (const Interface &i : d->interfaces)
        for (const auto &entry : s.subscribers)
            entry.second.first(entry.second.second, arrived, i.node.c_str(), d->model.vid, d->model.pid, i.number);
}

// The first free socket of the root hub of bus 1: "1-1", "1-2", ...
std::string allocatePortLocked(State &s)
{
    // Checks only plugged devices, so an unplugged unit does not hold its socket. With devices on
    // "1-1" and "1-3", the next socket is "1-2".
    for (int n = 1;; ++n) {
        const std::string chain = "1-" + std::to_string(n);
        bool used = false;
        for (const auto &e : s.devices)
            used = used || e.second->portChain == chain;
        if (!used)
            return chain;
    }
}

// Used by replug, which refuses a socket that a plugged device already holds.
bool portInUseLocked(const State &s, const std::string &chain)
{
    for (const auto &e : s.devices)
        if (e.second->portChain == chain)
            return true;
    return false;
}

// Gives a device that is being plugged in its hidraw nodes.
void attachNodesLocked(State &s, Device &d)
{
    // Interfaces come fresh from the model, and each node's descriptor is registered for
    // hidemu_report_descriptor.
    d.interfaces = interfacesFor(d.model);
    for (Interface &i : d.interfaces) {
        i.node = allocateNodeLocked(s);
        s.nodeDescriptors[i.node] = i.descriptor;
    }
}

// An empty portChain takes the first free socket, and a given one is used as it is. A passed flash
// is kept, as when a keyboard becomes its bootloader; otherwise only kind 0 gets a new one.
int plugModel(const ModelInfo &model, const std::string &portChain = std::string(),
              std::shared_ptr<unitFlash> flash = nullptr)
{
    State &s = state();
    auto d = std::make_shared<Device>();
    {
        // Everything is set under the lock before the device becomes visible in devices;
        // subscribers are told only after the lock is released.
        std::lock_guard<std::mutex> lock(s.lock);
        d->id = s.nextId++;
        d->model = model;
        d->portChain = portChain.empty() ? allocatePortLocked(s) : portChain;
        attachNodesLocked(s, *d);
        d->serial = initialSerial(d->id);
        d->flash = flash ? flash : (model.kind == 0 ? makeUnitFlash(model) : nullptr);
        d->lights.setModel(model.kind, model.name);
        // Each of the five light-mode lists starts at its default for the model's kind.
        for (int l = 0; l < 5; ++l)
            d->lightLists[size_t(l)] = defaultLightModeList(model.kind, LightList(l));
        s.devices[d->id] = d;
        s.lastPlugged = d->id;
    }
    notify(1, d);
    return d->id;
}

// Id 0 resolves to lastPlugged. When nothing is plugged that is 0, which no device has, so the
// result is null.
std::shared_ptr<Device> findLocked(State &s, int id)
{
    if (id == 0)
        id = s.lastPlugged;
    auto it = s.devices.find(id);
    return it == s.devices.end() ? nullptr : it->second;
}

// What fn makes of the plugged device id (0: the last plugged), under the
// state's lock; fallback without such a device.
template <typename Fn>
std::invoke_result_t<Fn, Device &> withDevice(int id, std::invoke_result_t<Fn, Device &> fallback, Fn fn)
{
    // Holds the state's lock for the whole of fn, so fn must not call anything that takes it
    // again.
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    auto d = findLocked(s, id);
    return d ? fn(*d) : fallback;
}

// Copies the report to each open handle on a command interface of this device, so input reports
// reach only those handles. The handles' readers are woken even when the report becomes readable
// later, and each reader then waits for readyNs.
void deliverLocked(Device &d, const Bytes &report, int delayMs)
{
    Pending p;
    p.data = report;
    p.readyNs = steadyNs() + int64_t(delayMs) * 1000000;
    for (hid_device *h : d.handles)
        if (!h->closed && d.interfaces[size_t(h->interfaceIndex)].command) {
            h->inbox.push_back(p);
            h->wakeReader();
        }
}

// The report always has the fixed size hidReportData::size, and its byte 0 is replaced by the
// report id.
Bytes toBytes(const hidReportData &r, uint8_t reportId)
{
    Bytes b(r.data, r.data + hidReportData::size);
    b[0] = reportId;
    return b;
}

// The device's side of the protocol: what it answers to one written report.
void answerLocked(Device &d, const uint8_t *data, size_t length)
{
    // The order matters. Short or silenced writes come first, then the bootloader, then bootloader
    // entry, then per-command delays, which can suppress everything below them, then overrides,
    // and last the built-in answers.
    if (length < 2 || d.silent)
        return;
    const uint8_t cmd = data[1];
    // A bootloader hands every write to bootloaderWrite. Its outcome is either a reply or a change
    // that hid_write carries out after it releases the lock.
    if (d.model.kind == 2) {
        if (!d.flash)
            return;
        const bootloaderOutcome o = bootloaderWrite(*d.flash, data, length);
        if (o.step == bootloaderStep::reply)
            deliverLocked(d, o.reply, d.slowAnswersMs);
        else if (o.step == bootloaderStep::finished)
            d.afterWrite = Device::BootloaderFinished;
        else if (o.step == bootloaderStep::vanish)
            d.afterWrite = Device::BootloaderVanishes;
        return;
    }
    // Entry to the bootloader sends no answer; the change happens after the write returns, if
    // unitEntersBootloader agrees.
    if (cmd == HID_CMD_ENTER_BOOTLOADER && d.flash) {
        if (unitEntersBootloader(*d.flash))
            d.afterWrite = Device::EnterBootloader;
        return;
    }
    // The answer echoes the write's report id, or uses the protocol's default when the write's
    // byte 0 is 0.
    const uint8_t reportId = data[0] ? data[0] : hidReport::reportId;
    int delayMs = d.slowAnswersMs;
    // Delays add up: slowAnswersMs 20 plus a delay of 30 for the command makes the answer readable
    // 50 ms later.
    const auto late = d.commandDelays.find(cmd);
    if (late != d.commandDelays.end()) {
        if (late->second < 0)
            return;   // this command is never answered (its side effects neither)
        delayMs += late->second;
    }
    auto over = d.overrides.find(cmd);
    // Overrides are delivered byte for byte, without the report id rewrite. They replace the
    // built-in side effects, such as storing a serial or counting a dropped acknowledgement.
    if (over != d.overrides.end()) {
        for (const Bytes &b : over->second)
            deliverLocked(d, b, delayMs);
        return;
    }
    std::vector<hidReportData> out;
    const bool mouse = d.model.kind == 1;
    switch (cmd) {
    case HID_CMD_HANDSHAKE:
        out.push_back(hidReport::handshakeReply(d.winKeyFilter));
        break;
    case HID_CMD_SERIAL_NUMBER:
        out.push_back(hidReport::serialNumberReply(d.serial));
        break;
    // The serial number starts at byte 6 and ends at the first zero, after 32 bytes, or at the end
    // of the write. A 20-byte write gives at most 14 characters.
    case HID_CMD_WRITE_SERIAL_NUMBER:
        d.serial.assign(reinterpret_cast<const char *>(data) + 6,
                        strnlen(reinterpret_cast<const char *>(data) + 6, std::min<size_t>(32, length > 6 ? length - 6 : 0)));
        out.push_back(hidReport::acknowledgement(cmd));
        break;
    // Two replies: the comma-joined identity and name with the firmware version, then the build
    // date.
    case HID_CMD_IDENTITY: {
        const std::string text = d.model.identity[0] + "," + d.model.identity[1] + "," + d.model.identity[2] + ","
                                 + d.model.identity[3] + "," + d.model.name + "," + d.model.firmwareVersion;
        out.push_back(hidReport::textReply(cmd, text));
        // sscanf stops at the first mismatch and keeps the defaults for the fields it did not
        // reach. "2023/5/7" sets the date and leaves the time at 0:00:00; an empty date gives
        // 2021/1/1.
        int y = 2021, mo = 1, day = 1, h = 0, mi = 0, sec = 0;
        std::sscanf(d.model.buildDate.c_str(), "%d/%d/%d %d:%d:%d", &y, &mo, &day, &h, &mi, &sec);
        out.push_back(hidReport::textReply(cmd, hidReport::sentBuildDate(y, mo, day, h, mi, sec)));
        break;
    }
    // Keyboards answer the key and side lists, and only a mouse answers the combined mouse lists;
    // the other kind sends nothing.
    case HID_CMD_LIGHT_MODE_LIST:
        if (!mouse)
            out.push_back(hidReport::lightModeListReply(cmd, d.lightLists[size_t(LightList::Keys)]));
        break;
    case HID_CMD_SIDE_LIGHT_MODE_LIST:
        if (!mouse)
            out.push_back(hidReport::lightModeListReply(cmd, d.lightLists[size_t(LightList::Side)]));
        break;
    case HID_CMD_MOUSE_LIGHT_MODE_LISTS:
        if (mouse)
            out.push_back(hidReport::mouseLightModeListsReply({d.lightLists[size_t(LightList::MouseRing)],
                                                               d.lightLists[size_t(LightList::MouseScroll)],
                                                               d.lightLists[size_t(LightList::MouseLogo)]}));
        break;
    // Only a keyboard acknowledges the reset, and only in its factory form. For the other three
    // commands a mouse answers only the button command, and a keyboard only the on-board keymap
    // and macro commands.
    case HID_CMD_RESET:
    case HID_CMD_ONBOARD_KEYMAP:
    case HID_CMD_ONBOARD_MACRO:
    case HID_CMD_MOUSE_BUTTONS:
        // A keyboard acknowledges the factory reset (0x14 with byte 5 = 0,
        // byte 6 = 1) once its memory is erased; the profile reset is not
        // answered.
        if (cmd == HID_CMD_RESET ? mouse || length < 7 || data[5] != 0 || data[6] != 1
                                 : mouse != (cmd == HID_CMD_MOUSE_BUTTONS))
            break;
        // dropAcks is spent only on acknowledgements that would otherwise have been sent.
        if (d.dropAcks > 0) {
            --d.dropAcks;
            ++d.acksDropped;
            break;
        }
        out.push_back(hidReport::acknowledgement(cmd));
        break;
    default:
        break;
    }
    for (const hidReportData &r : out)
        deliverLocked(d, toBytes(r, reportId), delayMs);
}

// More than six held keys are reported as six 0x01 usages. A keyboard uses the protocol's default
// report id, and kind 1 uses the mouse's report id.
void sendKeyStateLocked(Device &d)
{
    std::vector<uint8_t> usages = d.keys;
    if (usages.size() > 6)
        usages.assign(6, 0x01);   // roll-over
    const uint8_t id = d.model.kind == 1 ? hidReport::reportIdCol06 : hidReport::reportId;
    deliverLocked(d, toBytes(hidReport::rawKeyState(d.modifiers, usages), id), 0);
}

// Sent immediately. wheelByte is 0x01 for a step up, 0xFF for a step down and 0 for none.
void sendMouseStateLocked(Device &d, uint8_t wheelByte)
{
    deliverLocked(d, toBytes(hidReport::mouseState(d.buttons, wheelByte), hidReport::reportIdCol06), 0);
}

// ---- handles -------------------------------------------------------------------

// Counts the calls inside hidapi with one handle: one read and one write
// (or other call) may run at once, a second of either kind is misuse. A
// handle closed while a call still uses it is freed by the last call to leave.
// A call that comes after hid_close is misuse too: it is counted and refused
// (false) without touching the handle, as far as the pointer is not yet
// reused by a newer handle.
struct CallGuard
{
    // A Write guard also covers calls that are not reads, such as hid_set_nonblocking.
    enum Kind { Read, Write };
    hid_device *h;
    Kind kind;
    bool open = false;
    // The constructor and destructor each take the state's lock briefly; the call itself takes it
    // again in between.
    CallGuard(hid_device *handle, Kind k) : h(handle), kind(k)
    {
        std::lock_guard<std::mutex> lock(state().lock);
        // A pointer missing from openHandles is never dereferenced: the call counts as misuse,
        // open stays false, and the caller returns -1.
        if (!state().openHandles.count(h)) {
            ++state().misuse;
            std::fprintf(stderr, "hidemu: call with a closed handle\n");
            return;
        }
        open = true;
        int &active = kind == Read ? h->activeReads : h->activeWrites;
        // The post-increment test flags a second call of the same kind already running, such as
        // two reads at once, while still counting it.
        if (active++ > 0)
            ++state().misuse;
    }
    explicit operator bool() const { return open; }
    // The handle is deleted outside the lock, and only by the last call to leave a closed handle;
    // hid_close left it alive for this.
    ~CallGuard()
    {
        if (!open)
            return;
        bool last = false;
        {
            std::lock_guard<std::mutex> lock(state().lock);
            int &active = kind == Read ? h->activeReads : h->activeWrites;
            --active;
            last = h->activeReads == 0 && h->activeWrites == 0 && h->closed;
        }
        if (last)
            delete h;
    }
};

// The caller holds the state's lock, since hid_error reads lastError under it.
void setError(hid_device *h, const wchar_t *text)
{
    if (h)
        h->lastError = text;
}

} // namespace

// A keyboard that took 01 0B leaves for its bootloader in the same socket; a
// bootloader that took the end marker returns there as the keyboard with
// the flashed version and no serial number (or stays when the flash holds
// no information block); one with the vanish fault leaves. True when the
// write counts as failed (the device left during it).
bool changeAfterWrite(const std::shared_ptr<Device> &d, Device::AfterWrite after)
{
    // hid_write calls this with the state's lock released, because unplug and plugModel take it
    // themselves. The socket and flash are copied first, because unplug detaches the old device.
    // Each new plug gets a new id; the flash object carries over.
    const std::string chain = d->portChain;
    std::shared_ptr<unitFlash> flash = d->flash;
    switch (after) {
    case Device::EnterBootloader:
        unplug(d->id);
        plugModel(bootloaderModelFor(*flash), chain, flash);
        return false;
    case Device::BootloaderFinished: {
        const std::string version = flashedVersion(*flash);
        // With no flashed version, or when unitStaysAfterEnd says so, the bootloader stays
        // plugged.
        if (version.empty() || unitStaysAfterEnd(*flash))
            return false;
        unplug(d->id);
        ModelInfo keyboard = flash->keyboard;
        keyboard.firmwareVersion = version;
        const int id = plugModel(keyboard, chain, flash);
        // The returning keyboard's serial is emptied after plugModel has given it the usual
        // initial one.
        setSerialNumber(id, std::string());
        return false;
    }
    case Device::BootloaderVanishes:
        unplug(d->id);
        return true;
    case Device::Stay:
        break;
    }
    return false;
}

// ---- internal entry points for the control server ----------------------------------

std::vector<std::string> listLines()
{
    // One line per plugged device, by id: "3 Name 1a2c:0001" followed by its nodes, separated by
    // spaces.
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    std::vector<std::string> out;
    for (const auto &e : s.devices) {
        const Device &d = *e.second;
        char head[96];
        std::snprintf(head, sizeof head, "%d %s %04x:%04x", d.id, d.model.name.c_str(), d.model.vid, d.model.pid);
        std::string line = head;
        for (const Interface &i : d.interfaces)
            line += " " + i.node;
        out.push_back(line);
    }
    return out;
}

// The socket in each line is where replug puts the unit back when it is given no other.
std::vector<std::string> unpluggedLines()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    std::vector<std::string> out;
    for (const auto &e : s.unpluggedUnits) {
        const Device &d = *e.second;
        char head[160];
        std::snprintf(head, sizeof head, "%d %s %04x:%04x unplugged (socket %s)", d.id, d.model.name.c_str(),
                      d.model.vid, d.model.pid, d.portChain.c_str());
        out.push_back(head);
    }
    return out;
}

int lastPluggedId()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    return s.lastPlugged;
}

// ---- public API ----------------------------------------------------------------------

std::vector<std::string> pluggableModelNames()
{
    // Leaves out models with vid and pid both 0, which plug refuses as well.
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    loadModelsLocked(s);
    std::vector<std::string> out;
    for (const auto &e : s.models)
        if (e.second.vid != 0 || e.second.pid != 0)
            out.push_back(e.first);
    return out;
}

std::vector<std::string> modelNames()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    loadModelsLocked(s);
    std::vector<std::string> out;
    for (const auto &e : s.models)
        out.push_back(e.first);
    return out;
}

// out may be null to ask only whether the model exists.
bool modelInfo(const std::string &name, ModelInfo *out)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    loadModelsLocked(s);
    auto it = s.models.find(name);
    if (it == s.models.end())
        return false;
    if (out)
        *out = it->second;
    return true;
}

// Loads the table first, so a later first load cannot overwrite the added model; an existing name
// is replaced.
void addModel(const ModelInfo &model)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    loadModelsLocked(s);
    s.models[model.name] = model;
}

int plug(const std::string &name)
{
    return plug(name, std::string());
}

// Returns -1 for an unknown model or one without ids, and otherwise the new device's id.
int plug(const std::string &name, const std::string &portChain)
{
    ModelInfo m;
    if (!modelInfo(name, &m) || (m.vid == 0 && m.pid == 0))
        return -1;
    return plugModel(m, portChain);
}

// Empty when no such device is plugged.
std::string portChain(int id)
{
    return withDevice(id, std::string(), [](const Device &d) { return d.portChain; });
}

// A bootloader plugged this way has no unit flash, so answerLocked returns at once for every
// write.
int plugBootloader(uint16_t vid, uint16_t pid)
{
    ModelInfo m;
    m.name = "Bootloader";
    m.kind = 2;
    m.vid = vid;
    m.pid = pid;
    return plugModel(m);
}

// Works in three steps. First, under the lock, the device leaves devices and its handles are cut
// off. Then, without the lock, subscribers are told. Last, under the lock again, the nodes are
// freed and the unit is filed for replug. A false return means nothing was plugged under that id.
bool unplug(int id)
{
    State &s = state();
    std::shared_ptr<Device> d;
    {
        std::lock_guard<std::mutex> lock(s.lock);
        d = findLocked(s, id);
        if (!d)
            return false;
        s.devices.erase(d->id);
        d->plugged = false;
        // Wakes waitReceivedBeyond, whose predicate then sees that the device is gone.
        s.received.notify_all();
        for (hid_device *h : d->handles) {
            // A lingering handle keeps waiting and swallowing writes. A detached one fails every
            // later call, even after a replug, because a replug gives the unit a new handle set.
            if (d->handlesLinger)
                h->lingering = true;
            else
                h->detached = true;
            h->inbox.clear();
            h->wakeReader();
        }
        d->handles.clear();
        // What the device keeps stays; what was said to it goes.
        d->received.clear();
        d->received.shrink_to_fit();
        // Falls back to the highest remaining id, or 0 when no device is left.
        if (s.lastPlugged == d->id)
            s.lastPlugged = s.devices.empty() ? 0 : s.devices.rbegin()->first;
    }
    notify(0, d);
    {
        std::lock_guard<std::mutex> lock(s.lock);
        for (const Interface &i : d->interfaces) {
            s.nodeDescriptors.erase(i.node);
            // The number after the "/dev/hidraw" prefix, so "/dev/hidraw4" frees 4.
            s.usedNodeNumbers.erase(std::atoi(i.node.c_str() + std::strlen("/dev/hidraw")));
        }
        // Only now can it be plugged in again: its removal has been told and
        // its old nodes are free, so a replug never races with either.
        s.unpluggedUnits[d->id] = d;
    }
    return true;
}

// Returns -1 when the id is not an unplugged unit, or when its socket is held by a plugged device.
// Serial, faults, overrides, flash, stored settings and light-mode lists survive; input state, the
// light decoder and the counters start again.
int replug(int id, const std::string &portChain)
{
    State &s = state();
    std::shared_ptr<Device> d;
    {
        std::lock_guard<std::mutex> lock(s.lock);
        auto it = s.unpluggedUnits.find(id);
        if (it == s.unpluggedUnits.end())
            return -1;
        const std::string chain = portChain.empty() ? it->second->portChain : portChain;
        if (portInUseLocked(s, chain))
            return -1;
        d = it->second;
        s.unpluggedUnits.erase(it);
        d->portChain = chain;
        attachNodesLocked(s, *d);
        // A device coming back starts as it starts from power: no keys held,
        // no colour stream under way; its memory is as it was.
        d->modifiers = 0;
        d->keys.clear();
        d->buttons = 0;
        d->lights = LightDecoder();
        d->lights.setModel(d->model.kind, d->model.name);
        d->receivedTotal = 0;
        d->commandCounts.fill(0);
        d->readCalls = 0;
        d->interruptedReads = 0;
        d->plugged = true;
        s.devices[d->id] = d;
        s.lastPlugged = d->id;
    }
    notify(1, d);
    return d->id;
}

std::vector<int> unpluggedUnits()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    std::vector<int> out;
    for (const auto &e : s.unpluggedUnits)
        out.push_back(e.first);
    return out;
}

// Id 0 means the last plugged. A gap of zero or less replugs at once. Otherwise a thread sleeps
// for the gap and then replugs; true is returned even when that later replug fails.
bool replugAfter(int id, int gapMs, const std::string &portChain)
{
    if (id == 0)
        id = lastPluggedId();
    if (id <= 0 || !unplug(id))
        return false;
    if (gapMs <= 0) {
        replug(id, portChain);
        return true;
    }
    State &s = state();
    std::lock_guard<std::mutex> lock(s.replugLock);
    s.replugs.emplace_back([id, gapMs, portChain] {
        std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
        replug(id, portChain);
    });
    return true;
}

// Pending replug threads are joined first, so this waits out their gaps, and the units they bring
// back are then unplugged with the rest.
void unplugAll()
{
    std::vector<std::thread> pending;
    {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.replugLock);
        pending.swap(s.replugs);
    }
    for (std::thread &t : pending)
        t.join();
    for (int id : devices())
        unplug(id);
}

std::vector<int> devices()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    std::vector<int> out;
    for (const auto &e : s.devices)
        out.push_back(e.first);
    return out;
}

// Empty when no such device is plugged.
std::vector<std::string> nodes(int id)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    std::vector<std::string> out;
    if (auto d = findLocked(s, id))
        for (const Interface &i : d->interfaces)
            out.push_back(i.node);
    return out;
}

// The node of the first command interface, or empty when nothing matches.
std::string commandNode(int id)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    if (auto d = findLocked(s, id))
        for (const Interface &i : d->interfaces)
            if (i.command)
                return i.node;
    return std::string();
}

// A key (its usage) or, on a mouse, buttons (their bits) going down or up,
// and the input report that says so.
static bool setPressed(int id, int usage, bool down)
{
    // The usage must fit a byte. A bootloader refuses. On a mouse the usage is a bit mask, so 3
    // changes buttons 1 and 2. On a keyboard 224 to 231 set modifier bits (225 sets 0x02), and any
    // other usage joins or leaves the held keys. Each call sends the whole state.
    if (usage < 0 || usage > 255)
        return false;
    return withDevice(id, false, [&](Device &d) {
        if (d.model.kind == 2)
            return false;
        if (d.model.kind == 1) {
            d.buttons = static_cast<uint8_t>(down ? d.buttons | usage : d.buttons & ~usage);
            sendMouseStateLocked(d, 0);
            return true;
        }
        if (usage >= 224 && usage <= 231) {
            const unsigned bit = 1u << (usage - 224);
            d.modifiers = static_cast<uint8_t>(down ? d.modifiers | bit : d.modifiers & ~bit);
        } else if (!down) {
            d.keys.erase(std::remove(d.keys.begin(), d.keys.end(), uint8_t(usage)), d.keys.end());
        } else if (std::find(d.keys.begin(), d.keys.end(), usage) == d.keys.end()) {
            d.keys.push_back(static_cast<uint8_t>(usage));
        }
        sendKeyStateLocked(d);
        return true;
    });
}

bool press(int id, int usage)
{
    return setPressed(id, usage, true);
}

bool release(int id, int usage)
{
    return setPressed(id, usage, false);
}

// Sends one report per step and then a report with the wheel at rest: -2 sends 0xFF, 0xFF, 0x00. A
// device that is not a mouse returns false.
bool wheel(int id, int steps)
{
    return withDevice(id, false, [&](Device &d) {
        if (d.model.kind != 1)
            return false;
        for (int i = 0; i < std::abs(steps); ++i)
            sendMouseStateLocked(d, steps > 0 ? 0x01 : 0xFF);
        sendMouseStateLocked(d, 0);
        return true;
    });
}

// The report goes out unchanged and immediately, to command-interface handles only; its size must
// be 1 to hidReportData::size bytes.
bool inject(int id, const std::vector<uint8_t> &report)
{
    if (report.empty() || report.size() > size_t(hidReportData::size))
        return false;
    return withDevice(id, false, [&](Device &d) {
        deliverLocked(d, report, 0);
        return true;
    });
}

// Replaces any earlier override for the command. An empty list silences the command, though
// hid_write still records and counts it.
bool overrideAnswer(int id, uint8_t command, const std::vector<std::vector<uint8_t>> &reports)
{
    return withDevice(id, false, [&](Device &d) {
        d.overrides[command] = reports;
        return true;
    });
}

// A delay of 0 removes the entry, and any negative delay means the command is never answered.
bool delayAnswer(int id, uint8_t command, int delayMs)
{
    return withDevice(id, false, [&](Device &d) {
        if (delayMs == 0)
            d.commandDelays.erase(command);
        else
            d.commandDelays[command] = delayMs < 0 ? -1 : delayMs;
        return true;
    });
}

bool setWinKeyFilter(int id, bool on)
{
    return withDevice(id, false, [&](Device &d) {
        d.winKeyFilter = on;
        return true;
    });
}

// A copy of the capped record; it is empty after an unplug, which clears the record.
std::vector<ReceivedReport> received(int id)
{
    return withDevice(id, {}, [](const Device &d) {
        return std::vector<ReceivedReport>(d.received.begin(), d.received.end());
    });
}

// Counts every write since the last plug, including those the cap dropped; replug resets it to 0.
size_t receivedCount(int id)
{
    return withDevice(id, 0, [](const Device &d) { return d.receivedTotal; });
}

// Rechecked each time hid_write or unplug notifies. The wait ends when the total passes count, the
// device is gone or unplugged, or the time runs out. Waiting beyond 5 while a sixth write arrives
// returns 6; a device that is gone returns 0.
size_t waitReceivedBeyond(int id, size_t count, int timeoutMs)
{
    State &s = state();
    std::unique_lock<std::mutex> lock(s.lock);
    size_t total = 0;
    s.received.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        const auto d = findLocked(s, id);
        total = d ? d->receivedTotal : 0;
        return !d || !d->plugged || total > count;
    });
    return total;
}

// out must not be null when the record holds a report.
bool lastReceived(int id, ReceivedReport *out)
{
    return withDevice(id, false, [&](const Device &d) {
        if (d.received.empty())
            return false;
        *out = d.received.back();
        return true;
    });
}

size_t readCallCount(int id)
{
    return withDevice(id, 0, [](const Device &d) { return d.readCalls; });
}

size_t interruptedReadCount(int id)
{
    return withDevice(id, 0, [](const Device &d) { return d.interruptedReads; });
}

// Empties the record only; receivedTotal keeps counting.
void clearReceived(int id)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    if (auto d = findLocked(s, id))
        d->received.clear();
}

LightState lightState(int id)
{
    return withDevice(id, LightState(), [](const Device &d) { return d.lights.state(); });
}

bool resetLightCounters(int id)
{
    return withDevice(id, false, [&](Device &d) {
        d.lights.resetCounters();
        return true;
    });
}

// acksDropped is kept by the Device itself and added to the keeper's state here.
OnboardFlash onboardFlash(int id)
{
    return withDevice(id, OnboardFlash(), [](const Device &d) {
        OnboardFlash f = d.onboard.state();
        f.acksDropped = d.acksDropped;
        return f;
    });
}

MouseButtonState mouseButtons(int id)
{
    return withDevice(id, MouseButtonState(), [](const Device &d) { return d.mouseButtons.state(); });
}

MouseSettings mouseSettings(int id)
{
    return withDevice(id, MouseSettings(), [](const Device &d) {
        // Anything but a mouse reports default settings.
        return d.model.kind == 1 ? d.mouseSettings.settings() : MouseSettings();
    });
}

std::map<int, uint64_t> commandCounts(int id)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    std::map<int, uint64_t> out;
    // Only commands seen at least once appear in the map.
    if (auto d = findLocked(s, id))
        for (int c = 0; c < 256; ++c)
            if (d->commandCounts[size_t(c)])
                out[c] = d->commandCounts[size_t(c)];
    return out;
}

LightSettings lightSettings(int id)
{
    return withDevice(id, LightSettings(), [](const Device &d) { return d.lightSettings.settings(); });
}

bool setLightModeList(int id, LightList which, const hidLightModeList &list)
{
    const int i = int(which);
    // Values outside the five LightList entries are refused.
    if (i < 0 || i >= 5)
        return false;
    return withDevice(id, false, [&](Device &d) {
        d.lightLists[size_t(i)] = list;
        return true;
    });
}

hidLightModeList lightModeList(int id, LightList which)
{
    const int i = int(which);
    if (i < 0 || i >= 5)
        return hidLightModeList();
    return withDevice(id, hidLightModeList(), [&](const Device &d) { return d.lightLists[size_t(i)]; });
}

bool setFault(int id, Fault fault, int value)
{
    // Negative values are clamped for the numeric faults. RefuseIdentity keeps -1 (refuse always)
    // and clamps anything lower to it. DeadHandles ignores value and marks only the handles open
    // now, so later handles start alive.
    return withDevice(id, false, [&](Device &d) {
        switch (fault) {
        case Fault::SlowAnswers: d.slowAnswersMs = std::max(0, value); break;
        case Fault::SlowWrites: d.slowWritesUs = std::max(0, value); break;
        case Fault::RefuseWrites: d.refuseWrites = value != 0; break;
        case Fault::VanishAfterWrites: d.vanishAfterWrites = value; break;
        case Fault::Silent: d.silent = value != 0; break;
        case Fault::DeadHandles:
            for (hid_device *h : d.handles) {
                h->dead = true;
                h->wakeReader();
            }
            break;
        case Fault::DropAcks: d.dropAcks = std::max(0, value); break;
        case Fault::LingeringHandles: d.handlesLinger = value != 0; break;
        case Fault::RefuseIdentity: d.refuseIdentity = std::max(-1, value); break;
        }
        return true;
    });
}

std::shared_ptr<unitFlash> unitFlashOf(int id)
{
    return withDevice(id, nullptr, [](const Device &d) { return d.flash; });
}

std::string serialNumber(int id)
{
    return withDevice(id, std::string(), [](const Device &d) { return d.serial; });
}

bool setSerialNumber(int id, const std::string &sn)
{
    return withDevice(id, false, [&](Device &d) {
        // Longer serial numbers are cut to 32 characters.
        d.serial = sn.substr(0, 32);
        return true;
    });
}

int openHandleCount(int id)
{
    return withDevice(id, 0, [](const Device &d) { return int(d.handles.size()); });
}

int lingeringHandleCount()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    // Counts across all devices, but only handles not yet closed.
    return int(std::count_if(s.openHandles.begin(), s.openHandles.end(), [](const hid_device *h) { return h->lingering; }));
}

int misuseCount()
{
    return state().misuse.load();
}

void resetMisuseCount()
{
    state().misuse = 0;
}

} // namespace hidemu

// ---- hooks the program looks up at run time -----------------------------------------

using namespace hidemu;

extern "C" {

// Tokens count up from 1 and are never reused; callbacks run from notify on the thread that plugs
// or unplugs.
int hidemu_subscribe_events(hidemu_event_fn fn, void *ctx)
{
    State &s = state();
    std::lock_guard<std::mutex> sub(s.subscriberLock);
    const int token = s.nextToken++;
    s.subscribers[token] = {fn, ctx};
    return token;
}

void hidemu_unsubscribe_events(int token)
{
    State &s = state();
    std::lock_guard<std::mutex> sub(s.subscriberLock);
    s.subscribers.erase(token);
}

int hidemu_report_descriptor(const char *node, unsigned char *buf, int size)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    // A null node finds nothing and returns -1. Entries remain until an unplug has told its
    // subscribers, so a callback handling a removal can still read the descriptor. At most size
    // bytes are copied.
    auto it = s.nodeDescriptors.find(node ? node : "");
    if (it == s.nodeDescriptors.end())
        return -1;
    const int n = std::min(size, int(it->second.size()));
    std::memcpy(buf, it->second.data(), size_t(n));
    return n;
}

int hidemu_usb_location(const char *node, char *portChain, int size, int *interfaceNumber, unsigned short *vid,
                        unsigned short *pid)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    // Only plugged devices are searched. The socket is cut to size-1 characters and terminated,
    // and any null output pointer is skipped.
    const std::string wanted = node ? node : "";
    for (const auto &e : s.devices) {
        const Device &d = *e.second;
        for (const Interface &i : d.interfaces) {
            if (i.node != wanted)
                continue;
            if (portChain && size > 0) {
                const size_t n = std::min(d.portChain.size(), size_t(size - 1));
                std::memcpy(portChain, d.portChain.data(), n);
                portChain[n] = 0;
            }
            if (interfaceNumber)
                *interfaceNumber = i.number;
            if (vid)
                *vid = d.model.vid;
            if (pid)
                *pid = d.model.pid;
            return 0;
        }
    }
    return -1;
}

// ---- hidapi ----------------------------------------------------------------------------

static wchar_t *wideCopy(const std::string &text)
{
    // Allocated with calloc and so terminated; hid_free_enumeration frees it. Each byte is widened
    // to one wchar_t on its own.
    auto *w = static_cast<wchar_t *>(std::calloc(text.size() + 1, sizeof(wchar_t)));
    for (size_t i = 0; i < text.size(); ++i)
        w[i] = static_cast<unsigned char>(text[i]);
    return w;
}

// Starts the emulator; ensureStarted is also called by enumerate and open, so hid_init is
// optional.
int HID_API_EXPORT HID_API_CALL hid_init(void)
{
    hidemu::ensureStarted();
    return 0;
}

int HID_API_EXPORT HID_API_CALL hid_exit(void)
{
    return 0;
}

struct hid_device_info HID_API_EXPORT *HID_API_CALL hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    hidemu::ensureStarted();
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    hid_device_info *head = nullptr;
    hid_device_info **tail = &head;
    for (const auto &e : s.devices) {
        const Device &d = *e.second;
        // A vendor or product id of 0 matches any device.
        if ((vendor_id && vendor_id != d.model.vid) || (product_id && product_id != d.model.pid))
            continue;
        for (const Interface &i : d.interfaces) {
            // Like hidapi's hidraw backend: a node once per top-level usage.
            for (const auto &usage : i.usages) {
                auto *info = static_cast<hid_device_info *>(std::calloc(1, sizeof(hid_device_info)));
                info->path = strdup(i.node.c_str());
                info->vendor_id = d.model.vid;
                info->product_id = d.model.pid;
                info->serial_number = wideCopy(d.serial);
                info->release_number = 0x0100;
                info->manufacturer_string = wideCopy("Zelvik Emulated");
                info->product_string = wideCopy(d.model.name);
                info->usage_page = usage.first;
                info->usage = usage.second;
                info->interface_number = i.number;
                info->bus_type = HID_API_BUS_USB;
                *tail = info;
                tail = &info->next;
            }
        }
    }
    return head;
}

void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info *devs)
{
    // Frees exactly the fields hid_enumerate allocated; the other pointers stay null from calloc.
    while (devs) {
        hid_device_info *next = devs->next;
        std::free(devs->path);
        std::free(devs->serial_number);
        std::free(devs->manufacturer_string);
        std::free(devs->product_string);
        std::free(devs);
        devs = next;
    }
}

HID_API_EXPORT hid_device *HID_API_CALL hid_open_path(const char *path)
{
    hidemu::ensureStarted();
    State &s = state();
    // Only plugged devices' nodes open; an unknown or null path gives null. The handle is
    // registered both with its device, for delivery and unplug, and in openHandles, for CallGuard.
    std::lock_guard<std::mutex> lock(s.lock);
    const std::string wanted = path ? path : "";
    for (const auto &e : s.devices) {
        for (size_t i = 0; i < e.second->interfaces.size(); ++i) {
            if (e.second->interfaces[i].node != wanted)
                continue;
            auto *h = new hid_device_;
            h->device = e.second;
            h->interfaceIndex = int(i);
            e.second->handles.insert(h);
            s.openHandles.insert(h);
            return h;
        }
    }
    return nullptr;
}

HID_API_EXPORT hid_device *HID_API_CALL hid_open(unsigned short vendor_id, unsigned short product_id, const wchar_t *)
{
    // The serial argument is ignored. The first device by id with matching ids is opened on its
    // first interface, and the lock is released first because hid_open_path takes it.
    std::string node;
    {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.lock);
        for (const auto &e : s.devices)
            if (e.second->model.vid == vendor_id && e.second->model.pid == product_id) {
                node = e.second->interfaces.front().node;
                break;
            }
    }
    return node.empty() ? nullptr : hid_open_path(node.c_str());
}

int HID_API_EXPORT HID_API_CALL hid_write(hid_device *dev, const unsigned char *data, size_t length)
{
    if (!dev || !data)
        return -1;
    // Failed checks return -1 with lastError set, and the CallGuard still releases the handle on
    // the way out.
    CallGuard guard(dev, CallGuard::Write);
    if (!guard)
        return -1;
    State &s = state();
    int slowUs = 0;
    bool vanish = false;
    int result = -1;
    Device::AfterWrite after = Device::Stay;
    {
        std::lock_guard<std::mutex> lock(s.lock);
        Device &d = *dev->device;
        // A lingering handle claims the whole length as written, but nothing is recorded or
        // answered.
        if (dev->lingering && !dev->closed && !dev->dead)
            return int(length);   // into the void: the device went
        if (dev->closed || dev->detached || !d.plugged || dev->dead) {
            setError(dev, L"device disconnected");
            return -1;
        }
        if (d.refuseWrites) {
            setError(dev, L"write refused");
            return -1;
        }
        // Only identity commands on a command interface are refused. A positive count runs down,
        // so 2 refuses twice and then lets them through.
        if (d.refuseIdentity != 0 && length >= 2 && data[1] == HID_CMD_IDENTITY
            && d.interfaces[size_t(dev->interfaceIndex)].command) {
            if (d.refuseIdentity > 0)
                --d.refuseIdentity;
            setError(dev, L"write refused");
            return -1;
        }
        // vanishAfterWrites at 0 fails this write. The device is unplugged only after the lock is
        // released, because unplug takes the lock.
        if (d.vanishAfterWrites == 0) {
            vanish = true;
            d.vanishAfterWrites = -1;   // it has vanished; plugged in again it stays
            setError(dev, L"device disconnected");
        } else {
            if (d.vanishAfterWrites > 0)
                --d.vanishAfterWrites;
            // A full record drops its oldest report and reuses its buffers.
            ReceivedReport r;
            // At the cap the oldest entry is taken out and reused for the new one, so a full
            // record stops growing.
            if (d.received.size() >= receivedCap()) {
                r = std::move(d.received.front());
                d.received.pop_front();
            }
            r.steadyNs = steadyNs();
            r.doneNs = r.steadyNs + int64_t(std::max(0, d.slowWritesUs)) * 1000;
            r.wallUs = wallUs();
            r.node = d.interfaces[size_t(dev->interfaceIndex)].node;
            r.data.assign(data, data + length);
            const int64_t writtenNs = r.steadyNs;
            d.received.push_back(std::move(r));
            ++d.receivedTotal;
            s.received.notify_all();
            // Counted on any interface, even when the answer is then delayed forever.
            if (length >= 2)
                ++d.commandCounts[data[1]];
            // The decoders and answers see only command-interface writes; answerLocked may set
            // afterWrite, which is read and reset just below.
            if (d.interfaces[size_t(dev->interfaceIndex)].command) {
                d.lights.feed(data, length, writtenNs);
                d.lightSettings.feed(data, length);
                if (d.model.kind == 1) {
                    d.mouseButtons.feed(data, length);
                    d.mouseSettings.feed(data, length);
                } else if (d.model.kind == 0) {
                    d.onboard.feed(data, length);
                }
                answerLocked(d, data, length);
            }
            slowUs = d.slowWritesUs;
            result = int(length);
            after = d.afterWrite;
            d.afterWrite = Device::Stay;
        }
    }
    if (vanish) {
        hidemu::unplug(dev->device->id);
        return -1;
    }
    // A bootloader that vanishes during the write makes the write fail; other changes let it
    // succeed.
    if (after != Device::Stay && hidemu::changeAfterWrite(dev->device, after))
        return -1;
    // The sleep happens without the lock, so other handles and threads carry on meanwhile.
    if (slowUs > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(slowUs));
    return result;
}

// hid_read's wait: the handle's own mode (blocking or not).
static const int kWaitByHandleMode = INT_MIN;

int HID_API_EXPORT HID_API_CALL hid_read_timeout(hid_device *dev, unsigned char *data, size_t length, int milliseconds)
{
    if (!dev || !data)
        return -1;
    CallGuard guard(dev, CallGuard::Read);
    if (!guard)
        return -1;
    State &s = state();
    std::unique_lock<std::mutex> lock(s.lock);
    ++dev->device->readCalls;
    // kWaitByHandleMode is INT_MIN, a value no caller would pass as a timeout. Any other negative
    // value waits without limit, whatever the handle's mode.
    if (milliseconds == kWaitByHandleMode)
        milliseconds = dev->nonblocking ? 0 : -1;
    const int64_t deadline = milliseconds < 0 ? INT64_MAX : steadyNs() + int64_t(milliseconds) * 1000000;
    for (;;) {
        // A lingering handle waits like a live one: nothing ever comes.
        if (dev->closed || dev->dead || (!dev->lingering && (dev->detached || !dev->device->plugged))) {
            setError(dev, L"device disconnected");
            return -1;
        }
        const int64_t now = steadyNs();
        // Only the oldest report is looked at, so a report delayed 50 ms holds back any report
        // queued after it, even one that is due at once.
        if (!dev->inbox.empty() && dev->inbox.front().readyNs <= now) {
            Bytes b = std::move(dev->inbox.front().data);
            dev->inbox.pop_front();
            // A buffer shorter than the report gets the first bytes, and the rest is lost.
            const size_t n = std::min(length, b.size());
            std::memcpy(data, b.data(), n);
            return int(n);
        }
        // A timeout of 0 makes a single check and returns 0 when nothing is ready.
        if (now >= deadline)
            return 0;
        int64_t wakeAt = deadline;
        if (!dev->inbox.empty())
            wakeAt = std::min(wakeAt, dev->inbox.front().readyNs);
        // Whole milliseconds, rounded up: the loop looks again when it wakes.
        const int timeoutMs = wakeAt == INT64_MAX ? -1 : int(std::min<int64_t>((wakeAt - now + 999999) / 1000000, INT_MAX));
        pollfd p{dev->wakeFd, POLLIN, 0};
        // The lock is released while waiting, so writers, hid_close and unplug can reach this
        // handle and wake it.
        lock.unlock();
        const int polled = ::poll(&p, 1, timeoutMs);
        // Saved at once, because the draining reads below overwrite errno.
        const int error = errno;
        uint64_t count;
        // Draining the counter keeps the next poll from returning at once for a wake that has
        // already been handled.
        while (::read(dev->wakeFd, &count, sizeof count) > 0) {
        }
        lock.lock();
        // A signal ends the read as hidraw's would; every other wake goes round the loop again.
        if (polled < 0 && error == EINTR) {
            ++dev->device->interruptedReads;
            setError(dev, L"Interrupted system call");
            return -1;
        }
    }
}

int HID_API_EXPORT HID_API_CALL hid_read(hid_device *dev, unsigned char *data, size_t length)
{
    return hid_read_timeout(dev, data, length, kWaitByHandleMode);
}

int HID_API_EXPORT HID_API_CALL hid_set_nonblocking(hid_device *dev, int nonblock)
{
    if (!dev)
        return -1;
    // Counts as a write-kind call, so it may run alongside a read but not alongside a write.
    CallGuard guard(dev, CallGuard::Write);
    if (!guard)
        return -1;
    State &s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    dev->nonblocking = nonblock != 0;
    return 0;
}

int HID_API_EXPORT HID_API_CALL hid_send_feature_report(hid_device *dev, const unsigned char *data, size_t length)
{
    // The emulated devices take feature reports exactly as they take output reports.
    return hid_write(dev, data, length);
}

int HID_API_EXPORT HID_API_CALL hid_get_feature_report(hid_device *dev, unsigned char *data, size_t length)
{
    // Returns the next queued input report without waiting, or 0 when none is ready.
    return hid_read_timeout(dev, data, length, 0);
}

int HID_API_EXPORT HID_API_CALL hid_get_input_report(hid_device *dev, unsigned char *data, size_t length)
{
    return hid_read_timeout(dev, data, length, 0);
}

void HID_API_EXPORT HID_API_CALL hid_close(hid_device *dev)
{
    if (!dev)
        return;
    State &s = state();
    bool busy;
    {
        std::lock_guard<std::mutex> lock(s.lock);
        // Closing a handle that is not open counts as misuse and touches nothing.
        if (!s.openHandles.erase(dev)) {
            ++s.misuse;
            std::fprintf(stderr, "hidemu: hid_close of a closed handle\n");
            return;
        }
        // Leaving the device's handle set stops new deliveries, and waking the reader lets a
        // blocked hid_read see closed and return -1.
        dev->device->handles.erase(dev);
        dev->closed = true;
        busy = dev->activeReads > 0 || dev->activeWrites > 0;
        dev->wakeReader();
    }
    if (busy) {
        // Another thread is inside a call with this handle: count the broken
        // rule; the call frees the handle when it returns.
        ++s.misuse;
        std::fprintf(stderr, "hidemu: hid_close while another call uses the handle\n");
        return;
    }
    delete dev;
}

static int copyWide(wchar_t *string, size_t maxlen, const std::string &text)
{
    // Copies at most maxlen-1 characters and always terminates: maxlen 4 with "abcdef" gives
    // "abc".
    if (!string || maxlen == 0)
        return -1;
    size_t i = 0;
    for (; i + 1 < maxlen && i < text.size(); ++i)
        string[i] = static_cast<unsigned char>(text[i]);
    string[i] = 0;
    return 0;
}

int HID_API_EXPORT_CALL hid_get_manufacturer_string(hid_device *dev, wchar_t *string, size_t maxlen)
{
    return dev ? copyWide(string, maxlen, "Zelvik Emulated") : -1;
}

int HID_API_EXPORT_CALL hid_get_product_string(hid_device *dev, wchar_t *string, size_t maxlen)
{
    return dev ? copyWide(string, maxlen, dev->device->model.name) : -1;
}

int HID_API_EXPORT_CALL hid_get_serial_number_string(hid_device *dev, wchar_t *string, size_t maxlen)
{
    if (!dev)
        return -1;
    std::lock_guard<std::mutex> lock(state().lock);
    return copyWide(string, maxlen, dev->device->serial);
}

int HID_API_EXPORT_CALL hid_get_indexed_string(hid_device *dev, int, wchar_t *string, size_t maxlen)
{
    // The index is ignored, and every indexed string is empty.
    return dev ? copyWide(string, maxlen, std::string()) : -1;
}

struct hid_device_info HID_API_EXPORT *HID_API_CALL hid_get_device_info(hid_device *dev)
{
    if (!dev)
        return nullptr;
    // Per-thread storage reused by each call, so the result stays valid until the same thread
    // calls again; the caller does not free it.
    static thread_local hid_device_info info;
    static thread_local std::wstring product;
    const Device &d = *dev->device;
    product.assign(d.model.name.begin(), d.model.name.end());
    info = hid_device_info();
    info.vendor_id = d.model.vid;
    info.product_id = d.model.pid;
    info.product_string = const_cast<wchar_t *>(product.c_str());
    info.interface_number = d.interfaces[size_t(dev->interfaceIndex)].number;
    info.bus_type = HID_API_BUS_USB;
    return &info;
}

HID_API_EXPORT const wchar_t *HID_API_CALL hid_error(hid_device *dev)
{
    // Without a handle the answer is always "Success".
    if (!dev)
        return L"Success";
    // A copy per calling thread: the reader may set the handle's error while
    // the writer asks for it.
    static thread_local std::wstring text;
    std::lock_guard<std::mutex> lock(state().lock);
    text = dev->lastError.empty() ? std::wstring(L"Success") : dev->lastError;
    return text.c_str();
}

HID_API_EXPORT const struct hid_api_version *HID_API_CALL hid_version(void)
{
    // The version numbers come from the hidapi header this file is built against.
    static const hid_api_version v = {HID_API_VERSION_MAJOR, HID_API_VERSION_MINOR, HID_API_VERSION_PATCH};
    return &v;
}

HID_API_EXPORT const char *HID_API_CALL hid_version_str(void)
{
    return HID_API_VERSION_STR;
}

} // extern "C"
