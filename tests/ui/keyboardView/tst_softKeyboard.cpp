// The soft keyboard: its keys from "softKeyInfoNormalUS.config", the marking
// rule for combinations, the name map, the key texts and the on-board key
// variant of its button.

#include "core/DDataManager.h"
#include "core/appPaths.h"
#include "tests/common/textFit.h"
#include "ui/mainwidget/devicePage/keyboardView/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

class tst_SoftKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadsAllKeys();
    void keysMadeWhenFirstShown();
    void modifierRule_data();
    void modifierRule();
    void secondClickOnMarkedKey();
    void resetKeyStatus();
    void keyTexts();
    void longCaptionsFit_data();
    void longCaptionsFit();
    void captionTooLongForTheFloorIsCut();
    void themeKeepsSelection();
    void onboardKey();
};

void tst_SoftKeyboard::initTestCase()
{
    // Test mode is switched on before anything else runs, so every QStandardPaths lookup made
    // after this points at Qt's test locations instead of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
}

void tst_SoftKeyboard::loadsAllKeys()
{
    DSoftKeyboardPage page;
    QCOMPARE(page.size(), QSize(700, 150));
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    page.loadKeyboardInfo();
    QCOMPARE(loaded.count(), 1);
    // The six terms add to 103 keys. keyMap is looked up by key code, so a code listed twice in
    // the config would show here as a smaller count.
    QCOMPARE(page.keyMap().size(), 16 + 21 + 21 + 16 + 17 + 12);
    const QMap<int, QString> names = page.getKeyNameMap();
    QCOMPARE(names.value(4), QStringLiteral("A"));
    // Legends that hold quotes or a backslash must come through loading unchanged.
    QCOMPARE(names.value(52), QStringLiteral("' \""));
    QCOMPARE(names.value(49), QStringLiteral("\\|"));
    // A negative code stands for a key that has no ordinary code of its own, such as Fn.
    QCOMPARE(names.value(-10), QStringLiteral("Fn"));
    QCOMPARE(names.value(231), QStringLiteral("Win/Command"));
    // Codes 49 and 100 carry the same legend, so one name can belong to several codes and the map
    // cannot be read backwards.
    QCOMPARE(names.value(100), QStringLiteral("\\|"));
    QCOMPARE(names.value(136), QStringLiteral("カタカナ/ひらかな"));
    // Straight after loading, the caption map matches the name map.
    QCOMPARE(page.getKeyCaptionMap(), names);
    for (SoftKeyboardButCustom *key : page.keyMap()) {
        QVERIFY(QRect(0, 0, 700, 150).contains(key->geometry()));
        // Every key draws with the page's icon font, because some legends are glyphs from it (227
        // and 101 in keyTexts).
        QCOMPARE(key->font().family(), page.iconFont().family());
    }
}

// The page is built at start but seldom opened: the key names are there at
// once (the key tips and the function panel read them), its hundred keys
// only when it is first seen, in the theme chosen.
void tst_SoftKeyboard::keysMadeWhenFirstShown()
{
    DSoftKeyboardPage page;
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    page.loadKeyboardInfo();
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(page.getKeyNameMap().value(4), QStringLiteral("A"));
    QCOMPARE(page.getKeyNameMap().value(52), QStringLiteral("' \""));
    QCOMPARE(page.getKeyNameMap().value(-10), QStringLiteral("Fn"));
    // Loading fills the name map but creates no key widgets yet.
    QVERIFY(page.findChildren<SoftKeyboardButCustom *>().isEmpty());

    // Showing the page for the first time is what builds the 103 keys.
    page.show();
    const QList<SoftKeyboardButCustom *> keys = page.findChildren<SoftKeyboardButCustom *>();
    QCOMPARE(keys.size(), 16 + 21 + 21 + 16 + 17 + 12);
    SoftKeyboardButCustom *a = nullptr;
    for (SoftKeyboardButCustom *key : keys) {
        QVERIFY(key->isVisible());
        if (key->getKeyDec() == 4)
            a = key;
    }
    QVERIFY(a);
    QCOMPARE(a->getKeyCharacter(), QStringLiteral("A"));
    QVERIFY(a->accessibleName().startsWith(QLatin1Char('A')));

    // Loaded again while shown: the keys are made anew at once.
    page.loadKeyboardInfo();
    // The count stays at 103 rather than 206. By the time loadKeyboardInfo returns, the earlier
    // keys are no longer children of the page.
    QCOMPARE(page.findChildren<SoftKeyboardButCustom *>().size(), keys.size());
}

void tst_SoftKeyboard::modifierRule_data()
{
    QTest::addColumn<int>("operateIndex");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("marked");
    // The rows encode the rule. No more than two modifiers (224 to 231) can be marked at once.
    // Ordinary keys have no limit. Without key focus, or with operateIndex 0, nothing is marked at
    // all.
    QTest::newRow("three modifiers: two marked") << 1 << true << QList<int>{224, 225, 226} << QList<int>{224, 225};
    QTest::newRow("modifiers and a key") << 1 << true << QList<int>{224, 225, 226, 4} << QList<int>{224, 225, 4};
    QTest::newRow("keys are not limited") << 1 << true << QList<int>{4, 5, 6} << QList<int>{4, 5, 6};
    QTest::newRow("no focus") << 1 << false << QList<int>{224, 4} << QList<int>{};
    QTest::newRow("remap page") << 0 << true << QList<int>{224, 4} << QList<int>{};
}

void tst_SoftKeyboard::modifierRule()
{
    QFETCH(int, operateIndex);
    QFETCH(bool, focus);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, marked);
    DSoftKeyboardPage page;
    page.loadKeyboardInfo();
    page.setOperateIndex(operateIndex);
    page.setKeyFocusStatus(focus);
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    for (int code : clicks)
        page.keyMap().value(code)->click();
    // A click is reported even when it is refused a mark, and the signal's first argument is the
    // key code.
    QCOMPARE(clicked.count(), clicks.size()); // every click is reported
    QCOMPARE(clicked.last().at(0).toInt(), clicks.last());
    QList<int> pressed;
    for (SoftKeyboardButCustom *key : page.pressedKeys())
        pressed << key->getKeyDec();
    // pressedKeys keeps click order. For example, {224, 225, 226, 4} gives {224, 225, 4}, because
    // 226 is the refused third modifier and 4 is not a modifier.
    QCOMPARE(pressed, marked);
    for (int code : clicks)
        QCOMPARE(page.keyMap().value(code)->isSelected(), marked.contains(code));

    page.resetAllKeyStatus();
    QVERIFY(page.pressedKeys().isEmpty());
    QCOMPARE(page.modifierCount(), 0);
    for (int code : clicks) {
        QVERIFY(!page.keyMap().value(code)->isSelected());
        // Resetting also turns restore-on-leave back on for each key.
        QVERIFY(page.keyMap().value(code)->isRestoreOnLeave());
    }
}

void tst_SoftKeyboard::secondClickOnMarkedKey()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo();
    page.setOperateIndex(1);
    page.setKeyFocusStatus(true);
    SoftKeyboardButCustom *ctrl = page.keyMap().value(224);
    ctrl->click();
    ctrl->click();
    // A second click on a key that is already marked neither unmarks it nor counts it twice.
    QCOMPARE(page.pressedKeys().size(), 1);
    QCOMPARE(page.modifierCount(), 1);
    page.keyMap().value(225)->click();
    // 225 is still accepted, which shows that the repeated click did not push modifierCount to the
    // two-modifier limit.
    QCOMPARE(page.pressedKeys().size(), 2);
}

void tst_SoftKeyboard::resetKeyStatus()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo();
    page.setOperateIndex(1);
    page.setKeyFocusStatus(true);
    SoftKeyboardButCustom *a = page.keyMap().value(4);
    SoftKeyboardButCustom *b = page.keyMap().value(5);
    a->click();
    b->setKeyStatus(1);
    b->setRestoreOnLeave(false);

    // Key a was pressed through the page, so it is in pressedKeys and keeps its mark. Key b was
    // only styled directly, so the next reset clears it.
    page.resetKeyStatusToDefault(4); // a pressed key stays marked
    QVERIFY(a->isSelected());
    page.resetKeyStatusToDefault(5);
    QVERIFY(!b->isSelected());
    QVERIFY(b->isRestoreOnLeave());
    const QString before = a->styleSheet();
    page.resetKeyStatusToDefault(9999); // no such key
    // An unknown code is ignored, and no key's style sheet is touched.
    QCOMPARE(a->styleSheet(), before);

    b->setKeyStatus(1);
    page.setKeyFocusStatus(false);
    page.resetKeyStatusToDefault(5);
    // With key focus off, resetting leaves b's status alone.
    QVERIFY(b->isSelected());
}

void tst_SoftKeyboard::keyTexts()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo();
    // The ampersand is doubled because Qt button text treats a single "&" as a mnemonic marker.
    QCOMPARE(page.keyMap().value(36)->text(), QStringLiteral("7&&")); // shown as 7&
    QCOMPARE(page.keyMap().value(226)->text(), QStringLiteral("Alt"));
    // The visible text is an icon-font glyph, while getKeyCharacter still returns the plain name.
    QCOMPARE(page.keyMap().value(227)->text(), QString(QChar(0xF17A)));
    QCOMPARE(page.keyMap().value(101)->text(), QString(QChar(0xF15C)));
    QCOMPARE(page.keyMap().value(227)->getKeyCharacter(), QStringLiteral("Win"));
    QCOMPARE(page.keyMap().value(30)->text(), QStringLiteral("1!"));
    // If the icon font had failed to load, its family would fall back to the default one.
    QVERIFY(page.iconFont().family() != QFont().family()); // the icon font was loaded
}

void tst_SoftKeyboard::longCaptionsFit_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("PrtSc") << 70 << "PrtSc" << true;
    QTest::newRow("Pause") << 72 << "Pause" << true;
    QTest::newRow("Backspace") << 42 << "Backspace" << true;
    QTest::newRow("Caps Lock") << 57 << "Caps Lock" << true;
    QTest::newRow("keypad Enter") << 88 << "Enter" << true;
    QTest::newRow("Right") << 79 << "Right" << true;
    QTest::newRow("1!") << 30 << "1!" << false;
    QTest::newRow("Space") << 44 << "Space" << false;
}

// A caption wider than its key is drawn smaller, whole, inside the key; a
// short one keeps the full size. The page as a whole has no cut text.
void tst_SoftKeyboard::longCaptionsFit()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(bool, smaller);
    DSoftKeyboardPage page;
    page.loadKeyboardInfo();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    SoftKeyboardButCustom *key = page.keyMap().value(code);
    QVERIFY(key);
    // The rows marked true are captions too wide for their key at kCaptionPointSize. "1!" and
    // "Space" fit as they are.
    QCOMPARE(key->captionShown(), caption);
    QCOMPARE(key->captionPointSize() < SoftKeyboardButCustom::kCaptionPointSize, smaller);
    QVERIFY(key->captionPointSize() >= SoftKeyboardButCustom::kCaptionFloorPointSize);
    // The font the key draws with (its style sheet's) is that size.
    QCOMPARE(key->font().pointSizeF(), key->captionPointSize());
    QVERIFY(QFontMetrics(key->font()).horizontalAdvance(caption) <= key->width());
    // Marking the key keeps the size.
    key->setKeyStatus(1);
    // Setting a status rewrites the style sheet, and the caption size has to survive that rewrite.
    QCOMPARE(key->font().pointSizeF(), key->captionPointSize());
    // textFit::check scans the whole page, not just this one key.
    const QList<textFit::offender> cut = textFit::check(&page);
    QVERIFY2(cut.isEmpty(), qPrintable(textFit::report(cut)));
}

// Even at the smallest size the caption is too wide: it shows its start and
// an ellipsis.
void tst_SoftKeyboard::captionTooLongForTheFloorIsCut()
{
    SoftKeyboardButCustom key(0);
    key.setButtonSize(20, 22);
    key.setKeyInfo(42, QStringLiteral("Backspace"));
    key.ensurePolished();
    // A 20 px key is too narrow for "Backspace" even at the floor size, so the caption stops
    // shrinking at the floor and is cut instead.
    QCOMPARE(key.captionPointSize(), SoftKeyboardButCustom::kCaptionFloorPointSize);
    // The cut caption keeps its start and ends in U+2026, the ellipsis character.
    QVERIFY2(key.captionShown().startsWith(QLatin1Char('B')) && key.captionShown().endsWith(QChar(0x2026)),
             qPrintable(key.captionShown()));
    QVERIFY(QFontMetrics(key.font()).horizontalAdvance(key.captionShown()) <= 20);
    // Cutting changes only what is shown; the key's character stays whole.
    QCOMPARE(key.getKeyCharacter(), QStringLiteral("Backspace"));
    // Room again: the whole caption at the full size.
    key.setButtonSize(90, 22);
    // Resizing alone is enough to recompute the caption, with no new setKeyInfo call.
    QCOMPARE(key.captionShown(), QStringLiteral("Backspace"));
    QCOMPARE(key.captionPointSize(), SoftKeyboardButCustom::kCaptionPointSize);
}

void tst_SoftKeyboard::themeKeepsSelection()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo();
    SoftKeyboardButCustom *a = page.keyMap().value(4);
    a->setKeyStatus(1);
    // This is set while the key is selected. The second colour becomes the selected text colour
    // and the third the selected background, and they apply at once.
    a->setThemeColors(QStringLiteral("1,2,3"), QStringLiteral("200,100,50"), QStringLiteral("9,9,9"));
    QVERIFY(a->isSelected());
    QVERIFY(a->styleSheet().startsWith(QStringLiteral("color:rgb(200,100,50)")));
    QVERIFY(a->styleSheet().endsWith(QStringLiteral("background-color:rgb(9,9,9);")));
    a->setKeyStatus(0);
    // Status 0 uses the first colour for the text.
    QVERIFY(a->styleSheet().startsWith(QStringLiteral("color:rgb(1,2,3)")));
    a->setKeyStatus(4);
    // Status 4 uses a fixed background that ignores the theme colours.
    QVERIFY(a->styleSheet().endsWith(QStringLiteral("background-color:#E81122;")));
}

void tst_SoftKeyboard::onboardKey()
{
    SoftKeyboardButCustom key(1);
    key.setButtonSize(40, 50);
    key.setKeyInfo(40, QStringLiteral("Enter"));
    // An onboard key starts unbound: mapped code -1 and an empty mapped character.
    QCOMPARE(key.getMappedKeyDec(), -1);
    QVERIFY(key.getMappedKeyCharacter().isEmpty());
    key.setMappedKeyInfo(36, QStringLiteral("7&"));
    // A bound key shows the mapped legend, with "&" doubled for Qt's mnemonic rule.
    QCOMPARE(key.text(), QStringLiteral("7&&"));
    QCOMPARE(key.getMappedKeyDec(), 36);
    QCOMPARE(key.getMappedKeyCharacter(), QStringLiteral("7&"));
    // Unbound again: the key wears its own legend (as on the FN1 layer,
    // where most keys have no binding); the binding stays empty.
    key.setMappedKeyInfo(-1, QString());
    // Code -1 with an empty string brings back the key's own legend.
    QCOMPARE(key.captionShown(), QStringLiteral("Enter"));
    QVERIFY(key.getMappedKeyCharacter().isEmpty());
    key.setSpecialEnterKey(true);
    key.setSpecialEnterKeyShape(1);
    key.setSpecialEnterShape(10, 30);
    QVERIFY(key.isSpecialEnterKey());
    QCOMPARE(key.specialEnterKeyShape(), 1);
    // For a 40 by 50 key, the shape arguments 10 and 30 give a lower part 30 wide and 20 high.
    QCOMPARE(key.lowerWidth(), 30);
    QCOMPARE(key.lowerHeight(), 20);

    // Type 1 keys only know states 0 and 1.
    key.setKeyStatus(1);
    QVERIFY(key.isSelected());
    key.setKeyStatus(3);
    // Status 3 does not clear the selection that status 1 set.
    QVERIFY(key.isSelected());

    QSignalSpy right(&key, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
    QSignalSpy enter(&key, &SoftKeyboardButCustom::sigCustomButMouseEnter);
    QSignalSpy leave(&key, &SoftKeyboardButCustom::sigCustomButMouseLeave);
    QTest::mouseClick(&key, Qt::RightButton);
    QCOMPARE(right.count(), 1);
    // The right-click signal carries the key's own code and legend, not the mapped ones.
    QCOMPARE(right.first().at(0).toInt(), 40);
    QCOMPARE(right.first().at(1).toString(), QStringLiteral("Enter"));
    QEvent in(QEvent::Enter);
    QApplication::sendEvent(&key, &in);
    QEvent out(QEvent::Leave);
    QApplication::sendEvent(&key, &out);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);
    // Leaving a selected key does not restore the unselected look.
    QVERIFY(key.styleSheet().contains(QStringLiteral("border: 1px solid"))); // still shown selected

    // A soft-keyboard key sends no right-click signal.
    SoftKeyboardButCustom soft(0);
    QSignalSpy softRight(&soft, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
    QTest::mouseClick(&soft, Qt::RightButton);
    // Only a type 1 key reports right clicks.
    QCOMPARE(softRight.count(), 0);
}

TEXTFIT_TEST_MAIN(tst_SoftKeyboard)
#include "tst_softKeyboard.moc"
