// Import and export of single macros on the macro page: a macro row's menu
// writes that macro into <name>.xml in a folder the user picks; the import
// button adds the macro of such a file under a new index, read meanwhile on a
// thread of its own behind a progress box with Cancel. Both are whole or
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
#include "ui/mainwidget/macroPage/macroImportBox.h"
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
    if (m_importRun)
        return;
    const QString fileName =
        questionSeam::openFileName(this, tr("Open macro file"), m_desktopPath, tr("Macro files(*.xml)"));
    if (fileName.isEmpty())
        return;
    if (!ensureMacroFile())
        return;
    // Read as a stream, past the store, on a thread of its own: a file that
    // is none of ours is refused at its first foreign element, one too long
    // at the event after the limit, and nothing of it stays in memory.
    QSet<int> usages;
    for (int usage : qAsConst(m_keyCodeMap))
        usages.insert(usage);
    m_importRun = new macroImportRun(fileName, macroEvents::kMaxImportedEvents, usages, this);
    m_importRun->addTo(m_xmlInterface, m_macroFilePath, nameOfFile(fileName));
    m_importBox = new macroImportBox(tr("Importing the macro file: %1%"), tr("Cancel"), this);
    connect(m_importBox, &macroImportBox::cancelled, this, &DMacroPage::cancelImport);
    m_importRun->start([this](int percent) {
                           if (m_importBox)
                               m_importBox->setPercent(percent);
                       },
                       [this, fileName](const macroImportRun::Outcome &outcome) { finishImport(fileName, outcome); });
}

void DMacroPage::cancelImport()
{
    if (!m_importRun || m_importWriting)
        return;
    // Nothing of the file is taken, however far it was read.
    m_importCancelled = true;
    m_importRun->cancel();
}

void DMacroPage::finishImport(const QString &fileName, const macroImportRun::Outcome &outcome)
{
    const macroFileReader::Result &source = outcome.source;
    if (m_importCancelled) {
        endImport();
        return;
    }
    if (source.verdict != macroFileReader::Verdict::Ok || outcome.checked.events.isEmpty())
        endImport();
    switch (source.verdict) {
    case macroFileReader::Verdict::Ok:
        break;
    case macroFileReader::Verdict::Cancelled:
        return;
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
    const macroEvents::importedEvents &checked = outcome.checked;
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

    const char *path = m_macroFilePath.constData();
    const int dropped = checked.dropped;
    auto whenWritten = [this, dropped](bool saved) {
        if (m_importWriting)
            importWritten(saved, dropped);
    };
    // The document the read built is taken as it is unless the file changed
    // meanwhile; then the macro is added here.
    if (m_xmlInterface->commitDraftInBackground(path, outcome.draft, this, whenWritten)) {
        importHandedOver();
        return;
    }
    QByteArray index;
    QString name;
    macroImportRun::newMacroSlot(m_xmlInterface->readMacroList(path), nameOfFile(fileName), &index, &name);
    bool written;
    bool handedOver;
    {
        // The macro with its events, or nothing. The file is replaced on
        // the store's writer: the window does not wait for the disk.
        xmlBatchScope batch(m_xmlInterface, path);
        written = m_xmlInterface->addMacro(path, index.constData(), name.toUtf8().constData())
                  && m_xmlInterface->writeMacroItems(path, index.constData(), checked.events);
        handedOver = batch.commitInBackground(this, whenWritten);
    }
    if (!written || !handedOver) {
        endImport();
        showNotice(tr("Import macro failed"));
        return;
    }
    importHandedOver();
}

void DMacroPage::importHandedOver()
{
    // Nothing can be called back now: the box stays, without its Cancel,
    // until the file is written.
    m_importWriting = true;
    if (m_importBox)
        m_importBox->setCancelEnabled(false);
}

void DMacroPage::importWritten(bool saved, int dropped)
{
    endImport();
    if (!saved) {
        showNotice(tr("Import macro failed"));
        return;
    }
    loadMacroList();
    if (dropped > 0)
        showNotice(tr("Import macro successful; %n event(s) could not be used and were left out", nullptr, dropped));
    else
        showNotice(tr("Import macro successful"));
}

void DMacroPage::endImport()
{
    m_importCancelled = false;
    m_importWriting = false;
    if (m_importRun)
        m_importRun->deleteLater();
    m_importRun = nullptr;
    delete m_importBox;
}
