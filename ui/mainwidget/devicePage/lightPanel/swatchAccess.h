#pragma once

#include <QColor>
#include <QString>

class BasicColorItem;

// How a colour swatch is reached without the mouse: a screen reader finds
// it as a button named after its colour and place ("Red swatch", "Custom
// swatch 3, #1A2B3C" for a colour without a plain name) whose press action
// picks it, and the keyboard moves
// between the swatches of one strip with the arrow keys.

// The name a screen reader reads for a swatch of the colour: a preset one
// (slot -1) or the custom one in slot 0..8.
QString swatchName(const QColor &colour, int slot = -1);

// Gives every swatch its button role and press action (once for all).
void makeSwatchesReachable();

// The swatch next to item in the direction of an arrow key (Qt::Key_Left,
// _Right, _Up, _Down) among those of its strip; null at the strip's edge.
BasicColorItem *neighbourSwatch(const BasicColorItem *item, int key);
