// The on-screen keyboard: building from a layout (and from damaged ones), the
// L-shaped Enter, the click rules, the rubber band, key colours, side lights,
// tips, repaint rules of the key buttons and the keyboard picture.

#include "core/appPaths.h"
#include "tests/common/paintCounter.h"
#include "ui/mainwidget/ArrowWidget.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImagePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardKeyTool.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardViewFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"

#include <QFrame>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The legend is spliced in as raw JSON, so callers pass it already quoted (the default is "\"k\"")
// or pass another JSON value, such as 17.
QByteArray entry(int x, int y, int w, int h, int dec, const QByteArray &character = "\"k\"")
{
    return "{\"PosX\": " + QByteArray::number(x) + ", \"PosY\": " + QByteArray::number(y) + ", \"Width\": "
        + QByteArray::number(w) + ", \"Height\": " + QByteArray::number(h) + ", \"Dec\": " + QByteArray::number(dec)
        + ", \"qtDec\": 0, \"Character\": " + character + "}";
}

QByteArray placeholder()
{
    // Placeholders sit at (-1, -1) with size 0, code 0 and legend "-"; they pad every row to its
    // full length.
    return entry(-1, -1, 0, 0, 0, "\"-\"");
}

// A layout with the given keys in row 1 (each "x,y,w,h,code") and 22 entries
// in every other row.
QByteArray layoutText(const QList<QByteArray> &row1, const QByteArray &keyboard = "\"sideLightHave\": 0",
                      const QByteArray &extra = QByteArray())
{
    // The keyboard text goes inside the "Keyboard" object, and extra becomes another top-level
    // member ahead of the rows; it is used below for the side LED row 00.
    QByteArray text = "{\"Keyboard\": {" + keyboard + "}";
    if (!extra.isEmpty())
        text += ", " + extra;
    // Rows 01 to 06 are padded to 22 entries, and a longer row 1, such as the 25 entries of "row
    // of 25 entries", is written out in full.
    for (int n = 1; n <= 6; ++n) {
        QList<QByteArray> entries;
        if (n == 1)
            entries = row1;
        while (entries.size() < 22)
            entries << placeholder();
        text += ", \"EveryKeyInfo_Row0" + QByteArray::number(n) + "\": [" + entries.join(", ") + "]";
    }
    return text + "}";
}

bool opaqueAt(const QImage &image, int x, int y)
{
    // Any nonzero alpha counts as drawn.
    return qAlpha(image.pixel(x, y)) > 0;
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event carries the local position and its global mapping, and sendEvent delivers it at
    // once, so the test can check the result on the next line.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Key codes as a set, so order and repeats in the selection do not matter.
QSet<int> codes(const QList<keyboardButCustom *> &buttons)
{
    QSet<int> set;
    for (keyboardButCustom *b : buttons)
        set.insert(b->getKeyDec());
    return set;
}

} // namespace

class tst_KeyboardPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void buildsShippedModels_data();
    void buildsShippedModels();
    void lEnterNotch_data();
    void lEnterNotch();
    void lEnterPaintAndMask();
    void clickRules_data();
    void clickRules();
    void secondClickOnCurrentKey();
    void rubberBandBothDirections();
    void rubberBandWidget();
    void toggleAfterDrag();
    void placeholdersAreNeverSelected();
    void selectedKeysColor();
    void sideLights();
    void damagedLayouts_data();
    void damagedLayouts();
    void unparsableLayoutBuildsNothing();
    void tipShowsAndHides();
    void keyButtonPainting();
    void boundKeyLooksUnlikeHoveredKey();
    void setColorRepaintRules();
    void keyboardPicture();
    void viewGrowsWithItsRoom();
};

void tst_KeyboardPage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
}

void tst_KeyboardPage::buildsShippedModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keys");
    // Expected counts of keys with a nonzero code in the shipped layouts.
    QTest::newRow("KBD61") << "KBD61" << 21;
    QTest::newRow("KBD70") << "KBD70" << 98;
}

void tst_KeyboardPage::buildsShippedModels()
{
    QFETCH(QString, model);
    QFETCH(int, keys);
    keyboardPage page;
    QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
    // Loading a model must announce the finished keyboard exactly once.
    page.setModel(model);
    QCOMPARE(loaded.count(), 1);
    int real = 0;
    // Every place in the kRows x kColumns matrix holds a button, placeholders included, and each
    // knows its own row and column; every button with a nonzero code must also be the map's entry
    // for that code.
    for (int r = 0; r < keyboardPage::kRows; ++r) {
        for (int c = 0; c < keyboardPage::kColumns; ++c) {
            keyboardButCustom *button = page.keyButtons[r][c];
            QVERIFY(button);
            QCOMPARE(button->getRow(), r);
            QCOMPARE(button->getColumn(), c);
            if (button->getKeyDec() != 0) {
                ++real;
                QCOMPARE(page.getKeyButtonMap().value(button->getKeyDec()), button);
            }
        }
    }
    QCOMPARE(real, keys);
    QVERIFY(page.isSupportOnboard());
    QVERIFY(!page.hasSideLight());
    // The quote key's legend is replaced, the backslash key reads as "\|".
    if (page.getKeyButtonMap().contains(52))
        QCOMPARE(page.getKeyButtonMap().value(52)->getKeyCharacter(), QStringLiteral("' \""));
    if (page.getKeyButtonMap().contains(49))
        QCOMPARE(page.getKeyButtonMap().value(49)->getKeyCharacter(), QStringLiteral("\\|"));
    // Keys sit at the layout position plus the 10-pixel offset.
    keyboardButCustom *esc = page.getKeyButtonMap().value(41);
    QVERIFY(esc);
    QCOMPARE(esc->pos(), QPoint(esc->getPosX(), esc->getPosY()));
}

void tst_KeyboardPage::lEnterNotch_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("special");
    QTest::addColumn<QPoint>("notch");
    // Each model has its own notch; an unknown model gets (10, 30), and a key that is not L-shaped
    // reports (0, 0).
    QTest::newRow("KBD22") << "KBD22" << 1 << QPoint(9, 23);
    QTest::newRow("KBD108") << "KBD108" << 1 << QPoint(9, 23);
    QTest::newRow("KBD58") << "KBD58" << 1 << QPoint(10, 28);
    QTest::newRow("KBD33") << "KBD33" << 1 << QPoint(8, 22);
    QTest::newRow("KBD31") << "KBD31" << 1 << QPoint(8, 26);
    QTest::newRow("other model") << "KBD99" << 1 << QPoint(10, 30);
    QTest::newRow("not L-shaped") << "KBD22" << 0 << QPoint();
}

void tst_KeyboardPage::lEnterNotch()
{
    QFETCH(QString, model);
    QFETCH(int, special);
    QFETCH(QPoint, notch);
    keyboardPage page;
    page.setModel(model); // no such layout file: only the model is kept
    // The Enter (code 40) is 36 x 50 at x 100; a second, plain key (code 4) must stay rectangular.
    QVERIFY(page.parseKeyboardInfo(layoutText({entry(100, 0, 36, 50, 40), entry(0, 0, 20, 20, 4)},
                                              "\"specialEnterKey\": " + QByteArray::number(special)
                                                  + ", \"specialEnterKeyShape\": 0")));
    keyboardButCustom *enter = page.getKeyButtonMap().value(40);
    QVERIFY(enter);
    QCOMPARE(enter->isSpecialEnter(), special == 1);
    QCOMPARE(enter->enterShape(), special == 1 ? 1 : 0);
    QCOMPARE(QPoint(enter->notchX(), enter->notchY()), notch);
    QVERIFY(!page.getKeyButtonMap().value(4)->isSpecialEnter());
    // Only the L-shaped Enter gets a mask; the plain key's mask stays empty.
    QCOMPARE(enter->mask().isEmpty(), special != 1);
}

void tst_KeyboardPage::lEnterPaintAndMask()
{
    keyboardPage page;
    page.setModel(QStringLiteral("KBD22"));
    QVERIFY(page.parseKeyboardInfo(layoutText({entry(100, 0, 36, 50, 40)}, "\"specialEnterKey\": 1")));
    keyboardButCustom *enter = page.getKeyButtonMap().value(40);
    QCOMPARE(QPoint(enter->notchX(), enter->notchY()), QPoint(9, 23));

    // The notch neither shows nor takes clicks.
    const QRegion mask = enter->mask();
    // (20, 10) lies in the upper bar, (20, 40) lies in the lower part right of notchX 9, and (3,
    // 40) lies in the notch.
    QVERIFY(mask.contains(QPoint(20, 10)));
    QVERIFY(mask.contains(QPoint(20, 40)));
    QVERIFY(!mask.contains(QPoint(3, 40)));
    // The page is shown so that childAt works on real geometry; a point in the notch must not find
    // the Enter.
    page.resize(300, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.childAt(enter->pos() + QPoint(20, 40)), enter);
    QVERIFY(page.childAt(enter->pos() + QPoint(3, 40)) != enter);

    // In the lighting preview the upper bar (0..36 x 0..23) and the lower part
    // (9..36 x 23..50) are filled, the notch is not.
    enter->setShowStatus(false);
    enter->setColor(QColor(0, 200, 0));
    const QImage image = enter->grab().toImage();
    QVERIFY(opaqueAt(image, 20, 10));
    QVERIFY(opaqueAt(image, 20, 40));
    QVERIFY(!opaqueAt(image, 3, 40));
}

void tst_KeyboardPage::clickRules_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("legend");
    QTest::addColumn<bool>("emits");
    QTest::newRow("letter") << "KBD70" << 4 << QByteArray("\"A\"") << true;
    QTest::newRow("Fn") << "KBD70" << -10 << QByteArray("\"Fn\"") << false;
    QTest::newRow("Fn with another legend") << "KBD70" << -10 << QByteArray("\"FN\"") << false;
    // On KBD05, codes 38, 39 and 41 send no click; Fn (-10) never does, whatever its legend reads.
    QTest::newRow("KBD05 9") << "KBD05" << 38 << QByteArray("\"9\"") << false;
    QTest::newRow("KBD05 0") << "KBD05" << 39 << QByteArray("\"0\"") << false;
    QTest::newRow("KBD05 Esc") << "KBD05" << 41 << QByteArray("\"Esc\"") << false;
    QTest::newRow("KBD05 letter") << "KBD05" << 4 << QByteArray("\"A\"") << true;
    QTest::newRow("Esc elsewhere") << "KBD70" << 41 << QByteArray("\"Esc\"") << true;
}

void tst_KeyboardPage::clickRules()
{
    QFETCH(QString, model);
    QFETCH(int, code);
    QFETCH(QByteArray, legend);
    QFETCH(bool, emits);
    keyboardPage page;
    page.setModel(model);
    // Key B (code 5) is clicked first so that a current key exists when the key under test is
    // clicked.
    QVERIFY(page.parseKeyboardInfo(layoutText({entry(0, 0, 30, 30, 5, "\"B\""), entry(40, 0, 30, 30, code, legend)})));
    QSignalSpy clicked(&page, &keyboardPage::sigKeyboardClicked);
    page.getKeyButtonMap().value(5)->click();
    QCOMPARE(clicked.count(), 1);
    keyboardButCustom *first = page.currentKey();

    page.getKeyButtonMap().value(code)->click();
    QCOMPARE(clicked.count(), emits ? 2 : 1);
    // A click that sends nothing leaves the earlier key current and selected; one that sends moves
    // both to the clicked key.
    QCOMPARE(page.currentKey(), emits ? page.getKeyButtonMap().value(code) : first);
    QCOMPARE(first->isSelected(), !emits);
    if (emits) {
        QCOMPARE(clicked.last().at(0).toInt(), code);
        // The signal carries the code and the legend without its JSON quotes.
        QCOMPARE(clicked.last().at(1).toString(), QString::fromUtf8(legend).remove(QLatin1Char('"')));
    }
}

void tst_KeyboardPage::secondClickOnCurrentKey()
{
    keyboardPage page;
    page.setModel(QStringLiteral("KBD70"));
    QSignalSpy clicked(&page, &keyboardPage::sigKeyboardClicked);
    keyboardButCustom *a = page.getKeyButtonMap().value(4);
    // A second click on the current key sends nothing and keeps it selected; after clearCurrentKey
    // the same key sends again.
    a->click();
    a->click();
    QCOMPARE(clicked.count(), 1);
    QVERIFY(a->isSelected());
    page.clearCurrentKey();
    QVERIFY(!a->isSelected());
    QVERIFY(!page.currentKey());
    a->click();
    QCOMPARE(clicked.count(), 2);

    // In light-edit mode without drag-select a click does nothing.
    page.setLightEditMode(true);
    page.getKeyButtonMap().value(5)->click();
    QCOMPARE(clicked.count(), 2);
    QVERIFY(page.getSelectedKeys().isEmpty());
}

void tst_KeyboardPage::rubberBandBothDirections()
{
    keyboardPage page;
    page.setModel(QStringLiteral("KBD70"));
    page.setLightEditMode(true);
    page.setDragSelectEnabled(true);

    // Band coordinates: a key is taken when the point 20 pixels inside its
    // top-left corner lies in the band.
    page.onDragArea(0, 0, 140, 60);
    const QSet<int> forward = codes(page.getSelectedKeys());
    page.onDragArea(140, 60, 0, 0);
    const QSet<int> backward = codes(page.getSelectedKeys());
    page.onDragArea(140, 0, 0, 60);
    const QSet<int> crossed = codes(page.getSelectedKeys());
    QCOMPARE(forward, backward);
    QCOMPARE(forward, crossed);
    // Esc F1 F2 F3 F4 (x 5..137) and ` 1 2 3 4 (row 1, y 38): points at x+20 <= 140, y+20 <= 60.
    QCOMPARE(forward, (QSet<int>{41, 58, 59, 60, 53, 30, 31, 32}));
    for (keyboardButCustom *b : page.getSelectedKeys()) {
        QVERIFY(b->isSelected());
        QVERIFY(b->isDragSelected());
    }
}

void tst_KeyboardPage::rubberBandWidget()
{
    keyboardPage page;
    page.setModel(QStringLiteral("KBD70"));
    page.resize(685, 250);
    page.setLightEditMode(true);
    page.setDragSelectEnabled(true);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The band widget is visible only while drag-select is on.
    dragShowArea *band = page.rubberBand();
    QVERIFY(band->isVisible());
    QSignalSpy dragged(band, &dragShowArea::sigDragArea);
    sendMouse(band, QEvent::MouseButtonPress, QPoint(300, 100), Qt::LeftButton, Qt::LeftButton);
    // A move far outside the band leaves the current point clamped to its contents (x 0, y the
    // contents height), while the released signal carries the raw press and release points.
    sendMouse(band, QEvent::MouseMove, QPoint(-50, 5000), Qt::NoButton, Qt::LeftButton);
    QVERIFY(band->isDragging());
    QCOMPARE(band->currentPoint(), QPoint(0, band->contentsRect().height())); // clamped
    sendMouse(band, QEvent::MouseButtonRelease, QPoint(-50, 5000), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!band->isDragging());
    QCOMPARE(dragged.count(), 1);
    QCOMPARE(dragged.first(), (QList<QVariant>{300, 100, -50, 5000})); // the end is not clamped
    QVERIFY(!page.getSelectedKeys().isEmpty());

    // A right-button press starts nothing.
    sendMouse(band, QEvent::MouseButtonPress, QPoint(1, 1), Qt::RightButton, Qt::RightButton);
    QCOMPARE(band->startPoint(), QPoint(300, 100));

    // Turning drag-select off hides the band and empties both selected lists.
    page.setDragSelectEnabled(false);
    QVERIFY(!band->isVisible());
    QVERIFY(page.getSelectedKeys().isEmpty());
    QVERIFY(page.allSelectedKeys().isEmpty());
}

void tst_KeyboardPage::toggleAfterDrag()
{
    keyboardPage page;
    page.setModel(QStringLiteral("KBD70"));
    page.setLightEditMode(true);
    page.setDragSelectEnabled(true);
    // A band 0..140 x 0..30 reaches only the top row, Esc among its keys.
    page.onDragArea(0, 0, 140, 30);
    keyboardButCustom *esc = page.getKeyButtonMap().value(41);
    QVERIFY(page.getSelectedKeys().contains(esc));

    // In drag mode a click toggles the key: it leaves getSelectedKeys but stays in
    // allSelectedKeys, and toggling it back must not add it twice to either list.
    esc->click(); // toggled off
    QVERIFY(!esc->isSelected());
    QVERIFY(!page.getSelectedKeys().contains(esc));
    QVERIFY(page.allSelectedKeys().contains(esc));
    esc->click(); // and on again
    QVERIFY(esc->isSelected());
    QCOMPARE(page.getSelectedKeys().count(esc), 1);
    QCOMPARE(page.allSelectedKeys().count(esc), 1);

    // The next drag elsewhere deselects every key taken before.
    page.onDragArea(600, 150, 660, 220);
    QVERIFY(!esc->isSelected());
    QVERIFY(!esc->isDragSelected());
    QVERIFY(!page.getSelectedKeys().contains(esc));

    // clearDragSelection empties both lists.
    page.clearDragSelection();
    QVERIFY(page.getSelectedKeys().isEmpty());
    QVERIFY(page.allSelectedKeys().isEmpty());
}

void tst_KeyboardPage::placeholdersAreNeverSelected()
{
    keyboardPage page;
    page.setModel(QStringLiteral("KBD61"));
    page.setLightEditMode(true);
    page.setDragSelectEnabled(true);
    // The whole picture: every placeholder sits at (-1, -1) and would be taken.
    page.onDragArea(-100, -100, 1000, 1000);
    // Exactly the 21 real keys of KBD61 are taken, and no placeholder with code 0 is among them.
    QCOMPARE(page.getSelectedKeys().size(), 21);
    QVERIFY(!codes(page.getSelectedKeys()).contains(0));
}

void tst_KeyboardPage::selectedKeysColor()
{
    keyboardPage page;
    page.setModel(QStringLiteral("KBD70"));
    page.setLightEditMode(true);
    page.setDragSelectEnabled(true);
    QSignalSpy updated(&page, &keyboardPage::sigUpdateCustomLight);
    // With nothing selected, setSelectedKeysColor sends no sigUpdateCustomLight.
    page.setSelectedKeysColor(255, 0, 0);
    QCOMPARE(updated.count(), 0);

    page.onDragArea(0, 0, 140, 30);
    page.setSelectedKeysColor(255, 0, 0);
    QCOMPARE(updated.count(), 1);
    for (keyboardButCustom *b : page.getSelectedKeys())
        QCOMPARE(b->getColor(), QColor(255, 0, 0, 180));
    QCOMPARE(page.getKeyButtonMap().value(4)->getColor(), QColor(0, 0, 0, 0));
}

void tst_KeyboardPage::sideLights()
{
    // Row 00 holds two side LEDs: the first is valid and rounded, 40 x 6 at (0, 100); the second
    // is invalid and sits at (-1, -1).
    const QByteArray leds = "\"EveryKeyInfo_Row00\": [{\"PosX\": 0, \"PosY\": 100, \"Width\": 40, \"Height\": 6, \"Index\": 1,"
                            " \"validStatus\": 1, \"isDrawRounded\": 1, \"SidePosition\": 0, \"Mark\": \"0x01\"},"
                            " {\"PosX\": -1, \"PosY\": -1, \"Width\": 0, \"Height\": 0, \"Index\": 2, \"validStatus\": 0}]";
    {
        keyboardPage page;
        page.setModel(QStringLiteral("KBD48"));
        QVERIFY(page.parseKeyboardInfo(layoutText({entry(0, 0, 20, 20, 4)}, "\"sideLightHave\": 1", leds)));
        // The page is shown before setSideLightVisible, so the hidden LED proves that LEDs start
        // hidden.
        page.show();
        QVERIFY(page.hasSideLight());
        QCOMPARE(page.getSideLightButtons().size(), 2);
        QVERIFY(page.getSideLightButtons().at(0)->isRounded());
        QVERIFY(!page.getSideLightButtons().at(0)->isVisible());
        page.setSideLightVisible(true);
        QVERIFY(page.getSideLightButtons().at(0)->isVisible());
        QVERIFY(!page.getSideLightButtons().at(1)->isVisible());
        // The LED's layout place (0, 100) plus 10 on each axis.
        QCOMPARE(page.getSideLightButtons().at(0)->pos(), QPoint(10, 110));
        page.setSideLightVisible(false);
        QVERIFY(!page.getSideLightButtons().at(0)->isVisible());
    }
    {
        // Side LEDs of a layout that says it has no side light are not built.
        keyboardPage page;
        page.setModel(QStringLiteral("KBD48"));
        QVERIFY(page.parseKeyboardInfo(layoutText({entry(0, 0, 20, 20, 4)}, "\"sideLightHave\": 0", leds)));
        page.setSideLightVisible(true);
        QVERIFY(page.getSideLightButtons().isEmpty());
    }
    {
        // "sideLightHave" 1 without the LED row: all keys, no LEDs.
        keyboardPage page;
        page.setModel(QStringLiteral("KBD31"));
        QVERIFY(page.parseKeyboardInfo(layoutText({entry(0, 0, 20, 20, 4)}, "\"sideLightHave\": 1")));
        QVERIFY(page.hasSideLight());
        QVERIFY(page.getSideLightButtons().isEmpty());
        QVERIFY(page.getKeyButtonMap().contains(4));
    }
    {
        // Rounded only on the models that draw capsules.
        keyboardPage page;
        page.setModel(QStringLiteral("KBD70"));
        QVERIFY(page.parseKeyboardInfo(layoutText({entry(0, 0, 20, 20, 4)}, "\"sideLightHave\": 1", leds)));
        // Although isDrawRounded is 1, the LED is not rounded on KBD70, unlike on KBD48.
        QVERIFY(!page.getSideLightButtons().at(0)->isRounded());
    }
}

void tst_KeyboardPage::damagedLayouts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("realKeys");
    // Row 1 gets 25 entries with the distinct codes 4 to 28, but only 22 are kept.
    QList<QByteArray> wide;
    for (int i = 0; i < 25; ++i)
        wide << entry(i * 10, 0, 9, 9, 4 + i);
    QTest::newRow("row of 25 entries") << layoutText(wide) << 22;
    // A negative width, a huge height and a huge x still build all four keys; the checks below
    // hold each size within 0..4096.
    QTest::newRow("negative and huge sizes")
        << layoutText({entry(0, 0, -5, 20, 4), entry(0, 0, 20, 2000000000, 5), entry(2147483647, 0, 20, 20, 6),
                       entry(30, 0, 20, 20, 7)})
        << 4;
    // Two entries with the same code both become keys.
    QTest::newRow("duplicate key codes") << layoutText({entry(0, 0, 20, 20, 4), entry(30, 0, 20, 20, 4)}) << 2;
    QByteArray noKeyboard = layoutText({entry(0, 0, 20, 20, 4)});
    // Removes the whole "Keyboard" object, leaving only the rows.
    noKeyboard.replace("\"Keyboard\": {\"sideLightHave\": 0}, ", "");
    QTest::newRow("no Keyboard object") << noKeyboard << 1;
    QTest::newRow("row 1 only")
        << QByteArray("{\"Keyboard\": {}, \"EveryKeyInfo_Row01\": [" + entry(0, 0, 20, 20, 4) + "]}") << 1;
    // Entries that are not objects are passed over, and the one real key is still built.
    QTest::newRow("entries not objects")
        << QByteArray("{\"Keyboard\": {}, \"EveryKeyInfo_Row01\": [1, \"x\", null, " + entry(0, 0, 20, 20, 4) + "]}") << 1;
    QTest::newRow("legend with quotes and escapes")
        << layoutText({entry(0, 0, 20, 20, 4, "\"a\\\"b\\\\c\\n\""), entry(30, 0, 20, 20, 5, "17")}) << 2;
}

void tst_KeyboardPage::damagedLayouts()
{
    QFETCH(QByteArray, text);
    QFETCH(int, realKeys);
    keyboardPage page;
    page.setModel(QStringLiteral("KBD99"));
    QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
    // Each damaged layout still parses and announces itself once.
    QVERIFY(page.parseKeyboardInfo(text));
    QCOMPARE(loaded.count(), 1);
    int real = 0;
    // Unlike the shipped layouts, these matrices may hold null places, which are skipped.
    for (auto &row : page.keyButtons) {
        for (keyboardButCustom *b : row) {
            if (!b)
                continue;
            if (b->getKeyDec() != 0)
                ++real;
            QVERIFY(b->width() >= 0 && b->width() <= 4096);
            QVERIFY(b->height() >= 0 && b->height() <= 4096);
        }
    }
    QCOMPARE(real, realKeys);
    // Everything that visits the matrix copes with empty places.
    page.resize(600, 300);
    page.show();
    page.setLightEditMode(true);
    page.setDragSelectEnabled(true);
    // The band covers far more than the view, so every built key, placeholders included, falls
    // inside it.
    page.onDragArea(-10000, -10000, 10000, 10000);
    page.setSelectedKeysColor(1, 2, 3);
    page.setKeyStatusDisplay(true, true);
    page.applyThemeStyle();
    page.setSideLightVisible(true);
    page.setDragSelectEnabled(false);
    page.grab();
    // Loading another layout into the same view replaces the keys.
    page.setModel(QStringLiteral("KBD61"));
    QCOMPARE(page.getKeyButtonMap().size(), 22); // 21 keys and the placeholder code 0
}

void tst_KeyboardPage::unparsableLayoutBuildsNothing()
{
    keyboardPage page;
    page.setModel(QStringLiteral("KBD70"));
    QVERIFY(!page.getKeyButtonMap().isEmpty());
    QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
    // A truncated layout fails to parse and announces nothing, and the keys built from KBD70 are
    // gone: the map is empty, there is no side light and place [0][0] is null.
    QVERIFY(!page.parseKeyboardInfo("{\"Keyboard\": {\"sideLightHave\": 1}, \"EveryKeyInfo_Row01\": [{\"PosX\": 4"));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(page.getKeyButtonMap().isEmpty());
    QVERIFY(!page.hasSideLight());
    QVERIFY(!page.keyButtons[0][0]);

    keyboardPage missing;
    // An unknown model builds nothing, and the calls that follow must cope with the empty matrix.
    missing.setModel(QStringLiteral("NOSUCHMODEL"));
    QVERIFY(missing.getKeyButtonMap().isEmpty());
    missing.setDragSelectEnabled(true);
    missing.setKeyStatusDisplay(false, true);
    missing.setSideLightVisible(true);
}

void tst_KeyboardPage::tipShowsAndHides()
{
    keyboardPage page;
    page.setModel(QStringLiteral("KBD70"));
    // Only code 4 gets a name here, which the tip shows as its name text.
    page.setKeyNameMap({{4, QStringLiteral("A")}});
    page.resize(685, 250);
    page.move(100, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    keyboardButCustom *a = page.getKeyButtonMap().value(4);

    // An Enter event sent straight to the key opens its tip.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(a, &enter);
    ArrowWidget *tip = page.currentTip();
    QVERIFY(tip);
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->size(), QSize(230, 120));
    // Centred over the key, bottom edge at the key's top edge.
    const QPoint keyTop = a->mapToGlobal(QPoint(a->width() / 2, 0));
    // The tip is 230 x 120, so it sits 115 to the left of and 120 above the key's top centre.
    QCOMPARE(tip->pos(), keyTop - QPoint(115, 120));
    auto *tool = tip->findChild<keyboardKeyTool *>();
    QVERIFY(tool);
    QCOMPARE(tool->nameText(), QStringLiteral("A"));
    QCOMPARE(tool->kindText(), QStringLiteral("Default"));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(a, &leave);
    // Leave closes the tip, and currentTip becomes null.
    QVERIFY(!page.currentTip());

    // No tips while editing colours; hideKeyTips closes any that are left.
    QApplication::sendEvent(a, &enter);
    QVERIFY(page.currentTip());
    page.hideKeyTips();
    QVERIFY(!page.currentTip());
    // In light-edit mode an Enter event opens no tip.
    page.setLightEditMode(true);
    QApplication::sendEvent(a, &enter);
    QVERIFY(!page.currentTip());
    QApplication::sendEvent(a, &leave);
}

void tst_KeyboardPage::keyButtonPainting()
{
    keyboardButCustom key;
    key.setButtonSize(30, 30);
    // The first colour is the selected key's clicked colour, and the border check below (red above
    // 200, green above 80) matches 255, 128, 0.
    key.setThemeColors(QColor(255, 128, 0), QColor(255, 49, 53));

    // Assignment view: a plain key is invisible.
    QImage image = key.grab().toImage();
    QVERIFY(!opaqueAt(image, 15, 15));
    QVERIFY(!opaqueAt(image, 1, 15));

    // The selected key shows the clicked colour.
    key.setSelectStatus(true, true);
    image = key.grab().toImage();
    QVERIFY(opaqueAt(image, 15, 15));
    // (0, 15) is on the left edge, where the outline runs.
    const QColor border = image.pixelColor(0, 15);
    QVERIFY(border.red() > 200 && border.green() > 80);

    // In the editor an unlit, unselected key is invisible; a lit one shows its colour.
    key.setSelectStatus(false, false);
    // Drag mode is the editor view.
    key.setDragMode(true);
    QVERIFY(!opaqueAt(key.grab().toImage(), 15, 15));
    key.setColor(QColor(0, 0, 255));
    image = key.grab().toImage();
    QCOMPARE(image.pixelColor(15, 15), QColor(0, 0, 255));

    // Lighting preview: the light colour fills the key.
    key.setDragMode(false);
    // setShowStatus(false) is the lighting preview.
    key.setShowStatus(false);
    key.setColor(QColor(10, 200, 30));
    QCOMPARE(key.grab().toImage().pixelColor(15, 15), QColor(10, 200, 30));
}

// A key with a function carries a corner mark and no outline; the key under
// the pointer is outlined and has no mark; a bound key under the pointer
// shows both.
void tst_KeyboardPage::boundKeyLooksUnlikeHoveredKey()
{
    const QColor haveCustom(255, 49, 53);
    // Each image comes from a new key that is built, optionally hovered, grabbed and deleted, so
    // no hover state carries from one image to the next.
    auto makeKey = [&](bool bound, bool hovered) {
        auto *key = new keyboardButCustom;
        key->setButtonSize(30, 30);
        key->setThemeColors(QColor(255, 128, 0), haveCustom);
        key->setHaveCustom(bound);
        if (hovered) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(key, &enter);
        }
        const QImage image = key->grab().toImage();
        delete key;
        return image;
    };
    const QImage bound = makeKey(true, false);
    const QImage hovered = makeKey(false, true);
    const QImage both = makeKey(true, true);
    QVERIFY(bound != hovered);
    // The mark: inside the top right corner.
    const QPoint mark(26, 3);
    // The outline: on the left edge.
    const QPoint edge(0, 15);
    const auto solid = [&](const QImage &image, const QPoint &at) {
        const QColor c = image.pixelColor(at);
        // Solid means nearly opaque, with high red and low green; the orange, with green 128,
        // fails it.
        return c.alpha() > 200 && c.red() > 200 && c.green() < 120;
    };
    QVERIFY(solid(bound, mark));
    QVERIFY(!solid(bound, edge));
    QVERIFY(!solid(hovered, mark));
    QVERIFY(solid(hovered, edge));
    QVERIFY(solid(both, mark));
    QVERIFY(solid(both, edge));
    // A bound key is tinted all over, as before.
    QVERIFY(opaqueAt(bound, 15, 15));
}

void tst_KeyboardPage::setColorRepaintRules()
{
    keyboardPage page;
    page.setModel(QStringLiteral("KBD70"));
    page.resize(685, 250);
    page.setKeyStatusDisplay(false, false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    keyboardButCustom *a = page.getKeyButtonMap().value(4);
    // The page draws the keys' caps on its canvas; the keys draw nothing.
    PaintCounter counter;
    PaintCounter keyPaints;
    // The page's canvas and key A are counted apart, to show that the canvas repaints while the
    // key itself never paints.
    page.keyCanvas()->installEventFilter(&counter);
    a->installEventFilter(&keyPaints);
    QApplication::processEvents();
    // Paints from the first show are drained and then forgotten.
    counter.paints = 0;

    // By default setColor only stores the colour and repaints nothing.
    a->setColor(QColor(1, 2, 3));
    QApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    QCOMPARE(a->getColor(), QColor(1, 2, 3));

    a->setRepaintOnColor(true);
    a->setColor(QColor(4, 5, 6));
    // Once repaint-on-colour is on, a colour change repaints the canvas; QTRY_VERIFY waits because
    // the repaint is queued.
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(keyPaints.paints, 0);

    // While the view is hidden nothing repaints.
    page.hide();
    QApplication::processEvents();
    counter.paints = 0;
    // Ten colour changes while the page is hidden must bring no paint, even after events are
    // processed.
    for (int i = 0; i < 10; ++i)
        a->setColor(QColor(i, 0, 0));
    QApplication::processEvents();
    QCOMPARE(counter.paints, 0);
}

void tst_KeyboardPage::keyboardPicture()
{
    keyboardImagePage image;
    // 98 is the key count of the shipped KBD70 layout.
    image.setKeyboardImage(QStringLiteral("KBD70"), 98);
    QVERIFY(image.imagePath().endsWith(QStringLiteral("/images/hidImages/Keyboard_KBD70.png")));
    QVERIFY(QFile::exists(image.imagePath()));
    image.resize(685, 250);
    const QImage shot = image.grab().toImage();
    QVERIFY(opaqueAt(shot, 200, 100)); // the picture is drawn inside the margins

    // Without its picture the frame stays empty and the keys still work.
    keyboardImagePage empty;
    empty.setKeyboardImage(QStringLiteral("KBD00"));
    // KBD00 has no picture file, which is the case checked here.
    QVERIFY(!QFile::exists(empty.imagePath()));
    empty.resize(685, 250);
    empty.grab();
    keyboardPage page(0, &empty);
    page.setModel(QStringLiteral("KBD70"));
    QSignalSpy clicked(&page, &keyboardPage::sigKeyboardClicked);
    page.getKeyButtonMap().value(4)->click();
    QCOMPARE(clicked.count(), 1);
}

void tst_KeyboardPage::viewGrowsWithItsRoom()
{
    // The frame's base room is 705 x 270; at that size the view scale is 1.
    keyboardViewFrame frame(QSize(705, 270));
    auto *image = new keyboardImagePage;
    image->setKeyboardImage(QStringLiteral("KBD70"));
    auto *page = new keyboardPage;
    page->setModel(QStringLiteral("KBD70"));
    frame.setPages(image, page);
    frame.resize(705, 270);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    keyboardButCustom *a = page->getKeyButtonMap().value(4);
    const QRect base = a->geometry();
    QCOMPARE(frame.viewScale(), 1.0);
    // At scale 1 a key's geometry starts at its layout place.
    QCOMPARE(base.topLeft(), QPoint(a->getPosX(), a->getPosY()));

    // Room for twice the size, and more width than that: twice, centred.
    frame.resize(1510, 540);
    QCOMPARE(frame.viewScale(), 2.0);
    // The height allows a scale of 2 (540 = 270 * 2), so the page is 1410 wide and centred: (1510
    // - 1410) / 2 = 50.
    QCOMPARE(page->geometry(), QRect(50, 0, 1410, 540));
    QCOMPARE(image->geometry(), page->geometry());
    QCOMPARE(image->frame()->size(), QSize(685 * 2, 250 * 2)); // the picture inside its grown margins
    QCOMPARE(a->geometry(), QRect(base.topLeft() * 2, base.size() * 2));
    // Geometry doubles, but getPosX and getPosY stay in layout units.
    QCOMPARE(QPoint(a->getPosX(), a->getPosY()), base.topLeft()); // the layout's place stays
    // The whole grown key takes the pointer.
    QCOMPARE(page->childAt(a->geometry().bottomRight() - QPoint(1, 1)), a);
    QCOMPARE(page->childAt(a->geometry().topLeft() + QPoint(1, 1)), a);

    // Its cap is drawn grown: filled up to near its grown corner.
    page->setKeyStatusDisplay(false, false);
    a->setColor(QColor(0, 200, 0));
    // refreshCap rebuilds the cached cap after the colour change, at the grown size.
    a->refreshCap();
    const QImage shot = page->grab().toImage();
    QCOMPARE(shot.pixelColor(a->geometry().center()), QColor(0, 200, 0));
    // This point sits 4 pixels inside the grown right edge, halfway down the key.
    QCOMPARE(shot.pixelColor(a->geometry().bottomRight() - QPoint(4, a->height() / 2)), QColor(0, 200, 0));

    // A band dragged on the grown view takes the keys the same band takes at
    // the layout's size.
    page->setLightEditMode(true);
    page->setDragSelectEnabled(true);
    page->onDragArea(0, 0, 140, 60);
    const QSet<int> atLayoutSize = codes(page->getSelectedKeys());
    page->clearDragSelection();
    dragShowArea *band = page->rubberBand();
    // A press at (0, 0) and a release at (280, 120) on the doubled view are the layout band 0..140
    // x 0..60, so they must take the keys that onDragArea took.
    sendMouse(band, QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton, Qt::LeftButton);
    sendMouse(band, QEvent::MouseButtonRelease, QPoint(280, 120), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(codes(page->getSelectedKeys()), atLayoutSize);
    QCOMPARE(atLayoutSize, (QSet<int>{41, 58, 59, 60, 53, 30, 31, 32}));

    // Held at its own size (the device page's smallest window), whatever the room.
    frame.setGrowthLimit(1.0);
    QCOMPARE(frame.viewScale(), 1.0);
    QCOMPARE(a->geometry().size(), base.size());
}

QTEST_MAIN(tst_KeyboardPage)
#include "tst_keyboardPage.moc"
