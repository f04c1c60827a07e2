// The colour stream to the keyboard and the light synchronisation. The
// stream ticker and the 3000 ms synchronisation timer are the engine's; what
// they send is filled in with the stream itself.
#include "lightDealMain.h"

#include "lightTickers.h"

#include <QTimer>

void lightDealMain::setSendThreadRunning(bool on)
{
    if (on) {
        sendTicker->startTicking(QThread::InheritPriority);
    } else {
        sendTicker->stopTicking();
    }
}

void lightDealMain::setLightSynchronize(bool on)
{
    syncOn = on;
    if (on) {
        onSendLightSynchronize0x17Cmd();
        syncTimer->start();
    } else {
        syncTimer->stop();
    }
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    if (frameBusy || reportBusy || !hidInterface)
        return;
}

void lightDealMain::onSendLightSynchronize0x17Cmd() {}
