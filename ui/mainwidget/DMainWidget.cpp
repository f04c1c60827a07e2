#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/themedPictureSheets.h"
#include "ui/mainwidget/dialogPlacement.h"
#include "ui/mainwidget/pressableButtonGroup.h"
#include "ui_DMainWidget.h"

#include "core/defaultConfig.h"
#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "platform/log/logCategories.h"
#include "core/startupPreferences.h"
#include "platform/trayAvailability.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "device/deviceLinkReadiness.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/onboardController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/linkagePage/DLinkagePage.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/frameBackground.h"
#include "ui/mainwidget/whenShown.h"
#include "platform/systemWindowDrag.h"
#include "ui/settings/DSettingsDia.h"
#include "ui/settings/DUpdateFirmwareDia.h"
#include "device/MainHidInterFace.h"
#include "core/appPaths.h"
#include "platform/autoStart.h"
#include "core/damagedFiles.h"
#include "core/appPreferences.h"
#include "core/scratchFolder.h"
#include "platform/singleInstanceGuard.h"
#include "platform/hidDeviceEvents.h"
#include "device/firmwareWriter.h"
#include "core/firstPaintWatch.h"
#include "platform/bootloaderIds.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/focusRing.h"
#include "ui/mainwidget/keyboardReach.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/devicePage/devicePageKeyboardAccess.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopWidget>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int kSettleMs = 300;
// The first scan starts at the latest this long after the window was made.
constexpr int kFirstScanLatestMs = 2000;
constexpr int kResizeBand = 4;

void exitNow(int code)
{
    fflush(nullptr);
    std::_Exit(code);
}
void (*g_exitFunction)(int) = exitNow;

QString nowText()
{
    return QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"));
}

// A picture shipped beside the program. A missing one is logged; its frame
// then simply shows no picture.
QString besidePicture(const QString &relative)
{
    const QString path = AppPaths::besideExecutable(relative);
    if (!QFileInfo::exists(path))
        DDataManager::getInstance()->writeLog(lcUi(), QStringLiteral("Picture %1 missing").arg(path));
    return path;
}

// A device list file: the copy beside the executable with the user's own
// configuration, else the one among the resources.
QString deviceListPath(const QString &fileName, ScratchFolder *temp)
{
    if (DDataManager::getInstance()->isUserConfig())
        return AppPaths::besideExecutable(QStringLiteral("configDir/") + fileName);
    return temp->copyOf(QStringLiteral(":/images/configDir/") + fileName);
}

} // namespace

void DMainWidget::setExitFunction(void (*exitFunction)(int))
{
    g_exitFunction = exitFunction ? exitFunction : exitNow;
}

QSize DMainWidget::minimumSizeFor(const QSize &available)
{
    if (available.width() > 1920 || available.height() > 1080)
        return QSize(1550, 850);
    return QSize(1280, 715);
}

QString DMainWidget::themeName(int index)
{
    switch (index) {
    case 0: return QStringLiteral("Black");
    case 1: return QStringLiteral("Light");
    case 2: return QStringLiteral("Blue");
    case 3: return QStringLiteral("Pink");
    case 4: return QStringLiteral("Other");
    default: return QString();
    }
}

DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMainWidget)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);

    if (QScreen *screen = QGuiApplication::primaryScreen())
        setMinimumSize(minimumSizeFor(screen->availableGeometry().size()));

    for (QWidget *w : {static_cast<QWidget *>(ui->frame_Bg), static_cast<QWidget *>(ui->frame_Title),
                       static_cast<QWidget *>(ui->frame_Main), static_cast<QWidget *>(ui->stackedWidget_Main),
                       static_cast<QWidget *>(this)})
        w->setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    // The two frames that hold the whole window take their theme colours
    // without style sheets (a sheet on them restyles every widget inside).
    m_bgBackground = new frameBackground(ui->frame_Bg, true);
    m_bgBackground->setColours(QColor(30, 30, 30), QColor(20, 20, 20));
    m_mainBackground = new frameBackground(ui->frame_Main, false);
    m_titleBackground = new frameBackground(ui->frame_Title, false);
    installEventFilter(this);
    ui->frame_Title->installEventFilter(this);
    ui->frame_Main->installEventFilter(this);

    DDataManager *data = DDataManager::getInstance();
    qCDebug(lcUi, "Main window construction started");

    ui->pushButton_Linkage->hide();

    const defaultConfig defaults;
    data->setUseLocalFont(defaults.useLocalFont());
    m_companyName = defaults.companyName();

    setWindowTitle(m_companyName);
    QFont nameFont = data->getFont(0);
    nameFont.setPointSize(16);
    ui->label_AppName->setFont(nameFont);
    ui->label_AppName->setText(m_companyName);
    ui->appLogo->setAccessibleName(m_companyName);
    ui->pushButton->setAccessibleName(m_companyName);
    ui->appLogo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}").arg(QStringLiteral(":/images/zelvikLogo.png")));
    setWindowIcon(QIcon(QStringLiteral(":/images/zelvikLogo.png")));

    // Paths of any length: the macro path is kept as a string, not a fixed buffer.
    m_macroPath = data->getUserConfigPath() + QStringLiteral("/zelvikMacro.xml");
    m_xml = new xmlInterface;
    openMacroFile();

    loadDeviceLists();

    writeFirstRunPreferences();
    tellUncheckedStart();
    // Nobody reads it; a failed save is logged.
    static_cast<void>(appPreferences(data->getUserConfigPath()).setMainWindowId(static_cast<int>(winId())));

    createTrayIcon();
    registerDeviceNotify();

    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->addButton(ui->pushButton_Home, PageHome);
    m_pageButtons->addButton(ui->pushButton_Device, PageDevice);
    m_pageButtons->addButton(ui->pushButton_Macro, PageMacro);
    m_pageButtons->addButton(ui->pushButton_Linkage, PageLinkage);
    ui->pushButton_Home->setChecked(true);
    connect(m_pageButtons, &QButtonGroup::idClicked, this, &DMainWidget::onCurIndexChanged);
    makeGroupPressable(m_pageButtons);
    // The page tabs, the gear and the window buttons are reached by Tab.
    keyboardReach::reach({ui->pushButton_Home, ui->pushButton_Device, ui->pushButton_Macro, ui->pushButton_Setting,
                          ui->pushButton_Min, ui->pushButton_Max, ui->pushButton_Close});

    const QByteArray macroPath8 = AppPaths::toLocal8Bit(m_macroPath);
    m_devicePage = new DDevicePage(ui->page_Device);
    ui->page_Device->layout()->addWidget(m_devicePage);
    m_devicePage->setMacroFile(macroPath8.constData(), m_xml);
    connect(m_devicePage, &DDevicePage::sigCloseWindowForThis_DevicePage, this, &DMainWidget::onCloseWindowForThis_Main);
    // The keys the remap and combination entries take reach them through the
    // macro page's capture: it is made once one of them waits for a key.
    auto captureWhenWaiting = [this](bool waiting) {
        if (waiting)
            macroPage();
    };
    if (auto *remap = qobject_cast<DChangeKeyPage *>(m_devicePage->subPage(QStringLiteral("DChangeKeyPage"))))
        connect(remap, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn, this, captureWhenWaiting);
    if (auto *combination = qobject_cast<DKeyCombinationPage *>(m_devicePage->subPage(QStringLiteral("DKeyCombinationPage"))))
        connect(combination, &DKeyCombinationPage::sigChangKeyOrCombinationKeyFocusIn, this, captureWhenWaiting);

    m_homePage = new DHomePage(ui->page_Home);
    ui->page_Home->layout()->addWidget(m_homePage);
    connect(m_devicePage, &DDevicePage::sigHidDeviceListUpdate, m_homePage, &DHomePage::sigHidDeviceListUpdateHome);
    connect(m_homePage, &DHomePage::sigHomePage, this, &DMainWidget::onHomePageDeviceItemClick);
    connect(m_homePage, &DHomePage::sigHomePage, m_devicePage, &DDevicePage::sigHomePageDeviceItemClicked);
    m_homePage->showDeviceList(m_devicePage->devices()->getHidStructInfoList());
    keyboardReach::reachAllUnder(m_homePage);


    // The device page's own controls (its areas add those they make later).
    devicePageKeyboardAccess::attach(m_devicePage);
    focusRing::attachToAll(m_devicePage);

    m_linkagePage = new DLinkagePage(ui->page_Linkage);
    ui->page_Linkage->layout()->addWidget(m_linkagePage);

    m_devicePage->setMainWidget(this);

    m_pCbNotice = new CbNotice(this);
    m_pCbNotice->setFontPixelSize(14);

    // The theme goes on before the first device list: the views of the
    // devices found then are built in it, and are not styled a second time.
    onChangAppTheme(data->themeIndex());

    m_enumerator = new MainHidInterFace(0, QStringLiteral("mainThread"));
    m_enumerator->setAcceptedModelNames(data->getHidNameList());
    // Queued: every scan runs on a thread of its own.
    connect(m_enumerator, &MainHidInterFace::sigGetHidListSuccessful, this, &DMainWidget::onGetHidListSuccessful);
    // A device that did not say what it is is asked again by a later scan,
    // and named when it is left out.
    m_identityRetryTimer = new QTimer(this);
    m_identityRetryTimer->setSingleShot(true);
    connect(m_identityRetryTimer, &QTimer::timeout, this, [this] { startRescan(ScanAdded); });
    connect(m_enumerator, &MainHidInterFace::sigIdentityRetryWanted, this, &DMainWidget::onIdentityRetryWanted);
    connect(m_enumerator, &MainHidInterFace::sigDeviceNotIdentified, this, &DMainWidget::onDeviceNotIdentified);
    // The window never waits for the devices: the first scan starts once it
    // has been painted (at once when it starts hidden), and the devices come
    // to it as they answer. Arrivals and removals before that list are
    // scanned again after it.
    m_scanRunning = true;
    auto *painted = new firstPaintWatch(this, this);
    connect(painted, &firstPaintWatch::painted, this, &DMainWidget::startFirstScan);
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            startFirstScan();
    });

    m_firmwareTimer = new QTimer(this);
    m_firmwareTimer->setSingleShot(true);
    m_firmwareTimer->setTimerType(Qt::PreciseTimer);   // the upgrade's bounds are not stretched
    connect(m_firmwareTimer, &QTimer::timeout, this, &DMainWidget::onFirmwareTimeout);
    connect(m_devicePage, &DDevicePage::sigFirmwareHandBackEnded, this, &DMainWidget::onFirmwareHandBackEnded);

    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this, &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this, &DMainWidget::onHidDeviceConnectChanging_Remove);
    connect(m_devicePage, &DDevicePage::sigDeviceRescanWanted, this, &DMainWidget::onDeviceLinkLost);

    data->writeLog(lcUi(), QStringLiteral("Main window created"));
}

DMainWidget::~DMainWidget()
{
    // No more device events, and a rescan thread, which uses the enumerator,
    // ends before anything goes.
    delete m_deviceEvents;
    m_deviceEvents = nullptr;
    if (m_scanThread.joinable())
        m_scanThread.join();
    // A firmware writer ends before the window it reports to.
    m_firmwareWriter.reset();
    // The pages hold the store and the links that play macros from it: they go
    // before the store. The window owns the store and the enumerator.
    delete m_devicePage;
    m_devicePage = nullptr;
    delete m_macroPage;
    m_macroPage = nullptr;
    delete m_homePage;
    m_homePage = nullptr;
    delete m_linkagePage;
    m_linkagePage = nullptr;
    delete m_enumerator;
    m_enumerator = nullptr;
    delete m_xml;
    m_xml = nullptr;
    delete ui;
}

void DMainWidget::loadDeviceLists()
{
    DDataManager *data = DDataManager::getInstance();

    QList<hidListInfo> models;
    {
        ScratchFolder temp(AppPaths::appDataPath() + QStringLiteral("/deviceList"));
        const QString path = deviceListPath(QStringLiteral("hidList.xml"), &temp);
        if (!path.isEmpty())
            m_xml->readHidList(AppPaths::toLocal8Bit(path).constData(), &models);
    }
    QStringList names;
    QMap<QString, QString> likeNames;
    QMap<QString, QString> productNames;
    QMap<QString, int> keyNums;
    QMap<QString, hidListInfo> infos;
    for (const hidListInfo &info : qAsConst(models)) {
        const QString name = QString::fromUtf8(info.hidName);
        names.append(name);
        likeNames.insert(name, QString::fromUtf8(info.likeName));
        productNames.insert(name, QString::fromUtf8(info.productName));
        keyNums.insert(name, info.keyNum);
        infos.insert(name, info);
    }
    data->setHidNameList(names);
    data->setLikeNameMap(likeNames);
    data->setProductNameMap(productNames);
    data->setKeyNumMap(keyNums);
    data->setHidListInfoMap(infos);

    QList<hidSupportInfo> supported;
    {
        ScratchFolder temp(AppPaths::appDataPath() + QStringLiteral("/deviceList"));
        const QString path = deviceListPath(QStringLiteral("hidListSupport.xml"), &temp);
        if (!path.isEmpty())
            m_xml->readHidListSupport(AppPaths::toLocal8Bit(path).constData(), &supported);
    }
    data->setHidSupportList(supported);
    if (models.isEmpty() || supported.isEmpty())
        data->writeLog(lcUi(), QStringLiteral("Device lists: %1 models, %2 supported interfaces")
                                   .arg(models.size())
                                   .arg(supported.size()));
}

void DMainWidget::writeFirstRunPreferences()
{
    // A failed save is logged; the next start tries again.
    appPreferences prefs(DDataManager::getInstance()->getUserConfigPath());
    if (!prefs.autoStart()) {
        // The setting says what is set up: off when the entry could not be written.
        const bool written = AutoStart::setEnabled(true, QCoreApplication::applicationFilePath(), m_companyName);
        static_cast<void>(prefs.setAutoStart(written));
        if (!written) {
            DDataManager::getInstance()->writeLog(
                lcUi(), QStringLiteral("Cannot write the autostart entry %1").arg(AutoStart::entryPath()));
            startupPreferences::tellLater(tr("Start with the system could not be set up; it is off"));
        }
    }
    if (!prefs.minimizeToTray())
        static_cast<void>(prefs.setMinimizeToTray(true));
    if (!prefs.closeToTray())
        static_cast<void>(prefs.setCloseToTray(true));
}

void DMainWidget::tellUncheckedStart()
{
    // The copy could not check for another one (its runtime folder is not
    // private to the user): a second start would not be noticed. The user
    // learns why and what to do, not only the log.
    const QString problem = SingleInstanceGuard::lastProblem();
    if (problem.isEmpty())
        return;
    startupPreferences::tellLater(
        tr("%1. A second start of the program would not be noticed. That folder must be yours and private to you "
           "(chmod 700), or be removed; then start the program again.")
            .arg(problem));
}

// ---- device arrival and removal ------------------------------------------

void DMainWidget::registerDeviceNotify()
{
    m_settleTimer = new QTimer(this);
    m_settleTimer->setSingleShot(true);
    m_settleTimer->setInterval(kSettleMs);
    connect(m_settleTimer, &QTimer::timeout, this, &DMainWidget::onDeviceChangeSettled);

    m_deviceEvents = hidDeviceEvents::create(this);
    connect(m_deviceEvents, &hidDeviceEvents::sigDeviceArrived, this, &DMainWidget::handleDeviceArrival);
    connect(m_deviceEvents, &hidDeviceEvents::sigDeviceRemoved, this, &DMainWidget::handleDeviceRemoval);
    if (!m_deviceEvents->start())
        qCWarning(lcUi) << "Register device notification failed, GetLastError:" << m_deviceEvents->backendName();
}

bool DMainWidget::matchesSupported(const QString &path) const
{
    const QList<hidSupportInfo> supported = DDataManager::getInstance()->getHidSupportList();
    for (const hidSupportInfo &entry : supported) {
        const QString vid = QString::fromLatin1(entry.Vid);
        const QString pid = QString::fromLatin1(entry.Pid);
        if (vid.isEmpty() || pid.isEmpty())
            continue;
        if (path.contains(vid, Qt::CaseInsensitive) && path.contains(pid, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool DMainWidget::isBootloaderPath(const QString &path)
{
    for (const modelFacts::usbIds &ids : modelFacts::bootloaderIds) {
        if (path.contains(QLatin1String(ids.vid), Qt::CaseInsensitive)
            && path.contains(QLatin1String(ids.pid), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void DMainWidget::handleDeviceArrival(const QString &path)
{
    qCDebug(lcUi) << "Device interface arrived:" << path;
    if (matchesSupported(path)) {
        m_settleArrived = true;
        m_settlePath = path;
        m_settleTimer->start();
    }
    if (isBootloaderPath(path)) {
        m_firmwareRetryCount = 0;
        QTimer::singleShot(firmwareTimeoutsInUse().bootloaderSettleMs, this, &DMainWidget::ontheHidIntoFirmwareUpgrade);
    }
}

void DMainWidget::handleDeviceRemoval(const QString &path)
{
    // A failed upgrade's bootloader that goes can no longer be tried again.
    if (isBootloaderPath(path))
        QTimer::singleShot(0, this, &DMainWidget::retryFirmwareUpgrade);
    if (matchesSupported(path)) {
        // Its link and handle close now, whatever comes next; a device that
        // comes back on this path is another device to the next scan.
        m_devicePage->devices()->onDeviceLeft(path);
        m_enumerator->forgetPath(path);
        m_settleRemoved = true;
        m_settlePath = path;
        m_settleTimer->start();
    }
}

void DMainWidget::onDeviceLinkLost(QString hidPath)
{
    // As a removal the system did not report (yet).
    m_enumerator->forgetPath(hidPath);
    m_settleRemoved = true;
    m_settlePath = hidPath;
    m_settleTimer->start();
}

void DMainWidget::onDeviceChangeSettled()
{
    const QString path = m_settlePath;
    const bool arrived = m_settleArrived;
    const bool removed = m_settleRemoved;
    m_settleArrived = m_settleRemoved = false;
    if (arrived)
        emit sigHidDeviceConnectChanging_Into(path);
    if (removed)
        emit sigHidDeviceConnectChanging_Remove(path);
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString)
{
    startRescan(ScanAdded);
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString)
{
    startRescan(ScanRemoved);
}

void DMainWidget::startRescan(hidListScanType type)
{
    if (m_scanRunning) {
        // Scanned again, as this change, when the running scan is done; the
        // running scan keeps its own type.
        m_changeDuringScan = true;
        m_changeType = type;
        return;
    }
    // The last scan has sent its list; its thread is at its end.
    if (m_scanThread.joinable())
        m_scanThread.join();
    m_scanType = type;
    m_rescanPending = true;
    m_scanRunning = true;
    // The thread gets what it needs by value and touches no state of the window.
    MainHidInterFace *enumerator = m_enumerator;
    m_scanThread = std::thread([enumerator, type] { enumerator->getHidList(type); });
}

void DMainWidget::startFirstScan()
{
    if (m_firstScanStarted)
        return;
    m_firstScanStarted = true;
    m_scanType = ScanAll;
    m_rescanPending = false;
    MainHidInterFace *enumerator = m_enumerator;
    m_scanThread = std::thread([enumerator] { enumerator->getHidList(ScanAll); });
}

bool DMainWidget::deviceScanBusy() const
{
    return m_scanRunning || m_changeDuringScan || (m_settleTimer && m_settleTimer->isActive())
           || (m_identityRetryTimer && m_identityRetryTimer->isActive());
}

void DMainWidget::onIdentityRetryWanted(int delayMs)
{
    // The sooner of two waits: one rescan asks every device still unknown.
    if (!m_identityRetryTimer->isActive() || m_identityRetryTimer->remainingTime() > delayMs)
        m_identityRetryTimer->start(delayMs);
}

void DMainWidget::onDeviceNotIdentified(QString name, bool opened)
{
    const QString text = opened ? tr("%1 does not say which device it is and is not used. Plug it in again to retry.").arg(name)
                                : tr("%1 cannot be opened and is not used. Plug it in again to retry.").arg(name);
    m_toldNotices.append(text);
    m_pCbNotice->queueNoticeAt(text, QPoint(width() / 2, height() * 2 / 3));
}

bool DMainWidget::devicesSettled() const
{
    return m_firstScanStarted && !deviceScanBusy() && !m_devicePage->devices()->linkReadiness()->anyWaiting();
}

void DMainWidget::rescanHidList()
{
    startRescan(m_scanType);
}

void DMainWidget::onGetHidListSuccessful(const QList<hidStructInfo> &hidList,
                                         const QMap<QString, QString> &, const QList<hidDeviceInfoData> &)
{
    QStringList found;
    for (const hidStructInfo &info : hidList)
        found.append(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(info.hidName), QString::fromLatin1(info.hidPath)));
    DDataManager::getInstance()->writeLog(lcUi(), QStringLiteral("Device list: %1 device(s)%2%3")
                                                      .arg(hidList.size())
                                                      .arg(found.isEmpty() ? QString() : QStringLiteral(": "))
                                                      .arg(found.join(QStringLiteral(", "))));
    // Classified by the scan that ran (the first scan is no rescan).
    const bool rescan = m_rescanPending;
    const hidListScanType ran = m_scanType;
    m_rescanPending = false;
    if (rescan)
        DDataManager::getInstance()->writeLog(
            lcUi(), ran == ScanAdded     ? QStringLiteral("Rescan after an arrival ended")
                        : ran == ScanRemoved ? QStringLiteral("Rescan after a removal ended")
                        : QStringLiteral("Full rescan ended"));
    const bool built = m_devicePage->devices()->updateHidDeviceList(hidList);
    if (!built && rescan) {
        if (ran == ScanAdded)
            m_devicePage->devices()->onHidDeviceInsertOrRemove(true, QStringLiteral("hidPath"));
        else if (ran == ScanRemoved)
            m_devicePage->devices()->onHidDeviceInsertOrRemove(false, QStringLiteral("hidPath"));
    }
    if (DDataManager::getInstance()->isVersionChanged())
        checkFirmwareUpgrade(0);
    // An upgraded device that came back (or a failed one's keyboard).
    checkUpgradedDeviceBack();

    m_scanRunning = false;
    if (m_changeDuringScan && !m_scanRunning) {
        m_changeDuringScan = false;
        startRescan(m_changeType);
    }
}

// ---- frame -----------------------------------------------------------------

void DMainWidget::updateResizeRegion(const QPoint &p)
{
    const QPoint tl = mapToGlobal(rect().topLeft());
    const QPoint br = mapToGlobal(rect().bottomRight());
    const bool nearLeft = p.x() >= tl.x() && p.x() <= tl.x() + kResizeBand;
    const bool nearRight = p.x() >= br.x() - kResizeBand && p.x() <= br.x();
    const bool nearTop = p.y() >= tl.y() && p.y() <= tl.y() + kResizeBand;
    const bool nearBottom = p.y() >= br.y() - kResizeBand && p.y() <= br.y();

    if (nearLeft && nearTop) m_region = RegionTopLeft;
    else if (nearRight && nearBottom) m_region = RegionBottomRight;
    else if (nearLeft && nearBottom) m_region = RegionBottomLeft;
    else if (nearRight && nearTop) m_region = RegionTopRight;
    else if (nearLeft) m_region = RegionLeft;
    else if (nearRight) m_region = RegionRight;
    else if (nearTop) m_region = RegionTop;
    else if (nearBottom) m_region = RegionBottom;
    else m_region = RegionNone;

    static const Qt::CursorShape cursors[] = {
        Qt::SizeVerCursor, Qt::SizeVerCursor, Qt::SizeHorCursor, Qt::SizeHorCursor,
        Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::ArrowCursor
    };
    setCursor(cursors[m_region]);
}

// The window's edges a resize region drags.
static Qt::Edges edgesOf(frameResizeRegion region)
{
    switch (region) {
    case RegionTop: return Qt::TopEdge;
    case RegionBottom: return Qt::BottomEdge;
    case RegionLeft: return Qt::LeftEdge;
    case RegionRight: return Qt::RightEdge;
    case RegionTopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case RegionBottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case RegionBottomRight: return Qt::BottomEdge | Qt::RightEdge;
    case RegionTopRight: return Qt::TopEdge | Qt::RightEdge;
    case RegionNone: break;
    }
    return {};
}

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    m_dragging = false;
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
        // The window system moves or resizes the window where it can (on
        // Wayland only it can); the moves below are for where it cannot.
        if (ui->frame_4->geometry().contains(event->pos())) {
            event->accept();
            if (systemWindowDrag::startMove(this)) {
                m_leftPressed = false;
                return;
            }
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            m_dragging = true;
        } else if (m_region != RegionNone && systemWindowDrag::startResize(this, edgesOf(m_region))) {
            event->accept();
            m_leftPressed = false;
            m_region = RegionNone;
            setCursor(Qt::ArrowCursor);
        }
    } else if (event->button() != Qt::RightButton) {
        QWidget::mousePressEvent(event);
    }
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = false;
        m_dragging = false;
        if (m_region != RegionNone) {
            releaseMouse();
            setCursor(Qt::ArrowCursor);
            m_region = RegionNone;
        }
    }
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint g = event->globalPos();
    const QPoint tl = mapToGlobal(rect().topLeft());
    const QPoint br = mapToGlobal(rect().bottomRight());

    if (!m_leftPressed) {
        updateResizeRegion(g);
    } else if (m_dragging || isMaximized() || isFullScreen()) {
        if (m_dragging && !isMaximized() && !isFullScreen()) {
            move(g - m_dragOffset);
            event->accept();
        }
    } else {
        QRect r(tl, br);
        auto top = [&] { if (br.y() - g.y() > minimumHeight()) r.setTop(g.y()); };
        auto bottom = [&] { r.setHeight(g.y() - tl.y()); };
        auto left = [&] { if (br.x() - g.x() > minimumWidth()) r.setLeft(g.x()); };
        auto right = [&] { r.setWidth(g.x() - tl.x()); };
        switch (m_region) {
        case RegionTop: top(); break;
        case RegionBottom: bottom(); break;
        case RegionLeft: left(); break;
        case RegionRight: right(); break;
        case RegionTopLeft: left(); top(); break;
        case RegionBottomLeft: bottom(); left(); break;
        case RegionBottomRight: right(); bottom(); break;
        case RegionTopRight: right(); top(); break;
        case RegionNone: break;
        }
        setGeometry(r);
    }
    QWidget::mouseMoveEvent(event);
}

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && (watched == ui->frame_Title || watched == ui->frame_Main))
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

// ---- pages -------------------------------------------------------------------

DMacroPage *DMainWidget::macroPage()
{
    if (m_macroPage)
        return m_macroPage;
    // Made in the language and theme of now.
    m_macroPage = new DMacroPage(ui->page_Macro);
    ui->page_Macro->layout()->addWidget(m_macroPage);
    m_macroPage->setMacroFile(AppPaths::toLocal8Bit(m_macroPath).constData(), m_xml);
    connect(m_macroPage, &DMacroPage::sigMacroListHaveChanged, m_devicePage, &DDevicePage::sigMacroListHaveChangedSendToDevice);
    connect(m_macroPage, &DMacroPage::sigKeyBindingsChanged, m_devicePage->profiles(),
            &profileController::onKeyBindingsChangedElsewhere);
    connect(m_macroPage, &DMacroPage::sigKeyBindingsChanged, m_devicePage->onboard(),
            &onboardController::refreshOnboardKeyLabels);
    connect(m_macroPage, &DMacroPage::sigHookKeyboardRecviveStream, m_devicePage, &DDevicePage::sigHookKeyboardRecviveStreamToDevice);
    m_macroPage->applyTheme();
    // Its buttons and fields by Tab, with a focus ring; its rows as they come.
    keyboardReach::reachAllUnderOnEveryShow(m_macroPage, &DCatchKeyAndMouseItem::isIconOnly);
    focusRing::attachToAll(m_macroPage);
    return m_macroPage;
}

void DMainWidget::stopMacroRecording()
{
    if (m_macroPage && m_macroPage->isRecording())
        m_macroPage->toggleRecording();
}

void DMainWidget::onCurIndexChanged(int selIndex)
{
    if (selIndex == m_currentPage)
        return;
    if (m_devicePage->lightTab()->isLightChanged()) {
        // The device page stays the current tab, and is drawn so, while the
        // user answers; only Discard goes on to the tab clicked.
        ui->pushButton_Device->setChecked(true);
        const int answer = m_devicePage->lightTab()->execSaveLightTipDialog();
        if (answer == DDevicePage::TipClosed)
            return;
        if (answer == DDevicePage::TipSave) {
            // A light the profile could not take stays pending (the light
            // tab told the user): leaving asks again.
            if (m_devicePage->lightTab()->saveLightSettings().ok)
                m_devicePage->lightTab()->clearLightChangedFlag();
            return;
        }
        m_devicePage->lightTab()->clearLightChangedFlag();
        if (QAbstractButton *chosen = m_pageButtons->button(selIndex))
            chosen->setChecked(true);
    }
    m_currentPage = static_cast<mainPageId>(selIndex);
    if (m_macroPage)
        m_macroPage->setCurrentPageFlag(false);
    stopMacroRecording();
    switch (selIndex) {
    case PageHome:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Home);
        break;
    case PageDevice:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
        m_devicePage->devices()->showCurrentDevice();
        break;
    case PageMacro:
        macroPage()->setCurrentPageFlag(true);
        m_macroPage->loadKeyNameTables();
        m_macroPage->loadMacroList();
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Macro);
        break;
    case PageLinkage:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Linkage);
        break;
    default:
        break;
    }
}

void DMainWidget::onHomePageDeviceItemClick(QString)
{
    m_currentPage = PageDevice;
    ui->pushButton_Device->setChecked(true);
    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
}

// ---- window buttons, tray, quit ----------------------------------------------

void DMainWidget::on_pushButton_Min_clicked()
{
    stopMacroRecording();
    showMinimized();
}

void DMainWidget::on_pushButton_Max_clicked()
{
    static const QString sheet = QStringLiteral(
        "QPushButton{border-image: url(:/images/mainpage/%1);}"
        "QPushButton:hover{border-image: url(:/images/mainpage/%2);}"
        "QPushButton:pressed{border-image: url(:/images/mainpage/%2);}");
    if (isMaximized() || isFullScreen()) {
        ui->pushButton_Max->setStyleSheet(sheet.arg(QStringLiteral("maxWindowDef.png"), QStringLiteral("maxWindowSel.png")));
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        ui->pushButton_Max->setStyleSheet(sheet.arg(QStringLiteral("intoMaxWindowDef.png"), QStringLiteral("intoMaxWindowSel.png")));
        showMaximized();
    }
}

void DMainWidget::on_pushButton_Close_clicked()
{
    stopMacroRecording();
    const bool toTray = appPreferences(DDataManager::getInstance()->getUserConfigPath()).closeToTray().value_or(false);
    // Without a tray icon a hidden window could never be brought back.
    if (toTray && m_trayIcon)
        hide();
    else if (confirmQuitDuringUpgrade())
        quitPath();
}

void DMainWidget::onQuitApp()
{
    if (!confirmQuitDuringUpgrade())
        return;
    // A recording in progress is stopped, and so saved, before the program ends.
    stopMacroRecording();
    quitPath();
}

void DMainWidget::quitPath()
{
    DDataManager::getInstance()->writeLog(
        lcCore(), QStringLiteral("********************--------------------*** Stop collect log:") + nowText());
    close();
    // Saves still on their way reach the disk before the process ends.
    m_xml->flushWrites();
    g_exitFunction(0);
}

void DMainWidget::onMinApp()
{
    if (m_trayIcon)
        hide();
    else
        showMinimized();
}

void DMainWidget::onCloseWindowForThis_Main()
{
    showMinimized();
}

void DMainWidget::openMacroFile()
{
    const QByteArray path = AppPaths::toLocal8Bit(m_macroPath);
    QString keptAs;
    QString error;
    if (m_xml->setAsideIfDamaged(path.constData(), &keptAs, &error))
        DamagedFiles::report(m_macroPath, keptAs, true);
    else if (!error.isEmpty())
        DamagedFiles::reportNotMoved(m_macroPath, error);
    if (m_xml->fileStatus(path.constData()) == xmlInterface::FileMissing
        && !m_xml->createXmlFile(path.constData()))
        DDataManager::getInstance()->writeLog(
            lcUi(), QStringLiteral("Cannot write the macro file %1").arg(m_macroPath));
}

void DMainWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown but not painted (minimised, or a screen that does not expose it).
    // Counted from the show, not from the window's making: a slow start
    // (a sanitizer build, a busy machine) is no reason to scan before the
    // first frame.
    if (!m_firstScanStarted)
        QTimer::singleShot(kFirstScanLatestMs, this, &DMainWidget::startFirstScan);
    // Damaged files found at start (the preferences, the macro file) are
    // told once the window can be seen.
    QStringList texts;
    for (const DamagedFiles::Notice &notice : DamagedFiles::takePending())
        texts << DamagedFiles::noticeText(notice);
    // Settings replaced at start (a language or theme that cannot be used,
    // start with the system that could not be set up) are told the same way.
    texts << startupPreferences::takePending();
    for (const QString &text : qAsConst(texts)) {
        m_toldNotices.append(text);
        m_pCbNotice->queueNoticeAt(text, QPoint(width() / 2, height() * 2 / 3));
    }
}

void DMainWidget::closeEvent(QCloseEvent *event)
{
    if (m_trayIcon)
        m_trayIcon->hide();
    event->accept();
}

void DMainWidget::createTrayMenu()
{
    m_minimizeAction = new QAction(tr("Minimize(&N)"), this);
    connect(m_minimizeAction, &QAction::triggered, this, &DMainWidget::onMinApp);
    m_maximizeAction = new QAction(tr("Maximize(&X)"), this);
    connect(m_maximizeAction, &QAction::triggered, this, &QWidget::showMaximized);
    m_restoreAction = new QAction(tr("Revert(&R)"), this);
    connect(m_restoreAction, &QAction::triggered, this, &QWidget::showNormal);
    m_quitAction = new QAction(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")), tr("Quit(&Q)"), this);
    connect(m_quitAction, &QAction::triggered, this, &DMainWidget::onQuitApp);

    m_trayMenu = new QMenu(this);
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_maximizeAction);
    m_trayMenu->addAction(m_restoreAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);
}

void DMainWidget::createTrayIcon()
{
    createTrayMenu();
    // The tray may come after the program (a panel that starts later) or go:
    // the icon, and closing to it, follow.
    m_trayWatch = new trayAvailability(this);
    connect(m_trayWatch, &trayAvailability::sigAvailabilityChanged, this, [this](bool available) {
        DDataManager::getInstance()->writeLog(
            lcUi(), available ? QStringLiteral("System tray available: tray icon shown")
                        : QStringLiteral("System tray gone"));
        if (available) {
            showTrayIcon();
            return;
        }
        delete m_trayIcon;
        m_trayIcon = nullptr;
        // Hidden in a tray that is gone, the window could not be brought back.
        if (isHidden())
            showNormal();
    });
    if (m_trayWatch->isAvailable())
        showTrayIcon();
}

void DMainWidget::showTrayIcon()
{
    if (m_trayIcon)
        return;
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
    m_trayIcon->setToolTip(m_companyName);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

QList<QAction *> DMainWidget::trayActions() const
{
    return {m_minimizeAction, m_maximizeAction, m_restoreAction, m_quitAction};
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showNormal();
}

// ---- settings ----------------------------------------------------------------

void DMainWidget::on_pushButton_Setting_clicked()
{
    const focusReturn back(this);
    stopMacroRecording();
    delete m_overlay;
    m_overlay = new QWidget(this, Qt::FramelessWindowHint);
    m_overlay->resize(size());
    m_overlay->setObjectName(QStringLiteral("widget"));
    m_overlay->setAttribute(Qt::WA_StyledBackground);
    m_overlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    m_overlay->show();

    // The dialog deletes itself when it closes (at the latest when exec returns).
    QPointer<DSettingsDia> dialog = new DSettingsDia(this);
    // Read when the list opens: devices come, go and are upgraded meanwhile.
    dialog->setFirmwareInfoSource([enumerator = QPointer<MainHidInterFace>(m_enumerator)] {
        return enumerator ? enumerator->getFirmwareInfoMap() : QMap<QString, QString>();
    });
    connect(dialog, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dialog, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(dialog, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    dialogPlacement::centreOver(dialog, this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    // However the dialog was closed (Esc included), the window is not left dimmed.
    onSettingsWindowClose();
}

void DMainWidget::onSettingsWindowClose()
{
    if (m_overlay)
        m_overlay->hide();
}

void DMainWidget::onUpdateApp() {}

void DMainWidget::omUpdataAllUI()
{
    ui->retranslateUi(this);
    setWindowTitle(m_companyName);
    ui->label_AppName->setText(m_companyName);
    m_minimizeAction->setText(tr("Minimize(&N)"));
    m_maximizeAction->setText(tr("Maximize(&X)"));
    m_restoreAction->setText(tr("Revert(&R)"));
    m_quitAction->setText(tr("Quit(&Q)"));
    m_devicePage->updateAllUI();
    // The pages not shown catch up when they are.
    if (m_macroPage)
        whenShown::run(m_macroPage, "language", [this] { m_macroPage->retranslate(); });
    whenShown::run(m_linkagePage, "language", [this] { m_linkagePage->retranslate(); });
    whenShown::run(m_homePage, "language", [this] { m_homePage->updateAllUi(); });
}

// ---- theme -------------------------------------------------------------------

void DMainWidget::onChangAppTheme(int index)
{
    qCDebug(lcUi) << "Theme changed to" << index;
    // The pages restyle first; then the pictures of what they left alone.
    const themedPictureSheets::switchScope restyling;
    applyTheme(index);
    themedPictureSheets::restyleThemedPictures();
    // The pages not shown catch up when they are.
    whenShown::run(m_homePage, "theme", [this] { m_homePage->changeAppTheme(); });
    if (m_macroPage)
        whenShown::run(m_macroPage, "theme", [this] { m_macroPage->applyTheme(); });
    m_devicePage->changeAppTheme();
}

void DMainWidget::applyTheme(int index)
{
    DDataManager *data = DDataManager::getInstance();
    const themeColorData theme = data->getThemeColor();

    QFont nameFont = data->getFont(0);
    nameFont.setPointSize(16);
    ui->label_AppName->setFont(nameFont);
    ui->label_AppName->setStyleSheet(QStringLiteral("QLabel#label_AppName{color: rgb(%1);}").arg(theme.TextCheckedColor));

    ui->frame_ChangPage->setStyleSheet(
        QStringLiteral("QPushButton{\tbackground-color:transparent;\tcolor: rgb(%1);\tborder: none;}"
                       "QPushButton::unchecked{\tcolor: rgb(%1);\tborder: none;}"
                       "QPushButton::hover{\tcolor: rgb(%2);\tborder: none;}"
                       "QPushButton::pressed{\tcolor: rgb(%3);\tborder: none;}"
                       "QPushButton::checked{\tcolor: rgb(%3);\tborder-bottom: 3px solid rgb(%3);}")
            .arg(theme.TextDefaultColor, theme.TextHoverColor, theme.TextCheckedColor));

    QFont pageFont = data->getFont(0);
    pageFont.setPointSize(14);
    for (QPushButton *b : {ui->pushButton_Home, ui->pushButton_Device, ui->pushButton_Macro, ui->pushButton_Linkage})
        b->setFont(pageFont);

    ui->pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(themeName(index)));

    // The window's toast in the colours of the device page's.
    using themeColorText::toColor;
    if (m_pCbNotice) {
        m_pCbNotice->setBackgroundColor(toColor(theme.AllBgColor, 200));
        m_pCbNotice->setTextColor(toColor(theme.TextCheckedColor, 255));
    }

    if (data->isBgImageUsing()) {
        // Quoted: the installed folder may hold blanks.
        const QString title = besidePicture(QStringLiteral("images/bgImageTitle_") + themeName(index) + QStringLiteral(".png"));
        const QString main = besidePicture(QStringLiteral("images/bgImageMain_") + themeName(index) + QStringLiteral(".png"));
        m_titleBackground->setEnabled(false);
        ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{border-image:url(\"%1\");}").arg(title));
        m_mainBackground->setEnabled(false);
        ui->frame_Main->setStyleSheet(QStringLiteral("QFrame#frame_Main{border-image:url(\"%1\");}").arg(main));
    } else {
        // The title bar's gradient, from bottom left towards top right.
        QLinearGradient title(QPointF(0.388273, 1), QPointF(0.446909, 0));
        title.setCoordinateMode(QGradient::ObjectBoundingMode);
        title.setColorAt(0, toColor(theme.MainWidgetTitleColorStart, 255));
        title.setColorAt(1, toColor(theme.MainWidgetTitleColorStop, 255));
        m_titleBackground->setFill(title);
        m_bgBackground->setColours(toColor(theme.MainWidgetBgColor, 255), toColor(theme.MainWidgetBorderColor, 255));
        m_mainBackground->setColours(toColor(theme.MainWidgetBgColor, 255));
        for (frameBackground *painted : {m_titleBackground, m_mainBackground}) {
            if (!painted->isEnabled()) {
                painted->frame()->setStyleSheet(QString());
                painted->setEnabled(true);
            }
        }
    }
}
