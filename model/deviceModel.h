#pragma once

#include "core/commonTypes.h"
#include "device/hidReportData.h"
#include "device/MainHidInterFace.h"
#include "device/onboardDownload.h"
#include "model/deviceLightState.h"
#include "model/keyBindingSave.h"
#include "model/deviceResult.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class DDeviceKeyboardLink;
class MainHidInterFace;
class mouseButtonSend;
class mouseProfileSend;
class onboardDownloadJob;
class xmlInterface;

// deviceModel: one plugged device's state, shown on the device page or not:
// its record and link, its profile file and the XML store that reads it, the
// current profile and the keys bound in it; and what is done to the device
// from its own file (a profile switched by its own key or button). Made by
// the registry (deviceModels) beside the device's link and destroyed with
// it; the device page shows one model at a time. GUI thread only.
class deviceModel : public QObject
{
    Q_OBJECT
public:
    deviceModel(const hidStructInfo &info, DDeviceKeyboardLink *link, QObject *parent = nullptr);
    ~deviceModel() override;

    // ---- the device ------------------------------------------------------------
    hidStructInfo hidInfo() const { return m_info; }
    void setHidInfo(const hidStructInfo &info) { m_info = info; }
    deviceKind kind() const { return m_info.type; }
    QString hidPath() const;
    // The name the user knows the device by (its model's shown name).
    QString displayName() const;
    // The device's link; null for the page's "no device" and once the link went.
    DDeviceKeyboardLink *link() const;
    // The HID worker the device was loaded with; null until it is loaded, when
    // it could not be, and once it left.
    MainHidInterFace *hidInterface() const { return m_hid; }
    void setHidInterface(MainHidInterFace *hid) { m_hid = hid; }
    // The device left: its link and worker are no longer used from here.
    void forgetLink();

    // ---- its files ----------------------------------------------------------------
    xmlInterface *store() const { return m_store; }
    QByteArray macroFilePath() const { return m_macroFile; }
    void setFiles(xmlInterface *store, const QByteArray &macroFile);
    // <user configuration>/<model>/<serial>/zelvikProFile.xml; empty until known.
    QByteArray profileFilePath() const { return m_profilePath; }
    void setProfileFilePath(const QByteArray &path) { m_profilePath = path; }

    // ---- the current profile ------------------------------------------------------
    int currentProfileIndex() const { return m_profileIndex; }
    void setCurrentProfileIndex(int index) { m_profileIndex = index; }
    QString currentProfileName() const { return m_profileName; }
    void setCurrentProfileName(const QString &name) { m_profileName = name; }
    // No profile: its name and file path are forgotten.
    void clearProfile();

    // ---- the keys bound in the current profile (key codes as decimal text) ---------
    QStringList boundKeyCodes() const { return m_boundKeys; }
    void setBoundKeyCodes(const QStringList &codes) { m_boundKeys = codes; }
    void setKeyBound(int keyDec, bool bound);

    // ---- the light in use -------------------------------------------------------------
    const deviceLightState &light() const { return m_light; }
    int keyboardLedType() const { return m_light.keyboardLedType; }
    void setKeyboardLedType(int ledType) { m_light.keyboardLedType = ledType; }
    int sideLedType() const { return m_light.sideLedType; }
    void setSideLedType(int ledType) { m_light.sideLedType = ledType; }
    // Zone 0 ring, 1 scroll wheel, 2 logo; another zone is the ring's.
    int mouseZoneLedType(int zone) const;
    void setMouseZoneLedType(int zone, int ledType);
    int ledOpenOrClose() const { return m_light.ledOpenOrClose; }
    void setLedOpenOrClose(int state) { m_light.ledOpenOrClose = state; }

    // ---- on-board --------------------------------------------------------------------
    // 0 APP mode (the program drives the keyboard), 1 on-board mode (its own memory).
    int deviceWorkMode() const { return m_deviceWorkMode; }
    void setDeviceWorkMode(int mode) { m_deviceWorkMode = mode; }

    // The keyboard's on-board download: profile n of the two layer files for
    // the keys of its on-board view (in the view's order) written into the
    // keyboard's memory. Done: started, and onboardJob()'s sigFinished says
    // how it ended, naming the keyboard. Fails, nothing sent, while a job
    // runs, when the files do not give a download (the text says what is
    // wrong with them) or when it could not start. `steps`: the steps started.
    deviceResult startOnboardDownload(const QByteArray &defaultLayer, const QByteArray &fn1Layer, int profileIndex,
                                      const QList<onboardDownload::key> &keys, int *steps = nullptr);
    // The keyboard's factory reset of its on-board memory, as the download.
    deviceResult startOnboardFactoryReset(int *steps = nullptr);
    bool isOnboardJobRunning() const;
    // The keyboard's on-board jobs: made when first needed.
    onboardDownloadJob *onboardJob();

    // ---- shown or not ----------------------------------------------------------------
    bool isShown() const { return m_isShown; }
    // The page shows the device from now on (or no longer): what the model was
    // still sending of a profile stops, the page sends it the profile.
    void setShown(bool shown);

    // ---- operations ------------------------------------------------------------------
    // The device's file has profile n.
    bool hasProfile(int index) const;
    // The device takes profile n of its file: its link and the model take the
    // index and the file records it. Fails, changing nothing, when the file
    // has no such profile; fails when the file could not record the index (the
    // device has switched all the same).
    deviceResult switchProfile(int index);
    // Sends profile n of the device's file to the device from here: a mouse
    // gets the whole profile (settings, lights, then its buttons), a keyboard
    // its keys' and side light (custom colours and the music effect need the
    // page's engine: they come when it is shown). Fails when a report could
    // not be queued; a failure of the buttons' download later is told through
    // sigNotice.
    deviceResult sendProfile(int index);
    // ---- a new or reset profile ------------------------------------------------------
    // What profile n starts with in the device's file (profileDefaults): a
    // keyboard's light items and its custom light sets, a mouse's settings.
    [[nodiscard]] bool addDefaultKeyboardLights(int index);
    [[nodiscard]] bool addDefaultCustomLights(int index);
    [[nodiscard]] bool addDefaultMouseSettings(int index);
    // Profile n of the device's file goes back to its defaults, keeping its
    // name, in one save: when it fails the file keeps the profile as it was.
    deviceResult resetProfileFile(int index);
    // The device is told its profile was reset (0x14). Fails when the report
    // could not be queued.
    deviceResult sendProfileReset();
    // The current profile reset from here, the device shown or not: its file
    // (resetProfileFile), then what the device gets of it: a keyboard its
    // keys' and side light and the 0x14; a mouse its settings, its buttons
    // and the 0x14 after them (a failure there is told through sigNotice).
    // Fails naming the device when the file or a report failed.
    deviceResult resetProfile();

    // ---- a light ----------------------------------------------------------------------
    // A light setting of a zone (0 keys or ring, 1 side light or scroll wheel,
    // 2 logo) saved into profile n of the device's file as the zone's effect
    // in use, in one save (lightSave::write). Fails naming the device when the
    // file could not be written; the file then keeps what it held. Nothing is
    // sent, and the light in use (light()) is the caller's to set.
    deviceResult saveLight(int profileIndex, int zone, const colorInfoData &light);

    // ---- a key's function ---------------------------------------------------------------
    // A key's (or button's) binding saved into profile n of the device's file
    // (keyBindingSave::write). Fails naming the device when the file could
    // not be written; it then keeps the binding it had. Nothing is sent.
    deviceResult bindKey(int profileIndex, const keyBindingSave::binding &binding);

    // ---- a mouse's settings (its current profile) --------------------------------------
    // The polling rate (index 0..3: 125 to 1000 Hz) saved into the current
    // profile. Fails naming the mouse when the file could not be written (it
    // keeps the rate it had) or the index is no rate.
    deviceResult savePollingRate(int rateIndex);
    // The polling rate sent (0x46). Fails naming the mouse when the report
    // could not be queued.
    deviceResult sendPollingRate(int rateIndex);
    // The rate saved, then sent: nothing is sent that the file does not hold.
    deviceResult setPollingRate(int rateIndex);
    // The DPI levels and the level in use sent (0x41).
    deviceResult sendDpiTable(int level, const std::vector<hidReport::hidDpiLevel> &levels);
    // The level in use (1..6) saved into the current profile, when the file
    // holds another. Fails naming the mouse when the file could not be
    // written (it keeps the level it had). Nothing is sent.
    deviceResult saveDpiLevel(int level);
    // The current profile's DPI levels and the level in use as its file holds
    // them sent (0x41); the sniper level while the sniper key is held.
    deviceResult sendDpiLevels();
    // The level saved, then sent: the mouse gets the level the file holds.
    deviceResult setDpiLevel(int level);
    // The mouse's DPI button: the next selected level 1..5 after the one in
    // use becomes the one in use (setDpiLevel).
    deviceResult switchToNextDpiLevel();
    // The sniper key held (or let go): the mouse is sent the sniper level
    // (or the level in use again). Nothing is saved.
    deviceResult setSniperKeyHeld(bool held);
    bool isSniperKeyHeld() const { return m_sniperKeyHeld; }
    // The current profile's usable DPI levels and the level in use; false
    // when the device is no mouse or has no profile file.
    bool readDpiLevels(QList<dpiItemInfo> *levels, int *level, QString *note) const;
    // A zone's light sent (0x42): 0 ring, 1 scroll wheel, 2 logo, with
    // whether the zone follows the ring.
    deviceResult sendMouseZoneLight(int zone, const colorInfoData &light, bool followsRing);

    // ---- a mouse's buttons (0x47) ---------------------------------------------------------
    // One button's function sent to the mouse at once: its caption index 0..7
    // (Left Click, Dpi Loop, Forward_L, Backward_L, Right Click, Center Click,
    // Forward_R, Backward_R) and its binding as the file holds it (keyCode
    // "-1": none, the button's own function is sent); a macro's events are
    // read from the macro file, or given. Done: started, each report then
    // waits for the mouse's acknowledgement, and mouseButtons()'s sigFinished
    // tells how it ended. Fails, nothing sent, when the mouse is not open,
    // the index is no button, another button is still on its way or the
    // function cannot be encoded (the text says which; empty for a device
    // that is no mouse). The profile's buttons still on their way are sent
    // again with this one in its place.
    deviceResult sendMouseButton(int buttonIndex, const keyFunctionInfo &binding);
    deviceResult sendMouseButton(int buttonIndex, const keyFunctionInfo &binding, const QList<macroEventInfo> &macroEvents);
    // The mouse's button jobs (a button, a profile's buttons, a reset): made
    // when first needed.
    mouseButtonSend *mouseButtons();
    bool isSendingButtons() const;
    // A macro's events from the macro file, by its number.
    std::function<QList<macroEventInfo>(int)> macroEventsReader() const;

    // One report queued on the device's worker after a pause (ms); false (and
    // a log line naming `what`) when it could not be.
    [[nodiscard]] bool sendReport(const hidReportData &report, const char *what, int pauseBeforeMs = 0);
    // The binding of a key (by its code) in profile n of a file: keyCode "-1"
    // when it has none.
    std::unique_ptr<keyFunctionInfo> readBinding(const QByteArray &file, int profileIndex, int keyDec) const;

    // A mouse's buttons are still being sent from here.
    bool isSendingProfile() const;
    // The device left: what was still being sent to it ends (its profile, its
    // buttons, its on-board job, whoever started them), without a word of
    // failure from the profile sent (its leaving is told).
    void stopSendingProfile(const QString &why);

public slots:
    // The device's own key or button asked for profile n: the page does it for
    // the device it shows (sigProfileKeyPressed); any other device switches
    // and gets the profile here, and the user is told what failed.
    void onProfileKey(int index);
    // The mouse's own DPI button, or its sniper key held or let go: the page
    // does it for the mouse it shows; a mouse not shown does it here, and
    // the user is told what failed.
    void onDpiKey();
    void onSniperKey(bool held);

signals:
    // The shown device's own key or button asked for profile n.
    void sigProfileKeyPressed(int index);
    // Texts for the user, naming the device: at once, or after those queued before.
    void sigNotice(QString text);
    void sigNoticeAfterOthers(QString text);

private:
    // The profile file the device's link reads.
    QByteArray deviceFile() const;
    // The file the page loaded for the device, else the one its link reads.
    QByteArray profileFile() const;
    // False when a report could not be queued.
    bool sendLightsToKeyboard(int index);
    // The worker the model sends through: the one the device was loaded with,
    // else its link's.
    MainHidInterFace *worker() const;
    mouseProfileSend *mouseSend();
    // The user's text of a report that could not be queued to the device.
    deviceResult notSent(const QString &what) const;

    hidStructInfo m_info;
    QPointer<DDeviceKeyboardLink> m_link;
    MainHidInterFace *m_hid = nullptr;
    xmlInterface *m_store = nullptr;
    QByteArray m_macroFile;
    QByteArray m_profilePath;
    int m_profileIndex = 1;
    QString m_profileName;
    QStringList m_boundKeys;
    deviceLightState m_light;
    int m_deviceWorkMode = 0;
    bool m_isShown = false;
    bool m_sniperKeyHeld = false;
    // A mouse's profile sent from here; made when first needed.
    mouseProfileSend *m_mouseSend = nullptr;
    // A mouse's 0x47 jobs, whoever started them; made when first needed.
    mouseButtonSend *m_buttons = nullptr;
    // A keyboard's on-board jobs; made when first needed.
    onboardDownloadJob *m_onboardJob = nullptr;
};
