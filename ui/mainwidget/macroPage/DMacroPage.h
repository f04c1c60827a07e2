#pragma once

#include "core/commonTypes.h"
#include "ui/mainwidget/macroPage/macroImportRun.h"
#include "device/WindowsHookInterface.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class CbNotice;
class macroImportBox;
class DCatchKeyAndMouseItem;
class DMacroListItem;
struct themeColorData;
class QBoxLayout;
class QButtonGroup;
class QLineEdit;
class QSpacerItem;
class xmlInterface;
namespace Ui {
class DMacroPage;
}

// The main window's macro editor. The left column lists the macros of the
// macro file, with the delay policy and the record button; the centre column
// shows the events of the selected macro; the right column inserts events and
// changes the selected one. Recording and key capture go through the hooks
// (the page owns the hook object the hooks signal on, so it also relays
// every key to the device page while another page is current); every edit is
// written to the macro file through the shared store and announced with
// sigMacroListHaveChanged, so that copies of the macro bound to keys follow.
//
// One file per feature: the list and selection here, recording and capture
// in DMacroPageRecord.cpp, event editing in DMacroPageEdit.cpp, import and
// export in DMacroPageFiles.cpp, the theme in DMacroPageTheme.cpp.
class DMacroPage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool importing READ isImporting)
public:
    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    // The macro file and the shared store; called once, after construction.
    void setMacroFile(const char *macroPath, xmlInterface *xml);
    // Rebuilds the macro list from the file and selects its first macro. An
    // unreadable macro file is kept aside and a new one made (the user is told).
    void loadMacroList();
    // The key-name and usage tables of the key capture; built once.
    void loadKeyNameTables();
    bool isRecording() const { return m_isRecording; }
    // A macro file is being imported: read, or its macro written (its box
    // shown).
    bool isImporting() const { return m_importRun != nullptr || m_importWriting; }
    // Starts a recording into the selected macro, or stops and saves it.
    void toggleRecording();
    void setCurrentPageFlag(bool current);
    void setCurrentPageFlag(int current) { setCurrentPageFlag(current != 0); }
    bool isCurrentPage() const { return m_isCurrentPage; }
    void retranslate();
    void applyTheme();

    // Milliseconds of a steady clock; recording measures its delays with it.
    typedef std::function<qint64()> TickClock;
    // Replaces the clock (tests); an empty function restores the steady one.
    void setTickClock(TickClock clock);

    // What the page shows, for tests and benchmarks.
    QString lastNoticeText() const { return m_lastNotice; }
    QString currentMacroIndex() const { return m_currentMacroIndex; }
    QString currentMacroName() const { return m_currentMacroName; }
    // The selected macro's events in the order shown (also those without a row).
    QList<macroEventInfo> shownEvents() const;
    int shownEventCount() const { return m_events.size(); }
    // The event row showing the event at a position: the list scrolls to it
    // when it is out of view. Null outside the list. The row shows another
    // event once the list scrolls away.
    DCatchKeyAndMouseItem *eventRowAt(int position);
    // Events the list has had a row for since the macro was selected: the
    // first ones, up to the furthest one scrolled to.
    int builtEventRowCount() const { return m_rowsReached; }
    // Event row widgets in existence (shown and kept aside): only enough
    // for the list's view, however long the macro.
    int eventRowWidgetCount() const { return m_windowRows.size() + m_spareRows.size(); }
    QList<DMacroListItem *> macroRows() const { return m_macroListItemList; }
    int totalTime() const { return m_totalTime; }
    // The usage the key tables give a key code (-1 when none).
    int usageOfKeyCode(int code) const { return m_keyCodeMap.value(code, -1); }

    // Events a macro holds at most through recording and insertion.
    static constexpr int kMaxEvents = 40;
    // Key presses recording adds at most to a macro.
    static constexpr int kMaxKeyPresses = 20;
    // The key usage of Escape, which leaves a key field rather than filling it.
    static constexpr int kEscapeUsage = 41;
    // Black with an alpha of 1 of 255: the scroll areas and the rows' delay
    // column let what lies below show. Style sheets read an alpha of "1" as
    // the fraction 1.0 (opaque), so it is written as a fraction.
    static constexpr const char *kSeeThroughBlack = "0,0,0,0.004";

signals:
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    // Keys of the devices' profile files were put back to their default (a
    // macro they played was deleted).
    void sigKeyBindingsChanged();
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);
    void sigRecordingStopped();

public slots:
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    void onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                QString operateExplain);
    void onMouseEnter(QString selectMark, QString selectOperateExplain);
    void onMouseLeave(QString selectMark, QString selectOperateExplain);
    void onDeleteKeyAndMouseEvent();
    void onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameSuccess();
    void onModifyMacroItemNameFailed();
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    void onScrollSheetSet();
    void onScrollAreaValueChanged(int value);
    void onSliderReleased();

private slots:
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_radioButton_Delay_clicked();
    void on_pushButton_InsertMacro_clicked();
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_ClearMacroLst_clicked();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The three columns share the width 2.8 : 4.4 : 2.8; the right one never
    // gets less than its radio rows need (after a theme's fonts, too).
    void fitColumns();
    // One event of the selected macro, in the order shown (= the file's).
    struct shownEvent
    {
        QString mark;
        int delay = 0;
        QString type;
        int keyCode = 0;
        QString codeName;
        QString operateExplain;
    };
    // A key captured into one of the two key fields.
    struct capture
    {
        QString name;
        int code = -1;
    };
    // Why the page holds the hooks.
    enum hookUser { HookRecording = 1, HookEnterKey = 2, HookPressKey = 4 };

    // ---- list and selection (DMacroPage.cpp)
    void showNotice(const QString &text);
    void clearMacroListRows();
    DMacroListItem *createMacroRow();
    void clearEventRows();
    void retireRow(DCatchKeyAndMouseItem *row);
    // The list's height in pixels that shows rows.
    int viewHeight() const;
    // Solid colours of the theme: the columns and the rows paint all their
    // pixels, so what lies below them is not painted.
    void applySolidBackgrounds(const themeColorData &theme);
    void updateOwnTexts();
    void emitMacroListChanged();
    void showTotalTime();
    // The selection after the selected macro went: none.
    void clearSelection();
    // The file is usable, or has been made so (a new one in place of an
    // unreadable one); false when it cannot be.
    bool ensureMacroFile();
    // Shows the events as the selected macro's, with the rows of the top.
    void showEvents(const QList<macroEventInfo> &events);
    // The rows show the events in the list's view where it is scrolled to,
    // and a few more on either side.
    void buildVisibleRows();
    // The rows show the events from first up to end (not included): the
    // rows are reused, the events above and below take their room empty.
    void setRowWindow(int first, int end);
    // The rows show the events again (after the events changed).
    void refreshRows();
    // The row at a position shows its event, with the selection's look.
    void bindRow(DCatchKeyAndMouseItem *row, int position);
    // Every row's look after the selection changed.
    void refreshLooks();
    DCatchKeyAndMouseItem *newEventRow();
    // The row showing the event at a position, or null when none does.
    DCatchKeyAndMouseItem *rowAt(int position) const;
    // Inserts an event at a position of the list.
    void insertEvent(int position, const shownEvent &event);
    void removeEventAt(int position);
    int positionOfRow(const DCatchKeyAndMouseItem *row) const;
    // The position of the selected event, or -1.
    int selectedPosition() const;
    // The position of the other half of the pair at position, or -1.
    int partnerPosition(int position) const;
    void updateSpacers();
    macroEventInfo eventInfo(const shownEvent &event) const;
    QByteArray macroKey() const { return m_currentMacroIndex.toLatin1(); }
    // After a write that failed: the rows again from the file, and a toast.
    void reloadAfterFailedWrite(const QString &notice);

    // ---- recording and capture (DMacroPageRecord.cpp)
    void acquireHooks(int user);
    void releaseHooks(int user);
    qint64 now() const;
    bool roomForPress() const;
    void recordKeyDown(const QString &caption, int usage);
    void recordKeyUp(const QString &caption, int usage);
    void recordMouseDown(const QString &caption, int code);
    void recordMouseUp(const QString &caption, int code);
    // The delay since the previous recorded event (0 for the first).
    int takeRecordedDelay();
    void addRecordedEvent(const QString &mark, int delay, const QString &type, int keyCode,
                          const QString &codeName, const QString &operateExplain);
    void forgetHeld(bool key, int code);
    // Releases for what is still held when a recording stops.
    void closeHeldPresses();
    void saveRecordedEvents();
    void setRecordingLook(bool recording);
    void captureKey(const QString &caption, int usage);

    // ---- import (DMacroPageFiles.cpp)
    // Stops the read under way: nothing of the file is imported.
    void cancelImport();
    // The read of fileName ended: the macro added, or the user told why not.
    void finishImport(const QString &fileName, const macroImportRun::Outcome &outcome);
    // The imported macro's save ended (dropped: its events left out).
    void importWritten(bool saved, int dropped);
    // The import's file handed to the store's writer: the box waits for it.
    void importHandedOver();
    // The import is over: the box goes.
    void endImport();
    // ---- editing (DMacroPageEdit.cpp)
    bool hasSelectedMacro() const;
    bool hasSelectedEvent() const;
    // Writes the shown events as the selected macro's, in one save.
    bool rewriteSelectedMacro();
    void moveSelectedEvent(bool up);
    void setMouseRadios(int button);

    Ui::DMacroPage *ui;
    QString m_desktopPath;
    QBoxLayout *m_macroListLayout = nullptr;
    QBoxLayout *m_eventListLayout = nullptr;
    bool m_isRecording = false;
    CbNotice *m_notice = nullptr;
    QByteArray m_macroFilePath;
    xmlInterface *m_xmlInterface = nullptr;
    WindowsHookInterface *m_hook = nullptr;
    int m_hookUsers = 0;
    QMap<int, QString> m_downKeyMarkMap;      // usage -> mark of a key held while recording
    QMap<int, QString> m_downMouseMarkMap;    // press code -> mark of a button held while recording
    // What is held while recording, in press order: a key (its usage) or a
    // mouse button (its press code), with the caption of its release.
    struct heldPress
    {
        bool key;
        int code;
        QString caption;
    };
    QList<heldPress> m_heldOrder;
    QMap<int, QString> m_keyNameMap;
    QMap<int, int> m_keyCodeMap;
    QList<macroEventInfo> m_macroInfoList;
    int m_recordDelay = 0;
    qint64 m_lastTickCount = 0;
    bool m_hasLastTick = false;
    QString m_lastKeyName;
    int m_lastKeyCode = -1;
    int m_totalTime = 0;
    int m_recordMacroListDownOperateNum = 0;
    bool m_ignoreMouse = false;
    DMacroListItem *m_currentMacroItem = nullptr;
    QList<DMacroListItem *> m_macroListItemList;
    QString m_currentMacroIndex;
    QString m_currentMacroName;
    bool m_selectFirstMacro = false;
    bool m_isEventSelected = false;
    int m_selectedEventPos = 0;
    capture m_enterKeyCapture;
    capture m_pressKeyCapture;
    QString m_currentMark;
    bool m_isCurrentPage = false;
    QString m_scrollStyleSheet;
    QString m_selectedMark;
    QString m_selectedOperate;
    int m_selectedIsUp = -1;
    QFont m_recordCaptionFont;
    QButtonGroup *m_delayGroup = nullptr;

    QList<shownEvent> m_events;
    // The rows in the list, top down, showing the events from m_windowFirst on.
    QList<DCatchKeyAndMouseItem *> m_windowRows;
    int m_windowFirst = 0;
    int m_rowsReached = 0;
    bool m_settingWindow = false;
    // Takes the room of the events above the rows.
    QSpacerItem *m_topSpacer = nullptr;
    // Rows out of the list, hidden, for the next ones to show.
    QList<DCatchKeyAndMouseItem *> m_spareRows;
    static constexpr int kSpareRows = 64;
    bool m_solidRows = false;
    TickClock m_tickClock;
    QString m_lastNotice;
    // The import under way, its box, and whether the user cancelled it.
    macroImportRun *m_importRun = nullptr;
    QPointer<macroImportBox> m_importBox;
    bool m_importCancelled = false;
    bool m_importWriting = false;
    QString m_pendingNotice;
};
