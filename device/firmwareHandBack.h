#pragma once

#include "core/commonTypes.h"
#include "platform/usbPortLocation.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DDeviceKeyboardLink;
class QTimer;

// The serial number of a device sent into its boot loader for a firmware
// upgrade, handed back to that device when it returns, so that it keeps the
// profile folder named after it.
//
// The returning device is recognised by its USB socket (port chain),
// interface and ids, never by its hidraw node, which Linux hands out anew
// (possibly to another keyboard of the same model that was plugged
// meanwhile). The hand-back ends when the returning device's link has its
// serial number, or after a timeout. Owned by the device page; GUI thread.
class firmwareHandBack : public QObject
{
    Q_OBJECT
public:
    // recordOf: the device list's record of a HID path (an empty record when
    // the path is not listed).
    explicit firmwareHandBack(std::function<hidStructInfo(const QString &)> recordOf, QObject *parent = nullptr);

    // An upgrade began (upgrading) for the device at hidPath, whose serial
    // number is kept; or it is over (nothing is handed back any more).
    void setUpgradeInfo(bool upgrading, const QString &hidPath, const QString &serialNumber);
    // How long the serial waits for its device after an upgrade began (ms;
    // 0 or less: five minutes).
    void setTimeout(int ms) { m_timeoutMs = ms; }
    bool isUpgrading() const { return m_isUpgrading; }
    // The serial number remembered for an upgraded device (empty when none).
    QString serial() const { return m_isUpgrading ? m_serial : QString(); }

    // A device was opened: when it is the upgraded one back, its link gets
    // the kept serial number.
    void offer(const hidStructInfo &info, DDeviceKeyboardLink *link);
    // A link told its serial number: the hand-back ends when it is the
    // returning device's.
    void follow(DDeviceKeyboardLink *link);

signals:
    // The hand-back ended (why: in place, timed out).
    void sigEnded(QString why);

private:
    bool isReturning(const hidStructInfo &info) const;
    void end(const QString &why);

    std::function<hidStructInfo(const QString &)> m_recordOf;
    bool m_isUpgrading = false;
    QString m_hidPath;
    QString m_serial;
    // Where the device sat, and the link of the device that came back there.
    usbPortLocation m_location;
    QPointer<DDeviceKeyboardLink> m_link;
    QTimer *m_timer = nullptr;
    int m_timeoutMs = 0;
};
