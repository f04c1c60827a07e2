// A profile of a mouse's own file, sent to it from its model. The reports are
// built as for the shown mouse (hidReportData, mouseDpiLevels,
// mouseLightValues, mouseButtonSteps) and queued on the link's own worker.

#include "model/mouseProfileSend.h"

#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/ackedReportSequence.h"
#include "device/hidReportData.h"
#include "device/mouseDpiLevels.h"
#include "platform/log/logCategories.h"
#include "model/mouseButtonSteps.h"
#include "model/mouseLightValues.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

constexpr int kDefaultRateIndex = 2;   // 500 Hz

QString pageText(const char *text)
{
    return QCoreApplication::translate("DDevicePage", text);
}

} // namespace

mouseProfileSend::mouseProfileSend(DDeviceKeyboardLink *link, const QString &deviceName, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_name(deviceName)
{
}

mouseProfileSend::~mouseProfileSend()
{
    stop(QStringLiteral("device removed"));
}

bool mouseProfileSend::isSendingButtons() const
{
    return m_buttons && m_buttons->isRunning();
}

void mouseProfileSend::stop(const QString &why)
{
    if (m_buttons)
        m_buttons->cancel(why);
}

ackedReportSequence *mouseProfileSend::sequence()
{
    if (m_buttons || !m_link)
        return m_buttons;
    m_buttons = new ackedReportSequence(this);
    m_buttons->setLabel(QStringLiteral("Mouse 0x47 (not shown)"));
    connect(m_link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, m_buttons.data(), &ackedReportSequence::acknowledge);
    connect(m_link, &DDeviceKeyboardLink::sigHidWriteErrorInfo, m_buttons.data(), &ackedReportSequence::writeRefused);
    connect(m_buttons.data(), &ackedReportSequence::finished, this, [this](int result, const QString &reason) {
        if (result == ackedReportSequence::Done)
            return;
        qCInfo(lcDevice).noquote() << QStringLiteral("[Mouse 0x47] %1 (not shown): buttons not sent: %2").arg(m_name, reason);
        if (result == ackedReportSequence::Failed)
            emit sigNotice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "The profile's buttons could not be sent to %1"))
                               .arg(m_name));
    });
    return m_buttons;
}

bool mouseProfileSend::send(xmlInterface *xml, const QByteArray &file, const QByteArray &macroFile, int profileIndex,
                            QString *problem)
{
    DDeviceKeyboardLink *link = m_link;
    MainHidInterFace *hid = link ? link->getMainHidInterFace() : nullptr;
    const QString name = m_name;
    const QString notSent =
        pageText(QT_TRANSLATE_NOOP("DDevicePage", "The profile could not be sent to %1: it is not open")).arg(name);
    if (!xml || file.isEmpty() || !hid || !hid->isHidOpen()) {
        if (problem)
            *problem = notSent;
        return false;
    }
    const char *path = file.constData();
    const QByteArray key = QByteArray::number(profileIndex);
    bool queued = true;
    auto send = [&](const hidReportData &report, const char *what) {
        hidReportData copy = report;
        if (hid->hidWriteData(copy.bytes(), hidReportData::size) < 0) {
            qCInfo(lcDevice).noquote()
                << QStringLiteral("USB serial port [%1] Failed ... (%2, not shown)").arg(QLatin1String(what), name);
            queued = false;
        }
    };

    // The button download of an earlier switch is over: this profile's comes.
    stop(QStringLiteral("profile switched"));

    // DPI levels and the level in use.
    QList<dpiItemInfo> stored;
    xml->readDpiItems(path, key.constData(), &stored);
    const QList<dpiItemInfo> levels = mouseDpiLevels::usable(stored);
    QString note;
    const int level = mouseDpiLevels::usingLevel(levels, xml->readDpiUsingIndex(path, key.constData()), &note);
    if (!note.isEmpty())
        qCInfo(lcDevice).noquote() << note;
    std::vector<hidReport::hidDpiLevel> dpis;
    for (const dpiItemInfo &l : levels)
        dpis.push_back(hidReport::hidDpiLevel{l.selectStatus, hidReport::dpiCode(l.dpiX), hidReport::dpiCode(l.dpiY),
                                              l.dpiColorR, l.dpiColorG, l.dpiColorB});
    send(hidReport::dpiTable(level, dpis), "Write DPI");

    // The polling rate; an index the mouse has no rate for is 500 Hz.
    int rate = xml->readFunctionFeature(path, key.constData(), 0);
    if (rate < 0 || rate >= hidReport::pollingRateCount)
        rate = kDefaultRateIndex;
    send(hidReport::pollingRate(rate), "Mouse RateReturn");

    // The zones, with whether the scroll wheel and the logo follow the ring.
    const lightModeListInfo lists[3] = {link->getMouseAroundLightModeList(), link->getMouseScrollLightModeList(),
                                        link->getMouseLogoLightModeList()};
    const bool follows[3] = {false, xml->readLightLinkStatus(path, key.constData(), 1) == 1,
                             xml->readLightLinkStatus(path, key.constData(), 2) == 1};
    int effects[3] = {0, 0, 0};
    for (int zone = 0; zone < 3; ++zone) {
        const mouseLightValues::zoneMaxima maxima{lists[zone].speedMax, lists[zone].brightnessMax};
        colorInfoData item;
        if (!mouseLightValues::inUseSetting(xml, path, key.constData(), zone, maxima, &effects[zone], &item))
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
    xml->readBoundKeyCodes(path, key.constData(), &codes);
    for (const QString &code : qAsConst(codes)) {
        auto info = std::make_unique<keyFunctionInfo>();
        qstrncpy(info->keyCode, "-1", sizeof(info->keyCode));
        xml->readKeyBinding(path, key.constData(), QByteArray::number(code.toInt()).constData(), info.get());
        if (QByteArray(info->keyCode) != "-1")
            bindings.insert(code.toInt(), *info);
    }
    const auto macroEvents = [xml, macroFile](int macro) {
        QList<macroEventInfo> events;
        if (!macroFile.isEmpty())
            xml->readMacroItems(macroFile.constData(), QByteArray::number(macro).constData(), &events);
        return events;
    };
    QStringList problems;
    const QList<ackedReportSequence::step> steps =
        mouseButtonSteps::ofButtons(bindings, macroEvents, mouseButtonSteps::profileButtons(), &problems);
    for (const QString &p : qAsConst(problems))
        qCInfo(lcDevice).noquote()
            << QStringLiteral("[Mouse 0x47] %1 (not shown) profile %2, %3: not sent").arg(name).arg(profileIndex).arg(p);
    if (!steps.isEmpty() && !sequence()->start(hid, steps))
        queued = false;
    if (!queued && problem)
        *problem = notSent;
    return queued;
}
