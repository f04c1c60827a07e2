#pragma once

#include "core/commonTypes.h"
#include "ui/mainwidget/devicePage/shownDeviceViews.h"
#include "model/mouseButtonSend.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class deviceModel;
struct deviceResult;

class ackedReportSequence;
class DDeviceKeyboardLink;
class QWidget;
class DMousePerformanceView;
class DmouseConfigView;
class mouseLightButtonCustom;
class mouseLightDealMain;
class xmlBatchScope;
class ColorWheelTool;
struct mouseButtonJobSteps;

// The mouse's settings on the device page: the DPI levels and the sniper
// level (0x41), the polling rate (0x46), the zone lights and their scroll and
// logo links (0x42), a whole mouse profile applied or reset (0x14), and the
// button download (0x47) that sends a saved key function to the mouse at once.
// It owns the DPI and performance views of the page's tool tabs; the model
// shown (setModel()) and the mouse's own views (setShownViews()) are handed
// to it by the page, and what the page shows of it goes out as signals the
// page wires. Made and owned by the device page; everything runs on the GUI
// thread and nothing here waits for the mouse.
class mouseController : public QObject
{
    Q_OBJECT
public:
    // page: the parent of the controller and of its questions; shown: the
    // model shown now (setModel() hands the later ones); engine: the mouse
    // lighting engine, which paints the shown mouse; performanceTab and
    // dpiTab: the tool tabs its polling-rate and DPI views are placed in.
    mouseController(QWidget *page, deviceModel *shown, mouseLightDealMain *engine, QWidget *performanceTab,
                    QWidget *dpiTab);
    // The device the controller works on: the page's shown model.
    void setModel(deviceModel *model) { m_model = model; }
    // The shown device's entry and views, as the page hands them to every area.
    void setShownViews(const shownDeviceViews &views) { m_views = views; }

    // The light panel's mouse signals, connected once the panel exists.
    void connectLightPanel(ColorWheelTool *panel);
    // A device link's mouse signals (DPI key, sniper key, 0x47 acknowledgements).
    void connectLink(DDeviceKeyboardLink *link);

    // ---- DPI, rate and zone lights --------------------------------------------
    DmouseConfigView *mouseConfigView() const { return m_pMouseConfigView; }
    DMousePerformanceView *mousePerformanceView() const { return m_pMousePerformanceView; }
    // DPI value to device code, 200..5000 in steps of 100; built once.
    void buildDpiCodeTable();
    QMap<int, int> dpiCodeTable() const { return m_dpiCodeTable; }
    // 0x42 for a zone with the panel's setting, or with the given one; the
    // scroll wheel's and the logo's carry whether they follow the ring. False
    // when it could not be queued (no mouse open, no such zone).
    bool setMouseLightConfig(int ligetType);
    bool setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData);
    // The current mouse profile's usable DPI levels and the level in use;
    // false when no mouse profile is shown.
    bool readCurrentMouseDpi(QList<dpiItemInfo> *levels, int *level, QString *note) const;
    // The mouse engine shows the DPI colours of the current profile.
    void refreshMouseDpiColors();
    bool isScrollLinked() const { return m_isScrollLink; }
    bool isLogoLinked() const { return m_isLogoLink; }
    bool isSniperKeyActive() const { return m_isSniperKeyActive; }
    int selectedMouseLightZone() const { return m_selectMouseLightZone; }
    // The mouse's LEDs are shown dark (its lights are switched off).
    bool mouseLightsShownOff() const { return m_mouseLightsShownOff; }
    // Set while a mouse is being loaded (false) and once it is (true): a
    // link switched before then is not sent again.
    void setMouseLinkStatusLoaded(bool loaded) { m_isMouseLinkStatusLoaded = loaded; }
    // The mouse's lights on or off as its light tab shows them: the panel
    // stays in place but cannot be used while they are off, and the
    // on-screen mouse shows its LEDs dark instead of animating.
    void showMouseLightState();
    // After a mouse light setting the profile refused: the zone being edited
    // shows its stored effect and setting again, on the page and on the
    // on-screen mouse; the mouse was sent nothing of the change.
    void restoreStoredMouseLight();

    // ---- profiles -------------------------------------------------------------
    // Applies profile n to the shown mouse: its settings, then its buttons.
    void applyMouseProfile(int profileIndex);
    // The profile's bound mouse buttons: the page's bound key codes, the
    // button page's captions and, given, each button's function.
    void readMouseButtonAssignments(QMap<int, keyFunctionInfo> *functions = nullptr);
    // The profile's bindings changed elsewhere: the captions and key pages
    // read again, and the mouse gets every button whose binding changed.
    void reloadMouseButtons();
    // The mouse button chosen on the mouse view (its key code) and its caption.
    int selectMouseButFunction() const { return m_selectMouseButFunction; }
    QString selectMouseButCaption() const { return m_strSelectMouseButFunction; }
    void setSelectedMouseButton(int function, const QString &caption);

    // ---- the button download (0x47) -------------------------------------------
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
    // The mouse's profile reset is sending the buttons and its 0x14.
    bool isMouseResetRunning() const;
    // A profile switch is sending the profile's buttons (0x47) to the mouse.
    bool isMouseProfileButtonsRunning() const;
    // The sequence of the page's last button job (null before the first).
    ackedReportSequence *mouseButtonSequence() const;
    // Ends a running button download (nothing more is sent).
    void cancelMouseButtonDownload(const QString &why);
    // The device of a link goes: its button download ends.
    void cancelDownloadsOf(DDeviceKeyboardLink *link, const QString &why);

signals:
    // A toast for the page to show: at once, or after those queued before it.
    void noticeWanted(const QString &text);
    void noticeWantedAfterOthers(const QString &text);
    void sigMouseButtonsReset();
    // The switch's writes, held by the batch, are saved with the profile index.
    void sigProfileSwitchToCommit(xmlBatchScope *batch, int profileIndex);
    // What the other areas do about it (the page wires them).
    void sigLightReportQueued(bool queued);
    void sigRingEffectsCleared();
    void sigScrollAndLogoEffectsCleared();
    // The light tab's effect button of the ring's, or the scroll wheel and
    // logo's, effect shown selected.
    void sigRingEffectShown(int button);
    void sigScrollAndLogoEffectShown(int button);
    void sigLightChangesSaved();
    void sigSynchronizeStatusRead(int status);
    void sigLightSynchronizeShown();
    void sigKeyFunctionPagesToLoad();
    // What the page shows of it (the page wires them): the light tab's
    // effects of the ring (true) or of the scroll wheel and logo; the side
    // panel; a tool tab (3 the polling rate's, 4 the DPI's); the profile's name
    // in the header; the synchronisation box checked or not.
    void sigZoneEffectsShown(bool ring);
    void sigSidePanelShown(bool shown);
    void sigToolTabShown(int id);
    void sigProfileCaptionShown(const QString &name);
    void sigLightSynchronizeChecked(bool checked);
    // The key-function pages work on this profile.
    void sigKeyPagesProfileIndex(int profileIndex);

public slots:
    void onMouseTriggeredDPIkey();
    void onMouseActivatesSniperKey(bool set);
    void onMouseDpiInfoSet();
    void onResetoreMouseCurrentProfile();
    void onCurIndexChanged_MouseRateNumIndex(int selIndex);
    void onSelectMouseAroundLightType(int ledType);
    void onSelectMouseScrollLightType(int ledType);
    void onSelectMouseLogoLightType(int ledType);
    void onSendSetMouseColorData(int area);
    void onScrollLinkStatus(int status);
    void onLogoLinkStatus(int status);
    void onSelectMouseLightType(int zone);
    // The zone page made new LED dots: the engine paints those.
    void onMouseLightButtonsReplaced(QList<mouseLightButtonCustom *> dots);

private slots:
    void onMouseButtonDownloadFinished(int job, int result, const QString &reason, const deviceResult &outcome);

private:
    // What the mouse's button sender is sending: one saved button, every
    // button of a profile just applied, or those followed by a profile reset's 0x14.
    using mouseButtonJob = mouseButtonSend::job;

    bool isMouseShown() const;
    // The signal comes from the shown device's link (or from no link).
    bool isFromShownDevice() const;
    bool isCurrentOpen() const;
    bool startMouseButtonJob(mouseButtonJob job, const mouseButtonJobSteps &steps);
    // The toast of a button download started (or why not); true when it started.
    bool tellMouseButtonSent(const deviceResult &started);
    // The page tells how the shown mouse's button job just started ends.
    void followMouseButtonJob();
    // The 0x47 steps of every button of the current profile but the one in
    // `exceptSlot` (-1: none), from the functions last applied.
    mouseButtonJobSteps mouseProfileButtonSteps(int exceptSlot = -1);
    // The steps of the named buttons (caption indexes 0..5) of the current profile.
    mouseButtonJobSteps mouseButtonStepsOf(const QList<int> &buttons);
    // Sends the mouse the buttons of the current profile whose bindings
    // differ from `before` (each acknowledged, as a profile's buttons).
    void sendChangedMouseButtons(const QMap<int, keyFunctionInfo> &before);
    // Applies profile n but its buttons: false when there is no profile file.
    bool applyMouseProfileSettings(int profileIndex);
    // Brings the stored zone lights of a mouse profile into the values the
    // zones take, in the file (saved at once): true when it changed any,
    // `saved` then false when the file refused the change.
    bool correctMouseLightValues(int profileIndex, bool *saved);
    // After a mouse profile reset: the mouse's own tabs stay, the default
    // captions show and the selected button's (now default) function is shown.
    void showMouseButtonsAfterReset();
    // A light setting to the mouse engine's zone (0 ring, 1 scroll, 2 logo).
    void giveMouseEngineZone(int zone, const colorInfoData &setting);
    // The profile's scroll and logo links, to the controller and the engine.
    void readMouseZoneLinks(const char *path, const char *key);
    // A scroll (1) or logo (2) link switched: the engine, the page and, once
    // the mouse is loaded, the zone's own setting.
    void applyMouseZoneLink(int zone, int status);

    // The page: the reset question is asked over it.
    QWidget *m_page;
    deviceModel *m_model = nullptr;
    shownDeviceViews m_views;
    mouseLightDealMain *m_engine = nullptr;
    // The light tab's panel, which edits the mouse's zones too.
    ColorWheelTool *m_lightPanel = nullptr;
    DmouseConfigView *m_pMouseConfigView = nullptr;
    DMousePerformanceView *m_pMousePerformanceView = nullptr;
    int m_selectMouseButFunction = 1;
    QString m_strSelectMouseButFunction;
    // The button functions of the profile last applied, by key code.
    QMap<int, keyFunctionInfo> m_mapMouseButtonFunction;
    QMap<int, int> m_dpiCodeTable;
    bool m_isScrollLink = false;
    bool m_isLogoLink = false;
    int m_selectMouseLightZone = 0;
    bool m_isSniperKeyActive = false;
    bool m_isMouseLinkStatusLoaded = false;
    bool m_mouseLightsShownOff = false;
    // The mouse whose button job the page started last, while it runs.
    QPointer<deviceModel> m_mouseButtonJobModel;
    QMetaObject::Connection m_mouseButtonJobEnd;
};
