#pragma once

// The firmware side of an emulated keyboard: its flash, and the bootloader
// it turns into when the program sends the enter-bootloader report (01 0B).
// The bootloader sits in the keyboard's own USB socket, writes the 0x0C
// blocks (inverted back) into the flash and answers each; after the end
// marker it returns there as the keyboard, now with the version of the
// flashed information block and its serial number erased (it stays a
// bootloader when the flash holds no information block). The flash and the
// faults belong to the unit, so they stay over its returns and over every
// attempt of an upgrade.

#include "emu/hidEmulator.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hidemu {

enum class BootloaderFault {
    Off,
    RefuseBlock,   // block: the block refused; status: 1 or 2 (reply byte 2)
    NoReply,       // block: the first block left unanswered (it is still written)
    Vanish,        // block: the bootloader leaves its socket at that block
    NeverEnter,    // the keyboard ignores 01 0B
    NoReturn       // after the end marker the bootloader stays (the keyboard never comes back)
};
// Sets a fault of the unit of a keyboard or of its bootloader. False for
// another device.
bool setBootloaderFault(int id, BootloaderFault fault, int block = 0, int status = 1);

struct FlashState
{
    bool present = false;       // the device is a keyboard or its bootloader
    int size = 0;               // the chip's image size (0: a chip without layout)
    std::string sha256;         // of the flash's size bytes, lower-case hex
    std::string version;        // firmware version of the flashed information block; empty when none
    std::vector<uint8_t> bytes;
    uint64_t enterRequests = 0; // 01 0B received by the keyboard
    uint64_t attempts = 0;      // block 0 received (each attempt starts there)
    uint64_t blocksAccepted = 0;
    uint64_t blocksRefused = 0;
    uint64_t blocksUnanswered = 0;
    uint64_t endMarkers = 0;
    // The 0x0C reports of the last attempt as written (from its block 0 on).
    std::vector<std::vector<uint8_t>> blocks;
};
FlashState flashState(int id);

// ---- inside the library ----------------------------------------------------------

struct unitFlash
{
    std::mutex lock;
    ModelInfo keyboard;                // what the unit is while it runs its firmware
    int size = 0;
    std::vector<uint8_t> bytes;
    BootloaderFault fault = BootloaderFault::Off;
    int faultBlock = 0;
    int faultStatus = 1;
    uint64_t enterRequests = 0, attempts = 0, blocksAccepted = 0, blocksRefused = 0, blocksUnanswered = 0,
             endMarkers = 0;
    std::vector<std::vector<uint8_t>> blocks;   // the last attempt's reports
};

// A keyboard's flash: erased (0xFF) over its chip's image size.
std::shared_ptr<unitFlash> makeUnitFlash(const ModelInfo &keyboard);
// The model of the unit's bootloader (ids 0416:3F00).
ModelInfo bootloaderModelFor(const unitFlash &flash);
// The keyboard asked to enter its bootloader: false when the unit refuses.
bool unitEntersBootloader(unitFlash &flash);
// The bootloader stays after the end marker (fault NoReturn).
bool unitStaysAfterEnd(unitFlash &flash);

enum class bootloaderStep { none, reply, vanish, finished };
struct bootloaderOutcome
{
    bootloaderStep step = bootloaderStep::none;
    std::vector<uint8_t> reply;   // 64 bytes when step is reply
};
// What the bootloader does with one written report.
bootloaderOutcome bootloaderWrite(unitFlash &flash, const uint8_t *data, size_t length);
// The version of the flashed information block ("" when the flash holds none).
std::string flashedVersion(unitFlash &flash);
// The device's unit flash (null for other devices), from hidEmulator.cpp.
std::shared_ptr<unitFlash> unitFlashOf(int id);
// SHA-256 of bytes, lower-case hex.
std::string sha256Hex(const uint8_t *data, size_t length);
// Control commands "flash" and "bootfault"; empty when the command is another.
std::string bootloaderControl(const std::vector<std::string> &words, int id);

} // namespace hidemu
