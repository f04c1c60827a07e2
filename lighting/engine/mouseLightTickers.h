/*
 * Five tickers built on lightTickerThread. Each passes its interval arguments to the base, and its
 * emitTick override turns every tick into one signal, named like the mouse engine's matching slot.
 * The three zone tickers differ only in their signal and share setSleepTime. The paint and stream
 * tickers take fixed 30 ms arguments.
 */
#pragma once

#include "lightTickers.h"

// The mouse engine's five tickers: one frame ticker per zone (15 ms until
// set, 8..28 ms), the 30 ms paint ticker and the 30 ms stream ticker.

class updateLightMainThreadAround : public lightTickerThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadAround(QObject *parent = nullptr) : lightTickerThread(15, 8, 28, parent) {}
    // Forwards to the base's setInterval unchanged, with no check of its own.
    void setSleepTime(int ms) { setInterval(ms); }
signals:
    void sigDviceUpdateMouseAroundColor();
protected:
    // The base calls this hook on each tick, and it raises this class's one signal.
    void emitTick() override { emit sigDviceUpdateMouseAroundColor(); }
};

class updateLightMainThreadScroll : public lightTickerThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadScroll(QObject *parent = nullptr) : lightTickerThread(15, 8, 28, parent) {}
    void setSleepTime(int ms) { setInterval(ms); }
signals:
    void sigDviceUpdateMouseScrollColor();
protected:
    void emitTick() override { emit sigDviceUpdateMouseScrollColor(); }
};

class updateLightMainThreadLogo : public lightTickerThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadLogo(QObject *parent = nullptr) : lightTickerThread(15, 8, 28, parent) {}
    void setSleepTime(int ms) { setInterval(ms); }
signals:
    void sigDviceUpdateMouseLogoColor();
protected:
    void emitTick() override { emit sigDviceUpdateMouseLogoColor(); }
};

class updateMouseLightMainThreadUI : public lightTickerThread
{
    Q_OBJECT
public:
    // 30 is passed as the start interval and as both bounds, unlike the zone tickers' 15, 8 and
    // 28.
    explicit updateMouseLightMainThreadUI(QObject *parent = nullptr) : lightTickerThread(30, 30, 30, parent) {}
signals:
    void sigDviceUpdateMouseAllColorUI();
protected:
    void emitTick() override { emit sigDviceUpdateMouseAllColorUI(); }
};

class sendMouseLightUpdataThread : public lightTickerThread
{
    Q_OBJECT
public:
    // Takes the same fixed 30 ms arguments as the paint ticker. Its signal is named like the
    // engine's stream slot, onDviceUpdateAllMouseKeyColorSendKeyboardHid.
    explicit sendMouseLightUpdataThread(QObject *parent = nullptr) : lightTickerThread(30, 30, 30, parent) {}
signals:
    void sigDviceUpdateAllMouseKeyColorSendKeyboardHid();
protected:
    void emitTick() override { emit sigDviceUpdateAllMouseKeyColorSendKeyboardHid(); }
};
