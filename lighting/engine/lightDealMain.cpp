/*
 * Computes lighting effect frames for a keyboard's keys and its side strip, paints them onto
 * on-screen targets and feeds a colour stream. Parameters arrive as fourteen integers, which are
 * stored as working data, and the effect type picks a seed method and a per-frame method from a
 * dispatch table. One precise QTimer beats every 30 ms. On each beat the frames that the two lanes
 * report as due are run, then painted, then sent to the stream. updateTickers turns the lanes and
 * the clock on or off from the running flags, whether anything is painted, whether an effect has
 * settled, and whether the stream is on. When the stream runs with nothing painted and the sink
 * can pull, the sink's writer thread calls pullKeyboardColourFrame instead, and every entry point
 * takes stateLock.
 */
#include "lighting/engine/lightDealMain.h"

#include "lighting/engine/lightColorFunctions.h"
#include "lighting/engine/lightPaintWatch.h"
#include "platform/log/logCategories.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

// Frame intervals in ms by speed (index 0 is the slowest).
const int kFiveStepIntervals[5] = {28, 25, 19, 14, 8};
// The speed value indexes one of these tables. With ten steps, speed 3 gives 22 ms; with five
// steps, speed 7 is clamped to 4 and gives 8 ms.
const int kTenStepIntervals[10] = {28, 26, 24, 22, 20, 17, 14, 12, 10, 8};
// Type 100 always runs at this fixed interval, whatever its speed. Type 10 is left undarkened by
// setKeyboardLightData and is not recoloured by setKeyboardLightMode.
constexpr int kMusicInterval = 14;
constexpr int kMusicType = 100;
constexpr int kCustomType = 10;

// Frames run by one beat at most: after a stall the effect goes on from
// where it was instead of replaying the time it missed.
constexpr int kMaxDueFrames = 8;

// Frames in a row that change nothing before an effect counts as still.
constexpr int kStillFramesToSettle = 2;

// The beat of painting and of the colour stream.
constexpr int kBeatMs = 30;

// The engine and its lanes read one clock, so due times and restarts compare on the same scale.
qint64 steadyNs()
{
    return lightFrameLane::nowNs();
}

// Out-of-range speeds are clamped rather than rejected. For example, speed -2 reads index 0 (28
// ms).
int intervalFor(bool tenSteps, int speed)
{
    if (tenSteps)
        return kTenStepIntervals[std::clamp(speed, 0, 9)];
    return kFiveStepIntervals[std::clamp(speed, 0, 4)];
}

} // namespace

// Maps a key effect type to its seed and frame methods. findEntry finds no entry for a type not
// listed here, such as 13, so no seed and no frame runs for it.
const lightDealMain::dispatchEntry lightDealMain::kKeyDispatch[] = {
    {0, &lightDealMain::initLed_Static, &lightDealMain::updateLed_Static},
    {1, &lightDealMain::initLed_Breath, &lightDealMain::updateLed_Breath},
    {2, &lightDealMain::initLed_Wave, &lightDealMain::updateLed_Wave},
    {3, &lightDealMain::initLed_Neon, &lightDealMain::updateLed_Neon},
    {4, &lightDealMain::initLed_Radar, &lightDealMain::updateLed_Radar},
    {5, &lightDealMain::initLed_Snack, &lightDealMain::updateLed_Snack},
    {6, &lightDealMain::initLed_Reactive, &lightDealMain::updateLed_Reactive},
    {7, &lightDealMain::initLed_Aurora, &lightDealMain::updateLed_Aurora},
    {8, &lightDealMain::initLed_Ripple, &lightDealMain::updateLed_Ripple},
    {9, &lightDealMain::initLed_Twinkle, &lightDealMain::updateLed_Twinkle},
    {10, &lightDealMain::initLed_Custom, &lightDealMain::updateLed_Custom},
    {11, &lightDealMain::initLed_Cross, &lightDealMain::updateLed_Cross},
    {12, &lightDealMain::initLed_SpeedRespond, &lightDealMain::updateLed_SpeedRespond},
    {14, &lightDealMain::initLed_AutoRipple, &lightDealMain::updateLed_AutoRipple},
    {15, &lightDealMain::initLed_Striation, &lightDealMain::updateLed_Striation},
    {16, &lightDealMain::initLed_Fireworks, &lightDealMain::updateLed_Fireworks},
    {100, &lightDealMain::initLed_MusicalRhythm, &lightDealMain::updateLed_MusicalRhythm},
};

// Side strip effects exist only for types 0 to 4. Any other side type seeds and runs nothing.
const lightDealMain::dispatchEntry lightDealMain::kSideDispatch[] = {
    {0, &lightDealMain::initSideLed_Static, &lightDealMain::updateSideLed_Static},
    {1, &lightDealMain::initSideLed_Breath, &lightDealMain::updateSideLed_Breath},
    {2, &lightDealMain::initSideLed_Wave, &lightDealMain::updateSideLed_Wave},
    {3, &lightDealMain::initSideLed_Collision, &lightDealMain::updateSideLed_Collision},
    {4, &lightDealMain::initSideLed_Neon, &lightDealMain::updateSideLed_Neon},
};

// A linear search that returns the first entry with a matching type, or nullptr.
const lightDealMain::dispatchEntry *lightDealMain::findEntry(const dispatchEntry *table, int count, int type)
{
    for (int i = 0; i < count; ++i)
        if (table[i].type == type)
            return &table[i];
    return nullptr;
}

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
{
    // A value of 255 marks a wave slot as empty; waveSlotsIdle and triggerKeyReaction test for it.
    std::fill(std::begin(waveSlotRow), std::end(waveSlotRow), 255);
    std::fill(std::begin(waveSlotCol), std::end(waveSlotCol), 255);

    frameClock = new QTimer(this);
    frameClock->setTimerType(Qt::PreciseTimer);
    // The clock is created stopped. Only updateTickers starts it or stops it.
    frameClock->setInterval(kBeatMs);
    connect(frameClock, &QTimer::timeout, this, &lightDealMain::onFrameClock);

    rainbowColors = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0),
                     QColor(0, 255, 255), QColor(0, 0, 255), QColor(255, 0, 255)};
    std::fill(std::begin(sideColors), std::end(sideColors), QColor(0, 0, 0, 0));

    syncTimer = new QTimer(this);
    // This timer is connected but is not started here.
    syncTimer->setInterval(3000);
    connect(syncTimer, &QTimer::timeout, this, &lightDealMain::onSendLightSynchronize0x17Cmd);

    paintWatch = new lightPaintWatch(this);
    // When a watched target is shown or hidden, the tickers are recomputed so that painting stops
    // while nothing can be seen.
    connect(paintWatch, &lightPaintWatch::shownChanged, this, [this] { updateTickers(); });
}

lightDealMain::~lightDealMain()
{
    // The stream's target takes no frame from here any more.
    detachFrameSource();
    // These flags are cleared after the frame source is detached, so a frame pulled meanwhile
    // still finds the effects running.
    keyEffectRunning = false;
    sideEffectRunning = false;
    frameClock->stop();
}

// ---- parameters ---------------------------------------------------------------

void lightDealMain::storeWorkingData(const int (&p)[14], int (&raw)[14], lightWorkingData &w, bool &fullColour)
{
    // The raw parameters are kept as given; only the working copy is clamped and remapped.
    std::copy(std::begin(p), std::end(p), std::begin(raw));
    // Parameter 11 sets both the full-colour flag and modeType.
    fullColour = p[11] != 0;
    auto channel = [](int v) { return std::clamp(v, 0, 255); };
    w.type = p[1];
    // Brightness is stored one-based, so it lines up with the level maps, whose keys run from 1 to
    // the level count.
    w.brightness = p[2] + 1;
    w.speed = p[3];
    // Colour channels are clamped to 0..255. For example, 300 becomes 255 and -4 becomes 0. Type,
    // speed and direction are not clamped.
    w.red = channel(p[4]);
    w.green = channel(p[5]);
    w.blue = channel(p[6]);
    w.bgRed = channel(p[7]);
    w.bgGreen = channel(p[8]);
    w.bgBlue = channel(p[9]);
    w.direction = p[10];
    // Direction 6 is stored as 0 and direction 7 as 1, so the even/odd wave rules treat them like
    // those two values.
    if (w.direction == 6)
        w.direction = 0;
    else if (w.direction == 7)
        w.direction = 1;
    w.modeType = p[11];
    w.onOff = p[12];
    w.update = p[13];
}

void lightDealMain::applyKeyInterval()
{
    // Each level darkens by 160 divided by the level count. For example, 5 levels give 32. A count
    // of zero or less falls back to 32.
    keyBrightnessStep = keyBrightnessLevels > 0 ? 160 / keyBrightnessLevels : 32;
    keyLane.setInterval(intervalFor(keySpeedMax > 4, keyWorkingData.speed));
}

void lightDealMain::applySideInterval()
{
    sideBrightnessStep = sideBrightnessLevels > 0 ? 160 / sideBrightnessLevels : 32;
    // The ten-step table is used whenever sideSpeedMax is anything other than 4, values below 4
    // included.
    sideLane.setInterval(intervalFor(sideSpeedMax != 4, sideWorkingData.speed));
}

// This must run after applyKeyInterval, because it overwrites the speed interval with the fixed
// music one. Directions 2 and 3 show or hide the bars; other directions leave them as they were.
void lightDealMain::applyMusicDirection()
{
    if (keyWorkingData.type != kMusicType)
        return;
    keyLane.setInterval(kMusicInterval);
    if (keyWorkingData.direction == 2)
        musicBarsShown = true;
    else if (keyWorkingData.direction == 3)
        musicBarsShown = false;
}

// Updates the parameters and wakes the frames without reseeding the effect, so a running effect
// carries on with the new values.
void lightDealMain::storeKeyboardLightData(int p0, int p1, int p2, int p3, int p4, int p5, int p6, int p7,
                                           int p8, int p9, int p10, int p11, int p12, int p13)
{
    const stateHold hold(stateLock);
    const int p[14] = {p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13};
    storeWorkingData(p, keyLightData, keyWorkingData, keyFullColour);
    applyKeyInterval();
    applyMusicDirection();
    wakeKeyFrames();
}

void lightDealMain::setKeyboardLightData(int p0, int p1, int p2, int p3, int p4, int p5, int p6, int p7,
                                         int p8, int p9, int p10, int p11, int p12, int p13)
{
    const stateHold hold(stateLock);
    const int p[14] = {p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13};
    storeWorkingData(p, keyLightData, keyWorkingData, keyFullColour);
    applyKeyInterval();
    // For types other than Custom, every key target and colour is set to near-opaque black before
    // the reseed, so nothing from the previous effect lingers.
    if (keyWorkingData.type != kCustomType) {
        const QColor dark(0, 0, 0, 250);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (keyButtons[r][c])
                    keyButtons[r][c]->setColor(dark);
        std::fill(std::begin(keyColors), std::end(keyColors), dark);
    }
    applyMusicDirection();
    // The effect is seeded before the frame and paint flags are raised, so the first beat already
    // sees the new state.
    initKeyboardLightMode();
    startFrameThreads();
    startUiThread();
}

void lightDealMain::storeSideLightData(int p0, int p1, int p2, int p3, int p4, int p5, int p6, int p7,
                                       int p8, int p9, int p10, int p11, int p12, int p13)
{
    const stateHold hold(stateLock);
    const int p[14] = {p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13};
    storeWorkingData(p, sideLightData, sideWorkingData, sideFullColour);
    applySideInterval();
    wakeSideFrames();
}

void lightDealMain::setSideLightData(int p0, int p1, int p2, int p3, int p4, int p5, int p6, int p7,
                                     int p8, int p9, int p10, int p11, int p12, int p13)
{
    const stateHold hold(stateLock);
    // storeSideLightData takes stateLock again while this call holds it, and it already wakes the
    // side frames. This entry does not raise the running flags.
    storeSideLightData(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13);
    const QColor dark(0, 0, 0, 180);
    // The loop stops at whichever is shorter, the side target list or kSideLeds. Side colours
    // beyond the target count are not darkened.
    for (int i = 0; i < sideButtons.size() && i < kSideLeds; ++i) {
        if (sideButtons[i])
            sideButtons[i]->setColor(dark);
        sideColors[i] = dark;
    }
    initSideLightMode();
}

void lightDealMain::setSpeedAndBrightnessMax(int ks, int kb, int ss, int sb)
{
    const stateHold hold(stateLock);
    keySpeedMax = ks;
    // The level counts are each maximum plus one. The maps reverse the order: for kb = 4 there are
    // 5 levels, mapping 1→5, 2→4 and so on down to 5→1. The brightness steps are recomputed only
    // by applyKeyInterval and applySideInterval, on the next parameter store.
    keyBrightnessLevels = kb + 1;
    sideSpeedMax = ss;
    sideBrightnessLevels = sb + 1;
    keyLevelMap.clear();
    for (int i = 1; i <= keyBrightnessLevels; ++i)
        keyLevelMap.insert(i, keyBrightnessLevels + 1 - i);
    sideLevelMap.clear();
    for (int i = 1; i <= sideBrightnessLevels; ++i)
        sideLevelMap.insert(i, sideBrightnessLevels + 1 - i);
    wakeKeyFrames();
    wakeSideFrames();
}

void lightDealMain::setLayoutKeyCount(int keyCount)
{
    const stateHold hold(stateLock);
    layoutKeyCount = keyCount;
    // An unlisted key count still updates layoutKeyCount but leaves highestKeyIndex as it was.
    switch (keyCount) {
    case 61: case 62: case 63: case 65: highestKeyIndex = 74; break;
    case 68: highestKeyIndex = 79; break;
    case 84: highestKeyIndex = 95; break;
    case 87: case 88: case 91: highestKeyIndex = 107; break;
    case 98: highestKeyIndex = 113; break;
    case 104: case 108: highestKeyIndex = 131; break;
    default: break;
    }
}

void lightDealMain::setModelFlag(const QString &chipName)
{
    const stateHold hold(stateLock);
    // A case-insensitive substring test, so any chip name containing "m252" sets the flag.
    chipM252 = chipName.contains(QLatin1String("M252"), Qt::CaseInsensitive);
}

void lightDealMain::setDeviceName(const QString &name)
{
    const stateHold hold(stateLock);
    deviceName = name;
}
void lightDealMain::setSideLightEnabled(bool on)
{
    const stateHold hold(stateLock);
    // This changes an input of updateTickers, so the clock and lanes are re-decided at once.
    sideEffectEnabled = on;
    updateTickers();
}

void lightDealMain::setShowOnScreen(bool on)
{
    const stateHold hold(stateLock);
    showOnScreen = on;
    updateTickers();
}

bool lightDealMain::isPainting() const
{
    // Both conditions are needed: painting must be asked for, and paintWatch must report at least
    // one watched target shown.
    return showOnScreen && paintWatch->anyShown();
}

void lightDealMain::setKeyButton(int row, int column, lightPaintTarget *button)
{
    const stateHold hold(stateLock);
    // Positions out of range are ignored. The watch list only grows here; rewatchPaintTargets
    // rebuilds it.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return;
    keyButtons[row][column] = button;
    paintWatch->watch(button);
}

void lightDealMain::setKeyButtons(lightPaintTarget *const (&buttons)[kRows][kColumns])
{
    const stateHold hold(stateLock);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            keyButtons[r][c] = buttons[r][c];
    rewatchPaintTargets();
}

void lightDealMain::clearKeyButtons()
{
    const stateHold hold(stateLock);
    for (auto &row : keyButtons)
        std::fill(std::begin(row), std::end(row), nullptr);
    rewatchPaintTargets();
}

void lightDealMain::rewatchPaintTargets()
{
    // The watch list is rebuilt from scratch over every key slot and side dot. The tickers are
    // then recomputed, because what counts as shown may have changed.
    paintWatch->clear();
    for (auto &row : keyButtons)
        for (lightPaintTarget *button : row)
            paintWatch->watch(button);
    for (lightPaintTarget *dot : qAsConst(sideButtons))
        paintWatch->watch(dot);
    updateTickers();
}

lightPaintTarget *lightDealMain::keyButton(int row, int column) const
{
    // Positions out of range yield nullptr instead of reading outside the grid.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return nullptr;
    return keyButtons[row][column];
}

void lightDealMain::setSideLedButtons(const QList<lightPaintTarget *> &buttons)
{
    const stateHold hold(stateLock);
    sideButtons = buttons;
    rewatchPaintTargets();
}

void lightDealMain::setCustomLightFromKeys()
{
    const stateHold hold(stateLock);
    initLed_Custom();
}

void lightDealMain::setCustomKeyColors(const QVector<cellColor> &cells)
{
    const stateHold hold(stateLock);
    for (const cellColor &cell : cells) {
        // Cells out of range are skipped. Keys that are not listed keep their previous state.
        if (cell.row < 0 || cell.row >= kRows || cell.column < 0 || cell.column >= kColumns)
            continue;
        keyLightStateData s;
        s.red = cell.colour.red();
        s.green = cell.colour.green();
        s.blue = cell.colour.blue();
        s.level = 255;
        keyState[cell.row][cell.column] = s;
    }
    // With type 10, setKeyboardLightMode wakes the frames and returns before it overwrites
    // keyColors from the states.
    setKeyboardLightMode(kCustomType);
}

void lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll()
{
    const stateHold hold(stateLock);
    // Clears only the computed colours, to transparent black. The states and on-screen targets are
    // left as they are.
    std::fill(std::begin(keyColors), std::end(keyColors), QColor(0, 0, 0, 0));
    qCDebug(lcLighting) << "lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll [End]";
}

void lightDealMain::stopAllThreads()
{
    const stateHold hold(stateLock);
    // The frame tickers may be stopped already while nothing is painted, with
    // their effects still running through the stream: end those too.
    stopUiThread();
    // Painting is stopped before the frames. The stream is switched off only if it was on.
    stopFrameThreads();
    if (streamOn)
        setSendThreadRunning(false);
}

// ---- modes and tickers ------------------------------------------------------------

void lightDealMain::initKeyboardLightMode()
{
    const stateHold hold(stateLock);
    keyMode = keyWorkingData.type;
    // keyMode is set even for a type with no entry. In that case no seed runs, and every later
    // frame returns early.
    if (const dispatchEntry *e = findEntry(kKeyDispatch, int(std::size(kKeyDispatch)), keyMode))
        (this->*(e->seed))();
    // The new effect's first frame falls due one interval from its seeding.
    keyLane.restart(steadyNs());
    wakeKeyFrames();
}

void lightDealMain::initSideLightMode()
{
    const stateHold hold(stateLock);
    sideMode = sideWorkingData.type;
    if (const dispatchEntry *e = findEntry(kSideDispatch, int(std::size(kSideDispatch)), sideMode))
        (this->*(e->seed))();
    sideLane.restart(steadyNs());
    wakeSideFrames();
}

void lightDealMain::setKeyboardLightMode(int mode)
{
    const stateHold hold(stateLock);
    // Sets the mode without seeding it. For types other than Custom, the current key states are
    // copied into the colours: opaque in keyColors, but with alpha 0 on the targets.
    keyMode = mode;
    wakeKeyFrames();
    if (mode == kCustomType)
        return;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const keyLightStateData &s = keyState[r][c];
            keyColors[r * kColumns + c] = QColor(s.red, s.green, s.blue, 255);
            if (keyButtons[r][c])
                keyButtons[r][c]->setColor(QColor(s.red, s.green, s.blue, 0));
        }
    }
}

void lightDealMain::applySideLedStateColors(int mode)
{
    const stateHold hold(stateLock);
    // Switches the side mode without reseeding it, and copies each side state into both the
    // targets and sideColors with alpha 0.
    sideMode = mode;
    wakeSideFrames();
    for (int i = 0; i < sideButtons.size() && i < kSideLeds; ++i) {
        const keyLightStateData &s = sideState[i];
        const QColor c(s.red, s.green, s.blue, 0);
        if (sideButtons[i])
            sideButtons[i]->setColor(c);
        sideColors[i] = c;
    }
}

void lightDealMain::startFrameThreads()
{
    const stateHold hold(stateLock);
    // Both effects are marked running together; updateTickers then decides which lanes actually
    // tick.
    keyEffectRunning = true;
    sideEffectRunning = true;
    updateTickers();
}

void lightDealMain::stopFrameThreads()
{
    const stateHold hold(stateLock);
    keyEffectRunning = false;
    sideEffectRunning = false;
    updateTickers();
}

void lightDealMain::startUiThread()
{
    const stateHold hold(stateLock);
    // Asks for painting. The paint ticker still runs only while something is shown and an effect
    // moves.
    uiWanted = true;
    updateTickers();
}

void lightDealMain::stopUiThread()
{
    const stateHold hold(stateLock);
    uiWanted = false;
    updateTickers();
}

// Frames run only while there is something to do: the key frames while the
// key effect moves and is painted or streamed, the side frames while there
// is also a side strip, painting while it was asked for and something is
// painted. The clock beats while any of these, or the stream, runs.
void lightDealMain::updateTickers()
{
    const stateHold hold(stateLock);
    // The transition from hidden to shown is detected by comparing with the previous call's
    // result.
    const bool painting = isPainting();
    // Shown again: what was computed meanwhile is painted once more.
    if (painting && !wasPainting) {
        keySettled = sideSettled = false;
        keyStillFrames = sideStillFrames = 0;
    }
    wasPainting = painting;
    // The side strip runs only while its effect is running and the strip is enabled.
    const bool sideRuns = sideEffectRunning && sideEffectEnabled;
    const bool keyMoves = keyEffectRunning && !keySettled;
    const bool sideMoves = sideRuns && !sideSettled;
    keyTicking = keyMoves && painting;
    sideTicking = sideMoves && painting;
    // Example: an effect that is running and not settled, with a target shown and painting asked
    // for, sets the key ticker and the paint ticker. Once the effect has settled, both drop even
    // though it is still running.
    uiTicking = uiWanted && painting && (keyMoves || sideMoves);

    const qint64 now = steadyNs();
    // A hidden but streamed effect keeps its lane on, so the stream gets moving frames. A settled
    // effect still streams in this case.
    keyLane.setOn(keyTicking || (keyEffectRunning && !painting && streamOn), now);
    sideLane.setOn(sideTicking || (sideRuns && !painting && streamOn), now);
    // Streaming while nothing is painted: a target that can takes the frames
    // itself, on its writer thread, and the clock need not beat for them.
    const bool handOver = streamOn && !painting && pullCapable && hidInterface;
    if (handOver != streamHandedOver) {
        streamHandedOver = handOver;
        // The sink is told only when the handover changes, not on every call.
        if (lightStreamSink *sink = hidInterface.get())
            sink->setKeyboardFramePulling(handOver, kBeatMs);
    }
    // (A lane is on for the screen, or else for the stream.)
    const bool beat = keyTicking || sideTicking || uiTicking || (streamOn && !handOver);
    // The clock is started or stopped only on a change, so an active timer is not restarted by
    // repeated calls.
    if (beat && !frameClock->isActive())
        frameClock->start();
    else if (!beat && frameClock->isActive())
        frameClock->stop();
}

void lightDealMain::runDueFrames()
{
    const stateHold hold(stateLock);
    const qint64 now = steadyNs();
    // takeDue reports how many frames the lane owes, capped at kMaxDueFrames. Each owed frame runs
    // the key frame once; the side frames follow after all key frames.
    for (int i = keyLane.takeDue(now, kMaxDueFrames); i > 0; --i)
        onDviceUpdateAllKeyColor();
    for (int i = sideLane.takeDue(now, kMaxDueFrames); i > 0; --i)
        onDviceUpdateAllSideLightColor();
}

void lightDealMain::onFrameClock()
{
    const stateHold hold(stateLock);
    runDueFrames();
    // Painting happens after the frames of this beat, so the targets show the latest colours.
    if (uiTicking) {
        onDviceUpdateAllKeyColorUI();
        onDviceUpdateAllSideLightColorUI();
    }
    // While the writer thread pulls, the clock does not send, so no frame goes out twice.
    if (streamOn && !streamHandedOver)
        sendKeyboardColorFrame();
}

bool lightDealMain::isStreamHandedOver() const
{
    const stateHold hold(stateLock);
    return streamHandedOver;
}

bool lightDealMain::onEngineThread() const
{
    // Painting is allowed only on this thread. Frames pulled by the writer thread compute colours
    // but touch no target.
    return std::this_thread::get_id() == engineThread;
}

void lightDealMain::detachFrameSource()
{
    // The sink is cleared before stateLock is taken. Afterwards the flags are reset without
    // recomputing the tickers.
    if (lightStreamSink *sink = hidInterface.get())
        sink->setKeyboardFrameSource(nullptr);
    const stateHold hold(stateLock);
    pullCapable = false;
    streamHandedOver = false;
}

void lightDealMain::attachFrameSource()
{
    lightStreamSink *sink = hidInterface.get();
    // pullCapable holds whatever the sink answered. Without a sink it is false.
    const bool capable = sink && sink->setKeyboardFrameSource(this);
    const stateHold hold(stateLock);
    pullCapable = capable;
    updateTickers();
}

bool lightDealMain::pullKeyboardColourFrame(uint8_t *keyRgb, uint8_t *sideRgb)
{
    const stateHold hold(stateLock);
    // Taken back meanwhile (shown again, the stream stopped): the engine's
    // own clock sends from now on.
    if (!streamHandedOver)
        return false;
    // Frames due so far run here on the writer thread before the colours are copied out.
    runDueFrames();
    fillStreamColours(keyRgb, sideRgb);
    return true;
}

int lightDealMain::keyFrameInterval() const { return keyLane.interval(); }
int lightDealMain::sideFrameInterval() const { return sideLane.interval(); }
bool lightDealMain::isKeyTickerRunning() const { return keyTicking; }
bool lightDealMain::isSideTickerRunning() const { return sideTicking; }
bool lightDealMain::isUiTickerRunning() const { return uiTicking; }
// Reports whether the stream is on, whether or not the clock is the one sending.
bool lightDealMain::isSendTickerRunning() const { return streamOn; }

// ---- reactions ------------------------------------------------------------------------

void lightDealMain::setWaveColorSource(std::function<int()> source)
{
    const stateHold hold(stateLock);
    // When set, this source replaces waveColorRandom as the source of new wave colours.
    waveColorSource = std::move(source);
}

void lightDealMain::triggerKeyReaction(int row, int column)
{
    const stateHold hold(stateLock);
    if (!keyEffectRunning)
        return;
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return;
    // Frames owed before the press are computed with the old state first; then the settled effect
    // is woken so the reaction animates.
    runDueFrames();
    wakeKeyFrames();
    reactionRow = row;
    reactionColumn = column;
    const bool full = keyFullColour;
    // Palette entry 9 is the starting colour for a full-colour reaction; computeKeyChannels blends
    // tagged keys with the palette.
    const lightRgb start = lightColorTable::reactivePalette[9];
    switch (keyMode) {
    case 12:
        addSpeedRespondRows();
        break;
    case 6: {
        // In full colour the key gets palette 9 and ramp 1. Otherwise it gets the effect colour
        // and ramp 2. Either way it starts at level 255 with tag 9.
        keyLightStateData &s = keyState[row][column];
        if (full) {
            s.red = start.r;
            s.green = start.g;
            s.blue = start.b;
            s.ramp = 1;
        } else {
            s.red = keyWorkingData.red;
            s.green = keyWorkingData.green;
            s.blue = keyWorkingData.blue;
            s.ramp = 2;
        }
        s.level = 255;
        s.tag = 9;
        break;
    }
    case 11: {
        // The pressed key lies in both the row and the column, so it is lit twice with the same
        // values. In single colour the tag is left as it was.
        auto light = [&](keyLightStateData &s) {
            if (full) {
                s.red = start.r;
                s.green = start.g;
                s.blue = start.b;
                s.tag = 9;
                s.ramp = 1;
            } else {
                s.red = keyWorkingData.red;
                s.green = keyWorkingData.green;
                s.blue = keyWorkingData.blue;
                s.ramp = 2;
            }
            s.level = 255;
        };
        for (int r = 0; r < kRows; ++r)
            light(keyState[r][column]);
        for (int c = 0; c < kColumns; ++c)
            light(keyState[row][c]);
        break;
    }
    case 7:
    case 8:
    case 16: {
        // Slots fill from 19 downward. When waveSlotNext is 0 and slot 0 is taken, all slots are
        // in use and the press is dropped.
        if (waveSlotNext == 0 && waveSlotCol[0] != 255)
            break; // all twenty slots busy
        const int slot = waveSlotNext;
        const int drawn = waveColorSource ? waveColorSource() : waveColorRandom.next();
        waveSlotRow[slot] = static_cast<unsigned char>(row);
        waveSlotCol[slot] = static_cast<unsigned char>(column);
        // The double modulo keeps the colour index in 0..6 even for negative draws. For example,
        // -3 gives 4.
        waveSlotColor[slot] = static_cast<unsigned char>(((drawn % 7) + 7) % 7);
        const bool even = (keyWorkingData.direction & 1) == 0;
        // Even directions and type 16 start at radius 0 and grow. Odd directions start at the
        // distance to the farther edge: column 5 gives max(5, 16) = 16.
        waveSlotRadius[slot] = static_cast<unsigned char>(
            (even || keyMode == 16) ? 0 : std::max(column, 21 - column));
        // At 0 the index stays put, so the next press finds slot 0 taken.
        if (waveSlotNext != 0)
            --waveSlotNext;
        break;
    }
    default:
        break;
    }
}

void lightDealMain::resetWaveSlots()
{
    std::fill(std::begin(waveSlotRow), std::end(waveSlotRow), 255);
    std::fill(std::begin(waveSlotCol), std::end(waveSlotCol), 255);
    std::fill(std::begin(waveSlotRadius), std::end(waveSlotRadius), 0);
    // Colours are not reset; an empty slot is recognised by its row and column alone.
    waveSlotNext = 19;
}

void lightDealMain::releaseWaveSlot(unsigned char slot)
{
    if (slot >= kWaveSlots)
        return;
    // Slots below the released one each move up by one, overwriting it, and slot 0 is freed.
    // Example: with slots 18 and 19 taken and waveSlotNext at 17, releasing 19 moves 18 into 19,
    // frees 18 and slot 0, and sets waveSlotNext to 18.
    for (int j = slot; j >= 1; --j) {
        waveSlotRow[j] = waveSlotRow[j - 1];
        waveSlotCol[j] = waveSlotCol[j - 1];
        waveSlotRadius[j] = waveSlotRadius[j - 1];
        waveSlotColor[j] = waveSlotColor[j - 1];
    }
    waveSlotRow[0] = 255;
    waveSlotCol[0] = 255;
    if (waveSlotNext < 19)
        ++waveSlotNext;
}

void lightDealMain::advanceWaveSlot(int slot, bool painted)
{
    // Even directions grow a wave until it paints nothing; odd ones shrink it
    // to its centre.
    if ((keyWorkingData.direction & 1) == 0) {
        // After a release, index slot holds what slot - 1 held before.
        if (painted)
            ++waveSlotRadius[slot];
        else
            releaseWaveSlot(static_cast<unsigned char>(slot));
    } else {
        if (waveSlotRadius[slot] == 0)
            releaseWaveSlot(static_cast<unsigned char>(slot));
        else
            --waveSlotRadius[slot];
    }
}

// ---- shared colour rules --------------------------------------------------------------

QColor lightDealMain::blendKeyColor(const keyLightStateData &s, const QColor &partner)
{
    // Each channel is mixed with the partner colour by the key's level.
    return QColor(blendChannel(s.red, partner.red(), s.level),
                  blendChannel(s.green, partner.green(), s.level),
                  blendChannel(s.blue, partner.blue(), s.level));
}

QColor lightDealMain::computeKeyColor(int row, int column) const
{
    const keyChannels c = computeKeyChannels(row, column);
    return QColor(c.red, c.green, c.blue);
}

lightDealMain::keyChannels lightDealMain::computeKeyChannels(int row, int column) const
{
    const keyLightStateData &s = keyState[row][column];
    if (keyFullColour) {
        switch (keyMode) {
        case 5: case 6: case 7: case 11: case 15: case 16:
            // Only tags 1 to 8 take a palette colour, with odd tags rounded up to the next even
            // entry: tag 3 and tag 4 both read palette[4]. Tag 0 or 9, a mode not listed, or
            // single colour fall through to the background blend.
            if (s.tag != 0 && s.tag != 9 && s.tag > 0 && s.tag < 9) {
                const lightRgb p = lightColorTable::reactivePalette[(s.tag & 1) ? s.tag + 1 : s.tag];
                return blendKeyChannels(s, p.r, p.g, p.b);
            }
            break;
        default:
            break;
        }
    }
    return blendKeyChannels(s, keyWorkingData.bgRed, keyWorkingData.bgGreen, keyWorkingData.bgBlue);
}

QColor lightDealMain::backgroundColor() const
{
    return QColor(keyWorkingData.bgRed, keyWorkingData.bgGreen, keyWorkingData.bgBlue);
}

bool lightDealMain::backgroundIsBlack() const
{
    return keyWorkingData.bgRed == 0 && keyWorkingData.bgGreen == 0 && keyWorkingData.bgBlue == 0;
}

int lightDealMain::alphaRuleA(const keyLightStateData &s) const
{
    // On a black background the alpha follows the key's level, capped at 200. On any other
    // background it is a flat 180.
    return backgroundIsBlack() ? std::min(s.level, 200) : 180;
}

int lightDealMain::alphaRuleB(const keyLightStateData &s) const
{
    if (!backgroundIsBlack())
        return 180;
    // Unlike alphaRuleA, keys tagged 1 to 9 keep the flat 180 even on black.
    return (s.tag >= 1 && s.tag <= 9) ? 180 : std::min(s.level, 200);
}

int lightDealMain::darkenFactorFor(const QMap<int, int> &map, int levels, int step, int level) const
{
    if (levels <= 0 || map.isEmpty())
        return 100;
    // 100 leaves the colour unchanged. Example with 5 levels and step 32: brightness 5 maps to 1
    // and gives 100, while brightness 1 maps to 5 and gives 228, which QColor::darker applies by
    // dividing the value by 2.28. Levels are clamped, and a level missing from the map counts as
    // 1.
    return 100 + (map.value(std::clamp(level, 1, levels), 1) - 1) * step;
}

int lightDealMain::keyDarkenFactor() const
{
    return darkenFactorFor(keyLevelMap, keyBrightnessLevels, keyBrightnessStep, keyWorkingData.brightness);
}

int lightDealMain::sideDarkenFactor() const
{
    return darkenFactorFor(sideLevelMap, sideBrightnessLevels, sideBrightnessStep, sideWorkingData.brightness);
}

void lightDealMain::finishKey(int row, int col, QColor colour, int alpha, int darkenFactor)
{
    // The alpha is clamped to 0..255 before the colour is stored; a factor of exactly 100 skips
    // darkening.
    colour.setAlpha(std::clamp(alpha, 0, 255));
    keyColors[row * kColumns + col] = darkenFactor == 100 ? colour : colour.darker(darkenFactor);
}

QColor lightDealMain::keyColor(int row, int column) const
{
    const stateHold hold(stateLock);
    // Positions out of range return an invalid QColor.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return QColor();
    return keyColors[row * kColumns + column];
}

const keyLightStateData &lightDealMain::keyStateAt(int row, int column) const
{
    // Positions out of range are clamped, not rejected: (-1, 99) reads the key at row 0, last
    // column.
    return keyState[std::clamp(row, 0, kRows - 1)][std::clamp(column, 0, kColumns - 1)];
}

const keyLightStateData &lightDealMain::sideStateAt(int index) const
{
    return sideState[std::clamp(index, 0, kSideLeds - 1)];
}

void lightDealMain::setAllKeyStates(const keyLightStateData &s)
{
    for (auto &row : keyState)
        std::fill(std::begin(row), std::end(row), s);
}

// ---- the frame cycle ---------------------------------------------------------------------

bool lightDealMain::keyModeMaySettle(int mode)
{
    // Static, Custom, and the key-reactive effects once nothing fades.
    switch (mode) {
    case 0: case 6: case 7: case 8: case 10: case 11: case 12: case 16:
        return true;
    default:
        return false;
    }
}

bool lightDealMain::sideModeMaySettle(int mode)
{
    // Only Static may settle on the side strip; every other side effect runs on every due frame.
    return mode == 0;
}

bool lightDealMain::waveSlotsIdle() const
{
    // Only the columns are checked, since an empty slot always has column 255.
    for (unsigned char column : waveSlotCol)
        if (column != 255)
            return false;
    return true;
}

void lightDealMain::wakeKeyFrames()
{
    // The still count is always reset; the tickers are recomputed only if the effect had settled.
    keyStillFrames = 0;
    if (!keySettled)
        return;
    keySettled = false;
    updateTickers();
}

void lightDealMain::wakeSideFrames()
{
    sideStillFrames = 0;
    if (!sideSettled)
        return;
    sideSettled = false;
    updateTickers();
}

// Runs the frame; true when it changed neither the states nor the colours.
template <typename States, typename Colours, typename Frame>
static bool frameChangesNothing(States &states, Colours &colours, Frame frame)
{
    States statesBefore;
    Colours coloursBefore;
    // States are compared byte for byte, and the colours with QColor equality. Both need a full
    // snapshot taken before the frame runs.
    std::memcpy(statesBefore, states, sizeof states);
    std::copy(std::begin(colours), std::end(colours), std::begin(coloursBefore));
    frame();
    return std::memcmp(statesBefore, states, sizeof states) == 0
           && std::equal(std::begin(colours), std::end(colours), std::begin(coloursBefore));
}

void lightDealMain::onDviceUpdateAllKeyColor()
{
    const stateHold hold(stateLock);
    if (!keyEffectRunning)
        return;
    const dispatchEntry *e = findEntry(kKeyDispatch, int(std::size(kKeyDispatch)), keyMode);
    if (!e)
        return;
    // Effects that never settle skip the snapshot and simply run.
    if (!keyModeMaySettle(keyMode)) {
        (this->*(e->frame))();
        return;
    }
    // A frame that changes neither state nor colours, with no reaction on
    // its way, shows what the next would show.
    const bool still = frameChangesNothing(keyState, keyColors, [&] { (this->*(e->frame))(); })
                       && waveSlotsIdle() && respondRowCount == 0;
    // Any change resets the count. Two still frames in a row settle the effect.
    keyStillFrames = still ? keyStillFrames + 1 : 0;
    if (keyStillFrames >= kStillFramesToSettle && !keySettled) {
        keySettled = true;
        // The keys get the still frame before the paint ticker may rest.
        // (Frames taken by the stream's writer paint nothing: the keys are
        // painted afresh when shown again.)
        if (onEngineThread()) {
            // Only the engine thread paints and recomputes the tickers. A frame pulled by the
            // writer thread just marks the effect settled.
            onDviceUpdateAllKeyColorUI();
            updateTickers();
        }
    }
}

void lightDealMain::onDviceUpdateAllSideLightColor()
{
    const stateHold hold(stateLock);
    if (!sideEffectRunning || !sideEffectEnabled)
        return;
    const dispatchEntry *e = findEntry(kSideDispatch, int(std::size(kSideDispatch)), sideMode);
    if (!e)
        return;
    if (!sideModeMaySettle(sideMode)) {
        (this->*(e->frame))();
        return;
    }
    // The side strip has no reactions, so only state and colour changes are checked.
    const bool still = frameChangesNothing(sideState, sideColors, [&] { (this->*(e->frame))(); });
    sideStillFrames = still ? sideStillFrames + 1 : 0;
    if (sideStillFrames >= kStillFramesToSettle && !sideSettled) {
        sideSettled = true;
        if (onEngineThread()) {
            onDviceUpdateAllSideLightColorUI();
            updateTickers();
        }
    }
}

void lightDealMain::onDviceUpdateAllKeyColorUI()
{
    const stateHold hold(stateLock);
    // Nothing of the view is touched while none of it can be seen (the
    // window hidden to the tray): it is painted again when shown.
    if (!keyEffectRunning || !onEngineThread() || !isPainting())
        return;
    // Every key with a target is set from its computed colour, alpha included.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (keyButtons[r][c])
                keyButtons[r][c]->setColor(keyColors[r * kColumns + c]);
}

void lightDealMain::onDviceUpdateAllSideLightColorUI()
{
    const stateHold hold(stateLock);
    if (!sideEffectRunning || !sideEffectEnabled || !onEngineThread() || !isPainting())
        return;
    // Targets beyond kSideLeds, or beyond the target list, are not painted.
    for (int i = 0; i < sideButtons.size() && i < kSideLeds; ++i)
        if (sideButtons[i])
            sideButtons[i]->setColor(sideColors[i]);
}
