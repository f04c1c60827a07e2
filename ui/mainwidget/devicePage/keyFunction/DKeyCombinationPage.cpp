#include "DKeyCombinationPage.h"

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : standInWidget(QStringLiteral("DKeyCombinationPage"), parent)
{
}

void DKeyCombinationPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfaces"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DKeyCombinationPage::setCurrentKey(int keyDec, QString keyCharacter)
{
    record(QStringLiteral("setCurrentKey"), {QString::number(keyDec), keyCharacter});
}

void DKeyCombinationPage::setFilePaths(const char *macroPath, const char *profilePath)
{
    record(QStringLiteral("setFilePaths"), {QString::fromLocal8Bit(macroPath ? macroPath : ""), QString::fromLocal8Bit(profilePath ? profilePath : "")});
}

void DKeyCombinationPage::setApplyImmediately(int applyImmediately)
{
    record(QStringLiteral("setApplyImmediately"), {QString::number(applyImmediately)});
}

void DKeyCombinationPage::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DKeyCombinationPage::loadKeyFunction()
{
    record(QStringLiteral("loadKeyFunction"));
}

void DKeyCombinationPage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DKeyCombinationPage::applyTheme()
{
    record(QStringLiteral("applyTheme"));
}

void DKeyCombinationPage::setInterfacesAndFocus(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfacesAndFocus"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DKeyCombinationPage::setKeyNameMap(QMap<int, QString> map)
{
    record(QStringLiteral("setKeyNameMap"), {QString::number(map.size())});
}

void DKeyCombinationPage::inputKey(int usage)
{
    record(QStringLiteral("inputKey"), {QString::number(usage)});
}

void DKeyCombinationPage::clearKeyText()
{
    record(QStringLiteral("clearKeyText"));
}
