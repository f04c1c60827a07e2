#include "device/firmwareHandBack.h"

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "platform/hidPathLayer.h"
#include "platform/log/logCategories.h"

#include <QTimer>

#include <utility>

namespace {
// Boot loader, image transfer and restart of a slow upgrade, with room to spare.
constexpr int kFirmwareHandBackTimeoutMs = 5 * 60 * 1000;
} // namespace

firmwareHandBack::firmwareHandBack(std::function<hidStructInfo(const QString &)> recordOf, QObject *parent)
    : QObject(parent), m_recordOf(std::move(recordOf)), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this]() { end(QStringLiteral("timed out")); });
}

void firmwareHandBack::setUpgradeInfo(bool upgrading, const QString &hidPath, const QString &serialNumber)
{
    m_isUpgrading = upgrading;
    m_hidPath = hidPath;
    m_serial = serialNumber;
    m_link = nullptr;
    m_location = usbPortLocation();
    if (!upgrading) {
        m_timer->stop();
        return;
    }
    // The device is still there: note where it sits.
    m_location = usbPortLocator::locate(hidPathLayer::nodeFromPath(hidPath));
    const hidStructInfo record = m_recordOf(hidPath);
    if (m_location.isValid() && record.vid != 0 && (record.vid != m_location.vid || record.pid != m_location.pid))
        m_location = usbPortLocation();   // the node is no longer the device the caller meant
    const QString port = m_location.isValid() ? m_location.portChain : QStringLiteral("(unknown)");
    DDataManager::getInstance()->writeLog(
        lcFirmware(), QStringLiteral("Firmware upgrade: serial kept for %1 at USB port %2").arg(hidPath, port));
    m_timer->start(m_timeoutMs > 0 ? m_timeoutMs : kFirmwareHandBackTimeoutMs);
}

bool firmwareHandBack::isReturning(const hidStructInfo &info) const
{
    const QString path = QString::fromLocal8Bit(info.hidPath);
    if (m_location.isValid()) {
        const usbPortLocation here = usbPortLocator::locate(hidPathLayer::nodeFromPath(path));
        return here.sameDeviceAs(m_location) && info.vid == here.vid && info.pid == here.pid;
    }
    // Where the device sat could not be read when the upgrade began: only
    // the very path with the same ids is taken for it.
    const hidStructInfo before = m_recordOf(m_hidPath);
    return path == m_hidPath && (before.vid == 0 || (before.vid == info.vid && before.pid == info.pid));
}

void firmwareHandBack::offer(const hidStructInfo &info, DDeviceKeyboardLink *link)
{
    if (!m_isUpgrading || !link || !isReturning(info))
        return;
    DDataManager::getInstance()->writeLog(
        lcFirmware(), QStringLiteral("Firmware upgrade: device back at ") + QString::fromLocal8Bit(info.hidPath));
    link->setPresetSN(m_serial);
    m_link = link;
}

void firmwareHandBack::follow(DDeviceKeyboardLink *link)
{
    if (m_isUpgrading && link && link == m_link && !link->getHidSN().isEmpty())
        end(QStringLiteral("serial number in place"));
}

void firmwareHandBack::end(const QString &why)
{
    if (!m_isUpgrading)
        return;
    DDataManager::getInstance()->writeLog(lcFirmware(), QStringLiteral("Firmware upgrade hand-back ended: ") + why);
    m_isUpgrading = false;
    m_link = nullptr;
    m_timer->stop();
    emit sigEnded(why);
}
