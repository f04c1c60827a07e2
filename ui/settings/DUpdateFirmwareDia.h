#pragma once

#include "core/commonTypes.h"
#include "ui/settings/UpdateFirmwareInfoItem.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>

#include <atomic>

namespace Ui {
class DUpdateFirmwareDia;
}
class CbNotice;
class DDeviceKeyboardLink;
class MainHidInterFace;
class UpdateFirmwareInfoItem;
class QVBoxLayout;

// The upgrade dialog: one row per upgradeable device with its Upgrade
// button. The main window opens it over a dimmed window, starts the upgrade
// that a row asks for and tells the dialog how it goes. While an upgrade
// runs the dialog cannot be closed and the other rows are disabled; every
// way out (the close button, Escape, the window's own close) runs the close
// path, which the main window needs to open the dialog again.
class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT
public:
    // How the main window answers a row's request (inside sigStartHidUpgrade).
    enum startAnswer {
        StartRefused,           // no upgrade: the reason is shown
        StartSendEnterReport,   // a new upgrade: the row sends 01 0B
        StartAtBootloader       // the upgrade goes on at the device's bootloader
    };

    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);
    ~DUpdateFirmwareDia() override;

    void setDeviceList(QList<hidDeviceInfoData> list, QMap<QString, DDeviceKeyboardLink *> linkMap);
    void clearDeviceList();
    // The HID worker of the device whose upgrade was started (null once its
    // link is gone).
    MainHidInterFace *getUpgradeHidInterface() const;

    // The upgrade's course, from the main window.
    void notifyUpgradeProgress(int total, int done);
    // versionNow: the version the device reports now, shown on its row.
    void notifyUpgradeSucceeded(const QString &versionNow = QString());
    // reason: shown after "Upgrade failed" when not empty.
    void notifyUpgradeFailed(const QString &reason = QString());
    void answerStart(startAnswer answer, const QString &reason = QString());
    // What the running upgrade waits for now (the bootloader to arrive, the
    // keyboard to return with its new firmware), shown on its row; None
    // while the image is written.
    void notifyUpgradeWait(UpdateFirmwareInfoItem::waitFor what);
    // After a failure: whether the failed device's row may try again.
    void setRetryAvailable(const QString &hidPath, bool available);
    // A row's device is back (new path, new link).
    void deviceReturned(const QString &oldPath, const QString &newPath, DDeviceKeyboardLink *link);

    bool isCloseAllowed() const { return m_closeAllowed.load(); }
    QList<UpdateFirmwareInfoItem *> items() const { return m_itemList; }
    UpdateFirmwareInfoItem *currentItem() const { return m_currentItem; }
    QString lastNoticeText() const { return m_lastNotice; }

    // Escape: the close path.
    void reject() override;

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();
    void sigUpgradeProgress(int ProgressNum);
    // The started row's 01 0B could not be queued.
    void sigEnterBootloaderNotQueued(QString strHidPath);

public slots:
    void onStartUpgradeing();
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void onUpgradeProgress(int ProgressNum);
    void on_pushButton_Close_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyTheme();
    void showNotice(const QString &text);
    void enableRowsForIdle();
    // The close path: tells the main window once, then ends the dialog.
    void leave();

    Ui::DUpdateFirmwareDia *ui;
    QVBoxLayout *m_rowLayout = nullptr;
    UpdateFirmwareInfoItem *m_currentItem = nullptr;
    QList<UpdateFirmwareInfoItem *> m_itemList;
    CbNotice *m_notice = nullptr;
    QPointer<MainHidInterFace> m_upgradeHidInterface;
    std::atomic<bool> m_closeAllowed{true};
    bool m_closeSignalled = false;
    startAnswer m_startAnswer = StartRefused;
    QString m_startRefusal;
    QString m_failureReason;
    QString m_versionNow;
    QString m_lastNotice;
};
