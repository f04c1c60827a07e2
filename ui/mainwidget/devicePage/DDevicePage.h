#pragma once

#include "core/commonTypes.h"
#include "model/deviceModel.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace Ui {
class DDevicePage;
}

class ArrowWidget;
class CbNotice;
class deviceAreaGrowth;
class deviceListController;
class deviceModels;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DMouseLightPage;
class DMousePage;
class DSoftKeyboardPage;
class keyFunctionController;
class QButtonGroup;
class keyboardImagePage;
class keyboardPage;
class lightTabController;
class lightDealMain;
class mouseController;
class mouseLightDealMain;
class onboardController;
class profileController;
struct shownDeviceViews;
class xmlInterface;

// DDevicePage: the central page of the main window. It shows one device's
// model (shownModel(): its record, link, profile file and current profile;
// the models are the registry's, one per plugged device), builds its views,
// loads it (its profile file under <user configuration>/<model>/<serial>/)
// and hosts its sub-pages; the device list, the profiles, the key functions,
// the light tab, the mouse and the on-board editor are its controllers', and
// showModel() hands each of them the model shown. Created once by the main
// window; everything runs on the GUI thread.
class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    enum tipInfoResult { TipClosed = 0, TipSave = 1, TipDiscard = 2 };

    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    // ---- the parts the page delegates to ---------------------------------------
    deviceListController *devices() const { return m_devices; }
    profileController *profiles() const { return m_profiles; }
    lightTabController *lightTab() const { return m_lightTab; }
    onboardController *onboard() const { return m_onboard; }

    // ---- set-up and accessors of the main window ---------------------------
    void setMacroFile(const char *macroPath, xmlInterface *xml);
    void setMainWidget(QWidget *mainWindow);
    void updateAllUI();
    void changeAppTheme();
    // Start-up figure: the page's construction (the first device list's: devices()).
    qint64 constructionNs() const { return m_constructionNs; }

    // ---- look ------------------------------------------------------------------
    QPoint getNoticePoint() const;
    QPoint noticePoint() const { return getNoticePoint(); }
    void updateKeyboardAreaMargins();
    void showOnboardExplain();
    void initButtonLists();

    // ---- the lighting engines (made with the page, used by the device views) --
    lightDealMain *keyboardLightEngine() const { return m_pLightDealMain; }
    mouseLightDealMain *mouseLightEngine() const { return m_pMouseLightDealMain; }

    // ---- the plugged devices' models and the one shown -------------------------
    deviceModels *models() const { return m_models; }
    // Never null: the registry's noDevice() when no device is shown.
    deviceModel *shownModel() const { return m_shown; }
    // The page and each of its controllers work on this model from now on.
    void showModel(deviceModel *model);

    // ---- the device shown, its views and the selected key ----------------
    DDeviceListItem *currentDeviceItem() const { return m_pCurrentDeviceItem; }
    keyboardPage *currentKeyboardPage() const { return m_pKeyboardPage; }
    keyboardImagePage *currentKeyboardImagePage() const { return m_pKeyboardImagePage; }
    DMousePage *currentMousePage() const { return m_pMousePage; }
    DMouseLightPage *currentMouseLightPage() const { return m_pMouseLightPage; }
    int currentTab() const { return m_stopPageIndexp; }
    bool isModeSwitchWanted() const { return m_isModeSwitchWanted; }
    CbNotice *notice() const { return m_pCbNotice; }
    QString lastNoticeText() const { return m_lastNotice; }
    QString currentHidPath() const;
    QWidget *onboardExplainPopup() const;
    // Sub-pages by class name ("DMacroCmdPage", "DmouseConfigView", ...).
    QWidget *subPage(const QString &className) const;

    // ---- toasts ----------------------------------------------------------------
    // Toasts: at once, or after those queued before it.
    void showNotice(const QString &text);
    void showNoticeInLanguage(const std::function<QString()> &makeText);   // made again on a language change
    void showNoticeAfterOthers(const QString &text);
    bool isCurrentOpen() const;

    // ---- what one area asks of another, done by the area that owns it --------------
    // The header's caption of the profile shown.
    void showProfileCaption(const QString &name);
    // The tool tab of this id of the "operate" group checked and its page shown
    // (0 performance, 1 bound keys, 2 soft keyboard, 3 mouse performance, 4 DPI).
    void showToolTab(int id);
    // The light tab's synchronisation box, checked or not (no click).
    void setLightSynchronizeChecked(bool checked);
    // The light tab marks Musical Rhythm as the effect in use.
    void markMusicalRhythmSelected();
    // The key-function panel shows Default, its button selected.
    void showDefaultKeyFunction();
    // The page under the keyboard of a tool tab's id (see showToolTab()), for
    // the view it hosts.
    QWidget *toolPage(int id) const;
    // The side panel (key functions, light, profiles) closes, is open, opens
    // on the key functions with their tab checked.
    void closeSidePanel();
    void setSidePanelShown(bool shown);
    bool isSidePanelOpen() const;
    void openSidePanelOnKeys();

signals:
    // Every text the page's toast is given to show (at once or queued).
    void sigNoticeShown(const QString &text);
    void sigHidDeviceConnectChangingSend();
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void sigCloseWindowForThis_DevicePage();
    // A device finished loading (its profile name is shown); for benchmarks and tests.
    void sigDeviceLoaded(QString hidPath);
    // A link found its device gone without a removal being seen: the
    // device list should be scanned again. Once per link.
    void sigDeviceRescanWanted(QString hidPath);
    // The serial number hand-back of a firmware upgrade ended (why: in place, timed out).
    void sigFirmwareHandBackEnded(QString why);
    // The light switch and the synchronisation box were clicked (on: the box's new state).
    void sigLightSwitchClicked();
    void sigLightSynchronizeClicked(bool on);

public slots:
    void onInitLoadHid(QString strHidName, int connectFrom);
    // A write of a device's worker failed (relayed by its link).
    void onHidWriteErrorInfo(QString errorInfo);
    // navigation
    void onCurIndexChangedMainPage(int selIndex);
    void onCurIndexChangedOperate(int selIndex);
    void on_pushButton_CloseLedCustom_clicked();
    void on_pushButton_Test_clicked();
    // views
    void onKeyboardAlreadyLoad_Over();
    void onSoftKeyboardAlreadyLoad();
    void onMouseInfoAlreadyLoad();
    void onCloseMenuWidow();
    void on_pushButton_MoreOperate_clicked();
    void on_pushButton_selectAppPath_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A press on the profile caption opens the profile tab (not in on-board
    // mode, nor without a device); true when it did.
    bool openProfilesFromCaption();
    void resizeEvent(QResizeEvent *event) override;
    // Shows the toasts held while the page was hidden.
    void showEvent(QShowEvent *event) override;

private:
    void setBindingListHeight(int height);
    // The key-function pages work on this profile (of the profile file or an on-board layer).
    void giveKeyPagesProfileIndex(int index);
    // A damaged file (unparsable, no element, a folder) set aside and told; true then.
    bool setAsideDamagedFile(const QByteArray &path);
    // The one place the areas are wired to each other: what one area tells
    // (its signals) reaches the areas that act on it.
    void connectAreas();
    // What the areas change of the page and ask of its frame, connected in
    // connectAreas. The page's state the areas read: kept here and handed to every area
    // at each change (the tab, the selected key, the key-function page).
    void setCurrentTab(int tab);
    void setSelectedKey(int keyDec, const QString &keyCharacter);
    void setSelectPage(int page);
    void setLastSelectPage(int page);
    // False when the store could not write it; keptAs: where an unreadable file went.
    [[nodiscard]] bool createProfileFile(const QString &model, QString *keptAs);
    // The current profile's name from the file, on the page.
    void showProfileName();
    // The light switch under the keyboard shows the lights on or off.
    void showLightSwitchOn(bool on);
    // The light switch in the tool row, without the row's tabs.
    void showLightSwitchTool();
    // The side panel shows the light tab (with the synchronisation box) over
    // the device's picture.
    void openSidePanelOnLight();
    // The one place the shown device's entry and views reach the page and
    // every area, as the device list tells them.
    void showViews(const shownDeviceViews &views);
    // The one place the page's tab, key-function page, selected key and key
    // captions reach the areas; after each change of one of them.
    void pushPageState();

    // ---- the page's frame, as the areas' signals ask (wired in connectAreas) ----
    // The pop-up that onCloseMenuWidow hides.
    void setShownArrow(ArrowWidget *arrow);
    // The on-board download or reset running on this link's keyboard ends.
    void cancelOnboardJobOf(DDeviceKeyboardLink *link, const QString &why);
    // The tool tab of this id checked and its page shown as a click on it shows it.
    void chooseToolTab(int id);
    // The device view shows the on-board editor, or the device's picture.
    void showOnboardView(bool onboard);
    // The light tab shows the effects of the mouse's ring or of its scroll
    // wheel and logo.
    void showMouseZoneEffects(bool ring);
    // The key functions an on-board layer has not (Text, Disable, Shortcuts,
    // Switch profile, Open app) and the Performance and Custom List tabs, shown or not.
    void setAppOnlyFunctionsShown(bool shown);
    // The device list answers clicks, or not (while an on-board job runs).
    void setDeviceListEnabled(bool on);
    // The Keys tab checked and the device's product and own name in the header.
    void showDeviceHeader(const QString &product, const QString &name);
    // The keyboard area shows the device (or the tip that none is connected).
    void showDeviceArea(bool device);
    // The keyboard's or the mouse's picture takes the room there is, or not.
    void letDeviceViewGrow(bool grow);
    // The side panel opens on the key functions unless it shows them on the
    // "Key Custom" tab already.
    void openKeyPanel();
    bool makeDeviceFolder(const QString &model, const QString &serial);
    // Damaged on-board files beside the profile file, set aside the same way.
    void setAsideDamagedOnboardFiles();
    void showModeSwitch();
    // The side panel open (on which tab) and the tool tab's page shown, handed
    // to the areas that ask.
    void showFrameStateToAreas();
    deviceKind deviceType() const { return m_shown->kind(); }

    Ui::DDevicePage *ui;
    deviceListController *m_devices = nullptr;
    profileController *m_profiles = nullptr;
    keyFunctionController *m_keyFunctionController = nullptr;
    lightTabController *m_lightTab = nullptr;
    mouseController *m_mouse = nullptr;
    onboardController *m_onboard = nullptr;
    QString m_strDesktopPath;
    CbNotice *m_pCbNotice = nullptr;
    int m_stopPageIndexp = -1;
    QPointer<ArrowWidget> m_pArrowWidget;
    QPointer<ArrowWidget> m_pOnboardExplainArrow;
    keyboardPage *m_pKeyboardPage = nullptr;
    keyboardImagePage *m_pKeyboardImagePage = nullptr;
    // Grows the keyboard view and the binding list with the window.
    deviceAreaGrowth *m_pAreaGrowth = nullptr;
    QMap<int, QString> m_mapSoftKeyCaption;
    int m_selectKeyDec = -1;
    QString m_strSelectKeyCharacter;
    QString m_currentDeviceSnInfo;
    int m_selectPage = -1;
    int m_lastSelectPage = -1;
    DSoftKeyboardPage *m_pSoftKeyboardPage = nullptr;
    lightDealMain *m_pLightDealMain = nullptr;
    DDeviceListItem *m_pCurrentDeviceItem = nullptr;
    deviceModels *m_models = nullptr;
    deviceModel *m_shown = nullptr;
    // The shown model's profile key, connected to the profiles.
    QMetaObject::Connection m_shownKeys;
    DMousePage *m_pMousePage = nullptr;
    DMouseLightPage *m_pMouseLightPage = nullptr;
    mouseLightDealMain *m_pMouseLightDealMain = nullptr;
    qint64 m_constructionNs = -1;
    // The tool tabs under the keyboard (the "operate" group).
    QButtonGroup *m_toolTabs = nullptr;
    QString m_lastNotice;
    bool m_isModeSwitchWanted = false;
    // Toasts of damaged files found while the page was hidden.
    QStringList m_heldNotices;
};
