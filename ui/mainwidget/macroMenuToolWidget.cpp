/*
 * Builds the operation menu of a macro row from its form and styles its labels from the current
 * theme. A mouse release on any of its three labels becomes two signals: first the close request,
 * then the action.
 */
#include "ui/mainwidget/macroMenuToolWidget.h"
#include "ui_macroMenuToolWidget.h"

#include "core/DDataManager.h"

#include <QEvent>

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::macroMenuToolWidget)
{
    ui->setupUi(this);
    // The menu filters its own labels' events, so a release on a plain label reaches eventFilter
    // below without a clickable widget.
    ui->label_Export->installEventFilter(this);
    ui->label_Delete->installEventFilter(this);
    ui->label_ModifyNanme->installEventFilter(this);

    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    // "bold" rather than the weight number 75, which style sheets would read
    // as a CSS weight (extra light).
    setStyleSheet(QStringLiteral(
                      "QLabel{color: rgb(%1); background-color: rgb(%2); font: bold 12pt \"%5\";}"
                      "QLabel:hover{background-color: rgb(%3);}"
                      "QLabel:pressed{background-color: rgb(%4);}")
                      .arg(theme.MacroListItemTextColor, theme.MacroLeftBgColor,
                           theme.MacroListItemHoverColor, theme.MacroListItemSelectedColor, theme.TextFont));
}

macroMenuToolWidget::~macroMenuToolWidget()
{
    delete ui;
}

bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->label_Export) {
            emit sigCloseMenuWidow();
            emit sigMacroExport();
        } else if (watched == ui->label_Delete) {
            emit sigCloseMenuWidow();
            emit sigMacroDelete();
        } else if (watched == ui->label_ModifyNanme) {
            emit sigCloseMenuWidow();
            emit sigMacroModifyNanme();
        }
    }
    // The release is not consumed: the base class's answer is returned, so the label still handles
    // it.
    return QWidget::eventFilter(watched, event);
}
