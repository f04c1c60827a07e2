#include "DMousePerformanceView.h"

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : standInWidget(QStringLiteral("DMousePerformanceView"), parent)
{
}

void DMousePerformanceView::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DMousePerformanceView::setRateIndex(int index)
{
    record(QStringLiteral("setRateIndex"), {QString::number(index)});
}

void DMousePerformanceView::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DMousePerformanceView::applyThemeStyle()
{
    record(QStringLiteral("applyThemeStyle"));
}
