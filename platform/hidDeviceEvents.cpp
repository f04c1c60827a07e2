/*
 * create prefers the emulator's event hooks, found with dlsym in the running process, and falls
 * back to a udev monitor of hidraw. Both report paths built by hidPathLayer::decoratePath from the
 * node, ids, interface number and report descriptor. The udev source records each described path
 * by its node, at start and on arrival, because a removal carries only the node. The emulator
 * source gets ids with each event and forwards the signal to its own thread through a queued call.
 * In both, start on a running source changes nothing, and the destructors call stop.
 */
#include "platform/hidDeviceEvents.h"
#include "platform/hidEmulatorHooks.h"
#include "platform/hidPathLayer.h"

#include <QHash>
#include <QPointer>
#include <QSocketNotifier>

#include <dlfcn.h>
#include <libudev.h>

namespace {

// libudev monitor of the hidraw subsystem. Paths of removed nodes come from
// what was seen on arrival (sysfs is gone by then).
class udevDeviceEvents : public hidDeviceEvents
{
public:
    explicit udevDeviceEvents(QObject *parent) : hidDeviceEvents(parent) {}
    ~udevDeviceEvents() override { stop(); }

    QString backendName() const override { return QStringLiteral("udev"); }

    bool start() override
    {
        // The source is already running, so the existing monitor is kept.
        if (m_monitor)
            return true;
        m_udev = udev_new();
        if (!m_udev)
            return false;
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        // Any failure releases what was made, so a later start begins from nothing.
        if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr) < 0
            || udev_monitor_enable_receiving(m_monitor) < 0) {
            stop();
            return false;
        }
        // Receiving is enabled before this scan, so a node added during it waits as an event and
        // is not missed. The nodes already present are recorded so that their later removal still
        // carries the full path.
        primeKnownNodes();
        m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { onReadable(); });
        return true;
    }

    void stop() override
    {
        // The notifier is deleted first, so no read is attempted on a released monitor.
        delete m_notifier;
        m_notifier = nullptr;
        if (m_monitor)
            udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
        if (m_udev)
            udev_unref(m_udev);
        m_udev = nullptr;
    }

private:
    QString describe(udev_device *dev)
    {
        const char *node = udev_device_get_devnode(dev);
        if (!node)
            return QString();
        udev_device *hid = udev_device_get_parent_with_subsystem_devtype(dev, "hid", nullptr);
        unsigned short vid = 0, pid = 0;
        // A node without an HID parent or a parsable HID_ID gives an empty path, which is neither
        // recorded nor reported.
        if (!hid || !hidPathLayer::parseHidId(QString::fromLatin1(udev_device_get_property_value(hid, "HID_ID")), &vid, &pid))
            return QString();
        int interfaceNumber = -1;
        udev_device *intf = udev_device_get_parent_with_subsystem_devtype(dev, "usb", "usb_interface");
        if (intf) {
            bool ok = false;
            // bInterfaceNumber is parsed as hexadecimal. Without a USB interface parent, or with
            // an unreadable value, the number stays -1.
            const int n = QString::fromLatin1(udev_device_get_sysattr_value(intf, "bInterfaceNumber")).toInt(&ok, 16);
            if (ok)
                interfaceNumber = n;
        }
        const QString nodeText = QString::fromLatin1(node);
        return hidPathLayer::decoratePath(nodeText, vid, pid, interfaceNumber, hidPathLayer::reportDescriptor(nodeText));
    }

    void primeKnownNodes()
    {
        udev_enumerate *en = udev_enumerate_new(m_udev);
        if (!en)
            return;
        udev_enumerate_add_match_subsystem(en, "hidraw");
        udev_enumerate_scan_devices(en);
        udev_list_entry *entry;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(en))
        {
            udev_device *dev = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(entry));
            if (!dev)
                continue;
            const QString path = describe(dev);
            // The path is keyed by its node, so a removal, which carries only the node, can find
            // it.
            if (!path.isEmpty())
                m_known.insert(hidPathLayer::nodeFromPath(path), path);
            udev_device_unref(dev);
        }
        udev_enumerate_unref(en);
    }

    void onReadable()
    {
        // One device is received per readable notification. Null means no message could be
        // received.
        udev_device *dev = udev_monitor_receive_device(m_monitor);
        if (!dev)
            return;
        const QString action = QString::fromLatin1(udev_device_get_action(dev));
        const QString node = QString::fromLatin1(udev_device_get_devnode(dev));
        if (action == QLatin1String("add")) {
            const QString path = describe(dev);
            if (!path.isEmpty()) {
                m_known.insert(node, path);
                emit sigDeviceArrived(path);
            }
        } else if (action == QLatin1String("remove")) {
            // take drops the entry, so a later device on the same node is described anew. An
            // unrecorded node is reported by the bare node.
            QString path = m_known.take(node);
            if (path.isEmpty())
                path = node;
            // A device with no node gives an empty path, and nothing is emitted.
            if (!path.isEmpty())
                emit sigDeviceRemoved(path);
        }
        udev_device_unref(dev);
    }

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    QHash<QString, QString> m_known;   // node -> path with markers
};

// Events of the emulated devices, which call back on whatever thread plugs
// or unplugs; the signals are re-emitted on this object's thread.
class emulatedDeviceEvents : public hidDeviceEvents
{
public:
    emulatedDeviceEvents(QObject *parent, hidemu_subscribe_events_fn sub, hidemu_unsubscribe_events_fn unsub)
        : hidDeviceEvents(parent), m_subscribe(sub), m_unsubscribe(unsub)
    {
    }
    ~emulatedDeviceEvents() override { stop(); }

    QString backendName() const override { return QStringLiteral("emulator"); }

    bool start() override
    {
        // A positive token means the source is subscribed, and a zero or negative token means it
        // is not, so a second start does not subscribe again.
        if (m_token <= 0)
            m_token = m_subscribe(&emulatedDeviceEvents::onEvent, this);
        return m_token > 0;
    }

    void stop() override
    {
        if (m_token > 0)
            m_unsubscribe(m_token);
        m_token = 0;
    }

private:
    static void onEvent(void *ctx, int arrived, const char *node, unsigned short vid, unsigned short pid, int interfaceNumber)
    {
        // This runs on the emulator's calling thread. Only the path is built here, and the signal
        // is emitted later on this object's thread.
        auto *self = static_cast<emulatedDeviceEvents *>(ctx);
        const QString nodeText = QString::fromLatin1(node);
        // The descriptor is still readable on removal: the emulator calls
        // back before it forgets the node.
        const QString path = hidPathLayer::decoratePath(nodeText, vid, pid, interfaceNumber,
                                                        hidPathLayer::reportDescriptor(nodeText));
        // The object may be deleted before the queued call runs. The guard then turns that call
        // into nothing.
        QPointer<emulatedDeviceEvents> guard(self);
        QMetaObject::invokeMethod(self, [guard, arrived, path] {
            if (!guard)
                return;
            if (arrived)
                emit guard->sigDeviceArrived(path);
            else
                emit guard->sigDeviceRemoved(path);
        }, Qt::QueuedConnection);
    }

    hidemu_subscribe_events_fn m_subscribe;
    hidemu_unsubscribe_events_fn m_unsubscribe;
    int m_token = 0;
};

} // namespace

bool hidDeviceEvents::emulatorLoaded()
{
    return dlsym(RTLD_DEFAULT, HIDEMU_SUBSCRIBE_EVENTS) != nullptr;
}

hidDeviceEvents *hidDeviceEvents::createUdev(QObject *parent)
{
    return new udevDeviceEvents(parent);
}

hidDeviceEvents *hidDeviceEvents::createEmulated(QObject *parent)
{
    auto sub = reinterpret_cast<hidemu_subscribe_events_fn>(dlsym(RTLD_DEFAULT, HIDEMU_SUBSCRIBE_EVENTS));
    auto unsub = reinterpret_cast<hidemu_unsubscribe_events_fn>(dlsym(RTLD_DEFAULT, HIDEMU_UNSUBSCRIBE_EVENTS));
    // Both hooks are needed. If either is missing, no emulated source is made and create falls
    // back to udev.
    if (!sub || !unsub)
        return nullptr;
    return new emulatedDeviceEvents(parent, sub, unsub);
}

hidDeviceEvents *hidDeviceEvents::create(QObject *parent)
{
    if (hidDeviceEvents *emu = createEmulated(parent))
        return emu;
    return createUdev(parent);
}
