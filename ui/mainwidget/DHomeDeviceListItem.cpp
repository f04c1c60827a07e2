/*
 * A home-page card for one device. setInfo records the device's identity and fills in the card:
 * the picture file beside the executable, and the product and display names from DDataManager's
 * maps, keyed by the model name. A mouse press, a press key and the screen reader's press action
 * all go through press(), which emits only the HID path. Theme colours are read once, in the
 * constructor, so a card shows the theme that was current when it was made.
 */
#include "ui/mainwidget/DHomeDeviceListItem.h"
#include "ui_DHomeDeviceListItem.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "core/appPaths.h"
#include "ui/mainwidget/focusRing.h"
#include "ui/mainwidget/pressableAccessible.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// A fixed-size text field of an enumeration record; it may fill its buffer
// without a terminating zero.
template <size_t N>
QString fieldText(const char (&field)[N])
{
    // qstrnlen stops at the first zero byte or after N bytes, whichever comes first. A char[8]
    // holding "KBD61" and a zero gives length 5; a field with no zero in it gives 8.
    return QString::fromUtf8(field, int(qstrnlen(field, N)));
}

} // namespace

DHomeDeviceListItem::DHomeDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHomeDeviceListItem)
{
    ui->setupUi(this);
    // The press action is registered for this class name; the lambda casts the widget back to a
    // card and runs the same press() as a click.
    pressableAccessible::install("DHomeDeviceListItem",
                                 [](QWidget *card) { static_cast<DHomeDeviceListItem *>(card)->press(); });
    // StrongFocus lets the card take focus both by Tab and by a click, which the key handling
    // below needs.
    setFocusPolicy(Qt::StrongFocus);
    focusRing::attach(this);
    applyThemeStyle();
}

DHomeDeviceListItem::~DHomeDeviceListItem()
{
    delete ui;
}

void DHomeDeviceListItem::applyThemeStyle()
{
    // The theme fields are colour text placed inside rgb(), so each must be a component list the
    // style sheet parser accepts.
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color: rgb(%1); border-radius: 15px;}"
                                            "QFrame#frame:hover{border: 1px solid rgb(%2);}")
                                 .arg(theme.HomeDeviceItemBgColor, theme.HomeDeviceItemBorderColor));
    ui->frame_3->setStyleSheet(QStringLiteral("QLabel#label_ProductName{color: rgb(%1);}"
                                              "QLabel#label_DeviceName{color: rgb(%2);}")
                                   .arg(theme.HomeDeviceItemProductTextColor, theme.HomeDeviceItemNameTextColor));
}

void DHomeDeviceListItem::setInfo(const hidStructInfo &info)
{
    // Each fixed-size text field goes through fieldText, so a full buffer without a terminating
    // zero is read only to its end.
    setInfo(info.vid, info.pid, fieldText(info.hidPath), fieldText(info.manufacturer),
            fieldText(info.product), fieldText(info.hidName), info.type);
}

void DHomeDeviceListItem::setInfo(int vid, int pid, const QString &hidPath, const QString &manufacturer,
                                  const QString &product, const QString &modelName, deviceKind type)
{
    m_vid = vid;
    m_pid = pid;
    m_hidPath = hidPath;
    m_manufacturer = manufacturer;
    m_product = product;
    m_modelName = modelName;
    m_type = type;

    // The model picture is named "Keyboard_<model>.png" for every kind, so a mouse shows its own
    // picture only if a file of that name exists.
    QString picture = AppPaths::besideExecutable(QStringLiteral("images/hidImages/Keyboard_") + modelName
                                                 + QStringLiteral(".png"));
    if (!QFileInfo::exists(picture)) {
        // A model without a picture of its own shows the generic one of its
        // kind rather than an empty card.
        DDataManager::getInstance()->writeLog(lcUi(), QStringLiteral("Picture %1 missing").arg(picture));
        // The generic picture is used without checking that it exists.
        picture = AppPaths::besideExecutable(type == deviceKind::mouse ? QStringLiteral("images/hidImages/Generic_Mouse.png")
                                                       : QStringLiteral("images/hidImages/Generic_Keyboard.png"));
    }
    // Quoted: the installed folder may hold blanks. A keyboard's picture
    // fills its frame; the mouse's tall picture is scaled into it whole, at
    // its own aspect ratio, centred.
    if (type == deviceKind::mouse)
        ui->frame_DeviceLogo->setStyleSheet(
            QStringLiteral("QFrame#frame_DeviceLogo{image: url(\"%1\");image-position: center;}").arg(picture));
    else
        ui->frame_DeviceLogo->setStyleSheet(
            QStringLiteral("QFrame#frame_DeviceLogo{border-image: url(\"%1\");}").arg(picture));

    // KBD05 gets 155 pixels and KBD61 90. Every other keyboard keeps the width from the form, and
    // every mouse gets 80.
    if (type == deviceKind::keyboard) {
        if (modelName == QLatin1String("KBD05"))
            ui->frame_DeviceLogo->setFixedWidth(155);
        else if (modelName == QLatin1String("KBD61"))
            ui->frame_DeviceLogo->setFixedWidth(90);
    } else if (type == deviceKind::mouse) {
        ui->frame_DeviceLogo->setFixedWidth(80);
    }

    DDataManager *data = DDataManager::getInstance();
    // Font 1 at 14 pt is used for the device name. Font 0 is applied only when there is a product
    // name to show.
    QFont fontA = data->getFont(0);
    QFont fontB = data->getFont(1);
    fontB.setPointSize(14);
    ui->label_DeviceName->setFont(fontB);

    // A model missing from the map gives an empty name, and the label is hidden instead of showing
    // blank.
    const QString productName = data->getProductNameMap().value(modelName);
    if (productName.isEmpty()) {
        ui->label_ProductName->hide();
    } else {
        fontA.setPointSize(14);
        ui->label_ProductName->setFont(fontA);
        ui->label_ProductName->setText(productName);
        ui->label_ProductName->show();
    }

    // The display name says which line the device belongs to, the model which
    // device it is: both are shown, the model alone where no display name is
    // given.
    const QString likeName = data->getLikeNameMap().value(modelName);
    // With display name "Alpha" and model "KBD61" the label reads "Alpha (KBD61)". With an empty
    // display name, or one equal to "KBD61", it reads "KBD61".
    ui->label_DeviceName->setText(likeName.isEmpty() || likeName == modelName
                                      ? modelName
                                      : QStringLiteral("%1 (%2)").arg(likeName, modelName));
    // The screen reader's name follows whatever the label shows.
    setAccessibleName(ui->label_DeviceName->text());
}

void DHomeDeviceListItem::press()
{
    emit sigHomeDeviceListItemMouseClicked(m_hidPath);
}

void DHomeDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    press();
    event->accept();
}

void DHomeDeviceListItem::keyPressEvent(QKeyEvent *event)
{
    // Keys other than the press keys go on to QWidget, so Tab and the other navigation keys still
    // work.
    if (pressableAccessible::isPressKey(event)) {
        press();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
