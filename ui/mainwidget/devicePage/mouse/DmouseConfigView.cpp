#include "DmouseConfigView.h"

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : standInWidget(QStringLiteral("DmouseConfigView"), parent)
{
}

void DmouseConfigView::setXmlInfo(const char *profilePath, xmlInterface *xml)
{
    record(QStringLiteral("setXmlInfo"), {QString::fromLocal8Bit(profilePath ? profilePath : ""), QString::number(xml != nullptr)});
}

void DmouseConfigView::setProfileIndex(int index)
{
    record(QStringLiteral("setProfileIndex"), {QString::number(index)});
}

void DmouseConfigView::setSupportEnableXY(bool enable)
{
    record(QStringLiteral("setSupportEnableXY"), {QString::number(enable)});
}

void DmouseConfigView::onDpiConfigSetToMouse()
{
    record(QStringLiteral("onDpiConfigSetToMouse"));
}

void DmouseConfigView::reloadFromProfile()
{
    record(QStringLiteral("reloadFromProfile"));
}

void DmouseConfigView::retranslate()
{
    record(QStringLiteral("retranslate"));
}

void DmouseConfigView::switchToNextDpiLevel()
{
    record(QStringLiteral("switchToNextDpiLevel"));
}

void DmouseConfigView::applyThemeStyle()
{
    record(QStringLiteral("applyThemeStyle"));
}
