/*
 * Builds the linkage page from its form, renews the form's texts on request, and owns ui.
 */
#include "ui/mainwidget/linkagePage/DLinkagePage.h"
#include "ui_DLinkagePage.h"

DLinkagePage::DLinkagePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DLinkagePage)
{
    ui->setupUi(this);
}

DLinkagePage::~DLinkagePage()
{
    delete ui;
}

void DLinkagePage::retranslate()
{
    ui->retranslateUi(this);
}
