#include "DMouseKeyPage.h"

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : standInWidget(QStringLiteral("DMouseKeyPage"), parent)
{
}

void DMouseKeyPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfaces"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DMouseKeyPage::setCurrentKey(int keyDec, QString keyCharacter)
{
    record(QStringLiteral("setCurrentKey"), {QString::number(keyDec), keyCharacter});
}

void DMouseKeyPage::setFilePaths(const char *macroPath, const char *profilePath)
{
    record(QStringLiteral("setFilePaths"), {QString::fromLocal8Bit(macroPath ? macroPath : ""), QString::fromLocal8Bit(profilePath ? profilePath : "")});
}

void DMouseKeyPage::setApplyImmediately(int applyImmediately)
{
    record(QStringLiteral("setApplyImmediately"), {QString::number(applyImmediately)});
}

void DMouseKeyPage::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DMouseKeyPage::loadKeyFunction()
{
    record(QStringLiteral("loadKeyFunction"));
}

void DMouseKeyPage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DMouseKeyPage::applyTheme()
{
    record(QStringLiteral("applyTheme"));
}

void DMouseKeyPage::setDeviceType(int deviceType)
{
    record(QStringLiteral("setDeviceType"), {QString::number(deviceType)});
}
