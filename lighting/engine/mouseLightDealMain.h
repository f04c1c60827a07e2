#pragma once

#include "lighting/engine/lightDealMain.h"      // keyLightStateData, lightWorkingData
#include "lighting/engine/lightPaintTarget.h"
#include "lighting/engine/lightStreamSink.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>

#include <cstdint>
#include <memory>

class QTimer;
class lightPaintWatch;

// The mouse's software lighting engine, the counterpart of the keyboard's
// lightDealMain. The device page creates one and keeps it for the life of the
// program. The mouse has 18 LED positions in three zones: position 5 is the
// logo, 7 the scroll wheel, every other one belongs to the ring. For each zone
// the engine turns the zone's light setting into a working copy, seeds the
// zone's effect and advances it at the zone's own speed; every 30 ms it
// paints the 18 output colours onto the on-screen LED dots and, while light
// synchronisation is on, streams them to the mouse (0x48, one report a frame).
// One precise 30 ms timer on the GUI thread beats for all of it: each beat
// runs the zone frames that fell due since the last, then paints and streams.
//
// Headless: the dots are optional paint targets in layout order; without any,
// the engine computes the one mouse's 18 positions (valid LEDs at 0..7).
// Every method and slot runs on the GUI thread. The keyboard link calls countMouseKeyPress and triggerKeyReaction,
// which tests may override.
class mouseLightDealMain : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPositions = 18;
    static constexpr int kLogoPosition = 5;
    static constexpr int kScrollPosition = 7;
    static constexpr int kScrollRecord = 18;
    static constexpr int kLogoRecord = 19;
    static constexpr int kDpiLevels = 5;

    enum zoneIndex { zoneAround = 0, zoneScroll = 1, zoneLogo = 2 };

    // The Breath colour list and the pause shared by a zone's Breath and Neon.
    struct breathBlock
    {
        lightRgb colors[7] = {};
        unsigned char index = 0;
        unsigned char count = 0;
        unsigned char pauseCount = 0;
        unsigned char flags = 0;   // bit 0: pausing
        bool pausing() const { return flags & 1; }
        void setPausing(bool on) { flags = on ? (flags | 1) : (flags & ~1); }
    };

    // One zone's parameters, working copy, effect and brightness: the ring's,
    // the scroll wheel's and the logo's members side by side.
    struct zoneState
    {
        int lightData[14] = {};          // the last 14 parameters as given
        lightWorkingData workingData;
        bool fullColour = false;
        int mode = -1;                   // effect being computed; -1 none
        breathBlock breath;
        bool running = false;            // frames started by the engine
        int speedMax = 0;
        int brightnessLevels = 0;        // highest brightness + 1
        int brightnessStep = 32;         // 160 / levels
        QMap<int, int> levelMap;
    };

    explicit mouseLightDealMain(QObject *parent = nullptr);
    ~mouseLightDealMain() override;

    // ---- parameters and set-up (14 ints in colorInfoData order) -------------------
    void setAroundLightData(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed, int ledModeR,
                            int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB, int ledDirection,
                            int ledModeType, int ledOpenOrClose, int ledUpdate);
    void setScrollLightData(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed, int ledModeR,
                            int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB, int ledDirection,
                            int ledModeType, int ledOpenOrClose, int ledUpdate);
    void setLogoLightData(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed, int ledModeR,
                          int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB, int ledDirection,
                          int ledModeType, int ledOpenOrClose, int ledUpdate);
    // Store only: parameters, working copy and interval; nothing reseeded or started.
    void storeAroundLightData(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed, int ledModeR,
                              int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB, int ledDirection,
                              int ledModeType, int ledOpenOrClose, int ledUpdate);
    void storeScrollLightData(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed, int ledModeR,
                              int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB, int ledDirection,
                              int ledModeType, int ledOpenOrClose, int ledUpdate);
    void storeLogoLightData(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed, int ledModeR,
                            int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB, int ledDirection,
                            int ledModeType, int ledOpenOrClose, int ledUpdate);
    // Speed and brightness maxima the mouse reported, ring, scroll, logo.
    void setSpeedAndBrightnessMax(int aroundSpeedMax, int aroundBrightnessMax, int scrollSpeedMax,
                                  int scrollBrightnessMax, int logoSpeedMax, int logoBrightnessMax);

    // The on-screen LED dots in position order (null entries allowed; at most
    // 18 are used).
    void setLedButtons(const QList<lightPaintTarget *> &buttons);
    template <typename Button>
    void setLedButtons(const QList<Button *> &buttons)
    {
        QList<lightPaintTarget *> targets;
        targets.reserve(buttons.size());
        for (Button *b : buttons)
            targets.append(b);
        setLedButtons(targets);
    }
    template <typename Button>
    void setLedButtonList(const QList<Button *> &buttons) { setLedButtons(buttons); }

    // The stream's target (the mouse's HID worker). Held weakly: once the
    // worker is gone, nothing is sent.
    template <typename Sink>
    void setHidInterface(Sink *hid) { hidInterface.set(hid); }
    void setHidInterface(std::nullptr_t) { hidInterface.set(nullptr); }
    void setShowOnScreen(bool on);
    void setColorUiEnabled(bool on) { setShowOnScreen(on); }
    void setScrollLink(bool linked) { scrollLinked = linked; }
    void setLogoLink(bool linked) { logoLinked = linked; }
    void setScrollLinkStatus(bool linked) { setScrollLink(linked); }
    void setLogoLinkStatus(bool linked) { setLogoLink(linked); }
    // The DPI levels' colours in profile order and the level in use (1-based).
    void setDpiColorList(const QList<QColor> &colors, int usingIndex);

    // ---- from the keyboard link ------------------------------------------------------
    // The DPI button went down: while a DPI effect runs, the next level's
    // colour (0..4, then 0 again).
    virtual void countMouseKeyPress();
    // A button went down or up: while the ring runs Speed Respond, it reacts.
    virtual void triggerKeyReaction();

    // ---- threads and stream --------------------------------------------------------------
    void clearAllLedColor();
    void startAllThreads();
    void stopAllThreads();
    void setSendThreadRunning(bool on);
    void setLightSynchronize(bool on);

    // ---- what the frames produced (read-only) ----------------------------------------------
    // The colour painted and streamed for position p (logo and scroll wheel
    // from their own zones unless linked to the ring).
    QColor outputColor(int position) const;
    // The 54 colour bytes of the next 0x48.
    void outputBytes(uint8_t (&rgb)[kPositions * 3]) const;
    QColor ledColorAt(int position) const;
    QColor scrollColorNow() const { return scrollColor; }
    QColor logoColorNow() const { return logoColor; }
    const keyLightStateData &stateAt(int record) const;
    const zoneState &zone(int index) const;
    int zoneFrameInterval(int index) const;
    int darkenFactor(int index) const;
    int dpiColorIndexNow() const { return dpiColorIndex; }
    int respondCountNow() const { return respondCount; }
    bool isSyncOn() const { return syncOn; }
    bool isSendTickerRunning() const;
    bool isZoneTickerRunning(int index) const;
    bool isUiTickerRunning() const;
    // Whether frames are painted now: showOnScreen, and some dot is a shown
    // widget (or no dot is a widget at all). While nothing is painted the
    // zone frames run only for the stream, and the clock stops when there
    // is no stream either.
    bool isPainting() const;

public slots:
    void onDviceUpdateMouseAllColorUIAround();
    void onDviceUpdateMouseAllColorUIScroll();
    void onDviceUpdateMouseAllColorUILogo();
    void onDviceUpdateMouseAroundColor();
    void onDviceUpdateMouseScrollColor();
    void onDviceUpdateMouseLogoColor();
    void onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();

protected:
    void initAroundLightMode();
    void initScrollLightMode();
    void initLogoLightMode();
    void paintAroundLeds(int mode);
    void paintScrollLed(int mode);
    void paintLogoLed(int mode);
    void sendMouseColorReport(int target, int packetIndex, const uint8_t *bytes, int count);

    // ring effects
    void initAround_Static();
    void updateAround_Static();
    void initAround_Breath();
    void updateAround_Breath();
    void initAround_Wave();
    void updateAround_Wave();
    void initAround_Neon();
    void updateAround_Neon();
    void initAround_Snack();
    void updateAround_Snack();
    void initAround_Twinkle();
    void updateAround_Twinkle();
    void initAround_DPI();
    void updateAround_DPI();
    void initAround_SpeedRespond();
    void updateAround_SpeedRespond();

    // scroll-wheel and logo effects, on one record and one output colour
    void initSingle_Static(zoneState &z, keyLightStateData &s);
    void updateSingle_Static(const zoneState &z, const keyLightStateData &s, QColor &out);
    void initSingle_Neon(zoneState &z, keyLightStateData &s);
    void updateSingle_Neon(zoneState &z, keyLightStateData &s, QColor &out);
    void initSingle_Breath(zoneState &z, keyLightStateData &s);
    void updateSingle_Breath(zoneState &z, keyLightStateData &s, QColor &out);
    void initSingle_DPI(zoneState &z, keyLightStateData &s);
    void updateSingle_DPI(const zoneState &z, QColor &out);

private:
    void storeZone(zoneState &z, const int (&p)[14], int tickerIndex);
    void seedSingle(zoneState &z, keyLightStateData &s);
    void frameSingle(zoneState &z, keyLightStateData &s, QColor &out);
    // Positions the ring's "every dot" walks: the dots given, or the one
    // mouse's 18 when none are.
    int dotCount() const;
    bool validAt(int position) const;
    lightPaintTarget *dotAt(int position) const;
    QColor zoneColor(const zoneState &z) const;
    QColor zoneBackground(const zoneState &z) const;
    static bool isBlack(const QColor &c) { return c.red() == 0 && c.green() == 0 && c.blue() == 0; }
    QColor finish(const zoneState &z, QColor colour, int alpha) const;
    QColor blend(const QColor &own, const QColor &partner, int level) const;
    QColor dpiColor() const;
    void breathSeed(zoneState &z);
    int respondTail() const;
    // Switches zone frames, painting and the clock on or off by what there
    // is to do.
    void updateTickers();
    // One beat of the clock: the zone frames that fell due, paint, stream.
    void onFrameClock();
    // The zone frames that fell due since the last ones; also run before a
    // button press changes the state.
    void runDueFrames();

    // ---- state --------------------------------------------------------------------------------
    QTimer *syncTimer = nullptr;
    bool syncOn = false;
    bool showOnScreen = true;
    QList<lightPaintTarget *> ledButtons;
    QList<QColor> dpiColors;
    int dpiColorIndex = 0;
    bool scrollLinked = false;
    bool logoLinked = false;
    keyLightStateData ledState[20];
    // Zone frames: 15 ms until set, 8..28 ms (ring, scroll wheel, logo).
    lightFrameLane zoneLanes[3] = {{15, 8, 28}, {15, 8, 28}, {15, 8, 28}};
    QTimer *frameClock = nullptr;       // the one 30 ms beat
    QColor ledColors[kPositions];
    QColor scrollColor;
    QColor logoColor;
    zoneState zones[3];
    int snakeStep = 0;
    int twinklePos = 0;
    int twinkleDelay = 0;
    int respondCount = 0;
    lightStreamTarget hidInterface;
    bool frameBusy = false;
    bool reportBusy = false;
    lightPaintWatch *paintWatch = nullptr;
    bool uiWanted = false;              // painting was asked for
    bool streamOn = false;              // the colour stream runs
    bool uiTicking = false;             // each beat paints
};
