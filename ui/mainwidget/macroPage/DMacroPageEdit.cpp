// Editing the selected macro's events on the macro page: selecting an event
// and lighting its partner up, deleting a pair, inserting a pair, changing an
// event, moving it, and clearing the macro. Each edit changes the rows and
// writes the macro file in one save; when the save fails the rows are built
// again from the file and the user is told.

#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/questionSeam.h"
#include "ui_DMacroPage.h"

#include "core/DDataManager.h"
#include "core/macroEvents.h"
#include "core/xmlInterface.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"

#include <QLoggingCategory>

// Keeps the page's list of shown events (m_events), its rows and the macro file in step while the
// user edits one macro. A row click records the selected event by position, mark and half (press
// or release) and fills the property panel, and the hover slots light up the row that shares its
// mark. Delete, modify and move write the file first and change m_events only after the write
// succeeds. Insert and clear change m_events first and then rewrite the whole macro through
// rewriteSelectedMacro in one save. Any failed write ends in reloadAfterFailedWrite. Moving,
// inserting and the property panel all go by selectedPosition(), the selected row's current place,
// and m_recordMacroListDownOperateNum counts the presses for the recording limit.
bool DMacroPage::hasSelectedMacro() const
{
    // A macro counts as selected only when it has both its item and a non-empty index.
    return m_currentMacroItem && !m_currentMacroIndex.isEmpty();
}

bool DMacroPage::hasSelectedEvent() const
{
    // A negative position means no row is selected, as the other checks in this file also assume.
    return selectedPosition() >= 0;
}

// ---- selecting ---------------------------------------------------------------------

void DMacroPage::setMouseRadios(int button)
{
    // Indexes 0, 1 and 2 are left, center and right, the same mapping onKeyOrMouseEventClick and
    // Modify use; a negative value means none.
    QRadioButton *radios[3] = {ui->radioButton_1left, ui->radioButton_2center, ui->radioButton_3right};
    if (button >= 0) {
        radios[button]->setChecked(true);
        return;
    }
    // None of the three: an event the panel cannot name (a wheel step, a
    // side button) keeps its code unless a button is chosen.
    for (QRadioButton *r : radios) {
        // An auto-exclusive radio cannot be unchecked, so exclusivity is switched off around
        // setChecked(false) and then switched back on.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

void DMacroPage::onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                        QString operateExplain)
{
    Q_UNUSED(keyCode)
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    const int position = positionOfRow(row);
    if (position < 0)
        return;
    ui->lineEdit_PressKey->clear();
    // The press-key capture is reset so that a Modify without a newly captured key keeps the
    // event's own code.
    m_pressKeyCapture = capture();
    // Any explanation containing "down" counts as a press; everything else is handled as the
    // release half.
    const bool down = operateExplain.contains(QLatin1String("down"));
    m_selectedOperate = down ? QStringLiteral("down") : QStringLiteral("up");
    // m_selectedIsUp later picks whether Modify writes the button's up code or its down code.
    m_selectedIsUp = down ? 0 : 1;
    m_selectedMark = row->getMark();
    m_selectedEventPos = position;
    ui->lineEdit_DelayNum->setText(delay);
    if (type == QLatin1String("key")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }
    // This is a substring test, so any type containing "mouse" gets the button radios, and every
    // other type shows its name in the key field.
    if (type.contains(QLatin1String("mouse"))) {
        int button = -1;
        // The button comes from the code name: a name containing "Right" gives 2, and a name with
        // none of the three words clears every radio.
        if (codeName.contains(QLatin1String("Left")))
            button = 0;
        else if (codeName.contains(QLatin1String("Center")))
            button = 1;
        else if (codeName.contains(QLatin1String("Right")))
            button = 2;
        setMouseRadios(button);
    } else {
        ui->lineEdit_PressKey->setText(codeName);
    }
    // Set only after the panel is filled, because Modify refuses to run while this flag is false.
    m_isEventSelected = true;
    // The selected event's look, its partner lit up, the others normal.
    refreshLooks();
}

void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain)
{
    // Finds the first other row with the same mark and a different explanation, which is the
    // hovered row's partner, and lights it unless it is the selected row, whose look stays as the
    // selection made it.
    const DCatchKeyAndMouseItem *selected = rowAt(selectedPosition());
    for (DCatchKeyAndMouseItem *r : qAsConst(m_windowRows)) {
        if (r->getMark() == selectMark && r->getOperateExplain() != selectOperateExplain) {
            if (r != selected)
                r->setHoverStyle(true);
            // Only one partner is looked for per mark.
            return;
        }
    }
}

void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain)
{
    const DCatchKeyAndMouseItem *selected = rowAt(selectedPosition());
    for (DCatchKeyAndMouseItem *r : qAsConst(m_windowRows)) {
        if (r->getMark() == selectMark && r->getOperateExplain() != selectOperateExplain) {
            // Back to what the selection gives it.
            if (r == selected)
                return;
            // The partner stays lit only if it belongs to the selected pair; otherwise its hover
            // style is removed.
            r->setHoverStyle(m_isEventSelected && r->getMark() == m_selectedMark);
            return;
        }
    }
}

// ---- deleting a pair ---------------------------------------------------------------

void DMacroPage::onDeleteKeyAndMouseEvent()
{
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    const int position = positionOfRow(row);
    if (position < 0)
        return;
    // The mark is read before the question because both events of the pair share it and the file
    // deletes by mark.
    const QString mark = row->getMark();
    if (!questionSeam::askYesNo(this, tr("Tip"), tr("Whether to delete the event \"%1\"?").arg(row->getCodeName()),
                                QStringLiteral("deleteEvent")))
        return;
    // The file is written first; the list changes only after a successful delete, and a failure
    // rebuilds the rows from the file.
    if (!m_xmlInterface
        || !m_xmlInterface->deleteMacroItemsByMark(m_macroFilePath.constData(), macroKey().constData(),
                                                   mark.toLatin1().constData())) {
        reloadAfterFailedWrite(tr("Delete failed"));
        return;
    }
    // Every event of the pair (a wheel step is one event).
    for (int i = m_events.size() - 1; i >= 0; --i) {
        if (m_events.at(i).mark != mark)
            continue;
        m_totalTime -= m_events.at(i).delay;
        if (m_events.at(i).operateExplain == QLatin1String("down"))
            --m_recordMacroListDownOperateNum;
        removeEventAt(i);
    }
    showTotalTime();
    buildVisibleRows();
    if (m_events.isEmpty())
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    emitMacroListChanged();
    // The selection is dropped because its stored position may now point at a different event.
    m_isEventSelected = false;
}

// ---- the insert panel --------------------------------------------------------------

void DMacroPage::on_radioButton_Key_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

void DMacroPage::on_radioButton_Delay_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Delay);
}

bool DMacroPage::rewriteSelectedMacro()
{
    const char *path = m_macroFilePath.constData();
    const QByteArray key = macroKey();
    // m_macroInfoList is filled from the shown events only for this rewrite and is cleared again
    // before the method returns.
    m_macroInfoList = shownEvents();
    // One save: the macro goes and comes back, now last in the file, with
    // the events in the order shown.
    xmlBatchScope batch(m_xmlInterface, path);
    // && stops at the first step that fails; an empty list writes the macro as just its header.
    bool ok = m_xmlInterface->deleteElementByValue(path, key.constData())
              && m_xmlInterface->addMacro(path, key.constData(), m_currentMacroName.toUtf8().constData())
              && (m_macroInfoList.isEmpty() || m_xmlInterface->writeMacroItems(path, key.constData(), m_macroInfoList));
    // commit runs even when a step failed, and ok is true only if every step and the commit all
    // succeeded.
    ok = batch.commit() && ok;
    m_macroInfoList.clear();
    return ok;
}

void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    if (!hasSelectedMacro() || !m_xmlInterface) {
        showNotice(tr("Please select a macro first"));
        return;
    }
    if (!hasSelectedEvent()) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    const bool key = ui->radioButton_Key->isChecked();
    // A key insert needs a captured name and a non-negative code from the Enter Key field.
    if (key && (m_enterKeyCapture.name.isEmpty() || m_enterKeyCapture.code < 0)) {
        showNotice(tr("Please enter a key"));
        return;
    }
    // Refused once the list already holds kMaxEvents events.
    if (m_events.size() >= kMaxEvents) {
        showNotice(tr("The record of events has reached the limit"));
        return;
    }
    // With neither Key nor Mouse checked, for example on the delay page, nothing is inserted.
    if (!key && !ui->radioButton_Mouse->isChecked())
        return;

    // Both events of the new pair share this one fresh mark.
    m_currentMark = macroEvents::createMark();
    // Next to the selected row, wherever it is now.
    int position = selectedPosition();
    // Insert After places the pair below the selected row; otherwise the pair takes the row's
    // place and pushes the selected row down by two.
    if (ui->radioButton_InsertAfter->isChecked())
        ++position;
    shownEvent down;
    down.mark = m_currentMark;
    down.delay = 0;
    if (key) {
        down.type = QStringLiteral("key");
        down.keyCode = m_enterKeyCapture.code;
        down.codeName = m_enterKeyCapture.name;
    } else {
        // Center and Right are tested first; any other state, Left included, gives button 0.
        const int button = ui->radioButton_MouseCenter->isChecked() ? 1 : ui->radioButton_MouseRight->isChecked() ? 2 : 0;
        down.type = QStringLiteral("mouse");
        down.keyCode = macroEvents::mouseButton(button).down;
        down.codeName = QLatin1String(macroEvents::mouseButton(button).downName);
    }
    down.operateExplain = QStringLiteral("down");
    // The release is a copy of the press with only its explanation changed, plus, for a mouse, the
    // button's up code and name, looked up again from the press code.
    shownEvent up = down;
    up.operateExplain = QStringLiteral("up");
    if (!key) {
        const int button = macroEvents::mouseButtonOfCode(down.keyCode);
        up.keyCode = macroEvents::mouseButton(button).up;
        up.codeName = QLatin1String(macroEvents::mouseButton(button).upName);
    }
    // Inserting at position and then at position + 1 keeps the press directly before its release.
    insertEvent(position, down);
    insertEvent(position + 1, up);
    // The selected row's place is read again because inserting before it shifts the row.
    m_selectedEventPos = selectedPosition();
    if (!rewriteSelectedMacro()) {
        reloadAfterFailedWrite(tr("Insert failed"));
        return;
    }
    showNotice(tr("Insert successful"));
    emitMacroListChanged();
    // Counted only after a successful save; this count is what the recording compares with
    // kMaxKeyPresses.
    ++m_recordMacroListDownOperateNum;
}

// ---- the property panel ------------------------------------------------------------

void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    ui->lineEdit_PressKey->clear();
    // Switching to key clears the capture, so Modify then needs a new key unless the event already
    // is a key.
    m_pressKeyCapture = capture();
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    // Switching to mouse preselects the left button.
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}

void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    qCDebug(lcMacro) << "on_pushButton_ModifyMacro_clicked";
    if (!hasSelectedMacro() || !m_xmlInterface) {
        showNotice(tr("Please select a macro first"));
        return;
    }
    // The flag must be set, not just a valid position, because delete and clear reset it.
    if (!m_isEventSelected) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    const int position = selectedPosition();
    if (position < 0)
        return;
    const bool key = ui->radioButton_KeyboardEvent->isChecked();
    if (ui->lineEdit_PressKey->text().isEmpty() && key) {
        showNotice(tr("Please enter a key"));
        return;
    }
    const QString delayText = ui->lineEdit_DelayNum->text().trimmed();
    bool numeric = true;
    // An empty delay field means 0. Text such as "12ms" fails toInt and is refused, as is any
    // value above macroEvents::kMaxDelay.
    const int delay = delayText.isEmpty() ? 0 : delayText.toInt(&numeric);
    if (!numeric || delay < 0 || delay > macroEvents::kMaxDelay) {
        showNotice(tr("The delay must be a number from 0 to 65535"));
        return;
    }
    const shownEvent old = m_events.at(position);
    shownEvent changed = old;
    changed.delay = delay;
    int button = -1;
    if (key) {
        changed.type = QStringLiteral("key");
        // A newly captured key replaces the code. Without one, a key event keeps its own code, and
        // a mouse event cannot become a key.
        if (m_pressKeyCapture.code >= 0) {
            changed.keyCode = m_pressKeyCapture.code;
            changed.codeName = m_pressKeyCapture.name;
        } else if (old.type != QLatin1String("key")) {
            showNotice(tr("Please enter a key"));
            return;
        }
    } else {
        // With no radio checked the result is -1, which keeps an existing mouse event's code so
        // that only its delay changes.
        button = ui->radioButton_1left->isChecked() ? 0 : ui->radioButton_2center->isChecked() ? 1
               : ui->radioButton_3right->isChecked() ? 2 : -1;
        if (button < 0 && old.type != QLatin1String("mouse")) {
            showNotice(tr("Please select a mouse button"));
            return;
        }
        changed.type = QStringLiteral("mouse");
        if (button >= 0) {
            const macroEvents::mouseButtonCodes &b = macroEvents::mouseButton(button);
            // The selected event gets the chosen button's up code or down code, depending on which
            // half of the pair it is.
            changed.keyCode = m_selectedIsUp ? b.up : b.down;
            changed.codeName = QLatin1String(m_selectedIsUp ? b.upName : b.downName);
        }
    }
    // The partner, the other event with the same mark, gets the same type and key, or the opposite
    // half of the chosen button; its delay is left as it was.
    const int partner = partnerPosition(position);
    shownEvent partnerChanged;
    if (partner >= 0) {
        partnerChanged = m_events.at(partner);
        partnerChanged.type = changed.type;
        if (key) {
            partnerChanged.keyCode = changed.keyCode;
            partnerChanged.codeName = changed.codeName;
        } else if (button >= 0) {
            const macroEvents::mouseButtonCodes &b = macroEvents::mouseButton(button);
            partnerChanged.keyCode = m_selectedIsUp ? b.down : b.up;
            partnerChanged.codeName = QLatin1String(m_selectedIsUp ? b.downName : b.upName);
        }
    }

    // Which of the items with the mark each one is, in the file's order.
    auto isSecond = [this](int pos) {
        // Returns true when an earlier event carries the same mark. For a press at 3 and its
        // release at 5, isSecond(3) is false and isSecond(5) is true, which tells the file which
        // of its two items with that mark to change.
        for (int i = 0; i < pos; ++i)
            if (m_events.at(i).mark == m_events.at(pos).mark)
                return true;
        return false;
    };
    const char *path = m_macroFilePath.constData();
    const QByteArray mark = old.mark.toLatin1();
    bool ok;
    {
        // Both items are written in one save.
        xmlBatchScope batch(m_xmlInterface, path);
        ok = m_xmlInterface->modifyMacroItem(path, macroKey().constData(), mark.constData(), isSecond(position),
                                             eventInfo(changed));
        if (partner >= 0)
            ok = m_xmlInterface->modifyMacroItem(path, macroKey().constData(), mark.constData(), isSecond(partner),
                                                 eventInfo(partnerChanged))
                 && ok;
        ok = batch.commit() && ok;
    }
    if (!ok) {
        reloadAfterFailedWrite(tr("Modify failed"));
        return;
    }
    // The total changes by the difference, so changing 40 ms to 100 ms adds 60; the partner's
    // delay is unchanged and adds nothing.
    m_totalTime += changed.delay - old.delay;
    showTotalTime();
    m_events[position] = changed;
    if (partner >= 0)
        m_events[partner] = partnerChanged;
    refreshLooks();
    // The capture is reset so that the next Modify does not reuse this key.
    m_pressKeyCapture = capture();
    showNotice(tr("Modify successful"));
    emitMacroListChanged();
}

// ---- clearing and moving -----------------------------------------------------------

void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    if (!hasSelectedMacro() || !m_xmlInterface) {
        showNotice(tr("Please select a macro first"));
        return;
    }
    // The list is kept so it can be restored if rewriting the empty macro fails.
    const QList<shownEvent> before = m_events;
    m_events.clear();
    // With m_events empty, the rewrite saves the macro with no items.
    if (!rewriteSelectedMacro()) {
        m_events = before;
        reloadAfterFailedWrite(tr("Clear record macro failed"));
        return;
    }
    clearEventRows();
    m_macroInfoList.clear();
    m_isEventSelected = false;
    m_totalTime = 0;
    showTotalTime();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    showNotice(tr("Clear record macro successful"));
    emitMacroListChanged();
    // No presses are left, so the press count used for the recording limit starts again from zero.
    m_recordMacroListDownOperateNum = 0;
}

void DMacroPage::moveSelectedEvent(bool up)
{
    if (!hasSelectedEvent()) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    // The selected row's place now, not where it was selected.
    const int position = selectedPosition();
    const int neighbour = up ? position - 1 : position + 1;
    // Nothing happens at either end of the list.
    if (neighbour < 0 || neighbour >= m_events.size())
        return;
    const shownEvent &cur = m_events.at(position);
    const shownEvent &next = m_events.at(neighbour);
    if (next.mark == cur.mark && next.operateExplain != cur.operateExplain)
        return;   // a release never goes before its own press
    // second tells the file which of the two items with this mark to move, just as isSecond does
    // in Modify.
    bool second = false;
    for (int i = 0; i < position; ++i)
        second = second || m_events.at(i).mark == cur.mark;
    if (!m_xmlInterface
        || !m_xmlInterface->moveMacroItem(m_macroFilePath.constData(), macroKey().constData(),
                                          cur.mark.toLatin1().constData(), up ? 1 : 0, second)) {
        reloadAfterFailedWrite(tr("Move failed"));
        return;
    }
    // The list swaps only after the file has moved the item, and the selection follows the row to
    // its new place.
    m_events.swapItemsAt(position, neighbour);
    refreshLooks();
    m_selectedEventPos = neighbour;
    emitMacroListChanged();
}

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    moveSelectedEvent(true);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    moveSelectedEvent(false);
}
