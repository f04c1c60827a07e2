// The device page without devices: its form (names, classes, stacks, start
// state), the button groups and their ids, the lists, a language change, the
// five themes, the toast point and margins, and the pure helpers (folder
// names, custom-light default files).

#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/CustomButton.h"
#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "model/profileDefaults.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "core/appPaths.h"
#include "core/deviceFolderName.h"
#include "ui_onboardArea.h"
#include "ui/mainwidget/devicePage/onboardArea.h"
#include "tests/common/devicePageAreas.h"
#include "tests/common/paintedUnderChildren.h"
#include "ui_deviceListArea.h"
#include "ui_lightArea.h"
#include "ui_keyFunctionArea.h"
#include "ui_profileArea.h"

#include <QButtonGroup>
#include <QRegularExpression>
#include <QtTest>

// Each case gets a fresh DDevicePage from init, sized 1200 by 790, which cleanup deletes, so no
// widget state carries over between cases. Theme changes go to the DDataManager singleton, and the
// cases that make them set theme 0 again.
class tst_DevicePageForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void objectsAndClasses_data();
    void objectsAndClasses();
    void stackOrder_data();
    void stackOrder();
    void groupIds_data();
    void groupIds();
    void startState();
    void subPagesInTheirHosts_data();
    void subPagesInTheirHosts();
    void listCaptionsAndPictures();
    void everyPictureOfTheFormExists();
    void languageChangeRestoresSelection();
    void themes_data();
    void themes();
    void noticePointAndMargins();
    void withoutDeviceNothingOpens();
    void formSlotsFindTheirSignals();
    void folderNames_data();
    void folderNames();
    void customLightDefaultFiles_data();
    void customLightDefaultFiles();

private:
    // Owned by the test: created in init, and deleted and set back to null in cleanup.
    DDevicePage *m_page = nullptr;
};

void tst_DevicePageForm::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
    // Theme 0 is the start theme that every case expects.
    DDataManager::getInstance()->setTheme(0);
}

void tst_DevicePageForm::init()
{
    m_page = new DDevicePage;
    // A fixed size gives the layouts definite widths for the geometry checks.
    m_page->resize(1200, 790);
}

void tst_DevicePageForm::cleanup()
{
    delete m_page;
    m_page = nullptr;
}

void tst_DevicePageForm::objectsAndClasses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    // Each pair holds an object name and the exact class name its meta-object must report, so a
    // widget that is promoted or swapped for another class fails its row.
    const QList<QPair<const char *, const char *>> rows = {
        {"frame_10", "QFrame"}, {"frame_ConfigSelect", "QFrame"}, {"label_currentProfileName", "QLabel"},
        {"pushButton_MoreOperate", "QPushButton"}, {"frame_DeviceList", "QWidget"}, {"scrollArea", "QScrollArea"},
        {"scrollAreaWidgetContents", "QWidget"}, {"frame_11", "QFrame"}, {"frame", "QFrame"},
        {"pushButton_Custom", "QPushButton"}, {"pushButton_Led", "QPushButton"},
        {"pushButton_PerformanceChang", "QPushButton"}, {"frame_Custom", "QFrame"},
        {"stackedWidget_CustomAll", "QStackedWidget"}, {"stackedWidget_KeyboardArea", "QStackedWidget"},
        {"toolButton_Default", "CustomButton"}, {"toolButton_OpenApp", "CustomButton"},
        {"toolButton_Fireworks", "CustomButton"}, {"toolButton_SideCollision", "CustomButton"},
        {"toolButton_MouseScrollAndLogoDPI", "CustomButton"}, {"pushButton_CloseKeyCustom", "QPushButton"},
        {"stackedWidget_Customize", "QStackedWidget"}, {"frame_CustomLight", "QFrame"}, {"widget_4", "QWidget"},
        {"scrollArea_3", "QScrollArea"}, {"scrollAreaWidgetContents_3", "QWidget"},
        {"stackedWidget_CustomizeLight", "QStackedWidget"}, {"page", "QWidget"}, {"label_MacroGroup", "QLabel"},
        {"pushButton_Import", "QPushButton"}, {"pushButton_Add", "QPushButton"}, {"widget_profile", "QWidget"},
        {"textEdit_profileName", "QTextEdit"}, {"textEdit_profileLinkProgram", "QTextEdit"},
        {"pushButton_OK", "QPushButton"}, {"pushButton_Cancel", "QPushButton"}, {"frame_9", "QFrame"},
        {"label_ProductName", "QLabel"}, {"label_DeviceName", "QLabel"}, {"frame_HidDeviceTypeChang", "QFrame"},
        {"stackedWidget_Onboard", "QStackedWidget"}, {"comboBox_OnboardProfile", "QComboBox"},
        {"lineEdit_OnboardModifyProfileName", "QLineEdit"}, {"toolButton_Explain", "QToolButton"},
        {"frame_OnboardProfile", "QFrame"}, {"pushButton_Fn1Key", "QPushButton"},
        {"checkBox_LightSynchronize", "QCheckBox"}, {"hidDeviceShowFrame", "QWidget"},
        {"mouseLightFrame", "QWidget"}, {"onboardFrame", "QFrame"}, {"label_LogMsg", "QLabel"},
        {"toolButton_RestoreFactorySettings", "QToolButton"}, {"toolButton_OnboardDownload", "QToolButton"},
        {"stackedWidget_Tool", "QStackedWidget"}, {"label_2", "QLabel"}, {"pushButton_LightOnOff", "QPushButton"},
        {"frame_30", "QFrame"}, {"label_Tip", "QLabel"}, {"pushButton_Test", "QPushButton"},
        {"pushButton_FN", "QPushButton"},
    };
    // The object name doubles as the row's name.
    for (const auto &r : rows)
        QTest::newRow(r.first) << QString::fromLatin1(r.first) << QString::fromLatin1(r.second);
}

void tst_DevicePageForm::objectsAndClasses()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    // findChild searches the page's whole object tree, so names nested deep inside the areas are
    // found as well.
    QObject *o = m_page->findChild<QObject *>(name);
    QVERIFY2(o, qPrintable(name));
    // className() reports the most derived class, so a subclass cannot pass for its base class.
    QCOMPARE(QString::fromLatin1(o->metaObject()->className()), className);
}

void tst_DevicePageForm::stackOrder_data()
{
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QStringList>("pages");
    // Pages are listed in index order. The row "effects" names its stack plainly "stackedWidget",
    // so that object name must stay unique on the page.
    QTest::newRow("side panel") << "stackedWidget_CustomAll"
                                << QStringList{"page_CustomKey", "page_CustomLed", "page_ProfileOperate"};
    QTest::newRow("key functions") << "stackedWidget_Customize"
                                   << QStringList{"page_Default", "page_Macro", "page_RemapKey", "page_Mouse",
                                                  "page_Text", "page_Disable", "page_Multimedia",
                                                  "page_CombinationKey", "page_Shortcuts", "page_SwitchProfile",
                                                  "page_OpenApp"};
    QTest::newRow("effects") << "stackedWidget"
                             << QStringList{"page_KeyboardLed", "page_SideLed", "page_MouseScrollAndLogo"};
    QTest::newRow("keyboard area") << "stackedWidget_KeyboardArea" << QStringList{"page_KeyboardShow", "page_TipShow"};
    QTest::newRow("device views") << "stackedWidget_DeviceChang"
                                  << QStringList{"page_deviceShow", "page_MouseLight", "page_Onboard"};
    QTest::newRow("tools") << "stackedWidget_Tool"
                           << QStringList{"page_Performance", "page_CustomList", "page_SoftKeyboard",
                                          "page_LightOffOrOpen", "page_MousePerformance", "page_MouseDpiConfig"};
}

void tst_DevicePageForm::stackOrder()
{
    QFETCH(QString, stack);
    QFETCH(QStringList, pages);
    auto *s = m_page->findChild<QStackedWidget *>(stack);
    QVERIFY(s);
    QStringList names;
    // Collecting names by index makes one comparison cover which pages are present, how many there
    // are and their order.
    for (int i = 0; i < s->count(); ++i)
        names << s->widget(i)->objectName();
    QCOMPARE(names, pages);
}

void tst_DevicePageForm::groupIds_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("screenOrder");
    QTest::addColumn<QList<int>>("ids");
    // The ids list gives each button's id in screen order, so toolButton_Shortcuts carries id 9
    // and toolButton_OpenApp carries id 8.
    QTest::newRow("key functions: the last three on screen are 9, 10, 8")
        << "keyFunction"
        << QStringList{"toolButton_Default", "toolButton_Macro", "toolButton_RemapKey", "toolButton_Mouse",
                       "toolButton_Text", "toolButton_Disable", "toolButton_Multimedia", "toolButton_CombinationKey",
                       "toolButton_Shortcuts", "toolButton_SwitchProfile", "toolButton_OpenApp"}
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 8};
    // Here pushButton_SoftKeyboard, last on screen, has id 2, while pushButton_MousePerformance
    // and pushButton_MouseDpiConfig have 3 and 4.
    QTest::newRow("operate: the last three on screen are 3, 4, 2")
        << "operate"
        << QStringList{"pushButton_Performance", "pushButton_CustomList", "pushButton_MousePerformance",
                       "pushButton_MouseDpiConfig", "pushButton_SoftKeyboard"}
        << QList<int>{0, 1, 3, 4, 2};
    // Ids and screen positions part from the eighth button on. For example, toolButton_AutoRipple,
    // eighth on screen, has id 15, and toolButton_CustomLed, last, has 11.
    QTest::newRow("effects")
        << "keyboardLed"
        << QStringList{"toolButton_Static", "toolButton_Neon", "toolButton_Breath", "toolButton_Wave",
                       "toolButton_Twinkle", "toolButton_Snack", "toolButton_Radar", "toolButton_AutoRipple",
                       "toolButton_Striation", "toolButton_Aurora", "toolButton_Ripple", "toolButton_Reactive",
                       "toolButton_Cross", "toolButton_MouseDPI", "toolButton_Fireworks", "toolButton_SpeedRespond",
                       "toolButton_MusicalRhythm", "toolButton_CustomLed"}
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 15, 16, 7, 8, 10, 12, 13, 17, 9, 14, 11};
    QTest::newRow("side") << "sideLed"
                          << QStringList{"toolButton_SideStatic", "toolButton_SideNeon", "toolButton_SideBreath",
                                         "toolButton_SideWave", "toolButton_SideCollision"}
                          << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("scroll and logo") << "scrollAndLogoLed"
                                     << QStringList{"toolButton_MouseScrollAndLogoStatic",
                                                    "toolButton_MouseScrollAndLogoNeon",
                                                    "toolButton_MouseScrollAndLogoBreath",
                                                    "toolButton_MouseScrollAndLogoDPI"}
                                     << QList<int>{0, 1, 2, 3};
    QTest::newRow("tabs") << "mainPage"
                          << QStringList{"pushButton_Custom", "pushButton_Led", "pushButton_PerformanceChang"}
                          << QList<int>{0, 1, 2};
    QTest::newRow("light area") << "ledSelect" << QStringList{"pushButton_KeyboardLed", "pushButton_SideLed"}
                                << QList<int>{0, 1};
    QTest::newRow("mode") << "workMode" << QStringList{"pushButton_AppMode", "pushButton_OnboardMode"}
                          << QList<int>{0, 1};
    QTest::newRow("layer") << "onboardLayer" << QStringList{"pushButton_Default", "pushButton_FN1"}
                           << QList<int>{0, 1};
}

void tst_DevicePageForm::groupIds()
{
    QFETCH(QString, group);
    QFETCH(QStringList, screenOrder);
    QFETCH(QList<int>, ids);
    // A group is not a widget, so it is found by name through pagePart rather than through any
    // layout.
    QButtonGroup *g = pagePart<QButtonGroup>(m_page, group);
    QVERIFY(g);
    // Matching sizes ensures that no extra button is hidden in the group beyond the listed ones.
    QCOMPARE(g->buttons().size(), screenOrder.size());
    for (int i = 0; i < screenOrder.size(); ++i) {
        auto *b = m_page->findChild<QAbstractButton *>(screenOrder.at(i));
        QVERIFY2(b, qPrintable(screenOrder.at(i)));
        // QButtonGroup::id returns -1 for a button outside the group, which fails against every
        // listed id.
        QCOMPARE(g->id(b), ids.at(i));
    }
    // Screen order is the layout order.
    QWidget *first = m_page->findChild<QWidget *>(screenOrder.first());
    // Only the first button's parent layout is consulted, so every button of a group must sit in
    // that one layout. indexOf gives -1 for any button outside it, and the ascending check below
    // then fails.
    QLayout *layout = first->parentWidget()->layout();
    int last = -1;
    for (const QString &name : screenOrder) {
        const int at = layout->indexOf(m_page->findChild<QWidget *>(name));
        // Strictly rising indices mean the screen order listed above is the layout's order.
        QVERIFY2(at > last, qPrintable(name));
        last = at;
    }
}

void tst_DevicePageForm::startState()
{
    // With no device connected, the page starts with its panels hidden, the first choice of each
    // group checked and the default pages current.
    QVERIFY(pagePart<QFrame>(m_page, "frame_Custom")->isHidden());
    QVERIFY(areaForm<deviceListArea>(m_page)->pushButton_MoreOperate->isHidden());
    QVERIFY(pagePart<QPushButton>(m_page, "pushButton_PerformanceChang")->isHidden());
    QVERIFY(areaForm<profileArea>(m_page)->frame_24->isHidden());
    QVERIFY(areaForm<onboardArea>(m_page)->stackedWidget_Onboard->isHidden());
    QVERIFY(areaForm<onboardArea>(m_page)->frame_OnboardProfile->isHidden());
    QVERIFY(areaForm<onboardArea>(m_page)->frame_OnboardDownload->isHidden());
    QVERIFY(areaForm<onboardArea>(m_page)->pushButton_FN->isHidden());
    QVERIFY(areaForm<deviceListArea>(m_page)->pushButton_Test->isHidden());
    QVERIFY(areaForm<onboardArea>(m_page)->frame_HidDeviceTypeChang->isHidden());   // no working switch yet
    QVERIFY(!pagePart<QCheckBox>(m_page, "checkBox_LightSynchronize")->isChecked());
    QVERIFY(pagePart<QPushButton>(m_page, "pushButton_Custom")->isChecked());
    QVERIFY(areaForm<lightArea>(m_page)->pushButton_KeyboardLed->isChecked());
    QVERIFY(areaForm<onboardArea>(m_page)->pushButton_AppMode->isChecked());
    QVERIFY(areaForm<onboardArea>(m_page)->pushButton_Default->isChecked());
    QVERIFY(pagePart<QPushButton>(m_page, "pushButton_Performance")->isChecked());
    // The key-function stack starts at page_Default and the keyboard area at page_TipShow, not at
    // the keyboard view.
    QCOMPARE(areaForm<keyFunctionArea>(m_page)->stackedWidget_Customize->currentWidget(), areaForm<keyFunctionArea>(m_page)->page_Default);
    QCOMPARE(pagePart<QStackedWidget>(m_page, "stackedWidget_KeyboardArea")->currentWidget(), pagePart<QWidget>(m_page, "page_TipShow"));
    QCOMPARE(pagePart<QStackedWidget>(m_page, "stackedWidget_Tool")->currentWidget(), pagePart<QWidget>(m_page, "page_Performance"));
    QCOMPARE(pagePart<QLabel>(m_page, "label_Tip")->text(), QStringLiteral("Device not connected"));
    QCOMPARE(areaForm<deviceListArea>(m_page)->label_currentProfileName->text(), QStringLiteral("Profile 1"));
    // No CustomButton starts marked as selected.
    for (CustomButton *b : m_page->findChildren<CustomButton *>())
        QVERIFY2(!b->isSelected(), qPrintable(b->objectName()));
    QCOMPARE(areaForm<profileArea>(m_page)->pushButton_Import->toolTip(), QStringLiteral("Import"));
    QCOMPARE(areaForm<profileArea>(m_page)->pushButton_Add->toolTip(), QStringLiteral("Add"));
    // These size limits are fixed values and do not depend on the 1200 by 790 size set in init.
    QCOMPARE(pagePart<QFrame>(m_page, "frame_10")->maximumHeight(), 35);
    QCOMPARE(pagePart<QFrame>(m_page, "frame")->maximumWidth(), 45);
    QCOMPARE(pagePart<QFrame>(m_page, "frame_30")->size(), QSize(160, 160));
    // A tab of -1 means no tab has been opened yet, and the device list holds no entries.
    QCOMPARE(m_page->currentTab(), -1);
    QCOMPARE(m_page->devices()->getHidStructInfoList().size(), 0);
}

void tst_DevicePageForm::subPagesInTheirHosts_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("className");
    const QList<QPair<const char *, const char *>> rows = {
        {"page_Default", "DResetDefaultPage"}, {"page_Macro", "DMacroCmdPage"}, {"page_RemapKey", "DChangeKeyPage"},
        {"page_Mouse", "DMouseKeyPage"}, {"page_Text", "DKeyWithTextPage"}, {"page_Disable", "DKeyDisablePage"},
        {"page_Multimedia", "DMultimediaPage"}, {"page_CombinationKey", "DKeyCombinationPage"},
        {"page_Shortcuts", "DHotKeyPage"}, {"page_SwitchProfile", "DChangProfilePage"},
        {"page_OpenApp", "DKeyWithAppPage"}, {"page_Performance", "DPerformancePage"},
        {"page_CustomList", "DCustomEventListPage"}, {"page_SoftKeyboard", "DSoftKeyboardPage"},
        {"page_MousePerformance", "DMousePerformanceView"}, {"page_MouseDpiConfig", "DmouseConfigView"},
        {"page", "ColorWheelTool"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.first) << QString::fromLatin1(r.first) << QString::fromLatin1(r.second);
}

void tst_DevicePageForm::subPagesInTheirHosts()
{
    QFETCH(QString, host);
    QFETCH(QString, className);
    // The host is looked up by object name and the sub page by class name. The sub page must be
    // both a child of the host and an item of the host's layout, not merely parented there.
    QWidget *h = m_page->findChild<QWidget *>(host);
    QWidget *sub = m_page->subPage(className);
    QVERIFY2(sub, qPrintable(className));
    QCOMPARE(sub->parentWidget(), h);
    // indexOf returns -1 when the widget is not an item of the layout.
    QVERIFY(h->layout()->indexOf(sub) >= 0);
}

void tst_DevicePageForm::listCaptionsAndPictures()
{
    QCOMPARE(areaForm<keyFunctionArea>(m_page)->toolButton_CombinationKey->caption(), QStringLiteral("Key combination"));
    QCOMPARE(areaForm<keyFunctionArea>(m_page)->toolButton_OpenApp->caption(), QStringLiteral("Launch application"));
    // Icon paths name the unselected pictures; everyPictureOfTheFormExists derives the selected
    // ones from them.
    QCOMPARE(areaForm<keyFunctionArea>(m_page)->toolButton_OpenApp->iconPath(), QStringLiteral(":/images/device/openAppDef.png"));
    QCOMPARE(areaForm<lightArea>(m_page)->toolButton_MouseDPI->caption(), QStringLiteral("DPI"));
    QCOMPARE(areaForm<lightArea>(m_page)->toolButton_MouseDPI->iconPath(), QStringLiteral(":/images/deviceLed/DpiDef.png"));
    QCOMPARE(areaForm<lightArea>(m_page)->toolButton_SideCollision->iconPath(), QStringLiteral(":/images/deviceLed/CollisionDef.png"));
    QCOMPARE(areaForm<lightArea>(m_page)->toolButton_MouseScrollAndLogoDPI->caption(), QStringLiteral("DPI"));
    // The form's own button texts are never what the buttons show.
    QCOMPARE(areaForm<keyFunctionArea>(m_page)->toolButton_Default->text(), QStringLiteral("1"));
    QCOMPARE(areaForm<keyFunctionArea>(m_page)->toolButton_Default->caption(), QStringLiteral("Default"));
    // Only three effect buttons are not checkable.
    QVERIFY(!areaForm<lightArea>(m_page)->toolButton_AutoRipple->isCheckable());
    QVERIFY(!areaForm<lightArea>(m_page)->toolButton_Fireworks->isCheckable());
    // Static is an example of a checkable effect button, set against the two that are not.
    QVERIFY(areaForm<lightArea>(m_page)->toolButton_Static->isCheckable());
}

void tst_DevicePageForm::everyPictureOfTheFormExists()
{
    // Captures the resource path inside each url(...) of a style sheet; for example,
    // url(:/images/a.png) yields :/images/a.png. Paths outside :/images are not collected.
    static const QRegularExpression url(QStringLiteral("url\\((:/images/[^)]+)\\)"));
    QStringList pictures;
    for (QWidget *w : m_page->findChildren<QWidget *>()) {
        auto it = url.globalMatch(w->styleSheet());
        // globalMatch finds every url in a sheet, not only the first.
        while (it.hasNext())
            pictures << it.next().captured(1);
    }
    // Each CustomButton adds its icon and also the selected variant that selectedIconPath derives
    // from it.
    for (CustomButton *b : m_page->findChildren<CustomButton *>())
        pictures << b->iconPath() << CustomButton::selectedIconPath(b->iconPath());
    // Two more pictures are named directly; removeDuplicates drops them again if the sheets
    // already contained them.
    pictures << QStringLiteral(":/images/deviceLed/ledOff.png") << QStringLiteral(":/images/publicIco/comboxSel.png");
    pictures.removeDuplicates();
    // More than 40 distinct paths guards against the search quietly finding almost nothing, for
    // example if the regular expression stopped matching.
    QVERIFY(pictures.size() > 40);
    // A QImage loaded from a resource path is null when the file is missing or cannot be read as
    // an image.
    for (const QString &p : qAsConst(pictures))
        QVERIFY2(!QImage(p).isNull(), qPrintable(p));
}

void tst_DevicePageForm::languageChangeRestoresSelection()
{
    // Selects effect 3, side effect 2 and scroll-and-logo effect 1 through the light tab's slots.
    // By the group ids above these are toolButton_Wave, toolButton_SideBreath and
    // toolButton_MouseScrollAndLogoNeon; updateAllUI then redraws the whole page.
    m_page->lightTab()->onCurIndexChanged_Led(3);
    m_page->lightTab()->onCurIndexChanged_SideLed(2);
    m_page->lightTab()->onCurIndexChanged_ScrollAndLogoLed(1);
    // The label is overwritten first, so the check below shows that updateAllUI resets it.
    pagePart<QLabel>(m_page, "label_ProductName")->setText(QStringLiteral("changed"));
    m_page->updateAllUI();
    QVERIFY(areaForm<lightArea>(m_page)->toolButton_Wave->isSelected());
    QVERIFY(areaForm<lightArea>(m_page)->toolButton_SideBreath->isSelected());
    // The scroll-and-logo choice is not marked, so exactly two buttons end up selected.
    QVERIFY(!areaForm<lightArea>(m_page)->toolButton_MouseScrollAndLogoNeon->isSelected());
    QCOMPARE(pagePart<QLabel>(m_page, "label_ProductName")->text(), QStringLiteral("Product"));   // no device: the form's text
    QCOMPARE(pagePart<QLabel>(m_page, "label_DeviceName")->text(), QStringLiteral("Keyboard Name"));
    int selected = 0;
    for (CustomButton *b : m_page->findChildren<CustomButton *>())
        selected += b->isSelected() ? 1 : 0;
    QCOMPARE(selected, 2);
    // The DPI button is never marked.
    m_page->lightTab()->onCurIndexChanged_Led(13);
    m_page->updateAllUI();
    QVERIFY(!areaForm<lightArea>(m_page)->toolButton_MouseDPI->isSelected());
    QVERIFY(!areaForm<lightArea>(m_page)->toolButton_Wave->isSelected());
}

void tst_DevicePageForm::themes_data()
{
    QTest::addColumn<int>("theme");
    // There are five themes, numbered 0 to 4, and each becomes one row.
    for (int i = 0; i < 5; ++i)
        QTest::newRow(qPrintable(QString::number(i))) << i;
}

void tst_DevicePageForm::themes()
{
    QFETCH(int, theme);
    DDataManager *data = DDataManager::getInstance();
    data->setTheme(theme);
    const themeColorData t = data->getThemeColor();
    // changeAppTheme rereads the manager's current theme and restyles the page from it.
    m_page->changeAppTheme();
    // The list and panel frames are drawn in their theme colour.
    auto colourOf = [](const QString &rgb) {
        // Turns a theme string such as "35,35,35" into a QColor; any missing part becomes 0.
        const QStringList parts = rgb.split(QLatin1Char(','));
        return QColor(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt());
    };
    const QList<QPair<QWidget *, QString>> fills = {
        {areaForm<keyFunctionArea>(m_page)->frame_2, t.DeviceCenterBgColor}, {areaForm<profileArea>(m_page)->frame_13, t.DeviceRightBgColor}, {areaForm<keyFunctionArea>(m_page)->frame_3, t.DeviceRightBgColor}};
    // grab() renders each widget on its own, and pixel (2, 2) is taken as a sample of its fill.
    for (const auto &f : fills)
        QCOMPARE(f.first->grab().toImage().pixelColor(2, 2), colourOf(f.second));
    // The left column and the device's title are painted with their lines:
    // the fill inside, the line along the one edge.
    const QImage left = paintedUnderChildren(pagePart<QFrame>(m_page, "frame"));
    // On the left column the line covers the last two pixel columns: x = width-2 and width-1 show
    // the border colour, while width-3 is back to the fill.
    QCOMPARE(left.pixelColor(2, left.height() / 2), colourOf(t.DeviceLeftBgColor));
    for (int x : {left.width() - 2, left.width() - 1})
        QCOMPARE(left.pixelColor(x, left.height() / 2), colourOf(t.DeviceBorderColor));
    QCOMPARE(left.pixelColor(left.width() - 3, left.height() / 2), colourOf(t.DeviceLeftBgColor));
    // On the title the line runs along the bottom edge. The rows at height-3 and height-1 are
    // border and height-4 is fill; row 1 near the top is fill too. Row height-2 is not checked.
    const QImage title = paintedUnderChildren(pagePart<QFrame>(m_page, "frame_9"));
    QCOMPARE(title.pixelColor(title.width() / 2, 1), colourOf(t.MainWidgetBgColor));
    for (int y : {title.height() - 3, title.height() - 1})
        QCOMPARE(title.pixelColor(title.width() / 2, y), colourOf(t.DeviceBorderColor));
    QCOMPARE(title.pixelColor(title.width() / 2, title.height() - 4), colourOf(t.MainWidgetBgColor));
    const QList<QPair<QWidget *, QString>> sheets = {
        // "0,0,0,1": an alpha of 1 in 255, written as a fraction (rgb() with
        // four numbers would be no colour, and rgba() with 1 opaque).
        {areaForm<deviceListArea>(m_page)->scrollArea, QStringLiteral("QScrollArea#scrollArea{background-color: rgba(0, 0, 0, 0.004);}")},
        {areaForm<deviceListArea>(m_page)->scrollAreaWidgetContents,
         QStringLiteral("QWidget#scrollAreaWidgetContents{background-color: rgb(%1);}").arg(t.DeviceListAreaDefaultBgColor)},
        {pagePart<QLabel>(m_page, "label_Tip"), QStringLiteral("QLabel#label_Tip { color:rgb(%1); }").arg(t.TextCheckedColor)},
    };
    // These sheets must match exactly, not merely contain the text.
    for (const auto &s : sheets)
        QCOMPARE(s.first->styleSheet(), s.second);
    const QList<QPair<QWidget *, QString>> contains = {
        {pagePart<QLabel>(m_page, "label_ProductName"), QStringLiteral("QLabel#label_ProductName{ color: rgb(%1); }").arg(t.TextCheckedColor)},
        {areaForm<lightArea>(m_page)->frame_19, QStringLiteral("background-color: rgba(%1, 130);").arg(t.DeviceControlHoverColor)},
        {pagePart<QFrame>(m_page, "frame_7"), QStringLiteral("font: bold 12pt \"%1\";").arg(t.TextFont)},
        {areaForm<onboardArea>(m_page)->comboBox_OnboardProfile, QStringLiteral(":/images/publicIco/comboxSel.png")},
        {areaForm<onboardArea>(m_page)->toolButton_OnboardDownload, QStringLiteral("QToolButton{border-radius: 6px;")},
        {areaForm<onboardArea>(m_page)->pushButton_Fn1Key, QStringLiteral("QPushButton{border-radius: 6px;")},
        {areaForm<profileArea>(m_page)->frame_26, QStringLiteral("border-radius:8px;")},
        {pagePart<QFrame>(m_page, "lightOperateFrame"), QStringLiteral("color: rgb(%1);").arg(t.TextCheckedColor)},
        {areaForm<onboardArea>(m_page)->lineEdit_OnboardModifyProfileName, QStringLiteral("background-color: rgb(%1);").arg(t.MacroLeftBgColor)},
    };
    // Only a fragment of each sheet is required, and the object name identifies which widget
    // failed.
    for (const auto &c : contains)
        QVERIFY2(c.first->styleSheet().contains(c.second), qPrintable(c.first->objectName()));
    // Sheets that stay from the form.
    QVERIFY(pagePart<QPushButton>(m_page, "pushButton_Custom")->styleSheet().contains(QStringLiteral(":/images/customMadeSel.png")));
    QVERIFY(pagePart<QFrame>(m_page, "frame_30")->styleSheet().contains(QStringLiteral(":/images/NoConnect.png")));
    // The tip label's font stays at 22 points under every theme.
    QCOMPARE(pagePart<QLabel>(m_page, "label_Tip")->font().pointSize(), 22);
    // Theme 0 is restored for later cases because the manager is shared.
    data->setTheme(0);
}

void tst_DevicePageForm::noticePointAndMargins()
{
    // The page must be exposed so that its layouts have given the frames real widths.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    QPoint p = m_page->getNoticePoint();
    QCOMPARE(p.y(), 125);
    // The notice point sits 125 pixels down, at the page's centre shifted right by half the left
    // frame's width. A 1200-wide page with a 45-wide frame would give 599 + 22 = 621.
    QCOMPARE(p.x(), m_page->rect().center().x() + pagePart<QFrame>(m_page, "frame")->width() / 2);
    // Showing the custom panel moves the point further right by half the panel's width.
    pagePart<QFrame>(m_page, "frame_Custom")->show();
    QCoreApplication::processEvents();
    p = m_page->noticePoint();
    QCOMPARE(p.x(), m_page->rect().center().x() + pagePart<QFrame>(m_page, "frame")->width() / 2 + pagePart<QFrame>(m_page, "frame_Custom")->width() / 2);

    // The two rows follow the keyboard area's width; below 760 pixels the
    // left margin is negative, which the layout reads as its style default.
    m_page->resize(1600, 790);
    QCoreApplication::processEvents();
    // The left margin is half the keyboard area's width minus 380; for example, an 800-wide area
    // gives 20.
    int left = pagePart<QStackedWidget>(m_page, "stackedWidget_KeyboardArea")->width() / 2 - 380;
    QVERIFY(left > 0);
    // The right margins stay fixed at 9 and 36 at any width.
    QCOMPARE(areaForm<onboardArea>(m_page)->horizontalLayout_32->contentsMargins(), QMargins(left, 0, 9, 0));
    QCOMPARE(areaForm<onboardArea>(m_page)->horizontalLayout_35->contentsMargins(), QMargins(left, 0, 36, 0));
    m_page->resize(900, 790);
    QCoreApplication::processEvents();
    QVERIFY(pagePart<QStackedWidget>(m_page, "stackedWidget_KeyboardArea")->width() < 760);
    // At this width the computed margin would be negative, so the check only requires it to differ
    // from the wide value and does not test the style default itself.
    QVERIFY(areaForm<onboardArea>(m_page)->horizontalLayout_32->contentsMargins().left() != left);
    QCOMPARE(areaForm<onboardArea>(m_page)->horizontalLayout_35->contentsMargins().right(), 36);
}

void tst_DevicePageForm::withoutDeviceNothingOpens()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    QWidget *label = areaForm<deviceListArea>(m_page)->label_currentProfileName;
    const QWidget *before = pagePart<QStackedWidget>(m_page, "stackedWidget_CustomAll")->currentWidget();

    // A right press on the profile name gives no notice. A left press asks for a device and leaves
    // the side panel where it was.
    QTest::mousePress(label, Qt::RightButton);
    QVERIFY(m_page->lastNoticeText().isEmpty());
    QTest::mousePress(label, Qt::LeftButton);
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Please open hid first!"));
    QCOMPARE(pagePart<QStackedWidget>(m_page, "stackedWidget_CustomAll")->currentWidget(), before);
    QCOMPARE(m_page->currentTab(), -1);

    // Tabs and key functions answer the same and change nothing.
    areaForm<keyFunctionArea>(m_page)->toolButton_RemapKey->click();
    // lastSelectPage stays at -1, meaning no key-function page was recorded.
    QCOMPARE(shownPageState(m_page).lastSelectPage, -1);
    pagePart<QPushButton>(m_page, "pushButton_Led")->click();
    // The Led tab does not reveal the custom frame either.
    QVERIFY(pagePart<QFrame>(m_page, "frame_Custom")->isHidden());

    // The three relay signals reach the page; unknown paths change nothing.
    emit m_page->sigHomePageDeviceItemClicked(QStringLiteral("/dev/hidraw99"));
    // No item matches the path, so none becomes current and the keyboard area keeps its tip page.
    QVERIFY(m_page->currentDeviceItem() == nullptr);
    QCOMPARE(pagePart<QStackedWidget>(m_page, "stackedWidget_KeyboardArea")->currentWidget(), pagePart<QWidget>(m_page, "page_TipShow"));

    // The help pop-up is made once and reused.
    QEvent enter(QEvent::Enter);
    // Because sendEvent is synchronous, the pop-up is already shown once the enter event returns.
    QCoreApplication::sendEvent(areaForm<onboardArea>(m_page)->toolButton_Explain, &enter);
    QWidget *popup = m_page->onboardExplainPopup();
    QVERIFY(popup && popup->isVisible());
    // As wide as always, as tall as the help's texts need, the help inside
    // its margins.
    QWidget *help = popup->findChild<QWidget *>(QStringLiteral("onboardExplainDia"));
    // The help is found inside the pop-up by its object name.
    QVERIFY(help);
    QCOMPARE(popup->width(), 460);
    QVERIFY(popup->height() >= 510);
    // The pop-up is the help plus 30 pixels of width and 40 of height, so a 460-wide pop-up holds
    // a 430-wide help.
    QCOMPARE(popup->size(), help->size() + QSize(30, 40));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(areaForm<onboardArea>(m_page)->toolButton_Explain, &leave);
    QVERIFY(!popup->isVisible());
    QCoreApplication::sendEvent(areaForm<onboardArea>(m_page)->toolButton_Explain, &enter);
    QCOMPARE(m_page->onboardExplainPopup(), popup);
    // The final leave hides the pop-up again before cleanup deletes the page.
    QCoreApplication::sendEvent(areaForm<onboardArea>(m_page)->toolButton_Explain, &leave);
}

namespace {
// Holds the collected warnings; it is filled only while the handler below is installed.
QStringList g_slotWarnings;
void collectSlotWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // Keeps only warnings that mention connectSlotsByName, which QMetaObject::connectSlotsByName
    // emits when an on_<object>_<signal> slot finds no matching signal.
    if (type == QtWarningMsg && text.contains(QLatin1String("connectSlotsByName")))
        g_slotWarnings.append(text);
}
} // namespace

void tst_DevicePageForm::formSlotsFindTheirSignals()
{
    // Every on_<object>_<signal> slot the form connects by name has its
    // signal; the slots the page's parts own are connected by those parts.
    g_slotWarnings.clear();
    // The handler is installed only around building the page, and the previous handler is put back
    // straight away, so other output is unaffected.
    const QtMessageHandler previous = qInstallMessageHandler(collectSlotWarnings);
    auto *page = new DDevicePage;
    qInstallMessageHandler(previous);
    // The page itself is not examined; only the warnings gathered while it was built matter.
    delete page;
    QVERIFY2(g_slotWarnings.isEmpty(), qPrintable(g_slotWarnings.join(QLatin1Char('\n'))));
}

void tst_DevicePageForm::folderNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folder");
    QTest::newRow("model") << "KBD61" << "KBD61";
    QTest::newRow("serial") << "A1B2C3D4E5F60718293A4B5C6D7E8F90" << "A1B2C3D4E5F60718293A4B5C6D7E8F90";
    // Spaces and inner dots pass through unchanged. A name made only of dots, or one containing a
    // separator or a control character, gives an empty string.
    QTest::newRow("spaces and dots inside") << "KBD 61.v2" << "KBD 61.v2";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("dot") << "." << "";
    QTest::newRow("dot dot") << ".." << "";
    QTest::newRow("slash") << "../../etc" << "";
    QTest::newRow("backslash") << "a\\b" << "";
    QTest::newRow("newline") << "ab\ncd" << "";
    // The length 5 keeps the embedded NUL inside the string, which a plain C-string conversion
    // would cut off.
    QTest::newRow("nul") << QString::fromLatin1("ab\0cd", 5) << "";
    QTest::newRow("delete") << QString::fromLatin1("ab\x7f") << "";
    QTest::newRow("escape") << QString::fromLatin1("\x1b[2J") << "";
}

void tst_DevicePageForm::folderNames()
{
    QFETCH(QString, text);
    QFETCH(QString, folder);
    QCOMPARE(deviceFolderName(text), folder);
}

void tst_DevicePageForm::customLightDefaultFiles_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<QString>("file");
    // Key counts that have their own file map to it; 104 and 0 both get the file without a suffix.
    QTest::newRow("84") << 84 << ":/images/configDir/customLightDefaultConfig_84.xml";
    QTest::newRow("98") << 98 << ":/images/configDir/customLightDefaultConfig_98.xml";
    QTest::newRow("68") << 68 << ":/images/configDir/customLightDefaultConfig_68.xml";
    QTest::newRow("61") << 61 << ":/images/configDir/customLightDefaultConfig_61.xml";
    QTest::newRow("34") << 34 << ":/images/configDir/customLightDefaultConfig_34.xml";
    QTest::newRow("104") << 104 << ":/images/configDir/customLightDefaultConfig.xml";
    QTest::newRow("none") << 0 << ":/images/configDir/customLightDefaultConfig.xml";
}

void tst_DevicePageForm::customLightDefaultFiles()
{
    QFETCH(int, keyCount);
    QFETCH(QString, file);
    QCOMPARE(profileDefaults::customLightDefaultFile(keyCount), file);
    // The returned path must also exist as a resource.
    QVERIFY(QFile::exists(file));
}

QTEST_MAIN(tst_DevicePageForm)
#include "tst_devicePageForm.moc"
