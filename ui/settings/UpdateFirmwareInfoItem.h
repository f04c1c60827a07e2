#pragma once

#include "core/commonTypes.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class UpdateFirmwareInfoItem;
}
class MainHidInterFace;
class upgradeOutcomeLabel;

// One device of the upgrade dialog: its name, current and new firmware
// version, the Upgrade button and the progress of its upgrade. It holds the
// device's HID worker only as long as the worker's link lives; a row without
// one cannot start an upgrade.
class UpdateFirmwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit UpdateFirmwareInfoItem(QWidget *parent = nullptr);
    ~UpdateFirmwareInfoItem() override;

    void setInfo(const hidDeviceInfoData &record, MainHidInterFace *hid, QString sn);
    // The device's worker, path and serial number anew (it came back, or left).
    void setDevice(MainHidInterFace *hid, const QString &hidPath, const QString &sn);
    // Enabled only with a worker to send the enter-bootloader report to,
    // unless allowWithoutLink (the upgrade goes on at the device's bootloader).
    void setUpdateEnabled(bool enabled, bool allowWithoutLink = false);
    void setProgress(int n);
    // What the row's running upgrade waits for, shown under it, its button
    // disabled meanwhile; None ends the wait's text.
    enum class waitFor { None, Bootloader, DeviceReturn };
    void showWaiting(waitFor what);
    bool isWaiting() const;
    // The row's upgrade ended: completion, with the version the device now
    // reports (shown as its current version), or failure with its reason.
    // Either stays on the row until it is started again; after a failure its
    // button offers a retry.
    void showUpgradeComplete(const QString &versionNow = QString());
    void showUpgradeFailed(const QString &reason);
    // The text under the row that says how its last upgrade ended (empty
    // while none has, or since it was started again).
    QString outcomeText() const;

    bool isUpgradeRequested() const { return m_upgradeRequested; }
    // The row may be pressed again (its upgrade did not start, or failed).
    void clearUpgradeRequest() { m_upgradeRequested = false; }
    bool isComplete() const;

    MainHidInterFace *getMainHidInterFace() const;
    QString getHidPath() const { return m_hidPath; }
    QString getHidSN() const { return m_hidSN; }
    QString getHidName() const { return m_hidName; }
    QString getNewVersion() const { return m_hidNewVersion; }

signals:
    void sigStartUpgradeing();

private slots:
    void on_pushButton_Update_clicked();

private:
    Ui::UpdateFirmwareInfoItem *ui;
    QPointer<MainHidInterFace> m_hidInterFace;
    QString m_hidPath;
    QString m_hidSN;
    QString m_hidName;
    QString m_hidNewVersion;
    bool m_upgradeRequested = false;
    upgradeOutcomeLabel *m_outcome = nullptr;
};
