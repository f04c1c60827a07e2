/*
 * Shows the selected key's name through the base page's name widgets and binds the key to the
 * disable operation, whose Value is always "-1".
 */
#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"
#include "ui_DKeyDisablePage.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : keyNamePage(parent)
    , ui(new Ui::DKeyDisablePage)
{
    ui->setupUi(this);
    setNameWidgets(ui->label_3, ui->label_KeyChar, ui->frame);
    applyTheme();
}

DKeyDisablePage::~DKeyDisablePage()
{
    delete ui;
}

void DKeyDisablePage::retranslate()
{
    ui->retranslateUi(this);
}

storedBinding DKeyDisablePage::binding() const
{
    storedBinding out;
    out.operateType = KEY_OPERATE_DISABLE;
    out.value = QByteArrayLiteral("-1");
    return out;
}
