/*
 * Draws one PC-profile row and forwards its actions to the device page. The constructor sets the
 * name label's style and stores three theme colours that setSelected reuses to switch the frame
 * between a fixed selected background and a hover background. Each click on the operate button
 * builds a proFileOperateMenuToolWidget inside an ArrowWidget; its close, export and delete
 * signals come back to this row, which re-emits export and delete with the stored index and name.
 */
#include "ui/mainwidget/devicePage/onboard/profileListItem.h"
#include "ui_profileListItem.h"

#include "core/DDataManager.h"
#include "ui/mainwidget/ArrowWidget.h"
#include "ui/mainwidget/proFileOperateMenuToolWidget.h"

#include <QPushButton>

profileListItem::profileListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::profileListItem)
{
    ui->setupUi(this);

    // The profile rows share the macro list's colours, taken once: a theme
    // change shows in the rows the page builds afterwards.
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    // Colours are read once here, so a row built before a theme change keeps the old ones.
    ui->label_ProfileName->setStyleSheet(QStringLiteral("QLabel#label_ProfileName{ color: rgb(%1); font: bold 10pt \"%2\"; }")
                                             .arg(theme.MacroListItemTextColor, theme.TextFont));
    m_macroBorderColor = theme.MacroBorderColor;
    m_macroListItemSelectedColor = theme.MacroListItemSelectedColor;
    m_macroListItemHoverColor = theme.MacroListItemHoverColor;
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1); }"
                                            "\t\t\t\t\t\t\tQFrame#frame:hover{background-color: rgb(%2);}\t\t")
                                 .arg(m_macroBorderColor, m_macroListItemHoverColor));
}

profileListItem::~profileListItem()
{
    delete ui;
}

void profileListItem::setProfileInfo(QString index, QString name)
{
    // Until this is called the index is the string "-1", and every signal from the row carries
    // that.
    m_strProfileIndex = index;
    m_strProfileName = name;
    ui->label_ProfileName->setText(name);
}

void profileListItem::setSelected(bool on)
{
    // Both branches replace the whole frame sheet, so the last call decides; the selected sheet
    // has no hover rule, so a selected row keeps its colour under the pointer.
    if (on) {
        ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);} "
                                                "QFrame#frame{background-color: rgb(%2); }")
                                     .arg(m_macroBorderColor, m_macroListItemSelectedColor));
    } else {
        ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);} "
                                                "QFrame#frame:hover{\tbackground-color: rgb(%2); }")
                                     .arg(m_macroBorderColor, m_macroListItemHoverColor));
    }
}

void profileListItem::onCloseMenuWidow()
{
    if (m_pArrowWidget)
        m_pArrowWidget->hide();
}

void profileListItem::onProfileExport()
{
    emit sigExportProfileChildList(m_strProfileIndex, m_strProfileName);
}

void profileListItem::onProfileDelete()
{
    emit sigDeleteProfile(m_strProfileIndex, m_strProfileName);
}

void profileListItem::onProfileModifyNanme()
{
    // The row has no name editor; renaming goes through the page's profile
    // edit fields.
}

void profileListItem::on_pushButton_ProfileOperate_clicked()
{
    // Built anew on each click with the row as parent; only export, delete and close are
    // connected.
    auto *menu = new proFileOperateMenuToolWidget(this);
    connect(menu, &proFileOperateMenuToolWidget::sigCloseMenuWidow, this, &profileListItem::onCloseMenuWidow);
    connect(menu, &proFileOperateMenuToolWidget::sigProfileExport, this, &profileListItem::onProfileExport);
    connect(menu, &proFileOperateMenuToolWidget::sigProfileDelete, this, &profileListItem::onProfileDelete);

    // m_pArrowWidget then points at the newest pop-up, the one onCloseMenuWidow hides.
    m_pArrowWidget = new ArrowWidget(0, this);
    m_pArrowWidget->setSize(200, 120);
    m_pArrowWidget->setArrowStartX(93);
    m_pArrowWidget->setCenterWidget(menu);

    QPushButton *button = ui->pushButton_ProfileOperate;
    // The anchor is the button's horizontal centre, 15 px above its bottom edge, in screen
    // coordinates; moving the 200 px pop-up 100 px left of it centres it on the button.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 15));
    m_pArrowWidget->move(anchor - QPoint(100, 10));
    m_pArrowWidget->show();
    m_pArrowWidget->activateWindow();
}

void profileListItem::mousePressEvent(QMouseEvent *)
{
    // A press with any mouse button selects: the row only reports it, and the page marks the
    // selection.
    emit sigProfileItemMouseClicked(m_strProfileIndex, m_strProfileName);
}

// The second press of a double click arrives here instead of mousePressEvent and is ignored, so a
// double click reports the profile once.
void profileListItem::mouseDoubleClickEvent(QMouseEvent *)
{
}

void profileListItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void profileListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}
