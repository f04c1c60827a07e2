/*
 * Sends mouse button assignments (0x47) to the device. mouseButtonSend owns one
 * ackedReportSequence, made on first use and fed by the link's acknowledgements and refused
 * writes, and reports each job's end through sigFinished with a result for the user. deviceModel's
 * sendMouseButton first checks for an open HID, a mouse and a valid button index, then encodes the
 * binding into an image and starts it as a Button job. A save that arrives while a Profile job
 * runs cancels that job and restarts it as one Profile job: the profile's other buttons, then this
 * one.
 */
#include "model/mouseButtonSend.h"

#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportData.h"
#include "device/keyFunctionEncoding.h"
#include "model/deviceModel.h"
#include "model/mouseButtonSteps.h"
#include "model/mouseProfileValues.h"
#include "model/pageText.h"
#include "platform/log/logCategories.h"

#include <cstring>

mouseButtonSend::mouseButtonSend(DDeviceKeyboardLink *link, const QString &deviceName, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_name(deviceName)
{
}

mouseButtonSend::~mouseButtonSend()
{
    // Whoever waits for the job hears of its end while this still exists.
    cancel(QStringLiteral("device removed"));
}

bool mouseButtonSend::isRunning() const
{
    return m_sequence && m_sequence->isRunning();
}

void mouseButtonSend::cancel(const QString &why)
{
    if (isRunning())
        m_sequence->cancel(why);
}

ackedReportSequence *mouseButtonSend::sequence(MainHidInterFace *worker)
{
    // Built once. Later calls return the same sequence whatever worker they pass; without a link
    // or a worker none is made, so start() fails.
    if (m_sequence || !m_link || !worker)
        return m_sequence;
    m_sequence = new ackedReportSequence(this);
    m_sequence->setLabel(QStringLiteral("Mouse 0x47"));
    // Acknowledgements and refused writes come from the mouse's own link, not the worker, so each
    // report waits on this link's answers.
    connect(m_link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, m_sequence.data(), &ackedReportSequence::acknowledge);
    connect(m_link, &DDeviceKeyboardLink::sigHidWriteErrorInfo, m_sequence.data(), &ackedReportSequence::writeRefused);
    connect(m_sequence.data(), &ackedReportSequence::finished, this, &mouseButtonSend::onFinished);
    return m_sequence;
}

bool mouseButtonSend::start(job kind, MainHidInterFace *worker, const QList<ackedReportSequence::step> &steps,
                            int buttonIndex)
{
    ackedReportSequence *s = sequence(worker);
    if (!s || !s->start(worker, steps))
        return false;
    // Kind and index are stored only after the sequence accepts the steps, so a refused start
    // leaves the previous job's record. An index of -1 keeps the last Button index, which the
    // refusal message reports.
    m_job = kind;
    if (buttonIndex >= 0)
        m_buttonIndex = buttonIndex;
    return true;
}

void mouseButtonSend::onFinished(int result, const QString &reason)
{
    // Only Done counts as success. Any other result is logged and becomes a failure naming the
    // mouse, worded for one button when the job was Button and for the profile's buttons otherwise
    // (Profile or Reset).
    if (result == ackedReportSequence::Done) {
        emit sigFinished(m_job, result, reason, deviceResult::done());
        return;
    }
    qCInfo(lcDevice).noquote() << QStringLiteral("[Mouse 0x47] %1: not all sent: %2").arg(m_name, reason);
    const QString problem =
        m_job == Button ? pageText(QT_TRANSLATE_NOOP("DDevicePage", "The button's function could not be sent to %1"))
                        : pageText(QT_TRANSLATE_NOOP("DDevicePage", "The profile's buttons could not be sent to %1"));
    emit sigFinished(m_job, result, reason, deviceResult::failed(problem.arg(m_name)));
}

// ---- the operation of the mouse's model ----------------------------------------------------

mouseButtonSend *deviceModel::mouseButtons()
{
    // Made on first call with the model's link and display name as they are then, and parented to
    // the model.
    if (!m_buttons) {
        m_buttons = new mouseButtonSend(m_link, displayName(), this);
        m_buttons->setObjectName(QStringLiteral("mouseButtonSend"));
    }
    return m_buttons;
}

bool deviceModel::isSendingButtons() const
{
    return m_buttons && m_buttons->isRunning();
}

std::function<QList<macroEventInfo>(int)> deviceModel::macroEventsReader() const
{
    // The store pointer and macro file name are copied into the lambda, so the reader keeps the
    // macro file that was set when it was made.
    xmlInterface *xml = m_store;
    const QByteArray macroFile = m_macroFile;
    return [xml, macroFile](int macro) {
        QList<macroEventInfo> events;
        if (xml && !macroFile.isEmpty())
            xml->readMacroItems(macroFile.constData(), QByteArray::number(macro).constData(), &events);
        return events;
    };
}

deviceResult deviceModel::sendMouseButton(int buttonIndex, const keyFunctionInfo &binding)
{
    QList<macroEventInfo> events;
    int type = KEY_OPERATE_NONE;
    int macro = 0;
    // Macro events are read only for a bound key (keyCode not "-1") whose operate type parses as
    // the macro type and whose Value parses as a number. Every other binding is encoded with no
    // events.
    if (std::strcmp(binding.keyCode, "-1") != 0 && keyFunctionEncoding::decimalNumber(binding.operateType, &type)
        && type == KEY_OPERATE_MACRO && keyFunctionEncoding::decimalNumber(binding.Value, &macro))
        events = macroEventsReader()(macro);
    return sendMouseButton(buttonIndex, binding, events);
}

deviceResult deviceModel::sendMouseButton(int buttonIndex, const keyFunctionInfo &binding,
                                          const QList<macroEventInfo> &macroEvents)
{
    MainHidInterFace *hid = worker();
    if (!hid || !hid->isHidOpen() || !m_link) {
        qCInfo(lcDevice).noquote() << QStringLiteral("[Mouse 0x47] %1 is not open: nothing sent").arg(displayName());
        return deviceResult::failed(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Please open hid first!")));
    }
    if (m_info.type != deviceKind::mouse) {
        qCInfo(lcDevice).noquote() << QStringLiteral("[Mouse 0x47] %1 is no mouse: nothing sent").arg(displayName());
        return deviceResult::failed(QString());
    }
    // The slot of an unknown index would be the left button's.
    if (buttonIndex < 0 || buttonIndex > 7) {
        qCInfo(lcDevice).noquote() << QStringLiteral("[Mouse 0x47] no button %1: nothing sent").arg(buttonIndex);
        return deviceResult::failed(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Please select one Key first!")));
    }
    // A profile's buttons on their way are sent again with this one in its place.
    mouseButtonSend *buttons = mouseButtons();
    // Example: with a Profile job running, overProfile is true and this save goes ahead. With a
    // Button job running, the save is refused below, naming the button still being sent.
    const bool overProfile = buttons->isRunning() && buttons->running() == mouseButtonSend::Profile;
    if (buttons->isRunning() && !overProfile) {
        qCInfo(lcDevice).noquote() << QStringLiteral("[Mouse 0x47] button %1 refused: button %2 is still being sent")
                                          .arg(buttonIndex)
                                          .arg(buttons->buttonIndex());
        return deviceResult::failed(pageText(
            QT_TRANSLATE_NOOP("DDevicePage", "The mouse is still receiving a button: save again when it has finished")));
    }

    std::vector<uint8_t> image;
    QString problem;
    using S = keyFunctionEncoding::mouseImageStatus;
    const S status = keyFunctionEncoding::mouseButtonImage(buttonIndex, binding, macroEvents, &image, &problem);
    if (status != S::Ok)
        qCInfo(lcDevice).noquote() << QStringLiteral("[Mouse 0x47] button %1: %2").arg(buttonIndex).arg(problem);
    // Ok and OwnFunction go on to be sent with the image. Every other status returns a failure
    // with nothing sent; any status but Ok has already been logged with the encoder's problem
    // text.
    switch (status) {
    case S::Ok:
    case S::OwnFunction:
        break;
    case S::NoEncoding:
        return deviceResult::failed(
            pageText(QT_TRANSLATE_NOOP("DDevicePage", "Saved, but the mouse keeps the Dpi Loop button's last function")));
    case S::MacroTooLong:
        return deviceResult::failed(
            pageText(QT_TRANSLATE_NOOP("DDevicePage", "The macro has more than 50 events: the mouse holds at most 50")));
    case S::UnknownFunction:
    case S::BadValue:
    case S::BadMacro:
        return deviceResult::failed(pageText(QT_TRANSLATE_NOOP(
            "DDevicePage", "This button's function cannot be sent to the mouse: its settings are not readable")));
    }

    const uint8_t slot = hidReport::mouseButtonSlot(buttonIndex);
    QList<ackedReportSequence::step> steps;
    if (overProfile) {
        // The cancel must come before start(), which refuses while a job runs. The profile's
        // bindings are then reread from its file, every profile button except this slot's is
        // rebuilt, and this button's image goes last.
        buttons->cancel(QStringLiteral("a button was saved"));
        const QByteArray file = profileFile();
        const QByteArray key = QByteArray::number(m_profileIndex);
        QMap<int, keyFunctionInfo> bound;
        // Without a store or a file, `bound` stays empty and the other buttons are sent with their
        // own functions.
        if (m_store && !file.isEmpty())
            bound = mouseProfileValues::bindings(m_store, file.constData(), key.constData());
        QStringList problems;
        steps = mouseButtonSteps::ofButtons(bound, macroEventsReader(), mouseButtonSteps::profileButtons(slot), &problems);
        for (const QString &p : qAsConst(problems))
            qCInfo(lcDevice).noquote()
                << QStringLiteral("[Mouse 0x47] profile %1, %2: not sent").arg(m_profileIndex).arg(p);
    }
    // A macro image becomes several chunk reports plus a closing one, so the count logged below
    // can exceed one even for a single button.
    steps << mouseButtonSteps::ofImage(slot, image);
    if (!buttons->start(overProfile ? mouseButtonSend::Profile : mouseButtonSend::Button, hid, steps, buttonIndex))
        return deviceResult::failed(
            pageText(QT_TRANSLATE_NOOP("DDevicePage", "The button's function could not be sent to %1")).arg(displayName()));
    qCInfo(lcDevice).noquote() << QStringLiteral("[Mouse 0x47] %1 button %2 slot %3: %4 report(s)")
                                      .arg(displayName())
                                      .arg(buttonIndex)
                                      .arg(slot, 2, 16, QLatin1Char('0'))
                                      .arg(steps.size());
    return deviceResult::done();
}
