/*
 * The macro editor page shows a list of macros, read from the macro file through xmlInterface, and
 * the events of the selected macro. The events live in m_events. Only a window of rows
 * (m_windowRows, from m_windowFirst) is built, reused from m_spareRows, while the top spacer and
 * the closing spacer take the room of the events outside it, so the scroll bar spans the whole
 * list. Selecting a macro reads its events and hands them to showEvents, which resets the window.
 * Scrolling and range changes move the window through buildVisibleRows. Notices given while the
 * page is hidden wait for showEvent.
 */
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui_DMacroPage.h"

#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "core/deletedMacroKeys.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "core/keyBindingReferences.h"
#include "core/macroEvents.h"
#include "ui/mainwidget/questionSeam.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/layoutRows.h"
#include "ui/mainwidget/keyboardReach.h"

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIntValidator>
#include <QLoggingCategory>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpacerItem>

namespace {

// Height of an event row (its form's least height), which an event without a
// row takes in the list too.
const int kEventRowHeight = 45;
// Rows built ahead of the list's view.
const int kRowsAhead = 4;

} // namespace

DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroPage)
{
    ui->setupUi(this);
    ui->radioButton_Delay->hide();
    m_desktopPath = questionSeam::desktopFolder();

    // One validator serves all three delay fields, so each accepts only whole numbers from 0 to
    // macroEvents::kMaxDelay; the page owns it.
    auto *delays = new QIntValidator(0, macroEvents::kMaxDelay, this);
    ui->lineEdit_EnterDelayNum->setValidator(delays);
    ui->lineEdit_DelayNum->setValidator(delays);
    ui->lineEdit_DefaultDelayNum->setValidator(delays);
    // Keys come into the key fields only by capture: typed text would name
    // no key code.
    ui->lineEdit_EnterKey->setReadOnly(true);
    ui->lineEdit_PressKey->setReadOnly(true);
    keyboardReach::describeKeyEntry(ui->lineEdit_EnterKey);
    keyboardReach::describeKeyEntry(ui->lineEdit_PressKey);

    loadKeyNameTables();

    // Ids 0, 1 and 2 stand for record delay, no delay and default delay. The group is exclusive,
    // with record delay checked at the start.
    m_delayGroup = new QButtonGroup(this);
    m_delayGroup->addButton(ui->radioButton_RecordDelay, 0);
    m_delayGroup->addButton(ui->radioButton_NoDelay, 1);
    m_delayGroup->addButton(ui->radioButton_DefaultDelay, 2);
    m_delayGroup->setExclusive(true);
    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);

    // The record frame and both key fields send their events through this page's eventFilter.
    ui->frame_Record->installEventFilter(this);
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);

    // updateOwnTexts sets the defaults and tooltips here. It reads a macro again only when a
    // current macro name is already set.
    updateOwnTexts();
    // The form's placeholder rows go before any macro is loaded; clearEventRows also puts in the
    // top spacer.
    clearMacroListRows();
    clearEventRows();

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(14);

    // Each scroll value change, and each change of the bar's range (a resize, or new spacer
    // heights), moves the row window.
    QScrollBar *bar = ui->scrollArea_3->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &DMacroPage::onScrollAreaValueChanged);
    connect(bar, &QScrollBar::sliderReleased, this, &DMacroPage::onSliderReleased);
    connect(bar, &QScrollBar::rangeChanged, this, [this] { buildVisibleRows(); });

    // Constructed after every other page's hook object: the hooks signal this one.
    m_hook = new WindowsHookInterface(this);
    connect(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this, &DMacroPage::onKeyboardRecviveStream);
    connect(m_hook, &WindowsHookInterface::sigMouseRecviveStream, this, &DMacroPage::onMouseRecviveStream);
}

DMacroPage::~DMacroPage()
{
    // An import's read stops before the page goes.
    delete m_importRun;
    m_importRun = nullptr;
    // The hook is uninstalled only while m_hookUsers is nonzero.
    if (m_hookUsers)
        m_hook->uninstallHook();
    delete ui;
}

void DMacroPage::setMacroFile(const char *macroPath, xmlInterface *xml)
{
    m_macroFilePath = QByteArray(macroPath ? macroPath : "");
    m_xmlInterface = xml;
}

void DMacroPage::setCurrentPageFlag(bool current)
{
    m_isCurrentPage = current;
}

void DMacroPage::showNotice(const QString &text)
{
    // m_lastNotice keeps every notice. A hidden page keeps only the latest pending one, since each
    // new call replaces it.
    m_lastNotice = text;
    if (!isVisible()) {
        // Shown when the page is.
        m_pendingNotice = text;
        return;
    }
    m_notice->showNoticeAt(text, rect().center());
}

void DMacroPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The pending text is copied and cleared before it shows, so it appears once. The window is
    // then rebuilt, since the viewport now has its real height.
    if (!m_pendingNotice.isEmpty()) {
        const QString text = m_pendingNotice;
        m_pendingNotice.clear();
        m_notice->showNoticeAt(text, rect().center());
    }
    buildVisibleRows();
}

// Returns true when the file status is FileOk or a new file could be made. With no store or an
// empty path it returns false and shows nothing.
bool DMacroPage::ensureMacroFile()
{
    if (!m_xmlInterface || m_macroFilePath.isEmpty())
        return false;
    const xmlInterface::FileStatus status = m_xmlInterface->fileStatus(m_macroFilePath.constData());
    if (status == xmlInterface::FileOk)
        return true;
    QString keptAs;
    // Failing to create the file logs it and tells the user. A non-empty keptAs is where an
    // unreadable file was put aside, and only then is that reported.
    if (!m_xmlInterface->createXmlFile(m_macroFilePath.constData(), &keptAs)) {
        DDataManager::getInstance()->writeLog(
            lcMacro(), QStringLiteral("Macro file could not be written: %1").arg(QFile::decodeName(m_macroFilePath)));
        showNotice(tr("The macro file could not be written"));
        return false;
    }
    if (!keptAs.isEmpty()) {
        DDataManager::getInstance()->writeLog(
            lcMacro(), QStringLiteral("Unreadable macro file kept as %1; a new one was made").arg(keptAs));
        showNotice(tr("The macro file could not be read: it was kept aside and a new one was made"));
    }
    return true;
}

// ---- the macro list ----------------------------------------------------------------

void DMacroPage::clearMacroListRows()
{
    m_macroListLayout = ui->verticalLayout_17;
    // Rows are hidden because they stay under their parent until deleteLater runs. The list's last
    // item, its stretch, stays.
    removeLayoutRows(m_macroListLayout, rowExit::Hide);
}

void DMacroPage::clearEventRows()
{
    // The setup happens once: the first call takes out the form's rows and puts the top spacer at
    // index 0. Later calls only empty the window.
    if (!m_eventListLayout) {
        m_eventListLayout = ui->verticalLayout_20;
        // Whatever the form put between the top and the closing spacer goes;
        // a spacer on top takes the room of the events above the rows.
        while (m_eventListLayout->count() > 1) {
            QLayoutItem *item = m_eventListLayout->takeAt(0);
            if (QWidget *w = item->widget()) {
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        // The top spacer has a fixed height, which updateSpacers sets to kEventRowHeight times the
        // number of events above the window.
        m_topSpacer = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_eventListLayout->insertItem(0, m_topSpacer);
    }
    // A window of zero rows retires every row and shrinks the spacers.
    setRowWindow(0, 0);
    m_rowsReached = 0;
}

void DMacroPage::retireRow(DCatchKeyAndMouseItem *row)
{
    // The row is hidden rather than taken off its parent, so reusing it needs only show.
    row->hide();
    // Kept for the next rows to show; building one costs more than
    // showing another event in it.
    if (m_spareRows.size() < kSpareRows)
        m_spareRows.append(row);
    else
        row->deleteLater();
}

DMacroListItem *DMacroPage::createMacroRow()
{
    // Each row gets the page's slots and the macro file, and its buttons are put within keyboard
    // reach.
    auto *row = new DMacroListItem(ui->scrollAreaWidgetContents_2);
    connect(row, &DMacroListItem::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
    connect(row, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this, &DMacroPage::onModifyMacroItemNameIsEmpty);
    connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this, &DMacroPage::onModifyMacroItemNameSuccess);
    connect(row, &DMacroListItem::sigModifyMacroItemNameFailed, this, &DMacroPage::onModifyMacroItemNameFailed);
    connect(row, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
    connect(row, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
    row->setMacroFile(m_macroFilePath.constData(), m_xmlInterface);
    keyboardReach::reachAllUnder(row);
    // Inserting at count() - 1 keeps the stretch last, as removeLayoutRows expects.
    m_macroListLayout->insertWidget(m_macroListLayout->count() - 1, row);
    return row;
}

void DMacroPage::loadMacroList()
{
    m_currentMacroItem = nullptr;
    m_macroListLayout = ui->verticalLayout_17;
    ensureMacroFile();

    xmlIndexList macros;
    if (m_xmlInterface)
        m_xmlInterface->readMacroList(m_macroFilePath.constData(), &macros);
    // The rows there are take the macros in list order; only the difference
    // is built or removed (the page is loaded each time it is shown).
    ui->scrollAreaWidgetContents_2->setUpdatesEnabled(false);
    // For example, with 5 rows and 3 macros the last 2 rows go. With 3 rows and 5 macros, rows 4
    // and 5 are built. Every row is then refilled in list order.
    while (m_macroListItemList.size() > macros.size()) {
        DMacroListItem *row = m_macroListItemList.takeLast();
        m_macroListLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    for (int i = 0; i < macros.size(); ++i) {
        if (i == m_macroListItemList.size())
            m_macroListItemList.append(createMacroRow());
        DMacroListItem *row = m_macroListItemList.at(i);
        row->setMacroFile(m_macroFilePath.constData(), m_xmlInterface);
        row->setMacroInfo(macros.at(i).first, macros.at(i).second);
        // A rename editor or pop-up left open is closed, and the first row becomes the selected
        // one.
        row->closeEditor();
        row->setSelected(i == 0);
    }
    ui->scrollAreaWidgetContents_2->setUpdatesEnabled(true);
    // An empty file leaves no selection and shows the empty page.
    if (macros.isEmpty()) {
        clearSelection();
        return;
    }
    m_currentMacroIndex = macros.first().first;
    m_currentMacroName = macros.first().second;
    // The flag makes onMacroItemMouseClicked take the first row, since no row is the sender of
    // this call.
    m_selectFirstMacro = true;
    onMacroItemMouseClicked(m_currentMacroIndex, m_currentMacroName);
}

void DMacroPage::clearSelection()
{
    m_currentMacroItem = nullptr;
    m_currentMacroIndex.clear();
    m_currentMacroName.clear();
    m_isEventSelected = false;
    m_events.clear();
    clearEventRows();
    m_macroInfoList.clear();
    m_recordMacroListDownOperateNum = 0;
    m_totalTime = 0;
    // The total shows as 0 MS, and the event panel switches to its empty page.
    showTotalTime();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    // The selection never changes while recording.
    if (m_isRecording)
        return;
    DMacroListItem *row = nullptr;
    // With the flag set, the first row is taken and the flag reset. Otherwise the row is the
    // signal's sender, which is null when the method is called directly.
    if (m_selectFirstMacro && !m_macroListItemList.isEmpty()) {
        row = m_macroListItemList.first();
        m_selectFirstMacro = false;
    } else {
        row = qobject_cast<DMacroListItem *>(sender());
    }
    // Only a different row resets the selected position and the info list; selecting the same row
    // again still rereads its events below.
    if (row && row != m_currentMacroItem) {
        m_recordDelay = 0;
        m_totalTime = 0;
        for (DMacroListItem *r : qAsConst(m_macroListItemList))
            r->setSelected(r == row);
        m_selectedEventPos = 0;
        m_currentMacroItem = row;
        m_macroInfoList.clear();
    }
    m_isEventSelected = false;
    m_currentMacroIndex = strMacroIndex;
    m_currentMacroName = strMacroName;
    m_recordMacroListDownOperateNum = 0;
    m_hasLastTick = false;
    m_recordDelay = 0;
    m_totalTime = 0;
    QList<macroEventInfo> events;
    // Events are read by the macro's index as Latin-1. With no store the list stays empty and the
    // empty page shows.
    if (m_xmlInterface)
        m_xmlInterface->readMacroItems(m_macroFilePath.constData(), strMacroIndex.toLatin1().constData(), &events);
    showEvents(events);
}

void DMacroPage::showEvents(const QList<macroEventInfo> &events)
{
    // The rows shown so far show the new events; one layout pass at the end.
    ui->scrollAreaWidgetContents_3->setUpdatesEnabled(false);
    m_events.clear();
    m_recordMacroListDownOperateNum = 0;
    m_totalTime = 0;
    m_rowsReached = 0;
    m_events.reserve(events.size());
    for (const macroEventInfo &info : events) {
        shownEvent e;
        // Each stored field is converted: the delay by macroEvents::delayOfText, the key code by
        // toInt (0 for text that is no number), the code name from UTF-8, and the rest from
        // Latin-1.
        e.mark = QString::fromLatin1(info.mark);
        e.delay = macroEvents::delayOfText(QString::fromLatin1(info.delay));
        e.type = QString::fromLatin1(info.type);
        e.keyCode = QByteArray(info.keyCode).toInt();
        e.codeName = QString::fromUtf8(info.codeName);
        e.operateExplain = QString::fromLatin1(info.operateExplain);
        // Press events are counted. With events present, m_recordDelay ends as the last event's
        // delay and m_totalTime as the sum of all delays.
        if (e.operateExplain == QLatin1String("down"))
            ++m_recordMacroListDownOperateNum;
        m_recordDelay = e.delay;
        m_totalTime += e.delay;
        m_events.append(e);
    }
    ui->stackedWidget_2->setCurrentWidget(m_events.isEmpty() ? ui->page_isEmpty : ui->page_catchList);
    // The flag makes buildVisibleRows ignore this setValue's valueChanged, so the window is set
    // only once, below.
    m_settingWindow = true;   // the top of the list follows
    ui->scrollArea_3->verticalScrollBar()->setValue(0);
    m_settingWindow = false;
    // For example, a 450-pixel viewport gives 450/45 + 1 + 4 = 15 rows, or fewer when there are
    // fewer events.
    setRowWindow(0, qMin<int>(m_events.size(), viewHeight() / kEventRowHeight + 1 + kRowsAhead));
    showTotalTime();
    ui->scrollAreaWidgetContents_3->setUpdatesEnabled(true);
}

void DMacroPage::showTotalTime()
{
    ui->label_TotalTime->setText(QString::number(m_totalTime) + QStringLiteral(" MS"));
}

// ---- event rows --------------------------------------------------------------------
//
// A macro can hold thousands of events (an imported one): the list keeps
// rows only for the events in its view and a few on either side, and
// spacers above and below take the room of the others, so that the scroll
// bar spans the whole list. Scrolling makes the rows show other events.

DCatchKeyAndMouseItem *DMacroPage::newEventRow()
{
    DCatchKeyAndMouseItem *row = nullptr;
    // A spare row is reused as it is, since its connections and keyboard reach were set when it
    // was built.
    if (!m_spareRows.isEmpty()) {
        row = m_spareRows.takeLast();
    } else {
        row = new DCatchKeyAndMouseItem(QString(), ui->scrollAreaWidgetContents_3);
        // The fixed height makes kEventRowHeight times an index a row's offset, which the spacers
        // and the scroll arithmetic rely on.
        row->setFixedHeight(kEventRowHeight);
        connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this, &DMacroPage::onKeyOrMouseEventClick);
        connect(row, &DCatchKeyAndMouseItem::sigMouseEnter, this, &DMacroPage::onMouseEnter);
        connect(row, &DCatchKeyAndMouseItem::sigMouseLeave, this, &DMacroPage::onMouseLeave);
        connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this, &DMacroPage::onDeleteKeyAndMouseEvent);
        keyboardReach::reachAllUnder(row, &DCatchKeyAndMouseItem::isIconOnly);
    }
    // This is set on every hand-out, reused rows too, since m_solidRows may have changed
    // meanwhile.
    row->setSolidBackground(m_solidRows);
    return row;
}

void DMacroPage::bindRow(DCatchKeyAndMouseItem *row, int position)
{
    const shownEvent &e = m_events.at(position);
    // setMark resets the look, so it is called only for a new mark; the look is set below in every
    // case.
    if (row->getMark() != e.mark)
        row->setMark(e.mark);
    row->setEvent(e.delay, e.type, e.keyCode, e.codeName, e.operateExplain);
    // The selected event gets the selected look, and its partner (same mark, other operateExplain)
    // gets the hover look. Every other row gets the normal look.
    if (m_isEventSelected && e.mark == m_selectedMark)
        e.operateExplain == m_selectedOperate ? row->setSelectedStyle(true) : row->setHoverStyle(true);
    else
        row->setHoverStyle(false);
}

void DMacroPage::setRowWindow(int first, int end)
{
    // The bounds are clamped: first 10 and end 30 with 20 events become 10 and 20, and a first
    // past end becomes end.
    end = qBound(0, end, m_events.size());
    first = qBound(0, first, end);
    // Updates pause only when the row count changes by more than 4 or the window moves.
    const bool many = qAbs((end - first) - m_windowRows.size()) > 4 || first != m_windowFirst;
    if (many)
        ui->scrollAreaWidgetContents_3->setUpdatesEnabled(false);
    // The flag is set while rows move, so range and value changes caused by the layout do not
    // re-enter through buildVisibleRows.
    m_settingWindow = true;
    // Rows come and go at the bottom: the rows above keep their place.
    while (m_windowRows.size() > end - first) {
        DCatchKeyAndMouseItem *row = m_windowRows.takeLast();
        m_eventListLayout->removeWidget(row);
        retireRow(row);
    }
    while (m_windowRows.size() < end - first) {
        DCatchKeyAndMouseItem *row = newEventRow();
        // After the top spacer and the rows; before the closing spacer.
        m_eventListLayout->insertWidget(1 + m_windowRows.size(), row);
        m_windowRows.append(row);
        row->show();
    }
    m_windowFirst = first;
    // Every row is rebound, since a moved window or a changed m_events shows other events in the
    // same rows.
    for (int i = 0; i < m_windowRows.size(); ++i)
        bindRow(m_windowRows.at(i), first + i);
    // m_rowsReached only grows, up to the furthest end any window reached, until it is reset.
    m_rowsReached = qMax(m_rowsReached, end);
    updateSpacers();
    m_settingWindow = false;
    if (many)
        ui->scrollAreaWidgetContents_3->setUpdatesEnabled(true);
}

void DMacroPage::refreshRows()
{
    // The window keeps its bounds and is rebound after m_events changes, then follows the scroll
    // value.
    setRowWindow(m_windowFirst, m_windowFirst + m_windowRows.size());
    buildVisibleRows();
}

void DMacroPage::refreshLooks()
{
    // The rows are rebound without moving the window, as after a change of the selected event.
    for (int i = 0; i < m_windowRows.size(); ++i)
        bindRow(m_windowRows.at(i), m_windowFirst + i);
}

DCatchKeyAndMouseItem *DMacroPage::rowAt(int position) const
{
    // Returns null for a position outside the window, since rows exist only there.
    const int i = position - m_windowFirst;
    return i >= 0 && i < m_windowRows.size() ? m_windowRows.at(i) : nullptr;
}

void DMacroPage::buildVisibleRows()
{
    if (m_settingWindow || !m_eventListLayout)
        return;
    // For example, value 900 and view 450 give first = 900/45 - 4 = 16 and end = 1350/45 + 1 + 4 =
    // 35. setRowWindow then clamps end to the event count.
    const int top = ui->scrollArea_3->verticalScrollBar()->value();
    const int first = qMax(0, top / kEventRowHeight - kRowsAhead);
    const int end = (top + viewHeight()) / kEventRowHeight + 1 + kRowsAhead;
    setRowWindow(first, end);
}

int DMacroPage::viewHeight() const
{
    // Before the page is first laid out, a screenful.
    const int viewport = ui->scrollArea_3->viewport()->height();
    // A viewport of 100 pixels or less counts as not yet laid out, and 800 pixels are assumed.
    return viewport > 100 ? viewport : 800;
}

void DMacroPage::updateSpacers()
{
    if (!m_eventListLayout || !m_topSpacer)
        return;
    // The closing spacer is the layout's last item. Without it, or without the top spacer, nothing
    // changes.
    QLayoutItem *last = m_eventListLayout->itemAt(m_eventListLayout->count() - 1);
    QSpacerItem *spacer = last ? last->spacerItem() : nullptr;
    if (!spacer)
        return;
    m_topSpacer->changeSize(20, m_windowFirst * kEventRowHeight, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The events below the rows take their room, so that the scroll bar
    // spans the whole list.
    const int below = m_events.size() - m_windowFirst - m_windowRows.size();
    // With events below the window, the spacer takes exactly their height and may grow. With none
    // below, an expanding spacer keeps the rows at the top.
    if (below > 0)
        spacer->changeSize(20, below * kEventRowHeight, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    else
        spacer->changeSize(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding);
    // invalidate makes the layout take the new spacer sizes.
    m_eventListLayout->invalidate();
}

void DMacroPage::insertEvent(int position, const shownEvent &event)
{
    // The position is clamped, so one past the end appends.
    position = qBound(0, position, m_events.size());
    m_events.insert(position, event);
    // A row for it when it lands among the rows or right below them.
    const int end = m_windowFirst + m_windowRows.size();
    // For example, with a window of 10 to 20, an insert at 15 or 20 grows it to 21. An insert at 5
    // keeps the end at 20, and each row then shows the event before its old one.
    setRowWindow(m_windowFirst, position >= m_windowFirst && position <= end ? end + 1 : end);
}

void DMacroPage::removeEventAt(int position)
{
    if (position < 0 || position >= m_events.size())
        return;
    m_events.removeAt(position);
    // The window keeps its bounds. setRowWindow clamps them if the list got too short and rebinds
    // the rows to the shifted events.
    setRowWindow(m_windowFirst, m_windowFirst + m_windowRows.size());
}

int DMacroPage::positionOfRow(const DCatchKeyAndMouseItem *row) const
{
    // The const_cast is there because indexOf takes the list's element type. The result is -1 for
    // null or for a row outside the window.
    const int i = row ? m_windowRows.indexOf(const_cast<DCatchKeyAndMouseItem *>(row)) : -1;
    return i < 0 ? -1 : m_windowFirst + i;
}

int DMacroPage::selectedPosition() const
{
    if (!m_isEventSelected)
        return -1;
    // A linear search for the event with both the selected mark and the selected operateExplain.
    // The result is -1 when nothing is selected or the event is gone.
    for (int i = 0; i < m_events.size(); ++i)
        if (m_events.at(i).mark == m_selectedMark && m_events.at(i).operateExplain == m_selectedOperate)
            return i;
    return -1;
}

int DMacroPage::partnerPosition(int position) const
{
    if (position < 0 || position >= m_events.size())
        return -1;
    const shownEvent &e = m_events.at(position);
    // Finds the first other event with the same mark and a different operateExplain, or -1 when
    // there is none.
    for (int i = 0; i < m_events.size(); ++i)
        if (i != position && m_events.at(i).mark == e.mark && m_events.at(i).operateExplain != e.operateExplain)
            return i;
    return -1;
}

DCatchKeyAndMouseItem *DMacroPage::eventRowAt(int position)
{
    if (position < 0 || position >= m_events.size())
        return nullptr;
    // Moving the bar runs buildVisibleRows through valueChanged. If the list is not yet tall
    // enough for that value, the window is set directly around the position.
    if (!rowAt(position)) {
        // Scrolled to, as far as the list's size allows yet; the rows
        // reach it in any case.
        QScrollBar *bar = ui->scrollArea_3->verticalScrollBar();
        bar->setValue(qMax(0, (position - kRowsAhead) * kEventRowHeight));
        if (!rowAt(position)) {
            const int first = qMax(0, position - kRowsAhead);
            // For example, position 100 with a 450-pixel view gives first 96 and end 96 + 10 + 1 +
            // 8 = 115.
            setRowWindow(first, first + viewHeight() / kEventRowHeight + 1 + 2 * kRowsAhead);
        }
    }
    return rowAt(position);
}

QList<macroEventInfo> DMacroPage::shownEvents() const
{
    // All events are included, not only those with rows, each rebuilt into the store's form by
    // eventInfo.
    QList<macroEventInfo> list;
    list.reserve(m_events.size());
    for (const shownEvent &e : m_events)
        list.append(eventInfo(e));
    return list;
}

macroEventInfo DMacroPage::eventInfo(const shownEvent &event) const
{
    return macroEvents::makeEvent(event.mark, event.delay, event.type, event.keyCode, event.codeName,
                                  event.operateExplain);
}

void DMacroPage::onScrollAreaValueChanged(int value)
{
    // buildVisibleRows reads the value from the bar again itself.
    Q_UNUSED(value)
    buildVisibleRows();
}

void DMacroPage::onSliderReleased()
{
}

// ---- adding, renaming and deleting macros ------------------------------------------

void DMacroPage::on_pushButton_Add_clicked()
{
    // Nothing happens without a usable file. When making one fails, ensureMacroFile logs it and
    // shows a notice.
    if (!ensureMacroFile())
        return;
    xmlIndexList macros;
    m_xmlInterface->readMacroList(m_macroFilePath.constData(), &macros);
    // The new index is picked from the indices just read, and the default name is Macro followed
    // by it, so index 3 gives Macro3.
    const int index = macroEvents::newMacroIndex(macros);
    const QString name = QStringLiteral("Macro%1").arg(index);
    if (!m_xmlInterface->addMacro(m_macroFilePath.constData(), QByteArray::number(index).constData(),
                                  name.toUtf8().constData())) {
        showNotice(tr("Add macro failed"));
        return;
    }
    // The whole list reloads, and the first macro is selected again.
    loadMacroList();
    showNotice(tr("Add macro successful"));
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    showNotice(tr("Macro name can't be empty"));
}

void DMacroPage::onModifyMacroItemNameSuccess()
{
    // The selected macro keeps its name: later rewrites of its events use it.
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (row && row == m_currentMacroItem)
        m_currentMacroName = row->macroName();
    showNotice(tr("Modify macro name successful"));
}

void DMacroPage::onModifyMacroItemNameFailed()
{
    showNotice(tr("Modify macro name failed"));
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName)
    if (m_isRecording)
        return;
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (!row)
        return;
    if (!m_xmlInterface)
        return;
    // The keys that play it, in every device's profiles, are named and go
    // back to their default with it: none is left pointing at a number the
    // next new macro may get.
    const int number = strMacroIndex.toInt();
    // Bound keys are looked up for KEY_OPERATE_MACRO with this number, in the profile files of the
    // folder that holds the macro file.
    const QList<keyBindingReferences::boundKey> keys = keyBindingReferences::keysBoundInAll(
        m_xmlInterface, keyBindingReferences::deviceProfileFiles(QFileInfo(QFile::decodeName(m_macroFilePath)).absolutePath()),
        KEY_OPERATE_MACRO, number);
    QString question = tr("Whether to delete the macro \"%1\"?").arg(row->macroName());
    if (!keys.isEmpty())
        question += QLatin1Char('\n')
                    + tr("These keys play it and go back to their default: %1")
                          .arg(keyBindingReferences::describe(keys, true));
    // A No answer ends the call with nothing changed.
    if (!questionSeam::askYesNo(this, tr("Tip"), question, QStringLiteral("deleteMacro")))
        return;
    // Keys are put back before the macro is removed. sigKeyBindingsChanged fires whenever keys
    // were found, even if putting them back failed, and in that case the macro stays.
    const bool keysReset = deletedMacroKeys::putBackToDefault(m_xmlInterface, keys, number);
    if (!keys.isEmpty())
        emit sigKeyBindingsChanged();
    if (!keysReset
        || !m_xmlInterface->deleteElementByValue(m_macroFilePath.constData(), strMacroIndex.toLatin1().constData())) {
        showNotice(tr("Delete macro failed"));
        return;
    }
    // The row leaves the layout, the view and the list only after the file write.
    m_macroListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    m_macroListItemList.removeAll(row);
    showNotice(tr("Delete macro successful"));
    // Deleting another macro keeps the current selection.
    if (strMacroIndex != m_currentMacroIndex && row != m_currentMacroItem)
        return;
    clearSelection();
    xmlIndexList macros;
    m_xmlInterface->readMacroList(m_macroFilePath.constData(), &macros);
    // When the deleted macro was the selected one, the first remaining row is selected, through
    // the same flag loadMacroList uses.
    if (!macros.isEmpty() && !m_macroListItemList.isEmpty()) {
        m_selectFirstMacro = true;
        onMacroItemMouseClicked(m_macroListItemList.first()->macroIndex(), m_macroListItemList.first()->macroName());
    }
}

void DMacroPage::emitMacroListChanged()
{
    emit sigMacroListHaveChanged(m_currentMacroIndex, m_currentMacroName);
}

void DMacroPage::reloadAfterFailedWrite(const QString &notice)
{
    DDataManager::getInstance()->writeLog(
        lcMacro(), QStringLiteral("Macro file not written: %1").arg(QFile::decodeName(m_macroFilePath)));
    // The selected macro is read again from the file, so its rows show what is stored, not the
    // edit that failed.
    if (m_currentMacroItem)
        onMacroItemMouseClicked(m_currentMacroIndex, m_currentMacroName);
    showNotice(notice);
}

// ---- texts and size ----------------------------------------------------------------

void DMacroPage::updateOwnTexts()
{
    // The radio defaults are reset here, so every language change also puts insert-after, key and
    // left mouse back.
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
    ui->pushButton_ClearMacroLst->setToolTip(tr("Clear"));
    // The event kinds to insert and those of the chosen event share their captions.
    ui->radioButton_Key->setAccessibleName(tr("Keyboard Event to insert"));
    ui->radioButton_Mouse->setAccessibleName(tr("Mouse Event to insert"));
    ui->radioButton_KeyboardEvent->setAccessibleName(tr("Keyboard Event of the chosen event"));
    ui->radioButton_MouseEvent->setAccessibleName(tr("Mouse Event of the chosen event"));
    ui->pushButton_MoveUp->setToolTip(tr("Up"));
    ui->pushButton_MoveDown->setToolTip(tr("Down"));
    // The shown macro is read again only if the file still holds the element that macroKey()
    // names.
    if (!m_currentMacroName.isEmpty() && m_xmlInterface
        && m_xmlInterface->findElementByValue(m_macroFilePath.constData(), macroKey().constData()))
        onMacroItemMouseClicked(m_currentMacroIndex, m_currentMacroName);
}

void DMacroPage::retranslate()
{
    // The default delay is the user's, not a text of the form.
    const QString defaultDelay = ui->lineEdit_DefaultDelayNum->text();
    ui->retranslateUi(this);
    ui->lineEdit_DefaultDelayNum->setText(defaultDelay);
    // The key entries are described again after the form's texts are renewed, and the record label
    // follows m_isRecording.
    keyboardReach::describeKeyEntry(ui->lineEdit_EnterKey);
    keyboardReach::describeKeyEntry(ui->lineEdit_PressKey);
    ui->label->setText(m_isRecording ? tr("Stop") : tr("Record"));
    showTotalTime();
    updateOwnTexts();
}

void DMacroPage::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void DMacroPage::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitColumns();
}

void DMacroPage::fitColumns()
{
    // For example, at 1000 pixels wide, tenth is 100: the left column is at most 280 and the
    // centre at most 440. The right is at most 280, or its minimum size hint if that is larger.
    const int tenth = contentsRect().width() / 10;
    ui->frame_Left->setMaximumWidth(int(tenth * 2.8));
    ui->frame_Right->setMaximumWidth(qMax(int(tenth * 2.8), ui->frame_Right->minimumSizeHint().width()));
    ui->frame_Center->setMaximumWidth(int(tenth * 4.4));
}

void DMacroPage::onScrollSheetSet()
{
    // Applies whatever m_scrollStyleSheet holds at the time of the call.
    ui->widget_4->setStyleSheet(m_scrollStyleSheet);
}
