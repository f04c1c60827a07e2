// The list operation menus: which signals a release on each label sends, in
// which order, what the profile menu leaves out, and their theme colours.

#include "core/DDataManager.h"
#include "core/appPaths.h"
#include "ui/mainwidget/macroMenuToolWidget.h"
#include "ui/mainwidget/proFileOperateMenuToolWidget.h"

#include <QLabel>
#include <QtTest>

namespace {

// Each signal appends one fixed word, so the list shows which signals came and in what order; the
// list must outlive the menu's signals.
void record(macroMenuToolWidget &menu, QStringList *log)
{
    QObject::connect(&menu, &macroMenuToolWidget::sigCloseMenuWidow, [log] { *log << "close"; });
    QObject::connect(&menu, &macroMenuToolWidget::sigMacroExport, [log] { *log << "export"; });
    QObject::connect(&menu, &macroMenuToolWidget::sigMacroDelete, [log] { *log << "delete"; });
    QObject::connect(&menu, &macroMenuToolWidget::sigMacroModifyNanme, [log] { *log << "rename"; });
}

// The same words for the profile menu, so both menus compare against one expected list.
void record(proFileOperateMenuToolWidget &menu, QStringList *log)
{
    QObject::connect(&menu, &proFileOperateMenuToolWidget::sigCloseMenuWidow, [log] { *log << "close"; });
    QObject::connect(&menu, &proFileOperateMenuToolWidget::sigProfileExport, [log] { *log << "export"; });
    QObject::connect(&menu, &proFileOperateMenuToolWidget::sigProfileDelete, [log] { *log << "delete"; });
    QObject::connect(&menu, &proFileOperateMenuToolWidget::sigProfileModifyNanme, [log] { *log << "rename"; });
}

// The signals, in order, that a mouse release on the named label sends.
template <typename Menu>
QStringList releaseOn(const QString &labelName, Qt::MouseButton button)
{
    // A fresh menu for each call, so connections and log entries from earlier rows never mix in.
    Menu menu;
    menu.resize(200, 120);
    QStringList log;
    record(menu, &log);
    // The template keyword is needed because Menu is a dependent type here.
    QLabel *label = menu.template findChild<QLabel *>(labelName);
    if (!label)
        return {QStringLiteral("no label")};
    // Only a release is sent, with no press before it; the menus act on the release alone.
    QTest::mouseRelease(label, button, {}, QPoint(5, 5));
    return log;
}

} // namespace

class tst_PopupMenus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void releaseSendsCloseThenAction_data();
    void releaseSendsCloseThenAction();
    void labelsAndVisibility();
    void stylesComeFromTheTheme();
};

void tst_PopupMenus::initTestCase()
{
    // Test mode keeps the theme and config the data manager reads away from the user's real
    // folders.
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
    // Theme 0 fixes the colours that the style checks compare against.
    DDataManager::getInstance()->setTheme(0);
}

void tst_PopupMenus::releaseSendsCloseThenAction_data()
{
    QTest::addColumn<bool>("macro");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("macro export") << true << "label_Export" << int(Qt::LeftButton) << QStringList{"close", "export"};
    QTest::newRow("macro delete") << true << "label_Delete" << int(Qt::LeftButton) << QStringList{"close", "delete"};
    QTest::newRow("macro rename") << true << "label_ModifyNanme" << int(Qt::LeftButton) << QStringList{"close", "rename"};
    // A right-button release triggers the same close-then-delete pair as the left button.
    QTest::newRow("macro delete, right button") << true << "label_Delete" << int(Qt::RightButton)
                                                << QStringList{"close", "delete"};
    QTest::newRow("profile export") << false << "label_Export" << int(Qt::LeftButton) << QStringList{"close", "export"};
    QTest::newRow("profile delete") << false << "label_Delete" << int(Qt::LeftButton) << QStringList{"close", "delete"};
}

void tst_PopupMenus::releaseSendsCloseThenAction()
{
    QFETCH(bool, macro);
    QFETCH(QString, label);
    QFETCH(int, button);
    QFETCH(QStringList, expected);
    const QStringList got = macro ? releaseOn<macroMenuToolWidget>(label, Qt::MouseButton(button))
                                  : releaseOn<proFileOperateMenuToolWidget>(label, Qt::MouseButton(button));
    QCOMPARE(got, expected);
}

void tst_PopupMenus::labelsAndVisibility()
{
    macroMenuToolWidget macro;
    proFileOperateMenuToolWidget profile;
    // Both menus share the same three labels, texts and centring; only the profile menu hides
    // rename.
    for (QWidget *menu : {static_cast<QWidget *>(&macro), static_cast<QWidget *>(&profile)}) {
        QCOMPARE(menu->findChild<QLabel *>("label_Export")->text(), QStringLiteral("Export"));
        QCOMPARE(menu->findChild<QLabel *>("label_Delete")->text(), QStringLiteral("Delete"));
        QCOMPARE(menu->findChild<QLabel *>("label_ModifyNanme")->text(), QStringLiteral("Modify Name"));
        QCOMPARE(menu->findChild<QLabel *>("label_Export")->alignment(), Qt::AlignCenter);
    }
    QVERIFY(!macro.findChild<QLabel *>("label_ModifyNanme")->isHidden());
    QVERIFY(profile.findChild<QLabel *>("label_ModifyNanme")->isHidden());
    // The labels' fonts come from the style sheet, which takes effect only once each widget is
    // polished.
    macro.ensurePolished();
    for (QLabel *label : macro.findChildren<QLabel *>()) {
        label->ensurePolished();
        QCOMPARE(label->font().weight(), int(QFont::Bold));
        QCOMPARE(label->font().pointSize(), 12);
    }
    // The two menus have fixed sizes of their own, different from the 200x120 that releaseOn
    // resizes to.
    QCOMPARE(macro.size(), QSize(257, 141));
    QCOMPARE(profile.size(), QSize(244, 140));
}

void tst_PopupMenus::stylesComeFromTheTheme()
{
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    macroMenuToolWidget macro;
    proFileOperateMenuToolWidget profile;
    // The macro menu takes macro-list colours, the profile menu the device left-area colours.
    QVERIFY(macro.styleSheet().contains("color: rgb(" + theme.MacroListItemTextColor + ")"));
    QVERIFY(macro.styleSheet().contains("rgb(" + theme.MacroListItemHoverColor + ")"));
    QVERIFY(profile.styleSheet().contains("color: rgb(" + theme.DeviceLeftAreaItemTextDefaultColor + ")"));
    QVERIFY(profile.styleSheet().contains("rgb(" + theme.DeviceLeftAreaItemSelectedColor + ")"));

    // A menu already built keeps its colours when the theme changes.
    const QString before = macro.styleSheet();
    DDataManager::getInstance()->setTheme(1);
    // The sheet is built when the menu is constructed, so a later theme change leaves it
    // untouched; only a new menu picks up theme 1.
    QCOMPARE(macro.styleSheet(), before);
    macroMenuToolWidget next;
    QVERIFY(next.styleSheet().contains(
        "color: rgb(" + DDataManager::getInstance()->getThemeColor().MacroListItemTextColor + ")"));
    // Theme 0 is restored so tests that run later see the same colours as at the start.
    DDataManager::getInstance()->setTheme(0);
}

QTEST_MAIN(tst_PopupMenus)
#include "tst_popupMenus.moc"
