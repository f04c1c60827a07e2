#pragma once

#include "device/hidReportData.h"
#include "emu/hidEmulator.h"

#include <QtTest>
#include <hidapi/hidapi.h>

#include <string>

// An emulated device plugged with its command interface opened through
// hidapi, for tests that speak to the emulator as the program does; closed at
// the end and unplugged unless it is to stay.
struct openedEmulatedDevice
{
    int id = 0;
    hid_device *h = nullptr;
    bool unplugAtEnd = true;

    explicit openedEmulatedDevice(const std::string &model, bool unplug = true)
        : unplugAtEnd(unplug)
    {
        id = hidemu::plug(model);
        h = hid_open_path(hidemu::commandNode(id).c_str());
    }
    ~openedEmulatedDevice()
    {
        if (h)
            hid_close(h);
        if (unplugAtEnd)
            hidemu::unplug(id);
    }
    openedEmulatedDevice(const openedEmulatedDevice &) = delete;
    openedEmulatedDevice &operator=(const openedEmulatedDevice &) = delete;

    void write(const hidReportData &r) const { QCOMPARE(hid_write(h, r.bytes(), 64), 64); }
    // The control tool's answer to the command about this device.
    std::string control(const std::string &command) const
    {
        return hidemu::execute(command + " @" + std::to_string(id));
    }
};
