/*
 * Hosts the profile tab's form and gives it texts and theme colours. The constructor sets up the
 * form, lets the widget paint its style sheet's background and hides the linked-program frame.
 * retranslate sets the texts again with the tooltips, and applyTheme writes style sheets to the
 * form's frames, labels and scroll area.
 */
#include "ui/mainwidget/devicePage/profileArea.h"
#include "ui_profileArea.h"

#include "core/themeColorData.h"

profileArea::profileArea(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::profileArea)
{
    // The form is owned through ui and deleted in the destructor.
    ui->setupUi(this);
    // As a plain QWidget page of the side panel it painted its style sheet's background.
    setAttribute(Qt::WA_StyledBackground, true);
    // The linked program is not edited here.
    ui->frame_24->hide();
    // The tooltips are not part of the form's texts, so they are set here and again in
    // retranslate.
    setToolTips();
}

profileArea::~profileArea()
{
    delete ui;
}

void profileArea::retranslate()
{
    // retranslateUi only redoes the form's texts, so the tooltips follow it.
    ui->retranslateUi(this);
    setToolTips();
}

void profileArea::setToolTips()
{
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
}

// background is a callback that styles a widget from its selector and a colour. framed builds a
// rule from a radius fragment.
void profileArea::applyTheme(const themeColorData &t, const QString &scrollRules,
                             const std::function<QString(const QString &)> &framed,
                             const areaTheme::Background &background)
{
    using areaTheme::fontRule;
    // The rule's brace is opened in the first string and closed only after the font rule is
    // appended.
    ui->label_MacroGroup->setStyleSheet(QStringLiteral("QLabel#label_MacroGroup{color: rgb(%1);")
                                            .arg(t.TextCheckedColor)
                                        + fontRule(12, t.TextFont) + QStringLiteral("}"));
    background(ui->frame_22, QStringLiteral("QFrame#frame_22"), t.DeviceCenterBgColor);
    ui->frame_27->setStyleSheet(
        QStringLiteral("QFrame#frame_27{border: none;border-bottom: 2px solid rgb(%1);}").arg(t.DeviceBorderColor));
    ui->widget_profile->setStyleSheet(scrollRules);
    background(ui->scrollArea_2, QStringLiteral("QScrollArea#scrollArea_2"), QStringLiteral("0,0,0,1"));
    background(ui->scrollAreaWidgetContents_2, QStringLiteral("QWidget#scrollAreaWidgetContents_2"),
               QStringLiteral("0,0,0,1"));
    background(ui->frame_13, QStringLiteral("QFrame#frame_13"), t.DeviceRightBgColor);
    // One template serves both labels and text edits. %1 is the text colour, %2 the background, %3
    // the checked colour for hover and press, and %4 the font. The font rule is built with the
    // literal "%4", so the single arg() call fills it too, and every %1 gets the same colour.
    ui->page_profileModify->setStyleSheet(
        (QStringLiteral("QLabel{color: rgb(%1);") + fontRule(10, QStringLiteral("%4"))
         + QStringLiteral("}QTextEdit{color: rgb(%1);") + fontRule(10, QStringLiteral("%4"))
         + QStringLiteral("background-color: rgb(%2);border: 1px solid rgb(%1);}"
                          "QTextEdit:hover{border: 1px solid rgb(%3);}QTextEdit:pressed{border: 1px solid rgb(%3);}"))
            .arg(t.TextDefaultColor, t.DeviceRightBgColor, t.TextCheckedColor, t.TextFont));
    ui->pushButton_selectAppPath->setStyleSheet(framed(QStringLiteral("border-radius:0px;")));
    ui->frame_26->setStyleSheet(framed(QStringLiteral("border-radius:8px;")));
}
