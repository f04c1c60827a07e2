/*
 * Holds one device's state for its page and connects that page to the profile store and to the HID
 * link. The model keeps the device's hidStructInfo, an optional link (dropped by forgetLink), the
 * store and macro file from setFiles, the light state and the bound keys. Profile edits read and
 * write the store through deviceFile or profileFile and return a deviceResult carrying a
 * translatable problem. Mice send through a mouseProfileSend created on first use, and keyboards
 * send light reports. onProfileKey joins these steps: while the page is shown it only forwards the
 * key, otherwise it switches, saves and sends.
 */
#include "model/deviceModel.h"

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportData.h"
#include "model/lightSave.h"
#include "model/mouseButtonSend.h"
#include "model/mouseProfileSend.h"
#include "model/onboardDownloadJob.h"
#include "model/pageText.h"
#include "model/profileDefaults.h"
#include "platform/log/logCategories.h"

#include <QFile>
#include <QMap>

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
    // The name comes from the link's HID info when linked, otherwise from the stored info. The
    // like-name map replaces it only when its entry is non-empty.
    const QString model = QString::fromUtf8(m_link ? m_link->hidInfo().hidName : m_info.hidName);
    const QString shown = DDataManager::getInstance()->getLikeNameMap().value(model);
    return shown.isEmpty() ? model : shown;
}

void deviceModel::forgetLink()
{
    // With both pointers null, worker() returns null.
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
    // Keys are kept as decimal strings, and a duplicate is not added. removeAll drops every copy.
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
    // Any zone other than 1 or 2 maps to 0, the ring, so values such as −1 or 3 never index
    // outside the array.
    return m_light.mouseZoneLedType[zone == 1 || zone == 2 ? zone : 0];
}

void deviceModel::setMouseZoneLedType(int zone, int ledType)
{
    m_light.mouseZoneLedType[zone == 1 || zone == 2 ? zone : 0] = ledType;
}

void deviceModel::setShown(bool shown)
{
    m_isShown = shown;
    // Showing the device stops a mouse send that is under way, if a sender exists.
    if (shown && m_mouseSend)
        m_mouseSend->stop(QStringLiteral("device shown"));
}

QByteArray deviceModel::deviceFile() const
{
    // A linked device's profile path wins over the stored one.
    return m_link ? m_link->profilePath() : m_profilePath;
}

QByteArray deviceModel::profileFile() const
{
    // For example, an empty m_profilePath on a linked device gives the link's path.
    return m_profilePath.isEmpty() ? deviceFile() : m_profilePath;
}

bool deviceModel::hasProfile(int index) const
{
    const QByteArray file = deviceFile();
    if (!m_store || file.isEmpty())
        return false;
    QMap<QString, QString> profiles;
    // The list is keyed by index as a decimal string, so index 3 is looked up as "3".
    m_store->readProfileList(file.constData(), &profiles);
    return profiles.contains(QString::number(index));
}

deviceResult deviceModel::switchProfile(int index)
{
    // hasProfile is also false without a store or file, which is why the m_store use below is
    // reached only when the store exists.
    if (!hasProfile(index)) {
        qCInfo(lcDevice).noquote() << QStringLiteral("Switch profile by key on %1: profile %2 does not exist, ignored")
                                          .arg(QString::fromUtf8(m_info.hidName))
                                          .arg(index);
        return deviceResult::failed(
            pageText(QT_TRANSLATE_NOOP("DDevicePage", "The profile this key switches to was deleted")));
    }
    if (m_link)
        m_link->setCurrentProfileIndex(index);
    // The index changes before the write, so a later resetProfile uses the new index even when the
    // save fails.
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

mouseProfileSend *deviceModel::mouseSend()
{
    if (!m_mouseSend) {
        // The sender is created once as this model's child, and its notices are passed on as this
        // model's sigNotice.
        m_mouseSend = new mouseProfileSend(m_link, mouseButtons(), displayName(), this);
        connect(m_mouseSend, &mouseProfileSend::sigNotice, this, &deviceModel::sigNotice);
    }
    return m_mouseSend;
}

deviceResult deviceModel::sendProfile(int index)
{
    // Only the mouse path can fail here. A keyboard's light sending result is ignored, so the
    // keyboard path always reports done.
    if (m_info.type == deviceKind::mouse) {
        QString problem;
        if (!mouseSend()->send(m_store, deviceFile(), m_macroFile, index, &problem))
            return deviceResult::failed(problem);
        return deviceResult::done();
    }
    sendLightsToKeyboard(index);
    return deviceResult::done();
}

MainHidInterFace *deviceModel::worker() const
{
    if (m_hid)
        return m_hid;
    // m_hid takes precedence over the link's interface.
    return m_link ? m_link->getMainHidInterFace() : nullptr;
}

deviceResult deviceModel::saveLight(int profileIndex, int zone, const colorInfoData &light)
{
    const QByteArray file = profileFile();
    if (!lightSave::write(m_store, file, profileIndex, zone, light)) {
        qCInfo(lcDevice).noquote() << QStringLiteral("Light of zone %1 in profile %2 of %3 could not be saved: %4")
                                          .arg(zone)
                                          .arg(profileIndex)
                                          .arg(displayName(), QFile::decodeName(file));
        return deviceResult::failed(
            pageText(QT_TRANSLATE_NOOP("DDevicePage",
                                       "The light effect of %1 could not be saved: its profile file could not be written"))
                .arg(displayName()));
    }
    return deviceResult::done();
}

deviceResult deviceModel::bindKey(int profileIndex, const keyBindingSave::binding &binding)
{
    if (!keyBindingSave::write(m_store, profileFile(), profileIndex, binding))
        return deviceResult::failed(
            pageText(QT_TRANSLATE_NOOP("DDevicePage",
                                       "The key function of %1 could not be saved: its profile file could not be written"))
                .arg(displayName()));
    return deviceResult::done();
}

bool deviceModel::sendReport(const hidReportData &report, const char *what, int pauseBeforeMs)
{
    hidReportData copy = report;
    MainHidInterFace *hid = worker();
    // A missing worker and a negative write result both count as failure, and the log names the
    // report by what.
    if (!hid || hid->hidWriteDataAfterPause(copy.bytes(), pauseBeforeMs) < 0) {
        qCInfo(lcDevice).noquote() << QStringLiteral("USB serial port [%1] Failed ...").arg(QLatin1String(what));
        return false;
    }
    return true;
}

std::unique_ptr<keyFunctionInfo> deviceModel::readBinding(const QByteArray &file, int profileIndex, int keyDec) const
{
    auto info = std::make_unique<keyFunctionInfo>();
    // "-1" stays as the key code when the store or file is missing, because nothing is read then.
    qstrncpy(info->keyCode, "-1", sizeof info->keyCode);
    if (m_store && !file.isEmpty())
        m_store->readKeyBinding(file.constData(), QByteArray::number(profileIndex).constData(),
                                QByteArray::number(keyDec).constData(), info.get());
    return info;
}

bool deviceModel::addDefaultKeyboardLights(int index)
{
    return profileDefaults::addKeyboardLights(m_store, profileFile(), QString::fromUtf8(m_info.hidName), index);
}

bool deviceModel::addDefaultCustomLights(int index)
{
    // An unknown model name gives a key count of 0 through value().
    const int keyCount = DDataManager::getInstance()->getKeyNumMap().value(QString::fromUtf8(m_info.hidName));
    return profileDefaults::addCustomLights(m_store, profileFile(), keyCount, index);
}

bool deviceModel::addDefaultMouseSettings(int index)
{
    return profileDefaults::addMouseSettings(m_store, profileFile(), index);
}

deviceResult deviceModel::resetProfileFile(int index)
{
    const QByteArray file = profileFile();
    // The failure result is built once and shared by every failing path.
    const deviceResult failed = deviceResult::failed(
        pageText(QT_TRANSLATE_NOOP("DDevicePage", "The profile of %1 could not be reset: its profile file could not be written"))
            .arg(displayName()));
    if (!m_store || file.isEmpty())
        return failed;
    const QByteArray key = QByteArray::number(index);
    const char *path = file.constData();
    const bool mouse = m_info.type == deviceKind::mouse;
    bool written = false;
    bool saved = false;
    {
        xmlBatchScope batch(m_store, path);
        proFileInfo info;
        // The name is read before the profile is deleted, so the rebuilt profile keeps it.
        m_store->readProfileInfo(path, key.constData(), &info);
        // Profiles are found by their index: one named like this index stays.
        written = m_store->deleteElementByValue(path, key.constData());
        // The && chain skips the remaining steps after the first failure. For example, if the
        // delete fails, addProfile is never called.
        written = written && m_store->addProfile(path, key.constData(), info.name, "", "", mouse ? 1 : 0);
        if (mouse) {
            written = written && addDefaultMouseSettings(index);
        } else {
            written = written && addDefaultKeyboardLights(index);
            written = written && addDefaultCustomLights(index);
        }
        // commit runs even after a failed step, and success needs both flags.
        saved = batch.commit();
    }
    if (!written || !saved) {
        qCInfo(lcDevice).noquote() << QStringLiteral("[Reset] profile %1 of %2 could not be saved: %3")
                                          .arg(index)
                                          .arg(displayName(), QFile::decodeName(file));
        return failed;
    }
    // Only the keyboard light types go back to 2; mouse zone types are left as they were.
    if (!mouse) {
        m_light.keyboardLedType = 2;
        m_light.sideLedType = 2;
    }
    return deviceResult::done();
}

deviceResult deviceModel::sendProfileReset()
{
    MainHidInterFace *hid = worker();
    hidReportData report = hidReport::resetProfile();
    if (!hid || hid->hidWriteData(report.bytes(), hidReportData::size) < 0) {
        qCInfo(lcDevice).noquote() << QStringLiteral("[Reset] %1: the reset could not be sent").arg(displayName());
        return deviceResult::failed(
            pageText(QT_TRANSLATE_NOOP("DDevicePage", "The reset could not be sent to %1: it is not open")).arg(displayName()));
    }
    return deviceResult::done();
}

deviceResult deviceModel::resetProfile()
{
    const int index = m_profileIndex;
    // The file is reset first, and the device is touched only after that succeeds.
    const deviceResult file = resetProfileFile(index);
    if (!file.ok)
        return file;
    if (m_info.type == deviceKind::mouse) {
        QString problem;
        // thenReset is passed to the sender, so no reset report is sent from this method for mice.
        if (!mouseSend()->send(m_store, profileFile(), m_macroFile, index, &problem, mouseProfileSend::thenReset))
            return deviceResult::failed(problem);
        return deviceResult::done();
    }
    // For a keyboard, the lights are sent first and the reset report after them.
    if (!sendLightsToKeyboard(index))
        return deviceResult::failed(
            pageText(QT_TRANSLATE_NOOP("DDevicePage", "The reset could not be sent to %1: it is not open")).arg(displayName()));
    return sendProfileReset();
}

bool deviceModel::isSendingProfile() const
{
    // Only mouse button sending counts here; m_buttons and m_onboardJob are not checked.
    return m_mouseSend && m_mouseSend->isSendingButtons();
}

void deviceModel::stopSendingProfile(const QString &why)
{
    if (m_mouseSend)
        m_mouseSend->stop(why);
    if (m_buttons)
        m_buttons->cancel(why);
    if (m_onboardJob)
        m_onboardJob->cancel(why);
}

bool deviceModel::sendLightsToKeyboard(int index)
{
    // This takes the link's interface directly, not m_hid, and also requires it to be open.
    MainHidInterFace *hid = m_link ? m_link->getMainHidInterFace() : nullptr;
    const QByteArray file = deviceFile();
    if (!hid || !hid->isHidOpen() || !m_store || file.isEmpty())
        return false;
    bool queued = true;
    const QByteArray key = QByteArray::number(index);
    // Zone 0 is the keyboard and zone 1 is the side strip, matching the two report builders below.
    for (int zone = 0; zone < 2; ++zone) {
        const int type = m_store->readLightUsingIndex(file.constData(), key.constData(), zone);
        // Custom colours and the music effect need the page's engine.
        if (zone == 0 && (type == LED_EFFECT_CUSTOM || type == LED_EFFECT_MUSICAL_RHYTHM))
            continue;
        colorInfoData light;
        // A zone whose light cannot be read is skipped without counting as a failure.
        if (!m_store->readLightItem(file.constData(), key.constData(), zone, type, &light))
            continue;
        hidReportData report = zone == 0 ? hidReport::keyboardLightMode(lightModeFieldsOf(light))
                                         : hidReport::sideLightMode(lightModeFieldsOf(light));
        if (hid->hidWriteData(report.bytes(), hidReportData::size) < 0) {
            qCInfo(lcDevice).noquote() << QStringLiteral("USB serial port [Write Led] Failed ... (%1, not shown)")
                                              .arg(displayName());
            // A failed write does not stop the next zone, and the result is false if any write
            // failed.
            queued = false;
        }
    }
    return queued;
}

void deviceModel::onProfileKey(int index)
{
    // While the page is shown, it handles the key itself.
    if (m_isShown) {
        emit sigProfileKeyPressed(index);
        return;
    }
    // A missing profile makes switchProfile log and return its problem, which is shown at once.
    if (!hasProfile(index)) {
        const deviceResult missing = switchProfile(index);
        emit sigNotice(missing.problem);
        return;
    }
    const deviceResult saved = switchProfile(index);
    // A save failure is reported after other notices, and the profile is still sent.
    if (!saved.ok)
        emit sigNoticeAfterOthers(saved.problem);
    const deviceResult sent = sendProfile(index);
    if (!sent.ok)
        emit sigNotice(sent.problem);
}
