/*
 * Builds and themes one row of the upgrade dialog and keeps its device: a worker held by QPointer
 * (so a destroyed worker reads as null), plus the device's path, serial, model name and offered
 * version. The dialog fills the row with setInfo and refreshes it with setDevice. A press on
 * Upgrade sets m_upgradeRequested and emits sigStartUpgradeing once. showUpgradeComplete,
 * showUpgradeFailed or clearUpgradeRequest clear the flag so the row can be pressed again.
 * Waiting, completion and failure text go to an upgradeOutcomeLabel under the grid, and completion
 * also switches the stacked widget to page_2.
 */
#include "ui/settings/UpdateFirmwareInfoItem.h"
#include "ui_UpdateFirmwareInfoItem.h"

#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "device/MainHidInterFace.h"
#include "ui/settings/upgradeOutcomeLabel.h"
#include "ui/settings/upgradeProgressStyle.h"

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UpdateFirmwareInfoItem)
{
    ui->setupUi(this);
    // Every row starts on page_1 with an empty bar. page_2 appears only through
    // showUpgradeComplete, and it is what isComplete tests.
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText(QStringLiteral("0%"));
    // The captions keep their whole text; a long device name wraps and the
    // progress bar takes what is left.
    for (QLabel *caption : {ui->label, ui->label_2, ui->label_3, ui->label_5})
        caption->setSizePolicy(QSizePolicy::Minimum, caption->sizePolicy().verticalPolicy());
    ui->label_HidLikeName->setMinimumWidth(100);
    ui->label_HidLikeName->setWordWrap(true);
    // The row grows by the line that tells how its upgrade ended.
    ui->frame_Bg->setMaximumHeight(QWIDGETSIZE_MAX);
    // rowCount() is the first free grid row, so the outcome line goes below every caption and
    // spans all columns.
    m_outcome = new upgradeOutcomeLabel(ui->frame_Center);
    ui->gridLayout_2->addWidget(m_outcome, ui->gridLayout_2->rowCount(), 0, 1, ui->gridLayout_2->columnCount());

    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    const QString hoverRgb = themeColorText::rgb(t.DeviceControlHoverColor);
    const QString textRgb = themeColorText::rgb(t.TextDefaultColor);
    // The QLabel rule reaches every label inside the frame. The outcome label puts its own colour
    // rule on itself.
    ui->frame_Bg->setStyleSheet(QStringLiteral("QFrame#frame_Bg { border: none; border-bottom: 2px solid rgb(%1); }"
                                               " QLabel { color: rgb(%2); font: bold 10pt \"%3\"; }")
                                    .arg(t.UpgradeItemBorderColor, t.TextCheckedColor, t.TextFont));
    ui->progressBar->setStyleSheet(upgradeProgressStyle::styleSheet(t));
    // QString::arg fills every occurrence of a number, so %5 and %6 give the hover and pressed
    // states the same colours.
    ui->pushButton_Update->setStyleSheet(
        QStringLiteral("QPushButton { border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2); color: rgb(%3); font: bold 10pt \"%4\"; }"
                       " QPushButton:hover { background-color: rgba(%5, 130); border: 1px solid rgb(%6); }"
                       " QPushButton:pressed { color: rgb(%6); background-color: rgb(%5); border: 1px solid rgb(%6); }"
                       " QPushButton:disabled { color: rgba(%7, 90); }")
            .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, t.TextDefaultColor, t.TextFont, hoverRgb,
                 t.TextCheckedColor, textRgb));
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem()
{
    delete ui;
}

MainHidInterFace *UpdateFirmwareInfoItem::getMainHidInterFace() const
{
    return m_hidInterFace.data();
}

void UpdateFirmwareInfoItem::setInfo(const hidDeviceInfoData &record, MainHidInterFace *hid, QString sn)
{
    // The worker, path and serial are replaced together. Without a worker, the
    // setUpdateEnabled(true) at the end still leaves the button disabled.
    m_hidInterFace = hid;
    m_hidPath = QString::fromLatin1(record.hidPath);
    m_hidSN = sn;
    m_hidName = QString::fromLatin1(record.modelName);
    m_hidNewVersion = QString::fromLatin1(record.newVersion);
    DDataManager *data = DDataManager::getInstance();
    const QString product = data->getProductNameMap().value(m_hidName);
    const QString like = data->getLikeNameMap().value(m_hidName);
    // An empty product name shows the like-name alone; otherwise both are joined by a space.
    ui->label_HidLikeName->setText(product.isEmpty() ? like : product + QLatin1Char(' ') + like);
    ui->label_OldVer->setText(QString::fromLatin1(record.firmwareVersion));
    ui->label_NewVer->setText(m_hidNewVersion);
    setUpdateEnabled(true);
}

void UpdateFirmwareInfoItem::setDevice(MainHidInterFace *hid, const QString &hidPath, const QString &sn)
{
    m_hidInterFace = hid;
    m_hidPath = hidPath;
    // An empty serial keeps the one the row already has.
    if (!sn.isEmpty())
        m_hidSN = sn;
}

void UpdateFirmwareInfoItem::setUpdateEnabled(bool enabled, bool allowWithoutLink)
{
    // Example: enabled true with no worker gives a disabled button, unless allowWithoutLink is
    // true, which enables it anyway.
    ui->pushButton_Update->setEnabled(enabled && (allowWithoutLink || m_hidInterFace));
}

void UpdateFirmwareInfoItem::setProgress(int n)
{
    ui->progressBar->setValue(n);
    ui->label_ProgressNum->setText(QString::number(n) + QLatin1Char('%'));
}

void UpdateFirmwareInfoItem::showWaiting(waitFor what)
{
    // None clears only a waiting line, so a completion or failure line already shown stays. The
    // button is not re-enabled here; that waits for a later setUpdateEnabled.
    if (what == waitFor::None) {
        if (isWaiting())
            m_outcome->clearOutcome();
        return;
    }
    ui->pushButton_Update->setEnabled(false);
    m_outcome->showWaiting(what == waitFor::Bootloader ? tr("Waiting for the bootloader...")
                                                       : tr("Waiting for the keyboard to return..."));
}

bool UpdateFirmwareInfoItem::isWaiting() const
{
    return m_outcome->current() == upgradeOutcomeLabel::outcome::Waiting;
}

void UpdateFirmwareInfoItem::showUpgradeComplete(const QString &versionNow)
{
    // Without a version the current-version label keeps the old text, and the outcome line says
    // only that the upgrade completed.
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    m_upgradeRequested = false;
    setProgress(100);
    if (!versionNow.isEmpty())
        ui->label_OldVer->setText(versionNow);
    m_outcome->showComplete(versionNow);
}

void UpdateFirmwareInfoItem::showUpgradeFailed(const QString &reason)
{
    m_upgradeRequested = false;
    // The button text stays "Retry" for the row's lifetime. Whether it is enabled is left to
    // setUpdateEnabled.
    ui->pushButton_Update->setText(tr("Retry"));
    m_outcome->showFailed(reason);
}

QString UpdateFirmwareInfoItem::outcomeText() const
{
    return m_outcome->text();
}

bool UpdateFirmwareInfoItem::isComplete() const
{
    return ui->stackedWidget->currentWidget() == ui->page_2;
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    // A second press before the flag is cleared emits nothing, so one row cannot start two
    // upgrades.
    if (m_upgradeRequested)
        return;
    m_upgradeRequested = true;
    // The old outcome and progress are cleared first, so a retry starts from an empty line and 0%.
    m_outcome->clearOutcome();
    setProgress(0);
    // The dialog and the main window record the upgrade before the report leaves.
    emit sigStartUpgradeing();
}

