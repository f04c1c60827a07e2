// The key-function pages on their own, against profile and macro files on
// disk: what each page shows for a key's stored binding, what OK writes,
// what it refuses, and that a save that did not reach the file is never
// reported as a success.

#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventWidget.h"
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/keyFunction/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "tests/common/fileSizeLimit.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionKinds.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPanel.h"
#include "tests/ui/devicePage/keyFunctionFixture.h"
#include "ui/mainwidget/questionSeam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

using namespace keyFunctionFixture;

namespace {

// Looks the button up by its object name among all of the page's descendants, so a test reaches OK
// or the pick button by the name the page gives it, with no accessor on the page.
QPushButton *button(QWidget *page, const char *name)
{
    return page->findChild<QPushButton *>(QLatin1String(name));
}

// click() runs the page's clicked handlers before it returns, so the spies and the profile file
// can be checked on the very next line without an event loop.
void clickOk(QWidget *page)
{
    button(page, "pushButton_OK")->click();
}

// The signals a page emits after an OK, in order.
struct saveSpy
{
    // The page's own type lets the three member pointers name its signals, so one helper serves
    // every page; each QSignalSpy counts only what is emitted after this constructor, which is why
    // tests make it after loading or capturing.
    template <typename Page>
    explicit saveSpy(Page *page)
        : update(page, &Page::sigShoudUpdateKeyboard)
        , success(page, &Page::sigCustomKeyInfoSaveSuccessful)
        , failure(page, &Page::sigCustomKeyInfoSaveFailed)
    {
    }
    // The first argument of each update is the key code that was saved, as codePagesSave reads
    // back 30.
    QSignalSpy update;
    QSignalSpy success;
    // The first argument is a message: a refusal for a missing choice carries text, a write the
    // store could not make carries an empty one.
    QSignalSpy failure;
    // Exactly one of each, so a second OK that saved again, or a save that also reported a
    // failure, does not count as saved.
    bool saved() const { return update.count() == 1 && success.count() == 1 && failure.isEmpty(); }
    // One failure and nothing else: the keyboard is not told to update for a binding that did not
    // change.
    bool refused() const { return update.isEmpty() && success.isEmpty() && failure.count() == 1; }
    // No signal at all, what OK gives when there is nothing to save.
    bool silent() const { return update.isEmpty() && success.isEmpty() && failure.isEmpty(); }
};

// Usage 999 has no entry, so tests use it as a key without a name; the modifier usages 224 to 229
// have none either, yet the expected texts name them L_CTRL, L_SHIFT and so on, so the pages name
// modifiers without this map.
const QMap<int, QString> kKeyNames = {{4, QStringLiteral("A")}, {5, QStringLiteral("B")}, {6, QStringLiteral("C")},
                                      {40, QStringLiteral("Enter")}, {78, QStringLiteral("PgDn")},
                                      {227, QStringLiteral("Win/Command")}};

} // namespace

// Every slot works on one pair of profile and macro files in a temporary directory, which init
// writes anew before each slot; the helpers drive a page as the device page does and read back
// what reached the profile file through the same xmlInterface.
class tst_keyFunctionPages : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first slot.
    void initTestCase();
    // Runs before every slot, so a binding, a macro or a seam answer one slot leaves behind never
    // reaches the next.
    void init();

    // The multimedia, mouse and shortcut pages store one number as the value and show it as a
    // single checked radio button.
    void codePagesShowTheStoredCode_data();
    void codePagesShowTheStoredCode();
    void codePagesSave();
    void saveThatDidNotReachTheFileIsAFailure_data();
    void saveThatDidNotReachTheFileIsAFailure();

    // Remap and combination take their target from inputKey, never from a stored binding.
    void remapPage();
    void combinationCapture_data();
    void combinationCapture();
    void combinationShown_data();
    void combinationShown();

    // The macro page selects by macro index, binds with a play mode and repeat count, and keeps a
    // copy of the macro in the profile file.
    void macroListInTextOrderSelectedByIndex();
    void macroBindingAndItsCopy();
    void macroBindingRefusals();
    void macroRepeatCount();

    // The text page caps its text at 5000 QString units.
    void textCap_data();
    void textCap();
    void textPageTypingAtTheCap();
    void textPageSavesPlainTextPerKey();
    void textPageTellsTheLimitAndWhatIsMissing();

    void launchPage();
    void switchProfilePage();
    void defaultPage();

    // The kind table that ties operateType, button and selectable page together.
    void everyKindOpensAPageThatWritesItBack_data();
    void everyKindOpensAPageThatWritesItBack();

    void customEventDescriptions_data();
    void customEventDescriptions();
    void customEventListChips();
    void performancePage();

private:
    // Each file lives in the one temporary directory; a slot that rewrites a file by this path
    // replaces what init wrote there.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Points a page at the store, a key, both files and a profile, in that order, before
    // loadKeyFunction; only the store is given, the first interface is null.
    template <typename Page>
    void setUp(Page *page, int keyCode, const QString &keyName, int profile = 1)
    {
        page->setInterfaces(nullptr, &m_xml);
        page->setCurrentKey(keyCode, keyName);
        page->setFilePaths(m_macro.constData(), m_profile.constData());
        page->setProfileIndex(profile);
    }
    // Writes a binding straight into the profile file under key character K, with no page
    // involved; mode and repeat follow value here but addKeyBinding takes repeat before mode, so
    // bind(30, 1, "7", 1, 2, 3) stores mode 2 and repeat 3.
    void bind(int keyCode, int operateType, const QByteArray &value, int profile = 1, int mode = 1, int repeat = 1)
    {
        const QByteArray key = QByteArray::number(profile), code = QByteArray::number(keyCode);
        // Deleting first keeps one item per key, and a re-bound key's item then comes last in the
        // file, which tests of order rely on; the QVERIFY expects success even for a key with no
        // item yet.
        QVERIFY(m_xml.deleteKeyBinding(m_profile.constData(), key.constData(), code.constData()));
        // A failed QVERIFY here returns from bind alone; QtTest has still marked the running slot
        // failed.
        QVERIFY(m_xml.addKeyBinding(m_profile.constData(), key.constData(), code.constData(), "K",
                                    QByteArray::number(operateType).constData(), QByteArray::number(repeat).constData(),
                                    QByteArray::number(mode).constData(), value.constData()));
    }
    std::unique_ptr<keyFunctionInfo> binding(int keyCode, int profile = 1)
    {
        // Owned by the caller; the struct is filled by readKeyBinding below.
        auto info = std::make_unique<keyFunctionInfo>();
        // Tests read keyCode "-1" as no binding, so an item the read finds is expected to replace
        // this preset.
        qstrncpy(info->keyCode, "-1", sizeof info->keyCode);
        m_xml.readKeyBinding(m_profile.constData(), QByteArray::number(profile).constData(),
                             QByteArray::number(keyCode).constData(), info.get());
        return info;
    }
    QStringList boundKeys(int profile = 1)
    {
        // The codes come in the file's item order, which tests compare to see where a save placed
        // a key.
        QStringList codes;
        m_xml.readBoundKeyCodes(m_profile.constData(), QByteArray::number(profile).constData(), &codes);
        return codes;
    }

    // One directory for the whole run, removed with the test object.
    QTemporaryDir m_dir;
    // One store serves every page and every helper, so what a page wrote is read back through the
    // same object.
    xmlInterface m_xml;
    // Paths as encoded bytes, the form the store's char-pointer calls take; init and some slots
    // replace them when they rewrite a file.
    QByteArray m_profile;
    QByteArray m_macro;
};

// Test mode moves standard locations away from the user's own; theme 0 is the one slots start
// from, and customEventListChips sets it back to 0; the empty log handler keeps the store's
// messages out of the output.
void tst_keyFunctionPages::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->setTheme(0);
    xmlInterface::setLogHandler([](const QString &) {});
}

void tst_keyFunctionPages::init()
{
    // The macros are written with indices 2, 10 and 1 in that order, so a list shown as 1, 10, 2
    // shows sorting and not file order.
    m_profile = makeProfileFile(m_xml, path(QStringLiteral("zelvikProFile.xml")));
    m_macro = makeMacroFile(m_xml, path(QStringLiteral("zelvikMacro.xml")),
                            {{"2", {5}}, {"10", {6, 7}}, {"1", {4}}});
    // Drops answers a slot gave the question seam, such as the program a pick returns.
    questionSeam::clearAnswers();
}

// ---- the three code pages ----------------------------------------------------------------

void tst_keyFunctionPages::codePagesShowTheStoredCode_data()
{
    QTest::addColumn<QString>("page");
    // -1 leaves key 30 unbound.
    QTest::addColumn<int>("operateType");   // -1: no binding
    QTest::addColumn<QByteArray>("value");
    // The code the page checks for key 30.
    QTest::addColumn<int>("checked");       // -1: none

    // With no binding, or with one of another kind, each page checks a fixed code of its own: 3, 0
    // and 2.
    QTest::newRow("multimedia, no binding") << "multimedia" << -1 << QByteArray() << 3;
    QTest::newRow("mouse, no binding") << "mouse" << -1 << QByteArray() << 0;
    QTest::newRow("shortcut, no binding") << "shortcut" << -1 << QByteArray() << 2;
    QTest::newRow("multimedia, a macro binding") << "multimedia" << 1 << QByteArray("2") << 3;
    QTest::newRow("shortcut, a text binding") << "shortcut" << 6 << QByteArray("7") << 2;
    // A stored code of the page's kind is checked as it stands.
    QTest::newRow("multimedia 12") << "multimedia" << 3 << QByteArray("12") << 12;
    QTest::newRow("mouse 6") << "mouse" << 4 << QByteArray("6") << 6;
    QTest::newRow("mouse 7, hidden on a keyboard") << "mouse" << 4 << QByteArray("7") << 7;
    QTest::newRow("shortcut 11") << "shortcut" << 9 << QByteArray("11") << 11;
    // A value that is not a number reads as code 0, which the multimedia page offers and so
    // checks.
    QTest::newRow("not a number reads 0") << "multimedia" << 3 << QByteArray("abc") << 0;
    // Codes the page does not offer: nothing checked, whatever the key before showed.
    QTest::newRow("multimedia 7") << "multimedia" << 3 << QByteArray("7") << -1;
    QTest::newRow("shortcut 1") << "shortcut" << 9 << QByteArray("1") << -1;
    QTest::newRow("mouse 8") << "mouse" << 4 << QByteArray("8") << -1;
    // A negative code is handled like any code the page does not offer.
    QTest::newRow("negative") << "shortcut" << 9 << QByteArray("-3") << -1;
}

// Key 31 is loaded first with code 5 checked, then key 30, so a page that kept the earlier check
// for a code it does not offer would show 5 instead of nothing.
void tst_keyFunctionPages::codePagesShowTheStoredCode()
{
    QFETCH(QString, page);
    QFETCH(int, operateType);
    QFETCH(QByteArray, value);
    QFETCH(int, checked);
    // The page's operateType: 3 multimedia, 4 mouse, 9 shortcut.
    const int kind = page == QLatin1String("multimedia") ? 3 : page == QLatin1String("mouse") ? 4 : 9;
    if (operateType >= 0)
        bind(30, operateType, value);
    // The key shown before carries code 5 of the page's kind.
    bind(31, kind, "5");

    // A generic lambda runs the same checks on each of the three page types.
    auto check = [&](auto *p) {
        setUp(p, 31, QStringLiteral("2@"));
        p->loadKeyFunction();
        QCOMPARE(p->checkedCode(), 5);
        setUp(p, 30, QStringLiteral("1!"));
        p->loadKeyFunction();
        QCOMPARE(p->checkedCode(), checked);
        // OK with nothing checked writes nothing.
        if (checked == -1) {
            // With nothing checked, OK must leave the profile file byte for byte as it was and
            // emit nothing.
            const QByteArray before = fileBytes(m_profile);
            saveSpy spy(p);
            clickOk(p);
            QVERIFY(spy.silent());
            QCOMPARE(fileBytes(m_profile), before);
        }
    };
    // Each page lives only for its branch, so every row starts from a newly built page.
    if (kind == 3) {
        DMultimediaPage p;
        check(&p);
    } else if (kind == 4) {
        DMouseKeyPage p;
        check(&p);
    } else {
        DHotKeyPage p;
        check(&p);
    }
}

// Key 30 holds a macro and 31 a remap first, so the multimedia page replaces another kind's
// binding and must leave the other key's item alone.
void tst_keyFunctionPages::codePagesSave()
{
    bind(30, 1, "2");
    bind(31, 0, "5");
    {
        DMultimediaPage p;
        setUp(&p, 30, QStringLiteral("1!"));
        p.loadKeyFunction();
        // The Calculator button stores code 9, as the read-back below shows.
        p.findChild<QRadioButton *>(QStringLiteral("radioButton_Calculator"))->click();
        saveSpy spy(&p);
        // Before OK the file has items for 30 and 31, in that order.
        QCOMPARE(boundKeys().size(), 2);
        clickOk(&p);
        QVERIFY(spy.saved());
        QCOMPARE(spy.update.at(0).at(0).toInt(), 30);
        // The key's item is the last, the other key's stays.
        QCOMPARE(boundKeys(), (QStringList{QStringLiteral("31"), QStringLiteral("30")}));
        // Every field is written anew: operateType 3, code 9, repeat and mode 1, and the key
        // character given to setUp rather than the K that bind wrote.
        const auto b = binding(30);
        QCOMPARE(QByteArray(b->operateType), QByteArray("3"));
        QCOMPARE(QByteArray(b->Value), QByteArray("9"));
        QCOMPARE(QByteArray(b->repeatNum), QByteArray("1"));
        QCOMPARE(QByteArray(b->mode), QByteArray("1"));
        QCOMPARE(QString::fromUtf8(b->keyChar), QStringLiteral("1!"));
    }
    {
        // In the on-board editor a click saves at once, the checked one too; OK and Cancel are hidden.
        DMouseKeyPage p;
        setUp(&p, 31, QStringLiteral("2@"));
        // A keyboard hides the sniper button; show() comes first, since isVisible is false for a
        // widget never shown.
        p.setDeviceType(deviceKind::keyboard);
        // Mode 1 saves on each click and hides OK; mode 2 below shows OK again and a click no
        // longer saves.
        p.setApplyImmediately(1);
        p.show();
        QVERIFY(!button(&p, "pushButton_OK")->isVisible());
        QVERIFY(!p.findChild<QRadioButton *>(QStringLiteral("radioButton_SniperKey"))->isVisible());
        p.loadKeyFunction();
        saveSpy spy(&p);
        p.findChild<QRadioButton *>(QStringLiteral("radioButton_mouseLeft"))->click();
        // A second click on the button already checked saves again, so the success count reaches
        // 2.
        p.findChild<QRadioButton *>(QStringLiteral("radioButton_mouseLeft"))->click();
        QCOMPARE(spy.success.count(), 2);
        // The left button stores code 0.
        QCOMPARE(QByteArray(binding(31)->Value), QByteArray("0"));
        p.setDeviceType(deviceKind::mouse);
        QVERIFY(p.findChild<QRadioButton *>(QStringLiteral("radioButton_SniperKey"))->isVisible());
        p.setApplyImmediately(2);
        QVERIFY(button(&p, "pushButton_OK")->isVisible());
        // Under mode 2 this click saves nothing, so the count stays 2.
        p.findChild<QRadioButton *>(QStringLiteral("radioButton_Going"))->click();
        QCOMPARE(spy.success.count(), 2);
    }
    {
        // The shortcut page never saves on a click.
        DHotKeyPage p;
        setUp(&p, 31, QStringLiteral("2@"));
        p.loadKeyFunction();
        saveSpy spy(&p);
        // Copy stores code 5 under operateType 9, and only once OK is pressed.
        p.findChild<QRadioButton *>(QStringLiteral("radioButton_Copy"))->click();
        QVERIFY(spy.silent());
        clickOk(&p);
        QVERIFY(spy.saved());
        QCOMPARE(QByteArray(binding(31)->Value), QByteArray("5"));
        QCOMPARE(QByteArray(binding(31)->operateType), QByteArray("9"));
    }
}

// A save the store could not write (the file may not grow) emits neither the
// key's update nor the success, only the failure; the file stays as it was.
void tst_keyFunctionPages::saveThatDidNotReachTheFileIsAFailure_data()
{
    // One row per page that saves through OK.
    QTest::addColumn<QString>("page");
    for (const char *p : {"disable", "multimedia", "remap", "combination", "macro", "text", "launch", "profile",
                          "default"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

void tst_keyFunctionPages::saveThatDidNotReachTheFileIsAFailure()
{
    QFETCH(QString, page);
    // Key 30 has an item before the limited write, so the failed save has existing content it must
    // leave as it was.
    bind(30, 5, "-1");
    const QByteArray before = fileBytes(m_profile);
    // An empty file named tool is the program the launch page picks; the seam returns its path for
    // the pick dialog's caption.
    const QString program = path(QStringLiteral("tool"));
    QFile tool(program);
    QVERIFY(tool.open(QIODevice::WriteOnly));
    tool.close();
    questionSeam::setAnswer(DKeyWithAppPage::dialogCaption(), program);

    // The page is owned here and deleted when the slot ends; act holds only a raw pointer and runs
    // inside the limit below.
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<saveSpy> spy;
    std::function<void()> act;
    if (page == QLatin1String("disable")) {
        auto *p = new DKeyDisablePage;
        owner.reset(p);
        setUp(p, 30, QStringLiteral("1!"));
        spy = std::make_unique<saveSpy>(p);
        act = [p] { clickOk(p); };
    } else if (page == QLatin1String("multimedia")) {
        auto *p = new DMultimediaPage;
        owner.reset(p);
        setUp(p, 30, QStringLiteral("1!"));
        p->loadKeyFunction();
        spy = std::make_unique<saveSpy>(p);
        act = [p] { clickOk(p); };
    } else if (page == QLatin1String("remap")) {
        auto *p = new DChangeKeyPage;
        owner.reset(p);
        setUp(p, 30, QStringLiteral("1!"));
        p->setKeyNameMap(kKeyNames);
        p->loadKeyFunction();
        // A captured target is needed, or OK would stay silent and never reach the store.
        p->inputKey(4);
        spy = std::make_unique<saveSpy>(p);
        act = [p] { clickOk(p); };
    } else if (page == QLatin1String("combination")) {
        auto *p = new DKeyCombinationPage;
        owner.reset(p);
        setUp(p, 30, QStringLiteral("1!"));
        p->setKeyNameMap(kKeyNames);
        p->loadKeyFunction();
        // Ctrl then A: mask 1, usage 4, a complete combination.
        p->inputKey(224);
        p->inputKey(4);
        spy = std::make_unique<saveSpy>(p);
        act = [p] { clickOk(p); };
    } else if (page == QLatin1String("macro")) {
        auto *p = new DMacroCmdPage;
        owner.reset(p);
        setUp(p, 30, QStringLiteral("1!"));
        // Loading selects the first listed macro, so OK has one to bind.
        p->loadKeyFunction();
        spy = std::make_unique<saveSpy>(p);
        act = [p] { clickOk(p); };
    } else if (page == QLatin1String("text")) {
        auto *p = new DKeyWithTextPage;
        owner.reset(p);
        setUp(p, 30, QStringLiteral("1!"));
        p->loadKeyFunction();
        // A non-empty text, since an empty one is refused before any write.
        p->findChild<QTextEdit *>()->setPlainText(QStringLiteral("hello"));
        spy = std::make_unique<saveSpy>(p);
        act = [p] { clickOk(p); };
    } else if (page == QLatin1String("launch")) {
        auto *p = new DKeyWithAppPage;
        owner.reset(p);
        setUp(p, 30, QStringLiteral("1!"));
        p->loadKeyFunction();
        // The pick takes the seam's answer set above.
        button(p, "pushButton_selectAppPath")->click();
        spy = std::make_unique<saveSpy>(p);
        act = [p] { clickOk(p); };
    } else if (page == QLatin1String("profile")) {
        auto *p = new DChangProfilePage;
        owner.reset(p);
        setUp(p, 30, QStringLiteral("1!"));
        p->loadKeyFunction();
        spy = std::make_unique<saveSpy>(p);
        act = [p] { clickOk(p); };
    } else {
        auto *p = new DResetDefaultPage;
        owner.reset(p);
        // The reset page needs no load: key 30's binding is what OK removes.
        setUp(p, 30, QStringLiteral("1!"));
        spy = std::make_unique<saveSpy>(p);
        act = [p] { clickOk(p); };
    }
    m_xml.clearCache();
    {
        // The limit holds only while act runs; ok() tells that it took effect.
        FileSizeLimit limit(64);
        QVERIFY(limit.ok());
        act();
    }
    // On failure the message gives the three counts.
    QVERIFY2(spy->refused(), qPrintable(QStringLiteral("update %1 success %2 failure %3")
                                            .arg(spy->update.count())
                                            .arg(spy->success.count())
                                            .arg(spy->failure.count())));
    // The store's failure carries an empty message, unlike the refusals for a missing macro or an
    // empty text, which carry one.
    QVERIFY(spy->failure.at(0).at(0).toString().isEmpty());
    // The bytes from before the write, so any partial write shows up here.
    QCOMPARE(fileBytes(m_profile), before);
}

// ---- remap -------------------------------------------------------------------------------

void tst_keyFunctionPages::remapPage()
{
    DChangeKeyPage p;
    setUp(&p, 30, QStringLiteral("1!"));
    p.setKeyNameMap(kKeyNames);
    auto *entry = p.findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"));
    saveSpy spy(&p);

    // Nothing captured: OK does nothing.
    p.loadKeyFunction();
    // Nothing captured yet, so OK emits nothing.
    clickOk(&p);
    QVERIFY(spy.silent());

    p.inputKey(4);
    QCOMPARE(entry->text(), QStringLiteral("A"));
    // 999 has no name in kKeyNames, so it is not captured and the entry still shows A.
    p.inputKey(999);   // no name: ignored
    QCOMPARE(entry->text(), QStringLiteral("A"));
    // 5 then 4: the last named key replaces the earlier one.
    p.inputKey(5);
    p.inputKey(4);
    QCOMPARE(entry->text(), QStringLiteral("A"));
    QCOMPARE(p.capturedUsage(), 4);
    clickOk(&p);
    QVERIFY(spy.saved());
    // A remap is operateType 0 with the target usage as value.
    QCOMPARE(QByteArray(binding(30)->operateType), QByteArray("0"));
    QCOMPARE(QByteArray(binding(30)->Value), QByteArray("4"));
    // Saved: a second OK saves nothing.
    clickOk(&p);
    // Only the first OK counted; nothing changed since.
    QCOMPARE(spy.success.count(), 1);

    // Opening the key again shows its target; a combination key shows nothing.
    p.loadKeyFunction();
    // The entry comes from key 30's stored remap, 4, named A.
    QCOMPARE(entry->text(), QStringLiteral("A"));
    // A combination value is no remap target, so key 31 shows an empty entry.
    bind(31, 2, "1,4");
    setUp(&p, 31, QStringLiteral("2@"));
    p.loadKeyFunction();
    QVERIFY(entry->text().isEmpty());

    // The on-board editor stores every captured key at once.
    p.setApplyImmediately(1);
    // Each captured key saves at once: success goes from 1 to 3 and the last key, 78, is stored.
    p.inputKey(40);
    p.inputKey(78);
    QCOMPARE(spy.success.count(), 3);
    QCOMPARE(QByteArray(binding(31)->Value), QByteArray("78"));
    // Both saves of key 31 leave it last, after 30.
    QCOMPARE(boundKeys(), (QStringList{QStringLiteral("30"), QStringLiteral("31")}));
}

// ---- combination ----------------------------------------------------------------------------

void tst_keyFunctionPages::combinationCapture_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("shown");
    // The value saved is mask,usage; from the rows, usage 224 plus n sets bit 1<<n: 224 is 1, 225
    // is 2, 226 is 4, 227 is 8, 228 is 16, 229 is 32.
    QTest::addColumn<QByteArray>("saved");   // empty: OK saves nothing
    QTest::addColumn<int>("refusedModifier"); // the usage a third modifier was refused with, 0 none

    QTest::newRow("ctrl A") << QList<int>{224, 4} << "L_CTRL+A" << QByteArray("1,4") << 0;
    // Shown in press order, saved as a mask: shift 2 plus ctrl 1 gives 3.
    QTest::newRow("shift ctrl B") << QList<int>{225, 224, 5} << "L_SHIFT+L_CTRL+B" << QByteArray("3,5") << 0;
    // At most two modifiers: 225 is refused and reported, and ctrl 1 plus alt 4 gives 5.
    QTest::newRow("third modifier refused") << QList<int>{224, 226, 225, 6} << "L_CTRL+L_ALT+C" << QByteArray("5,6")
                                            << 225;
    // A repeated modifier counts once.
    QTest::newRow("ctrl twice") << QList<int>{224, 224, 4} << "L_CTRL+A" << QByteArray("1,4") << 0;
    // A key with no modifier is no combination: nothing shown, nothing saved.
    QTest::newRow("key alone") << QList<int>{4} << "" << QByteArray() << 0;
    // A key before any modifier is dropped; the capture starts at ctrl.
    QTest::newRow("key, ctrl, B") << QList<int>{4, 224, 5} << "L_CTRL+B" << QByteArray("1,5") << 0;
    QTest::newRow("ctrl alone") << QList<int>{224} << "L_CTRL" << QByteArray() << 0;
    // An unnamed key does not complete the combination, so OK has nothing to save.
    QTest::newRow("unnamed key after ctrl") << QList<int>{224, 999} << "L_CTRL" << QByteArray() << 0;
    // After the unnamed key, alt starts a new capture: alt 4 with B.
    QTest::newRow("unnamed key then a new capture") << QList<int>{224, 999, 226, 5} << "L_ALT+B" << QByteArray("4,5")
                                                    << 0;
    // Both shifts: 2 plus 32 is 34.
    QTest::newRow("both shifts and Enter") << QList<int>{225, 229, 40} << "L_SHIFT+R_SHIFT+Enter"
                                           << QByteArray("34,40") << 0;
    // A modifier after a complete combination starts a new one, which is not complete.
    QTest::newRow("complete, then alt starts anew") << QList<int>{224, 4, 226} << "L_ALT" << QByteArray() << 0;
    QTest::newRow("no usage (-1) after ctrl") << QList<int>{224, -1} << "L_CTRL" << QByteArray() << 0;
}

void tst_keyFunctionPages::combinationCapture()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);
    QFETCH(int, refusedModifier);
    DKeyCombinationPage p;
    setUp(&p, 30, QStringLiteral("1!"));
    p.setKeyNameMap(kKeyNames);
    p.loadKeyFunction();
    // The refusal signal's first argument is the modifier usage refused; 0 stands for a row where
    // it never came.
    QSignalSpy refused(&p, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault);
    for (int k : keys)
        p.inputKey(k);
    QCOMPARE(p.entryText(), shown);
    QCOMPARE(refused.isEmpty() ? 0 : refused.at(0).at(0).toInt(), refusedModifier);
    saveSpy spy(&p);
    const QByteArray before = fileBytes(m_profile);
    clickOk(&p);
    // No complete capture: OK is silent and the file stays as it was.
    if (saved.isEmpty()) {
        QVERIFY(spy.silent());
        QCOMPARE(fileBytes(m_profile), before);
        return;
    }
    QVERIFY(spy.saved());
    QCOMPARE(QByteArray(binding(30)->operateType), QByteArray("2"));
    QCOMPARE(QByteArray(binding(30)->Value), saved);
    // A second OK saves nothing; the text stays.
    clickOk(&p);
    // A second OK with nothing new saves nothing and keeps the text.
    QCOMPARE(spy.success.count(), 1);
    QCOMPARE(p.entryText(), shown);
}

void tst_keyFunctionPages::combinationShown_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shown");
    // Shown in bit order whatever the press order: 3 is ctrl 1 and shift 2.
    QTest::newRow("bit order") << QByteArray("3,5") << "L_CTRL+L_SHIFT+B";
    // 17 is 1 for L_CTRL and 16 for R_CTRL.
    QTest::newRow("both ctrls") << QByteArray("17,4") << "L_CTRL+R_CTRL+A";
    // Usage 0 has no name and is left out.
    QTest::newRow("unknown usage") << QByteArray("3,0") << "L_CTRL+L_SHIFT";
    // Without a comma the whole value is the mask, 5 being ctrl and alt, with no key.
    QTest::newRow("no comma") << QByteArray("5") << "L_CTRL+L_ALT";
    // Only the low bits are read: 257 is 256 plus 1, so only ctrl.
    QTest::newRow("bits above 7") << QByteArray("257,4") << "L_CTRL+A";
    QTest::newRow("mask 0") << QByteArray("0,4") << "A";
    // An empty value shows nothing.
    QTest::newRow("empty") << QByteArray("") << "";
    QTest::newRow("long") << QByteArray("34,78") << "L_SHIFT+R_SHIFT+PgDn";
}

// Checks the static text first, then that the page shows the same after a capture on key 31 that
// must not carry over to key 30; a shown value is no capture, so OK stays silent.
void tst_keyFunctionPages::combinationShown()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);
    QCOMPARE(DKeyCombinationPage::combinationText(value, kKeyNames), shown);
    bind(30, 2, value);
    DKeyCombinationPage p;
    setUp(&p, 31, QStringLiteral("2@"));
    p.setKeyNameMap(kKeyNames);
    p.loadKeyFunction();
    p.inputKey(224);
    p.inputKey(4);   // a short capture on another key first
    setUp(&p, 30, QStringLiteral("1!"));
    p.loadKeyFunction();
    QCOMPARE(p.entryText(), shown);
    // Shown, not captured: OK saves nothing.
    saveSpy spy(&p);
    clickOk(&p);
    QVERIFY(spy.silent());
}

// ---- macro ----------------------------------------------------------------------------------

void tst_keyFunctionPages::macroListInTextOrderSelectedByIndex()
{
    // Two macros of one name (imports make that normal).
    QVERIFY(m_xml.addMacro(m_macro.constData(), "11", "Macro2"));
    DMacroCmdPage p;
    setUp(&p, 30, QStringLiteral("1!"));
    auto *combo = p.findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
    p.loadKeyFunction();
    QStringList order;
    for (int i = 0; i < combo->count(); ++i)
        order << combo->itemData(i).toString();
    // The combo's data is the macro index, sorted as text, so 10 and 11 come before 2.
    QCOMPARE(order, (QStringList{"1", "10", "11", "2"}));
    // The key bound to macro 2 shows macro 2, not the first macro of its name.
    bind(30, 1, "2", 1, 3);
    p.loadKeyFunction();
    QCOMPARE(combo->currentData().toString(), QStringLiteral("2"));
    QVERIFY(p.findChild<QRadioButton *>(QStringLiteral("radioButton_playKeyPressRelStop"))->isChecked());
    bind(30, 1, "11", 1, 1);
    p.loadKeyFunction();
    QCOMPARE(combo->currentData().toString(), QStringLiteral("11"));
}

void tst_keyFunctionPages::macroBindingAndItsCopy()
{
    DMacroCmdPage p;
    auto *combo = p.findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
    // Counts the events of macro 10's copy in profile 1; the list starts empty.
    auto copies = [&]() {
        QList<macroEventInfo> events;
        m_xml.readBindMacroItems(m_profile.constData(), "1", "10", &events);
        return events.size();
    };
    // A key without binding: the macro shown first is the one bound.
    setUp(&p, 30, QStringLiteral("1!"));
    p.loadKeyFunction();
    saveSpy spy(&p);
    // OK with no choice made binds the first listed macro, 1, in mode 1.
    clickOk(&p);
    QVERIFY(spy.saved());
    QCOMPARE(QByteArray(binding(30)->Value), QByteArray("1"));
    QCOMPARE(QByteArray(binding(30)->mode), QByteArray("1"));

    // The first key bound to macro 10 stores its copy, the second adds none.
    setUp(&p, 31, QStringLiteral("2@"));
    p.loadKeyFunction();
    // findData looks the macro up by index, not by name.
    combo->setCurrentIndex(combo->findData(QStringLiteral("10")));
    clickOk(&p);
    // The copy of macro 10 now holds 4 events.
    QCOMPARE(copies(), 4);
    setUp(&p, 32, QStringLiteral("3#"));
    p.loadKeyFunction();
    combo->setCurrentIndex(combo->findData(QStringLiteral("10")));
    // Play many with 5 stores mode 2 and repeat 5.
    p.findChild<QRadioButton *>(QStringLiteral("radioButton_playMany"))->click();
    p.findChild<QLineEdit *>(QStringLiteral("lineEdit_playMany"))->setText(QStringLiteral("5"));
    clickOk(&p);
    QCOMPARE(QByteArray(binding(32)->repeatNum), QByteArray("5"));
    QCOMPARE(QByteArray(binding(32)->mode), QByteArray("2"));
    // A second key on macro 10 adds no events to the copy and no second macro item, as the count
    // of one below shows.
    QCOMPARE(copies(), 4);
    const QByteArray bytes = fileBytes(m_profile);
    QCOMPARE(bytes.count("<macro index=\"10\""), 1);

    // Re-binding a key to another macro keeps the old copy.
    setUp(&p, 31, QStringLiteral("2@"));
    p.loadKeyFunction();
    // Macro 2 gains a copy; macro 10's copy stays, and key 32 still plays it.
    combo->setCurrentIndex(combo->findData(QStringLiteral("2")));
    clickOk(&p);
    QCOMPARE(copies(), 4);
    QCOMPARE(fileBytes(m_profile).count("<macro index=\"2\""), 1);
    // Four OKs, four saves.
    QCOMPARE(spy.success.count(), 4);
}

void tst_keyFunctionPages::macroBindingRefusals()
{
    DMacroCmdPage p;
    auto *combo = p.findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
    saveSpy spy(&p);

    // A key bound to a macro the file no longer has shows none and binds none.
    bind(30, 1, "7", 1, 2, 3);
    // Mode 2, repeat 3, and macro 7, which the macro file does not hold.
    setUp(&p, 30, QStringLiteral("1!"));
    p.loadKeyFunction();
    // There is no entry for the missing macro, so nothing is selected.
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(p.findChild<QRadioButton *>(QStringLiteral("radioButton_playMany"))->isChecked());
    const QByteArray before = fileBytes(m_profile);
    clickOk(&p);
    QVERIFY(spy.refused());
    // Unlike a failed write, the refusal says what is missing.
    QVERIFY(!spy.failure.at(0).at(0).toString().isEmpty());
    QCOMPARE(fileBytes(m_profile), before);
    // A choice makes OK bind it.
    combo->setCurrentIndex(combo->findData(QStringLiteral("2")));
    clickOk(&p);
    QCOMPARE(spy.success.count(), 1);
    QCOMPARE(QByteArray(binding(30)->Value), QByteArray("2"));
    // The stored repeat count of 3 survives choosing another macro.
    QCOMPARE(QByteArray(binding(30)->repeatNum), QByteArray("3"));

    // No macro at all: nothing is bound.
    m_macro = makeMacroFile(m_xml, path(QStringLiteral("zelvikMacro.xml")), {});
    // m_macro now names a macro file with no macros.
    setUp(&p, 31, QStringLiteral("2@"));
    p.loadKeyFunction();
    QCOMPARE(combo->count(), 0);
    clickOk(&p);
    // The refusal for no macro is the second failure.
    QCOMPARE(spy.failure.count(), 2);
    // Key 31 never had a binding, so its keyCode stays the preset -1.
    QCOMPARE(QByteArray(binding(31)->keyCode), QByteArray("-1"));
}

void tst_keyFunctionPages::macroRepeatCount()
{
    DMacroCmdPage p;
    setUp(&p, 30, QStringLiteral("1!"));
    p.loadKeyFunction();
    auto *count = p.findChild<QLineEdit *>(QStringLiteral("lineEdit_playMany"));
    // Mode 1 saves each change at once.
    p.setApplyImmediately(1);
    saveSpy spy(&p);
    // Choosing play many saves with the count the field holds.
    p.findChild<QRadioButton *>(QStringLiteral("radioButton_playMany"))->click();
    QCOMPARE(spy.success.count(), 1);
    // Typing "12" over the count: the emptied field saves nothing, "1" and "12" save.
    count->selectAll();
    // An emptied field saves nothing and the stored count stays 1.
    QTest::keyClick(count, Qt::Key_Backspace);
    QCOMPARE(spy.success.count(), 1);
    QCOMPARE(QByteArray(binding(30)->repeatNum), QByteArray("1"));
    // Each keystroke saves: "1" then "12", two more successes.
    QTest::keyClicks(count, QStringLiteral("12"));
    QCOMPARE(spy.success.count(), 3);
    QCOMPARE(QByteArray(binding(30)->repeatNum), QByteArray("12"));
    // "256" cannot be typed; OK with an empty field keeps the last count.
    QTest::keyClick(count, Qt::Key_Backspace);
    QTest::keyClick(count, Qt::Key_Backspace);
    // The field refuses the 6, since 256 is out of its range, and 25 stays.
    QTest::keyClicks(count, QStringLiteral("256"));
    QCOMPARE(count->text(), QStringLiteral("25"));
    // With the field cleared and OK pressed outside immediate mode, the count saved is 25, the
    // last the field held.
    count->clear();
    p.setApplyImmediately(0);
    clickOk(&p);
    QCOMPARE(QByteArray(binding(30)->repeatNum), QByteArray("25"));
    QCOMPARE(QByteArray(binding(30)->mode), QByteArray("2"));
    // Other modes store 1.
    p.findChild<QRadioButton *>(QStringLiteral("radioButton_playWhellKeyPress"))->click();
    // While held is mode 4, and a mode other than play many stores repeat 1.
    clickOk(&p);
    QCOMPARE(QByteArray(binding(30)->repeatNum), QByteArray("1"));
    QCOMPARE(QByteArray(binding(30)->mode), QByteArray("4"));
}

// ---- text -----------------------------------------------------------------------------------

void tst_keyFunctionPages::textCap_data()
{
    // The text after an insert.
    QTest::addColumn<QString>("text");
    // The cursor position after the insert.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("cut");
    // Where the cut leaves the cursor; -1 in the rows where a whole text was set with the cursor
    // at 0.
    QTest::addColumn<int>("cursor");
    const QString a4999(4999, QLatin1Char('a'));
    const QString a5000(5000, QLatin1Char('a'));
    // One character outside the plane, two QString units.
    const QString pair = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("fits") << a5000 << 5000 << a5000 << 5000;
    QTest::newRow("one typed at the end") << a5000 + QLatin1Char('x') << 5001 << a5000 << 5000;
    // The x sits just before the cursor at 2501 and is the unit taken out; the cursor moves back
    // to 2500.
    QTest::newRow("one typed in the middle")
        << QString(2500, QLatin1Char('a')) + QLatin1Char('x') + QString(2500, QLatin1Char('a')) << 2501 << a5000 << 2500;
    // 2000 + 100 + 2950 is 5050, 50 over: the last 50 pasted units before the cursor at 2100 go,
    // leaving it at 2050.
    QTest::newRow("pasted 100 into 4950")
        << QString(2000, QLatin1Char('a')) + QString(100, QLatin1Char('p')) + QString(2950, QLatin1Char('b')) << 2100
        << QString(2000, QLatin1Char('a')) + QString(50, QLatin1Char('p')) + QString(2950, QLatin1Char('b')) << 2050;
    // A pair pasted across the cap goes whole, never half of it.
    QTest::newRow("pair across the cap") << a4999 + pair << 5001 << a4999 << 4999;
    // 4999 + 2 + 2 is 5003; both pairs go, since keeping one would make 5001.
    QTest::newRow("pairs pasted") << a4999 + pair + pair << 5003 << a4999 << 4999;
    // With the cursor at 0 the end is cut; keeping the pair would mean 5001 units or half a pair,
    // so it goes.
    QTest::newRow("set longer, cursor at start") << a4999 + pair + QStringLiteral("zz") << 0 << a4999 << -1;
    QTest::newRow("set longer, plain") << a5000 + QStringLiteral("zz") << 0 << a5000 << -1;
}

void tst_keyFunctionPages::textCap()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, cut);
    QFETCH(int, cursor);
    // -2 is no expected value, so a call that never set the cursor fails the compare.
    int at = -2;
    const QString out = DKeyWithTextPage::cutToCap(text, position, &at);
    QCOMPARE(out.size(), cut.size());
    QCOMPARE(out, cut);
    QCOMPARE(at, cursor);
    // Never half a pair.
    QVERIFY(out.isEmpty() || !out.back().isHighSurrogate());
    QVERIFY(out.toUcs4().size() == QString(out).toUcs4().size());
}

void tst_keyFunctionPages::textPageTypingAtTheCap()
{
    DKeyWithTextPage p;
    setUp(&p, 30, QStringLiteral("1!"));
    p.loadKeyFunction();
    auto *edit = p.findChild<QTextEdit *>(QStringLiteral("textEdit_keyText"));
    // 5000 units, already at the cap.
    edit->setPlainText(QString(5000, QLatin1Char('a')));
    QTextCursor c = edit->textCursor();
    c.setPosition(10);
    edit->setTextCursor(c);
    // The typed x is taken out again and the cursor stays where it was typed.
    QTest::keyClicks(edit, QStringLiteral("x"));
    QCOMPARE(p.currentText(), QString(5000, QLatin1Char('a')));
    QCOMPARE(edit->textCursor().position(), 10);
    // A pair typed at 4999 units goes whole.
    edit->setPlainText(QString(4999, QLatin1Char('a')));
    c = edit->textCursor();
    c.movePosition(QTextCursor::End);
    edit->setTextCursor(c);
    // 4999 plus a pair is 5001, so the whole pair is refused.
    edit->insertPlainText(QString::fromUcs4(U"\U0001F600"));
    QCOMPARE(p.currentText(), QString(4999, QLatin1Char('a')));
}

void tst_keyFunctionPages::textPageSavesPlainTextPerKey()
{
    DKeyWithTextPage p;
    auto *edit = p.findChild<QTextEdit *>(QStringLiteral("textEdit_keyText"));
    saveSpy spy(&p);
    // A stored text with markup is shown, and saved again, as it stands.
    const QByteArray marked = "<b>x</b>";
    bind(30, 6, marked);
    setUp(&p, 30, QStringLiteral("1!"));
    p.loadKeyFunction();
    QCOMPARE(edit->toPlainText(), QString::fromUtf8(marked));
    QCOMPARE(p.currentText(), QString::fromUtf8(marked));
    clickOk(&p);
    QCOMPARE(QByteArray(binding(30)->Value), marked);
    // Several lines, blanks and a character outside the plane.
    const QString lines = QStringLiteral("  one\n\ttwo  \n") + QString::fromUcs4(U"\U0001F600");
    edit->setPlainText(lines);
    // Leading blanks, tabs, newlines and the pair all reach the file unchanged.
    clickOk(&p);
    QCOMPARE(QString::fromUtf8(binding(30)->Value), lines);
    // OK twice saves once.
    clickOk(&p);
    // Two saves: the markup and the lines; the repeated OK added none.
    QCOMPARE(spy.success.count(), 2);
    // The same text for another key is saved for that key.
    setUp(&p, 31, QStringLiteral("2@"));
    p.loadKeyFunction();
    edit->setPlainText(lines);
    clickOk(&p);
    QCOMPARE(spy.success.count(), 3);
    QCOMPARE(QString::fromUtf8(binding(31)->Value), lines);
    // Empty: nothing; a key of another kind shows an empty edit.
    bind(32, 3, "2");
    // Key 32 holds a multimedia binding, not a text.
    setUp(&p, 32, QStringLiteral("3#"));
    p.loadKeyFunction();
    QVERIFY(edit->toPlainText().isEmpty());
    clickOk(&p);
    // An empty text is not saved, so the count stays 3.
    QCOMPARE(spy.success.count(), 3);
    // 5000 characters of which some are outside the plane: stored whole.
    QString big;
    // Each round adds 3 units, one a and a pair, so the loop stops at exactly 4998, under the cap
    // of 5000, and the text is stored whole.
    while (big.size() < 4998)
        big += QStringLiteral("a") + QString::fromUcs4(U"\U0001F600");
    edit->setPlainText(big);
    clickOk(&p);
    QCOMPARE(QString::fromUtf8(binding(32)->Value), p.currentText());
    // The cap counts QString units, so each pair counts two.
    QVERIFY(p.currentText().size() <= DKeyWithTextPage::kMaxTextUnits);
}

// The line under the field tells the length against the limit, what a paste
// or a keystroke beyond it lost, and what OK misses on an empty text.
void tst_keyFunctionPages::textPageTellsTheLimitAndWhatIsMissing()
{
    DKeyWithTextPage p;
    // Shown at a fixed size, so isVisible on the note can report true.
    p.resize(216, 554);
    p.show();
    auto *edit = p.findChild<QTextEdit *>(QStringLiteral("textEdit_keyText"));
    auto *note = p.findChild<QLabel *>(QStringLiteral("label_textLength"));
    QVERIFY(note);
    setUp(&p, 30, QStringLiteral("1!"));
    p.loadKeyFunction();
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("0 / 5000 characters"));
    edit->setPlainText(QString(4950, QLatin1Char('a')));
    QCOMPARE(note->text(), QStringLiteral("4950 / 5000 characters"));
    QTextCursor c = edit->textCursor();
    c.movePosition(QTextCursor::End);
    edit->setTextCursor(c);
    // 4950 + 100 is 5050: 50 units are left out and the note says how many.
    edit->insertPlainText(QString(100, QLatin1Char('p')));
    QCOMPARE(p.currentText().size(), 5000);
    QCOMPARE(note->text(), QStringLiteral("A text holds at most 5000 characters: 50 beyond that were left out"));
    // At the cap one typed x is lost and the note reports 1.
    QTest::keyClicks(edit, QStringLiteral("x"));
    QCOMPARE(note->text(), QStringLiteral("A text holds at most 5000 characters: 1 beyond that were left out"));
    // Backspace leaves 4999 and the note shows the count again.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(note->text(), QStringLiteral("4999 / 5000 characters"));
    // A longer stored text is cut when shown, and the line says so.
    bind(31, 6, QByteArray(5100, 't'));
    setUp(&p, 31, QStringLiteral("2@"));
    p.loadKeyFunction();
    // 5100 stored units show as the first 5000; the note reports the 100 left out.
    QCOMPARE(p.currentText(), QString(5000, QLatin1Char('t')));
    QCOMPARE(note->text(), QStringLiteral("A text holds at most 5000 characters: 100 beyond that were left out"));
    // OK on an empty text saves nothing and says what is missing, on the
    // page and in the message the device page shows.
    edit->clear();
    const QByteArray before = fileBytes(m_profile);
    saveSpy spy(&p);
    clickOk(&p);
    QVERIFY(spy.refused());
    // The same message reaches the failure signal and the note.
    QCOMPARE(spy.failure.first().first().toString(), QStringLiteral("Enter the text the key is to type first"));
    QCOMPARE(note->text(), QStringLiteral("Enter the text the key is to type first"));
    QCOMPARE(fileBytes(m_profile), before);
    // Typing replaces the message: the note counts 2 again.
    QTest::keyClicks(edit, QStringLiteral("ok"));
    QCOMPARE(note->text(), QStringLiteral("2 / 5000 characters"));
}

// ---- launch ---------------------------------------------------------------------------------

void tst_keyFunctionPages::launchPage()
{
    DKeyWithAppPage p;
    auto *shown = p.findChild<QTextEdit *>(QStringLiteral("textEdit_appPath"));
    saveSpy spy(&p);
    // A folder and file name with blanks, a semicolon and quotes, to check the path is stored as
    // given.
    QDir().mkpath(path(QStringLiteral("my apps; \"x\"")));
    const QString program = path(QStringLiteral("my apps; \"x\"/run me.sh"));
    QFile f(program);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    // Before any pick OK saves nothing.
    setUp(&p, 30, QStringLiteral("1!"));
    p.loadKeyFunction();
    // No pick yet, so OK is silent.
    clickOk(&p);
    QVERIFY(spy.silent());
    // A cancelled dialog changes nothing.
    questionSeam::setAnswer(DKeyWithAppPage::dialogCaption(), QString());
    // An empty answer is what the seam returns for a cancelled pick, and the page keeps no path.
    button(&p, "pushButton_selectAppPath")->click();
    QVERIFY(p.pickedPath().isEmpty());
    questionSeam::setAnswer(DKeyWithAppPage::dialogCaption(), program);
    button(&p, "pushButton_selectAppPath")->click();
    QCOMPARE(shown->toPlainText(), program);
    clickOk(&p);
    QVERIFY(spy.saved());
    // The path reaches the file unchanged, under operateType 8.
    QCOMPARE(QString::fromUtf8(binding(30)->Value), program);
    QCOMPARE(QByteArray(binding(30)->operateType), QByteArray("8"));

    // The pick belongs to its key: another key without a pick saves nothing.
    setUp(&p, 31, QStringLiteral("2@"));
    p.loadKeyFunction();
    QVERIFY(shown->toPlainText().isEmpty());
    // Key 31 has no pick: no success, and, as the single failure at the end shows, no failure
    // either.
    clickOk(&p);
    QCOMPARE(spy.success.count(), 1);
    QCOMPARE(QByteArray(binding(31)->keyCode), QByteArray("-1"));
    // The first key shows its program and OK keeps it.
    setUp(&p, 30, QStringLiteral("1!"));
    p.loadKeyFunction();
    // The path comes back from key 30's stored binding.
    QCOMPARE(shown->toPlainText(), program);
    QCOMPARE(p.pickedPath(), program);
    // A program that vanished is not saved.
    QFile::remove(program);
    // With the program gone, OK refuses: one failure, no second success.
    clickOk(&p);
    QCOMPARE(spy.success.count(), 1);
    QCOMPARE(spy.failure.count(), 1);
}

// ---- switch profile -------------------------------------------------------------------------

void tst_keyFunctionPages::switchProfilePage()
{
    // Two profiles named Games, at indices 2 and 10.
    m_profile = makeProfileFile(m_xml, path(QStringLiteral("zelvikProFile.xml")),
                                {{"1", "Work"}, {"2", "Games"}, {"10", "Games"}});
    DChangProfilePage p;
    auto *combo = p.findChild<QComboBox *>(QStringLiteral("comboBox_Profile"));
    saveSpy spy(&p);
    setUp(&p, 30, QStringLiteral("1!"));
    p.loadKeyFunction();
    // By name, then the two named Games by index, 2 before 10, numerically, where the macro list
    // sorts its indices as text.
    QStringList order;
    for (int i = 0; i < combo->count(); ++i)
        order << combo->itemData(i).toString();
    // As the profile list: by name, one name twice by index.
    QCOMPARE(order, (QStringList{"2", "10", "1"}));
    // With no binding the first listed profile is chosen.
    QCOMPARE(p.chosenProfile(), 2);
    // Two profiles of one name: the bound one is shown.
    bind(30, 7, "2");
    p.loadKeyFunction();
    QCOMPARE(p.chosenProfile(), 2);
    // Choosing writes nothing until OK.
    const QByteArray before = fileBytes(m_profile);
    // Row 1 is profile 10.
    combo->setCurrentIndex(1);
    QCOMPARE(fileBytes(m_profile), before);
    clickOk(&p);
    QVERIFY(spy.saved());
    QCOMPARE(QByteArray(binding(30)->Value), QByteArray("10"));
    // The key keeps a single item after the save.
    QCOMPARE(boundKeys().count(QStringLiteral("30")), 1);
    // A deleted target is said so; no profile is chosen in its place.
    bind(30, 7, "7");
    p.loadKeyFunction();
    // 0 stands for no profile chosen when the bound one is missing.
    QCOMPARE(p.chosenProfile(), 0);
    QCOMPARE(p.findChild<QLabel *>(QStringLiteral("label_MissingTarget"))->text(), QStringLiteral("Profile deleted"));
    // No profile to switch to: nothing is bound.
    m_profile = makeProfileFile(m_xml, path(QStringLiteral("other.xml")), {});
    setUp(&p, 30, QStringLiteral("1!"));
    p.loadKeyFunction();
    // A profile file with no profiles leaves the list empty.
    QCOMPARE(combo->count(), 0);
    clickOk(&p);
    QCOMPARE(spy.failure.count(), 1);
    // The refusal says why; the success count stays at the one earlier save.
    QCOMPARE(spy.failure.at(0).at(0).toString(), QStringLiteral("There is no profile to switch to"));
    QCOMPARE(spy.success.count(), 1);
}

// ---- default --------------------------------------------------------------------------------

void tst_keyFunctionPages::defaultPage()
{
    DResetDefaultPage p;
    saveSpy spy(&p);
    // Counts macro items of the given index in the profile file.
    auto copyOf = [&](const char *macro) { return fileBytes(m_profile).count(QByteArray("<macro index=\"") + macro + '"'); };
    // Two keys bound to macro 2 through the macro page (which makes the copy).
    DMacroCmdPage macroPage;
    auto *combo = macroPage.findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
    // Both keys go through the macro page, so macro 2's copy is made once.
    for (int key : {30, 31}) {
        setUp(&macroPage, key, QStringLiteral("k"));
        macroPage.loadKeyFunction();
        combo->setCurrentIndex(combo->findData(QStringLiteral("2")));
        clickOk(&macroPage);
    }
    bind(32, 0, "2");   // a remap to usage 2 is no user of macro 2
    QCOMPARE(copyOf("2"), 1);

    // No key set: nothing at all.
    setUp(&p, -1, QStringLiteral("Default"));
    // Key -1 is no key: OK emits nothing.
    clickOk(&p);
    QVERIFY(spy.silent());

    setUp(&p, 32, QStringLiteral("3#"));
    // Resetting the remap leaves macro 2's copy.
    clickOk(&p);
    QCOMPARE(copyOf("2"), 1);
    setUp(&p, 30, QStringLiteral("1!"));
    // Key 31 still plays macro 2, so the copy stays.
    clickOk(&p);
    QCOMPARE(copyOf("2"), 1);
    setUp(&p, 31, QStringLiteral("2@"));
    // The last key on macro 2 is reset and its copy goes with it.
    clickOk(&p);
    QCOMPARE(copyOf("2"), 0);
    QVERIFY(boundKeys().isEmpty());
    // Three resets, each saved and each telling the keyboard to update.
    QCOMPARE(spy.success.count(), 3);
    QCOMPARE(spy.update.count(), 3);

    // Nothing to remove: the key is at its default already.
    const QByteArray before = fileBytes(m_profile);
    clickOk(&p);
    // Reset on a key with no binding still reports success, and the file is unchanged.
    QCOMPARE(spy.success.count(), 4);
    QCOMPARE(fileBytes(m_profile), before);
    // The name shown is the key's.
    QCOMPARE(p.findChild<QLabel *>(QStringLiteral("label_KeyChar"))->text(), QStringLiteral("2@"));
}

// ---- the custom-event list -------------------------------------------------------------

// ---- the table of function kinds -----------------------------------------------------------

void tst_keyFunctionPages::everyKindOpensAPageThatWritesItBack_data()
{
    QTest::addColumn<int>("operateType");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("repeat");
    // Keys pressed on the pages that capture them (they never take a stored
    // binding as a capture).
    QTest::addColumn<QList<int>>("typed");

    QTest::newRow("remap") << int(KEY_OPERATE_REMAP) << QByteArray("5") << 1 << 1 << QList<int>{5};
    QTest::newRow("macro, played 3 times") << int(KEY_OPERATE_MACRO) << QByteArray("10") << 2 << 3 << QList<int>{};
    QTest::newRow("macro, while held") << int(KEY_OPERATE_MACRO) << QByteArray("2") << 4 << 1 << QList<int>{};
    // 9 is ctrl 1 plus 227's bit 8; the three typed keys capture it.
    QTest::newRow("combination") << int(KEY_OPERATE_COMBINATION) << QByteArray("9,4") << 1 << 1
                                 << QList<int>{224, 227, 4};
    QTest::newRow("multimedia") << int(KEY_OPERATE_MULTIMEDIA) << QByteArray("11") << 1 << 1 << QList<int>{};
    QTest::newRow("mouse") << int(KEY_OPERATE_MOUSE) << QByteArray("4") << 1 << 1 << QList<int>{};
    QTest::newRow("disable") << int(KEY_OPERATE_DISABLE) << QByteArray("-1") << 1 << 1 << QList<int>{};
    // UTF-8 for é and markup, both to be written back unchanged.
    QTest::newRow("text") << int(KEY_OPERATE_TEXT) << QByteArray("caf\xc3\xa9 <b>") << 1 << 1 << QList<int>{};
    QTest::newRow("switch profile") << int(KEY_OPERATE_SWITCH_PROFILE) << QByteArray("2") << 1 << 1 << QList<int>{};
    // Replaced in the test by the path of a file it creates.
    QTest::newRow("launch") << int(KEY_OPERATE_LAUNCH) << QByteArray("tool") << 1 << 1 << QList<int>{};
    QTest::newRow("shortcut") << int(KEY_OPERATE_SHORTCUT) << QByteArray("6") << 1 << 1 << QList<int>{};
}

// The page the device page opens for a stored binding (through the kind of
// its operateType) shows it so that OK writes the same binding back: a
// kind that led to another kind's page, or to a host the stack does not
// show, would write something else or nothing.
void tst_keyFunctionPages::everyKindOpensAPageThatWritesItBack()
{
    QFETCH(int, operateType);
    QFETCH(QByteArray, value);
    QFETCH(int, mode);
    QFETCH(int, repeat);
    QFETCH(QList<int>, typed);
    // The launch page refuses a program that does not exist, so a real file is made and its path
    // becomes the value.
    if (operateType == KEY_OPERATE_LAUNCH) {
        QFile program(path(QStringLiteral("tool")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        value = program.fileName().toUtf8();
    }
    bind(30, operateType, value, 1, mode, repeat);

    // One empty host with a layout per kind; the panel puts each kind's page in its host and shows
    // it through the stack.
    QStackedWidget stack;
    for (int i = 0; i < keyFunctionKindCount(); ++i) {
        auto *host = new QWidget;
        new QVBoxLayout(host);
        stack.addWidget(host);
    }
    keyFunctionPanel panel(&stack, nullptr);
    const keyFunctionKind *kind = keyFunctionKindOfOperateType(operateType);
    QVERIFY(kind);
    // The kind found by operateType is also the one found by its button and by its selectable
    // page.
    QCOMPARE(keyFunctionKindOfButton(kind->buttonId), kind);
    QCOMPARE(keyFunctionKindOfSelectPage(kind->selectPage), kind);

    keyFunctionContext context;
    context.xml = &m_xml;
    context.keyCode = 30;
    context.keyName = QStringLiteral("K");
    context.macroFilePath = m_macro;
    context.profileFilePath = m_profile;
    context.keyNames = kKeyNames;
    keyFunctionPage *page = panel.page(*kind);
    // The spy is made before open, so saved() also shows that opening emitted none of the three
    // signals.
    saveSpy spy(page);
    panel.open(*kind, context);
    // Opening shows the host that holds this kind's page.
    QCOMPARE(stack.currentWidget(), page->parentWidget());
    for (int usage : typed)
        page->inputKey(usage);
    clickOk(page);
    // value() gives an empty string when there was no failure.
    QVERIFY2(spy.saved(), qPrintable(spy.failure.value(0).value(0).toString()));
    QCOMPARE(boundKeys(), QStringList{QStringLiteral("30")});
    const auto b = binding(30);
    // Each field must come back as it was bound.
    QCOMPARE(QByteArray(b->operateType), QByteArray::number(operateType));
    QCOMPARE(QByteArray(b->Value), value);
    QCOMPARE(QByteArray(b->mode), QByteArray::number(mode));
    QCOMPARE(QByteArray(b->repeatNum), QByteArray::number(repeat));

    // The default kind's page takes the binding away again.
    const keyFunctionKind *reset = keyFunctionKindOfButton(0);
    // Button 0 is the reset kind, with operateType NONE.
    QCOMPARE(reset->operateType, int(KEY_OPERATE_NONE));
    panel.open(*reset, context);
    QCOMPARE(stack.currentWidget(), panel.page(*reset)->parentWidget());
    clickOk(panel.page(*reset));
    QVERIFY(boundKeys().isEmpty());
}

void tst_keyFunctionPages::customEventDescriptions_data()
{
    QTest::addColumn<int>("operateType");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("description");
    QTest::newRow("remap") << 0 << 1 << QByteArray("5") << "Remap: B";
    // An unnamed target leaves the text after the colon empty.
    QTest::newRow("remap unnamed") << 0 << 1 << QByteArray("999") << "Remap: ";
    QTest::newRow("macro mode 3") << 1 << 3 << QByteArray("2") << "Macro: Macro 2, on/off";
    // Mode 7 has no play-mode text, so there is no suffix.
    QTest::newRow("macro mode 7") << 1 << 7 << QByteArray("2") << "Macro: Macro 2";
    QTest::newRow("combination") << 2 << 1 << QByteArray("5,4") << "Keys: L_CTRL+L_ALT+A";
    // An unnamed usage drops out; the modifiers stay.
    QTest::newRow("combination unnamed key") << 2 << 1 << QByteArray("5,999") << "Keys: L_CTRL+L_ALT";
    QTest::newRow("combination without comma") << 2 << 1 << QByteArray("5") << "Keys: L_CTRL+L_ALT";
    QTest::newRow("combination mask 0") << 2 << 1 << QByteArray("0,4") << "Keys: A";
    QTest::newRow("multimedia 11") << 3 << 1 << QByteArray("11") << "Media: Browser";
    QTest::newRow("multimedia 7") << 3 << 1 << QByteArray("7") << "Media: ";
    QTest::newRow("mouse 3") << 4 << 1 << QByteArray("3") << "Mouse: Wheel Up";
    QTest::newRow("mouse 7") << 4 << 1 << QByteArray("7") << "Mouse: ";
    QTest::newRow("disable") << 5 << 1 << QByteArray("-1") << "Disable";
    QTest::newRow("text") << 6 << 1 << QByteArray("h\xc3\xa9llo") << QString::fromUtf8("Text: h\xc3\xa9llo");
    // Launch shows the file name, blank and all.
    QTest::newRow("launch") << 8 << 1 << QByteArray("/usr/bin/x y") << "Launch: x y";
    QTest::newRow("shortcut 7") << 9 << 1 << QByteArray("7") << "Shortcut: Paste";
    QTest::newRow("shortcut 1") << 9 << 1 << QByteArray("1") << "Shortcut: ";
    // An operateType with no kind gives this text as it is spelled.
    QTest::newRow("unknown kind") << 12 << 1 << QByteArray("1") << "Unknow";
}

void tst_keyFunctionPages::customEventDescriptions()
{
    QFETCH(int, operateType);
    QFETCH(int, mode);
    QFETCH(QByteArray, value);
    QFETCH(QString, description);
    QCOMPARE(DCustomEventListItem::describe(operateType, mode, value, kKeyNames, QString()), description);
}

void tst_keyFunctionPages::customEventListChips()
{
    // Profile 2 has no bindings; it shows the empty tip at the end.
    m_profile = makeProfileFile(m_xml, path(QStringLiteral("zelvikProFile.xml")),
                                {{"1", "Profile1"}, {"2", "Games"}});
    // Items in file order are 4, 30, 58, 31, 32, the order the chips take.
    bind(4, 0, "5");
    bind(30, 7, "2");       // to Games
    bind(58, 6, "A text much wider than the chip's description");
    // No profile 9 exists.
    bind(31, 7, "9");       // to a profile that is gone
    bind(32, 1, "2", 1, 3);
    DCustomEventListPage list;
    list.setMacroFilePath(m_macro);
    list.show();
    QSignalSpy clicked(&list, &DCustomEventListPage::sigCustomEventItemMouseClicked);
    // No store or no path: nothing happens.
    list.rebuildList(nullptr, m_profile.constData(), 1, kKeyNames);
    // A null store leaves no current widget.
    QVERIFY(!list.currentWidget());
    list.rebuildList(&m_xml, m_profile.constData(), 1, kKeyNames);
    QList<DCustomEventListItem *> chips = list.currentWidget()->items();
    QCOMPARE(chips.size(), 5);
    QCOMPARE(chips.at(0)->descriptionText(), QStringLiteral("Remap: B"));
    QCOMPARE(chips.at(1)->descriptionText(), QStringLiteral("Profile: Games"));
    // Too wide: cut with an ellipsis, the whole text as tool tip.
    QVERIFY(chips.at(2)->descriptionText().endsWith(QChar(0x2026)));
    QCOMPARE(chips.at(2)->descriptionToolTip(), QStringLiteral("Text: A text much wider than the chip's description"));
    // The gone profile is said so, not the previous key's profile.
    QCOMPARE(chips.at(3)->descriptionText(), QStringLiteral("Profile deleted"));
    QVERIFY(chips.at(4)->descriptionText().startsWith(QStringLiteral("Macro: ")));
    QVERIFY(!list.isEmptyTipShown());
    // A press of any button names the key.
    QTest::mousePress(chips.at(1), Qt::RightButton);
    // The right button counts as a press too.
    QCOMPARE(clicked.count(), 1);
    // The signal gives the key code and the key character bind wrote.
    QCOMPARE(clicked.at(0).at(0).toInt(), 30);
    QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("K"));
    // A rebuild from inside a chip's press (the device page does that) is safe.
    connect(&list, &DCustomEventListPage::sigCustomEventItemMouseClicked, &list,
            [&] { list.rebuildList(&m_xml, m_profile.constData(), 1, kKeyNames); });
    // The handler rebuilds the list while the chip's press is still being handled; the new list
    // again has 5 chips.
    QTest::mousePress(list.currentWidget()->items().at(0), Qt::LeftButton);
    QCOMPARE(list.currentWidget()->items().size(), 5);
    // A refresh after changes shows what the file holds now: a changed key
    // (saved again, so last), a removed key gone, the theme's colours.
    bind(4, 5, "-1");
    // bind deleted and re-added key 4, so its item is now last; key 58's item is removed.
    QVERIFY(m_xml.deleteKeyBinding(m_profile.constData(), "1", "58"));
    // Theme 1 holds only for the rebuild; the list keeps the sheet it was built with, not the
    // current theme's.
    DDataManager::getInstance()->setTheme(1);
    const QString lightSheet = DCustomEventListItem::chipStyleSheet(DDataManager::getInstance()->getThemeColor());
    list.rebuildList(&m_xml, m_profile.constData(), 1, kKeyNames);
    DDataManager::getInstance()->setTheme(0);
    QVERIFY(lightSheet != DCustomEventListItem::chipStyleSheet(DDataManager::getInstance()->getThemeColor()));
    QCOMPARE(list.currentWidget()->styleSheet(), lightSheet);
    chips = list.currentWidget()->items();
    QStringList shown;
    for (DCustomEventListItem *chip : chips)
        shown << QString::number(chip->keyCode()) + QLatin1Char('=') + chip->descriptionText();
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.mid(0, 2).join(QLatin1Char(' ')), QStringLiteral("30=Profile: Games 31=Profile deleted"));
    QVERIFY(shown.at(2).startsWith(QStringLiteral("32=Macro:")));
    // Key 4 is now last and disabled.
    QCOMPARE(shown.at(3), QStringLiteral("4=Disable"));
    // A profile without bindings shows the tip.
    list.rebuildList(&m_xml, m_profile.constData(), 2, kKeyNames);
    // QTRY_VERIFY polls, so a tip shown after the rebuild returns is still seen.
    QTRY_VERIFY(list.isEmptyTipShown());
}

// ---- the Windows-key options page --------------------------------------------------------------

void tst_keyFunctionPages::performancePage()
{
    DPerformancePage p;
    QSignalSpy reset(&p, &DPerformancePage::sigResetoreCurrentProfile);
    QSignalSpy notice(&p, &DPerformancePage::sigNotice);
    auto box = [&](const char *name) { return p.findChild<QCheckBox *>(QLatin1String(name)); };
    // Before a keyboard is loaded a click writes nothing and the box stays as it was.
    box("checkBox_disableALT_F4")->click();
    // No store or profile yet: the click is undone.
    QVERIFY(!box("checkBox_disableALT_F4")->isChecked());
    // A new profile: only the Windows key.
    p.setInterfaces(nullptr, &m_xml);
    p.setFilePaths(m_macro.constData(), m_profile.constData());
    p.setProfileIndex(1);
    // A profile with no stored setting shows only the Windows key disabled.
    p.loadFeatureSettings();
    QVERIFY(box("checkBox_disableWindowsKey")->isChecked());
    QVERIFY(!box("checkBox_disableALT_TAB")->isChecked());
    // Checking ALT_F4 saves at once; the four features read 0101, so feature 2 is ALT_F4 and
    // feature 4 the Windows key.
    box("checkBox_disableALT_F4")->click();
    functionSettingInfo info;
    m_xml.readFunctionSetting(m_profile.constData(), "1", &info);
    QCOMPARE(QByteArray(info.feature1) + QByteArray(info.feature2) + QByteArray(info.feature3) + QByteArray(info.feature4),
             QByteArray("0101"));
    // Values with blanks or no digits.
    QVERIFY(m_xml.writeFunctionSetting(m_profile.constData(), "2", " 1", "2", "x", ""));
    // " 1" and "2" read as set, "x" and empty as clear: with features 1 and 2 set, ALT_TAB and
    // ALT_F4 are checked, SHIFT_TAB and the Windows key are not.
    p.setProfileIndex(2);
    p.loadFeatureSettings();
    QVERIFY(box("checkBox_disableALT_TAB")->isChecked());
    QVERIFY(box("checkBox_disableALT_F4")->isChecked());
    QVERIFY(!box("checkBox_disableSHIFT_TAB")->isChecked());
    QVERIFY(!box("checkBox_disableWindowsKey")->isChecked());
    // Restore asks, through the signal, for the current profile to be reset.
    p.findChild<QPushButton *>(QStringLiteral("pushButton_Restore"))->click();
    QCOMPARE(reset.count(), 1);
    // The desktop has no keyboard settings: a notice, and the click returns.
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_CURRENT_DESKTOP", "NoSuchDesktop");
    p.findChild<QPushButton *>(QStringLiteral("pushButton_keyboardProperties"))->click();
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    QCOMPARE(notice.count(), 1);
    // A save that fails shows what the file holds again.
    {
        // Under the size limit the save fails; the box shows the stored state again and a second
        // notice is emitted.
        FileSizeLimit limit(64);
        box("checkBox_disableSHIFT_TAB")->click();
    }
    QVERIFY(!box("checkBox_disableSHIFT_TAB")->isChecked());
    QCOMPARE(notice.count(), 2);
}

// QTEST_MAIN builds the application object the widgets need and runs the private slots in
// declaration order.
QTEST_MAIN(tst_keyFunctionPages)
#include "tst_keyFunctionPages.moc"
