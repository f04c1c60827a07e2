#pragma once

#include <QColor>

// Colour arithmetic shared by the keyboard and the mouse lighting engines:
// clamped channel steps, the level ramp every effect moves its keys with, and
// the walk along the hue hexagon of fully saturated colours. Pure functions,
// no state; defined once here for both engines.

// a - b, or 0 when a < b.
inline int saturatingSubtract(int a, int b)
{
    return a < b ? 0 : a - b;
}

// a + b, or 255 when the sum reaches 256.
inline int saturatingAdd(int a, int b)
{
    return a + b >= 256 ? 255 : a + b;
}

// Moves value one step along a ramp. mode 1 rises: at the top value becomes
// 255 and the result is 1. mode 2 falls: at the bottom value becomes 0 and
// the result is 2. Otherwise 0 (any other mode leaves value alone).
inline int stepLevel(int &value, unsigned char step, char mode)
{
    if (mode == 1) {
        if (value + step >= 256) {
            value = 255;
            return 1;
        }
        value += step;
        return 0;
    }
    if (mode == 2) {
        if (value < step) {
            value = 0;
            return 2;
        }
        value -= step;
        return 0;
    }
    return 0;
}

// The colour moved by step along the edges of the hue hexagon. Forward the
// sequence is red, magenta, blue, cyan, green, yellow, red; reversed it is
// red, yellow, green, cyan, blue, magenta, red. A colour off the hexagon
// (white, black, greys, mixes) comes back unchanged; alpha is kept.
QColor stepHueColor(const QColor &colour, bool reverse, unsigned char step);

// stepHueColor with direction 0 forward and 1 reversed; any other direction
// returns the colour unchanged.
QColor stepHueColorByDirection(const QColor &colour, int direction, unsigned char step);

// One channel of a blend of own against partner at level (0..255): the
// weighted sum divided by 256, so own 255 at level 255 against 0 gives 254.
inline int blendChannel(int own, int partner, int level)
{
    return (own * level + (255 - level) * partner) / 256;
}
