#include "DCustomEventListPage.h"

DCustomEventListPage::DCustomEventListPage(QWidget *parent)
    : standInWidget(QStringLiteral("DCustomEventListPage"), parent)
{
}

void DCustomEventListPage::rebuildList(xmlInterface *xml, const char *profilePath, int profileIndex, QMap<int, QString> keyNames)
{
    record(QStringLiteral("rebuildList"), {QString::number(xml != nullptr), QString::fromLocal8Bit(profilePath ? profilePath : ""), QString::number(profileIndex), QString::number(keyNames.size())});
}

void DCustomEventListPage::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DCustomEventListPage::applyTheme()
{
    record(QStringLiteral("applyTheme"));
}
