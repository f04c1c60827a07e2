// The rows of the macro page: an event row's icons, caption, getters, press
// and hover signals; a macro row's rename (blanks, long names, a rename the
// file does not take) and its pop-up menu, built afresh without piling up.

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/ArrowWidget.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// The temporary directory, the xml object and the file path are shared by all slots. Each slot
// that touches the file recreates it with createXmlFile before use.
class tst_macroRows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void eventRowShowsItsEvent_data();
    void eventRowShowsItsEvent();
    void eventRowGettersAndDelay();
    void eventRowPressesAndDelete();
    void eventRowHoverSignals();
    void listRowRename_data();
    void listRowRename();
    void listRowCancelKeepsTheName();
    void renameTheFileDoesNotTakeIsNoSuccess();
    void operateMenuIsBuiltAfreshWithoutPilingUp();

private:
    QTemporaryDir m_dir;
    xmlInterface m_xml;
    QByteArray m_path;
};

void tst_macroRows::initTestCase()
{
    // Test mode points the standard paths away from the user's own locations. The data manager
    // singleton is created once, before any row is built.
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance();
    // The path is kept in the local 8-bit file-name encoding, because the xml calls take it as
    // const char*.
    m_path = QFile::encodeName(m_dir.filePath(QStringLiteral("zelvikMacro.xml")));
}

// The rows show the following rules. Kind is "key" or "mouse" only for those exact lower-case
// types, and "Mouse" or "mousewheel" gives "other". Press is "down" only for exact "down", so
// "Down" gives "up". For a type containing lower-case "mouse", the caption is the button named in
// the code name plus " Click", with Left winning when both names appear. A name with no button
// gives an empty caption. "Mouse" keeps the code name as it stands.
void tst_macroRows::eventRowShowsItsEvent_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("operate");
    QTest::addColumn<QString>("codeName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("press");
    QTest::newRow("key press") << "key" << "down" << "A" << "A" << "key" << "down";
    QTest::newRow("mouse release") << "mouse" << "up" << "Left Click Up" << "Left Click" << "mouse" << "up";
    QTest::newRow("Mouse, capital M") << "Mouse" << "down" << "Right Click Down" << "Right Click Down" << "other"
                                      << "up";
    QTest::newRow("a longer type with mouse") << "mousewheel" << "down" << "Right" << "Right Click" << "other" << "up";
    QTest::newRow("Down, capital D") << "mouse" << "Down" << "Left" << "Left Click" << "mouse" << "up";
    QTest::newRow("Left and Right") << "mouse" << "down" << "Left Right" << "Left Click" << "mouse" << "down";
    QTest::newRow("mouse name without a button") << "mouse" << "down" << "Wheel UP" << "" << "mouse" << "down";
}

void tst_macroRows::eventRowShowsItsEvent()
{
    QFETCH(QString, type);
    QFETCH(QString, operate);
    QFETCH(QString, codeName);
    QFETCH(QString, caption);
    QFETCH(QString, kind);
    QFETCH(QString, press);
    DCatchKeyAndMouseItem row(QStringLiteral("mark1"));
    // The first argument is the delay, shown as 120 MS.
    row.setEvent(120, type, 4, codeName, operate);
    QCOMPARE(row.caption(), caption);
    QCOMPARE(row.findChild<QPushButton *>("pushButton_EventSelect")->property("kind").toString(), kind);
    QCOMPARE(row.findChild<QPushButton *>("pushButton_EventStatus")->property("press").toString(), press);
    QCOMPARE(row.findChild<QLabel *>("label_DelayTime")->text(), QStringLiteral("120 MS"));
    QCOMPARE(row.getType(), type);
    QCOMPARE(row.getOperateExplain(), operate);
}

// Before setEvent the getters return empty strings, and only the mark from the constructor is set.
// setDelay(0) replaces the 5 given to setEvent.
void tst_macroRows::eventRowGettersAndDelay()
{
    DCatchKeyAndMouseItem row(QStringLiteral("m"));
    QCOMPARE(row.getMark(), QStringLiteral("m"));
    QVERIFY(row.getDelay().isEmpty());
    QVERIFY(row.getType().isEmpty());
    QVERIFY(row.getKeyCode().isEmpty());
    row.setEvent(5, QStringLiteral("key"), 40, QStringLiteral("Enter"), QStringLiteral("down"));
    row.setDelay(0);
    QCOMPARE(row.findChild<QLabel *>("label_DelayTime")->text(), QStringLiteral("0 MS"));
    QCOMPARE(row.getDelay(), QStringLiteral("0"));
    QCOMPARE(row.getKeyCode(), QStringLiteral("40"));
    QCOMPARE(row.caption(), QStringLiteral("Enter"));
    // Selected overrides hover. Clearing hover afterwards returns the look to normal, even though
    // selected was set.
    row.setHoverStyle(true);
    QCOMPARE(row.look(), QStringLiteral("hover"));
    row.setSelectedStyle(true);
    QCOMPARE(row.look(), QStringLiteral("selected"));
    row.setHoverStyle(false);
    QCOMPARE(row.look(), QStringLiteral("normal"));
}

// A right click on the explanation label counts as an event click. The signal carries the delay,
// type, code, name and operate as strings.
void tst_macroRows::eventRowPressesAndDelete()
{
    DCatchKeyAndMouseItem row(QStringLiteral("m"));
    row.setEvent(7, QStringLiteral("key"), 4, QStringLiteral("A"), QStringLiteral("up"));
    // The row is resized so that the point (400, 20) used for the double-click lies inside it.
    row.resize(725, 46);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QSignalSpy clicked(&row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick);
    QSignalSpy deleted(&row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent);
    QTest::mouseClick(row.findChild<QLabel *>("label_CatchEventExplain"), Qt::RightButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first(), (QVariantList{"7", "key", "4", "A", "up"}));
    // A double-click's second press comes as a double-click event: a press too.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(400, 20), row.mapToGlobal(QPoint(400, 20)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &twice);
    QCOMPARE(clicked.size(), 2);
    // The delete button shows only while the row is hovered, so Enter is sent before it is
    // clicked. Clicking it emits the delete signal but no event click, so the click count stays at
    // 2.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&row, &enter);
    QTest::mouseClick(row.findChild<QPushButton *>("pushButton_Delete"), Qt::LeftButton);
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(clicked.size(), 2);
}

void tst_macroRows::eventRowHoverSignals()
{
    DCatchKeyAndMouseItem row(QStringLiteral("mk"));
    row.setEvent(0, QStringLiteral("mouse"), 513, QStringLiteral("Left Click Down"), QStringLiteral("down"));
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // Both hover signals carry the row's mark and its operate value.
    QSignalSpy enters(&row, &DCatchKeyAndMouseItem::sigMouseEnter);
    QSignalSpy leaves(&row, &DCatchKeyAndMouseItem::sigMouseLeave);
    auto *remove = row.findChild<QPushButton *>("pushButton_Delete");
    QVERIFY(!remove->isVisible());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&row, &enter);
    QVERIFY(remove->isVisible());
    QCOMPARE(enters.size(), 1);
    QCOMPARE(enters.first(), (QVariantList{"mk", "down"}));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&row, &leave);
    QVERIFY(!remove->isVisible());
    QCOMPARE(leaves.first(), (QVariantList{"mk", "down"}));
}

// Blanks around a name are trimmed. An empty or blank-only name is refused: the empty-name signal
// fires, the stored name stays Macro1 and the editor stays open. The 1000-character row keeps 31
// characters, because U+00E9 takes two bytes and a 32nd character would need bytes 63 and 64.
void tst_macroRows::listRowRename_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a name") << "Combo" << true << "Combo";
    QTest::newRow("the same name") << "Macro1" << true << "Macro1";
    QTest::newRow("empty") << "" << false << "Macro1";
    QTest::newRow("blanks only") << "   " << false << "Macro1";
    QTest::newRow("blanks around") << " \tCombo  " << true << "Combo";
    QTest::newRow("non-Latin") << QString::fromUtf8("\xE3\x83\x9E\xE3\x82\xAF\xE3\x83\xAD") << true
                               << QString::fromUtf8("\xE3\x83\x9E\xE3\x82\xAF\xE3\x83\xAD");
    // 1000 two-byte characters: cut to the 63 bytes the list reads back, between characters.
    QTest::newRow("1000 characters") << QString(1000, QChar(0xE9)) << true << QString(31, QChar(0xE9));
    QTest::newRow("../x") << "../x" << true << "../x";
}

void tst_macroRows::listRowRename()
{
    QFETCH(QString, typed);
    QFETCH(bool, success);
    QFETCH(QString, stored);
    QVERIFY(m_xml.createXmlFile(m_path.constData()));
    QVERIFY(m_xml.addMacro(m_path.constData(), "1", "Macro1"));
    DMacroListItem row;
    row.setMacroFile(m_path.constData(), &m_xml);
    row.setMacroInfo(QStringLiteral("1"), QStringLiteral("Macro1"));
    QSignalSpy empty(&row, &DMacroListItem::sigModifyMacroItemNameIsEmpty);
    QSignalSpy done(&row, &DMacroListItem::sigModifyMacroItemNameSuccess);
    // This opens the edit page with the current name already in the editor.
    row.onMacroModifyNanme();
    auto *stack = row.findChild<QStackedWidget *>("stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
    auto *editor = row.findChild<QLineEdit *>("lineEdit_MacroName");
    QCOMPARE(editor->text(), QStringLiteral("Macro1"));
    editor->setText(typed);
    QTest::mouseClick(row.findChild<QPushButton *>("pushButton_Save"), Qt::LeftButton);
    QCOMPARE(done.size(), success ? 1 : 0);
    QCOMPARE(empty.size(), success ? 0 : 1);
    QCOMPARE(row.macroName(), stored);
    // The file must hold the same name as the row, so a rename shown on screen but not saved fails
    // here.
    QCOMPARE(m_xml.readMacroList(m_path.constData()).first().second, stored);
    QCOMPARE(stack->currentWidget()->objectName(), success ? QStringLiteral("page_Default")
                                                           : QStringLiteral("page_ModifyName"));
}

// A fresh row has index "-1" and an empty name. No file is set, so Cancel is tested without one.
void tst_macroRows::listRowCancelKeepsTheName()
{
    DMacroListItem row;
    QCOMPARE(row.macroIndex(), QStringLiteral("-1"));
    QVERIFY(row.macroName().isEmpty());
    row.setMacroInfo(QStringLiteral("2"), QStringLiteral("Two"));
    row.onMacroModifyNanme();
    row.findChild<QLineEdit *>("lineEdit_MacroName")->setText(QStringLiteral("Other"));
    QTest::mouseClick(row.findChild<QPushButton *>("pushButton_Cancel"), Qt::LeftButton);
    QCOMPARE(row.macroName(), QStringLiteral("Two"));
    QCOMPARE(row.findChild<QLabel *>("label_MacroName")->text(), QStringLiteral("Two"));
    // The editor reopens with the stored name, not with the text that was discarded.
    row.onMacroModifyNanme();
    QCOMPARE(row.findChild<QLineEdit *>("lineEdit_MacroName")->text(), QStringLiteral("Two"));
}

// Index 7 is not in the file, so the save fails. The failed signal fires, and both the name and
// the label keep "Gone".
void tst_macroRows::renameTheFileDoesNotTakeIsNoSuccess()
{
    QVERIFY(m_xml.createXmlFile(m_path.constData()));
    QVERIFY(m_xml.addMacro(m_path.constData(), "1", "Macro1"));
    DMacroListItem row;
    row.setMacroFile(m_path.constData(), &m_xml);
    row.setMacroInfo(QStringLiteral("7"), QStringLiteral("Gone"));   // no such macro in the file
    QSignalSpy done(&row, &DMacroListItem::sigModifyMacroItemNameSuccess);
    QSignalSpy failed(&row, &DMacroListItem::sigModifyMacroItemNameFailed);
    row.onMacroModifyNanme();
    row.findChild<QLineEdit *>("lineEdit_MacroName")->setText(QStringLiteral("New"));
    QTest::mouseClick(row.findChild<QPushButton *>("pushButton_Save"), Qt::LeftButton);
    QCOMPARE(done.size(), 0);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(row.macroName(), QStringLiteral("Gone"));
    QCOMPARE(row.findChild<QLabel *>("label_MacroName")->text(), QStringLiteral("Gone"));
}

// Each click on the operate button builds a new pop-up. Flushing the DeferredDelete events removes
// the previous one, so only a single ArrowWidget child remains after five clicks.
void tst_macroRows::operateMenuIsBuiltAfreshWithoutPilingUp()
{
    DMacroListItem row;
    row.setMacroInfo(QStringLiteral("3"), QStringLiteral("Three"));
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QSignalSpy exported(&row, &DMacroListItem::sigExportMacroChildList);
    auto *operate = row.findChild<QPushButton *>("pushButton_MacroOperate");
    // A guarded pointer: a new menu may be given the old one's address.
    QPointer<ArrowWidget> first;
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(operate, Qt::LeftButton);
        if (i == 0)
            first = row.popup();
        QVERIFY(row.popup());
        QVERIFY(row.popup()->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(first.isNull());
    QCOMPARE(row.findChildren<ArrowWidget *>().size(), 1);
    // The export signal carries the row's index and name.
    row.onMacroExport();
    QCOMPARE(exported.first(), (QVariantList{"3", "Three"}));
}

QTEST_MAIN(tst_macroRows)
#include "tst_macroRows.moc"
