/*
 * Replaces one key's binding in profile n of a profile file. The old item is deleted and the new
 * one is added, and both edits go through one batch that is committed once. The result is true
 * only when the add and the commit both succeed; on failure the log says which of the two went
 * wrong.
 */
#include "model/keyBindingSave.h"

#include "core/xmlInterface.h"
#include "platform/log/logCategories.h"

#include <QFile>

bool keyBindingSave::write(xmlInterface *store, const QByteArray &file, int profileIndex, const binding &b)
{
    if (!store || file.isEmpty()) {
        qCWarning(lcDevice) << "no profile file to save the key function in";
        return false;
    }
    const char *path = file.constData();
    const QByteArray key = QByteArray::number(profileIndex);
    const QByteArray code = QByteArray::number(b.keyCode);
    // Groups the delete and the add into the single save that commit() makes.
    xmlBatchScope batch(store, path);
    // The key's earlier binding goes (false: it had none).
    if (!store->deleteKeyBinding(path, key.constData(), code.constData()))
        qCDebug(lcDevice) << "key" << b.keyCode << "had no binding yet";
    const bool added = store->addKeyBinding(path, key.constData(), code.constData(), b.keyName.toUtf8().constData(),
                                            QByteArray::number(b.operateType).constData(),
                                            QByteArray::number(b.repeatNum).constData(),
                                            QByteArray::number(b.mode).constData(), b.value.constData());
    const bool saved = batch.commit();
    if (!added || !saved)
        qCWarning(lcDevice) << "key function of" << b.keyCode << "not saved in" << QFile::decodeName(path)
                            << (added ? "(the save failed)" : "(no profile or key list in the file)");
    return added && saved;
}
