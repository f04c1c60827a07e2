// A profile switched by a device that is not shown, sent to that device from
// its own file. The reports are built as for the shown mouse (hidReportData,
// mouseDpiLevels, mouseLightValues, mouseButtonSteps) and queued on the
// link's own worker.

#include "ui/mainwidget/devicePage/hiddenDeviceProfile.h"

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/ackedReportSequence.h"
#include "device/hidReportData.h"
#include "device/mouseDpiLevels.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/mouse/mouseButtonSteps.h"
#include "ui/mainwidget/devicePage/mouse/mouseLightValues.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

constexpr int kDefaultRateIndex = 2;   // 500 Hz

void logLine(const QString &text)
{
    DDataManager::getInstance()->writeLog(lcUi(), text);
}

QString pageText(const char *text)
{
    return QCoreApplication::translate("DDevicePage", text);
}

QString deviceName(DDeviceKeyboardLink *link)
{
    // The like-name map gives the name shown to the user; a model with no entry there, or an empty
    // one, is named by its raw HID name.
    const QString model = QString::fromUtf8(link->hidInfo().hidName);
    const QString shown = DDataManager::getInstance()->getLikeNameMap().value(model);
    return shown.isEmpty() ? model : shown;
}

} // namespace

hiddenDeviceProfile::hiddenDeviceProfile(QObject *parent)
    : QObject(parent)
{
}

hiddenDeviceProfile::~hiddenDeviceProfile() = default;

void hiddenDeviceProfile::setFiles(xmlInterface *xml, const QByteArray &macroFile)
{
    m_xml = xml;
    m_macroFile = macroFile;
}

bool hiddenDeviceProfile::isSendingButtons(DDeviceKeyboardLink *link) const
{
    // value() on a link with no sequence gives a null QPointer, and so does a sequence already
    // deleted, so both count as not sending.
    const QPointer<ackedReportSequence> sequence = m_buttonSequences.value(link);
    return sequence && sequence->isRunning();
}

void hiddenDeviceProfile::stopSendingTo(DDeviceKeyboardLink *link)
{
    // Only a sequence that still exists is cancelled; a link with none is left alone.
    if (ackedReportSequence *running = m_buttonSequences.value(link))
        running->cancel(QStringLiteral("device shown"));
}

ackedReportSequence *hiddenDeviceProfile::sequenceFor(DDeviceKeyboardLink *link)
{
    // operator[] puts an empty QPointer in the map for a new link, so the sequence made below is
    // stored under that link and reused while it lives.
    QPointer<ackedReportSequence> &sequence = m_buttonSequences[link];
    if (sequence)
        return sequence;
    sequence = new ackedReportSequence(this);
    sequence->setLabel(QStringLiteral("Mouse 0x47 (not shown)"));
    // The link's acknowledgements and write refusals drive this mouse's sequence only, apart from
    // the shown mouse's.
    connect(link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, sequence.data(), &ackedReportSequence::acknowledge);
    connect(link, &DDeviceKeyboardLink::sigHidWriteErrorInfo, sequence.data(), &ackedReportSequence::writeRefused);
    // A plain pointer is captured below, since the QPointer is a reference into the map, and the
    // destroyed handler removes that entry.
    ackedReportSequence *made = sequence;
    // The sequence goes with its link.
    connect(link, &QObject::destroyed, this, [this, link, made] {
        m_buttonSequences.remove(link);
        made->cancel(QStringLiteral("device removed"));
        made->deleteLater();
    });
    const QString name = deviceName(link);
    // The device name is fixed when the sequence is made. A Done result is silent, every other
    // result is logged, and only Failed reaches the user as a toast.
    connect(made, &ackedReportSequence::finished, this, [this, name](int result, const QString &reason) {
        if (result == ackedReportSequence::Done)
            return;
        logLine(QStringLiteral("[Mouse 0x47] %1 (not shown): buttons not sent: %2").arg(name, reason));
        if (result == ackedReportSequence::Failed)
            emit sigNotice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "The profile's buttons could not be sent to %1"))
                               .arg(name));
    });
    return made;
}

bool hiddenDeviceProfile::applyToMouse(DDeviceKeyboardLink *link, int profileIndex, QString *problem)
{
    MainHidInterFace *hid = link ? link->getMainHidInterFace() : nullptr;
    const QByteArray file = link ? link->profilePath() : QByteArray();
    const QString name = link ? deviceName(link) : QString();
    // The text is built before the checks so the early return and a later failed write give the
    // user the same message; with no link the name in it is empty.
    const QString notSent =
        pageText(QT_TRANSLATE_NOOP("DDevicePage", "The profile could not be sent to %1: it is not open")).arg(name);
    // Nothing is sent without a store, a profile file and an open HID handle.
    if (!m_xml || file.isEmpty() || !hid || !hid->isHidOpen()) {
        if (problem)
            *problem = notSent;
        return false;
    }
    const char *path = file.constData();
    const QByteArray key = QByteArray::number(profileIndex);
    // A failed write is logged and clears queued, but the reports after it are still sent, so one
    // bad report does not hold back the rest.
    bool queued = true;
    auto send = [&](const hidReportData &report, const char *what) {
        hidReportData copy = report;
        if (hid->hidWriteData(copy.bytes(), hidReportData::size) < 0) {
            logLine(QStringLiteral("USB serial port [%1] Failed ... (%2, not shown)").arg(QLatin1String(what), name));
            queued = false;
        }
    };

    // The button download of an earlier switch is over: this profile's comes.
    if (ackedReportSequence *running = m_buttonSequences.value(link))
        running->cancel(QStringLiteral("profile switched"));

    // DPI levels and the level in use.
    QList<dpiItemInfo> stored;
    m_xml->readDpiItems(path, key.constData(), &stored);
    // Only the usable stored levels are sent. usingLevel settles the level in use from the stored
    // index and those levels, and any note it leaves is logged.
    const QList<dpiItemInfo> levels = mouseDpiLevels::usable(stored);
    QString note;
    const int level = mouseDpiLevels::usingLevel(levels, m_xml->readDpiUsingIndex(path, key.constData()), &note);
    if (!note.isEmpty())
        logLine(note);
    std::vector<hidReport::hidDpiLevel> dpis;
    for (const dpiItemInfo &l : levels)
        dpis.push_back(hidReport::hidDpiLevel{l.selectStatus, hidReport::dpiCode(l.dpiX), hidReport::dpiCode(l.dpiY),
                                              l.dpiColorR, l.dpiColorG, l.dpiColorB});
    send(hidReport::dpiTable(level, dpis), "Write DPI");

    // The polling rate; an index the mouse has no rate for is 500 Hz.
    int rate = m_xml->readFunctionFeature(path, key.constData(), 0);
    // An index the table has no rate for, e.g. -1, becomes index 2.
    if (rate < 0 || rate >= hidReport::pollingRateCount)
        rate = kDefaultRateIndex;
    send(hidReport::pollingRate(rate), "Mouse RateReturn");

    // The zones, with whether the scroll wheel and the logo follow the ring.
    const lightModeListInfo lists[3] = {link->getMouseAroundLightModeList(), link->getMouseScrollLightModeList(),
                                        link->getMouseLogoLightModeList()};
    // Zone 0 is the ring itself and never follows. The scroll wheel and the logo follow it only
    // when their stored link status is exactly 1.
    const bool follows[3] = {false, m_xml->readLightLinkStatus(path, key.constData(), 1) == 1,
                             m_xml->readLightLinkStatus(path, key.constData(), 2) == 1};
    int effects[3] = {0, 0, 0};
    for (int zone = 0; zone < 3; ++zone) {
        const mouseLightValues::zoneMaxima maxima{lists[zone].speedMax, lists[zone].brightnessMax};
        colorInfoData item;
        // A zone whose setting cannot be read is skipped; it sends nothing and its effect stays 0.
        if (!mouseLightValues::inUseSetting(m_xml, path, key.constData(), zone, maxima, &effects[zone], &item))
            continue;
        send(hidReport::mouseZoneLight(zone, lightModeFieldsOf(item), follows[zone]), "Write Mouse Light");
    }
    // Its key reactions follow the zones' effects.
    link->setMouseLedType(effects[0]);
    link->setMouseScrollLedType(effects[1]);
    link->setMouseLogoLedType(effects[2]);

    // The buttons last, each acknowledged.
    QMap<int, keyFunctionInfo> bindings;
    QStringList codes;
    m_xml->readBoundKeyCodes(path, key.constData(), &codes);
    for (const QString &code : qAsConst(codes)) {
        auto info = std::make_unique<keyFunctionInfo>();
        // The key code is preset to "-1", so a code whose binding reads nothing keeps "-1" and is
        // dropped below.
        qstrncpy(info->keyCode, "-1", sizeof(info->keyCode));
        m_xml->readKeyBinding(path, key.constData(), QByteArray::number(code.toInt()).constData(), info.get());
        if (QByteArray(info->keyCode) != "-1")
            bindings.insert(code.toInt(), *info);
    }
    // The store and macro file are copied into the lambda, which reads a macro's events only when
    // a macro file is set and gives an empty list otherwise.
    xmlInterface *xml = m_xml;
    const QByteArray macroFile = m_macroFile;
    const auto macroEvents = [xml, macroFile](int macro) {
        QList<macroEventInfo> events;
        if (!macroFile.isEmpty())
            xml->readMacroItems(macroFile.constData(), QByteArray::number(macro).constData(), &events);
        return events;
    };
    QStringList problems;
    const QList<ackedReportSequence::step> steps =
        mouseButtonSteps::ofButtons(bindings, macroEvents, mouseButtonSteps::profileButtons(), &problems);
    // Each button mouseButtonSteps could not turn into steps is logged with the profile index and
    // is not sent.
    for (const QString &p : qAsConst(problems))
        logLine(QStringLiteral("[Mouse 0x47] %1 (not shown) profile %2, %3: not sent").arg(name).arg(profileIndex).arg(p));
    // A sequence is made only when there are buttons to send. A failed start counts like a failed
    // write.
    if (!steps.isEmpty() && !sequenceFor(link)->start(hid, steps))
        queued = false;
    // True means every report was queued; the buttons' acknowledgements still come later through
    // the sequence.
    if (!queued && problem)
        *problem = notSent;
    return queued;
}
