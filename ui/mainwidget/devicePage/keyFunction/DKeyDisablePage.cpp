#include "DKeyDisablePage.h"
#include "ui_DKeyDisablePage.h"

#include "DDataManager.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DKeyDisablePage)
{
    ui->setupUi(this);
    applyTheme();
}

DKeyDisablePage::~DKeyDisablePage()
{
    delete ui;
}

void DKeyDisablePage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    m_frame.hid = hid;
    m_frame.xml = xml;
}

void DKeyDisablePage::setCurrentKey(int keyDec, QString keyCharacter)
{
    m_frame.keyCode = keyDec;
    m_frame.keyName = keyCharacter;
    ui->label_KeyChar->setText(keyCharacter);
}

void DKeyDisablePage::setFilePaths(const char *macroPath, const char *profilePath)
{
    m_frame.setFilePaths(macroPath, profilePath);
}

void DKeyDisablePage::setProfileIndex(int index)
{
    m_frame.profileIndex = index;
}

void DKeyDisablePage::retranslate()
{
    ui->retranslateUi(this);
}

void DKeyDisablePage::applyTheme()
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

void DKeyDisablePage::on_pushButton_OK_clicked()
{
    if (m_frame.keyCode == -1)
        return;
    reportSave(this, m_frame.saveBinding(KEY_OPERATE_DISABLE, 1, 1, QByteArrayLiteral("-1")), m_frame.keyCode);
}

void DKeyDisablePage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
