/*
 * A list row for one mouse DPI level. It keeps a dpiItemInfo and shows either one value or
 * separate X and Y values, a colour square, a check box for the DPI button's cycle and a radio
 * button for the level in use. The row paints its own background through frameBackground and
 * colours its labels by palette from the theme; an event filter on the frame tracks hover. A mouse
 * press, Space or Enter, and the accessible press all emit sigDpiConfigItemMouseClicked. Edits
 * emit sigDpiConfigHaveChanged, and the radio button emits sigDpiConfigSetToMouse.
 */
#include "ui/mainwidget/devicePage/mouse/DDpiConfigListItem.h"
#include "ui_DDpiConfigListItem.h"

#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/mouse/mouseViewTheme.h"
#include "ui/mainwidget/focusRing.h"
#include "ui/mainwidget/frameBackground.h"
#include "ui/mainwidget/pressableAccessible.h"

#include <QLabel>
#include <QMouseEvent>


DDpiConfigListItem::DDpiConfigListItem(int index, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDpiConfigListItem)
    , m_rowIndex(index)
{
    // Before anything asks for the row's accessible interface.
    pressableAccessible::install("DDpiConfigListItem",
                                 [](QWidget *row) { static_cast<DDpiConfigListItem *>(row)->emitItemClicked(); });
    ui->setupUi(this);
    ui->stackedWidget_2->setCurrentIndex(0);
    ui->stackedWidget->setCurrentIndex(1);
    ui->frame_3->hide();
    ui->checkBox_Select->setEnabled(true);
    // The radio button stays disabled until the level is in the cycle; setDpiItemInfo or the check
    // box enables it.
    ui->radioButton_hasSet->setEnabled(false);
    // Only row index 6 shows the sniper page.
    ui->stackedWidget_2->setCurrentWidget(index == 6 ? ui->page_Sniper : ui->page_Select);
    nameControls();
    // The row paints its background and colours its labels itself.
    ui->label_Sniper->setStyleSheet(QString());
    ui->frame_DpiMain->setFrameShape(QFrame::NoFrame);
    m_background = frameBackground::of(ui->frame_DpiMain, false);
    m_background->setCornerRadius(5);
    ui->frame_DpiMain->installEventFilter(this);
    // The labels are watched as well, for StyleChange.
    for (QLabel *l : labels())
        l->installEventFilter(this);
    applyTheme();
    // The row is chosen for editing from the keyboard as by a click: Tab to
    // it, Space or Enter.
    setFocusPolicy(Qt::StrongFocus);
    focusRing::attachToAll(this);
}

void DDpiConfigListItem::applyTheme()
{
    // Caches the theme's colours and font; m_bgColour is not set here.
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    m_hoverColour = t.DeviceMouseDpiConfigItemHoverColor;
    m_selectedColour = t.DeviceMouseDpiConfigItemSelectedColor;
    m_textColour = t.TextDefaultColor;
    m_checkedTextColour = t.TextCheckedColor;
    m_fontFamily = t.TextFont;
    showRowStyle();
}

using mouseViewTheme::sheetColour;

void DDpiConfigListItem::showRowStyle()
{
    // Painted, not styled: a sheet restyles every widget of the row, at each
    // theme switch and each change of the edited level. The labels take the
    // text colour, selected or not; the sniper label (whose form colour is a
    // red that cannot be read on every theme) the accent colour.
    QFont font = ui->label->font();
    font.setFamily(m_fontFamily);
    font.setPointSize(8);
    font.setWeight(QFont::Bold);
    const QColor text = sheetColour(m_textColour);
    for (QLabel *l : labels())
        showLabelColours(l, l == ui->label_Sniper ? sheetColour(m_checkedTextColour) : text, font);
    // A row counts as selected only after setSelectedStyle has been called. Selected wins over
    // hovered, and hovered wins over m_bgColour.
    const bool selected = m_styleChosen && m_selectedStyle;
    const bool hovered = !selected && m_hovered;
    m_background->setColours(sheetColour(selected ? m_selectedColour : hovered ? m_hoverColour : m_bgColour));
}

QList<QLabel *> DDpiConfigListItem::labels() const
{
    return {ui->label, ui->label_X, ui->label_3, ui->label_Y, ui->label_8, ui->label_XandY, ui->label_Sniper};
}

void DDpiConfigListItem::showLabelColours(QLabel *label, const QColor &colour, const QFont &font)
{
    // The palette and font are set only when they differ, so repeated calls from showRowStyle
    // leave an unchanged label alone.
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) != colour || palette.color(QPalette::Text) != colour
        || palette.color(QPalette::ButtonText) != colour) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, colour);
        label->setPalette(palette);
    }
    if (label->font() != font)
        label->setFont(font);
}

bool DDpiConfigListItem::eventFilter(QObject *watched, QEvent *event)
{
    // The hover colour follows the pointer; a label restyled from above
    // (which puts back the colours it found when first styled) gets the
    // row's colours again.
    if (watched == ui->frame_DpiMain && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        m_hovered = event->type() == QEvent::Enter;
        showRowStyle();
    } else if (event->type() == QEvent::StyleChange && qobject_cast<QLabel *>(watched))
        showRowStyle();
    // The event always passes on; the filter never consumes it.
    return QWidget::eventFilter(watched, event);
}

DDpiConfigListItem::~DDpiConfigListItem()
{
    delete ui;
}

void DDpiConfigListItem::setDpiItemInfo(const dpiItemInfo &info, int usingIndex)
{
    m_info = info;
    setConfigType(info.isXY);
    ui->label_XandY->setText(QString::number(info.dpiX));
    ui->label_X->setText(QString::number(info.dpiX));
    ui->label_Y->setText(QString::number(info.dpiY));
    ui->checkBox_Select->setChecked(info.selectStatus != 0);
    // Only selectStatus 1 enables the radio button. Any other value leaves its enabled state as it
    // was.
    if (info.selectStatus == 1)
        ui->radioButton_hasSet->setEnabled(true);
    ui->radioButton_hasSet->setChecked(false);
    // For the level in use, the check box is hidden and the radio button is checked.
    if (info.index == usingIndex) {
        ui->checkBox_Select->hide();
        ui->radioButton_hasSet->setChecked(true);
    }
    // The colour is clamped, but the square is drawn from the unclamped m_info channels.
    m_colour = QColor(qBound(0, info.dpiColorR, 255), qBound(0, info.dpiColorG, 255), qBound(0, info.dpiColorB, 255), 255);
    showColourSquare();
}

void DDpiConfigListItem::nameControls()
{
    setAccessibleName(tr("DPI level %1").arg(m_rowIndex));
    ui->checkBox_Select->setAccessibleName(tr("DPI level %1 in the DPI button's cycle").arg(m_rowIndex));
    ui->radioButton_hasSet->setAccessibleName(tr("DPI level %1 in use").arg(m_rowIndex));
}

void DDpiConfigListItem::retranslate()
{
    // retranslateUi resets the form's texts, so the accessible names and DPI values are set again
    // afterwards.
    ui->retranslateUi(this);
    nameControls();
    ui->label_XandY->setText(QString::number(m_info.dpiX));
    ui->label_X->setText(QString::number(m_info.dpiX));
    ui->label_Y->setText(QString::number(m_info.dpiY));
}

void DDpiConfigListItem::showColourSquare()
{
    ui->frame_DpiColor->setStyleSheet(QStringLiteral("QFrame#frame_DpiColor{border-radius: 3px;"
                                                     "background-color: rgb(%1, %2, %3);}")
                                          .arg(m_info.dpiColorR)
                                          .arg(m_info.dpiColorG)
                                          .arg(m_info.dpiColorB));
}

void DDpiConfigListItem::setSelectedStyle(bool selected)
{
    m_selectedStyle = selected;
    m_styleChosen = true;
    showRowStyle();
}

void DDpiConfigListItem::setUsing(bool using_)
{
    ui->radioButton_hasSet->setChecked(using_);
    ui->checkBox_Select->setVisible(!using_);
}

void DDpiConfigListItem::setConfigType(int type)
{
    m_info.isXY = type;
    m_configType = type;
    // Type 1 shows page_ConfigType2; any other value shows page_ConfigType1.
    ui->stackedWidget->setCurrentWidget(type == 1 ? ui->page_ConfigType2 : ui->page_ConfigType1);
}

void DDpiConfigListItem::setDpiXY(int dpi)
{
    m_info.dpiX = dpi;
    // With isXY 0, Y follows X, so both hold the same value.
    if (m_info.isXY == 0)
        m_info.dpiY = dpi;
    ui->label_XandY->setText(QString::number(dpi));
}

void DDpiConfigListItem::setDpiX(int dpi)
{
    m_info.dpiX = dpi;
    ui->label_X->setText(QString::number(dpi));
}

void DDpiConfigListItem::setDpiY(int dpi)
{
    m_info.dpiY = dpi;
    ui->label_Y->setText(QString::number(dpi));
}

void DDpiConfigListItem::setColor(const QColor &colour)
{
    m_info.dpiColorR = colour.red();
    m_info.dpiColorG = colour.green();
    m_info.dpiColorB = colour.blue();
    m_colour = colour.toRgb();
    showColourSquare();
    // When m_silent is set, the colour changes without announcing the change.
    if (!m_silent)
        emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::emitItemClicked()
{
    emit sigDpiConfigItemMouseClicked(m_info.index);
}

void DDpiConfigListItem::emitSetToMouse()
{
    emit sigDpiConfigSetToMouse();
}

void DDpiConfigListItem::emitHaveChanged()
{
    emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::on_checkBox_Select_clicked()
{
    if (ui->checkBox_Select->isChecked()) {
        m_info.selectStatus = 1;
        ui->radioButton_hasSet->setEnabled(true);
    } else {
        m_info.selectStatus = 0;
        ui->radioButton_hasSet->setEnabled(false);
        // Unchecking also unchecks the radio button, so a level outside the cycle is never shown
        // as in use.
        ui->radioButton_hasSet->setChecked(false);
    }
    emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::on_radioButton_hasSet_clicked()
{
    emit sigDpiConfigSetToMouse();
}

void DDpiConfigListItem::mousePressEvent(QMouseEvent *event)
{
    // A mouse press sends m_rowIndex, whereas emitItemClicked sends m_info.index.
    emit sigDpiConfigItemMouseClicked(m_rowIndex);
    event->accept();
}

void DDpiConfigListItem::keyPressEvent(QKeyEvent *event)
{
    if (pressableAccessible::isPressKey(event)) {
        emitItemClicked();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The double click is accepted without emitting the click signal a second time.
void DDpiConfigListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The press before it was the click.
    event->accept();
}

void DDpiConfigListItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void DDpiConfigListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}
