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

// Moves the channels (each 0..255) by step along the edges of the hue
// hexagon of fully saturated colours. Forward the sequence is red, magenta,
// blue, cyan, green, yellow, red; reversed it is red, yellow, green, cyan,
// blue, magenta, red. A colour off the hexagon (white, black, greys, mixes)
// stays as it is and the result is false. Plain integers, for the per-key
// loops of the frames.
inline bool stepHue(int &r, int &g, int &b, bool reverse, unsigned char step)
{
    if (!reverse) {
        if (g == 255 && b == 0 && r != 255)
            r = saturatingAdd(r, step);
        else if (g == 0 && b == 255 && r != 0)
            r = saturatingSubtract(r, step);
        else if (b == 255 && r == 0 && g != 255)
            g = saturatingAdd(g, step);
        else if (b == 0 && r == 255 && g != 0)
            g = saturatingSubtract(g, step);
        else if (r == 255 && g == 0 && b != 255)
            b = saturatingAdd(b, step);
        else if (r == 0 && g == 255 && b != 0)
            b = saturatingSubtract(b, step);
        else
            return false;
    } else {
        if (g == 255 && b == 0 && r != 0)
            r = saturatingSubtract(r, step);
        else if (g == 0 && b == 255 && r != 255)
            r = saturatingAdd(r, step);
        else if (b == 255 && r == 0 && g != 0)
            g = saturatingSubtract(g, step);
        else if (b == 0 && r == 255 && g != 255)
            g = saturatingAdd(g, step);
        else if (r == 255 && g == 0 && b != 0)
            b = saturatingSubtract(b, step);
        else if (r == 0 && g == 255 && b != 255)
            b = saturatingAdd(b, step);
        else
            return false;
    }
    return true;
}

// stepHue with direction 0 forward and 1 reversed; any other direction leaves
// the channels alone.
inline void stepHueByDirection(int &r, int &g, int &b, int direction, unsigned char step)
{
    if (direction == 0 || direction == 1)
        stepHue(r, g, b, direction == 1, step);
}

// The colour moved by step along the edges of the hue hexagon, as stepHue;
// alpha is kept.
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
