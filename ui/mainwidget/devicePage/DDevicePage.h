#pragma once

#include "WindowsHookInterface.h"
#include "commonTypes.h"
#include "deviceLinkReadiness.h"
#include "hidReportData.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class DDevicePage;
}

class ArrowWidget;
class CbNotice;
class CustomButton;
class DCustomEventListPage;
class deviceAreaGrowth;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DMouseLightPage;
class DMousePage;
class DMousePerformanceView;
class DPerformancePage;
class DSoftKeyboardPage;
class firmwareHandBack;
class keyFunctionPanel;
class DmouseConfigView;
class MainHidInterFace;
class QBoxLayout;
class QButtonGroup;
class QLayout;
class keyboardButCustom;
class keyboardImagePage;
class keyboardPage;
class lightTabController;
class lightDealMain;
class mouseLightButtonCustom;
class mouseLightDealMain;
class onboardController;
class ackedReportSequence;
class profileFiles;
class profileListItem;
struct mouseButtonJobSteps;
class xmlBatchScope;
class xmlInterface;

// DDevicePage: the central page of the main window. It keeps the connected
// devices (one list entry and one keyboard link per device, the link owning
// the device's HID worker), builds the views of the selected keyboard or
// mouse, finds or creates the device's profile file under
// <user configuration>/<model>/<serial>/ and hosts every sub-page of the
// device: the key-function pages, the lighting panel, the operate panel and
// the on-board and mouse views. Created once by the main window; everything
// runs on the GUI thread.
class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    enum tipInfoResult { TipClosed = 0, TipSave = 1, TipDiscard = 2 };

    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    // ---- set-up and accessors of the main window ---------------------------
    void setMacroFile(const char *macroPath, xmlInterface *xml);
    void setMainWidget(QWidget *mainWindow);
    QList<hidStructInfo> getHidStructInfoList() const { return m_listHidStructInfo; }
    QMap<QString, DDeviceKeyboardLink *> getDeviceLinkMap() const { return m_pLinkReadiness->links(); }
    deviceLinkReadiness *linkReadiness() const { return m_pLinkReadiness; }
    void updateAllUI();
    void changeAppTheme();

    // ---- devices -------------------------------------------------------------
    bool updateHidDeviceList(QList<hidStructInfo> list);
    // A device left (its removal was seen, or its link found it gone): the
    // link of that path, or of that hidraw node, closes its worker and handle
    // at once, whatever comes next; the entry and the link go with the next
    // device list, and a device found on that path then is opened afresh.
    // True when a link was closed now (false: none, or already told).
    bool onDeviceLeft(const QString &hidPath);
    void showCurrentDevice();
    void setFirmwareUpgradeInfo(bool upgrading, QString hidPath, QString serialNumber);
    // The serial number remembered for an upgraded device (empty when none).
    QString firmwareUpgradeSerial() const;
    // How long the serial waits for its device after an upgrade began (ms).
    void setFirmwareHandBackTimeout(int ms);
    bool isFirmwareUpgrading() const;
    // Start-up figures: the page's construction, and the first device list
    // that had devices (every device opened, the shown one loaded); -1 until then.
    qint64 constructionNs() const { return m_constructionNs; }
    qint64 firstDeviceListNs() const { return m_firstDeviceListNs; }
    int firstDeviceListCount() const { return m_firstDeviceListCount; }

    // ---- look ------------------------------------------------------------------
    QPoint getNoticePoint() const;
    QPoint noticePoint() const { return getNoticePoint(); }
    void updateKeyboardAreaMargins();
    void adjustModeRowMargins() { updateKeyboardAreaMargins(); }
    void showOnboardExplain();
    void initButtonLists();
    void initKeyFunctionList();

    // ---- a profile applied to the shown device, the profile list -------------------
    void applyKeyboardProfile(int profileIndex);
    void applyMouseProfile(int profileIndex);
    void addDefaultMouseSettings(int profileIndex) { addMouseProfileDefaults(profileIndex); }
    void loadProfileList(int from);
    void updateDpiLightColors() { refreshMouseDpiColors(); }

    // ---- the lighting engines (made with the page, used by the device views) --
    lightDealMain *keyboardLightEngine() const { return m_pLightDealMain; }
    mouseLightDealMain *mouseLightEngine() const { return m_pMouseLightDealMain; }

    // ---- state, for the main window's tests and the page's own ------------------
    Ui::DDevicePage *form() const { return ui; }
    DDeviceListItem *currentDeviceItem() const { return m_pCurrentDeviceItem; }
    QList<DDeviceListItem *> deviceItems() const { return m_listDeviceItem; }
    hidStructInfo currentHidStructInfo() const { return m_currentHidStructInfo; }
    MainHidInterFace *currentHidInterFace() const { return m_pCurrentHidInterFace; }
    DDeviceKeyboardLink *currentKeyboardLink() const { return m_pCurrentKeyboardLink; }
    keyboardPage *currentKeyboardPage() const { return m_pKeyboardPage; }
    keyboardImagePage *currentKeyboardImagePage() const { return m_pKeyboardImagePage; }
    DMousePage *currentMousePage() const { return m_pMousePage; }
    DMouseLightPage *currentMouseLightPage() const { return m_pMouseLightPage; }
    QByteArray profileFilePath() const { return m_proFilePath; }
    xmlInterface *xmlStore() const { return m_pXmlInterface; }
    QByteArray macroFilePath() const { return m_macroFilePath; }
    QString currentProfileName() const { return m_strProfileName; }
    // The profile rows in list order.
    QList<profileListItem *> profileItems() const { return m_listProfileItem; }
    int currentProfileIndex() const { return m_currentProfileIndex; }
    int currentTab() const { return m_stopPageIndexp; }
    int selectPage() const { return m_selectPage; }
    int lastSelectPage() const { return m_lastSelectPage; }
    int selectKeyDec() const { return m_selectKeyDec; }
    bool isModeSwitchWanted() const { return m_isModeSwitchWanted; }
    QButtonGroup *buttonGroup(const QString &name) const;
    CbNotice *notice() const { return m_pCbNotice; }
    QString lastNoticeText() const { return m_lastNotice; }
    QString currentHidPath() const;
    QWidget *onboardExplainPopup() const;
    // Sub-pages by class name ("DMacroCmdPage", "DmouseConfigView", ...).
    QWidget *subPage(const QString &className) const;

    // The light tab: its effects, custom light sets, switches and reports.
    lightTabController *lightTab() const { return m_lightTab; }

    // ---- the mouse's settings (DDevicePageMouse.cpp) ------------------------------
    // DPI value to device code, 200..5000 in steps of 100; built once.
    void buildDpiCodeTable();
    QMap<int, int> dpiCodeTable() const { return m_dpiCodeTable; }
    // The entries a new or reset mouse profile starts with (zone lights, six
    // DPI levels, level 3 in use, 500 Hz), saved together; nothing is sent.
    void addMouseProfileDefaults(int profileIndex);
    // 0x42 for a zone with the panel's setting, or with the given one; the
    // scroll wheel's and the logo's carry whether they follow the ring. False
    // when it could not be queued (no mouse open, no such zone).
    bool setMouseLightConfig(int ligetType);
    bool setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData);
    DmouseConfigView *mouseConfigView() const { return m_pMouseConfigView; }
    DMousePerformanceView *mousePerformanceView() const { return m_pMousePerformanceView; }
    bool isScrollLinked() const { return m_isScrollLink; }
    bool isLogoLinked() const { return m_isLogoLink; }
    bool isSniperKeyActive() const { return m_isSniperKeyActive; }
    int selectedMouseLightZone() const { return m_selectMouseLightZone; }
    // The mouse's profile reset is sending the buttons and its 0x14.
    bool isMouseResetRunning() const;
    // A profile switch is sending the profile's buttons (0x47) to the mouse.
    bool isMouseProfileButtonsRunning() const;

    // ---- the mouse button download (0x47) ---------------------------------------
    // Sends one button's function to the current mouse at once: the button's
    // index 0..7 (Left Click, Dpi Loop, Forward_L, Backward_L, Right Click,
    // Center Click, Forward_R, Backward_R) and its binding as the profile file
    // holds it (keyCode "-1": none, the button's own function is sent). A
    // macro's events are read from the macro file, or given. The download runs
    // on after the call; the toast says whether it started ("Operate
    // successful") or why not. False when nothing was started.
    bool downloadMouseButton(int buttonIndex, const keyFunctionInfo &binding);
    bool downloadMouseButton(int buttonIndex, const keyFunctionInfo &binding, const QList<macroEventInfo> &macroEvents);
    // A download is on its way: another save is refused until it ends.
    bool isMouseButtonDownloadRunning() const;
    ackedReportSequence *mouseButtonSequence() const { return m_pMouseButtonSequence; }

signals:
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

public slots:
    void onHidDeviceInsertOrRemove(bool inserted, QString hidPath);
    void onHomePageDeviceItemClicked(QString hidPath);
    void onDeviceItemPressed();
    void onInitLoadHid(QString strHidName, int connectFrom);

    // key links
    void onCustomEventChangProfile(int changeProfileIndex);
    void onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName);
    void onExportProfileChildList(QString strProfileIndex, QString strProfileName);
    void onDeleteProfile(QString strProfileIndex, QString strProfileName);
    void onMouseTriggeredDPIkey();
    void onMouseActivatesSniperKey(bool set);
    void onRuningMouse0x47Cmd();
    // A write of a device's worker failed (relayed by its link).
    void onHidWriteErrorInfo(QString errorInfo);

    // navigation
    void onCurIndexChangedMainPage(int selIndex);
    void onCurIndexChangedOperate(int selIndex);
    void onCurIndexChanged_Key(int selIndex);
    void on_pushButton_CloseKeyCustom_clicked();
    void on_pushButton_CloseLedCustom_clicked();
    void on_pushButton_CloseProfile_clicked();
    void on_pushButton_Test_clicked();

    // views
    void onKeyboardAlreadyLoad_Over();
    void onSoftKeyboardAlreadyLoad();
    void onMouseInfoAlreadyLoad();
    void onKeyboardClicked(int keyDec, QString keyCharacter);
    void onCloseMenuWidow();

    // key functions (DDevicePageKeyFunctions.cpp)
    void onShoudUpdateKeyboard(int keyDec);
    void onKeyboardAlreadyLoad(int keyDec);
    void onCustomKeyInfoSaveSuccessful();
    // A key-function page saved nothing: a toast says why.
    void onCustomKeyInfoSaveFailed(QString message);
    void onClickedCancel();
    void onChangKeyOrCombinationKeyFocusIn(bool isFocus);
    void onSoftKeyboardClickedKeyReset();
    void onResetSoftKeyStatusToDefault(int keyDec);
    void onResetoreCurrentProfile();
    void onSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void onMouseDpiInfoSet();
    void onResetoreMouseCurrentProfile();
    void onCurIndexChanged_MouseRateNumIndex(int selIndex);
    void onSelectMouseAroundLightType(int ledType);
    void onSelectMouseScrollLightType(int ledType);
    void onSelectMouseLogoLightType(int ledType);
    void onSendSetMouseColorData(int area);
    void refreshMouseDpiColors();
    bool readCurrentMouseDpi(QList<dpiItemInfo> *levels, int *level, QString *note) const;
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    // Bindings of the shown device's file were changed elsewhere (a macro
    // deleted on the macro page): marks, chips and key pages read again.
    void onKeyBindingsChangedElsewhere();
    void onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void onMouseButtonClicked(int selIndex);
    void onScrollLinkStatus(int status);
    void onLogoLinkStatus(int status);
    void onSelectMouseLightType(int zone);
    void on_pushButton_MoreOperate_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();

public:
    // ---- key functions: the names a key of the on-board view shows ----------
    // By the binding's mode: "Play once" .. "Play while assigned key is pressed".
    static QString getMacroModeName(const keyFunctionInfo &info);
    // "L_CTRL+L_SHIFT+A": the mask's modifiers, then the usage's caption.
    static QString getKeyCombinationName(const keyFunctionInfo &info, const QMap<int, QString> &captions);
    static QString getMouseFunctionName(const keyFunctionInfo &info);
    static QString getMultimediaName(const keyFunctionInfo &info);
    // The binding of a key in a profile of a file; keyCode "-1" without one.
    std::unique_ptr<keyFunctionInfo> readBindingOf(const QByteArray &file, int profileIndex, int keyDec) const;
    // No key selected: the Default key page without a key.
    void clearKeyFunctionPanel();
    int selectMouseButIndex() const { return m_selectMouseButIndex; }
    int selectMouseButFunction() const { return m_selectMouseButFunction; }
    QString selectKeyCharacter() const { return m_strSelectKeyCharacter; }
    bool isKeyEntryFocused() const { return m_isChangKeyOrCombinationKeyFocusIn; }
    QStringList boundKeyCodes() const { return m_listBindKeyDec; }
    QMap<int, QString> keyCaptionMap() const { return m_mapSoftKeyCaption; }

    // ---- for the controllers
    void showNotice(const QString &text);
    void registerButtonGroup(QButtonGroup *group);
    void setBindingListHeight(int height);
    void setCurrentTab(int tab) { m_stopPageIndexp = tab; }
    void unmarkSelectedKey();
    void showMouseLights() { showMouseLightState(); }
    bool mouseLightsShownOff() const { return m_mouseLightsShownOff; }

    // ---- for the controllers ----------------------------------------------------------
    onboardController *onboard() const { return m_onboard; }
    bool isCurrentOpen() const;
    // The key-function pages work on this profile (of the profile file or an on-board layer).
    void giveKeyPagesProfileIndex(int index);
    keyFunctionPanel *keyFunctions() const { return m_keyFunctions; }
    QString desktopPath() const { return m_strDesktopPath; }
    void setSelectKeyDec(int keyDec) { m_selectKeyDec = keyDec; }
    void setLastSelectPage(int page) { m_lastSelectPage = page; }
    // The pop-up that onCloseMenuWidow hides.
    void setShownArrow(ArrowWidget *arrow);
    // The device of this path left; its link is closed.
    bool isDeviceGone(const QString &hidPath) const { return m_goneHidPaths.contains(hidPath); }
    // The file a profile is exported to: a folder asked for (from startFolder)
    // and the profile's name; an existing file only when it is a profile file
    // and the user agrees to replace it. Empty (with a notice where one is
    // due) when there is none.
    QString chooseExportTarget(const QString &startFolder, const QString &profileName);
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Shows the toasts held while the page was hidden.
    void showEvent(QShowEvent *event) override;

private slots:
    void onLinkReadinessChanged();
    void onMouseButtonDownloadFinished(int result, const QString &reason);
    // The zone page made new LED dots: the engine paints those.
    void onMouseLightButtonsReplaced(QList<mouseLightButtonCustom *> dots);

private:
    // Device list and links.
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
    void showNoDevice();
    void showOtherKindOnceLoaded(const QString &path);
    QByteArray profilePathFor(const QString &model, const QString &serial) const;
    void giveLinkProfilePath(DDeviceKeyboardLink *link);

    // Loading.
    bool makeDeviceFolder(const QString &model, const QString &serial);
    // False when the store could not write it; keptAs: where an unreadable
    // file was moved.
    bool createProfileFile(const QString &model, QString *keptAs);
    // A damaged file at path (unparsable, without any element, or a folder
    // in its place) is moved aside, logged and told in a toast; true then.
    bool setAsideDamagedFile(const QByteArray &path);
    // The same for the on-board files beside the profile file.
    void setAsideDamagedOnboardFiles();
    // A toast that does not cut short the toasts queued before it.
    void showNoticeAfterOthers(const QString &text);
    void showProfileName();
    void showModeSwitch();

    void clearProfileList();
    // Writes the default light of a new profile to light0..light2.
    void addDefaultProfileLights(int profileIndex);
    // applyKeyboardProfile that also makes the profile the file's current
    // one, saved together with the profile's own writes.
    void applyKeyboardProfile(int profileIndex, bool writeProfileIndex);
    // Ends a profile switch's batch with the save in the background; a save
    // that fails (at once or later) is logged.
    void commitProfileSwitch(xmlBatchScope *batch, int profileIndex);
    // The profile limit's toast when the file holds ten; false then.
    bool roomForAnotherProfile();
    // ---- profiles as keys see them (DDevicePageProfileKeys.cpp) ----
    // A key of a device that is not shown switched its profile: its file and
    // link, and a keyboard's keys' and side light.
    void switchProfileOfHiddenDevice(DDeviceKeyboardLink *link, int profileIndex);
    // The editor shows this profile's name and program; OK renames it.
    void fillProfileEditor(int profileIndex);
    int profileEditorIndex() const;
    // The list marks the current profile's row (remembered as the selected
    // row when asked) and the editor shows it.
    void followCurrentProfile(bool rememberRow);
    // m_listBindKeyDec and the keys' marks from the profile's bindings.
    void markBoundKeys(int profileIndex);
    // Marks, chips, key pages and the selected key's page from the file.
    void reloadKeyBindingsShown();
    // After a profile is chosen: no key selected, the Default key page.
    void resetKeyFunctionSelection();
    // Key functions: the page of a stored binding, the side panel, the
    // captions of the on-board view.
    void openPageForBinding(int operateType, bool isMouseButton);
    // Connects the key-function pages' signals to the page's slots.
    void connectKeyFunctionPages();
    void openKeyCustomPanel();
    void showOnboardKeyCaption(int keyDec);
    // Escape: the on-board help and menus close, the remap and combination
    // entries stop capturing keys.
    void releaseKeyEntryFocus();
    static constexpr int kEscapeUsage = 41;
    void logLine(const QString &text) const;
    QList<CustomButton *> keyFunctionButtons() const;
    int deviceType() const { return m_currentHidStructInfo.type; }

    Ui::DDevicePage *ui;
    lightTabController *m_lightTab = nullptr;
    QString m_strDesktopPath;
    CbNotice *m_pCbNotice = nullptr;
    int m_stopPageIndexp = -1;
    QPointer<ArrowWidget> m_pArrowWidget;
    QPointer<ArrowWidget> m_pOnboardExplainArrow;
    keyboardPage *m_pKeyboardPage = nullptr;
    keyboardImagePage *m_pKeyboardImagePage = nullptr;
    QWidget *m_pKeyboardShowWidget = nullptr;
    // Grows the keyboard view and the binding list with the window.
    deviceAreaGrowth *m_pAreaGrowth = nullptr;
    keyboardButCustom *m_pSelectKeyBut = nullptr;
    QMap<int, QString> m_mapSoftKeyCaption;
    QList<QString> m_listBindKeyDec;
    QElapsedTimer m_elapsedTimer;
    int m_selectKeyDec = -1;
    QString m_strSelectKeyCharacter;
    int m_selectMouseButIndex = 0;
    QByteArray m_macroFilePath;
    QByteArray m_proFilePath;
    xmlInterface *m_pXmlInterface = nullptr;
    QBoxLayout *m_pDeviceListLayout = nullptr;
    QLayout *m_pProfileListLayout = nullptr;
    QString m_currentDeviceSnInfo;
    int m_selectPage = -1;
    int m_lastSelectPage = -1;
    bool m_isChangKeyOrCombinationKeyFocusIn = false;
    int m_currentProfileIndex = 1;
    QString m_strProfileIndex;
    QString m_strProfileName;
    bool m_isProfileDeleted = false;
    int m_threadIndex = 0;
    bool m_isDeviceShowInit = false;
    bool m_isDeviceFirstShow = false;
    // The key-function pages, one per kind of function.
    keyFunctionPanel *m_keyFunctions = nullptr;
    DPerformancePage *m_pPerformancePage = nullptr;
    DCustomEventListPage *m_pCustomEventListPage = nullptr;
    DSoftKeyboardPage *m_pSoftKeyboardPage = nullptr;
    DmouseConfigView *m_pMouseConfigView = nullptr;
    DMousePerformanceView *m_pMousePerformanceView = nullptr;
    lightDealMain *m_pLightDealMain = nullptr;
    QList<DDeviceListItem *> m_listDeviceItem;
    DDeviceListItem *m_pCurrentDeviceItem = nullptr;
    QList<hidStructInfo> m_listHidStructInfo;
    QMap<QString, DDeviceListItem *> m_mapDeviceItem;
    QMap<QString, hidStructInfo> m_mapHidStructInfo;
    bool m_isDeviceListInit = false;
    QList<QString> m_listHidPath;
    QList<QString> m_listNewHidPath;
    profileListItem *m_pSelectProfileItem = nullptr;
    QList<profileListItem *> m_listProfileItem;
    // The profile file's changes: add, import, rename, delete, export.
    profileFiles *m_pProfileFiles = nullptr;
    bool m_isMouseLinkStatusLoaded = false;
    MainHidInterFace *m_pCurrentHidInterFace = nullptr;
    DDeviceKeyboardLink *m_pCurrentKeyboardLink = nullptr;
    deviceLinkReadiness *m_pLinkReadiness = nullptr;
    hidStructInfo m_currentHidStructInfo;
    DMousePage *m_pMousePage = nullptr;
    int m_selectMouseButFunction = 1;
    QString m_strSelectMouseButFunction;
    QMap<int, keyFunctionInfo> m_mapMouseButtonFunction;
    QMap<int, int> m_dpiCodeTable;
    DMouseLightPage *m_pMouseLightPage = nullptr;
    mouseLightDealMain *m_pMouseLightDealMain = nullptr;
    bool m_isScrollLink = false;
    bool m_isLogoLink = false;
    int m_selectMouseLightZone = 0;
    bool m_isSniperKeyActive = false;
    bool m_isMouse0x47Ack = true;
    WindowsHookInterface m_hookInterface;
    onboardController *m_onboard = nullptr;
    // The serial number of a device in a firmware upgrade, handed back to it.
    firmwareHandBack *m_pFirmwareHandBack = nullptr;
    qint64 m_constructionNs = -1;
    qint64 m_firstDeviceListNs = -1;
    int m_firstDeviceListCount = 0;

    // The mouse button download: ends a running one (nothing more is sent)
    // when its device goes or the profile changes.
    void cancelMouseButtonDownload(const QString &why);
    void cancelDownloadsOf(DDeviceKeyboardLink *link, const QString &why);
    ackedReportSequence *m_pMouseButtonSequence = nullptr;
    int m_mouseButtonDownloadIndex = -1;
    // What the button sequence is sending: one saved button, every button of
    // a profile just applied, or those followed by a profile reset's 0x14.
    enum class mouseButtonJob { Button, Profile, Reset };
    mouseButtonJob m_mouseButtonJob = mouseButtonJob::Button;
    bool startMouseButtonJob(mouseButtonJob job, const mouseButtonJobSteps &steps);
    // The 0x47 steps of every button of the current profile but the one in
    // `exceptSlot` (-1: none), from the functions last applied.
    mouseButtonJobSteps mouseProfileButtonSteps(int exceptSlot = -1);
    // The steps of the named buttons (caption indexes 0..5) of the current profile.
    mouseButtonJobSteps mouseButtonStepsOf(const QList<int> &buttons);
    // Sends the mouse the buttons of the current profile whose bindings
    // differ from `before` (each acknowledged, as a profile's buttons).
    void sendChangedMouseButtons(const QMap<int, keyFunctionInfo> &before);
    // Reads a macro's events from the macro file by its number.
    std::function<QList<macroEventInfo>(int)> mouseMacroEvents() const;
    // Applies profile n but its buttons: false when there is no profile file.
    bool applyMouseProfileSettings(int profileIndex);
    // Brings the stored zone lights of a mouse profile into the values the
    // zones take, in the file (saved at once): true when it changed any,
    // `saved` then false when the file refused the change.
    bool correctMouseLightValues(int profileIndex, bool *saved);
    // After a mouse light setting the profile refused: the zone being edited
    // shows its stored effect and setting again, on the page and on the
    // on-screen mouse; the mouse was sent nothing of the change.
    void restoreStoredMouseLight();
    // After a mouse profile reset: the mouse's own tabs stay, the default
    // captions show and the selected button's (now default) function is shown.
    void showMouseButtonsAfterReset();
    // The mouse's lights on or off (m_ledOpenOrClose) as its light tab shows
    // them: the panel stays in place but cannot be used while they are off,
    // and the on-screen mouse shows its LEDs dark instead of animating.
    void showMouseLightState();
    bool m_mouseLightsShownOff = false;

    // The mouse's settings.
    // A light setting to the mouse engine's zone (0 ring, 1 scroll, 2 logo).
    void giveMouseEngineZone(int zone, const colorInfoData &setting);
    // The profile's scroll and logo links, to the page and the engine.
    void readMouseZoneLinks(const char *path, const char *key);
    // The profile's bound mouse buttons: m_listBindKeyDec, the button page's
    // captions and, given, each button's function.
    void readMouseButtonAssignments(QMap<int, keyFunctionInfo> *functions = nullptr);
    // The key-function pages read their shown function from their profile.
    void loadKeyFunctionPages();
    // A scroll (1) or logo (2) link switched: the engine, the page and, once
    // the mouse is loaded, the zone's own setting.
    void applyMouseZoneLink(int zone, int status);

    // Our own bookkeeping.
    QMap<QString, QButtonGroup *> m_groups;
    QString m_lastNotice;
    bool m_isModeSwitchWanted = false;
    // Paths whose device left: their links are closed; the next device list
    // removes them, and adds afresh what it finds on those paths.
    QSet<QString> m_goneHidPaths;
    QString m_reshowHidPath;
    // Toasts of damaged files found while the page was hidden.
    QStringList m_heldNotices;
    QList<QPair<bool, QString>> m_deferredChanges;
};
