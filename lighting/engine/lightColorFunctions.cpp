#include "lighting/engine/lightColorFunctions.h"

QColor stepHueColor(const QColor &colour, bool reverse, unsigned char step)
{
    int r = colour.red();
    int g = colour.green();
    int b = colour.blue();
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
            return colour;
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
            return colour;
    }
    return QColor(r, g, b, colour.alpha());
}

QColor stepHueColorByDirection(const QColor &colour, int direction, unsigned char step)
{
    if (direction == 0)
        return stepHueColor(colour, false, step);
    if (direction == 1)
        return stepHueColor(colour, true, step);
    return colour;
}
