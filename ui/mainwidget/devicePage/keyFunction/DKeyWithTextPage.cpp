#include "DKeyWithTextPage.h"

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : standInWidget(QStringLiteral("DKeyWithTextPage"), parent)
{
}

void DKeyWithTextPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfaces"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DKeyWithTextPage::setCurrentKey(int keyDec, QString keyCharacter)
{
    record(QStringLiteral("setCurrentKey"), {QString::number(keyDec), keyCharacter});
}

void DKeyWithTextPage::setFilePaths(const char *macroPath, const char *profilePath)
{
    record(QStringLiteral("setFilePaths"), {QString::fromLocal8Bit(macroPath ? macroPath : ""), QString::fromLocal8Bit(profilePath ? profilePath : "")});
}

void DKeyWithTextPage::setApplyImmediately(int applyImmediately)
{
    record(QStringLiteral("setApplyImmediately"), {QString::number(applyImmediately)});
}

void DKeyWithTextPage::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DKeyWithTextPage::loadKeyFunction()
{
    record(QStringLiteral("loadKeyFunction"));
}

void DKeyWithTextPage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DKeyWithTextPage::applyTheme()
{
    record(QStringLiteral("applyTheme"));
}

void DKeyWithTextPage::clearStoredText()
{
    record(QStringLiteral("clearStoredText"));
}

void DKeyWithTextPage::clearText()
{
    record(QStringLiteral("clearText"));
}
