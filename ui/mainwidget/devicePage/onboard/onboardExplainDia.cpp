#include "onboardExplainDia.h"

onboardExplainDia::onboardExplainDia(QWidget *parent)
    : standInWidget(QStringLiteral("onboardExplainDia"), parent)
{
}
