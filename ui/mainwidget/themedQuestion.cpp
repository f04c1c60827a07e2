#include "ui/mainwidget/themedQuestion.h"

#include "core/DDataManager.h"
#include "core/themeColorData.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace themedQuestion {

namespace {

// "r,g,b" of a theme colour that may carry a fourth (alpha) part.
QString rgbOnly(const QString &colour)
{
    return colour.split(QLatin1Char(',')).mid(0, 3).join(QLatin1Char(','));
}

} // namespace

QString styleSheet(const themeColorData &t)
{
    return QStringLiteral("QMessageBox{background-color: rgb(%1); border: 1px solid rgb(%2);}"
                          "QMessageBox QLabel{color: rgb(%3); font: bold 10pt \"%4\";}"
                          "QMessageBox QPushButton{min-width: 73px; min-height: 30px; border-radius: 8px; "
                          "border: 1px solid rgb(%2); background-color: rgb(%5); color: rgb(%6); "
                          "font: bold 10pt \"%4\";}"
                          "QMessageBox QPushButton:hover{background-color: rgba(%7, 130); border: 1px solid rgb(%3);}"
                          "QMessageBox QPushButton:pressed{color: rgb(%3); background-color: rgb(%7);}")
        .arg(rgbOnly(t.MainWidgetBgColor), rgbOnly(t.DeviceBorderColor), rgbOnly(t.TextCheckedColor), t.TextFont,
             rgbOnly(t.DeviceControlDefaultColor), rgbOnly(t.TextDefaultColor), rgbOnly(t.DeviceControlHoverColor));
}

void apply(QMessageBox *box)
{
    box->setObjectName(QStringLiteral("themedQuestion"));
    box->setStyleSheet(styleSheet(DDataManager::getInstance()->getThemeColor()));
}

QPushButton *addYesNo(QMessageBox *box)
{
    QPushButton *yes = box->addButton(QMessageBox::tr("Yes"), QMessageBox::YesRole);
    box->addButton(QMessageBox::tr("No"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    return yes;
}

} // namespace themedQuestion
