// The device page's answers to a saved key function and to a write its
// device refused: a mouse's saved button goes to the mouse at once (through
// the mouse controller's button download), and a refused write ends the
// button download or the on-board job that was waiting on it.

#include "DDevicePage.h"

#include "DDeviceKeyboardLink.h"
#include "ackedReportSequence.h"
#include "onboardController.h"
#include "mouseController.h"
#include "onboardDownload.h"
#include "xmlInterface.h"

void DDevicePage::onHidWriteErrorInfo(QString errorInfo)
{
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    if (m_mouse->isMouseButtonDownloadRunning() && link
        && link->getMainHidInterFace() == m_mouse->mouseButtonSequence()->worker())
        m_mouse->mouseButtonSequence()->writeRefused(errorInfo);
    m_onboard->onboardDownloader()->writeRefused(link, errorInfo);
}

void DDevicePage::cancelOnboardJobOf(DDeviceKeyboardLink *link, const QString &why)
{
    if (m_onboard->onboardDownloader()->runsOn(link))
        m_onboard->onboardDownloader()->cancel(why);
}
