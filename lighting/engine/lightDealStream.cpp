// The colour stream to the keyboard and the light synchronisation. While
// synchronisation is on, each beat of the engine's clock offers the current
// colours (132 key cells and the side strip) every 30 ms as one whole frame,
// and a 3000 ms timer repeats the synchronisation report.
#include "lighting/engine/lightDealMain.h"

#include "platform/log/logCategories.h"

#include <QDebug>
#include <QTimer>

namespace {

// A colour as stream bytes; nothing computed yet (an invalid colour) is black.
// One read of the colour (rgb()) rather than one per channel.
void putColour(uint8_t *at, const QColor &c)
{
    const QRgb rgb = c.isValid() ? c.rgb() : 0;
    at[0] = uint8_t(qRed(rgb));
    at[1] = uint8_t(qGreen(rgb));
    at[2] = uint8_t(qBlue(rgb));
}

} // namespace

void lightDealMain::fillStreamColours(uint8_t *keyRgb, uint8_t *sideRgb) const
{
    for (int i = 0; i < kCells; ++i)
        putColour(keyRgb + i * 3, keyColors[i]);
    for (int i = 0; i < kSideLeds; ++i)
        putColour(sideRgb + i * 3, sideColors[i]);
}

void lightDealMain::setSendThreadRunning(bool on)
{
    const stateHold hold(stateLock);
    // One beat however often it is switched on: a second start while it
    // runs does nothing. Unpainted effects move from the start on, not from
    // when they stopped.
    if (on == streamOn)
        return;
    streamOn = on;
    updateTickers();
}

void lightDealMain::setLightSynchronize(bool on)
{
    const stateHold hold(stateLock);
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

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    const stateHold hold(stateLock);
    runDueFrames();
    sendKeyboardColorFrame();
}

void lightDealMain::sendKeyboardColorFrame()
{
    const stateHold hold(stateLock);
    if (frameBusy)
        return;
    frameBusy = true;
    if (lightStreamSink *hid = hidInterface.get()) {
        uint8_t keys[kCells * 3];
        uint8_t side[kSideLeds * 3];
        fillStreamColours(keys, side);
        // The frame is accepted or dropped whole; a drop while the previous
        // frame is still being written is no error.
        if (hid->offerKeyboardColourFrame(keys, side) < 0)
            qCInfo(lcLighting, "USB serial port [Write keyboard Color] Failed ...");
    }
    frameBusy = false;
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    const stateHold hold(stateLock);
    lightStreamSink *hid = hidInterface.get();
    if (!hid)
        return;
    if (hid->queueLightSync(syncOn) < 0)
        qCInfo(lcLighting, "USB serial port [ Into Light Synchronous ] Failed ...");
    else
        qCDebug(lcLighting) << "USB serial port [ Into Light Synchronous ] Successful ...";
}
