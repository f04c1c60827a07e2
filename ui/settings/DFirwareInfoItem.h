#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DFirwareInfoItem;
}

// One row of the firmware information dialog: the device's identity above
// its firmware version, build date and time.
class DFirwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit DFirwareInfoItem(QWidget *parent = nullptr);
    ~DFirwareInfoItem() override;

    // key: a running number, "-", the identity (shown without the number and
    // its "-"; a key without "-" is shown whole); value: shown as it is.
    void setInfo(const QString &key, const QString &value);

private:
    Ui::DFirwareInfoItem *ui;
};
