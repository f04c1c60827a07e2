/*
 * Shows and stores four feature switches of one profile through xmlInterface. setInterfaces and
 * setFilePaths must be called before loadFeatureSettings or any click can reach a profile file,
 * and setProfileIndex chooses the profile they address. Each box click goes through boxClicked,
 * which writes all four boxes together with saveFeatureSettings. If that write fails, it reloads
 * the boxes from the file so they match what is stored. The restore button only emits a signal for
 * the device page. The keyboard-properties button asks desktopSettings to open the desktop's
 * keyboard settings and sends sigNotice when there are none.
 */
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "ui_DPerformancePage.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "platform/desktopSettings.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionFrame.h"
#include "core/xmlInterface.h"

#include <QDebug>
#include <QFile>

DPerformancePage::DPerformancePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DPerformancePage)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    applyTheme();
}

DPerformancePage::~DPerformancePage()
{
    delete ui;
}

void DPerformancePage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    m_hid = hid;
    m_xml = xml;
}

void DPerformancePage::setProfileIndex(int index)
{
    m_profileIndex = index;
}

void DPerformancePage::setFilePaths(const char *macroPath, const char *profilePath)
{
    // A null pointer becomes an empty path. Loading, saving and boxClicked all treat an empty
    // profile path as having no profile file to use.
    m_macroFilePath = QByteArray(macroPath ? macroPath : "");
    m_profileFilePath = QByteArray(profilePath ? profilePath : "");
}

void DPerformancePage::retranslate()
{
    ui->retranslateUi(this);
}

void DPerformancePage::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    // The three arg values fill %1, %2 and %3 in order: the default text color, the checked text
    // color and the font family.
    setStyleSheet(QStringLiteral("QLabel, QCheckBox{color: rgb(%1); font: bold 10pt \"%3\";}"
                                 "QCheckBox:checked{color: rgb(%2);}"
                                 "QCheckBox::indicator{width: 13px; height: 13px;}"
                                 "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                                 "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}")
                      .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-radius: 8px; border: 0px solid rgb(%1); "
                                            "background-color: rgb(%2);}")
                                 .arg(t.DeviceBorderColor, t.DeviceBottomBgColor));
    ui->frame_4->setStyleSheet(QStringLiteral("QFrame#frame_4{border: none; border-right: 1px solid rgb(%1);}")
                                   .arg(t.DeviceControlDefaultColor));
    ui->frame_5->setStyleSheet(keyFunctionStyle::buttonFrame(t));
    // The boxes keep their whole texts in the theme's font; the spacers give way.
    for (QCheckBox *box : {ui->checkBox_disableALT_TAB, ui->checkBox_disableALT_F4, ui->checkBox_disableSHIFT_TAB,
                           ui->checkBox_disableWindowsKey}) {
        // The minimum is cleared and the box polished before sizeHint is read. This way the new
        // minimum follows the style sheet just set, not the width kept from an earlier theme.
        box->setMinimumWidth(0);
        box->ensurePolished();
        box->setMinimumWidth(box->sizeHint().width());
    }
}

void DPerformancePage::loadFeatureSettings()
{
    functionSettingInfo info;
    // Each field starts as "0", so if there is no xml interface, no profile path, or no stored
    // switch, every box ends up unticked. The copy is bounded by the size of feature1.
    for (char *field : {info.feature1, info.feature2, info.feature3, info.feature4})
        qstrncpy(field, "0", sizeof info.feature1);
    if (m_xml && !m_profileFilePath.isEmpty())
        m_xml->readFunctionSetting(m_profileFilePath.constData(), QByteArray::number(m_profileIndex).constData(), &info);
    ui->checkBox_disableALT_TAB->setChecked(keyFunctionFrame::leadingInt(info.feature1) != 0);
    ui->checkBox_disableALT_F4->setChecked(keyFunctionFrame::leadingInt(info.feature2) != 0);
    ui->checkBox_disableSHIFT_TAB->setChecked(keyFunctionFrame::leadingInt(info.feature3) != 0);
    ui->checkBox_disableWindowsKey->setChecked(keyFunctionFrame::leadingInt(info.feature4) != 0);
}

bool DPerformancePage::saveFeatureSettings()
{
    if (!m_xml || m_profileFilePath.isEmpty())
        return false;
    // A checked box is written as "1" and an unchecked one as "0". The four values go in the order
    // ALT+TAB, ALT+F4, SHIFT+TAB, Windows key, the same order in which loadFeatureSettings reads
    // feature1 to feature4.
    auto bit = [](const QCheckBox *box) { return box->isChecked() ? "1" : "0"; };
    return m_xml->writeFunctionSetting(m_profileFilePath.constData(), QByteArray::number(m_profileIndex).constData(),
                                       bit(ui->checkBox_disableALT_TAB), bit(ui->checkBox_disableALT_F4),
                                       bit(ui->checkBox_disableSHIFT_TAB), bit(ui->checkBox_disableWindowsKey));
}

void DPerformancePage::boxClicked(QCheckBox *box, const char *line)
{
    qCDebug(lcUi).noquote() << line;
    if (!m_xml || m_profileFilePath.isEmpty()) {
        // No keyboard loaded yet: nothing to write to.
        qCInfo(lcUi) << "feature switch clicked before a keyboard was loaded; nothing written";
        // The click has already toggled the box. Toggling it back leaves the box showing the state
        // it had before, because nothing could be stored.
        box->setChecked(!box->isChecked());
        return;
    }
    // A failed write is logged with the profile path. The boxes are then reread from the file
    // before the user is told.
    if (!saveFeatureSettings()) {
        DDataManager::getInstance()->writeLog(lcUi(), QStringLiteral("Feature switches not saved: %1")
                                                  .arg(QFile::decodeName(m_profileFilePath)));
        // The boxes show what the profile holds.
        loadFeatureSettings();
        emit sigNotice(tr("The switches could not be saved in the profile file"));
    }
}

void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    boxClicked(ui->checkBox_disableALT_TAB, "--------------- disableALT_TAB -----------------");
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    boxClicked(ui->checkBox_disableALT_F4, "--------------- disableALT_F4 -----------------");
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    boxClicked(ui->checkBox_disableSHIFT_TAB, "--------------- disableSHIFT_TAB -----------------");
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    boxClicked(ui->checkBox_disableWindowsKey, "--------------- disableWindowsKey -----------------");
}

void DPerformancePage::on_pushButton_Restore_clicked()
{
    emit sigResetoreCurrentProfile();
}

void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    // Started on its own; the program does not wait for it.
    QString started;
    // On success, open fills started with what it launched, and that goes into the log.
    if (desktopSettings::open(desktopSettings::Keyboard, &started)) {
        DDataManager::getInstance()->writeLog(lcUi(), QStringLiteral("Keyboard settings started: ") + started);
        return;
    }
    // The log names the desktop from XDG_CURRENT_DESKTOP so the missing settings program can be
    // traced to it.
    DDataManager::getInstance()->writeLog(
        lcUi(), QStringLiteral("Keyboard settings: no settings program of this desktop (%1) was found")
            .arg(QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP"))));
    emit sigNotice(tr("No keyboard settings of this desktop were found"));
}
