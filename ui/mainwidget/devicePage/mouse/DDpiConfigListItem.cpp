#include "DDpiConfigListItem.h"
#include "ui_DDpiConfigListItem.h"

#include "DDataManager.h"
#include "mouseViewTheme.h"

#include <QMouseEvent>

using mouseViewTheme::boldFont;
using mouseViewTheme::css;

DDpiConfigListItem::DDpiConfigListItem(int index, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDpiConfigListItem)
    , m_rowIndex(index)
{
    ui->setupUi(this);
    ui->stackedWidget_2->setCurrentIndex(0);
    ui->stackedWidget->setCurrentIndex(1);
    ui->frame_3->hide();
    ui->checkBox_Select->setEnabled(true);
    ui->radioButton_hasSet->setEnabled(false);
    ui->stackedWidget_2->setCurrentWidget(index == 6 ? ui->page_Sniper : ui->page_Select);
    // The row's sheet colours the sniper label.
    ui->label_Sniper->setStyleSheet(QString());
    applyTheme();
}

void DDpiConfigListItem::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    m_hoverColour = t.DeviceMouseDpiConfigItemHoverColor;
    m_selectedColour = t.DeviceMouseDpiConfigItemSelectedColor;
    m_textColour = t.TextDefaultColor;
    m_checkedTextColour = t.TextCheckedColor;
    m_fontFamily = t.TextFont;
    showRowStyle();
}

void DDpiConfigListItem::showRowStyle()
{
    // One sheet for the whole row: each sheet set restyles every widget
    // below it. The labels take the text colour, selected or not; the
    // sniper label (whose form colour is a red that cannot be read on every
    // theme) the accent colour.
    QString sheet = QStringLiteral("QLabel{color: %1;%3}QLabel#label_Sniper{color: %2;%3}")
                        .arg(css(m_textColour), css(m_checkedTextColour), boldFont(8, m_fontFamily));
    if (m_styleChosen && m_selectedStyle)
        sheet += QStringLiteral("QFrame#frame_DpiMain{background-color: %1;border-radius: 5px;}").arg(css(m_selectedColour));
    else
        sheet += QStringLiteral("QFrame#frame_DpiMain{background-color: %1;border-radius: 5px;}"
                                "QFrame#frame_DpiMain:hover{background-color: %2;border-radius: 5px;}")
                     .arg(css(m_bgColour), css(m_hoverColour));
    if (ui->frame_DpiMain->styleSheet() == sheet)
        return;
    // Labels polished while the row was built keep their old rules unless
    // the frame itself is polished before its sheet changes.
    ui->frame_DpiMain->ensurePolished();
    ui->frame_DpiMain->setStyleSheet(sheet);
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
    if (info.selectStatus == 1)
        ui->radioButton_hasSet->setEnabled(true);
    ui->radioButton_hasSet->setChecked(false);
    if (info.index == usingIndex) {
        ui->checkBox_Select->hide();
        ui->radioButton_hasSet->setChecked(true);
    }
    m_colour = QColor(qBound(0, info.dpiColorR, 255), qBound(0, info.dpiColorG, 255), qBound(0, info.dpiColorB, 255), 255);
    showColourSquare();
}

void DDpiConfigListItem::retranslate()
{
    ui->retranslateUi(this);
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
    ui->stackedWidget->setCurrentWidget(type == 1 ? ui->page_ConfigType2 : ui->page_ConfigType1);
}

void DDpiConfigListItem::setDpiXY(int dpi)
{
    m_info.dpiX = dpi;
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
    emit sigDpiConfigItemMouseClicked(m_rowIndex);
    event->accept();
}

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
