#include "DResetDefaultPage.h"
#include "ui_DResetDefaultPage.h"

#include "DDataManager.h"
#include "logCategories.h"
#include "xmlInterface.h"

#include <QDebug>

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DResetDefaultPage)
{
    ui->setupUi(this);
    applyTheme();
}

DResetDefaultPage::~DResetDefaultPage()
{
    delete ui;
}

void DResetDefaultPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    m_frame.hid = hid;
    m_frame.xml = xml;
}

void DResetDefaultPage::setCurrentKey(int keyDec, QString keyCharacter)
{
    m_frame.keyCode = keyDec;
    m_frame.keyName = keyCharacter;
    ui->label_KeyChar->setText(keyCharacter);
}

void DResetDefaultPage::setFilePaths(const char *macroPath, const char *profilePath)
{
    m_frame.setFilePaths(macroPath, profilePath);
}

void DResetDefaultPage::setApplyImmediately(int applyImmediately)
{
    m_frame.applyImmediately = applyImmediately;
}

void DResetDefaultPage::setProfileIndex(int index)
{
    m_frame.profileIndex = index;
}

void DResetDefaultPage::retranslate()
{
    ui->retranslateUi(this);
}

void DResetDefaultPage::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(keyFunctionStyle::plainFrames({QStringLiteral("frame_5"), QStringLiteral("frame_12"), QStringLiteral("frame")}));
    ui->label_3->setStyleSheet(
        QStringLiteral("QLabel#label_3{color: rgb(%1); font: bold 11pt \"%2\";}").arg(t.TextDefaultColor, t.TextFont));
    ui->label_KeyChar->setStyleSheet(
        QStringLiteral("QLabel#label_KeyChar{color: rgb(%1); font: bold 11pt \"%2\"; border: 1px solid rgb(%1);}")
            .arg(t.TextCheckedColor, t.TextFont));
    ui->frame->setStyleSheet(keyFunctionStyle::buttonFrame(t));
}

void DResetDefaultPage::on_pushButton_OK_clicked()
{
    qCDebug(lcUi) << "--------------- keyDefault -----------------";
    if (m_frame.keyCode == -1)
        return;
    if (!m_frame.hasFiles()) {
        reportSave(this, false, m_frame.keyCode);
        return;
    }
    const char *path = m_frame.profileFilePath.constData();
    const storedBinding binding = m_frame.readBinding();
    if (!binding.exists) {
        // Nothing to remove: the key has its own function already.
        reportSave(this, m_frame.xml->fileStatus(path) == xmlInterface::FileOk, m_frame.keyCode);
        return;
    }
    const QByteArray key = m_frame.profileKey();
    xmlBatchScope batch(m_frame.xml, path);
    if (binding.operateType == 1) {
        // The profile's copy of the macro goes with its last user.
        const QByteArray macro = QByteArray::number(keyFunctionFrame::leadingInt(binding.value));
        if (m_frame.xml->countMacroBindings(path, key.constData(), "1", macro.constData()) == 1)
            m_frame.xml->deleteBindMacro(path, key.constData(), macro.constData(),
                                         QByteArray("Macro" + macro).constData());
    }
    const bool removed = m_frame.xml->deleteKeyBinding(path, key.constData(), m_frame.keyCodeText().constData());
    const bool saved = batch.commit();
    reportSave(this, removed && saved, m_frame.keyCode);
}

void DResetDefaultPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
