// The macro page's form and theme: the state right after construction, the
// column widths, retranslation (which keeps the user's default delay), the
// toast's colours, the theme's colours in the sheets with and without the
// background pictures' alpha, the see-through scroll areas, the rows' look
// from the list's one sheet, and the record caption's font.

#include "tests/common/paintedUnderChildren.h"
#include "tests/ui/macroPage/macroPageFixture.h"
#include "ui/mainwidget/CbNotice.h"

#include <QFrame>
#include <QScrollArea>

// Checks the macro page's form, column widths and theme colours through one shared
// macroPageFixture. Tests that need macros write them with writeMacros and then call openPage; the
// rest build a DMacroPage directly. initTestCase prepares the application once. After every test,
// cleanup closes the fixture's page and puts the DDataManager singleton back to theme 0 without
// background pictures, so a theme set by one test never leaks into the next. Data-driven tests
// take widths, theme numbers and expected colours through QFETCH columns. Pixel checks grab a
// widget and read fixed points, with small tolerances wherever colours are blended.
class tst_macroTheme : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void formRightAfterConstruction();
    void columnsFollowThePageWidth_data();
    void columnsFollowThePageWidth();
    void retranslationKeepsTheUsersTexts();
    void toastColours_data();
    void toastColours();
    void backgroundPicturesBringTheAlpha();
    void scrollAreasSeeThroughInEveryTheme_data();
    void scrollAreasSeeThroughInEveryTheme();
    void noBuiltInColourIsLeft();
    void rowsLookThemed_data();
    void rowsLookThemed();
    void recordCaptionKeepsItsFont();

private:
    // Shared by every test: it holds the page that openPage creates (reached as f.page) and the
    // helpers that write macros, find named children with w<T>() and click event rows.
    macroPageFixture f;
};

// Runs once, before the first test, so the application exists for every page built below.
void tst_macroTheme::initTestCase()
{
    macroPageFixture::initApplication();
}

void tst_macroTheme::cleanup()
{
    // The page is closed before the singleton is reset. setTheme and setBgImageUsing persist in
    // the one DDataManager instance across test functions, so without this reset a later test
    // would open under the previous test's theme.
    f.closePage();
    DDataManager::getInstance()->setBgImageUsing(false);
    DDataManager::getInstance()->setTheme(0);
}

void tst_macroTheme::formRightAfterConstruction()
{
    // Built without the fixture, so no macros are loaded and every check reads the form's
    // defaults.
    DMacroPage page;
    QCOMPARE(page.objectName(), QStringLiteral("DMacroPage"));
    // Returns the object name of the page a named QStackedWidget currently shows.
    auto stack = [&page](const char *name) {
        return page.findChild<QStackedWidget *>(QLatin1String(name))->currentWidget()->objectName();
    };
    QCOMPARE(stack("stackedWidget_2"), QStringLiteral("page_catchList"));
    QCOMPARE(stack("stackedWidget"), QStringLiteral("page_Key"));
    QCOMPARE(stack("stackedWidget_Property"), QStringLiteral("page_1"));
    for (const char *name : {"radioButton_1left", "radioButton_2center", "radioButton_3right"})
        QVERIFY(!page.findChild<QRadioButton *>(QLatin1String(name))->isChecked());
    QVERIFY(page.findChild<QRadioButton *>("radioButton_RecordDelay")->isChecked());
    QVERIFY(page.findChild<QRadioButton *>("radioButton_Delay")->isHidden());
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_EnterKey")->maxLength(), 128);
    QVERIFY(page.findChild<QLineEdit *>("lineEdit_EnterKey")->text().isEmpty());
    // The default delay starts at 100; retranslationKeepsTheUsersTexts checks that a value the
    // user typed survives retranslate.
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_DefaultDelayNum")->text(), QStringLiteral("100"));
    QVERIFY(!page.findChild<QPushButton *>("pushButton_2")->isEnabled());
    QCOMPARE(page.findChild<QPushButton *>("pushButton_ClearMacroLst")->toolTip(), QStringLiteral("Clear"));
    // Where recording works on Linux: said where the user starts it.
    QVERIFY(page.findChild<QFrame *>("frame_Record")->toolTip().contains(QLatin1String("focus")));
    QCOMPARE(page.findChild<QFrame *>("frame_Record")->cursor().shape(), Qt::PointingHandCursor);

    // The object name is set to "DMacroPage" at construction even with a parent present.
    // retranslate leaves a name the caller set afterwards ("mine") unchanged.
    QWidget named;
    named.setObjectName(QStringLiteral("kept"));
    auto *inside = new DMacroPage(&named);
    QCOMPARE(inside->objectName(), QStringLiteral("DMacroPage"));
    DMacroPage renamed;
    renamed.setObjectName(QStringLiteral("mine"));
    renamed.retranslate();
    QCOMPARE(renamed.objectName(), QStringLiteral("mine"));
}

void tst_macroTheme::columnsFollowThePageWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("centre");
    // Worked numbers: at 1000 the side column is 280 (0.28 × 1000) and the centre 440 (0.44 ×
    // 1000), which add up to 1000 with the two sides. A width of 1009 still expects 280 and 440,
    // and 1200 gives 336 and 528.
    QTest::newRow("1000") << 1000 << 280 << 440;
    QTest::newRow("1009") << 1009 << 280 << 440;
    QTest::newRow("1200") << 1200 << 336 << 528;
}

void tst_macroTheme::columnsFollowThePageWidth()
{
    QFETCH(int, width);
    QFETCH(int, side);
    QFETCH(int, centre);
    DMacroPage page;
    // The height is fixed at 791. The page must be shown and exposed before the reads, so the
    // layout has set the maximum widths.
    page.resize(width, 791);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.findChild<QFrame *>("frame_Left")->maximumWidth(), side);
    // The right column shares the width likewise, but never gets less than
    // its rows need (its mouse-button row is wider than 2.8 tenths of a
    // narrow page).
    const QFrame *right = page.findChild<QFrame *>("frame_Right");
    // The right column's maximum is the side width unless its minimum size hint is larger. For
    // example, with side 280 and a hint of 300, the maximum must be 300.
    QCOMPARE(right->maximumWidth(), qMax(side, right->minimumSizeHint().width()));
    QVERIFY(right->width() >= right->minimumSizeHint().width());
    QCOMPARE(page.findChild<QFrame *>("frame_Center")->maximumWidth(), centre);
}

void tst_macroTheme::retranslationKeepsTheUsersTexts()
{
    // keyPair yields two events here, whose delays 30 and 40 give the 70 MS total checked after
    // retranslation.
    f.writeMacros({{"1", "Macro1", keyPair("a", 4, "A", 30, 40)}});
    f.openPage();
    // A value other than the default 100 is typed first, so a retranslate that reset the field
    // would be caught.
    f.w<QLineEdit>("lineEdit_DefaultDelayNum")->setText(QStringLiteral("250"));
    f.page->retranslate();
    QCOMPARE(f.w<QLineEdit>("lineEdit_DefaultDelayNum")->text(), QStringLiteral("250"));
    QCOMPARE(f.w<QLabel>("label_TotalTime")->text(), QStringLiteral("70 MS"));
    QCOMPARE(f.w<QLabel>("label")->text(), QStringLiteral("Record"));
    QCOMPARE(f.page->shownEventCount(), 2);
}

void tst_macroTheme::toastColours_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    // Every theme's toast background has alpha 200, and its text is fully opaque.
    QTest::newRow("black") << 0 << QColor(50, 50, 50, 200) << QColor(77, 163, 255, 255);
    QTest::newRow("light") << 1 << QColor(180, 180, 180, 200) << QColor(0, 70, 150, 255);
    QTest::newRow("blue") << 2 << QColor(0, 70, 140, 200) << QColor(150, 220, 255, 255);
    QTest::newRow("pink") << 3 << QColor(130, 60, 130, 200) << QColor(255, 200, 255, 255);
}

void tst_macroTheme::toastColours()
{
    QFETCH(int, theme);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    DDataManager::getInstance()->setTheme(theme);
    // An empty macro list is enough, because the toast is a child of the page whether or not
    // macros exist.
    f.writeMacros({});
    f.openPage();
    auto *toast = f.page->findChild<CbNotice *>();
    QCOMPARE(toast->backgroundColor(), background);
    QCOMPARE(toast->textColor(), text);
    QCOMPARE(toast->textFont().pixelSize(), 14);
}

void tst_macroTheme::backgroundPicturesBringTheAlpha()
{
    DDataManager *data = DDataManager::getInstance();
    // The theme is set after the background flag and before the page opens, so the page is themed
    // with pictures on.
    data->setBgImageUsing(true);
    data->setTheme(0);
    f.writeMacros({{"1", "Macro1", keyPair("a", 4, "A")}});
    f.openPage();
    // The columns are painted see-through: 35,35,35 at an alpha of 20.
    for (const char *column : {"frame_29", "frame_Center"}) {
        // Reads what the frame itself paints beneath its children, one pixel in from the corner.
        // The alpha must be exactly 20, and the RGB must lie within 8 of 35,35,35.
        const QColor painted = paintedUnderChildren(f.w<QFrame>(column)).pixelColor(1, 1);
        QCOMPARE(painted.alpha(), 20);
        QVERIFY2(nearColour(painted, QColor(35, 35, 35, 20), 8), column);
    }
    // The toast takes only the first three numbers.
    QCOMPARE(f.page->findChild<CbNotice *>()->backgroundColor().alpha(), 200);
    f.closePage();
    data->setBgImageUsing(false);
    data->setTheme(0);
    // Reopened with the pictures off, the same frame paints 35,35,35 fully opaque, so the alpha of
    // 20 comes only from the pictures.
    f.openPage();
    QCOMPARE(paintedUnderChildren(f.w<QFrame>("frame_29")).pixelColor(1, 1), QColor(35, 35, 35));
}

void tst_macroTheme::scrollAreasSeeThroughInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    // Five rows, themes 0 to 4, one theme more than the toast rows cover.
    for (int i = 0; i <= 4; ++i)
        QTest::newRow(qPrintable(QString::number(i))) << i;
}

void tst_macroTheme::scrollAreasSeeThroughInEveryTheme()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->setTheme(theme);
    const themeColorData colours = DDataManager::getInstance()->getThemeColor();
    f.writeMacros({{"1", "Macro1", keyPair("a", 4, "A")}});
    f.openPage();
    for (const char *name : {"scrollArea_2", "scrollArea_3", "scrollAreaWidgetContents_2", "scrollAreaWidgetContents_3"})
        QVERIFY2(f.w<QWidget>(name)->styleSheet().contains(QLatin1String(DMacroPage::kSeeThroughBlack)), name);
    // What lies below shows through, nearly unchanged: the columns' colours
    // below the last row of each list, and the row's colour in its delay column.
    auto seen = [this](QWidget *w, QPoint at) {
        // The whole page is grabbed and the point mapped into page coordinates, so the sample
        // includes what the parents paint beneath the transparent areas.
        const QImage shot = f.page->grab().toImage();
        return QColor(shot.pixel(w->mapTo(f.page, at)));
    };
    // Parses an "r,g,b" string from the theme data and allows 2 per channel. For example,
    // "35,35,35" accepts 37,33,35 and rejects 38,35,35.
    auto near = [](const QColor &a, const QString &rgb) {
        const QStringList p = rgb.split(QLatin1Char(','));
        return qAbs(a.red() - p.at(0).toInt()) <= 2 && qAbs(a.green() - p.at(1).toInt()) <= 2
               && qAbs(a.blue() - p.at(2).toInt()) <= 2;
    };
    QWidget *list = f.w<QWidget>("scrollArea_2");
    // Sampled halfway across the list and 20 px above its bottom edge, below the last row.
    QVERIFY(near(seen(list, QPoint(list->width() / 2, list->height() - 20)), colours.MacroLeftBgColor));
    QWidget *events = f.w<QWidget>("scrollArea_3");
    QVERIFY(near(seen(events, QPoint(events->width() / 2, events->height() - 20)), colours.MacroCenterBgColor));
    QWidget *delayColumn = f.page->eventRowAt(0)->findChild<QWidget *>(QStringLiteral("frame_2"));
    // The row's delay column is shown later, so the test waits for it before sampling 5 px into
    // it.
    QTRY_VERIFY(delayColumn->isVisible());
    QVERIFY(near(seen(delayColumn, QPoint(5, 5)), colours.MacroCenterBgColor));
}

void tst_macroTheme::noBuiltInColourIsLeft()
{
    // Theme 2 is used so that any leftover colour from the default look stands out against the
    // theme's own.
    DDataManager::getInstance()->setTheme(2);
    f.writeMacros({});
    f.openPage();
    // The macro list's scroll bar takes its sheet 500 ms later.
    QTRY_VERIFY(f.w<QWidget>("widget_4")->styleSheet().contains(QLatin1String("rgb(49,80,171)")));
    // Every child widget's own sheet is searched for each default-look colour string. A match
    // fails the test with the widget's name and its full sheet.
    for (QWidget *w : f.page->findChildren<QWidget *>()) {
        const QString sheet = w->styleSheet();
        for (const char *builtIn : {"255, 49, 53", "35, 35, 35", "175, 175, 175", "#323232", "#ff3135"})
            QVERIFY2(!sheet.contains(QLatin1String(builtIn)), qPrintable(w->objectName() + ": " + sheet));
    }
    QVERIFY(f.w<QFrame>("frame_RecordIco")->styleSheet().contains(QLatin1String("recordDef.png")));
    // The side frames carry no sheet of their own, so they cannot hold a default colour either.
    QVERIFY(f.w<QFrame>("frame_Left")->styleSheet().isEmpty());
    QVERIFY(f.w<QFrame>("frame_Right")->styleSheet().isEmpty());
    QVERIFY(f.w<QWidget>("widget_4")->styleSheet().contains(QLatin1String("rgb(49,80,171)")));
}

void tst_macroTheme::rowsLookThemed_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("normal");
    QTest::addColumn<QColor>("selected");
    // In both themes the selected colour is darker than the normal one: by 15 per channel in the
    // light theme, and by 25, 15 and 25 in the pink one.
    QTest::newRow("light") << 1 << QColor(225, 225, 225) << QColor(210, 210, 210);
    QTest::newRow("pink") << 3 << QColor(135, 50, 135) << QColor(110, 35, 110);
}

void tst_macroTheme::rowsLookThemed()
{
    QFETCH(int, theme);
    QFETCH(QColor, normal);
    QFETCH(QColor, selected);
    DDataManager::getInstance()->setTheme(theme);
    f.writeMacros({{"1", "Macro1", keyPair("a", 4, "A")}});
    f.openPage();
    DCatchKeyAndMouseItem *row = f.page->eventRowAt(0);
    // Samples 4 px in from the row's right edge and 10 px down, where the row's background shows.
    auto pixel = [row] { return QColor(row->grab().toImage().pixel(row->width() - 4, 10)); };
    QCOMPARE(pixel(), normal);
    // Clicking row 0 must also give row 1 the selected colour, sampled at row 0's width.
    f.clickEventRow(0);
    QCOMPARE(pixel(), selected);
    QCOMPARE(QColor(f.page->eventRowAt(1)->grab().toImage().pixel(row->width() - 4, 10)), selected);   // its partner
    // The selected macro row too.
    DMacroListItem *macro = f.page->macroRows().first();
    // The macro row is sampled 50 px from its right edge, and it must show the same selected
    // colour as the event rows.
    QCOMPARE(QColor(macro->grab().toImage().pixel(macro->width() - 50, 10)), selected);
}

void tst_macroTheme::recordCaptionKeepsItsFont()
{
    // A macro with no events, so only the record caption and its icon change when recording is
    // toggled.
    f.writeMacros({{"1", "Macro1", {}}});
    f.openPage();
    QLabel *caption = f.w<QLabel>("label");
    // The font is captured before recording starts, so both toggles can be compared against the
    // themed font of point size 11.
    const QFont themed = caption->font();
    QCOMPARE(themed.pointSize(), 11);
    // The first toggle starts recording: the caption reads Stop, the icon sheet switches to
    // recordSel.png and the font stays the same. The second toggle restores Record with the same
    // font.
    f.page->toggleRecording();
    QCOMPARE(caption->text(), QStringLiteral("Stop"));
    QCOMPARE(caption->font(), themed);
    QVERIFY(f.w<QFrame>("frame_RecordIco")->styleSheet().contains(QLatin1String("recordSel.png")));
    f.page->toggleRecording();
    QCOMPARE(caption->text(), QStringLiteral("Record"));
    QCOMPARE(caption->font(), themed);
}

QTEST_MAIN(tst_macroTheme)
#include "tst_macroTheme.moc"
