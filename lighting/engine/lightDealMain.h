#pragma once

#include "lighting/engine/lightColorFunctions.h"
#include "lighting/engine/lightColorTable.h"
#include "lighting/engine/lightFrameLane.h"
#include "lighting/engine/lightPaintTarget.h"
#include "lighting/engine/lightStreamSink.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QTimer;
class lightPaintWatch;
class MainHidInterFace;
class FrequencySpectrum;
class lightMusicInput;

// One key's (or side LED's) effect state: its own colour, its weight against
// the partner colour, how that weight moves, a per-effect counter and a
// spare field carried along.
struct keyLightStateData
{
    int red = 0;
    int green = 0;
    int blue = 0;
    int level = 0;
    int ramp = 0; // 0 holds, 1 rises, 2 falls
    int tag = 0;
    int spare = 0;
};

// The working copy of one light setting (from the 14 parameters of a
// colorInfoData, ledKeyboardOrSide left out).
struct lightWorkingData
{
    int type = 0;
    int brightness = 0; // ledBrightness + 1
    int speed = 0;
    int red = 0, green = 0, blue = 0;
    int bgRed = 0, bgGreen = 0, bgBlue = 0;
    int direction = 0; // 6 and 7 arrive as 0 and 1
    int modeType = 1;
    int onOff = 0;
    int update = 0;
};

// The keyboard's software lighting engine. The device page creates one and
// keeps it for the life of the program. It turns a light setting into the
// effect state of the 6 by 22 key matrix (and of a side strip of up to 60
// LEDs), advances that state frame by frame at the effect's speed, copies the
// colours onto the on-screen keys and dots every 30 ms and hands them to the
// colour stream. Every method and slot runs on the GUI thread, and so does
// its one clock: a precise 30 ms timer that, on each beat, runs the key and
// side frames that fell due since the last beat (each effect at its own
// interval of 8 to 28 ms), then paints and streams the result. Animating
// shown and streaming costs one wake-up per painted frame; while nothing is
// painted and nothing streamed the clock stops.
//
// While the colours are streamed and nothing is painted (the window hidden to
// the tray), the clock stops too and the stream's sink takes the frames
// itself: a sink that can (the HID worker) asks pullKeyboardColourFrame on
// its writer thread once a beat, which runs the frames that fell due and
// hands over the colours, so a streamed frame costs that one thread's one
// wake-up. The effect state is therefore guarded by a lock that every
// operation below takes (the GUI thread alone otherwise, uncontended); the
// read-only accessors that return a pointer or a reference are for the GUI
// thread while the frames are not handed over (shown, or not streaming).
//
// The engine needs no widget: keys and dots are lightPaintTarget pointers,
// any of which may be null (a null cell is computed and never painted). The
// widget lists the device page holds are accepted by the template overloads
// below, which convert them where the widget types are known.
class lightDealMain : public QObject, public lightFrameSource
{
    Q_OBJECT
public:
    // Keeps the 14 raw values of one light setting and fills its working copy:
    // brightness one higher, colour channels clamped to 0..255, direction 6
    // and 7 read as 0 and 1. Shared with the mouse engine's zones.
    static void storeWorkingData(const int (&p)[14], int (&raw)[14], lightWorkingData &working, bool &fullColour);

    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;
    static constexpr int kCells = kRows * kColumns;
    static constexpr int kSideLeds = 60;
    static constexpr int kWaveSlots = 20;

    explicit lightDealMain(QObject *parent = nullptr);
    ~lightDealMain() override;

    // ---- parameters and set-up -------------------------------------------------
    void setKeyboardLightData(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed,
                              int ledModeR, int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB,
                              int ledDirection, int ledModeType, int ledOpenOrClose, int ledUpdate);
    void storeKeyboardLightData(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed,
                                int ledModeR, int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB,
                                int ledDirection, int ledModeType, int ledOpenOrClose, int ledUpdate);
    void setSideLightData(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed,
                          int ledModeR, int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB,
                          int ledDirection, int ledModeType, int ledOpenOrClose, int ledUpdate);
    void storeSideLightData(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed,
                            int ledModeR, int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB,
                            int ledDirection, int ledModeType, int ledOpenOrClose, int ledUpdate);
    void setSpeedAndBrightnessMax(int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax);
    void setLayoutKeyCount(int keyCount);
    // The chip name ("firmware key"): a name containing "M252" selects
    // Ripple's ring form.
    void setModelFlag(const QString &chipName);
    void setDeviceName(const QString &name);
    void setHidName(const QString &name) { setDeviceName(name); }
    // The colour stream's target (the keyboard's HID worker), held weakly:
    // once the worker is gone nothing is sent. The engine becomes the
    // target's frame source (see pullKeyboardColourFrame). Not to be called
    // from inside another operation of the engine.
    template <typename Sink>
    void setHidInterface(Sink *hid)
    {
        detachFrameSource();
        hidInterface.set(hid);
        attachFrameSource();
    }
    void setHidInterface(std::nullptr_t)
    {
        detachFrameSource();
        hidInterface.set(nullptr);
        attachFrameSource();
    }
    void setSideLightEnabled(bool on);
    void setShowOnScreen(bool on);
    void setKeyColorUiEnabled(bool on) { setShowOnScreen(on); }

    // The key matrix (row-major); null cells are skipped.
    void setKeyButton(int row, int column, lightPaintTarget *button);
    void setKeyButtons(lightPaintTarget *const (&buttons)[kRows][kColumns]);
    template <typename Button>
    void setKeyButtons(Button *const (&buttons)[kRows][kColumns])
    {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                setKeyButton(r, c, buttons[r][c]);
    }
    void clearKeyButtons();
    lightPaintTarget *keyButton(int row, int column) const;

    // The side dots in side-LED index order (at most 60 are used).
    void setSideLedButtons(const QList<lightPaintTarget *> &buttons);
    template <typename Button>
    void setSideLedButtons(const QList<Button *> &buttons)
    {
        QList<lightPaintTarget *> targets;
        targets.reserve(buttons.size());
        for (Button *b : buttons)
            targets.append(b);
        setSideLedButtons(targets);
    }
    template <typename Button>
    void setSideLightButtonList(const QList<Button *> &buttons) { setSideLedButtons(buttons); }

    // Seeds Custom from the key buttons' painted colours (customColor).
    void setCustomLightFromKeys();
    // Puts the given colours into the cells' state, then switches to Custom.
    struct cellColor
    {
        int row;
        int column;
        QColor colour;
    };
    void setCustomKeyColors(const QVector<cellColor> &cells);
    template <typename Button>
    void setCustomKeyColors(const QList<Button *> &buttons)
    {
        QVector<cellColor> cells;
        cells.reserve(buttons.size());
        for (Button *b : buttons)
            if (b)
                cells.append({b->getRow(), b->getColumn(), b->customColor()});
        setCustomKeyColors(cells);
    }
    void clearLed_WaveFullColor_TabSaveUpdateAll();
    void stopAllThreads();

    // ---- mode and ticker control ---------------------------------------------------
    void initKeyboardLightMode();
    void initSideLightMode();
    void setKeyboardLightMode(int mode);
    void applySideLedStateColors(int mode);
    void startFrameThreads();
    void stopFrameThreads();
    void startUiThread();
    void stopUiThread();

    // ---- music, reactions, stream ---------------------------------------------------
    void setMusicInput(lightMusicInput *input);
    void initMusicalRhythm(int keyCount, int bands, double lowHz, double highHz);
    void setMusicalRhythmEnabled(bool on);
    bool isMusicalRhythmEnabled() const { return musicEnabled; }
    // Band of a spectrum frequency within [lowFrequency, highFrequency),
    // 0 .. bands - 1.
    int musicBandIndex(double frequency) const;
    // Key columns of each band (padded with zeros to 22) and the band of
    // each key column, as initMusicalRhythm spread them.
    QList<int> musicBandColumns() const { return bandColumns; }
    QMap<int, int> musicColumnBands() const { return columnBand; }
    int musicBandCount() const { return bandLevels.size(); }
    double musicBandAmplitude(int band) const { return bandLevels.value(band).amplitude; }
    bool isMusicWatchActive() const;
    // Empties the captured bytes and puts the counter that picks every tenth
    // over-full packet (shared by all engines) back to 0.
    void resetMusicBuffering();
    int musicBufferedBytes() const { return audioBuffer.size(); }
    // A key at (row 0..5, column 0..21) went down. Places outside the matrix
    // and presses while no key effect runs are ignored.
    virtual void triggerKeyReaction(int row, int column);
    void setSendThreadRunning(bool on);
    void setLightSynchronize(bool on);
    // Offers the current colours to the stream's target as one frame.
    void sendKeyboardColorFrame();
    bool isSyncOn() const { return syncOn; }
    // The stream's target takes the frames itself (streaming, nothing
    // painted, and a target that can): the engine's clock does not beat for
    // the stream.
    bool isStreamHandedOver() const;
    // lightFrameSource: on the sink's writer thread while handed over.
    bool pullKeyboardColourFrame(uint8_t *keyRgb, uint8_t *sideRgb) override;

    // ---- shared colour rules ------------------------------------------------------------
    static QColor blendKeyColor(const keyLightStateData &state, const QColor &partner);
    QColor computeKeyColor(int row, int column) const;

    // ---- what the frames produced and the state behind them (read-only) --------------------
    const QColor *keyColorFrame() const { return keyColors; }
    QColor keyColor(int row, int column) const;
    const QColor *sideColorFrame() const { return sideColors; }
    const keyLightStateData &keyStateAt(int row, int column) const;
    const keyLightStateData &sideStateAt(int index) const;
    const lightWorkingData &keyWorking() const { return keyWorkingData; }
    const lightWorkingData &sideWorking() const { return sideWorkingData; }
    const int *keyLightRaw() const { return keyLightData; }
    const int *sideLightRaw() const { return sideLightData; }
    bool isKeyFullColour() const { return keyFullColour; }
    int currentKeyMode() const { return keyMode; }
    int currentSideMode() const { return sideMode; }
    int getHighestKeyIndex() const { return highestKeyIndex; }
    int getLayoutKeyCount() const { return layoutKeyCount; }
    bool isChipM252() const { return chipM252; }
    QString getDeviceName() const { return deviceName; }
    bool isShowOnScreen() const { return showOnScreen; }
    bool isKeyEffectRunning() const { return keyEffectRunning; }
    bool isSideEffectRunning() const { return sideEffectRunning; }
    bool isSideEffectEnabled() const { return sideEffectEnabled; }
    bool isMusicBarsShown() const { return musicBarsShown; }
    int getKeyBrightnessStep() const { return keyBrightnessStep; }
    int getSideBrightnessStep() const { return sideBrightnessStep; }
    // The darkening factor the key frames apply (100 leaves colours alone).
    int keyDarkenFactor() const;
    int sideDarkenFactor() const;
    int keyFrameInterval() const;
    int sideFrameInterval() const;
    // The key (side) frames run for the screen, the beats paint, the colour
    // stream runs. Frames also run while hidden and streaming, then only for
    // the stream.
    bool isKeyTickerRunning() const;
    bool isSideTickerRunning() const;
    bool isUiTickerRunning() const;
    bool isSendTickerRunning() const;
    // Whether frames are painted now: showOnScreen, and some key button or
    // side dot is a shown widget whose colours are seen (or no target is a
    // widget at all). While nothing is painted nor streamed the clock stops.
    bool isPainting() const;
    // The key (side) effect stands still: a still effect (Static, Custom, the
    // side's Static) or a reactive one with nothing fading gave the same
    // frame twice. Its frames then rest, and the painting when both rest,
    // until a key reaction, a new setting or a new showing.
    bool isKeyEffectSettled() const { return keySettled; }
    bool isSideEffectSettled() const { return sideSettled; }
    int reactionRowAt() const { return reactionRow; }
    int reactionColumnAt() const { return reactionColumn; }
    int waveSlotNextAt() const { return waveSlotNext; }
    int waveSlotColumnAt(int slot) const { return waveSlotCol[slot]; }
    int waveSlotRowAt(int slot) const { return waveSlotRow[slot]; }
    int waveSlotRadiusAt(int slot) const { return waveSlotRadius[slot]; }
    int waveSlotColorAt(int slot) const { return waveSlotColor[slot]; }
    int respondRowCountAt() const { return respondRowCount; }

    // The source of the wave slots' colour index (any integer; reduced
    // modulo 7). Defaults to the engine's own generator.
    void setWaveColorSource(std::function<int()> source);
    // Replaces Auto Ripple's two random tables (100 entries each) until the
    // next Auto Ripple seeding.
    void setAutoRippleTables(const unsigned char colours[100], const unsigned char positions[100]);

    // The deterministic generator behind Auto Ripple's tables (the classic
    // linear congruential one: the same seed gives the same values everywhere).
    struct lightRandom
    {
        unsigned int state = 1;
        void seed(unsigned int s) { state = s; }
        int next()
        {
            state = state * 1103515245u + 12345u;
            return static_cast<int>((state / 65536u) % 32768u);
        }
    };

signals:
    // Musical Rhythm is on but nothing can be heard: the capture could not
    // start or stopped (no sound server, no output). Once per switch-on,
    // however long the outage lasts.
    void sigMusicInputUnavailable();

public slots:
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    void onDviceUpdateAllKeyColorUI();
    void onDviceUpdateAllSideLightColorUI();
    void onDviceUpdateAllKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();
    void onSendCaptureAudioData(const QByteArray &packet);
    void onAudioOutputDevListChanging();

public:
    void onSendCaptureAudioData(const unsigned char *data, int dataSize);
    void onSpectrumChanged(const FrequencySpectrum &spectrum);

protected:
    // ---- key effects: seeding and frame routines ---------------------------------------
    void initLed_Static();
    void updateLed_Static();
    void initLed_Breath();
    void updateLed_Breath();
    void initLed_Wave();
    void updateLed_Wave();
    void initLed_Neon();
    void updateLed_Neon();
    void advanceNeonStep();
    void initLed_Radar();
    void updateLed_Radar();
    void initLed_Snack();
    void updateLed_Snack();
    void initLed_Reactive();
    void updateLed_Reactive();
    void initLed_Aurora();
    void updateLed_Aurora();
    void initLed_Ripple();
    void updateLed_Ripple();
    void initLed_Twinkle();
    void updateLed_Twinkle();
    void initLed_Custom();
    void updateLed_Custom();
    void initLed_Cross();
    void updateLed_Cross();
    void initLed_SpeedRespond();
    void updateLed_SpeedRespond();
    void initLed_AutoRipple();
    void updateLed_AutoRipple();
    void initLed_Striation();
    void updateLed_Striation();
    void stepStriation();
    void initLed_Fireworks();
    void updateLed_Fireworks();
    void initLed_MusicalRhythm();
    void tellMusicInputUnavailable();
    // Entry of the 21-key music table for each key column (see the .cpp).
    QVector<int> rhythm21ColourIndexes() const;
    void updateLed_MusicalRhythm();

    // ---- side effects --------------------------------------------------------------------
    void initSideLed_Static();
    void updateSideLed_Static();
    void initSideLed_Breath();
    void updateSideLed_Breath();
    void initSideLed_Wave();
    void updateSideLed_Wave();
    void initSideLed_Collision();
    void updateSideLed_Collision();
    void initSideLed_Neon();
    void updateSideLed_Neon();
    // One step of the side Collision: lights LEDs pos − dist and dist; false
    // (and nothing lit) when dist > pos.
    bool stepSideCollision(unsigned char pos, unsigned char dist);

    // ---- reactive and wave steps ------------------------------------------------------------
    void addSpeedRespondRows();
    void stepAuroraWaves();
    void stepFireworks();
    bool paintAuroraPair(unsigned char row, unsigned char col, unsigned char radius, bool fullColour);
    bool paintFireworksBurst(unsigned char row, unsigned char col, unsigned char radius);
    void paintFireworksKey(unsigned char row, unsigned char col, unsigned char radius);
    void releaseWaveSlot(unsigned char slot);
    // The slot's wave after a step that painted (or not): grown, shrunk or freed.
    void advanceWaveSlot(int slot, bool painted);
    void resetWaveSlots();
    void stepRippleWaves();
    void stepRippleWavesReverse();
    void stepAutoRippleWaves();
    bool paintRippleColumns(unsigned char row, unsigned char col, unsigned char radius);
    bool paintRippleRing(unsigned char row, unsigned char col, unsigned char radius, unsigned char colour);
    void paintRippleKey(unsigned char row, unsigned char col, unsigned char radius);
    void paintRingKey(unsigned char row, unsigned char col, unsigned char colour, unsigned char thickness);
    void pickAutoRippleKey();
    void refreshRandomTables();

private:
    // Tests drive the frames by hand, without the clock.
    friend struct lightEngineTestAccess;
    friend struct lightSideTestAccess;

    struct dispatchEntry
    {
        int type;
        void (lightDealMain::*seed)();
        void (lightDealMain::*frame)();
    };
    static const dispatchEntry kKeyDispatch[];
    static const dispatchEntry kSideDispatch[];
    static const dispatchEntry *findEntry(const dispatchEntry *table, int count, int type);

    void applyKeyInterval();
    void applySideInterval();
    // Leaves (joins) the stream target as its frame source; outside the
    // state lock, since the target's writer may be waiting for it.
    void detachFrameSource();
    void attachFrameSource();
    // The current frame as stream bytes.
    void fillStreamColours(uint8_t *keyRgb, uint8_t *sideRgb) const;
    // The engine's own (GUI) thread: only it paints and runs the timers.
    bool onEngineThread() const;
    // Switches frames, painting and the clock on or off by what there is to do.
    void updateTickers();
    // One beat of the clock: the frames that fell due, then paint and stream.
    void onFrameClock();
    // Runs the key and side frames that fell due since the last ones, so the
    // effect moves at its own speed whenever the clock wakes. Also run before
    // a key reaction or a spectrum changes the state, so that frames due
    // before it do not run after it.
    void runDueFrames();
    void rewatchPaintTargets();
    // Effects that can stand still; all others move on every frame.
    static bool keyModeMaySettle(int mode);
    static bool sideModeMaySettle(int mode);
    bool waveSlotsIdle() const;
    // Something changed that the next frames must show: the tickers run again.
    void wakeKeyFrames();
    void wakeSideFrames();
    void applyMusicDirection();
    void drawMusicBars();
    void lightMusicBand(int level, int firstColumn, int columnCount);
    void restartMusicCapture();
    QColor backgroundColor() const;
    bool backgroundIsBlack() const;
    void setAllKeyStates(const keyLightStateData &s);
    // A key's colour as plain channels, for the per-key loops of the frames
    // (no QColor is built or read until the frame's tail).
    struct keyChannels
    {
        int red;
        int green;
        int blue;
    };
    static keyChannels blendKeyChannels(const keyLightStateData &s, int partnerRed, int partnerGreen,
                                        int partnerBlue)
    {
        return {blendChannel(s.red, partnerRed, s.level), blendChannel(s.green, partnerGreen, s.level),
                blendChannel(s.blue, partnerBlue, s.level)};
    }
    // QColor(red, green, blue) reads as black: all three 0, or no colour at
    // all (a channel outside 0..255).
    static bool readsAsBlack(const keyChannels &c)
    {
        const bool invalid = unsigned(c.red) > 255 || unsigned(c.green) > 255 || unsigned(c.blue) > 255;
        return invalid || (c.red == 0 && c.green == 0 && c.blue == 0);
    }
    // computeKeyColor as channels.
    keyChannels computeKeyChannels(int row, int column) const;
    // The frame tail: alpha, darkening, into keyColors.
    void finishKey(int row, int col, QColor colour, int alpha, int darkenFactor);
    // The same for channels; exactly what the QColor form gives for
    // QColor(red, green, blue), without its out-of-line calls. Inline: the
    // per-key loops of the frames end here. A channel outside 0..255 makes
    // QColor(red, green, blue) invalid: that colour takes the QColor form,
    // so that it ends exactly as it always did.
    void finishKey(int row, int col, const keyChannels &c, int alpha, int darkenFactor)
    {
        if (unsigned(c.red) > 255 || unsigned(c.green) > 255 || unsigned(c.blue) > 255 || darkenFactor != 100) {
            finishKey(row, col, QColor(c.red, c.green, c.blue), alpha, darkenFactor);
            return;
        }
        keyColors[row * kColumns + col] = QColor(c.red, c.green, c.blue, alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
    }
    // Every key a swing step further, in the configured colour over the background.
    void swingKeysInConfiguredColour(int darken);
    // Every key's own colour a step further (step: its next colour), fully shown.
    template <typename Step>
    void stepKeyColours(int darken, Step step);
    int alphaRuleA(const keyLightStateData &s) const;
    int alphaRuleB(const keyLightStateData &s) const;
    void cascadeStep(keyLightStateData &s);
    void startPaletteKey(keyLightStateData &s);
    void frameReactiveLike(bool crossForm);
    void frameFadeWithCascade(int singleStep, int fullStep);
    void frameRingKeys();
    int darkenFactorFor(const QMap<int, int> &map, int levels, int step, int level) const;
    const lightColorTable::snakePathTable &currentSnakePath() const;
    int snakeLastIndex() const;
    keyLightStateData &snakeHead(int pathIndex);

    // ---- state (Part names) -----------------------------------------------------------------
    lightPaintTarget *keyButtons[kRows][kColumns] = {};
    QString deviceName;
    int reactionRow = -10;
    int reactionColumn = -10;
    int keyMode = -1;
    QColor keyColors[kCells];
    int sideMode = -1;
    QColor sideColors[kSideLeds];
    int layoutKeyCount = 104;
    QTimer *syncTimer = nullptr;
    bool syncOn = false;
    bool showOnScreen = true;
    bool keyEffectRunning = false;
    bool sideEffectRunning = false;
    bool sideEffectEnabled = false;
    int keyLightData[14] = {};
    lightWorkingData keyWorkingData;
    bool keyFullColour = false;
    int sideLightData[14] = {};
    lightWorkingData sideWorkingData;
    bool sideFullColour = false;
    int highestKeyIndex = 131;
    lightFrameLane keyLane{15, 8, 28};  // key frames: 15 ms until set, 8..28 ms
    lightFrameLane sideLane{15, 8, 28}; // side frames, the same
    keyLightStateData keyState[kRows][kColumns];
    keyLightStateData sideState[kSideLeds];
    QList<lightPaintTarget *> sideButtons;
    bool chipM252 = false;
    QList<QColor> rainbowColors;
    QTimer *frameClock = nullptr;       // the one 30 ms beat: due frames, paint, stream
    lightPaintWatch *paintWatch = nullptr;
    bool uiWanted = false;              // painting was asked for
    bool streamOn = false;              // the colour stream runs
    bool keyTicking = false;            // key frames run for the screen
    bool sideTicking = false;
    bool uiTicking = false;             // each beat paints
    bool keySettled = false;
    bool sideSettled = false;
    int keyStillFrames = 0;   // frames in a row that changed nothing
    int sideStillFrames = 0;
    bool wasPainting = false;
    bool frameBusy = false;
    bool reportBusy = false;
    lightStreamTarget hidInterface;
    bool pullCapable = false;           // the target takes frames itself
    bool streamHandedOver = false;      // ... and does now
    // Guards every member above and below against the target's writer
    // while the frames are handed over; recursive, as operations call
    // each other.
    mutable std::recursive_mutex stateLock;
    using stateHold = std::lock_guard<std::recursive_mutex>;
    const std::thread::id engineThread = std::this_thread::get_id();
    QMap<int, int> keyLevelMap;
    QMap<int, int> sideLevelMap;
    int keySpeedMax = 0;
    int keyBrightnessLevels = 0;
    int sideSpeedMax = 0;
    int sideBrightnessLevels = 0;
    int keyBrightnessStep = 32;
    int sideBrightnessStep = 32;
    // music
    struct musicBandLevel
    {
        double amplitude = 0.0;
        bool clipped = false;
    };
    lightMusicInput *musicInput = nullptr;
    bool musicBarsShown = true;
    bool musicEnabled = false;
    QByteArray audioBuffer;
    QVector<musicBandLevel> bandLevels;
    double lowFrequency = 0.0;
    double highFrequency = 0.0;
    QList<int> bandColumns;
    QMap<int, int> columnBand;
    bool spectrumBusy = false;
    QTimer *outputDeviceTimer = nullptr;
    QString outputDeviceName;
    bool outputDeviceChanged = false;
    bool musicCaptureOutage = false;
    bool musicOutageTold = false;   // sigMusicInputUnavailable emitted since the switch-on

    // wave slots and reactions
    unsigned char waveSlotNext = 19;
    unsigned char waveSlotRow[kWaveSlots];
    unsigned char waveSlotCol[kWaveSlots];
    unsigned char waveSlotRadius[kWaveSlots] = {};
    unsigned char waveSlotColor[kWaveSlots] = {};
    int respondRowCount = 0;
    std::function<int()> waveColorSource;
    lightRandom waveColorRandom;

    // ambient effects
    // side effects
    lightRgb sideBreathColors[7] = {};
    unsigned char sideBreathIndex = 0;
    unsigned char sideBreathCount = 0;
    unsigned char sideBreathPauseCount = 0;
    unsigned char sideBreathFlags = 0;   // bit 0: the side Breath is pausing
    unsigned char collisionPosition = 0;
    unsigned char collisionSteps = 0;
    bool collisionReverse = false;
    unsigned char collisionStep = 7;
    unsigned char collisionThreshold = 40;
    quint16 collisionAccumulator = 0;
    int sideDotCount() const;
    bool sideDotValid(int index) const;
    QColor sideColour() const;
    QColor sideBackground() const;
    void finishSideDot(int index, QColor colour, int alpha);

    bool pauseActive = false;
    unsigned char pauseCount = 0;
    lightRgb breathColors[7] = {};
    unsigned char breathColorIndex = 0;
    unsigned char breathColorCount = 0;
    int snakeIndex = 0;
    int twinkleCursor = 0;
    int twinkleDivider = 0;
    unsigned char stripePos[6] = {};
    quint16 stepAccumulator = 0;
    quint16 stepThreshold = 40;
    quint16 auroraAccumulator = 0;

    // ripple
    quint16 rippleAccumulator = 0;
    quint16 ringAccumulator = 0;
    quint16 autoRippleAccumulator = 0;
    bool randomEnabled = false;
    bool randomReseed = false;
    quint16 randomCounter = 0;
    quint16 randomSeed = 3;
    unsigned char rippleColorRand[100] = {};
    unsigned char ripplePosRand[100] = {};
    unsigned char rippleColorCursor = 0;
    unsigned char ripplePosCursor = 0;
    lightRandom rippleRandom;
};
