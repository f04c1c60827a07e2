/*
 * Builds the on-board editor's pop-up menu from its form and turns mouse releases on its labels
 * into signals. The constructor hides entries by flag and installs the widget as event filter on
 * every label that labels() lists. setMenuType picks which of the two frames, profile operations
 * or layer presets, is shown and hides further entries. eventFilter maps the watched label to its
 * signal, emits the close request first, and emits the entry's signal only if the menu still
 * exists after that.
 */
#include "ui/mainwidget/devicePage/onboard/onboardProfileMenuToolWidget.h"
#include "ui_onboardProfileMenuToolWidget.h"

#include "core/DDataManager.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

onboardProfileMenuToolWidget::onboardProfileMenuToolWidget(int flag, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardProfileMenuToolWidget)
{
    ui->setupUi(this);
    if (flag == 0) {
        ui->label_Delete->hide();
        ui->label_ModifyNanme->hide();
    }
    // Restore starts shown whatever the flag; only setMenuType 1 hides it again.
    ui->label_Restore->show();
    // Only labels in this list are filtered, so a label left out of labels() would emit nothing
    // when released.
    for (QLabel *label : labels())
        label->installEventFilter(this);
    applyThemeStyle();
}

onboardProfileMenuToolWidget::~onboardProfileMenuToolWidget()
{
    delete ui;
}

QList<QLabel *> onboardProfileMenuToolWidget::labels() const
{
    return {ui->label_CreateNew, ui->label_Export, ui->label_Import,  ui->label_Delete, ui->label_Restore,
            ui->label_ModifyNanme, ui->label_QWERTY, ui->label_Mac, ui->label_Dvorak, ui->label_CleanLayer};
}

void onboardProfileMenuToolWidget::applyThemeStyle()
{
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    // One sheet on the whole menu styles every label: %1 text, %2 background, %3 hover, %4
    // pressed, %5 the font family.
    setStyleSheet(QStringLiteral("QLabel{color: rgb(%1); background-color: rgb(%2); font: bold 12pt \"%5\";}"
                                 "QLabel:hover{background-color: rgb(%3);}"
                                 "QLabel:pressed{background-color: rgb(%4);}")
                      .arg(theme.DeviceLeftAreaItemTextDefaultColor, theme.DeviceCenterBgColor,
                           theme.DeviceLeftAreaItemHoverColor, theme.DeviceLeftAreaItemSelectedColor, theme.TextFont));
}

void onboardProfileMenuToolWidget::setMenuType(int type)
{
    switch (type) {
    case 0:
        ui->frame_Normal->hide();
        ui->frame_Fast->show();
        break;
    case 1:
        ui->frame_Fast->hide();
        ui->frame_Normal->show();
        ui->label_Restore->hide();
        break;
    case 2:
        ui->frame_Normal->hide();
        ui->frame_Fast->show();
        ui->label_Mac->hide();
        ui->label_Dvorak->hide();
        break;
    default:
        ui->frame_Fast->hide();
        ui->frame_Normal->show();
        break;
    }
}

QStringList onboardProfileMenuToolWidget::visibleEntries() const
{
    QStringList out;
    // An entry counts only if neither it nor its direct parent frame is hidden; isHidden holds
    // before the menu is first shown, unlike isVisible, so the list is the same before and after
    // opening.
    for (QLabel *label : labels())
        if (!label->isHidden() && !label->parentWidget()->isHidden())
            out << label->text();
    return out;
}

QLabel *onboardProfileMenuToolWidget::entry(const QString &objectName) const
{
    return findChild<QLabel *>(objectName);
}

bool onboardProfileMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // A pointer to a member signal, so one emit serves all ten entries; it stays null for a
        // release on anything else.
        void (onboardProfileMenuToolWidget::*signal)() = nullptr;
        if (watched == ui->label_CreateNew)
            signal = &onboardProfileMenuToolWidget::sigProfileCreateNew;
        else if (watched == ui->label_Export)
            signal = &onboardProfileMenuToolWidget::sigProfileExport;
        else if (watched == ui->label_Import)
            signal = &onboardProfileMenuToolWidget::sigProfileImport;
        else if (watched == ui->label_Delete)
            signal = &onboardProfileMenuToolWidget::sigProfileDelete;
        else if (watched == ui->label_Restore)
            signal = &onboardProfileMenuToolWidget::sigProfileRestore;
        else if (watched == ui->label_ModifyNanme)
            signal = &onboardProfileMenuToolWidget::sigProfileModifyName;
        else if (watched == ui->label_QWERTY)
            signal = &onboardProfileMenuToolWidget::sigConfigQWERTY;
        else if (watched == ui->label_Mac)
            signal = &onboardProfileMenuToolWidget::sigConfigMac;
        else if (watched == ui->label_Dvorak)
            signal = &onboardProfileMenuToolWidget::sigConfigDvorak;
        else if (watched == ui->label_CleanLayer)
            signal = &onboardProfileMenuToolWidget::sigConfigCleanLayer;
        if (signal) {
            // A receiver may delete the menu (its carrier closed).
            QPointer<onboardProfileMenuToolWidget> self(this);
            // Close goes first; the QPointer tells whether a receiver of it deleted the menu, in
            // which case the entry's signal is not emitted.
            emit sigCloseMenuWidow();
            if (self)
                emit(this->*signal)();
            // False lets the label itself still handle the release.
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void onboardProfileMenuToolWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
