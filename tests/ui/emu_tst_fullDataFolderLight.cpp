// Every action of the light tab that saves, on a full data folder: an
// emulated KBD70 and MSE01, each action done through the page while no file
// of the process may grow past a few bytes. For each: every file of the data
// folder keeps its bytes, the page shows what the profile holds, the device
// gets nothing the profile does not hold, a toast names what was not saved,
// and no toast says "successful".

#include "core/xmlInterface.h"
#include "emu/hidEmulator.h"
#include "lighting/engine/lightDealMain.h"
#include "tests/common/dataFolderFiles.h"
#include "tests/common/fileSizeLimit.h"
#include "tests/common/testMainWindow.h"
#include "tests/device/emuDeviceFixture.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "tests/common/devicePageAreas.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightPanel/BasicColorArea.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/ArrowWidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <functional>

namespace {

// The light reports that change what a device shows (the stream's frames
// and its keep-alive are left out: they run while synchronising).
const int kLightCommands[] = {HID_CMD_KEYBOARD_LIGHT, HID_CMD_SIDE_LIGHT, HID_CMD_CUSTOM_COLOURS,
                              HID_CMD_DPI_TABLE, HID_CMD_MOUSE_ZONE_LIGHT};

// Records the text of every toast the window shows.
class toastRecorder : public QObject
{
public:
    // Watches only the notices that exist when the recorder is built; a notice created later is
    // not recorded. The page is kept so that its own notice can be told apart from the others.
    toastRecorder(DMainWidget *window, DDevicePage *page)
        : m_page(page)
    {
        for (CbNotice *n : window->findChildren<CbNotice *>())
            n->installEventFilter(this);
    }
    QStringList texts;

protected:
    // Records on each Show event. The page's own notice is recorded by the page's last notice
    // text. Any other CbNotice is recorded by its drawn lines joined with single spaces, so a
    // two-line toast becomes one string.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // Checked before the cast, so the page's notice is always recorded by its last text
            // and never by its drawn lines.
            if (watched == m_page->notice()) {
                texts << m_page->lastNoticeText();
            } else if (auto *n = qobject_cast<CbNotice *>(watched)) {
                QStringList lines;
                for (const ownerDrawnText::item &i : n->drawnTexts())
                    lines << i.text;
                texts << lines.join(QLatin1Char(' '));
            }
        }
        // Returning false lets every event reach the notice, so recording never changes what is
        // shown.
        return false;
    }

private:
    // Not owned; the page belongs to the window.
    DDevicePage *m_page;
};

} // namespace

// Data-driven test: each row of rows() runs once through actionOnAFullDataFolder on one emulated
// device. The window, the devices and the private home are shared across all rows.
class tst_FullDataFolderLight : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void actionOnAFullDataFolder_data();
    void actionOnAFullDataFolder();

private:
    // One row: what is done before the folder is full, the action itself,
    // and whether the page shows what the profile holds afterwards.
    struct row
    {
        // Picks the emulated mouse instead of the keyboard for the row.
        bool mouse = false;
        // Runs before the size limit, so its saves reach the disk; its failures only leave the
        // lambda.
        std::function<void()> prepare;
        // The action done under the size limit.
        std::function<void()> act;
        // Checked after the profile cache is cleared, so stored values are read back from the
        // files.
        std::function<bool()> showsStored;
        QString told;   // what the toast names
    };
    // Built afresh on every call; the lambdas capture this and are only valid while the test
    // object lives.
    QMap<QString, row> rows();

    DDevicePage *page() const { return m_window->devicePage(); }
    ColorWheelTool *panel() const { return page()->lightTab()->colorWheelTool(); }
    keyboardPage *keys() const { return page()->currentKeyboardPage(); }
    // Follows the shown model, so file() and profileKey() change when show() switches device.
    QByteArray file() const { return page()->shownModel()->profileFilePath(); }
    // The profile key is the current profile index as decimal text, for example index 2 gives "2".
    QByteArray profileKey() const { return QByteArray::number(page()->shownModel()->currentProfileIndex()); }
    QAbstractButton *groupButton(const char *group, int id) const
    {
        return pagePart<QButtonGroup>(page(), QLatin1String(group))->button(id);
    }
    // Linear search by index text; gives nullptr when no row has that index.
    DCustomLightListItem *customRow(const QString &index) const
    {
        for (DCustomLightListItem *r : page()->lightTab()->customLightItems())
            if (r->getIndex() == index)
                return r;
        return nullptr;
    }
    void show(int device);
    void openLightTab();
    void openCustom();
    void waitQuiet() const;
    std::map<int, uint64_t> lightCounts(int device) const;
    // Every file under the private home but the log, with its bytes.
    QMap<QString, QByteArray> dataFolder() const;
    QList<customColorInfo> storedSwatches();
    bool swatchesShown(BasicColorArea *area);
    void setEntries(int r, int g, int b);
    void deleteSwatch(BasicColorArea *area, int slot);

    // Private home of the process; the temporary folder is removed with the test object.
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    // Stays -1 until plugged; initTestCase needs both ids above zero.
    int m_kbd = -1;
    int m_mouse = -1;
    // Its cache is cleared before reads, so values come from disk and not from an earlier read.
    xmlInterface m_xml;
};

// The private home is set before the devices are plugged and the window shown, so every file the
// window writes lands under m_home.
void tst_FullDataFolderLight::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    m_kbd = hidemu::plug("KBD70");
    m_mouse = hidemu::plug("MSE01");
    QVERIFY(m_kbd > 0 && m_mouse > 0);
    testMainWindow::show(&m_window);
    // A failed check inside testMainWindow::show does not stop this function, so the failure is
    // tested here before the page is used.
    if (QTest::currentTestFailed())
        return;
    show(m_kbd);
}

void tst_FullDataFolderLight::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_FullDataFolderLight::init()
{
    // Drops values cached by an earlier row.
    m_xml.clearCache();
}

void tst_FullDataFolderLight::cleanup()
{
    // Clears the pending-change flag so a row that leaves unsaved light changes does not carry
    // them into the next row, whose check may read isLightChanged.
    page()->lightTab()->clearLightChangedFlag();
}

void tst_FullDataFolderLight::show(int device)
{
    // Switches only when another device is shown; the signal from the home page moves the device
    // page, and QTRY_COMPARE waits until it has.
    if (page()->currentHidPath() != emuFixture::commandPath(device)) {
        emit m_window->homePage()->sigHomePage(emuFixture::commandPath(device));
        QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(device));
    }
    // Waits until the shown model has an open HID interface, because the rows send reports through
    // it.
    QTRY_VERIFY(page()->shownModel()->hidInterface() && page()->shownModel()->hidInterface()->isHidOpen());
    waitQuiet();
}

// On a keyboard the light tab also needs the first entry of the ledSelect group; a mouse opens it
// directly.
void tst_FullDataFolderLight::openLightTab()
{
    pagePart<QPushButton>(page(), "pushButton_Led")->click();
    if (page()->shownModel()->hidInfo().type == deviceKind::keyboard)
        groupButton("ledSelect", 0)->click();
}

void tst_FullDataFolderLight::openCustom()
{
    openLightTab();
    // Button 11 of keyboardLed opens the custom sets; set "0" must then be listed.
    groupButton("keyboardLed", 11)->click();
    QVERIFY(customRow(QStringLiteral("0")));
}

// One pass of the event loop, then a check that every report handed to the interface was written.
void tst_FullDataFolderLight::waitQuiet() const
{
    QCoreApplication::processEvents();
    if (page()->shownModel()->hidInterface())
        QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
}

// Fills in zero for each light command the device never got, so the before and after maps always
// have the same five keys. Example: no side-light report yet gives 0, and one report during the
// action gives 1, so the maps differ.
std::map<int, uint64_t> tst_FullDataFolderLight::lightCounts(int device) const
{
    const std::map<int, uint64_t> all = hidemu::commandCounts(device);
    std::map<int, uint64_t> out;
    for (int c : kLightCommands)
        out[c] = all.count(c) ? all.at(c) : 0;
    return out;
}

QMap<QString, QByteArray> tst_FullDataFolderLight::dataFolder() const
{
    return dataFolderFiles::snapshot(m_home.path());
}

// Clears the cache first so the colours are read from the current profile's file.
QList<customColorInfo> tst_FullDataFolderLight::storedSwatches()
{
    m_xml.clearCache();
    QList<customColorInfo> colours;
    m_xml.readCustomColors(file(), profileKey(), &colours);
    return colours;
}

// The swatch row shows exactly the profile's custom colours.
bool tst_FullDataFolderLight::swatchesShown(BasicColorArea *area)
{
    // A count mismatch fails at once. Otherwise each stored colour must be found at its own index
    // with the same red, green and blue.
    const QList<customColorInfo> stored = storedSwatches();
    if (area->customItems().size() != stored.size())
        return false;
    for (const customColorInfo &c : stored) {
        BasicColorItem *item = area->customItem(c.index);
        if (!item || item->color() != QColor(c.colorR, c.colorG, c.colorB))
            return false;
    }
    return true;
}

void tst_FullDataFolderLight::setEntries(int r, int g, int b)
{
    panel()->findChild<QLineEdit *>(QStringLiteral("lineEdit_R"))->setText(QString::number(r));
    panel()->findChild<QLineEdit *>(QStringLiteral("lineEdit_G"))->setText(QString::number(g));
    panel()->findChild<QLineEdit *>(QStringLiteral("lineEdit_B"))->setText(QString::number(b));
}

// A right press on the swatch opens its delete popup; clicking that popup's button deletes it.
void tst_FullDataFolderLight::deleteSwatch(BasicColorArea *area, int slot)
{
    QTest::mousePress(area->customItem(slot), Qt::RightButton);
    QVERIFY(area->deletePopup());
    area->deletePopup()->findChild<deleteBasicColorItemTool *>()->button()->click();
}

QMap<QString, tst_FullDataFolderLight::row> tst_FullDataFolderLight::rows()
{
    QMap<QString, row> out;
    // Toast prefixes; each row's last toast must start with one of these.
    const QString effect = QStringLiteral("The light effect could not be saved");
    const QString swatch = QStringLiteral("The colour swatch could not be saved");

    // The effect (Neon, not the one in use) stays chosen, not sent, and
    // asks to be saved on leaving.
    out.insert(QStringLiteral("light effect OK"),
               {false,
                [this] {
                    openLightTab();
                    // Makes sure effect index 3 is not the one in use, so choosing it is a real
                    // change.
                    QVERIFY(m_xml.readLightUsingIndex(file(), profileKey(), 0) != 3);
                    groupButton("keyboardLed", 1)->click();
                },
                [this] { panel()->applySettings(); },
                [this] { return page()->lightTab()->isLightChanged(); }, effect});
    // Passes when the model's on/off state equals the stored one and the custom frame is visible
    // only while that state is 0.
    out.insert(QStringLiteral("light on/off"),
               {false, [this] { openLightTab(); },
                [this] { pagePart<QPushButton>(page(), "pushButton_LightOnOff")->click(); },
                [this] {
                    return page()->shownModel()->ledOpenOrClose() == m_xml.readLightOpenOrClose(file(), profileKey())
                        && pagePart<QFrame>(page(), "frame_Custom")->isVisible() == (page()->shownModel()->ledOpenOrClose() == 0);
                },
                effect});
    // Trace for on = true: prepare leaves the box unticked with 0 stored; the act ticks it. The
    // page must then show it unticked, the engine must not sync, and 0 must stay stored. For on =
    // false everything is mirrored, with 1 stored.
    for (bool on : {true, false}) {
        out.insert(on ? QStringLiteral("synchronise on") : QStringLiteral("synchronise off"),
                   {false,
                    [this, on] {
                        openLightTab();
                        if (pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->isChecked() == on)
                            pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->click();
                        QCOMPARE(m_xml.readSynchronizeStatus(file(), profileKey()), on ? 0 : 1);
                    },
                    [this] { pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->click(); },
                    [this, on] {
                        return pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->isChecked() == !on
                            && page()->keyboardLightEngine()->isSyncOn() == !on
                            && m_xml.readSynchronizeStatus(file(), profileKey()) == (on ? 0 : 1);
                    },
                    QStringLiteral("Light Synchronize could not be saved")});
    }
    // Painted keys and keys painted black (taken out of the set) on OK: the
    // keyboard gets nothing, the painting stays to be saved.
    for (bool black : {false, true}) {
        // Both rows select set "0", click ten keys of row 2 (columns 1 to 10) and pick a colour.
        // Black takes keys out of the set, any other colour paints them.
        out.insert(black ? QStringLiteral("custom set keys cleared") : QStringLiteral("custom set paint"),
                   {false,
                    [this, black] {
                        openCustom();
                        emit customRow(QStringLiteral("0"))->sigCustomLightItemMouseClicked(QStringLiteral("0"),
                                                                                        QString());
                        for (int c = 1; c <= 10; ++c)
                            keys()->keyButtons[2][c]->click();
                        panel()->onColorItemSelcSignal(black ? QColor(0, 0, 0) : QColor(10, 200, 30));
                    },
                    [this] { panel()->applySettings(); },
                    [this] { return page()->lightTab()->isLightChanged(); }, effect});
    }
    // The double press at (200, 16) opens editing of set "2"'s name. After a failed save the row
    // must show "Custom 3" again, in both the name and the label, and leave editing.
    out.insert(QStringLiteral("custom set rename"),
               {false,
                [this] {
                    openCustom();
                    DCustomLightListItem *r = customRow(QStringLiteral("2"));
                    QTest::mouseDClick(r, Qt::LeftButton, {}, QPoint(200, 16));
                    r->findChild<QLineEdit *>(QStringLiteral("lineEdit_CustomItemName"))->setText(QStringLiteral("Desk"));
                },
                [this] { customRow(QStringLiteral("2"))->findChild<QPushButton *>(QStringLiteral("pushButton_Save"))->click(); },
                [this] {
                    DCustomLightListItem *r = customRow(QStringLiteral("2"));
                    return r->getName() == QLatin1String("Custom 3")
                        && r->findChild<QLabel *>(QStringLiteral("label_CustomItemName"))->text() == QLatin1String("Custom 3")
                        && !r->isEditingName();
                },
                QStringLiteral("The custom light name could not be saved")});
    // A third set ticked takes slot 1; the set in slot 0 unticked frees it.
    for (const QString &set : {QStringLiteral("2"), QStringLiteral("0")}) {
        // "on" ticks set "2", "off" unticks set "0".
        out.insert(QStringLiteral("custom set in use ") + (set == QLatin1String("2") ? "on" : "off"),
                   {false, [this] { openCustom(); },
                    [this, set] { customRow(set)->findChild<QCheckBox *>()->click(); },
                    [this] {
                        // Every stored set must have a row whose tick and flag index match it, and
                        // exactly five sets must be stored.
                        QList<customLightInfo> sets;
                        m_xml.readCustomLightList(file(), profileKey(), &sets);
                        for (const customLightInfo &s : sets) {
                            DCustomLightListItem *r = customRow(QString::fromUtf8(s.index));
                            const bool using_ = QByteArray(s.isUsing) == "Using";
                            if (!r || r->isUsingChecked() != using_ || r->getUsingFlagIndex() != s.usingFlagIndex)
                                return false;
                        }
                        return sets.size() == 5;
                    },
                    QStringLiteral("The custom light in use could not be saved")});
    }
    // Swatches of the lighting panel (keyboard and mouse) and of the mouse's
    // DPI page.
    for (bool mouse : {false, true}) {
        // Each swatch row runs once on the keyboard and once on the mouse.
        const QString who = mouse ? QStringLiteral(" (mouse)") : QStringLiteral(" (keyboard)");
        // Entries 12, 34, 56 are typed first; the act clicks the add button of slot 4.
        out.insert(QStringLiteral("swatch add") + who,
                   {mouse, [this] { openLightTab(); setEntries(12, 34, 56); },
                    [this] { panel()->basicColorArea()->addButton(4)->click(); },
                    [this] { return swatchesShown(panel()->basicColorArea()); }, swatch});
        // Prepare adds a swatch in slot 5 while saving still works, so the act has one to delete.
        out.insert(QStringLiteral("swatch delete") + who,
                   {mouse,
                    [this] {
                        openLightTab();
                        setEntries(65, 43, 21);
                        panel()->basicColorArea()->addButton(5)->click();
                        QVERIFY(panel()->basicColorArea()->customItem(5));
                    },
                    [this] { deleteSwatch(panel()->basicColorArea(), 5); },
                    [this] { return swatchesShown(panel()->basicColorArea()); }, swatch});
    }
    // pushButton_Custom opens the mouse page whose DPI swatches are used here.
    out.insert(QStringLiteral("DPI swatch add (mouse)"),
               {true, [this] { pagePart<QPushButton>(page(), "pushButton_Custom")->click(); },
                [this] { pageArea<mouseController>(page())->mouseConfigView()->swatches()->addButton(1)->click(); },
                [this] { return swatchesShown(pageArea<mouseController>(page())->mouseConfigView()->swatches()); }, swatch});
    out.insert(QStringLiteral("DPI swatch delete (mouse)"),
               {true,
                [this] {
                    pagePart<QPushButton>(page(), "pushButton_Custom")->click();
                    pageArea<mouseController>(page())->mouseConfigView()->swatches()->addButton(2)->click();
                    QVERIFY(pageArea<mouseController>(page())->mouseConfigView()->swatches()->customItem(2));
                },
                [this] { deleteSwatch(pageArea<mouseController>(page())->mouseConfigView()->swatches(), 2); },
                [this] { return swatchesShown(pageArea<mouseController>(page())->mouseConfigView()->swatches()); }, swatch});
    return out;
}

// One row per map key; QMap keeps keys sorted, so rows run in alphabetical order of their names.
void tst_FullDataFolderLight::actionOnAFullDataFolder_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = rows().keys();
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_FullDataFolderLight::actionOnAFullDataFolder()
{
    QFETCH(QString, name);
    const row r = rows().value(name);
    // Rows switch between the two emulated devices, so show() may change the page before prepare.
    const int device = r.mouse ? m_mouse : m_kbd;
    show(device);
    r.prepare();
    // A failed check in prepare only leaves its lambda, so the row stops here.
    if (QTest::currentTestFailed())
        return;
    // Lets prepare's reports and saves finish before the snapshot and the counts are taken.
    waitQuiet();
    const QMap<QString, QByteArray> before = dataFolder();
    // More than three files are needed so an unchanged folder means something.
    QVERIFY(before.size() > 3);
    const std::map<int, uint64_t> sent = lightCounts(device);
    // Made after prepare, so only toasts shown during and after the action are recorded.
    toastRecorder toasts(m_window, page());
    {
        // Only the action and one event-loop pass run under the 256-byte limit; it ends with the
        // block, before waitQuiet.
        FileSizeLimit limit(256);
        QVERIFY(limit.ok());
        r.act();
        // Runs queued work while the limit still holds, so queued saves hit it too.
        QCoreApplication::processEvents();
    }
    waitQuiet();

    const QMap<QString, QByteArray> after = dataFolder();
    // Any file whose bytes differ or that appears or vanishes is listed, and the list must be
    // empty.
    QCOMPARE(dataFolderFiles::changed(before, after), QStringList());
    m_xml.clearCache();
    QVERIFY2(r.showsStored(), "the page does not show what the profile holds");
    // Each of the five light commands must have the same count as before the action.
    QVERIFY2(lightCounts(device) == sent, "the device got a light the profile does not hold");
    QVERIFY2(!toasts.texts.isEmpty(), "nothing was told");
    // Only the last toast must start with the row's text; on failure every recorded toast is
    // shown, joined by " | ".
    QVERIFY2(toasts.texts.last().startsWith(r.told), qPrintable(toasts.texts.join(QLatin1String(" | "))));
    for (const QString &t : qAsConst(toasts.texts))
        QVERIFY2(!t.contains(QLatin1String("successful"), Qt::CaseInsensitive), qPrintable(t));
}

// QTEST_MAIN creates the application; the moc include below is needed because the Q_OBJECT class
// is declared in this file.
QTEST_MAIN(tst_FullDataFolderLight)
#include "emu_tst_fullDataFolderLight.moc"
