// Every save of the device page's key functions, PC profiles, on-board view
// and mouse, made through the page while no file of the process can grow
// (a file-size limit, which holds for root too), against emulated KBD70,
// KBD61 and MSE01 in the main window. For each row: every file of the data
// folder keeps its bytes, the page and the device show what the files hold,
// a toast names what was not saved, and no toast says "successful". A row
// that writes no file (the on-board download) says so and shows what the
// keyboard received instead.

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "emu/hidEmulator.h"
#include "tests/common/dataFolderFiles.h"
#include "tests/common/fileSizeLimit.h"
#include "tests/common/macroEventRecord.h"
#include "tests/common/testMainWindow.h"
#include "tests/device/emuDeviceFixture.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/devicePage/keyboardView/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/mouse/DDpiConfigListItem.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "ui/mainwidget/devicePage/onboard/profileListItem.h"
#include "ui/mainwidget/devicePage/onboardController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/questionSeam.h"
#include "ui_onboardArea.h"
#include "ui/mainwidget/devicePage/onboardArea.h"
#include "tests/common/devicePageAreas.h"
#include "ui_deviceListArea.h"
#include "ui_keyFunctionArea.h"
#include "ui_profileArea.h"
#include "ui_DMouseLightPage.h"
#include "ui_DMousePerformanceView.h"
#include "ui_DmouseConfigView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTextEdit>
#include <QtTest>

#include <functional>

namespace {

// Checks that every save made through the device page fails without damage while a file-size limit
// of one byte holds. The saves cover key functions, PC profiles, the on-board view and mouse
// settings, against KBD70, KBD61 and MSE01 shown in the main window. buildRows fills m_rows once
// in initTestCase, and each name gets a row of lambdas. The _data slots list names, and runRow
// runs prepare outside the limit. It then runs act under the limit and waits for a matching toast.
// After that it compares data-folder snapshots and rejects any "successful" toast. Finally it
// calls stored to check the page and device against the files, and restore to undo what prepare
// left.
const QString kKeyFunctionNotSaved =
    QStringLiteral("The key function could not be saved: the profile file could not be written");
const char kResetQuestion[] = "Whether to reset the current profile?";

// One user action that saves, and what the user should see when the save fails.
struct row
{
    std::function<void()> prepare;   // outside the limit
    std::function<void()> act;       // under the limit
    QString told;                    // a toast's text; '*' stands for any text
    std::function<void()> stored;    // the page and the device show what the files hold
    std::function<void()> restore;   // outside the limit
    // Also lifts runRow's ban on toasts containing "successful"; the download row needs this,
    // because its expected toast is a success notice.
    bool writesNothing = false;      // no file is written: the outcome is the device's
};

// Formats bytes as spaced upper-case hex, e.g. {0x00, 0x05, 0x00, 0x00} gives "00 05 00 00", the
// form the download row compares.
QByteArray hex(const uint8_t *data, int size)
{
    return QByteArray(reinterpret_cast<const char *>(data), size).toHex(' ').toUpper();
}

} // namespace

class tst_FullDataFolderDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // The four test slots share runRow and differ only in which row names their data function
    // lists.
    void keyFunctions_data();
    void keyFunctions() { runRow(); }
    void profiles_data();
    void profiles() { runRow(); }
    void onboard_data();
    void onboard() { runRow(); }
    void mouse_data();
    void mouse() { runRow(); }

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    xmlInterface *store() const { return page()->shownModel()->store(); }
    // Path of the profile file of the device now shown, as the shown model reports it.
    QByteArray file() const { return page()->shownModel()->profileFilePath(); }
    void addRows(const QStringList &names);
    void runRow();
    // Every file of the program's data folder (its log aside) by path.
    QMap<QString, QByteArray> dataFiles() const;
    // Queued calls ran, the device's worker wrote what it was handed, the
    // store's background saves ended.
    void settle();
    void show(int device);
    void pick(int usage);
    // The id is the button's index in the key-function group; keyFunctionRow's page table is
    // indexed the same way, e.g. 4 must show page_Text.
    void choose(int id) { pagePart<QButtonGroup>(page(), QStringLiteral("keyFunction"))->button(id)->click(); }
    void ok(QWidget *p) { p->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click(); }
    void bind(const QByteArray &path, const char *key, int code, const char *type, const char *value);
    void unbind(const QByteArray &path, const char *key, int code);
    bool marked(int usage) const;
    profileListItem *profileRow(const QString &index) const;
    QStringList listedProfiles() const;
    QString onboardLabel(int keyDec) const;
    // How many reports the emulated device has received with the given command byte.
    int count(int device, uint8_t command) const { return emuFixture::receivedWith(device, command).size(); }
    void buildRows();
    void keyFunctionRow(const QString &name, int kind, const std::function<void(QWidget *)> &fill);

    QTemporaryDir m_home;
    QTemporaryDir m_outside;   // exported files, away from the data folder
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;
    int m_kbd2 = -1;
    int m_mouse = -1;
    // Profile file of each device, recorded in initTestCase after its second profile is added.
    QByteArray m_kbdFile;
    QByteArray m_kbd2File;
    QByteArray m_mouseFile;
    // Row name to row, filled once by buildRows; addRows fails a data function that names a row
    // not built here.
    QMap<QString, row> m_rows;
    // Every toast text from sigNoticeShown; init and runRow clear it so that only the act's toasts
    // are matched.
    QStringList m_told;
};

void tst_FullDataFolderDevice::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    m_kbd = hidemu::plug("KBD70");
    m_kbd2 = hidemu::plug("KBD61");
    m_mouse = hidemu::plug("MSE01");
    // Each plug must give a positive id, which the count and emulator calls below use.
    QVERIFY(m_kbd > 0 && m_kbd2 > 0 && m_mouse > 0);
    testMainWindow::show(&m_window);
    // A QVERIFY failing inside a helper returns only from that helper, so the test stops here
    // itself.
    if (QTest::currentTestFailed())
        return;
    connect(page(), &DDevicePage::sigNoticeShown, this, [this](const QString &text) { m_told << text; });

    // Each device with a second profile.
    for (int device : {m_mouse, m_kbd2, m_kbd}) {
        show(device);
        if (QTest::currentTestFailed())
            return;
        areaForm<profileArea>(page())->pushButton_Add->click();
        QCOMPARE(page()->lastNoticeText(), QStringLiteral("Add profile successful"));
        const QByteArray path = file();
        (device == m_kbd ? m_kbdFile : device == m_kbd2 ? m_kbd2File : m_mouseFile) = path;
    }
    // KBD61's F5 switches between its profiles; it is not shown from now on.
    bind(m_kbd2File, "1", 0x3E, "7", "2");
    bind(m_kbd2File, "2", 0x3E, "7", "1");
    // Macro 1, for the macro key function.
    const QByteArray macros = page()->shownModel()->macroFilePath();
    // The macro file belongs to the shown model, which is KBD70 after the loop.
    QVERIFY(store()->addMacro(macros.constData(), "1", "Macro1"));
    QVERIFY(store()->writeMacroItems(macros.constData(), "1",
                                     {macroEventRecord("key", 4, true, 40, "A", "1"),
                                      macroEventRecord("key", 4, false, 150, "A", "1")}));
    // Lets these writes finish before any row takes its before-snapshot.
    settle();
    // Must come after the file paths are known: switchedNotSaved copies the path into its lambda
    // when the row is built.
    buildRows();
}

void tst_FullDataFolderDevice::init()
{
    // Dialog answers and toasts from an earlier row must not reach the next one.
    questionSeam::clearAnswers();
    m_told.clear();
}

void tst_FullDataFolderDevice::cleanupTestCase()
{
    questionSeam::clearAnswers();
    if (m_window)
        testMainWindow::closeAndUnplug(m_window);
}

void tst_FullDataFolderDevice::settle()
{
    QCoreApplication::processEvents();
    // A mouse's buttons on their way end first.
    QTRY_VERIFY_WITH_TIMEOUT(!pageArea<mouseController>(page())->isMouseButtonDownloadRunning(), 10000);
    if (page()->shownModel()->hidInterface())
        QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    // Pending background saves are forced out so the before and after snapshots do not race a late
    // write.
    store()->flushWrites();
    QCoreApplication::processEvents();
}

void tst_FullDataFolderDevice::show(int device)
{
    // Nothing to do when that device is already shown, which keeps repeated prepares cheap.
    if (page()->currentHidPath() == emuFixture::commandPath(device))
        return;
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(device));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(device));
    // Waits until the page has switched, its HID link is open and a profile file is known, then
    // settles.
    QTRY_VERIFY(page()->shownModel()->hidInterface() && page()->shownModel()->hidInterface()->isHidOpen());
    QTRY_VERIFY(!file().isEmpty());
    settle();
}

void tst_FullDataFolderDevice::pick(int usage)
{
    keyboardButCustom *key = page()->currentKeyboardPage()->getKeyButtonMap().value(usage);
    QVERIFY2(key, qPrintable(QStringLiteral("no key %1").arg(usage)));
    key->click();
    // The page must report the clicked key as selected, or the key function would go to another
    // key.
    QCOMPARE(shownPageState(page()).selectKeyDec, usage);
}

// Written through the page's store, as another page of the program would:
// the device links read the bindings again.
void tst_FullDataFolderDevice::bind(const QByteArray &path, const char *key, int code, const char *type,
                                    const char *value)
{
    const QByteArray c = QByteArray::number(code);
    // The delete and the add are committed together as one batch.
    xmlBatchScope batch(store(), path.constData());
    // An existing binding is removed first so the key ends with exactly one binding.
    if (store()->hasKeyBinding(path.constData(), key, c.constData()))
        QVERIFY(store()->deleteKeyBinding(path.constData(), key, c.constData()));
    QVERIFY(store()->addKeyBinding(path.constData(), key, c.constData(), "K", type, "1", "1", value));
    QVERIFY(batch.commit());
}

void tst_FullDataFolderDevice::unbind(const QByteArray &path, const char *key, int code)
{
    QVERIFY(store()->deleteKeyBinding(path.constData(), key, QByteArray::number(code).constData()));
}

bool tst_FullDataFolderDevice::marked(int usage) const
{
    keyboardButCustom *key = page()->currentKeyboardPage()->getKeyButtonMap().value(usage);
    // Both the button's custom mark and the model's bound codes must agree; codes are decimal
    // strings, e.g. 0x21 is looked up as "33".
    return key && key->isHaveCustom() && page()->shownModel()->boundKeyCodes().contains(QString::number(usage));
}

profileListItem *tst_FullDataFolderDevice::profileRow(const QString &index) const
{
    for (profileListItem *r : page()->profiles()->profileItems())
        if (r->profileIndex() == index)
            return r;
    // Callers check for null, so a missing profile fails there.
    return nullptr;
}

QStringList tst_FullDataFolderDevice::listedProfiles() const
{
    QStringList out;
    for (profileListItem *r : page()->profiles()->profileItems())
        out << r->profileIndex();
    return out;
}

QString tst_FullDataFolderDevice::onboardLabel(int keyDec) const
{
    DOnboardPage *view = page()->onboard()->onboardPage();
    SoftKeyboardButCustom *key = view ? view->getKeyButtonMap().value(keyDec) : nullptr;
    // A readable placeholder makes a failed label comparison show why.
    return key ? key->getMappedKeyCharacter() : QStringLiteral("(no key)");
}

QMap<QString, QByteArray> tst_FullDataFolderDevice::dataFiles() const
{
    return dataFolderFiles::snapshot(DDataManager::getInstance()->getAppDataPath());
}

// ---- the rows ------------------------------------------------------------------------------

void tst_FullDataFolderDevice::addRows(const QStringList &names)
{
    QTest::addColumn<QString>("name");
    for (const QString &n : names) {
        // Fails the data function for any name buildRows did not insert.
        QVERIFY2(m_rows.contains(n), qPrintable(n));
        QTest::newRow(n.toUtf8().constData()) << n;
    }
}

void tst_FullDataFolderDevice::keyFunctions_data()
{
    addRows({"remap", "combination", "macro", "multimedia", "mouse function", "disable", "text", "launch",
             "switch profile", "shortcut", "default", "mouse button"});
}

void tst_FullDataFolderDevice::profiles_data()
{
    addRows({"add", "import", "rename", "delete", "reset", "switch by row", "switch by key of the shown keyboard",
             "switch by key of a hidden keyboard", "switch by key of the shown mouse"});
}

void tst_FullDataFolderDevice::onboard_data()
{
    addRows({"new config", "rename config", "delete config", "restore config", "QWERTY layout", "Mac layout",
             "Dvorak layout", "clean layer", "FN1 key", "import config", "choose config", "download",
             "factory settings"});
}

void tst_FullDataFolderDevice::mouse_data()
{
    addRows({"DPI value", "DPI level in use", "polling rate", "scroll link", "logo link", "mouse reset"});
}

void tst_FullDataFolderDevice::runRow()
{
    QFETCH(QString, name);
    // addRows guarantees the name exists, so value() never returns an empty row here.
    const row r = m_rows.value(name);
    if (r.prepare)
        r.prepare();
    // A failing check inside prepare only leaves the lambda, so the test returns here.
    if (QTest::currentTestFailed())
        return;
    settle();
    // Toasts from prepare, such as "Export profile successful", must not count as the act's answer
    // or fail the "successful" check.
    m_told.clear();
    const QMap<QString, QByteArray> before = dataFiles();
    // An empty snapshot would let the comparison below pass without checking anything.
    QVERIFY(!before.isEmpty());
    // The wildcard pattern is anchored, so the whole toast must match; '*' covers the device or
    // reason part.
    const QRegularExpression told(QRegularExpression::wildcardToRegularExpression(r.told));
    const auto toldSo = [&] {
        for (const QString &t : qAsConst(m_told))
            if (told.match(t).hasMatch())
                return true;
        return false;
    };
    {
        // The limit holds only in this block: the act, the wait for its toast and the settle that
        // runs its background saves. prepare, stored and restore run outside it.
        FileSizeLimit limit(1);
        QVERIFY(limit.ok());
        r.act();
        if (QTest::currentTestFailed())
            return;
        // On timeout, all toasts seen and the page's last notice are printed.
        QTRY_VERIFY2(toldSo(), qPrintable(QStringLiteral("told: %1; last toast: %2")
                                              .arg(m_told.join(QStringLiteral(" | ")), page()->lastNoticeText())));
        settle();
    }
    // (a) Every file as it was, and no file more or less.
    const QMap<QString, QByteArray> after = dataFiles();
    // Lists each path added, removed or changed; it must be empty.
    QCOMPARE(dataFolderFiles::changed(before, after), QStringList());
    // (c), (d) Told, and never "successful" for a save that failed.
    if (!r.writesNothing)
        for (const QString &t : qAsConst(m_told))
            QVERIFY2(!t.contains(QLatin1String("successful"), Qt::CaseInsensitive), qPrintable(t));
    // (b) The page and the device show what the files hold.
    if (r.stored)
        r.stored();
    if (QTest::currentTestFailed())
        return;
    // Restore is skipped when stored failed, so a failing row can leave state behind for later
    // rows.
    if (r.restore)
        r.restore();
    settle();
}

void tst_FullDataFolderDevice::keyFunctionRow(const QString &name, int kind,
                                              const std::function<void(QWidget *)> &fill)
{
    // Indexed by the key-function id passed to choose; e.g. 10 must show page_SwitchProfile.
    static const char *const pages[] = {"page_Default",   "page_Macro",      "page_RemapKey", "page_Mouse",
                                        "page_Text",      "page_Disable",    "page_Multimedia",
                                        "page_CombinationKey", "page_OpenApp", "page_Shortcuts",
                                        "page_SwitchProfile"};
    row r;
    // Shows KBD70's main page, picks key 0x1E, chooses the function and fills its page, all before
    // the limit starts.
    r.prepare = [this, kind, fill] {
        show(m_kbd);
        page()->onCurIndexChangedMainPage(0);
        pick(0x1E);
        choose(kind);
        QWidget *shown = areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget();
        QCOMPARE(shown->objectName(), QLatin1String(pages[kind]));
        fill(shown);
    };
    // OK is clicked on whatever page prepare left shown.
    r.act = [this] { ok(areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget()); };
    r.told = kKeyFunctionNotSaved;
    // Nothing was saved, so there is nothing to restore, and the row sets no restore.
    r.stored = [this] {
        // The key has no function, and its panel says so.
        QVERIFY(!marked(0x1E));
        QCOMPARE(areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget(), areaForm<keyFunctionArea>(page())->page_Default);
    };
    m_rows.insert(name, r);
}

void tst_FullDataFolderDevice::buildRows()
{
    // Builds a fill step that clicks the named radio button on the page.
    const auto radio = [](const char *name) {
        return [name](QWidget *p) {
            QRadioButton *b = p->findChild<QRadioButton *>(QLatin1String(name));
            QVERIFY2(b, name);
            b->click();
        };
    };
    // Builds a fill step that sends each usage as a click on the soft keyboard, in the given
    // order, e.g. 224 then 5.
    const auto soft = [this](QList<int> usages) {
        return [this, usages](QWidget *) {
            auto *keys = qobject_cast<DSoftKeyboardPage *>(page()->subPage(QStringLiteral("DSoftKeyboardPage")));
            QVERIFY(keys);
            for (int u : usages)
                emit keys->sigSoftKeyboardClicked(u, QString());
        };
    };

    // ---- key functions of KBD70's key "1" -----------------------------------------------
    keyFunctionRow(QStringLiteral("remap"), 2, soft({5}));
    keyFunctionRow(QStringLiteral("combination"), 7, soft({224, 5}));
    keyFunctionRow(QStringLiteral("macro"), 1, radio("radioButton_playOne"));
    keyFunctionRow(QStringLiteral("multimedia"), 6, radio("radioButton_volAdd"));
    keyFunctionRow(QStringLiteral("mouse function"), 3, radio("radioButton_mouseLeft"));
    keyFunctionRow(QStringLiteral("disable"), 5, [](QWidget *) {});
    keyFunctionRow(QStringLiteral("text"), 4, [](QWidget *p) {
        p->findChild<QTextEdit *>()->setPlainText(QStringLiteral("typed for nothing"));
    });
    keyFunctionRow(QStringLiteral("launch"), 8, [this](QWidget *p) {
        // The program lies in m_outside so it never shows up in the data-folder snapshot.
        const QString program = m_outside.filePath(QStringLiteral("tool.sh"));
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        // The seam answers the file dialog with the program's path in place of a user.
        questionSeam::setAnswer(DKeyWithAppPage::dialogCaption(), program);
        p->findChild<QPushButton *>(QStringLiteral("pushButton_selectAppPath"))->click();
    });
    keyFunctionRow(QStringLiteral("switch profile"), 10, [](QWidget *p) {
        auto *combo = p->findChild<QComboBox *>();
        // Selects the entry whose data is "2", not the one at index 2.
        combo->setCurrentIndex(combo->findData(QStringLiteral("2")));
        QCOMPARE(combo->currentData().toString(), QStringLiteral("2"));
    });
    keyFunctionRow(QStringLiteral("shortcut"), 9, radio("radioButton_Copy"));
    {
        // A disabled key put back to its own function.
        row r;
        r.prepare = [this] {
            show(m_kbd);
            page()->onCurIndexChangedMainPage(0);
            // The key is given a binding in the file and the page is told to read bindings again.
            // Choosing the default page then sets up the act that should put it back.
            bind(m_kbdFile, "1", 0x21, "5", "0");
            page()->profiles()->onKeyBindingsChangedElsewhere();
            pick(0x21);
            QCOMPARE(areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget(), areaForm<keyFunctionArea>(page())->page_Disable);
            choose(0);
        };
        r.act = [this] { ok(areaForm<keyFunctionArea>(page())->page_Default); };
        r.told = kKeyFunctionNotSaved;
        // The failed save must leave the key marked and its panel on page_Disable.
        r.stored = [this] {
            QVERIFY(marked(0x21));
            QCOMPARE(areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget(), areaForm<keyFunctionArea>(page())->page_Disable);
        };
        // Removes the binding made in prepare, outside the limit.
        r.restore = [this] {
            unbind(m_kbdFile, "1", 0x21);
            page()->profiles()->onKeyBindingsChangedElsewhere();
        };
        m_rows.insert(QStringLiteral("default"), r);
    }
    {
        // A mouse button gets a function: neither the file nor the mouse takes it.
        auto buttons = std::make_shared<QString>();
        row r;
        r.prepare = [this, buttons] {
            show(m_mouse);
            // Selects mouse button 4 and puts the multimedia function on it before the act.
            pageArea<keyFunctionController>(page())->onMouseButtonClicked(4);
            choose(6);
            areaForm<keyFunctionArea>(page())->page_Multimedia->findChild<QRadioButton *>(QStringLiteral("radioButton_volAdd"))->click();
            *buttons = QString::fromStdString(hidemu::execute("buttons @" + std::to_string(m_mouse)));
        };
        r.act = [this] { ok(areaForm<keyFunctionArea>(page())->page_Multimedia); };
        r.told = kKeyFunctionNotSaved;
        r.stored = [this, buttons] {
            QVERIFY(!pageArea<mouseController>(page())->isMouseButtonDownloadRunning());
            // The emulator's button listing must be unchanged by the failed save.
            QCOMPARE(QString::fromStdString(hidemu::execute("buttons @" + std::to_string(m_mouse))), *buttons);
            QCOMPARE(areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget(), areaForm<keyFunctionArea>(page())->page_Default);
        };
        m_rows.insert(QStringLiteral("mouse button"), r);
    }

    // ---- PC profiles ---------------------------------------------------------------------
    const auto onKeyboard = [this] {
        show(m_kbd);
        page()->profiles()->loadProfileList(0);
        QCOMPARE(listedProfiles(), (QStringList{"1", "2"}));
    };
    const auto sameList = [this] { QCOMPARE(listedProfiles(), (QStringList{"1", "2"})); };
    {
        row r;
        r.prepare = onKeyboard;
        r.act = [this] { areaForm<profileArea>(page())->pushButton_Add->click(); };
        r.told = QStringLiteral("Add profile failed");
        r.stored = sameList;
        m_rows.insert(QStringLiteral("add"), r);
    }
    {
        row r;
        r.prepare = [this, onKeyboard] {
            onKeyboard();
            questionSeam::setAnswer(QStringLiteral("Save directory"), m_outside.path());
            // Exports profile 2 outside the data folder, then points the open dialog at
            // Exported.xml for the act.
            page()->profiles()->onExportProfileChildList(QStringLiteral("2"), QStringLiteral("Exported"));
            QCOMPARE(page()->lastNoticeText(), QStringLiteral("Export profile successful"));
            questionSeam::setAnswer(QStringLiteral("Open profile file"), m_outside.filePath(QStringLiteral("Exported.xml")));
        };
        r.act = [this] { areaForm<profileArea>(page())->pushButton_Import->click(); };
        r.told = QStringLiteral("Import profile failed");
        r.stored = sameList;
        m_rows.insert(QStringLiteral("import"), r);
    }
    {
        row r;
        r.prepare = [this, onKeyboard] {
            onKeyboard();
            areaForm<profileArea>(page())->textEdit_profileName->setPlainText(QStringLiteral("Renamed"));
        };
        r.act = [this] { areaForm<profileArea>(page())->pushButton_OK->click(); };
        r.told = QStringLiteral("Modify profile info failed");
        r.stored = [this] {
            // The failed rename must leave the old name in the editor, the device list label and
            // the model.
            QCOMPARE(areaForm<profileArea>(page())->textEdit_profileName->toPlainText(), QStringLiteral("Profile1"));
            QCOMPARE(areaForm<deviceListArea>(page())->label_currentProfileName->text(), QStringLiteral("Profile1"));
            QCOMPARE(page()->shownModel()->currentProfileName(), QStringLiteral("Profile1"));
        };
        m_rows.insert(QStringLiteral("rename"), r);
    }
    {
        row r;
        r.prepare = [onKeyboard] {
            onKeyboard();
            questionSeam::setAnswer(QStringLiteral("deleteProfile"), QStringLiteral("Yes"));
        };
        r.act = [this] {
            profileListItem *two = profileRow(QStringLiteral("2"));
            QVERIFY(two);
            // The signal goes out directly, and the seam answers the delete question with Yes.
            emit two->sigDeleteProfile(QStringLiteral("2"), QStringLiteral("Profile2"));
        };
        r.told = QStringLiteral("Delete profile failed");
        r.stored = sameList;
        m_rows.insert(QStringLiteral("delete"), r);
    }
    {
        // The keyboard gets neither the default profile's lights nor the reset.
        auto lights = std::make_shared<hidemu::LightSettings>();
        auto resets = std::make_shared<int>();
        row r;
        r.prepare = [this, onKeyboard, lights, resets] {
            onKeyboard();
            // The key binding must survive the failed reset, and the lights and reset count read
            // here must not change.
            bind(m_kbdFile, "1", 0x21, "5", "0");
            page()->profiles()->onKeyBindingsChangedElsewhere();
            QVERIFY(marked(0x21));
            questionSeam::setAnswer(QString::fromLatin1(kResetQuestion), QStringLiteral("Yes"));
            settle();
            *lights = hidemu::lightSettings(m_kbd);
            *resets = count(m_kbd, 0x14);
        };
        // The seam answers the reset question with Yes in prepare, so the act runs without a
        // dialog.
        r.act = [this] { page()->profiles()->onResetoreCurrentProfile(); };
        r.told = QStringLiteral("Reset the current profile failed");
        r.stored = [this, lights, resets] {
            QVERIFY(marked(0x21));
            QCOMPARE(count(m_kbd, 0x14), *resets);
            QCOMPARE(hidemu::lightSettings(m_kbd).keyReports, lights->keyReports);
            QCOMPARE(hidemu::lightSettings(m_kbd).sideReports, lights->sideReports);
        };
        r.restore = [this] {
            unbind(m_kbdFile, "1", 0x21);
            page()->profiles()->onKeyBindingsChangedElsewhere();
        };
        m_rows.insert(QStringLiteral("reset"), r);
    }
    // A switch happens on the device all the same (it has the profile); the
    // file keeps the profile it names as current, and the user is told.
    const auto backToOne = [this] {
        // Switches back to profile 1 outside the limit and checks the model agrees.
        page()->profiles()->onCustomEventChangProfile(1);
        QCOMPARE(page()->shownModel()->currentProfileIndex(), 1);
    };
    const auto switchedNotSaved = [this](const QByteArray &path) {
        // The model shows profile 2 while a fresh reader of the file still finds 1.
        return [this, path] {
            QCOMPARE(page()->shownModel()->currentProfileIndex(), 2);
            QCOMPARE(page()->shownModel()->currentProfileName(), QStringLiteral("Profile2"));
            xmlInterface reader;
            QCOMPARE(reader.readProfileIndex(path.constData()), 1);
        };
    };
    {
        row r;
        r.prepare = onKeyboard;
        r.act = [this] {
            profileListItem *two = profileRow(QStringLiteral("2"));
            QVERIFY(two);
            emit two->sigProfileItemMouseClicked(QStringLiteral("2"), QStringLiteral("Profile2"));
        };
        r.told = QStringLiteral("Profile 2 could not be saved: *");
        r.stored = switchedNotSaved(m_kbdFile);
        r.restore = backToOne;
        m_rows.insert(QStringLiteral("switch by row"), r);
    }
    {
        row r;
        r.prepare = [this, onKeyboard] {
            onKeyboard();
            // KBD70's F5 gets the same switch binding KBD61's F5 was given in initTestCase.
            bind(m_kbdFile, "1", 0x3E, "7", "2");
        };
        r.act = [this] {
            QVERIFY(hidemu::press(m_kbd, 0x3E));
            QVERIFY(hidemu::release(m_kbd, 0x3E));
        };
        r.told = QStringLiteral("Profile 2 could not be saved: *");
        r.stored = switchedNotSaved(m_kbdFile);
        r.restore = [this, backToOne] {
            backToOne();
            unbind(m_kbdFile, "1", 0x3E);
        };
        m_rows.insert(QStringLiteral("switch by key of the shown keyboard"), r);
    }
    {
        row r;
        r.prepare = onKeyboard;
        r.act = [this] {
            QVERIFY(hidemu::press(m_kbd2, 0x3E));
            QVERIFY(hidemu::release(m_kbd2, 0x3E));
        };
        // KBD61 is not shown, so the toast names it through the wildcard.
        r.told = QStringLiteral("The profile switch of * could not be saved: its profile file could not be written");
        r.stored = [this] {
            // The shown KBD70 stays on profile 1; only KBD61's link moves to 2 while its file
            // keeps 1.
            QCOMPARE(page()->currentHidPath(), emuFixture::commandPath(m_kbd));
            QCOMPARE(page()->shownModel()->currentProfileIndex(), 1);
            DDeviceKeyboardLink *link = page()->devices()->getDeviceLinkMap().value(emuFixture::commandPath(m_kbd2));
            QVERIFY(link);
            QCOMPARE(link->currentProfileIndex(), 2);
            xmlInterface reader;
            QCOMPARE(reader.readProfileIndex(m_kbd2File.constData()), 1);
        };
        r.restore = [this] {
            // The link is reset only if it still exists, so restore never dereferences null.
            if (DDeviceKeyboardLink *link =
                    page()->devices()->getDeviceLinkMap().value(emuFixture::commandPath(m_kbd2)))
                link->setCurrentProfileIndex(1);
        };
        m_rows.insert(QStringLiteral("switch by key of a hidden keyboard"), r);
    }
    {
        row r;
        r.prepare = [this] { show(m_mouse); };
        r.act = [this] { page()->profiles()->onCustomEventChangProfile(2); };
        r.told = QStringLiteral("Profile 2 could not be saved: *");
        r.stored = switchedNotSaved(m_mouseFile);
        r.restore = backToOne;
        m_rows.insert(QStringLiteral("switch by key of the shown mouse"), r);
    }

    // ---- the on-board view of KBD70 ---------------------------------------------------------
    // Key A sends B in the default layer of the current config.
    const auto onboardShown = [this] {
        show(m_kbd);
        if (page()->shownModel()->deviceWorkMode() != 1) {
            page()->onboard()->onCurIndexChangedSelMode(1);
            QCOMPARE(page()->shownModel()->deviceWorkMode(), 1);
            QTRY_VERIFY(page()->onboard()->onboardPage());
        }
        const QByteArray layer = page()->onboard()->onboardDefaultLayerFilePath();
        bind(layer, QByteArray::number(page()->onboard()->onboardProfileIndex()).constData(), 4, "0", "5");
        page()->onboard()->refreshOnboardKeyLabels();
        QCOMPARE(onboardLabel(4), QStringLiteral("B"));
    };
    // Filled by each on-board prepare with the config map, then compared by onboardAsStored.
    auto configs = std::make_shared<QMap<QString, int>>();
    const auto onboardAsStored = [this, configs] {
        QCOMPARE(page()->onboard()->onboardProfileMap(), *configs);
        QCOMPARE(areaForm<onboardArea>(page())->comboBox_OnboardProfile->count(), configs->size());
        QCOMPARE(onboardLabel(4), QStringLiteral("B"));
        // No on-board job may still be running when the row is judged.
        QVERIFY(!page()->onboard()->isOnboardJobRunning());
    };
    // Captures by reference but runs at once inside buildRows; the lambdas it stores copy
    // onboardShown, configs and extra by value.
    const auto onboardRow = [&](const QString &name, const std::function<void()> &act, const QString &told,
                                const std::function<void()> &extra = {}) {
        row r;
        r.prepare = [this, onboardShown, configs, extra] {
            onboardShown();
            if (extra)
                extra();
            *configs = page()->onboard()->onboardProfileMap();
        };
        r.act = act;
        r.told = told;
        r.stored = onboardAsStored;
        m_rows.insert(name, r);
    };
    const QString notWritten = QStringLiteral(": the on-board file could not be written");
    onboardRow(QStringLiteral("new config"), [this] { page()->onboard()->onProfileCreateNew(); },
               QStringLiteral("Create new config failed"));
    onboardRow(QStringLiteral("rename config"),
               [this] {
                   page()->onboard()->onProfileModifyName();
                   areaForm<onboardArea>(page())->lineEdit_OnboardModifyProfileName->setText(QStringLiteral("Mine"));
                   page()->onboard()->on_pushButton_OnboardSave_clicked();
               },
               QStringLiteral("Modify config name failed"));
    onboardRow(QStringLiteral("restore config"), [this] { page()->onboard()->onProfileRestore(); },
               QStringLiteral("Restore config failed"));
    onboardRow(QStringLiteral("QWERTY layout"), [this] { page()->onboard()->onConfigQWERTY(); },
               QStringLiteral("The layout could not be saved") + notWritten);
    onboardRow(QStringLiteral("Mac layout"), [this] { page()->onboard()->onConfigMac(); },
               QStringLiteral("The layout could not be saved") + notWritten);
    onboardRow(QStringLiteral("Dvorak layout"), [this] { page()->onboard()->onConfigDvorak(); },
               QStringLiteral("The layout could not be saved") + notWritten);
    onboardRow(QStringLiteral("clean layer"), [this] { page()->onboard()->onConfigCleanLayer(); },
               QStringLiteral("The layer could not be cleaned") + notWritten, [] {
                   // The seam answers No to keeping FN1.
                   questionSeam::setAnswer(QStringLiteral("Do you want to keep the FN1 key setting?"),
                                           QStringLiteral("No"));
               });
    onboardRow(QStringLiteral("FN1 key"),
               [this] {
                   // Selects key 4 on the on-board view before asking for FN1.
                   emit page()->onboard()->onboardPage()->sigKeyboardClicked(4, QStringLiteral("A"));
                   page()->onboard()->on_pushButton_Fn1Key_clicked();
               },
               QStringLiteral("The FN1 key could not be set") + notWritten);
    onboardRow(QStringLiteral("import config"), [this] { page()->onboard()->onProfileImport(); },
               QStringLiteral("Import profile failed"), [this] {
                   // Exports the current config to m_outside under its own name, checks the file
                   // exists and points the open dialog at it.
                   questionSeam::setAnswer(QStringLiteral("Save directory"), m_outside.path());
                   page()->onboard()->onProfileExport();
                   QCOMPARE(page()->lastNoticeText(), QStringLiteral("Export profile successful"));
                   const QString exported =
                       m_outside.filePath(page()->onboard()->onboardProfileName() + QStringLiteral(".xml"));
                   QVERIFY2(QFile::exists(exported), qPrintable(exported));
                   questionSeam::setAnswer(QStringLiteral("Open profile file"), exported);
               });
    onboardRow(QStringLiteral("factory settings"),
               [this] { page()->onboard()->on_toolButton_RestoreFactorySettings_clicked(); },
               QStringLiteral("Restore the factory settings failed: the on-board files could not be written"), [] {
                   // The seam answers the factory-settings question with Yes.
                   questionSeam::setAnswer(QStringLiteral("Whether to restore the factory settings?"),
                                           QStringLiteral("Yes"));
               });
    {
        // With two configs, the second one current.
        row r;
        r.prepare = [this, onboardShown, configs] {
            onboardShown();
            // The second config is made outside the limit and must succeed, so the act deletes it
            // with two configs present.
            page()->onboard()->onProfileCreateNew();
            QCOMPARE(page()->lastNoticeText(), QStringLiteral("Create new config successful"));
            *configs = page()->onboard()->onboardProfileMap();
            QCOMPARE(configs->size(), 2);
        };
        r.act = [this] { page()->onboard()->onProfileDelete(); };
        r.told = QStringLiteral("Delete config failed");
        r.stored = [this, configs] {
            QCOMPARE(page()->onboard()->onboardProfileMap(), *configs);
            QCOMPARE(areaForm<onboardArea>(page())->comboBox_OnboardProfile->count(), 2);
        };
        r.restore = [this] {
            // Deletes the config that survived the failed act, leaving one as before.
            page()->onboard()->onProfileDelete();
            QCOMPARE(page()->lastNoticeText(), QStringLiteral("Delete config successful"));
            QCOMPARE(page()->onboard()->onboardProfileMap().size(), 1);
        };
        m_rows.insert(QStringLiteral("delete config"), r);
    }
    {
        // The config shown is the one chosen; the list file keeps naming the
        // one before as current, and the user is told.
        auto first = std::make_shared<QString>();
        row r;
        r.prepare = [this, onboardShown, first] {
            onboardShown();
            *first = page()->onboard()->onboardProfileName();
            page()->onboard()->onProfileCreateNew();
            QCOMPARE(page()->onboard()->onboardProfileMap().size(), 2);
        };
        r.act = [this, first] { page()->onboard()->onOnboardProfileComboxCurrentIndexChanged(*first); };
        r.told = QStringLiteral("The config chosen could not be saved") + notWritten;
        r.stored = [this, first] {
            QCOMPARE(page()->onboard()->onboardProfileName(), *first);
            xmlInterface reader;
            // The list file must still name another index than the one shown.
            QVERIFY(reader.readProfileIndex(page()->onboard()->onboardListFilePath().constData())
                    != page()->onboard()->onboardProfileIndex());
        };
        r.restore = [this, first] {
            // Every config except the first is chosen and deleted, back to one.
            const QStringList names = page()->onboard()->onboardProfileMap().keys();
            for (const QString &name : names)
                if (name != *first) {
                    page()->onboard()->onOnboardProfileComboxCurrentIndexChanged(name);
                    page()->onboard()->onProfileDelete();
                }
            QCOMPARE(page()->onboard()->onboardProfileMap().size(), 1);
        };
        m_rows.insert(QStringLiteral("choose config"), r);
    }
    {
        // Writes no file: the keyboard's memory gets the layers.
        row r;
        r.prepare = onboardShown;
        r.act = [this] {
            page()->onboard()->on_toolButton_OnboardDownload_clicked();
            QTRY_VERIFY_WITH_TIMEOUT(!page()->onboard()->isOnboardJobRunning(), 20000);
        };
        // A success toast is expected, allowed only because writesNothing is set.
        r.told = QStringLiteral("Download config successful");
        r.writesNothing = true;
        r.stored = [this] {
            const QList<SoftKeyboardButCustom *> keys = page()->onboard()->onboardPage()->getKeyButtonList();
            // Position of key 4 in the view's list; a later match overwrites an earlier one.
            int at = -1;
            for (int i = 0; i < keys.size(); ++i)
                if (keys[i]->getKeyDec() == 4)
                    at = i;
            QVERIFY(at >= 0);
            const hidemu::OnboardFlash f = hidemu::onboardFlash(m_kbd);
            // Each key takes four bytes in layer 0, e.g. at 10 reads bytes 40 to 43.
            QCOMPARE(hex(f.layers[0].data() + at * 4, 4), QByteArray("00 05 00 00"));
        };
        m_rows.insert(QStringLiteral("download"), r);
    }

    // ---- MSE01 -------------------------------------------------------------------------------
    const auto onMouse = [this] {
        // Leaves on-board mode on KBD70 first, then shows the mouse and clears its received
        // reports so counts start at 0.
        if (page()->shownModel()->deviceWorkMode() == 1) {
            show(m_kbd);
            page()->onboard()->onCurIndexChangedSelMode(0);
        }
        show(m_mouse);
        QCOMPARE(page()->shownModel()->currentProfileIndex(), 1);
        hidemu::clearReceived(m_mouse);
    };
    {
        row r;
        r.prepare = [this, onMouse] {
            onMouse();
            DmouseConfigView *dpi = pageArea<mouseController>(page())->mouseConfigView();
            // A click inside the level-1 row makes its values the slider's.
            QTest::mouseClick(dpi->rowOfLevel(1), Qt::LeftButton, {}, QPoint(300, 5));
            QCOMPARE(dpi->form()->horizontalSlider_X->value(), 8);
        };
        r.act = [this] {
            QSlider *x = pageArea<mouseController>(page())->mouseConfigView()->form()->horizontalSlider_X;
            // The value changes while the slider is held down and is released afterwards, as a
            // drag would.
            x->setSliderDown(true);
            x->setValue(12);
            x->setSliderDown(false);
        };
        r.told = QStringLiteral("The DPI level could not be saved: the profile file could not be written");
        r.stored = [this] {
            // Both the page's level-1 row and the mouse's first level must keep 800.
            QCOMPARE(pageArea<mouseController>(page())->mouseConfigView()->rowOfLevel(1)->getDpiX(), 800);
            QCOMPARE(hidemu::mouseSettings(m_mouse).levels.at(0).dpiX, 800);
        };
        m_rows.insert(QStringLiteral("DPI value"), r);
    }
    {
        // The mouse keeps the level the file holds, and the page shows it.
        row r;
        r.prepare = onMouse;
        // Asks for level 4 in use; the failed save must leave level 3 on the page and the mouse,
        // with no 0x41 report.
        r.act = [this] { pageArea<mouseController>(page())->mouseConfigView()->rowOfLevel(4)->emitSetToMouse(); };
        r.told = QStringLiteral("The DPI level in use could not be saved: the profile file could not be written");
        r.stored = [this] {
            DmouseConfigView *dpi = pageArea<mouseController>(page())->mouseConfigView();
            QCOMPARE(dpi->usingIndex(), 3);
            const auto inUse = [dpi](int level) {
                return dpi->rowOfLevel(level)->findChild<QRadioButton *>(QStringLiteral("radioButton_hasSet"))->isChecked();
            };
            QVERIFY(inUse(3));
            QVERIFY(!inUse(4));
            QCOMPARE(count(m_mouse, 0x41), 0);
            QCOMPARE(hidemu::mouseSettings(m_mouse).activeLevel, 3);
        };
        m_rows.insert(QStringLiteral("DPI level in use"), r);
    }
    {
        row r;
        r.prepare = onMouse;
        // The failed save must leave the page's rate index at 2, send no 0x46 report and keep the
        // mouse at 500 Hz.
        r.act = [this] { pageArea<mouseController>(page())->mousePerformanceView()->form()->horizontalSlider_RateReturn->setValue(3); };
        r.told = QStringLiteral("The polling rate could not be saved: the profile file could not be written");
        r.stored = [this] {
            QCOMPARE(pageArea<mouseController>(page())->mousePerformanceView()->rateIndex(), 2);
            QCOMPARE(count(m_mouse, 0x46), 0);
            QCOMPARE(hidemu::mouseSettings(m_mouse).rateHz, 500);
        };
        m_rows.insert(QStringLiteral("polling rate"), r);
    }
    // Builds the scroll and logo link rows: prepare opens the light page, act toggles one link,
    // stored wants it off everywhere with no 0x42 report.
    const auto linkRow = [&](const QString &name, bool scroll) {
        row r;
        r.prepare = [this, onMouse] {
            onMouse();
            pagePart<QPushButton>(page(), "pushButton_Led")->click();
        };
        r.act = [this, scroll] {
            auto *form = page()->currentMouseLightPage()->form();
            (scroll ? form->pushButton_LinkScroll : form->pushButton_LinkLogo)->click();
        };
        r.told = QStringLiteral("The light link could not be saved: the profile file could not be written");
        r.stored = [this, scroll] {
            auto *form = page()->currentMouseLightPage()->form();
            QVERIFY(!(scroll ? form->pushButton_LinkScroll : form->pushButton_LinkLogo)->isChecked());
            QVERIFY(!(scroll ? pageArea<mouseController>(page())->isScrollLinked() : pageArea<mouseController>(page())->isLogoLinked()));
            QCOMPARE(count(m_mouse, 0x42), 0);
            const hidemu::MouseSettings s = hidemu::mouseSettings(m_mouse);
            QVERIFY(!(scroll ? s.scrollFollowsRing : s.logoFollowsRing));
        };
        // Leaves the light page again through the Custom button.
        r.restore = [this] { pagePart<QPushButton>(page(), "pushButton_Custom")->click(); };
        m_rows.insert(name, r);
    };
    linkRow(QStringLiteral("scroll link"), true);
    linkRow(QStringLiteral("logo link"), false);
    {
        auto resets = std::make_shared<int>();
        row r;
        r.prepare = [this, onMouse, resets] {
            onMouse();
            questionSeam::setAnswer(QString::fromLatin1(kResetQuestion), QStringLiteral("Yes"));
            *resets = int(hidemu::mouseSettings(m_mouse).resets);
        };
        r.act = [this] { pageArea<mouseController>(page())->mousePerformanceView()->form()->pushButton_MouseProfileRestore->click(); };
        r.told = QStringLiteral("Reset the current profile failed");
        r.stored = [this, resets] {
            QVERIFY(!pageArea<mouseController>(page())->isMouseResetRunning());
            QCOMPARE(int(hidemu::mouseSettings(m_mouse).resets), *resets);
            QCOMPARE(count(m_mouse, 0x14), 0);
            QCOMPARE(count(m_mouse, 0x47), 0);
        };
        m_rows.insert(QStringLiteral("mouse reset"), r);
    }
}

QTEST_MAIN(tst_FullDataFolderDevice)
#include "emu_tst_fullDataFolderDevice.moc"
