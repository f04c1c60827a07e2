// Firmware upgrades through the main window against emulated keyboards
// (KBD70, M252, 64 KiB; KBD61, NUC121, 32 KiB) with images that GNU objcopy
// made: the check and its notices, the upgrade dialog, every block the
// bootloader receives, the device back with its new version and its serial
// number, and the ways an upgrade fails: a refusing, silent or absent
// bootloader, a bootloader that goes, stray and look-alike bootloaders, an
// image swapped under the dialog, a report that cannot be sent, a quit.
// The bounds are shortened (DMainWidget::setFirmwareTimeouts).

#include "core/defaultConfig.h"
#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DSettingsDia.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "ui/settings/DUpdateFirmwareDia.h"
#include "device/MainHidInterFace.h"
#include "ui/settings/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/CbNotice.h"
#include "core/appPaths.h"
#include "emu/emuBootloader.h"
#include "device/firmwareImageFiles.h"
#include "tests/common/firmwareImageMaker.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/questionSeam.h"
#include "tests/common/testMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QtTest>

#include <functional>

namespace {

const char kQuitQuestion[] = "A firmware upgrade is running. If the program quits now, the device may be left "
                             "without working firmware. Quit anyway?";

} // namespace

namespace {

// The wait for the bootloader cut to ms until the returned guard goes: for
// the tests whose bootloader never comes and that wait for that failure.
auto arrivalWaitOf(int ms)
{
    const DMainWidget::firmwareTimeouts saved = DMainWidget::firmwareTimeoutsInUse();
    DMainWidget::firmwareTimeouts bounds = saved;
    bounds.bootloaderArrivalMs = ms;
    DMainWidget::setFirmwareTimeouts(bounds);
    return qScopeGuard([saved] { DMainWidget::setFirmwareTimeouts(saved); });
}

} // namespace

class tst_firmwareUpgrade : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void noImagesNoUpgrade();
    void upgradeThroughTheSettings();
    void upgrade32KiB();
    void refusedEveryTimeThenRetriedAtItsBootloader();
    void silentBootloaderThenKeyboardBack();
    void bootloaderNeverComes();
    void bootloaderGoesMidway();
    void deviceNeverReturns();
    void strayBootloadersIgnored();
    void twoBootloadersInTheSocket();
    void imageSwappedUnderTheDialog();
    void serialNotToldYet();
    void enterReportNotQueued();
    void closingAndEscape();
    void quitAsksAndJoinsTheWriter();
    void handBackWithoutPortChain();
    void everyEndingStaysOnTheRow_data();
    void everyEndingStaysOnTheRow();
    void refusedImagesTold_data();
    void refusedImagesTold();
    void waitsShownOnTheRow_data();
    void waitsShownOnTheRow();
    void firmwareInfoReadWhenShown();

private:
    // Runs the manual check and, on the upgrade dialog, act; closes the
    // dialog afterwards when it may be closed.
    bool withDialog(const std::function<void(DUpdateFirmwareDia *)> &act);
    // Opens the settings from the window's gear, runs act on them and closes them.
    bool settingsDialogRun(const std::function<void(DSettingsDia *)> &act);
    UpdateFirmwareInfoItem *row(DUpdateFirmwareDia *dialog, const char *model) const;
    static void press(UpdateFirmwareInfoItem *row);
    int deviceIn(const std::string &chain, bool bootloader) const;
    // Both keyboards listed, each link with its serial number, no scan running.
    bool keyboardsReady() const;
    // Unplugs the keyboard and plugs the same unit into its socket again.
    void replugKeyboard(int keyboard);
    QString logText() const;
    void writeImage(const char *model, const char *chip, const QByteArray &info, int seed = 1);

    QTemporaryDir m_home;
    QTemporaryDir m_images;
    DMainWidget *m_window = nullptr;
    QByteArray m_image70;
    QByteArray m_image61;
    std::string m_chain70;
    std::string m_chain61;
    static int s_exits;
};

int tst_firmwareUpgrade::s_exits = 0;

void tst_firmwareUpgrade::writeImage(const char *model, const char *chip, const QByteArray &info, int seed)
{
    const QByteArray bytes = firmwareImageMaker::image(*firmwareImage::layoutOfChip(chip), info, seed);
    QString error;
    QVERIFY2(!firmwareImageMaker::writeHex(m_images.path(), QLatin1String(model), bytes, &error).isEmpty(), qPrintable(error));
    if (QByteArray(model) == "KBD70")
        m_image70 = bytes;
    else if (QByteArray(model) == "KBD61")
        m_image61 = bytes;
}

void tst_firmwareUpgrade::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    // Not the first run after a program update: no automatic check after
    // every device list (noImagesNoUpgrade runs one by hand).
    {
        const QString config = AppPaths::appDataPath() + QStringLiteral("/UserConfig");
        QDir().mkpath(config);
        QSettings defaults(defaultConfig::shippedPath(), QSettings::IniFormat);
        QSettings prefs(config + QStringLiteral("/ZelvikConfig.ini"), QSettings::IniFormat);
        prefs.setValue(QStringLiteral("oldVersion/VersionInfo"), defaults.value(QStringLiteral("AppVersion/Version")));
    }
    QVERIFY(!DDataManager::getInstance()->isVersionChanged());
    DMainWidget::setExitFunction([](int) { ++s_exits; });
    DMainWidget::firmwareTimeouts bounds;
    bounds.bootloaderSettleMs = 150;
    // Generous for a busy machine; the tests of a bootloader that never
    // comes shorten it (shortArrival).
    bounds.bootloaderArrivalMs = 30000;
    bounds.deviceReturnMs = 5000;
    bounds.replyWaitMs = 300;
    bounds.firstReplyWaitMs = 600;
    DMainWidget::setFirmwareTimeouts(bounds);
    firmwareImageFiles::setImageFolder(m_images.path());

    m_chain70 = hidemu::portChain(hidemu::plug("KBD70"));
    m_chain61 = hidemu::portChain(hidemu::plug("KBD61"));
    testMainWindow::show(&m_window);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(keyboardsReady(), 10000);
}

void tst_firmwareUpgrade::init()
{
    writeImage("KBD70", "M252", "M252,02,KB,ZLV,KBD70,1.06");
    writeImage("KBD61", "NUC121", "NUC121,01,KB,ZLV,KBD61,1.03");
}

void tst_firmwareUpgrade::cleanup()
{
    questionSeam::clearAnswers();
    QTRY_COMPARE_WITH_TIMEOUT(int(m_window->firmwareUpgradeState()), int(DMainWidget::firmwareState::Idle), 20000);
    // Both keyboards in their sockets, as at the start, with their first
    // firmware. A keyboard that is replaced leaves first, and is scanned
    // gone, before the fresh one comes.
    for (const std::string &chain : {m_chain70, m_chain61}) {
        const int boot = deviceIn(chain, true);
        if (boot > 0)
            hidemu::unplug(boot);
        const int keyboard = deviceIn(chain, false);
        if (keyboard > 0 && hidemu::flashState(keyboard).version.empty()
            && hidemu::flashState(keyboard).enterRequests == 0) {
            hidemu::setBootloaderFault(keyboard, hidemu::BootloaderFault::Off);
            continue;
        }
        if (keyboard > 0)
            hidemu::unplug(keyboard);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->devicePage()->devices()->getDeviceLinkMap().size() <= 1 && !m_window->deviceScanBusy(), 10000);
        hidemu::plug(chain == m_chain70 ? "KBD70" : "KBD61", chain);
        QTRY_VERIFY_WITH_TIMEOUT(keyboardsReady(), 10000);
    }
    QCOMPARE(hidemu::misuseCount(), 0);
}

void tst_firmwareUpgrade::cleanupTestCase()
{
    delete m_window;
    hidemu::unplugAll();
    firmwareImageFiles::setImageFolder(QString());
}

QString tst_firmwareUpgrade::logText() const
{
    QFile f(DDataManager::getInstance()->getLogFilePath());
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

bool tst_firmwareUpgrade::keyboardsReady() const
{
    const QMap<QString, DDeviceKeyboardLink *> links = m_window->devicePage()->devices()->getDeviceLinkMap();
    if (links.size() != 2 || m_window->deviceScanBusy())
        return false;
    for (DDeviceKeyboardLink *link : links)
        if (link->getHidSN().isEmpty())
            return false;
    return true;
}

void tst_firmwareUpgrade::replugKeyboard(int keyboard)
{
    QVERIFY(hidemu::unplug(keyboard));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicePage()->devices()->getDeviceLinkMap().size() == 1 && !m_window->deviceScanBusy(), 10000);
    QCOMPARE(hidemu::replug(keyboard), keyboard);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicePage()->devices()->getDeviceLinkMap().size() == 2 && !m_window->deviceScanBusy(), 10000);
}

int tst_firmwareUpgrade::deviceIn(const std::string &chain, bool bootloader) const
{
    for (int id : hidemu::devices())
        if (hidemu::portChain(id) == chain && (hidemu::nodes(id).size() == 1) == bootloader)
            return id;
    return -1;
}

bool tst_firmwareUpgrade::withDialog(const std::function<void(DUpdateFirmwareDia *)> &act)
{
    bool ran = false;
    QTimer::singleShot(0, m_window, [&] {
        DUpdateFirmwareDia *dialog = m_window->updateFirmwareDialog();
        if (!dialog)
            return;
        ran = true;
        act(dialog);
        if (m_window->updateFirmwareDialog() == dialog && dialog->isCloseAllowed())
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    });
    if (!m_window->checkFirmwareUpgrade(1))
        return false;
    return ran;
}

UpdateFirmwareInfoItem *tst_firmwareUpgrade::row(DUpdateFirmwareDia *dialog, const char *model) const
{
    for (UpdateFirmwareInfoItem *item : dialog->items())
        if (item->getHidName() == QLatin1String(model))
            return item;
    return nullptr;
}

void tst_firmwareUpgrade::press(UpdateFirmwareInfoItem *row)
{
    row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->click();
}

void tst_firmwareUpgrade::noImagesNoUpgrade()
{
    QTemporaryDir none;
    firmwareImageFiles::setImageFolder(none.path());
    QVERIFY(!m_window->checkFirmwareUpgrade(1));
    QVERIFY(m_window->checkFirmwareUpgrade(0));   // the automatic check shows nothing either way
    QVERIFY(!m_window->updateFirmwareDialog());
    auto *settings = new DSettingsDia(m_window);
    QObject::connect(settings, &DSettingsDia::sigFirmwareUpgradeCheck, m_window, &DMainWidget::onFirmwareUpgradeCheck);
    settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
    QCOMPARE(settings->lastNoticeText(), QStringLiteral("This build contains no firmware images"));
    // Images, none newer than the devices' firmware.
    firmwareImageFiles::setImageFolder(m_images.path());
    writeImage("KBD70", "M252", "M252,02,KB,ZLV,KBD70,1.05");
    writeImage("KBD61", "NUC121", "NUC121,01,KB,ZLV,KBD61,1.02");
    settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
    QCOMPARE(settings->lastNoticeText(), QStringLiteral("No upgradeable devices found"));
    delete settings;
    // A damaged image is logged with its reason, and its device is not upgradeable.
    QFile bad(m_images.filePath(QStringLiteral("KBD70.hex")));
    QVERIFY(bad.open(QIODevice::Append));
    bad.write("garbage\n");
    bad.close();
    writeImage("KBD61", "NUC121", "NUC121,01,KB,ZLV,KBD61,1.03");
    // The automatic check opens the dialog a moment later; it is closed as soon as it shows.
    int rows = -1;
    QTimer closer;
    closer.setInterval(50);
    connect(&closer, &QTimer::timeout, this, [&] {
        if (DUpdateFirmwareDia *dialog = m_window->updateFirmwareDialog()) {
            rows = dialog->items().size();
            dialog->reject();
        }
    });
    closer.start();
    QVERIFY(m_window->checkFirmwareUpgrade(0));
    QCOMPARE(m_window->upgradeList().size(), 1);
    QCOMPARE(QByteArray(m_window->upgradeList().first().modelName), QByteArray("KBD61"));
    QVERIFY(logText().contains(QStringLiteral("KBD70.hex refused: line")));
    QTRY_COMPARE(rows, 1);
    QTRY_VERIFY(!m_window->updateFirmwareDialog());
}

void tst_firmwareUpgrade::upgradeThroughTheSettings()
{
    const int before = deviceIn(m_chain70, false);
    const std::string serial = hidemu::serialNumber(before);
    QVERIFY(serial.size() == 32);
    QStringList rowsSeen;
    QString notice;
    QString progressText;
    bool overlayOfItsOwn = true;
    bool closeLocked = false;
    bool othersDisabled = false;
    QString versionShown;
    QString outcomeShown;

    QTimer::singleShot(0, m_window, [&] {
        auto *settings = qobject_cast<DSettingsDia *>(QApplication::activeModalWidget());
        if (!settings)
            return;
        QTimer::singleShot(0, m_window, [&] {
            DUpdateFirmwareDia *dialog = m_window->updateFirmwareDialog();
            if (!dialog)
                return;
            // A manual check: the settings' own dimming layer is enough.
            overlayOfItsOwn = m_window->findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly).size() > 1
                              && m_window->isManualCheck() == 0;
            for (UpdateFirmwareInfoItem *item : dialog->items())
                rowsSeen << item->getHidName() + QLatin1Char(' ')
                                + item->findChild<QLabel *>(QStringLiteral("label_OldVer"))->text() + QLatin1Char(' ')
                                + item->findChild<QLabel *>(QStringLiteral("label_NewVer"))->text();
            UpdateFirmwareInfoItem *kbd70 = row(dialog, "KBD70");
            press(kbd70);
            press(kbd70);   // a second press does nothing
            closeLocked = !dialog->isCloseAllowed();
            othersDisabled = !row(dialog, "KBD61")->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->isEnabled();
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();   // refused while running
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->lastNoticeText().isEmpty(), 20000);
            notice = dialog->lastNoticeText();
            progressText = kbd70->findChild<QLabel *>(QStringLiteral("label_ProgressNum"))->text();
            versionShown = kbd70->findChild<QLabel *>(QStringLiteral("label_OldVer"))->text();
            outcomeShown = kbd70->outcomeText();
            QVERIFY2(kbd70->isComplete(), qPrintable(notice));
            QVERIFY(row(dialog, "KBD61")->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->isEnabled());
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        });
        settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
        settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    });
    m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();

    QCOMPARE(rowsSeen, (QStringList{QStringLiteral("KBD70 1.05 1.06"), QStringLiteral("KBD61 1.02 1.03")}));
    QVERIFY(!overlayOfItsOwn);
    QVERIFY(closeLocked);
    QVERIFY(othersDisabled);
    QCOMPARE(notice, QStringLiteral("Upgrade successful"));
    QCOMPARE(progressText, QStringLiteral("100%"));
    // The row shows the version the device reports now.
    QCOMPARE(versionShown, QStringLiteral("1.06"));
    QCOMPARE(outcomeShown, QStringLiteral("Upgrade complete: the device now runs version 1.06"));
    QVERIFY(!m_window->updateFirmwareDialog());

    // What the bootloader received.
    const int back = deviceIn(m_chain70, false);
    QVERIFY(back > 0 && back != before);
    const hidemu::FlashState flash = hidemu::flashState(back);
    QCOMPARE(flash.enterRequests, uint64_t(1));
    QCOMPARE(flash.attempts, uint64_t(1));
    QCOMPARE(flash.blocksAccepted, uint64_t(1366));
    QCOMPARE(flash.endMarkers, uint64_t(1));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(flash.bytes.data()), int(flash.bytes.size())), m_image70);
    QCOMPARE(flash.blocks.size(), size_t(1367));
    const std::vector<uint8_t> &b0 = flash.blocks.at(0);
    QCOMPARE(int(b0[6]), 0xFF);   // image byte 0x00
    QCOMPARE(int(b0[7]), 0x5A);   // image byte 0xA5
    QCOMPARE(int(flash.blocks.at(0x0100)[3]), 0x01);
    QCOMPARE(int(flash.blocks.at(0x0100)[4]), 0x00);
    const std::vector<uint8_t> &last = flash.blocks.at(0x0555);
    QCOMPARE(int(last[5]), 0x12);
    QCOMPARE(std::count(last.begin() + 24, last.end(), uint8_t(0)), long(40));
    const std::vector<uint8_t> &end = flash.blocks.back();
    QCOMPARE(std::vector<uint8_t>(end.begin(), end.begin() + 5), (std::vector<uint8_t>{0x01, 0x0C, 0x00, 0xFF, 0xFF}));
    QCOMPARE(std::count(end.begin() + 5, end.end(), uint8_t(0)), long(59));

    // Back with the new version and its former serial number.
    QCOMPARE(flash.version, std::string("1.06"));
    QCOMPARE(hidemu::serialNumber(back), serial);
    bool linkHasSerial = false;
    for (DDeviceKeyboardLink *link : m_window->devicePage()->devices()->getDeviceLinkMap())
        linkHasSerial = linkHasSerial || link->getHidSN() == QString::fromStdString(serial);
    QVERIFY(linkHasSerial);
    QVERIFY(!m_window->devicePage()->devices()->isFirmwareUpgrading());
    QVERIFY(logText().contains(QStringLiteral("succeeded: version 1.06")));
}

void tst_firmwareUpgrade::upgrade32KiB()
{
    QString notice;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        press(row(dialog, "KBD61"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->lastNoticeText().isEmpty(), 20000);
        notice = dialog->lastNoticeText();
    }));
    QCOMPARE(notice, QStringLiteral("Upgrade successful"));
    const hidemu::FlashState flash = hidemu::flashState(deviceIn(m_chain61, false));
    QCOMPARE(flash.blocksAccepted, uint64_t(683));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(flash.bytes.data()), int(flash.bytes.size())), m_image61);
    QCOMPARE(int(flash.blocks.at(0x02AA)[5]), 0x22);
    QCOMPARE(flash.version, std::string("1.03"));
}

void tst_firmwareUpgrade::refusedEveryTimeThenRetriedAtItsBootloader()
{
    hidemu::setBootloaderFault(deviceIn(m_chain70, false), hidemu::BootloaderFault::RefuseBlock, 5, 1);
    QString failed;
    QString retried;
    bool retryEnabled = false;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        UpdateFirmwareInfoItem *kbd70 = row(dialog, "KBD70");
        press(kbd70);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->lastNoticeText().isEmpty(), 20000);
        failed = dialog->lastNoticeText();
        QVERIFY(dialog->isCloseAllowed());
        const int boot = deviceIn(m_chain70, true);
        QVERIFY(boot > 0);
        QCOMPARE(hidemu::flashState(boot).attempts, uint64_t(5));   // the first and four retries
        QCOMPARE(hidemu::flashState(boot).blocksAccepted, uint64_t(25));
        // Its bootloader is there: the row may try again, at it.
        retryEnabled = kbd70->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->isEnabled();
        hidemu::setBootloaderFault(boot, hidemu::BootloaderFault::Off);
        press(kbd70);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->lastNoticeText(), QStringLiteral("Upgrade successful"), 20000);
        retried = dialog->lastNoticeText();
    }));
    QVERIFY2(failed.startsWith(QStringLiteral("Upgrade failed")), qPrintable(failed));
    QVERIFY(retryEnabled);
    QCOMPARE(retried, QStringLiteral("Upgrade successful"));
    const hidemu::FlashState flash = hidemu::flashState(deviceIn(m_chain70, false));
    QCOMPARE(flash.enterRequests, uint64_t(1));   // the retry sent no second 01 0B
    QCOMPARE(flash.attempts, uint64_t(6));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(flash.bytes.data()), int(flash.bytes.size())), m_image70);
}

void tst_firmwareUpgrade::silentBootloaderThenKeyboardBack()
{
    hidemu::setBootloaderFault(deviceIn(m_chain70, false), hidemu::BootloaderFault::NoReply, 0);
    const DMainWidget::firmwareTimeouts bounds = DMainWidget::firmwareTimeoutsInUse();
    QElapsedTimer clock;
    qint64 failedAfter = -1;
    bool disabledWithoutBootloader = false;
    bool enabledWhenBack = false;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        UpdateFirmwareInfoItem *kbd70 = row(dialog, "KBD70");
        clock.start();
        press(kbd70);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->lastNoticeText().isEmpty(), 20000);
        failedAfter = clock.elapsed();
        QVERIFY(dialog->lastNoticeText().startsWith(QStringLiteral("Upgrade failed")));
        QCOMPARE(hidemu::flashState(deviceIn(m_chain70, true)).attempts, uint64_t(5));
        // The keyboard's link went with it, and so did the row's worker.
        QVERIFY(!kbd70->getMainHidInterFace());
        // The bootloader goes; the row waits for the keyboard.
        hidemu::unplug(deviceIn(m_chain70, true));
        QTRY_VERIFY(!kbd70->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->isEnabled());
        disabledWithoutBootloader = true;
        hidemu::plug("KBD70", m_chain70);
        QTRY_VERIFY_WITH_TIMEOUT(kbd70->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->isEnabled(), 10000);
        enabledWhenBack = kbd70->getMainHidInterFace() != nullptr;
    }));
    // Five attempts, each waiting once for block 0's reply.
    QVERIFY2(failedAfter >= 5 * bounds.firstReplyWaitMs && failedAfter < 5 * bounds.firstReplyWaitMs + bounds.bootloaderSettleMs + 15000,
             qPrintable(QString::number(failedAfter)));
    QVERIFY(disabledWithoutBootloader);
    QVERIFY(enabledWhenBack);
}

void tst_firmwareUpgrade::bootloaderNeverComes()
{
    const int keyboard = deviceIn(m_chain70, false);
    const auto arrival = arrivalWaitOf(2500);
    hidemu::setBootloaderFault(keyboard, hidemu::BootloaderFault::NeverEnter);
    QElapsedTimer clock;
    qint64 failedAfter = -1;
    bool pressable = false;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        clock.start();
        press(row(dialog, "KBD70"));
        QCOMPARE(int(m_window->firmwareUpgradeState()), int(DMainWidget::firmwareState::Armed));
        QVERIFY(m_window->devicePage()->devices()->isFirmwareUpgrading());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->lastNoticeText().isEmpty(), 20000);
        failedAfter = clock.elapsed();
        QVERIFY(dialog->lastNoticeText().contains(QStringLiteral("did not enter its bootloader")));
        // The keyboard never left: it can be pressed again at once.
        pressable = row(dialog, "KBD70")->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->isEnabled();
    }));
    QVERIFY(failedAfter >= DMainWidget::firmwareTimeoutsInUse().bootloaderArrivalMs - 50);
    QVERIFY2(failedAfter < DMainWidget::firmwareTimeoutsInUse().bootloaderArrivalMs + 15000, qPrintable(QString::number(failedAfter)));
    QVERIFY(pressable);
    // Failed before the device left: the device page forgets the upgrade.
    QVERIFY(!m_window->devicePage()->devices()->isFirmwareUpgrading());
    QCOMPARE(hidemu::flashState(keyboard).enterRequests, uint64_t(1));
}

void tst_firmwareUpgrade::bootloaderGoesMidway()
{
    hidemu::setBootloaderFault(deviceIn(m_chain70, false), hidemu::BootloaderFault::Vanish, 100);
    QString notice;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        press(row(dialog, "KBD70"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->lastNoticeText().isEmpty(), 20000);
        notice = dialog->lastNoticeText();
        QCOMPARE(deviceIn(m_chain70, true), -1);
        QCOMPARE(deviceIn(m_chain70, false), -1);
        QVERIFY(!row(dialog, "KBD70")->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->isEnabled());
    }));
    QVERIFY2(notice.startsWith(QStringLiteral("Upgrade failed")), qPrintable(notice));
    QVERIFY(logText().contains(QStringLiteral("code 105")));   // it could not be opened again
}

void tst_firmwareUpgrade::deviceNeverReturns()
{
    hidemu::setBootloaderFault(deviceIn(m_chain70, false), hidemu::BootloaderFault::NoReturn);
    QElapsedTimer clock;
    qint64 writtenAt = -1;
    qint64 failedAt = -1;
    QString notice;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        clock.start();
        press(row(dialog, "KBD70"));
        QTRY_COMPARE_WITH_TIMEOUT(int(m_window->firmwareUpgradeState()), int(DMainWidget::firmwareState::Verifying), 20000);
        writtenAt = clock.elapsed();
        // A bootloader that arrives now is not waited for: ignored.
        const int stray = hidemu::plugBootloader();
        QTRY_VERIFY(logText().contains(QStringLiteral("past waiting for one: ignored")));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->lastNoticeText().isEmpty(), 20000);
        failedAt = clock.elapsed();
        notice = dialog->lastNoticeText();
        QVERIFY(dialog->isCloseAllowed());
        hidemu::unplug(stray);
    }));
    QCOMPARE(notice, QStringLiteral("Upgrade failed: the device did not come back with its new firmware"));
    const int bound = DMainWidget::firmwareTimeoutsInUse().deviceReturnMs;
    QVERIFY2(failedAt - writtenAt >= bound - 200 && failedAt - writtenAt < bound + 15000,
             qPrintable(QStringLiteral("%1 %2").arg(writtenAt).arg(failedAt)));
    QCOMPARE(hidemu::flashState(deviceIn(m_chain70, true)).endMarkers, uint64_t(1));
}

void tst_firmwareUpgrade::strayBootloadersIgnored()
{
    // None armed: a bootloader that arrives is logged and left alone.
    const int before = logText().count(QStringLiteral("with no upgrade armed: ignored"));
    const int stray = hidemu::plugBootloader();
    QTRY_COMPARE(logText().count(QStringLiteral("with no upgrade armed: ignored")), before + 1);
    QCOMPARE(int(m_window->firmwareUpgradeState()), int(DMainWidget::firmwareState::Idle));

    // Armed: a bootloader in another socket is not the keyboard's (and the
    // wait for the keyboard's own ends long after it was seen).
    const auto arrival = arrivalWaitOf(10000);
    hidemu::setBootloaderFault(deviceIn(m_chain70, false), hidemu::BootloaderFault::NeverEnter);
    QString notice;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        press(row(dialog, "KBD70"));
        const int other = hidemu::plugBootloader();
        QTRY_VERIFY(logText().contains(QStringLiteral("outside the keyboard's USB socket")));
        QCOMPARE(int(m_window->firmwareUpgradeState()), int(DMainWidget::firmwareState::Armed));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->lastNoticeText().isEmpty(), 20000);
        notice = dialog->lastNoticeText();
        hidemu::unplug(other);
    }));
    QVERIFY(notice.contains(QStringLiteral("did not enter its bootloader")));
    hidemu::unplug(stray);
}

void tst_firmwareUpgrade::twoBootloadersInTheSocket()
{
    hidemu::ModelInfo lookAlike;
    lookAlike.name = "LookAlikeBootloader";
    lookAlike.kind = 2;
    lookAlike.vid = 0x0416;
    lookAlike.pid = 0x3F02;
    hidemu::addModel(lookAlike);
    hidemu::setBootloaderFault(deviceIn(m_chain70, false), hidemu::BootloaderFault::NeverEnter);
    QString notice;
    int a = -1, b = -1;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        press(row(dialog, "KBD70"));
        a = hidemu::plug("LookAlikeBootloader", m_chain70);
        b = hidemu::plug("LookAlikeBootloader", m_chain70);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->lastNoticeText().isEmpty(), 20000);
        notice = dialog->lastNoticeText();
    }));
    QVERIFY2(notice.contains(QStringLiteral("cannot be told apart")), qPrintable(notice));
    hidemu::unplug(a);
    hidemu::unplug(b);
}

void tst_firmwareUpgrade::imageSwappedUnderTheDialog()
{
    const int keyboard = deviceIn(m_chain70, false);
    QString refused;
    QString done;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        // Another model's image in KBD70's place: checked again at the press, refused, nothing sent.
        writeImage("KBD70", "M252", "NUC121,01,KB,ZLV,KBD61,9.99");
        press(row(dialog, "KBD70"));
        refused = dialog->lastNoticeText();
        // Whatever the row queued has reached the keyboard (a worker that
        // is not open yet has written nothing).
        QVERIFY(row(dialog, "KBD70")->getMainHidInterFace());
        row(dialog, "KBD70")->getMainHidInterFace()->waitCommandsWritten(30000);
        // The keyboard is still there (an 01 0B would have sent it into its
        // bootloader) and was never asked to go.
        QCOMPARE(deviceIn(m_chain70, false), keyboard);
        QCOMPARE(deviceIn(m_chain70, true), -1);
        QCOMPARE(hidemu::flashState(keyboard).enterRequests, uint64_t(0));
        QCOMPARE(int(m_window->firmwareUpgradeState()), int(DMainWidget::firmwareState::Idle));
        // A good image; once the job is made, another file (and a check) changes nothing sent.
        writeImage("KBD70", "M252", "M252,02,KB,ZLV,KBD70,1.06", 7);
        const QByteArray sent = m_image70;
        press(row(dialog, "KBD70"));
        writeImage("KBD70", "M252", "M252,02,KB,ZLV,KBD70,1.07", 9);
        QVERIFY(m_window->checkFirmwareUpgrade(1));   // the dialog is open: nothing else opens
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->lastNoticeText().isEmpty() && dialog->lastNoticeText() != refused, 20000);
        done = dialog->lastNoticeText();
        const hidemu::FlashState flash = hidemu::flashState(deviceIn(m_chain70, false));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(flash.bytes.data()), int(flash.bytes.size())), sent);
        QCOMPARE(flash.version, std::string("1.06"));
    }));
    QCOMPARE(refused, QStringLiteral("Upgrade failed: the firmware image is not for this device"));
    QCOMPARE(done, QStringLiteral("Upgrade successful"));
}

// The upgrade clears the keyboard's serial number, under which its profiles
// are filed, and the number is handed back when it returns. A keyboard that
// has not told its number yet is not sent away: it would come back under a
// new one, its profiles left behind.
void tst_firmwareUpgrade::serialNotToldYet()
{
    const int keyboard = deviceIn(m_chain70, false);
    const std::string serial = hidemu::serialNumber(keyboard);
    QVERIFY(!serial.empty());
    QVERIFY(hidemu::delayAnswer(keyboard, 0x15, -1));
    replugKeyboard(keyboard);
    if (QTest::currentTestFailed())
        return;
    QString refused;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        QVERIFY(row(dialog, "KBD70"));
        press(row(dialog, "KBD70"));
        refused = dialog->lastNoticeText();
        QVERIFY(row(dialog, "KBD70")->getMainHidInterFace());
        row(dialog, "KBD70")->getMainHidInterFace()->waitCommandsWritten(30000);
        QCOMPARE(hidemu::flashState(keyboard).enterRequests, uint64_t(0));
        QCOMPARE(deviceIn(m_chain70, true), -1);
        QCOMPARE(int(m_window->firmwareUpgradeState()), int(DMainWidget::firmwareState::Idle));
    }));
    QCOMPARE(refused, QStringLiteral("Upgrade failed: the device has not told its serial number yet"));
    QCOMPARE(hidemu::serialNumber(keyboard), serial);
    // Answering again, it is the keyboard it was.
    QVERIFY(hidemu::delayAnswer(keyboard, 0x15, 0));
    replugKeyboard(keyboard);
    QTRY_VERIFY_WITH_TIMEOUT(keyboardsReady(), 10000);
    QStringList serials;
    for (DDeviceKeyboardLink *link : m_window->devicePage()->devices()->getDeviceLinkMap())
        serials.append(link->getHidSN());
    QVERIFY2(serials.contains(QString::fromStdString(serial)), qPrintable(serials.join(QLatin1Char(' '))));
}

void tst_firmwareUpgrade::enterReportNotQueued()
{
    const int keyboard = deviceIn(m_chain61, false);
    QString notice;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        UpdateFirmwareInfoItem *kbd61 = row(dialog, "KBD61");
        kbd61->getMainHidInterFace()->hidClose();
        press(kbd61);
        notice = dialog->lastNoticeText();
        QVERIFY(dialog->isCloseAllowed());
    }));
    QVERIFY2(notice.contains(QStringLiteral("could not be sent into its bootloader")), qPrintable(notice));
    QCOMPARE(hidemu::flashState(keyboard).enterRequests, uint64_t(0));
    QVERIFY(!m_window->devicePage()->devices()->isFirmwareUpgrading());
    // Its link gets a fresh start.
    hidemu::unplug(keyboard);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->devices()->getDeviceLinkMap().size(), 1, 10000);
}

void tst_firmwareUpgrade::closingAndEscape()
{
    // Idle: Escape runs the close path; the dialog opens again.
    QVERIFY(withDialog([](DUpdateFirmwareDia *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }));
    QVERIFY(!m_window->updateFirmwareDialog());
    QVERIFY(withDialog([](DUpdateFirmwareDia *dialog) { dialog->close(); }));
    QVERIFY(!m_window->updateFirmwareDialog());

    // Running: neither Escape nor the window's close ends it.
    const auto arrival = arrivalWaitOf(2500);
    hidemu::setBootloaderFault(deviceIn(m_chain70, false), hidemu::BootloaderFault::NeverEnter);
    bool stayed = false;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        press(row(dialog, "KBD70"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        stayed = dialog->isVisible() && m_window->updateFirmwareDialog() == dialog;
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isCloseAllowed(), 20000);
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    QVERIFY(stayed);
    QVERIFY(!m_window->updateFirmwareDialog());
    QVERIFY(withDialog([](DUpdateFirmwareDia *) {}));
}

void tst_firmwareUpgrade::quitAsksAndJoinsTheWriter()
{
    DMainWidget::firmwareTimeouts bounds = DMainWidget::firmwareTimeoutsInUse();
    const DMainWidget::firmwareTimeouts saved = bounds;
    bounds.firstReplyWaitMs = 2000;
    DMainWidget::setFirmwareTimeouts(bounds);
    hidemu::setBootloaderFault(deviceIn(m_chain70, false), hidemu::BootloaderFault::NoReply, 0);
    int exitsWhenKept = -1;
    qint64 quitTook = -1;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        press(row(dialog, "KBD70"));
        QTRY_COMPARE_WITH_TIMEOUT(int(m_window->firmwareUpgradeState()), int(DMainWidget::firmwareState::Writing), 10000);
        const int exits = s_exits;
        questionSeam::setAnswer(QLatin1String(kQuitQuestion), QStringLiteral("No"));
        m_window->trayActions().at(3)->trigger();
        exitsWhenKept = s_exits - exits;
        QCOMPARE(int(m_window->firmwareUpgradeState()), int(DMainWidget::firmwareState::Writing));
        questionSeam::setAnswer(QLatin1String(kQuitQuestion), QStringLiteral("Yes"));
        QElapsedTimer clock;
        clock.start();
        m_window->trayActions().at(3)->trigger();
        quitTook = clock.elapsed();
        QCOMPARE(s_exits - exits, 1);
        QCOMPARE(int(m_window->firmwareUpgradeState()), int(DMainWidget::firmwareState::Idle));
        QCOMPARE(dialog->lastNoticeText(), QStringLiteral("Upgrade failed: the program quits"));
    }));
    DMainWidget::setFirmwareTimeouts(saved);
    QCOMPARE(exitsWhenKept, 0);
    // The writer was joined: at most its wait for block 0's reply.
    QVERIFY2(quitTook < bounds.firstReplyWaitMs + 15000, qPrintable(QString::number(quitTook)));
    m_window->show();
}

// The device page's hand-back when the upgraded device's USB socket could
// not be read: only a device at the very same path with the same ids gets
// the serial number back.
void tst_firmwareUpgrade::handBackWithoutPortChain()
{
    DDevicePage *page = m_window->devicePage();
    const int keyboard = deviceIn(m_chain61, false);
    QString path;
    const QMap<QString, DDeviceKeyboardLink *> links = page->devices()->getDeviceLinkMap();
    for (auto it = links.begin(); it != links.end(); ++it)
        if (it.value()->getHidSN() == QString::fromStdString(hidemu::serialNumber(keyboard)))
            path = it.key();
    QVERIFY(!path.isEmpty());
    hidemu::unplug(keyboard);
    QTRY_COMPARE_WITH_TIMEOUT(page->devices()->getDeviceLinkMap().size(), 1, 10000);
    // The device is gone: where it sat cannot be read any more.
    const QString kept = QStringLiteral("ZLVKEPT00000000000000000000000AA");
    page->devices()->setFirmwareUpgradeInfo(true, path, kept);
    QVERIFY(logText().contains(QStringLiteral("at USB port (unknown)")));
    const int back = hidemu::plug("KBD61", m_chain61);
    hidemu::setSerialNumber(back, std::string());
    QTRY_VERIFY_WITH_TIMEOUT(page->devices()->getDeviceLinkMap().contains(path), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(hidemu::serialNumber(back), kept.toStdString(), 10000);
    QVERIFY(!page->devices()->isFirmwareUpgrading());
}

void tst_firmwareUpgrade::everyEndingStaysOnTheRow_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("retry");   // the row offers to try again at once
    QTest::newRow("refused block") << int(hidemu::BootloaderFault::RefuseBlock) << 5
                                   << "Upgrade failed: the bootloader refused block 6 of 1366 (tried 5 times)" << true;
    QTest::newRow("stops answering") << int(hidemu::BootloaderFault::NoReply) << 587
                                     << "Upgrade failed: the bootloader stopped answering at block 588 of 1366 (tried 5 times)"
                                     << true;
    QTest::newRow("device gone") << int(hidemu::BootloaderFault::Vanish) << 300
                                 << "Upgrade failed: the device was disconnected during the upgrade" << false;
    QTest::newRow("bootloader never came") << int(hidemu::BootloaderFault::NeverEnter) << 0
                                           << "Upgrade failed: the device did not enter its bootloader" << true;
    QTest::newRow("never back") << int(hidemu::BootloaderFault::NoReturn) << 0
                                << "Upgrade failed: the device did not come back with its new firmware" << true;
}

// However an upgrade ends, its row says so after the toast has gone, until
// the user acts: the reason in words and, where it can help, Retry.
void tst_firmwareUpgrade::everyEndingStaysOnTheRow()
{
    QFETCH(int, fault);
    QFETCH(int, block);
    QFETCH(QString, told);
    QFETCH(bool, retry);
    hidemu::setBootloaderFault(deviceIn(m_chain70, false), hidemu::BootloaderFault(fault), block, 1);
    QString shown;
    QString button;
    bool enabled = false;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        UpdateFirmwareInfoItem *kbd70 = row(dialog, "KBD70");
        press(kbd70);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->lastNoticeText().isEmpty(), 30000);
        auto *toast = dialog->findChild<CbNotice *>();
        QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 10000);
        auto *outcome = kbd70->findChild<QLabel *>(QStringLiteral("label_Outcome"));
        QVERIFY(outcome && outcome->isVisible());
        shown = outcome->text();
        auto *upgrade = kbd70->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
        button = upgrade->text();
        QTRY_VERIFY_WITH_TIMEOUT(upgrade->isEnabled() == retry, 10000);
        enabled = upgrade->isEnabled();
    }));
    QCOMPARE(shown, told);
    QCOMPARE(button, QStringLiteral("Retry"));
    QCOMPARE(enabled, retry);
}

void tst_firmwareUpgrade::refusedImagesTold_data()
{
    QTest::addColumn<QString>("image");   // what is wrong with KBD70.hex
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("logged");
    QTest::newRow("another chip's image") << "another chip"
                                          << "No upgradeable devices found\nKBD70.hex is for another model"
                                          << "KBD70.hex refused for KBD70 at";
    QTest::newRow("checksum") << "checksum"
                              << "No upgradeable devices found\nKBD70.hex: checksum wrong on line 10"
                              << "KBD70.hex refused: line 10: wrong checksum";
}

// A refused image says why, in the settings' notice and in the log as text.
void tst_firmwareUpgrade::refusedImagesTold()
{
    QFETCH(QString, image);
    QFETCH(QString, told);
    QFETCH(QString, logged);
    writeImage("KBD61", "NUC121", "NUC121,01,KB,ZLV,KBD61,1.02");   // not newer: no refusal
    if (image == QLatin1String("another chip")) {
        // A 32 KiB chip's image: the 64 KiB chip's information block holds
        // whatever bytes lie there.
        const QByteArray bytes = firmwareImageMaker::image(*firmwareImage::layoutOfChip("NUC121"), "NUC121,01,KB,ZLV,KBD70,1.06");
        QByteArray wide = bytes + QByteArray(0x10000 - bytes.size(), '\0');
        for (int i = 0; i < 50; ++i)
            wide[0xFE1C + i] = char(0x80 + i);
        QVERIFY(!firmwareImageMaker::writeHex(m_images.path(), QStringLiteral("KBD70"), wide).isEmpty());
    } else {
        QFile hex(m_images.filePath(QStringLiteral("KBD70.hex")));
        QVERIFY(hex.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = hex.readAll().split('\n');
        hex.close();
        QByteArray &tenth = lines[9];
        tenth[tenth.size() - 2] = tenth.at(tenth.size() - 2) == '0' ? '1' : '0';
        QVERIFY(hex.open(QIODevice::WriteOnly | QIODevice::Truncate));
        hex.write(lines.join('\n'));
        hex.close();
    }
    auto *settings = new DSettingsDia(m_window);
    QObject::connect(settings, &DSettingsDia::sigFirmwareUpgradeCheck, m_window, &DMainWidget::onFirmwareUpgradeCheck);
    settings->show();
    auto *check = settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"));
    check->click();
    QCOMPARE(settings->lastNoticeText(), told);
    // The reasons stay under the button after the toast has gone, until the
    // next check.
    auto *toast = settings->findChild<CbNotice *>();
    QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 10000);
    auto *reasons = settings->findChild<QLabel *>(QStringLiteral("label_UpgradeCheckResult"));
    QVERIFY(reasons && reasons->isVisible());
    QCOMPARE(reasons->text(), told);
    writeImage("KBD70", "M252", "M252,02,KB,ZLV,KBD70,1.05");   // not newer: nothing refused
    check->click();
    QCOMPARE(settings->lastNoticeText(), QStringLiteral("No upgradeable devices found"));
    QVERIFY(!reasons->isVisible());
    delete settings;
    const QString log = logText();
    QVERIFY2(log.contains(logged), qPrintable(log.right(2000)));
    // Every line of the log is text.
    for (const QChar c : log)
        QVERIFY2(c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c.isPrint(),
                 qPrintable(QStringLiteral("U+%1 in the log").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
}

void tst_firmwareUpgrade::waitsShownOnTheRow_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("waiting");
    QTest::addColumn<QString>("percent");
    QTest::newRow("for the bootloader") << int(hidemu::BootloaderFault::NeverEnter) << "Waiting for the bootloader..." << "0%";
    QTest::newRow("for the keyboard") << int(hidemu::BootloaderFault::NoReturn) << "Waiting for the keyboard to return..."
                                      << "100%";
}

// While an upgrade waits (for the bootloader to come, for the keyboard to
// return) its row says what for, and its button cannot be pressed until the
// wait has ended.
void tst_firmwareUpgrade::waitsShownOnTheRow()
{
    QFETCH(int, fault);
    QFETCH(QString, waiting);
    QFETCH(QString, percent);
    const auto arrival = arrivalWaitOf(2500);
    hidemu::setBootloaderFault(deviceIn(m_chain70, false), hidemu::BootloaderFault(fault), 0, 1);
    QStringList seen;
    QStringList unmet;
    QVERIFY(withDialog([&](DUpdateFirmwareDia *dialog) {
        UpdateFirmwareInfoItem *kbd70 = row(dialog, "KBD70");
        auto *outcome = kbd70->findChild<QLabel *>(QStringLiteral("label_Outcome"));
        auto *upgrade = kbd70->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
        press(kbd70);
        // Until the wait is seen or the upgrade has ended; either way the
        // dialog is left free to close.
        const int state = int(fault == int(hidemu::BootloaderFault::NeverEnter) ? DMainWidget::firmwareState::Armed
                                                                                 : DMainWidget::firmwareState::Verifying);
        if (!QTest::qWaitFor(
                [&] { return int(m_window->firmwareUpgradeState()) == state || !dialog->lastNoticeText().isEmpty(); },
                20000))
            unmet << QStringLiteral("the wait or the upgrade's end");
        seen << (outcome->isVisible() ? outcome->text() : QString())
             << kbd70->findChild<QLabel *>(QStringLiteral("label_ProgressNum"))->text()
             << (upgrade->isEnabled() ? QStringLiteral("pressable") : QStringLiteral("disabled"));
        if (!QTest::qWaitFor([&] { return !dialog->lastNoticeText().isEmpty(); }, 30000))
            unmet << QStringLiteral("the upgrade's notice");
        // The wait ended: the reason in its place, and the row may try again.
        if (!QTest::qWaitFor([&] { return upgrade->isEnabled(); }, 10000))
            unmet << QStringLiteral("the row pressable again");
        seen << outcome->text() << (upgrade->isEnabled() ? QStringLiteral("pressable") : QStringLiteral("disabled"));
    }));
    QVERIFY2(unmet.isEmpty(), qPrintable(QStringLiteral("never came: ") + unmet.join(QStringLiteral(", "))));
    QCOMPARE(seen.mid(0, 3), (QStringList{waiting, percent, QStringLiteral("disabled")}));
    QVERIFY2(seen.value(3).startsWith(QStringLiteral("Upgrade failed: ")), qPrintable(seen.join(QLatin1Char('|'))));
    QCOMPARE(seen.value(4), QStringLiteral("pressable"));
}

// The settings' firmware information is read when it is opened: after an
// upgrade in the same settings it shows the version the keyboard runs now.
void tst_firmwareUpgrade::firmwareInfoReadWhenShown()
{
    QStringList shown;
    QString notice;
    const bool opened = settingsDialogRun([&](DSettingsDia *settings) {
        QTimer::singleShot(0, m_window, [&] {
            DUpdateFirmwareDia *dialog = m_window->updateFirmwareDialog();
            if (!dialog)
                return;
            press(row(dialog, "KBD61"));
            // A notice that never comes, or a dialog that never lets itself
            // close, shows in the notice compared below.
            if (QTest::qWaitFor([&] { return !dialog->lastNoticeText().isEmpty(); }, 20000))
                notice = dialog->lastNoticeText();
            if (!QTest::qWaitFor([&] { return dialog->isCloseAllowed(); }, 10000))
                notice += QStringLiteral(" (the dialog could not be closed)");
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        });
        settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(keyboardsReady(), 10000);
        QTimer::singleShot(0, settings, [&] {
            auto *info = settings->findChild<DFirwareInfoShow *>();
            if (!info)
                return;
            for (QLabel *label : info->findChildren<QLabel *>(QStringLiteral("label_DataTimeInfo")))
                shown << label->text();
            info->reject();
        });
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        settings->eventFilter(settings->findChild<QFrame *>(QStringLiteral("frame_LogoSet")), &doubleClick);
    });
    QVERIFY(opened);
    QCOMPARE(notice, QStringLiteral("Upgrade successful"));
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral("Firmware version: 1.03"), QStringLiteral("Firmware version: 1.05")}));
}

bool tst_firmwareUpgrade::settingsDialogRun(const std::function<void(DSettingsDia *)> &act)
{
    bool ran = false;
    QTimer::singleShot(0, m_window, [&] {
        auto *settings = qobject_cast<DSettingsDia *>(QApplication::activeModalWidget());
        if (!settings)
            return;
        ran = true;
        act(settings);
        settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    });
    m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
    return ran;
}

QTEST_MAIN(tst_firmwareUpgrade)
#include "emu_tst_firmwareUpgrade.moc"
