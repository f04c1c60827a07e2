/*
 * Reads a profile's stored DPI items into the levels that the page, the DPI report and the lights
 * all use, and picks the level in use from them. usable drops items outside 1..dpiLevelCount and
 * later duplicates, clamps values and notes every change; differs tells whether a level was
 * changed; usingLevel then checks the stored level number against the usable list.
 */
#include "device/mouseDpiLevels.h"

#include "device/hidReportData.h"

#include <QMap>

namespace mouseDpiLevels {

QList<dpiItemInfo> usable(const QList<dpiItemInfo> &stored, QStringList *notes)
{
    // A QMap keyed by level both spots duplicates and returns the levels sorted by number,
    // whatever order the file holds them in.
    QMap<int, dpiItemInfo> byLevel;
    int position = 0;
    for (const dpiItemInfo &item : stored) {
        // `position` counts every stored item, skipped ones too, so a note names the item's place
        // in the file: with levels 3 and 3, the second shows as "DPI item 2".
        ++position;
        if (item.index < 1 || item.index > hidReport::dpiLevelCount) {
            if (notes)
                notes->append(QStringLiteral("DPI item %1: level %2 is no level 1..6, ignored").arg(position).arg(item.index));
            continue;
        }
        if (byLevel.contains(item.index)) {
            if (notes)
                notes->append(QStringLiteral("DPI item %1: a second item of level %2, ignored").arg(position).arg(item.index));
            continue;
        }
        dpiItemInfo level = item;
        level.dpiX = hidReport::dpiNormalised(item.dpiX);
        // A level of one value (isXY other than 1) has Y equal to X: the row
        // shows one number, and the mouse gets that number for both axes.
        level.dpiY = item.isXY == 1 ? hidReport::dpiNormalised(item.dpiY) : level.dpiX;
        level.dpiColorR = qBound(0, item.dpiColorR, 255);
        level.dpiColorG = qBound(0, item.dpiColorG, 255);
        level.dpiColorB = qBound(0, item.dpiColorB, 255);
        // Only an item that was actually changed gets a note, so a clean file gives no notes.
        if (notes && differs(item, level))
            notes->append(QStringLiteral("DPI level %1: X %2 Y %3 colour %4,%5,%6 read as X %7 Y %8 colour %9,%10,%11")
                              .arg(item.index)
                              .arg(item.dpiX)
                              .arg(item.dpiY)
                              .arg(item.dpiColorR)
                              .arg(item.dpiColorG)
                              .arg(item.dpiColorB)
                              .arg(level.dpiX)
                              .arg(level.dpiY)
                              .arg(level.dpiColorR)
                              .arg(level.dpiColorG)
                              .arg(level.dpiColorB));
        byLevel.insert(item.index, level);
    }
    return byLevel.values();
}

bool differs(const dpiItemInfo &a, const dpiItemInfo &b)
{
    return a.selectStatus != b.selectStatus || a.index != b.index || a.isXY != b.isXY || a.dpiX != b.dpiX
           || a.dpiY != b.dpiY || a.dpiColorR != b.dpiColorR || a.dpiColorG != b.dpiColorG || a.dpiColorB != b.dpiColorB;
}

int usingLevel(const QList<dpiItemInfo> &levels, int stored, QString *note)
{
    // With no levels at all, a stored number 1..dpiLevelCount is still kept so that the mouse gets
    // a valid level.
    if (levels.isEmpty() && stored >= 1 && stored <= hidReport::dpiLevelCount)
        return stored;
    for (const dpiItemInfo &l : levels)
        if (l.index == stored)
            return stored;
    int chosen = -1;
    for (const dpiItemInfo &l : levels)
        if (l.selectStatus == 1 && l.index != hidReport::dpiSniperLevel) {
            chosen = l.index;
            break;
        }
    if (chosen < 0)
        chosen = levels.isEmpty() ? 1 : levels.first().index;
    // A note is written on every fallback, including no levels and a stored value out of range,
    // which gives level 1.
    if (note)
        *note = QStringLiteral("DPI level in use %1 names no level: level %2 is used").arg(stored).arg(chosen);
    return chosen;
}

} // namespace mouseDpiLevels
