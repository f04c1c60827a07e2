#pragma once

// Linux side of the HID interface paths. The program recognises its
// interfaces by markers in the path text ("mi_02" for USB interface 2,
// "col06" for the top-level collection with report id 6, "vid_xxxx&pid_xxxx"
// for the ids), which a bare "/dev/hidrawN" does not carry. This layer gives
// every hidraw node one path that carries them:
//     /dev/hidraw3#vid_3151&pid_4002&mi_02&col06
// and strips them again when the node is opened.

#include <QByteArray>
#include <QList>
#include <QString>
#include <set>

// One enumerated HID interface (one per hidraw node).
struct hidInterfaceEntry
{
    unsigned short vid = 0;
    unsigned short pid = 0;
    QString path;          // with markers
    QString manufacturer;
    QString product;
    int interfaceNumber = -1;
};

namespace hidPathLayer {

struct descriptorSummary
{
    int topLevelCollections = 0;
    std::set<int> reportIds;   // report ids declared inside top-level collections
};

// Reads the main and global items of a HID report descriptor.
descriptorSummary parseReportDescriptor(const QByteArray &descriptor);

// The path with markers for a node.
QString decoratePath(const QString &node, unsigned short vid, unsigned short pid,
                     int interfaceNumber, const QByteArray &descriptor);

// The node to open for a path (the markers removed); plain paths stay as they are.
QString nodeFromPath(const QString &path);
QByteArray openPathBytes(const QString &path);

// Parses udev's HID_ID ("0003:00003151:00004002"); false when malformed.
bool parseHidId(const QString &hidId, unsigned short *vid, unsigned short *pid);

// The report descriptor of a node: from the emulated devices when their
// library is loaded, otherwise from sysfs.
QByteArray reportDescriptor(const QString &node);

// Root of the sysfs tree ("/sys"); tests point it at a fake tree.
void setSysfsRoot(const QString &root);
QString sysfsRoot();

// Every HID interface, one entry per node, with marked paths
// (hid_enumerate(0, 0) underneath).
QList<hidInterfaceEntry> enumerate();

} // namespace hidPathLayer
