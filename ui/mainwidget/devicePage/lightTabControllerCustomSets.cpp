// The light tab's custom light sets: the rows of a profile's sets, the set
// painted on the keys, the sets sent to the keyboard's slots (0x09, then the
// keys' 0x07) and the sets a new profile starts with.

#include "ui/mainwidget/devicePage/lightTabController.h"
#include "model/deviceModel.h"
#include "platform/log/logCategories.h"
#include "ui_lightArea.h"

#include "core/xmlInterface.h"
#include "device/MainHidInterFace.h"
#include "lighting/engine/lightDealMain.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/layoutRows.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFile>
#include <QScrollArea>
#include <QTimer>

namespace {

// The pause the keyboard needs between its last custom colour report and
// the light mode that shows the colours.
constexpr int kPauseAfterColoursMs = 5;

} // namespace

// ---- custom light sets -------------------------------------------------------------------

void lightTabController::blankAllKeys(int alpha)
{
    if (!m_views.keys)
        return;
    for (auto &row : m_views.keys->keyButtons)
        for (keyboardButCustom *b : row)
            if (b)
                b->setCustomColor(QColor(0, 0, 0, alpha));
}

// Reads the set's items for the current profile from the store and colours each named key at the
// given alpha. Keys the set does not name keep whatever colour they had, so callers blank all keys
// first. Each channel is clamped to 0–255: a stored 300 becomes 255 and a stored -5 becomes 0.
void lightTabController::paintCustomLightSet(const QString &setIndex, int alpha)
{
    // Without a key view, a store or a profile path there is nothing to read or paint, and the
    // keys are left as they are.
    if (!m_views.keys || !m_model->store() || m_model->profileFilePath().isEmpty())
        return;
    QList<customLightKeyInfo> items;
    m_model->store()->readCustomLightItems(m_model->profileFilePath().constData(),
                                          QByteArray::number(m_model->currentProfileIndex()).constData(),
                                          setIndex.toLatin1().constData(), &items);
    for (const customLightKeyInfo &item : qAsConst(items)) {
        // An item outside the matrix names no key.
        if (item.indexX < 0 || item.indexX >= keyboardPage::kRows || item.indexY < 0
            || item.indexY >= keyboardPage::kColumns)
            continue;
        // A null button, a gap in the matrix, is skipped.
        if (keyboardButCustom *b = m_views.keys->keyButtons[item.indexX][item.indexY])
            b->setCustomColor(QColor(qBound(0, item.colorR, 255), qBound(0, item.colorG, 255),
                                     qBound(0, item.colorB, 255), alpha));
    }
}

// Empties the list layout through removeLayoutRows with rowExit::Hide and forgets both the row
// list and the selection. This way m_pCurrentCustomLightItem never points at a row that has left
// the list.
void lightTabController::clearCustomLightListItems()
{
    m_pCustomLightListLayout = ui->verticalLayout_39;
    removeLayoutRows(m_pCustomLightListLayout, rowExit::Hide);
    m_listCustomLightItem.clear();
    m_pCurrentCustomLightItem = nullptr;
}

// Rebuilds the rows from the store for the current profile. It selects the set in use, paints that
// set on the keys and hands the keys to the engine. Blanking and clearing come first, so nothing
// of the previous profile stays on screen even when the store or path is missing and the method
// returns early.
void lightTabController::buildCustomLightList()
{
    blankAllKeys(128);
    clearCustomLightListItems();
    if (!m_model->store() || m_model->profileFilePath().isEmpty())
        return;
    const QByteArray key = QByteArray::number(m_model->currentProfileIndex());
    int inUse = m_model->store()->findUsingCustomLight(m_model->profileFilePath().constData(), key.constData());
    // A negative result from findUsingCustomLight is treated as set 0.
    if (inUse < 0)
        inUse = 0;
    QList<customLightInfo> sets;
    m_model->store()->readCustomLightList(m_model->profileFilePath().constData(), key.constData(), &sets);
    auto *layout = static_cast<QBoxLayout *>(m_pCustomLightListLayout);
    for (const customLightInfo &set : qAsConst(sets)) {
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
                &lightTabController::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
                &lightTabController::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
                &lightTabController::onModifyCustomLightItemNameSuccess);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameNotSaved, this,
                &lightTabController::onModifyCustomLightItemNameNotSaved);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this, &lightTabController::onCustomLightUsingStatus);
        row->setXmlInfo(m_model->profileFilePath().constData(), m_model->store());
        row->setItemInfo(QString::fromLatin1(key), QString::fromUtf8(set.index), QString::fromUtf8(set.name),
                         QString::fromUtf8(set.isUsing), set.usingFlagIndex);
        // Inserting at count() - 1 keeps the layout's last item after every row.
        layout->insertWidget(layout->count() - 1, row);
        // Only the first row whose index equals inUse is selected. A later row with the same index
        // stays unselected.
        if (!m_pCurrentCustomLightItem && QString::fromUtf8(set.index).toInt() == inUse) {
            m_pCurrentCustomLightItem = row;
            row->setSelected(true);
        }
        m_listCustomLightItem.append(row);
    }
    // When no set index matches inUse, the first row is selected. With no sets at all, nothing is
    // selected and nothing is painted.
    if (!m_pCurrentCustomLightItem && !m_listCustomLightItem.isEmpty()) {
        m_pCurrentCustomLightItem = m_listCustomLightItem.first();
        m_pCurrentCustomLightItem->setSelected(true);
    }
    m_keyboardEngine->clearLed_WaveFullColor_TabSaveUpdateAll();
    // The keys show the set of the selected row, so that what is painted and
    // what is selected never differ.
    if (m_pCurrentCustomLightItem)
        paintCustomLightSet(m_pCurrentCustomLightItem->getIndex(), 180);
    // The engine takes the matrix and reads the colours just painted, so this must follow the
    // painting.
    giveEngineKeyMatrix();
    m_keyboardEngine->setCustomLightFromKeys();
    // Once the rows are laid out, the selected one is scrolled into view.
    QTimer::singleShot(0, this, [this]() {
        // The pointer is read when the timer fires, since the list may have been rebuilt or
        // cleared by then.
        if (m_pCurrentCustomLightItem)
            ui->scrollArea_3->ensureWidgetVisible(m_pCurrentCustomLightItem);
    });
}

// Returns the sender only when it is one of this list's rows, so a signal from any other object is
// ignored. qobject_cast gives null for a non-row sender, and contains(nullptr) is false.
DCustomLightListItem *lightTabController::customRowOf(QObject *from) const
{
    auto *row = qobject_cast<DCustomLightListItem *>(from);
    return m_listCustomLightItem.contains(row) ? row : nullptr;
}

void lightTabController::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    // The row tells its own set: the texts only name it.
    Q_UNUSED(strCustomLightIndex)
    Q_UNUSED(strCustomLightName)
    DCustomLightListItem *row = customRowOf(sender());
    // Clicking the row that is already selected changes nothing.
    if (!row || row == m_pCurrentCustomLightItem)
        return;
    if (m_views.keys)
        m_views.keys->clearDragSelection();
    m_keyboardEngine->clearLed_WaveFullColor_TabSaveUpdateAll();
    // Exactly one row ends up selected: the clicked one.
    for (DCustomLightListItem *r : qAsConst(m_listCustomLightItem))
        r->setSelected(r == row);
    m_pCurrentCustomLightItem = row;
    // Blank, paint, then hand the keys to the engine, in the same order as buildCustomLightList.
    blankAllKeys(128);
    paintCustomLightSet(row->getIndex(), 180);
    giveEngineKeyMatrix();
    m_keyboardEngine->setCustomLightFromKeys();
}

// Marks the sender's set in use or not in use. It first selects that row, then writes the change
// to the profile. Only when the write succeeds does it update the rows' boxes and send the set to
// the keyboard slot. There are two slots, 0 and 1.
void lightTabController::onCustomLightUsingStatus(bool isUsing)
{
    DCustomLightListItem *row = customRowOf(sender());
    if (!row) {
        qCInfo(lcUi).noquote() << QStringLiteral("Custom light Using refused: no custom light set");
        return;
    }
    for (DCustomLightListItem *r : qAsConst(m_listCustomLightItem))
        r->setSelected(r == row);
    m_pCurrentCustomLightItem = row;
    m_keyboardEngine->clearLed_WaveFullColor_TabSaveUpdateAll();
    const QByteArray key = QByteArray::number(m_model->currentProfileIndex());
    const QByteArray file = m_model->profileFilePath();
    const char *path = file.constData();
    // Writes "Using" or "UnUsing" and the slot for one row's set. It returns whether the store
    // accepted the write.
    auto store = [&](DCustomLightListItem *r, bool using_, int slot) {
        return m_model->store()->setCustomLightUsing(path, key.constData(), r->getIndex().toLatin1().constData(),
                                                       using_ ? "Using" : "UnUsing", slot);
    };
    // Updates one row's widgets only; nothing is stored here.
    auto show = [](DCustomLightListItem *r, bool using_, int slot) {
        r->setUsingChecked(using_);
        r->setUsingFlagIndex(slot);
        r->setUsingStatus(using_ ? QStringLiteral("Using") : QStringLiteral("UnUsing"));
    };

    if (isUsing) {
        qCDebug(lcUi).noquote() << QStringLiteral("isUsing == true");
        DCustomLightListItem *slot0 = nullptr;
        DCustomLightListItem *slot1 = nullptr;
        // Finds the first other row in use on slot 0 and the first on slot 1.
        for (DCustomLightListItem *r : qAsConst(m_listCustomLightItem)) {
            if (r == row || r->getUsingStatus() != QLatin1String("Using"))
                continue;
            if (r->getUsingFlagIndex() == 0 && !slot0)
                slot0 = r;
            else if (r->getUsingFlagIndex() == 1 && !slot1)
                slot1 = r;
        }
        // The free slot; with both taken, the set of slot 1 gives its slot up.
        const int slot = !slot0 ? 0 : 1;
        // Worked cases: with neither slot taken, slot is 0 and no row gives up. With only slot 0
        // taken, slot is 1 and no row gives up. With both taken, slot is 1 and the slot-1 row is
        // set to UnUsing with slot -1.
        DCustomLightListItem *givesUp = slot0 && slot1 ? slot1 : nullptr;
        bool saved = false;
        {
            // Both writes share one batch. If the row's own write fails, && skips the give-up
            // write. The change counts as saved only when the writes and the commit all succeed.
            xmlBatchScope batch(m_model->store(), path);
            const bool written = store(row, true, slot) && (!givesUp || store(givesUp, false, -1));
            saved = batch.commit() && written;
        }
        // On failure the rows and the keyboard are left untouched.
        if (!saved) {
            showCustomLightUsingNotSaved(row);
            return;
        }
        if (givesUp)
            show(givesUp, false, -1);
        show(row, true, slot);
        sendCustomLightSet(row->getIndex(), slot, false);
        return;
    }

    qCDebug(lcUi).noquote() << QStringLiteral("isUsing == false");
    // The slot is read before the store resets it to -1, because the set still has to go to that
    // slot.
    const int oldSlot = row->getUsingFlagIndex();
    if (!store(row, false, -1)) {
        showCustomLightUsingNotSaved(row);
        return;
    }
    show(row, false, -1);
    // keepKeysBlank is true, so the old slot receives an all-black set.
    sendCustomLightSet(row->getIndex(), oldSlot, true);
}

void lightTabController::showCustomLightUsingNotSaved(DCustomLightListItem *row)
{
    // The boxes and the keyboard's slots stay as the profile has them.
    row->setUsingChecked(row->getUsingStatus() == QLatin1String("Using"));
    qCInfo(lcUi).noquote() << QStringLiteral("Custom light %1 in use not changed: the profile file could not be written")
                .arg(row->getIndex());
    emit noticeWanted(QCoreApplication::translate(
        "DDevicePage", "The custom light in use could not be saved: the profile file could not be written"));
}

void lightTabController::onModifyCustomLightItemNameIsEmpty()
{
    emit noticeWanted(QCoreApplication::translate("DDevicePage", "Custom light name can't be empty"));
}

void lightTabController::onModifyCustomLightItemNameSuccess()
{
    emit noticeWanted(QCoreApplication::translate("DDevicePage", "Modify custom light name successful"));
}

void lightTabController::onModifyCustomLightItemNameNotSaved()
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    qCInfo(lcUi).noquote() << QStringLiteral("Custom light %1 not renamed: the profile file could not be written")
                .arg(row ? row->getIndex() : QString());
    emit noticeWanted(QCoreApplication::translate(
        "DDevicePage", "The custom light name could not be saved: the profile file could not be written"));
}

void lightTabController::onUpdateCustomLight()
{
    if (m_views.keys)
        m_keyboardEngine->setCustomKeyColors(m_views.keys->getSelectedKeyList());
}

// The keys are the source of what is sent. They are blanked, the set is painted at alpha 128 (or
// left black when keepKeysBlank is true), and applyCustomLightSet sends their colours to the slot.
// Afterwards the selected row's set is repainted at 180 for display.
void lightTabController::sendCustomLightSet(const QString &strCustomLightIndex, int slot, bool keepKeysBlank)
{
    blankAllKeys(128);
    if (!keepKeysBlank)
        paintCustomLightSet(strCustomLightIndex, 128);
    if (!applyCustomLightSet(slot))
        showLightNotSaved();
    // The keys go on showing the selected row's set (also after a black set
    // went to a slot given up), and the engine takes them.
    if (m_pCurrentCustomLightItem) {
        blankAllKeys(128);
        paintCustomLightSet(m_pCurrentCustomLightItem->getIndex(), 180);
    }
    giveEngineKeyMatrix();
    m_keyboardEngine->setCustomLightFromKeys();
}

// Copies up to customColourCellsPerPacket * 3 values into a zeroed buffer, each truncated to a
// byte. Values beyond that are dropped. A shorter list leaves the rest of the buffer zero, and
// count tells the report how many values were filled.
bool lightTabController::send0x09Cmd(int slot, int packet, const QList<int> &colours)
{
    uint8_t bytes[hidReport::customColourCellsPerPacket * 3] = {};
    const int count = qMin(colours.size(), int(sizeof(bytes)));
    for (int i = 0; i < count; ++i)
        bytes[i] = uint8_t(colours.at(i));
    return sendLightReport(hidReport::customColoursPacket(slot, packet, bytes, count), "Write custom-Led");
}

// Chooses the keys' Custom light setting from three sources in order. First the panel, when
// ledSelMode is 0 and its effect is Custom. Then the profile's stored Custom item. Last, a fresh
// default.
colorInfoData lightTabController::customKeysSetting() const
{
    colorInfoData c = m_pColorWheelTool->getColorInfoData();
    if (m_pColorWheelTool->ledSelMode() == 0 && c.ledType == LED_EFFECT_CUSTOM)
        return c;
    // The panel shows another area or effect: the keys' stored Custom item.
    colorInfoData stored;
    if (m_model->store() && !m_model->profileFilePath().isEmpty()
        && m_model->store()->readLightItem(m_model->profileFilePath().constData(),
                                          QByteArray::number(m_model->currentProfileIndex()).constData(), 0,
                                          LED_EFFECT_CUSTOM, &stored))
        return stored;
    // The default uses fixed brightness, speed and mode values, and takes ledOpenOrClose from the
    // model.
    colorInfoData fresh;
    fresh.ledKeyboardOrSide = 0;
    fresh.ledType = LED_EFFECT_CUSTOM;
    fresh.ledBrightness = 3;
    fresh.ledSpeed = 3;
    fresh.ledModeR = 255;
    fresh.ledModeType = 1;
    fresh.ledOpenOrClose = m_model->ledOpenOrClose();
    return fresh;
}

// Makes sure the profile holds a Custom item for the keys. The panel saves its own setting when it
// shows that item. Otherwise an item is added only when none exists. With no store or profile path
// the method returns true, since there is nothing to hold.
bool lightTabController::storeCustomKeysSetting()
{
    if (m_pColorWheelTool->ledSelMode() == 0 && m_pColorWheelTool->getColorInfoData().ledType == LED_EFFECT_CUSTOM)
        return m_pColorWheelTool->saveLightConfig();
    if (!m_model->store() || m_model->profileFilePath().isEmpty())
        return true;
    const QByteArray key = QByteArray::number(m_model->currentProfileIndex());
    if (m_model->store()->hasLightItem(m_model->profileFilePath().constData(), key.constData(), 0, LED_EFFECT_CUSTOM))
        return true;
    return m_model->store()->addLightItem(m_model->profileFilePath().constData(), key.constData(), customKeysSetting());
}

bool lightTabController::applyCustomLightSet(int slot)
{
    // The profile holds the keys' Custom setting before anything is sent.
    if (!storeCustomKeysSetting()) {
        qCInfo(lcUi).noquote() << QStringLiteral("Custom light not sent: its light setting could not be saved");
        return false;
    }
    bool queued = true;
    QList<int> colours;
    colours.reserve(hidReport::customColourCellsPerPacket * 3);
    int packet = 0;
    // The matrix is walked row by row, with position = row * kColumns + column. A packet goes out
    // each time customColourCellsPerPacket cells have been collected, or at cell
    // customColourCells. The cell at position customColourCellsPerPacket - 1 closes packet 0, and
    // the next cell starts packet 1.
    for (int row = 0; row < keyboardPage::kRows; ++row) {
        for (int column = 0; column < keyboardPage::kColumns; ++column) {
            const int position = row * keyboardPage::kColumns + column;
            keyboardButCustom *b = m_views.keys ? m_views.keys->keyButtons[row][column] : nullptr;
            // The colours as painted and stored, not as the frames on the
            // screen show them (dimmed by the brightness).
            const QColor colour = b ? b->customColor() : QColor(0, 0, 0);
            colours << colour.red() << colour.green() << colour.blue();
            if ((position + 1) % hidReport::customColourCellsPerPacket == 0 || position + 1 == hidReport::customColourCells) {
                // Every packet is still sent after one fails to queue; queued only records whether
                // any failed.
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
    if (queued && m_model->hidInterface() && !m_model->hidInterface()->waitCommandsWritten(100))
        qCInfo(lcUi).noquote() << QStringLiteral("Custom light colours not confirmed written within 100 ms; the light mode follows them");
    // The light mode follows the colours and carries the kPauseAfterColoursMs pause.
    const colorInfoData keys = customKeysSetting();
    qCDebug(lcUi).noquote() << QStringLiteral("Custom light set sent, light mode %1")
                .arg(keys.ledType);
    send0x07Cmd(keys, kPauseAfterColoursMs);
    // Once a failure is recorded in m_lastLightReportQueued, it stays false here.
    m_lastLightReportQueued = m_lastLightReportQueued && queued;
    m_model->setKeyboardLedType(LED_EFFECT_CUSTOM);
    // The method returns true even when colour packets failed to queue; that failure shows only in
    // m_lastLightReportQueued.
    return true;
}

// Unlike clearCustomLightListItems, which hides the rows through the layout, this deletes the row
// widgets.
void lightTabController::deleteCustomLightRows()
{
    qDeleteAll(m_listCustomLightItem);
    m_listCustomLightItem.clear();
    m_pCurrentCustomLightItem = nullptr;
}
