#pragma once

// The firmware writer's way to a device in bootloader mode: the bootloader's
// own HID interface through hidapi (hid_open_path, hid_write,
// hid_read_timeout), found among the HID interfaces by the bootloader ids of
// the model table, compared as numbers. One object is one open interface,
// used by one thread at a time (the writer's).

#include "platform/usbPortLocation.h"

#include <QList>
#include <QString>

typedef struct hid_device_ hid_device;

class BootloaderPort
{
public:
    // A bootloader interface present now: its path and where it sits.
    struct candidate
    {
        QString path;
        unsigned short vid = 0;
        unsigned short pid = 0;
        usbPortLocation location;   // invalid when unknown
    };

    BootloaderPort() = default;
    ~BootloaderPort();
    BootloaderPort(const BootloaderPort &) = delete;
    BootloaderPort &operator=(const BootloaderPort &) = delete;

    // True for one of the bootloader ids.
    static bool isBootloaderIds(unsigned short vid, unsigned short pid);
    // The bootloader interfaces present, one per path.
    static QList<candidate> findAll();

    // Opens the path (closing one that is open); false when it cannot.
    bool open(const QString &path);
    bool isOpen() const { return m_handle != nullptr; }
    // Writes one 64-byte report; false when not all of it went out.
    bool write(const unsigned char *report, int length);
    // Reads one report into buffer (64 bytes): its length, 0 when none came
    // within timeoutMs, -1 on an error (the device went).
    int read(unsigned char *buffer, int length, int timeoutMs);
    void close();

private:
    hid_device *m_handle = nullptr;
};
