#pragma once

#include "lighting/engine/lightColorTable.h"

#include <QString>

// The side-light Wave's per-model tables: the colours of the full-colour
// Wave and the starting levels of the single-colour Wave, one entry per
// valid side LED in order, and the last LED index that starts falling.
struct sideWaveTable
{
    const lightRgb *colours = nullptr;
    const unsigned char *levels = nullptr;
    int size = 0;              // entries in both; 0: the model has none
    int fallingUpTo = -1;      // LEDs 0..fallingUpTo start on a falling ramp
};

// The table of a model (compared with the whole model name); an empty one
// for a model without a side Wave.
sideWaveTable sideWaveTableFor(const QString &model);
