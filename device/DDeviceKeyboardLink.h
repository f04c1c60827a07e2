#pragma once

#include "core/commonTypes.h"
#include "device/MainHidInterFace.h"
#include "device/keyBindingSnapshot.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class DDeviceHidCmdSend;
class lightDealMain;
class mouseLightDealMain;
class playMacroThread;
class xmlInterface;

// The light effects a device supports in one zone, as it answered them.
struct lightModeListInfo
{
    QList<int> lightTypeList;
    int speedMax = 0;
    int brightnessMax = 0;
};

// DDeviceKeyboardLink: one connected keyboard or mouse in the program. The
// device page creates one per device and gives it the device record, the
// profile file and the lighting engines. The link owns the device's HID
// worker and command sender, learns the serial number and the light-mode
// lists, and in the PC mode turns every input report into key events that it
// carries out with the key's function from the current profile: the results
// go back to the device as key, multimedia and mouse reports, or act on the
// computer (clipboard, program launch) or on the program (profile switch,
// closing the window, macro playback).
//
// Key, multimedia and mouse reports are answered on the worker's reader
// thread (the link is its input handler), from a snapshot of the current
// profile's key functions that the GUI thread replaces whole whenever the
// profile, the file or its content changes; the key state is kept under one
// lock. What needs the GUI thread (the clipboard and its Ctrl+V, closing the
// program's own window, macros, launches, signals, the light reactions) goes
// there queued, in the order of the key events. Everything else of the link
// (set-up, serial number, light-mode lists, macro steps) runs on the GUI
// thread.
//
// Each key that is held remembers what its press performed, and its release
// undoes exactly that, whatever the profile says by then.
class DDeviceKeyboardLink : public QObject, public hidInputHandler
{
    Q_OBJECT
public:
    DDeviceKeyboardLink(int threadIndex, QObject *parent = nullptr);
    ~DDeviceKeyboardLink() override;

    // ---- set-up by the device page ----------------------------------------
    void openHidDevice(hidStructInfo info);
    // Releases every held key, button and macro, then closes the worker.
    void closeHidDevice();
    void setProfileReader(xmlInterface *xml, const char *profilePath);
    // A change of profile stops every toggle and hold macro.
    void setCurrentProfileIndex(int index);
    void setOnboardMode(int mode);
    int onboardMode() const { return m_onboardMode.load(); }
    void setKeyLightMode(int mode) { m_keyLightMode.store(mode); }
    void setKeyboardLightMode(int mode) { setKeyLightMode(mode); }
    void setKeyboardLedType(int mode) { setKeyLightMode(mode); }
    void setLightDealMain(lightDealMain *engine);
    // Each key code's place in the lighting matrix (from the on-screen
    // keyboard's layout), for the key reactions; a key not in it makes none.
    void setKeyMatrixMap(const QMap<int, keyMatrixInfo> &map);
    void setMouseLightDealMain(mouseLightDealMain *engine);
    void setMouseAroundLightMode(int mode) { m_mouseAroundLightMode.store(mode); }
    void setMouseScrollLightMode(int mode) { m_mouseScrollLightMode.store(mode); }
    void setMouseLogoLightMode(int mode) { m_mouseLogoLightMode.store(mode); }
    void setMouseLedType(int mode) { setMouseAroundLightMode(mode); }
    void setMouseScrollLedType(int mode) { setMouseScrollLightMode(mode); }
    void setMouseLogoLedType(int mode) { setMouseLogoLightMode(mode); }
    void setPresetSN(QString sn) { m_presetSN = sn; }

    MainHidInterFace *getMainHidInterFace() const { return m_mainHidInterFace; }
    DDeviceHidCmdSend *getHidCmdSend() const { return m_hidCmdSend; }
    QString getHidSN() const { return m_hidSN; }
    // True once the serial number is known and the light-mode lists arrived.
    bool isDeviceInfoReady() const { return m_deviceInfoReady; }
    bool isLightListReceived() const { return isDeviceInfoReady(); }
    bool isLightModeListReady() const { return isDeviceInfoReady(); }
    bool isLightReactionEnabled() const { return m_lightReactionEnabled.load(); }
    lightModeListInfo getKeyboardLightModeList() const { return m_keyboardLightModes; }
    lightModeListInfo getSideLightModeList() const { return m_sideLightModes; }
    lightModeListInfo getMouseAroundLightModeList() const { return m_mouseAroundLightModes; }
    lightModeListInfo getMouseScrollLightModeList() const { return m_mouseScrollLightModes; }
    lightModeListInfo getMouseLogoLightModeList() const { return m_mouseLogoLightModes; }
    hidStructInfo hidInfo() const { return m_hidInfo; }
    int currentProfileIndex() const { return m_currentProfileIndex; }
    int keyLightMode() const { return m_keyLightMode.load(); }
    QByteArray profilePath() const { return m_profilePath; }
    // The key functions the key path uses now.
    std::shared_ptr<const keyBindingSnapshot> bindings() const;

    // ---- state, for the device page and tests -------------------------------
    // The key report the link sends: modifier byte, 0, six usages.
    QByteArray sixKeyBuffer() const;
    // Media, browser and tools bytes the link sends.
    QByteArray multimediaBuffer() const;
    // Button byte and wheel byte the link sends or imposes on the mouse.
    QByteArray mouseSendBuffer() const;
    // Bits of the keyboard's media, browser and tools bytes (kind 1..3) and
    // of the mouse's button byte (kind 0) whose function the program performs.
    int temporaryMask(int kind) const;
    int heldKeyCount() const;
    // Playback threads whose run has not ended, those asked to stop included.
    int runningMacroCount() const;
    // Macro threads not yet freed (running, or stopped and still ending).
    int macroThreadCount() const { return m_allMacroThreads.size(); }
    bool isMouseEmulationActive() const;
    bool isWinKeyOptionsActive() const;

    // ---- input reports --------------------------------------------------------
    // Parses one 64-byte report (keyboard or mouse by the device kind) and
    // answers it; data stays the caller's. Key, multimedia and mouse reports
    // may come from any thread (the worker's reader hands them over through
    // handleInputReport); every other report on the GUI thread.
    void parseKeyboardReport(const unsigned char *data);
    void parseMouseReport(const unsigned char *data);
    // hidInputHandler: takes the key, multimedia and mouse reports (and the
    // handshake's reply and the 0x05 echo) on the reader thread.
    bool handleInputReport(const unsigned char *data, int length) override;

    // ---- the key-action executor ----------------------------------------------
    // One key event of a keyboard: command 0x04 with kind -1 (code = usage) or
    // 0x06 with kind 1, 2, 3 (code from the media, browser, tools tables).
    void runKeyAction(int command, int kind, int code, int pressed);
    // One button event of the mouse (code 1, 2, 4, 8, 16, 32).
    void runMouseKeyAction(int code, int pressed);

    void putSixKey(int usage, int pressed);
    void playMacro(int mode, int count, int macroNumber, int code, int pressed);
    void sendKeyCombination(QString value, int pressed);
    void sendMultimediaKey(int function, int pressed);
    void sendMouseKey(int function, int pressed);
    void emulateMouseKey(int function, int pressed);
    // Holds or releases the button or wheel step a mouse function stands for.
    void holdMouseTarget(int function, int pressed);
    void sendText(QString text, int pressed);
    void pasteTextForKey(int id, const QString &text, bool sendNow, quint64 epoch);
    void changeProfileByKey(int index, int pressed);
    void launchApplication(QString path, int pressed);
    void runShortcut(int function, int pressed);

    // Releases every key, button and bit the link holds in its reports, stops
    // every macro and sends the emptied reports.
    void releaseAllHeldKeys();
    // True while the link holds any key, bit, button or macro.
    bool isAnythingHeld() const;

signals:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigMouseTriggeredDPIkey();
    void sigMouseActivatesSniperKey(bool set);
    void sigRuningOnboard0x19Cmd();
    void sigRuningOnboard0x18Cmd();
    void sigRuningMouse0x47Cmd();
    // The keyboard answered the factory reset (0x14): its memory is erased.
    void sigOnboardFactoryResetAcknowledged();
    // A write of the device's worker failed (relayed from the worker, after
    // the log line): a download waiting on the device fails with it.
    void sigHidWriteErrorInfo(QString errorInfo);
    void sigCloseWindowForThis();
    // The serial number or the light-mode lists arrived (or the serial was
    // refused): isDeviceInfoReady may have changed.
    void sigReadinessChanged();
    // The device went (its worker found it disconnected): the link has
    // closed it. Once per open.
    void sigDeviceDisconnected(QString hidPath);

public slots:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    // Releases what the link holds and closes the worker, then tells.
    void onHidDeviceDisconnected(QString hidPath);
    void onHidDataArrived(const QByteArray &data, int length, int threadIndex);
    void onHidSNDataArrived(void *handle, const QByteArray &data, QString strHidName);
    void onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);
    void onClearnSixkeySendBuf();
    void onThreadFinished();

private slots:
    // Quitting releases every held key and gives the worker time to write it.
    void onAboutToQuit();

private:
    // What one report's key events leave to the GUI thread, in order, and
    // whether the report's answer waits for them (it then follows them).
    struct ownerWork
    {
        std::vector<std::function<void()>> steps;
        bool answerFollows = false;
    };
    // What the press of one key performed, so that its release undoes it.
    struct heldAction
    {
        int operateType = -1;
        int number = 0;       // remap usage, function number, macro mode
        int modifiers = 0;    // combination
        int usage = 0;        // combination
        int count = 0;        // macro
        int macroNumber = 0;  // macro
        int bitValue = 0;     // the input bit the program took over (0x06 and mouse)
        int kind = -1;
    };
    static int heldKeyId(int kind, int code, int bitValue);
    // ---- the key path; the *Locked functions need m_keyLock -------------------
    void parseKeyboardLocked(const unsigned char *data, const keyBindingSnapshot &profile, ownerWork *work);
    void parseMouseLocked(const unsigned char *data, const keyBindingSnapshot &profile, ownerWork *work);
    heldAction performPress(const keyBinding &b, const keyBindingSnapshot &profile, int id, int code,
                            bool mouseButton, ownerWork *work);
    void performRelease(const heldAction &a, int id, int code, bool mouseButton, ownerWork *work);
    void runKeyActionForBit(int command, int kind, int code, int bitValue, int pressed,
                            const keyBindingSnapshot &profile, ownerWork *work);
    void runMouseKeyActionLocked(int code, int pressed, const keyBindingSnapshot &profile, ownerWork *work);
    void putSixKeyLocked(int usage, int pressed);
    void sendKeyCombinationLocked(const QByteArray &value, int pressed);
    void sendMultimediaKeyLocked(int function, int pressed);
    void emulateMouseKeyLocked(int function, int pressed, ownerWork *work);
    void runShortcutLocked(int function, int pressed);
    void holdMouseTargetLocked(int function, int pressed);
    // The report goes now, or, when a change of the GUI thread comes first
    // in this report, as a step after it.
    void sendOrFollow(ownerWork *work, void (DDeviceKeyboardLink::*send)());
    void sendSixKey();
    void sendAnsweringKeyReport(const keyBindingSnapshot &profile);
    void sendMultimedia();
    void sendMouse();
    void applyWinKeyFilter(uchar *keys, const keyBindingSnapshot &profile) const;
    static void removeUsage(uchar *keys, int usage);
    void rebuildMultimediaBuf();
    void rebuildMouseSendBuf();
    void changeButtonHold(int bits, int delta);
    // Clears every key, bit and button held in the reports and sends the
    // emptied reports; true when the sniper key was held.
    bool releaseAllLocked();
    // Runs the work now on the GUI thread, or posts it there.
    void finishWork(ownerWork work);
    // A step of the GUI thread that changes the key state: dropped when all
    // keys were released since its key event (a close, the on-board mode).
    std::function<void()> keyStateStep(std::function<void()> change);
    // True while no release of everything came after the given count.
    bool sameEpoch(quint64 epoch) const;
    // ---- GUI thread ------------------------------------------------------------
    void keyReaction(int code, int pressed);
    void mouseLighting(int code, int pressed);
    void reactToKey(int code, int pressed, ownerWork *work);
    void reactToMouseButton(int code, int pressed, ownerWork *work);
    void startMacro(int mode, int count, int macroNumber, int code, int pressed, const QByteArray &path,
                    int profileIndex);
    void handleLightModeReply(const unsigned char *data);
    void updateReadiness();
    // Builds the snapshot of the current profile and swaps it in.
    void rebuildBindings();
    void onProfileFileSaved(const QByteArray &path);
    void stopAllMacros();
    // Asks every playback thread to stop and waits until each has ended.
    void waitForMacroThreads();
    void forgetMacroThread(playMacroThread *thread);
    bool isKeyboard() const { return m_deviceKind.load() == deviceKind::keyboard; }
    bool onOwnerThread() const;

    int m_threadIndex = 0;
    MainHidInterFace *m_mainHidInterFace = nullptr;
    hidStructInfo m_hidInfo;
    DDeviceHidCmdSend *m_hidCmdSend = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    QMetaObject::Connection m_fileSavedConnection;
    QByteArray m_profilePath;
    int m_currentProfileIndex = 1;
    std::atomic<bool> m_lightReactionEnabled{false};
    std::atomic<deviceKind> m_deviceKind{deviceKind::keyboard};
    QString m_hidSN;
    // The key functions in use: swapped whole (std::atomic_load/store).
    std::shared_ptr<const keyBindingSnapshot> m_bindings;
    // The store, path and profile the next snapshot is read from, and one
    // reading at a time (a save on another thread may start one).
    mutable std::mutex m_sourceLock;
    std::mutex m_rebuildLock;
    xmlInterface *m_sourceXml = nullptr;   // under m_sourceLock
    QByteArray m_sourcePath;               // under m_sourceLock
    int m_sourceIndex = 1;                 // under m_sourceLock
    // Guards the key state below (from m_winKeyOptionsActive on), changed by
    // the reader thread and by the GUI thread (macro steps, releases).
    mutable std::mutex m_keyLock;
    bool m_acceptKeys = true;              // false from a close until the next open
    quint64 m_releaseEpoch = 0;            // counts releases of everything
    bool m_winKeyOptionsActive = false;
    QList<int> m_modifierUsages;
    bool m_deviceInfoReady = false;
    bool m_keyListsReceived = false;
    QList<int> m_mouseButtonBits;
    int m_temporaryNum = 0;
    uchar m_lastKeyState[8] = {};
    uchar m_sixKeyBuf[8] = {};
    int m_sixKeyCount = 2;
    int m_modifierHeld[8] = {};
    uchar m_multimediaBuf[3] = {};
    int m_multimediaHeld[3][8] = {};
    int m_mediaTemporaryNum = 0;
    uchar m_lastMediaByte = 0;
    QList<int> m_mediaBits;
    QList<int> m_mediaCodes;
    int m_browserTemporaryNum = 0;
    uchar m_lastBrowserByte = 0;
    QList<int> m_browserBits;
    QList<int> m_browserCodes;
    int m_toolsTemporaryNum = 0;
    uchar m_lastToolsByte = 0;
    QList<int> m_toolsBits;
    QList<int> m_toolsCodes;
    QMap<int, playMacroThread *> m_macroThreads;
    QSet<playMacroThread *> m_allMacroThreads;
    uchar m_mouseSendBuf[2] = {};
    int m_mouseButtonHeld[8] = {};
    int m_mouseWheelHeld = 0;
    int m_sniperHeld = 0;
    bool m_mouseEmulationActive = false;
    lightModeListInfo m_keyboardLightModes;
    lightModeListInfo m_sideLightModes;
    lightModeListInfo m_mouseAroundLightModes;
    lightModeListInfo m_mouseScrollLightModes;
    lightModeListInfo m_mouseLogoLightModes;
    std::atomic<int> m_keyLightMode{-1};
    QPointer<lightDealMain> m_lightDealMain;
    std::atomic<bool> m_hasLightDealMain{false};
    QMap<int, keyMatrixInfo> m_keyMatrixMap;
    QPointer<mouseLightDealMain> m_mouseLightDealMain;
    std::atomic<bool> m_hasMouseLightDealMain{false};
    std::atomic<int> m_mouseAroundLightMode{2};
    std::atomic<int> m_mouseScrollLightMode{2};
    std::atomic<int> m_mouseLogoLightMode{2};
    std::atomic<int> m_onboardMode{0};
    QString m_presetSN;
    // Text keys (by heldKeyId) whose press held Ctrl+V: the paste inserts
    // their text (under m_keyLock).
    QSet<int> m_textPasteHeld;
    bool m_disconnectTold = false;
    // Held keys by heldKeyId: what their press performed (under m_keyLock).
    QHash<int, heldAction> m_heldActions;
    // Held close-window shortcuts whose press closed the program's own
    // window instead of pressing Alt+F4 (GUI thread).
    QSet<int> m_closedOwnWindow;
};
