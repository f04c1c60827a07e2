#pragma once

// Where a HID interface sits on the USB tree. A hidraw node name
// ("/dev/hidraw3") changes whenever a device comes back (after a firmware
// upgrade, a replug, a reset), and two keyboards of one model share vendor
// and product: the port chain ("1-2.3": bus 1, port 2 of the root hub, port 3
// of the hub behind it) tells them apart and stays while the device stays
// in its socket.

#include <QString>

struct usbPortLocation
{
    QString portChain;          // "1-2.3"; empty when unknown
    int interfaceNumber = -1;   // USB interface of the node
    unsigned short vid = 0;
    unsigned short pid = 0;

    bool isValid() const { return !portChain.isEmpty(); }
    // Same socket, same interface, same device ids.
    bool sameDeviceAs(const usbPortLocation &other) const
    {
        return isValid() && portChain == other.portChain && interfaceNumber == other.interfaceNumber
               && vid == other.vid && pid == other.pid;
    }
};

namespace usbPortLocator {

// Reads the location of a hidraw node ("/dev/hidraw3" or "hidraw3") from the
// sysfs tree under `sysfsRoot`: <root>/class/hidraw/hidraw3/device resolves to
//   .../usb1/1-2/1-2.3/1-2.3:1.2/0003:3151:4002.0005
// whose parents are the USB interface ("1-2.3:1.2", interface 2) and the USB
// device ("1-2.3", with idVendor and idProduct). Invalid for a node that is
// not there or not on USB.
usbPortLocation fromSysfs(const QString &node, const QString &sysfsRoot);

// The location of a node: from the emulated devices when their library is
// loaded, otherwise from sysfs under hidPathLayer::sysfsRoot().
usbPortLocation locate(const QString &node);

} // namespace usbPortLocator
