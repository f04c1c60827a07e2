#include "DHotKeyPage.h"

DHotKeyPage::DHotKeyPage(QWidget *parent)
    : standInWidget(QStringLiteral("DHotKeyPage"), parent)
{
}

void DHotKeyPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfaces"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DHotKeyPage::setCurrentKey(int keyDec, QString keyCharacter)
{
    record(QStringLiteral("setCurrentKey"), {QString::number(keyDec), keyCharacter});
}

void DHotKeyPage::setFilePaths(const char *macroPath, const char *profilePath)
{
    record(QStringLiteral("setFilePaths"), {QString::fromLocal8Bit(macroPath ? macroPath : ""), QString::fromLocal8Bit(profilePath ? profilePath : "")});
}

void DHotKeyPage::setApplyImmediately(int applyImmediately)
{
    record(QStringLiteral("setApplyImmediately"), {QString::number(applyImmediately)});
}

void DHotKeyPage::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DHotKeyPage::loadKeyFunction()
{
    record(QStringLiteral("loadKeyFunction"));
}

void DHotKeyPage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DHotKeyPage::applyTheme()
{
    record(QStringLiteral("applyTheme"));
}
