/*
 * Builds the profile row's operation menu from its designer form, with three labels serving as
 * menu entries. The widget filters the labels' events itself, so a mouse release on a label emits
 * the close request and then that label's action signal. The colours and font come from the theme
 * data manager, read once in the constructor.
 */
#include "ui/mainwidget/proFileOperateMenuToolWidget.h"
#include "ui_proFileOperateMenuToolWidget.h"

#include "core/DDataManager.h"

#include <QEvent>

proFileOperateMenuToolWidget::proFileOperateMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::proFileOperateMenuToolWidget)
{
    ui->setupUi(this);
    // QLabel has no click signal, so releases are caught through this widget's event filter.
    ui->label_Export->installEventFilter(this);
    ui->label_Delete->installEventFilter(this);
    ui->label_ModifyNanme->installEventFilter(this);
    ui->label_ModifyNanme->hide();

    // The theme is read once here; the style sheet keeps these colours for the widget's life.
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    // "bold" rather than the weight number 75, which style sheets would read
    // as a CSS weight (extra light).
    setStyleSheet(QStringLiteral(
                      "QLabel{color: rgb(%1); background-color: rgb(%2); font: bold 12pt \"%5\";}"
                      "QLabel:hover{background-color: rgb(%3);}"
                      "QLabel:pressed{background-color: rgb(%4);}")
                      .arg(theme.DeviceLeftAreaItemTextDefaultColor, theme.DeviceCenterBgColor,
                           theme.DeviceLeftAreaItemHoverColor, theme.DeviceLeftAreaItemSelectedColor,
                           theme.TextFont));
}

proFileOperateMenuToolWidget::~proFileOperateMenuToolWidget()
{
    delete ui;
}

bool proFileOperateMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Any mouse button's release counts. The close signal always comes before the action signal.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->label_Export) {
            emit sigCloseMenuWidow();
            emit sigProfileExport();
        } else if (watched == ui->label_Delete) {
            emit sigCloseMenuWidow();
            emit sigProfileDelete();
        } else if (watched == ui->label_ModifyNanme) {
            emit sigCloseMenuWidow();
            emit sigProfileModifyNanme();
        }
    }
    // The base result is returned, so the event still reaches the label.
    return QWidget::eventFilter(watched, event);
}
