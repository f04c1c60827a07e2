#include "DDevicePage.h"

#include "DDataManager.h"

#include <QLabel>
#include <QVBoxLayout>

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label_DeviceName"));
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
    connect(this, &DDevicePage::sigHomePageDeviceItemClicked, this, &DDevicePage::onHomePageDeviceItemClicked);
    showDeviceName();
}

DDevicePage::~DDevicePage() = default;

void DDevicePage::setMacroFile(const char *macroPath, xmlInterface *xml)
{
    m_macroPath = QString::fromUtf8(macroPath);
    m_xml = xml;
}

void DDevicePage::setMainWidget(QWidget *mainWindow)
{
    m_mainWindow = mainWindow;
}

void DDevicePage::rebuildPaths()
{
    m_previousPaths = m_currentPaths;
    m_currentPaths.clear();
    for (const hidStructInfo &info : qAsConst(m_hidList))
        m_currentPaths.append(QString::fromLatin1(info.hidPath));
}

bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    m_hidList = list;
    bool built = false;
    if (!m_hadDevices) {
        rebuildPaths();
        m_previousPaths = m_currentPaths;
        if (!list.isEmpty()) {
            m_hadDevices = true;
            m_currentPath = QString::fromLatin1(list.first().hidPath);
            showDeviceName();
        }
        built = true;
    } else {
        rebuildPaths();
    }
    emit sigHidDeviceListUpdate(list);
    return built;
}

void DDevicePage::onHidDeviceInsertOrRemove(bool inserted, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (inserted) {
        for (const QString &path : qAsConst(m_currentPaths)) {
            if (!m_previousPaths.contains(path) && m_currentPaths.size() == 1)
                m_currentPath = path;
        }
    } else if (!m_currentPaths.contains(m_currentPath)) {
        m_currentPath = m_currentPaths.value(0);
    }
    m_previousPaths = m_currentPaths;
    showDeviceName();
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    if (hidPath == m_currentPath || !m_currentPaths.contains(hidPath))
        return;
    m_currentPath = hidPath;
    showDeviceName();
}

void DDevicePage::showDeviceName()
{
    QString name;
    for (const hidStructInfo &info : qAsConst(m_hidList)) {
        if (QString::fromLatin1(info.hidPath) == m_currentPath)
            name = QString::fromUtf8(info.hidName);
    }
    m_label->setText(name.isEmpty() ? tr("Device not connected") : name);
}

void DDevicePage::showCurrentDevice()
{
    showDeviceName();
}

int DDevicePage::execSaveLightTipDialog()
{
    if (m_tipAnswerForTest >= 0)
        return m_tipAnswerForTest;
    return TipClosed;
}

void DDevicePage::saveLightSettings()
{
    ++m_savedLightCount;
}

void DDevicePage::updateAllUI()
{
    showDeviceName();
}

void DDevicePage::changeAppTheme()
{
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    m_label->setStyleSheet(QStringLiteral("QLabel{color: rgb(%1);}").arg(theme.TextDefaultColor));
}

void DDevicePage::onCustomEventChangProfile(int) {}
void DDevicePage::onMouseTriggeredDPIkey() {}
void DDevicePage::onMouseActivatesSniperKey(bool) {}
void DDevicePage::onRuningOnboard0x19Cmd()
{
    DDataManager::getInstance()->writeLog(QStringLiteral(
        "-------------------------- *** Onboard Download [Write 0x19 Recv] *** --------------------------"));
}
void DDevicePage::onRuningOnboard0x18Cmd() {}
void DDevicePage::onRuningMouse0x47Cmd() {}
