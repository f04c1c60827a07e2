/*
 * Offers the mouse functions as radio buttons, each registered with m_buttons under a code, and
 * leaves it to the codeChoicePage base to turn the checked code into a binding of kind
 * KEY_OPERATE_MOUSE. loadKeyFunction checks the code stored for the key. Every click handler goes
 * through clickedCode, which writes the binding at once only when the frame applies changes
 * immediately. The sniper-key button starts hidden, and setDeviceType decides whether it is shown.
 */
#include "ui/mainwidget/devicePage/keyFunction/DMouseKeyPage.h"
#include "ui_DMouseKeyPage.h"

#include "core/DDataManager.h"

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : codeChoicePage(KEY_OPERATE_MOUSE, parent)
    , ui(new Ui::DMouseKeyPage)
{
    ui->setupUi(this);
    setHidableButtons(ui->frame);
    // These numbers are the codes stored as the binding's Value. For codes 0 to 6,
    // keyBindingText's mouse name table uses the same numbers, so code 3 is read back as "Wheel
    // Up".
    m_buttons.add(0, ui->radioButton_mouseLeft);
    m_buttons.add(1, ui->radioButton_mouseCenter);
    m_buttons.add(2, ui->radioButton_mouseRight);
    m_buttons.add(3, ui->radioButton_mouseWheelUp);
    m_buttons.add(4, ui->radioButton_mouseWheelDown);
    m_buttons.add(5, ui->radioButton_Going);
    m_buttons.add(6, ui->radioButton_Return);
    m_buttons.add(7, ui->radioButton_SniperKey);
    // Stays hidden until setDeviceType is called with deviceKind::mouse.
    ui->radioButton_SniperKey->hide();
    applyTheme();
}

DMouseKeyPage::~DMouseKeyPage()
{
    delete ui;
}

void DMouseKeyPage::setDeviceType(deviceKind deviceType)
{
    ui->radioButton_SniperKey->setVisible(deviceType == deviceKind::mouse);
}

void DMouseKeyPage::retranslate()
{
    ui->retranslateUi(this);
}

void DMouseKeyPage::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(keyFunctionStyle::labelsAndRadios(t)
                  + keyFunctionStyle::plainFrames({QStringLiteral("frame_9"), QStringLiteral("frame")}));
    ui->frame->setStyleSheet(keyFunctionStyle::buttonFrame(t));
}

void DMouseKeyPage::loadKeyFunction()
{
    const storedBinding binding = m_frame.readBinding();
    // The stored Value is read by its leading number, so "4" checks the wheel-down button. A key
    // with no binding, or with a binding of another kind, gets code 0, the left button.
    if (binding.exists && binding.operateType == KEY_OPERATE_MOUSE)
        m_buttons.check(keyFunctionFrame::leadingInt(binding.value));
    else
        m_buttons.check(0);
}

void DMouseKeyPage::clickedCode()
{
    // Outside the apply-immediately editor a click only changes the check, and the binding waits
    // for OK.
    if (m_frame.applyImmediately == 1)
        save();
}

void DMouseKeyPage::on_radioButton_mouseLeft_clicked()
{
    clickedCode();
}

void DMouseKeyPage::on_radioButton_mouseCenter_clicked()
{
    clickedCode();
}

void DMouseKeyPage::on_radioButton_mouseRight_clicked()
{
    clickedCode();
}

void DMouseKeyPage::on_radioButton_mouseWheelUp_clicked()
{
    clickedCode();
}

void DMouseKeyPage::on_radioButton_mouseWheelDown_clicked()
{
    clickedCode();
}

void DMouseKeyPage::on_radioButton_Going_clicked()
{
    clickedCode();
}

void DMouseKeyPage::on_radioButton_Return_clicked()
{
    clickedCode();
}
