// The DPI level in use of a mouse's current profile: saved into its own file
// and sent to it (0x41), the mouse shown or not, and what its own DPI and
// sniper keys do to it while another device is shown.

#include "model/deviceModel.h"

#include "core/xmlInterface.h"
#include "device/mouseDpiLevels.h"
#include "model/pageText.h"
#include "platform/log/logCategories.h"

#include <QFile>

// Returns false, with the outputs untouched, unless the device is a mouse with a store and a
// profile file. Otherwise the stored levels are filtered by usable(), and the stored in-use index
// is passed through usingLevel() against them, which may fill `note`.
bool deviceModel::readDpiLevels(QList<dpiItemInfo> *levels, int *level, QString *note) const
{
    const QByteArray file = profileFile();
    if (m_info.type != deviceKind::mouse || !m_store || file.isEmpty())
        return false;
    const QByteArray key = QByteArray::number(m_profileIndex);
    QList<dpiItemInfo> stored;
    m_store->readDpiItems(file.constData(), key.constData(), &stored);
    *levels = mouseDpiLevels::usable(stored);
    *level = mouseDpiLevels::usingLevel(*levels, m_store->readDpiUsingIndex(file.constData(), key.constData()), note);
    return true;
}

deviceResult deviceModel::saveDpiLevel(int level)
{
    const QByteArray file = profileFile();
    const QByteArray key = QByteArray::number(m_profileIndex);
    // A level already stored is not written again.
    if (m_store && !file.isEmpty()
        && (m_store->readDpiUsingIndex(file.constData(), key.constData()) == level
            || m_store->setDpiUsingIndex(file.constData(), key.constData(), level)))
        return deviceResult::done();
    // Reached without a store or file, or when the write was refused; the log names the file.
    qCInfo(lcDevice).noquote() << QStringLiteral("DPI level %1 in use of %2 could not be saved in profile %3: %4")
                                      .arg(level)
                                      .arg(displayName())
                                      .arg(m_profileIndex)
                                      .arg(QFile::decodeName(file));
    return deviceResult::failed(
        pageText(QT_TRANSLATE_NOOP("DDevicePage",
                                   "The DPI level of %1 could not be saved: its profile file could not be written"))
            .arg(displayName()));
}

deviceResult deviceModel::sendDpiLevels()
{
    QList<dpiItemInfo> levels;
    int level = 0;
    QString note;
    if (!readDpiLevels(&levels, &level, &note))
        return notSent(QStringLiteral("[Write DPI]"));
    if (!note.isEmpty())
        qCInfo(lcDevice).noquote() << note;
    // A held sniper key replaces the saved level with the sniper level for this send only; the
    // file keeps its level.
    if (m_sniperKeyHeld)
        level = hidReport::dpiSniperLevel;
    std::vector<hidReport::hidDpiLevel> sent;
    for (const dpiItemInfo &l : qAsConst(levels))
        sent.push_back(hidReport::hidDpiLevel{l.selectStatus, hidReport::dpiCode(l.dpiX), hidReport::dpiCode(l.dpiY),
                                              l.dpiColorR, l.dpiColorG, l.dpiColorB});
    return sendDpiTable(level, sent);
}

deviceResult deviceModel::setDpiLevel(int level)
{
    const deviceResult saved = saveDpiLevel(level);
    // A failed save sends nothing, so the mouse is not sent a level its file does not hold.
    if (!saved.ok)
        return saved;
    return sendDpiLevels();
}

deviceResult deviceModel::setSniperKeyHeld(bool held)
{
    m_sniperKeyHeld = held;
    return sendDpiLevels();
}

deviceResult deviceModel::switchToNextDpiLevel()
{
    QList<dpiItemInfo> levels;
    int level = 0;
    if (!readDpiLevels(&levels, &level, nullptr))
        return notSent(QStringLiteral("[Write DPI]"));
    // The next selected level 1..5 after the one in use, round.
    int candidate = level + 1;
    // Example: levels 1 and 3 selected, 3 in use. Candidates 4 and 5 fail, 6 wraps to 1, and level
    // 1 is set. Five tries cover 1..5 once; with none selected nothing changes and done is
    // returned.
    for (int tries = 0; tries < 5; ++tries, ++candidate) {
        if (candidate > 5 || candidate < 1)
            candidate = 1;
        for (const dpiItemInfo &l : qAsConst(levels))
            if (l.index == candidate && l.selectStatus == 1)
                return setDpiLevel(candidate);
    }
    return deviceResult::done();
}

void deviceModel::onDpiKey()
{
    // The page moves its DPI rows on for the mouse it shows.
    if (m_isShown)
        return;
    // No caller can receive the error here, so a failure becomes a notice.
    const deviceResult done = switchToNextDpiLevel();
    if (!done.ok)
        emit sigNotice(done.problem);
}

void deviceModel::onSniperKey(bool held)
{
    // As with the DPI key, a shown mouse leaves the sniper key to the page.
    if (m_isShown)
        return;
    const deviceResult done = setSniperKeyHeld(held);
    if (!done.ok)
        emit sigNotice(done.problem);
}
