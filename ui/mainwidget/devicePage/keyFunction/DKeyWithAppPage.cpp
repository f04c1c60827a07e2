#include "DKeyWithAppPage.h"

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : standInWidget(QStringLiteral("DKeyWithAppPage"), parent)
{
}

void DKeyWithAppPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfaces"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DKeyWithAppPage::setCurrentKey(int keyDec, QString keyCharacter)
{
    record(QStringLiteral("setCurrentKey"), {QString::number(keyDec), keyCharacter});
}

void DKeyWithAppPage::setFilePaths(const char *macroPath, const char *profilePath)
{
    record(QStringLiteral("setFilePaths"), {QString::fromLocal8Bit(macroPath ? macroPath : ""), QString::fromLocal8Bit(profilePath ? profilePath : "")});
}

void DKeyWithAppPage::setApplyImmediately(int applyImmediately)
{
    record(QStringLiteral("setApplyImmediately"), {QString::number(applyImmediately)});
}

void DKeyWithAppPage::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DKeyWithAppPage::loadKeyFunction()
{
    record(QStringLiteral("loadKeyFunction"));
}

void DKeyWithAppPage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DKeyWithAppPage::applyTheme()
{
    record(QStringLiteral("applyTheme"));
}
