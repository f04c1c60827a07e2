// The device page's lighting: the light tab, the effect, side and
// scroll-and-logo buttons, the lighting panel's signals, the light-mode and
// custom per-key reports, the custom-light list and the light switches.

#include "DDevicePage.h"
#include "ui_DDevicePage.h"
#include "mouseController.h"

#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "logCategories.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DMouseLightPage.h"
#include "MainHidInterFace.h"
#include "keyFunctionController.h"
#include "keyboardButCustom.h"
#include "keyboardImagePage.h"
#include "deviceAreaGrowth.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "sideLightButtonCustom.h"
#include "xmlInterface.h"
#include "layoutRows.h"

#include <QButtonGroup>
#include <QDebug>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QThread>
#include <QTimer>

namespace {

// Drives the device page's lighting. Effect and zone buttons map to effect numbers through the
// tables below, and the colour-wheel panel (m_pColorWheelTool) holds the setting being edited. The
// page hands that setting to the keyboard or mouse lighting engine for preview. On OK it sends the
// setting to the device as HID reports through m_pCurrentHidInterFace and writes it to the profile
// through m_pXmlInterface. Custom lighting keeps per-key colour sets in the profile: a list row
// selects a set, its colours are painted onto the on-screen keys, and applyCustomLightSet streams
// those key colours in packets before the light-mode report that shows them. Three flags
// (m_lastLightReportQueued, m_lastLightNotSaved, m_lastLightRefused) carry an OK's outcome to
// onSetLightEffectSuccessful, which reports it and resets them.
constexpr int kEffectButtons = 18;
// The id of the keyboard's Custom effect button (kKeyboardEffectOfButton[11] is 11).
// onLightConfigHaveChanged treats this selection as per-key colour editing rather than an engine
// effect.
constexpr int kCustomButtonId = 11;
// A table entry that selects no effect; onCurIndexChanged_Led stops when it meets one.
constexpr int kNoEffect = -1;

// Effect button id to the effect it selects: the keys' ledEffectType on a
// keyboard (13, the mouse's DPI button, selects nothing there) and the ring
// effect on the mouse.
constexpr int kKeyboardEffectOfButton[kEffectButtons] = {0, 3, 1, 2, 9, 5, 4, 7, 8, 12, 6, 10, 11, kNoEffect, 100, 14, 15, 16};
// Several buttons share an effect here (ids 5 and 6 both give 4, ids 8 and 9 both give 8), so this
// table is only read forward. The reverse lookup for the ring is mouseRingButtonOfEffect.
constexpr int kMouseEffectOfButton[kEffectButtons] = {0, 3, 1, 2, 6, 4, 4, 7, 8, 8, 5, 10, 11, 7, 100, 14, 15, 16};
// Side button id to sideLedEffectType, in the buttons' visible order.
constexpr int kSideEffectOfButton[5] = {0, 4, 1, 2, 3};
// The pause the keyboard needs between its last custom colour report and
// the light mode that shows the colours.
constexpr int kPauseAfterColoursMs = 5;

// The button of a keyboard effect; -1 for a number no button selects.
int keyboardButtonOfEffect(int ledType)
{
    // Linear search where the first match wins. For example, effect 9 is found at id 4 and effect
    // 100 at id 14.
    for (int id = 0; id < kEffectButtons; ++id)
        if (kKeyboardEffectOfButton[id] == ledType)
            return id;
    // No button carries this effect; every caller tests for id >= 0 before touching a button.
    return -1;
}

// Reverse of kSideEffectOfButton: effect 4 gives button 1, effect 0 gives button 0, and any number
// outside the table gives -1.
int sideButtonOfEffect(int ledType)
{
    for (int id = 0; id < 5; ++id)
        if (kSideEffectOfButton[id] == ledType)
            return id;
    return -1;
}

// Hands a light setting to one of the engines' fourteen-value setters.
template <class Engine>
void giveLight(Engine *engine,
               void (Engine::*setter)(int, int, int, int, int, int, int, int, int, int, int, int, int, int),
               const colorInfoData &c)
{
    // A missing engine makes the hand-off a no-op, so callers need not test the pointer. The
    // fourteen fields go out in the setter's parameter order: area, type, brightness, speed, mode
    // colour, background colour, direction, mode type, on/off and update flag.
    if (!engine)
        return;
    (engine->*setter)(c.ledKeyboardOrSide, c.ledType, c.ledBrightness, c.ledSpeed, c.ledModeR, c.ledModeG,
                      c.ledModeB, c.ledBgR, c.ledBgG, c.ledBgB, c.ledDirection, c.ledModeType, c.ledOpenOrClose,
                      c.ledUpdate);
}

// The on/off button's two pictures. showLightPage shows "on" only for state 0, while
// onLightOpenOrCloseType shows "on" for any state but 1.
const QString kLedOnStyle = QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}");
const QString kLedOffStyle = QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}");

} // namespace

// The mouse ring's effect number to its button.
int DDevicePage::mouseRingButtonOfEffect(int ledType)
{
    // Indexed by ring effect number, the value is the button: effect 4 gives button 5, and effect
    // 7 gives button 13. Numbers outside 0–8 give -1, which callers skip.
    static const int buttons[] = {0, 2, 3, 1, 5, 10, 4, 13, 9};
    return ledType >= 0 && ledType < int(std::size(buttons)) ? buttons[ledType] : -1;
}

// ---- light commands ---------------------------------------------------------------

bool DDevicePage::sendLightReport(const hidReportData &report, const char *what, int pauseBeforeMs)
{
    // A local copy is what gets written, and pauseBeforeMs is passed straight to the writer. A
    // missing interface and a negative write result both count as failure and log the report's
    // name.
    hidReportData copy = report;
    if (!m_pCurrentHidInterFace || m_pCurrentHidInterFace->hidWriteDataAfterPause(copy.bytes(), pauseBeforeMs) < 0) {
        logLine(QStringLiteral("USB serial port [%1] Failed ...").arg(QLatin1String(what)));
        return false;
    }
    return true;
}

void DDevicePage::send0x07Cmd(colorInfoData colorData, int pauseBeforeMs)
{
    // The outcome is kept in m_lastLightReportQueued, which onSetLightEffectSuccessful later reads
    // to choose between the success and "open hid" notices. applyCustomLightSet passes
    // kPauseAfterColoursMs here.
    m_lastLightReportQueued =
        sendLightReport(hidReport::keyboardLightMode(lightModeFieldsOf(colorData)), "Write Led", pauseBeforeMs);
    if (m_lastLightReportQueued)
        logLine(QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(colorData.ledType));
}

void DDevicePage::onSendSetKeyboardColorData()
{
    logLine(QStringLiteral("------------------------ *** Keyboard onSendSetKeyboardColorData *** ------------------------"));
    const colorInfoData colorData = m_pColorWheelTool->getColorInfoData();
    m_keyboardLedType = colorData.ledType;
    // For any effect but Custom, the panel's setting reaches the preview engine only while the
    // light page is shown, and then goes straight to the device.
    if (colorData.ledType != LED_EFFECT_CUSTOM) {
        if (m_isLightPageShow)
            giveLight(m_pLightDealMain, &lightDealMain::setKeyboardLightData, colorData);
        send0x07Cmd(colorData);
        return;
    }

    // The profile is addressed by its index written as decimal text.
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    // With the light page shown, the painted keys are saved into the current set and then sent.
    // Otherwise the list is rebuilt from the profile and the stored set is sent as it is.
    if (m_isLightPageShow) {
        if (!m_pCurrentCustomLightItem || !m_pKeyboardPage) {
            logLine(QStringLiteral("Custom light OK refused: the profile has no custom light set"));
            // Marks this OK as refused, so onSetLightEffectSuccessful shows no notice for it and
            // leaves the change pending.
            m_lastLightRefused = true;
            return;
        }
        // The painted keys become the current set's items, in one save.
        const QByteArray set = m_pCurrentCustomLightItem->getIndex().toLatin1();
        QList<customLightKeyInfo> items;
        for (int row = 0; row < keyboardPage::kRows; ++row) {
            for (int column = 0; column < keyboardPage::kColumns; ++column) {
                keyboardButCustom *button = m_pKeyboardPage->keyButtons[row][column];
                if (!button)
                    continue;
                const QColor colour = button->getColor();
                // Black keys are not stored. Before a set is painted, blankAllKeys paints every
                // key black, so a key absent from the set reads back as black.
                if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0)
                    continue;
                const int code = button->getKeyDec();
                // Keys with a negative code are dropped, except code -10, which is stored like any
                // other key.
                if (code < 0 && code != -10)
                    continue;
                customLightKeyInfo item;
                // qstrncpy truncates to the buffer and always terminates it, so an overlong code
                // or caption is cut short rather than overflowing.
                qstrncpy(item.keyCode, QByteArray::number(code).constData(), sizeof(item.keyCode));
                QString caption = button->getKeyCharacter();
                // Double quotes are stripped from every caption; the key with code 52 instead gets
                // a fixed caption holding both quote marks.
                caption.remove(QLatin1Char('"'));
                if (code == 52)
                    caption = QStringLiteral("' \"");
                qstrncpy(item.codeName, caption.toUtf8().constData(), sizeof(item.codeName));
                // The row goes into indexX and the column into indexY, the same way
                // paintCustomLightSet reads them back.
                item.indexX = row;
                item.indexY = column;
                item.colorR = colour.red();
                item.colorG = colour.green();
                item.colorB = colour.blue();
                // Every stored item carries 128 here. The alpha used when painting comes from
                // paintCustomLightSet's argument, not from this field.
                item.transparentNum = 128;
                items.append(item);
            }
        }
        {
            // The replacement is written inside one batch. If the commit or the replacement fails,
            // no report is sent, and m_lastLightNotSaved makes the next onSetLightEffectSuccessful
            // show showLightNotSaved instead of success.
            xmlBatchScope batch(m_pXmlInterface, m_proFilePath.constData());
            const bool replaced =
                m_pXmlInterface->replaceCustomLightItems(m_proFilePath.constData(), key.constData(), set.constData(), items);
            if (!batch.commit() || !replaced) {
                // The keyboard keeps the colours the profile holds.
                logLine(QStringLiteral("---------- *** Custom light %1 could not be saved *** ----------")
                            .arg(QLatin1String(set)));
                m_lastLightNotSaved = true;
                return;
            }
        }
        const bool inUse = m_pCurrentCustomLightItem->getUsingStatus() == QLatin1String("Using");
        // A set that is in use is sent to its own slot. A set not in use goes to slot 2, a value
        // the using flags in this page never take (they are 0, 1 or -1).
        applyCustomLightSet(inUse ? m_pCurrentCustomLightItem->getUsingFlagIndex() : 2);
        return;
    }

    // Rebuilding the list also repaints the keys with the selected set, so applyCustomLightSet
    // sends the colours the profile holds.
    buildCustomLightList();
    if (!m_pCurrentCustomLightItem) {
        logLine(QStringLiteral("Custom light OK refused: the profile has no custom light set"));
        m_lastLightRefused = true;
        return;
    }
    applyCustomLightSet(m_pCurrentCustomLightItem->getUsingFlagIndex());
}

void DDevicePage::onSendSetSideColorData()
{
    logLine(QStringLiteral("------------------------ *** Side onSendSetSideColorData *** ------------------------"));
    const colorInfoData colorData = m_pColorWheelTool->getColorInfoData();
    // The side effect is remembered before sending, so onCurIndexChanged_LedSelect can restore it
    // when the side area is reopened.
    m_sideLedType = colorData.ledType;
    m_lastLightReportQueued = sendLightReport(hidReport::sideLightMode(lightModeFieldsOf(colorData)), "Write Side Led");
    if (m_lastLightReportQueued)
        logLine(QStringLiteral("USB serial port [Write Side Led] Successful ... ledType:%1").arg(colorData.ledType));
}

void DDevicePage::onSendLight0x17Cmd()
{
    // The sync report's outcome is only logged on failure; it does not touch
    // m_lastLightReportQueued.
    sendLightReport(hidReport::lightSync(true), " Into Light Synchronous ");
}

void DDevicePage::onLightOpenOrCloseType(int ledOpenOrClose)
{
    // Only state 1 means off; 0 or any other value shows the "on" picture.
    m_isLightOn = ledOpenOrClose != 1;
    ui->pushButton_LightOnOff->setStyleSheet(m_isLightOn ? kLedOnStyle : kLedOffStyle);
}

// The panel's OK wrote the profile and sent the report: the change is no
// longer pending. A report that could not be queued is not called a success,
// and an OK the page refused shows nothing.
void DDevicePage::onSetLightEffectSuccessful()
{
    // Checked in this order: not saved, then refused, then normal. Each branch restores
    // m_lastLightReportQueued to true, so the next OK starts out as a success.
    if (m_lastLightNotSaved) {
        m_lastLightNotSaved = false;
        m_lastLightReportQueued = true;
        showLightNotSaved();
        return;
    }
    if (m_lastLightRefused) {
        m_lastLightRefused = false;
        m_lastLightReportQueued = true;
        return;
    }
    // Only this path clears the pending-change flag; the not-saved and refused paths leave it set.
    clearLightChangedFlag();
    showNotice(m_lastLightReportQueued ? tr("Set light effect successfully") : tr("Please open hid first!"));
    m_lastLightReportQueued = true;
}

void DDevicePage::showLightNotSaved()
{
    // The change stays pending: leaving the tab still asks to save it.
    showNotice(tr("The light effect could not be saved: the profile file could not be written"));
}

void DDevicePage::on_pushButton_LightOnOff_clicked()
{
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    const char *path = m_proFilePath.constData();
    // Reads the keyboard area's (area 0) current effect and its stored item. Without a profile
    // path or a stored item, nothing changes.
    const int effect = m_pXmlInterface->readLightUsingIndex(path, key.constData(), 0);
    colorInfoData item;
    if (m_proFilePath.isEmpty() || !m_pXmlInterface->readLightItem(path, key.constData(), 0, effect, &item))
        return;
    const int wasOpenOrClose = m_pXmlInterface->readLightOpenOrClose(path, key.constData());
    // Toggles the state: 0 (on) becomes 1 (off), and any other value becomes 0. For example, a
    // stored 1 turns the light on.
    const int newState = wasOpenOrClose == 0 ? 1 : 0;
    onLightOpenOrCloseType(newState);
    const bool mouse = deviceType() == 1;
    // On a keyboard, the Custom frame is shown only while the light is on.
    if (!mouse)
        ui->frame_Custom->setVisible(newState == 0);
    m_ledOpenOrClose = newState;
    {
        // The effect item's state and the profile's state are written in one batch, which closes
        // before the report is sent.
        xmlBatchScope batch(m_pXmlInterface, path);
        m_pXmlInterface->writeLightItemOpenOrClose(path, key.constData(), 0, effect, newState);
        m_pXmlInterface->writeLightOpenOrClose(path, key.constData(), newState);
    }
    if (mouse)
        m_mouse->showMouseLightState();
    // A failed report ends quietly after the failure log; the profile has already been written
    // with the new state.
    if (!sendLightReport(hidReport::lightSwitch(mouse, lightModeFieldsOf(item), newState), "Write Led"))
        return;
    logLine(QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(item.ledType));
    showNotice(newState == 0 ? tr("Open light successful") : tr("Close light successful"));
}

// The box hands the lighting to the program's engine (on) or back to the
// device (off); the profile keeps the state either way.
void DDevicePage::on_checkBox_LightSynchronize_clicked()
{
    const bool on = ui->checkBox_LightSynchronize->isChecked();
    m_synchronizeStatus = on ? 1 : 0;
    // The checkbox state goes to the profile first, and only when there is a profile to write.
    if (m_pXmlInterface && !m_proFilePath.isEmpty())
        m_pXmlInterface->writeSynchronizeStatus(m_proFilePath.constData(),
                                                QByteArray::number(m_currentProfileIndex).constData(), on ? 1 : 0);
    const bool mouse = deviceType() == 1;
    if (on) {
        // Turning sync on clears the engine's colours, enables light output on the interface, then
        // turns sync on and starts the engine's send thread, in that order.
        if (mouse)
            m_pMouseLightDealMain->clearAllLedColor();
        else
            m_pLightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
        if (m_pCurrentHidInterFace)
            m_pCurrentHidInterFace->setLightEnable(true);
        if (mouse) {
            m_pMouseLightDealMain->setLightSynchronize(true);
            m_pMouseLightDealMain->setSendThreadRunning(true);
        } else {
            m_pLightDealMain->setLightSynchronize(true);
            m_pLightDealMain->setSendThreadRunning(true);
        }
        return;
    }
    // Turning sync off reverses that order: output is disabled first, the send thread stops before
    // sync is turned off, and the interface's light queue is cleared last.
    if (m_pCurrentHidInterFace)
        m_pCurrentHidInterFace->setLightEnable(false);
    if (mouse) {
        m_pMouseLightDealMain->setSendThreadRunning(false);
        m_pMouseLightDealMain->setLightSynchronize(false);
    } else {
        m_pLightDealMain->setSendThreadRunning(false);
        m_pLightDealMain->setLightSynchronize(false);
    }
    if (m_pCurrentHidInterFace)
        m_pCurrentHidInterFace->clearLightQueue();
}

// ---- effects the device lists, and their maxima -------------------------------------

void DDevicePage::setKeyboardAndSideLightTypeList()
{
    // Keyboard list first, then side list; each also passes its speed and brightness maxima to the
    // panel.
    setKeyboardLightTypeList();
    setSideLightTypeList();
}

void DDevicePage::setKeyboardLightTypeList()
{
    // Without a link the list is empty, so only the Custom and Musical Rhythm buttons stay
    // visible, and the panel gets a default-constructed list's maxima.
    const lightModeListInfo list =
        m_pCurrentKeyboardLink ? m_pCurrentKeyboardLink->getKeyboardLightModeList() : lightModeListInfo();
    const QList<CustomButton *> buttons = keyboardLightButtons();
    for (CustomButton *b : buttons)
        b->hide();
    // Custom and Musical Rhythm are shown whatever the device lists.
    ui->toolButton_CustomLed->show();
    ui->toolButton_MusicalRhythm->show();
    for (int effect : list.lightTypeList) {
        // Numbers outside 0–12 and 14–16 are skipped, so a listed 13 or 100 shows no button from
        // the list.
        const bool listed = (effect >= 0 && effect <= 12) || effect == 14 || effect == 15 || effect == 16;
        if (!listed)
            continue;
        const int id = keyboardButtonOfEffect(effect);
        // keyboardLightButtons() is indexed by button id, so its order has to match the effect
        // tables above.
        if (id >= 0)
            buttons.at(id)->show();
    }
    m_pColorWheelTool->setSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void DDevicePage::setSideLightTypeList()
{
    const lightModeListInfo list =
        m_pCurrentKeyboardLink ? m_pCurrentKeyboardLink->getSideLightModeList() : lightModeListInfo();
    const QList<CustomButton *> buttons = sideLightButtons();
    // The side tab (frame_19) starts hidden and is shown only when there is a strip and a
    // non-empty list.
    ui->frame_19->hide();
    for (CustomButton *b : buttons)
        b->hide();
    // A model whose layout has no side strip shows no side tab, whatever
    // side effects the device lists: there would be nothing to see on it.
    const bool strip = m_pKeyboardPage && m_pKeyboardPage->hasSideLight();
    if (strip && !list.lightTypeList.isEmpty()) {
        ui->frame_19->show();
        for (int effect : list.lightTypeList) {
            const int id = sideButtonOfEffect(effect);
            if (id >= 0)
                buttons.at(id)->show();
        }
    }
    // The side maxima reach the panel even when the tab stays hidden.
    m_pColorWheelTool->setSideLightSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void DDevicePage::setMouseLightTypeList()
{
    // A mouse has no side tab.
    ui->frame_19->hide();
    // Without a link, the maxima and buttons keep whatever the last device left.
    if (!m_pCurrentKeyboardLink)
        return;
    const lightModeListInfo ring = m_pCurrentKeyboardLink->getMouseAroundLightModeList();
    const lightModeListInfo scroll = m_pCurrentKeyboardLink->getMouseScrollLightModeList();
    const lightModeListInfo logo = m_pCurrentKeyboardLink->getMouseLogoLightModeList();
    // The maxima of all three zones go to the mouse engine and to the panel.
    m_pMouseLightDealMain->setSpeedAndBrightnessMax(ring.speedMax, ring.brightnessMax, scroll.speedMax,
                                                    scroll.brightnessMax, logo.speedMax, logo.brightnessMax);
    m_pColorWheelTool->setMouseAroundSpeedAndBrightnessMaxNum(ring.speedMax, ring.brightnessMax);
    m_pColorWheelTool->setMouseScrollSpeedAndBrightnessMaxNum(scroll.speedMax, scroll.brightnessMax);
    m_pColorWheelTool->setMouseLogoSpeedAndBrightnessMaxNum(logo.speedMax, logo.brightnessMax);
    // The mouse reuses the keyboard's effect buttons, chosen through mouseRingButtonOfEffect.
    const QList<CustomButton *> effects = keyboardLightButtons();
    for (CustomButton *b : effects)
        b->hide();
    for (int effect : ring.lightTypeList) {
        const int id = mouseRingButtonOfEffect(effect);
        if (id >= 0)
            effects.at(id)->show();
    }
    const QList<CustomButton *> zones = mouseLightButtons();
    // Zone buttons are deselected and hidden. Scroll effect numbers index them directly, so scroll
    // effect 2 shows mouseLightButtons()[2]. The logo list only supplies maxima.
    for (CustomButton *b : zones) {
        b->setSelected(false);
        b->hide();
    }
    for (int effect : scroll.lightTypeList) {
        if (effect >= 0 && effect < zones.size())
            zones.at(effect)->show();
    }
}

void DDevicePage::onSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                               int sideSpeedMax, int sideBrightnessMax)
{
    // Only the keyboard engine receives these maxima.
    m_pLightDealMain->setSpeedAndBrightnessMax(keyboardSpeedMax, keyboardBrightnessMax, sideSpeedMax,
                                               sideBrightnessMax);
}

// ---- the light tab -----------------------------------------------------------------

void DDevicePage::setAllKeysHaveCustom(bool on)
{
    if (!m_pKeyboardPage)
        return;
    // Marks every key in the page's key map; null entries are skipped.
    const QMap<int, keyboardButCustom *> keys = m_pKeyboardPage->getKeyButtonMap();
    for (keyboardButCustom *k : keys)
        if (k)
            k->setHaveCustom(on);
}

void DDevicePage::showLightPage()
{
    ui->lightOperateFrame->show();
    // The mouse's panel may have been left unusable with its lights off.
    m_pColorWheelTool->setEnabled(true);
    ui->pushButton_KeyboardLed->setChecked(true);
    setAllKeysHaveCustom(false);
    // The panel gets the profile before onCurIndexChanged_LedSelect(0) asks it for the keyboard
    // setting.
    m_pColorWheelTool->setProfileInfo(m_proFilePath.constData(), m_pXmlInterface, m_currentProfileIndex);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    if (m_pKeyboardPage) {
        m_pKeyboardPage->setLightEditMode(true);
        m_pKeyboardPage->setSideLightVisible(true);
    }
    onCurIndexChanged_LedSelect(0);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
    ui->frame_7->hide();
    m_pAreaGrowth->setBindingListHeight(100);
    // Marks the light tab as current. While this is 1, effect clicks set m_isLightChanged, and
    // onLightConfigHaveChanged passes non-Custom changes on to the engine.
    m_stopPageIndexp = 1;
    if (m_pKeyboardPage)
        m_pKeyboardPage->setKeyStatusDisplay(false, false);
    if (keyboardButCustom *key = m_keyFunctionController->selectedKeyButton())
        key->setSelectStatus(false, true);
    // The on/off state is re-read from the profile; without a profile, the last known state is
    // kept.
    if (m_pXmlInterface && !m_proFilePath.isEmpty())
        m_ledOpenOrClose = m_pXmlInterface->readLightOpenOrClose(m_proFilePath.constData(),
                                                                 QByteArray::number(m_currentProfileIndex).constData());
    ui->frame_Custom->setVisible(m_ledOpenOrClose == 0);
    ui->pushButton_LightOnOff->setStyleSheet(m_ledOpenOrClose == 0 ? kLedOnStyle : kLedOffStyle);
}

void DDevicePage::giveEngineKeyMatrix()
{
    // The engine gets this page's key matrix, or is cleared when there is no keyboard page, so it
    // keeps no matrix from an earlier layout.
    if (m_pKeyboardPage)
        m_pLightDealMain->setKeyButtons(m_pKeyboardPage->keyButtons);
    else
        m_pLightDealMain->clearKeyButtons();
}

void DDevicePage::onCurIndexChanged_LedSelect(int selIndex)
{
    qCDebug(lcUi, "------------------------------------ *** onCurIndexChanged_LedSelect *** "
                  "-------------------------------------------");
    // selIndex 0 is the key area; any other value is the side area.
    m_pColorWheelTool->setSideLightArea(selIndex != 0);
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    const char *path = m_proFilePath.constData();
    const QString model = QString::fromUtf8(m_currentHidStructInfo.hidName);
    m_pLightDealMain->setDeviceName(model);
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
        giveEngineKeyMatrix();
        // The keyboard effect is re-read from profile area 0; without a profile, the last one is
        // kept.
        if (m_pXmlInterface && !m_proFilePath.isEmpty())
            m_keyboardLedType = m_pXmlInterface->readLightUsingIndex(path, key.constData(), 0);
        if (m_pCurrentKeyboardLink)
            m_pCurrentKeyboardLink->setKeyboardLightMode(m_keyboardLedType);
        updateKeyboardLayerOrder(m_keyboardLedType);
        if (m_pCurrentDeviceItem) {
            const int keyCount = DDataManager::getInstance()->getKeyNumMap().value(m_pCurrentDeviceItem->getHidName());
            m_pLightDealMain->setLayoutKeyCount(keyCount);
            m_pLightDealMain->setModelFlag(m_pCurrentDeviceItem->getFirmwareKey());
            m_pLightDealMain->initMusicalRhythm(keyCount, 11, 30.0, 930.0);
        }
        // Side lighting is disabled first and enabled only when the layout has a strip. The panel
        // is then switched to the side area, and its side setting goes to the engine before the
        // panel moves back to the keys.
        m_pLightDealMain->setSideLightEnabled(false);
        if (m_pKeyboardPage && m_pKeyboardPage->hasSideLight()) {
            m_pLightDealMain->setSideLightEnabled(true);
            m_pLightDealMain->setSideLedButtons(m_pKeyboardPage->getSideLightButtons());
            m_pColorWheelTool->setLightArea(1, m_sideLedType, m_ledOpenOrClose);
            giveLight(m_pLightDealMain, &lightDealMain::setSideLightData, m_pColorWheelTool->getColorInfoData());
        } else {
            m_pLightDealMain->setSideLedButtons(QList<lightPaintTarget *>());
        }
        // The panel ends on the keys: the last setting it hands out is theirs.
        m_pColorWheelTool->setLightArea(0, m_keyboardLedType, m_ledOpenOrClose);
        giveLight(m_pLightDealMain, &lightDealMain::setKeyboardLightData, m_pColorWheelTool->getColorInfoData());
        m_pLightDealMain->setMusicalRhythmEnabled(m_keyboardLedType == LED_EFFECT_MUSICAL_RHYTHM);
        return;
    }
    // Side area: the side effect comes from profile area 1. The keyboard setting is not handed out
    // again.
    if (m_pXmlInterface && !m_proFilePath.isEmpty())
        m_sideLedType = m_pXmlInterface->readLightUsingIndex(path, key.constData(), 1);
    m_pLightDealMain->setSideLightEnabled(true);
    ui->stackedWidget->setCurrentWidget(ui->page_SideLed);
    m_pColorWheelTool->setLightArea(1, m_sideLedType, m_ledOpenOrClose);
    giveLight(m_pLightDealMain, &lightDealMain::setSideLightData, m_pColorWheelTool->getColorInfoData());
}

void DDevicePage::updateKeyboardLayerOrder(int ledType)
{
    if (!m_pKeyboardPage || !m_pKeyboardImagePage)
        return;
    const QString model = QString::fromUtf8(m_currentHidStructInfo.hidName);
    // An unknown model gets a default-constructed entry, and with it the keys-on-top order.
    const hidListInfo info = DDataManager::getInstance()->getHidListInfoMap().value(model);
    // A transparent picture lies over the keys, except for Custom, whose
    // keys take the clicks that colour them.
    if (info.transparentImg == 1 && ledType != LED_EFFECT_CUSTOM) {
        m_pKeyboardImagePage->raise();
        m_pKeyboardPage->lower();
    } else {
        m_pKeyboardPage->raise();
        m_pKeyboardImagePage->lower();
    }
}

// ---- effect buttons ------------------------------------------------------------------

void DDevicePage::onCurIndexChanged_Led(int selIndex)
{
    // Clicks count as pending changes only while the light tab is current.
    if (m_stopPageIndexp == 1)
        m_isLightChanged = true;
    m_selectKeyboardLightType = selIndex;
    // initKeyboardLightList runs before the id check, so it runs for every id, including ones that
    // select nothing.
    initKeyboardLightList();
    if (selIndex < 0 || selIndex >= kEffectButtons)
        return;
    // For example, id 4 selects effect 9 on a keyboard and 6 on a mouse. On a keyboard, id 13
    // gives kNoEffect and stops without selecting a button.
    const int effect = deviceType() == 1 ? kMouseEffectOfButton[selIndex] : kKeyboardEffectOfButton[selIndex];
    if (effect == kNoEffect)
        return;
    keyBoardLedType(effect);
    if (auto *b = qobject_cast<CustomButton *>(m_groups.value(QStringLiteral("keyboardLed"))->button(selIndex)))
        b->setSelected(true);
}

void DDevicePage::onCurIndexChanged_SideLed(int selIndex)
{
    if (m_stopPageIndexp == 1)
        m_isLightChanged = true;
    m_selectSideLightType = selIndex;
    initSideLightList();
    // Side ids run 0–4; id 1 selects effect 4.
    if (selIndex < 0 || selIndex > 4)
        return;
    keyBoardSideLedType(kSideEffectOfButton[selIndex]);
    if (auto *b = qobject_cast<CustomButton *>(m_groups.value(QStringLiteral("sideLed"))->button(selIndex)))
        b->setSelected(true);
}

void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    if (m_stopPageIndexp == 1)
        m_isLightChanged = true;
    m_selectMouseLightType = selIndex;
    initMouseScrollAndLogoLightList();
    // Ids 0–3 are passed on unchanged as the scroll or logo effect number.
    if (selIndex < 0 || selIndex > 3)
        return;
    mouseScrollOrLogoLedType(selIndex);
    if (auto *b = qobject_cast<CustomButton *>(m_groups.value(QStringLiteral("scrollAndLogoLed"))->button(selIndex)))
        b->setSelected(true);
}

void DDevicePage::onMusicInputUnavailable()
{
    showNotice(tr("No sound output to listen to: Musical Rhythm needs a running sound server"));
}

void DDevicePage::keyBoardLedType(int ledType)
{
    // The panel takes the effect first, so getColorInfoData below returns the new effect.
    m_pColorWheelTool->setLedType(ledType, m_ledOpenOrClose);
    if (deviceType() == 1) {
        // Ring effect 7 (buttons 7 and 13) refreshes the mouse's DPI colours first.
        if (ledType == 7)
            m_mouse->refreshMouseDpiColors();
        if (m_pCurrentKeyboardLink)
            m_pCurrentKeyboardLink->setMouseLedType(ledType);
        if (m_pCurrentHidInterFace)
            m_pCurrentHidInterFace->requestLightQueueFlush();
        giveLight(m_pMouseLightDealMain, &mouseLightDealMain::setAroundLightData, m_pColorWheelTool->getColorInfoData());
        return;
    }
    if (m_pCurrentKeyboardLink)
        m_pCurrentKeyboardLink->setKeyboardLedType(ledType);
    if (m_pCurrentHidInterFace)
        m_pCurrentHidInterFace->requestLightQueueFlush();
    giveLight(m_pLightDealMain, &lightDealMain::setKeyboardLightData, m_pColorWheelTool->getColorInfoData());
    m_pLightDealMain->setMusicalRhythmEnabled(ledType == LED_EFFECT_MUSICAL_RHYTHM);
    // Custom turns on drag selection and rebuilds the list, which repaints the keys from the
    // selected set.
    if (ledType == LED_EFFECT_CUSTOM) {
        if (m_pKeyboardPage)
            m_pKeyboardPage->setDragSelectEnabled(true);
        buildCustomLightList();
        ui->frame_CustomLight->show();
    } else if (ledType != LED_EFFECT_MUSICAL_RHYTHM) {
        // Musical Rhythm leaves drag selection and the custom list as they were.
        if (m_pKeyboardPage)
            m_pKeyboardPage->setDragSelectEnabled(false);
        ui->frame_CustomLight->hide();
    }
    // The layer order follows the effect, so Custom puts the clickable keys on top.
    updateKeyboardLayerOrder(ledType);
}

void DDevicePage::keyBoardSideLedType(int ledType)
{
    m_pColorWheelTool->setLedType(ledType, m_ledOpenOrClose);
    // Unlike the keys, a side change does not notify the link or flush the queue.
    giveLight(m_pLightDealMain, &lightDealMain::setSideLightData, m_pColorWheelTool->getColorInfoData());
}

void DDevicePage::mouseScrollOrLogoLedType(int ledType)
{
    // Effect 3 in either zone refreshes the DPI colours first.
    if (ledType == 3)
        m_mouse->refreshMouseDpiColors();
    m_pColorWheelTool->setLedType(ledType, m_ledOpenOrClose);
    if (m_pCurrentHidInterFace)
        m_pCurrentHidInterFace->requestLightQueueFlush();
    const colorInfoData setting = m_pColorWheelTool->getColorInfoData();
    // Zone 1 is scroll and zone 2 is logo; for any other zone, only the panel takes the effect.
    if (m_mouse->selectedMouseLightZone() == 1) {
        if (m_pCurrentKeyboardLink)
            m_pCurrentKeyboardLink->setMouseScrollLedType(ledType);
        giveLight(m_pMouseLightDealMain, &mouseLightDealMain::setScrollLightData, setting);
    } else if (m_mouse->selectedMouseLightZone() == 2) {
        if (m_pCurrentKeyboardLink)
            m_pCurrentKeyboardLink->setMouseLogoLedType(ledType);
        giveLight(m_pMouseLightDealMain, &mouseLightDealMain::setLogoLightData, setting);
    }
}

// ---- the lighting panel's signals -----------------------------------------------------

void DDevicePage::onSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor)
{
    if (m_pKeyboardPage)
        m_pKeyboardPage->updateColorBuildUp(listColorScale, listColor);
}

void DDevicePage::onInitColorOver()
{
    logLine(QStringLiteral("------------------- onInitColorOver ------------------"));
}

void DDevicePage::onSelectKeyboardLightType(int selLedType)
{
    // Handles Custom and the other effects the same way keyBoardLedType does, but hands nothing to
    // the engine.
    if (selLedType == LED_EFFECT_CUSTOM) {
        if (m_pKeyboardPage)
            m_pKeyboardPage->setDragSelectEnabled(true);
        buildCustomLightList();
        ui->frame_CustomLight->show();
    } else if (selLedType != LED_EFFECT_MUSICAL_RHYTHM) {
        if (m_pKeyboardPage)
            m_pKeyboardPage->setDragSelectEnabled(false);
        ui->frame_CustomLight->hide();
    }
    initKeyboardLightList();
    // Highlights the effect's button through the reverse lookup; for example, effect 9 selects
    // button 4. An effect with no button leaves m_selectKeyboardLightType as it was.
    const int id = keyboardButtonOfEffect(selLedType);
    if (id < 0)
        return;
    if (auto *b = qobject_cast<CustomButton *>(m_groups.value(QStringLiteral("keyboardLed"))->button(id)))
        b->setSelected(true);
    m_selectKeyboardLightType = id;
}

void DDevicePage::onSelectSideLightType(int selLedType)
{
    initSideLightList();
    // For example, effect 2 selects side button 3; an effect not in the table changes nothing.
    const int id = sideButtonOfEffect(selLedType);
    if (id < 0)
        return;
    if (auto *b = qobject_cast<CustomButton *>(m_groups.value(QStringLiteral("sideLed"))->button(id)))
        b->setSelected(true);
    m_selectSideLightType = id;
}

void DDevicePage::onLightCancelSettings(int ledSelMode)
{
    // Cancel goes back to button 0, which selects effect 0 in every table.
    if (ledSelMode == 0)
        onCurIndexChanged_Led(0);
    else if (deviceType() == 1)
        onCurIndexChanged_ScrollAndLogoLed(0);   // the mouse's scroll and logo zones
    else
        onCurIndexChanged_SideLed(0);
}

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode)
{
    const colorInfoData c = m_pColorWheelTool->getColorInfoData();
    // Origins 2 and 3 use the engines' store setters; any other origin uses the set setters.
    const bool store = lightConfigChangedFrom == 2 || lightConfigChangedFrom == 3;
    if (deviceType() == 1) {
        using Setter = void (mouseLightDealMain::*)(int, int, int, int, int, int, int, int, int, int, int, int, int, int);
        Setter setter = nullptr;
        // Mode 0 is the ring, 1 the scroll wheel and 2 the logo; any other mode hands nothing on.
        switch (ledSelMode) {
        case 0: setter = store ? &mouseLightDealMain::storeAroundLightData : &mouseLightDealMain::setAroundLightData; break;
        case 1: setter = store ? &mouseLightDealMain::storeScrollLightData : &mouseLightDealMain::setScrollLightData; break;
        case 2: setter = store ? &mouseLightDealMain::storeLogoLightData : &mouseLightDealMain::setLogoLightData; break;
        default: break;
        }
        if (setter)
            giveLight(m_pMouseLightDealMain, setter, c);
        return;
    }
    // Any other device type is ignored.
    if (deviceType() != 0)
        return;
    if (ledSelMode == 0) {
        // While Custom is selected, a set-type change colours the selected keys with the mode
        // colour instead of reaching the engine. This path does not depend on the light tab being
        // current.
        if (m_selectKeyboardLightType == kCustomButtonId) {
            if (store)
                giveLight(m_pLightDealMain, &lightDealMain::storeKeyboardLightData, c);
            else if (m_pKeyboardPage)
                m_pKeyboardPage->setSelectedKeysColor(c.ledModeR, c.ledModeG, c.ledModeB);
            return;
        }
        // Non-Custom key changes and side changes reach the engine only while the light tab is
        // current.
        if (m_stopPageIndexp != 1)
            return;
        giveLight(m_pLightDealMain, store ? &lightDealMain::storeKeyboardLightData : &lightDealMain::setKeyboardLightData, c);
        return;
    }
    if (m_stopPageIndexp != 1)
        return;
    giveLight(m_pLightDealMain, store ? &lightDealMain::storeSideLightData : &lightDealMain::setSideLightData, c);
}

// ---- custom light sets -------------------------------------------------------------------

void DDevicePage::blankAllKeys(int alpha)
{
    if (!m_pKeyboardPage)
        return;
    // Every key in the matrix is painted black with the given alpha; empty cells are skipped.
    for (auto &row : m_pKeyboardPage->keyButtons)
        for (keyboardButCustom *b : row)
            if (b)
                b->setColor(QColor(0, 0, 0, alpha));
}

void DDevicePage::paintCustomLightSet(const QString &setIndex, int alpha)
{
    // Without a keyboard page, interface or profile path, the keys keep their colours.
    if (!m_pKeyboardPage || !m_pXmlInterface || m_proFilePath.isEmpty())
        return;
    QList<customLightKeyInfo> items;
    m_pXmlInterface->readCustomLightItems(m_proFilePath.constData(),
                                          QByteArray::number(m_currentProfileIndex).constData(),
                                          setIndex.toLatin1().constData(), &items);
    // Channels are clamped to 0–255, so a stored 300 paints as 255. Callers pass alpha 180 for
    // display and 128 when preparing a send.
    for (const customLightKeyInfo &item : qAsConst(items)) {
        // An item outside the matrix names no key.
        if (item.indexX < 0 || item.indexX >= keyboardPage::kRows || item.indexY < 0
            || item.indexY >= keyboardPage::kColumns)
            continue;
        if (keyboardButCustom *b = m_pKeyboardPage->keyButtons[item.indexX][item.indexY])
            b->setColor(QColor(qBound(0, item.colorR, 255), qBound(0, item.colorG, 255), qBound(0, item.colorB, 255),
                               alpha));
    }
}

namespace {

// A scroll area that asks for the whole height of its content, so that a
// layout gives it all of that where there is room and shrinks it (it then
// scrolls) only where there is not.
class wholeContentScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const QSize content = widget() ? widget()->sizeHint() : QSize();
        // The hint is the content's height plus the top and bottom frame. Under NoFrame the frame
        // width is 0, so a 400-pixel content asks for 400.
        return QSize(content.width(), content.height() + 2 * frameWidth());
    }
};

// Rows of the custom-light list that stay visible however small the window.
constexpr int kCustomRowsKept = 3;
// With 32 pixels per row, the list keeps at least 3 × 32 = 96 pixels.
constexpr int kCustomRowHeight = 32;

} // namespace

// Moves everything above the custom-light list into a scroll area, inserted at the top of the
// column.
void DDevicePage::setUpLightEffectColumn()
{
    QVBoxLayout *column = ui->verticalLayout_frame_18;
    const int listAt = column->indexOf(ui->frame_CustomLight);
    // If the list is not in the column (-1) or is already first (0), there is nothing to move.
    if (listAt <= 0)
        return;
    auto *scroll = new wholeContentScrollArea(ui->frame_18);
    scroll->setObjectName(QStringLiteral("scrollArea_LightEffects"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    scroll->viewport()->setAutoFillBackground(false);
    auto *buttons = new QWidget;
    buttons->setObjectName(QStringLiteral("widget_LightEffects"));
    auto *box = new QVBoxLayout(buttons);
    box->setSpacing(column->spacing());
    box->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < listAt; ++i) {
        // Always taking index 0 moves the first listAt items in their order. A widget moves and
        // its wrapper item is deleted; spacers and nested layouts move as items.
        QLayoutItem *item = column->takeAt(0);
        if (QWidget *w = item->widget()) {
            box->addWidget(w);
            delete item;
        } else {
            box->addItem(item);
        }
    }
    // The trailing stretch keeps the buttons packed at the top of the scroll area.
    box->addStretch(1);
    scroll->setWidget(buttons);
    // The column's own background shows through (setWidget fills it).
    buttons->setAutoFillBackground(false);
    column->insertWidget(0, scroll);
    // The list takes the height the buttons leave and scrolls beyond it, and
    // keeps a few rows; the spacer under it only fills the column while the
    // list is hidden.
    ui->frame_CustomLight->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    ui->frame_CustomLight->setMinimumHeight(kCustomRowsKept * kCustomRowHeight);
    column->setStretchFactor(ui->frame_CustomLight, 1);
    ui->verticalSpacer_6->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    column->invalidate();
}

void DDevicePage::clearCustomLightListItems()
{
    // The list's layout is always the ui's verticalLayout_39. The current row is cleared because
    // its row has been removed.
    m_pCustomLightListLayout = ui->verticalLayout_39;
    removeLayoutRows(m_pCustomLightListLayout, rowExit::Hide);
    m_listCustomLightItem.clear();
    m_pCurrentCustomLightItem = nullptr;
}

void DDevicePage::buildCustomLightList()
{
    // The keys are blanked before anything else, so with no profile the keys stay black and the
    // list stays empty.
    blankAllKeys(128);
    clearCustomLightListItems();
    if (!m_pXmlInterface || m_proFilePath.isEmpty())
        return;
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    // The set currently in use; with none, set index 0 is preferred.
    int inUse = m_pXmlInterface->findUsingCustomLight(m_proFilePath.constData(), key.constData());
    if (inUse < 0)
        inUse = 0;
    QList<customLightInfo> sets;
    m_pXmlInterface->readCustomLightList(m_proFilePath.constData(), key.constData(), &sets);
    auto *layout = static_cast<QBoxLayout *>(m_pCustomLightListLayout);
    for (const customLightInfo &set : qAsConst(sets)) {
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
                &DDevicePage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
                &DDevicePage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
                &DDevicePage::onModifyCustomLightItemNameSuccess);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this, &DDevicePage::onCustomLightUsingStatus);
        row->setXmlInfo(m_proFilePath.constData(), m_pXmlInterface);
        row->setItemInfo(QString::fromLatin1(key), QString::fromUtf8(set.index), QString::fromUtf8(set.name),
                         QString::fromUtf8(set.isUsing), set.usingFlagIndex);
        // Each row goes before the layout's last item, which stays last.
        layout->insertWidget(layout->count() - 1, row);
        // The first set whose index equals inUse is selected. For example, with sets 0, 1 and 2
        // and inUse 1, the second row is selected; if none matches, the first row is.
        if (!m_pCurrentCustomLightItem && QString::fromUtf8(set.index).toInt() == inUse) {
            m_pCurrentCustomLightItem = row;
            row->setSelected(true);
        }
        m_listCustomLightItem.append(row);
    }
    if (!m_pCurrentCustomLightItem && !m_listCustomLightItem.isEmpty()) {
        m_pCurrentCustomLightItem = m_listCustomLightItem.first();
        m_pCurrentCustomLightItem->setSelected(true);
    }
    // The engine is cleared before the keys are painted and handed to it again.
    m_pLightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    // The keys show the set of the selected row, so that what is painted and
    // what is selected never differ.
    if (m_pCurrentCustomLightItem)
        paintCustomLightSet(m_pCurrentCustomLightItem->getIndex(), 180);
    giveEngineKeyMatrix();
    m_pLightDealMain->setCustomLightFromKeys();
    // Once the rows are laid out, the selected one is scrolled into view.
    QTimer::singleShot(0, this, [this]() {
        if (m_pCurrentCustomLightItem)
            ui->scrollArea_3->ensureWidgetVisible(m_pCurrentCustomLightItem);
    });
}

DCustomLightListItem *DDevicePage::customRowOf(QObject *from) const
{
    auto *row = qobject_cast<DCustomLightListItem *>(from);
    // Only rows in the current list are accepted; any other sender, including a removed row, gives
    // null.
    return m_listCustomLightItem.contains(row) ? row : nullptr;
}

void DDevicePage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    // The row tells its own set: the texts only name it.
    Q_UNUSED(strCustomLightIndex)
    Q_UNUSED(strCustomLightName)
    DCustomLightListItem *row = customRowOf(sender());
    // Clicking the row that is already selected does nothing.
    if (!row || row == m_pCurrentCustomLightItem)
        return;
    if (m_pKeyboardPage)
        m_pKeyboardPage->clearDragSelection();
    m_pLightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    for (DCustomLightListItem *r : qAsConst(m_listCustomLightItem))
        r->setSelected(r == row);
    m_pCurrentCustomLightItem = row;
    // The keys are repainted black, then with the clicked set, before the engine takes them.
    blankAllKeys(128);
    paintCustomLightSet(row->getIndex(), 180);
    giveEngineKeyMatrix();
    m_pLightDealMain->setCustomLightFromKeys();
}

void DDevicePage::onCustomLightUsingStatus(bool isUsing)
{
    DCustomLightListItem *row = customRowOf(sender());
    if (!row) {
        logLine(QStringLiteral("Custom light Using refused: no custom light set"));
        return;
    }
    // Whichever way Using is toggled, the row becomes the selected one.
    for (DCustomLightListItem *r : qAsConst(m_listCustomLightItem))
        r->setSelected(r == row);
    m_pCurrentCustomLightItem = row;
    m_pLightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    const char *path = m_proFilePath.constData();
    // Writes the profile and the row's own state together; slot -1 means the set holds no slot.
    auto setUsing = [&](DCustomLightListItem *r, bool using_, int slot) {
        m_pXmlInterface->setCustomLightUsing(path, key.constData(), r->getIndex().toLatin1().constData(),
                                             using_ ? "Using" : "UnUsing", slot);
        r->setUsingChecked(using_);
        r->setUsingFlagIndex(slot);
        r->setUsingStatus(using_ ? QStringLiteral("Using") : QStringLiteral("UnUsing"));
    };

    if (isUsing) {
        logLine(QStringLiteral("------------------------ *** isUsing == true *** ------------------------"));
        DCustomLightListItem *slot0 = nullptr;
        DCustomLightListItem *slot1 = nullptr;
        // Finds the other rows in use on slot 0 and on slot 1, taking the first of each.
        for (DCustomLightListItem *r : qAsConst(m_listCustomLightItem)) {
            if (r == row || r->getUsingStatus() != QLatin1String("Using"))
                continue;
            if (r->getUsingFlagIndex() == 0 && !slot0)
                slot0 = r;
            else if (r->getUsingFlagIndex() == 1 && !slot1)
                slot1 = r;
        }
        // The free slot; with both taken, the set of slot 1 gives its slot up.
        int slot = !slot0 ? 0 : 1;
        {
            xmlBatchScope batch(m_pXmlInterface, path);
            if (slot0 && slot1)
                setUsing(slot1, false, -1);
            setUsing(row, true, slot);
        }
        // Sends the set's colours to its new slot.
        sendCustomLightSet(row->getIndex(), slot, false);
        return;
    }

    logLine(QStringLiteral("------------------------ *** isUsing == false *** ------------------------"));
    // The old slot is read before it is reset to -1, and black keys are then sent to that old
    // slot.
    const int oldSlot = row->getUsingFlagIndex();
    setUsing(row, false, -1);
    sendCustomLightSet(row->getIndex(), oldSlot, true);
}

void DDevicePage::onModifyCustomLightItemNameIsEmpty()
{
    showNotice(tr("Custom light name can't be empty"));
}

void DDevicePage::onModifyCustomLightItemNameSuccess()
{
    showNotice(tr("Modify custom light name successful"));
}

void DDevicePage::onUpdateCustomLight()
{
    if (m_pKeyboardPage)
        m_pLightDealMain->setCustomKeyColors(m_pKeyboardPage->getSelectedKeyList());
}

void DDevicePage::sendCustomLightSet(const QString &strCustomLightIndex, int slot, bool keepKeysBlank)
{
    // applyCustomLightSet reads the colours from the keys, so painting them here decides what is
    // sent: the set at alpha 128, or all black when keepKeysBlank is true.
    blankAllKeys(128);
    if (!keepKeysBlank)
        paintCustomLightSet(strCustomLightIndex, 128);
    applyCustomLightSet(slot);
    // The keys go on showing the selected row's set (also after a black set
    // went to a slot given up), and the engine takes them.
    if (m_pCurrentCustomLightItem) {
        blankAllKeys(128);
        paintCustomLightSet(m_pCurrentCustomLightItem->getIndex(), 180);
    }
    giveEngineKeyMatrix();
    m_pLightDealMain->setCustomLightFromKeys();
}

bool DDevicePage::send0x09Cmd(int slot, int packet, const QList<int> &colours)
{
    uint8_t bytes[hidReport::customColourCellsPerPacket * 3] = {};
    // Each value is cut to a byte, anything beyond the buffer is dropped, and unfilled bytes stay
    // 0.
    const int count = qMin(colours.size(), int(sizeof(bytes)));
    for (int i = 0; i < count; ++i)
        bytes[i] = uint8_t(colours.at(i));
    return sendLightReport(hidReport::customColoursPacket(slot, packet, bytes, count), "Write custom-Led");
}

colorInfoData DDevicePage::customKeysSetting() const
{
    // The panel's setting is used when it shows the keys' Custom effect. Otherwise the stored
    // Custom item is used, and failing that a new one with red mode colour, brightness 3, speed 3
    // and the current on/off state.
    colorInfoData c = m_pColorWheelTool->getColorInfoData();
    if (m_pColorWheelTool->ledSelMode() == 0 && c.ledType == LED_EFFECT_CUSTOM)
        return c;
    // The panel shows another area or effect: the keys' stored Custom item.
    colorInfoData stored;
    if (m_pXmlInterface && !m_proFilePath.isEmpty()
        && m_pXmlInterface->readLightItem(m_proFilePath.constData(),
                                          QByteArray::number(m_currentProfileIndex).constData(), 0,
                                          LED_EFFECT_CUSTOM, &stored))
        return stored;
    colorInfoData fresh;
    fresh.ledKeyboardOrSide = 0;
    fresh.ledType = LED_EFFECT_CUSTOM;
    fresh.ledBrightness = 3;
    fresh.ledSpeed = 3;
    fresh.ledModeR = 255;
    fresh.ledModeType = 1;
    fresh.ledOpenOrClose = m_ledOpenOrClose;
    return fresh;
}

void DDevicePage::applyCustomLightSet(int slot)
{
    bool queued = true;
    QList<int> colours;
    colours.reserve(hidReport::customColourCellsPerPacket * 3);
    int packet = 0;
    for (int row = 0; row < keyboardPage::kRows; ++row) {
        for (int column = 0; column < keyboardPage::kColumns; ++column) {
            // Cells are numbered row by row: row r, column c is r × kColumns + c. A packet goes
            // out after every customColourCellsPerPacket cells, and at cell customColourCells.
            const int position = row * keyboardPage::kColumns + column;
            keyboardButCustom *b = m_pKeyboardPage ? m_pKeyboardPage->keyButtons[row][column] : nullptr;
            const QColor colour = b ? b->getColor() : QColor(0, 0, 0);
            colours << colour.red() << colour.green() << colour.blue();
            if ((position + 1) % hidReport::customColourCellsPerPacket == 0 || position + 1 == hidReport::customColourCells) {
                // The send is evaluated before queued, so every packet is still sent after an
                // earlier one fails.
                queued = send0x09Cmd(slot, packet, colours) && queued;
                colours.clear();
                ++packet;
            }
        }
    }
    // The keyboard takes the colours before the light mode that shows them:
    // it needs 5 ms after the last colour report, timed from when that report
    // was written, not from when it was queued. The writer keeps the pause;
    // the page still lets the colours go out before it goes on (bounded).
    if (queued && m_pCurrentHidInterFace && !m_pCurrentHidInterFace->waitCommandsWritten(100))
        logLine(QStringLiteral("Custom light colours not confirmed written within 100 ms; the light mode follows them"));
    const colorInfoData keys = customKeysSetting();
    logLine(QStringLiteral("--------------------------------------- ************ colorData info [colorData.ledType]:%1")
                .arg(keys.ledType));
    send0x07Cmd(keys, kPauseAfterColoursMs);
    // The OK counts as a success only if the light mode and every colour packet were queued.
    m_lastLightReportQueued = m_lastLightReportQueued && queued;
    // When the panel shows the keys' Custom effect, it saves its own setting. Otherwise a Custom
    // item is added to the profile only if none exists yet.
    if (m_pColorWheelTool->ledSelMode() == 0 && m_pColorWheelTool->getColorInfoData().ledType == LED_EFFECT_CUSTOM) {
        m_pColorWheelTool->saveLightConfig();
    } else if (m_pXmlInterface && !m_proFilePath.isEmpty()) {
        const QByteArray key = QByteArray::number(m_currentProfileIndex);
        if (!m_pXmlInterface->hasLightItem(m_proFilePath.constData(), key.constData(), 0, LED_EFFECT_CUSTOM))
            m_pXmlInterface->addLightItem(m_proFilePath.constData(), key.constData(), keys);
    }
    m_keyboardLedType = LED_EFFECT_CUSTOM;
}
