// The on-board editor's side of the download and the factory reset:
// the controls, the progress and the toasts. The reports and their
// acknowledgements are the on-board download's (onboardDownload); the
// window goes on working while a job runs, and the controls that could
// disturb it are disabled until it ends.

#include "ui/mainwidget/devicePage/onboardController.h"
#include "model/deviceModel.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_onboardArea.h"

#include "ui/mainwidget/ArrowWidget.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionFrame.h"
#include "device/onboardDownload.h"
#include "ui/mainwidget/devicePage/onboard/onboardJobProgress.h"
#include "ui/mainwidget/questionSeam.h"
#include "core/xmlInterface.h"

#include <QCoreApplication>

namespace {

// The toast of a download that was not built.
QString refusalText(const onboardDownload::problem &problem)
{
    switch (problem.why) {
    case onboardDownload::refusal::DefaultLayerUnreadable:
        return QCoreApplication::translate("DDevicePage", "The default layer of this config cannot be read: nothing was downloaded");
    case onboardDownload::refusal::Fn1LayerUnreadable:
        return QCoreApplication::translate("DDevicePage", "The FN1 layer of this config cannot be read: nothing was downloaded");
    case onboardDownload::refusal::TooManyMacroKeys:
        return QCoreApplication::translate("DDevicePage", "At most %1 keys can play a macro on the keyboard, this config has %2: nothing was downloaded")
            .arg(hidReport::onboardMacroSlots)
            .arg(problem.count);
    case onboardDownload::refusal::MacroUnreadable:
        return QCoreApplication::translate("DDevicePage", "The macro of key %1 cannot be read: nothing was downloaded").arg(problem.caption);
    case onboardDownload::refusal::FunctionUnreadable:
        return QCoreApplication::translate("DDevicePage", "The function of key %1 cannot be read: nothing was downloaded").arg(problem.caption);
    case onboardDownload::refusal::None:
        break;
    }
    return QString();
}

} // namespace

// ---- device codes ---------------------------------------------------------------------------

int onboardController::toOnboardMultimediaCode(const keyFunctionInfo &info)
{
    return hidReport::multimediaDeviceCode(keyFunctionFrame::leadingInt(info.Value));
}

int onboardController::isOnboardWheelFunction(const keyFunctionInfo &info)
{
    return hidReport::mouseFunctionCode(keyFunctionFrame::leadingInt(info.Value)).wheel ? 1 : 0;
}

int onboardController::toOnboardMouseCode(const keyFunctionInfo &info)
{
    return hidReport::mouseFunctionCode(keyFunctionFrame::leadingInt(info.Value)).code;
}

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
    return m_pOnboardDownload->isRunning();
}

ackedReportSequence *onboardController::onboardSequence() const
{
    return m_pOnboardDownload->sequence();
}

void onboardController::setOnboardControlsEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->toolButton_OnboardDownload),
                       static_cast<QWidget *>(ui->toolButton_RestoreFactorySettings),
                       static_cast<QWidget *>(ui->pushButton_AppMode), static_cast<QWidget *>(ui->pushButton_OnboardMode),
                       static_cast<QWidget *>(ui->pushButton_OnboardMoreOperate),
                       static_cast<QWidget *>(ui->pushButton_OnboardConfigMoreOperate),
                       static_cast<QWidget *>(ui->comboBox_OnboardProfile), static_cast<QWidget *>(ui->pushButton_Fn1Key),
                       static_cast<QWidget *>(ui->pushButton_Default), static_cast<QWidget *>(ui->pushButton_FN1)})
        w->setEnabled(on);
    m_page->setDeviceListEnabled(on);
    if (!on && m_pOnboardMenuArrow)
        m_pOnboardMenuArrow->hide();
}

bool onboardController::startOnboardJob(int job)
{
    int steps = 0;
    if (!m_pOnboardDownload->start(onboardDownload::job(job), m_model->hidInterface(), &steps))
        return false;
    if (!m_pOnboardProgress)
        m_pOnboardProgress = new onboardJobProgress(ui->label_LogMsg, this);
    const QString name = m_views.item ? m_views.item->getLikeName() : currentModelName();
    m_pOnboardProgress->start(m_pOnboardDownload->sequence(),
                              job == onboardDownload::ResetJob ? onboardJobProgress::FactoryReset
                                                               : onboardJobProgress::Download,
                              steps, name.isEmpty() ? currentModelName() : name, (m_views.item ? m_views.item->getHidPath() : QString()));
    setOnboardControlsEnabled(false);
    return true;
}

void onboardController::on_toolButton_OnboardDownload_clicked()
{
    if (isOnboardJobRunning()) {
        qCInfo(lcUi).noquote() << QStringLiteral("Onboard Download: one is running already");
        return;
    }
    qCDebug(lcUi).noquote() << QStringLiteral("Start Onboard Download");
    ui->label_LogMsg->setText(QCoreApplication::translate("DDevicePage", "Write Start"));
    if (!m_pOnboardPage || !m_page->isCurrentOpen()) {
        showNotice(QCoreApplication::translate("DDevicePage", "Please open hid first!"));
        return;
    }
    QList<onboardDownload::key> keys;
    for (SoftKeyboardButCustom *key : m_pOnboardPage->getKeyButtonList())
        keys << onboardDownload::key{key->getKeyDec(), key->getKeyCharacter()};
    onboardDownload::problem problem;
    if (!m_pOnboardDownload->build(xml(), m_onboardDefaultProFilePath, m_onboardFN1ProFilePath,
                                   m_onboardProfileIndex, keys, &problem)) {
        showNotice(refusalText(problem));
        return;
    }
    if (!startOnboardJob(onboardDownload::DownloadJob))
        showNotice(QCoreApplication::translate("DDevicePage", "Download config failed, Please try again"));
}

void onboardController::onRuningOnboard0x19Cmd()
{
    m_pOnboardDownload->macroAcknowledged(qobject_cast<DDeviceKeyboardLink *>(sender()));
}

void onboardController::onOnboardFactoryResetAcknowledged()
{
    m_pOnboardDownload->resetAcknowledged(qobject_cast<DDeviceKeyboardLink *>(sender()));
}

void onboardController::onRuningOnboard0x18Cmd()
{
    m_pOnboardDownload->keyMapAcknowledged(qobject_cast<DDeviceKeyboardLink *>(sender()));
}

void onboardController::onOnboardSequenceFinished(int job, int result, const QString &reason)
{
    setOnboardControlsEnabled(true);
    const bool ok = result == ackedReportSequence::Done;
    // A keyboard that left is named, with what was cut; the page may show
    // another device by now.
    QString unplugged;
    if (m_pOnboardProgress) {
        m_pOnboardProgress->end();
        const QString path = m_pOnboardProgress->hidPath();
        const bool gone = (m_areas.deviceGone && m_areas.deviceGone(path)) || onboardJobProgress::isDisconnectReason(reason);
        if (!ok && gone)
            unplugged = onboardJobProgress::unpluggedNotice(m_pOnboardProgress->kind(), m_pOnboardProgress->deviceName());
    }
    if (job == onboardDownload::ResetJob) {
        if (!unplugged.isEmpty())
            showNotice(unplugged);
        else
            showNotice(ok ? QCoreApplication::translate("DDevicePage", "Restore the factory settings successful") : QCoreApplication::translate("DDevicePage", "Restore the factory settings failed"));
        return;
    }
    if (ok) {
        showNotice(QCoreApplication::translate("DDevicePage", "Download config successful"));
        ui->label_LogMsg->setText(QCoreApplication::translate("DDevicePage", "Write Over"));
    } else {
        ui->label_LogMsg->setText(QCoreApplication::translate("DDevicePage", "Onboard Download [Failed]"));
        showNotice(unplugged.isEmpty() ? QCoreApplication::translate("DDevicePage", "Download config failed, Please try again") : unplugged);
    }
}

bool onboardController::keepsOnboardJobDevice(const QString &hidPath, bool tell)
{
    if (!isOnboardJobRunning() || !m_pOnboardProgress || hidPath == m_pOnboardProgress->hidPath())
        return false;
    qCInfo(lcUi).noquote() << QStringLiteral("%1 not shown: a job runs for %2")
                .arg(hidPath, m_pOnboardProgress->hidPath());
    if (tell)
        showNotice(m_pOnboardProgress->kind() == onboardJobProgress::Download
                       ? QCoreApplication::translate("DDevicePage", "Wait until the download to %1 has finished").arg(m_pOnboardProgress->deviceName())
                       : QCoreApplication::translate("DDevicePage", "Wait until the factory reset of %1 has finished").arg(m_pOnboardProgress->deviceName()));
    return true;
}

void onboardController::cancelOnboardJob(const QString &why)
{
    m_pOnboardDownload->cancel(why);
}

// ---- factory reset ----------------------------------------------------------------------------

void onboardController::on_toolButton_RestoreFactorySettings_clicked()
{
    if (isOnboardJobRunning())
        return;
    if (!questionSeam::askYesNo(m_page, QCoreApplication::translate("DDevicePage", "Tip"), QCoreApplication::translate("DDevicePage", "Whether to restore the factory settings?")))
        return;
    if (!m_page->isCurrentOpen()) {
        showNotice(QCoreApplication::translate("DDevicePage", "Please open hid first!"));
        return;
    }
    m_isOnboardFileReady = false;
    m_onboardLayerIndex = 0;
    bool filesReset = applyOnboardLayout(1);
    m_onboardLayerIndex = 1;
    filesReset = filesReset && cleanOnboardLayer(false);
    m_isOnboardFileReady = true;
    // The KBD05's fixed keys, in both layers, where they have no item yet.
    for (const QByteArray *file : {&m_onboardDefaultProFilePath, &m_onboardFN1ProFilePath}) {
        xmlBatchScope batch(xml(), file->constData());
        const bool added = addFixedOnboardBindingsIfMissing(*file);
        filesReset = batch.commit() && added && filesReset;
    }
    m_onboardLayerIndex = 0;
    onCurIndexChangedOn_board(0);
    ui->pushButton_Default->setChecked(true);
    m_page->giveKeyPagesProfileIndex(m_onboardProfileIndex);
    // The keyboard is reset only with the program's copy of its layers.
    if (!filesReset) {
        qCInfo(lcUi).noquote() << QStringLiteral("[Reset] the on-board files could not be written: nothing sent");
        showNotice(QCoreApplication::translate("DDevicePage", "Restore the factory settings failed: the on-board files could not be written"));
        return;
    }
    if (!startOnboardJob(onboardDownload::ResetJob)) {
        qCInfo(lcUi).noquote() << QStringLiteral("[Reset] Failed");
        showNotice(QCoreApplication::translate("DDevicePage", "Restore the factory settings failed"));
    }
}
