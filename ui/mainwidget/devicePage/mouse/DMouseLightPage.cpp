#include "DMouseLightPage.h"

DMouseLightPage::DMouseLightPage(QWidget *parent, QString model)
    : standInWidget(QStringLiteral("DMouseLightPage"), parent)
{
    record(QStringLiteral("model"), {model});
}

void DMouseLightPage::loadMouseLightInfo(QString model)
{
    record(QStringLiteral("loadMouseLightInfo"), {model});
}

void DMouseLightPage::setXmlInfo(const char *profilePath, xmlInterface *xml)
{
    record(QStringLiteral("setXmlInfo"), {QString::fromLocal8Bit(profilePath ? profilePath : ""), QString::number(xml != nullptr)});
}

void DMouseLightPage::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DMouseLightPage::loadLightLinkStatus()
{
    record(QStringLiteral("loadLightLinkStatus"));
}

void DMouseLightPage::applyThemeStyle()
{
    record(QStringLiteral("applyThemeStyle"));
}

QList<mouseLightButtonCustom *> DMouseLightPage::getLedButtonList()
{
    record(QStringLiteral("getLedButtonList"));
    return {};
}

void DMouseLightPage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DMouseLightPage::setFrameDisabled(int disabled)
{
    record(QStringLiteral("setFrameDisabled"), {QString::number(disabled)});
}
