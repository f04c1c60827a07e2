/*
 * Carries out the device page's profile changes through the xmlInterface set with setStore, which
 * must be set before any non-static call. Lists are read with readProfileList. add and remove put
 * their file edits inside an xmlBatchScope, so one commit saves them together, and add takes out a
 * half-made profile before that commit. Failures are written to the log through DDataManager and
 * returned as outcome values.
 */
#include "core/profileFiles.h"

#include "core/DDataManager.h"
#include "core/utf8Text.h"
#include "core/xmlInterface.h"
#include "platform/log/logCategories.h"

#include <QDebug>
#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

#include <algorithm>
#include <climits>

profileFiles::profileFiles(QObject *parent) : QObject(parent) {}

bool profileFiles::isProfileDocument(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&f);
    // Only the first start element is judged, and the rest of the document is never parsed. A file
    // that cannot be opened, or that has no element at all, gives false.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name() == QLatin1String("Parameters");
    }
    return false;
}

bool profileFiles::hasRoom(const QByteArray &path) const
{
    QMap<QString, QString> profiles;
    m_xml->readProfileList(path.constData(), &profiles);
    return profiles.size() < kMaxProfiles;
}

profileFiles::outcome profileFiles::add(const QByteArray &path, bool mouse, const std::function<bool(int)> &defaults,
                                        int *newIndex)
{
    xmlIndexList profiles;
    m_xml->readProfileList(path.constData(), &profiles);
    if (profiles.size() >= kMaxProfiles)
        return outcome::Full;
    // One above the highest index as a number ({2, 10} gives 11); none gives 2.
    qint64 highest = 1;
    if (!profiles.isEmpty()) {
        int at = 0;
        // Starting at LLONG_MIN lets any index win, even a negative one or a non-numeric one
        // (which toLongLong reads as 0). For example, {"-5"} gives highest -5, and the max below
        // then makes the index 1.
        highest = LLONG_MIN;
        for (int i = 0; i < profiles.size(); ++i) {
            const qint64 n = profiles.at(i).first.toLongLong();
            if (n > highest) {
                highest = n;
                at = i;
            }
        }
        qCDebug(lcCore) << " key:" << profiles.at(at).first << " Value:" << profiles.at(at).second;
    }
    // An index of INT_MAX or more would overflow the int after adding one, so the add fails
    // instead of wrapping.
    if (highest >= INT_MAX)
        return outcome::Failed;
    const int index = int(std::max<qint64>(highest + 1, 1));
    const QByteArray key = QByteArray::number(index);
    const QByteArray name = QStringLiteral("Profile%1").arg(index).toUtf8();
    bool added = false;
    bool saved = false;
    {
        // Every edit made through m_xml inside this block belongs to the batch that commit() saves
        // below.
        xmlBatchScope batch(m_xml, path.constData());
        const bool made = m_xml->addProfile(path.constData(), key.constData(), name.constData(), "", "", mouse ? 1 : 0);
        // made remembers that the element exists, so that a later failure knows there is an
        // element to take out again.
        added = made;
        if (added && defaults)
            added = defaults(index);
        // This runs only in synchronize mode, and a failure here also removes the new profile.
        if (added && DDataManager::getInstance()->isSynchronize())
            added = m_xml->writeSynchronizeStatus(path.constData(), key.constData(), 1);
        // A profile whose defaults could not all be written goes again
        // before the save: the file keeps the profiles it had.
        if (made && !added && !m_xml->deleteElementByValue(path.constData(), key.constData()))
            DDataManager::getInstance()->writeLog(
                lcCore(), QStringLiteral("Profile %1 half made: %2").arg(index).arg(QFile::decodeName(path)));
        // commit runs even after a failure, saving the file without the half-made profile; saved
        // holds only its result.
        saved = batch.commit();
    }
    // Either kind of failure gives Failed, and newIndex is written only on Done.
    if (!added || !saved) {
        DDataManager::getInstance()->writeLog(
            lcCore(), QStringLiteral("Profile %1 could not be added: %2").arg(index).arg(QFile::decodeName(path)));
        return outcome::Failed;
    }
    *newIndex = index;
    return outcome::Done;
}

profileFiles::outcome profileFiles::importFrom(const QByteArray &path, const QString &fileName)
{
    // A profile file holds one to ten profiles; of several the one with the
    // greatest index in text order is taken (an exported file holds one).
    const QByteArray source = QFile::encodeName(fileName);
    QMap<QString, QString> entries;
    // A file that is not a profile document is never handed to the store; its empty list reports
    // NotProfileFile.
    if (isProfileDocument(fileName))
        m_xml->readProfileList(source.constData(), &entries);
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        qCDebug(lcCore) << " key:" << it.key() << " Value:" << it.value();
    if (entries.isEmpty() || entries.size() > kMaxProfiles) {
        DDataManager::getInstance()->writeLog(
            lcCore(), QStringLiteral("Import: %1 is no profile file (%2 profiles)").arg(fileName).arg(entries.size()));
        return outcome::NotProfileFile;
    }
    // QMap orders its keys as text, so of "2" and "10" the last key is "2".
    const QByteArray key = entries.lastKey().toLatin1();
    const QByteArray name = entries.last().toUtf8();
    if (!m_xml->importProfile(path.constData(), source.constData(), key.constData(), name.constData()))
        return outcome::Failed;
    return outcome::Done;
}

QString profileFiles::cleanName(const QString &name)
{
    QString oneLine = name;
    // Tab, newline and other control characters become spaces, as do the Unicode line and
    // paragraph separators.
    for (QChar &c : oneLine)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    QByteArray utf8 = oneLine.toUtf8();
    // The limit counts UTF-8 bytes, not characters: 40 two-byte letters make 80 bytes, which is
    // more than kNameMaxBytes, so the name is cut.
    utf8.truncate(int(utf8Text::prefixLength(utf8.constData(), size_t(utf8.size()), kNameMaxBytes)));
    return QString::fromUtf8(utf8);
}

profileFiles::outcome profileFiles::rename(const QByteArray &path, int index, const QString &name)
{
    QMap<QString, QString> profiles;
    m_xml->readProfileList(path.constData(), &profiles);
    // Missing is decided from the stored list before anything is written.
    if (!profiles.contains(QString::number(index)))
        return outcome::Missing;
    const QByteArray key = QByteArray::number(index);
    const QByteArray utf8 = name.toUtf8();
    // The linked program is the stored one (nothing on the page edits it).
    proFileInfo info;
    // info supplies proFileAppName, which is passed back unchanged together with the new name.
    m_xml->readProfileInfo(path.constData(), key.constData(), &info);
    if (!m_xml->updateProfileInfo(path.constData(), key.constData(), utf8.constData(), info.proFileAppName, ""))
        return outcome::Failed;
    return outcome::Done;
}

profileFiles::deletion profileFiles::planDeletion(const QByteArray &path, const QString &index) const
{
    deletion plan;
    QMap<QString, QString> profiles;
    m_xml->readProfileList(path.constData(), &profiles);
    if (!profiles.contains(index)) {
        plan.status = outcome::Missing;
        return plan;
    }
    // A file must keep at least one profile, so deleting its only one is refused as LastOne.
    if (profiles.size() < 2) {
        plan.status = outcome::LastOne;
        return plan;
    }
    // Its own keys go with the profile.
    const int number = index.toInt();
    // These are the keys set to switch to profile number, looked up in every file that
    // filesOfDevice(path) returns.
    plan.keys = keyBindingReferences::keysBoundInAll(m_xml, keyBindingReferences::filesOfDevice(path),
                                                     KEY_OPERATE_SWITCH_PROFILE, number);
    // Keys inside the deleted profile itself are left out, since they go with its element. Keys of
    // the file's other profiles stay in the plan.
    plan.keys.erase(std::remove_if(plan.keys.begin(), plan.keys.end(),
                                   [&](const keyBindingReferences::boundKey &k) {
                                       return k.profilePath == path && QString::fromLatin1(k.profileIndex) == index;
                                   }),
                    plan.keys.end());
    plan.name = profiles.value(index);
    plan.status = outcome::Done;
    return plan;
}

profileFiles::outcome profileFiles::remove(const QByteArray &path, const QString &index, const deletion &plan)
{
    QList<keyBindingReferences::boundKey> ownKeys;
    QList<keyBindingReferences::boundKey> otherKeys;
    // Keys in path belong to the profile file's batch; the keys of other files are reset only
    // after that file is saved.
    for (const keyBindingReferences::boundKey &k : plan.keys)
        (k.profilePath == path ? ownKeys : otherKeys).append(k);
    const int number = index.toInt();
    // The profile file first, in one save: when it fails, no file changed.
    bool deleted = false;
    {
        xmlBatchScope batch(m_xml, path.constData());
        const bool reset = keyBindingReferences::resetToDefault(m_xml, ownKeys, KEY_OPERATE_SWITCH_PROFILE, number);
        deleted = m_xml->deleteElementByValue(path.constData(), index.toLatin1().constData()) && reset;
        // commit() comes first in the &&, so it runs even when the reset or the delete has already
        // failed.
        deleted = batch.commit() && deleted;
    }
    if (!deleted) {
        DDataManager::getInstance()->writeLog(
            lcCore(), QStringLiteral("Profile %1 could not be deleted: %2").arg(index, QFile::decodeName(path)));
        return outcome::Failed;
    }
    // Other files change only after the profile file is saved. A failure here leaves the profile
    // deleted and gives KeysLeft, not Failed.
    if (!keyBindingReferences::resetToDefault(m_xml, otherKeys, KEY_OPERATE_SWITCH_PROFILE, number)) {
        DDataManager::getInstance()->writeLog(
            lcCore(), QStringLiteral("Profile %1 deleted, its switch keys on the on-board layers kept").arg(index));
        return outcome::KeysLeft;
    }
    return outcome::Done;
}

bool profileFiles::exportTo(const QByteArray &path, const QString &index, const QString &target)
{
    const QByteArray targetPath = QFile::encodeName(target);
    // The target file is created first, and the && skips the export when that creation fails.
    return m_xml->createXmlFile(targetPath.constData())
           && m_xml->exportProfile(path.constData(), targetPath.constData(), index.toLatin1().constData(), false);
}
