#include "DResetDefaultPage.h"

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : standInWidget(QStringLiteral("DResetDefaultPage"), parent)
{
}

void DResetDefaultPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfaces"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DResetDefaultPage::setCurrentKey(int keyDec, QString keyCharacter)
{
    record(QStringLiteral("setCurrentKey"), {QString::number(keyDec), keyCharacter});
}

void DResetDefaultPage::setFilePaths(const char *macroPath, const char *profilePath)
{
    record(QStringLiteral("setFilePaths"), {QString::fromLocal8Bit(macroPath ? macroPath : ""), QString::fromLocal8Bit(profilePath ? profilePath : "")});
}

void DResetDefaultPage::setApplyImmediately(int applyImmediately)
{
    record(QStringLiteral("setApplyImmediately"), {QString::number(applyImmediately)});
}

void DResetDefaultPage::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DResetDefaultPage::loadKeyFunction()
{
    record(QStringLiteral("loadKeyFunction"));
}

void DResetDefaultPage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DResetDefaultPage::applyTheme()
{
    record(QStringLiteral("applyTheme"));
}
