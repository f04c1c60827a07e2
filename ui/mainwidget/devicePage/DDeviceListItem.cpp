/*
 * Shows one device as an icon and two labels, and keeps the device's identity for the device page
 * to read back. setInfo fills both at once, looking up the product name and the display name in
 * the data manager's maps by model name. applyTheme colours the selection frame and the hover.
 * Being selected is nothing more than the visibility of frame, and a press on the entry or on its
 * icon emits sigDeviceItemPressed.
 */
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui_DDeviceListItem.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/focusRing.h"

#include <QDebug>
#include <QFontMetrics>
#include <QMouseEvent>

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDeviceListItem)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // A hidden frame means the entry is not selected.
    ui->frame->hide();
    setFixedSize(190, 30);
    focusRing::attach(ui->pushButton_DeviceLogo);
}

DDeviceListItem::~DDeviceListItem()
{
    delete ui;
}

void DDeviceListItem::setInfo(int vid, int pid, QString hidPath, QString manufacturer, QString product,
                              QString hidName, deviceKind deviceType, QString firmwareKey)
{
    m_vid = vid;
    m_pid = pid;
    m_hidPath = hidPath;
    m_manufacturer = manufacturer;
    m_product = product;
    m_hidName = hidName;
    m_deviceType = deviceType;
    m_firmwareKey = firmwareKey;

    // Only keyboards and mice get an icon; any other kind keeps whatever sheet the button already
    // had.
    if (deviceType == deviceKind::keyboard)
        ui->pushButton_DeviceLogo->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/images/softKeyboardDef.png);}"));
    else if (deviceType == deviceKind::mouse)
        ui->pushButton_DeviceLogo->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/images/MouseDef.png);}"));

    DDataManager *data = DDataManager::getInstance();
    m_productName = data->getProductNameMap().value(hidName);
    // When the model has no product name, the label is hidden rather than left empty.
    if (m_productName.isEmpty()) {
        ui->label_ProductName->hide();
    } else {
        QFont font = data->getFont(0);
        font.setPointSize(12);
        ui->label_ProductName->setFont(font);
        ui->label_ProductName->setText(m_productName);
        ui->label_ProductName->show();
    }
    m_likeName = data->getLikeNameMap().value(hidName);
    if (m_likeName.isEmpty())
        m_likeName = hidName;
    QFont nameFont = data->getFont(1);
    nameFont.setPointSize(12);
    ui->label_DeviceName->setFont(nameFont);

    m_isNameElided = false;
    QString shown = m_likeName;
    const QFontMetrics metrics(nameFont);
    // Example: a name 180 px wide in the name font is cut to 150 px with an ellipsis, while a 149
    // px name stays whole. m_isNameElided tells callers that the label does not show the whole
    // name.
    if (metrics.horizontalAdvance(m_likeName) >= kNameWidth) {
        m_isNameElided = true;
        shown = metrics.elidedText(m_likeName, Qt::ElideRight, kNameWidth);
    }
    ui->label_DeviceName->setText(shown);
    // With no product name the tip starts with a space; the accessible name is trimmed, but the
    // tooltips are not.
    const QString tip = m_productName + QLatin1Char(' ') + m_likeName;
    // The picture is the device tab's button: it carries the device's name.
    ui->pushButton_DeviceLogo->setAccessibleName(tip.trimmed());
    ui->label_ProductName->setToolTip(tip);
    ui->label_DeviceName->setToolTip(tip);
}

void DDeviceListItem::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const themeColorData theme = data->getThemeColor();
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: rgb(%1); }")
                                 .arg(theme.DeviceListItemHorizontalBgColor));
    ui->frame_Device->setStyleSheet(
        QStringLiteral("\t\tQFrame#frame_Device:hover{\t\t\tbackground-color: rgb(%1);\t\t}\t\tQLabel{\t\t\tcolor: rgb(%2);\t\t}\t")
            .arg(theme.DeviceListItemHoverBgColor, theme.TextDefaultColor));
    QFont bold = data->getFont(0);
    bold.setPointSize(12);
    ui->label_ProductName->setFont(bold);
    QFont normal = data->getFont(1);
    normal.setPointSize(12);
    ui->label_DeviceName->setFont(normal);
}

void DDeviceListItem::setSelected(bool selected)
{
    ui->frame->setVisible(selected);
}

bool DDeviceListItem::isSelected() const
{
    // isHidden rather than isVisible, so the answer does not depend on whether the list itself is
    // on screen.
    return !ui->frame->isHidden();
}

void DDeviceListItem::on_pushButton_DeviceLogo_clicked()
{
    // The same signal as a press on the entry, because the icon button takes its own presses.
    emit sigDeviceItemPressed();
}

bool DDeviceListItem::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    qCDebug(lcUi) << "mousePressEvent";
    emit sigDeviceItemPressed();
}

void DDeviceListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Swallows double clicks: Qt's default handler would call mousePressEvent and emit the press a
    // second time.
    Q_UNUSED(event)
}

void DDeviceListItem::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

void DDeviceListItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void DDeviceListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}
