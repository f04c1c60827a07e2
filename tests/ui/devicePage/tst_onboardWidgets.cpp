// The on-board editor's widgets and model rules: the view's width and key
// rules per model (by name, also for models without a layout), the menu's
// entries per flag and type and its signals, the help panel's texts and its
// theme, the key tip.

#include "core/DDataManager.h"
#include "device/onboardModelRules.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "ui/mainwidget/devicePage/onboard/onboardExplainDia.h"
#include "ui/mainwidget/devicePage/onboard/onboardProfileMenuToolWidget.h"

#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

class tst_OnboardWidgets : public QObject
{
    Q_OBJECT
private slots:
    // Test mode moves standard paths into test locations, and HOME points at a fresh temporary
    // folder. The data manager singleton is first built only after both are set, so it is created
    // under them.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", m_home.path().toUtf8());
        DDataManager::getInstance();
    }

    // Each row gives a model name and what every rule should answer for it. "XYZ" and "kbd05" get
    // the same answers as KBD70, so the lookup is by exact, case-sensitive name and unknown names
    // fall back to those values.
    void modelRules_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("menuType");
        QTest::addColumn<bool>("escRemappable");
        QTest::addColumn<QString>("fnNotice");
        // Bindings are flattened into keyCode, value pairs. KBD05 has two bindings (251 to -20 and
        // 41 to 41); every other row has the single pair -10, -10.
        QTest::addColumn<QList<int>>("defaults");
        // KBD05 and KBD61 are the only rows with menu type 2. KBD05 is also the only row where key
        // 41 cannot be remapped and whose notice names plain FN.
        QTest::newRow("KBD05") << "KBD05" << 245 << 2 << false << "Set FN key successful" << QList<int>{251, -20, 41, 41};
        QTest::newRow("KBD61") << "KBD61" << 145 << 2 << true << "Set FN1 key successful" << QList<int>{-10, -10};
        QTest::newRow("KBD70") << "KBD70" << 700 << 0 << true << "Set FN1 key successful" << QList<int>{-10, -10};
        QTest::newRow("KBD74") << "KBD74" << 594 << 0 << true << "Set FN1 key successful" << QList<int>{-10, -10};
        QTest::newRow("KBD81") << "KBD81" << 521 << 0 << true << "Set FN1 key successful" << QList<int>{-10, -10};
        QTest::newRow("KBD100") << "KBD100" << 587 << 0 << true << "Set FN1 key successful" << QList<int>{-10, -10};
        QTest::newRow("KBD103") << "KBD103" << 580 << 0 << true << "Set FN1 key successful" << QList<int>{-10, -10};
        QTest::newRow("KBD48") << "KBD48" << 571 << 0 << true << "Set FN1 key successful" << QList<int>{-10, -10};
        QTest::newRow("unknown model") << "XYZ" << 700 << 0 << true << "Set FN1 key successful" << QList<int>{-10, -10};
        QTest::newRow("case matters") << "kbd05" << 700 << 0 << true << "Set FN1 key successful" << QList<int>{-10, -10};
    }
    void modelRules()
    {
        QFETCH(QString, model);
        QFETCH(int, width);
        QFETCH(int, menuType);
        QFETCH(bool, escRemappable);
        QFETCH(QString, fnNotice);
        QFETCH(QList<int>, defaults);
        QCOMPARE(onboardModelRules::viewWidth(model), width);
        QCOMPARE(onboardModelRules::layerMenuType(model), menuType);
        // Height follows from the menu type: 110 for type 2 and 180 otherwise. For example, KBD05
        // gets 110 and KBD70 gets 180.
        QCOMPARE(onboardModelRules::layerMenuHeight(model), menuType == 2 ? 110 : 180);
        // Key 41 is the key the right-click test passes as "Esc".
        QCOMPARE(onboardModelRules::isRemappable(model, 41), escRemappable);
        // Key -10, passed elsewhere as "Fn", is refused on every row, and key 4 is accepted on
        // every row.
        QVERIFY(!onboardModelRules::isRemappable(model, -10));
        QVERIFY(onboardModelRules::isRemappable(model, 4));
        // The notice comes back as 8-bit text, so it is read as Latin-1 before comparing.
        QCOMPARE(QString::fromLatin1(onboardModelRules::fnKeySetNotice(model)), fnNotice);
        QList<int> got;
        for (const onboardModelRules::fixedBinding &b : onboardModelRules::defaultBindings(model))
            got << b.keyCode << b.value;
        QCOMPARE(got, defaults);
        // The view takes its width from the model but its height is 210 for every row, including
        // unknown names.
        DOnboardPage view;
        view.setModel(model);
        QCOMPARE(view.size(), QSize(width, 210));
    }

    // The flag goes to the constructor and the type to setMenuType. Type 0 lists the four layer
    // entries and type 2 keeps only QWERTY and Clean layer. Type 1 with flag 0 drops Delete and
    // Modify Name, and type 7 adds Restore.
    void menuEntries_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("layer menu") << 2 << 0 << QStringList{"QWERTY", "Mac", "Dvorak", "Clean layer"};
        QTest::newRow("profile menu") << 1 << 1 << QStringList{"Create New", "Export", "Import", "Delete", "Modify Name"};
        QTest::newRow("short layer menu") << 2 << 2 << QStringList{"QWERTY", "Clean layer"};
        QTest::newRow("flag 0, type 1") << 0 << 1 << QStringList{"Create New", "Export", "Import"};
        QTest::newRow("other type") << 1 << 7
                                    << QStringList{"Create New", "Export", "Import", "Delete", "Restore", "Modify Name"};
    }
    void menuEntries()
    {
        QFETCH(int, flag);
        QFETCH(int, type);
        QFETCH(QStringList, entries);
        onboardProfileMenuToolWidget menu(flag);
        menu.setMenuType(type);
        // The entries are compared in display order.
        QCOMPARE(menu.visibleEntries(), entries);
    }

    // A press alone emits nothing. On release the menu first emits its close signal and then the
    // entry's own signal. A right-button release on Export triggers it just as a left one does.
    void menuReleaseClosesThenRuns()
    {
        onboardProfileMenuToolWidget menu(1);
        QStringList order;
        connect(&menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, [&]() { order << "close"; });
        connect(&menu, &onboardProfileMenuToolWidget::sigConfigDvorak, [&]() { order << "dvorak"; });
        connect(&menu, &onboardProfileMenuToolWidget::sigProfileExport, [&]() { order << "export"; });
        QTest::mousePress(menu.entry(QStringLiteral("label_Dvorak")), Qt::LeftButton);
        QVERIFY(order.isEmpty());
        QTest::mouseRelease(menu.entry(QStringLiteral("label_Dvorak")), Qt::LeftButton);
        QTest::mouseRelease(menu.entry(QStringLiteral("label_Export")), Qt::RightButton);
        QCOMPARE(order, (QStringList{"close", "dvorak", "close", "export"}));
    }

    // The panel has a fixed width of 430 and a height of at least 470. It opens on page 1 of its
    // stack.
    void helpPanel()
    {
        onboardExplainDia help;
        // As wide as always; as tall as its texts need, at least as drawn.
        QCOMPARE(help.width(), 430);
        QVERIFY(help.height() >= 470);
        auto *stack = help.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QCOMPARE(stack->currentIndex(), 1);
        // The label uses an en dash (U+2013), so the expected text is built from UTF-8.
        QCOMPARE(help.findChild<QLabel *>(QStringLiteral("label_9"))->text(),
                 QString::fromUtf8("FN Layer \u2013 Factory Preset FN functions."));
        const themeColorData theme = DDataManager::getInstance()->getThemeColor();
        // The background frame's style sheet carries the current theme's checked text colour.
        QVERIFY(help.findChild<QWidget *>(QStringLiteral("frame_Bg"))->styleSheet().contains(theme.TextCheckedColor));
        // A language change keeps the layers page shown.
        QEvent change(QEvent::LanguageChange);
        // The event is sent directly, so the panel handles it at once without going through the
        // event loop.
        QCoreApplication::sendEvent(&help, &change);
        QCOMPARE(stack->currentIndex(), 1);
    }

    void keyTip()
    {
        onboardKeyboardKeyTool tip;
        // The arguments are model, key code, caption, kind and name; the getters below show the
        // order.
        tip.setKeyTipInfo(QStringLiteral("KBD70"), 4, QStringLiteral("B"), QStringLiteral("Remap key"), QStringLiteral("A"));
        QCOMPARE(tip.nameText(), QStringLiteral("A"));
        QCOMPARE(tip.kindText(), QStringLiteral("Remap key"));
        QCOMPARE(tip.captionText(), QStringLiteral("B"));
        // For key -10 the supplied caption "Fn" is replaced by a text that begins "Cannot be".
        tip.setKeyTipInfo(QStringLiteral("KBD70"), -10, QStringLiteral("Fn"), QStringLiteral("Default"), QStringLiteral("Fn"));
        // Elided like any caption of 140 px or more at the label's font.
        QVERIFY2(tip.captionText().startsWith(QStringLiteral("Cannot be")), qPrintable(tip.captionText()));
        // A caption of 80 "W" characters is wide enough to be cut, and the cut text ends with the
        // ellipsis U+2026.
        const QString longCaption(80, QLatin1Char('W'));
        tip.setKeyTipInfo(QStringLiteral("KBD70"), 4, longCaption, QStringLiteral("Macro"), QStringLiteral("A"));
        QVERIFY(tip.captionText().endsWith(QChar(0x2026)));
        // Kind 2 maps to "Key combination". Codes outside the table, such as -1 and 11, map to
        // "Default".
        QCOMPARE(DOnboardPage::kindName(2), QStringLiteral("Key combination"));
        QCOMPARE(DOnboardPage::kindName(-1), QStringLiteral("Default"));
        QCOMPARE(DOnboardPage::kindName(11), QStringLiteral("Default"));
    }

    void viewKeysAndRightClick()
    {
        DOnboardPage view;
        view.setModel(QStringLiteral("KBD70"));
        // A KBD70 view builds 132 key buttons, and the map is keyed by key code.
        QCOMPARE(view.getKeyButtonList().size(), 132);
        QSignalSpy clicked(&view, &DOnboardPage::sigKeyboardClicked);
        QSignalSpy right(&view, &DOnboardPage::sigKeyboardMouseRightKeyClicked);
        // Emitting the button's clicked signal directly both selects the key and reports it once.
        emit view.getKeyButtonMap().value(4)->clicked();
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(view.selectedKey(), view.getKeyButtonMap().value(4));
        // The right click on Fn is dropped and the one on Esc is reported, which matches
        // isRemappable for KBD70.
        view.onButtonMouseRightKeyClicked(-10, QStringLiteral("Fn"));
        view.onButtonMouseRightKeyClicked(41, QStringLiteral("Esc"));
        QCOMPARE(right.count(), 1);
        QCOMPARE(view.getKeyButtonMap().value(52)->getKeyCharacter(), QStringLiteral("' \""));
        // After a mapping is set, resetKeyLabels(1) clears it back to -1.
        view.getKeyButtonMap().value(4)->setMappedKeyInfo(0, QStringLiteral("B"));
        view.resetKeyLabels(1);
        QCOMPARE(view.getKeyButtonMap().value(4)->getMappedKeyDec(), -1);
        view.clearSelectedKey();
        QVERIFY(!view.selectedKey());
    }

private:
    // Kept as a member so the folder outlives every test. QTemporaryDir deletes it when the test
    // object is destroyed.
    QTemporaryDir m_home;
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_OnboardWidgets)
#include "tst_onboardWidgets.moc"
