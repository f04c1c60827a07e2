// The mouse's button page (captions of each kind of function, their
// elision, the leader lines and the selection), its lighting zone page (the
// LED dots, zones and links) and its polling-rate page, against the MSE01
// description and a profile file.

#include "core/DDataManager.h"
#include "core/appPaths.h"
#include "tests/ui/mouse/mouseProfileFixture.h"
#include "ui/mainwidget/devicePage/keyboardView/mouseLightButtonCustom.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/mouseViewTheme.h"
#include "ui_DMouseLightPage.h"
#include "ui_DMousePerformanceView.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <signal.h>

// Exercises the mouse device's three views against the MSE01 description: the button page's
// captions, their elision, leader lines and selection; the lighting page's LED dots, zone buttons
// and link buttons; and the performance view's rate slider and desktop-settings button. The
// metatype declaration lets keyFunctionInfo be a QTest data column. initTestCase builds a shared
// profile file with a second profile, plus a macro file in the user folder, and the caption tests
// read these through setXmlInterface and setProfilePath. cleanupTestCase removes both. The
// light-link tests each build their own profile file, and the theme test sets the shared theme
// back to 0 when it ends.
Q_DECLARE_METATYPE(keyFunctionInfo)

namespace {

// Builds a binding with key code "32", which the caption tests expect on caption button 1, and
// repeat count "1", plus the given operate type, value and mode. qstrncpy writes at most the field
// size and always ends with a NUL, so a value longer than its field is cut rather than
// overflowing.
keyFunctionInfo binding(const char *operateType, const QByteArray &value, const char *mode = "1")
{
    keyFunctionInfo b;
    qstrncpy(b.keyCode, "32", sizeof b.keyCode);
    qstrncpy(b.operateType, operateType, sizeof b.operateType);
    qstrncpy(b.Value, value.constData(), sizeof b.Value);
    qstrncpy(b.mode, mode, sizeof b.mode);
    qstrncpy(b.repeatNum, "1", sizeof b.repeatNum);
    return b;
}

// The caption as the button shows it, its lines joined again; each line
// within the button's width.
QString shownWhole(const QPushButton *button)
{
    const QFontMetrics metrics(button->font());
    const QString shown = button->text();
    // A line wider than the button returns a message in place of the caption. The QCOMPARE against
    // the expected caption then fails and shows the offending line.
    for (const QString &line : shown.split(QLatin1Char('\n')))
        if (metrics.horizontalAdvance(line) > button->width())
            return QStringLiteral("wider than its button: ") + line;
    // A break replaces a blank, or follows a "name:" lead.
    QString whole = shown;
    // The ":\n" step must run first. Otherwise the general newline-to-space step would turn
    // "M:\nPlay multiple times" into "M: Play multiple times", which no longer matches "M:Play
    // multiple times".
    whole.replace(QStringLiteral(":\n"), QStringLiteral(":")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return whole;
}

// Names handed to the page by setKeyNameMap. The combination rows expect 4 as "A" and 41 as "Esc",
// and the remap row expects 200, which is absent here, to show as "Unknow".
QMap<int, QString> keyNames()
{
    return {{4, QStringLiteral("A")}, {5, QStringLiteral("B")}, {41, QStringLiteral("Esc")}};
}

} // namespace

// QTest runs each private slot as a test in declaration order, and a slot ending in _data supplies
// the rows for the slot of the same name.
class tst_MouseViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // button page
    void unloadedPagePaintsNothing();
    void captionsPlacedByTheDescription();
    void captions_data();
    void captions();
    void longCaptionIsElided();
    void storeLessCaptionsAreEmpty();
    void textsAndDefaults();
    void disabledCaptionsLookDisabled_data();
    void disabledCaptionsLookDisabled();
    void selectionRepaintsTheLine();
    void pictureIsLoadedOnce();

    // lighting zone page
    void ledDots();
    void secondLoadHandsOverBeforeDeleting();
    void zonesAndLinks_data();
    void zonesAndLinks();
    void linksFromTheProfile_data();
    void linksFromTheProfile();
    void frameDisabled();

    // polling-rate page
    void rateSlider();
    void mouseSettingsButton();
    void mouseSettingsOfTheDesktop();

private:
    // Created in initTestCase and deleted in cleanupTestCase. The caption tests point their pages
    // at its xml store and path.
    mouseFixture::profileFile *m_file = nullptr;
    // The encoded path of the macro file, kept so cleanupTestCase can delete it.
    QByteArray m_macroFile;
};

void tst_MouseViews::initTestCase()
{
    // Test mode points QStandardPaths at test folders before any path is asked for.
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
    DDataManager *data = DDataManager::getInstance();
    // Starts from theme 0, which disabledCaptionsLookDisabled also restores when it finishes.
    data->setTheme(0);
    m_file = new mouseFixture::profileFile;
    // Profile "2", named "Second é" in UTF-8, gives the profile-switch row a name to show. Value
    // "9" has no profile, so that row expects an empty caption.
    QVERIFY(m_file->xml.addProfile(m_file->path.constData(), "2", "Second \xc3\xa9", "", "", 1));
    // The captions read macros from the user folder's macro file.
    QDir().mkpath(data->getUserConfigPath());
    m_macroFile = QFile::encodeName(data->getUserConfigPath() + QStringLiteral("/zelvikMacro.xml"));
    // A macro file left from an earlier run is removed, so createXmlFile starts afresh and the
    // file then holds only macro "7", named "M".
    QFile::remove(QFile::decodeName(m_macroFile));
    QVERIFY(m_file->xml.createXmlFile(m_macroFile.constData()));
    QVERIFY(m_file->xml.addMacro(m_macroFile.constData(), "7", "M"));
}

void tst_MouseViews::cleanupTestCase()
{
    QFile::remove(QFile::decodeName(m_macroFile));
    delete m_file;
}

void tst_MouseViews::unloadedPagePaintsNothing()
{
    // A model with no description leaves the page unloaded. Nothing is painted at (350,100), which
    // lies inside the picture rectangle of a loaded MSE01 page, and only caption 0 is visible.
    DMousePage page(QStringLiteral("NOSUCHMOUSE"));
    page.loadMouseInfo(QStringLiteral("NOSUCHMOUSE"));
    // The spy is made after the load, so it counts only signals sent later.
    QSignalSpy loaded(&page, &DMousePage::sigMouseInfoAlreadyLoad);
    QVERIFY(!page.isLoaded());
    QImage shot(page.size(), QImage::Format_ARGB32);
    shot.fill(Qt::transparent);
    // Rendering into a transparent image keeps alpha 0 wherever the page draws nothing. A zero
    // alpha at the picture's spot therefore shows that neither the picture nor a background was
    // painted there.
    page.render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(shot.pixelColor(350, 100).alpha(), 0);
    // Only the disabled "Left Click" caption; the others wait for a description.
    QVERIFY(!page.captionButton(0)->isHidden());
    QVERIFY(page.captionButton(1)->isHidden());
    QCOMPARE(loaded.count(), 0);
}

void tst_MouseViews::captionsPlacedByTheDescription()
{
    DMousePage page(QStringLiteral("MSE01"));
    QSignalSpy loaded(&page, &DMousePage::sigMouseInfoAlreadyLoad);
    // For a known model, loadMouseInfo sends sigMouseInfoAlreadyLoad once.
    page.loadMouseInfo(QStringLiteral("MSE01"));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(page.isSupportEnableXY(), 1);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Captions 0 and 1 sit at x 41 and captions 4 and 7 at x 536, each 125 by 20. The picture lies
    // between the two columns, from x 300 to 400.
    QCOMPARE(page.captionButton(0)->geometry(), QRect(41, 15, 125, 20));
    QCOMPARE(page.captionButton(1)->geometry(), QRect(41, 60, 125, 20));
    QCOMPARE(page.captionButton(4)->geometry(), QRect(536, 15, 125, 20));
    QCOMPARE(page.captionButton(7)->geometry(), QRect(536, 160, 125, 20));
    // Caption 0 and caption 6 are disabled, while caption 5 is enabled.
    QVERIFY(!page.captionButton(0)->isEnabled());
    QVERIFY(page.captionButton(5)->isEnabled());
    QVERIFY(!page.captionButton(6)->isEnabled());
    QCOMPARE(page.pictureRect(), QRect(300, 15, 100, 180));
}

void tst_MouseViews::captions_data()
{
    // The operate type picks the function kind, following the row names: 0 remap, 1 macro, 2
    // combination, 3 multimedia, 4 mouse, 5 disable, 6 text, 7 profile switch, 8 launch and 9
    // shortcut. A value without a name, and kind 10, shows "Unknow".
    QTest::addColumn<keyFunctionInfo>("info");
    QTest::addColumn<QString>("caption");
    QTest::newRow("remap A") << binding("0", "4") << QStringLiteral("A");
    QTest::newRow("remap unnamed") << binding("0", "200") << QStringLiteral("Unknow");
    // The macro mode picks the suffix: 2 gives "Play multiple times", 1 gives "Play once" and 0
    // gives nothing after the colon. A macro id missing from the macro file keeps the suffix but
    // has an empty name.
    QTest::newRow("macro, play twice") << binding("1", "7", "2") << QStringLiteral("M:Play multiple times");
    QTest::newRow("macro, mode 0") << binding("1", "7", "0") << QStringLiteral("M:");
    QTest::newRow("macro gone") << binding("1", "8", "1") << QStringLiteral(":Play once");
    // The first number picks the modifiers and the second the key. Here 3 gives L_CTRL+L_SHIFT, 1
    // gives L_CTRL and 128 gives R_WIN. A first number of 0 shows just the key, a second of 0 just
    // the modifiers, and both zero an empty caption.
    QTest::newRow("combination 3,4") << binding("2", "3,4") << QStringLiteral("L_CTRL+L_SHIFT+A");
    QTest::newRow("combination 0,4") << binding("2", "0,4") << QStringLiteral("A");
    QTest::newRow("combination 1,0") << binding("2", "1,0") << QStringLiteral("L_CTRL");
    QTest::newRow("combination 0,0") << binding("2", "0,0") << QString();
    QTest::newRow("combination R_WIN") << binding("2", "128,41") << QStringLiteral("R_WIN+Esc");
    QTest::newRow("multimedia 3") << binding("3", "3") << QStringLiteral("Play/Pause");
    QTest::newRow("multimedia 7") << binding("3", "7") << QStringLiteral("Unknow");
    QTest::newRow("multimedia 12") << binding("3", "12") << QStringLiteral("Email");
    QTest::newRow("mouse sniper") << binding("4", "7") << QStringLiteral("Sniper Key");
    QTest::newRow("mouse 8") << binding("4", "8") << QStringLiteral("Unknow");
    QTest::newRow("disable") << binding("5", "") << QStringLiteral("Disable");
    QTest::newRow("text") << binding("6", "h\xc3\xa9llo") << QStringLiteral("h\u00e9llo");
    QTest::newRow("profile switch") << binding("7", "2") << QStringLiteral("Second \u00e9");
    QTest::newRow("profile switch, no such profile") << binding("7", "9") << QString();
    // Only the part after the last slash is shown, and a value without a slash is shown whole.
    QTest::newRow("launch") << binding("8", "/opt/Tools/app.exe") << QStringLiteral("app.exe");
    QTest::newRow("launch, no slash") << binding("8", "app") << QStringLiteral("app");
    QTest::newRow("shortcut 1") << binding("9", "1") << QString();
    QTest::newRow("shortcut 4") << binding("9", "4") << QStringLiteral("Lock computer");
    QTest::newRow("shortcut 12") << binding("9", "12") << QStringLiteral("Unknow");
    QTest::newRow("kind 10") << binding("10", "1") << QStringLiteral("Unknow");
}

void tst_MouseViews::captions()
{
    QFETCH(keyFunctionInfo, info);
    QFETCH(QString, caption);
    DMousePage page(QStringLiteral("MSE01"));
    page.loadMouseInfo(QStringLiteral("MSE01"));
    // The key names, store and profile path are given before setButtonAssignInfo, so the shown
    // caption can use them. storeLessCaptionsAreEmpty covers the case without them.
    page.setKeyNameMap(keyNames());
    page.setXmlInterface(&m_file->xml);
    page.setProfilePath(m_file->path.constData());
    page.setButtonAssignInfo(32, info);
    // captionFor builds the text alone. The button must show the same text, possibly broken over
    // lines, and carry it whole as its tool tip.
    QCOMPARE(page.captionFor(info), caption);
    QCOMPARE(shownWhole(page.captionButton(1)), caption);
    QCOMPARE(page.captionButton(1)->toolTip(), caption);
}

void tst_MouseViews::longCaptionIsElided()
{
    DMousePage page(QStringLiteral("MSE01"));
    page.loadMouseInfo(QStringLiteral("MSE01"));
    const QString longText = QStringLiteral("a rather long text that never fits, not even in the two lines it is given");
    page.setButtonAssignInfo(32, binding("6", longText.toUtf8()));
    // A cut caption ends in the ellipsis character U+2026.
    QVERIFY(page.captionButton(1)->text() != longText);
    QVERIFY(page.captionButton(1)->text().endsWith(QChar(0x2026)));
    // Two lines, each within the button, the second cut.
    const QString shown = shownWhole(page.captionButton(1));
    QCOMPARE(page.captionButton(1)->text().count(QLatin1Char('\n')), 1);
    // chopped(1) drops the ellipsis, and what remains must be the start of the text, so nothing in
    // between was skipped.
    QVERIFY2(longText.startsWith(shown.chopped(1)), qPrintable(shown));
    QCOMPARE(page.captionButton(1)->toolTip(), longText);
    // The left button has no tool tip; setButtonText does not elide.
    page.setButtonAssignInfo(1, binding("6", longText.toUtf8()));
    QVERIFY(page.captionButton(0)->toolTip().isEmpty());
    // As the check shows, setButtonText(2, …) writes caption button 4 and leaves the text
    // unelided.
    page.setButtonText(2, longText);
    QCOMPARE(page.captionButton(4)->text(), longText);
}

void tst_MouseViews::storeLessCaptionsAreEmpty()
{
    // Before the device page gives the store and the file.
    DMousePage page(QStringLiteral("MSE01"));
    page.loadMouseInfo(QStringLiteral("MSE01"));
    // A profile switch finds no name without the store, so its caption is empty. The macro caption
    // keeps its mode text but shows no name, even though macro 7 is in the macro file.
    page.setButtonAssignInfo(32, binding("7", "2"));
    QCOMPARE(page.captionButton(1)->text(), QString());
    page.setButtonAssignInfo(32, binding("1", "7", "1"));
    QCOMPARE(page.captionButton(1)->text(), QStringLiteral(":Play once"));
}

void tst_MouseViews::textsAndDefaults()
{
    DMousePage page(QStringLiteral("MSE01"));
    page.loadMouseInfo(QStringLiteral("MSE01"));
    page.setButtonAssignInfo(7, binding("5", ""));
    QCOMPARE(page.captionButton(7)->text(), QStringLiteral("Disable"));
    // resetButtonText returns the caption index it reset. Key 7 gives caption 7, "Backward_R"; key
    // 16 gives caption 2, "Forward_L"; and key 5 gives -1, with nothing reset.
    QCOMPARE(page.resetButtonText(7), 7);
    QCOMPARE(page.captionButton(7)->text(), QStringLiteral("Backward_R"));
    QCOMPARE(page.resetButtonText(16), 2);
    QCOMPARE(page.captionButton(2)->text(), QStringLiteral("Forward_L"));
    QCOMPARE(page.resetButtonText(5), -1);
    // Key code 99 matches no caption. Both setters are called with it, and the test goes on only
    // if neither fails.
    page.setButtonText(99, QStringLiteral("x"));
    page.setButtonAssignInfo(99, binding("5", ""));
    page.setButtonText(32, QStringLiteral("Dpi?"));
    // setDefaultButtonTexts puts the defaults back, so the "Dpi?" given to key 32 becomes "Dpi
    // Loop" in both the text and the tool tip.
    page.setDefaultButtonTexts();
    QCOMPARE(page.captionButton(1)->text(), QStringLiteral("Dpi Loop"));
    QCOMPARE(page.captionButton(1)->toolTip(), QStringLiteral("Dpi Loop"));
}

void tst_MouseViews::disabledCaptionsLookDisabled_data()
{
    QTest::addColumn<int>("theme");
    // One row for each theme, 0 to 4.
    for (int theme = 0; theme < 5; ++theme)
        QTest::newRow(qPrintable(QString::number(theme))) << theme;
}

// A caption that cannot be chosen (Left Click, Forward_R, Backward_R) stands
// out less from the page than every caption that can, in every theme; the
// right side ones say whose function they share.
void tst_MouseViews::disabledCaptionsLookDisabled()
{
    QFETCH(int, theme);
    // The shared data manager's theme is switched before the page is made. The last line of the
    // test resets it to 0 for the tests that follow.
    DDataManager::getInstance()->setTheme(theme);
    const QColor background = mouseViewTheme::colour(DDataManager::getInstance()->getThemeColor().DeviceBottomBgColor);
    DMousePage page(QStringLiteral("MSE01"));
    page.loadMouseInfo(QStringLiteral("MSE01"));
    page.applyThemeStyle();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // How far the caption's text is from the background, in grey levels.
    auto strength = [&background](QPushButton *b) {
        QImage shot(b->size(), QImage::Format_ARGB32);
        // The button is drawn over a fill of the page background. Each pixel's grey difference
        // from that background measures how much the caption stands out, and the largest
        // difference over the button is its strength.
        shot.fill(background);
        b->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        int most = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                most = qMax(most, qAbs(qGray(shot.pixel(x, y)) - qGray(background.rgb())));
        return most;
    };
    // Enabled captions 1 to 5 set the bar. Each disabled caption must still show, with a strength
    // above 0, yet be weaker than the weakest enabled one.
    int weakestEnabled = 255;
    for (int i = 1; i <= 5; ++i)
        weakestEnabled = qMin(weakestEnabled, strength(page.captionButton(i)));
    for (int i : {0, 6, 7}) {
        QVERIFY(!page.captionButton(i)->isEnabled());
        const int s = strength(page.captionButton(i));
        QVERIFY2(s > 0 && s < weakestEnabled, qPrintable(QStringLiteral("caption %1: %2, enabled ones at least %3")
                                                              .arg(i).arg(s).arg(weakestEnabled)));
    }
    // The tool tips of the disabled right-side captions 6 and 7 name the left-side function they
    // share.
    QVERIFY(page.captionButton(6)->toolTip().contains(QStringLiteral("Forward_L")));
    QVERIFY(page.captionButton(7)->toolTip().contains(QStringLiteral("Backward_L")));
    DDataManager::getInstance()->setTheme(0);
}

void tst_MouseViews::selectionRepaintsTheLine()
{
    DMousePage page(QStringLiteral("MSE01"));
    page.loadMouseInfo(QStringLiteral("MSE01"));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // TextCheckedColor is an "r,g,b" string, and value() gives an empty part, read as 0, for any
    // part that is missing.
    const QStringList t = DDataManager::getInstance()->getThemeColor().TextCheckedColor.split(QLatin1Char(','));
    const QColor accent(t.value(0).toInt(), t.value(1).toInt(), t.value(2).toInt());
    // A point on line 1's first part, (350, 95) to (260, 70), left of the
    // mouse picture (which starts at x 300).
    const QPoint onLine(269, 72);
    // Checks five pixels, from 2 above the point to 2 below, because the antialiased line may fall
    // on either row. Each channel may differ from the accent by up to 79.
    auto accentedNear = [&](const QImage &shot) {
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c = shot.pixelColor(onLine + QPoint(0, dy));
            // The one-pixel line is antialiased: blended with the background.
            if (qAbs(c.red() - accent.red()) < 80 && qAbs(c.green() - accent.green()) < 80
                && qAbs(c.blue() - accent.blue()) < 80)
                return true;
        }
        return false;
    };
    // Before any click, the line is not drawn in the accent colour.
    QVERIFY(!accentedNear(page.grab().toImage()));
    QSignalSpy clicked(&page, &DMousePage::sigMouseButtonClicked);
    // Clicking caption 1 sends its index once, selects it and checks the button.
    QTest::mouseClick(page.captionButton(1), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    QCOMPARE(page.selectedIndex(), 1);
    QVERIFY(page.captionButton(1)->isChecked());
    // The line now takes the accent colour.
    QVERIFY(accentedNear(page.grab().toImage()));
}

void tst_MouseViews::pictureIsLoadedOnce()
{
    // A picture beside the executable for a model of this test only.
    const QString model = QStringLiteral("TSTMOUSE%1").arg(QCoreApplication::applicationPid());
    const QString path = DMousePage::picturePath(model);
    QDir().mkpath(QFileInfo(path).path());
    QImage red(120, 216, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(path));
    DMousePage page(model);
    // The file is removed right after the page is built. A red pixel later on therefore proves the
    // picture was read in the constructor and not at paint time.
    QVERIFY(QFile::remove(path));
    // The description of MSE01 makes it paint; the picture is the one read
    // when the page was made.
    page.loadMouseInfo(QStringLiteral("MSE01"));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Three grabs mean three repaints, and each must still find red at (350,180), inside the
    // picture rectangle.
    for (int i = 0; i < 3; ++i) {
        const QImage shot = page.grab().toImage();
        QCOMPARE(shot.pixelColor(350, 180), QColor(Qt::red));
    }
}

void tst_MouseViews::ledDots()
{
    DMouseLightPage page(QStringLiteral("MSE01"));
    page.loadMouseLightInfo(QStringLiteral("MSE01"));
    const QList<mouseLightButtonCustom *> dots = page.getLightButtons();
    // MSE01 gives 18 dots. Dot 0 is valid at (294,149), dot 9 is invalid with zero size, and the
    // dot at position 5 reports index 6.
    QCOMPARE(dots.size(), 18);
    QCOMPARE(dots.at(0)->geometry(), QRect(294, 149, 10, 10));
    QCOMPARE(dots.at(0)->getValidStatus(), 1);
    QCOMPARE(dots.at(5)->getIndex(), 6);
    QCOMPARE(dots.at(9)->getValidStatus(), 0);
    QCOMPARE(dots.at(9)->size(), QSize(0, 0));
    // getLedButtonList returns the same list as getLightButtons.
    QCOMPARE(page.getLedButtonList(), dots);
    // The zone buttons carry their tool tips; the lines and check boxes stay hidden.
    QCOMPARE(page.form()->toolButton_AroundType->toolTip(), QStringLiteral("Light Around"));
    QVERIFY(page.form()->checkBox_ScrollLink->isHidden());
    QVERIFY(page.form()->line_Around->isHidden());
    // A model with no description gives no dots.
    DMouseLightPage none(QStringLiteral("NOSUCHMOUSE"));
    none.loadMouseLightInfo(QStringLiteral("NOSUCHMOUSE"));
    QVERIFY(none.getLightButtons().isEmpty());
}

void tst_MouseViews::secondLoadHandsOverBeforeDeleting()
{
    DMouseLightPage page(QStringLiteral("MSE01"));
    // The spy exists before the first load, so that load counts as one replacement.
    QSignalSpy replaced(&page, &DMouseLightPage::sigLightButtonsReplaced);
    page.loadMouseLightInfo(QStringLiteral("MSE01"));
    QCOMPARE(replaced.count(), 1);
    const QList<mouseLightButtonCustom *> first = page.getLightButtons();
    QList<QPointer<mouseLightButtonCustom>> watched;
    for (mouseLightButtonCustom *d : first)
        watched << d;
    // When the new list is handed out the old dots still exist.
    bool oldAliveAtHandover = false;
    // This slot runs during the second load, when the new list is sent. At that moment the first
    // old dot must still be alive, and the list must hold 18 dots that are not the old ones.
    connect(&page, &DMouseLightPage::sigLightButtonsReplaced, this,
            [&](QList<mouseLightButtonCustom *> dots) {
                oldAliveAtHandover = !watched.first().isNull() && dots.size() == 18 && dots.first() != first.first();
            });
    page.loadMouseLightInfo(QStringLiteral("MSE01"));
    QVERIFY(oldAliveAtHandover);
    // Once the load returns, every old dot is deleted, so each QPointer is null and only the 18
    // new dots remain as children.
    for (const auto &d : watched)
        QVERIFY(d.isNull());
    QCOMPARE(page.findChildren<mouseLightButtonCustom *>().size(), 18);
}

void tst_MouseViews::zonesAndLinks_data()
{
    // The start state (zone, scroll link, logo link), a click, and what the
    // buttons show after it (ring, scroll, logo checked), the signals in
    // order ("s1" scroll link 1, "z2" zone 2) and the zone.
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("scrollLink");
    QTest::addColumn<int>("logoLink");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("signalsSeen");
    QTest::addColumn<int>("zoneAfter");
    // With no links, a click checks only its own zone's button. With links on, the ring button and
    // every linked button are checked together, as in the "111" row.
    QTest::newRow("ring from the logo, no links") << 2 << 0 << 0 << "ring" << "100" << "z0" << 0;
    QTest::newRow("scroll while it follows the ring") << 0 << 1 << 0 << "scroll" << "110" << "z1" << 1;
    QTest::newRow("logo, both linked") << 0 << 1 << 1 << "logo" << "111" << "z2" << 2;
    // Turning a link on sends the link state and then the current zone. Turning a link off sends
    // only the link state, even when the zone falls back to 0.
    QTest::newRow("scroll link on in the logo zone") << 2 << 0 << 0 << "linkScroll" << "001" << "s1 z2" << 2;
    QTest::newRow("scroll link on in the ring zone") << 0 << 0 << 0 << "linkScroll" << "110" << "s1 z0" << 0;
    QTest::newRow("scroll link off in the scroll zone") << 1 << 1 << 0 << "linkScroll" << "100" << "s0" << 0;
    QTest::newRow("logo link on in the scroll zone") << 1 << 0 << 0 << "linkLogo" << "010" << "l1 z1" << 1;
    QTest::newRow("logo link off in the logo zone, scroll linked") << 2 << 1 << 1 << "linkLogo" << "110" << "l0" << 2;
}

void tst_MouseViews::zonesAndLinks()
{
    QFETCH(int, zone);
    QFETCH(int, scrollLink);
    QFETCH(int, logoLink);
    QFETCH(QString, click);
    QFETCH(QString, checked);
    QFETCH(QString, signalsSeen);
    QFETCH(int, zoneAfter);
    // Each row uses its own profile file, so the link states it writes do not carry over to the
    // next row.
    mouseFixture::profileFile file;
    // Profile "1" gets the row's scroll link (light 1) and logo link (light 2) before the page
    // reads them.
    QVERIFY(file.xml.writeLightLinkStatus(file.path.constData(), "1", 1, scrollLink));
    QVERIFY(file.xml.writeLightLinkStatus(file.path.constData(), "1", 2, logoLink));
    DMouseLightPage page(QStringLiteral("MSE01"));
    page.setXmlInfo(file.path.constData(), &file.xml);
    page.setProfileIndex(1);
    page.loadLightLinkStatus();
    page.show();
    Ui::DMouseLightPage *ui = page.form();
    QAbstractButton *zoneButton[3] = {ui->toolButton_AroundType, ui->toolButton_ScrollType, ui->toolButton_LogoType};
    // Loading leaves the ring zone selected. Any other start zone is clicked before the lambdas
    // are connected, so the signals from that click are not counted.
    if (zone != 0)
        zoneButton[zone]->click();
    QCOMPARE(page.selectedZone(), zone);
    QStringList seen;
    connect(&page, &DMouseLightPage::sigSelectMouseLightType, this, [&](int z) { seen << QStringLiteral("z%1").arg(z); });
    connect(&page, &DMouseLightPage::sigScrollLinkStatus, this, [&](int s) { seen << QStringLiteral("s%1").arg(s); });
    connect(&page, &DMouseLightPage::sigLogoLinkStatus, this, [&](int s) { seen << QStringLiteral("l%1").arg(s); });
    if (click == QLatin1String("ring"))
        ui->toolButton_AroundType->click();
    else if (click == QLatin1String("scroll"))
        ui->toolButton_ScrollType->click();
    else if (click == QLatin1String("logo"))
        ui->toolButton_LogoType->click();
    else if (click == QLatin1String("linkScroll"))
        ui->pushButton_LinkScroll->click();
    else
        ui->pushButton_LinkLogo->click();
    // The ring, scroll and logo check states as three 0 or 1 digits, for example "110".
    const QString shown = QString::number(ui->toolButton_AroundType->isChecked())
                          + QString::number(ui->toolButton_ScrollType->isChecked())
                          + QString::number(ui->toolButton_LogoType->isChecked());
    QCOMPARE(shown, checked);
    QCOMPARE(seen.join(QLatin1Char(' ')), signalsSeen);
    QCOMPARE(page.selectedZone(), zoneAfter);
    // A link button stores its state before it signals it.
    QCOMPARE(file.xml.readLightLinkStatus(file.path.constData(), "1", 1), page.scrollLink());
    QCOMPARE(file.xml.readLightLinkStatus(file.path.constData(), "1", 2), page.logoLink());
}

void tst_MouseViews::linksFromTheProfile_data()
{
    // Only "1" counts as linked; a missing attribute, "x" or "2" all read as 0.
    QTest::addColumn<QByteArray>("scrollAttribute");
    QTest::addColumn<int>("scroll");
    QTest::newRow("linked") << QByteArray("linkStatus=\"1\"") << 1;
    QTest::newRow("missing") << QByteArray() << 0;
    QTest::newRow("x") << QByteArray("linkStatus=\"x\"") << 0;
    QTest::newRow("2") << QByteArray("linkStatus=\"2\"") << 0;
}

void tst_MouseViews::linksFromTheProfile()
{
    QFETCH(QByteArray, scrollAttribute);
    QFETCH(int, scroll);
    mouseFixture::profileFile file;
    // Swaps the start of the light1 element, which the fixture writes with linkStatus "0", for one
    // carrying the row's attribute or none.
    file.rewrite("<light1 usingIndex=\"2\" linkStatus=\"0\"",
                 "<light1 usingIndex=\"2\"" + (scrollAttribute.isEmpty() ? QByteArray() : " " + scrollAttribute));
    DMouseLightPage page(QStringLiteral("MSE01"));
    page.setXmlInfo(file.path.constData(), &file.xml);
    QSignalSpy scrollLink(&page, &DMouseLightPage::sigScrollLinkStatus);
    QSignalSpy logoLink(&page, &DMouseLightPage::sigLogoLinkStatus);
    // Loading sends the scroll link state once, even when it is 0, and leaves the ring zone
    // checked.
    page.loadLightLinkStatus();
    QCOMPARE(scrollLink.count(), 1);
    QCOMPARE(scrollLink.at(0).at(0).toInt(), scroll);
    QCOMPARE(logoLink.at(0).at(0).toInt(), 0);
    QCOMPARE(page.form()->pushButton_LinkScroll->isChecked(), scroll == 1);
    QVERIFY(page.form()->toolButton_AroundType->isChecked());
}

void tst_MouseViews::frameDisabled()
{
    DMouseLightPage page(QStringLiteral("MSE01"));
    // After 1 the scroll link button is disabled. After 2 the logo zone button is enabled, and
    // after 0 the logo link button is.
    page.setFrameDisabled(1);
    QVERIFY(!page.form()->pushButton_LinkScroll->isEnabled());
    page.setFrameDisabled(2);
    QVERIFY(page.form()->toolButton_LogoType->isEnabled());
    page.setFrameDisabled(0);
    QVERIFY(page.form()->pushButton_LinkLogo->isEnabled());
}

void tst_MouseViews::rateSlider()
{
    DMousePerformanceView view;
    QSignalSpy changed(&view, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex);
    QSignalSpy reset(&view, &DMousePerformanceView::sigResetoreMouseCurrentProfile);
    // Setting the index already shown, 0, sends nothing, while a change sends the new index once.
    view.setRateIndex(0);
    QCOMPARE(changed.count(), 0);
    view.setRateIndex(2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    view.setRateIndex(9);   // held to 0..3 by the slider
    QCOMPARE(view.rateIndex(), 3);
    // A drag reports each step it reaches.
    changed.clear();
    QSlider *slider = view.form()->horizontalSlider_RateReturn;
    // While the slider is held down, each setValue is a step of a drag. All three steps, 2, 1 and
    // 0, are reported, not only the last.
    slider->setSliderDown(true);
    slider->setValue(2);
    slider->setValue(1);
    slider->setValue(0);
    slider->setSliderDown(false);
    QCOMPARE(changed.count(), 3);
    // The restore button sends the profile-reset signal once. The view keeps frame_3 hidden and
    // measures 700 by 150.
    view.form()->pushButton_MouseProfileRestore->click();
    QCOMPARE(reset.count(), 1);
    QVERIFY(view.form()->frame_3->isHidden());
    QCOMPARE(view.size(), QSize(700, 150));
}

void tst_MouseViews::mouseSettingsButton()
{
    DMousePerformanceView view;
    QSignalSpy notice(&view, &DMousePerformanceView::sigNotice);
    int calls = 0;
    // The opener is set through a static call, so it applies to every view until it is cleared. It
    // returns whether it succeeded and writes what it started into the string.
    DMousePerformanceView::setMouseSettingsOpener([&calls](QString *started) {
        ++calls;
        *started = QStringLiteral("stub");
        return true;
    });
    view.form()->pushButton_MouseProperties->click();
    QCOMPARE(calls, 1);
    QCOMPARE(notice.count(), 0);
    // A failing opener makes the click send one sigNotice carrying this message.
    DMousePerformanceView::setMouseSettingsOpener([](QString *) { return false; });
    view.form()->pushButton_MouseProperties->click();
    QCOMPARE(notice.count(), 1);
    QCOMPARE(notice.at(0).at(0).toString(), QStringLiteral("This desktop's mouse settings could not be opened"));
    // Cleared to nullptr, because the next test needs the button to look for the desktop's program
    // itself.
    DMousePerformanceView::setMouseSettingsOpener(nullptr);
}

// The desktop's own mouse settings: the program of the desktop named by
// XDG_CURRENT_DESKTOP is found on PATH and started on its own; the click
// returns at once. A desktop without one gets a toast.
void tst_MouseViews::mouseSettingsOfTheDesktop()
{
    QTemporaryDir bin;
    const QString marker = bin.filePath(QStringLiteral("started"));
    QFile stub(bin.filePath(QStringLiteral("xfce4-mouse-settings")));
    QVERIFY(stub.open(QIODevice::WriteOnly));
    // The tool names its process (the sleep it becomes) and stays for half a minute.
    stub.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\nexec sleep 30 </dev/null >/dev/null 2>&1\n").arg(marker).toUtf8());
    stub.close();
    // Only the owner may run it, which is enough for this process to start it.
    stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The old values are saved and restored at the end, so later tests see the environment
    // unchanged.
    const QByteArray oldPath = qgetenv("PATH");
    const QByteArray oldDesktop = qgetenv("XDG_CURRENT_DESKTOP");
    // PATH keeps /usr/bin and /bin so the script can still find sh and sleep.
    qputenv("PATH", QFile::encodeName(bin.path()) + ":/usr/bin:/bin");
    qputenv("XDG_CURRENT_DESKTOP", "XFCE");

    DMousePerformanceView view;
    QSignalSpy notice(&view, &DMousePerformanceView::sigNotice);
    view.form()->pushButton_MouseProperties->click();
    // The tool runs for half a minute: a click that waited for it would
    // return with the tool gone.
    QTRY_VERIFY_WITH_TIMEOUT(QFile(marker).size() > 0, 30000);
    QFile started(marker);
    QVERIFY(started.open(QIODevice::ReadOnly));
    // The script wrote its own process id, which exec hands on to sleep, so this is the running
    // tool.
    const pid_t tool = pid_t(started.readAll().trimmed().toLongLong());
    QVERIFY(tool > 0);
    // Signal 0 sends nothing and only tests that the process still exists.
    QVERIFY2(::kill(tool, 0) == 0, "the click waited for the tool to end");
    ::kill(tool, SIGTERM);
    QCOMPARE(notice.count(), 0);

    // A desktop with no known program makes the click send one notice.
    qputenv("XDG_CURRENT_DESKTOP", "NoSuchDesktop");
    view.form()->pushButton_MouseProperties->click();
    QCOMPARE(notice.count(), 1);

    qputenv("PATH", oldPath);
    // qgetenv gives a null array for an unset variable, so an unset desktop is unset again rather
    // than set to empty.
    if (oldDesktop.isNull())
        qunsetenv("XDG_CURRENT_DESKTOP");
    else
        qputenv("XDG_CURRENT_DESKTOP", oldDesktop);
}

// Expands to a main that creates the application object and runs every test slot. The moc include
// supplies the meta-object for the class declared in this file.
QTEST_MAIN(tst_MouseViews)
#include "tst_mouseViews.moc"
