/*
 * Runs a keyboard's on-board download or factory reset through one onboardDownload that the job
 * owns. It turns refusals and endings into user texts naming the keyboard, and gives the
 * keyboard's model lazy access to the job. The link's acknowledgement and write-error signals
 * reach the download from this one link only. startDownload builds and then starts;
 * startFactoryReset only starts; onFinished re-emits the download's ending with a deviceResult. A
 * start is refused while a job runs.
 */
#include "model/onboardDownloadJob.h"

#include "device/DDeviceKeyboardLink.h"
#include "device/hidReportData.h"
#include "model/deviceModel.h"
#include "model/pageText.h"
#include "platform/log/logCategories.h"

namespace {

// The user's text of a download that was not built.
QString onboardRefusalText(const onboardDownload::problem &problem)
{
    // Each refusal maps to one text. None, and any value not listed, gives an empty string.
    switch (problem.why) {
    case onboardDownload::refusal::DefaultLayerUnreadable:
        return pageText(QT_TRANSLATE_NOOP("DDevicePage",
                                          "The default layer of this config cannot be read: nothing was downloaded"));
    case onboardDownload::refusal::Fn1LayerUnreadable:
        return pageText(QT_TRANSLATE_NOOP("DDevicePage",
                                          "The FN1 layer of this config cannot be read: nothing was downloaded"));
    case onboardDownload::refusal::TooManyMacroKeys:
        return pageText(QT_TRANSLATE_NOOP(
                            "DDevicePage",
                            "At most %1 keys can play a macro on the keyboard, this config has %2: nothing was downloaded"))
            .arg(hidReport::onboardMacroSlots)
            .arg(problem.count);
    case onboardDownload::refusal::MacroUnreadable:
        return pageText(QT_TRANSLATE_NOOP("DDevicePage", "The macro of key %1 cannot be read: nothing was downloaded"))
            .arg(problem.caption);
    case onboardDownload::refusal::FunctionUnreadable:
        return pageText(QT_TRANSLATE_NOOP("DDevicePage", "The function of key %1 cannot be read: nothing was downloaded"))
            .arg(problem.caption);
    case onboardDownload::refusal::None:
        break;
    }
    return QString();
}

} // namespace

onboardDownloadJob::onboardDownloadJob(DDeviceKeyboardLink *link, const QString &deviceName, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_name(deviceName)
    , m_download(new onboardDownload(this))
{
    // This is connected before the link check, so endings are still reported without a link,
    // though no acknowledgement can then reach the download.
    connect(m_download, &onboardDownload::sigFinished, this, &onboardDownloadJob::onFinished);
    if (!link)
        return;
    onboardDownload *download = m_download;
    // The download is the context object, so these forwards end when it is destroyed. Each forward
    // hands over the link it came from.
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, download,
            [download, link] { download->macroAcknowledged(link); });
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, download,
            [download, link] { download->keyMapAcknowledged(link); });
    connect(link, &DDeviceKeyboardLink::sigOnboardFactoryResetAcknowledged, download,
            [download, link] { download->resetAcknowledged(link); });
    connect(link, &DDeviceKeyboardLink::sigHidWriteErrorInfo, download,
            [download, link](const QString &error) { download->writeRefused(link, error); });
}

onboardDownloadJob::~onboardDownloadJob()
{
    // Whoever waits for the job hears of its end while this still exists.
    cancel(QStringLiteral("device removed"));
}

deviceResult onboardDownloadJob::startDownload(xmlInterface *xml, const QByteArray &defaultLayer,
                                               const QByteArray &fn1Layer, int profileIndex,
                                               const QList<onboardDownload::key> &keys, MainHidInterFace *worker,
                                               int *steps)
{
    const deviceResult notStarted =
        deviceResult::failed(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Download config failed, Please try again")));
    // A running job or a missing store gives the generic failure before anything is built.
    if (isRunning() || !xml)
        return notStarted;
    onboardDownload::problem problem;
    // A build refusal gets its own text from onboardRefusalText, telling what in the files is
    // wrong.
    if (!m_download->build(xml, defaultLayer, fn1Layer, profileIndex, keys, &problem))
        return deviceResult::failed(onboardRefusalText(problem));
    // The download starts as DownloadJob only after a successful build. A start the download
    // refuses gives the generic failure.
    if (!m_download->start(onboardDownload::DownloadJob, worker, steps))
        return notStarted;
    qCInfo(lcDevice).noquote() << QStringLiteral("Onboard Download of config %1 to %2 started").arg(profileIndex).arg(m_name);
    return deviceResult::done();
}

deviceResult onboardDownloadJob::startFactoryReset(MainHidInterFace *worker, int *steps)
{
    // isRunning is tested first, so a running job is never asked to start; both refusals give the
    // same text.
    if (isRunning() || !m_download->start(onboardDownload::ResetJob, worker, steps))
        return deviceResult::failed(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Restore the factory settings failed")));
    return deviceResult::done();
}

void onboardDownloadJob::onFinished(int job, int result, const QString &reason)
{
    // Done passes on with deviceResult::done(). Any other result gets the failure text for the
    // job's kind, with the keyboard's name filling %1.
    if (result == ackedReportSequence::Done) {
        emit sigFinished(job, result, reason, deviceResult::done());
        return;
    }
    const QString problem =
        job == onboardDownload::ResetJob
            ? pageText(QT_TRANSLATE_NOOP("DDevicePage", "The factory settings of %1 could not be restored"))
            : pageText(QT_TRANSLATE_NOOP("DDevicePage", "The config could not be downloaded to %1"));
    emit sigFinished(job, result, reason, deviceResult::failed(problem.arg(m_name)));
}

// ---- the operations of the keyboard's model ----------------------------------------------------

onboardDownloadJob *deviceModel::onboardJob()
{
    // The job is made on first use with the link and the display name of that moment, so later
    // name changes do not reach it.
    if (!m_onboardJob)
        m_onboardJob = new onboardDownloadJob(m_link, displayName(), this);
    return m_onboardJob;
}

bool deviceModel::isOnboardJobRunning() const
{
    // Does not create the job, so it reads false while the job was never needed.
    return m_onboardJob && m_onboardJob->isRunning();
}

deviceResult deviceModel::startOnboardDownload(const QByteArray &defaultLayer, const QByteArray &fn1Layer,
                                               int profileIndex, const QList<onboardDownload::key> &keys, int *steps)
{
    // The model supplies its own store and worker, so callers pass only the layer files, the
    // profile and the keys.
    return onboardJob()->startDownload(m_store, defaultLayer, fn1Layer, profileIndex, keys, worker(), steps);
}

deviceResult deviceModel::startOnboardFactoryReset(int *steps)
{
    return onboardJob()->startFactoryReset(worker(), steps);
}
