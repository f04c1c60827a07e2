#pragma once

// Arrival and removal of HID interfaces, as paths with the markers of
// hidPathLayer. One interface, two sources: a libudev monitor of the hidraw
// subsystem, and the emulated devices when their library is loaded into the
// process. Signals are emitted on the thread that owns the object.

#include <QObject>
#include <QString>

class hidDeviceEvents : public QObject
{
    Q_OBJECT
public:
    // The emulated devices' source when their library is loaded, else udev's.
    static hidDeviceEvents *create(QObject *parent = nullptr);
    static hidDeviceEvents *createUdev(QObject *parent = nullptr);
    // Null when the emulated devices' library is not loaded.
    static hidDeviceEvents *createEmulated(QObject *parent = nullptr);
    static bool emulatorLoaded();

    // Starts watching; false when the source cannot be watched.
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual QString backendName() const = 0;

signals:
    void sigDeviceArrived(const QString &hidPath);
    void sigDeviceRemoved(const QString &hidPath);

protected:
    explicit hidDeviceEvents(QObject *parent) : QObject(parent) {}
};
