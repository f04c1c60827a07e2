#include "DMacroCmdPage.h"

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : standInWidget(QStringLiteral("DMacroCmdPage"), parent)
{
}

void DMacroCmdPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfaces"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DMacroCmdPage::setCurrentKey(int keyDec, QString keyCharacter)
{
    record(QStringLiteral("setCurrentKey"), {QString::number(keyDec), keyCharacter});
}

void DMacroCmdPage::setFilePaths(const char *macroPath, const char *profilePath)
{
    record(QStringLiteral("setFilePaths"), {QString::fromLocal8Bit(macroPath ? macroPath : ""), QString::fromLocal8Bit(profilePath ? profilePath : "")});
}

void DMacroCmdPage::setApplyImmediately(int applyImmediately)
{
    record(QStringLiteral("setApplyImmediately"), {QString::number(applyImmediately)});
}

void DMacroCmdPage::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DMacroCmdPage::loadKeyFunction()
{
    record(QStringLiteral("loadKeyFunction"));
}

void DMacroCmdPage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DMacroCmdPage::applyTheme()
{
    record(QStringLiteral("applyTheme"));
}
