// The on-board editor's side of the download and the factory reset:
// the controls, the progress and the toasts. The job is the shown
// keyboard's model's (deviceModel::startOnboardDownload), which sends the
// reports on the keyboard's own link and hears its acknowledgements; the
// window goes on working while a job runs, and the controls that could
// disturb it are disabled until it ends.

#include "ui/mainwidget/devicePage/onboardController.h"
#include "model/deviceModel.h"
#include "platform/log/logCategories.h"
#include "ui_onboardArea.h"

#include "ui/mainwidget/ArrowWidget.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionFrame.h"
#include "device/onboardDownload.h"
#include "model/onboardDownloadJob.h"
#include "ui/mainwidget/devicePage/onboard/onboardJobProgress.h"
#include "ui/mainwidget/questionSeam.h"
#include "core/xmlInterface.h"

#include <QCoreApplication>

// ---- device codes ---------------------------------------------------------------------------

int onboardController::toOnboardMultimediaCode(const keyFunctionInfo &info)
{
    // Takes the integer at the start of the function's stored value and gives hidReport's
    // multimedia code for it. Anything after that leading integer is not read here.
    return hidReport::multimediaDeviceCode(keyFunctionFrame::leadingInt(info.Value));
}

// Gives 1 when hidReport marks the mouse function named by the value's leading integer as a wheel
// action, and 0 otherwise.
int onboardController::isOnboardWheelFunction(const keyFunctionInfo &info)
{
    return hidReport::mouseFunctionCode(keyFunctionFrame::leadingInt(info.Value)).wheel ? 1 : 0;
}

// Uses the same lookup as isOnboardWheelFunction, but returns the function's code instead of its
// wheel flag.
int onboardController::toOnboardMouseCode(const keyFunctionInfo &info)
{
    return hidReport::mouseFunctionCode(keyFunctionFrame::leadingInt(info.Value)).code;
}

// The value is read as "mask,usage". For example, "3, 4" gives mask 3 and usage 4, because each
// part is trimmed before toInt. A missing part comes back from value() as an empty array and so
// counts as 0: "5" gives usage 0. The result always has three entries, in the order first, second,
// usage.
QList<int> onboardController::splitCombinationKeys(const keyFunctionInfo &info)
{
    const QList<QByteArray> parts = QByteArray(info.Value).split(',');
    const int mask = parts.value(0).trimmed().toInt();
    const int usage = parts.value(1).trimmed().toInt();
    const hidCombinationKeys k = hidReport::combinationKeys(mask, usage);
    return {k.first, k.second, k.usage};
}

// ---- running it -------------------------------------------------------------------------------

bool onboardController::isOnboardJobRunning() const
{
    // False before any job has started. The question goes to the model that started the last job,
    // not to the shown one, so the job still counts as running after the page switches to another
    // device.
    return m_onboardJobModel && m_onboardJobModel->isOnboardJobRunning();
}

onboardDownload *onboardController::onboardDownloader() const
{
    // Prefers the model of the latest job, so the progress follows that job's downloader even when
    // another device is shown. Before the first job it falls back to the shown model.
    deviceModel *model = m_onboardJobModel ? m_onboardJobModel.data() : m_model;
    return model->onboardJob()->download();
}

ackedReportSequence *onboardController::onboardSequence() const
{
    return onboardDownloader()->sequence();
}

void onboardController::setOnboardControlsEnabled(bool on)
{
    // The same list is used both to disable and to enable. Every control turned off when a job
    // starts is therefore turned on again when it ends.
    const QList<QWidget *> controls{ui->toolButton_OnboardDownload, ui->toolButton_RestoreFactorySettings,
                                    ui->pushButton_AppMode, ui->pushButton_OnboardMode,
                                    ui->pushButton_OnboardMoreOperate, ui->pushButton_OnboardConfigMoreOperate,
                                    ui->comboBox_OnboardProfile, ui->pushButton_Fn1Key,
                                    ui->pushButton_Default, ui->pushButton_FN1};
    // A keyboard user who pressed Download finds the focus on it again
    // when the job ends.
    if (!on)
        m_jobFocus.disabling(controls);
    // The focus helper is told about disabling before the widgets change, while the focus is still
    // where the user left it. It is told about enabling after they are usable again.
    for (QWidget *w : controls)
        w->setEnabled(on);
    if (on)
        m_jobFocus.enabled();
    else
        m_jobFocus.disabled();
    // The device list follows the same state, so another device cannot be picked from it while a
    // job runs.
    emit sigDeviceListEnabled(on);
    if (!on && m_pOnboardMenuArrow)
        m_pOnboardMenuArrow->hide();
}

// Returns false and fills problem when the model refuses the job. steps receives the model's step
// count, which becomes the progress range. A reset passes no keys, and only a download reads the
// layer files and the profile index.
bool onboardController::startOnboardJob(int job, const QList<onboardDownload::key> &keys, QString *problem)
{
    int steps = 0;
    const deviceResult started =
        job == onboardDownload::ResetJob
            ? m_model->startOnboardFactoryReset(&steps)
            : m_model->startOnboardDownload(m_onboardDefaultProFilePath, m_onboardFN1ProFilePath, m_onboardProfileIndex,
                                            keys, &steps);
    // When the model refuses, the page is left untouched: nothing is connected, no progress is
    // shown and the controls stay enabled.
    if (!started.ok) {
        *problem = started.problem;
        return false;
    }
    // The page tells how the job it started ends.
    disconnect(m_onboardJobEnd);
    // Records which model runs the job, for isOnboardJobRunning, onboardDownloader and
    // cancelOnboardJob. The disconnect just before drops any earlier job's finish connection, so
    // only this job's finish reaches the slot.
    m_onboardJobModel = m_model;
    m_onboardJobEnd = connect(m_model->onboardJob(), &onboardDownloadJob::sigFinished, this,
                              &onboardController::onOnboardSequenceFinished);
    // The progress object is made on the first job and reused by every later one.
    if (!m_pOnboardProgress)
        m_pOnboardProgress = new onboardJobProgress(ui->label_LogMsg, this);
    // Uses the list item's name when there is an item and its name is not empty. Otherwise the
    // model's name is used, so an item with an empty name still gives the progress a name.
    const QString name = m_views.item ? m_views.item->getLikeName() : currentModelName();
    // The progress keeps the hid path of the job's device. keepsOnboardJobDevice and the finish
    // handler compare other paths with it.
    m_pOnboardProgress->start(onboardSequence(),
                              job == onboardDownload::ResetJob ? onboardJobProgress::FactoryReset
                                                               : onboardJobProgress::Download,
                              steps, name.isEmpty() ? currentModelName() : name,
                              m_views.item ? m_views.item->getHidPath() : QString());
    // The controls are disabled only after the job has really started.
    setOnboardControlsEnabled(false);
    return true;
}

void onboardController::on_toolButton_OnboardDownload_clicked()
{
    // A second press while a job runs is only logged.
    if (isOnboardJobRunning()) {
        qCInfo(lcUi).noquote() << QStringLiteral("Onboard Download: one is running already");
        return;
    }
    qCDebug(lcUi).noquote() << QStringLiteral("Start Onboard Download");
    // The label shows "Write Start" before the checks below, so it shows even when no device is
    // open.
    ui->label_LogMsg->setText(QCoreApplication::translate("DDevicePage", "Write Start"));
    if (!m_pOnboardPage || !isCurrentOpen()) {
        showNotice(QCoreApplication::translate("DDevicePage", "Please open hid first!"));
        return;
    }
    QList<onboardDownload::key> keys;
    // Each button of the on-board page is sent with its code and its character, in the page's
    // order.
    for (SoftKeyboardButCustom *key : m_pOnboardPage->getKeyButtonList())
        keys << onboardDownload::key{key->getKeyDec(), key->getKeyCharacter()};
    QString problem;
    if (!startOnboardJob(onboardDownload::DownloadJob, keys, &problem))
        showNotice(problem);
}

// The keyboard's answers are taken by the job of its own model, which
// listens to its link; the page only notes them for a developer.
void onboardController::onRuningOnboard0x19Cmd()
{
    // Only logged. The job's own model handles the answer.
    qCDebug(lcUi) << "On-board download: a macro packet answered";
}

void onboardController::onRuningOnboard0x18Cmd()
{
    qCDebug(lcUi) << "On-board download: a key map packet answered";
}

// Runs once per started job, through the connection made in startOnboardJob. job tells a reset
// from a download, and reason is passed to the disconnect check.
void onboardController::onOnboardSequenceFinished(int job, int result, const QString &reason)
{
    // Drops the connection first, so any later sigFinished from this job is not handled again.
    disconnect(m_onboardJobEnd);
    setOnboardControlsEnabled(true);
    // Only Done counts as success. Every other result of the sequence is reported as a failure.
    const bool ok = result == ackedReportSequence::Done;
    // A keyboard that left is named, with what was cut; the page may show
    // another device by now.
    QString unplugged;
    if (m_pOnboardProgress) {
        m_pOnboardProgress->end();
        const QString path = m_pOnboardProgress->hidPath();
        // The device counts as gone when the page's callback no longer finds its path, or when the
        // progress reads the reason as a disconnection. This only changes the toast when the job
        // failed.
        const bool gone = (m_areas.deviceGone && m_areas.deviceGone(path)) || onboardJobProgress::isDisconnectReason(reason);
        if (!ok && gone)
            unplugged = onboardJobProgress::unpluggedNotice(m_pOnboardProgress->kind(), m_pOnboardProgress->deviceName());
    }
    // A reset ends with a toast only. The log label keeps its text.
    if (job == onboardDownload::ResetJob) {
        if (!unplugged.isEmpty())
            showNotice(unplugged);
        else
            showNotice(ok ? QCoreApplication::translate("DDevicePage", "Restore the factory settings successful")
                          : QCoreApplication::translate("DDevicePage", "Restore the factory settings failed"));
        return;
    }
    // A download also sets the log label, to "Write Over" or to the failed text.
    if (ok) {
        showNotice(QCoreApplication::translate("DDevicePage", "Download config successful"));
        ui->label_LogMsg->setText(QCoreApplication::translate("DDevicePage", "Write Over"));
    } else {
        ui->label_LogMsg->setText(QCoreApplication::translate("DDevicePage", "Onboard Download [Failed]"));
        showNotice(unplugged.isEmpty() ? QCoreApplication::translate(
            "DDevicePage", "Download config failed, Please try again") : unplugged);
    }
}

// Returns true only when a job runs for a hid path other than hidPath, so the caller keeps the
// job's device shown. With no job, no progress, or the same device, it returns false. When tell is
// set, the toast names the job's device and its kind.
bool onboardController::keepsOnboardJobDevice(const QString &hidPath, bool tell)
{
    if (!isOnboardJobRunning() || !m_pOnboardProgress || hidPath == m_pOnboardProgress->hidPath())
        return false;
    qCInfo(lcUi).noquote() << QStringLiteral("%1 not shown: a job runs for %2")
                .arg(hidPath, m_pOnboardProgress->hidPath());
    if (tell)
        showNotice(m_pOnboardProgress->kind() == onboardJobProgress::Download
                       ? QCoreApplication::translate(
                           "DDevicePage", "Wait until the download to %1 has finished").arg(m_pOnboardProgress->deviceName())
                       : QCoreApplication::translate(
                           "DDevicePage", "Wait until the factory reset of %1 has finished").arg(m_pOnboardProgress->deviceName()));
    return true;
}

void onboardController::cancelOnboardJob(const QString &why)
{
    // The cancel goes to the model that runs the job, which may not be the model of the device now
    // shown.
    if (isOnboardJobRunning())
        m_onboardJobModel->onboardJob()->cancel(why);
}

// ---- factory reset ----------------------------------------------------------------------------

void onboardController::on_toolButton_RestoreFactorySettings_clicked()
{
    // Ignored without a message while a job runs.
    if (isOnboardJobRunning())
        return;
    if (!questionSeam::askYesNo(m_page, QCoreApplication::translate("DDevicePage", "Tip"),
                                QCoreApplication::translate("DDevicePage", "Whether to restore the factory settings?")))
        return;
    if (!isCurrentOpen()) {
        showNotice(QCoreApplication::translate("DDevicePage", "Please open hid first!"));
        return;
    }
    // The ready flag is held false while both layers are rewritten, and set true again before the
    // fixed keys are added. Layer 0 gets layout 1, then layer 1 is cleaned.
    m_isOnboardFileReady = false;
    m_onboardLayerIndex = 0;
    bool filesReset = applyOnboardLayout(1);
    m_onboardLayerIndex = 1;
    // The && stops early: if the layout could not be applied, layer 1 is not cleaned, and
    // filesReset stays false.
    filesReset = filesReset && cleanOnboardLayer(false);
    m_isOnboardFileReady = true;
    // The KBD05's fixed keys, in both layers, where they have no item yet.
    for (const QByteArray *file : {&m_onboardDefaultProFilePath, &m_onboardFN1ProFilePath}) {
        // Each layer file gets its own batch. The additions are saved by commit.
        xmlBatchScope batch(xml(), file->constData());
        const bool added = addFixedOnboardBindingsIfMissing(*file);
        // commit comes first, so it runs for both files even when an earlier step failed. All
        // three results must hold for filesReset to stay true.
        filesReset = batch.commit() && added && filesReset;
    }
    // The editor returns to layer 0 with the Default button checked, and the profile index is
    // announced again.
    m_onboardLayerIndex = 0;
    onCurIndexChangedOn_board(0);
    ui->pushButton_Default->setChecked(true);
    emit sigKeyPagesProfileIndex(m_onboardProfileIndex);
    // The keyboard is reset only with the program's copy of its layers.
    if (!filesReset) {
        qCInfo(lcUi).noquote() << QStringLiteral("[Reset] the on-board files could not be written: nothing sent");
        showNotice(QCoreApplication::translate(
            "DDevicePage", "Restore the factory settings failed: the on-board files could not be written"));
        return;
    }
    QString problem;
    // The reset job carries no keys. A refusal is logged and its reason shown.
    if (!startOnboardJob(onboardDownload::ResetJob, {}, &problem)) {
        qCInfo(lcUi).noquote() << QStringLiteral("[Reset] Failed");
        showNotice(problem);
    }
}
