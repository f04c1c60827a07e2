/*
 * One row of the macro list. It holds a macro's index and name and shows either the name or a
 * rename editor on a two-page stack. It pops up the operation menu in an arrow pop-up and writes a
 * rename into the macro file through the shared xmlInterface before reporting the outcome. Export,
 * delete and selection only emit signals that carry index and name. The selected look is a dynamic
 * property read by the list's style sheet, so a change to it needs a repolish.
 */
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui_DMacroListItem.h"

#include "core/themeColorData.h"
#include "core/utf8Text.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/ArrowWidget.h"
#include "ui/mainwidget/macroMenuToolWidget.h"
#include "ui/mainwidget/typedName.h"

#include <QCoreApplication>
#include <QStyle>

DMacroListItem::DMacroListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroListItem)
{
    ui->setupUi(this);
    // The binding status stays hidden. The row starts on the name page and unselected, so the
    // sheet's selected="true" rule does not match.
    ui->label_BindingStatus->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    setProperty("selected", false);
}

DMacroListItem::~DMacroListItem()
{
    delete ui;
}

void DMacroListItem::setMacroFile(const char *path, xmlInterface *store)
{
    // A null path becomes empty. The bytes are copied into the QByteArray, so the row does not
    // keep the caller's pointer.
    m_macroFilePath = QByteArray(path ? path : "");
    m_store = store;
}

void DMacroListItem::setMacroInfo(QString index, QString name)
{
    m_index = index;
    m_name = name;
    ui->label_MacroName->setText(name);
    // Its menu's button is read as the macro and what the menu offers.
    ui->pushButton_MacroOperate->setAccessibleName(
        QStringLiteral("%1: %2, %3, %4")
            .arg(name, QCoreApplication::translate("macroMenuToolWidget", "Modify Name"),
                 QCoreApplication::translate("macroMenuToolWidget", "Export"),
                 QCoreApplication::translate("macroMenuToolWidget", "Delete")));
}

void DMacroListItem::setSelected(bool on)
{
    // An unchanged state returns at once. Otherwise only frame_5 is repolished, the one widget
    // whose selectors name the row's property.
    if (property("selected").toBool() == on)
        return;
    setProperty("selected", on);
    QStyle *style = ui->frame_5->style();
    style->unpolish(ui->frame_5);
    style->polish(ui->frame_5);
    ui->frame_5->update();
}

void DMacroListItem::closeEditor()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    // The pop-up is hidden but not deleted; the next press of the operate button deletes it.
    onCloseMenuWidow();
}

ArrowWidget *DMacroListItem::popup() const
{
    // m_popup is a QPointer, so this returns null once the pop-up has been deleted.
    return m_popup.data();
}

bool DMacroListItem::isSelected() const
{
    return property("selected").toBool();
}

QString DMacroListItem::macroListStyleSheet(const themeColorData &theme)
{
    // %1 border, %2 selected, %3 hover, %4 name, %5 editor text, %6 editor
    // background, %7 accent, %8 font family.
    return QStringLiteral(
               "DMacroListItem QFrame#frame_5{border: none; border-bottom: 1px solid rgb(%1);}"
               "DMacroListItem QFrame#frame_5:hover{background-color: rgb(%3);}"
               "DMacroListItem[selected=\"true\"] QFrame#frame_5,"
               "DMacroListItem[selected=\"true\"] QFrame#frame_5:hover{background-color: rgb(%2);}"
               "DMacroListItem QFrame#frame, DMacroListItem QFrame#frame_3, DMacroListItem QFrame#frame_4"
               "{border: none; background: transparent;}"
               "DMacroListItem QLabel#label_MacroName{color: rgb(%4); font: bold 10pt \"%8\";}"
               "DMacroListItem QLineEdit#lineEdit_MacroName{color: rgb(%5); font: bold 12pt \"%8\";"
               "background-color: rgb(%6); border: 1px solid rgb(%1);}"
               "DMacroListItem QLineEdit#lineEdit_MacroName:hover{border: 1px solid rgb(%7);}")
        .arg(theme.MacroBorderColor, theme.MacroListItemSelectedColor, theme.MacroListItemHoverColor,
             theme.MacroListItemTextColor, theme.TextDefaultColor, theme.MacroLeftBgColor, theme.TextCheckedColor,
             theme.TextFont);
}

void DMacroListItem::onCloseMenuWidow()
{
    // The menu asks for closing before it names its action, so the pop-up is already hidden when
    // the export, delete or rename slot runs.
    if (m_popup)
        m_popup->hide();
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_index, m_name);
}

void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(m_index, m_name);
}

void DMacroListItem::onMacroModifyNanme()
{
    // The editor starts from the current name each time, so text left from a cancelled edit is
    // dropped.
    ui->lineEdit_MacroName->setText(m_name);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    // One pop-up at a time: the one of the previous press goes.
    if (m_popup)
        m_popup->deleteLater();
    // The menu is parented to the row and then made the pop-up's centre widget. Its four signals
    // reach the row's slots, which hide the pop-up and act.
    auto *menu = new macroMenuToolWidget(this);
    connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
    connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
    connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
    connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);

    m_popup = new ArrowWidget(0, this);
    m_popup->setSize(200, 150);
    m_popup->setArrowStartX(93);
    m_popup->setCenterWidget(menu);

    QPushButton *button = ui->pushButton_MacroOperate;
    // The anchor is the button's horizontal middle, 6 pixels above its bottom, in global
    // coordinates. The pop-up's top-left goes 100 pixels left of it and 20 up.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    m_popup->move(anchor - QPoint(100, 20));
    m_popup->show();
    m_popup->activateWindow();
}

void DMacroListItem::on_pushButton_Save_clicked()
{
    // One line, without blanks around it; a name of blanks only is no name.
    const QString text = typedName(ui->lineEdit_MacroName->text());
    if (text.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    // Cut where the store would cut it when it reads the list back.
    QByteArray utf8 = text.toUtf8();
    // utf8Text::prefixLength gives the cut for kMacroNameMaxBytes (63). name is decoded from the
    // cut bytes, so the label shows what the file will hold.
    utf8.truncate(int(utf8Text::prefixLength(utf8.constData(), size_t(utf8.size()), kMacroNameMaxBytes)));
    const QString name = QString::fromUtf8(utf8);
    // A file without the macro, or one that cannot be written, keeps the old name.
    const QByteArray key = m_index.toLatin1();
    // The checks short-circuit: with no store, or no element for the index, renameElement is never
    // called. The rename receives the index, the old name and the new cut bytes.
    const bool renamed = m_store && m_store->findElementByValue(m_macroFilePath.constData(), key.constData())
                         && m_store->renameElement(m_macroFilePath.constData(), key.constData(),
                                                   m_name.toUtf8().constData(), utf8.constData());
    // The editor closes whether or not the write worked.
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    if (!renamed) {
        emit sigModifyMacroItemNameFailed();
        return;
    }
    // m_name and the label change only after a successful write, so a failure leaves the row as it
    // was.
    m_name = name;
    ui->label_MacroName->setText(name);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::on_pushButton_Cancel_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}

void DMacroListItem::mousePressEvent(QMouseEvent *)
{
    // Any press on the row's body selects it. The page gets the index and name and reads the
    // events itself.
    emit sigMacroItemMouseClicked(m_index, m_name);
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *)
{
    // A double-click opens the rename editor, as Modify Name does.
    onMacroModifyNanme();
}

void DMacroListItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void DMacroListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}
