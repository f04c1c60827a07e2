// The device page's mouse button download: a saved key function goes to the
// mouse at once as its 0x47 assignment. The bytes come from hidReportData
// (through keyFunctionEncoding, which reads the profile's texts); the reports
// go out through an ackedReportSequence, each waiting for the mouse's
// acknowledgement (at most 100 ms) before the next, without blocking the
// page. The download is cancelled when the mouse goes or its profile
// changes, and fails when the mouse's worker refuses a write.

#include "DDevicePage.h"

#include "DDeviceKeyboardLink.h"
#include "MainHidInterFace.h"
#include "ackedReportSequence.h"
#include "onboardDownload.h"
#include "keyFunctionEncoding.h"
#include "mouseButtonSteps.h"
#include "xmlInterface.h"
#include "logCategories.h"

#include <QDebug>

#include <cstring>

namespace {

const char *kMouseButtonLabel = "Mouse 0x47";

} // namespace

bool DDevicePage::downloadMouseButton(int buttonIndex, const keyFunctionInfo &binding)
{
    QList<macroEventInfo> events;
    int type = KEY_OPERATE_NONE;
    int macro = 0;
    if (std::strcmp(binding.keyCode, "-1") != 0 && keyFunctionEncoding::decimalNumber(binding.operateType, &type)
        && type == KEY_OPERATE_MACRO && keyFunctionEncoding::decimalNumber(binding.Value, &macro) && m_pXmlInterface
        && !m_macroFilePath.isEmpty())
        m_pXmlInterface->readMacroItems(m_macroFilePath.constData(), QByteArray::number(macro).constData(), &events);
    return downloadMouseButton(buttonIndex, binding, events);
}

bool DDevicePage::downloadMouseButton(int buttonIndex, const keyFunctionInfo &binding,
                                      const QList<macroEventInfo> &macroEvents)
{
    if (!isCurrentOpen() || !m_pCurrentKeyboardLink) {
        logLine(QStringLiteral("[Mouse 0x47] no open device: nothing sent"));
        showNotice(tr("Please open hid first!"));
        return false;
    }
    if (deviceType() != 1) {
        logLine(QStringLiteral("[Mouse 0x47] the current device is no mouse: nothing sent"));
        return false;
    }
    // The slot of an unknown index would be the left button's.
    if (buttonIndex < 0 || buttonIndex > 7) {
        logLine(QStringLiteral("[Mouse 0x47] no button %1: nothing sent").arg(buttonIndex));
        showNotice(tr("Please select one Key first!"));
        return false;
    }
    // A profile's buttons on their way are sent again with this one in its place.
    const bool overProfile = isMouseButtonDownloadRunning() && m_mouseButtonJob == mouseButtonJob::Profile;
    if (isMouseButtonDownloadRunning() && !overProfile) {
        logLine(QStringLiteral("[Mouse 0x47] button %1 refused: button %2 is still being sent")
                    .arg(buttonIndex)
                    .arg(m_mouseButtonDownloadIndex));
        showNotice(tr("The mouse is still receiving a button: save again when it has finished"));
        return false;
    }

    std::vector<uint8_t> image;
    QString problem;
    const keyFunctionEncoding::mouseImageStatus status =
        keyFunctionEncoding::mouseButtonImage(buttonIndex, binding, macroEvents, &image, &problem);
    using S = keyFunctionEncoding::mouseImageStatus;
    if (status != S::Ok)
        logLine(QStringLiteral("[Mouse 0x47] button %1: %2").arg(buttonIndex).arg(problem));
    switch (status) {
    case S::Ok:
    case S::OwnFunction:
        break;
    case S::NoEncoding:
        showNotice(tr("Saved, but the mouse keeps the Dpi Loop button's last function"));
        return false;
    case S::MacroTooLong:
        showNotice(tr("The macro has more than 50 events: the mouse holds at most 50"));
        return false;
    case S::UnknownFunction:
    case S::BadValue:
    case S::BadMacro:
        showNotice(tr("This button's function cannot be sent to the mouse: its settings are not readable"));
        return false;
    }

    const uint8_t slot = hidReport::mouseButtonSlot(buttonIndex);
    mouseButtonJobSteps steps;
    if (overProfile) {
        m_pMouseButtonSequence->cancel(QStringLiteral("a button was saved"));
        steps = mouseProfileButtonSteps(slot);
    }
    steps.list << mouseButtonSteps::ofImage(slot, image);
    if (!startMouseButtonJob(overProfile ? mouseButtonJob::Profile : mouseButtonJob::Button, steps))
        return false;
    m_mouseButtonDownloadIndex = buttonIndex;
    logLine(QStringLiteral("[Mouse 0x47] button %1 slot %2: %3 report(s)")
                .arg(buttonIndex)
                .arg(slot, 2, 16, QLatin1Char('0'))
                .arg(steps.list.size()));
    showNotice(tr("Operate successful"));
    return true;
}

bool DDevicePage::isMouseButtonDownloadRunning() const
{
    return m_pMouseButtonSequence && m_pMouseButtonSequence->isRunning();
}

bool DDevicePage::isMouseProfileButtonsRunning() const
{
    return isMouseButtonDownloadRunning() && m_mouseButtonJob == mouseButtonJob::Profile;
}

bool DDevicePage::isMouseResetRunning() const
{
    return isMouseButtonDownloadRunning() && m_mouseButtonJob == mouseButtonJob::Reset;
}

bool DDevicePage::startMouseButtonJob(mouseButtonJob job, const mouseButtonJobSteps &steps)
{
    if (!m_pMouseButtonSequence) {
        m_pMouseButtonSequence = new ackedReportSequence(this);
        m_pMouseButtonSequence->setLabel(QString::fromLatin1(kMouseButtonLabel));
        connect(m_pMouseButtonSequence, &ackedReportSequence::finished, this,
                &DDevicePage::onMouseButtonDownloadFinished);
    }
    if (!isCurrentOpen() || !m_pMouseButtonSequence->start(m_pCurrentHidInterFace, steps.list))
        return false;
    m_mouseButtonJob = job;
    return true;
}

mouseButtonJobSteps DDevicePage::mouseProfileButtonSteps(int exceptSlot)
{
    return mouseButtonStepsOf(mouseButtonSteps::profileButtons(exceptSlot));
}

mouseButtonJobSteps DDevicePage::mouseButtonStepsOf(const QList<int> &buttons)
{
    QStringList problems;
    mouseButtonJobSteps steps;
    steps.list = mouseButtonSteps::ofButtons(m_mapMouseButtonFunction, mouseMacroEvents(), buttons, &problems);
    for (const QString &p : qAsConst(problems))
        logLine(QStringLiteral("[Mouse 0x47] profile %1, %2: not sent")
                    .arg(m_currentProfileIndex)
                    .arg(p));
    return steps;
}

void DDevicePage::sendChangedMouseButtons(const QMap<int, keyFunctionInfo> &before)
{
    const QList<int> buttons = mouseButtonSteps::changedButtons(before, m_mapMouseButtonFunction);
    if (buttons.isEmpty() || deviceType() != 1 || !isCurrentOpen())
        return;
    // What is on its way may be an old binding: then the whole profile again.
    const bool wholeProfile = isMouseButtonDownloadRunning();
    if (wholeProfile)
        m_pMouseButtonSequence->cancel(QStringLiteral("the profile's bindings changed"));
    const mouseButtonJobSteps steps = mouseButtonStepsOf(wholeProfile ? mouseButtonSteps::profileButtons() : buttons);
    if (steps.list.isEmpty())
        return;
    logLine(QStringLiteral("[Mouse 0x47] bindings changed: %1 report(s)").arg(steps.list.size()));
    if (!startMouseButtonJob(mouseButtonJob::Profile, steps))
        showNotice(tr("The profile's buttons could not be sent to the mouse"));
}

std::function<QList<macroEventInfo>(int)> DDevicePage::mouseMacroEvents() const
{
    return [this](int macro) {
        QList<macroEventInfo> events;
        if (m_pXmlInterface && !m_macroFilePath.isEmpty())
            m_pXmlInterface->readMacroItems(m_macroFilePath.constData(), QByteArray::number(macro).constData(), &events);
        return events;
    };
}

void DDevicePage::onRuningMouse0x47Cmd()
{
    m_isMouse0x47Ack = true;
    if (!isMouseButtonDownloadRunning())
        return;
    // Only the mouse being written to acknowledges its download.
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    if (!link || link->getMainHidInterFace() == m_pMouseButtonSequence->worker())
        m_pMouseButtonSequence->acknowledge();
}

void DDevicePage::onHidWriteErrorInfo(QString errorInfo)
{
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    if (isMouseButtonDownloadRunning() && link && link->getMainHidInterFace() == m_pMouseButtonSequence->worker())
        m_pMouseButtonSequence->writeRefused(errorInfo);
    m_pOnboardDownload->writeRefused(link, errorInfo);
}

void DDevicePage::onMouseButtonDownloadFinished(int result, const QString &reason)
{
    if (m_mouseButtonJob == mouseButtonJob::Reset) {
        if (result == ackedReportSequence::Done) {
            logLine(QStringLiteral("---------- *** [Reset] Successful *** ---------- "));
            showNotice(tr("Reset the current profile successful"));
            return;
        }
        logLine(QStringLiteral("---------- *** [Reset] Failed *** ---------- ") + reason);
        if (result == ackedReportSequence::Failed)
            showNotice(tr("Reset the current profile failed"));
        return;
    }
    if (m_mouseButtonJob == mouseButtonJob::Profile) {
        if (result == ackedReportSequence::Done) {
            logLine(QStringLiteral("Mouse buttons of profile %1 sent (0x47)")
                        .arg(m_currentProfileIndex));
            return;
        }
        logLine(QStringLiteral("[Mouse 0x47] profile %1: buttons not sent: %2")
                    .arg(m_currentProfileIndex)
                    .arg(reason));
        if (result == ackedReportSequence::Failed)
            showNotice(tr("The profile's buttons could not be sent to the mouse"));
        return;
    }
    switch (result) {
    case ackedReportSequence::Done:
        logLine(QStringLiteral("[Mouse 0x47] button %1 sent").arg(m_mouseButtonDownloadIndex));
        break;
    case ackedReportSequence::Failed:
        logLine(QStringLiteral("[Mouse 0x47] button %1 failed: %2")
                    .arg(m_mouseButtonDownloadIndex)
                    .arg(reason));
        showNotice(tr("The button's function could not be sent to the mouse"));
        break;
    default:
        logLine(QStringLiteral("[Mouse 0x47] button %1 cancelled: %2")
                    .arg(m_mouseButtonDownloadIndex)
                    .arg(reason));
        break;
    }
}

void DDevicePage::cancelMouseButtonDownload(const QString &why)
{
    if (isMouseButtonDownloadRunning())
        m_pMouseButtonSequence->cancel(why);
}

void DDevicePage::cancelDownloadsOf(DDeviceKeyboardLink *link, const QString &why)
{
    if (link && isMouseButtonDownloadRunning() && link->getMainHidInterFace() == m_pMouseButtonSequence->worker())
        m_pMouseButtonSequence->cancel(why);
    if (m_pOnboardDownload->runsOn(link))
        m_pOnboardDownload->cancel(why);
}
