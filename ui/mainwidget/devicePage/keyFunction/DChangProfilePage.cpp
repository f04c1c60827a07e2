#include "DChangProfilePage.h"

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : standInWidget(QStringLiteral("DChangProfilePage"), parent)
{
}

void DChangProfilePage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfaces"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DChangProfilePage::setCurrentKey(int keyDec, QString keyCharacter)
{
    record(QStringLiteral("setCurrentKey"), {QString::number(keyDec), keyCharacter});
}

void DChangProfilePage::setFilePaths(const char *macroPath, const char *profilePath)
{
    record(QStringLiteral("setFilePaths"), {QString::fromLocal8Bit(macroPath ? macroPath : ""), QString::fromLocal8Bit(profilePath ? profilePath : "")});
}

void DChangProfilePage::setApplyImmediately(int applyImmediately)
{
    record(QStringLiteral("setApplyImmediately"), {QString::number(applyImmediately)});
}

void DChangProfilePage::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DChangProfilePage::loadKeyFunction()
{
    record(QStringLiteral("loadKeyFunction"));
}

void DChangProfilePage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DChangProfilePage::applyTheme()
{
    record(QStringLiteral("applyTheme"));
}
