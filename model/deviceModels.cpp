#include "model/deviceModels.h"

#include "device/DDeviceKeyboardLink.h"
#include "model/deviceModel.h"

deviceModels::deviceModels(QObject *parent)
    : QObject(parent)
    , m_noDevice(new deviceModel(hidStructInfo(), nullptr, this))
{
}

deviceModels::~deviceModels()
{
    // The models left go with their links, not with the registry.
    for (auto it = m_byLink.constBegin(); it != m_byLink.constEnd(); ++it)
        it.value()->disconnect(this);
}

void deviceModels::setFiles(xmlInterface *store, const QByteArray &macroFile)
{
    m_store = store;
    m_macroFile = macroFile;
    m_noDevice->setFiles(store, macroFile);
    for (deviceModel *each : qAsConst(m_byLink))
        each->setFiles(store, macroFile);
}

deviceModel *deviceModels::add(const hidStructInfo &info, DDeviceKeyboardLink *link)
{
    if (deviceModel *known = m_byLink.value(link))
        return known;
    // A child of the link: it lives as long as the link, shown or not.
    auto *made = new deviceModel(info, link, link);
    made->setFiles(m_store, m_macroFile);
    m_byLink.insert(link, made);
    // The device's own key or button switches its profile through its model.
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, made, &deviceModel::onProfileKey);
    // So do its DPI and sniper keys.
    connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, made, &deviceModel::onDpiKey);
    connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, made, &deviceModel::onSniperKey);
    connect(made, &deviceModel::sigNotice, this, &deviceModels::sigNotice);
    connect(made, &deviceModel::sigNoticeAfterOthers, this, &deviceModels::sigNoticeAfterOthers);
    connect(made, &QObject::destroyed, this, [this, link, made] {
        m_byLink.remove(link);
        emit sigModelGone(made);
    });
    return made;
}

deviceModel *deviceModels::modelOf(const DDeviceKeyboardLink *link) const
{
    return m_byLink.value(link);
}

QList<deviceModel *> deviceModels::models() const
{
    return m_byLink.values();
}
