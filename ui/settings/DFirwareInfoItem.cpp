#include "DFirwareInfoItem.h"
#include "ui_DFirwareInfoItem.h"

#include "DDataManager.h"

DFirwareInfoItem::DFirwareInfoItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DFirwareInfoItem)
{
    ui->setupUi(this);
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    // "微软雅黑" is the family's own name; where it is missing Qt takes the
    // system's sans-serif font.
    const QString label = QStringLiteral("QLabel#%1 { color: rgb(%2); font: bold 12pt \"\u5FAE\u8F6F\u96C5\u9ED1\"; }");
    ui->label_HidInfo->setStyleSheet(label.arg(QStringLiteral("label_HidInfo"), theme.TextDefaultColor));
    ui->label_DataTimeInfo->setStyleSheet(label.arg(QStringLiteral("label_DataTimeInfo"), theme.TextDefaultColor));
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame { border: none; border-bottom: 1px solid rgb(%1); }")
                                 .arg(theme.SettingsBorderColor));
}

DFirwareInfoItem::~DFirwareInfoItem()
{
    delete ui;
}

void DFirwareInfoItem::setInfo(const QString &key, const QString &value)
{
    const int dash = key.indexOf(QLatin1Char('-'));
    ui->label_HidInfo->setText(dash < 0 ? key : key.mid(dash + 1));
    ui->label_DataTimeInfo->setText(value);
}
