#include "DMacroPage.h"

DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent)
{
}

void DMacroPage::setMacroFile(const char *macroPath, xmlInterface *xml)
{
    m_macroPath = QString::fromUtf8(macroPath);
    m_xml = xml;
}

void DMacroPage::loadKeyNameTables() {}
void DMacroPage::loadMacroList() {}

void DMacroPage::toggleRecording()
{
    m_recording = !m_recording;
    if (!m_recording)
        emit sigRecordingStopped();
}

void DMacroPage::retranslate() {}
void DMacroPage::applyTheme() {}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    Q_UNUSED(scCode)
    Q_UNUSED(hookFlag)
    if (!m_isCurrentPage)
        emit sigHookKeyboardRecviveStream(0, keyCode, flag);
}
