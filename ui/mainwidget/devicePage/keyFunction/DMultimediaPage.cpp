/*
 * Offers the multimedia functions as radio buttons, each registered with m_buttons under a code,
 * and leaves it to the codeChoicePage base to store the checked code as a binding of kind
 * KEY_OPERATE_MULTIMEDIA. loadKeyFunction checks the key's stored code. When the key has no
 * multimedia binding it falls back to play/pause. Every click handler goes through clickedCode,
 * which saves at once only in the apply-immediately editor.
 */
#include "ui/mainwidget/devicePage/keyFunction/DMultimediaPage.h"
#include "ui_DMultimediaPage.h"

#include "core/DDataManager.h"

DMultimediaPage::DMultimediaPage(QWidget *parent)
    : codeChoicePage(KEY_OPERATE_MULTIMEDIA, parent)
    , ui(new Ui::DMultimediaPage)
{
    ui->setupUi(this);
    setHidableButtons(ui->frame);
    m_buttons.add(0, ui->radioButton_volAdd);
    m_buttons.add(1, ui->radioButton_volLower);
    m_buttons.add(2, ui->radioButton_mute);
    m_buttons.add(3, ui->radioButton_playOrPause);
    m_buttons.add(4, ui->radioButton_next);
    m_buttons.add(5, ui->radioButton_previous);
    m_buttons.add(6, ui->radioButton_videoStop);
    // Code 7 gets no button. keyBindingText's multimedia name table has no name at that index
    // either, so the codes after it keep their places: 8 is the player and 12 is mail.
    m_buttons.add(8, ui->radioButton_Player);
    m_buttons.add(9, ui->radioButton_Calculator);
    m_buttons.add(10, ui->radioButton_Computer);
    m_buttons.add(11, ui->radioButton_Browser);
    m_buttons.add(12, ui->radioButton_Email);
    applyTheme();
}

DMultimediaPage::~DMultimediaPage()
{
    delete ui;
}

void DMultimediaPage::retranslate()
{
    ui->retranslateUi(this);
}

void DMultimediaPage::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(keyFunctionStyle::labelsAndRadios(t)
                  + keyFunctionStyle::plainFrames({QStringLiteral("frame_8"), QStringLiteral("frame")}));
    ui->frame->setStyleSheet(keyFunctionStyle::buttonFrame(t));
}

void DMultimediaPage::loadKeyFunction()
{
    const storedBinding binding = m_frame.readBinding();
    // With no stored multimedia binding the default is code 3, the play/pause button. A stored "5"
    // checks the previous-track button.
    if (binding.exists && binding.operateType == KEY_OPERATE_MULTIMEDIA)
        m_buttons.check(keyFunctionFrame::leadingInt(binding.value));
    else
        m_buttons.check(3);
}

void DMultimediaPage::clickedCode()
{
    // A click saves here only when applyImmediately is 1. Otherwise the binding waits for OK.
    if (m_frame.applyImmediately == 1)
        save();
}

void DMultimediaPage::on_radioButton_volAdd_clicked()
{
    clickedCode();
}

void DMultimediaPage::on_radioButton_volLower_clicked()
{
    clickedCode();
}

void DMultimediaPage::on_radioButton_mute_clicked()
{
    clickedCode();
}

void DMultimediaPage::on_radioButton_playOrPause_clicked()
{
    clickedCode();
}

void DMultimediaPage::on_radioButton_next_clicked()
{
    clickedCode();
}

void DMultimediaPage::on_radioButton_previous_clicked()
{
    clickedCode();
}

void DMultimediaPage::on_radioButton_videoStop_clicked()
{
    clickedCode();
}

void DMultimediaPage::on_radioButton_Player_clicked()
{
    clickedCode();
}

void DMultimediaPage::on_radioButton_Calculator_clicked()
{
    clickedCode();
}

void DMultimediaPage::on_radioButton_Computer_clicked()
{
    clickedCode();
}

void DMultimediaPage::on_radioButton_Browser_clicked()
{
    clickedCode();
}

void DMultimediaPage::on_radioButton_Email_clicked()
{
    clickedCode();
}
