#include "DOnboardPage.h"

DOnboardPage::DOnboardPage(QWidget *parent)
    : standInWidget(QStringLiteral("DOnboardPage"), parent)
{
}

void DOnboardPage::setModel(QString model, int keyCount)
{
    record(QStringLiteral("setModel"), {model, QString::number(keyCount)});
}

void DOnboardPage::applyThemeStyle()
{
    record(QStringLiteral("applyThemeStyle"));
}

void DOnboardPage::clearSelectedKey()
{
    record(QStringLiteral("clearSelectedKey"));
}

QList<SoftKeyboardButCustom *> DOnboardPage::getKeyButtonList()
{
    record(QStringLiteral("getKeyButtonList"));
    return {};
}

QMap<int, SoftKeyboardButCustom *> DOnboardPage::getKeyButtonMap()
{
    record(QStringLiteral("getKeyButtonMap"));
    return {};
}

void DOnboardPage::resetKeyLabels(int mode)
{
    record(QStringLiteral("resetKeyLabels"), {QString::number(mode)});
}
