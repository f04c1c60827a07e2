#pragma once

#include "core/commonTypes.h"

#include <QList>
#include <QWidget>

class FlowLayout;

namespace Ui {
class DHomeDeviceListWidget;
}

// The home page's cards, one per connected device, in a wrapping flow layout;
// rebuilt for every new device list. Reports the HID path of a clicked card.
class DHomeDeviceListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DHomeDeviceListWidget(QWidget *parent = nullptr);
    ~DHomeDeviceListWidget() override;

    void setDeviceList(const QList<hidStructInfo> &list);
    FlowLayout *flowLayout() const { return m_layout; }

signals:
    void sigHidStructInfoListWidget(QString hidPath);

private:
    Ui::DHomeDeviceListWidget *ui;
    FlowLayout *m_layout = nullptr;
};
