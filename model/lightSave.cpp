/*
 * Saves a zone's light setting into profile n in one batch: the item for its effect is updated (or
 * added when missing), then the zone's effect-in-use index is set.
 */
#include "model/lightSave.h"

#include "core/xmlInterface.h"

bool lightSave::write(xmlInterface *store, const QByteArray &file, int profileIndex, int zone,
                      const colorInfoData &light)
{
    if (!store || file.isEmpty())
        return false;
    const char *path = file.constData();
    const QByteArray key = QByteArray::number(profileIndex);
    xmlBatchScope batch(store, path);
    bool written = store->hasLightItem(path, key.constData(), zone, light.ledType)
        ? store->updateLightItem(path, key.constData(), zone, light.ledType, light)
        : store->addLightItem(path, key.constData(), light);
    // The index write comes before `written` in the expression, so it still runs when the item
    // write failed.
    written = store->writeLightUsingIndex(path, key.constData(), zone, light.ledType) && written;
    return batch.commit() && written;
}
