#pragma once

#include "commonTypes.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <thread>

namespace Ui {
class DMainWidget;
}

class CbNotice;
class DDevicePage;
class DHomePage;
class DLinkagePage;
class DMacroPage;
class MainHidInterFace;
class QAction;
class QButtonGroup;
class QMenu;
class QSettings;
class QTimer;
class hidDeviceEvents;
class xmlInterface;

enum hidListScanType { ScanAll = 10, ScanAdded = 11, ScanRemoved = 12 };
enum frameResizeRegion {
    RegionTop = 0, RegionBottom = 1, RegionLeft = 2, RegionRight = 3,
    RegionTopLeft = 4, RegionBottomLeft = 5, RegionBottomRight = 6, RegionTopRight = 7,
    RegionNone = 8
};
enum mainPageId { PageHome = 10, PageDevice = 11, PageMacro = 12, PageLinkage = 13 };

// The program's one main window: a frameless frame with title bar and page
// buttons over the home, device, macro and linkage pages, the tray icon, and
// the device discovery at start and on every arrival or removal.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DMainWidget(QWidget *parent = nullptr);
    ~DMainWidget() override;

    // Minimum window size for a screen's available area.
    static QSize minimumSizeFor(const QSize &available);
    // Region (and cursor) of a global pointer position against the window.
    void updateResizeRegion(const QPoint &globalPos);
    frameResizeRegion resizeRegion() const { return m_region; }
    mainPageId currentPage() const { return m_currentPage; }
    static QString themeName(int index);

    bool checkFirmwareUpgrade(int manual);
    void applyTheme(int index);

    // Pages and state, for the tests.
    DHomePage *homePage() const { return m_homePage; }
    DDevicePage *devicePage() const { return m_devicePage; }
    DMacroPage *macroPage() const { return m_macroPage; }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QList<QAction *> trayActions() const;
    QWidget *settingsOverlay() const { return m_overlay; }
    int firmwareRetryCount() const { return m_firmwareRetryCount; }
    QString macroFilePath() const { return m_macroPath; }
    // A rescan runs, or a change waits to be scanned (remembered or settling).
    bool deviceScanBusy() const;

    // What the device-change handling does with one arrival or removal path
    // (the native event handler's work; public for the device-event source).
    void handleDeviceArrival(const QString &path);
    void handleDeviceRemoval(const QString &path);

    // The toasts of damaged files the window told, oldest first (tests).
    QStringList toldNotices() const { return m_toldNotices; }

    // Process exit used by the quit path; tests replace it.
    static void setExitFunction(void (*exitFunction)(int));

signals:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);

public slots:
    void onCurIndexChanged(int selIndex);
    void onSettingsWindowClose();
    void omUpdataAllUI();
    void onUpdateApp();
    void onHomePageDeviceItemClick(QString hidPath);
    void onMinApp();
    void onQuitApp();
    void onCloseWindowForThis_Main();
    void on_pushButton_Close_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Min_clicked();
    void on_pushButton_Setting_clicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void onChangAppTheme(int index);
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void onGetHidListSuccessful(const QList<hidStructInfo> &hidList,
                                const QMap<QString, QString> &firmwareInfoMap,
                                const QList<hidDeviceInfoData> &deviceInfoList);
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void ontheHidIntoFirmwareUpgrade();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName);
    void onFirmwareUpgradeCheck();
    // A link found its device gone: rescanned as a removal.
    void onDeviceLinkLost(QString hidPath);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void loadDeviceLists();
    // Sets a damaged macro file aside (told at the first show) and makes a
    // new one when there is none.
    void openMacroFile();
    void writeFirstRunPreferences();
    void createTrayMenu();
    void createTrayIcon();
    void registerDeviceNotify();
    void stopMacroRecording();
    void startRescan(hidListScanType type);
    void rescanHidList();
    void onDeviceChangeSettled();
    void quitPath();
    bool matchesSupported(const QString &path) const;
    static bool isBootloaderPath(const QString &path);

    Ui::DMainWidget *ui;
    bool m_rescanPending = false;
    hidListScanType m_scanType = ScanAll;
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_leftPressed = false;
    frameResizeRegion m_region = RegionNone;
    mainPageId m_currentPage = PageHome;
    QPointer<QWidget> m_overlay;
    MainHidInterFace *m_enumerator = nullptr;
    QString m_macroPath;
    xmlInterface *m_xml = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    QAction *m_minimizeAction = nullptr;
    QAction *m_maximizeAction = nullptr;
    QAction *m_restoreAction = nullptr;
    QAction *m_quitAction = nullptr;
    QString m_companyName;
    QString m_userIniPath;
    QSettings *m_settings = nullptr;
    DHomePage *m_homePage = nullptr;
    DDevicePage *m_devicePage = nullptr;
    DMacroPage *m_macroPage = nullptr;
    DLinkagePage *m_linkagePage = nullptr;
    QButtonGroup *m_pageButtons = nullptr;
    CbNotice *m_pCbNotice = nullptr;
    QStringList m_toldNotices;
    hidDeviceEvents *m_deviceEvents = nullptr;

    // Device changes: events of one device come in bursts; they settle for
    // 300 ms before one rescan runs, and a change seen while a scan runs is
    // remembered and scanned again afterwards.
    QTimer *m_settleTimer = nullptr;
    bool m_settleArrived = false;
    bool m_settleRemoved = false;
    QString m_settlePath;
    // Only the GUI thread reads or writes these; a rescan thread gets its type
    // and the enumerator by value, and the window joins it before it goes.
    bool m_scanRunning = false;
    bool m_changeDuringScan = false;
    hidListScanType m_changeType = ScanAll; // of the change remembered during a scan
    std::thread m_scanThread;

    // Firmware upgrade state.
    QStringList m_upgradeList;
    int m_firmwareRetryCount = 0;
    bool m_upgradeManual = false;
};
