#include "DMousePage.h"

DMousePage::DMousePage(QWidget *parent, QString model)
    : standInWidget(QStringLiteral("DMousePage"), parent)
{
    record(QStringLiteral("model"), {model});
}

void DMousePage::loadMouseInfo(QString model)
{
    record(QStringLiteral("loadMouseInfo"), {model});
}

void DMousePage::setSoftKeyButtonMap(QMap<int, QString> map)
{
    record(QStringLiteral("setSoftKeyButtonMap"), {QString::number(map.size())});
}

void DMousePage::setKeyNameMap(QMap<int, QString> map)
{
    record(QStringLiteral("setKeyNameMap"), {QString::number(map.size())});
}

void DMousePage::setXmlInterface(xmlInterface *xml)
{
    record(QStringLiteral("setXmlInterface"), {QString::number(xml != nullptr)});
}

void DMousePage::setProfilePath(const char *profilePath)
{
    record(QStringLiteral("setProfilePath"), {QString::fromLocal8Bit(profilePath ? profilePath : "")});
}

int DMousePage::isSupportEnableXY()
{
    record(QStringLiteral("isSupportEnableXY"));
    return 0;
}

int DMousePage::getSupportEnableXY()
{
    record(QStringLiteral("getSupportEnableXY"));
    return 0;
}

void DMousePage::resetButtonText(int buttonCode)
{
    record(QStringLiteral("resetButtonText"), {QString::number(buttonCode)});
}

void DMousePage::setButtonAssignInfo(int keyCode, const keyFunctionInfo &info)
{
    record(QStringLiteral("setButtonAssignInfo"), {QString::number(keyCode), QString::fromLatin1(info.operateType)});
}

void DMousePage::setButtonText(int buttonCode, QString text)
{
    record(QStringLiteral("setButtonText"), {QString::number(buttonCode), text});
}

void DMousePage::setDefaultButtonTexts()
{
    record(QStringLiteral("setDefaultButtonTexts"));
}

void DMousePage::applyThemeStyle()
{
    record(QStringLiteral("applyThemeStyle"));
}
