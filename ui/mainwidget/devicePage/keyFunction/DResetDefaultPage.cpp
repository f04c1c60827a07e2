/*
 * Clears the selected key's binding from the profile instead of writing a new one. keyNamePage
 * shows the key's name, and m_frame gives access to the profile path, the key and the xml
 * interface. save validates, reads the stored binding, and then does its removals inside one
 * xmlBatchScope. First it removes the profile's copy of a macro that only this key used, then the
 * key's binding. The outcome is reported once through reportSave.
 */
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui_DResetDefaultPage.h"

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "platform/log/logCategories.h"

#include <QDebug>

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : keyNamePage(parent)
    , ui(new Ui::DResetDefaultPage)
{
    ui->setupUi(this);
    setNameWidgets(ui->label_3, ui->label_KeyChar, ui->frame);
    applyTheme();
}

DResetDefaultPage::~DResetDefaultPage()
{
    delete ui;
}

void DResetDefaultPage::retranslate()
{
    ui->retranslateUi(this);
}

void DResetDefaultPage::save()
{
    qCDebug(lcUi) << "keyDefault";
    if (!validate(nullptr))
        return;
    if (!m_frame.hasFiles()) {
        reportSave(false);
        return;
    }
    const char *path = m_frame.profileFilePath.constData();
    const storedBinding binding = m_frame.readBinding();
    // With nothing stored there is nothing to delete. Success then depends only on the profile
    // file reporting FileOk.
    if (!binding.exists) {
        // Nothing to remove: the key has its own function already.
        reportSave(m_frame.xml->fileStatus(path) == xmlInterface::FileOk);
        return;
    }
    const QByteArray key = m_frame.profileKey();
    // The scope collects the deletions, and commit writes them in one go. Success needs both the
    // key removal and the commit to succeed.
    xmlBatchScope batch(m_frame.xml, path);
    if (binding.operateType == 1) {
        // The profile's copy of the macro goes with its last user.
        const QByteArray macro = QByteArray::number(keyFunctionFrame::leadingInt(binding.value));
        // A count of 1 means this key is the macro's only binding of type "1". For macro 5 the
        // element "Macro5" is then deleted. A failed delete is only logged and does not fail the
        // save.
        if (m_frame.xml->countMacroBindings(path, key.constData(), "1", macro.constData()) == 1
            && !m_frame.xml->deleteBindMacro(path, key.constData(), macro.constData(),
                                             QByteArray("Macro" + macro).constData()))
            qCDebug(lcUi) << "the profile kept no copy of macro" << macro;
    }
    const bool removed = m_frame.xml->deleteKeyBinding(path, key.constData(), m_frame.keyCodeText().constData());
    const bool saved = batch.commit();
    reportSave(removed && saved);
}
