#pragma once

#include "core/commonTypes.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <memory>
#include <thread>

namespace Ui {
class DMainWidget;
}

class CbNotice;
class DDevicePage;
class DHomePage;
class DLinkagePage;
class DMacroPage;
class DUpdateFirmwareDia;
class MainHidInterFace;
class firmwareWriter;
class frameBackground;
struct firmwareUpgradeJob;
class QAction;
class QButtonGroup;
class QMenu;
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
    bool isFirmwareUpgradeable(hidDeviceInfoData record);
    void applyTheme(int index);

    // The firmware upgrade's states (DMainWidgetFirmware.cpp) and its bounds.
    enum class firmwareState { Idle, Armed, Writing, Verifying };
    struct firmwareTimeouts
    {
        int bootloaderSettleMs = 1000;      // a bootloader's arrival to its search
        int bootloaderArrivalMs = 15000;    // 01 0B to the bootloader found
        int deviceReturnMs = 15000;         // the end marker to the device back
        int replyWaitMs = 1000;             // a block's reply
        int firstReplyWaitMs = 10000;       // block 0's reply (a real chip may erase its flash first)
    };
    // Tests shorten the bounds.
    static void setFirmwareTimeouts(const firmwareTimeouts &timeouts);
    static firmwareTimeouts firmwareTimeoutsInUse();
    firmwareState firmwareUpgradeState() const { return m_firmwareState; }
    QList<hidDeviceInfoData> upgradeList() const { return m_upgradeList; }
    QStringList firmwareRefusals() const { return m_firmwareRefusals; }
    DUpdateFirmwareDia *updateFirmwareDialog() const;
    int isManualCheck() const { return m_isManualCheck; }

    // Pages and state, for the tests.
    DHomePage *homePage() const { return m_homePage; }
    DDevicePage *devicePage() const { return m_devicePage; }
    // Built when first wanted (the macro page is not shown at start).
    DMacroPage *macroPage();
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QList<QAction *> trayActions() const;
    QWidget *settingsOverlay() const { return m_overlay; }
    int firmwareRetryCount() const { return m_firmwareRetryCount; }
    QString macroFilePath() const { return m_macroPath; }
    // A rescan runs, or a change waits to be scanned (remembered or settling).
    bool deviceScanBusy() const;
    // The first device list has been taken, no scan is busy, and every device
    // found has answered or been waited for long enough.
    bool devicesSettled() const;

    // What the device-change handling does with one arrival or removal path
    // (the native event handler's work; public for the device-event source).
    void handleDeviceArrival(const QString &path);
    void handleDeviceRemoval(const QString &path);

    // The toasts the window told (damaged files, devices left out), oldest first (tests).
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
    // A device found did not say what it is: scanned again delayMs later.
    void onIdentityRetryWanted(int delayMs);
    // A device left out after every identity query failed: told by name.
    void onDeviceNotIdentified(QString name, bool opened);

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
    void tellUncheckedStart();
    void createTrayMenu();
    void createTrayIcon();
    void showTrayIcon();
    void registerDeviceNotify();
    void stopMacroRecording();
    void startRescan(hidListScanType type);
    // The first device list, on a thread of its own: once the window has
    // been painted, at once when it is not shown.
    void startFirstScan();
    void rescanHidList();
    void onDeviceChangeSettled();
    void quitPath();
    bool matchesSupported(const QString &path) const;
    static bool isBootloaderPath(const QString &path);

    // Firmware upgrade (DMainWidgetFirmware.cpp).
    std::shared_ptr<const firmwareUpgradeJob> makeFirmwareJob(const QString &hidPath, const QString &model, QString *why);
    // The path of the job's bootloader: the one in the keyboard's USB socket.
    // Empty when there is none (why stays empty) or when two cannot be told
    // apart (why says so).
    QString matchedBootloaderPath(const firmwareUpgradeJob &job, QString *why) const;
    void writeFirmwareImage(const QString &bootloaderPath);
    void retryFirmwareUpgrade();
    void onFirmwareWriterProgress(int total, int done);
    void onFirmwareWriterFinished(bool ok, int code, int attempts);
    void onEnterBootloaderNotQueued(QString strHidPath);
    void onFirmwareTimeout();
    void failFirmwareUpgrade(const QString &why, bool beforeDeviceLeft);
    void checkUpgradedDeviceBack();
    void onFirmwareHandBackEnded(QString why);
    // False when the user keeps the program running for an upgrade under way;
    // otherwise the writer has been stopped and joined.
    bool confirmQuitDuringUpgrade();

    Ui::DMainWidget *ui;
    bool m_rescanPending = false;
    bool m_firstScanStarted = false;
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
    class trayAvailability *m_trayWatch = nullptr;
    QMenu *m_trayMenu = nullptr;
    QAction *m_minimizeAction = nullptr;
    QAction *m_maximizeAction = nullptr;
    QAction *m_restoreAction = nullptr;
    QAction *m_quitAction = nullptr;
    QString m_companyName;
    DHomePage *m_homePage = nullptr;
    DDevicePage *m_devicePage = nullptr;
    DMacroPage *m_macroPage = nullptr;
    DLinkagePage *m_linkagePage = nullptr;
    QButtonGroup *m_pageButtons = nullptr;
    CbNotice *m_pCbNotice = nullptr;
    frameBackground *m_bgBackground = nullptr;     // frame_Bg's fill and border
    frameBackground *m_mainBackground = nullptr;   // frame_Main's fill
    frameBackground *m_titleBackground = nullptr;  // frame_Title's gradient
    QStringList m_toldNotices;
    hidDeviceEvents *m_deviceEvents = nullptr;

    // Device changes: events of one device come in bursts; they settle for
    // 300 ms before one rescan runs, and a change seen while a scan runs is
    // remembered and scanned again afterwards.
    QTimer *m_settleTimer = nullptr;
    // The rescan that asks a device again for its identity.
    QTimer *m_identityRetryTimer = nullptr;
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
    QList<hidDeviceInfoData> m_upgradeList;
    QString m_newVersion;
    // Why the last check refused images, for the person who asked for it.
    QStringList m_firmwareRefusals;
    int m_imageSize = 0;
    int m_isManualCheck = 0;
    int m_firmwareRetryCount = 0;
    int m_testNum = 0;
    QString m_hexFileName;
    QPointer<QWidget> m_firmwareOverlay;
    QPointer<DUpdateFirmwareDia> m_updateFirmwareDia;
    firmwareState m_firmwareState = firmwareState::Idle;
    std::shared_ptr<const firmwareUpgradeJob> m_firmwareJob;
    // The last job that failed after its device left: tried again at its
    // bootloader, or forgotten when the device is back.
    std::shared_ptr<const firmwareUpgradeJob> m_failedJob;
    std::unique_ptr<firmwareWriter> m_firmwareWriter;
    // The device page handed the returning device its serial number.
    bool m_firmwareHandBackDone = false;
    QTimer *m_firmwareTimer = nullptr;
};
