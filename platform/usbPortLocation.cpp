/*
 * Finds where a hidraw node sits on the USB tree. fromSysfs follows the node's sysfs device link,
 * climbs to the USB interface directory and then to the USB device directory, and reads the
 * vendor, product and interface number there. locate asks an emulator hook first, if the process
 * has one loaded, and reads sysfs only when it has none. On any failure the result keeps an empty
 * portChain, so it is invalid.
 */
#include "platform/usbPortLocation.h"
#include "platform/hidEmulatorHooks.h"
#include "platform/hidPathLayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <dlfcn.h>

namespace usbPortLocator {

namespace {

// A hex number from a one-line sysfs attribute file; -1 when absent or bad.
int readHex(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    // Reads at most one short line and parses it as hex, so "3151\n" gives 0x3151.
    const int value = QString::fromLatin1(f.readLine(32)).trimmed().toInt(&ok, 16);
    return ok ? value : -1;
}

} // namespace

usbPortLocation fromSysfs(const QString &node, const QString &sysfsRoot)
{
    usbPortLocation out;
    const QString name = QFileInfo(node).fileName();
    // QFileInfo keeps only the last path part, so "/dev/hidraw3" and "hidraw3" both give
    // "hidraw3".
    if (!name.startsWith(QLatin1String("hidraw")) || name.contains(QLatin1Char('/')))
        return out;
    const QString link = sysfsRoot + QStringLiteral("/class/hidraw/") + name + QStringLiteral("/device");
    // Follows the symlink; the path is empty when the node has no sysfs entry.
    const QString hidDevice = QFileInfo(link).canonicalFilePath();
    if (hidDevice.isEmpty())
        return out;
    // Up from the HID device: the first parent named like a USB interface.
    static const QRegularExpression interfaceName(QStringLiteral("^(\\d+-\\d+(?:\\.\\d+)*):(\\d+)\\.(\\d+)$"));
    QDir dir(hidDevice);
    QString interfaceDir;
    QRegularExpressionMatch m;
    // The walk stops after four parents, or earlier at the root. For
    // .../1-2.3:1.2/0003:3151:4002.0005 the first parent matches, with captures "1-2.3", "1" and
    // "2".
    for (int depth = 0; depth < 4 && dir.cdUp(); ++depth) {
        m = interfaceName.match(dir.dirName());
        if (m.hasMatch()) {
            interfaceDir = dir.absolutePath();
            break;
        }
    }
    if (interfaceDir.isEmpty())
        return out;   // not on USB (Bluetooth, I2C, uhid)
    const QString portChain = m.captured(1);
    QDir usbDevice(interfaceDir);
    // Needs the interface's parent to be the device named by the chain, since idVendor and
    // idProduct are read from that directory.
    if (!usbDevice.cdUp() || usbDevice.dirName() != portChain)
        return out;
    const int vid = readHex(usbDevice.filePath(QStringLiteral("idVendor")));
    const int pid = readHex(usbDevice.filePath(QStringLiteral("idProduct")));
    if (vid < 0 || pid < 0)
        return out;
    int interfaceNumber = readHex(interfaceDir + QStringLiteral("/bInterfaceNumber"));
    if (interfaceNumber < 0)
        interfaceNumber = m.captured(3).toInt();
    out.portChain = portChain;
    out.interfaceNumber = interfaceNumber;
    out.vid = static_cast<unsigned short>(vid);
    out.pid = static_cast<unsigned short>(pid);
    return out;
}

usbPortLocation locate(const QString &node)
{
    // The symbol is looked up once per process; it is null unless a loaded library exports it.
    static const auto emuLocation =
        reinterpret_cast<hidemu_usb_location_fn>(dlsym(RTLD_DEFAULT, HIDEMU_USB_LOCATION));
    if (emuLocation) {
        usbPortLocation out;
        char chain[64] = {};
        int interfaceNumber = -1;
        unsigned short vid = 0, pid = 0;
        // When the hook exists, sysfs is never read, and a nonzero return leaves the location
        // invalid.
        if (emuLocation(node.toLatin1().constData(), chain, int(sizeof chain), &interfaceNumber, &vid, &pid) == 0) {
            out.portChain = QString::fromLatin1(chain);
            out.interfaceNumber = interfaceNumber;
            out.vid = vid;
            out.pid = pid;
        }
        return out;
    }
    return fromSysfs(node, hidPathLayer::sysfsRoot());
}

} // namespace usbPortLocator
