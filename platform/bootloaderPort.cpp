/*
 * Implements the bootloader port. findAll walks the HID interfaces from hidPathLayer and keeps
 * those whose ids match the model table's bootloader ids. It lists each path once, with its USB
 * location. open, write, read and close wrap one hidapi handle. close runs before every open and
 * in the destructor, so at most one handle is held at a time.
 */
#include "platform/bootloaderPort.h"

#include "platform/hidPathLayer.h"
#include "platform/bootloaderIds.h"

#include <hidapi/hidapi.h>

#include <cstdlib>

BootloaderPort::~BootloaderPort()
{
    close();
}

bool BootloaderPort::isBootloaderIds(unsigned short vid, unsigned short pid)
{
    for (const modelFacts::usbIds &ids : modelFacts::bootloaderIds) {
        // The table's ids are hexadecimal text, parsed with strtoul in base 16 and compared as
        // numbers, so "04D9" and "04d9" both match 0x04D9.
        if (std::strtoul(ids.vid, nullptr, 16) == vid && std::strtoul(ids.pid, nullptr, 16) == pid)
            return true;
    }
    return false;
}

QList<BootloaderPort::candidate> BootloaderPort::findAll()
{
    QList<candidate> out;
    for (const hidInterfaceEntry &entry : hidPathLayer::enumerate()) {
        if (!isBootloaderIds(entry.vid, entry.pid))
            continue;
        bool known = false;
        // An interface that enumerates more than once keeps only its first entry.
        for (const candidate &c : qAsConst(out))
            known = known || c.path == entry.path;
        if (known)
            continue;
        candidate c;
        c.path = entry.path;
        c.vid = entry.vid;
        c.pid = entry.pid;
        c.location = usbPortLocator::locate(hidPathLayer::nodeFromPath(entry.path));
        out.append(c);
    }
    return out;
}

bool BootloaderPort::open(const QString &path)
{
    close();
    m_handle = hid_open_path(hidPathLayer::openPathBytes(path).constData());
    return m_handle != nullptr;
}

bool BootloaderPort::write(const unsigned char *report, int length)
{
    // With no open handle nothing is sent, and a short write counts as a failure.
    return m_handle && hid_write(m_handle, report, size_t(length)) == length;
}

int BootloaderPort::read(unsigned char *buffer, int length, int timeoutMs)
{
    if (!m_handle)
        return -1;
    return hid_read_timeout(m_handle, buffer, size_t(length), timeoutMs);
}

void BootloaderPort::close()
{
    if (m_handle)
        hid_close(m_handle);
    m_handle = nullptr;
}
