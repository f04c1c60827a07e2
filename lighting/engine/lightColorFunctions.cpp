/*
 * QColor wrappers around the inline stepHue walk. The channels are copied into ints, stepped, then
 * rebuilt with the original alpha. A colour off the hue hexagon comes back unchanged.
 */
#include "lighting/engine/lightColorFunctions.h"

QColor stepHueColor(const QColor &colour, bool reverse, unsigned char step)
{
    int r = colour.red();
    int g = colour.green();
    int b = colour.blue();
    if (!stepHue(r, g, b, reverse, step))
        return colour;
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
