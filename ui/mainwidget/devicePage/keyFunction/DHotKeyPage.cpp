/*
 * Runs the shortcut page: one radio button per system shortcut, each tied to a stored code through
 * m_buttons. loadKeyFunction checks the button of a stored shortcut binding, or code 2 when there
 * is none. A click only changes the choice and writes nothing; storing happens when OK is pressed.
 * Codes 0 and 2 to 11 have buttons; code 1 has none.
 */
#include "ui/mainwidget/devicePage/keyFunction/DHotKeyPage.h"
#include "ui_DHotKeyPage.h"

#include "core/DDataManager.h"

DHotKeyPage::DHotKeyPage(QWidget *parent)
    : codeChoicePage(KEY_OPERATE_SHORTCUT, parent)
    , ui(new Ui::DHotKeyPage)
{
    ui->setupUi(this);
    // The number is the code stored as the shortcut binding's value; 1 is skipped here.
    m_buttons.add(0, ui->radioButton_CloseWindow);
    m_buttons.add(2, ui->radioButton_ShowDesktop);
    m_buttons.add(3, ui->radioButton_OpenMyComputer);
    m_buttons.add(4, ui->radioButton_LockingComputer);
    m_buttons.add(5, ui->radioButton_Copy);
    m_buttons.add(6, ui->radioButton_Cut);
    m_buttons.add(7, ui->radioButton_Paste);
    m_buttons.add(8, ui->radioButton_Find);
    m_buttons.add(9, ui->radioButton_CreateNew);
    m_buttons.add(10, ui->radioButton_Print);
    m_buttons.add(11, ui->radioButton_Save);
    applyTheme();
}

DHotKeyPage::~DHotKeyPage()
{
    delete ui;
}

void DHotKeyPage::retranslate()
{
    ui->retranslateUi(this);
}

void DHotKeyPage::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(keyFunctionStyle::labelsAndRadios(t)
                  + keyFunctionStyle::plainFrames({QStringLiteral("frame_2"), QStringLiteral("frame")}));
    ui->frame->setStyleSheet(keyFunctionStyle::buttonFrame(t));
}

void DHotKeyPage::loadKeyFunction()
{
    const storedBinding binding = m_frame.readBinding();
    // The stored value is the code as decimal text, for example "5" checks Copy.
    if (binding.exists && binding.operateType == KEY_OPERATE_SHORTCUT)
        m_buttons.check(keyFunctionFrame::leadingInt(binding.value));
    else
        m_buttons.check(2);
}

void DHotKeyPage::clickedCode()
{
    // A click only changes the choice; OK saves it.
}

void DHotKeyPage::on_radioButton_CloseWindow_clicked()
{
    clickedCode();
}

void DHotKeyPage::on_radioButton_ShowDesktop_clicked()
{
    clickedCode();
}

void DHotKeyPage::on_radioButton_OpenMyComputer_clicked()
{
    clickedCode();
}

void DHotKeyPage::on_radioButton_LockingComputer_clicked()
{
    clickedCode();
}

void DHotKeyPage::on_radioButton_Copy_clicked()
{
    clickedCode();
}

void DHotKeyPage::on_radioButton_Cut_clicked()
{
    clickedCode();
}

void DHotKeyPage::on_radioButton_Paste_clicked()
{
    clickedCode();
}

void DHotKeyPage::on_radioButton_Find_clicked()
{
    clickedCode();
}

void DHotKeyPage::on_radioButton_CreateNew_clicked()
{
    clickedCode();
}

void DHotKeyPage::on_radioButton_Print_clicked()
{
    clickedCode();
}

void DHotKeyPage::on_radioButton_Save_clicked()
{
    clickedCode();
}

// Switching windows has no button on the page.
void DHotKeyPage::on_radioButton_ChangWindow_clicked() {}
