#include "profileListItem.h"

profileListItem::profileListItem(QWidget *parent)
    : standInWidget(QStringLiteral("profileListItem"), parent)
{
}

void profileListItem::setProfileInfo(QString index, QString name)
{
    record(QStringLiteral("setProfileInfo"), {index, name});
}

void profileListItem::setSelected(bool selected)
{
    record(QStringLiteral("setSelected"), {QString::number(selected)});
}
