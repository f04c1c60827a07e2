#include "DKeyDisablePage.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : standInWidget(QStringLiteral("DKeyDisablePage"), parent)
{
}

void DKeyDisablePage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfaces"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DKeyDisablePage::setCurrentKey(int keyDec, QString keyCharacter)
{
    record(QStringLiteral("setCurrentKey"), {QString::number(keyDec), keyCharacter});
}

void DKeyDisablePage::setFilePaths(const char *macroPath, const char *profilePath)
{
    record(QStringLiteral("setFilePaths"), {QString::fromLocal8Bit(macroPath ? macroPath : ""), QString::fromLocal8Bit(profilePath ? profilePath : "")});
}

void DKeyDisablePage::setApplyImmediately(int applyImmediately)
{
    record(QStringLiteral("setApplyImmediately"), {QString::number(applyImmediately)});
}

void DKeyDisablePage::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DKeyDisablePage::loadKeyFunction()
{
    record(QStringLiteral("loadKeyFunction"));
}

void DKeyDisablePage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DKeyDisablePage::applyTheme()
{
    record(QStringLiteral("applyTheme"));
}
