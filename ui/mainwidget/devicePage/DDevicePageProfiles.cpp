// The device page's PC profiles beyond the list rows: applying a keyboard
// profile to the page, the engine and the keyboard; adding, importing and
// renaming profiles.

#include "DDevicePage.h"
#include "damagedFiles.h"
#include "ui_DDevicePage.h"

#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DCustomEventListPage.h"
#include "DDataManager.h"
#include "logCategories.h"
#include "DPerformancePage.h"
#include "DResetDefaultPage.h"
#include "keyFunctionController.h"
#include "keyFunctionPanel.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "profileFiles.h"
#include "lightDealMain.h"
#include "questionSeam.h"
#include "xmlInterface.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <climits>

// ---- applying a keyboard profile ------------------------------------------------------

void DDevicePage::applyKeyboardProfile(int profileIndex)
{
    applyKeyboardProfile(profileIndex, false);
}

void DDevicePage::applyKeyboardProfile(int profileIndex, bool writeProfileIndex)
{
    m_currentProfileIndex = profileIndex;
    if (!m_pXmlInterface || m_proFilePath.isEmpty() || !QFileInfo(QFile::decodeName(m_proFilePath)).isFile())
        return;
    const QByteArray key = QByteArray::number(profileIndex);
    const char *path = m_proFilePath.constData();

    // What this switch writes (the current index, the synchronisation state,
    // a custom set) is saved once, at its end: the keyboard gets its keys'
    // and side light without waiting for the save of the file.
    xmlBatchScope batch(m_pXmlInterface, path);
    if (writeProfileIndex)
        m_pXmlInterface->writeProfileIndex(path, profileIndex);

    // Custom-assignment marks: the old profile's off, this one's on (not on the light tab).
    markBoundKeys(profileIndex);

    proFileInfo info;
    m_pXmlInterface->readProfileInfo(path, key.constData(), &info);
    m_strProfileIndex = QString::fromLatin1(key);
    m_strProfileName = QString::fromUtf8(info.name);
    ui->label_currentProfileName->setText(m_strProfileName);

    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList) {
        logLine(QStringLiteral("------------------------ *** Into CustomList *** ------------------------"));
        m_keyFunctionController->customEventListPage()->rebuildList(m_pXmlInterface, path, profileIndex, m_mapSoftKeyCaption);
    }

    giveKeyPagesProfileIndex(profileIndex);
    m_keyFunctionController->performancePage()->setProfileIndex(profileIndex);
    loadKeyFunctionPages();
    m_keyFunctionController->performancePage()->loadFeatureSettings();

    // The keys' light. Without a stored item for the effect in use the
    // keyboard, the synchronisation box and the stacking stay as they are.
    m_keyboardLedType = m_pXmlInterface->readLightUsingIndex(path, key.constData(), 0);
    colorInfoData keysLight;
    if (m_pXmlInterface->readLightItem(path, key.constData(), 0, m_keyboardLedType, &keysLight)) {
        m_pColorWheelTool->setColorInfoData(keysLight);
        if (m_keyboardLedType == LED_EFFECT_MUSICAL_RHYTHM) {
            // The music effect is streamed: no 0x07, synchronisation always on.
            if (m_stopPageIndexp != 2) {
                onCurIndexChangedMainPage(1);
                onCurIndexChangedMainPage(0);
            }
            ui->checkBox_LightSynchronize->setChecked(true);
            onCurIndexChanged_Led(14);
            on_checkBox_LightSynchronize_clicked();
            ui->toolButton_MusicalRhythm->setSelected(true);
        } else {
            // Custom: the rows of this profile first (outside the light tab
            // the keys' OK rebuilds them itself).
            if (m_keyboardLedType == LED_EFFECT_CUSTOM && m_isLightPageShow)
                buildCustomLightList();
            if (m_pLightDealMain)
                m_pLightDealMain->setMusicalRhythmEnabled(false);
            onSendSetKeyboardColorData();
            m_synchronizeStatus = m_pXmlInterface->readSynchronizeStatus(path, key.constData());
            ui->checkBox_LightSynchronize->setChecked(m_synchronizeStatus == 1);
            on_checkBox_LightSynchronize_clicked();
        }
        updateKeyboardLayerOrder(m_keyboardLedType);
    }

    // The side light, last: the panel ends with the side's setting when there is one.
    m_sideLedType = m_pXmlInterface->readLightUsingIndex(path, key.constData(), 1);
    colorInfoData sideLight;
    if (m_pXmlInterface->readLightItem(path, key.constData(), 1, m_sideLedType, &sideLight)) {
        m_pColorWheelTool->setColorInfoData(sideLight);
        onSendSetSideColorData();
    }
    m_pColorWheelTool->clearCustomColors();

    commitProfileSwitch(&batch, profileIndex);
}

void DDevicePage::commitProfileSwitch(xmlBatchScope *batch, int profileIndex)
{
    // The file is written on the store's writer thread: the window does not
    // wait for the disk. A failure is told when it is known, once: the
    // switch shows, but the next start would show the profile before it.
    const QString file = QFile::decodeName(m_proFilePath);
    const auto notSaved = [this, profileIndex, file](const QString &reason) {
        logLine(QStringLiteral("---------- *** Profile %1 could not be saved: %2 (%3) *** ----------")
                    .arg(profileIndex)
                    .arg(file, reason));
        showNoticeAfterOthers(tr("Profile %1 could not be saved: %2").arg(profileIndex).arg(reason));
    };
    const bool handedOver = batch->commitInBackground(this, [notSaved](bool saved, const QString &error) {
        if (!saved)
            notSaved(error);
    });
    if (!handedOver)
        notSaved(tr("the profile file could not be written"));
}

void DDevicePage::resetKeyFunctionSelection()
{
    ui->pushButton_Performance->setChecked(true);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
    if (m_pKeyboardPage)
        m_pKeyboardPage->clearCurrentKey();
    m_keyFunctionController->unselectKeyButton();
    clearKeyFunctionPanel();
}

void DDevicePage::clearKeyFunctionPanel()
{
    m_keyFunctionController->panel()->find<DResetDefaultPage>()->setCurrentKey(-1, QStringLiteral("Default"));
    m_selectKeyDec = -1;
    m_strSelectKeyCharacter.clear();
    m_keyFunctionController->initKeyFunctionList();
    m_selectPage = 10;
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    ui->toolButton_Default->setSelected(true);
}

// ---- adding, importing, renaming ------------------------------------------------------

bool DDevicePage::roomForAnotherProfile()
{
    if (m_pProfileFiles->hasRoom(m_proFilePath))
        return true;
    showNotice(tr("The number of profile has reached the maximum"));
    return false;
}

void DDevicePage::on_pushButton_Add_clicked()
{
    if (!m_pXmlInterface || m_proFilePath.isEmpty()) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    const char *path = m_proFilePath.constData();
    setAsideDamagedFile(m_proFilePath);
    if (m_pXmlInterface->fileStatus(path) != xmlInterface::FileOk) {
        // No profile file (or one that cannot be read, kept aside): profile 1
        // of the device's kind with all its defaults, as a first load makes it.
        QString keptAs;
        if (!createProfileFile(QString::fromUtf8(m_currentHidStructInfo.hidName), &keptAs)) {
            logLine(QStringLiteral("Profile file could not be written: %1")
                        .arg(QFile::decodeName(m_proFilePath)));
            showNotice(tr("The device's profile file could not be written"));
            return;
        }
        if (!keptAs.isEmpty())
            showNoticeAfterOthers(DamagedFiles::report(QFile::decodeName(m_proFilePath), keptAs, false));
        showProfileName();
        loadProfileList(2);
        showNotice(tr("Add profile successful"));
        return;
    }
    const bool mouse = deviceType() == 1;
    int newIndex = 0;
    const profileFiles::outcome added = m_pProfileFiles->add(m_proFilePath, mouse, [&](int index) {
        if (!mouse) {
            addDefaultCustomLights(index);
            addDefaultProfileLights(index);
        } else {
            addDefaultMouseSettings(index);
        }
    }, &newIndex);
    if (added == profileFiles::outcome::Full) {
        showNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    if (added != profileFiles::outcome::Done) {
        showNotice(tr("Add profile failed"));
        return;
    }
    loadProfileList(2);
    showNotice(tr("Add profile successful"));
}

void DDevicePage::on_pushButton_Import_clicked()
{
    if (!m_pXmlInterface || m_proFilePath.isEmpty()) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    const QString startFolder = m_strDesktopPath.isEmpty() ? questionSeam::desktopFolder() : m_strDesktopPath;
    const QString fileName =
        questionSeam::openFileName(this, tr("Open profile file"), startFolder, tr("Profile files(*.xml)"));
    if (fileName.isEmpty()) {
        showNotice(tr("Please select import file first"));
        return;
    }
    if (!roomForAnotherProfile())
        return;
    if (m_pProfileFiles->importFrom(m_proFilePath, fileName) != profileFiles::outcome::Done) {
        showNotice(tr("Import profile failed"));
        return;
    }
    loadProfileList(1);
    showNotice(tr("Import profile successful"));
}

void DDevicePage::on_pushButton_OK_clicked()
{
    if (!m_pXmlInterface || m_proFilePath.isEmpty()) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    QString newName = ui->textEdit_profileName->toPlainText();
    if (newName.isEmpty()) {
        showNotice(tr("The profile name cannot be empty"));
        return;
    }
    newName = profileFiles::cleanName(newName);
    // The profile renamed is the one the editor shows.
    const int edited = profileEditorIndex();
    const profileFiles::outcome renamed = m_pProfileFiles->rename(m_proFilePath, edited, newName);
    if (renamed == profileFiles::outcome::Missing) {
        showNotice(tr("This profile was deleted"));
        loadProfileList(3);
        return;
    }
    if (renamed != profileFiles::outcome::Done) {
        showNotice(tr("Modify profile info failed"));
        return;
    }
    loadProfileList(3);
    showNotice(tr("Modify profile info successful"));
    if (edited == m_currentProfileIndex) {
        m_strProfileName = newName;
        ui->label_currentProfileName->setText(newName);
    }
}

// ---- the mouse's defaults ------------------------------------------------------------

// The lights of the three zones, the six DPI levels, the level in use and
// the polling rate a new mouse profile starts with, saved together.
void DDevicePage::addMouseProfileDefaults(int profileIndex)
{
    const QByteArray key = QByteArray::number(profileIndex);
    const char *path = m_proFilePath.constData();
    xmlBatchScope batch(m_pXmlInterface, path);
    for (int zone = 0; zone < 3; ++zone)
        m_pXmlInterface->addLightItem(path, key.constData(), zone, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0);
    const int dpis[6][4] = {{800, 255, 0, 0},   {1500, 255, 255, 0}, {2200, 0, 255, 0},
                            {2900, 0, 255, 255}, {3600, 0, 0, 255},   {600, 128, 0, 255}};
    for (int i = 0; i < 6; ++i)
        m_pXmlInterface->addDpiItem(path, key.constData(), 1, i + 1, 0, dpis[i][0], dpis[i][0], dpis[i][1],
                                    dpis[i][2], dpis[i][3]);
    m_pXmlInterface->writeDpiUsingIndex(path, key.constData(), 3);
    m_pXmlInterface->writeFunctionFeature(path, key.constData(), 0, 2);
}

void DDevicePage::loadKeyFunctionPages()
{
    m_keyFunctionController->panel()->loadKeyFunctions();
}
