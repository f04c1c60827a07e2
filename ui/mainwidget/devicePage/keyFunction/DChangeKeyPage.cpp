#include "DChangeKeyPage.h"

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : standInWidget(QStringLiteral("DChangeKeyPage"), parent)
{
}

void DChangeKeyPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfaces"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DChangeKeyPage::setCurrentKey(int keyDec, QString keyCharacter)
{
    record(QStringLiteral("setCurrentKey"), {QString::number(keyDec), keyCharacter});
}

void DChangeKeyPage::setFilePaths(const char *macroPath, const char *profilePath)
{
    record(QStringLiteral("setFilePaths"), {QString::fromLocal8Bit(macroPath ? macroPath : ""), QString::fromLocal8Bit(profilePath ? profilePath : "")});
}

void DChangeKeyPage::setApplyImmediately(int applyImmediately)
{
    record(QStringLiteral("setApplyImmediately"), {QString::number(applyImmediately)});
}

void DChangeKeyPage::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DChangeKeyPage::loadKeyFunction()
{
    record(QStringLiteral("loadKeyFunction"));
}

void DChangeKeyPage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DChangeKeyPage::applyTheme()
{
    record(QStringLiteral("applyTheme"));
}

void DChangeKeyPage::setInterfacesAndFocus(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfacesAndFocus"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DChangeKeyPage::setKeyNameMap(QMap<int, QString> map)
{
    record(QStringLiteral("setKeyNameMap"), {QString::number(map.size())});
}

void DChangeKeyPage::inputKey(int usage)
{
    record(QStringLiteral("inputKey"), {QString::number(usage)});
}
