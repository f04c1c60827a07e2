#include "onboardProfileMenuToolWidget.h"

onboardProfileMenuToolWidget::onboardProfileMenuToolWidget(int flag, QWidget *parent)
    : standInWidget(QStringLiteral("onboardProfileMenuToolWidget"), parent)
{
    record(QStringLiteral("flag"), {QString::number(flag)});
}

void onboardProfileMenuToolWidget::setMenuType(int type)
{
    record(QStringLiteral("setMenuType"), {QString::number(type)});
}
