/*
 * Finds and clears key bindings that point at a macro or profile number in a device's profile and
 * on-board layer files. deviceProfileFiles and filesOfDevice gather the files, and keysBoundTo
 * reads each profile's bindings through xmlInterface and keeps the matches. keysBoundInAll joins
 * the matches, resetToDefault deletes them file by file inside one batch, and describe turns them
 * into text for a question.
 */
#include "core/keyBindingReferences.h"

#include "core/commonTypes.h"
#include "core/xmlInterface.h"
#include "platform/log/logCategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <memory>

namespace keyBindingReferences {

namespace {

const char kProfileFileName[] = "zelvikProFile.xml";
const char kOnboardListFileName[] = "zelvikOnboardProFile.xml";
const char *const kLayerFileNames[2] = {"OnboardDefaultProFile.xml", "OnboardFN1ProFile.xml"};

// 0 or 1 for an on-board layer file, -1 for any other.
int layerOf(const QByteArray &path)
{
    // Only the file name is compared, so a layer file in any folder counts.
    const QString name = QFileInfo(QFile::decodeName(path)).fileName();
    for (int layer = 0; layer < 2; ++layer)
        if (name == QLatin1String(kLayerFileNames[layer]))
            return layer;
    return -1;
}

// The number a binding's Value starts with (Values are decimal texts).
bool valueIsNumber(const QByteArray &value, int number)
{
    bool ok = false;
    // The whole trimmed Value must parse as a decimal int: " 7 " matches 7, while "7x" or "" match
    // nothing.
    const int n = value.trimmed().toInt(&ok);
    return ok && n == number;
}

// The device's model: the folder above the serial number's.
QString modelOf(const QByteArray &profilePath)
{
    // For .../Model/Serial/file.xml, absolutePath gives .../Model/Serial, whose dir is named
    // Model.
    return QFileInfo(QFileInfo(QFile::decodeName(profilePath)).absolutePath()).dir().dirName();
}

} // namespace

QList<boundKey> keysBoundTo(xmlInterface *xml, const QByteArray &profilePath, int operateType, int number)
{
    QList<boundKey> keys;
    if (!xml || profilePath.isEmpty())
        return keys;
    const char *path = profilePath.constData();
    xmlIndexList profiles;
    xml->readProfileList(path, &profiles);
    // An on-board profile is named as its list names it.
    const int layer = layerOf(profilePath);
    QMap<QString, QString> onboardNames;
    if (layer >= 0) {
        // The on-board list file sits beside the layer file. It is read with the macro-list
        // reader, and its entries map a profile index to its listed name.
        const QByteArray list = QFile::encodeName(
            QFileInfo(QFile::decodeName(profilePath)).dir().filePath(QLatin1String(kOnboardListFileName)));
        xmlIndexList listed;
        xml->readMacroList(list.constData(), &listed);
        for (const auto &entry : qAsConst(listed))
            onboardNames.insert(entry.first, entry.second);
    }
    // One record is reused for every match and reset before each read, so no field carries over
    // from the previous key.
    auto record = std::make_unique<keyFunctionInfo>();
    for (const auto &profile : qAsConst(profiles)) {
        const QByteArray index = profile.first.toLatin1();
        QList<xmlInterface::keyBindingText> bindings;
        xml->readKeyBindings(path, index.constData(), &bindings);
        for (const auto &b : qAsConst(bindings)) {
            // operateType is compared after trimming; a non-numeric text reads as 0.
            if (b.operateType.trimmed().toInt() != operateType || !valueIsNumber(b.value, number))
                continue;
            *record = keyFunctionInfo();
            xml->readKeyBinding(path, index.constData(), b.keyCode.constData(), record.get());
            // The name falls back to the profile list's own name when the on-board list lacks this
            // index.
            keys.append({profilePath, index, onboardNames.value(profile.first, profile.second), b.keyCode,
                         QString::fromUtf8(record->keyChar), layer});
        }
    }
    return keys;
}

QList<QByteArray> deviceProfileFiles(const QString &userConfigPath)
{
    QList<QByteArray> files;
    const QDir root(userConfigPath);
    // Only <model>/<serial> folders two levels down are searched, in name order. A serial folder
    // without the profile file adds nothing, not even its layer files.
    for (const QString &model : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir modelDir(root.filePath(model));
        for (const QString &serial : modelDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString file = QDir(modelDir.filePath(serial)).filePath(QLatin1String(kProfileFileName));
            if (QFileInfo(file).isFile())
                files += filesOfDevice(QFile::encodeName(file));
        }
    }
    return files;
}

QList<QByteArray> filesOfDevice(const QByteArray &profilePath)
{
    // The given profile file is always listed first. Layer files are added only when they exist,
    // the default layer before FN1.
    QList<QByteArray> files{profilePath};
    const QDir folder = QFileInfo(QFile::decodeName(profilePath)).dir();
    for (const char *name : kLayerFileNames) {
        const QString layer = folder.filePath(QLatin1String(name));
        if (QFileInfo(layer).isFile())
            files.append(QFile::encodeName(layer));
    }
    return files;
}

QList<boundKey> keysBoundInAll(xmlInterface *xml, const QList<QByteArray> &files, int operateType, int number)
{
    QList<boundKey> keys;
    for (const QByteArray &file : files)
        keys += keysBoundTo(xml, file, operateType, number);
    return keys;
}

bool resetToDefault(xmlInterface *xml, const QList<boundKey> &keys, int operateType, int number)
{
    if (!xml)
        return false;
    QList<QByteArray> files;
    // Each file is handled once, in order of its first appearance among the keys.
    for (const boundKey &k : keys)
        if (!files.contains(k.profilePath))
            files.append(k.profilePath);
    const QByteArray numberText = QByteArray::number(number);
    bool allSaved = true;
    for (const QByteArray &file : qAsConst(files)) {
        xmlBatchScope batch(xml, file.constData());
        // Stays true only if every deletion in this file succeeded.
        bool changed = true;
        QSet<QByteArray> profiles;
        for (const boundKey &k : keys) {
            if (k.profilePath != file)
                continue;
            changed = xml->deleteKeyBinding(file.constData(), k.profileIndex.constData(), k.keyCode.constData())
                      && changed;
            profiles.insert(k.profileIndex);
        }
        // Inside the batch nothing is saved yet: false here says the profile
        // kept no copy of the macro, which leaves nothing to remove.
        if (operateType == KEY_OPERATE_MACRO)
            for (const QByteArray &profile : qAsConst(profiles))
                if (!xml->deleteBindMacro(file.constData(), profile.constData(), numberText.constData()))
                    qCDebug(lcCore) << "no copy of macro" << number << "kept in profile" << profile;
        // commit() is evaluated first, so the batch is saved even when a deletion failed.
        allSaved = batch.commit() && changed && allSaved;
    }
    return allSaved;
}

QString describe(const QList<boundKey> &keys, bool deviceNames)
{
    QStringList groups;
    QStringList names;
    QString group;
    // Closes the current group as "Z, A (Profile1)"; a group with no names adds nothing.
    const auto flush = [&] {
        if (!names.isEmpty())
            groups << QStringLiteral("%1 (%2)").arg(names.join(QStringLiteral(", ")), group);
        names.clear();
    };
    for (const boundKey &k : keys) {
        QString where = k.profileName;
        if (deviceNames)
            where = modelOf(k.profilePath) + QLatin1Char(' ') + where;
        if (k.layer == 0)
            where = QCoreApplication::translate("keyBindingReferences", "%1, on-board default layer").arg(where);
        else if (k.layer == 1)
            where = QCoreApplication::translate("keyBindingReferences", "%1, on-board FN1 layer").arg(where);
        // Groups are runs of consecutive keys with the same place text. Keys of one profile split
        // by another profile's keys form two groups.
        if (where != group)
            flush();
        group = where;
        // A key without a stored caption is shown by its key code.
        names << (k.keyName.isEmpty() ? QString::fromLatin1(k.keyCode) : k.keyName);
    }
    flush();
    return groups.join(QStringLiteral("; "));
}

} // namespace keyBindingReferences
