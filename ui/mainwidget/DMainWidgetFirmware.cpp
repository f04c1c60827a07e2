// The main window's side of a firmware upgrade: the check that finds the
// devices whose image is newer, the upgrade dialog, and the upgrade itself as
// one job that goes through four states:
//
//   idle --Upgrade--> armed --its bootloader arrived--> writing
//        --image and end marker written--> verifying --device back--> idle
//
// The job is made when the user presses Upgrade, from the image checked
// against the device once more, and never changes. Its bootloader is told
// from others by the USB socket the keyboard sat in. Each state has a bound
// (no bootloader, no reply, no device back), and every end reaches the
// dialog.

#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/dialogPlacement.h"
#include "ui/mainwidget/keyboardReach.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/settings/DSettingsDia.h"
#include "ui/settings/DUpdateFirmwareDia.h"
#include "device/MainHidInterFace.h"
#include "platform/bootloaderPort.h"
#include "device/firmwareImage.h"
#include "device/firmwareImageFiles.h"
#include "ui/settings/firmwareOutcomeText.h"
#include "device/firmwareWriter.h"
#include "platform/hidPathLayer.h"
#include "device/hidReportData.h"
#include "ui/mainwidget/questionSeam.h"
#include "platform/usbPortLocation.h"
#include "core/xmlInterface.h"

#include <QDebug>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

namespace {

// Used only for checks that are not manual (manual == 0): the upgrade dialog then opens 1300 ms
// after the check instead of at once.
constexpr int kFirmwareDialogDelayMs = 1300;
// One copy for the whole program, read each time a state starts its timer and each time a writer
// is made. A change therefore reaches only timers started and writers made after it, not one
// already running.
DMainWidget::firmwareTimeouts g_firmwareTimeouts;

// Both the check and the job compare the image against the same six fields of a record, so a
// device that passed the check and still reports the same values passes again when the job is
// made.
firmwareImage::deviceIdentity identityOf(const hidDeviceInfoData &r)
{
    firmwareImage::deviceIdentity id;
    id.chip = r.chipName();
    id.protocol = r.protocolNum();
    id.deviceClass = r.deviceClass();
    id.vendor = r.vendorCode();
    id.model = r.modelName;
    id.firmwareVersion = r.firmwareVersion;
    return id;
}

} // namespace

void DMainWidget::setFirmwareTimeouts(const firmwareTimeouts &timeouts)
{
    g_firmwareTimeouts = timeouts;
}

DMainWidget::firmwareTimeouts DMainWidget::firmwareTimeoutsInUse()
{
    return g_firmwareTimeouts;
}

// Null while no dialog is open: the close clears the pointer, and the QPointer also turns null
// once the dialog is destroyed.
DUpdateFirmwareDia *DMainWidget::updateFirmwareDialog() const
{
    return m_updateFirmwareDia.data();
}

// ---- the check -----------------------------------------------------------------

bool DMainWidget::isFirmwareUpgradeable(hidDeviceInfoData record)
{
    // Cleared before any early return, so a refused record never leaves the version or size of the
    // record checked before it; the caller reads m_newVersion only after a true result.
    m_newVersion.clear();
    m_imageSize = 0;
    const QString model = QString::fromLatin1(record.modelName);
    const QString path = firmwareImageFiles::imagePath(model);
    // No image file for this model is not a refusal: nothing is added to m_firmwareRefusals, so a
    // check can end with no upgradeable device and no refusal to tell.
    if (path.isEmpty())
        return false;
    const firmwareImage::chipLayout *layout = firmwareImage::layoutOfChip(record.chipName());
    if (!layout) {
        qCInfo(lcFirmware) << "chip" << record.chipName() << "of" << model << "has no image layout";
        return false;
    }
    // Set from the layout before the image is loaded, so it keeps this chip's size even when the
    // load below fails.
    m_imageSize = layout->imageSize;
    const QString fileName = QFileInfo(path).fileName();
    const firmwareImageFiles::loadedImage loaded = firmwareImageFiles::load(path, *layout);
    // The full reason goes to the log; the person who asked gets the file name and the text
    // firmwareOutcomeText makes of that reason.
    if (!loaded.ok) {
        DDataManager::getInstance()->writeLog(
            lcFirmware(), QStringLiteral("Firmware image %1 refused: %2").arg(path, loaded.reason));
        m_firmwareRefusals.append(tr("%1: %2").arg(fileName, firmwareOutcomeText::imageRefusal(loaded.reason)));
        return false;
    }
    const auto *image = reinterpret_cast<const uint8_t *>(loaded.image.constData());
    const firmwareImage::imageCheck check = firmwareImage::checkImageForDevice(image, *layout, identityOf(record));
    if (!check.upgradeable) {
        // The image's information block may hold any bytes (an image for
        // another chip): they are told as text.
        const QString info =
            firmwareOutcomeText::printable(QByteArray::fromStdString(firmwareImage::informationText(image, *layout)));
        const QString device = firmwareOutcomeText::printable(QByteArray(record.modelName) + " at " + QByteArray(record.hidPath));
        // Three outcomes: an image that is simply not newer is only logged, so a device already up
        // to date is not told as refused; an image with an empty information block and one for
        // other hardware each add a line to the refusals. The first case is recognised by the
        // words "not newer" in check.reason, so it follows that text.
        if (check.newVersion.empty() && check.reason.find("not newer") != std::string::npos) {
            qCInfo(lcFirmware).noquote() << "Firmware image" << path << "is not newer than the firmware of" << device;
        } else if (info.isEmpty()) {
            DDataManager::getInstance()->writeLog(
                lcFirmware(),
                QStringLiteral("Firmware image %1 refused for %2: it holds no firmware information").arg(path, device));
            m_firmwareRefusals.append(tr("%1 holds no firmware information").arg(fileName));
        } else {
            DDataManager::getInstance()->writeLog(
                lcFirmware(),
                QStringLiteral("Firmware image %1 refused for %2: it is for \"%3\"").arg(path, device, info));
            m_firmwareRefusals.append(tr("%1 is for another model").arg(fileName));
        }
        return false;
    }
    // Success is the only path that sets the version; checkFirmwareUpgrade copies it into the
    // record it keeps.
    m_newVersion = QString::fromStdString(check.newVersion);
    return true;
}

// With no upgradeable device the result is false only for manual == 1, the value
// onFirmwareUpgradeCheck passes, so that caller goes on to say why. Any other value gives true. A
// nonzero manual value opens the dialog inside this call, and because the dialog runs exec, the
// call returns only after the dialog has ended.
bool DMainWidget::checkFirmwareUpgrade(int manual)
{
    // Both lists start empty, so the refusals shown afterwards come from this check alone.
    m_upgradeList.clear();
    m_firmwareRefusals.clear();
    const QList<hidDeviceInfoData> identities = m_enumerator->getHidFirmwareInfoList();
    for (const hidDeviceInfoData &record : identities) {
        m_newVersion.clear();
        if (!isFirmwareUpgradeable(record))
            continue;
        hidDeviceInfoData copy = record;
        // qstrncpy copies at most sizeof - 1 bytes and always terminates, so a version longer than
        // the record's buffer is cut to fit. The copy keeps the enumerator's own list unchanged.
        qstrncpy(copy.newVersion, m_newVersion.toLatin1().constData(), sizeof copy.newVersion);
        m_upgradeList.append(copy);
    }
    if (m_upgradeList.isEmpty())
        return manual != 1;
    // Read by onUpdateFirmwareWindowOpen to decide whether its own dark layer is shown.
    m_isManualCheck = manual;
    if (manual != 0)
        onUpdateFirmwareWindowOpen();
    else
        QTimer::singleShot(kFirmwareDialogDelayMs, this, &DMainWidget::onUpdateFirmwareWindowOpen);
    return true;
}

// Reached from the settings dialog's check. A true result means the upgrade dialog has already
// been shown and closed, so nothing more is said.
void DMainWidget::onFirmwareUpgradeCheck()
{
    qCDebug(lcFirmware) << "Firmware Upgrade Check";
    if (checkFirmwareUpgrade(1))
        return;
    // With no DSettingsDia as sender (a direct call, for example), there is no one to tell why
    // nothing was found, so the method simply returns.
    auto *dialog = qobject_cast<DSettingsDia *>(sender());
    if (!dialog)
        return;
    // Refusals are told first. Only when there are none does it matter whether any image file
    // exists at all.
    if (!m_firmwareRefusals.isEmpty())
        dialog->showFirmwareImagesRefused(m_firmwareRefusals);
    else if (firmwareImageFiles::anyImage())
        dialog->showNoUpgradeableDevice();
    else
        dialog->showNoFirmwareImages();
}

// ---- the dialog --------------------------------------------------------------------

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    // Only one dialog at a time. A delayed open from an automatic check that lands while a dialog
    // is already shown is dropped here.
    if (m_updateFirmwareDia)
        return;
    // Counts openings only for the debug line below.
    ++m_testNum;
    qCDebug(lcFirmware) << "(Upgrade Firmware)m_testNum:" << m_testNum;
    // Any layer left from an earlier dialog is deleted (deleting null does nothing) and a new one
    // is made at the window's size as it is now; it is not resized afterwards.
    delete m_firmwareOverlay;
    m_firmwareOverlay = new QWidget(this, Qt::FramelessWindowHint);
    m_firmwareOverlay->resize(size());
    m_firmwareOverlay->setObjectName(QStringLiteral("widget"));
    m_firmwareOverlay->setAttribute(Qt::WA_StyledBackground);
    m_firmwareOverlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    // A manual check comes from the settings, whose own layer is shown already.
    if (m_isManualCheck == 0)
        m_firmwareOverlay->show();

    const focusReturn back(this);
    auto *dialog = new DUpdateFirmwareDia(this);
    m_updateFirmwareDia = dialog;
    // Rows come from the last check's list, joined with the device page's current links.
    dialog->setDeviceList(m_upgradeList, m_devicePage->devices()->getDeviceLinkMap());
    connect(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this, &DMainWidget::onUpdateFirmwareWindowClose);
    connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DMainWidget::onStartHidUpgrade);
    connect(dialog, &DUpdateFirmwareDia::sigEnterBootloaderNotQueued, this, &DMainWidget::onEnterBootloaderNotQueued);
    // A job that failed after its keyboard left is offered again only while exactly one matching
    // bootloader is present, which is what a non-empty matched path means.
    if (m_failedJob)
        dialog->setRetryAvailable(m_failedJob->hidPath, !matchedBootloaderPath(*m_failedJob, nullptr).isEmpty());
    dialogPlacement::centreOver(dialog, this);
    dialog->setWindowModality(Qt::WindowModal);
    // exec runs a nested event loop, and the upgrade's slots, writer reports and timeouts all run
    // inside it. The guard turns null if the dialog is destroyed meanwhile, and the second test
    // skips a dialog that sigUpdateFirmwareWindowClose has already closed, so no dialog is closed
    // twice.
    const QPointer<DUpdateFirmwareDia> guard = dialog;
    dialog->exec();
    // However the dialog ended, it is disposed of, so that it opens again.
    if (guard && m_updateFirmwareDia == guard)
        onUpdateFirmwareWindowClose();
}

// The layer is only hidden; the next open deletes it. The dialog is deleted later because this can
// run from the dialog's own signal.
void DMainWidget::onUpdateFirmwareWindowClose()
{
    if (m_firmwareOverlay)
        m_firmwareOverlay->hide();
    if (m_updateFirmwareDia)
        m_updateFirmwareDia->deleteLater();
    m_updateFirmwareDia = nullptr;
}

// ---- the job ---------------------------------------------------------------------------

std::shared_ptr<const firmwareUpgradeJob> DMainWidget::makeFirmwareJob(const QString &hidPath, const QString &model,
                                                                        QString *why)
{
    // The path must be one of the rows of the last check. The loop does not stop at a match, which
    // does not change the result.
    bool listed = false;
    for (const hidDeviceInfoData &r : qAsConst(m_upgradeList))
        listed = listed || QString::fromLatin1(r.hidPath) == hidPath;
    if (!listed) {
        *why = tr("the device is not in the list of upgradeable devices");
        return nullptr;
    }
    // The device as it answers now, checked against the image once more.
    hidDeviceInfoData now;
    bool present = false;
    // Read from the enumerator again. If a path appears twice, the last record with it wins. The
    // model must still equal the name the dialog sent.
    for (const hidDeviceInfoData &r : m_enumerator->getHidFirmwareInfoList()) {
        if (QString::fromLatin1(r.hidPath) == hidPath) {
            now = r;
            present = true;
        }
    }
    if (!present || QString::fromLatin1(now.modelName) != model) {
        *why = tr("the device is no longer connected");
        return nullptr;
    }
    // The upgrade clears the serial number in the device, and the device's
    // profiles are filed under it: the number is read from the device's link
    // now (the dialog's row may have been made before the device told it),
    // and a device that has not told it yet is not sent away, or it would
    // come back under a new number, its profiles left behind.
    const DDeviceKeyboardLink *link = m_devicePage->devices()->getDeviceLinkMap().value(hidPath);
    // A path with no link yields an empty serial and is refused by the same test.
    const QString serial = link ? link->getHidSN() : QString();
    if (serial.isEmpty()) {
        *why = tr("the device has not told its serial number yet");
        return nullptr;
    }
    // The layout comes from the chip the device reports now, not the one recorded at the check.
    const firmwareImage::chipLayout *layout = firmwareImage::layoutOfChip(now.chipName());
    const QString imagePath = firmwareImageFiles::imagePath(model);
    if (!layout || imagePath.isEmpty()) {
        *why = tr("there is no firmware image for this device");
        return nullptr;
    }
    // Loaded again, so the job's bytes are those of the file at this moment, not at the check.
    const firmwareImageFiles::loadedImage loaded = firmwareImageFiles::load(imagePath, *layout);
    if (!loaded.ok) {
        DDataManager::getInstance()->writeLog(
            lcFirmware(), QStringLiteral("Firmware image %1 refused: %2").arg(imagePath, loaded.reason));
        *why = tr("the firmware image is damaged");
        return nullptr;
    }
    const firmwareImage::imageCheck check = firmwareImage::checkImageForDevice(
        reinterpret_cast<const uint8_t *>(loaded.image.constData()), *layout, identityOf(now));
    if (!check.upgradeable) {
        DDataManager::getInstance()->writeLog(
            lcFirmware(), QStringLiteral("Firmware image %1 refused for %2: %3")
                              .arg(imagePath, hidPath, QString::fromStdString(check.reason)));
        *why = tr("the firmware image is not for this device");
        return nullptr;
    }

    // Held afterwards only as shared_ptr<const>, so the writer and a later retry both see exactly
    // these values.
    auto job = std::make_shared<firmwareUpgradeJob>();
    job->model = model;
    job->imagePath = imagePath;
    job->imageSize = layout->imageSize;
    job->image = loaded.image;
    job->newVersion = QString::fromStdString(check.newVersion);
    job->hidPath = hidPath;
    job->serialNumber = serial;
    // An empty port chain (socket unknown) makes matchedBootloaderPath accept any bootloader and
    // makes checkUpgradedDeviceBack look for the device by its old path.
    const usbPortLocation where = usbPortLocator::locate(hidPathLayer::nodeFromPath(hidPath));
    job->portChain = where.portChain;
    job->interfaceNumber = where.interfaceNumber;
    job->vid = where.vid;
    job->pid = where.pid;
    // When the device page lists this path with a nonzero vid, its vid and pid replace those of
    // the USB location. They are later compared against the returning device's location.
    for (const hidStructInfo &info : m_devicePage->devices()->getHidStructInfoList()) {
        if (QString::fromLocal8Bit(info.hidPath) == hidPath && info.vid != 0) {
            job->vid = static_cast<unsigned short>(info.vid);
            job->pid = static_cast<unsigned short>(info.pid);
        }
    }
    return job;
}

QString DMainWidget::matchedBootloaderPath(const firmwareUpgradeJob &job, QString *why) const
{
    // Example: bootloaders present in sockets A and B with the job's socket B gives one match, B's
    // path. With no socket known, both match, which gives an empty result and a reason.
    QStringList matches;
    const QList<BootloaderPort::candidate> present = BootloaderPort::findAll();
    for (const BootloaderPort::candidate &c : present) {
        if (job.portChain.isEmpty() || c.location.portChain == job.portChain)
            matches.append(c.path);
    }
    if (matches.size() == 1)
        return matches.first();
    // With no match at all, why is left as it was, so an empty reason means "none present" rather
    // than "ambiguous".
    if (matches.size() > 1 && why)
        *why = job.portChain.isEmpty()
                   ? tr("several bootloaders are present and the keyboard's USB socket is unknown")
                   : tr("two bootloaders in the keyboard's USB socket cannot be told apart");
    return QString();
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName)
{
    qCDebug(lcFirmware) << "strHidPath:" << strHidPath << "strSN:" << strSN
             << "strHidName:" << strHidName;
    DUpdateFirmwareDia *dialog = m_updateFirmwareDia;
    if (!dialog)
        return;
    // Only one job at a time. A second Upgrade is refused while any state other than Idle holds.
    if (m_firmwareState != firmwareState::Idle) {
        dialog->answerStart(DUpdateFirmwareDia::StartRefused, tr("another upgrade is under way"));
        return;
    }
    // The device's files are on disk before it goes away for the upgrade.
    m_xml->flushWrites();
    // The same device again after a failure: its bootloader, when it is there.
    if (m_failedJob && m_failedJob->hidPath == strHidPath) {
        QString why;
        const QString bootloader = matchedBootloaderPath(*m_failedJob, &why);
        if (bootloader.isEmpty()) {
            dialog->answerStart(DUpdateFirmwareDia::StartRefused,
                                why.isEmpty() ? tr("the device's bootloader is gone; plug the device in again") : why);
            return;
        }
        m_firmwareJob = m_failedJob;
        m_failedJob.reset();
        m_firmwareHandBackDone = false;
        // The serial number still waits for the device, unless that wait ended.
        if (!m_devicePage->devices()->isFirmwareUpgrading())
            m_devicePage->devices()->setFirmwareUpgradeInfo(true, m_firmwareJob->hidPath, m_firmwareJob->serialNumber);
        DDataManager::getInstance()->writeLog(
            lcFirmware(),
            QStringLiteral("Firmware upgrade of %1 tried again at its bootloader %2").arg(strHidPath, bootloader));
        dialog->answerStart(DUpdateFirmwareDia::StartAtBootloader);
        writeFirmwareImage(bootloader);
        return;
    }
    QString why;
    std::shared_ptr<const firmwareUpgradeJob> job = makeFirmwareJob(strHidPath, strHidName, &why);
    if (!job) {
        DDataManager::getInstance()->writeLog(
            lcFirmware(), QStringLiteral("Firmware upgrade of %1 not started: %2").arg(strHidPath, why));
        dialog->answerStart(DUpdateFirmwareDia::StartRefused, why);
        return;
    }
    // A new job drops any failed one, so a retry of the earlier device is no longer offered.
    m_failedJob.reset();
    m_firmwareJob = job;
    m_hexFileName = strHidName + QStringLiteral(".hex");
    m_imageSize = job->imageSize;
    // The device page keeps the path and serial so it can hand the serial back to the device when
    // it returns with its new firmware.
    m_devicePage->devices()->setFirmwareUpgradeInfo(true, strHidPath, job->serialNumber);
    m_firmwareHandBackDone = false;
    m_firmwareState = firmwareState::Armed;
    // The bound of Armed. When it ends, onFirmwareTimeout fails the job as never having left,
    // which keeps no failed job.
    m_firmwareTimer->start(g_firmwareTimeouts.bootloaderArrivalMs);
    DDataManager::getInstance()->writeLog(
        lcFirmware(), QStringLiteral("Firmware upgrade of %1 (%2 to %3) armed; its USB socket %4")
                          .arg(strHidPath, strHidName, job->newVersion,
                               job->portChain.isEmpty() ? QStringLiteral("unknown") : job->portChain));
    dialog->answerStart(DUpdateFirmwareDia::StartSendEnterReport);
    dialog->notifyUpgradeWait(UpdateFirmwareInfoItem::waitFor::Bootloader);
}

// Only the armed job's own device counts. The keyboard has not left, so the failure clears the
// device page's wait and keeps no job for a retry.
void DMainWidget::onEnterBootloaderNotQueued(QString strHidPath)
{
    if (m_firmwareState == firmwareState::Armed && m_firmwareJob && m_firmwareJob->hidPath == strHidPath)
        failFirmwareUpgrade(tr("the device could not be sent into its bootloader"), true);
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    // Arrivals outside Armed are logged and dropped. In Idle, a failed job's row is updated,
    // because a bootloader arriving may make its retry possible.
    if (m_firmwareState != firmwareState::Armed || !m_firmwareJob) {
        DDataManager::getInstance()->writeLog(
            lcFirmware(),
            m_firmwareState == firmwareState::Idle
                ? QStringLiteral("Bootloader interface arrived with no upgrade armed: ignored")
                : QStringLiteral("Bootloader interface arrived while an upgrade is past waiting for one: ignored"));
        if (m_firmwareState == firmwareState::Idle && m_failedJob && m_updateFirmwareDia)
            m_updateFirmwareDia->setRetryAvailable(m_failedJob->hidPath,
                                                   !matchedBootloaderPath(*m_failedJob, nullptr).isEmpty());
        return;
    }
    QString why;
    const QString bootloader = matchedBootloaderPath(*m_firmwareJob, &why);
    // Empty with no reason means no bootloader in the keyboard's socket: the arrival belongs to
    // another device and the wait goes on under the same timer. With a reason, two match and the
    // job fails, and it is kept for a retry because the keyboard has already left.
    if (bootloader.isEmpty()) {
        if (!why.isEmpty()) {
            failFirmwareUpgrade(why, false);
            return;
        }
        DDataManager::getInstance()->writeLog(
            lcFirmware(), QStringLiteral("Bootloader interface arrived outside the keyboard's USB socket %1: ignored")
                              .arg(m_firmwareJob->portChain));
        return;
    }
    // The keyboard left: its leaving is scanned first (its link closed, its
    // path forgotten), so that its return is seen as a new device, identified
    // afresh and handed its serial number. Bounded by the wait for the
    // bootloader.
    if (m_updateFirmwareDia) {
        if (MainHidInterFace *hid = m_updateFirmwareDia->getUpgradeHidInterface()) {
            if (hid->isHidOpen())
                hid->hidClose();
        }
    }
    // Polled every 100 ms until the scan is idle and the keyboard's link is gone. The Armed timer
    // still runs, so once it fails the job the next poll finds Idle and stops.
    if (deviceScanBusy() || m_devicePage->devices()->getDeviceLinkMap().contains(m_firmwareJob->hidPath)) {
        QTimer::singleShot(100, this, &DMainWidget::ontheHidIntoFirmwareUpgrade);
        return;
    }
    qCDebug(lcFirmware) << "[ Hid into update firmware ]";
    DDataManager::getInstance()->writeLog(lcFirmware(),
                                          QStringLiteral("Firmware upgrade: bootloader %1").arg(bootloader));
    writeFirmwareImage(bootloader);
}

void DMainWidget::writeFirmwareImage(const QString &bootloaderPath)
{
    // From here the writer's own reply bounds apply; onFirmwareTimeout does nothing in Writing.
    m_firmwareTimer->stop();
    m_firmwareState = firmwareState::Writing;
    if (m_updateFirmwareDia)
        m_updateFirmwareDia->notifyUpgradeWait(UpdateFirmwareInfoItem::waitFor::None);
    firmwareWriter::timing timing;
    timing.replyWaitMs = g_firmwareTimeouts.replyWaitMs;
    timing.firstReplyWaitMs = g_firmwareTimeouts.firstReplyWaitMs;
    // Replaces any earlier writer. The writer gets the shared job, not copies of its fields.
    m_firmwareWriter.reset(new firmwareWriter(m_firmwareJob, bootloaderPath, timing));
    // The writer's thread reports through the event queue only.
    connect(m_firmwareWriter.get(), &firmwareWriter::sigProgress, this, &DMainWidget::onFirmwareWriterProgress,
            Qt::QueuedConnection);
    connect(m_firmwareWriter.get(), &firmwareWriter::sigFinished, this, &DMainWidget::onFirmwareWriterFinished,
            Qt::QueuedConnection);
    m_firmwareWriter->start();
}

void DMainWidget::retryFirmwareUpgrade()
{
    // The user's retry comes through the dialog's row (onStartHidUpgrade);
    // retries of one attempt run inside the writer. This only refreshes
    // whether the failed device can be tried again.
    if (m_failedJob && m_updateFirmwareDia)
        m_updateFirmwareDia->setRetryAvailable(m_failedJob->hidPath,
                                               !matchedBootloaderPath(*m_failedJob, nullptr).isEmpty());
}

void DMainWidget::onFirmwareWriterProgress(int total, int done)
{
    // Progress that arrives after the state has left Writing, for example after a confirmed quit,
    // is dropped.
    if (m_updateFirmwareDia && m_firmwareState == firmwareState::Writing)
        m_updateFirmwareDia->notifyUpgradeProgress(total, done);
}

void DMainWidget::onFirmwareWriterFinished(bool ok, int code, int attempts)
{
    // Taken out of the member first, so the member is empty on every return below. The thread is
    // joined before its results are read.
    std::unique_ptr<firmwareWriter> writer = std::move(m_firmwareWriter);
    if (writer)
        writer->join();
    DDataManager::getInstance()->writeLog(
        lcFirmware(), QStringLiteral("Firmware writer ended: %1 after %2 attempt(s), code %3")
                          .arg(ok ? QStringLiteral("image written") : QStringLiteral("failed"))
                          .arg(attempts)
                          .arg(code));
    // A writer that ends after its job was cancelled or failed is logged but changes nothing.
    if (m_firmwareState != firmwareState::Writing)
        return;
    if (!ok) {
        // The first attempt says what went wrong; the later ones may only
        // find the bootloader gone.
        bool gone = true;
        const QString path = writer ? writer->bootloaderPath() : QString();
        for (const BootloaderPort::candidate &c : BootloaderPort::findAll())
            gone = gone && c.path != path;
        const int firstCode = writer ? writer->firstFailureCode() : code;
        const int block = writer ? writer->firstFailedBlock() : -1;
        const int total = m_firmwareJob ? hidReport::bootloaderBlockCount(m_firmwareJob->imageSize) : 0;
        // firstCode is NoFailure when the writer recorded no first failure; the last code is told
        // instead.
        failFirmwareUpgrade(firmwareOutcomeText::writerFailure(firstCode == firmwareWriter::NoFailure ? code : firstCode,
                                                               block, total, attempts, gone),
                            false);
        return;
    }
    // The image is written: the device has deviceReturnMs to come back, and it is looked for at
    // once in case it is already back.
    m_firmwareState = firmwareState::Verifying;
    m_firmwareTimer->start(g_firmwareTimeouts.deviceReturnMs);
    if (m_updateFirmwareDia)
        m_updateFirmwareDia->notifyUpgradeWait(UpdateFirmwareInfoItem::waitFor::DeviceReturn);
    checkUpgradedDeviceBack();
}

void DMainWidget::onFirmwareTimeout()
{
    // Writing and Idle are ignored: Writing is bounded inside the writer, and Idle has nothing
    // left to end.
    if (m_firmwareState == firmwareState::Armed)
        failFirmwareUpgrade(tr("the device did not enter its bootloader"), true);
    else if (m_firmwareState == firmwareState::Verifying)
        failFirmwareUpgrade(tr("the device did not come back with its new firmware"), false);
}

void DMainWidget::failFirmwareUpgrade(const QString &why, bool beforeDeviceLeft)
{
    DDataManager::getInstance()->writeLog(lcFirmware(), QStringLiteral("Firmware upgrade failed: ") + why);
    m_firmwareTimer->stop();
    // true: the keyboard never left, so the device page's wait ends, no job is kept, and the row
    // is told the keyboard is back at its own path. false: the job is kept as m_failedJob and the
    // wait stays, so a returning device still gets its serial.
    if (beforeDeviceLeft)
        m_devicePage->devices()->setFirmwareUpgradeInfo(false, QString(), QString());
    // Held here because m_firmwareJob is reset below and the dialog still needs its path.
    const std::shared_ptr<const firmwareUpgradeJob> job = m_firmwareJob;
    m_failedJob = beforeDeviceLeft ? nullptr : m_firmwareJob;
    m_firmwareJob.reset();
    m_firmwareState = firmwareState::Idle;
    if (m_updateFirmwareDia) {
        m_updateFirmwareDia->notifyUpgradeFailed(why);
        if (m_failedJob)
            m_updateFirmwareDia->setRetryAvailable(m_failedJob->hidPath,
                                                   !matchedBootloaderPath(*m_failedJob, nullptr).isEmpty());
        else if (job)   // the keyboard never left: it can start again
            m_updateFirmwareDia->deviceReturned(job->hidPath, job->hidPath,
                                                m_devicePage->devices()->getDeviceLinkMap().value(job->hidPath));
    }
}

// The device of the job, back in the keyboard's socket with the image's
// version and its former serial number: success. The same device with
// another version: failure.
void DMainWidget::checkUpgradedDeviceBack()
{
    // Outside Verifying, the failed job is followed instead, so its keyboard's return also reaches
    // the dialog.
    std::shared_ptr<const firmwareUpgradeJob> job = m_firmwareState == firmwareState::Verifying ? m_firmwareJob : m_failedJob;
    if (!job)
        return;
    for (const hidDeviceInfoData &r : m_enumerator->getHidFirmwareInfoList()) {
        const QString path = QString::fromLatin1(r.hidPath);
        // The returning device may get a new HID path, so with a known socket it is matched by
        // socket, vid and pid rather than by path.
        if (!job->portChain.isEmpty()) {
            const usbPortLocation here = usbPortLocator::locate(hidPathLayer::nodeFromPath(path));
            if (here.portChain != job->portChain || here.vid != job->vid || here.pid != job->pid)
                continue;
        } else if (path != job->hidPath) {
            continue;
        }
        DDeviceKeyboardLink *link = m_devicePage->devices()->getDeviceLinkMap().value(path);
        if (m_firmwareState != firmwareState::Verifying) {
            // A failed job's keyboard is back: the dialog's row follows it.
            if (m_updateFirmwareDia)
                m_updateFirmwareDia->deviceReturned(job->hidPath, path, link);
            m_failedJob.reset();
            return;
        }
        // Versions are compared ignoring case. A different version fails the job and keeps it as
        // m_failedJob.
        if (!firmwareImage::equalIgnoringCase(r.firmwareVersion, job->newVersion.toStdString())) {
            failFirmwareUpgrade(tr("the device came back with version %1").arg(QString::fromLatin1(r.firmwareVersion)), false);
            return;
        }
        // The device page opened the returning device afresh and handed it
        // its serial number (not a link left from before it went).
        if (!m_firmwareHandBackDone || !link || link->getHidSN() != job->serialNumber)
            return;
        m_firmwareTimer->stop();
        m_firmwareState = firmwareState::Idle;
        m_firmwareJob.reset();
        DDataManager::getInstance()->writeLog(
            lcFirmware(),
            QStringLiteral("Firmware upgrade of %1 succeeded: version %2 at %3")
                .arg(job->hidPath, job->newVersion, path));
        if (m_updateFirmwareDia) {
            m_updateFirmwareDia->deviceReturned(job->hidPath, path, link);
            m_updateFirmwareDia->notifyUpgradeSucceeded(QString::fromLatin1(r.firmwareVersion));
        }
        return;
    }
}

void DMainWidget::onFirmwareHandBackEnded(QString why)
{
    // Only this exact text marks the hand-back as done. Any other end, and any state, still reruns
    // the check, so a failed job's keyboard can be followed too.
    if ((m_firmwareState == firmwareState::Writing || m_firmwareState == firmwareState::Verifying)
        && why == QLatin1String("serial number in place"))
        m_firmwareHandBackDone = true;
    checkUpgradedDeviceBack();
}

bool DMainWidget::confirmQuitDuringUpgrade()
{
    // Only Armed and Writing ask; a Verifying job has its image written, and Idle has nothing to
    // lose.
    if (m_firmwareState != firmwareState::Armed && m_firmwareState != firmwareState::Writing)
        return true;
    if (!questionSeam::askYesNo(this, tr("Firmware upgrade"),
                                tr("A firmware upgrade is running. If the program quits now, the device may be left "
                                   "without working firmware. Quit anyway?")))
        return false;
    DDataManager::getInstance()->writeLog(lcFirmware(), QStringLiteral("Quit during a firmware upgrade"));
    // Idle is set first, so writer signals still queued are ignored when they arrive. cancel then
    // join waits for the writer's thread to end before the program goes on to quit. No failed job
    // is kept.
    m_firmwareState = firmwareState::Idle;
    m_firmwareTimer->stop();
    if (m_firmwareWriter) {
        m_firmwareWriter->cancel();
        m_firmwareWriter->join();
        m_firmwareWriter.reset();
    }
    m_firmwareJob.reset();
    if (m_updateFirmwareDia)
        m_updateFirmwareDia->notifyUpgradeFailed(tr("the program quits"));
    return true;
}
