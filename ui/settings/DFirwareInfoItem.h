#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DFirwareInfoItem;
}
class QLabel;

// One row of the firmware information dialog: the device's model (and its
// chip's identity), its firmware version and its build date and time, each
// on a labelled line.
class DFirwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit DFirwareInfoItem(QWidget *parent = nullptr);
    ~DFirwareInfoItem() override;

    // key: a running number, "-", the identity fields and ",<model>" (a key
    // without "-" is taken whole); value: the version, "---" and the build
    // date and time.
    void setInfo(const QString &key, const QString &value);

private:
    Ui::DFirwareInfoItem *ui;
    QLabel *m_buildDate = nullptr;
};
