// The device page's side of a firmware upgrade: the serial number of the
// device sent into its boot loader is handed back to that device when it
// returns, so that it keeps the profile folder named after it.
//
// The returning device is recognised by its USB socket (port chain),
// interface and ids, never by its hidraw node, which Linux hands out anew
// (possibly to another keyboard of the same model that was plugged
// meanwhile). The hand-back ends when the returning device's link has its
// serial number, or after a timeout.

#include "DDevicePage.h"
#include "DDeviceKeyboardLink.h"
#include "hidPathLayer.h"

#include <QTimer>

namespace {
// Boot loader, image transfer and restart of a slow upgrade, with room to spare.
constexpr int kFirmwareHandBackTimeoutMs = 5 * 60 * 1000;
} // namespace

void DDevicePage::setFirmwareUpgradeInfo(bool upgrading, QString hidPath, QString serialNumber)
{
    m_isFirmwareUpgrading = upgrading;
    m_strUpgradeHidPath = hidPath;
    m_strUpgradeHidSN = serialNumber;
    m_pUpgradeLink = nullptr;
    m_upgradeLocation = usbPortLocation();
    if (!m_pFirmwareHandBackTimer) {
        m_pFirmwareHandBackTimer = new QTimer(this);
        m_pFirmwareHandBackTimer->setSingleShot(true);
        connect(m_pFirmwareHandBackTimer, &QTimer::timeout, this,
                [this]() { endFirmwareHandBack(QStringLiteral("timed out")); });
    }
    if (!upgrading) {
        m_pFirmwareHandBackTimer->stop();
        return;
    }
    // The device is still there: note where it sits.
    m_upgradeLocation = usbPortLocator::locate(hidPathLayer::nodeFromPath(hidPath));
    const hidStructInfo record = m_mapHidStructInfo.value(hidPath);
    if (m_upgradeLocation.isValid() && record.vid != 0
        && (record.vid != m_upgradeLocation.vid || record.pid != m_upgradeLocation.pid))
        m_upgradeLocation = usbPortLocation();   // the node is no longer the device the caller meant
    logLine(QStringLiteral("------------------------------------------ Firmware upgrade: serial kept for %1 at USB port %2")
                .arg(hidPath, m_upgradeLocation.isValid() ? m_upgradeLocation.portChain : QStringLiteral("(unknown)")));
    m_pFirmwareHandBackTimer->start(m_firmwareHandBackTimeoutMs > 0 ? m_firmwareHandBackTimeoutMs
                                                                     : kFirmwareHandBackTimeoutMs);
}

void DDevicePage::setFirmwareHandBackTimeout(int ms)
{
    m_firmwareHandBackTimeoutMs = ms;
}

bool DDevicePage::isUpgradedDeviceReturning(const hidStructInfo &info) const
{
    const QString path = QString::fromLocal8Bit(info.hidPath);
    if (m_upgradeLocation.isValid()) {
        const usbPortLocation here = usbPortLocator::locate(hidPathLayer::nodeFromPath(path));
        return here.sameDeviceAs(m_upgradeLocation) && info.vid == here.vid && info.pid == here.pid;
    }
    // Where the device sat could not be read when the upgrade began: only
    // the very path with the same ids is taken for it.
    const hidStructInfo before = m_mapHidStructInfo.value(m_strUpgradeHidPath);
    return path == m_strUpgradeHidPath && (before.vid == 0 || (before.vid == info.vid && before.pid == info.pid));
}

void DDevicePage::offerFirmwareHandBack(const hidStructInfo &info, DDeviceKeyboardLink *link)
{
    if (!m_isFirmwareUpgrading || !link || !isUpgradedDeviceReturning(info))
        return;
    logLine(QStringLiteral("------------------------------------------ Firmware upgrade: device back at ")
            + QString::fromLocal8Bit(info.hidPath));
    link->setPresetSN(m_strUpgradeHidSN);
    m_pUpgradeLink = link;
}

void DDevicePage::followFirmwareHandBack(DDeviceKeyboardLink *link)
{
    if (m_isFirmwareUpgrading && link && link == m_pUpgradeLink && !link->getHidSN().isEmpty())
        endFirmwareHandBack(QStringLiteral("serial number in place"));
}

void DDevicePage::endFirmwareHandBack(const QString &why)
{
    if (!m_isFirmwareUpgrading)
        return;
    logLine(QStringLiteral("Firmware upgrade hand-back ended: ") + why);
    m_isFirmwareUpgrading = false;
    m_pUpgradeLink = nullptr;
    if (m_pFirmwareHandBackTimer)
        m_pFirmwareHandBackTimer->stop();
    emit sigFirmwareHandBackEnded(why);
}
