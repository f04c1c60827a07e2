// The macro page's list and event editing against a real macro file: list
// order and selection, the index a new macro gets, deleting the selected
// macro, renames followed by later rewrites, a scripted edit sequence whose
// file order always equals the screen order, moves from the selected row's
// place, changes that keep their key, the event limit, and writes that fail.

#include "tests/ui/macroPage/macroPageFixture.h"
#include "tests/common/fileSizeLimit.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/noticePlacement.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include <functional>

// Qt Test case object: each private slot runs as one test against the shared fixture f. Every test
// writes its own macro file and opens a fresh page, and cleanup closes that page afterwards, so no
// test sees the page of the one before.
class tst_macroPage : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test and sets up the application through the fixture.
    void initTestCase();
    // Runs after every test function and after every data row, so each openPage starts without the
    // previous page still open.
    void cleanup();

    void listInNumericOrderFirstSelected();
    void emptyFileShowsTheEmptyPage();
    void addTakesTheFirstFreeIndex_data();
    void addTakesTheFirstFreeIndex();
    void addToastCoversNoText();
    void deletingAnotherMacroKeepsTheSelection();
    void deletesAskFirst();
    void deletingTheSelectedLastMacroLeavesNothingToResurrect();
    void editsAfterARenameKeepTheNewName();
    void scriptedEditsKeepFileAndScreenInOneOrder();
    void moveTakesTheSelectedRowsPlace();
    void modifyKeepsItsOwnKey();
    void modifyRefusesADelayOutOfRange_data();
    void modifyRefusesADelayOutOfRange();
    void insertRefusals();
    void insertLimit_data();
    void insertLimit();
    void deletingEitherHalfRemovesThePair();
    void partnerLightsUpOnHover();
    void clearEmptiesTheMacro();
    void failedWritesSayFailedAndKeepTheFile_data();
    void failedWritesSayFailedAndKeepTheFile();
    void bigMacroBuildsRowsAsTheListScrolls();
    void bigMacroRowsSitWhereTheirEventsAre();
    void rowsShowTheNextMacroAsNewRowsWould();

private:
    // Selects an event by its position in the shown list; insert, modify, move and the event-level
    // refusals act relative to this selection.
    void selectEvent(int position) { f.clickEventRow(position); }
    // The central check: the events as the screen lists them must equal the events read back from
    // the file for the macro currently selected. Most edit tests call it after each step.
    void checkInOneOrder()
    {
        QCOMPARE(f.screenEvents(), f.fileEvents(f.page->currentMacroIndex()));
    }
    // Deletes an event through the row's own delete button, which appears only while the pointer
    // is over the row. An Enter event is sent first, and the button must be visible before the
    // click. Whether anything is removed depends on the answer set for the "deleteEvent" question.
    void deleteRow(int position)
    {
        DCatchKeyAndMouseItem *row = f.page->eventRowAt(position);
        QTRY_VERIFY(row->isVisible());   // a row added to the shown list shows a moment later
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row, &enter);
        auto *button = row->findChild<QPushButton *>(QStringLiteral("pushButton_Delete"));
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Inserts a mouse event pair next to the selected row. It picks after or before (after by
    // default), switches to mouse events, picks the named button, then presses insert; the radio
    // buttons are clicked before the insert button so the insert sees the new choices.
    void insertMouse(const char *button, bool after = true)
    {
        f.w<QRadioButton>(after ? "radioButton_InsertAfter" : "radioButton_InsertBefore")->click();
        f.w<QRadioButton>("radioButton_Mouse")->click();
        f.w<QRadioButton>(button)->click();
        f.w<QPushButton>("pushButton_InsertMacro")->click();
    }

    // Holds the page under test (page), the macro file path (path) and an xmlInterface (xml),
    // which reads the file back on its own instead of through the page.
    macroPageFixture f;
};

void tst_macroPage::initTestCase()
{
    macroPageFixture::initApplication();
}

void tst_macroPage::cleanup()
{
    f.closePage();
}

// Index "10" is listed after "2", so the list is sorted numerically; a string sort would put "10"
// first. The first row is selected on open and its events are shown.
void tst_macroPage::listInNumericOrderFirstSelected()
{
    f.writeMacros({{"10", "Ten", keyPair("t", 23, "T")}, {"2", "Two", keyPair("w", 26, "W", 5, 7)}});
    f.openPage();
    QCOMPARE(f.page->macroRows().size(), 2);
    QCOMPARE(f.page->macroRows().at(0)->macroIndex(), QStringLiteral("2"));
    QCOMPARE(f.page->macroRows().at(1)->macroIndex(), QStringLiteral("10"));
    QCOMPARE(f.page->currentMacroIndex(), QStringLiteral("2"));
    QVERIFY(f.page->macroRows().at(0)->isSelected());
    QVERIFY(!f.page->macroRows().at(1)->isSelected());
    QCOMPARE(f.screenEvents(false), (QStringList{"A:key:26:down", "A:key:26:up"}));
    // 12 is the sum of macro 2's two delays, 5 for the press and 7 for the release.
    QCOMPARE(f.w<QLabel>("label_TotalTime")->text(), QStringLiteral("12 MS"));

    // A click on the other row shows its events; on the selected one again reloads them.
    QTest::mouseClick(f.page->macroRows().at(1), Qt::LeftButton);
    QCOMPARE(f.page->currentMacroIndex(), QStringLiteral("10"));
    QVERIFY(f.page->macroRows().at(1)->isSelected());
    QVERIFY(!f.page->macroRows().at(0)->isSelected());
    QCOMPARE(f.screenEvents(false), (QStringList{"A:key:23:down", "A:key:23:up"}));
    // A second click on the row that is already selected keeps it selected and still shows its two
    // events.
    QTest::mouseClick(f.page->macroRows().at(1), Qt::LeftButton);
    QVERIFY(f.page->macroRows().at(1)->isSelected());
    QCOMPARE(f.page->shownEventCount(), 2);
}

void tst_macroPage::emptyFileShowsTheEmptyPage()
{
    f.writeMacros({});
    f.openPage();
    QVERIFY(f.page->macroRows().isEmpty());
    QVERIFY(f.page->currentMacroIndex().isEmpty());
    // With no macros, the stacked widget switches to the page named page_isEmpty instead of an
    // event list.
    QCOMPARE(f.w<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(), QStringLiteral("page_isEmpty"));
}

// Each row gives the indexes already in the file and the index a new macro should get. "1, 2, 4"
// has a gap at 3; "2, 3" is missing 1; an empty file starts at 1.
void tst_macroPage::addTakesTheFirstFreeIndex_data()
{
    QTest::addColumn<QStringList>("indexes");
    QTest::addColumn<QString>("added");
    QTest::newRow("1, 2, 4") << QStringList{"1", "2", "4"} << "3";
    QTest::newRow("2, 3") << QStringList{"2", "3"} << "1";
    QTest::newRow("none") << QStringList{} << "1";
}

// Adding must write exactly one more macro. Its name is "Macro" plus its index, for example Macro3
// for the "1, 2, 4" row, and the list gains one row.
void tst_macroPage::addTakesTheFirstFreeIndex()
{
    QFETCH(QStringList, indexes);
    QFETCH(QString, added);
    QList<macroSpec> macros;
    for (const QString &i : indexes)
        macros << macroSpec{i, "Macro" + i, {}};
    f.writeMacros(macros);
    f.openPage();
    f.w<QPushButton>("pushButton_Add")->click();
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Add macro successful"));
    const xmlIndexList list = f.xml.readMacroList(f.path.constData());
    QCOMPARE(list.size(), indexes.size() + 1);
    bool found = false;
    for (const auto &m : list)
        found = found || (m.first == added && m.second == "Macro" + added);
    QVERIFY(found);
    QCOMPARE(f.page->macroRows().size(), indexes.size() + 1);
}

// The toast of a new, empty macro shows beside "Record is empty" (which sits
// where the toast would like to be), not over it or any other text.
void tst_macroPage::addToastCoversNoText()
{
    f.writeMacros({});
    f.openPage();
    f.w<QPushButton>("pushButton_Add")->click();
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Add macro successful"));
    auto *notice = f.page->findChild<CbNotice *>();
    QVERIFY(notice && notice->isVisible());
    auto *empty = f.w<QLabel>("label_14");
    QVERIFY(empty->isVisible());
    QCOMPARE(empty->text(), QStringLiteral("Record is empty"));
    // Every text rectangle the helper reports for the page, with the notice passed in its widget
    // list, must stay clear of the notice's geometry.
    const QList<QRect> texts = noticePlacement::textRects(f.page, {notice});
    QVERIFY(!texts.isEmpty());
    for (const QRect &text : texts)
        QVERIFY2(!text.intersects(notice->geometry()),
                 qPrintable(QStringLiteral("toast at %1,%2 over a text at %3,%4")
                                .arg(notice->x()).arg(notice->y()).arg(text.x()).arg(text.y())));
    // What the user sees: the label's pixels are the same with the toast up.
    const QRect label(empty->mapTo(f.page, QPoint(0, 0)), empty->size());
    // The label's area is grabbed with the toast up, then again with it hidden. Equal images show
    // that the toast painted nothing over "Record is empty".
    const QImage with = f.page->grab(label).toImage();
    notice->hide();
    QCOMPARE(f.page->grab(label).toImage(), with);
}

// Macro 1 is selected with an event picked while macro 2 is deleted. Macro 1 must stay selected
// with its two events, and the file keeps one macro.
void tst_macroPage::deletingAnotherMacroKeepsTheSelection()
{
    f.writeMacros({{"1", "One", keyPair("a", 4, "A")}, {"2", "Two", {}}});
    f.openPage();
    selectEvent(0);
    f.macroRow("2")->onMacroDelete();
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Delete macro successful"));
    QCOMPARE(f.page->currentMacroIndex(), QStringLiteral("1"));
    QCOMPARE(f.page->shownEventCount(), 2);
    QCOMPARE(f.xml.readMacroList(f.path.constData()).size(), 1);
}

// Deleting an event pair or a macro asks first; No keeps it.
void tst_macroPage::deletesAskFirst()
{
    f.writeMacros({{"1", "One", keyPair("a", 4, "A")}, {"2", "Two", {}}});
    f.openPage();
    // With No, the pair survives on both file and screen, and the question names the pair by its
    // mark "A".
    questionSeam::setAnswer(QStringLiteral("deleteEvent"), QStringLiteral("No"));
    deleteRow(0);
    QCOMPARE(questionSeam::lastQuestionText(), QStringLiteral("Whether to delete the event \"A\"?"));
    QCOMPARE(f.fileEvents(QStringLiteral("1")).size(), 2);
    QCOMPARE(f.page->shownEventCount(), 2);
    questionSeam::setAnswer(QStringLiteral("deleteEvent"), QStringLiteral("Yes"));
    // Yes removes both halves of the pair, so the file goes from two events to none after one row
    // is deleted.
    deleteRow(0);
    QVERIFY(f.fileEvents(QStringLiteral("1")).isEmpty());

    // The same asking rule covers macros: No leaves both macros in the file and in the list.
    questionSeam::setAnswer(QStringLiteral("deleteMacro"), QStringLiteral("No"));
    f.macroRow("2")->onMacroDelete();
    QCOMPARE(questionSeam::lastQuestionText(), QStringLiteral("Whether to delete the macro \"Two\"?"));
    QCOMPARE(f.xml.readMacroList(f.path.constData()).size(), 2);
    QCOMPARE(f.page->macroRows().size(), 2);
}

// After the only and selected macro is deleted, insert and clear must refuse with "Please select a
// macro first". The file must stay without macros, so neither action writes the old macro back.
void tst_macroPage::deletingTheSelectedLastMacroLeavesNothingToResurrect()
{
    f.writeMacros({{"1", "One", keyPair("a", 4, "A")}});
    f.openPage();
    selectEvent(0);
    f.macroRow("1")->onMacroDelete();
    QVERIFY(f.xml.readMacroList(f.path.constData()).isEmpty());
    QCOMPARE(f.w<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(), QStringLiteral("page_isEmpty"));
    insertMouse("radioButton_MouseLeft");
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Please select a macro first"));
    f.w<QPushButton>("pushButton_ClearMacroLst")->click();
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Please select a macro first"));
    QVERIFY(f.xml.readMacroList(f.path.constData()).isEmpty());
}

// A rename by double-click, edit and save must survive later rewrites of the macro. The insert and
// the clear that follow must both keep "Renamed" in the file.
void tst_macroPage::editsAfterARenameKeepTheNewName()
{
    f.writeMacros({{"1", "Macro1", keyPair("a", 4, "A")}});
    f.openPage();
    DMacroListItem *row = f.macroRow("1");
    QTest::mouseDClick(row, Qt::LeftButton);
    row->findChild<QLineEdit *>(QStringLiteral("lineEdit_MacroName"))->setText(QStringLiteral("Renamed"));
    QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Save")), Qt::LeftButton);
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Modify macro name successful"));
    QCOMPARE(f.xml.readMacroList(f.path.constData()).first().second, QStringLiteral("Renamed"));

    // The spy is made after the rename, so only the insert and the clear are counted: two signals,
    // the last carrying the new name as its second argument.
    QSignalSpy changed(f.page, &DMacroPage::sigMacroListHaveChanged);
    selectEvent(0);
    insertMouse("radioButton_MouseLeft");
    QCOMPARE(f.xml.readMacroList(f.path.constData()).first().second, QStringLiteral("Renamed"));
    f.w<QPushButton>("pushButton_ClearMacroLst")->click();
    QCOMPARE(f.xml.readMacroList(f.path.constData()).first().second, QStringLiteral("Renamed"));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.last().at(1).toString(), QStringLiteral("Renamed"));
}

// Starts from key pairs a, b and c with delays 0/10, 20/30 and 40/50. Marks follow screen order:
// after a left click is inserted after A's release it becomes B, and the old b and c pairs become
// C and D.
void tst_macroPage::scriptedEditsKeepFileAndScreenInOneOrder()
{
    QList<macroEventInfo> events = keyPair("a", 4, "A", 0, 10);
    events << keyPair("b", 5, "B", 20, 30) << keyPair("c", 6, "C", 40, 50);
    f.writeMacros({{"1", "Macro1", events}});
    f.openPage();
    QSignalSpy changed(f.page, &DMacroPage::sigMacroListHaveChanged);

    selectEvent(1);                                  // A's release
    insertMouse("radioButton_MouseLeft", true);
    QCOMPARE(f.screenEvents(false), (QStringList{"A:key:4:down", "A:key:4:up", "B:mouse:513:down", "B:mouse:514:up",
                                                 "C:key:5:down", "C:key:5:up", "D:key:6:down", "D:key:6:up"}));
    checkInOneOrder();

    // The pair goes in before the selection, which is still A's release (now at position 3 after
    // the first insert). The right click takes mark B and every later mark shifts.
    insertMouse("radioButton_MouseRight", false);    // before A's release, where it is now
    QCOMPARE(f.screenEvents(false).mid(0, 4), (QStringList{"A:key:4:down", "B:mouse:516:down", "B:mouse:517:up",
                                                           "A:key:4:up"}));
    checkInOneOrder();

    // A's release goes from position 3 to 4, past the left click's press. The selection follows
    // the moved row.
    f.w<QPushButton>("pushButton_MoveDown")->click();   // A's release after the left click's press
    QCOMPARE(f.screenEvents(false).mid(3, 3), (QStringList{"C:mouse:513:down", "A:key:4:up", "C:mouse:514:up"}));
    checkInOneOrder();
    f.w<QPushButton>("pushButton_MoveUp")->click();
    f.w<QPushButton>("pushButton_MoveUp")->click();
    f.w<QPushButton>("pushButton_MoveUp")->click();
    // From position 4 the three MoveUps bring A's release to 4 → 3 → 2 → 1. The fourth cannot move
    // it above its own press at 0, so the row stays at 1.
    f.w<QPushButton>("pushButton_MoveUp")->click();   // onto its own press: stays
    QCOMPARE(f.screenEvents(false).mid(0, 3), (QStringList{"A:key:4:down", "A:key:4:up", "B:mouse:516:down"}));
    checkInOneOrder();

    // B's press (the key) becomes a centre click, its release too.
    const int bDown = f.screenEvents(false).indexOf(QStringLiteral("D:key:5:down"));
    // The b key pair now has mark D, since two mouse pairs were inserted before it; its press is
    // found by that text rather than by a fixed position.
    QVERIFY(bDown > 0);
    selectEvent(bDown);
    f.w<QRadioButton>("radioButton_MouseEvent")->click();
    f.w<QRadioButton>("radioButton_2center")->click();
    f.w<QPushButton>("pushButton_ModifyMacro")->click();
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Modify successful"));
    // Both halves change to the centre click codes 519 and 520 and keep their delays, 20 and 30.
    QCOMPARE(f.screenEvents().mid(bDown, 2), (QStringList{"D:mouse:519:down:20", "D:mouse:520:up:30"}));
    QCOMPARE(f.page->eventRowAt(bDown)->caption(), QStringLiteral("Center Click"));
    checkInOneOrder();

    // Deleting the release removes its press too, so the count drops from 10 to 8.
    deleteRow(bDown + 1);                           // either half takes both
    QVERIFY(!f.screenEvents(false).join(' ').contains(QLatin1String("mouse:519")));
    QCOMPARE(f.page->shownEventCount(), 8);
    checkInOneOrder();
    // The expected total lists only the delays of key pairs a and c, so the four inserted mouse
    // events count as zero.
    QCOMPARE(f.page->totalTime(), 0 + 10 + 40 + 50);
    // Eight signals: two inserts, one MoveDown, three MoveUps that moved, one modify and one
    // delete. The fourth MoveUp, which moved nothing, emits none.
    QCOMPARE(changed.size(), 8);
}

// Starts from A down, A up, B down, B up with B's press selected at position 2.
void tst_macroPage::moveTakesTheSelectedRowsPlace()
{
    QList<macroEventInfo> events = keyPair("a", 4, "A");
    events << keyPair("b", 5, "B");
    f.writeMacros({{"1", "Macro1", events}});
    f.openPage();
    selectEvent(2);                                  // B's press
    insertMouse("radioButton_MouseLeft", false);     // B's press is now the fifth
    QCOMPARE(f.screenEvents(false), (QStringList{"A:key:4:down", "A:key:4:up", "B:mouse:513:down", "B:mouse:514:up",
                                                 "C:key:5:down", "C:key:5:up"}));
    // MoveUp acts on the selected key press, now at 4, not on what sits at its old position 2. The
    // press swaps with the left click's release at 3.
    f.w<QPushButton>("pushButton_MoveUp")->click();
    QCOMPARE(f.screenEvents(false), (QStringList{"A:key:4:down", "A:key:4:up", "B:mouse:513:down", "C:key:5:down",
                                                 "B:mouse:514:up", "C:key:5:up"}));
    checkInOneOrder();
}

void tst_macroPage::modifyKeepsItsOwnKey()
{
    f.writeMacros({{"1", "Macro1", keyPair("a", 4, "A", 0, 10)}});
    f.openPage();
    QLineEdit *enterKey = f.w<QLineEdit>("lineEdit_EnterKey");
    QLineEdit *pressKey = f.w<QLineEdit>("lineEdit_PressKey");
    f.page->activateWindow();

    // Only the delay changes: the key stays.
    selectEvent(0);
    // Only the press's delay changes. The release keeps 10, so the total becomes 250 + 10 = 260.
    f.w<QLineEdit>("lineEdit_DelayNum")->setText(QStringLiteral("250"));
    f.w<QPushButton>("pushButton_ModifyMacro")->click();
    QCOMPARE(f.fileEvents("1"), (QStringList{"A:key:4:down:250", "A:key:4:up:10"}));
    QCOMPARE(f.page->totalTime(), 260);

    // B captured for this event, then F for insertion: the event takes B.
    selectEvent(0);
    // B is typed into the press-key field, and F into the enter-key field used for insertion. The
    // modify must take B, key code 5, for both halves.
    pressKey->setFocus();
    QTRY_VERIFY(pressKey->hasFocus());
    f.press(Qt::Key_B);
    enterKey->setFocus();
    QTRY_VERIFY(enterKey->hasFocus());
    f.press(Qt::Key_F);
    f.w<QPushButton>("pushButton_ModifyMacro")->click();
    QCOMPARE(f.fileEvents("1"), (QStringList{"A:key:5:down:250", "A:key:5:up:10"}));
    // Item 1 is the release half, so the key name change reached both events and not just the
    // selected press.
    QCOMPARE(QString::fromUtf8(f.xml.readMacroItems(f.path.constData(), "1").at(1).codeName), QStringLiteral("B"));
    enterKey->clearFocus();
}

// -5 and 99999 lie outside 0 to 65535. 65535 is the accepted upper bound, and an empty field
// counts as 0.
void tst_macroPage::modifyRefusesADelayOutOfRange_data()
{
    QTest::addColumn<QString>("delay");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("-5") << "-5" << false;
    QTest::newRow("99999") << "99999" << false;
    QTest::newRow("65535") << "65535" << true;
    QTest::newRow("empty is 0") << "" << true;
}

void tst_macroPage::modifyRefusesADelayOutOfRange()
{
    QFETCH(QString, delay);
    QFETCH(bool, accepted);
    f.writeMacros({{"1", "Macro1", keyPair("a", 4, "A", 7, 10)}});
    f.openPage();
    selectEvent(0);
    auto *field = f.w<QLineEdit>("lineEdit_DelayNum");
    field->setValidator(nullptr);   // as pasted past the validator
    field->setText(delay);
    f.w<QPushButton>("pushButton_ModifyMacro")->click();
    // The fifth colon field of an event string is its delay, for example "7" from
    // "A:key:4:down:7".
    const QString stored = f.fileEvents("1").first().section(':', 4);
    if (accepted) {
        // "".toInt() is 0, so the empty row expects "0". "65535" expects itself.
        QCOMPARE(stored, QString::number(delay.toInt()));
    } else {
        QCOMPARE(f.page->lastNoticeText(), QStringLiteral("The delay must be a number from 0 to 65535"));
        // A refused delay leaves the stored 7 untouched.
        QCOMPARE(stored, QStringLiteral("7"));
    }
}

// Insert with nothing selected is refused. Key insert with no key entered is refused. Modify with
// no new key keeps the event's own key and succeeds, and the pair stays at two events.
void tst_macroPage::insertRefusals()
{
    f.writeMacros({{"1", "Macro1", keyPair("a", 4, "A")}});
    f.openPage();
    f.w<QPushButton>("pushButton_InsertMacro")->click();
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Please select a specific location first"));
    selectEvent(0);
    f.w<QRadioButton>("radioButton_Key")->click();
    f.w<QPushButton>("pushButton_InsertMacro")->click();
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Please enter a key"));
    f.w<QPushButton>("pushButton_ModifyMacro")->click();   // the event's own key
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Modify successful"));
    QCOMPARE(f.fileEvents("1").size(), 2);
}

// 39 events plus an inserted pair gives 41 and is accepted. At 40 the insert is refused and the
// count stays 40.
void tst_macroPage::insertLimit_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("after");
    QTest::newRow("39 events: accepted") << 39 << 41;
    QTest::newRow("40 events: refused") << 40 << 40;
}

void tst_macroPage::insertLimit()
{
    QFETCH(int, events);
    QFETCH(int, after);
    // An odd count is built from whole pairs plus one lone wheel event: 39 is 19 pairs (38 events)
    // plus the wheel.
    QList<macroEventInfo> list = keyPairs(events / 2);
    if (events % 2)
        list << macroEvents::makeEvent(QStringLiteral("wheel"), 0, QStringLiteral("mouse"), 522,
                                       QStringLiteral("Wheel UP"), QStringLiteral("up"));
    f.writeMacros({{"1", "Macro1", list}});
    f.openPage();
    selectEvent(0);
    insertMouse("radioButton_MouseLeft");
    QCOMPARE(f.fileEvents("1").size(), after);
    // after equals events only in the refused row, which must also show the limit notice.
    if (after == events)
        QCOMPARE(f.page->lastNoticeText(), QStringLiteral("The record of events has reached the limit"));
    checkInOneOrder();
}

void tst_macroPage::deletingEitherHalfRemovesThePair()
{
    // Delays 5, 6, 70 and 80 sum to the 161 checked next.
    QList<macroEventInfo> events = keyPair("a", 4, "A", 5, 6);
    events << keyPair("b", 5, "B", 70, 80);
    f.writeMacros({{"1", "Macro1", events}});
    f.openPage();
    QCOMPARE(f.page->totalTime(), 161);
    // Position 3 is B's release; both B events go, leaving 5 + 6 = 11.
    deleteRow(3);
    QCOMPARE(f.fileEvents("1"), (QStringList{"A:key:4:down:5", "A:key:4:up:6"}));
    checkInOneOrder();
    QCOMPARE(f.page->totalTime(), 11);
    QCOMPARE(f.w<QLabel>("label_TotalTime")->text(), QStringLiteral("11 MS"));
}

// Hovering a press lights its release as "hover", and leaving returns it to "normal".
void tst_macroPage::partnerLightsUpOnHover()
{
    QList<macroEventInfo> events = keyPair("a", 4, "A");
    events << keyPair("b", 5, "B");
    f.writeMacros({{"1", "Macro1", events}});
    f.openPage();
    DCatchKeyAndMouseItem *aDown = f.page->eventRowAt(0);
    DCatchKeyAndMouseItem *aUp = f.page->eventRowAt(1);
    DCatchKeyAndMouseItem *bUp = f.page->eventRowAt(3);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(aDown, &enter);
    QCOMPARE(aUp->look(), QStringLiteral("hover"));
    QApplication::sendEvent(aDown, &leave);
    QCOMPARE(aUp->look(), QStringLiteral("normal"));

    // The selected event's partner stays lit when the pointer passes.
    selectEvent(2);
    QCOMPARE(f.page->eventRowAt(2)->look(), QStringLiteral("selected"));
    QCOMPARE(bUp->look(), QStringLiteral("hover"));
    QApplication::sendEvent(f.page->eventRowAt(2), &enter);
    QApplication::sendEvent(f.page->eventRowAt(2), &leave);
    QCOMPARE(bUp->look(), QStringLiteral("hover"));
    QCOMPARE(f.page->eventRowAt(2)->look(), QStringLiteral("selected"));
}

// Clear removes macro 1's events but keeps both macros in the file. The total reads 0, the empty
// page shows, and exactly one change signal is sent.
void tst_macroPage::clearEmptiesTheMacro()
{
    f.writeMacros({{"1", "Macro1", keyPair("a", 4, "A", 5, 6)}, {"2", "Macro2", {}}});
    f.openPage();
    QSignalSpy changed(f.page, &DMacroPage::sigMacroListHaveChanged);
    f.w<QPushButton>("pushButton_ClearMacroLst")->click();
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Clear record macro successful"));
    QVERIFY(f.fileEvents("1").isEmpty());
    QCOMPARE(f.xml.readMacroList(f.path.constData()).size(), 2);
    QCOMPARE(f.w<QLabel>("label_TotalTime")->text(), QStringLiteral("0 MS"));
    QCOMPARE(f.w<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(), QStringLiteral("page_isEmpty"));
    QCOMPARE(changed.size(), 1);
}

// Each row names the operation to try under the write limit and the notice it must show.
void tst_macroPage::failedWritesSayFailedAndKeepTheFile_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("notice");
    QTest::newRow("add") << "add" << "Add macro failed";
    QTest::newRow("insert") << "insert" << "Insert failed";
    QTest::newRow("modify") << "modify" << "Modify failed";
    QTest::newRow("move") << "move" << "Move failed";
    QTest::newRow("delete pair") << "deletePair" << "Delete failed";
    QTest::newRow("clear") << "clear" << "Clear record macro failed";
    QTest::newRow("delete macro") << "deleteMacro" << "Delete macro failed";
    QTest::newRow("rename") << "rename" << "Modify macro name failed";
    QTest::newRow("recording") << "record" << "The recorded events could not be saved";
}

// The file's bytes are saved first. Each operation must fail with its notice, leave the file
// byte-for-byte as it was, keep the one macro row, and leave the screen matching the file.
void tst_macroPage::failedWritesSayFailedAndKeepTheFile()
{
    QFETCH(QString, operation);
    QFETCH(QString, notice);
    QList<macroEventInfo> events = keyPair("a", 4, "A", 5, 6);
    events << keyPair("b", 5, "B", 70, 80);
    f.writeMacros({{"1", "Macro1", events}});
    QFile file(QFile::decodeName(f.path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    f.openPage();
    // Selects position 2, B's press, so insert, modify, move and the event delete have a target.
    selectEvent(2);
    if (operation == QLatin1String("record"))
        f.page->toggleRecording();
    {
        FileSizeLimit limit(64);   // no save can be written
        QVERIFY(limit.ok());
        if (operation == QLatin1String("add")) {
            f.w<QPushButton>("pushButton_Add")->click();
        } else if (operation == QLatin1String("insert")) {
            insertMouse("radioButton_MouseLeft");
        } else if (operation == QLatin1String("modify")) {
            f.w<QLineEdit>("lineEdit_DelayNum")->setText(QStringLiteral("999"));
            f.w<QPushButton>("pushButton_ModifyMacro")->click();
        } else if (operation == QLatin1String("move")) {
            f.w<QPushButton>("pushButton_MoveUp")->click();
        } else if (operation == QLatin1String("deletePair")) {
            deleteRow(0);
        } else if (operation == QLatin1String("clear")) {
            f.w<QPushButton>("pushButton_ClearMacroLst")->click();
        } else if (operation == QLatin1String("deleteMacro")) {
            f.macroRow("1")->onMacroDelete();
        } else if (operation == QLatin1String("rename")) {
            DMacroListItem *row = f.macroRow("1");
            row->onMacroModifyNanme();
            row->findChild<QLineEdit *>(QStringLiteral("lineEdit_MacroName"))->setText(QStringLiteral("New"));
            QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Save")), Qt::LeftButton);
            // A failed rename leaves the row showing the old name.
            QCOMPARE(row->macroName(), QStringLiteral("Macro1"));
        } else if (operation == QLatin1String("record")) {
            // C is pressed and released while recording; toggling recording off then tries to save
            // the captured events.
            f.press(Qt::Key_C);
            f.release(Qt::Key_C);
            f.page->toggleRecording();
        }
    }
    QCOMPARE(f.page->lastNoticeText(), notice);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(f.page->macroRows().size(), 1);
    // After a failed write the screen shows what the file holds: no unsaved edit lingers in the
    // list.
    QCOMPARE(f.screenEvents(), f.fileEvents("1"));
}

// 500 key pairs make 1000 events. Fewer than 100 rows are built on open, and scrolling to the end
// builds the rest.
void tst_macroPage::bigMacroBuildsRowsAsTheListScrolls()
{
    // An imported macro can be long: rows are built as the list needs them.
    f.writeMacros({{"1", "Macro1", keyPairs(500)}});
    f.openPage();
    QCOMPARE(f.page->shownEventCount(), 1000);
    QVERIFY(f.page->builtEventRowCount() < 100);
    auto *area = f.w<QScrollArea>("scrollArea_3");
    QScrollBar *bar = area->verticalScrollBar();
    // A scroll range above 40000 for 1000 events means more than 40 pixels of content per event on
    // average.
    QTRY_VERIFY(bar->maximum() > 40000);   // room for every event
    bar->setValue(bar->maximum());
    QVERIFY(f.page->builtEventRowCount() == 1000);
    QCOMPARE(f.page->eventRowAt(999)->getOperateExplain(), QStringLiteral("up"));
    // Only the rows the view needs exist, however long the macro.
    QVERIFY2(f.page->eventRowWidgetCount() < 100, qPrintable(QString::number(f.page->eventRowWidgetCount())));
    // An edit far down: file and screen stay in one order.
    selectEvent(998);
    f.w<QPushButton>("pushButton_MoveUp")->click();
    // The row selected at 998 moved up to 997, so that position is compared first before the full
    // check.
    QCOMPARE(f.screenEvents(false).at(997), f.fileEvents("1", false).at(997));
    checkInOneOrder();
}

// The check runs at four scroll positions: top, a third, just past half, and the end.
void tst_macroPage::bigMacroRowsSitWhereTheirEventsAre()
{
    // Scrolled anywhere, each row shows the event of its place in the list,
    // the rows follow one another without gap or overlap, and the list is as
    // long as its events; a selection keeps its look when scrolled away and back.
    f.writeMacros({{"1", "Macro1", keyPairs(500)}});
    f.openPage();
    auto *area = f.w<QScrollArea>("scrollArea_3");
    QScrollBar *bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 40000);
    const QList<macroEventInfo> events = f.page->shownEvents();
    selectEvent(1);
    const int rowHeight = f.page->eventRowAt(0)->height();
    QVERIFY(rowHeight > 0);
    for (int top : {0, bar->maximum() / 3, bar->maximum() / 2 + 7, bar->maximum()}) {
        bar->setValue(top);
        QApplication::processEvents();
        // The content is as tall as 1000 rows, or the viewport if that is taller.
        QCOMPARE(area->widget()->height(), qMax(area->viewport()->height(), rowHeight * 1000));
        // The rows in view, top to bottom.
        const int first = top / rowHeight;
        const int last = qMin(999, (top + area->viewport()->height()) / rowHeight);
        for (int i = first; i <= last; ++i) {
            DCatchKeyAndMouseItem *row = nullptr;
            for (auto *r : area->widget()->findChildren<DCatchKeyAndMouseItem *>())
                if (r->isVisible() && r->geometry().top() == i * rowHeight)
                    row = r;
            QVERIFY2(row, qPrintable(QStringLiteral("no row at %1 scrolled to %2").arg(i).arg(top)));
            QCOMPARE(row->height(), rowHeight);
            QCOMPARE(row->getMark(), QString::fromLatin1(events.at(i).mark));
            QCOMPARE(row->getOperateExplain(), QString::fromLatin1(events.at(i).operateExplain));
            // Event 1 is selected. Its pair partner at 0 shows "hover", and every other row shows
            // "normal".
            QCOMPARE(row->look(), QLatin1String(i == 1 ? "selected" : i == 0 ? "hover" : "normal"));
        }
    }
}

// All 1000 rows of macro 1 are built first, and events 999 and 0 are selected so the old rows
// carry selection state before macro 2 is shown.
void tst_macroPage::rowsShowTheNextMacroAsNewRowsWould()
{
    // The rows of one macro show the next one's events: each looks as a row
    // built for its event would, none keeps the old selection's look.
    QList<macroEventInfo> mixed = keyPair("k1", 4, "A", 5, 6);
    mixed << macroEvents::makeEvent("m1", 7, "mouse", 513, "Left Click Down", "down")
          << macroEvents::makeEvent("w1", 8, "wheel", 522, "Wheel", "down")
          << macroEvents::makeEvent("m1", 9, "mouse", 514, "Left Click Up", "up");
    f.writeMacros({{"1", "Long", keyPairs(500)}, {"2", "Mixed", mixed}});
    f.openPage();
    QScrollBar *bar = f.w<QScrollArea>("scrollArea_3")->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 40000);
    bar->setValue(bar->maximum());
    QCOMPARE(f.page->builtEventRowCount(), 1000);
    selectEvent(999);
    selectEvent(0);
    // Selects a macro by emitting the row's click signal with its own index and name.
    auto select = [this](const QString &index) {
        for (DMacroListItem *row : f.page->macroRows())
            if (row->macroIndex() == index)
                emit row->sigMacroItemMouseClicked(row->macroIndex(), row->macroName());
    };
    // For each shown event, a standalone row is built from the event's fields. Mark, caption,
    // delay and the icon properties "kind" and "press" must match it, and the look must be
    // "normal".
    auto looksNew = [this](const QString &index) {
        const int count = f.fileEvents(index).size();
        QCOMPARE(f.page->shownEventCount(), count);
        const QList<macroEventInfo> events = f.page->shownEvents();
        for (int i = 0; i < count; ++i) {
            const macroEventInfo &e = events.at(i);
            DCatchKeyAndMouseItem fresh(QString::fromLatin1(e.mark));
            fresh.setEvent(QByteArray(e.delay).toInt(), QString::fromLatin1(e.type), QByteArray(e.keyCode).toInt(),
                           QString::fromUtf8(e.codeName), QString::fromLatin1(e.operateExplain));
            DCatchKeyAndMouseItem *row = f.page->eventRowAt(i);
            QVERIFY(row);
            QCOMPARE(row->getMark(), fresh.getMark());
            QCOMPARE(row->caption(), fresh.caption());
            QCOMPARE(row->getDelay(), fresh.getDelay());
            QCOMPARE(row->look(), QStringLiteral("normal"));
            for (const char *icon : {"pushButton_EventSelect", "pushButton_EventStatus"})
                for (const char *property : {"kind", "press"})
                    QCOMPARE(row->findChild<QWidget *>(icon)->property(property),
                             fresh.findChild<QWidget *>(icon)->property(property));
        }
    };
    select("2");
    looksNew("2");
    QVERIFY(f.page->shownEventCount() >= 5);
    // A failing QCOMPARE inside the lambda returns only from the lambda, so the failure is checked
    // here to stop before using rows that may be missing.
    if (QTest::currentTestFailed())
        return;
    // With the short macro shown, the scroll range shrinks below 1000.
    QTRY_VERIFY(bar->maximum() < 1000);
    QTRY_VERIFY(f.page->eventRowAt(4)->isVisible());
    // Back to the long macro: its rows again, in order, down to the last.
    select("1");
    // Back on the long macro, all 1000 rows again show as freshly built ones; an edit near the top
    // must still keep file and screen in one order.
    looksNew("1");
    QCOMPARE(f.page->shownEventCount(), 1000);
    QVERIFY(f.page->eventRowAt(0)->isVisible());
    selectEvent(3);
    f.w<QPushButton>("pushButton_MoveUp")->click();
    checkInOneOrder();
}

// Creates the application and runs every private slot. The moc output is included below because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_macroPage)
#include "tst_macroPage.moc"
