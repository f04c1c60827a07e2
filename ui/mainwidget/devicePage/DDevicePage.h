#pragma once

#include "commonTypes.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>

class DDeviceKeyboardLink;
class QLabel;
class xmlInterface;

// The device page: holds the connected devices, relays their list to the home
// page and hosts the views of the selected device.
class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    enum tipInfoResult { TipClosed = 0, TipSave = 1, TipDiscard = 2 };

    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    void setMacroFile(const char *macroPath, xmlInterface *xml);
    void setMainWidget(QWidget *mainWindow);
    QList<hidStructInfo> getHidStructInfoList() const { return m_hidList; }
    // Stores the list; builds the device entries while the page never had one.
    bool updateHidDeviceList(QList<hidStructInfo> list);
    void showCurrentDevice();
    bool isLightChanged() const { return m_lightChanged; }
    // Marks a light effect chosen on the page and not yet saved.
    void setLightChanged(bool changed) { m_lightChanged = changed; }
    // Makes the save tip answer at once with the given result (tests).
    void setSaveTipAnswerForTest(int answer) { m_tipAnswerForTest = answer; }
    int savedLightCount() const { return m_savedLightCount; }
    int execSaveLightTipDialog();
    void saveLightSettings();
    void clearLightChangedFlag() { m_lightChanged = false; }
    void updateAllUI();
    void changeAppTheme();
    QMap<QString, DDeviceKeyboardLink *> getDeviceLinkMap() const { return {}; }

    QString currentHidPath() const { return m_currentPath; }
    QString macroPath() const { return m_macroPath; }

signals:
    void sigCloseWindowForThis_DevicePage();
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);

public slots:
    void onHidDeviceInsertOrRemove(bool inserted, QString hidPath);
    void onCustomEventChangProfile(int changeProfileIndex);
    void onMouseTriggeredDPIkey();
    void onMouseActivatesSniperKey(bool set);
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onRuningMouse0x47Cmd();

private slots:
    void onHomePageDeviceItemClicked(QString hidPath);

private:
    void rebuildPaths();
    void showDeviceName();

    QList<hidStructInfo> m_hidList;
    QStringList m_previousPaths;
    QStringList m_currentPaths;
    QString m_currentPath;
    bool m_hadDevices = false;
    bool m_lightChanged = false;
    int m_tipAnswerForTest = -1;
    int m_savedLightCount = 0;
    QString m_macroPath;
    xmlInterface *m_xml = nullptr;
    QWidget *m_mainWindow = nullptr;
    QLabel *m_label = nullptr;
};
