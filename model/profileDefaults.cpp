/*
 * Writes the starting settings of a new or reset profile into a device's profile file through the
 * store. These are keyboard zone lights, five custom light sets with keys from a bundled resource,
 * and a mouse's zone lights, DPI levels and polling rate. Each public function opens an
 * xmlBatchScope on the file, commits it once at the end, and combines every write's result with
 * that commit.
 */
#include "model/profileDefaults.h"

#include "core/scratchFolder.h"
#include "core/xmlInterface.h"
#include "platform/log/logCategories.h"

#include <QCoreApplication>
#include <QFile>

namespace profileDefaults {

namespace {

bool addCustomLightItems(xmlInterface *xml, const QByteArray &file, int keyCount, int profileIndex, int customIndex)
{
    // The store reads files from disk: the resource is read through a copy
    // beside the profile file.
    const QString resource = customLightDefaultFile(keyCount);
    ScratchFolder scratch(QFile::decodeName(file));
    const QByteArray source = QFile::encodeName(scratch.copyOf(resource));
    // An empty path means the copy failed. This is logged and the read still runs; if it yields no
    // items, the set stays empty and counts as written.
    if (source.isEmpty())
        qCInfo(lcCore).noquote() << QStringLiteral("Default file could not be read: %1").arg(resource);
    QList<customLightKeyInfo> items;
    xml->readDefaultCustomLightItems(source.constData(), QByteArray::number(customIndex).constData(), &items);
    if (items.isEmpty())
        return true;
    // One write for the whole set.
    return xml->addCustomLightItems(file.constData(), QByteArray::number(profileIndex).constData(),
                                    QByteArray::number(customIndex).constData(), items);
}

// The first light item of each of the three zones, as a new profile has it.
bool addZoneLights(xmlInterface *xml, const char *path, const char *key)
{
    bool written = true;
    // Each zone's write sits left of &&, so all three zones are tried even after one fails. The
    // result is false if any write failed.
    for (int zone = 0; zone < 3; ++zone)
        written = xml->addLightItem(path, key, zone, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0) && written;
    return written;
}

} // namespace

QString customLightDefaultFile(int keyCount)
{
    // Example: 84 keys gives customLightDefaultConfig_84.xml, while a count with no file of its
    // own, such as 100, gives the generic customLightDefaultConfig.xml.
    switch (keyCount) {
    case 84:
    case 98:
    case 68:
    case 61:
    case 34:
        return QStringLiteral(":/images/configDir/customLightDefaultConfig_%1.xml").arg(keyCount);
    default:
        return QStringLiteral(":/images/configDir/customLightDefaultConfig.xml");
    }
}

bool addKeyboardLights(xmlInterface *xml, const QByteArray &file, const QString &model, int profileIndex)
{
    if (!xml || file.isEmpty())
        return false;
    const QByteArray key = QByteArray::number(profileIndex);
    const char *path = file.constData();
    xmlBatchScope batch(xml, path);
    bool written = addZoneLights(xml, path, key.constData());
    // Model names are compared exactly, and only these two models get the two extra writes.
    if (model == QLatin1String("KBD74") || model == QLatin1String("KBD79")) {
        // Their side strip starts with Breath: the side's one item becomes
        // Breath (a new file and a new or reset profile alike).
        written = xml->updateLightItem(path, key.constData(), 1, 2, 1, 1, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0) && written;
        written = xml->writeLightUsingIndex(path, key.constData(), 1, 1) && written;
    }
    // commit() runs before written is tested, so whatever was written is saved even when some
    // write failed.
    return batch.commit() && written;
}

bool addCustomLights(xmlInterface *xml, const QByteArray &file, int keyCount, int profileIndex)
{
    if (!xml || file.isEmpty())
        return false;
    const QByteArray key = QByteArray::number(profileIndex);
    // One save for the five sets (or none, when a caller's batch holds them).
    xmlBatchScope batch(xml, file.constData());
    // Unlike the other functions, this chain stops at the first failure, and the loop below does
    // not run once written is false. Sets 0 and 1 are marked "Using" with their keys; sets 2 to 4
    // are marked "UnUsing" with -1.
    bool written = xml->addCustomLight(file.constData(), key.constData(), "0", "Alphabets", "Using", 0)
        && addCustomLightItems(xml, file, keyCount, profileIndex, 0)
        && xml->addCustomLight(file.constData(), key.constData(), "1", "WASD+Arrows", "Using", 1)
        && addCustomLightItems(xml, file, keyCount, profileIndex, 1);
    for (int i = 2; i < 5 && written; ++i) {
        // i from 2 to 4 gives "Custom 3" to "Custom 5", translated in the DDevicePage context and
        // stored as UTF-8.
        const QByteArray name = QCoreApplication::translate("DDevicePage", "Custom %1").arg(i + 1).toUtf8();
        written = xml->addCustomLight(file.constData(), key.constData(), QByteArray::number(i).constData(),
                                      name.constData(), "UnUsing", -1);
    }
    const bool saved = batch.commit();
    if (!written || !saved)
        qCInfo(lcCore).noquote() << QStringLiteral("Default custom lights of profile %1 could not be saved").arg(profileIndex);
    return written && saved;
}

bool addMouseSettings(xmlInterface *xml, const QByteArray &file, int profileIndex)
{
    if (!xml || file.isEmpty())
        return false;
    const QByteArray key = QByteArray::number(profileIndex);
    const char *path = file.constData();
    xmlBatchScope batch(xml, path);
    bool written = addZoneLights(xml, path, key.constData());
    // Six rows for DPI items 1 to 6; each row's first column is passed twice and the other three
    // columns once each.
    const int dpis[6][4] = {{800, 255, 0, 0},   {1500, 255, 255, 0}, {2200, 0, 255, 0},
                            {2900, 0, 255, 255}, {3600, 0, 0, 255},   {600, 128, 0, 255}};
    for (int i = 0; i < 6; ++i)
        written = xml->addDpiItem(path, key.constData(), 1, i + 1, 0, dpis[i][0], dpis[i][0], dpis[i][1], dpis[i][2],
                                  dpis[i][3])
                  && written;
    // Level 3 is one of the six items written above.
    written = xml->writeDpiUsingIndex(path, key.constData(), 3) && written;
    // Feature 0 is what mouseProfileValues::pollingRate reads, and 2 equals its defaultRateIndex.
    written = xml->writeFunctionFeature(path, key.constData(), 0, 2) && written;
    return batch.commit() && written;
}

} // namespace profileDefaults
