#include "app/DAppllication.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "core/startupPreferences.h"
#include "app/DLoginWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "device/deviceLinkReadiness.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DSettingsDia.h"
#include "core/QtLinguist.h"
#include "core/appPaths.h"
#include "core/appPreferences.h"
#include "core/damagedFiles.h"
#include "core/preferencesFile.h"
#include "core/settingsLeftovers.h"
#include "platform/crashHandler.h"
#include "core/firstPaintWatch.h"
#include "platform/singleInstanceGuard.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// How long a later start keeps trying to reach a copy that holds the guard but
// may still be starting up.
constexpr int kReachRunningCopyMs = 1500;
constexpr int kConnectWaitMs = 500;
constexpr int kWriteWaitMs = 30000;
constexpr int kIncomingDataWaitMs = 1000;
}

DAppllication::DAppllication(const QString &id, int &argc, char **argv, bool alreadyRunning)
    : QtSingleApplication(id, argc, argv)
    , m_guardSaysRunning(alreadyRunning)
{
    AppPaths::initResources();
    CrashHandler::setAppDataPath(AppPaths::appDataPath());

    std::srand(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));

    // The theme's face is one the system has from the start; a language
    // loaded later adds its CJK face behind it.
    QtLinguist::applyLanguageFonts(QtLinguist::English);
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    // The settings dialog's language choice goes through this object, which
    // keeps the translator and logs the change.
    DSettingsDia::setLanguageLoader([this](int index) { return setLanguage(index); });

    if (!m_guardSaysRunning)
        initApplication();
    initSingleInstance();
    // A copy that found another one answering builds no window at all.
    if (!m_guardSaysRunning && !m_isAlreadyRunning)
        showLoginWidget();
}

DAppllication::~DAppllication()
{
    DSettingsDia::setLanguageLoader({});
    delete m_mainWidget;
    delete m_loginWidget;
    delete m_linguist;
}

DAppllication *DAppllication::getInstance()
{
    return qobject_cast<DAppllication *>(QCoreApplication::instance());
}

QtLinguist *DAppllication::getLinguist()
{
    if (!m_linguist)
        m_linguist = new QtLinguist;
    return m_linguist;
}

bool DAppllication::setLanguage(int index)
{
    bool loaded = false;
    const QString line = loadLanguage(index, &loaded);
    if (loaded)   // a failure is a warning of its own
        DDataManager::getInstance()->writeLog(lcCore(), line);
    return loaded;
}

QString DAppllication::loadLanguage(int index, bool *loaded)
{
    QtLinguist *linguist = getLinguist();
    const bool ok = linguist->setLanguage(index);
    if (loaded)
        *loaded = ok;
    const QString file = linguist->translationFolder() + QLatin1Char('/') + linguist->fileNameOf(index);
    const QString line = ok ? QStringLiteral("Language %1: translation %2 loaded").arg(index).arg(file)
                            : QStringLiteral("Language %1: translation %2 missing or unreadable; texts stay untranslated")
                                  .arg(index).arg(file);
    if (!ok)
        qCWarning(lcCore, "%s", qPrintable(line));
    return line;
}

void DAppllication::initApplication()
{
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELVIK_VERSION));
    QApplication::setQuitOnLastWindowClosed(true);

    const int systemLanguage = getLinguist()->getSystemLanguage();

    const QString userConfig = AppPaths::appDataPath() + QStringLiteral("/UserConfig");
    // A damaged preferences file is set aside (and logged by the data manager's
    // own check) rather than rewritten from what the parser made of it.
    appPreferences prefs(userConfig);
    const QString prefsPath = prefs.filePath();
    // This copy holds the guard, so a lock of the preferences is a dead
    // copy's: Qt would wait 30 s for one it cannot read.
    const QStringList leftovers = SettingsLeftovers::removeFor(prefsPath);
    for (const QString &left : leftovers)
        qCInfo(lcCore, "Removed %s, left by a save that did not finish", qPrintable(left));
    const QString aside = PreferencesFile::setAsideIfCorrupt(prefsPath);
    if (!aside.isEmpty()) {
        // Logged once the log is open, shown by the main window.
        DamagedFiles::report(prefsPath, aside, true);
        qCWarning(lcCore, "Preferences file was damaged; kept as %s", qPrintable(aside));
    }
    // The language in use is the one stored, and the settings show it.
    startupPreferences::startLanguage(prefs, QDir(userConfig).exists(), systemLanguage, [this](int index) {
        bool loaded = false;
        const QString line = loadLanguage(index, &loaded);
        if (loaded)
            m_languageLogLine += (m_languageLogLine.isEmpty() ? QString() : QStringLiteral("; ")) + line;
        return loaded;
    });

    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::initSingleInstance()
{
    m_isAlreadyRunning = false;
    m_localServer = nullptr;
    m_activationWindow = nullptr;
    m_serverName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    qCDebug(lcCore) << m_serverName;
    notifyRunningInstance();
}

void DAppllication::notifyRunningInstance()
{
    m_isAlreadyRunning = false;
    const QString serverPath = SingleInstanceGuard::serverPathFor(m_serverName);
    if (serverPath.isEmpty()) {
        // No private runtime folder: no later start can be reached or answered
        // safely, so this copy neither asks nor listens (the guard said why).
        return;
    }

    // The copy that holds the guard may still be starting up: give it a moment
    // to listen before deciding.
    QElapsedTimer elapsed;
    elapsed.start();
    bool connected = false;
    QLocalSocket socket;
    do {
        socket.connectToServer(serverPath, QIODevice::ReadWrite);
        connected = socket.waitForConnected(kConnectWaitMs);
        if (connected || !m_guardSaysRunning)
            break;
        socket.abort();
        QThread::msleep(50);
    } while (elapsed.elapsed() < kReachRunningCopyMs);

    if (connected) {
        m_isAlreadyRunning = true;
        m_handedOver = true;
        QTextStream stream(&socket);
        const QStringList args = QCoreApplication::arguments();
        stream << (args.size() > 1 ? args.last() : QString());
        stream.flush();
        socket.waitForBytesWritten(kWriteWaitMs);
        socket.disconnectFromServer();
        return;
    }

    if (m_guardSaysRunning) {
        // Another copy holds the guard but does not answer (hung, or started
        // under another file name): starting a second one would have two copies
        // talk to the same devices, so this start ends.
        qCWarning(lcCore, "EXE already runing, but it did not answer");
        m_isAlreadyRunning = true;
        return;
    }
    startLocalServer();
}

QString DAppllication::alreadyRunningText() const
{
    const QString name = QCoreApplication::applicationName();
    return m_handedOver ? QStringLiteral("%1 is already running: its window was brought to the front.").arg(name)
                        : QStringLiteral("%1 is already running but does not answer; end it before starting it again.")
                              .arg(name);
}

void DAppllication::startLocalServer()
{
    const QString serverPath = SingleInstanceGuard::serverPathFor(m_serverName);
    m_localServer = new QLocalServer(this);
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, &QLocalServer::newConnection, this, &DAppllication::newLocalConnection);
    if (!m_localServer->listen(serverPath)) {
        if (m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
            QLocalServer::removeServer(serverPath);
            m_localServer->listen(serverPath);
        }
    }
}

void DAppllication::newLocalConnection()
{
    QLocalSocket *socket = m_localServer ? m_localServer->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    // What a later start sends is not used; wait for it (at most a second)
    // without blocking the window, then bring the window to the front.
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    auto finish = [this, socket]() {
        if (socket->property("handled").toBool())
            return;
        socket->setProperty("handled", true);
        socket->readAll();
        socket->deleteLater();
        activateMainWindow();
    };
    connect(socket, &QLocalSocket::readyRead, this, finish);
    connect(socket, &QLocalSocket::disconnected, this, finish);
    connect(timer, &QTimer::timeout, this, finish);
    timer->start(kIncomingDataWaitMs);
    if (socket->bytesAvailable() > 0 || socket->state() != QLocalSocket::ConnectedState)
        finish();
}

void DAppllication::activateMainWindow()
{
    if (!m_activationWindow)
        return;
    DDataManager::getInstance()->writeLog(lcCore(), QStringLiteral("Another start asked for the window"));
    m_activationWindow->raise();
    m_activationWindow->activateWindow();
    m_activationWindow->setWindowState((m_activationWindow->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_activationWindow->show();
}

void DAppllication::showLoginWidget()
{
    m_loginWidget = new DLoginWidget;
    setActivationWindow(m_loginWidget);
    connect(m_loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished);
    m_loginWidget->on_pushButton_Login_clicked();
}

void DAppllication::onLoginFinished(bool bok)
{
    if (!bok)
        return;
    m_loginWidget->fadeOut();

    m_mainWidget = new DMainWidget;
    if (!m_languageLogLine.isEmpty())
        DDataManager::getInstance()->writeLog(lcCore(), m_languageLogLine);
    m_mainWidget->activateWindow();
    m_mainWidget->show();

    m_activationWindow = m_mainWidget;
    setActivationWindow(m_mainWidget);
    if (!SingleInstanceGuard::lastProblem().isEmpty())
        DDataManager::getInstance()->writeLog(lcCore(), SingleInstanceGuard::lastProblem()
                                                            + QStringLiteral("; this copy runs without checking for another one"));

    const bool autoStart = appPreferences(DDataManager::getInstance()->getUserConfigPath()).autoStart().value_or(false);
    const QString commandLine = QCoreApplication::arguments().join(QLatin1Char(' '));
    if (autoStart && commandLine.contains(QStringLiteral("AutoUp"))) {
        // Without a tray icon nothing could bring a hidden window back.
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            m_mainWidget->hide();
            DDataManager::getInstance()->writeLog(
                lcCore(), QStringLiteral("Started with the system: the window stays in the tray"));
        } else {
            DDataManager::getInstance()->writeLog(
                lcCore(), QStringLiteral("Started with the system: no system tray, the window stays shown"));
        }
    }

    QTimer::singleShot(0, this, &DAppllication::reportEarlierCrash);

    // Start-up measurement: end as soon as the window has been shown once,
    // or (ZELVIK_EXIT_AFTER_DEVICES) once the device page took its first
    // device list, with the page's own figures.
    if (qEnvironmentVariableIsSet("ZELVIK_EXIT_AFTER_DEVICES")) {
        DDevicePage *page = m_mainWidget->devicePage();
        auto reported = std::make_shared<bool>(false);
        auto report = [page, reported] {
            if (*reported)
                return;
            *reported = true;
            fprintf(stderr, "startup devicePage construct_us %lld first_list_us %lld devices %d\n",
                    static_cast<long long>(page->constructionNs() / 1000),
                    static_cast<long long>(page->devices()->firstDeviceListNs() / 1000),
                    page->devices()->firstDeviceListCount());
            fflush(nullptr);
            std::_Exit(0);
        };
        // Once the first list with devices has been taken and they have all
        // answered (or waiting for them ended).
        auto reportWhenDone = [page, report] {
            if (page->devices()->firstDeviceListNs() >= 0)
                QTimer::singleShot(0, report);
        };
        connect(page, &DDevicePage::sigHidDeviceListUpdate, this, reportWhenDone);
        connect(page->devices()->linkReadiness(), &deviceLinkReadiness::sigAllSettled, this, reportWhenDone);
        QTimer::singleShot(10000, this, report);   // no device came
    } else if (qEnvironmentVariableIsSet("ZELVIK_EXIT_AFTER_SHOW")) {
        // Once the window's first frame has been painted (and, on a screen,
        // handed to it: the paint pass ends before the next turn).
        auto exitNow = [] {
            QFile status(QStringLiteral("/proc/self/status"));
            if (status.open(QIODevice::ReadOnly)) {
                for (const QByteArray &line : status.readAll().split('\n')) {
                    if (line.startsWith("VmRSS:"))
                        fprintf(stderr, "startup %s\n", line.simplified().constData());
                }
            }
            // At once, as the quit path ends: the time measured is the start's,
            // not that of taking down a scan or the devices' links.
            fflush(nullptr);
            std::_Exit(0);
        };
        if (!m_mainWidget->isVisible()) {
            QTimer::singleShot(0, this, exitNow);
        } else {
            auto *watch = new firstPaintWatch(m_mainWidget, this);
            connect(watch, &firstPaintWatch::painted, this, [exitNow] { QTimer::singleShot(0, exitNow); });
            QTimer::singleShot(10000, this, exitNow);   // never painted
        }
    }
}

void DAppllication::reportEarlierCrash()
{
    const QString dump = CrashHandler::takeUnreportedDump();
    if (dump.isEmpty())
        return;
    DDataManager::getInstance()->writeLog(lcCore(), QStringLiteral("The previous run crashed; dump %1").arg(dump));
    auto *box = new QMessageBox(QMessageBox::Critical, QObject::tr("Exe Crash"),
                                QStringLiteral("<FONT size=3><div><b>%1</b></div>")
                                    .arg(QObject::tr("I'm very sorroy for this crash !")),
                                QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
