#pragma once

#include "core/commonTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules by which the DPI page, the DPI report (0x41) and the lighting
// engine's DPI colours read a profile's DPI levels, so that the rows, the
// file and the mouse agree. Plain functions, no state.
namespace mouseDpiLevels {

// The levels as they are used: for each level 1..6 (6 the sniper level) the
// first item with that `index`, in level order; items of other levels and
// later items of a level are left out. Resolutions are cut down to a
// multiple of 100 and held to 200..5000 (a level of one value gets Y
// equal to X), colours held to 0..255. `notes`
// (optional) gets one line per item left out or value changed.
QList<dpiItemInfo> usable(const QList<dpiItemInfo> &stored, QStringList *notes = nullptr);

// Whether a level's stored values differ from what `usable` made of them.
bool differs(const dpiItemInfo &a, const dpiItemInfo &b);

// The level in use: `stored` when one of the levels has that number, else
// the first selected level 1..5, else the first level; without levels the
// stored one when it is 1..6, else 1. `note`
// (optional) says why another level than the stored one is used.
int usingLevel(const QList<dpiItemInfo> &levels, int stored, QString *note = nullptr);

} // namespace mouseDpiLevels
