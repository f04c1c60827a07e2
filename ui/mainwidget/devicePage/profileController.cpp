// The device page's PC profiles: the list and its editor, the switch to a
// profile by a row or by a key of any device, and applying a keyboard
// profile to the page, the engine and the keyboard. Texts keep the device
// page's translation context.

#include "ui/mainwidget/devicePage/profileController.h"
#include "model/deviceModel.h"

#include "ui_profileArea.h"

#include "core/damagedFiles.h"
#include "core/keyBindingReferences.h"
#include "core/profileFiles.h"
#include "core/profileListOrder.h"
#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportData.h"
#include "lighting/engine/lightDealMain.h"
#include "platform/exportFileName.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPanel.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/onboard/profileListItem.h"
#include "ui/mainwidget/layoutRows.h"
#include "ui/mainwidget/questionSeam.h"
#include "ui/mainwidget/typedName.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPushButton>

namespace {

// Property on the name editor that holds the index of the profile it shows. fillProfileEditor
// writes it and profileEditorIndex reads it back.
const char *const kProfileIndexProperty = "profileIndex";

} // namespace

// Parented to the page, so it is deleted with it. The form's buttons are wired by hand, because
// the form is set up on profileArea and not on this object.
profileController::profileController(QWidget *page, Ui::profileArea *form, lightDealMain *keyboardEngine)
    : QObject(page)
    , m_dialogParent(page)
    , ui(form)
    , m_keyboardEngine(keyboardEngine)
{
    // Owned by this controller. It has no store until setXmlStore is called.
    m_pProfileFiles = new profileFiles(this);
    connect(ui->pushButton_Add, &QPushButton::clicked, this, &profileController::on_pushButton_Add_clicked);
    connect(ui->pushButton_Import, &QPushButton::clicked, this, &profileController::on_pushButton_Import_clicked);
    connect(ui->pushButton_OK, &QPushButton::clicked, this, &profileController::on_pushButton_OK_clicked);
    connect(ui->pushButton_CloseProfile, &QPushButton::clicked, this,
            &profileController::on_pushButton_CloseProfile_clicked);
}

// Each call adds one more connection to the performance page's restore signal.
void profileController::setViews(const keyFunctionViews &keyViews, ColorWheelTool *lightPanel)
{
    m_keyViews = keyViews;
    m_lightPanel = lightPanel;
    connect(m_keyViews.performance, &DPerformancePage::sigResetoreCurrentProfile, this,
            &profileController::onResetoreCurrentProfile);
}

void profileController::setXmlStore(xmlInterface *xml)
{
    m_pProfileFiles->setStore(xml);
}

deviceKind profileController::deviceType() const
{
    // The device kind comes from the shown model's hid info, so m_model must be set before any
    // handler runs.
    return m_model->hidInfo().type;
}


// ---- applying a keyboard profile ------------------------------------------------------

void profileController::applyKeyboardProfile(int profileIndex)
{
    // Applies the profile without writing its index into the file.
    applyKeyboardProfile(profileIndex, false);
}

void profileController::applyKeyboardProfile(int profileIndex, bool writeProfileIndex)
{
    // The model's index changes even when the file check below then returns early.
    m_model->setCurrentProfileIndex(profileIndex);
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    // Nothing is read or sent without a store, with an empty path, or when the path is not a
    // regular file.
    if (!xml || file.isEmpty() || !QFileInfo(QFile::decodeName(file)).isFile())
        return;
    const QByteArray key = QByteArray::number(profileIndex);
    const char *path = file.constData();

    // What this switch writes (the current index, the synchronisation state,
    // a custom set) is saved once, at its end: the keyboard gets its keys'
    // and side light without waiting for the save of the file.
    xmlBatchScope batch(xml, path);
    // True when no index write is asked. Otherwise it holds the write's result, which
    // commitProfileSwitch uses to decide what to report.
    const bool indexWritten = !writeProfileIndex || xml->writeProfileIndex(path, profileIndex);

    // Custom-assignment marks: the old profile's off, this one's on (not on the light tab).
    markBoundKeys(profileIndex);
    // The keyboard acts on the functions the file holds now, as the marks show them.
    if (DDeviceKeyboardLink *link = m_model->link())
        link->setCurrentProfileIndex(profileIndex);

    // The name is shown from whatever readProfileInfo leaves in info.
    proFileInfo info;
    xml->readProfileInfo(path, key.constData(), &info);
    m_model->setCurrentProfileName(QString::fromUtf8(info.name));
    emit profileCaptionWanted(m_model->currentProfileName());

    // The custom list is rebuilt only while it is shown.
    if (m_customListShown) {
        qCDebug(lcUi).noquote() << QStringLiteral("Into CustomList");
        m_keyViews.customEventList->rebuildList(xml, path, profileIndex, m_pageState.keyCaptions);
    }

    // The panel and the performance page get the index before the pages load, so they read this
    // profile.
    m_keyViews.panel->setProfileIndex(profileIndex);
    m_keyViews.performance->setProfileIndex(profileIndex);
    loadKeyFunctionPages();
    m_keyViews.performance->loadFeatureSettings();

    // The keys' light. Without a stored item for the effect in use the
    // keyboard, the synchronisation box and the stacking stay as they are.
    ColorWheelTool *wheel = m_lightPanel;
    // The keys' effect type is stored on the model even when no item exists for it. The side uses
    // the same pattern with layer 1.
    m_model->setKeyboardLedType(xml->readLightUsingIndex(path, key.constData(), 0));
    colorInfoData keysLight;
    // With no stored item, the whole light branch is skipped, including the effect signal.
    if (xml->readLightItem(path, key.constData(), 0, m_model->keyboardLedType(), &keysLight)) {
        wheel->setColorInfoData(keysLight);
        if (m_model->keyboardLedType() == LED_EFFECT_MUSICAL_RHYTHM) {
            // The music effect is streamed: no 0x07, synchronisation always on.
            if (m_pageState.currentTab != 2) {
                // Asks for main tab 1 and then tab 0, in that order, so the request ends on tab 0.
                emit mainTabWanted(1);
                emit mainTabWanted(0);
            }
            emit synchronizeBoxCheckWanted(true);
            emit sigLightEffectChosen(14);
            emit sigLightSynchronizeShown();
            emit musicalRhythmMarkWanted();
        } else {
            // Custom: the rows of this profile first (outside the light tab
            // the keys' OK rebuilds them itself).
            if (m_model->keyboardLedType() == LED_EFFECT_CUSTOM && m_lightTabShown)
                emit sigCustomLightListWanted();
            if (lightDealMain *engine = m_keyboardEngine)
                engine->setMusicalRhythmEnabled(false);
            emit sigKeyboardLightToSend();
            // A status of 1 checks the box. Any other value leaves it unchecked, and the raw value
            // is still passed on.
            const int synchronize = xml->readSynchronizeStatus(path, key.constData());
            emit sigSynchronizeStatusRead(synchronize);
            emit synchronizeBoxCheckWanted(synchronize == 1);
            emit sigLightSynchronizeShown();
        }
        // Sent for both the music effect and the other effects.
        emit sigKeyboardLightEffect(m_model->keyboardLedType());
    }

    // The side light, last: the panel ends with the side's setting when there is one.
    m_model->setSideLedType(xml->readLightUsingIndex(path, key.constData(), 1));
    // The side's item is applied after the keys' item, so the wheel ends with the side's data when
    // both exist.
    colorInfoData sideLight;
    if (xml->readLightItem(path, key.constData(), 1, m_model->sideLedType(), &sideLight)) {
        wheel->setColorInfoData(sideLight);
        emit sigSideLightToSend();
    }
    // The wheel's custom colours are cleared after both layers.
    wheel->clearCustomColors();

    // The batch is committed only after every read and report above.
    commitProfileSwitch(&batch, profileIndex, indexWritten);
}

// written is false when the index write already failed before the save.
void profileController::commitProfileSwitch(xmlBatchScope *batch, int profileIndex, bool written)
{
    // The file is written on the store's writer thread: the window does not
    // wait for the disk. A failure is told when it is known, once: the
    // switch shows, but the next start would show the profile before it.
    const QString file = QFile::decodeName(m_model->profileFilePath());
    // The failure is logged, and a toast is queued behind the other toasts.
    const auto notSaved = [this, profileIndex, file](const QString &reason) {
        qCInfo(lcUi).noquote() << QStringLiteral("Profile %1 could not be saved: %2 (%3)")
                    .arg(profileIndex)
                    .arg(file, reason);
        emit noticeWantedAfterOthers(QCoreApplication::translate("DDevicePage", "Profile %1 could not be saved: %2").arg(profileIndex).arg(reason));
    };
    // The callback runs once the background save ends. It reports only when the index was written;
    // a failed index write is told by the line below instead, so a single failure is told once.
    const bool handedOver = batch->commitInBackground(this, [notSaved, written](bool saved, const QString &error) {
        if (!saved && written)
            notSaved(error);
    });
    // The failure is told here when the batch could not be handed over or the index write failed.
    if (!handedOver || !written)
        notSaved(QCoreApplication::translate("DDevicePage", "the profile file could not be written"));
}

// Returns to tool tab 0 with no key selected and the key function panel at its default.
void profileController::resetKeyFunctionSelection()
{
    emit toolTabWanted(0);
    if (keyboardPage *keys = m_views.keys)
        keys->clearCurrentKey();
    emit sigKeyUnselected();
    clearKeyFunctionPanel();
}

void profileController::clearKeyFunctionPanel()
{
    // -1 with "Default" means no key is selected.
    m_keyViews.panel->find<DResetDefaultPage>()->setCurrentKey(-1, QStringLiteral("Default"));
    emit keySelected(-1, QString());
    emit sigKeyFunctionListReset();
    emit selectPageChosen(10);
    emit defaultKeyFunctionWanted();
}

void profileController::loadKeyFunctionPages()
{
    m_keyViews.panel->loadKeyFunctions();
}

// ---- adding, importing, renaming ------------------------------------------------------

bool profileController::roomForAnotherProfile()
{
    // When the file has no room, the full-list toast is shown here and false is returned.
    if (m_pProfileFiles->hasRoom(m_model->profileFilePath()))
        return true;
    emit noticeWanted(QCoreApplication::translate("DDevicePage", "The number of profile has reached the maximum"));
    return false;
}

void profileController::on_pushButton_Add_clicked()
{
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    if (!xml || file.isEmpty()) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Please open hid first!"));
        return;
    }
    // Runs before the status check below.
    if (m_fileActions.setAsideDamaged)
        m_fileActions.setAsideDamaged(file);
    if (xml->fileStatus(file.constData()) != xmlInterface::FileOk) {
        // No profile file (or one that cannot be read, kept aside): profile 1
        // of the device's kind with all its defaults, as a first load makes it.
        QString keptAs;
        // The create callback may fill keptAs with where a damaged file was kept. When keptAs
        // stays empty, no damaged-file report is queued.
        if (!m_fileActions.create || !m_fileActions.create(QString::fromUtf8(m_model->hidInfo().hidName), &keptAs)) {
            qCInfo(lcUi).noquote() << QStringLiteral("Profile file could not be written: %1").arg(QFile::decodeName(file));
            emit noticeWanted(QCoreApplication::translate("DDevicePage", "The device's profile file could not be written"));
            return;
        }
        if (!keptAs.isEmpty())
            emit noticeWantedAfterOthers(DamagedFiles::report(QFile::decodeName(file), keptAs, false));
        // The new file's first profile is listed, and a success toast follows, just as for an
        // ordinary add.
        emit profileNameWanted();
        loadProfileList(2);
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Add profile successful"));
        return;
    }
    const bool mouse = deviceType() == deviceKind::mouse;
    int newIndex = 0;
    // The callback writes the new profile's defaults. For a keyboard, the custom lights are
    // written first; the default lights call runs next either way, because customLights is already
    // computed before the &&.
    const profileFiles::outcome added = m_pProfileFiles->add(file, mouse, [&](int index) {
        if (mouse)
            return m_model->addDefaultMouseSettings(index);
        const bool customLights = m_model->addDefaultCustomLights(index);
        return m_model->addDefaultKeyboardLights(index) && customLights;
    }, &newIndex);
    // Full is the only outcome with its own toast. Every other outcome except Done counts as a
    // failure.
    if (added == profileFiles::outcome::Full) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "The number of profile has reached the maximum"));
        return;
    }
    if (added != profileFiles::outcome::Done) {
        // The list still shows the file's profiles.
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Add profile failed"));
        return;
    }
    loadProfileList(2);
    emit noticeWanted(QCoreApplication::translate("DDevicePage", "Add profile successful"));
}

void profileController::on_pushButton_Import_clicked()
{
    if (!m_model->store() || m_model->profileFilePath().isEmpty()) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Please open hid first!"));
        return;
    }
    // Starts in the stored desktop path when there is one, otherwise in questionSeam's desktop
    // folder.
    const QString desktop = m_desktopPath;
    const QString startFolder = desktop.isEmpty() ? questionSeam::desktopFolder() : desktop;
    const QString fileName = questionSeam::openFileName(m_dialogParent, QCoreApplication::translate("DDevicePage", "Open profile file"), startFolder,
                                                        QCoreApplication::translate("DDevicePage", "Profile files(*.xml)"));
    if (fileName.isEmpty()) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Please select import file first"));
        return;
    }
    // Room is checked only after a file has been chosen, so a cancelled dialog never shows the
    // full-list toast.
    if (!roomForAnotherProfile())
        return;
    if (m_pProfileFiles->importFrom(m_model->profileFilePath(), fileName) != profileFiles::outcome::Done) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Import profile failed"));
        return;
    }
    loadProfileList(1);
    emit noticeWanted(QCoreApplication::translate("DDevicePage", "Import profile successful"));
}

void profileController::on_pushButton_OK_clicked()
{
    if (!m_model->store() || m_model->profileFilePath().isEmpty()) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Please open hid first!"));
        return;
    }
    // The typed text is cleaned first. A name that is empty after cleaning is refused before the
    // file is touched.
    const QString newName = profileFiles::cleanName(typedName(ui->textEdit_profileName->toPlainText()));
    if (newName.isEmpty()) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "The profile name cannot be empty"));
        return;
    }
    // The profile renamed is the one the editor shows.
    const int edited = profileEditorIndex();
    // Renames the profile whose index the editor holds, not necessarily the current profile.
    const profileFiles::outcome renamed = m_pProfileFiles->rename(m_model->profileFilePath(), edited, newName);
    // Missing means the profile left the file after the editor was filled. The list is reloaded
    // without it.
    if (renamed == profileFiles::outcome::Missing) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "This profile was deleted"));
        loadProfileList(3);
        return;
    }
    if (renamed != profileFiles::outcome::Done) {
        // The editor shows the stored name again.
        fillProfileEditor(edited);
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Modify profile info failed"));
        return;
    }
    loadProfileList(3);
    emit noticeWanted(QCoreApplication::translate("DDevicePage", "Modify profile info successful"));
    // The caption and the model's name change only when the renamed profile is the current one.
    if (edited == m_model->currentProfileIndex()) {
        m_model->setCurrentProfileName(newName);
        emit profileCaptionWanted(newName);
    }
}

void profileController::on_pushButton_CloseProfile_clicked()
{
    emit sidePanelCloseWanted();
    // The keyboard area's margins are asked for again only in work mode 1.
    if (m_model->deviceWorkMode() == 1)
        emit keyboardAreaMarginsWanted();
}

// ---- switching by key --------------------------------------------------------------------

void profileController::onCustomEventChangProfile(int changeProfileIndex)
{
    // The shown device's own key asked (a device not shown switches in its model).
    DDeviceKeyboardLink *current = m_model->link();
    // Does nothing when the shown device has no link.
    if (!current)
        return;
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    QMap<QString, QString> profiles;
    xml->readProfileList(file.constData(), &profiles);
    // Profile keys are index strings, so the requested index is looked up as text. An index
    // missing from the list only produces a toast.
    if (!profiles.contains(QString::number(changeProfileIndex))) {
        qCInfo(lcUi).noquote() << QStringLiteral("Switch profile by key: profile %1 does not exist, ignored").arg(changeProfileIndex);
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "The profile this key switches to was deleted"));
        return;
    }
    // The link switches before any file write.
    current->setCurrentProfileIndex(changeProfileIndex);
    if (deviceType() == deviceKind::keyboard) {
        // The key tips follow the switch as they follow a row's selection.
        if (keyboardPage *keys = m_views.keys)
            keys->setProfileIndex(changeProfileIndex);
        // The file's current index is saved with the profile's own writes.
        applyKeyboardProfile(changeProfileIndex, true);
    } else {
        // A mouse's index is written at once, and its settings are applied by a signal.
        const bool indexWritten = xml->writeProfileIndex(file.constData(), changeProfileIndex);
        emit sigMouseProfileToApply(changeProfileIndex);
        if (!indexWritten) {
            // The mouse has the profile; the next start would show the one before.
            qCInfo(lcUi).noquote() << QStringLiteral("Profile %1 could not be saved: %2")
                        .arg(changeProfileIndex)
                        .arg(QFile::decodeName(file));
            emit noticeWantedAfterOthers(QCoreApplication::translate("DDevicePage", "Profile %1 could not be saved: %2")
                                              .arg(changeProfileIndex)
                                              .arg(QCoreApplication::translate("DDevicePage", "the profile file could not be written")));
        }
    }
    // Remembers the current row, so a later click on that row counts as already selected.
    followCurrentProfile(true);
    closeKeyPanelOfOldProfile();
}

void profileController::closeKeyPanelOfOldProfile()
{
    // The open key panel showed the old profile's function of the selected
    // key or button, and its OK would save that into the new profile: it
    // closes, no key is selected, and the tool tab shown stays.
    const bool keyPanelOpen = m_keyPanelOpen;
    // Only with the key panel open and in work mode 0. Otherwise nothing closes.
    if (!keyPanelOpen || m_model->deviceWorkMode() != 0)
        return;
    emit sidePanelCloseWanted();
    if (keyboardPage *keys = m_views.keys)
        keys->clearCurrentKey();
    emit sigKeyUnselected();
    clearKeyFunctionPanel();
}

// ---- the list and its editor ---------------------------------------------------------------

void profileController::clearProfileList()
{
    if (!m_pProfileListLayout)
        return;
    // Only runs once the layout is known, which is after the first loadProfileList.
    removeLayoutRows(m_pProfileListLayout, rowExit::Stay);
}

void profileController::loadProfileList(int from)
{
    // The layout is taken from the form on the first call.
    if (!m_pProfileListLayout)
        m_pProfileListLayout = ui->verticalLayout_30;
    clearProfileList();
    m_listProfileItem.clear();
    // The remembered selection is dropped along with the old rows.
    m_pSelectProfileItem = nullptr;
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    if (!xml || file.isEmpty())
        return;
    QMap<QString, QString> profiles;
    xml->readProfileList(file.constData(), &profiles);
    auto *layout = static_cast<QBoxLayout *>(m_pProfileListLayout);
    // Rows are inserted before the layout's last item, at count() - 1, so that item stays at the
    // end. For example, a layout holding only that item gets its first row at position 0.
    for (const auto &it : profileListOrder::byName(profiles)) {
        auto *row = new profileListItem(ui->scrollAreaWidgetContents_2);
        connect(row, &profileListItem::sigExportProfileChildList, this, &profileController::onExportProfileChildList);
        connect(row, &profileListItem::sigDeleteProfile, this, &profileController::onDeleteProfile);
        connect(row, &profileListItem::sigProfileItemMouseClicked, this,
                &profileController::onProfileItemMouseClicked);
        row->setProfileInfo(it.first, it.second);
        layout->insertWidget(layout->count() - 1, row);
        m_listProfileItem.append(row);
    }
    // Marks the current row without remembering it, so m_pSelectProfileItem stays null and a click
    // on that row still applies the profile.
    followCurrentProfile(false);
    keyboardPage *keysPage = m_views.keys;
    // Only when from is 0 are the keys of the model's bound codes marked as custom. Codes that
    // have no button are skipped.
    if (from == 0 && deviceType() == deviceKind::keyboard && keysPage) {
        const QMap<int, keyboardButCustom *> keys = keysPage->getKeyButtonMap();
        for (const QString &code : m_model->boundKeyCodes())
            if (keyboardButCustom *k = keys.value(code.toInt()))
                k->setHaveCustom(true);
    }
}

void profileController::onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileName)
    profileListItem *row = nullptr;
    // After a deletion this slot is called directly, so the first row is used instead of the
    // sender. The flag is cleared for the next click.
    if (m_isProfileDeleted) {
        row = m_listProfileItem.value(0);
        m_isProfileDeleted = false;
    } else {
        row = qobject_cast<profileListItem *>(sender());
    }
    // A click on the row already selected does nothing.
    if (!row || row == m_pSelectProfileItem)
        return;
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    // The selection's writes are saved once, after its last light report.
    xmlBatchScope batch(xml, file.constData());
    // The profile is read with its index as a Latin-1 key.
    const QByteArray key = strProfileIndex.toLatin1();
    proFileInfo info;
    xml->readProfileInfo(file.constData(), key.constData(), &info);
    const QString name = QString::fromUtf8(info.name);
    fillProfileEditor(strProfileIndex.toInt());
    emit profileCaptionWanted(name);
    // The key text page is cleared before the new profile is applied.
    m_keyViews.panel->find<DKeyWithTextPage>()->clearText();
    const int index = strProfileIndex.toInt();
    if (deviceType() == deviceKind::keyboard) {
        if (keyboardPage *keys = m_views.keys)
            keys->setProfileIndex(index);
        // The file's current index is saved with the profile's own writes.
        applyKeyboardProfile(index, true);
        // For a keyboard, the key selection is reset after applying. A mouse instead switches to
        // tool tab 4.
        resetKeyFunctionSelection();
    } else {
        emit sigMouseProfileToApply(index);
        emit toolTabWanted(4);
    }
    for (profileListItem *r : qAsConst(m_listProfileItem))
        r->setSelected(r == row);
    m_model->setCurrentProfileName(name);
    m_pSelectProfileItem = row;
    // The model's index is set here for both kinds. For a keyboard, applyKeyboardProfile has
    // already set it.
    m_model->setCurrentProfileIndex(index);
    // A keyboard's index was written with the profile's own writes.
    const bool indexWritten = deviceType() == deviceKind::keyboard || xml->writeProfileIndex(file.constData(), index);
    if (DDeviceKeyboardLink *link = m_model->link())
        link->setCurrentProfileIndex(index);
    ColorWheelTool *wheel = m_lightPanel;
    // The keyboard's lights are read again with the effect types that applyKeyboardProfile stored
    // on the model.
    if (deviceType() == deviceKind::keyboard) {
        colorInfoData keys, side;
        if (xml->readLightItem(file.constData(), key.constData(), 0, m_model->keyboardLedType(), &keys))
            wheel->setColorInfoData(keys);
        if (xml->readLightItem(file.constData(), key.constData(), 1, m_model->sideLedType(), &side)) {
            wheel->setColorInfoData(side);
            emit sigSideLightToSend();
        }
    } else if (DMouseLightPage *mouseLight = m_views.mouseLight) {
        // The mouse's light page gets the index before it loads its link status.
        mouseLight->setProfileIndex(index);
        mouseLight->loadLightLinkStatus();
    }
    wheel->clearCustomColors();
    // Committed after the last light report, with the index result for a mouse or a keyboard.
    commitProfileSwitch(&batch, index, indexWritten);
}

void profileController::fillProfileEditor(int profileIndex)
{
    proFileInfo info;
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    // Without a store or a path, info keeps proFileInfo's defaults, and those are what the editor
    // shows.
    if (xml && !file.isEmpty())
        xml->readProfileInfo(file.constData(), QByteArray::number(profileIndex).constData(), &info);
    ui->textEdit_profileName->setText(QString::fromUtf8(info.name));
    ui->textEdit_profileLinkProgram->setText(QString::fromUtf8(info.proFileAppName));
    // Records which profile the editor shows, for the rename.
    ui->textEdit_profileName->setProperty(kProfileIndexProperty, profileIndex);
}

int profileController::profileEditorIndex() const
{
    const QVariant shown = ui->textEdit_profileName->property(kProfileIndexProperty);
    // Before the editor has ever been filled, the current profile stands in.
    return shown.isValid() ? shown.toInt() : m_model->currentProfileIndex();
}

void profileController::followCurrentProfile(bool rememberRow)
{
    // Rows are matched on the index as text, so an index such as 3 matches the row whose index
    // string is "3".
    const QString current = QString::number(m_model->currentProfileIndex());
    profileListItem *shown = nullptr;
    for (profileListItem *row : qAsConst(m_listProfileItem)) {
        const bool selected = row->profileIndex() == current;
        row->setSelected(selected);
        if (selected)
            shown = row;
    }
    // Only callers passing true move the remembered selection, and it becomes null when no row
    // matches.
    if (rememberRow)
        m_pSelectProfileItem = shown;
    fillProfileEditor(m_model->currentProfileIndex());
}

// ---- exporting, deleting, resetting --------------------------------------------------------

QString profileController::chooseExportTarget(const QString &startFolder, const QString &profileName)
{
    // An empty folder means the dialog was cancelled, which is told with a toast.
    const QString folder = questionSeam::existingDirectory(m_dialogParent, QCoreApplication::translate("DDevicePage", "Save directory"), startFolder);
    if (folder.isEmpty()) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Please select save directory first"));
        return QString();
    }
    QString base;
    // A name that gives no usable base name is refused before anything is written.
    if (!exportFileBaseName(profileName, &base)) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "The profile name can't be used as a file name"));
        return QString();
    }
    // For example, a base of "Game" gives "Game.xml" in the chosen folder.
    const QString target = QDir(folder).filePath(base + QStringLiteral(".xml"));
    if (QFileInfo::exists(target)) {
        // Another file of that name is never appended to or overwritten
        // unasked: only a profile file, and only after a Yes.
        if (!profileFiles::isProfileDocument(target)) {
            emit noticeWanted(QCoreApplication::translate("DDevicePage", "Export profile failed"));
            return QString();
        }
        if (!questionSeam::askYesNo(m_dialogParent, QCoreApplication::translate("DDevicePage", "Tip"),
                                    QCoreApplication::translate("DDevicePage", "%1 already exists. Replace it?").arg(base + QStringLiteral(".xml"))))
            return QString();
    }
    return target;
}

void profileController::onExportProfileChildList(QString strProfileIndex, QString strProfileName)
{
    const QString target = chooseExportTarget(questionSeam::desktopFolder(), strProfileName);
    if (target.isEmpty())
        return;
    // The profile is exported by its index string from the model's file.
    const bool done = m_pProfileFiles->exportTo(m_model->profileFilePath(), strProfileIndex, target);
    emit noticeWanted(done ? QCoreApplication::translate("DDevicePage", "Export profile successful") : QCoreApplication::translate("DDevicePage", "Export profile failed"));
}

void profileController::onDeleteProfile(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileName)
    const QByteArray file = m_model->profileFilePath();
    if (!m_model->store() || file.isEmpty())
        return;
    // The plan is made before asking, so the question can list the keys that switch to the
    // profile.
    const profileFiles::deletion plan = m_pProfileFiles->planDeletion(file, strProfileIndex);
    if (plan.status == profileFiles::outcome::Missing) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "This profile was deleted"));
        loadProfileList(3);
        return;
    }
    if (plan.status == profileFiles::outcome::LastOne) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Need keep at least one profile"));
        return;
    }
    // The keys of the other profiles (and of the on-board layers) that
    // switch to this one go back to their default with it.
    QString question = QCoreApplication::translate("DDevicePage", "Whether to delete the profile \"%1\"?").arg(plan.name);
    // The key list is added on its own line only when keys refer to the profile.
    if (!plan.keys.isEmpty())
        question += QLatin1Char('\n')
                    + QCoreApplication::translate("DDevicePage", "These keys switch to it and go back to their default: %1")
                          .arg(keyBindingReferences::describe(plan.keys, false));
    if (!questionSeam::askYesNo(m_dialogParent, QCoreApplication::translate("DDevicePage", "Tip"), question, QStringLiteral("deleteProfile")))
        return;
    // Besides Failed, the outcome is either Done or a deletion whose on-board keys could not be
    // reset. In both of those cases the profile is gone.
    const profileFiles::outcome removed = m_pProfileFiles->remove(file, strProfileIndex, plan);
    if (removed == profileFiles::outcome::Failed) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Delete profile failed"));
        loadProfileList(3);
        return;
    }
    const int number = strProfileIndex.toInt();
    // Computed before the reload, while the model's index still names the deleted profile.
    const bool wasCurrent = number == m_model->currentProfileIndex();
    loadProfileList(3);
    if (removed == profileFiles::outcome::Done)
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Delete profile successful"));
    else
        emit noticeWanted(QCoreApplication::translate("DDevicePage", 
            "The profile was deleted, but the on-board keys that switch to it could not be reset: the on-board files could not be written"));
    // After the reload m_pSelectProfileItem is null, so the first row is not ignored as already
    // selected and is applied as current.
    if (wasCurrent && !m_listProfileItem.isEmpty()) {
        // The first row (the lowest index in text order) becomes current.
        m_isProfileDeleted = true;
        onProfileItemMouseClicked(m_listProfileItem.first()->profileIndex(), QString());
    } else {
        // The current profile stays. The bindings are reloaded because keys that switched to the
        // deleted profile went back to their defaults.
        reloadKeyBindingsShown();
    }
}

void profileController::onResetoreCurrentProfile()
{
    if (!questionSeam::askYesNo(m_dialogParent, QCoreApplication::translate("DDevicePage", "Tip"), QCoreApplication::translate("DDevicePage", "Whether to reset the current profile?")))
        return;
    const int current = m_model->currentProfileIndex();
    // When the file could not be saved, the file, the page and the keyboard
    // keep the profile as it is stored.
    if (!m_model->resetProfileFile(current).ok) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Reset the current profile failed"));
        return;
    }
    // The page takes the reset profile from the file before the reset report is sent. When the
    // send fails, the file and the page stay reset.
    applyKeyboardProfile(current);
    resetKeyFunctionSelection();
    if (!m_model->sendProfileReset().ok) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Please open hid first!"));
        return;
    }
    qCInfo(lcUi).noquote() << QStringLiteral("[Reset] Successful");
    emit noticeWanted(QCoreApplication::translate("DDevicePage", "Reset the current profile successful"));
}

// ---- bindings changed behind the page --------------------------------------------------------

void profileController::markBoundKeys(int profileIndex)
{
    // Without a keyboard view nothing is marked, and the model's list of bound codes is not
    // refreshed either.
    keyboardPage *keysPage = m_views.keys;
    if (!keysPage)
        return;
    const QMap<int, keyboardButCustom *> keys = keysPage->getKeyButtonMap();
    // The previous profile's marks are cleared using the model's old list, before that list is
    // replaced.
    for (const QString &code : m_model->boundKeyCodes())
        if (keyboardButCustom *k = keys.value(code.toInt()))
            k->setHaveCustom(false);
    QStringList bound;
    m_model->store()->readBoundKeyCodes(m_model->profileFilePath().constData(),
                                          QByteArray::number(profileIndex).constData(), &bound);
    // The model keeps the new list on every tab.
    m_model->setBoundKeyCodes(bound);
    const int tab = m_pageState.currentTab;
    // Marks are drawn only on tabs 0 and 2.
    for (const QString &code : qAsConst(bound)) {
        if (tab == 0 || tab == 2)
            if (keyboardButCustom *k = keys.value(code.toInt()))
                k->setHaveCustom(true);
    }
    keysPage->updateKeyNames();
}

void profileController::onKeyBindingsChangedElsewhere()
{
    reloadKeyBindingsShown();
}

void profileController::reloadKeyBindingsShown()
{
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    // Returns when there is no store or path, or when the file is not on disk.
    if (!xml || file.isEmpty() || !QFile::exists(QFile::decodeName(file)))
        return;
    if (deviceType() != deviceKind::keyboard) {
        // The mouse gets every button whose binding changed (its own
        // function where the binding went).
        emit sigMouseButtonsChanged();
        return;
    }
    const int current = m_model->currentProfileIndex();
    // Reapplies the current profile's marks, rebuilds the custom list when it is shown, and
    // reloads the function pages.
    markBoundKeys(current);
    if (m_customListShown)
        m_keyViews.customEventList->rebuildList(xml, file.constData(), current, m_pageState.keyCaptions);
    loadKeyFunctionPages();
    // The selected key's page shows what the key does now.
    const int selected = m_pageState.selectKeyDec;
    // Only when a key is selected (not -1), on tab 0 and in work mode 0.
    if (selected != -1 && m_pageState.currentTab == 0 && m_model->deviceWorkMode() == 0)
        emit sigKeyShownAgain(selected, m_pageState.selectKeyCharacter);
}
