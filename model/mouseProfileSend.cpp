// A profile of a mouse's own file, sent to it from its model. The reports are
// built as for the shown mouse (hidReportData, mouseDpiLevels,
// mouseLightValues, mouseButtonSteps) and queued on the link's own worker.

#include "model/mouseProfileSend.h"

#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/ackedReportSequence.h"
#include "device/hidReportData.h"
#include "model/deviceResult.h"
#include "model/mouseButtonSend.h"
#include "device/mouseDpiLevels.h"
#include "platform/log/logCategories.h"
#include "model/mouseButtonSteps.h"
#include "model/mouseLightValues.h"
#include "model/mouseProfileValues.h"
#include "model/pageText.h"


#include <vector>


mouseProfileSend::mouseProfileSend(DDeviceKeyboardLink *link, mouseButtonSend *buttons, const QString &deviceName,
                                   QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_buttons(buttons)
    , m_name(deviceName)
{
    // The sender's sigFinished carries a job number and a deviceResult. Only the result code, the
    // reason and the outcome's problem text are passed on; the job number is dropped.
    connect(buttons, &mouseButtonSend::sigFinished, this,
            [this](int, int result, const QString &reason, const deviceResult &outcome) {
                onButtonsFinished(result, reason, outcome.problem);
            });
}

mouseProfileSend::~mouseProfileSend()
{
    // Cancels only a button job started here. A job that another user of the same sender started
    // keeps running, because isSendingButtons checks m_sending.
    stop(QStringLiteral("device removed"));
}

bool mouseProfileSend::isSendingButtons() const
{
    // True only while a job started here is still running. onButtonsFinished clears m_sending, and
    // the QPointer makes a destroyed sender read as not sending.
    return m_sending && m_buttons && m_buttons->isRunning();
}

void mouseProfileSend::stop(const QString &why)
{
    if (isSendingButtons())
        m_buttons->cancel(why);
}

void mouseProfileSend::onButtonsFinished(int result, const QString &reason, const QString &problem)
{
    // A finish while m_sending is false belongs to a job not started here, so it is ignored.
    if (!m_sending)
        return;
    m_sending = false;
    // Done ends quietly. Any other result is logged, and of those only Failed reaches the user
    // through sigNotice.
    if (result == ackedReportSequence::Done)
        return;
    qCInfo(lcDevice).noquote() << QStringLiteral("[Mouse 0x47] %1 (not shown): buttons not sent: %2").arg(m_name, reason);
    if (result == ackedReportSequence::Failed)
        emit sigNotice(problem);
}

bool mouseProfileSend::send(xmlInterface *xml, const QByteArray &file, const QByteArray &macroFile, int profileIndex,
                            QString *problem, ending end)
{
    DDeviceKeyboardLink *link = m_link;
    // hid is non-null only when link is, so the calls through link after the check below cannot
    // meet a null link.
    MainHidInterFace *hid = link ? link->getMainHidInterFace() : nullptr;
    const QString name = m_name;
    const QString notSent =
        pageText(QT_TRANSLATE_NOOP("DDevicePage", "The profile could not be sent to %1: it is not open")).arg(name);
    // In these cases nothing is written and no running button job is cancelled; the caller gets
    // notSent.
    if (!xml || file.isEmpty() || !hid || !hid->isHidOpen()) {
        if (problem)
            *problem = notSent;
        return false;
    }
    const char *path = file.constData();
    const QByteArray key = QByteArray::number(profileIndex);
    bool queued = true;
    // Each report is written from a local copy. A negative write result is logged and clears
    // queued but does not stop later reports, so every part is still tried and send returns false
    // if any write failed.
    auto send = [&](const hidReportData &report, const char *what) {
        hidReportData copy = report;
        if (hid->hidWriteData(copy.bytes(), hidReportData::size) < 0) {
            qCInfo(lcDevice).noquote()
                << QStringLiteral("USB serial port [%1] Failed ... (%2, not shown)").arg(QLatin1String(what), name);
            queued = false;
        }
    };

    // The buttons on their way (of an earlier switch, or a button saved) are
    // over: this profile's come.
    if (m_buttons)
        m_buttons->cancel(QStringLiteral("profile switched"));

    // DPI levels and the level in use.
    QList<dpiItemInfo> stored;
    // The stored levels are filtered by mouseDpiLevels::usable, and the level in use is chosen
    // among the filtered ones. A note from that choice is only logged.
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
    // Each level's X and Y values pass through hidReport::dpiCode before the table is packed.
    send(hidReport::dpiTable(level, dpis), "Write DPI");

    // The polling rate; an index the mouse has no rate for is 500 Hz.
    send(hidReport::pollingRate(mouseProfileValues::pollingRate(xml, path, key.constData())), "Mouse RateReturn");

    // The zones, with whether the scroll wheel and the logo follow the ring.
    mouseLightValues::zoneMaxima maxima[3];
    // The zones' speed and brightness maxima come from this link's light mode lists. Each zone's
    // setting is then read within what this mouse reported.
    mouseProfileValues::zoneMaxima(link, maxima);
    int effects[3] = {0, 0, 0};
    for (int zone = 0; zone < 3; ++zone) {
        const mouseProfileValues::zoneLight light =
            mouseProfileValues::zone(xml, path, key.constData(), zone, maxima[zone]);
        // The effect is kept for every zone, even one with no usable setting that sends no light
        // report, so all three LED types below are always set.
        effects[zone] = light.effect;
        if (!light.inUse)
            continue;
        send(hidReport::mouseZoneLight(zone, lightModeFieldsOf(light.item),
                                       mouseProfileValues::followsRing(xml, path, key.constData(), zone)),
             "Write Mouse Light");
    }
    // Its key reactions follow the zones' effects.
    link->setMouseLedType(effects[0]);
    link->setMouseScrollLedType(effects[1]);
    link->setMouseLogoLedType(effects[2]);

    // The buttons last, each acknowledged.
    const QMap<int, keyFunctionInfo> bindings = mouseProfileValues::bindings(xml, path, key.constData());
    // Captures the store pointer and the macro file by value, for mouseButtonSteps to call per
    // macro number. With no macro file, every macro reads as having no events.
    const auto macroEvents = [xml, macroFile](int macro) {
        QList<macroEventInfo> events;
        if (!macroFile.isEmpty())
            xml->readMacroItems(macroFile.constData(), QByteArray::number(macro).constData(), &events);
        return events;
    };
    QStringList problems;
    QList<ackedReportSequence::step> steps =
        mouseButtonSteps::ofButtons(bindings, macroEvents, mouseButtonSteps::profileButtons(), &problems);
    // With thenReset, the reset report and a resetSettleMs (200 ms) pause follow the buttons. So
    // steps is never empty and a job is always attempted.
    if (end == thenReset)
        steps << ackedReportSequence::step::send(hidReport::mouseResetProfile())
              << ackedReportSequence::step::pause(resetSettleMs);
    for (const QString &p : qAsConst(problems))
        qCInfo(lcDevice).noquote()
            << QStringLiteral("[Mouse 0x47] %1 (not shown) profile %2, %3: not sent").arg(name).arg(profileIndex).arg(p);
    // With no steps and buttonsLast, no job starts, m_sending stays false, and the result depends
    // only on the direct writes.
    if (!steps.isEmpty()) {
        const mouseButtonSend::job kind = end == thenReset ? mouseButtonSend::Reset : mouseButtonSend::Profile;
        // m_sending is set only when the sender accepts the job. A refused start, or no sender,
        // counts as not queued.
        if (m_buttons && m_buttons->start(kind, hid, steps))
            m_sending = true;
        else
            queued = false;
    }
    if (!queued && problem)
        *problem = notSent;
    // True means every report was handed to the worker; the buttons' acknowledgements arrive later
    // through onButtonsFinished.
    return queued;
}
