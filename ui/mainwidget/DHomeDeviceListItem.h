#pragma once

#include "core/commonTypes.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DHomeDeviceListItem;
}

// One device card of the home page: the model's picture with its product name
// and display name under it. A press of any mouse button on the card reports
// the device's HID path; so do Space, Enter and Return while the card has the
// focus (it is in the Tab order, with a focus ring), and a screen reader's
// press action.
class DHomeDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DHomeDeviceListItem(QWidget *parent = nullptr);
    ~DHomeDeviceListItem() override;

    void setInfo(int vid, int pid, const QString &hidPath, const QString &manufacturer,
                 const QString &product, const QString &modelName, deviceKind type);
    // The same from an enumeration record.
    void setInfo(const hidStructInfo &info);

    QString hidPath() const { return m_hidPath; }
    QString modelName() const { return m_modelName; }
    deviceKind deviceType() const { return m_type; }
    // Opens the card's device, as a click on it does.
    void press();

signals:
    void sigHomeDeviceListItemMouseClicked(QString hidPath);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyThemeStyle();

    Ui::DHomeDeviceListItem *ui;
    int m_vid = 0;
    int m_pid = 0;
    QString m_hidPath;
    QString m_manufacturer;
    QString m_product;
    QString m_modelName;
    deviceKind m_type = deviceKind::keyboard;
};
