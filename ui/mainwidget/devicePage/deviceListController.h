#pragma once

#include "core/commonTypes.h"
#include "ui/mainwidget/devicePage/devicePageState.h"
#include "ui/mainwidget/devicePage/shownDeviceViews.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardViewFrame.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

namespace Ui {
class deviceListArea;
}

class deviceModel;

class DDeviceKeyboardLink;
class DDeviceListItem;
class deviceModels;
class DMouseLightPage;
class DMousePage;
class keyboardImagePage;
class keyboardPage;
class lightDealMain;
class mouseLightDealMain;
class QBoxLayout;
class QWidget;
class deviceLinkReadiness;
class firmwareHandBack;

// The device page's device list and the devices' links: one list entry and
// one keyboard link (owning the device's HID worker) per connected device,
// the arrivals and departures the main window reports, the choice of the
// device shown and the building of its keyboard or mouse views, and the
// serial number handed back to a device after a firmware upgrade.
//
// Made and owned by the device page, on the GUI thread. It tells the page
// by its signals which model to show, the entry and views it built for it
// (sigViewsBuilt) and when to load the device (sigLoadWanted); the page
// hands the entry, the views and its own state back to every area.
class deviceListController : public QObject
{
    Q_OBJECT
public:
    // page: the parent of the controller (dialogs over it close when the
    // device shown leaves); models: the plugged devices' models, one added
    // with each link; the engines paint the shown device's keys and LED dots;
    // the views of the device shown are placed in deviceViewHost (keyboard or
    // mouse) and mouseLightHost (the mouse's light zones).
    deviceListController(QWidget *page, Ui::deviceListArea *form, deviceModels *models, lightDealMain *keyboardEngine,
                         mouseLightDealMain *mouseEngine, QWidget *deviceViewHost, QWidget *mouseLightHost);
    // The device the controller works on: the page's shown model.
    void setModel(deviceModel *model) { m_model = model; }
    // The shown device's entry and views, as the page hands them to every
    // area (the ones sigViewsBuilt told).
    void setShownViews(const shownDeviceViews &views) { m_views = views; }
    // The page's tab, key-function page, selected key and key captions, as
    // the page hands them to the areas.
    void setPageState(const devicePageState &state) { m_state = state; }

    // Takes the enumeration's list in: true when the device list was built
    // from it (the page had none), false when only the path lists were
    // refreshed; sigHidDeviceListUpdate carries the list either way.
    bool updateHidDeviceList(QList<hidStructInfo> list);
    // A device left (its removal was seen, or its link found it gone): the
    // link of that path, or of that hidraw node, closes its worker and handle
    // at once, whatever comes next; the entry and the link go with the next
    // device list, and a device found on that path then is opened afresh.
    // True when a link was closed now (false: none, or already told).
    bool onDeviceLeft(const QString &hidPath);
    // Builds and shows the views of the first device and loads it, once.
    void showCurrentDevice();

    void setFirmwareUpgradeInfo(bool upgrading, QString hidPath, QString serialNumber);
    // The serial number remembered for an upgraded device (empty when none).
    QString firmwareUpgradeSerial() const;
    // How long the serial waits for its device after an upgrade began (ms).
    void setFirmwareHandBackTimeout(int ms);
    bool isFirmwareUpgrading() const;

    // Start-up figures: the first device list that had devices (every device
    // opened, the shown one loaded); -1 until then.
    qint64 firstDeviceListNs() const { return m_firstDeviceListNs; }
    int firstDeviceListCount() const { return m_firstDeviceListCount; }

    QList<hidStructInfo> getHidStructInfoList() const { return m_listHidStructInfo; }
    QMap<QString, DDeviceKeyboardLink *> getDeviceLinkMap() const;
    deviceLinkReadiness *linkReadiness() const { return m_pLinkReadiness; }
    QList<DDeviceListItem *> deviceItems() const { return m_listDeviceItem; }
    // The path's device left and its link is closed; the next list removes it.
    bool hasLeft(const QString &hidPath) const { return m_goneHidPaths.contains(hidPath); }
    // The list entries take the theme's colours.
    void applyTheme();

    // What the on-board editor's running download or reset holds, asked
    // (never changed) from here: whether it keeps the device of a path
    // (telling the user when `tell`), and whether it runs on a link.
    struct onboardJobQuery
    {
        std::function<bool(const QString &hidPath, bool tell)> keepsDevice = [](const QString &, bool) { return false; };
        std::function<bool(const DDeviceKeyboardLink *link)> runsOn = [](const DDeviceKeyboardLink *) { return false; };
    };
    void setOnboardJobQuery(const onboardJobQuery &query) { m_onboardJob = query; }

    // The profile file of a device: <user configuration>/<model>/<serial>/
    // zelvikProFile.xml; empty when the model or serial cannot name a folder.
    static QByteArray profilePathFor(const QString &model, const QString &serial);

signals:
    // A toast for the page to show.
    void noticeWanted(const QString &text);
    // What the other areas do as devices come, go and are shown (the page
    // wires them): a device's link was made; the shown device's views were
    // made.
    void sigLinkMade(DDeviceKeyboardLink *link);
    void sigKeyboardViewMade(keyboardPage *keys);
    void sigMouseButtonsViewMade(DMousePage *buttons);
    void sigMouseLightViewMade(DMouseLightPage *light);
    // The device shown, or its views, changed (an entry chosen, views built
    // or deleted): the page hands the set to every area before anything
    // reads it.
    void sigViewsBuilt(const shownDeviceViews &views);
    // The page shows this model (and hands it to every area); then it loads
    // the device shown (connectFrom: 0 first shown, 1 answered late, 2
    // chosen in the list).
    void sigModelToShow(deviceModel *model);
    void sigLoadWanted(const QString &hidName, int connectFrom);
    // What the page shows of it: the device area (or the tip that none is
    // connected), the header's product and device name, the device view
    // taking the room there is, the keyboard view to grow with the window;
    // the side panel closes (the device shown left).
    void sigDeviceAreaShown(bool device);
    void sigDeviceHeaderShown(const QString &product, const QString &name);
    void sigDeviceViewGrows(bool grow);
    void sigKeyboardViewPlaced(keyboardViewFrame *view);
    void sigSidePanelClosed();
    // A link is about to go: nothing of it reaches the page any more.
    void sigLinkGoing(DDeviceKeyboardLink *link);
    // For the main window (the page relays them): every device list taken
    // in; a link found its device gone unseen (scan again); the serial
    // hand-back of a firmware upgrade ended.
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    void sigDeviceRescanWanted(QString hidPath);
    void sigFirmwareHandBackEnded(QString why);
    // The light engine of a kind of device: painted on screen or not, synced
    // to the keyboard or not, given the shown device's worker (or none),
    // stopped.
    void sigEngineShowOnScreen(deviceKind kind, bool on);
    void sigEngineLightSynchronize(deviceKind kind, bool on);
    void sigEngineWorkerChanged(deviceKind kind);
    void sigEngineStopAll(deviceKind kind);
    // The shown device's lighting stops (it leaves).
    void sigDeviceLightingStopped();
    // The light tab is shown or not; its unsaved change and its custom rows go.
    void sigLightPageShown(bool shown);
    void sigLightChangesDropped();
    void sigCustomLightRowsDropped();
    // The key panel closes; the selected key is forgotten (its button goes)
    // or unselected.
    void sigKeyPanelClosed();
    void sigKeySelectionForgotten();
    void sigKeyUnselected();
    // The on-board job ends; a mouse's button downloads on a link end.
    void sigOnboardJobCancelled(const QString &why);
    void sigMouseDownloadsCancelled(DDeviceKeyboardLink *link, const QString &why);

public slots:
    void onHidDeviceInsertOrRemove(bool inserted, QString hidPath);
    void onHomePageDeviceItemClicked(QString hidPath);
    void onDeviceItemPressed();

private slots:
    void onLinkReadinessChanged();

private:
    DDeviceListItem *createDeviceListItem(const hidStructInfo &info);
    DDeviceKeyboardLink *createDeviceLink(hidStructInfo info);
    void clearDeviceListItems();
    void switchDeviceView(hidStructInfo info);
    void selectDevice(DDeviceListItem *item, int connectFrom);
    void buildDeviceViews(const hidStructInfo &info);
    void deleteKeyboardViews();
    void deleteMouseViews();
    void removeDevice(const QString &path);
    void insertDevice(const QString &path);
    void handToKeyboardView();
    // The shown device's link answered after the device was chosen: the
    // page loads it now, and the keyboard view reads its profile.
    void loadAnsweredDevice(DDeviceKeyboardLink *link);
    void showNoDevice();
    void showOtherKindOnceLoaded(const QString &path);
    void giveLinkProfilePath(DDeviceKeyboardLink *link);
    // The page shows the model of the link's device, with this record.
    void showModelOf(const hidStructInfo &info, DDeviceKeyboardLink *link);
    // The shown device's kind (0 keyboard, 1 mouse).
    deviceKind deviceType() const;
    // The device shown is this entry's, or its views are these (told at once).
    void showItem(DDeviceListItem *item);
    void showKeyboardViews(keyboardPage *keys, keyboardImagePage *picture);
    void showMouseViews(DMousePage *buttons, DMouseLightPage *light);
    QString shownHidPath() const;

    // The page: dialogs over it close when the device shown leaves.
    QWidget *m_page;
    deviceModels *m_models;

    deviceModel *m_model = nullptr;
    shownDeviceViews m_views;
    devicePageState m_state;
    lightDealMain *m_keyboardEngine = nullptr;
    mouseLightDealMain *m_mouseEngine = nullptr;
    QWidget *m_deviceViewHost;
    QWidget *m_mouseLightHost;
    Ui::deviceListArea *ui;
    // The readiness of the links, and the links themselves by HID path.
    deviceLinkReadiness *m_pLinkReadiness = nullptr;
    // The serial number of a device in a firmware upgrade, handed back to it.
    firmwareHandBack *m_pFirmwareHandBack = nullptr;
    QList<DDeviceListItem *> m_listDeviceItem;
    QList<hidStructInfo> m_listHidStructInfo;
    QMap<QString, DDeviceListItem *> m_mapDeviceItem;
    QMap<QString, hidStructInfo> m_mapHidStructInfo;
    bool m_isDeviceListInit = false;
    bool m_isDeviceShowInit = false;
    bool m_isDeviceFirstShow = false;
    QList<QString> m_listHidPath;
    QList<QString> m_listNewHidPath;
    // Paths whose device left: their links are closed; the next device list
    // removes them, and adds afresh what it finds on those paths.
    QSet<QString> m_goneHidPaths;
    // Paths whose departure an on-board download or reset cut and told.
    QSet<QString> m_leftToldByOnboardJob;
    QString m_reshowHidPath;
    QBoxLayout *m_pDeviceListLayout = nullptr;
    // The frame of the keyboard picture and its keys.
    QWidget *m_pKeyboardShowWidget = nullptr;
    int m_threadIndex = 0;
    QElapsedTimer m_elapsedTimer;
    qint64 m_firstDeviceListNs = -1;
    int m_firstDeviceListCount = 0;
    onboardJobQuery m_onboardJob;
};
