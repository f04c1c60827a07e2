// The device page's light tab: the effect, side and scroll-and-logo
// buttons, the lighting panel's signals, the light-mode and custom per-key
// reports, the custom-light list, the light switches and the save prompt.

#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/wholeRowsColumn.h"
#include "ui/mainwidget/devicePage/mouseRingButtons.h"
#include "model/deviceModel.h"
#include "ui/mainwidget/pressableButtonGroup.h"
#include "ui_lightArea.h"

#include "core/DDataManager.h"
#include "core/scratchFolder.h"
#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "lighting/engine/lightDealMain.h"
#include "lighting/engine/mouseLightDealMain.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/CustomButton.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DTipInfoDia.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImagePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/lightPanel/swatchStore.h"
#include "ui/mainwidget/questionSeam.h"
#include "ui/mainwidget/whenShown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The number of effect buttons. It must match both tables below, the ids of the "keyboardLed"
// group and the order of keyboardLightButtons.
constexpr int kEffectButtons = 18;
// The id of the Custom button. onLightConfigHaveChanged and applyTheme compare
// m_selectKeyboardLightType against this value.
constexpr int kCustomButtonId = 11;
// Marks a button that selects no effect. onCurIndexChanged_Led returns on it without telling the
// panel or the engine anything.
constexpr int kNoEffect = -1;

// Effect button id to the effect it selects: the keys' ledEffectType on a
// keyboard (13, the mouse's DPI button, selects nothing there) and the ring
// effect on the mouse.
constexpr int kKeyboardEffectOfButton[kEffectButtons] = {0, 3, 1, 2, 9, 5, 4, 7, 8, 12, 6, 10, 11, kNoEffect, 100, 14, 15, 16};
// Unlike the keyboard table, some ids here share an effect: 5 and 6 both give 4, and 8 and 9 both
// give 8. The way back from a ring effect to its button therefore goes through
// mouseRingButtonOfEffect, not through a search of this table.
constexpr int kMouseEffectOfButton[kEffectButtons] = {0, 3, 1, 2, 6, 4, 4, 7, 8, 8, 5, 10, 11, 7, 100, 14, 15, 16};
// Side button id to sideLedEffectType, in the buttons' visible order.
constexpr int kSideEffectOfButton[5] = {0, 4, 1, 2, 3};

// The button of a keyboard effect; -1 for a number no button selects.
int keyboardButtonOfEffect(int ledType)
{
    // Returns the first match. The keyboard table holds no duplicates, so each effect maps back to
    // exactly one button. For example, effect 9 gives id 4 (Twinkle) and effect 100 gives id 14;
    // 13 appears nowhere, so it gives -1.
    for (int id = 0; id < kEffectButtons; ++id)
        if (kKeyboardEffectOfButton[id] == ledType)
            return id;
    return -1;
}

int sideButtonOfEffect(int ledType)
{
    // For example, sideLedEffectType 4 gives button 1 (Neon) and 3 gives button 4 (Collision); any
    // number outside the table gives -1.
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
    // A null engine receives nothing. Otherwise the fourteen fields go to the setter in this fixed
    // order, which must match the setter's parameter order.
    if (!engine)
        return;
    (engine->*setter)(c.ledKeyboardOrSide, c.ledType, c.ledBrightness, c.ledSpeed, c.ledModeR, c.ledModeG,
                      c.ledModeB, c.ledBgR, c.ledBgG, c.ledBgB, c.ledDirection, c.ledModeType, c.ledOpenOrClose,
                      c.ledUpdate);
}


} // namespace

// Builds the tab's pieces over the given form. The music signal and the effect column are set up
// first, then the prompt, the button groups and the lighting panel. The lights start as on, and
// the sync timer is created but not started.
lightTabController::lightTabController(QWidget *page, Ui::lightArea *form, lightDealMain *keyboardEngine,
                                       mouseLightDealMain *mouseEngine)
    : QObject(page)
    , ui(form)
    , m_keyboardEngine(keyboardEngine)
    , m_mouseEngine(mouseEngine)
{
    connect(m_keyboardEngine, &lightDealMain::sigMusicInputUnavailable, this,
            &lightTabController::onMusicInputUnavailable);
    // Moves everything above the custom-light list into a scroll area, so the form's column must
    // already hold that list.
    setUpLightEffectColumn();

    m_pTipInfoDia = new DTipInfoDia(page);
    // Closing the prompt hides the overlay that execSaveLightTipDialog recorded.
    connect(m_pTipInfoDia, &DTipInfoDia::sigTipInfoDiaClose, this, &lightTabController::onTipInfoDiaClose);

    makeButtonGroups();

    // The panel has to exist before connectColorWheel and before any handler that reads
    // getColorInfoData.
    m_pColorWheelTool = new ColorWheelTool(ui->page);
    ui->page->layout()->addWidget(m_pColorWheelTool);
    connectColorWheel();

    m_isLightOn = true;
    // While it runs, each timeout sends the light-sync report.
    m_pLight0x17Timer = new QTimer(this);
    connect(m_pLight0x17Timer, &QTimer::timeout, this, &lightTabController::onSendLight0x17Cmd);
}

void lightTabController::makeButtonGroups()
{
    // Each group is a child of this controller, created under the given object name.
    // buttonGroup(name) finds it again by that name, and idClicked hands the slot the id paired
    // with the button here.
    auto group = [this](const QString &name, const QList<QPair<QAbstractButton *, int>> &buttons,
                        void (lightTabController::*slot)(int), QAccessible::Role role) {
        connect(makePressableGroup(this, name, buttons, role), &QButtonGroup::idClicked, this, slot);
    };
    // Id 0 shows the keys' page. onCurIndexChanged_LedSelect treats any other id as the side
    // strip.
    group(QStringLiteral("ledSelect"), {{ui->pushButton_KeyboardLed, 0}, {ui->pushButton_SideLed, 1}},
          &lightTabController::onCurIndexChanged_LedSelect, QAccessible::PageTab);
    // These ids index kKeyboardEffectOfButton, kMouseEffectOfButton and keyboardLightButtons
    // alike, so all four orders must stay the same.
    group(QStringLiteral("keyboardLed"),
          {{ui->toolButton_Static, 0}, {ui->toolButton_Neon, 1}, {ui->toolButton_Breath, 2}, {ui->toolButton_Wave, 3},
           {ui->toolButton_Twinkle, 4}, {ui->toolButton_Snack, 5}, {ui->toolButton_Radar, 6},
           {ui->toolButton_Aurora, 7}, {ui->toolButton_Ripple, 8}, {ui->toolButton_SpeedRespond, 9},
           {ui->toolButton_Reactive, 10}, {ui->toolButton_CustomLed, 11}, {ui->toolButton_Cross, 12},
           {ui->toolButton_MouseDPI, 13}, {ui->toolButton_MusicalRhythm, 14}, {ui->toolButton_AutoRipple, 15},
           {ui->toolButton_Striation, 16}, {ui->toolButton_Fireworks, 17}},
          &lightTabController::onCurIndexChanged_Led, QAccessible::RadioButton);
    // These ids index kSideEffectOfButton and sideLightButtons.
    group(QStringLiteral("sideLed"),
          {{ui->toolButton_SideStatic, 0}, {ui->toolButton_SideNeon, 1}, {ui->toolButton_SideBreath, 2},
           {ui->toolButton_SideWave, 3}, {ui->toolButton_SideCollision, 4}},
          &lightTabController::onCurIndexChanged_SideLed, QAccessible::RadioButton);
    // These ids go to mouseScrollOrLogoLedType unchanged as the led type; 3 (DPI) also asks for
    // the mouse's DPI colours.
    group(QStringLiteral("scrollAndLogoLed"),
          {{ui->toolButton_MouseScrollAndLogoStatic, 0}, {ui->toolButton_MouseScrollAndLogoNeon, 1},
           {ui->toolButton_MouseScrollAndLogoBreath, 2}, {ui->toolButton_MouseScrollAndLogoDPI, 3}},
          &lightTabController::onCurIndexChanged_ScrollAndLogoLed, QAccessible::RadioButton);
}

// The panel's signals of the keys and the side strip; the mouse's zones are
// the page's.
void lightTabController::connectColorWheel()
{
    ColorWheelTool *w = m_pColorWheelTool;
    connect(w, &ColorWheelTool::sigSendUpdataColorBuildUp, this, &lightTabController::onSendUpdataColorBuildUp);
    connect(w, &ColorWheelTool::sigInitColorOver, this, &lightTabController::onInitColorOver);
    connect(w, &ColorWheelTool::sigSendSetKeyboardColorData, this, &lightTabController::onSendSetKeyboardColorData);
    connect(w, &ColorWheelTool::sigSendSetSideColorData, this, &lightTabController::onSendSetSideColorData);
    connect(w, &ColorWheelTool::sigSelectKeyboardLightType, this, &lightTabController::onSelectKeyboardLightType);
    connect(w, &ColorWheelTool::sigSelectSideLightType, this, &lightTabController::onSelectSideLightType);
    connect(w, &ColorWheelTool::sigLightOpenOrCloseType, this, &lightTabController::onLightOpenOrCloseType);
    connect(w, &ColorWheelTool::sigSetLightEffectSuccessful, this, &lightTabController::onSetLightEffectSuccessful);
    connect(w, &ColorWheelTool::sigLightCancelSettings, this, &lightTabController::onLightCancelSettings);
    connect(w, &ColorWheelTool::sigLightSaveFailed, this, &lightTabController::showLightNotSaved);
    // Every profile save made by the panel goes through the model. The full result is kept so that
    // saveLightSettings can return the model's own failure message; the panel only sees whether it
    // succeeded.
    w->setLightSaver([this](int profileIndex, int zone, const colorInfoData &light) {
        m_lastLightSave = m_model->saveLight(profileIndex, zone, light);
        return m_lastLightSave.ok;
    });
    // A swatch the profile refused becomes a toast on the page.
    connect(w, &ColorWheelTool::sigSwatchNotSaved, this, [this] { emit noticeWanted(swatchStore::notSavedText()); });
    connect(w, &ColorWheelTool::sigLightConfigHaveChanged, this, &lightTabController::onLightConfigHaveChanged);
}

deviceKind lightTabController::deviceType() const
{
    return m_model->hidInfo().type;
}

QButtonGroup *lightTabController::buttonGroup(const QString &name) const
{
    // Looks only among direct children, which are the four groups that makeButtonGroups created.
    // selectButton and the index handlers use the result directly, so they rely on the name being
    // one of those four.
    return findChild<QButtonGroup *>(name, Qt::FindDirectChildrenOnly);
}

void lightTabController::selectButton(const QString &group, int id) const
{
    // qobject_cast gives null for an unknown id or a button that is not a CustomButton, and then
    // nothing is selected.
    if (auto *b = qobject_cast<CustomButton *>(buttonGroup(group)->button(id)))
        b->setSelected(true);
}

// The mouse ring's effect number to its button.
int lightTabController::mouseRingButtonOfEffect(int ledType)
{
    return mouseRingButtons::ofEffect(ledType);
}

// ---- light commands ---------------------------------------------------------------

bool lightTabController::sendLightReport(const hidReportData &report, const char *what, int pauseBeforeMs)
{
    // Works on a copy, so the caller's report stays as it was.
    hidReportData copy = report;
    // A missing interface counts as a failure, just like a negative write result. Either way the
    // failure is logged and false is returned. The report goes out only after the given pause in
    // milliseconds.
    if (!m_model->hidInterface() || m_model->hidInterface()->hidWriteDataAfterPause(copy.bytes(), pauseBeforeMs) < 0) {
        qCInfo(lcUi).noquote() << QStringLiteral("USB serial port [%1] Failed ...").arg(QLatin1String(what));
        return false;
    }
    return true;
}

void lightTabController::send0x07Cmd(colorInfoData colorData, int pauseBeforeMs)
{
    // onSetLightEffectSuccessful reads this flag later to choose between the success toast and the
    // one asking to open the HID device.
    m_lastLightReportQueued =
        sendLightReport(hidReport::keyboardLightMode(lightModeFieldsOf(colorData)), "Write Led", pauseBeforeMs);
    if (m_lastLightReportQueued)
        qCInfo(lcUi).noquote() << QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(colorData.ledType);
}

void lightTabController::onSendSetKeyboardColorData()
{
    qCDebug(lcUi).noquote() << QStringLiteral("Keyboard onSendSetKeyboardColorData");
    const colorInfoData colorData = m_pColorWheelTool->getColorInfoData();
    // The model takes the new type before anything can be refused or fail to save.
    m_model->setKeyboardLedType(colorData.ledType);
    // What an earlier call left unread (a profile applied) says nothing about this one.
    m_lastLightNotSaved = false;
    m_lastLightRefused = false;
    // Any effect but Custom goes out as a light-mode report every time. The engine, which paints
    // the on-screen preview, gets the setting only while the light page is shown.
    if (colorData.ledType != LED_EFFECT_CUSTOM) {
        if (m_isLightPageShow)
            giveLight(m_keyboardEngine, &lightDealMain::setKeyboardLightData, colorData);
        send0x07Cmd(colorData);
        return;
    }

    const QByteArray key = QByteArray::number(m_model->currentProfileIndex());
    if (m_isLightPageShow) {
        // With no current set or no key view there is nothing to store. The refused flag makes the
        // panel's following success signal show nothing.
        if (!m_pCurrentCustomLightItem || !m_views.keys) {
            qCInfo(lcUi).noquote() << QStringLiteral("Custom light OK refused: the profile has no custom light set");
            m_lastLightRefused = true;
            return;
        }
        // The painted keys become the current set's items, in one save.
        const QByteArray set = m_pCurrentCustomLightItem->getIndex().toLatin1();
        QList<customLightKeyInfo> items;
        // Walks the whole matrix. Empty cells of the layout are null and are skipped.
        for (int row = 0; row < keyboardPage::kRows; ++row) {
            for (int column = 0; column < keyboardPage::kColumns; ++column) {
                keyboardButCustom *button = m_views.keys->keyButtons[row][column];
                if (!button)
                    continue;
                // The colour as picked: the frames on the screen show it dimmed.
                const QColor colour = button->customColor();
                // Black is stored as no colour: a key left black gets no item in the set.
                if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0)
                    continue;
                const int code = button->getKeyDec();
                // Only keys with a non-negative code, or the code -10, become items.
                if (code < 0 && code != -10)
                    continue;
                customLightKeyInfo item;
                // qstrncpy cuts a long value to the field's size and always ends it with a
                // terminating zero.
                qstrncpy(item.keyCode, QByteArray::number(code).constData(), sizeof(item.keyCode));
                QString caption = button->getKeyCharacter();
                // Double quotes are removed from every caption. The key with code 52 gets a fixed
                // caption instead, which keeps the quote marks that the removal would have
                // dropped.
                caption.remove(QLatin1Char('"'));
                if (code == 52)
                    caption = QStringLiteral("' \"");
                qstrncpy(item.codeName, caption.toUtf8().constData(), sizeof(item.codeName));
                // indexX holds the row and indexY the column, as the matrix is indexed
                // [row][column].
                item.indexX = row;
                item.indexY = column;
                item.colorR = colour.red();
                item.colorG = colour.green();
                item.colorB = colour.blue();
                item.transparentNum = 128;
                items.append(item);
            }
        }
        {
            // The replace is written as one batch. The save counts as done only when both the
            // replace and the commit succeed.
            xmlBatchScope batch(m_model->store(), m_model->profileFilePath().constData());
            const bool replaced =
                m_model->store()->replaceCustomLightItems(m_model->profileFilePath().constData(), key.constData(), set.constData(), items);
            // On failure the drag selection is kept, so the same keys stay chosen for another try.
            if (!batch.commit() || !replaced) {
                // The keyboard keeps the colours the profile holds.
                qCInfo(lcUi).noquote() << QStringLiteral("Custom light %1 could not be saved")
                            .arg(QLatin1String(set));
                m_lastLightNotSaved = true;
                return;
            }
        }
        // The painting ends here: the next colour picked paints only keys
        // chosen after this.
        m_views.keys->clearDragSelection();
        const bool inUse = m_pCurrentCustomLightItem->getUsingStatus() == QLatin1String("Using");
        // A set in use is applied with its own using-flag index; a set not in use is applied with
        // index 2.
        if (!applyCustomLightSet(inUse ? m_pCurrentCustomLightItem->getUsingFlagIndex() : 2))
            m_lastLightNotSaved = true;
        return;
    }

    // Away from the light page there are no painted keys to collect. The list is rebuilt so that
    // the profile's current set can be found and applied.
    buildCustomLightList();
    if (!m_pCurrentCustomLightItem) {
        qCInfo(lcUi).noquote() << QStringLiteral("Custom light OK refused: the profile has no custom light set");
        m_lastLightRefused = true;
        return;
    }
    if (!applyCustomLightSet(m_pCurrentCustomLightItem->getUsingFlagIndex()))
        m_lastLightNotSaved = true;
}

void lightTabController::onSendSetSideColorData()
{
    qCDebug(lcUi).noquote() << QStringLiteral("Side onSendSetSideColorData");
    const colorInfoData colorData = m_pColorWheelTool->getColorInfoData();
    m_model->setSideLedType(colorData.ledType);
    // The side strip always gets its report. No engine preview and no custom handling happen on
    // this path.
    m_lastLightReportQueued = sendLightReport(hidReport::sideLightMode(lightModeFieldsOf(colorData)), "Write Side Led");
    if (m_lastLightReportQueued)
        qCInfo(lcUi).noquote() << QStringLiteral("USB serial port [Write Side Led] Successful ... ledType:%1").arg(colorData.ledType);
}

void lightTabController::onSendLight0x17Cmd()
{
    // The write result is ignored; a failure only shows up in the log.
    sendLightReport(hidReport::lightSync(true), " Into Light Synchronous ");
}

void lightTabController::onLightOpenOrCloseType(int ledOpenOrClose)
{
    // 1 means off; any other value counts as on.
    m_isLightOn = ledOpenOrClose != 1;
    emit lightSwitchShown(m_isLightOn);
}

// The panel's OK wrote the profile and sent the report: the change is no
// longer pending. A report that could not be queued is not called a success,
// and an OK the page refused shows nothing.
void lightTabController::onSetLightEffectSuccessful()
{
    // The not-saved case is checked before the refused case, and either one suppresses the success
    // toast. Every branch sets m_lastLightReportQueued back to true, so the next OK starts from a
    // clean state.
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
    clearLightChangedFlag();
    // A report that could not be queued turns the success toast into a request to open the HID
    // device first.
    emit noticeWanted(m_lastLightReportQueued ? QCoreApplication::translate("DDevicePage", "Set light effect successfully") : QCoreApplication::translate("DDevicePage", "Please open hid first!"));
    m_lastLightReportQueued = true;
}

void lightTabController::showLightNotSaved()
{
    // The change stays pending: leaving the tab still asks to save it.
    emit noticeWanted(QCoreApplication::translate("DDevicePage", "The light effect could not be saved: the profile file could not be written"));
}

void lightTabController::on_pushButton_LightOnOff_clicked()
{
    // Toggles the on/off state of the effect that zone 0 uses. Without a profile file, or when
    // that effect's item cannot be read, nothing happens at all.
    const QByteArray key = QByteArray::number(m_model->currentProfileIndex());
    const QByteArray file = m_model->profileFilePath();
    const char *path = file.constData();
    const int effect = m_model->store()->readLightUsingIndex(path, key.constData(), 0);
    colorInfoData item;
    if (m_model->profileFilePath().isEmpty() || !m_model->store()->readLightItem(path, key.constData(), 0, effect, &item))
        return;
    const int wasOpenOrClose = m_model->store()->readLightOpenOrClose(path, key.constData());
    // 0 means on, so 0 becomes 1 (off) and any other stored value becomes 0 (on).
    const int newState = wasOpenOrClose == 0 ? 1 : 0;
    bool saved = false;
    {
        xmlBatchScope batch(m_model->store(), path);
        // The item's own state and the profile's state are written in one batch. saved is true
        // only when both writes and the commit succeed.
        const bool written = m_model->store()->writeLightItemOpenOrClose(path, key.constData(), 0, effect, newState)
            && m_model->store()->writeLightOpenOrClose(path, key.constData(), newState);
        saved = batch.commit() && written;
    }
    if (!saved) {
        // The lights, the button and the device stay as the profile has them.
        qCInfo(lcUi).noquote() << QStringLiteral("Light on/off not changed: the profile file could not be written");
        showLightNotSaved();
        return;
    }
    // Once saved, the switch, the keyboard's side panel and the model all follow the new state
    // before the report is sent. A failed report returns quietly, after the page has already
    // changed.
    onLightOpenOrCloseType(newState);
    const bool mouse = deviceType() == deviceKind::mouse;
    if (!mouse)
        emit sidePanelShownWanted(newState == 0);
    m_model->setLedOpenOrClose(newState);
    if (mouse)
        emit sigMouseLightStateChanged();
    if (!sendLightReport(hidReport::lightSwitch(mouse, lightModeFieldsOf(item), newState), "Write Led"))
        return;
    qCInfo(lcUi).noquote() << QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(item.ledType);
    emit noticeWanted(newState == 0 ? QCoreApplication::translate("DDevicePage", "Open light successful") : QCoreApplication::translate("DDevicePage", "Close light successful"));
}

// The box hands the lighting to the program's engine (on) or back to the
// device (off); the profile keeps the state either way.
void lightTabController::on_checkBox_LightSynchronize_clicked()
{
    // The box's checked state, already updated by the click, is the new state.
    const bool on = m_synchronizeBoxChecked;
    m_synchronizeStatus = on ? 1 : 0;
    // The box shows what the profile calls for (or Musical Rhythm needs), so
    // the streaming follows it even when the profile cannot take the state;
    // a state the profile already holds is not written again.
    if (!profileHoldsSynchronizeStatus(on) && !storeSynchronizeStatus(on))
        showSynchronizeNotSaved();
    applyLightSynchronize(on);
}

void lightTabController::onLightSynchronizeClicked(bool on)
{
    // Here the profile is written first. A failed write asks for the box to go back to !on and
    // leaves the streaming untouched.
    if (!storeSynchronizeStatus(on)) {
        // The box and the streaming stay as the profile has them.
        emit synchronizeBoxCheckWanted(!on);
        showSynchronizeNotSaved();
        return;
    }
    m_synchronizeStatus = on ? 1 : 0;
    applyLightSynchronize(on);
}

bool lightTabController::storeSynchronizeStatus(bool on)
{
    // With no store or no profile file there is nothing to write, and this counts as success.
    if (!m_model->store() || m_model->profileFilePath().isEmpty())
        return true;
    return m_model->store()->writeSynchronizeStatus(m_model->profileFilePath().constData(),
                                                      QByteArray::number(m_model->currentProfileIndex()).constData(),
                                                      on ? 1 : 0);
}

bool lightTabController::profileHoldsSynchronizeStatus(bool on) const
{
    // Gives false when there is no store or no file. The caller then calls storeSynchronizeStatus,
    // which returns true in that case, so no toast appears.
    return m_model->store() && !m_model->profileFilePath().isEmpty()
           && m_model->store()->readSynchronizeStatus(m_model->profileFilePath().constData(),
                                                      QByteArray::number(m_model->currentProfileIndex()).constData())
                  == (on ? 1 : 0);
}

void lightTabController::showSynchronizeNotSaved()
{
    qCInfo(lcUi).noquote() << QStringLiteral("Light Synchronize not saved: the profile file could not be written");
    emit noticeWanted(QCoreApplication::translate(
        "DDevicePage", "Light Synchronize could not be saved: the profile file could not be written"));
}

void lightTabController::applyLightSynchronize(bool on)
{
    const bool mouse = deviceType() == deviceKind::mouse;
    // Switching on clears the engine's colours, enables the HID light path, sets the engine's
    // synchronize flag and then starts its send thread.
    if (on) {
        if (mouse)
            m_mouseEngine->clearAllLedColor();
        else
            m_keyboardEngine->clearLed_WaveFullColor_TabSaveUpdateAll();
        if (m_model->hidInterface())
            m_model->hidInterface()->setLightEnable(true);
        if (mouse) {
            m_mouseEngine->setLightSynchronize(true);
            m_mouseEngine->setSendThreadRunning(true);
        } else {
            m_keyboardEngine->setLightSynchronize(true);
            m_keyboardEngine->setSendThreadRunning(true);
        }
        return;
    }
    // Switching off goes in the reverse order. The HID light path is disabled and the send thread
    // stopped before the synchronize flag is cleared, and the queued light reports are dropped
    // last.
    if (m_model->hidInterface())
        m_model->hidInterface()->setLightEnable(false);
    if (mouse) {
        m_mouseEngine->setSendThreadRunning(false);
        m_mouseEngine->setLightSynchronize(false);
    } else {
        m_keyboardEngine->setSendThreadRunning(false);
        m_keyboardEngine->setLightSynchronize(false);
    }
    if (m_model->hidInterface())
        m_model->hidInterface()->clearLightQueue();
}

// ---- effects the device lists, and their maxima -------------------------------------

void lightTabController::setKeyboardAndSideLightTypeList()
{
    setKeyboardLightTypeList();
    setSideLightTypeList();
}

void lightTabController::setKeyboardLightTypeList()
{
    // Without a link the list is default-constructed, and that default also supplies the panel's
    // speed and brightness maxima.
    const lightModeListInfo list =
        m_model->link() ? m_model->link()->getKeyboardLightModeList() : lightModeListInfo();
    const QList<CustomButton *> buttons = keyboardLightButtons();
    for (CustomButton *b : buttons)
        b->hide();
    // Custom and Musical Rhythm are shown whatever the device lists. Every other button waits for
    // its effect to appear in the list.
    ui->toolButton_CustomLed->show();
    ui->toolButton_MusicalRhythm->show();
    for (int effect : list.lightTypeList) {
        // Only effects 0 to 12 and 14 to 16 can show a button. For example, a listed 13 or 100 is
        // skipped here, and 100's button is already visible above.
        const bool listed = (effect >= 0 && effect <= 12) || effect == 14 || effect == 15 || effect == 16;
        if (!listed)
            continue;
        const int id = keyboardButtonOfEffect(effect);
        if (id >= 0)
            buttons.at(id)->show();
    }
    m_pColorWheelTool->setSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void lightTabController::setSideLightTypeList()
{
    const lightModeListInfo list =
        m_model->link() ? m_model->link()->getSideLightModeList() : lightModeListInfo();
    const QList<CustomButton *> buttons = sideLightButtons();
    // The side tab starts hidden. It is shown only when the layout has a side strip and the device
    // lists at least one side effect.
    ui->frame_19->hide();
    for (CustomButton *b : buttons)
        b->hide();
    // A model whose layout has no side strip shows no side tab, whatever
    // side effects the device lists: there would be nothing to see on it.
    const bool strip = m_views.keys && m_views.keys->hasSideLight();
    // Each listed side effect shows the button it maps to; effects with no button, which map to
    // -1, are ignored.
    if (strip && !list.lightTypeList.isEmpty()) {
        ui->frame_19->show();
        for (int effect : list.lightTypeList) {
            const int id = sideButtonOfEffect(effect);
            if (id >= 0)
                buttons.at(id)->show();
        }
    }
    m_pColorWheelTool->setSideLightSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void lightTabController::setMouseLightTypeList()
{
    // The mouse has no side tab. Without a link, the effect and zone buttons keep whatever
    // visibility they had.
    ui->frame_19->hide();
    if (!m_model->link())
        return;
    const lightModeListInfo ring = m_model->link()->getMouseAroundLightModeList();
    const lightModeListInfo scroll = m_model->link()->getMouseScrollLightModeList();
    const lightModeListInfo logo = m_model->link()->getMouseLogoLightModeList();
    // The engine and the panel receive the same maxima for the ring, the scroll wheel and the
    // logo.
    m_mouseEngine->setSpeedAndBrightnessMax(ring.speedMax, ring.brightnessMax, scroll.speedMax,
                                                    scroll.brightnessMax, logo.speedMax, logo.brightnessMax);
    m_pColorWheelTool->setMouseAroundSpeedAndBrightnessMaxNum(ring.speedMax, ring.brightnessMax);
    m_pColorWheelTool->setMouseScrollSpeedAndBrightnessMaxNum(scroll.speedMax, scroll.brightnessMax);
    m_pColorWheelTool->setMouseLogoSpeedAndBrightnessMaxNum(logo.speedMax, logo.brightnessMax);
    const QList<CustomButton *> effects = keyboardLightButtons();
    for (CustomButton *b : effects)
        b->hide();
    // Ring effects show their buttons among the effect buttons; an effect with no button, which
    // maps to -1, is ignored.
    for (int effect : ring.lightTypeList) {
        const int id = mouseRingButtonOfEffect(effect);
        if (id >= 0)
            effects.at(id)->show();
    }
    const QList<CustomButton *> zones = mouseLightButtons();
    for (CustomButton *b : zones) {
        b->setSelected(false);
        b->hide();
    }
    // The scroll list's numbers are used directly as indexes of the zone buttons, so only 0 to 3
    // show one. The logo's list shows no buttons.
    for (int effect : scroll.lightTypeList) {
        if (effect >= 0 && effect < zones.size())
            zones.at(effect)->show();
    }
}

void lightTabController::onSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                               int sideSpeedMax, int sideBrightnessMax)
{
    m_keyboardEngine->setSpeedAndBrightnessMax(keyboardSpeedMax, keyboardBrightnessMax, sideSpeedMax,
                                               sideBrightnessMax);
}

// ---- the light tab -----------------------------------------------------------------

void lightTabController::setAllKeysHaveCustom(bool on)
{
    // Without a key view this does nothing.
    if (!m_views.keys)
        return;
    const QMap<int, keyboardButCustom *> keys = m_views.keys->getKeyButtonMap();
    for (keyboardButCustom *k : keys)
        if (k)
            k->setHaveCustom(on);
}

void lightTabController::setLightPageShow(bool shown)
{
    // Records whether the light page is shown. onSendSetKeyboardColorData checks this before
    // previewing an effect or storing painted keys.
    m_isLightPageShow = shown;
    emit lightPageShown(shown);
}

void lightTabController::showLightPage()
{
    // The mouse's panel may have been left unusable with its lights off.
    m_pColorWheelTool->setEnabled(true);
    // Selecting the keys' page here matches the onCurIndexChanged_LedSelect(0) call below, which
    // loads the keys' settings.
    ui->pushButton_KeyboardLed->setChecked(true);
    setAllKeysHaveCustom(false);
    // The panel gets the profile before the area selection below asks it for the stored settings.
    m_pColorWheelTool->setProfileInfo(m_model->profileFilePath().constData(), m_model->store(), m_model->currentProfileIndex());
    emit sidePanelOnLightWanted();
    if (m_views.keys) {
        m_views.keys->setLightEditMode(true);
        m_views.keys->setSideLightVisible(true);
    }
    onCurIndexChanged_LedSelect(0);
    emit lightSwitchToolWanted(100);
    // Tab 1 is the light tab; the effect handlers record light changes only while
    // m_pageState.currentTab is 1.
    emit tabShown(1);
    if (m_views.keys)
        m_views.keys->setKeyStatusDisplay(false, false);
    if (keyboardButCustom *key = (m_areas.selectedKey ? m_areas.selectedKey() : nullptr))
        key->setSelectStatus(false, true);
    // Re-reads the on/off state from the profile when one is open; otherwise the model keeps its
    // current value.
    if (m_model->store() && !m_model->profileFilePath().isEmpty())
        m_model->setLedOpenOrClose(m_model->store()->readLightOpenOrClose(m_model->profileFilePath().constData(),
                                                                 QByteArray::number(m_model->currentProfileIndex()).constData()));
    // A stored 0 means on, and then both the side panel and the switch show the lights as on.
    emit sidePanelShownWanted(m_model->ledOpenOrClose() == 0);
    emit lightSwitchShown(m_model->ledOpenOrClose() == 0);
}

void lightTabController::giveEngineKeyMatrix()
{
    // Without a key view the engine drops any matrix it held instead of keeping one from an
    // earlier layout.
    if (m_views.keys)
        m_keyboardEngine->setKeyButtons(m_views.keys->keyButtons);
    else
        m_keyboardEngine->clearKeyButtons();
}

void lightTabController::onCurIndexChanged_LedSelect(int selIndex)
{
    qCDebug(lcUi, "onCurIndexChanged_LedSelect");
    // Any id other than 0 puts the panel on the side strip.
    m_pColorWheelTool->setSideLightArea(selIndex != 0);
    const QByteArray key = QByteArray::number(m_model->currentProfileIndex());
    const QByteArray file = m_model->profileFilePath();
    const char *path = file.constData();
    const QString model = QString::fromUtf8(m_model->hidInfo().hidName);
    m_keyboardEngine->setDeviceName(model);
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
        giveEngineKeyMatrix();
        // The keys' effect is read from zone 0 of the profile, passed on to the link and then used
        // to order the layers.
        if (m_model->store() && !m_model->profileFilePath().isEmpty())
            m_model->setKeyboardLedType(m_model->store()->readLightUsingIndex(path, key.constData(), 0));
        if (m_model->link())
            m_model->link()->setKeyboardLightMode(m_model->keyboardLedType());
        updateKeyboardLayerOrder(m_model->keyboardLedType());
        if (m_views.item) {
            // A model missing from the map gets 0 keys, the default value of QMap::value.
            const int keyCount = DDataManager::getInstance()->getKeyNumMap().value(m_views.item->getHidName());
            m_keyboardEngine->setLayoutKeyCount(keyCount);
            m_keyboardEngine->setModelFlag(m_views.item->getFirmwareKey());
            m_keyboardEngine->initMusicalRhythm(keyCount, 11, 30.0, 930.0);
        }
        // The side strip is first disabled and then enabled again only when the layout has one;
        // otherwise the engine also gets an empty list of side buttons.
        m_keyboardEngine->setSideLightEnabled(false);
        if (m_views.keys && m_views.keys->hasSideLight()) {
            m_keyboardEngine->setSideLightEnabled(true);
            m_keyboardEngine->setSideLedButtons(m_views.keys->getSideLightButtons());
            m_pColorWheelTool->setLightArea(1, m_model->sideLedType(), m_model->ledOpenOrClose());
            giveLight(m_keyboardEngine, &lightDealMain::setSideLightData, m_pColorWheelTool->getColorInfoData());
        } else {
            m_keyboardEngine->setSideLedButtons(QList<lightPaintTarget *>());
        }
        // The panel ends on the keys: the last setting it hands out is theirs.
        m_pColorWheelTool->setLightArea(0, m_model->keyboardLedType(), m_model->ledOpenOrClose());
        giveLight(m_keyboardEngine, &lightDealMain::setKeyboardLightData, m_pColorWheelTool->getColorInfoData());
        m_keyboardEngine->setMusicalRhythmEnabled(m_model->keyboardLedType() == LED_EFFECT_MUSICAL_RHYTHM);
        return;
    }
    // The side branch reads zone 1 of the profile and leaves the key matrix and the musical-rhythm
    // state alone.
    if (m_model->store() && !m_model->profileFilePath().isEmpty())
        m_model->setSideLedType(m_model->store()->readLightUsingIndex(path, key.constData(), 1));
    m_keyboardEngine->setSideLightEnabled(true);
    ui->stackedWidget->setCurrentWidget(ui->page_SideLed);
    m_pColorWheelTool->setLightArea(1, m_model->sideLedType(), m_model->ledOpenOrClose());
    giveLight(m_keyboardEngine, &lightDealMain::setSideLightData, m_pColorWheelTool->getColorInfoData());
}

void lightTabController::updateKeyboardLayerOrder(int ledType)
{
    // Both views are needed to restack them; with either one missing the order stays as it was.
    if (!m_views.keys || !m_views.picture)
        return;
    const QString model = QString::fromUtf8(m_model->hidInfo().hidName);
    // A model not in the map gets a default-constructed entry.
    const hidListInfo info = DDataManager::getInstance()->getHidListInfoMap().value(model);
    // A transparent picture lies over the keys, except for Custom, whose
    // keys take the clicks that colour them.
    if (info.transparentImg == 1 && ledType != LED_EFFECT_CUSTOM) {
        m_views.picture->raise();
        m_views.keys->lower();
    } else {
        m_views.keys->raise();
        m_views.picture->lower();
    }
}

// ---- effect buttons ------------------------------------------------------------------

void lightTabController::onCurIndexChanged_Led(int selIndex)
{
    // Pressing an effect button while the light tab is shown marks a change that leaving the tab
    // asks to save.
    if (m_pageState.currentTab == 1)
        m_isLightChanged = true;
    m_selectKeyboardLightType = selIndex;
    // Every button's caption is reset and every selection cleared before the pressed one is
    // selected again below.
    initKeyboardLightList();
    if (selIndex < 0 || selIndex >= kEffectButtons)
        return;
    // For example, button 4 gives effect 9 on a keyboard and 6 on a mouse. Button 13 gives
    // kNoEffect on a keyboard, so nothing happens, but 7 on a mouse.
    const int effect = deviceType() == deviceKind::mouse ? kMouseEffectOfButton[selIndex] : kKeyboardEffectOfButton[selIndex];
    if (effect == kNoEffect)
        return;
    keyBoardLedType(effect);
    if (auto *b = qobject_cast<CustomButton *>(buttonGroup(QStringLiteral("keyboardLed"))->button(selIndex)))
        b->setSelected(true);
}

void lightTabController::onCurIndexChanged_SideLed(int selIndex)
{
    if (m_pageState.currentTab == 1)
        m_isLightChanged = true;
    m_selectSideLightType = selIndex;
    initSideLightList();
    if (selIndex < 0 || selIndex > 4)
        return;
    // For example, button 1 gives side effect 4.
    keyBoardSideLedType(kSideEffectOfButton[selIndex]);
    if (auto *b = qobject_cast<CustomButton *>(buttonGroup(QStringLiteral("sideLed"))->button(selIndex)))
        b->setSelected(true);
}

void lightTabController::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    if (m_pageState.currentTab == 1)
        m_isLightChanged = true;
    m_selectMouseLightType = selIndex;
    initMouseScrollAndLogoLightList();
    if (selIndex < 0 || selIndex > 3)
        return;
    // The button id is the led type itself.
    mouseScrollOrLogoLedType(selIndex);
    if (auto *b = qobject_cast<CustomButton *>(buttonGroup(QStringLiteral("scrollAndLogoLed"))->button(selIndex)))
        b->setSelected(true);
}

void lightTabController::onMusicInputUnavailable()
{
    // The notice takes a function rather than a finished string, so the text is translated
    // whenever the notice is produced.
    emit noticeInLanguageWanted([] { return QCoreApplication::translate("DDevicePage", "No sound output to listen to: Musical Rhythm needs a running sound server"); });
}

void lightTabController::keyBoardLedType(int ledType)
{
    // The panel takes the type first, so every getColorInfoData call below returns that effect's
    // setting.
    m_pColorWheelTool->setLedType(ledType, m_model->ledOpenOrClose());
    if (deviceType() == deviceKind::mouse) {
        // Effect 7 on the mouse ring is the DPI effect (button 13), which needs the DPI colours.
        if (ledType == 7)
            emit sigMouseDpiColorsWanted();
        if (m_model->link())
            m_model->link()->setMouseLedType(ledType);
        // Queued light reports are flushed before the engine receives the new setting.
        if (m_model->hidInterface())
            m_model->hidInterface()->requestLightQueueFlush();
        giveLight(m_mouseEngine, &mouseLightDealMain::setAroundLightData, m_pColorWheelTool->getColorInfoData());
        return;
    }
    if (m_model->link())
        m_model->link()->setKeyboardLedType(ledType);
    if (m_model->hidInterface())
        m_model->hidInterface()->requestLightQueueFlush();
    giveLight(m_keyboardEngine, &lightDealMain::setKeyboardLightData, m_pColorWheelTool->getColorInfoData());
    m_keyboardEngine->setMusicalRhythmEnabled(ledType == LED_EFFECT_MUSICAL_RHYTHM);
    // Custom turns on key painting and shows its list of sets.
    if (ledType == LED_EFFECT_CUSTOM) {
        if (m_views.keys)
            m_views.keys->setDragSelectEnabled(true);
        buildCustomLightList();
        ui->frame_CustomLight->show();
    } else if (ledType != LED_EFFECT_MUSICAL_RHYTHM) {
        // Musical Rhythm leaves drag selection and the custom list as they were.
        if (m_views.keys)
            m_views.keys->setDragSelectEnabled(false);
        ui->frame_CustomLight->hide();
    }
    // Always restacked last, because Custom needs the keys on top to take clicks.
    updateKeyboardLayerOrder(ledType);
}

void lightTabController::keyBoardSideLedType(int ledType)
{
    m_pColorWheelTool->setLedType(ledType, m_model->ledOpenOrClose());
    giveLight(m_keyboardEngine, &lightDealMain::setSideLightData, m_pColorWheelTool->getColorInfoData());
}

void lightTabController::mouseScrollOrLogoLedType(int ledType)
{
    // 3 is the DPI button of the scroll-and-logo group.
    if (ledType == 3)
        emit sigMouseDpiColorsWanted();
    m_pColorWheelTool->setLedType(ledType, m_model->ledOpenOrClose());
    if (m_model->hidInterface())
        m_model->hidInterface()->requestLightQueueFlush();
    const colorInfoData setting = m_pColorWheelTool->getColorInfoData();
    // Without a callback the zone is 0. Only zone 1 (scroll) and zone 2 (logo) are passed on; any
    // other zone changes just the panel.
    const int mouseZone = m_areas.mouseZone ? m_areas.mouseZone() : 0;
    if (mouseZone == 1) {
        if (m_model->link())
            m_model->link()->setMouseScrollLedType(ledType);
        giveLight(m_mouseEngine, &mouseLightDealMain::setScrollLightData, setting);
    } else if (mouseZone == 2) {
        if (m_model->link())
            m_model->link()->setMouseLogoLedType(ledType);
        giveLight(m_mouseEngine, &mouseLightDealMain::setLogoLightData, setting);
    }
}

// ---- the lighting panel's signals -----------------------------------------------------

void lightTabController::onSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor)
{
    if (m_views.keys)
        m_views.keys->updateColorBuildUp(listColorScale, listColor);
}

void lightTabController::onInitColorOver()
{
    qCDebug(lcUi).noquote() << QStringLiteral("onInitColorOver");
}

void lightTabController::onSelectKeyboardLightType(int selLedType)
{
    // Same choice as in keyBoardLedType, but without touching the link, the engine or the layer
    // order.
    if (selLedType == LED_EFFECT_CUSTOM) {
        if (m_views.keys)
            m_views.keys->setDragSelectEnabled(true);
        buildCustomLightList();
        ui->frame_CustomLight->show();
    } else if (selLedType != LED_EFFECT_MUSICAL_RHYTHM) {
        if (m_views.keys)
            m_views.keys->setDragSelectEnabled(false);
        ui->frame_CustomLight->hide();
    }
    initKeyboardLightList();
    // An effect with no button returns after the clearing above. No button is left selected, and
    // m_selectKeyboardLightType keeps its old value.
    const int id = keyboardButtonOfEffect(selLedType);
    if (id < 0)
        return;
    if (auto *b = qobject_cast<CustomButton *>(buttonGroup(QStringLiteral("keyboardLed"))->button(id)))
        b->setSelected(true);
    m_selectKeyboardLightType = id;
}

void lightTabController::onSelectSideLightType(int selLedType)
{
    initSideLightList();
    const int id = sideButtonOfEffect(selLedType);
    if (id < 0)
        return;
    if (auto *b = qobject_cast<CustomButton *>(buttonGroup(QStringLiteral("sideLed"))->button(id)))
        b->setSelected(true);
    m_selectSideLightType = id;
}

void lightTabController::onLightCancelSettings(int ledSelMode)
{
    // Going back to button 0 of the group in use sets m_isLightChanged again on the light tab, so
    // the flag is cleared only afterwards.
    if (ledSelMode == 0)
        onCurIndexChanged_Led(0);
    else if (deviceType() == deviceKind::mouse)
        onCurIndexChanged_ScrollAndLogoLed(0);   // the mouse's scroll and logo zones
    else
        onCurIndexChanged_SideLed(0);
    // Cancel leaves nothing to save: the question is not asked on leaving,
    // and no key stays chosen for painting.
    if (m_views.keys)
        m_views.keys->clearDragSelection();
    m_isLightChanged = false;
}

void lightTabController::onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode)
{
    const colorInfoData c = m_pColorWheelTool->getColorInfoData();
    // Origins 2 and 3 go to the engines' store setters; every other origin goes to the plain
    // setters.
    const bool store = lightConfigChangedFrom == 2 || lightConfigChangedFrom == 3;
    if (deviceType() == deviceKind::mouse) {
        using Setter = void (mouseLightDealMain::*)(int, int, int, int, int, int, int, int, int, int, int, int, int, int);
        Setter setter = nullptr;
        // On the mouse, mode 0 is the ring, 1 the scroll wheel and 2 the logo; any other mode
        // passes nothing on.
        switch (ledSelMode) {
        case 0: setter = store ? &mouseLightDealMain::storeAroundLightData : &mouseLightDealMain::setAroundLightData; break;
        case 1: setter = store ? &mouseLightDealMain::storeScrollLightData : &mouseLightDealMain::setScrollLightData; break;
        case 2: setter = store ? &mouseLightDealMain::storeLogoLightData : &mouseLightDealMain::setLogoLightData; break;
        default: break;
        }
        if (setter)
            giveLight(m_mouseEngine, setter, c);
        return;
    }
    if (deviceType() != deviceKind::keyboard)
        return;
    if (ledSelMode == 0) {
        // While Custom is selected the panel's colour paints the chosen keys instead of going to
        // the engine. Origin 0 counts as a colour the user picked.
        if (m_selectKeyboardLightType == kCustomButtonId) {
            if (store)
                giveLight(m_keyboardEngine, &lightDealMain::storeKeyboardLightData, c);
            else if (m_views.keys)
                paintSelectedKeys(c, lightConfigChangedFrom == 0);
            return;
        }
        // Other keyboard effects and the side strip reach the engine only while the light tab is
        // shown.
        if (m_pageState.currentTab != 1)
            return;
        giveLight(m_keyboardEngine, store ? &lightDealMain::storeKeyboardLightData : &lightDealMain::setKeyboardLightData, c);
        return;
    }
    if (m_pageState.currentTab != 1)
        return;
    giveLight(m_keyboardEngine, store ? &lightDealMain::storeSideLightData : &lightDealMain::setSideLightData, c);
}

void lightTabController::paintSelectedKeys(const colorInfoData &c, bool colourPicked)
{
    keyboardPage *keys = m_views.keys;
    // Returns true when at least one chosen key took the colour.
    if (keys->setSelectedKeysColor(c.ledModeR, c.ledModeG, c.ledModeB)) {
        // Painted keys are a light change the profile does not hold yet.
        if (m_pageState.currentTab == 1)
            m_isLightChanged = true;
        return;
    }
    // A colour picked while painting, with no key chosen, paints nothing;
    // the panel showing the set's values (choosing Custom) asks for nothing.
    if (colourPicked && keys->isLightEditMode() && keys->isDragSelectEnabled())
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Please select one Key first!"));
}

namespace {

// A scroll area that asks for the whole height of its content, so that a
// layout gives it all of that where there is room and shrinks it (it then
// scrolls) only where there is not.
class wholeContentScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    // Adds the frame twice, once for the top edge and once for the bottom, so that the content
    // needs no scroll bar when the full hint is granted.
    QSize sizeHint() const override
    {
        const QSize content = widget() ? widget()->sizeHint() : QSize();
        return QSize(content.width(), content.height() + 2 * frameWidth());
    }
};

// Rows of the custom-light list that stay visible however small the window.
constexpr int kCustomRowsKept = 3;
// The height kept for those rows until the list has rows to measure.
constexpr int kCustomRowHeight = 32;

} // namespace

void lightTabController::setUpLightEffectColumn()
{
    QVBoxLayout *column = ui->verticalLayout_frame_18;
    // A list that is missing (-1) or already at the top (0) leaves nothing to move, and the column
    // stays as the form built it.
    const int listAt = column->indexOf(ui->frame_CustomLight);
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
    // takeAt(0) repeated listAt times takes everything above the list in order. Widgets move over
    // and their old layout items are deleted; spacers and nested layouts move over as items.
    for (int i = 0; i < listAt; ++i) {
        QLayoutItem *item = column->takeAt(0);
        if (QWidget *w = item->widget()) {
            box->addWidget(w);
            delete item;
        } else {
            box->addItem(item);
        }
    }
    // The stretch keeps the buttons packed at the top when the scroll area is taller than they
    // are.
    box->addStretch(1);
    scroll->setWidget(buttons);
    // The column's own background shows through (setWidget fills it).
    buttons->setAutoFillBackground(false);
    // The scroll area takes the old place of the buttons, at index 0 above the list.
    column->insertWidget(0, scroll);
    // The list takes the height the buttons leave and scrolls beyond it, and
    // keeps a few rows; the spacer under it only fills the column while the
    // list is hidden. A set is seen whole or scrolled to, never cut by the
    // list's lower edge: what would be cut goes to the buttons above.
    ui->frame_CustomLight->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    column->setStretchFactor(ui->frame_CustomLight, 1);
    ui->verticalSpacer_6->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    // Three rows of 32 give a minimum of 96 pixels.
    ui->frame_CustomLight->setMinimumHeight(kCustomRowsKept * kCustomRowHeight);
    // When replace returns null, the original column and its settings stay in use. Otherwise the
    // form's pointer is switched, so that later code reaches the new layout.
    if (wholeRowsColumn *whole
        = wholeRowsColumn::replace(column, scroll, ui->frame_CustomLight, ui->scrollArea_3, kCustomRowsKept)) {
        ui->verticalLayout_frame_18 = whole;
        column = whole;
    }
    column->invalidate();
}

// ---- save-light prompt -------------------------------------------------------------

int lightTabController::execSaveLightTipDialog()
{
    // The prompt dims the main window, centres itself on it and, however it
    // is left (Esc too), lifts the overlay again before it returns.
    const int result = m_pTipInfoDia->execOver(m_pMainWidget);
    // Kept so that onTipInfoDiaClose can hide the overlay.
    m_pMaskWidget = m_pTipInfoDia->overlay();
    return result;
}

deviceResult lightTabController::saveLightSettings()
{
    questionSeam::noteAction(QStringLiteral("saveLightSettings"));
    // Reset before applying, so that only a failure from this apply is reported.
    m_lastLightSave = deviceResult::done();
    if (m_pColorWheelTool->applyAndSend())
        return deviceResult::done();
    // When the panel failed but the model's save did not, the failure comes back with the generic
    // message below.
    if (!m_lastLightSave.ok)
        return m_lastLightSave;
    return deviceResult::failed(QCoreApplication::translate("DDevicePage", "The light effect could not be saved: the profile file could not be written"));
}

void lightTabController::onTipInfoDiaClose()
{
    if (m_pMaskWidget)
        m_pMaskWidget->hide();
}

// ---- lists and texts ---------------------------------------------------------------

QList<CustomButton *> lightTabController::keyboardLightButtons() const
{
    // The order matches the ids of the "keyboardLed" group and the effect tables.
    return {ui->toolButton_Static, ui->toolButton_Neon, ui->toolButton_Breath, ui->toolButton_Wave,
            ui->toolButton_Twinkle, ui->toolButton_Snack, ui->toolButton_Radar, ui->toolButton_Aurora,
            ui->toolButton_Ripple, ui->toolButton_SpeedRespond, ui->toolButton_Reactive, ui->toolButton_CustomLed,
            ui->toolButton_Cross, ui->toolButton_MouseDPI, ui->toolButton_MusicalRhythm, ui->toolButton_AutoRipple,
            ui->toolButton_Striation, ui->toolButton_Fireworks};
}

QList<CustomButton *> lightTabController::sideLightButtons() const
{
    return {ui->toolButton_SideStatic, ui->toolButton_SideNeon, ui->toolButton_SideBreath, ui->toolButton_SideWave,
            ui->toolButton_SideCollision};
}

QList<CustomButton *> lightTabController::mouseLightButtons() const
{
    return {ui->toolButton_MouseScrollAndLogoStatic, ui->toolButton_MouseScrollAndLogoNeon,
            ui->toolButton_MouseScrollAndLogoBreath, ui->toolButton_MouseScrollAndLogoDPI};
}

void lightTabController::initKeyboardLightList()
{
    const QList<CustomButton *> buttons = keyboardLightButtons();
    // Captions and icon names are index-aligned with the buttons. For example, index 13 gives the
    // caption "DPI" and the icon :/images/deviceLed/DpiDef.png.
    const QString captions[] = {QCoreApplication::translate("DDevicePage", "Static"), QCoreApplication::translate("DDevicePage", "Neon"), QCoreApplication::translate("DDevicePage", "Breath"), QCoreApplication::translate("DDevicePage", "Wave"), QCoreApplication::translate("DDevicePage", "Twinkle"), QCoreApplication::translate("DDevicePage", "Snack"),
                                QCoreApplication::translate("DDevicePage", "Radar"), QCoreApplication::translate("DDevicePage", "Aurora"), QCoreApplication::translate("DDevicePage", "Ripple"), QCoreApplication::translate("DDevicePage", "Speed Respond"), QCoreApplication::translate("DDevicePage", "Reactive"),
                                QCoreApplication::translate("DDevicePage", "Custom"), QCoreApplication::translate("DDevicePage", "Cross"), QCoreApplication::translate("DDevicePage", "DPI"), QCoreApplication::translate("DDevicePage", "Musical Rhythm"), QCoreApplication::translate("DDevicePage", "Auto Ripple"),
                                QCoreApplication::translate("DDevicePage", "Striation"), QCoreApplication::translate("DDevicePage", "Fireworks")};
    const char *icons[] = {"Static", "Neon", "Breath", "Wave", "Twinkle", "Snack", "Radar", "Aurora", "Ripple",
                           "SpeedRespond", "Reactive", "CustomLed", "Cross", "Dpi", "MusicalRhythm", "AutoRipple",
                           "Striation", "Fireworks"};
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setIconAndText(QStringLiteral(":/images/deviceLed/%1Def.png").arg(QLatin1String(icons[i])),
                                   captions[i]);
        buttons[i]->setSelected(false);
    }
}

void lightTabController::initSideLightList()
{
    const QList<CustomButton *> buttons = sideLightButtons();
    const QString captions[] = {QCoreApplication::translate("DDevicePage", "Static"), QCoreApplication::translate("DDevicePage", "Neon"), QCoreApplication::translate("DDevicePage", "Breath"), QCoreApplication::translate("DDevicePage", "Wave"), QCoreApplication::translate("DDevicePage", "Collision")};
    const char *icons[] = {"Static", "Neon", "Breath", "Wave", "Collision"};
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setIconAndText(QStringLiteral(":/images/deviceLed/%1Def.png").arg(QLatin1String(icons[i])),
                                   captions[i]);
        buttons[i]->setSelected(false);
    }
}

void lightTabController::initMouseScrollAndLogoLightList()
{
    const QList<CustomButton *> buttons = mouseLightButtons();
    const QString captions[] = {QCoreApplication::translate("DDevicePage", "Static"), QCoreApplication::translate("DDevicePage", "Neon"), QCoreApplication::translate("DDevicePage", "Breath"), QCoreApplication::translate("DDevicePage", "DPI")};
    const char *icons[] = {"Static", "Neon", "Breath", "Dpi"};
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setIconAndText(QStringLiteral(":/images/deviceLed/%1Def.png").arg(QLatin1String(icons[i])),
                                   captions[i]);
        buttons[i]->setSelected(false);
    }
}

void lightTabController::retranslate()
{
    // Button 13, the mouse's DPI button, is not selected again on a keyboard retranslate, and any
    // id outside 0 to 17 is ignored.
    if (m_selectKeyboardLightType >= 0 && m_selectKeyboardLightType <= 17 && m_selectKeyboardLightType != 13)
        selectButton(QStringLiteral("keyboardLed"), m_selectKeyboardLightType);
    if (m_selectSideLightType >= 0 && m_selectSideLightType <= 4)
        selectButton(QStringLiteral("sideLed"), m_selectSideLightType);
    m_pColorWheelTool->retranslate();
}

// ---- theme -------------------------------------------------------------------------

void lightTabController::applyTheme(const QString &tabRules, const QString &scrollRules,
                                    const std::function<void(QWidget *, const QString &, const QString &)> &background)
{
    ui->frame_19->setStyleSheet(tabRules);

    // Found by the object name that setUpLightEffectColumn gave it; when the column was never set
    // up, the rule is skipped.
    if (QWidget *effects = ui->frame_18->findChild<QWidget *>(QStringLiteral("scrollArea_LightEffects")))
        effects->setStyleSheet(scrollRules + QStringLiteral("QScrollArea#scrollArea_LightEffects{background: transparent;}"));
    background(ui->scrollArea_3, QStringLiteral("QScrollArea#scrollArea_3"), QStringLiteral("0,0,0,1"));
    background(ui->scrollAreaWidgetContents_3, QStringLiteral("QWidget#scrollAreaWidgetContents_3"),
               QStringLiteral("0,0,0,1"));

    // The rows of the custom list are restyled only while Custom (id 11) is selected.
    if (m_selectKeyboardLightType == 11) {
        for (DCustomLightListItem *row : qAsConst(m_listCustomLightItem))
            row->applyThemeStyle();
    }
    // The lighting panel is shown on its tab only: hidden, it takes the
    // theme when it appears.
    whenShown::run(m_pColorWheelTool, "theme", [this] { m_pColorWheelTool->applyThemeStyle(); });
}

void lightTabController::applyButtonTheme(const QColor &selected, const QColor &hover, const QColor &normalBg,
                                          const QColor &text, const QColor &selectedText, const QString &font)
{
    for (const QList<CustomButton *> &list : {keyboardLightButtons(), sideLightButtons(), mouseLightButtons()}) {
        for (CustomButton *b : list)
            b->setThemeColors(selected, hover, normalBg, text, selectedText, font);
    }
}

// ---- the lighting engines ----------------------------------------------------------
// Every call of the page into the keyboard and mouse engines goes through these.

void lightTabController::engineSetShowOnScreen(deviceKind kind, bool on)
{
    // The mouse engine shows on screen only while the mouse's lights are not off, if a callback is
    // given to ask.
    if (kind == deviceKind::keyboard)
        m_keyboardEngine->setShowOnScreen(on);
    else if (kind == deviceKind::mouse)
        m_mouseEngine->setShowOnScreen(on && !(m_areas.mouseLightsOff && m_areas.mouseLightsOff()));
}

void lightTabController::engineSetLightSynchronize(deviceKind kind, bool on)
{
    if (kind == deviceKind::keyboard) {
        // Turning off stops the send thread before the flag is cleared; turning on sets only the
        // flag and does not start the thread.
        if (!on)
            m_keyboardEngine->setSendThreadRunning(false);
        m_keyboardEngine->setLightSynchronize(on);
    } else if (kind == deviceKind::mouse) {
        if (!on)
            m_mouseEngine->setSendThreadRunning(false);
        m_mouseEngine->setLightSynchronize(on);
    }
}

void lightTabController::engineStopAll(deviceKind kind)
{
    if (kind == deviceKind::keyboard) {
        m_keyboardEngine->stopAllThreads();
        m_keyboardEngine->setMusicalRhythmEnabled(false);
    } else if (kind == deviceKind::mouse) {
        m_mouseEngine->stopAllThreads();
    }
}

void lightTabController::engineSetHidInterface(deviceKind kind)
{
    if (kind == deviceKind::keyboard)
        m_keyboardEngine->setHidInterface(m_model->hidInterface());
    else if (kind == deviceKind::mouse)
        m_mouseEngine->setHidInterface(m_model->hidInterface());
}

void lightTabController::stopDeviceLighting()
{
    // Unchecks the box, stops the threads of both engines and then turns off synchronizing for the
    // current device type.
    emit synchronizeBoxCheckWanted(false);
    engineStopAll(deviceKind::keyboard);
    engineStopAll(deviceKind::mouse);
    engineSetLightSynchronize(deviceType(), false);
}

// ---- the light switches of a profile -------------------------------------------------

void lightTabController::setLightSwitchPicture()
{
    emit lightSwitchShown(m_model->ledOpenOrClose() == 0);
}

void lightTabController::showStoredLightSwitches()
{
    const QByteArray file = m_model->profileFilePath();
    const QByteArray key = QByteArray::number(m_model->currentProfileIndex());
    // Reads both switches from the open profile. The sync box is checked only for a stored 1.
    m_model->setLedOpenOrClose(m_model->store()->readLightOpenOrClose(file.constData(), key.constData()));
    setLightSwitchPicture();
    m_synchronizeStatus = m_model->store()->readSynchronizeStatus(file.constData(), key.constData());
    emit synchronizeBoxCheckWanted(m_synchronizeStatus == 1);
}

