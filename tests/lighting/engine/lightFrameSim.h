#pragma once

// Drives a keyboard lighting engine by hand: applies a light setting without
// starting any ticker, runs frames one by one and reads cells back. Each
// simulator owns a fresh engine (some accumulators and cursors carry history
// from one seeding to the next).

#include "lighting/engine/lightDealMain.h"

#include <QColor>

#include <memory>

struct lightEngineTestAccess
{
    static void setKeyRunning(lightDealMain &e, bool on) { e.keyEffectRunning = on; }
    static void setSideRunning(lightDealMain &e, bool on) { e.sideEffectRunning = on; }
    static keyLightStateData &state(lightDealMain &e, int r, int c) { return e.keyState[r][c]; }
    static void pickAutoRippleKey(lightDealMain &e) { e.pickAutoRippleKey(); }
    static quint16 &stepAccumulator(lightDealMain &e) { return e.stepAccumulator; }
    static quint16 &auroraAccumulator(lightDealMain &e) { return e.auroraAccumulator; }
    static int ripplePosCursor(lightDealMain &e) { return e.ripplePosCursor; }
    static int rippleColorCursor(lightDealMain &e) { return e.rippleColorCursor; }
    static int snakeIndex(lightDealMain &e) { return e.snakeIndex; }
};

struct lightSetting
{
    int type = 0;
    int brightness = 4;
    int speed = 2;
    QColor colour = QColor(255, 0, 0);
    QColor background = QColor(0, 0, 0);
    int direction = 0;
    int modeType = 0; // 0 single colour, 1 full colour
};

class lightFrameSim
{
public:
    explicit lightFrameSim(int keyCount = 104, bool m252 = false)
        : engine(std::make_unique<lightDealMain>())
    {
        engine->setSpeedAndBrightnessMax(4, 4, 4, 4);
        engine->setLayoutKeyCount(keyCount);
        engine->setModelFlag(m252 ? QStringLiteral("M252") : QStringLiteral("M0"));
    }

    // Stores the setting, seeds its effect and marks the key effect running,
    // as setKeyboardLightData does, but starts no ticker.
    void apply(const lightSetting &s)
    {
        engine->storeKeyboardLightData(0, s.type, s.brightness, s.speed, s.colour.red(), s.colour.green(),
                                       s.colour.blue(), s.background.red(), s.background.green(),
                                       s.background.blue(), s.direction, s.modeType, 1, 0);
        engine->initKeyboardLightMode();
        lightEngineTestAccess::setKeyRunning(*engine, true);
    }

    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            engine->onDviceUpdateAllKeyColor();
    }

    void press(int row, int column) { engine->triggerKeyReaction(row, column); }

    QColor cell(int row, int column) const { return engine->keyColor(row, column); }
    QColor rgb(int row, int column) const
    {
        const QColor c = cell(row, column);
        return QColor(c.red(), c.green(), c.blue());
    }
    const keyLightStateData &state(int row, int column) const { return engine->keyStateAt(row, column); }
    QColor own(int row, int column) const
    {
        const keyLightStateData &s = state(row, column);
        return QColor(s.red, s.green, s.blue);
    }

    std::unique_ptr<lightDealMain> engine;
};

// A paint target that remembers what it was given.
class fakePaintTarget : public lightPaintTarget
{
public:
    explicit fakePaintTarget(QColor start = QColor(0, 0, 0, 0), int valid = 1) : colour(start), valid(valid) {}
    void setColor(const QColor &c) override
    {
        colour = c;
        ++sets;
    }
    QColor getColor() const override { return colour; }
    int getValidStatus() const override { return valid; }
    QColor colour;
    int valid;
    int sets = 0;
};
