/*
 * Builds the firmware information dialog. The constructor styles the title band, the lower band
 * and the list background from the current theme, and adds a close button. setFirmwareInfoMap
 * clears the rows, then adds one DFirwareInfoItem per map entry to the scroll area's layout, ahead
 * of that layout's last item.
 */
#include "ui/settings/DFirwareInfoShow.h"
#include "ui_DFirwareInfoShow.h"

#include "core/DDataManager.h"
#include "ui/mainwidget/layoutRows.h"
#include "ui/settings/DFirwareInfoItem.h"

#include <QPushButton>

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DFirwareInfoShow)
{
    ui->setupUi(this);
    setWindowTitle(tr("Firmware Info"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // As wide as always; taller where the title's font needs it.
    setFixedWidth(350);
    setMinimumHeight(370);
    resize(350, 370);
    m_rowLayout = ui->verticalLayout_17;

    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    ui->frame_26->setStyleSheet(
        QStringLiteral("QFrame#frame_26 { border: none; border-bottom: 2px solid rgb(%1); background-color: rgb(%2); }"
                       "QLabel#label_10 { color: rgb(%3); font: bold 12pt \"\u5FAE\u8F6F\u96C5\u9ED1\"; }")
            .arg(theme.SettingsBorderColor, theme.SettingsBgColor, theme.TextDefaultColor));
    // The title's band as tall as its font needs (CJK fonts are taller).
    ui->label_10->ensurePolished();
    // Both are polished first, so that the sheet's font and the frame's border count in the sizes
    // read below.
    ui->frame_26->ensurePolished();
    const QMargins band = ui->horizontalLayout_15->contentsMargins();
    // The frame's own border is measured as its height minus the height of its contents rectangle.
    const int border = ui->frame_26->height() - ui->frame_26->contentsRect().height();
    // Example: a label hint of 20, band margins of 5 and 5 and a border of 2 give 32, so the floor
    // of 35 holds; a hint of 28 gives 40.
    ui->frame_26->setMinimumHeight(qMax(35, ui->label_10->sizeHint().height() + band.top() + band.bottom() + border));
    // A close button of its own: the dialog may show without a window frame.
    auto *close = new QPushButton(ui->frame_26);
    close->setObjectName(QStringLiteral("pushButton_Close"));
    close->setFixedSize(20, 20);
    close->setCursor(Qt::PointingHandCursor);
    close->setAccessibleName(tr("Close"));
    close->setToolTip(tr("Close"));
    close->setStyleSheet(QStringLiteral("QPushButton { border-image: url(:/images/mainpage/closeWindowDef.png); }"
                                        " QPushButton:hover, QPushButton:pressed {"
                                        " border-image: url(:/images/mainpage/closeWindowSel.png); }"));
    ui->horizontalLayout_15->addWidget(close);
    // Accepting ends the exec that the caller runs.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    ui->frame_2->setStyleSheet(QStringLiteral("QFrame#frame_2 { border: none; border-top: 2px solid rgb(%1); }")
                                   .arg(theme.SettingsBorderColor));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2 { background-color: rgb(%1); }").arg(theme.SettingsBgColor));
}

DFirwareInfoShow::~DFirwareInfoShow()
{
    delete ui;
}

void DFirwareInfoShow::clearInfoList()
{
    m_rowLayout = ui->verticalLayout_17;
    removeLayoutRows(m_rowLayout, rowExit::Hide);
}

void DFirwareInfoShow::setFirmwareInfoMap(QMap<QString, QString> map)
{
    clearInfoList();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        auto *row = new DFirwareInfoItem(ui->scrollAreaWidgetContents_2);
        row->setInfo(it.key(), it.value());
        // Each row goes in before the layout's last item, the closing spacer, which keeps the rows
        // at the top. A QMap iterates in ascending key order.
        m_rowLayout->insertWidget(m_rowLayout->count() - 1, row);
    }
}
