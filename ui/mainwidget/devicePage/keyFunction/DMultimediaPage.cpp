#include "DMultimediaPage.h"

DMultimediaPage::DMultimediaPage(QWidget *parent)
    : standInWidget(QStringLiteral("DMultimediaPage"), parent)
{
}

void DMultimediaPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfaces"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DMultimediaPage::setCurrentKey(int keyDec, QString keyCharacter)
{
    record(QStringLiteral("setCurrentKey"), {QString::number(keyDec), keyCharacter});
}

void DMultimediaPage::setFilePaths(const char *macroPath, const char *profilePath)
{
    record(QStringLiteral("setFilePaths"), {QString::fromLocal8Bit(macroPath ? macroPath : ""), QString::fromLocal8Bit(profilePath ? profilePath : "")});
}

void DMultimediaPage::setApplyImmediately(int applyImmediately)
{
    record(QStringLiteral("setApplyImmediately"), {QString::number(applyImmediately)});
}

void DMultimediaPage::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DMultimediaPage::loadKeyFunction()
{
    record(QStringLiteral("loadKeyFunction"));
}

void DMultimediaPage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DMultimediaPage::applyTheme()
{
    record(QStringLiteral("applyTheme"));
}
