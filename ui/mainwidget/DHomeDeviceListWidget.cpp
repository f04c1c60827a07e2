/*
 * A wrapping FlowLayout of fixed-size device cards. setDeviceList throws away every card and
 * builds one per record, in list order. Each card's click signal is forwarded as this widget's own
 * signal, which carries the HID path.
 */
#include "ui/mainwidget/DHomeDeviceListWidget.h"
#include "ui_DHomeDeviceListWidget.h"

#include "ui/mainwidget/DHomeDeviceListItem.h"
#include "ui/mainwidget/FlowLayout.h"

DHomeDeviceListWidget::DHomeDeviceListWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHomeDeviceListWidget)
{
    ui->setupUi(this);
    m_layout = new FlowLayout(this, -1, -1, -1);
    m_layout->setContentsMargins(5, 0, 0, 0);
}

DHomeDeviceListWidget::~DHomeDeviceListWidget()
{
    delete ui;
}

void DHomeDeviceListWidget::setDeviceList(const QList<hidStructInfo> &list)
{
    // The count is taken first and item 0 is taken that many times. setParent(nullptr) removes a
    // card from view at once, and deleteLater frees it only once control is back in the event
    // loop.
    const int n = m_layout->count();
    for (int i = 0; i < n; ++i) {
        QLayoutItem *item = m_layout->takeAt(0);
        if (!item)
            break;
        if (QWidget *w = item->widget()) {
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }

    for (const hidStructInfo &info : list) {
        auto *card = new DHomeDeviceListItem(this);
        card->setInfo(info);
        connect(card, &DHomeDeviceListItem::sigHomeDeviceListItemMouseClicked,
                this, &DHomeDeviceListWidget::sigHidStructInfoListWidget);
        // Every card is 460×210, whatever its model.
        card->setFixedSize(460, 210);
        m_layout->addWidget(card);
    }
}
