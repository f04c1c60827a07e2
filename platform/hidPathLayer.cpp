/*
 * Gives each hidraw node a path text carrying id, interface and collection markers, and strips
 * them again for opening. enumerate walks hidapi's device list, skips repeated nodes and reads
 * each node's report descriptor. The descriptor comes from the emulated devices' exported function
 * when dlsym finds it, else from sysfs below a root kept under a mutex. parseReportDescriptor
 * summarises the descriptor for decoratePath. nodeFromPath and openPathBytes cut everything from
 * the first '#', so a marked path and its bare node open the same file.
 */
#include "platform/hidPathLayer.h"
#include "platform/hidEmulatorHooks.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <dlfcn.h>
#include <hidapi/hidapi.h>

namespace hidPathLayer {

namespace {
// Read and written only under g_sysfsLock; sysfsRoot returns a copy taken under the lock.
QString g_sysfsRoot = QStringLiteral("/sys");
QMutex g_sysfsLock;

QString fromWide(const wchar_t *w)
{
    // A null pointer yields an empty QString.
    return w ? QString::fromWCharArray(w) : QString();
}
} // namespace

void setSysfsRoot(const QString &root)
{
    QMutexLocker lock(&g_sysfsLock);
    g_sysfsRoot = root;
}

QString sysfsRoot()
{
    QMutexLocker lock(&g_sysfsLock);
    return g_sysfsRoot;
}

// Walks short items one by one: the low two bits of the prefix give the data size (3 meaning 4
// bytes), data is little-endian, and a truncated item ends the walk. depth counts open
// collections, so only Application collections (value 1) opened at depth 0 count as top level, and
// Report ID items outside every collection are ignored. Example: A1 01 85 06 C0 gives one
// top-level collection and report id 6.
descriptorSummary parseReportDescriptor(const QByteArray &d)
{
    descriptorSummary s;
    int depth = 0;
    const int n = d.size();
    int i = 0;
    while (i < n) {
        const uint8_t prefix = static_cast<uint8_t>(d[i]);
        if (prefix == 0xFE) {   // long item: size in the next byte
            if (i + 1 >= n)
                break;
            // Long item: prefix, size byte, tag byte, then that many data bytes, all skipped
            // unread.
            i += 3 + static_cast<uint8_t>(d[i + 1]);
            continue;
        }
        int size = prefix & 0x03;
        if (size == 3)
            size = 4;
        if (i + 1 + size > n)
            break;
        uint32_t value = 0;
        for (int k = 0; k < size; ++k)
            value |= uint32_t(static_cast<uint8_t>(d[i + 1 + k])) << (8 * k);
        const uint8_t tag = prefix & 0xFC;
        if (tag == 0xA0) {            // Collection
            if (depth == 0 && value == 0x01)
                ++s.topLevelCollections;
            ++depth;
        } else if (tag == 0xC0) {     // End Collection
            // An unmatched End Collection leaves depth at zero instead of going negative.
            if (depth > 0)
                --depth;
        } else if (tag == 0x84) {     // Report ID
            if (depth > 0)
                s.reportIds.insert(int(value));
        }
        i += 1 + size;
    }
    return s;
}

QString decoratePath(const QString &node, unsigned short vid, unsigned short pid,
                     int interfaceNumber, const QByteArray &descriptor)
{
    // Example: /dev/hidraw3, vid 0x3151, pid 0x4002, interface 2 and a descriptor declaring report
    // id 6 give /dev/hidraw3#vid_3151&pid_4002&mi_02&col06; ids are four lowercase hex digits, the
    // interface two decimal digits.
    QString path = node + QStringLiteral("#vid_%1&pid_%2")
                              .arg(vid, 4, 16, QLatin1Char('0'))
                              .arg(pid, 4, 16, QLatin1Char('0'));
    // A negative interface number, as for a non-USB device, leaves out the mi_ marker.
    if (interfaceNumber >= 0)
        path += QStringLiteral("&mi_%1").arg(interfaceNumber, 2, 10, QLatin1Char('0'));
    const descriptorSummary s = parseReportDescriptor(descriptor);
    // An empty or unreadable descriptor adds no col06 marker.
    if (s.reportIds.count(6))
        path += QStringLiteral("&col06");
    return path;
}

QString nodeFromPath(const QString &path)
{
    const int hash = path.indexOf(QLatin1Char('#'));
    return hash < 0 ? path : path.left(hash);
}

QByteArray openPathBytes(const QString &path)
{
    return nodeFromPath(path).toLatin1();
}

// "0003:00003151:00004002" gives 0x3151 and 0x4002 from the second and third parts read as hex;
// any other part count, non-hex text or a value above 0xFFFF returns false and leaves vid and pid
// untouched.
bool parseHidId(const QString &hidId, unsigned short *vid, unsigned short *pid)
{
    const QStringList parts = hidId.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return false;
    bool okV = false, okP = false;
    const uint v = parts[1].toUInt(&okV, 16);
    const uint p = parts[2].toUInt(&okP, 16);
    if (!okV || !okP || v > 0xFFFF || p > 0xFFFF)
        return false;
    *vid = static_cast<unsigned short>(v);
    *pid = static_cast<unsigned short>(p);
    return true;
}

QByteArray reportDescriptor(const QString &node)
{
    // Looked up once, on the first call; that result holds for the rest of the process.
    static const auto emuDescriptor = reinterpret_cast<hidemu_report_descriptor_fn>(
        dlsym(RTLD_DEFAULT, HIDEMU_REPORT_DESCRIPTOR));
    if (emuDescriptor) {
        unsigned char buf[4096];
        const int n = emuDescriptor(node.toLatin1().constData(), buf, int(sizeof buf));
        // A length of 0 or -1 gives an empty array; descriptors are capped at 4096 bytes here and
        // in the sysfs read below.
        return n > 0 ? QByteArray(reinterpret_cast<const char *>(buf), n) : QByteArray();
    }
    const QString name = QFileInfo(node).fileName();
    // Only names like hidraw3 have a sysfs entry to read.
    if (!name.startsWith(QLatin1String("hidraw")))
        return QByteArray();
    QFile f(sysfsRoot() + QStringLiteral("/class/hidraw/") + name + QStringLiteral("/device/report_descriptor"));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.read(4096);
}

QList<hidInterfaceEntry> enumerate()
{
    QList<hidInterfaceEntry> out;
    QSet<QString> seen;
    // Vendor and product 0 ask for every device; the list is freed only after each string has been
    // copied into a QString.
    hid_device_info *devs = hid_enumerate(0, 0);
    for (hid_device_info *d = devs; d; d = d->next) {
        const QString node = QString::fromLatin1(d->path ? d->path : "");
        if (node.isEmpty() || seen.contains(node))
            continue;   // hidapi lists a node once per top-level usage
        seen.insert(node);
        hidInterfaceEntry e;
        e.vid = d->vendor_id;
        e.pid = d->product_id;
        e.interfaceNumber = d->interface_number;
        e.manufacturer = fromWide(d->manufacturer_string);
        e.product = fromWide(d->product_string);
        e.path = decoratePath(node, e.vid, e.pid, e.interfaceNumber, reportDescriptor(node));
        out.append(e);
    }
    hid_free_enumeration(devs);
    return out;
}

} // namespace hidPathLayer
