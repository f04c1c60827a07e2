#include "model/deviceModel.h"

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportData.h"
#include "model/mouseProfileSend.h"
#include "platform/log/logCategories.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>

namespace {

// The user's texts are the device page's.
QString pageText(const char *text)
{
    return QCoreApplication::translate("DDevicePage", text);
}

} // namespace

deviceModel::deviceModel(const hidStructInfo &info, DDeviceKeyboardLink *link, QObject *parent)
    : QObject(parent)
    , m_info(info)
    , m_link(link)
{
}

deviceModel::~deviceModel() = default;

DDeviceKeyboardLink *deviceModel::link() const
{
    return m_link;
}

QString deviceModel::hidPath() const
{
    return QString::fromLocal8Bit(m_info.hidPath);
}

QString deviceModel::displayName() const
{
    const QString model = QString::fromUtf8(m_link ? m_link->hidInfo().hidName : m_info.hidName);
    const QString shown = DDataManager::getInstance()->getLikeNameMap().value(model);
    return shown.isEmpty() ? model : shown;
}

void deviceModel::forgetLink()
{
    m_link = nullptr;
    m_hid = nullptr;
}

void deviceModel::setFiles(xmlInterface *store, const QByteArray &macroFile)
{
    m_store = store;
    m_macroFile = macroFile;
}

void deviceModel::clearProfile()
{
    m_profileName.clear();
    m_profilePath.clear();
}

void deviceModel::setKeyBound(int keyDec, bool bound)
{
    const QString code = QString::number(keyDec);
    if (bound) {
        if (!m_boundKeys.contains(code))
            m_boundKeys.append(code);
    } else {
        m_boundKeys.removeAll(code);
    }
}

int deviceModel::mouseZoneLedType(int zone) const
{
    return m_light.mouseZoneLedType[zone == 1 || zone == 2 ? zone : 0];
}

void deviceModel::setMouseZoneLedType(int zone, int ledType)
{
    m_light.mouseZoneLedType[zone == 1 || zone == 2 ? zone : 0] = ledType;
}

void deviceModel::setShown(bool shown)
{
    m_isShown = shown;
    if (shown && m_mouseSend)
        m_mouseSend->stop(QStringLiteral("device shown"));
}

QByteArray deviceModel::deviceFile() const
{
    return m_link ? m_link->profilePath() : m_profilePath;
}

bool deviceModel::hasProfile(int index) const
{
    const QByteArray file = deviceFile();
    if (!m_store || file.isEmpty())
        return false;
    QMap<QString, QString> profiles;
    m_store->readProfileList(file.constData(), &profiles);
    return profiles.contains(QString::number(index));
}

deviceResult deviceModel::switchProfile(int index)
{
    if (!hasProfile(index)) {
        qCInfo(lcDevice).noquote() << QStringLiteral("Switch profile by key on %1: profile %2 does not exist, ignored")
                                          .arg(QString::fromUtf8(m_info.hidName))
                                          .arg(index);
        return deviceResult::failed(
            pageText(QT_TRANSLATE_NOOP("DDevicePage", "The profile this key switches to was deleted")));
    }
    if (m_link)
        m_link->setCurrentProfileIndex(index);
    m_profileIndex = index;
    const QByteArray file = deviceFile();
    if (!m_store->writeProfileIndex(file.constData(), index)) {
        // The device switches all the same; the next start would show the profile before.
        qCInfo(lcDevice).noquote() << QStringLiteral("Profile %1 of %2 could not be saved: %3")
                                          .arg(index)
                                          .arg(displayName(), QFile::decodeName(file));
        return deviceResult::failed(
            pageText(QT_TRANSLATE_NOOP("DDevicePage",
                                       "The profile switch of %1 could not be saved: its profile file could not be written"))
                .arg(displayName()));
    }
    return deviceResult::done();
}

deviceResult deviceModel::sendProfile(int index)
{
    if (m_info.type == deviceKind::mouse) {
        if (!m_mouseSend) {
            m_mouseSend = new mouseProfileSend(m_link, displayName(), this);
            connect(m_mouseSend, &mouseProfileSend::sigNotice, this, &deviceModel::sigNotice);
        }
        QString problem;
        if (!m_mouseSend->send(m_store, deviceFile(), m_macroFile, index, &problem))
            return deviceResult::failed(problem);
        return deviceResult::done();
    }
    sendLightsToKeyboard(index);
    return deviceResult::done();
}

bool deviceModel::isSendingProfile() const
{
    return m_mouseSend && m_mouseSend->isSendingButtons();
}

void deviceModel::stopSendingProfile(const QString &why)
{
    if (m_mouseSend)
        m_mouseSend->stop(why);
}

void deviceModel::sendLightsToKeyboard(int index)
{
    MainHidInterFace *hid = m_link ? m_link->getMainHidInterFace() : nullptr;
    const QByteArray file = deviceFile();
    if (!hid || !hid->isHidOpen() || !m_store || file.isEmpty())
        return;
    const QByteArray key = QByteArray::number(index);
    for (int zone = 0; zone < 2; ++zone) {
        const int type = m_store->readLightUsingIndex(file.constData(), key.constData(), zone);
        // Custom colours and the music effect need the page's engine.
        if (zone == 0 && (type == LED_EFFECT_CUSTOM || type == LED_EFFECT_MUSICAL_RHYTHM))
            continue;
        colorInfoData light;
        if (!m_store->readLightItem(file.constData(), key.constData(), zone, type, &light))
            continue;
        hidReportData report = zone == 0 ? hidReport::keyboardLightMode(lightModeFieldsOf(light))
                                         : hidReport::sideLightMode(lightModeFieldsOf(light));
        if (hid->hidWriteData(report.bytes(), hidReportData::size) < 0)
            qCInfo(lcDevice).noquote() << QStringLiteral("USB serial port [Write Led] Failed ... (%1, not shown)")
                                              .arg(displayName());
    }
}

void deviceModel::onProfileKey(int index)
{
    if (m_isShown) {
        emit sigProfileKeyPressed(index);
        return;
    }
    if (!hasProfile(index)) {
        const deviceResult missing = switchProfile(index);
        emit sigNotice(missing.problem);
        return;
    }
    const deviceResult saved = switchProfile(index);
    if (!saved.ok)
        emit sigNoticeAfterOthers(saved.problem);
    const deviceResult sent = sendProfile(index);
    if (!sent.ok)
        emit sigNotice(sent.problem);
}
