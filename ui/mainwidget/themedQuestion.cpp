/*
 * Gives the program's question boxes the current theme's look. styleSheet turns a theme's colours
 * into one sheet, apply sets that sheet from the data manager's current theme, and addYesNo adds
 * the buttons. apply reads the theme at the moment it is called, so a box styled before a theme
 * switch keeps the old colours.
 */
#include "ui/mainwidget/themedQuestion.h"

#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "core/themeColorData.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace themedQuestion {

QString styleSheet(const themeColorData &t)
{
    // The placeholders repeat: %2 is the border of both the box and its buttons, %3 the label text
    // and the pressed-button text, %4 the font family in both fonts, and %7 the hover colour,
    // given alpha 130 by rgba().
    return QStringLiteral("QMessageBox{background-color: rgb(%1); border: 1px solid rgb(%2);}"
                          "QMessageBox QLabel{color: rgb(%3); font: bold 10pt \"%4\";}"
                          "QMessageBox QPushButton{min-width: 73px; min-height: 30px; border-radius: 8px; "
                          "border: 1px solid rgb(%2); background-color: rgb(%5); color: rgb(%6); "
                          "font: bold 10pt \"%4\";}"
                          "QMessageBox QPushButton:hover{background-color: rgba(%7, 130); border: 1px solid rgb(%3);}"
                          "QMessageBox QPushButton:pressed{color: rgb(%3); background-color: rgb(%7);}")
        .arg(themeColorText::rgb(t.MainWidgetBgColor), themeColorText::rgb(t.DeviceBorderColor),
             themeColorText::rgb(t.TextCheckedColor), t.TextFont, themeColorText::rgb(t.DeviceControlDefaultColor),
             themeColorText::rgb(t.TextDefaultColor), themeColorText::rgb(t.DeviceControlHoverColor));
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
