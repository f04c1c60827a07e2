#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

namespace Ui {
class DFirwareInfoShow;
}
class QVBoxLayout;

// The firmware information of the identified devices, one row per device:
// its identity and its firmware version with the build date and time. The
// settings dialog creates one for each double-click on its title logo, fills
// it once and runs it modally; it stays the settings dialog's child.
class DFirwareInfoShow : public QDialog
{
    Q_OBJECT
public:
    explicit DFirwareInfoShow(QWidget *parent = nullptr);
    ~DFirwareInfoShow() override;

    // Replaces the rows by one row per entry, in ascending key order.
    void setFirmwareInfoMap(QMap<QString, QString> map);
    // Removes the rows (deferred deletion); the closing spacer stays.
    void clearInfoList();

private:
    Ui::DFirwareInfoShow *ui;
    QVBoxLayout *m_rowLayout = nullptr;
};
