#pragma once

// Small helpers over one effect state record (colour, level, ramp, tag), shared
// by the side strip's and the mouse zones' effects.

#include "lighting/engine/lightDealMain.h"

#include <QColor>

inline keyLightStateData stateRecord(const QColor &c, int level, int ramp, int tag = 0)
{
    keyLightStateData s;
    s.red = c.red();
    s.green = c.green();
    s.blue = c.blue();
    s.level = level;
    s.ramp = ramp;
    s.tag = tag;
    return s;
}

inline QColor stateColour(const keyLightStateData &s)
{
    return QColor(s.red, s.green, s.blue);
}

inline void setStateColour(keyLightStateData &s, const QColor &c)
{
    s.red = c.red();
    s.green = c.green();
    s.blue = c.blue();
}
