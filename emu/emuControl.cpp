// Start-up of the emulated devices inside a process and the control socket
// through which the control tool (or a test) drives them.

#include "emu/emuInternal.h"
#include "emu/emuSocketPath.h"
#include "emu/emuBootloader.h"
#include "emu/emuLightSettings.h"
#include "emu/emuMouseButtons.h"
#include "emu/emuOnboard.h"
#include "emu/emuMouseSettings.h"
#include "emu/hidEmulator.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <sstream>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace hidemu {
namespace {

// Held by startControlServer and stopControlServer so that the listening socket, its path and the
// serving thread are set up and torn down together.
std::mutex g_serverLock;   // constant-initialised, like the other globals here
std::thread *g_serverThread = nullptr;   // never destroyed at exit: it may still run
// The listening socket; -1 means no server runs. A second start returns early while it is set,
// stop does nothing while it is -1, and the exit handler unlinks the path only while it is still
// set.
int g_serverFd = -1;
// A plain copy of the bound path, so the exit handler and stopControlServer can unlink it. It is
// zero-initialised and filled with strncpy up to one byte short, so it always ends in a zero.
char g_serverPath[sizeof(sockaddr_un::sun_path)] = {};
// Checked by serve before each accept. stopControlServer sets it before shutting the socket down,
// so the failing accept ends the loop instead of waiting again.
std::atomic<bool> g_serverStop{false};

// Two lower-case hex digits per byte, separated by single spaces. {0x01, 0x0b} gives "01 0b" and
// an empty vector gives "". b holds " xx" plus the terminator.
std::string hex(const std::vector<uint8_t> &bytes)
{
    std::string out;
    char b[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(b, sizeof b, i ? " %02x" : "%02x", bytes[i]);
        out += b;
    }
    return out;
}

// Microseconds since the epoch as local "HH:MM:SS.uuuuuu". For example, 3,723,000,250 µs is 3723 s
// plus a fraction of 000250, so in a UTC zone it reads "01:02:03.000250".
std::string timeText(int64_t wallUs)
{
    const time_t secs = time_t(wallUs / 1000000);
    struct tm tmv;
    localtime_r(&secs, &tmv);
    char buf[64];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &tmv);
    char out[80];
    std::snprintf(out, sizeof out, "%s.%06lld", buf, static_cast<long long>(wallUs % 1000000));
    return out;
}

// A steady-clock time as wall-clock text ("-" for never).
std::string steadyText(int64_t steadyNs)
{
    if (steadyNs == 0)
        return "-";
    using namespace std::chrono;
    const int64_t nowSteady = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
    const int64_t nowWall = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // Converts the steady-clock time by its age. An event 2,000,000 ns before steady now lands
    // 2000 µs before wall now, so a change of the wall clock since the event shifts the text.
    return timeText(nowWall - (nowSteady - steadyNs) / 1000);
}

// Three bytes make one rrggbb colour, with perRow colours to a line and each line indented by two
// spaces. A trailing partial triple is skipped by the i + 2 test. Six bytes with perRow 22 give "
// ff0000 00ff00\n", and an empty input gives "\n".
std::string colourRows(const std::vector<uint8_t> &rgb, size_t perRow)
{
    std::string out;
    char b[8];
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        std::snprintf(b, sizeof b, "%02x%02x%02x", rgb[i], rgb[i + 1], rgb[i + 2]);
        // The first colour gets the indent, the first colour of each later row gets a line break
        // plus indent, and the others get one space.
        out += (i / 3) % perRow ? " " : (i ? "\n  " : "  ");
        out += b;
    }
    return out + "\n";
}

std::string lightsText(const LightState &l, bool colours)
{
    std::ostringstream out;
    out << "sync " << (l.syncOn ? "on" : "off") << " since " << steadyText(l.syncChangedNs) << ", last 0x17 "
        << steadyText(l.lastSyncNs) << " (on " << l.syncOnReports << ", off " << l.syncOffReports << ")\n"
        << "stream reports while sync off: " << l.streamWhileSyncOff << "\n";
    // A positive side-LED count selects the keyboard's key and side frame counters; otherwise the
    // mouse frame counters are shown.
    if (l.sideLeds > 0) {
        out << "key frames: whole " << l.keyFramesWhole << ", torn " << l.keyFramesTorn << "\n"
            << "side frames: whole " << l.sideFramesWhole << ", torn " << l.sideFramesTorn << " (" << l.sideLeds
            << " LEDs)\n"
            << "frames: whole " << l.framesWhole << ", last " << steadyText(l.lastSideFrameNs) << "\n"
            << "bad packets: " << l.badPackets << "\n";
    } else {
        out << "mouse frames: " << l.mouseFrames << ", bad " << l.mouseBadReports << ", last "
            << steadyText(l.lastMouseFrameNs) << "\n";
    }
    char cost[96];
    // decodeNs is shown in milliseconds with three decimals, so 1,234,567 ns prints as "1.235 ms".
    std::snprintf(cost, sizeof cost, "decoding: %llu reports, %.3f ms\n",
                  static_cast<unsigned long long>(l.decodedReports), double(l.decodeNs) / 1e6);
    out << cost;
    // Each colour list is printed only when it holds data: 22 per row for keys, 18 for side and
    // mouse.
    if (colours) {
        if (!l.keyColours.empty())
            out << "keys (6 rows of 22, rrggbb):\n" << colourRows(l.keyColours, 22);
        if (!l.sideColours.empty())
            out << "side:\n" << colourRows(l.sideColours, 18);
        if (!l.mouseColours.empty())
            out << "mouse (positions 0..17):\n" << colourRows(l.mouseColours, 18);
    }
    return out.str();
}

// The first number of the command being run that lies outside int: its
// command is refused with a message that says so.
thread_local std::string t_outOfRange;

// Base 0 lets strtoll take 0x hex and leading-0 octal, so "08" stops at the 8 and is refused. The
// whole text must be consumed, and *out is left untouched on any failure. Values beyond int are
// refused, and the first such text of the command is kept for execute's message; "3000000000" is
// one.
bool parseInt(const std::string &text, int *out, int base = 0)
{
    if (text.empty())
        return false;
    char *end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, base);
    if (*end)
        return false;
    // ERANGE covers text beyond long long; the explicit bounds cover long long values that do not
    // fit int.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) {
        if (t_outOfRange.empty())
            t_outOfRange = text;
        return false;
    }
    *out = int(v);
    return true;
}

// Only the four words on, 1, off and 0 are accepted; anything else leaves *out unchanged.
bool onOff(const std::string &text, int *out)
{
    if (text == "on" || text == "1") {
        *out = 1;
        return true;
    }
    if (text == "off" || text == "0") {
        *out = 0;
        return true;
    }
    return false;
}

// Returned as is for an empty line or "help"; it is the only description of the command syntax the
// socket gives.
const char *kHelp =
    "commands (a trailing @ID picks a device; the default is the one plugged last):\n"
    "  models                      models that plug accepts\n"
    "  list                        plugged devices: ID MODEL vid:pid nodes; then the unplugged ones\n"
    "                              and the handles left open on them (fault linger)\n"
    "  plug MODEL [PORT]           plug a new device (in USB socket PORT, e.g. 1-4), prints its ID\n"
    "  plug @ID [PORT]             plug an unplugged device in again, with its memory (serial,\n"
    "                              lighting), in its old socket unless PORT is given\n"
    "  replug [@ID] [PORT] [gap MS] unplug a device and plug it in again (MS later)\n"
    "  bootloader [VID PID]        plug a device in bootloader mode (hex ids, default 0416 3f00)\n"
    "  unplug [@ID]                unplug a device; it keeps its memory for plug @ID\n"
    "  press USAGE | release USAGE key usage (keyboard) or button bit (mouse)\n"
    "  wheel STEPS                 mouse wheel (+ up, - down)\n"
    "  report HEX...               inject an input report (bytes in hex)\n"
    "  dump                        received reports: time, node, bytes\n"
    "  clear                       forget the received reports\n"
    "  counts                      reports received per command byte (hex), never capped\n"
    "  lights [colours|reset]      colour stream and light sync: 0x17 state and its time, whole\n"
    "                              and torn 0x0F key and side frames, 0x48 mouse frames, the\n"
    "                              decoding time; 'colours' adds the last whole frame's colours,\n"
    "                              'reset' sets the counters to zero\n"
    "  serial [TEXT]               show or set the serial number in the device's memory\n"
    "  winkey on|off               the handshake reply's Windows-key filter flag\n"
    "  fault slow MS | slowwrite US | refuse on|off | vanish N|off | silent on|off | deadhandles\n"
    "        | dropack N | linger on|off | refuseid N|always|off | off\n"
    "                              linger: an unplug leaves the open handles seeming alive;\n"
    "                              refuseid: the next N identity inquiries (0x0D) are refused\n"
    "  late CMD MS|never|off       answer one command (hex, e.g. 15 serial, 0a light list) late or never\n"
    "  lightset [colours]          the lighting the device keeps: keys' and side effect, mouse\n"
    "                              zones, custom slots of whole 0x09 transfers, resets\n"
    "  onboard                     a keyboard's on-board memory: the key-map entries that are not\n"
    "                              zero (layer: key=entry), the macro slots that hold a macro\n"
    "                              (mode, repeat, events as code+flags/delay), the counters\n"
    "  flash                       a keyboard's (or its bootloader's) flash: size, SHA-256, the\n"
    "                              flashed version, and what the bootloader received\n"
    "  bootfault refuse K [1|2] | noreply K | vanish K | neverenter | noreturn | off\n"
    "                              faults of the keyboard's bootloader at block K (they stay)\n"
    "  buttons                     the mouse's button assignments (0x47) by slot, macros put\n"
    "                              together from their chunks\n"
    "  mouse                       the mouse's settings: DPI levels and the level in use (0x41),\n"
    "                              polling rate (0x46), scroll wheel and logo following the ring\n"
    "  modes LIST [SPEED BRIGHT EFFECTS|-]  show or set a light mode list the device answers;\n"
    "                              LIST keys, side, ring, scroll or logo; EFFECTS as 0,1,2 (- none)\n";

} // namespace

namespace {

// Declared ahead so execute can wrap it with the out-of-range handling.
std::string executeLine(const std::string &line);

} // namespace

// Clears the out-of-range note for each command. If a number overflowed and the command ended in
// an error, that error is replaced by one naming the number and the int bounds. A command that
// still succeeded keeps its answer.
std::string execute(const std::string &line)
{
    t_outOfRange.clear();
    const std::string result = executeLine(line);
    if (!t_outOfRange.empty() && result.compare(0, 6, "error:") == 0) {
        std::string text = "error: " + t_outOfRange + " is out of range (numbers go from "
                           + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) + ")\n";
        t_outOfRange.clear();
        return text;
    }
    return result;
}

namespace {

// Splits the line on whitespace. Any word of the form @N, anywhere in the line, sets the device id
// (the last one wins), and a lone "@" stays an ordinary word. id 0 means none was given. The
// commands handled before needDevice deal with the id themselves; all later ones fall back to the
// device plugged last.
std::string executeLine(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    int id = 0;
    for (std::string w; in >> w;) {
        if (w.size() > 1 && w[0] == '@') {
            // Decimal only, so "@0x2" is refused. A negative id parses but later fails the id > 0
            // test.
            if (!parseInt(w.substr(1), &id, 10))
                return "error: bad device id\n";
        } else {
            words.push_back(w);
        }
    }
    if (words.empty() || words[0] == "help")
        return kHelp;
    const std::string &cmd = words[0];
    const std::string arg = words.size() > 1 ? words[1] : std::string();
    std::ostringstream out;
    // Replaces a missing id with the last plugged one; this changes id for the rest of the
    // command.
    auto needDevice = [&]() {
        if (id == 0)
            id = lastPluggedId();
        return id > 0;
    };

    if (cmd == "models") {
        for (const std::string &m : pluggableModelNames())
            out << m << "\n";
        return out.str();
    }
    if (cmd == "list") {
        for (const std::string &l : listLines())
            out << l << "\n";
        for (const std::string &l : unpluggedLines())
            out << l << "\n";
        if (const int lingering = lingeringHandleCount())
            out << "lingering handles of unplugged devices: " << lingering << "\n";
        return out.str();
    }
    // This must stay ahead of the plain plug branch below, since "plug @ID" re-plugs a kept device
    // rather than naming a model.
    if (cmd == "plug" && id != 0) {
        if (words.size() > 2)
            return "error: plug @ID [PORT]\n";
        if (replug(id, arg) < 0)
            return "error: device " + std::to_string(id) + " is not unplugged, or its socket is taken\n";
        out << id << "\n";
        return out.str();
    }
    if (cmd == "replug") {
        // replug [@ID] [PORT] [gap MS]
        std::string port;
        int gapMs = 0;
        // The arguments may come in any order. The first word other than "gap" is the port, "gap"
        // must be followed by a number of at least 0, and any further word is an error.
        for (size_t w = 1; w < words.size(); ++w) {
            if (words[w] == "gap") {
                if (w + 1 >= words.size() || !parseInt(words[w + 1], &gapMs) || gapMs < 0)
                    return "error: replug [@ID] [PORT] [gap MS]\n";
                ++w;
            } else if (port.empty()) {
                port = words[w];
            } else {
                return "error: replug [@ID] [PORT] [gap MS]\n";
            }
        }
        if (id == 0)
            id = lastPluggedId();
        // A positive gap hands the unplug and later plug to replugAfter. Gap 0 unplugs and plugs
        // again right here; if the socket is taken, the device stays unplugged.
        if (gapMs > 0) {
            if (id <= 0 || !replugAfter(id, gapMs, port))
                return "error: no such device\n";
            out << id << "\n";
            return out.str();
        }
        if (id <= 0 || !unplug(id))
            return "error: no such device\n";
        if (replug(id, port) < 0)
            return "error: socket " + port + " is taken; device " + std::to_string(id) + " stays unplugged\n";
        out << id << "\n";
        return out.str();
    }
    if (cmd == "plug") {
        if (arg.empty())
            return "error: plug MODEL [PORT] or plug @ID [PORT]\n";
        const int newId = plug(arg, words.size() >= 3 ? words[2] : std::string());
        if (newId < 0) {
            // modelInfo with a null output only tells whether the name is a known layout, which
            // separates a layout without USB ids from an unknown name.
            if (modelInfo(arg, nullptr))
                return "error: " + arg + " is a layout without a device (no USB ids); 'models' lists what plugs\n";
            return "error: unknown model " + arg + "\n";
        }
        out << newId << "\n";
        return out.str();
    }
    if (cmd == "bootloader") {
        int vid = 0x0416, pid = 0x3F00;
        // The ids are read as hex only when both are given; a single id word is ignored and the
        // defaults stay.
        if (words.size() >= 3 && (!parseInt(words[1], &vid, 16) || !parseInt(words[2], &pid, 16)))
            return "error: bad ids\n";
        out << plugBootloader(uint16_t(vid), uint16_t(pid)) << "\n";
        return out.str();
    }
    // Every command from here on needs a plugged or remembered device id.
    if (!needDevice())
        return "error: no device\n";
    if (cmd == "unplug")
        return unplug(id) ? "ok\n" : "error: no such device\n";
    if (cmd == "press" || cmd == "release") {
        int usage = 0;
        // Base 0, so the usage may be decimal, 0x hex or leading-0 octal.
        if (!parseInt(arg, &usage))
            return "error: bad usage\n";
        const bool ok = cmd == "press" ? press(id, usage) : release(id, usage);
        return ok ? "ok\n" : "error: not accepted\n";
    }
    if (cmd == "wheel") {
        int steps = 0;
        if (!parseInt(arg, &steps))
            return "error: bad steps\n";
        return wheel(id, steps) ? "ok\n" : "error: not a mouse\n";
    }
    if (cmd == "report") {
        std::vector<uint8_t> bytes;
        for (size_t i = 1; i < words.size(); ++i) {
            int b = 0;
            // Base 16 takes "1f" as well as "0x1f"; each byte must lie in 0..255. "report" with no
            // bytes injects an empty vector.
            if (!parseInt(words[i], &b, 16) || b < 0 || b > 255)
                return "error: bad byte " + words[i] + "\n";
            bytes.push_back(uint8_t(b));
        }
        return inject(id, bytes) ? "ok\n" : "error: not accepted\n";
    }
    if (cmd == "dump") {
        for (const ReceivedReport &r : received(id))
            out << timeText(r.wallUs) << " " << r.node << " " << hex(r.data) << "\n";
        return out.str();
    }
    if (cmd == "clear") {
        clearReceived(id);
        return "ok\n";
    }
    if (cmd == "counts") {
        char b[48];
        for (const auto &c : commandCounts(id)) {
            std::snprintf(b, sizeof b, "%02x %llu\n", c.first, static_cast<unsigned long long>(c.second));
            out << b;
        }
        return out.str();
    }
    if (cmd == "lights") {
        // The reset form is answered before the plugged check the other forms make against
        // devices().
        if (arg == "reset")
            return resetLightCounters(id) ? "ok\n" : "error: no such device\n";
        if (!arg.empty() && arg != "colours")
            return "error: lights [colours|reset]\n";
        const std::vector<int> plugged = devices();
        if (std::find(plugged.begin(), plugged.end(), id) == plugged.end())
            return "error: no such device\n";
        return lightsText(lightState(id), arg == "colours");
    }
    if (cmd == "serial") {
        // Any argument sets the serial, but the line was split on whitespace, so only its second
        // word is used and the words after it are dropped.
        if (words.size() > 1)
            return setSerialNumber(id, arg) ? "ok\n" : "error: no such device\n";
        return serialNumber(id) + "\n";
    }
    if (cmd == "winkey") {
        int on = 0;
        if (!onOff(arg, &on))
            return "error: on or off\n";
        return setWinKeyFilter(id, on) ? "ok\n" : "error: no such device\n";
    }
    if (cmd == "late") {
        int command = 0;
        int ms = 0;
        const std::string value = words.size() > 2 ? words[2] : std::string();
        // The command byte is hex. The delay is -1 for never and 0 for off; a missing value fails
        // parseInt and is refused.
        if (!parseInt(arg, &command, 16) || command < 0 || command > 255)
            return "error: bad command\n";
        if (value == "never")
            ms = -1;
        else if (value == "off")
            ms = 0;
        else if (!parseInt(value, &ms) || ms < 0)
            return "error: MS, never or off\n";
        return delayAnswer(id, uint8_t(command), ms) ? "ok\n" : "error: no such device\n";
    }
    if (cmd == "fault") {
        const std::string value = words.size() > 2 ? words[2] : std::string();
        int v = 0;
        bool ok = false;
        if (arg == "off") {
            // Clears the faults one by one. && stops at the first call that fails, which gives
            // "bad fault". VanishAfterWrites is cleared with -1, and DeadHandles is not among
            // them.
            ok = setFault(id, Fault::SlowAnswers, 0) && setFault(id, Fault::SlowWrites, 0)
                 && setFault(id, Fault::RefuseWrites, 0) && setFault(id, Fault::VanishAfterWrites, -1)
                 && setFault(id, Fault::Silent, 0) && setFault(id, Fault::DropAcks, 0)
                 && setFault(id, Fault::LingeringHandles, 0) && setFault(id, Fault::RefuseIdentity, 0);
        } else if (arg == "slow" && parseInt(value, &v)) {
            ok = setFault(id, Fault::SlowAnswers, v);
        } else if (arg == "slowwrite" && parseInt(value, &v)) {
            ok = setFault(id, Fault::SlowWrites, v);
        } else if (arg == "refuse" && onOff(value, &v)) {
            ok = setFault(id, Fault::RefuseWrites, v);
        } else if (arg == "dropack" && parseInt(value, &v) && v >= 0) {
            ok = setFault(id, Fault::DropAcks, v);
        } else if (arg == "silent" && onOff(value, &v)) {
            ok = setFault(id, Fault::Silent, v);
        } else if (arg == "linger" && onOff(value, &v)) {
            ok = setFault(id, Fault::LingeringHandles, v);
        } else if (arg == "refuseid") {
            if (value == "always")
                ok = setFault(id, Fault::RefuseIdentity, -1);
            else if (value == "off")
                ok = setFault(id, Fault::RefuseIdentity, 0);
            else if (parseInt(value, &v) && v >= 0)
                ok = setFault(id, Fault::RefuseIdentity, v);
        } else if (arg == "deadhandles") {
            ok = setFault(id, Fault::DeadHandles, 1);
        } else if (arg == "vanish") {
            if (value == "off")
                ok = setFault(id, Fault::VanishAfterWrites, -1);
            else if (parseInt(value, &v) && v >= 0)
                ok = setFault(id, Fault::VanishAfterWrites, v);
        }
        // An unknown fault name or a bad value leaves ok false, so both give the same error.
        return ok ? "ok\n" : "error: bad fault\n";
    }
    if (cmd == "onboard") {
        const std::vector<int> plugged = devices();
        if (std::find(plugged.begin(), plugged.end(), id) == plugged.end())
            return "error: no such device\n";
        return onboardFlashText(onboardFlash(id));
    }
    // Both commands get all the words and the resolved id; bootloaderControl makes their answer.
    if (cmd == "flash" || cmd == "bootfault")
        return bootloaderControl(words, id);
    if (cmd == "buttons") {
        const std::vector<int> plugged = devices();
        if (std::find(plugged.begin(), plugged.end(), id) == plugged.end())
            return "error: no such device\n";
        return mouseButtonsText(mouseButtons(id));
    }
    if (cmd == "mouse") {
        const std::vector<int> plugged = devices();
        if (std::find(plugged.begin(), plugged.end(), id) == plugged.end())
            return "error: no such device\n";
        const MouseSettings settings = mouseSettings(id);
        // A device with no DPI levels and active level 0 is taken to be no mouse.
        if (settings.levels.empty() && settings.activeLevel == 0)
            return "error: not a mouse\n";
        return mouseSettingsText(settings);
    }
    if (cmd == "lightset")
        return lightSettingsText(lightSettings(id), arg == "colours");
    if (cmd == "modes") {
        LightList which;
        if (!lightListFromName(arg, &which))
            return "error: keys, side, ring, scroll or logo\n";
        // Two words show the list; setting it needs exactly five words.
        if (words.size() == 2) {
            const hidLightModeList l = lightModeList(id, which);
            out << lightListName(which) << ": speed " << l.speedMax << " brightness " << l.brightnessMax
                << " effects";
            for (int m : l.modes)
                out << " " << m;
            out << "\n";
            return out.str();
        }
        hidLightModeList l;
        if (words.size() != 5 || !parseInt(words[2], &l.speedMax, 10) || !parseInt(words[3], &l.brightnessMax, 10)
            || l.speedMax < 0 || l.speedMax > 255 || l.brightnessMax < 0 || l.brightnessMax > 255)
            return "error: modes LIST SPEED BRIGHT EFFECTS\n";
        // "-" leaves the effect list empty. Otherwise commas become spaces, so "0,1,2" yields the
        // three effects 0, 1 and 2.
        if (words[4] != "-") {
            std::string list = words[4];
            for (char &ch : list)
                if (ch == ',')
                    ch = ' ';
            std::istringstream effects(list);
            for (std::string e; effects >> e;) {
                int v = 0;
                // 0xA5 and 0x5A end a list on the wire
                if (!parseInt(e, &v, 10) || v < 0 || v > 255 || v == hidReport::listMarkerA || v == hidReport::listMarkerB)
                    return "error: bad effect " + e + "\n";
                l.modes.push_back(v);
            }
        }
        return setLightModeList(id, which, l) ? "ok\n" : "error: no such device\n";
    }
    return "error: unknown command " + cmd + "\n";
}

} // namespace

std::string defaultControlSocketPath()
{
    return controlSocketPathFromEnvironment();
}

// Serves one connection at a time on this thread: it reads one line, runs it, sends the whole
// answer and closes. MSG_NOSIGNAL keeps a peer that has gone from raising SIGPIPE. An accept error
// other than EINTR ends the thread, which is how stopControlServer's shutdown stops it.
static void serve(int fd)
{
    while (!g_serverStop) {
        const int client = accept(fd, nullptr, nullptr);
        if (client < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        std::string line;
        char c;
        // Reading stops at a newline, at end of input or after 4096 bytes. A longer line is cut
        // there and its rest is never read.
        while (line.size() < 4096 && read(client, &c, 1) == 1 && c != '\n')
            line.push_back(c);
        // A peer that only probes whether the socket is alive sends nothing.
        const std::string answer = line.empty() ? std::string() : execute(line);
        size_t done = 0;
        while (done < answer.size()) {
            const ssize_t n = send(client, answer.data() + done, answer.size() - done, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            done += size_t(n);
        }
        close(client);
    }
}

// Does nothing while a server runs. An empty request uses the default path, and the path must
// leave room for the terminating zero in sun_path.
bool startControlServer(const std::string &requested)
{
    std::lock_guard<std::mutex> lock(g_serverLock);
    if (g_serverFd >= 0)
        return true;
    const std::string path = requested.empty() ? defaultControlSocketPath() : requested;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path)
        return false;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // bind fails when the path already exists. A test connect then tells a live socket from a
    // stale one, and only the stale one is unlinked before a second bind.
    if (bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) < 0) {
        // A socket left behind by a process that ended is taken over; a live
        // one belongs to another emulator and is left alone.
        const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool alive = probe >= 0 && connect(probe, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
        if (probe >= 0)
            close(probe);
        // Every failure here prints "in use", even when the unlink or the second bind is what
        // failed.
        if (alive || unlink(path.c_str()) < 0 || bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) < 0) {
            std::fprintf(stderr, "hidemu: control socket %s is in use\n", path.c_str());
            close(fd);
            return false;
        }
    }
    // Owner-only access, so only the same user can drive the devices.
    chmod(path.c_str(), 0600);
    if (listen(fd, 8) < 0) {
        close(fd);
        unlink(path.c_str());
        return false;
    }
    g_serverFd = fd;
    std::strncpy(g_serverPath, path.c_str(), sizeof g_serverPath - 1);
    g_serverStop = false;
    // Runs serve on the new socket. The thread is joined and deleted only by stopControlServer.
    g_serverThread = new std::thread(serve, fd);
    static std::once_flag cleanupOnce;
    // The exit handler is registered once per process, even across stop and start. It unlinks only
    // a path whose server is still running, since stop sets the descriptor to -1.
    std::call_once(cleanupOnce, [] {
        std::atexit([] {
            if (g_serverFd >= 0)
                unlink(g_serverPath);
        });
    });
    return true;
}

// Sets the stop flag first, then shuts the listening socket down so the blocked accept returns and
// serve ends. Only after that can join finish, followed by closing and unlinking.
void stopControlServer()
{
    std::lock_guard<std::mutex> lock(g_serverLock);
    if (g_serverFd < 0)
        return;
    g_serverStop = true;
    shutdown(g_serverFd, SHUT_RDWR);
    if (g_serverThread) {
        g_serverThread->join();
        delete g_serverThread;
        g_serverThread = nullptr;
    }
    close(g_serverFd);
    unlink(g_serverPath);
    g_serverFd = -1;
}

// Runs once per process. It first plugs each device named in the plug-list variable, separated by
// commas or whitespace, as MODEL or MODEL:silent. An entry with any other mode is skipped with a
// message. "a,b:silent" plugs a, then plugs b and makes it silent.
void ensureStarted()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (const char *plugList = std::getenv("ZELVIK_HIDEMU_PLUG")) {
            std::string list = plugList;
            for (char &ch : list)
                if (ch == ',')
                    ch = ' ';
            std::istringstream in(list);
            // MODEL, or MODEL:silent for a device that answers nothing.
            for (std::string entry; in >> entry;) {
                const size_t colon = entry.find(':');
                const std::string model = entry.substr(0, colon);
                const std::string mode = colon == std::string::npos ? std::string() : entry.substr(colon + 1);
                if (!mode.empty() && mode != "silent") {
                    std::fprintf(stderr, "hidemu: unknown mode %s\n", mode.c_str());
                    continue;
                }
                const int id = plug(model);
                if (id < 0)
                    std::fprintf(stderr, "hidemu: unknown model %s\n", model.c_str());
                else if (mode == "silent")
                    setFault(id, Fault::Silent, 1);
            }
        }
        const char *preload = std::getenv("LD_PRELOAD");
        const char *control = std::getenv("ZELVIK_HIDEMU_CONTROL");
        // If the control variable is set, only the value "1" starts the socket, whatever
        // LD_PRELOAD holds. If it is unset, the socket starts when LD_PRELOAD names the emulator
        // library.
        const bool wanted = control ? std::strcmp(control, "1") == 0
                                    : (preload && std::strstr(preload, "zelvik-hidemu"));
        if (wanted && startControlServer())
            std::fprintf(stderr, "hidemu: control socket %s\n", defaultControlSocketPath().c_str());
    });
}

} // namespace hidemu
