/*
 * Holds the light tab's designer form and its handful of display actions. The constructor builds
 * the form, retranslate reapplies its texts, and applyTheme passes widgets, selectors and colours
 * to the caller's background function. showEffects picks which stacked page of effect buttons is
 * visible. The form object is owned here and deleted in the destructor.
 */
#include "ui/mainwidget/devicePage/lightArea.h"
#include "ui_lightArea.h"

#include "core/themeColorData.h"

lightArea::lightArea(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::lightArea)
{
    ui->setupUi(this);
    // As a plain QWidget page of the side panel it painted its style sheet's background.
    setAttribute(Qt::WA_StyledBackground, true);
}

lightArea::~lightArea()
{
    delete ui;
}

void lightArea::retranslate()
{
    ui->retranslateUi(this);
}

void lightArea::applyTheme(const themeColorData &t, const QString &scrollRules, const areaTheme::Background &background)
{
    background(ui->frame_18, QStringLiteral("QFrame#frame_18"), t.DeviceCenterBgColor);
    background(ui->frame_20, QStringLiteral("QFrame#frame_20"), t.DeviceCenterBgColor);
    background(ui->frame_31, QStringLiteral("QFrame#frame_31"), t.DeviceCenterBgColor);
    // The scroll rules apply as widget_4's whole style sheet, replacing any earlier one.
    ui->widget_4->setStyleSheet(scrollRules);
    background(ui->frame_16, QStringLiteral("QFrame#frame_16"), t.DeviceRightBgColor);
}

void lightArea::showEffects(effects which)
{
    QWidget *const pages[] = {ui->page_KeyboardLed, ui->page_SideLed, ui->page_MouseScrollAndLogo};
    // The array order must follow the enum's order: keyboard 0, side 1, scrollAndLogo 2.
    ui->stackedWidget->setCurrentWidget(pages[static_cast<int>(which)]);
}

void lightArea::hideCustomList()
{
    ui->frame_CustomLight->hide();
}

void lightArea::markMusicalRhythmSelected()
{
    ui->toolButton_MusicalRhythm->setSelected(true);
}
