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

void DDevicePage::onCustomKeyInfoSaveSuccessful()
{
    // A keyboard's function takes effect on its next press (or on-board
    // download): nothing is sent now.
    if (m_onboard->deviceWorkMode() == 1 && m_onboard->otherLayerNotSaved()) {
        m_onboard->setOtherLayerNotSaved(false);
        logLine(QStringLiteral("---------- *** On-board: FN1 of the other layer not removed *** ----------"));
        showNotice(tr("Saved, but the other layer still has this key as FN1: the on-board file could not be written"));
        return;
    }
    if (deviceType() != 1 || m_selectKeyDec == -1) {
        showNotice(tr("Operate successful"));
        return;
    }
    keyFunctionInfo binding;
    for (char *s : {binding.keyCode, binding.keyChar, binding.operateType, binding.repeatNum, binding.mode, binding.Value})
        qstrncpy(s, "-1", 3);
    if (m_pXmlInterface && !m_proFilePath.isEmpty())
        m_pXmlInterface->readKeyBinding(m_proFilePath.constData(), QByteArray::number(m_currentProfileIndex).constData(),
                                        QByteArray::number(m_selectKeyDec).constData(), &binding);
    m_mouse->downloadMouseButton(m_selectMouseButIndex, binding);
}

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
