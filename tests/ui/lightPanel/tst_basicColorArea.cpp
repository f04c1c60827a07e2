// The swatch row: both layouts, picking, adding, deleting and clearing custom
// swatches, and refusal of slotTotal that would break the row's order.

#include "ui/mainwidget/ArrowWidget.h"
#include "ui/mainwidget/devicePage/lightPanel/BasicColorArea.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

namespace {

// What stands in the custom row, in order: "+n" for slot n's add button,
// "#n" for a custom swatch of slot n.
QStringList rowContents(const BasicColorArea &area)
{
    // rowContents reads the custom row in layout order, so a swatch inserted at the wrong index
    // shows up as a wrong entry. A widget that is neither a swatch nor an add button adds nothing.
    QStringList out;
    QHBoxLayout *row = area.customRow();
    for (int i = 0; i < row->count(); ++i) {
        QWidget *w = row->itemAt(i)->widget();
        if (auto *item = qobject_cast<BasicColorItem *>(w)) {
            // A swatch names itself by the slot it was added to, not by its position in the row.
            out << QStringLiteral("#%1").arg(item->slot());
        } else {
            for (int s = 0; s < area.slotCount(); ++s) {
                if (area.addButton(s) == w)
                    out << QStringLiteral("+%1").arg(s);
            }
        }
    }
    return out;
}

QStringList emptyRow(int slotTotal)
{
    // emptyRow builds the expected row with no custom colours: each slot's add button, in slot
    // order.
    QStringList out;
    for (int s = 0; s < slotTotal; ++s)
        out << QStringLiteral("+%1").arg(s);
    return out;
}

} // namespace

class tst_BasicColorArea : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void layouts_data();
    void layouts();
    void presetClicks();
    void addButtonAsksHost();
    void addPutsSwatchInItsSlot();
    void refusedSlots_data();
    void refusedSlots();
    void deleteThroughPopup_data();
    void deleteThroughPopup();
    void popupClosedElsewhereKeepsSwatch();
    void clearRestoresSlotOrder();
    void clearWhilePopupOpen();
    void swatchIsOpaqueSquare();
    void swatchesReadAsNamedButtons_data();
    void swatchesReadAsNamedButtons();
    void keyboardMovesAndPicks();
};

void tst_BasicColorArea::layouts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("presets");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("slotTotal");
    // Type 1 builds 9 presets in 2 rows with 9 custom slots. Type 0 builds 10 presets in 3 rows
    // with 5 slots. An unknown type builds nothing and has no slots.
    QTest::newRow("lighting panel") << 1 << 9 << 2 << 9;
    QTest::newRow("DPI page") << 0 << 10 << 3 << 5;
    QTest::newRow("unknown type") << 7 << 0 << 0 << 0;
}

void tst_BasicColorArea::layouts()
{
    QFETCH(int, type);
    QFETCH(int, presets);
    QFETCH(int, rows);
    QFETCH(int, slotTotal);
    BasicColorArea area;
    area.setAreaType(type);
    QCOMPARE(area.presetItems().size(), presets);
    // The area's top-level layout holds one item per row.
    QCOMPARE(area.layout()->count(), rows);
    QCOMPARE(area.slotCount(), slotTotal);
    if (slotTotal)
        QCOMPARE(rowContents(area), emptyRow(slotTotal));
    // A second call builds nothing more.
    area.setAreaType(type);
    // Calling setAreaType again must not add a second set of presets.
    QCOMPARE(area.presetItems().size(), presets);
}

void tst_BasicColorArea::presetClicks()
{
    BasicColorArea area;
    area.setAreaType(1);
    QSignalSpy spy(&area, &BasicColorArea::colorItemSelcSignal);
    BasicColorItem *violet = area.presetItems().at(6);
    // A right press on a preset picks nothing.
    QTest::mousePress(violet, Qt::RightButton);
    QCOMPARE(spy.count(), 0);
    QTest::mousePress(violet, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // Preset 6 is (128, 0, 255).
    QCOMPARE(spy.at(0).at(0).value<QColor>(), QColor(128, 0, 255));
    QVERIFY(!area.deletePopup());   // presets have no delete menu
}

void tst_BasicColorArea::addButtonAsksHost()
{
    BasicColorArea area;
    area.setAreaType(1);
    QSignalSpy spy(&area, &BasicColorArea::sigAddColor);
    // The add button only asks, through sigAddColor with its slot. The host is expected to answer
    // with addCustomColor.
    area.addButton(3)->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
    QCOMPARE(rowContents(area), emptyRow(9));   // nothing added by the area itself
}

void tst_BasicColorArea::addPutsSwatchInItsSlot()
{
    BasicColorArea area;
    area.setAreaType(1);
    QVERIFY(area.addCustomColor(2, 10, 20, 30));
    QStringList expected = emptyRow(9);
    expected[2] = QStringLiteral("#2");
    // The swatch takes the add button's place, so the row for slot 2 reads "+0 +1 #2 +3 ... +8".
    QCOMPARE(rowContents(area), expected);
    // The add button is hidden rather than removed, so deleting the swatch can bring it back in
    // place.
    QVERIFY(area.addButton(2)->isHidden());
    QCOMPARE(area.customItem(2)->color(), QColor(10, 20, 30));

    QSignalSpy spy(&area, &BasicColorArea::colorItemSelcSignal);
    QTest::mousePress(area.customItem(2), Qt::LeftButton);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), QColor(10, 20, 30));
}

void tst_BasicColorArea::refusedSlots_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("slot");
    // These are refused: slot -1; slot 9, since type 1 only has slots 0 to 8; slot 5 on type 0,
    // which only has 0 to 4; and a slot that is already filled.
    QTest::newRow("negative") << 1 << -1;
    QTest::newRow("beyond nine") << 1 << 9;
    QTest::newRow("DPI layout slot 5") << 0 << 5;
    QTest::newRow("already filled") << 1 << 4;
}

void tst_BasicColorArea::refusedSlots()
{
    QFETCH(int, type);
    QFETCH(int, slot);
    BasicColorArea area;
    area.setAreaType(type);
    if (slot == 4)
        QVERIFY(area.addCustomColor(4, 1, 2, 3));
    const QStringList before = rowContents(area);
    const int count = area.customItems().size();
    QVERIFY(!area.addCustomColor(slot, 9, 9, 9));
    // A refused add leaves both the row and the custom item list unchanged.
    QCOMPARE(rowContents(area), before);
    QCOMPARE(area.customItems().size(), count);

    BasicColorArea untyped;
    // An area with no type has no slots, so even slot 0 is refused.
    QVERIFY(!untyped.addCustomColor(0, 1, 2, 3));
}

void tst_BasicColorArea::deleteThroughPopup_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("otherSlot");
    QTest::newRow("lighting panel") << 1 << 6;
    QTest::newRow("DPI page") << 0 << 4;
}

void tst_BasicColorArea::deleteThroughPopup()
{
    QFETCH(int, type);
    QFETCH(int, otherSlot);
    BasicColorArea area;
    area.setAreaType(type);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QVERIFY(area.addCustomColor(2, 10, 20, 30));
    QVERIFY(area.addCustomColor(otherSlot, 40, 50, 60));
    QSignalSpy spy(&area, &BasicColorArea::sigDeleteColor);

    QPointer<BasicColorItem> swatch = area.customItem(2);
    QTest::mousePress(swatch, Qt::RightButton);
    ArrowWidget *popup = area.deletePopup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->size(), QSize(60, 60));
    // The pop-up is 60 by 60 and placed from the swatch's point (8, 16) in screen coordinates,
    // moved back by (32, 76). If that point maps to (500, 300), the pop-up opens at (468, 224).
    QCOMPARE(popup->pos(), swatch->mapToGlobal(QPoint(8, 16)) - QPoint(32, 76));
    auto *tool = popup->findChild<deleteBasicColorItemTool *>();
    QVERIFY(tool);
    // Pressing delete hides the pop-up, reports slot 2, brings the add button back and schedules
    // the swatch for deletion.
    tool->button()->click();

    QVERIFY(!popup->isVisible());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QStringList expected = emptyRow(area.slotCount());
    expected[otherSlot] = QStringLiteral("#%1").arg(otherSlot);
    QCOMPARE(rowContents(area), expected);
    QVERIFY(area.addButton(2)->isVisible());
    QTRY_VERIFY(swatch.isNull());   // destroyed once control returns to the event loop

    // A second press of the stale button does nothing more.
    tool->button()->click();
    // The tool still exists, but its swatch is gone, so a second press reports nothing.
    QCOMPARE(spy.count(), 1);
}

void tst_BasicColorArea::popupClosedElsewhereKeepsSwatch()
{
    BasicColorArea area;
    area.setAreaType(1);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.addCustomColor(2, 10, 20, 30);
    QTest::mousePress(area.customItem(2), Qt::RightButton);
    QPointer<ArrowWidget> first = area.deletePopup();
    QVERIFY(first);
    first->hide();   // what losing activation does
    // Hiding the pop-up without pressing delete leaves the swatch in place.
    QVERIFY(area.customItem(2));

    // A second right click replaces the old pop-up rather than piling them up.
    QTest::mousePress(area.customItem(2), Qt::RightButton);
    // Only one delete pop-up exists at a time. The old one is destroyed once the event loop runs.
    QVERIFY(area.deletePopup() != first.data());
    QTRY_VERIFY(first.isNull());
}

void tst_BasicColorArea::clearRestoresSlotOrder()
{
    BasicColorArea area;
    area.setAreaType(1);
    area.addCustomColor(5, 1, 1, 1);
    area.addCustomColor(1, 2, 2, 2);
    QSignalSpy deleted(&area, &BasicColorArea::sigDeleteColor);
    // The slots were filled out of order (5, then 1), yet clearing gives back the plain slot
    // order. Clearing emits no sigDeleteColor.
    area.clearCustomColors();
    QCOMPARE(rowContents(area), emptyRow(9));
    QVERIFY(area.customItems().isEmpty());
    QCOMPARE(deleted.count(), 0);
    // The slotTotal can be filled again.
    QVERIFY(area.addCustomColor(5, 3, 3, 3));

    BasicColorArea dpi;
    dpi.setAreaType(0);
    dpi.addCustomColor(4, 1, 1, 1);
    dpi.addCustomColor(0, 1, 1, 1);
    dpi.clearCustomColors();
    // The DPI layout clears the same way across its five slots.
    QCOMPARE(rowContents(dpi), emptyRow(5));
}

void tst_BasicColorArea::clearWhilePopupOpen()
{
    BasicColorArea area;
    area.setAreaType(1);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.addCustomColor(3, 1, 1, 1);
    QTest::mousePress(area.customItem(3), Qt::RightButton);
    auto *tool = area.deletePopup()->findChild<deleteBasicColorItemTool *>();
    area.clearCustomColors();
    QSignalSpy spy(&area, &BasicColorArea::sigDeleteColor);
    tool->button()->click();   // the swatch it belonged to is gone
    // A tool that outlives its swatch through clearCustomColors must emit nothing when pressed.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(rowContents(area), emptyRow(9));
}

void tst_BasicColorArea::swatchIsOpaqueSquare()
{
    BasicColorItem item(QColor(12, 34, 56, 10));
    // The colour's alpha of 10 is dropped: the pixmap is opaque, and both corners are filled with
    // the colour.
    QCOMPARE(item.size(), QSize(12, 12));
    // Tab reaches it; a click leaves the focus where it was.
    QCOMPARE(item.focusPolicy(), Qt::TabFocus);
    const QImage img = item.pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(img.size(), QSize(12, 12));
    QCOMPARE(img.pixelColor(0, 0).rgb(), QColor(12, 34, 56).rgb());
    QCOMPARE(img.pixelColor(11, 11).rgb(), QColor(12, 34, 56).rgb());
}

void tst_BasicColorArea::swatchesReadAsNamedButtons_data()
{
    QTest::addColumn<int>("preset");   // -1: the custom swatch of slot 2
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red") << 0 << "Red swatch" << QColor(255, 0, 0);
    QTest::newRow("orange") << 1 << "Orange swatch" << QColor(255, 128, 0);
    QTest::newRow("purple") << 6 << "Purple swatch" << QColor(128, 0, 255);
    QTest::newRow("white") << 8 << "White swatch" << QColor(255, 255, 255);
    // The custom name uses slot + 1 (slot 2 shows as "3") and the colour in uppercase hex: 10, 20,
    // 254 gives #0A14FE.
    QTest::newRow("custom") << -1 << "Custom swatch 3, #0A14FE" << QColor(10, 20, 254);
}

// What a screen reader finds: a button named after the colour (and, for a
// custom one, its place) whose press picks it.
void tst_BasicColorArea::swatchesReadAsNamedButtons()
{
    QFETCH(int, preset);
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    BasicColorArea area;
    area.setAreaType(1);
    QVERIFY(area.addCustomColor(2, 10, 20, 254));
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    BasicColorItem *item = preset >= 0 ? area.presetItems().at(preset) : area.customItem(2);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(iface->state().focusable);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy spy(&area, &BasicColorArea::colorItemSelcSignal);
    // The accessible press action picks through the same signal as a mouse press.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), colour);
}

// Tab reaches the swatches, the arrows move along a row and between the
// rows, Enter and Space pick; the swatch with the focus shows it.
void tst_BasicColorArea::keyboardMovesAndPicks()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QPushButton(QStringLiteral("before"), &window);
    layout->addWidget(before);
    auto *area = new BasicColorArea(&window);
    layout->addWidget(area);
    area->setAreaType(0);   // two rows of five presets
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    const QList<BasicColorItem *> presets = area->presetItems();
    // One Tab from the button placed before the area lands on the first preset.
    QTRY_COMPARE(QApplication::focusWidget(), presets.at(0));

    const QImage unfocused = presets.at(5)->grab().toImage();
    QTest::keyClick(presets.at(0), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), presets.at(1));
    QTest::keyClick(presets.at(1), Qt::Key_Down);
    // On type 0 the presets sit in rows of five, so Down moves from index 1 to index 6.
    QCOMPARE(QApplication::focusWidget(), presets.at(6));   // violet, under orange
    QTest::keyClick(presets.at(6), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), presets.at(5));
    // Left at the start of a row stays put instead of wrapping to index 4.
    QTest::keyClick(presets.at(5), Qt::Key_Left);   // the row's edge: stays
    QCOMPARE(QApplication::focusWidget(), presets.at(5));

    // The focused swatch is marked round its edge; its square is as before.
    const QRect around(presets.at(5)->mapTo(&window, QPoint(-4, -4)), presets.at(5)->size() + QSize(8, 8));
    const QImage marked = window.grab(around).toImage();
    // The focus mark is drawn outside the swatch: the swatch's own image matches the grab taken
    // before it had focus.
    QCOMPARE(presets.at(5)->grab().toImage(), unfocused);
    QCOMPARE(marked.pixelColor(0, 6).rgb(), QColor(255, 255, 255).rgb());
    QCOMPARE(marked.pixelColor(2, 6).rgb(), QColor(17, 17, 17).rgb());

    QSignalSpy spy(area, &BasicColorArea::colorItemSelcSignal);
    QTest::keyClick(presets.at(5), Qt::Key_Return);
    QTest::keyClick(presets.at(5), Qt::Key_Space);
    // Return and Space each pick once, and both give preset 5's (255, 0, 255).
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), QColor(255, 0, 255));
    QCOMPARE(spy.at(1).at(0).value<QColor>(), QColor(255, 0, 255));

    // A click picks without taking the focus.
    before->setFocus();
    QTest::mousePress(presets.at(2), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), before);
}

QTEST_MAIN(tst_BasicColorArea)
#include "tst_basicColorArea.moc"
