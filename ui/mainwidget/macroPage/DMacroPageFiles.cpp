// Import and export of single macros on the macro page: a macro row's menu
// writes that macro into <name>.xml in a folder the user picks; the import
// button adds the macro of such a file under a new index. Both are whole or
// nothing: one save each.

#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui_DMacroPage.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "core/macroEvents.h"
#include "core/macroFileReader.h"
#include "core/utf8Text.h"
#include "core/xmlInterface.h"
#include "platform/exportFileName.h"
#include "ui/mainwidget/questionSeam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// A name from a file name: up to its first ".", one line, at most the bytes
// the store keeps of a name.
QString nameOfFile(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    for (QChar &c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    QByteArray utf8 = name.trimmed().toUtf8();
    utf8.truncate(int(utf8Text::prefixLength(utf8.constData(), size_t(utf8.size()), 63)));
    return QString::fromUtf8(utf8);
}

} // namespace

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    if (m_isRecording) {
        showNotice(tr("Stop recording first"));
        return;
    }
    const QString folder = questionSeam::existingDirectory(this, tr("Save directory"), m_desktopPath);
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    QString base;
    if (!exportFileBaseName(strMacroName, &base))
        base = QStringLiteral("Macro%1").arg(strMacroIndex);
    const QString target = QDir(folder).filePath(base + QStringLiteral(".xml"));
    if (QFileInfo::exists(target)
        && !questionSeam::askYesNo(this, tr("Tip"), tr("%1 already exists. Replace it?").arg(base + QStringLiteral(".xml"))))
        return;
    QList<macroEventInfo> events;
    m_xmlInterface->readMacroItems(m_macroFilePath.constData(), strMacroIndex.toLatin1().constData(), &events);
    const QByteArray targetPath = QFile::encodeName(target);
    const QByteArray index = strMacroIndex.toLatin1();
    bool ok;
    {
        // The whole document in one save.
        xmlBatchScope batch(m_xmlInterface, targetPath.constData());
        ok = m_xmlInterface->createXmlFile(targetPath.constData())
             && m_xmlInterface->addMacro(targetPath.constData(), index.constData(), strMacroName.toUtf8().constData())
             && (events.isEmpty() || m_xmlInterface->writeMacroItems(targetPath.constData(), index.constData(), events));
        ok = batch.commit() && ok;
    }
    if (!ok) {
        DDataManager::getInstance()->writeLog(
            lcMacro(), QStringLiteral("Macro %1 not exported to %2").arg(strMacroIndex, target));
        showNotice(tr("Export macro failed"));
        return;
    }
    showNotice(tr("Export macro successful"));
}

void DMacroPage::on_pushButton_Import_clicked()
{
    if (m_isRecording) {
        showNotice(tr("Stop recording first"));
        return;
    }
    const QString fileName =
        questionSeam::openFileName(this, tr("Open macro file"), m_desktopPath, tr("Macro files(*.xml)"));
    if (fileName.isEmpty())
        return;
    if (!ensureMacroFile())
        return;
    // Read as a stream, past the store: a file that is none of ours is
    // refused at its first foreign element, one too long at the event after
    // the limit, and nothing of it stays in memory.
    const macroFileReader::Result source = macroFileReader::read(fileName, macroEvents::kMaxImportedEvents);
    switch (source.verdict) {
    case macroFileReader::Verdict::Ok:
        break;
    case macroFileReader::Verdict::Missing:
        showNotice(tr("The chosen file is no longer there"));
        return;
    case macroFileReader::Verdict::NotAMacroFile:
        DDataManager::getInstance()->writeLog(
            lcMacro(), QStringLiteral("Import: %1 is no macro file: %2").arg(fileName, source.problem));
        showNotice(tr("The chosen file is not a macro file"));
        return;
    case macroFileReader::Verdict::NoMacro:
        showNotice(tr("The chosen file holds no macro"));
        return;
    case macroFileReader::Verdict::TooManyEvents:
        showNotice(tr("The macro holds more than %1 events and is not imported").arg(macroEvents::kMaxImportedEvents));
        return;
    }
    QSet<int> usages;
    for (int usage : qAsConst(m_keyCodeMap))
        usages.insert(usage);
    const macroEvents::importedEvents checked = macroEvents::checkImportedEvents(source.events, usages);
    if (checked.events.isEmpty()) {
        // A macro that plays nothing: an empty one, or another program's
        // file that merely looks like ours.
        DDataManager::getInstance()->writeLog(lcMacro(),
                                              QStringLiteral("Import: %1 holds no event that can be played (%2 read)")
                                                  .arg(fileName)
                                                  .arg(source.events.size()));
        showNotice(tr("The chosen file is not a macro file"));
        return;
    }

    xmlIndexList macros;
    m_xmlInterface->readMacroList(m_macroFilePath.constData(), &macros);
    qint64 newIndex = macros.isEmpty() ? 1 : qint64(macros.last().first.toInt()) + 1;
    if (newIndex > 1000000000)
        newIndex = macroEvents::newMacroIndex(macros);
    QString name = nameOfFile(fileName);
    if (name.isEmpty())
        name = QStringLiteral("Macro%1").arg(newIndex);
    QStringList names;
    for (const auto &macro : qAsConst(macros))
        names << macro.second;
    name = macroEvents::unusedName(name, names);
    const QByteArray index = QByteArray::number(newIndex);
    const char *path = m_macroFilePath.constData();
    bool ok;
    {
        // The macro with its events, or nothing.
        xmlBatchScope batch(m_xmlInterface, path);
        ok = m_xmlInterface->addMacro(path, index.constData(), name.toUtf8().constData())
             && m_xmlInterface->writeMacroItems(path, index.constData(), checked.events);
        ok = batch.commit() && ok;
    }
    if (!ok) {
        showNotice(tr("Import macro failed"));
        return;
    }
    loadMacroList();
    if (checked.dropped > 0)
        showNotice(tr("Import macro successful; %n event(s) could not be used and were left out", nullptr,
                      checked.dropped));
    else
        showNotice(tr("Import macro successful"));
}
