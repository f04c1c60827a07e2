/*
 * Drives the mouse lighting on the GUI thread for three zones: around, scroll and logo. One 30 ms
 * precise timer beats for all of them. Each beat runs the zone frames that fell due on that zone's
 * lightFrameLane, paints the dots while painting is wanted and visible, and offers one whole
 * colour frame to the stream sink while streaming is on. Parameters arrive as 14 ints per zone
 * through the store and set calls. updateTickers is the one place that decides, from the running
 * flags, streamOn and lightPaintWatch, which lanes run and whether the clock beats. A separate
 * 3000 ms timer repeats the light synchronisation report while sync is on.
 */
#include "lighting/engine/mouseLightDealMain.h"

#include "lighting/engine/lightColorFunctions.h"
#include "lighting/engine/lightPaintWatch.h"
#include "platform/log/logCategories.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {

// Frame intervals in ms by speed (index 0 is the slowest); the same values
// as the keyboard engine's.
const int kFiveStepIntervals[5] = {28, 25, 19, 14, 8};
const int kTenStepIntervals[10] = {28, 26, 24, 22, 20, 17, 14, 12, 10, 8};
// Frames of a zone run by one beat at most (after a stall the effect goes on
// instead of replaying the time it missed).
constexpr int kMaxDueFrames = 8;

} // namespace

// Neither timer starts here: frameClock starts only through updateTickers, and syncTimer only
// through setLightSynchronize.
mouseLightDealMain::mouseLightDealMain(QObject *parent)
    : QObject(parent)
{
    // The beat need not be exact: the lanes count by the steady clock, so a late beat runs the
    // frames it owes, up to kMaxDueFrames per zone.
    frameClock = new QTimer(this);
    frameClock->setTimerType(Qt::PreciseTimer);
    frameClock->setInterval(30);
    connect(frameClock, &QTimer::timeout, this, &mouseLightDealMain::onFrameClock);

    syncTimer = new QTimer(this);
    syncTimer->setInterval(3000);
    connect(syncTimer, &QTimer::timeout, this, &mouseLightDealMain::onSendLightSynchronize0x17Cmd);

    paintWatch = new lightPaintWatch(this);
    // When the dots become hidden or shown, the lanes and the paint step are switched again from
    // the new visibility.
    connect(paintWatch, &lightPaintWatch::shownChanged, this, [this] { updateTickers(); });
}

// The running flags are cleared and the clock stopped before the members go; the timers and
// paintWatch are QObject children and are deleted with this object.
mouseLightDealMain::~mouseLightDealMain()
{
    for (zoneState &z : zones)
        z.running = false;
    frameClock->stop();
}

// ---- parameters ----------------------------------------------------------------------

void mouseLightDealMain::storeZone(zoneState &z, const int (&p)[14], int tickerIndex)
{
    lightDealMain::storeWorkingData(p, z.lightData, z.workingData, z.fullColour);
    // The step and the interval table depend on brightnessLevels as set by
    // setSpeedAndBrightnessMax, so maxima set after a store take effect only at the next store.
    // Example: a reported maximum of 3 gives 4 levels, a step of 160 / 4 = 40 and the five-step
    // table, where speed 2 gives 19 ms.
    const lightWorkingData &w = z.workingData;
    // Before the mouse has reported its maxima there are no levels to divide by.
    z.brightnessStep = z.brightnessLevels > 0 ? 160 / z.brightnessLevels : 32;
    // The interval table is picked by the number of brightness levels (four
    // levels: the five-step table), as the mouse's firmware pairs them; a
    // speed beyond the table takes its nearest end.
    const int interval = z.brightnessLevels == 4 ? kFiveStepIntervals[std::clamp(w.speed, 0, 4)]
                                                 : kTenStepIntervals[std::clamp(w.speed, 0, 9)];
    // tickerIndex is the zone index the callers pass. A new interval applies from the next
    // takeDue; the lane's last due time is kept.
    zoneLanes[std::clamp(tickerIndex, 0, 2)].setInterval(interval);
}

// The 14 parameters are spelled once for the six entry points and turned into the array storeZone
// takes; both macros are undefined after their last use.
#define MOUSE_LIGHT_PARAMS                                                                                       \
    int p0, int p1, int p2, int p3, int p4, int p5, int p6, int p7, int p8, int p9, int p10, int p11, int p12, \
        int p13
#define MOUSE_LIGHT_ARRAY {p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13}

// Store-only calls keep the lane's timing and the dots as they are; they neither reseed nor start
// anything.
void mouseLightDealMain::storeAroundLightData(MOUSE_LIGHT_PARAMS)
{
    storeZone(zones[zoneAround], MOUSE_LIGHT_ARRAY, zoneAround);
}

void mouseLightDealMain::storeScrollLightData(MOUSE_LIGHT_PARAMS)
{
    storeZone(zones[zoneScroll], MOUSE_LIGHT_ARRAY, zoneScroll);
}

void mouseLightDealMain::storeLogoLightData(MOUSE_LIGHT_PARAMS)
{
    storeZone(zones[zoneLogo], MOUSE_LIGHT_ARRAY, zoneLogo);
}

// The around zone's set call is the one that starts the effects. It darkens every dot to
// translucent black, reseeds the mode, restarts its lane so the first frame falls one interval
// from now, and sets every zone running.
void mouseLightDealMain::setAroundLightData(MOUSE_LIGHT_PARAMS)
{
    storeZone(zones[zoneAround], MOUSE_LIGHT_ARRAY, zoneAround);
    const QColor dark(0, 0, 0, 180);
    for (int p = 0; p < dotCount(); ++p) {
        if (lightPaintTarget *dot = dotAt(p))
            dot->setColor(dark);
        ledColors[p] = dark;
    }
    initAroundLightMode();
    zoneLanes[zoneAround].restart(lightFrameLane::nowNs());
    startAllThreads();
}

void mouseLightDealMain::setScrollLightData(MOUSE_LIGHT_PARAMS)
{
    // Unlike the around call, this only reseeds its own zone and lane; it does not set the zones
    // running.
    storeZone(zones[zoneScroll], MOUSE_LIGHT_ARRAY, zoneScroll);
    initScrollLightMode();
    zoneLanes[zoneScroll].restart(lightFrameLane::nowNs());
}

void mouseLightDealMain::setLogoLightData(MOUSE_LIGHT_PARAMS)
{
    storeZone(zones[zoneLogo], MOUSE_LIGHT_ARRAY, zoneLogo);
    initLogoLightMode();
    zoneLanes[zoneLogo].restart(lightFrameLane::nowNs());
}

#undef MOUSE_LIGHT_PARAMS
#undef MOUSE_LIGHT_ARRAY

// Maxima come in zone order around, scroll, logo. A brightness maximum b gives b + 1 levels, and
// levelMap reverses them. For b = 3, levels 1..4 map to 4, 3, 2, 1, so the highest level maps to 1
// and darkenFactor leaves it undimmed.
void mouseLightDealMain::setSpeedAndBrightnessMax(int as, int ab, int ss, int sb, int ls, int lb)
{
    const int speeds[3] = {as, ss, ls};
    const int brightness[3] = {ab, sb, lb};
    for (int i = 0; i < 3; ++i) {
        zoneState &z = zones[i];
        z.speedMax = speeds[i];
        z.brightnessLevels = brightness[i] + 1;
        z.levelMap.clear();
        for (int level = 1; level <= z.brightnessLevels; ++level)
            z.levelMap.insert(level, z.brightnessLevels + 1 - level);
    }
}

// The watch starts again from empty. updateTickers runs now with the old visibility and runs again
// through shownChanged once the watch has rechecked.
void mouseLightDealMain::setLedButtons(const QList<lightPaintTarget *> &buttons)
{
    ledButtons = buttons;
    paintWatch->clear();
    for (lightPaintTarget *dot : buttons)
        paintWatch->watch(dot);
    updateTickers();
}

void mouseLightDealMain::setShowOnScreen(bool on)
{
    showOnScreen = on;
    updateTickers();
}

// Painting needs both the request and a visible dot; with no widget dots at all, lightPaintWatch
// counts the targets as shown.
bool mouseLightDealMain::isPainting() const
{
    return showOnScreen && paintWatch->anyShown();
}

void mouseLightDealMain::setDpiColorList(const QList<QColor> &colors, int usingIndex)
{
    dpiColors = colors;
    // usingIndex counts from 1 and the stored index from 0; dpiColor clamps it into the list when
    // it is read.
    dpiColorIndex = usingIndex - 1;
}

// ---- link calls ----------------------------------------------------------------------------

void mouseLightDealMain::countMouseKeyPress()
{
    if (!zones[zoneAround].running)
        return;
    // Owed frames run first, so the colour step lands after them. Only the DPI modes (around type
    // 7, scroll or logo type 3) step the colour, and the last level wraps to 0.
    runDueFrames();
    if (zones[zoneAround].workingData.type != 7 && zones[zoneScroll].workingData.type != 3
        && zones[zoneLogo].workingData.type != 3)
        return;
    // Levels 1..5 in turn, enabled or not; an index handed over outside them
    // comes back to the first level.
    const int next = dpiColorIndex + 1;
    dpiColorIndex = next >= kDpiLevels || next < 0 ? 0 : next;
}

void mouseLightDealMain::triggerKeyReaction()
{
    // Only the around zone's type 8 reacts to presses.
    if (!zones[zoneAround].running || zones[zoneAround].workingData.type != 8)
        return;
    runDueFrames();
    const zoneState &z = zones[zoneAround];
    const bool odd = z.workingData.direction % 2 != 0;
    // The first press lights one record. A later press lights one more, up to 8, only while the
    // last lit record is still above level 120; after it has faded that far, the count stays. Odd
    // directions fill records from 0 upward, even ones from 7 downward. Each lit record restarts
    // at 255 with ramp 2.
    if (respondCount == 0) {
        respondCount = 1;
    } else {
        const int t = respondTail();
        if (ledState[t].level > 120 && respondCount < 8)
            ++respondCount;
    }
    for (int k = 0; k < respondCount; ++k) {
        keyLightStateData &s = ledState[odd ? k : 7 - k];
        const QColor c = z.fullColour ? toColor(lightColorTable::mouseRespondPalette[k]) : zoneColor(z);
        s.red = c.red();
        s.green = c.green();
        s.blue = c.blue();
        s.level = 255;
        s.ramp = 2;
    }
}

int mouseLightDealMain::respondTail() const
{
    // The last lit record: with 3 lit, record 2 for an odd direction and 5 for an even one. A
    // count of 0 clamps to 0 and to 7 respectively.
    const bool odd = zones[zoneAround].workingData.direction % 2 != 0;
    return std::clamp(odd ? respondCount - 1 : 8 - respondCount, 0, 7);
}

// ---- threads ----------------------------------------------------------------------------------

void mouseLightDealMain::clearAllLedColor()
{
    // Opaque black, unlike the translucent dark that setAroundLightData paints.
    std::fill(std::begin(ledColors), std::end(ledColors), QColor(0, 0, 0, 255));
}

// No thread is started: the flags are set and updateTickers turns on the lanes and the clock that
// the current visibility and stream allow.
void mouseLightDealMain::startAllThreads()
{
    for (zoneState &z : zones)
        z.running = true;
    uiWanted = true;
    updateTickers();
}

void mouseLightDealMain::stopAllThreads()
{
    for (zoneState &z : zones)
        z.running = false;
    uiWanted = false;
    updateTickers();
    // The stream is turned off too, so the clock stops once nothing else needs it.
    if (streamOn)
        setSendThreadRunning(false);
}

// Zone frames run only while the effects run and are painted or streamed,
// painting only while it was asked for and something is painted; the clock
// beats while any of these, or the stream, runs.
void mouseLightDealMain::updateTickers()
{
    // A lane switched on in this call counts from now; a lane already on keeps its last due time.
    // Example: effects running, no visible dot and no stream: no lane and no paint, so the clock
    // stops. With the stream on, the lanes run and the clock beats, but nothing is painted.
    const bool painting = isPainting();
    const qint64 now = lightFrameLane::nowNs();
    bool anyLane = false;
    for (int i = 0; i < 3; ++i) {
        zoneLanes[i].setOn(zones[i].running && (painting || streamOn), now);
        anyLane = anyLane || zoneLanes[i].isOn();
    }
    uiTicking = uiWanted && painting && zones[zoneAround].running;
    const bool beat = anyLane || uiTicking || streamOn;
    if (beat && !frameClock->isActive())
        frameClock->start();
    else if (!beat && frameClock->isActive())
        frameClock->stop();
}

// All three lanes share one now. takeDue advances each lane, so a second call in the same beat
// runs no frame twice.
void mouseLightDealMain::runDueFrames()
{
    const qint64 now = lightFrameLane::nowNs();
    for (int k = zoneLanes[zoneAround].takeDue(now, kMaxDueFrames); k > 0; --k)
        onDviceUpdateMouseAroundColor();
    for (int k = zoneLanes[zoneScroll].takeDue(now, kMaxDueFrames); k > 0; --k)
        onDviceUpdateMouseScrollColor();
    for (int k = zoneLanes[zoneLogo].takeDue(now, kMaxDueFrames); k > 0; --k)
        onDviceUpdateMouseLogoColor();
}

void mouseLightDealMain::onFrameClock()
{
    // Frames run before painting and streaming, so both read the same colours; the stream's own
    // runDueFrames then finds nothing due.
    runDueFrames();
    if (uiTicking) {
        onDviceUpdateMouseAllColorUIAround();
        onDviceUpdateMouseAllColorUIScroll();
        onDviceUpdateMouseAllColorUILogo();
    }
    if (streamOn)
        onDviceUpdateAllMouseKeyColorSendKeyboardHid();
}

void mouseLightDealMain::setSendThreadRunning(bool on)
{
    // One beat however often it is switched on. Unpainted effects move from
    // the start on, not from when they stopped.
    if (on == streamOn)
        return;
    streamOn = on;
    updateTickers();
}

void mouseLightDealMain::setLightSynchronize(bool on)
{
    // On: one report now, then one every 3000 ms. Off: the timer stops first, then one report
    // carries syncOn false.
    if (on) {
        syncOn = true;
        onSendLightSynchronize0x17Cmd();
        syncTimer->start(3000);
    } else {
        if (syncTimer->isActive())
            syncTimer->stop();
        syncOn = false;
        onSendLightSynchronize0x17Cmd();
    }
}

bool mouseLightDealMain::isSendTickerRunning() const { return streamOn; }
bool mouseLightDealMain::isUiTickerRunning() const { return uiTicking; }

bool mouseLightDealMain::isZoneTickerRunning(int index) const
{
    // Reports painting only: a zone whose lane runs for the stream alone answers false.
    return index >= 0 && index < 3 && zones[index].running && isPainting();
}

int mouseLightDealMain::zoneFrameInterval(int index) const
{
    return index >= 0 && index < 3 ? zoneLanes[index].interval() : 0;
}

// ---- stream and sync ------------------------------------------------------------------------------

QColor mouseLightDealMain::outputColor(int p) const
{
    if (p < 0 || p >= kPositions)
        return QColor();
    // The logo and scroll positions show their own zone's colour unless linked, in which case the
    // around colours in ledColors are used. Out of range gives an invalid colour, which
    // outputBytes streams as black.
    if (p == kLogoPosition && !logoLinked)
        return logoColor;
    if (p == kScrollPosition && !scrollLinked)
        return scrollColor;
    return ledColors[p];
}

void mouseLightDealMain::outputBytes(uint8_t (&rgb)[kPositions * 3]) const
{
    for (int p = 0; p < kPositions; ++p) {
        const QColor c = outputColor(p);
        // An invalid colour (nothing computed yet) streams as black.
        rgb[p * 3] = uint8_t(c.isValid() ? c.red() : 0);
        rgb[p * 3 + 1] = uint8_t(c.isValid() ? c.green() : 0);
        rgb[p * 3 + 2] = uint8_t(c.isValid() ? c.blue() : 0);
    }
}

void mouseLightDealMain::onDviceUpdateAllMouseKeyColorSendKeyboardHid()
{
    // A nested call while a frame is being built returns without sending.
    if (frameBusy)
        return;
    frameBusy = true;
    runDueFrames();
    uint8_t rgb[kPositions * 3];
    outputBytes(rgb);
    sendMouseColorReport(0, 0, rgb, int(sizeof rgb));
    frameBusy = false;
}

void mouseLightDealMain::sendMouseColorReport(int target, int packetIndex, const uint8_t *bytes, int count)
{
    // The whole frame goes in one offer, so target and packet index play no part. A count shorter
    // than a full frame is dropped.
    Q_UNUSED(target)
    Q_UNUSED(packetIndex)
    if (reportBusy || count < kPositions * 3)
        return;
    reportBusy = true;
    // One report is the whole frame: accepted or dropped as one.
    if (lightStreamSink *hid = hidInterface.get()) {
        if (hid->offerMouseColourFrame(bytes) < 0)
            qCInfo(lcLighting, "USB serial port [Write mouse Color] Failed ...");
    }
    reportBusy = false;
}

void mouseLightDealMain::onSendLightSynchronize0x17Cmd()
{
    lightStreamSink *hid = hidInterface.get();
    if (!hid)
        return;
    if (!syncOn)
        qCDebug(lcLighting) << "[ Into Mouse Light Synchronous 0x17 buf[6]=0x00 ]";
    if (hid->queueLightSync(syncOn) < 0)
        qCInfo(lcLighting, "USB serial port [ Into Light Synchronous ] Failed ...");
}

// ---- painting ----------------------------------------------------------------------------------------

void mouseLightDealMain::onDviceUpdateMouseAllColorUIAround()
{
    // Only the around zone is painted here; the scroll and logo dots are painted by paintScrollLed
    // and paintLogoLed as their frames run.
    if (!zones[zoneAround].running || !showOnScreen)
        return;
    for (int p = 0; p < ledButtons.size() && p < kPositions; ++p)
        if (ledButtons[p])
            ledButtons[p]->setColor(outputColor(p));
}

void mouseLightDealMain::onDviceUpdateMouseAllColorUIScroll()
{
}

void mouseLightDealMain::onDviceUpdateMouseAllColorUILogo()
{
}

void mouseLightDealMain::paintAroundLeds(int mode)
{
    Q_UNUSED(mode)
    for (int p = 0; p < dotCount(); ++p) {
        const keyLightStateData &s = ledState[p];
        const QColor c(s.red, s.green, s.blue, 180);
        if (lightPaintTarget *dot = dotAt(p))
            dot->setColor(c);
        ledColors[p] = c;
    }
}

void mouseLightDealMain::paintScrollLed(int mode)
{
    Q_UNUSED(mode)
    const keyLightStateData &s = ledState[kScrollRecord];
    scrollColor = QColor(s.red, s.green, s.blue, 180);
    if (lightPaintTarget *dot = dotAt(kScrollPosition))
        dot->setColor(scrollColor);
}

void mouseLightDealMain::paintLogoLed(int mode)
{
    Q_UNUSED(mode)
    const keyLightStateData &s = ledState[kLogoRecord];
    logoColor = QColor(s.red, s.green, s.blue, 180);
    if (lightPaintTarget *dot = dotAt(kLogoPosition))
        dot->setColor(logoColor);
}

// ---- helpers -------------------------------------------------------------------------------------------

int mouseLightDealMain::dotCount() const
{
    // With no dots every position is computed; otherwise only as many as there are dots, capped at
    // kPositions.
    return ledButtons.isEmpty() ? kPositions : std::min(int(ledButtons.size()), int(kPositions));
}

bool mouseLightDealMain::validAt(int p) const
{
    if (p < 0 || p >= kPositions)
        return false;
    if (p < ledButtons.size() && ledButtons[p])
        return ledButtons[p]->getValidStatus() == 1;
    // No dot: the one mouse's layout (valid LEDs at 0..7).
    return p < 8;
}

lightPaintTarget *mouseLightDealMain::dotAt(int p) const
{
    return p >= 0 && p < ledButtons.size() && p < kPositions ? ledButtons[p] : nullptr;
}

QColor mouseLightDealMain::zoneColor(const zoneState &z) const
{
    return QColor(z.workingData.red, z.workingData.green, z.workingData.blue);
}

QColor mouseLightDealMain::zoneBackground(const zoneState &z) const
{
    return QColor(z.workingData.bgRed, z.workingData.bgGreen, z.workingData.bgBlue);
}

int mouseLightDealMain::darkenFactor(int index) const
{
    const zoneState &z = zone(index);
    // No maxima yet, or a level the map does not hold: the nearest level
    // there is (no level at all leaves the colour alone).
    if (z.brightnessLevels <= 0 || z.levelMap.isEmpty())
        return 100;
    const int level = std::clamp(z.workingData.brightness, 1, z.brightnessLevels);
    // Example: 4 levels with step 40. Level 1 maps to 4, giving 100 + 3 * 40 = 220; level 4 maps
    // to 1, giving 100. A level the map lacks reads as 1.
    return 100 + (z.levelMap.value(level, 1) - 1) * z.brightnessStep;
}

QColor mouseLightDealMain::finish(const zoneState &z, QColor colour, int alpha) const
{
    colour.setAlpha(std::clamp(alpha, 0, 255));
    // The zone index comes from the pointer difference, so z must be an element of zones.
    const int factor = darkenFactor(int(&z - zones));
    // A factor of 100 means no dimming; QColor::darker(220) divides the colour's value by 2.2.
    return factor == 100 ? colour : colour.darker(factor);
}

QColor mouseLightDealMain::blend(const QColor &own, const QColor &partner, int level) const
{
    return QColor(blendChannel(own.red(), partner.red(), level), blendChannel(own.green(), partner.green(), level),
                  blendChannel(own.blue(), partner.blue(), level));
}

QColor mouseLightDealMain::dpiColor() const
{
    if (dpiColors.isEmpty())
        return QColor(0, 0, 0);
    // The alpha of the stored colour is dropped; an empty list gives black.
    const QColor c = dpiColors.at(std::clamp(dpiColorIndex, 0, int(dpiColors.size()) - 1));
    return QColor(c.red(), c.green(), c.blue());
}

QColor mouseLightDealMain::ledColorAt(int p) const
{
    return p >= 0 && p < kPositions ? ledColors[p] : QColor();
}

const keyLightStateData &mouseLightDealMain::stateAt(int record) const
{
    // An index outside the records reads the nearest end record rather than past the array.
    return ledState[std::clamp(record, 0, 19)];
}

const mouseLightDealMain::zoneState &mouseLightDealMain::zone(int index) const
{
    return zones[std::clamp(index, 0, 2)];
}
