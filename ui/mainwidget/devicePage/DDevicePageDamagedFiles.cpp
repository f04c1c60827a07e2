// The device page's side of damaged files: a profile or on-board file that
// cannot be read (it does not parse, it lost every element, or a folder
// stands where it should be) is moved aside under a dated name, the log
// says so, and the user is told once in the page's toast; the device then
// gets the defaults as for a new file.

#include "ui/mainwidget/devicePage/DDevicePage.h"

#include "core/damagedFiles.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/CbNotice.h"

#include <QFile>
#include <QFileInfo>
#include <QShowEvent>

namespace {
// Beside the profile file; the on-board editor makes them anew when missing.
const char *const kOnboardFiles[] = {"zelvikOnboardProFile.xml", "OnboardDefaultProFile.xml", "OnboardFN1ProFile.xml"};
} // namespace

bool DDevicePage::setAsideDamagedFile(const QByteArray &path)
{
    if (!m_shown->store() || path.isEmpty())
        return false;
    QString keptAs;
    QString error;
    const QString file = QFile::decodeName(path);
    if (m_shown->store()->setAsideIfDamaged(path.constData(), &keptAs, &error)) {
        showNoticeAfterOthers(DamagedFiles::report(file, keptAs, false));
        return true;
    }
    if (!error.isEmpty())
        DamagedFiles::reportNotMoved(file, error);
    return false;
}

void DDevicePage::setAsideDamagedOnboardFiles()
{
    const QByteArray profilePath = m_shown->profileFilePath();
    if (profilePath.isEmpty())
        return;
    const QString folder = QFileInfo(QFile::decodeName(profilePath)).path();
    for (const char *name : kOnboardFiles)
        setAsideDamagedFile(QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(name)));
}

void DDevicePage::showNoticeAfterOthers(const QString &text)
{
    // Told when the user can see it: the page may be loading its first
    // device behind the home page.
    if (!isVisible()) {
        m_heldNotices.append(text);
        return;
    }
    m_lastNotice = text;
    m_pCbNotice->queueNoticeAt(text, getNoticePoint());
    emit sigNoticeShown(text);
}

void DDevicePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const QStringList held = m_heldNotices;
    m_heldNotices.clear();
    for (const QString &text : held)
        showNoticeAfterOthers(text);
}
