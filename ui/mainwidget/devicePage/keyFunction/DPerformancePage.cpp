#include "DPerformancePage.h"

DPerformancePage::DPerformancePage(QWidget *parent)
    : standInWidget(QStringLiteral("DPerformancePage"), parent)
{
}

void DPerformancePage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    record(QStringLiteral("setInterfaces"), {QString::number(hid != nullptr), QString::number(xml != nullptr)});
}

void DPerformancePage::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DPerformancePage::setFilePaths(const char *macroPath, const char *profilePath)
{
    record(QStringLiteral("setFilePaths"), {QString::fromLocal8Bit(macroPath ? macroPath : ""), QString::fromLocal8Bit(profilePath ? profilePath : "")});
}

void DPerformancePage::loadFeatureSettings()
{
    record(QStringLiteral("loadFeatureSettings"));
}

void DPerformancePage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DPerformancePage::applyTheme()
{
    record(QStringLiteral("applyTheme"));
}
