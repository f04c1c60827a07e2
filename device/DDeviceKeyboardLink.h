#pragma once

#include "commonTypes.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class DDeviceHidCmdSend;
class MainHidInterFace;
class keyboardButCustom;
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
// closing the window, macro playback). Everything runs on the GUI thread.
//
// Each key that is held remembers what its press performed, and its release
// undoes exactly that, whatever the profile says by then.
class DDeviceKeyboardLink : public QObject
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
    int onboardMode() const { return m_onboardMode; }
    void setKeyLightMode(int mode) { m_keyLightMode = mode; }
    void setKeyboardLightMode(int mode) { setKeyLightMode(mode); }
    void setKeyboardLedType(int mode) { setKeyLightMode(mode); }
    void setLightDealMain(lightDealMain *engine);
    void setKeyButtonMap(QMap<int, keyboardButCustom *> map);
    void setMouseLightDealMain(mouseLightDealMain *engine);
    void setMouseAroundLightMode(int mode) { m_mouseAroundLightMode = mode; }
    void setMouseScrollLightMode(int mode) { m_mouseScrollLightMode = mode; }
    void setMouseLogoLightMode(int mode) { m_mouseLogoLightMode = mode; }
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
    bool isLightReactionEnabled() const { return m_lightReactionEnabled; }
    lightModeListInfo getKeyboardLightModeList() const { return m_keyboardLightModes; }
    lightModeListInfo getSideLightModeList() const { return m_sideLightModes; }
    lightModeListInfo getMouseAroundLightModeList() const { return m_mouseAroundLightModes; }
    lightModeListInfo getMouseScrollLightModeList() const { return m_mouseScrollLightModes; }
    lightModeListInfo getMouseLogoLightModeList() const { return m_mouseLogoLightModes; }
    hidStructInfo hidInfo() const { return m_hidInfo; }
    int currentProfileIndex() const { return m_currentProfileIndex; }
    int keyLightMode() const { return m_keyLightMode; }
    QByteArray profilePath() const { return m_profilePath; }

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
    int heldKeyCount() const { return m_heldActions.size(); }
    // Playback threads whose run has not ended, those asked to stop included.
    int runningMacroCount() const;
    // Macro threads not yet freed (running, or stopped and still ending).
    int macroThreadCount() const { return m_allMacroThreads.size(); }
    bool isMouseEmulationActive() const { return m_mouseEmulationActive; }
    bool isWinKeyOptionsActive() const { return m_winKeyOptionsActive; }

    // ---- input reports --------------------------------------------------------
    // Parses one 64-byte report (keyboard or mouse by the device kind) and
    // answers it; data stays the caller's.
    void parseKeyboardReport(const unsigned char *data);
    void parseMouseReport(const unsigned char *data);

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
    // A write of the device's worker failed (relayed from the worker, after
    // the log line): a download waiting on the device fails with it.
    void sigHidWriteErrorInfo(QString errorInfo);
    void sigCloseWindowForThis();
    // The serial number or the light-mode lists arrived (or the serial was
    // refused): isDeviceInfoReady may have changed.
    void sigReadinessChanged();

public slots:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    void onHidDataArrived(const QByteArray &data, int length, int threadIndex);
    void onHidSNDataArrived(void *handle, const QByteArray &data, QString strHidName);
    void onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);
    void onClearnSixkeySendBuf();
    void onThreadFinished();

private slots:
    // Quitting releases every held key and gives the worker time to write it.
    void onAboutToQuit();

private:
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
    struct readBinding
    {
        int operateType = -1;
        int repeatNum = 0;
        int mode = 0;
        QByteArray value;
    };

    static int heldKeyId(int kind, int code, int bitValue);
    readBinding lookUpBinding(int code);
    heldAction performPress(const readBinding &b, int kind, int code, bool mouseButton);
    void performRelease(const heldAction &a, int code, bool mouseButton);
    void runKeyActionForBit(int command, int kind, int code, int bitValue, int pressed);
    void keyReaction(int code, int pressed);
    void handleLightModeReply(const unsigned char *data);
    void updateReadiness();
    void sendSixKey();
    void sendMultimedia();
    void sendMouse();
    void applyWinKeyFilter(uchar *keys);
    static void removeUsage(uchar *keys, int usage);
    void rebuildMultimediaBuf();
    void rebuildMouseSendBuf();
    void changeButtonHold(int bits, int delta);
    void stopAllMacros();
    // Asks every playback thread to stop and waits until each has ended.
    void waitForMacroThreads();
    void forgetMacroThread(playMacroThread *thread);
    void logLine(const QString &text) const;
    bool isKeyboard() const { return m_hidInfo.type == 0; }

    int m_threadIndex = 0;
    MainHidInterFace *m_mainHidInterFace = nullptr;
    hidStructInfo m_hidInfo;
    DDeviceHidCmdSend *m_hidCmdSend = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    QByteArray m_profilePath;
    int m_currentProfileIndex = 1;
    bool m_lightReactionEnabled = false;
    QString m_hidSN;
    bool m_winKeyOptionsActive = false;
    QList<int> m_modifierUsages;
    bool m_deviceInfoReady = false;
    bool m_keyListsReceived = false;
    QList<int> m_mouseButtonBits;
    int m_temporaryNum = 0;
    QMutex m_sixKeyMutex;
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
    int m_keyLightMode = -1;
    QPointer<lightDealMain> m_lightDealMain;
    QMap<int, QPointer<keyboardButCustom>> m_keyButtonMap;
    QPointer<mouseLightDealMain> m_mouseLightDealMain;
    int m_mouseAroundLightMode = 2;
    int m_mouseScrollLightMode = 2;
    int m_mouseLogoLightMode = 2;
    int m_onboardMode = 0;
    QString m_presetSN;
    // The last text key's Ctrl+V went with its press (the paste inserts the text).
    bool m_textPasteHeld = false;
    // Held keys by heldKeyId: what their press performed.
    QHash<int, heldAction> m_heldActions;
};
