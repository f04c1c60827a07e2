// The mouse's DPI page and its level rows against a profile file: the rows
// of a profile, editing a level (sliders, X/Y, colours, swatches), the DPI
// button's cycle, and what a hand-edited file brings (levels beyond six,
// resolutions and colours the mouse cannot take, a level in use that names
// no level, no DPI element).

#include "core/DDataManager.h"
#include "core/QtLinguist.h"
#include "core/appPaths.h"
#include "tests/common/fileSizeLimit.h"
#include "tests/ui/mouse/mouseProfileFixture.h"
#include "ui/mainwidget/devicePage/lightPanel/BasicColorArea.h"
#include "ui/mainwidget/devicePage/lightPanel/SVColorArea.h"
#include "ui/mainwidget/devicePage/mouse/DDpiConfigListItem.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui/mainwidget/devicePage/mouse/mouseViewTheme.h"
#include "ui_DDpiConfigListItem.h"
#include "ui_DmouseConfigView.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QScrollArea>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest>

using mouseFixture::level;
using mouseFixture::profileFile;

// Lets dpiItemInfo be held in a QVariant, which QTest needs for the QList<dpiItemInfo> column that
// handEditedLevels_data fills and handEditedLevels reads with QFETCH.
Q_DECLARE_METATYPE(dpiItemInfo)

namespace {

// A drag of the slider's handle from its value to `to`, one step at a time.
void drag(QSlider *slider, int to)
{
    // Holding the slider down makes the moves below count as one drag, so the page keeps them in
    // memory and only saves when the handle is released at the end.
    slider->setSliderDown(true);
    // The handle moves one slider step per call, so each value between start and target passes
    // through valueChanged, as a dragged handle would; when `to` already equals the value, the
    // loop does nothing.
    const int step = to > slider->value() ? 1 : -1;
    while (slider->value() != to)
        slider->setValue(slider->value() + step);
    // Releasing the handle is the point where the page saves. sliderDragSavesOnce shows that one
    // release after several moves gives one signal and one write.
    slider->setSliderDown(false);
}

// Turns levels into one comparable string so that a failing QCOMPARE shows every field. Each level
// gives "index:dpiX/dpiY R,G,B sSelect", so level(1, 800) becomes "1:800/800 255,0,0 s1". The
// levels are joined by single spaces, in the order of the list.
QString levelsText(const QList<dpiItemInfo> &levels)
{
    QStringList out;
    for (const dpiItemInfo &l : levels)
        out << QStringLiteral("%1:%2/%3 %4,%5,%6 s%7")
                   .arg(l.index)
                   .arg(l.dpiX)
                   .arg(l.dpiY)
                   .arg(l.dpiColorR)
                   .arg(l.dpiColorG)
                   .arg(l.dpiColorB)
                   .arg(l.selectStatus);
    return out.join(QLatin1Char(' '));
}

} // namespace

// QtTest runs the private slots in the order they are declared. Each slot that needs a profile
// makes its own temporary file, but DDataManager's theme is shared, so slots that switch it set
// theme 0 again before they return.
class tst_MouseDpiPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowLooks();
    void rowRecord();
    void rowDoubleClickIsOneClick();
    void pageOfAProfile();
    void noFileNoRows();
    void clickingALevel();
    void sliderDragSavesOnce();
    void sliderDragWhoseSaveFails();
    void enableXY();
    void colourWheelRing();
    void colourEditsTakeOnlyComponents();
    void customColourSlot();
    void dpiButtonCycle_data();
    void dpiButtonCycle();
    void handEditedLevels_data();
    void handEditedLevels();
    void levelInUseNamesNoLevel();
    void noDpiElement();
    void retranslateAndThemeReload();
    void rowBackground_data();
    void rowBackground();
    void rowsMadeWhenShown_data();
    void rowsMadeWhenShown();
    void everyRowClearOfTheSliders_data();
    void everyRowClearOfTheSliders();
};

// Runs once before every other slot.
void tst_MouseDpiPage::initTestCase()
{
    // Test mode sends QStandardPaths lookups to test locations instead of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
    // Theme 0 is the baseline that the other slots expect. retranslateAndThemeReload,
    // rowBackground and everyRowClearOfTheSliders change it and put it back to 0 at their end.
    DDataManager::getInstance()->setTheme(0);
}

void tst_MouseDpiPage::rowLooks()
{
    // A row for level 6 opens on the sniper page of its second stacked widget. Rows 2 and 3 below
    // do not.
    DDpiConfigListItem sniper(6);
    QCOMPARE(sniper.findChild<QStackedWidget *>(QStringLiteral("stackedWidget_2"))->currentWidget()->objectName(),
             QStringLiteral("page_Sniper"));
    DDpiConfigListItem row(2);
    auto *f = row.findChild<QCheckBox *>(QStringLiteral("checkBox_Select"));
    auto *radio = row.findChild<QRadioButton *>(QStringLiteral("radioButton_hasSet"));
    // The row must be shown, because isVisible on the check box is only true when every ancestor
    // is visible.
    row.show();
    // Not selected but in use: a checked, disabled radio button and no check box.
    row.setDpiItemInfo(level(2, 1500, -1, 1, 2, 3, 0), 2);
    QVERIFY(radio->isChecked());
    QVERIFY(!radio->isEnabled());
    QVERIFY(!f->isVisible());
    // Selected and not in use: check box shown and ticked, radio enabled, unchecked.
    DDpiConfigListItem other(3);
    other.show();
    // Level 3 with level 2 in use. level() defaults select to 1, so the row is selected but not in
    // use.
    other.setDpiItemInfo(level(3, 2200), 2);
    QVERIFY(other.findChild<QCheckBox *>(QStringLiteral("checkBox_Select"))->isVisible());
    QVERIFY(other.findChild<QCheckBox *>(QStringLiteral("checkBox_Select"))->isChecked());
    QVERIFY(other.findChild<QRadioButton *>(QStringLiteral("radioButton_hasSet"))->isEnabled());
    // Unticking: not selected, the radio disabled and unchecked, the change reported.
    QSignalSpy changed(&other, &DDpiConfigListItem::sigDpiConfigHaveChanged);
    // A real click on the check box, not a call on the row, so the row's own toggle handler runs
    // and reports the change.
    QTest::mouseClick(other.findChild<QCheckBox *>(QStringLiteral("checkBox_Select")), Qt::LeftButton);
    QCOMPARE(other.getDpiItemInfo().selectStatus, 0);
    QVERIFY(!other.findChild<QRadioButton *>(QStringLiteral("radioButton_hasSet"))->isEnabled());
    QCOMPARE(changed.count(), 1);
}

void tst_MouseDpiPage::rowRecord()
{
    // Exercises the row alone, without a page or a file.
    DDpiConfigListItem row(1);
    auto *pages = row.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    row.setDpiItemInfo(level(1, 800, 400), 3);
    // With configType at its default the row shows page_ConfigType1, where one value sets both X
    // and Y. The 400 from the record is overwritten too.
    row.setDpiXY(1200);
    QCOMPARE(row.getDpiX(), 1200);
    QCOMPARE(row.getDpiY(), 1200);                // one value for both
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_ConfigType1"));
    // Type 1 shows page_ConfigType2, where X and Y are apart, so the next setDpiXY moves only X
    // and Y keeps 1200.
    row.setConfigType(1);
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_ConfigType2"));
    row.setDpiXY(1600);
    QCOMPARE(row.getDpiY(), 1200);                // X and Y apart: X only
    // Type 2 shows the one-value page again.
    row.setConfigType(2);
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_ConfigType1"));

    QSignalSpy changed(&row, &DDpiConfigListItem::sigDpiConfigHaveChanged);
    // While silent, setColor still writes the colour into the record (G reads 20) but sends no
    // sigDpiConfigHaveChanged. The spy therefore moves from 0 to 1 only after setSilent(false).
    row.setSilent(true);
    row.setColor(QColor(10, 20, 30));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(row.getDpiItemInfo().dpiColorG, 20);
    row.setSilent(false);
    row.setColor(QColor(1, 2, 3));
    QCOMPARE(changed.count(), 1);
}

void tst_MouseDpiPage::rowDoubleClickIsOneClick()
{
    DDpiConfigListItem row(4);
    // The size keeps the point (300, 10) used below inside the row.
    row.resize(681, 20);
    row.show();
    QSignalSpy clicked(&row, &DDpiConfigListItem::sigDpiConfigItemMouseClicked);
    // A double click: press, release, then the double-click event.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(300, 10));
    // The double-click event is sent by hand after that click. The count staying at 1 shows that a
    // double click adds no second click. The argument is the row's level index, 4.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(300, 10), row.mapToGlobal(QPoint(300, 10)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &twice);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 4);
}

void tst_MouseDpiPage::pageOfAProfile()
{
    // Six default levels with level 2 in use.
    profileFile file(mouseFixture::defaultLevels(), 2);
    DmouseConfigView page;
    QSignalSpy changed(&page, &DmouseConfigView::sigDpiConfigChanged);
    // setXmlInfo only names the file and the xml object. Nothing is read until reloadFromProfile.
    page.setXmlInfo(file.path.constData(), &file.xml);
    page.setProfileIndex(1);
    // Reading the profile makes one row per level and sends the level in use to the mouse once.
    // That is why the spy made before the reload counts exactly 1.
    page.reloadFromProfile();
    QCOMPARE(page.rows().size(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(page.rows().at(i)->getIndex(), i + 1);
    QCOMPARE(page.currentItem(), page.rowOfLevel(2));
    QCOMPARE(page.usingIndex(), 2);
    QVERIFY(page.rowOfLevel(2)->isSelectedStyle());
    QVERIFY(page.rowOfLevel(2)->findChild<QRadioButton *>(QStringLiteral("radioButton_hasSet"))->isChecked());
    // The slider counts in steps of 100 DPI: level 2 stores 1500, so the slider reads 15.
    QCOMPARE(page.form()->horizontalSlider_X->value(), 15);
    // Level 2's colour is (255, 255, 0), so the green field shows 255.
    QCOMPARE(page.form()->lineEdit_G->text(), QStringLiteral("255"));
    QCOMPARE(changed.count(), 1);
    // The range labels read 200 and 5000. handEditedLevels relies on 5000 being the top when it
    // cuts 99999.
    QCOMPARE(page.form()->label_XYminNUM->text(), QStringLiteral("200"));
    QCOMPARE(page.form()->label_XYmaxNUM->text(), QStringLiteral("5000"));
}

void tst_MouseDpiPage::noFileNoRows()
{
    // No setXmlInfo call: the page has no file to read.
    DmouseConfigView page;
    QSignalSpy changed(&page, &DmouseConfigView::sigDpiConfigChanged);
    page.reloadFromProfile();
    QVERIFY(page.rows().isEmpty());
    // With nothing read, the level in use stays at 1 and no signal goes out.
    QCOMPARE(page.usingIndex(), 1);
    QCOMPARE(changed.count(), 0);
}

void tst_MouseDpiPage::clickingALevel()
{
    // Level 1 is 1600 with one value. Level 2 is 800 by 400 with X and Y apart (last argument 1)
    // and colour (9, 9, 9). Level 1 is in use.
    profileFile file({level(1, 1600), level(2, 800, 400, 9, 9, 9, 1, 1)}, 1);
    DmouseConfigView page;
    page.setXmlInfo(file.path.constData(), &file.xml);
    page.reloadFromProfile();
    // (300, 5) falls inside a row, and clicking there makes that row the one being edited.
    QTest::mouseClick(page.rowOfLevel(2), Qt::LeftButton, {}, QPoint(300, 5));
    QCOMPARE(page.currentItem(), page.rowOfLevel(2));
    QVERIFY(page.form()->checkBox_EnableXY->isChecked());
    QVERIFY(!page.form()->frame_Y->isHidden());
    // 800/100 and 400/100: both sliders follow the clicked level.
    QCOMPARE(page.form()->horizontalSlider_X->value(), 8);
    QCOMPARE(page.form()->horizontalSlider_Y->value(), 4);
    QCOMPARE(page.form()->lineEdit_R->text(), QStringLiteral("9"));
    QVERIFY(!page.rowOfLevel(1)->isSelectedStyle());
    // Clicking edits; it does not change the level in use.
    QCOMPARE(page.usingIndex(), 1);
    // Going back to the one-value level hides the Y frame again and sets the X slider to 1600/100.
    QTest::mouseClick(page.rowOfLevel(1), Qt::LeftButton, {}, QPoint(300, 5));
    QVERIFY(!page.form()->checkBox_EnableXY->isChecked());
    QVERIFY(page.form()->frame_Y->isHidden());
    QCOMPARE(page.form()->horizontalSlider_X->value(), 16);
}

void tst_MouseDpiPage::sliderDragSavesOnce()
{
    // Level 1 in use at 800, so the X slider starts at 8.
    profileFile file(mouseFixture::defaultLevels(), 1);
    DmouseConfigView page;
    page.setXmlInfo(file.path.constData(), &file.xml);
    page.reloadFromProfile();
    QCOMPARE(page.form()->horizontalSlider_X->value(), 8);
    QSignalSpy changed(&page, &DmouseConfigView::sigDpiConfigChanged);
    // A snapshot of the raw file, so that any write during the drag shows up as a difference.
    const QByteArray before = file.bytes();
    page.form()->horizontalSlider_X->setSliderDown(true);
    // Moves the held slider from 9 to 12.
    for (int v = 9; v <= 12; ++v) {
        page.form()->horizontalSlider_X->setValue(v);
        // Nothing is saved during the drag.
        QCOMPARE(file.bytes(), before);
    }
    // During the drag the row already holds 12 × 100 = 1200, even though the file is unchanged.
    QCOMPARE(page.rowOfLevel(1)->getDpiX(), 1200);
    // The release saves once. Level 1 has X and Y together, so both X and Y become 1200.
    page.form()->horizontalSlider_X->setSliderDown(false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(file.stored().at(0).dpiX, 1200);
    QCOMPARE(file.stored().at(0).dpiY, 1200);
    // A key moves it by one step and saves that step.
    QTest::keyClick(page.form()->horizontalSlider_X, Qt::Key_Right);
    QCOMPARE(page.form()->horizontalSlider_X->value(), 13);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(file.stored().at(0).dpiX, 1300);
}

// The level goes out (the signal, on which the device page reads the store)
// before the file is written; a save that fails keeps the file, and the page
// and the mouse get the stored level back.
void tst_MouseDpiPage::sliderDragWhoseSaveFails()
{
    // Level 1 in use at 800.
    profileFile file(mouseFixture::defaultLevels(), 1);
    DmouseConfigView page;
    page.setXmlInfo(file.path.constData(), &file.xml);
    page.reloadFromProfile();
    // Records, at each signal, what the store holds for level 1. This shows the order of signal
    // and write.
    QList<int> sentX;   // level 1's X as the store gives it at each signal
    // The lambda reads through file.xml, the same object the page uses, so it sees what the page
    // has put into the store.
    connect(&page, &DmouseConfigView::sigDpiConfigChanged, this, [&] { sentX << file.stored().at(0).dpiX; });
    const QByteArray before = file.bytes();
    {
        // The limit is active only inside this block. The checks after it read the file without
        // the limit.
        FileSizeLimit limit(64);
        QVERIFY(limit.ok());
        page.form()->horizontalSlider_X->setSliderDown(true);
        // Jumps straight to 12, which is 1200 DPI, in a single held move.
        page.form()->horizontalSlider_X->setValue(12);
        page.form()->horizontalSlider_X->setSliderDown(false);
    }
    // The failed save leaves the bytes as they were before the drag.
    QCOMPARE(file.bytes(), before);
    QVERIFY(sentX.size() >= 2);
    // The first signal already saw 1200, so the level went out before the write was tried. The
    // last signal carries the stored 800 back to the mouse.
    QCOMPARE(sentX.first(), 1200);
    QCOMPARE(sentX.last(), 800);
    // The row and the slider also return to the stored 800, which is slider value 8.
    QCOMPARE(page.rowOfLevel(1)->getDpiX(), 800);
    QCOMPARE(page.form()->horizontalSlider_X->value(), 8);
}

void tst_MouseDpiPage::enableXY()
{
    // The file holds 800 by 400 with one value. Loading makes Y follow X, as in handEditedLevels,
    // so the page holds 800/800.
    profileFile file({level(1, 800, 400)}, 1);
    DmouseConfigView page;
    page.setXmlInfo(file.path.constData(), &file.xml);
    page.reloadFromProfile();
    QSignalSpy changed(&page, &DmouseConfigView::sigDpiConfigChanged);
    // Turning on X/Y saves at once: isXY becomes 1 and Y keeps the value it followed, 800.
    page.form()->checkBox_EnableXY->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(file.stored().at(0).isXY, 1);
    QCOMPARE(file.stored().at(0).dpiY, 800);
    QCOMPARE(page.form()->horizontalSlider_Y->value(), 8);
    // Dragging Y from 8 to 20 saves 2000 on release and leaves X at 800.
    drag(page.form()->horizontalSlider_Y, 20);
    QCOMPARE(file.stored().at(0).dpiY, 2000);
    QCOMPARE(file.stored().at(0).dpiX, 800);
}

void tst_MouseDpiPage::colourWheelRing()
{
    // A single red level.
    profileFile file({level(1, 800, -1, 255, 0, 0)}, 1);
    DmouseConfigView page;
    page.setXmlInfo(file.path.constData(), &file.xml);
    page.reloadFromProfile();
    QSignalSpy changed(&page, &DmouseConfigView::sigDpiConfigChanged);
    // While the colour area reports a press, colours from the wheel are applied to the row but
    // neither saved nor sent.
    page.onSVColorAreaMouseIsPress(true);
    // A movement of 50 turns the row's red from 255 to 127. The file still holds 255.
    page.onMoveingStatus(50, 0);
    QCOMPARE(page.currentItem()->getColor(), QColor(127, 0, 0));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(file.stored().at(0).dpiColorR, 255);
    // The release saves the colour and sends it once.
    page.onSVColorAreaMouseIsPress(false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(file.stored().at(0).dpiColorR, 127);
    // The ring starts from the base colour again.
    page.onMoveingStatus(0, 0);
    QCOMPARE(page.currentItem()->getColor(), QColor(127, 0, 0));
}

void tst_MouseDpiPage::colourEditsTakeOnlyComponents()
{
    // A black level, so every component starts at 0.
    profileFile file({level(1, 800, -1, 0, 0, 0)}, 1);
    DmouseConfigView page;
    page.setXmlInfo(file.path.constData(), &file.xml);
    page.reloadFromProfile();
    // Shown, so the line edit takes the typed keys.
    page.show();
    QLineEdit *red = page.form()->lineEdit_R;
    // With all text selected, typing replaces the old value instead of adding to it.
    red->selectAll();
    QTest::keyClicks(red, QStringLiteral("300"));
    // The third digit would make it 300: it is not taken. What is typed is
    // saved when the typing ends.
    QCOMPARE(red->text(), QStringLiteral("30"));
    QCOMPARE(file.stored().at(0).dpiColorR, 0);
    // Return ends the editing, and only then does the typed 30 reach the file.
    QTest::keyClick(red, Qt::Key_Return);
    QCOMPARE(file.stored().at(0).dpiColorR, 30);
    red->selectAll();
    // The minus sign is refused, so only "1" remains.
    QTest::keyClicks(red, QStringLiteral("-1"));
    QCOMPARE(red->text(), QStringLiteral("1"));
    QTest::keyClick(red, Qt::Key_Return);
    QCOMPARE(file.stored().at(0).dpiColorR, 1);
    // A text set from code above 255 is put back to the last accepted value.
    page.form()->lineEdit_G->setText(QStringLiteral("999"));
    QCOMPARE(page.form()->lineEdit_G->text(), QStringLiteral("1"));
    QVERIFY(file.stored().at(0).dpiColorG <= 255);
}

void tst_MouseDpiPage::customColourSlot()
{
    // A red level at 800.
    profileFile file({level(1, 800)}, 1);
    DmouseConfigView page;
    page.setXmlInfo(file.path.constData(), &file.xml);
    page.reloadFromProfile();
    // The blockers stop the three edits from saving the level's colour, so the slot's save is the
    // only write. The G and B blocks stay on until the page is destroyed.
    const QSignalBlocker quiet(page.form()->lineEdit_R);
    page.form()->lineEdit_R->setText(QStringLiteral("10"));
    page.form()->lineEdit_G->blockSignals(true);
    page.form()->lineEdit_G->setText(QStringLiteral("20"));
    page.form()->lineEdit_B->blockSignals(true);
    page.form()->lineEdit_B->setText(QStringLiteral("30"));
    // Saves the colour in the fields, (10, 20, 30), as custom colour slot 2 of profile "1", with
    // action status 1 and transparency 128, and shows the swatch.
    page.onAddColor(2);
    QList<customColorInfo> colours;
    file.xml.readCustomColors(file.path.constData(), "1", &colours);
    QCOMPARE(colours.size(), 1);
    QCOMPARE(colours.at(0).index, 2);
    QCOMPARE(colours.at(0).actionStatus, 1);
    QCOMPARE(colours.at(0).colorB, 30);
    QCOMPARE(colours.at(0).transparentNum, 128);
    QVERIFY(page.swatches()->customItem(2));
    // Deleting slot 2 removes the only custom colour, so the file then lists none.
    page.onDeleteColor(2);
    colours.clear();
    file.xml.readCustomColors(file.path.constData(), "1", &colours);
    QVERIFY(colours.isEmpty());
}

void tst_MouseDpiPage::dpiButtonCycle_data()
{
    // The levels marked selected before the cycle. Level 6 is also marked selected in every row of
    // the table (see dpiButtonCycle).
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("inUse");
    // The level in use expected after each press of the DPI button.
    QTest::addColumn<QList<int>>("presses");
    // From 4 the cycle wraps back to 1, then goes to 3 and 4. Unselected levels 2 and 5 are
    // skipped, and so is level 6 although it is selected.
    QTest::newRow("1, 3 and 4 selected, 4 in use") << QList<int>{1, 3, 4} << 4 << QList<int>{1, 3, 4, 1};
    QTest::newRow("only the level in use") << QList<int>{2} << 2 << QList<int>{2, 2};
    // Starting on the sniper level, the first press moves to the lowest selected level, 2, and the
    // cycle then goes between 2 and 5.
    QTest::newRow("from the sniper level") << QList<int>{2, 5} << 6 << QList<int>{2, 5, 2};
    // With no level selected, the level in use stays 3 on every press, and no signal goes out.
    QTest::newRow("none selected: it stays") << QList<int>{} << 3 << QList<int>{3, 3};
}

void tst_MouseDpiPage::dpiButtonCycle()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, inUse);
    QFETCH(QList<int>, presses);
    QList<dpiItemInfo> levels = mouseFixture::defaultLevels();
    for (dpiItemInfo &l : levels)
        l.selectStatus = selected.contains(l.index) || l.index == 6 ? 1 : 0;
    profileFile file(levels, inUse);
    DmouseConfigView page;
    page.setXmlInfo(file.path.constData(), &file.xml);
    page.reloadFromProfile();
    QSignalSpy changed(&page, &DmouseConfigView::sigDpiConfigChanged);
    for (int expected : presses) {
        // Each press changes the level in use in the page and in the file.
        page.switchToNextDpiLevel();
        QCOMPARE(page.usingIndex(), expected);
        QCOMPARE(file.xml.readDpiUsingIndex(file.path.constData(), "1"), expected);
    }
    // Each press that moves the level sends one signal. When nothing is selected there are none.
    QCOMPARE(changed.count(), selected.isEmpty() ? 0 : presses.size());
}

void tst_MouseDpiPage::handEditedLevels_data()
{
    // The levels as written to the file by hand.
    QTest::addColumn<QList<dpiItemInfo>>("stored");
    // levelsText of the rows the page makes.
    QTest::addColumn<QString>("rows");
    // levelsText of the file after loading.
    QTest::addColumn<QString>("file");
    const QList<dpiItemInfo> d = mouseFixture::defaultLevels();
    // X 1650 is cut down to the 100 step, giving 1600. 99999 is cut to the slider's top, 5000. The
    // 150 Y of level 2 is overwritten, because with one value Y follows X.
    QTest::newRow("1650 and 99999 cut as the sliders cut")
        << QList<dpiItemInfo>{level(1, 1650), level(2, 99999, 150)} << QStringLiteral("1:1600/1600 255,0,0 s1 2:5000/5000 255,0,0 s1")
        << QStringLiteral("1:1600/1600 255,0,0 s1 2:5000/5000 255,0,0 s1");
    // One value shown: Y follows X, so that the row and the mouse agree.
    QTest::newRow("one value: X 1650 and Y 99999 become 1600 for both")
        << QList<dpiItemInfo>{level(1, 1650, 99999)} << QStringLiteral("1:1600/1600 255,0,0 s1")
        << QStringLiteral("1:1600/1600 255,0,0 s1");
    // With isXY 1, X and Y are cut separately: 1650 gives 1600 and 99999 gives 5000.
    QTest::newRow("X and Y apart: each cut on its own")
        << QList<dpiItemInfo>{level(1, 1650, 99999, 255, 0, 0, 1, 1)} << QStringLiteral("1:1600/5000 255,0,0 s1")
        << QStringLiteral("1:1600/5000 255,0,0 s1");
    // Each colour component is held to 0..255: -1 becomes 0, 300 becomes 255, and 7 stays 7.
    QTest::newRow("colours -1 and 300 held to 0..255")
        << QList<dpiItemInfo>{level(1, 800, -1, -1, 300, 7)} << QStringLiteral("1:800/800 0,255,7 s1")
        << QStringLiteral("1:800/800 0,255,7 s1");
    // Six good levels followed by a level 7 and a second level 3 at 4000.
    QList<dpiItemInfo> seven = d;
    seven << level(7, 1000) << level(3, 4000);
    // Rows are made only for levels 1 to 6, once each. Both extra items stay in the file
    // untouched, while the six good ones are already within range.
    QTest::newRow("a seventh level and a second level 3 are left out")
        << seven
        << QStringLiteral("1:800/800 255,0,0 s1 2:1500/1500 255,255,0 s1 3:2200/2200 0,255,0 s1 4:2900/2900 0,255,255 s1 "
                          "5:3600/3600 0,0,255 s1 6:600/600 128,0,255 s1")
        << QStringLiteral("1:800/800 255,0,0 s1 2:1500/1500 255,255,0 s1 3:2200/2200 0,255,0 s1 4:2900/2900 0,255,255 s1 "
                          "5:3600/3600 0,0,255 s1 6:600/600 128,0,255 s1 7:1000/1000 255,0,0 s1 3:4000/4000 255,0,0 s1");
    // The rows follow level index order, but the file keeps its own order, 3 before 1.
    QTest::newRow("levels out of order show in level order")
        << QList<dpiItemInfo>{level(3, 2200), level(1, 800)} << QStringLiteral("1:800/800 255,0,0 s1 3:2200/2200 255,0,0 s1")
        << QStringLiteral("3:2200/2200 255,0,0 s1 1:800/800 255,0,0 s1");
}

void tst_MouseDpiPage::handEditedLevels()
{
    QFETCH(QList<dpiItemInfo>, stored);
    QFETCH(QString, rows);
    QFETCH(QString, file);
    // Level 1 is in use.
    profileFile f(stored, 1);
    DmouseConfigView page;
    page.setXmlInfo(f.path.constData(), &f.xml);
    page.reloadFromProfile();
    QList<dpiItemInfo> shown;
    // Reads back what each row holds.
    for (DDpiConfigListItem *row : page.rows())
        shown << row->getDpiItemInfo();
    QCOMPARE(levelsText(shown), rows);
    // The values put right are saved once; items left out stay in the file.
    QCOMPARE(levelsText(f.stored()), file);
}

void tst_MouseDpiPage::levelInUseNamesNoLevel()
{
    // Level 1 is unselected, so the first selected level is 2.
    QList<dpiItemInfo> levels = mouseFixture::defaultLevels();
    levels[0].selectStatus = 0;
    // The level in use is 0, which matches no level index.
    profileFile file(levels, 0);
    DmouseConfigView page;
    QSignalSpy changed(&page, &DmouseConfigView::sigDpiConfigChanged);
    page.setXmlInfo(file.path.constData(), &file.xml);
    // Loading replaces the 0 with level 2, writes it to the file, and sends it once.
    page.reloadFromProfile();
    // The first selected level is used and stored.
    QCOMPARE(page.usingIndex(), 2);
    QCOMPARE(file.xml.readDpiUsingIndex(file.path.constData(), "1"), 2);
    QCOMPARE(changed.count(), 1);
}

void tst_MouseDpiPage::noDpiElement()
{
    // No levels and no level in use written, leaving an empty dpi element.
    profileFile file({}, -1);
    // Removes the empty dpi element from the text. rewrite fails the test if that exact text is
    // missing, and it clears the xml cache so that the page reads the edited file.
    file.rewrite("<dpi />", "");
    DmouseConfigView page;
    QSignalSpy changed(&page, &DmouseConfigView::sigDpiConfigChanged);
    page.setXmlInfo(file.path.constData(), &file.xml);
    page.reloadFromProfile();
    // With no DPI element, the page makes no rows and sends nothing.
    QVERIFY(page.rows().isEmpty());
    QCOMPARE(changed.count(), 0);
    // The sliders and the wheel change nothing without a level.
    page.form()->horizontalSlider_X->setValue(30);
    page.onGetRGB(1, 2, 3);
    QCOMPARE(page.form()->lineEdit_B->text(), QStringLiteral("3"));
}

void tst_MouseDpiPage::retranslateAndThemeReload()
{
    // Six default levels with level 3 in use.
    profileFile file(mouseFixture::defaultLevels(), 3);
    DmouseConfigView page;
    page.setXmlInfo(file.path.constData(), &file.xml);
    page.reloadFromProfile();
    QSignalSpy changed(&page, &DmouseConfigView::sigDpiConfigChanged);
    // Kept so the check below can show that restyling keeps the same row objects.
    DDpiConfigListItem *old = page.rowOfLevel(3);
    QLabel *caption = old->findChild<QLabel *>(QStringLiteral("label_XandY"));
    QVERIFY(caption);
    // Switching the shared theme alone changes no widget until applyThemeStyle runs.
    DDataManager::getInstance()->setTheme(1);
    // A new theme restyles the rows where they are, in the new theme's text
    // colour; nothing goes to the mouse.
    page.applyThemeStyle();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(page.rowOfLevel(3), old);
    // Polishing applies the restyled look, so the palette read next shows the theme-1 text colour.
    caption->ensurePolished();
    QCOMPARE(caption->palette().color(QPalette::WindowText),
             mouseViewTheme::colour(DDataManager::getInstance()->getThemeColor().TextDefaultColor));
    // Retranslating resets texts but not the range; the top still reads 5000.
    page.retranslate();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(page.form()->label_XYmaxNUM->text(), QStringLiteral("5000"));
    // Puts back the baseline theme for the slots that follow.
    DDataManager::getInstance()->setTheme(0);
}

void tst_MouseDpiPage::rowBackground_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hovered");
    // Four cases per theme: plain, hovered, selected, and selected and hovered.
    for (int theme : {0, 1}) {
        QTest::newRow(qPrintable(QStringLiteral("theme %1, plain").arg(theme))) << theme << false << false;
        QTest::newRow(qPrintable(QStringLiteral("theme %1, hovered").arg(theme))) << theme << false << true;
        QTest::newRow(qPrintable(QStringLiteral("theme %1, selected").arg(theme))) << theme << true << false;
        QTest::newRow(qPrintable(QStringLiteral("theme %1, selected and hovered").arg(theme))) << theme << true << true;
    }
}

// A row shows the selected colour while it is the level being edited, the
// hover colour while the pointer is over it, and else lets its page show
// through, in the theme of the moment.
void tst_MouseDpiPage::rowBackground()
{
    QFETCH(int, theme);
    QFETCH(bool, selected);
    QFETCH(bool, hovered);
    // Starts in the other theme, so the row is built with colours that the switch below must
    // replace.
    DDataManager::getInstance()->setTheme(theme == 0 ? 1 : 0);
    QWidget host;
    // A plain white page behind the row, so the plain case can be measured through it.
    host.setAutoFillBackground(true);
    QPalette white = host.palette();
    white.setColor(QPalette::Window, Qt::white);
    host.setPalette(white);
    host.resize(400, 40);
    auto *row = new DDpiConfigListItem(2, &host);
    // The row sits inside the host at y 10 to 30.
    row->setGeometry(0, 10, 400, 20);
    // Level 3 is in use, so row 2 is not the level in use.
    row->setDpiItemInfo(level(2, 1500), 3);
    // Switched after the row was made: the row takes the new theme.
    DDataManager::getInstance()->setTheme(theme);
    // Without this call the row would keep the colours of the theme it was built in.
    row->applyTheme();
    row->setSelectedStyle(selected);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QWidget *frame = row->findChild<QWidget *>(QStringLiteral("frame_DpiMain"));
    if (hovered) {
        // Hover comes from the Enter event on frame_DpiMain, not from the pointer.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(frame, &enter);
    }
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    // Plain, the white page shows through black at alpha 1 of 255.
    const QColor through(254, 254, 254);
    // Selected wins over hovered. Hover only shows on a row that is not selected, and a plain row
    // shows the page.
    const QColor expected = selected  ? mouseViewTheme::colour(t.DeviceMouseDpiConfigItemSelectedColor)
                            : hovered ? mouseViewTheme::colour(t.DeviceMouseDpiConfigItemHoverColor)
                                      : through;
    // Inside the rounded corners, clear of the controls.
    const QImage shot = host.grab().toImage();
    // The sample point is 8 px in from the frame's right edge, at half its height, mapped into
    // host coordinates because the grab is of the host.
    QCOMPARE(shot.pixelColor(frame->mapTo(&host, QPoint(frame->width() - 8, frame->height() / 2))).rgb(), expected.rgb());
    // The numbers in the text colour, selected or not.
    QCOMPARE(row->findChild<QLabel *>(QStringLiteral("label_XandY"))->palette().color(QPalette::WindowText),
             mouseViewTheme::colour(t.TextDefaultColor));
    if (hovered) {
        // After Leave, a selected row keeps its selected colour and a hovered one goes back to
        // showing the page.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(frame, &leave);
        const QColor after = selected ? expected : through;
        QCOMPARE(host.grab().toImage().pixelColor(frame->mapTo(&host, QPoint(frame->width() - 8, frame->height() / 2))).rgb(),
                 after.rgb());
    }
    // Puts back the baseline theme for the slots that follow.
    DDataManager::getInstance()->setTheme(0);
}

void tst_MouseDpiPage::rowsMadeWhenShown_data()
{
    QTest::addColumn<int>("dpiPresses");
    QTest::addColumn<int>("inUseWhenShown");
    // Levels 1, 3 and 4 selected, 3 in use.
    QTest::newRow("as read") << 0 << 3;
    // One press goes from 3 to the next selected level, 4.
    QTest::newRow("after the DPI button") << 1 << 4;
    // Two presses: 3 to 4, then past the selected sniper level 6 and back around to 1.
    QTest::newRow("after the DPI button twice") << 2 << 1;
}

// A page that makes its rows when shown reads the levels, sends the one in
// use and answers the DPI button while hidden, without a row; shown, its
// rows are those of the file with the level in use edited.
void tst_MouseDpiPage::rowsMadeWhenShown()
{
    QFETCH(int, dpiPresses);
    QFETCH(int, inUseWhenShown);
    QList<dpiItemInfo> levels = mouseFixture::defaultLevels();
    // Levels 2 and 5 are unselected, leaving 1, 3, 4 and 6 selected.
    levels[1].selectStatus = 0;
    levels[4].selectStatus = 0;
    profileFile file(levels, 3);
    QWidget host;
    // The host owns the page. The page is shown only when the host is.
    auto *page = new DmouseConfigView(&host);
    // Must be set before the load below, so the load happens with the rows still unmade.
    page->setRowsWhenShown(true);
    page->setXmlInfo(file.path.constData(), &file.xml);
    QSignalSpy changed(page, &DmouseConfigView::sigDpiConfigChanged);
    page->reloadFromProfile();
    // The load sends the level in use once even though no row exists yet.
    QCOMPARE(changed.count(), 1);
    for (int i = 0; i < dpiPresses; ++i)
        page->switchToNextDpiLevel();
    // Each press moves the level, writes it, and sends it, all without rows.
    QCOMPARE(changed.count(), 1 + dpiPresses);
    QCOMPARE(page->usingIndex(), inUseWhenShown);
    QCOMPARE(file.xml.readDpiUsingIndex(file.path.constData(), "1"), inUseWhenShown);
    // The rows are still unmade while the page is hidden.
    QVERIFY(page->findChildren<DDpiConfigListItem *>().isEmpty());

    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QList<DDpiConfigListItem *> rows = page->findChildren<DDpiConfigListItem *>();
    QCOMPARE(rows.size(), 6);
    for (DDpiConfigListItem *row : rows) {
        QVERIFY(row->isVisible());
        // Looks levels up by position, which works because the default levels are stored in index
        // order 1 to 6.
        const dpiItemInfo stored = file.stored().at(row->getIndex() - 1);
        QCOMPARE(row->getDpiX(), stored.dpiX);
        QCOMPARE(row->findChild<QRadioButton *>(QStringLiteral("radioButton_hasSet"))->isChecked(),
                 row->getIndex() == inUseWhenShown);
    }
    // The row being edited is the level in use at the time of showing, so pressing while hidden is
    // not lost.
    QCOMPARE(page->currentItem()->getIndex(), inUseWhenShown);
    QVERIFY(page->currentItem()->isSelectedStyle());
    // The X slider shows that level's X in steps of 100.
    QCOMPARE(page->form()->horizontalSlider_X->value() * 100, file.stored().at(inUseWhenShown - 1).dpiX);
    // Making them sends nothing.
    QCOMPARE(changed.count(), 1 + dpiPresses);
}

void tst_MouseDpiPage::everyRowClearOfTheSliders_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("theme");
    // Every language is checked with both themes, 12 rows in all.
    for (const char *language : {"English", "German", "French", "Russian", "Polish", "Japanese"})
        for (int theme : {0, 1})
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(language)).arg(theme)))
                << QString::fromLatin1(language) << theme;
}

// At its fixed size the page shows every level row, the sniper row too,
// apart from the X/Y controls below them, and each row takes the click that
// lands on it; the X/Y label stays clear of the rows in every language.
void tst_MouseDpiPage::everyRowClearOfTheSliders()
{
    QFETCH(QString, language);
    QFETCH(int, theme);
    QtLinguist linguist;
    bool known = false;
    // Looks up the Language value by its enumerator name, so each name in the table must be an
    // exact key of QtLinguist::Language.
    const int index = QMetaEnum::fromType<QtLinguist::Language>().keyToValue(language.toLatin1().constData(), &known);
    QVERIFY(known);
    // On failure, the message names the translation file of that language.
    QVERIFY2(linguist.setLanguage(index), qPrintable(linguist.fileNameOf(index)));
    DDataManager::getInstance()->setTheme(theme);
    // The default profile: six levels, 3 in use.
    profileFile file;
    DmouseConfigView page;
    page.setXmlInfo(file.path.constData(), &file.xml);
    page.reloadFromProfile();
    page.retranslate();
    page.applyThemeStyle();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Lets the layout settle after showing, before any geometry is measured.
    QCoreApplication::processEvents();
    QCOMPARE(page.rows().size(), 6);
    // A widget's rectangle in page coordinates, so rows, sliders and labels can be compared
    // directly.
    auto rectIn = [&page](const QWidget *w) { return QRect(w->mapTo(&page, QPoint(0, 0)), w->size()); };
    const QRect sliders = rectIn(page.form()->frame_BottomXY);
    QScrollArea *area = page.form()->scrollArea_2;
    for (DDpiConfigListItem *row : page.rows()) {
        // Scrolls with zero margins, so a row counts as visible only if it fits the viewport
        // exactly.
        area->ensureWidgetVisible(row, 0, 0);
        QCoreApplication::processEvents();
        const QRect r = rectIn(row);
        QVERIFY2(rectIn(area->viewport()).contains(r), qPrintable(QStringLiteral("level %1").arg(row->getIndex())));
        QVERIFY2(!r.intersects(sliders), qPrintable(QStringLiteral("level %1").arg(row->getIndex())));
        // What is under the row's colour square is the row.
        QWidget *square = row->findChild<QWidget *>(QStringLiteral("frame_DpiColor"));
        // The centre of the colour square is the point clicked, taken in page coordinates so that
        // childAt finds the topmost widget there.
        const QPoint at = square->mapTo(&page, square->rect().center());
        QWidget *hit = page.childAt(at);
        // Fails if another widget, such as the slider frame, covers the row at that point.
        QVERIFY2(hit && (hit == row || row->isAncestorOf(hit)), qPrintable(QStringLiteral("level %1").arg(row->getIndex())));
        // Clicks whatever widget is under the point, so the row gets the click only if nothing
        // covers it.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&page, at));
        QCOMPARE(page.currentItem(), row);
    }
    // The sniper level is edited from its row: its resolution on the slider.
    QCOMPARE(page.form()->horizontalSlider_X->value(), 6);
    const QRect label = rectIn(page.form()->label);
    const QRect list = rectIn(page.form()->widget_4);
    QVERIFY2(!label.intersects(list), qPrintable(page.form()->label->text()));
    // The X/Y label sits inside the slider frame, and the check before it keeps the label off the
    // row list in every translation.
    QVERIFY(sliders.contains(label));
    // Puts back the baseline theme.
    DDataManager::getInstance()->setTheme(0);
}

// QTEST_MAIN makes the QApplication these widget tests need, and runs every slot in order.
QTEST_MAIN(tst_MouseDpiPage)
#include "tst_mouseDpiPage.moc"
