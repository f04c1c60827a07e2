#pragma once

#include "core/commonTypes.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DDeviceListItem;
}

// One entry of the device page's device list: a small keyboard or mouse icon,
// the product name and the device's display name. The device page creates one
// per connected device, marks the entry of the device it shows and reads the
// device's identity back from it; a press anywhere on the entry asks the page
// to show that device.
class DDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DDeviceListItem(QWidget *parent = nullptr);
    ~DDeviceListItem() override;

    void setInfo(int vid, int pid, QString hidPath, QString manufacturer, QString product, QString hidName,
                 deviceKind deviceType, QString firmwareKey);
    void applyTheme();
    void setSelected(bool selected);
    bool isSelected() const;

    int getVid() const { return m_vid; }
    int getPid() const { return m_pid; }
    QString getHidPath() const { return m_hidPath; }
    QString getManufacturer() const { return m_manufacturer; }
    QString getProduct() const { return m_product; }
    QString getHidName() const { return m_hidName; }
    // The display name (the model name when the device list has none).
    QString getLikeName() const { return m_likeName; }
    QString getDeviceName() const { return getLikeName(); }
    QString getProductName() const { return m_productName; }
    QString getFirmwareKey() const { return m_firmwareKey; }
    deviceKind getDeviceType() const { return m_deviceType; }
    bool isNameElided() const { return m_isNameElided; }

    // Width in pixels from which the display name is cut with an ellipsis.
    static constexpr int kNameWidth = 150;

signals:
    void sigDeviceItemPressed();

private slots:
    void on_pushButton_DeviceLogo_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Ui::DDeviceListItem *ui;
    int m_vid = 0;
    int m_pid = 0;
    QString m_hidPath;
    QString m_manufacturer;
    QString m_product;
    QString m_hidName;
    QString m_likeName;
    QString m_productName;
    QString m_firmwareKey;
    deviceKind m_deviceType = deviceKind::keyboard;
    bool m_isNameElided = false;
};
