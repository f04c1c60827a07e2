/*
 * Wraps the generated form of the key-function tab. It owns the Ui object, deleting it in the
 * destructor, and offers small operations on its widgets, while the controller works on the same
 * form through form().
 */
#include "ui/mainwidget/devicePage/keyFunctionArea.h"
#include "ui_keyFunctionArea.h"

#include "core/themeColorData.h"

keyFunctionArea::keyFunctionArea(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyFunctionArea)
{
    ui->setupUi(this);
    // As a plain QWidget page of the side panel it painted its style sheet's background.
    setAttribute(Qt::WA_StyledBackground, true);
}

keyFunctionArea::~keyFunctionArea()
{
    delete ui;
}

void keyFunctionArea::retranslate()
{
    ui->retranslateUi(this);
}

void keyFunctionArea::applyTheme(const themeColorData &t, const areaTheme::Background &background)
{
    // The caller's background function styles each frame: the centre frame takes the centre
    // colour, the second the right-hand colour.
    background(ui->frame_2, QStringLiteral("QFrame#frame_2"), t.DeviceCenterBgColor);
    background(ui->frame_3, QStringLiteral("QFrame#frame_3"), t.DeviceRightBgColor);
}

void keyFunctionArea::showDefaultFunction()
{
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    ui->toolButton_Default->setSelected(true);
}

void keyFunctionArea::setAppOnlyFunctionsShown(bool shown)
{
    // Default, Macro, Remap, Mouse, Multimedia and Combination stay visible either way.
    for (QWidget *w : {static_cast<QWidget *>(ui->toolButton_Text), static_cast<QWidget *>(ui->toolButton_Disable),
                       static_cast<QWidget *>(ui->toolButton_Shortcuts), static_cast<QWidget *>(ui->toolButton_SwitchProfile),
                       static_cast<QWidget *>(ui->toolButton_OpenApp)})
        w->setVisible(shown);
}
