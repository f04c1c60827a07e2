/*
 * Lists one row per HID device for firmware upgrade and follows one upgrade at a time. A row's
 * start press reaches onStartUpgradeing, which emits sigStartHidUpgrade and reads the answer that
 * a receiver must give through answerStart before that emit returns. After that, the upgrade is
 * reported through notifyUpgradeWait, notifyUpgradeProgress, notifyUpgradeSucceeded and
 * notifyUpgradeFailed, which turn into row and toast updates. m_closeAllowed is an atomic flag
 * that is false while an upgrade runs; every way of closing checks it, and leave emits
 * sigUpdateFirmwareWindowClose at most once.
 */
#include "ui/settings/DUpdateFirmwareDia.h"
#include "ui_DUpdateFirmwareDia.h"

#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/enterBootloader.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/layoutRows.h"
#include "ui/settings/UpdateFirmwareInfoItem.h"

#include <QCloseEvent>

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DUpdateFirmwareDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(730, 460);
    // Centres the dialog on the parent's size: a 1000x700 parent gives (1000-730)/2 = 135 and
    // (700-460)/2 = 120.
    if (QWidget *p = parentWidget())
        move((p->width() - width()) / 2, (p->height() - height()) / 2);
    // Rows are inserted at count()-1, so whatever item ends this layout stays below them: with
    // only that item, count is 1 and the first row goes in at 0.
    m_rowLayout = ui->verticalLayout_17;

    ui->widget_Tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    ui->widget_Tip->setBackground(QColor(0, 0, 0, 1));
    ui->widget_Tip->setForeground(QColor(255, 200, 0, 255));
    ui->widget_Tip->setText(tr("If the firmware is being upgraded, do not unplug the device!"));

    // Created before applyTheme, which sets this notice's colours and font.
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(16);
    applyTheme();

    // Delivered on the GUI thread whoever emits them.
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia()
{
    delete ui;
}

MainHidInterFace *DUpdateFirmwareDia::getUpgradeHidInterface() const
{
    return m_upgradeHidInterface.data();
}

void DUpdateFirmwareDia::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    ui->frame_Bg->setStyleSheet(QStringLiteral("QFrame#frame_Bg { background-color: rgb(%1); border: 1px solid rgb(%2); }")
                                    .arg(t.UpgradeBgColor, t.MainWidgetBorderColor));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title { background-color: rgb(%1); border: none; border-bottom: 2px solid rgb(%2); }"
                       " QLabel#label_Title { color: rgb(%3); font: bold 13pt \"%4\"; }")
            .arg(t.UpgradeBgColor, t.UpgradeBorderColor, t.TextCheckedColor, t.TextFont));
    ui->widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 3px; margin: 3px 0px 3px 0px; }"
                       " QScrollBar::handle:vertical { background: rgba(0, 0, 0, 51); min-height: 20px; border-radius: 1px; }"
                       " QScrollBar::handle:vertical:hover { background: rgba(0, 0, 0, 77); }"
                       " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
                       " QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: rgb(%1); border-radius: 3px; }")
            .arg(t.HomeScrollBarBgColor));
    // The rows lie on the dialog's own background in every theme.
    ui->scrollArea_2->viewport()->setAutoFillBackground(false);
    ui->scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2 { background: transparent; border: none; }"));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2 { background: transparent; }"));
    m_notice->setBackgroundColor(themeColorText::toColor(t.AllBgColor, 200));
    m_notice->setTextColor(themeColorText::toColor(t.TextCheckedColor, 255));
    QFont font(t.TextFont);
    font.setPixelSize(14);
    m_notice->setTextFont(font);
}

void DUpdateFirmwareDia::showNotice(const QString &text)
{
    // Kept so the last toast's text can be read back.
    m_lastNotice = text;
    m_notice->showNoticeAt(text, rect().center());
}

void DUpdateFirmwareDia::clearDeviceList()
{
    // Clearing m_currentItem makes later progress, wait and success reports do nothing until a new
    // row starts.
    m_rowLayout = ui->verticalLayout_17;
    removeLayoutRows(m_rowLayout, rowExit::Hide);
    m_itemList.clear();
    m_currentItem = nullptr;
}

void DUpdateFirmwareDia::setDeviceList(QList<hidDeviceInfoData> list, QMap<QString, DDeviceKeyboardLink *> linkMap)
{
    clearDeviceList();
    for (const hidDeviceInfoData &record : qAsConst(list)) {
        auto *row = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
        // Links are looked up by the record's path read as Latin-1; with no link the row gets a
        // null interface and an empty serial.
        DDeviceKeyboardLink *link = linkMap.value(QString::fromLatin1(record.hidPath));
        row->setInfo(record, link ? link->getMainHidInterFace() : nullptr, link ? link->getHidSN() : QString());
        connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
        m_rowLayout->insertWidget(m_rowLayout->count() - 1, row);
        m_itemList.append(row);
    }
}

// Has effect only while sigStartHidUpgrade is being emitted, when it overwrites the refusal that
// onStartUpgradeing set first.
void DUpdateFirmwareDia::answerStart(startAnswer answer, const QString &reason)
{
    m_startAnswer = answer;
    m_startRefusal = reason;
}

void DUpdateFirmwareDia::onStartUpgradeing()
{
    // Anything not sent by a row's signal is ignored.
    auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    if (!row)
        return;
    // Closing stays blocked until a refusal, a success or a failure sets this back.
    m_closeAllowed.store(false);
    m_upgradeHidInterface = row->getMainHidInterFace();
    m_currentItem = row;
    // While it runs no row can start: its own press would do nothing.
    for (UpdateFirmwareInfoItem *item : qAsConst(m_itemList))
        item->setUpdateEnabled(false);

    // If no receiver answers, the start counts as refused with an empty reason, so the toast is
    // the plain "Upgrade failed".
    m_startAnswer = StartRefused;
    m_startRefusal.clear();
    emit sigStartHidUpgrade(row->getHidPath(), row->getHidSN(), row->getHidName());
    // Read after the emit returns, so the answer must come from a direct connection, not a queued
    // one.
    switch (m_startAnswer) {
    case StartRefused:
        m_closeAllowed.store(true);
        row->showUpgradeFailed(m_startRefusal);
        enableRowsForIdle();
        showNotice(m_startRefusal.isEmpty() ? tr("Upgrade failed") : tr("Upgrade failed") + QStringLiteral(": ") + m_startRefusal);
        break;
    case StartSendEnterReport:
        // Closing stays blocked here; if the enter-bootloader report was not queued, receivers are
        // told which path it was for.
        if (!sendEnterBootloader(row->getMainHidInterFace()))
            emit sigEnterBootloaderNotQueued(row->getHidPath());
        break;
    // Nothing to send; the upgrade goes on through the notify methods.
    case StartAtBootloader:
        break;
    }
}

void DUpdateFirmwareDia::notifyUpgradeWait(UpdateFirmwareInfoItem::waitFor what)
{
    // A waiting state is shown only while an upgrade runs and a row is current.
    if (m_currentItem && !m_closeAllowed.load())
        m_currentItem->showWaiting(what);
}

void DUpdateFirmwareDia::enableRowsForIdle()
{
    for (UpdateFirmwareInfoItem *item : qAsConst(m_itemList))
        item->setUpdateEnabled(!item->isComplete());
}

void DUpdateFirmwareDia::notifyUpgradeProgress(int total, int done)
{
    // A zero or negative total is ignored, which also avoids division by zero.
    if (total <= 0)
        return;
    // Truncated, in whole numbers (no rounding up to 100 before the last block).
    emit sigUpgradeProgress(int(qint64(done) * 100 / total));
}

void DUpdateFirmwareDia::notifyUpgradeSucceeded(const QString &versionNow)
{
    // Stored before the emit so the slot finds it whichever thread emits.
    m_versionNow = versionNow;
    emit sigUpgradeFirmwareSuc();
    // Closing is allowed only after the success signal has been emitted.
    m_closeAllowed.store(true);
}

void DUpdateFirmwareDia::notifyUpgradeFailed(const QString &reason)
{
    m_failureReason = reason;
    emit sigUpgradeFirmwareFailed();
    m_closeAllowed.store(true);
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    if (m_currentItem)
        m_currentItem->setProgress(ProgressNum);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    if (m_currentItem)
        m_currentItem->showUpgradeComplete(m_versionNow);
    for (UpdateFirmwareInfoItem *item : qAsConst(m_itemList))
        item->setUpdateEnabled(true);
    showNotice(tr("Upgrade successful"));
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    // The failed row may be pressed again once the main window says its
    // device can be reached (setRetryAvailable); the others are free again.
    for (UpdateFirmwareInfoItem *item : qAsConst(m_itemList)) {
        // Only the row that was upgrading shows the reason; it stays disabled until
        // setRetryAvailable enables it.
        if (item == m_currentItem) {
            item->showUpgradeFailed(m_failureReason);
            item->setUpdateEnabled(false);
        } else {
            item->setUpdateEnabled(!item->isComplete());
        }
    }
    showNotice(m_failureReason.isEmpty() ? tr("Upgrade failed") : tr("Upgrade failed") + QStringLiteral(": ") + m_failureReason);
}

void DUpdateFirmwareDia::setRetryAvailable(const QString &hidPath, bool available)
{
    for (UpdateFirmwareInfoItem *item : qAsConst(m_itemList)) {
        // Completed rows are never touched here, whatever the availability.
        if (item->getHidPath() == hidPath && !item->isComplete())
            item->setUpdateEnabled(available, true);
    }
}

void DUpdateFirmwareDia::deviceReturned(const QString &oldPath, const QString &newPath, DDeviceKeyboardLink *link)
{
    for (UpdateFirmwareInfoItem *item : qAsConst(m_itemList)) {
        // A device that came back, possibly under a new path, gets its new interface, path and
        // serial on the row that had the old path.
        if (item->getHidPath() != oldPath)
            continue;
        item->setDevice(link ? link->getMainHidInterFace() : nullptr, newPath, link ? link->getHidSN() : QString());
        // Re-enabled only when no upgrade is running and the row is not complete.
        if (m_closeAllowed.load() && !item->isComplete())
            item->setUpdateEnabled(true);
    }
}

void DUpdateFirmwareDia::leave()
{
    // The close signal is sent once even when leave is reached both by the button and by a close
    // event.
    if (!m_closeSignalled) {
        m_closeSignalled = true;
        emit sigUpdateFirmwareWindowClose();
    }
    QDialog::done(QDialog::Rejected);
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    // The close button does nothing while an upgrade runs.
    if (!m_closeAllowed.load())
        return;
    leave();
}

void DUpdateFirmwareDia::reject()
{
    // Escape and other rejects go through the same guard as the close button.
    on_pushButton_Close_clicked();
}

void DUpdateFirmwareDia::closeEvent(QCloseEvent *event)
{
    // A window close request is refused during an upgrade.
    if (!m_closeAllowed.load()) {
        event->ignore();
        return;
    }
    // A dialog already hidden by leave is not finished a second time.
    if (isVisible())
        leave();
    event->accept();
}
