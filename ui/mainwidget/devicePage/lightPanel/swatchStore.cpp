/*
 * Keeps a swatch row's custom slots in step with the colours a profile stores. show rebuilds the
 * row from the store. add writes to the store before the row shows the colour. remove writes after
 * the row has already dropped its swatch, and rebuilds the row from the store if that write fails.
 * With an unset profileSlot, show leaves the row empty, add fills only the row and remove reports
 * success.
 */
#include "ui/mainwidget/devicePage/lightPanel/swatchStore.h"

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/lightPanel/BasicColorArea.h"

#include <QCoreApplication>
#include <QList>

namespace swatchStore {

void show(BasicColorArea *row, const profileSlot &where)
{
    // Clearing comes first, so an unset profile, or one with no stored colours, shows no custom
    // swatches at all.
    row->clearCustomColors();
    if (!where.isSet())
        return;
    QList<customColorInfo> colours;
    where.xml->readCustomColors(where.path.constData(), where.profileKey.constData(), &colours);
    for (const customColorInfo &c : qAsConst(colours))
        row->addCustomColor(c.index, c.colorR, c.colorG, c.colorB);
}

bool add(BasicColorArea *row, const profileSlot &where, int slot, int r, int g, int b)
{
    // A slot the row cannot take (filled or unknown) is not stored either.
    if (slot < 0 || slot >= row->slotCount() || row->customItem(slot))
        return false;
    // The profile is written before the row changes, so a failed write leaves the row exactly as
    // it was.
    if (where.isSet()
        && !where.xml->addCustomColor(where.path.constData(), where.profileKey.constData(), slot, 1, r, g, b, 128)) {
        DDataManager::getInstance()->writeLog(
            lcUi(), QStringLiteral("Colour swatch %1 not added: the profile file could not be written").arg(slot));
        return false;
    }
    return row->addCustomColor(slot, r, g, b);
}

bool remove(BasicColorArea *row, const profileSlot &where, int slot)
{
    if (!where.isSet()
        || where.xml->deleteCustomColor(where.path.constData(), where.profileKey.constData(),
                                        QByteArray::number(slot).constData()))
        return true;
    DDataManager::getInstance()->writeLog(
        lcUi(), QStringLiteral("Colour swatch %1 not deleted: the profile file could not be written").arg(slot));
    // Rebuilding from the profile brings back the swatch that the row had already taken away.
    show(row, where);
    return false;
}

QString notSavedText()
{
    return QCoreApplication::translate("DDevicePage",
                                       "The colour swatch could not be saved: the profile file could not be written");
}

} // namespace swatchStore
