#pragma once

#include "commonTypes.h"
#include "deviceLinkReadiness.h"
#include "hidReportData.h"

#include <QAccessible>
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
class ColorWheelTool;
class CustomButton;
class deviceAreaGrowth;
class DCustomLightListItem;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DMouseLightPage;
class DMousePage;
class DMousePerformanceView;
class DOnboardPage;
class onboardDownload;
class onboardJobProgress;
class DSoftKeyboardPage;
class DTipInfoDia;
class firmwareHandBack;
class keyFunctionController;
class DmouseConfigView;
class MainHidInterFace;
class QAbstractButton;
class QAction;
class QBoxLayout;
class QButtonGroup;
class QLayout;
class QMenu;
class QTimer;
class keyboardButCustom;
class keyboardImagePage;
class keyboardPage;
class lightDealMain;
class mouseLightButtonCustom;
class mouseLightDealMain;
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
    bool isLightChanged() const { return m_isLightChanged; }
    void clearLightChangedFlag() { m_isLightChanged = false; }
    // A light effect was chosen and not saved (as the light tab's buttons mark it).
    void markLightChanged() { m_isLightChanged = true; }
    QList<hidStructInfo> getHidStructInfoList() const { return m_listHidStructInfo; }
    QMap<QString, DDeviceKeyboardLink *> getDeviceLinkMap() const { return m_pLinkReadiness->links(); }
    deviceLinkReadiness *linkReadiness() const { return m_pLinkReadiness; }
    int execSaveLightTipDialog();
    void saveLightSettings();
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
    void stopDeviceLighting();

    // ---- look ------------------------------------------------------------------
    QPoint getNoticePoint() const;
    QPoint noticePoint() const { return getNoticePoint(); }
    void updateKeyboardAreaMargins();
    void adjustModeRowMargins() { updateKeyboardAreaMargins(); }
    void showOnboardExplain();
    void initButtonLists();
    void initKeyboardLightList();
    void initSideLightList();
    void initMouseScrollAndLogoLightList();

    // ---- profile defaults --------------------------------------------------------
    void addDefaultCustomLights(int profileIndex);
    void addDefaultCustomLightItems(int profileIndex, int customIndex);
    // The custom-light default resource for a key count.
    static QString customLightDefaultFile(int keyCount);

    // ---- a profile applied to the shown device, the profile list -------------------
    void applyKeyboardProfile(int profileIndex);
    void applyMouseProfile(int profileIndex);
    void showLightPage();
    void addDefaultMouseSettings(int profileIndex) { addMouseProfileDefaults(profileIndex); }
    void loadProfileList(int from);
    void setKeyboardAndSideLightTypeList();
    void setMouseLightTypeList();
    void updateDpiLightColors() { refreshMouseDpiColors(); }

    // ---- lighting: light tab, effect buttons, custom light sets --------------
    void setKeyboardLightTypeList();
    void setSideLightTypeList();
    // Marks (or unmarks) every on-screen key as carrying a key function.
    void setAllKeysHaveCustom(bool on);
    // The custom-light rows of the current profile, the current row selected
    // and its set painted on the keys and given to the engine.
    void buildCustomLightList();
    void clearCustomLightListItems();
    // The light effect buttons scroll on their own above the custom-light
    // list, so that the list keeps room for a few rows in a small window.
    void setUpLightEffectColumn();
    // Keys above the picture, or the picture above the keys, for an effect.
    void updateKeyboardLayerOrder(int ledType);
    // Shows a set on the keys (blank with keepKeysBlank) and sends it to a slot.
    void sendCustomLightSet(const QString &strCustomLightIndex, int slot, bool keepKeysBlank);
    // Sends the colours the keys show to a keyboard slot: eight 0x09, a 5 ms
    // pause, then the keys' 0x07.
    void applyCustomLightSet(int slot);
    // One 0x09 packet; false when it could not be queued.
    bool send0x09Cmd(int slot, int packet, const QList<int> &colours);
    QList<DCustomLightListItem *> customLightItems() const { return m_listCustomLightItem; }
    DCustomLightListItem *currentCustomLightItem() const { return m_pCurrentCustomLightItem; }
    int selectKeyboardLightType() const { return m_selectKeyboardLightType; }
    int selectSideLightType() const { return m_selectSideLightType; }
    lightDealMain *keyboardLightEngine() const { return m_pLightDealMain; }
    mouseLightDealMain *mouseLightEngine() const { return m_pMouseLightDealMain; }

    // ---- state, for the main window's tests and the page's own ------------------
    Ui::DDevicePage *form() const { return ui; }
    keyFunctionController *keyFunctions() const { return m_keyFunctionController; }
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

    // ---- the on-board editor (DDevicePageOnboard.cpp) ----------------------------
    DOnboardPage *onboardPage() const { return m_pOnboardPage; }
    int deviceWorkMode() const { return m_deviceWorkMode; }
    int onboardProfileIndex() const { return m_onboardProfileIndex; }
    QString onboardProfileName() const { return m_strOnboardProfileName; }
    int onboardLayerIndex() const { return m_onboardLayerIndex; }
    int onboardSelectKeyDec() const { return m_onboardSelectKeyDec; }
    QMap<QString, int> onboardProfileMap() const { return m_mapOnboardProfile; }
    QByteArray onboardListFilePath() const { return m_onboardProFilePath; }
    QByteArray onboardDefaultLayerFilePath() const { return m_onboardDefaultProFilePath; }
    QByteArray onboardFn1LayerFilePath() const { return m_onboardFN1ProFilePath; }
    // Toasts and questions of the on-board operations (off during the first
    // set-up and the factory reset).
    bool onboardPromptsEnabled() const { return m_isOnboardFileReady; }
    QWidget *onboardMenuPopup() const;
    // New or restored profile: `config` index in both layer files with the
    // model's default bindings.
    // False when a layer file could not be written.
    bool addOnboardProfileDefaults(int index);
    // Removes `config` index from both layer files; false when a file that
    // holds it could not be saved.
    bool removeOnboardProfile(int index);
    bool layerHasProfile(const QByteArray &file, int index) const;
    void refreshOnboardKeyLabels();
    // 1 QWERTY, 2 Mac, 3 Dvorak (others QWERTY) into the current layer.
    void loadOnboardLayout(int layout);
    void showDefaultLayerKeys();
    void showFn1LayerKeys();

    // ---- the on-board download and factory reset (DDevicePageOnboardDownload.cpp)
    // A download or a factory reset is on its way: its controls, the mode
    // switch, the menus and the device list are disabled until it ends.
    bool isOnboardJobRunning() const;
    ackedReportSequence *onboardSequence() const;
    // The progress of the running download or reset (null before the first).
    onboardJobProgress *onboardProgress() const { return m_pOnboardProgress; }
    // Device codes of a binding (the on-board key map and the mouse's 0x47).
    static int toOnboardMultimediaCode(const keyFunctionInfo &info);
    static int isOnboardWheelFunction(const keyFunctionInfo &info);
    static int toOnboardMouseCode(const keyFunctionInfo &info);
    static QList<int> splitCombinationKeys(const keyFunctionInfo &info);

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
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onOnboardFactoryResetAcknowledged();
    void onRuningMouse0x47Cmd();
    // A write of a device's worker failed (relayed by its link).
    void onHidWriteErrorInfo(QString errorInfo);

    // navigation
    void onCurIndexChangedMainPage(int selIndex);
    void onCurIndexChangedOperate(int selIndex);
    void on_pushButton_CloseLedCustom_clicked();
    void on_pushButton_CloseProfile_clicked();
    void on_pushButton_Test_clicked();

    // views
    void onKeyboardAlreadyLoad_Over();
    void onSoftKeyboardAlreadyLoad();
    void onMouseInfoAlreadyLoad();
    void onTipInfoDiaClose();
    void onCloseMenuWidow();

    void onResetoreCurrentProfile();
    void onMouseDpiInfoSet();
    void onResetoreMouseCurrentProfile();
    void onCurIndexChanged_MouseRateNumIndex(int selIndex);
    void onOnboardProfileComboxCurrentIndexChanged(QString text);
    void onCurIndexChanged_LedSelect(int selIndex);
    void onCurIndexChanged_Led(int selIndex);
    void onCurIndexChanged_SideLed(int selIndex);
    void onCurIndexChanged_ScrollAndLogoLed(int selIndex);
    void onCurIndexChangedSelMode(int selIndex);
    void onCurIndexChangedOn_board(int selIndex);
    void onSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);
    void onInitColorOver();
    void onSendSetKeyboardColorData();
    void onSendSetSideColorData();
    void onSelectKeyboardLightType(int ledType);
    void onSelectSideLightType(int ledType);
    void onLightOpenOrCloseType(int value);
    void onSetLightEffectSuccessful();
    void onLightCancelSettings(int area);
    void onLightConfigHaveChanged(int whatChanged, int area);
    void onSelectMouseAroundLightType(int ledType);
    void onSelectMouseScrollLightType(int ledType);
    void onSelectMouseLogoLightType(int ledType);
    void onSendSetMouseColorData(int area);
    void onSendLight0x17Cmd();
    // 0x07 with the keys' setting as the panel sends it (Static forces byte 16 to 0).
    void send0x07Cmd(colorInfoData colorData, int pauseBeforeMs = 0);
    void keyBoardLedType(int ledType);
    void keyBoardSideLedType(int ledType);
    void mouseScrollOrLogoLedType(int ledType);
    void refreshMouseDpiColors();
    bool readCurrentMouseDpi(QList<dpiItemInfo> *levels, int *level, QString *note) const;
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onCustomLightUsingStatus(bool isUsing);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    // Bindings of the shown device's file were changed elsewhere (a macro
    // deleted on the macro page): marks, chips and key pages read again.
    void onKeyBindingsChangedElsewhere();
    void onUpdateCustomLight();
    void onScrollLinkStatus(int status);
    void onLogoLinkStatus(int status);
    void onSelectMouseLightType(int zone);
    // Musical Rhythm has nothing to listen to (no sound server or output).
    void onMusicInputUnavailable();
    void onSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                      int sideSpeedMax, int sideBrightnessMax);
    void on_pushButton_MoreOperate_clicked();
    void on_pushButton_LightOnOff_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();
    void on_checkBox_LightSynchronize_clicked();
    void on_pushButton_OnboardMoreOperate_clicked();
    void on_pushButton_OnboardConfigMoreOperate_clicked();
    void on_pushButton_OnboardSave_clicked();
    void on_pushButton_OnboardCancel_clicked();
    void on_pushButton_Fn1Key_clicked();
    void on_toolButton_OnboardDownload_clicked();
    void on_toolButton_RestoreFactorySettings_clicked();

    // on-board profiles and layers
    void onProfileCreateNew();
    void onProfileExport();
    void onProfileImport();
    void onProfileDelete();
    void onProfileRestore();
    void onProfileModifyName();
    void onConfigQWERTY();
    void onConfigMac();
    void onConfigDvorak();
    void onConfigCleanLayer();
    void onOnboardKeyboardClicked(int keyDec, QString keyCharacter);
    void onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onEmptyForKey();
    void onIntoOnboardDelay500MS();

public:
    // ---- the selected key and the bound keys ----------------------------------
    // The binding the selected on-board key showed last (null before the first).
    const keyFunctionInfo *onboardKeyFunction() const { return m_onboardKeyFunctionInfo.get(); }
    // No key selected: the Default key page without a key.
    void clearKeyFunctionPanel();
    QString selectKeyCharacter() const { return m_strSelectKeyCharacter; }
    QStringList boundKeyCodes() const { return m_listBindKeyDec; }
    QMap<int, QString> keyCaptionMap() const { return m_mapSoftKeyCaption; }

    // ---- for the controllers
    void showNotice(const QString &text);
    // A button group of the form, kept by name (see buttonGroup()).
    QButtonGroup *addButtonGroup(const QString &name, const QList<QPair<QAbstractButton *, int>> &buttons,
                                 QAccessible::Role role = QAccessible::PageTab);
    DSoftKeyboardPage *softKeyboardPage() const { return m_pSoftKeyboardPage; }
    void setSelectedKey(int keyDec, const QString &keyCharacter);
    // The key is (or is no longer) in the list of bound keys.
    void setKeyBound(int keyDec, bool bound);
    void setSelectPage(int selectPage) { m_selectPage = selectPage; }
    void setLastSelectPage(int selIndex) { m_lastSelectPage = selIndex; }
    QString onboardSelectKeyCharacter() const { return m_strOnboardSelectKeyCharacter; }
    void setOnboardKeyFunction(const keyFunctionInfo &info);
    void closeOnboardMenuPopup() { closeOnboardMenu(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Shows the toasts held while the page was hidden.
    void showEvent(QShowEvent *event) override;

private slots:
    void onLinkReadinessChanged();
    void onMouseButtonDownloadFinished(int result, const QString &reason);
    void onOnboardSequenceFinished(int job, int result, const QString &reason);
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
    void setLightSwitchPicture();

    // The lighting engines, all calls in one place.
    void engineSetShowOnScreen(int kind, bool on);
    void engineSetLightSynchronize(int kind, bool on);
    void engineStopAll(int kind);
    void engineSetHidInterface(int kind);

    // Queues one report on the current device; false (and the log line
    // "USB serial port [<what>] Failed ...") when it could not be queued.
    // pauseBeforeMs: see MainHidInterFace::hidWriteDataAfterPause.
    bool sendLightReport(const hidReportData &report, const char *what, int pauseBeforeMs = 0);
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
    // Whether the last light report of a panel OK could be queued: the
    // success toast is shown only then.
    bool m_lastLightReportQueued = true;
    // A panel OK the page refused (Custom without a set): no success toast.
    bool m_lastLightRefused = false;
    // The painted keys of a custom light OK could not be saved: nothing was
    // sent, and the OK's toast says so.
    bool m_lastLightNotSaved = false;
    // The toast of a light setting the profile file could not take.
    void showLightNotSaved();
    // Every key of the matrix black with the given alpha.
    void blankAllKeys(int alpha);
    // Paints a set's stored keys; items outside the matrix are skipped.
    void paintCustomLightSet(const QString &setIndex, int alpha);
    // The keys' setting for the closing 0x07 of a custom transfer: the
    // panel's when it edits the keys, else the stored Custom item.
    colorInfoData customKeysSetting() const;
    void giveEngineKeyMatrix();
    DCustomLightListItem *customRowOf(QObject *sender) const;
    void logLine(const QString &text) const;
    QList<CustomButton *> keyboardLightButtons() const;
    QList<CustomButton *> sideLightButtons() const;
    QList<CustomButton *> mouseLightButtons() const;
    bool isCurrentOpen() const;
    int deviceType() const { return m_currentHidStructInfo.type; }

    Ui::DDevicePage *ui;
    bool m_isLightPageShow = false;
    QString m_strDesktopPath;
    CbNotice *m_pCbNotice = nullptr;
    int m_stopPageIndexp = -1;
    bool m_isLightOn = true;
    bool m_isLightChanged = false;
    DTipInfoDia *m_pTipInfoDia = nullptr;
    QWidget *m_pMaskWidget = nullptr;
    QWidget *m_pMainWidget = nullptr;
    QPointer<ArrowWidget> m_pArrowWidget;
    QPointer<ArrowWidget> m_pOnboardExplainArrow;
    keyboardPage *m_pKeyboardPage = nullptr;
    keyboardImagePage *m_pKeyboardImagePage = nullptr;
    QWidget *m_pKeyboardShowWidget = nullptr;
    // Grows the keyboard view and the binding list with the window.
    deviceAreaGrowth *m_pAreaGrowth = nullptr;
    QMap<int, QString> m_mapSoftKeyCaption;
    QList<QString> m_listBindKeyDec;
    QElapsedTimer m_elapsedTimer;
    int m_selectKeyDec = -1;
    QString m_strSelectKeyCharacter;
    QByteArray m_macroFilePath;
    QByteArray m_proFilePath;
    xmlInterface *m_pXmlInterface = nullptr;
    QByteArray m_onboardProFilePath;
    QByteArray m_onboardDefaultProFilePath;
    QByteArray m_onboardFN1ProFilePath;
    QBoxLayout *m_pDeviceListLayout = nullptr;
    QLayout *m_pProfileListLayout = nullptr;
    QLayout *m_pCustomLightListLayout = nullptr;
    DCustomLightListItem *m_pCurrentCustomLightItem = nullptr;
    QList<DCustomLightListItem *> m_listCustomLightItem;
    QTimer *m_pLight0x17Timer = nullptr;
    QString m_currentDeviceSnInfo;
    int m_selectPage = -1;
    int m_lastSelectPage = -1;
    int m_selectKeyboardLightType = -1;
    int m_selectSideLightType = -1;
    int m_selectMouseLightType = -1;
    int m_currentProfileIndex = 1;
    int m_keyboardLedType = 2;
    int m_sideLedType = 2;
    int m_ledOpenOrClose = 0;
    int m_synchronizeStatus = 0;
    int m_mouseAroundLedType = 2;
    int m_mouseScrollLedType = 2;
    int m_mouseLogoLedType = 2;
    QString m_strProfileIndex;
    QString m_strProfileName;
    bool m_isProfileDeleted = false;
    int m_threadIndex = 0;
    bool m_isDeviceShowInit = false;
    bool m_isDeviceFirstShow = false;
    keyFunctionController *m_keyFunctionController = nullptr;
    DSoftKeyboardPage *m_pSoftKeyboardPage = nullptr;
    DmouseConfigView *m_pMouseConfigView = nullptr;
    DMousePerformanceView *m_pMousePerformanceView = nullptr;
    ColorWheelTool *m_pColorWheelTool = nullptr;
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
    QMap<int, keyFunctionInfo> m_mapMouseButtonFunction;
    QMap<int, int> m_dpiCodeTable;
    DMouseLightPage *m_pMouseLightPage = nullptr;
    mouseLightDealMain *m_pMouseLightDealMain = nullptr;
    bool m_isScrollLink = false;
    bool m_isLogoLink = false;
    int m_selectMouseLightZone = 0;
    bool m_isSniperKeyActive = false;
    bool m_isMouse0x47Ack = true;
    bool m_supportOnboard = true;
    int m_deviceWorkMode = 0;
    int m_onboardLayerIndex = 0;
    bool m_isOnboardFileReady = false;
    DOnboardPage *m_pOnboardPage = nullptr;
    QMap<QString, int> m_mapOnboardProfile;
    int m_onboardProfileIndex = 1;
    QString m_strOnboardProfileName;
    QMenu *m_pRightClickMenu = nullptr;
    QAction *m_pEmptyKeyAction = nullptr;
    int m_onboardSelectKeyDec = -1;
    QString m_strOnboardSelectKeyCharacter;
    std::unique_ptr<keyFunctionInfo> m_onboardKeyFunctionInfo;
    // The serial number of a device in a firmware upgrade, handed back to it.
    firmwareHandBack *m_pFirmwareHandBack = nullptr;
    qint64 m_constructionNs = -1;
    qint64 m_firstDeviceListNs = -1;
    int m_firstDeviceListCount = 0;

    // ---- the on-board editor ----
    QString currentModelName() const;
    const QByteArray &currentOnboardLayerFile() const;
    const QByteArray &otherOnboardLayerFile() const;
    // A toast only while prompts are on.
    void showOnboardNotice(const QString &text);
    // Appends a remap binding (kind 0, repeat and mode 1) of the current profile.
    bool addOnboardBinding(const QByteArray &file, int keyCode, const char *keyChar, int value);
    // `config` index with the model's default bindings in one layer file, in one save.
    bool addOnboardLayerDefaults(const QByteArray &file, int index);
    // A new on-board profile in the list and both layers; false (nothing
    // left behind) when a file could not be written.
    bool createOnboardProfile();
    // loadOnboardLayout without its toast: false when the layer could not be saved.
    bool applyOnboardLayout(int layout);
    // Empties the current layer of the current on-board profile (its Fn or
    // fixed keys only); keepFn1 copies the other layer's FN1 keys into it,
    // otherwise the other layer loses them. False when a file was not saved
    // (the cleaned layer first: when it fails, nothing changed).
    bool cleanOnboardLayer(bool keepFn1);
    // The three on-board files usable: made on first use, and a set-up that
    // did not finish (no profile listed, a layer without a listed profile,
    // a file missing) completed. False, with the toast's text, when a file
    // could not be written; the next opening tries again.
    bool prepareOnboardFiles(QString *problem);
    // The KBD05's fixed FN1 and Esc bindings, for the keys without an item.
    void addFixedOnboardBindingsIfMissing(const QByteArray &file);
    QList<int> onboardIndexesInUse() const;
    // The lowest index from 1 that none of the three files uses.
    int lowestFreeOnboardIndex() const;
    // "NewConfig<index>", or with a suffix when that name is taken.
    QString freeOnboardProfileName(int index) const;
    bool onboardListHasName(const QString &name) const;
    void giveKeyPagesProfileIndex(int index);
    void fillOnboardProfileCombo();
    void addOnboardProfileToCombo(const QString &name, int index, bool makeCurrent);
    QStringList onboardFn1KeyCodes(const QByteArray &file) const;
    void showOnboardMenu(int flag, int menuType, int height, QWidget *button);
    void closeOnboardMenu();
    QPointer<ArrowWidget> m_pOnboardMenuArrow;

    // ---- the on-board download and factory reset ----
    // Starts an onboardDownload::job, its progress shown and the controls
    // that could disturb it disabled; false when it could not start.
    bool startOnboardJob(int job);
    void setOnboardControlsEnabled(bool on);
    void cancelOnboardJob(const QString &why);
    onboardDownload *m_pOnboardDownload = nullptr;
    // The running job's progress label and the keyboard it runs for.
    onboardJobProgress *m_pOnboardProgress = nullptr;
    // While a download or reset runs, the page keeps its keyboard: false,
    // with a toast when told, for another device.
    bool keepsOnboardJobDevice(const QString &hidPath, bool tell);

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
    // The file a profile is exported to: a folder asked for (from startFolder)
    // and the profile's name; an existing file only when it is a profile file
    // and the user agrees to replace it. Empty (with a notice where one is
    // due) when there is none.
    QString chooseExportTarget(const QString &startFolder, const QString &profileName);
    // The profile's bound mouse buttons: m_listBindKeyDec, the button page's
    // captions and, given, each button's function.
    void readMouseButtonAssignments(QMap<int, keyFunctionInfo> *functions = nullptr);
    // The key-function pages read their shown function from their profile.
    void loadKeyFunctionPages();
    // A scroll (1) or logo (2) link switched: the engine, the page and, once
    // the mouse is loaded, the zone's own setting.
    void applyMouseZoneLink(int zone, int status);
    static int mouseRingButtonOfEffect(int ledType);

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
