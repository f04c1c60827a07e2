// Recording and key capture of the macro page: the key-name tables, start and
// stop of a recording, the hook slots, and the key relay to the device page.

#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui_DMacroPage.h"

#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "core/layoutReader.h"
#include "core/macroEvents.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/keyboardReach.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QScrollBar>
#include <QTimer>

namespace {

// Turns key and mouse hook messages into recorded events or captured keys for the macro page. Key
// captions and usages are loaded once from a bundled key table plus a few extra keys. The hook
// stays installed while any user bit in m_hookUsers is set: recording, the Enter Key field or the
// Press Key field. While recording, each press gets a new mark and the delay since the last event;
// held presses are kept in m_downKeyMarkMap, m_downMouseMarkMap and m_heldOrder so that a release
// takes its press's mark. Stopping first releases every held press and then saves m_macroInfoList.
// Outside recording, a key goes into a key field, or out by signal as its usage when the page is
// not current.
const char *const kKeyTablePath = ":/images/configDir/KeyInfo_KBD28.config";

// Key codes the hooks' keys are turned into where the virtual-key code does
// not tell them apart.
const int kEnterCode = 999;
// The two Enter codes that onKeyboardRecviveStream chooses between using the flag's low bit.
const int kKeypadEnterCode = 998;

qint64 steadyMs()
{
    // Started on first use, so times are milliseconds since the first call; only differences
    // between them are used.
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

} // namespace

// ---- key-name tables ---------------------------------------------------------------

void DMacroPage::loadKeyNameTables()
{
    // A non-empty usage map means the tables are already loaded; a failed load leaves them empty,
    // so a later call tries again.
    if (!m_keyCodeMap.isEmpty())
        return;
    bool ok = false;
    const QByteArray text = layoutReader::readFile(QString::fromLatin1(kKeyTablePath), &ok);
    if (!ok) {
        DDataManager::getInstance()->writeLog(
            lcMacro(), QStringLiteral("Key table %1 missing or unreadable").arg(QString::fromLatin1(kKeyTablePath)));
        return;
    }
    keyboardLayout layout;
    if (!layoutReader::parseKeyboard(text, &layout))
        return;
    // Rows 1 to 6 of the parsed layout are read; each present key maps its qtDec code to a caption
    // and to its usage (Dec).
    for (int row = 1; row <= 6; ++row) {
        for (const keyLayoutInfo &key : layout.rows.at(row)) {
            // Fn (-10) and the matrix's empty places (0) name no key.
            if (!key.present || key.Dec == -10 || key.Dec == 0)
                continue;
            // For one key, a fixed caption replaces the layout's Character.
            const QString caption = key.Dec == 52 ? QStringLiteral("' \"") : key.Character;
            m_keyNameMap.insert(key.qtDec, caption);
            m_keyCodeMap.insert(key.qtDec, key.Dec);
        }
    }
    qCDebug(lcMacro, "Key tables loaded");
    // Keys the table does not supply, under the codes that onKeyboardRecviveStream produces for
    // them (981, 984, 986, 987, 988), plus 226; the captions are UTF-8 bytes.
    const struct { int code; const char *caption; int usage; } added[] = {
        {226, "\\|", 100},
        {981, "\xEF\xBF\xA5|-", 137},
        {984, "\\-", 135},
        {986, "\xE7\x84\xA1\xE5\xA4\x89\xE6\x8F\x9B", 139},
        {987, "\xE5\xA4\x89\xE6\x8F\x9B", 138},
        {988, "\xE3\x82\xAB\xE3\x82\xBF\xE3\x82\xAB\xE3\x83\x8A/\xE3\x81\xB2\xE3\x82\x89\xE3\x81\x8B\xE3\x81\xAA", 136},
    };
    // Inserted after the layout, so these entries replace any the layout gave for the same codes.
    for (const auto &a : added) {
        m_keyNameMap.insert(a.code, QString::fromUtf8(a.caption));
        m_keyCodeMap.insert(a.code, a.usage);
    }
}

// ---- hooks -------------------------------------------------------------------------

void DMacroPage::acquireHooks(int user)
{
    // Only the first user installs the hook. If that install fails, the bit is taken back, and
    // callers check for it as toggleRecording does; a later user just adds its bit.
    const bool first = m_hookUsers == 0;
    m_hookUsers |= user;
    if (first && !m_hook->installHook(1))
        m_hookUsers &= ~user;
}

void DMacroPage::releaseHooks(int user)
{
    // Releasing a bit that is not held does nothing; the hook is removed when the last bit is
    // cleared.
    if (!(m_hookUsers & user))
        return;
    m_hookUsers &= ~user;
    if (m_hookUsers == 0)
        m_hook->uninstallHook();
}

void DMacroPage::setTickClock(TickClock clock)
{
    // A supplied clock replaces the steady timer for delays; an empty one falls back to the timer.
    m_tickClock = std::move(clock);
}

qint64 DMacroPage::now() const
{
    return m_tickClock ? m_tickClock() : steadyMs();
}

// ---- start and stop ----------------------------------------------------------------

void DMacroPage::setRecordingLook(bool recording)
{
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    // %1 is the border colour and %2 the hover border; while recording, both use the checked
    // colour.
    const QString frameSheet = QStringLiteral("QFrame#frame_Record{ border-radius: 8px; border: 2px solid rgb(%1);\t}"
                                              "\t\t\t\t\tQFrame#frame_Record:hover{ border: 2px solid rgb(%2); }\t\t\t\t");
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: rgb(%1);}")
                                 .arg(recording ? theme.TextCheckedColor : theme.TextDefaultColor));
    ui->label->setFont(m_recordCaptionFont);
    ui->frame_Record->setStyleSheet(recording ? frameSheet.arg(theme.TextCheckedColor, theme.TextCheckedColor)
                                              : frameSheet.arg(theme.MacroBorderColor, theme.TextCheckedColor));
    ui->frame_RecordIco->setStyleSheet(recording ? QStringLiteral("border-image:url(:/images/macro/recordSel.png);")
                                                 : QStringLiteral("border-image:url(:/images/macro/recordDef.png);"));
    ui->label->setText(recording ? tr("Stop") : tr("Record"));
}

void DMacroPage::toggleRecording()
{
    if (m_isRecording) {
        // Held presses are released first, so every recorded press has its release before the hook
        // is dropped and the list is saved.
        closeHeldPresses();
        releaseHooks(HookRecording);
        m_isRecording = false;
        setRecordingLook(false);
        showNotice(tr("Stop record macro"));
        // Saves m_macroInfoList, which holds only the events this recording added.
        saveRecordedEvents();
        m_macroInfoList.clear();
        ui->frame_5->setEnabled(true);
        ui->frame_6->setEnabled(true);
        ui->frame_Center->setEnabled(true);
        emit sigRecordingStopped();
        return;
    }
    // Recording needs a selected macro.
    if (!m_currentMacroItem || m_currentMacroIndex.isEmpty())
        return;
    acquireHooks(HookRecording);
    // A failed hook install leaves the recording bit unset, so recording does not start.
    if (!(m_hookUsers & HookRecording))
        return;
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    m_isRecording = true;
    // Held-press state from an earlier recording is dropped.
    m_downKeyMarkMap.clear();
    m_downMouseMarkMap.clear();
    m_heldOrder.clear();
    m_macroInfoList.clear();
    setRecordingLook(true);
    showNotice(tr("Start record macro"));
    // Without a last tick, the first recorded event gets delay 0.
    m_hasLastTick = false;
    m_recordDelay = 0;
    showTotalTime();
    ui->frame_6->setEnabled(false);
    ui->frame_5->setEnabled(false);
    ui->frame_Center->setEnabled(false);
}

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_Record) {
        // While the pointer is over the record button, onMouseRecviveStream ignores clicks, so the
        // button's own click is not recorded.
        if (event->type() == QEvent::Enter)
            m_ignoreMouse = true;
        else if (event->type() == QEvent::Leave)
            m_ignoreMouse = false;
        else if (event->type() == QEvent::MouseButtonPress)
            toggleRecording();
    } else if (watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey) {
        const int user = watched == ui->lineEdit_EnterKey ? HookEnterKey : HookPressKey;
        if (event->type() == QEvent::FocusIn) {
            qCDebug(lcMacro) << "QEvent::FocusIn";
            // Focus in a key field also ignores the mouse and takes the hook for that field; focus
            // out gives the hook back.
            m_ignoreMouse = true;
            acquireHooks(user);
        } else if (event->type() == QEvent::FocusOut) {
            qCDebug(lcMacro) << "QEvent::FocusOut";
            releaseHooks(user);
        }
    }
    // The event always goes on to the base filter.
    return QWidget::eventFilter(watched, event);
}

// ---- the hook slots ----------------------------------------------------------------

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    qCDebug(lcMacro) << "onKeyboardRecviveStream" << keyCode << scCode << flag << hookFlag;
    // Keys the virtual-key code does not tell apart. Only the extended bit
    // of the flag word counts: Alt held sets another bit.
    int code = keyCode;
    // Some key codes are mapped to codes of their own: 13 by the flag's low bit, 255 by scan code
    // (other scan codes keep 255), and 193 and 235 always.
    if (keyCode == 13) {
        code = (hookFlag & 0x01) ? kKeypadEnterCode : kEnterCode;
    } else if (keyCode == 255) {
        if (scCode == 125)
            code = 981;
        else if (scCode == 121)
            code = 987;
        else if (scCode == 112)
            code = 988;
    } else if (keyCode == 193) {
        code = 984;
    } else if (keyCode == 235) {
        code = 986;
    }

    // Off this page, the usage goes out by signal, or -1 when the code has none, and nothing is
    // recorded.
    if (!m_isCurrentPage) {
        emit sigHookKeyboardRecviveStream(0, m_keyCodeMap.value(code, -1), flag);
        return;
    }
    if (!m_keyCodeMap.contains(code)) {
        DDataManager::getInstance()->writeLog(
            lcMacro(), QStringLiteral("Key %1 (scan code %2) has no usage: not taken").arg(keyCode).arg(scCode));
        return;
    }
    const QString caption = m_keyNameMap.value(code);
    const int usage = m_keyCodeMap.value(code);
    if (m_isRecording) {
        // flag 1 is a press; any other value is a release.
        if (flag == 1) {
            // Presses stop at kMaxKeyPresses. A second press of a key already held, or a press
            // with no room for itself and the releases still owed, is dropped.
            if (m_recordMacroListDownOperateNum >= kMaxKeyPresses) {
                qCDebug(lcMacro) << "onKeyboardRecviveStream m_recordMacroListDownOperateNum:"
                                 << m_recordMacroListDownOperateNum;
                return;
            }
            if (m_downKeyMarkMap.contains(usage) || !roomForPress())
                return;
            ++m_recordMacroListDownOperateNum;
            recordKeyDown(caption, usage);
        } else {
            // The last key is noted either way, but a release is recorded only for a key whose
            // press was recorded.
            m_lastKeyCode = usage;
            m_lastKeyName = caption;
            if (m_downKeyMarkMap.contains(usage))
                recordKeyUp(caption, usage);
        }
        return;
    }
    if (usage == kEscapeUsage) {
        // Escape leaves a key field for the button that uses its key: a
        // keyboard user is not held in a field that takes every other key.
        if (flag == 1) {
            if (ui->lineEdit_EnterKey->hasFocus())
                keyboardReach::leaveEntry(ui->lineEdit_EnterKey, ui->pushButton_InsertMacro);
            else if (ui->lineEdit_PressKey->hasFocus())
                keyboardReach::leaveEntry(ui->lineEdit_PressKey, ui->pushButton_ModifyMacro);
        }
        return;
    }
    // Any other key is captured into the key field.
    captureKey(caption, usage);
}

void DMacroPage::captureKey(const QString &caption, int usage)
{
    // Each key field keeps the key captured into it.
    const bool enterKey = ui->lineEdit_EnterKey->hasFocus();
    // Unless Enter Key has focus, the key goes to the Press Key capture and field.
    capture &c = enterKey ? m_enterKeyCapture : m_pressKeyCapture;
    c.name = caption;
    c.code = usage;
    qCDebug(lcMacro) << "captured" << caption << usage;
    QLineEdit *field = enterKey ? ui->lineEdit_EnterKey : ui->lineEdit_PressKey;
    field->setText(caption);
}

void DMacroPage::onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam)
{
    Q_UNUSED(nCode)
    Q_UNUSED(lParam)
    if (m_ignoreMouse || !m_isRecording)
        return;
    const int message = int(wParam);
    // A message that is none of the known buttons gives a negative button and is dropped.
    const int button = macroEvents::mouseButtonOfCode(message);
    if (button < 0)
        return;
    const macroEvents::mouseButtonCodes &b = macroEvents::mouseButton(button);
    // A message that is not the button's down code is taken as its up code.
    if (message == b.down)
        recordMouseDown(QLatin1String(b.downName), b.down);
    else
        recordMouseUp(QLatin1String(b.upName), b.up);
}

// ---- recording single events -------------------------------------------------------

bool DMacroPage::roomForPress() const
{
    // The press, its release and the releases still owed by what is held.
    const int owed = m_downKeyMarkMap.size() + m_downMouseMarkMap.size();
    // For example, if kMaxEvents were 100, then 95 events with one key held gives 95 + 2 + 1 = 98,
    // which leaves room.
    return m_events.size() + 2 + owed <= kMaxEvents;
}

int DMacroPage::takeRecordedDelay()
{
    const qint64 t = now();
    // The delay is the time since the previous recorded event, clamped: ticks 1000 and then 1250
    // give 250. The first event after start gets 0.
    const int delay = m_hasLastTick ? macroEvents::clampDelay(t - m_lastTickCount) : 0;
    m_lastTickCount = t;
    m_hasLastTick = true;
    return delay;
}

void DMacroPage::recordKeyDown(const QString &caption, int usage)
{
    m_currentMark = macroEvents::createMark();
    m_recordDelay = takeRecordedDelay();
    m_lastKeyCode = usage;
    m_lastKeyName = caption;
    // The mark is stored under the usage so that the release finds it, and m_heldOrder keeps the
    // press order for closing held presses.
    m_downKeyMarkMap.insert(usage, m_currentMark);
    m_heldOrder.append({true, usage, caption});
    addRecordedEvent(m_currentMark, m_recordDelay, QStringLiteral("key"), usage, caption, QStringLiteral("down"));
}

void DMacroPage::recordKeyUp(const QString &caption, int usage)
{
    // take removes the mark, so a second release of the same key finds nothing to record.
    m_currentMark = m_downKeyMarkMap.take(usage);
    forgetHeld(true, usage);
    m_recordDelay = takeRecordedDelay();
    addRecordedEvent(m_currentMark, m_recordDelay, QStringLiteral("key"), usage, caption, QStringLiteral("up"));
}

void DMacroPage::recordMouseDown(const QString &caption, int code)
{
    if (m_downMouseMarkMap.contains(code) || !roomForPress())
        return;
    m_currentMark = macroEvents::createMark();
    m_recordDelay = takeRecordedDelay();
    m_downMouseMarkMap.insert(code, m_currentMark);
    const macroEvents::mouseButtonCodes &b = macroEvents::mouseButton(macroEvents::mouseButtonOfCode(code));
    // The held entry keeps the press code together with the button's up name.
    m_heldOrder.append({false, code, QLatin1String(b.upName)});
    addRecordedEvent(m_currentMark, m_recordDelay, QStringLiteral("mouse"), code, caption, QStringLiteral("down"));
}

void DMacroPage::recordMouseUp(const QString &caption, int code)
{
    // The release takes the mark of its own button's press; without one it
    // is no event.
    const int pressCode = macroEvents::mouseButton(macroEvents::mouseButtonOfCode(code)).down;
    if (!m_downMouseMarkMap.contains(pressCode))
        return;
    m_currentMark = m_downMouseMarkMap.take(pressCode);
    forgetHeld(false, pressCode);
    m_recordDelay = takeRecordedDelay();
    addRecordedEvent(m_currentMark, m_recordDelay, QStringLiteral("mouse"), code, caption, QStringLiteral("up"));
}

void DMacroPage::forgetHeld(bool key, int code)
{
    // Runs backwards so removals do not skip entries; every matching entry is removed.
    for (int i = m_heldOrder.size() - 1; i >= 0; --i)
        if (m_heldOrder.at(i).key == key && m_heldOrder.at(i).code == code)
            m_heldOrder.removeAt(i);
}

void DMacroPage::addRecordedEvent(const QString &mark, int delay, const QString &type, int keyCode,
                                  const QString &codeName, const QString &operateExplain)
{
    // At the limit the event is dropped completely: no row, no delay and no change to the total.
    if (m_events.size() >= kMaxEvents)
        return;
    // No Delay gives 0, Default Delay gives the field's value, and otherwise the measured delay is
    // used; every case is then clamped.
    if (ui->radioButton_NoDelay->isChecked())
        delay = 0;
    else if (ui->radioButton_DefaultDelay->isChecked())
        delay = macroEvents::delayOfText(ui->lineEdit_DefaultDelayNum->text());
    delay = macroEvents::clampDelay(delay);
    shownEvent e;
    e.mark = mark;
    e.delay = delay;
    e.type = type;
    e.keyCode = keyCode;
    e.codeName = codeName;
    e.operateExplain = operateExplain;
    // The event goes both into m_macroInfoList, which is saved at stop, and into m_events for the
    // rows.
    m_macroInfoList.append(eventInfo(e));
    m_totalTime += delay;
    showTotalTime();
    insertEvent(m_events.size(), e);
    eventRowAt(m_events.size() - 1);
    // Down to the newest row once the list has its new size.
    QPointer<QScrollArea> area = ui->scrollArea_3;
    // Deferred to the event loop, after layout has given the scroll bar its new maximum; the
    // QPointer skips the scroll if the area is already gone.
    QTimer::singleShot(0, this, [area] {
        if (area)
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    });
}

void DMacroPage::closeHeldPresses()
{
    // Latest press first, as fingers let go.
    while (!m_heldOrder.isEmpty()) {
        // Taken as a copy because the release removes the entry from m_heldOrder.
        const heldPress held = m_heldOrder.last();
        if (held.key)
            recordKeyUp(held.caption, held.code);
        else
            recordMouseUp(held.caption, macroEvents::mouseButton(macroEvents::mouseButtonOfCode(held.code)).up);
        // Removing the entry again here ensures the loop ends even when the release recorded
        // nothing.
        forgetHeld(held.key, held.code);
    }
}

void DMacroPage::saveRecordedEvents()
{
    // A recording with no events counts as saved, and nothing is written.
    const bool nothing = m_macroInfoList.isEmpty();
    const bool saved = nothing
        || (m_xmlInterface
            && m_xmlInterface->writeMacroItems(m_macroFilePath.constData(), macroKey().constData(), m_macroInfoList));
    if (!saved) {
        reloadAfterFailedWrite(tr("The recorded events could not be saved"));
        return;
    }
    // The current macro is selected again.
    onMacroItemMouseClicked(m_currentMacroIndex, m_currentMacroName);
    // Listeners are told only when something was saved.
    if (!nothing)
        emitMacroListChanged();
}
