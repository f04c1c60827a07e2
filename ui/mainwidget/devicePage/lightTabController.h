#pragma once

#include "core/commonTypes.h"
#include "ui/mainwidget/devicePage/devicePageState.h"
#include "ui/mainwidget/devicePage/shownDeviceViews.h"
#include "device/hidReportData.h"
#include "model/deviceResult.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace Ui {
class lightArea;
}

class deviceModel;

class ColorWheelTool;
class CustomButton;
class QButtonGroup;
class DCustomLightListItem;
class DTipInfoDia;
class keyboardButCustom;
class lightDealMain;
class mouseLightDealMain;
class QColor;
class QLayout;
class QTimer;
class QWidget;

// lightTabController: the device page's light tab. It owns the effect
// buttons of the keyboard, its side strip and the mouse's zones, the
// lighting panel and its OK and cancel, the light-mode (0x07), custom colour
// (0x09) and synchronise (0x17) reports, the custom light sets of a profile
// and their rows, the light switch and the synchronise box, and the prompt
// that asks to save a light effect left unsaved. Made and owned by the
// device page; it works on the light area's form and on the lighting
// engines it is given, on the device model and views the page hands it;
// what the page's frame should show it asks by its signals. GUI thread only.
class lightTabController : public QObject
{
    Q_OBJECT
public:
    // The keyboard and mouse lighting engines are the page's; they outlive the controller.
    // The page is the parent of the save prompt.
    lightTabController(QWidget *page, Ui::lightArea *form, lightDealMain *keyboardEngine,
                       mouseLightDealMain *mouseEngine);
    // The device the controller works on: the page's shown model.
    void setModel(deviceModel *model) { m_model = model; }
    // The shown device's entry and views, as the page hands them to every area.
    void setShownViews(const shownDeviceViews &views) { m_views = views; }
    // The page's tab and selection, as the page hands them to the areas.
    void setPageState(const devicePageState &state) { m_pageState = state; }
    // The synchronise box shows a tick (by a click or as the areas ask).
    void setSynchronizeBoxChecked(bool checked) { m_synchronizeBoxChecked = checked; }

    // ---- the light tab as the rest of the page sees it --------------------------
    ColorWheelTool *colorWheelTool() const { return m_pColorWheelTool; }
    // The window the save prompt dims and centres on.
    void setMainWidget(QWidget *mainWindow) { m_pMainWidget = mainWindow; }
    bool isLightChanged() const { return m_isLightChanged; }
    void clearLightChangedFlag() { m_isLightChanged = false; }
    // A light effect was chosen and not saved (as the light tab's buttons mark it).
    void markLightChanged() { m_isLightChanged = true; }
    int execSaveLightTipDialog();
    // The panel's setting saved into the shown device's profile and sent, as
    // its OK does; a failure is told on the page (the change stays pending)
    // and returned, naming the device.
    deviceResult saveLightSettings();
    // The light tab of a keyboard is shown (its keys show the effect).
    bool isLightPageShow() const { return m_isLightPageShow; }
    void setLightPageShow(bool shown);
    // The synchronise box's state (1: the program drives the lights).
    int synchronizeStatus() const { return m_synchronizeStatus; }
    void setSynchronizeStatus(int status) { m_synchronizeStatus = status; }
    // The profile's light switch and synchronise state, read and shown.
    void showStoredLightSwitches();
    // Whether the last light report of a panel OK could be queued.
    void setLastLightReportQueued(bool queued) { m_lastLightReportQueued = queued; }
    void setLightSwitchPicture();
    void stopDeviceLighting();

    // ---- the engines, all calls of the page in one place -------------------------
    void engineSetShowOnScreen(deviceKind kind, bool on);
    void engineSetLightSynchronize(deviceKind kind, bool on);
    void engineStopAll(deviceKind kind);
    void engineSetHidInterface(deviceKind kind);

    // ---- reports ----------------------------------------------------------------------
    // Queues one report on the current device; false (and the log line
    // "USB serial port [<what>] Failed ...") when it could not be queued.
    // pauseBeforeMs: see MainHidInterFace::hidWriteDataAfterPause.
    bool sendLightReport(const hidReportData &report, const char *what, int pauseBeforeMs = 0);
    // 0x07 with the keys' setting as the panel sends it (Static forces byte 16 to 0).
    void send0x07Cmd(colorInfoData colorData, int pauseBeforeMs = 0);
    // One 0x09 packet; false when it could not be queued.
    bool send0x09Cmd(int slot, int packet, const QList<int> &colours);

    // ---- effect buttons ---------------------------------------------------------------
    QList<CustomButton *> keyboardLightButtons() const;
    QList<CustomButton *> sideLightButtons() const;
    QList<CustomButton *> mouseLightButtons() const;
    void initKeyboardLightList();
    void initSideLightList();
    void initMouseScrollAndLogoLightList();
    void setKeyboardAndSideLightTypeList();
    void setKeyboardLightTypeList();
    void setSideLightTypeList();
    void setMouseLightTypeList();
    int selectKeyboardLightType() const { return m_selectKeyboardLightType; }
    int selectSideLightType() const { return m_selectSideLightType; }
    // The mouse ring's effect number to its button (-1: none).
    static int mouseRingButtonOfEffect(int ledType);
    // The selected effect buttons marked again and the panel's texts, in the
    // language now shown.
    void retranslate();
    // The light tab's colours and fonts of the theme: the tab rules and the
    // scroll bar rules the page uses, and its way of filling a background.
    void applyTheme(const QString &tabRules, const QString &scrollRules,
                    const std::function<void(QWidget *, const QString &, const QString &)> &background);
    void applyButtonTheme(const QColor &selected, const QColor &hover, const QColor &normalBg, const QColor &text,
                          const QColor &selectedText, const QString &font);

    // ---- the light tab ----------------------------------------------------------------
    void showLightPage();
    // Marks (or unmarks) every on-screen key as carrying a key function.
    void setAllKeysHaveCustom(bool on);
    // Keys above the picture, or the picture above the keys, for an effect.
    void updateKeyboardLayerOrder(int ledType);

    // ---- custom light sets --------------------------------------------------------------
    // The custom-light rows of the current profile, the current row selected
    // and its set painted on the keys and given to the engine.
    void buildCustomLightList();
    void clearCustomLightListItems();
    // The rows go with the device view they were made for.
    void deleteCustomLightRows();
    // Shows a set on the keys (blank with keepKeysBlank) and sends it to a slot.
    void sendCustomLightSet(const QString &strCustomLightIndex, int slot, bool keepKeysBlank);
    // Sends the colours painted on the keys to a keyboard slot: eight 0x09, a
    // 5 ms pause, then the keys' 0x07. The profile holds the keys' Custom
    // setting first; false (nothing sent) when it could not be saved.
    [[nodiscard]] bool applyCustomLightSet(int slot);
    QList<DCustomLightListItem *> customLightItems() const { return m_listCustomLightItem; }
    DCustomLightListItem *currentCustomLightItem() const { return m_pCurrentCustomLightItem; }

    // What the page answers for the other areas: the key selected in the
    // key function area; the mouse zone chosen and whether the mouse's
    // lights are shown off (the mouse area's).
    struct areaQueries
    {
        std::function<keyboardButCustom *()> selectedKey;
        std::function<int()> mouseZone;
        std::function<bool()> mouseLightsOff;
    };
    void setAreaQueries(const areaQueries &queries) { m_areas = queries; }
    // The effect button of this id in a group of the tab ("keyboardLed",
    // "sideLed", "scrollAndLogoLed") shown selected.
    void selectButton(const QString &group, int id) const;

signals:
    // The light tab is shown (tab 1).
    void tabShown(int tab);
    // The light tab of a keyboard is shown, or no longer.
    void lightPageShown(bool shown);
    // The page's frame: the light switch's picture shows the lights on or
    // off; the synchronise box is ticked or not (no click); the side panel
    // is shown or not, or opens on the light tab over the device's picture;
    // the tool row shows the light switch, the binding list this high.
    void lightSwitchShown(bool on);
    void synchronizeBoxCheckWanted(bool checked);
    void sidePanelShownWanted(bool shown);
    void sidePanelOnLightWanted();
    void lightSwitchToolWanted(int bindingListHeight);
    // A toast for the page to show.
    void noticeWanted(const QString &text);
    // A toast whose text is made again when the language changes while it shows.
    void noticeInLanguageWanted(const std::function<QString()> &makeText);
    // What the other areas do about it (the page wires them).
    void sigMouseLightStateChanged();
    void sigMouseDpiColorsWanted();

public slots:
    void onTipInfoDiaClose();
    void onCurIndexChanged_LedSelect(int selIndex);
    void onCurIndexChanged_Led(int selIndex);
    void onCurIndexChanged_SideLed(int selIndex);
    void onCurIndexChanged_ScrollAndLogoLed(int selIndex);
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
    void onSendLight0x17Cmd();
    void keyBoardLedType(int ledType);
    void keyBoardSideLedType(int ledType);
    void mouseScrollOrLogoLedType(int ledType);
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onCustomLightUsingStatus(bool isUsing);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    void onModifyCustomLightItemNameNotSaved();
    void onUpdateCustomLight();
    // Musical Rhythm has nothing to listen to (no sound server or output).
    void onMusicInputUnavailable();
    void onSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                      int sideSpeedMax, int sideBrightnessMax);
    void on_pushButton_LightOnOff_clicked();
    // Starts or stops the streaming as the synchronise box shows it, and
    // stores that state in the profile (a profile being applied); when the
    // profile cannot take it the user is told.
    void on_checkBox_LightSynchronize_clicked();
    // The user ticked or cleared the synchronise box: stored first, then
    // streamed; when the profile cannot take it, the box goes back to what
    // the profile holds, the streaming stays as it was and the user is told.
    void onLightSynchronizeClicked(bool on);

private:
    // Starts (on) or stops the program's streaming of the lights.
    void applyLightSynchronize(bool on);
    [[nodiscard]] bool storeSynchronizeStatus(bool on);
    // The current profile's SynchronizeStatus is already this state.
    bool profileHoldsSynchronizeStatus(bool on) const;
    void showSynchronizeNotSaved();
    // The Using box of a row goes back to the profile's state, and the user
    // is told.
    void showCustomLightUsingNotSaved(DCustomLightListItem *row);
    // Writes the keys' Custom light setting (the panel's, when it edits it;
    // else added when the profile lacks one).
    [[nodiscard]] bool storeCustomKeysSetting();
    // The light tab's button groups, kept by the page under their names.
    void makeButtonGroups();
    void connectColorWheel();
    // The light effect buttons scroll on their own above the custom-light
    // list, so that the list keeps room for a few rows in a small window.
    void setUpLightEffectColumn();
    void giveEngineKeyMatrix();
    // The toast of a light setting the profile file could not take.
    void showLightNotSaved();
    // Paints the chosen keys of the custom set with the panel's colour; with
    // none chosen when the user picked the colour, says to choose keys first.
    void paintSelectedKeys(const colorInfoData &c, bool colourPicked);
    // Every key of the matrix black with the given alpha.
    void blankAllKeys(int alpha);
    // Paints a set's stored keys; items outside the matrix are skipped.
    void paintCustomLightSet(const QString &setIndex, int alpha);
    // The keys' setting for the closing 0x07 of a custom transfer: the
    // panel's when it edits the keys, else the stored Custom item.
    colorInfoData customKeysSetting() const;
    DCustomLightListItem *customRowOf(QObject *sender) const;
    QButtonGroup *buttonGroup(const QString &name) const;
    deviceKind deviceType() const;

    deviceModel *m_model = nullptr;
    shownDeviceViews m_views;
    Ui::lightArea *ui;
    lightDealMain *m_keyboardEngine = nullptr;
    mouseLightDealMain *m_mouseEngine = nullptr;
    bool m_isLightPageShow = false;
    bool m_isLightOn = true;
    bool m_isLightChanged = false;
    DTipInfoDia *m_pTipInfoDia = nullptr;
    QWidget *m_pMaskWidget = nullptr;
    QWidget *m_pMainWidget = nullptr;
    QLayout *m_pCustomLightListLayout = nullptr;
    DCustomLightListItem *m_pCurrentCustomLightItem = nullptr;
    QList<DCustomLightListItem *> m_listCustomLightItem;
    QTimer *m_pLight0x17Timer = nullptr;
    int m_selectKeyboardLightType = -1;
    int m_selectSideLightType = -1;
    int m_selectMouseLightType = -1;
    int m_synchronizeStatus = 0;
    ColorWheelTool *m_pColorWheelTool = nullptr;
    // Whether the last light report of a panel OK could be queued: the
    // success toast is shown only then.
    bool m_lastLightReportQueued = true;
    // A panel OK the page refused (Custom without a set): no success toast.
    bool m_lastLightRefused = false;
    // The painted keys of a custom light OK could not be saved: nothing was
    // sent, and the OK's toast says so.
    bool m_lastLightNotSaved = false;
    // What the shown device's model answered to the panel's last save.
    deviceResult m_lastLightSave;
    areaQueries m_areas;
    devicePageState m_pageState;
    bool m_synchronizeBoxChecked = false;
};
