// The device page's toast with a text that follows the language: made when
// it shows and made again when the language changes while it shows.

#include "ui/mainwidget/devicePage/DDevicePage.h"

#include "ui/mainwidget/CbNotice.h"

void DDevicePage::showNoticeInLanguage(const std::function<QString()> &makeText)
{
    m_lastNotice = makeText();
    m_pCbNotice->showNoticeAt(makeText, getNoticePoint());
    emit sigNoticeShown(m_lastNotice);
}
