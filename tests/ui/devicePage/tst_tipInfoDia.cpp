// The save-light prompt over a dimmed main window, and the question seam
// that tests answer in place of the prompt, the question boxes and the file
// dialogs.

#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DTipInfoDia.h"
#include "ui/mainwidget/questionSeam.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Runs `act` once the prompt is on screen, notes what the overlay looked
// like meanwhile.
struct OverlayWhileOpen
{
    // Whether the overlay was visible while the prompt was open.
    bool visible = false;
    // The overlay's geometry in its parent's coordinates.
    QRect geometry;
};

// Must be called before execOver, which blocks. The zero-delay timer, owned by the dialog, fires
// inside the dialog's own event loop. QTRY_VERIFY waits there until the dialog is visible, then
// records the overlay (skipped if there is none) and runs the action.
void whenShown(DTipInfoDia *dia, QWidget *main, OverlayWhileOpen *seen, std::function<void()> act)
{
    QTimer::singleShot(0, dia, [=] {
        QTRY_VERIFY(dia->isVisible());
        if (QWidget *o = dia->overlay()) {
            seen->visible = o->isVisible();
            seen->geometry = o->geometry();
        }
        Q_UNUSED(main);
        act();
    });
}

} // namespace

class tst_tipInfoDia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void answers_data();
    void answers();
    void escapeIsClose();
    void centredOnTheMainWindow();
    void themeAtShowing();
    void seamAnswersThePrompt();
    void yesNoBox();
    void fileDialogsAnswered();
    void desktopFolderFromXdg();
};

void tst_tipInfoDia::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->setTheme(0);
}

// Runs after every test and data row, so answers, counts and a changed theme never carry into the
// next one.
void tst_tipInfoDia::cleanup()
{
    questionSeam::clearAnswers();
    questionSeam::clearCounts();
    DDataManager::getInstance()->setTheme(0);
}

void tst_tipInfoDia::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Save") << "pushButton_SaveChanged" << 1;
    QTest::newRow("Discard") << "pushButton_Discard" << 2;
    // Close returns 0 even right after a showing that ended with Save, so a result does not carry
    // over between showings.
    QTest::newRow("Close after a Save") << "pushButton_Close" << 0;
}

void tst_tipInfoDia::answers()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QWidget main;
    main.resize(900, 600);
    main.show();
    DTipInfoDia dia(&main);

    // A previous showing ended with Save.
    OverlayWhileOpen seen;
    whenShown(&dia, &main, &seen, [&] { QTest::mouseClick(dia.findChild<QPushButton *>("pushButton_SaveChanged"), Qt::LeftButton); });
    QCOMPARE(dia.execOver(&main), 1);

    // Created after the first showing, so it counts only the close of the second.
    QSignalSpy closing(&dia, &DTipInfoDia::sigTipInfoDiaClose);
    whenShown(&dia, &main, &seen, [&] { QTest::mouseClick(dia.findChild<QPushButton *>(button), Qt::LeftButton); });
    QCOMPARE(dia.execOver(&main), result);
    QCOMPARE(closing.count(), 1);
    QVERIFY(seen.visible);
    // The overlay covers the whole main window: (0, 0, 900, 600).
    QCOMPARE(seen.geometry, QRect(0, 0, 900, 600));
    QVERIFY(!dia.overlay()->isVisible());
    // The overlay is a child of the main window named "widget", and it is hidden again once the
    // prompt ends.
    QCOMPARE(dia.overlay()->parentWidget(), &main);
    QCOMPARE(dia.overlay()->objectName(), QStringLiteral("widget"));
}

void tst_tipInfoDia::escapeIsClose()
{
    QWidget main;
    main.resize(800, 500);
    main.show();
    DTipInfoDia dia(&main);
    OverlayWhileOpen seen;
    QSignalSpy closing(&dia, &DTipInfoDia::sigTipInfoDiaClose);
    whenShown(&dia, &main, &seen, [&] { QTest::keyClick(&dia, Qt::Key_Escape); });
    // Esc gives 0, the same result as Close.
    QCOMPARE(dia.execOver(&main), 0);
    QVERIFY(seen.visible);
    QCOMPARE(closing.count(), 1);
    QVERIFY(!dia.overlay()->isVisible());

    // So does the window's own close.
    whenShown(&dia, &main, &seen, [&] { dia.close(); });
    QCOMPARE(dia.execOver(&main), 0);
    QVERIFY(!dia.overlay()->isVisible());
}

void tst_tipInfoDia::centredOnTheMainWindow()
{
    QWidget main;
    // Odd sizes test the rounding. Here (1001 - 450) / 2 = 275 and (700 - 180) / 2 = 260, so the
    // expected position is (412, 321).
    main.setGeometry(137, 61, 1001, 700);
    main.show();
    DTipInfoDia dia(&main);
    QPoint at;
    OverlayWhileOpen seen;
    whenShown(&dia, &main, &seen, [&] {
        // Read while the prompt is shown, because the position is set for the showing.
        at = dia.pos();
        dia.reject();
    });
    dia.execOver(&main);
    const QRect g = main.geometry();
    QCOMPARE(dia.size(), QSize(450, 180));
    QCOMPARE(at, QPoint(g.x() + (g.width() - 450) / 2, g.y() + (g.height() - 180) / 2));
    QCOMPARE(seen.geometry.size(), g.size());
}

void tst_tipInfoDia::themeAtShowing()
{
    QWidget main;
    main.resize(800, 500);
    // The main window is never shown, and the theme is changed after the prompt was built.
    DTipInfoDia dia(&main);
    auto *message = dia.findChild<QLabel *>(QStringLiteral("label_TipMessage"));
    OverlayWhileOpen seen;
    QString sheet;
    whenShown(&dia, &main, &seen, [&] {
        sheet = message->styleSheet();
        dia.reject();
    });
    // Changed while the prompt is hidden: it shows at the next showing.
    DDataManager::getInstance()->setTheme(1);
    const themeColorData light = DDataManager::getInstance()->getThemeColor();
    dia.execOver(&main);
    // The style sheet read during the showing carries theme 1's colour and font, so the theme is
    // applied when the prompt is shown, not when it is built.
    QVERIFY2(sheet.contains(QStringLiteral("rgb(%1)").arg(light.TextCheckedColor)), qPrintable(sheet));
    QVERIFY(sheet.contains(light.TextFont));
    QCOMPARE(message->text(), QStringLiteral("Do you want to save the current light mode to the device?"));
}

void tst_tipInfoDia::seamAnswersThePrompt()
{
    QWidget main;
    DTipInfoDia dia(&main);
    // Answers are keyed by name. With an answer set, execOver returns it without showing the
    // prompt and counts the question once.
    questionSeam::setAnswer(QStringLiteral("saveLight"), QStringLiteral("2"));
    QCOMPARE(dia.execOver(&main), 2);
    QVERIFY(!dia.isVisible());
    QCOMPARE(questionSeam::askedCount(QStringLiteral("saveLight")), 1);
}

void tst_tipInfoDia::yesNoBox()
{
    const QString text = QStringLiteral("Whether to reset the current profile?");
    // Yes/no answers are keyed by the question text and given as "Yes" or "No".
    questionSeam::setAnswer(text, QStringLiteral("No"));
    QVERIFY(!questionSeam::askYesNo(nullptr, QStringLiteral("Tip"), text));
    questionSeam::setAnswer(text, QStringLiteral("Yes"));
    QVERIFY(questionSeam::askYesNo(nullptr, QStringLiteral("Tip"), text));
    QCOMPARE(questionSeam::askedCount(text), 2);

    // The real box: Enter takes the default Yes, Esc answers No.
    questionSeam::clearAnswers();
    // With no answers left, a real box opens. The timer has no context object and fires inside the
    // box's modal loop, where it checks the title and presses the key.
    for (const auto &c : {std::make_pair(Qt::Key_Return, true), std::make_pair(Qt::Key_Escape, false)}) {
        QTimer::singleShot(0, [key = c.first] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Tip"));
            QTest::keyClick(box, key);
        });
        QCOMPARE(questionSeam::askYesNo(nullptr, QStringLiteral("Tip"), text), c.second);
    }
}

void tst_tipInfoDia::fileDialogsAnswered()
{
    // File dialogs are answered by their caption, and an empty answer stands for Cancel.
    questionSeam::setAnswer(QStringLiteral("Save directory"), QStringLiteral("/tmp/out"));
    QCOMPARE(questionSeam::existingDirectory(nullptr, QStringLiteral("Save directory"), QDir::homePath()),
             QStringLiteral("/tmp/out"));
    questionSeam::setAnswer(QStringLiteral("Import"), QString());   // Cancel
    QVERIFY(questionSeam::openFileName(nullptr, QStringLiteral("Import"), QString(), QStringLiteral("*.xml")).isEmpty());
    // Actions are only counted, with one count per noteAction call.
    questionSeam::noteAction(QStringLiteral("saveLightSettings"));
    QCOMPARE(questionSeam::actionCount(QStringLiteral("saveLightSettings")), 1);
}

void tst_tipInfoDia::desktopFolderFromXdg()
{
    QTemporaryDir home;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldHome = qgetenv("HOME");
    // Test mode is switched off so the real XDG lookup of user folders is used, reading the file
    // under XDG_CONFIG_HOME.
    QStandardPaths::setTestModeEnabled(false);
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QDir(home.path()).mkpath(QStringLiteral("config"));
    QFile dirs(home.path() + "/config/user-dirs.dirs");
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    // The non-ASCII folder name checks that the path is decoded and that $HOME is expanded.
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/Arbeitsfläche\"\n");
    dirs.close();

    // Named but missing: the home folder.
    QCOMPARE(questionSeam::desktopFolder(), QDir::homePath());
    QDir(home.path()).mkpath(QStringLiteral("Arbeitsfläche"));
    QCOMPARE(questionSeam::desktopFolder(), home.path() + QStringLiteral("/Arbeitsfläche"));

    qputenv("HOME", oldHome);
    // An unset variable is unset again rather than set to empty.
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    QStandardPaths::setTestModeEnabled(true);
}

QTEST_MAIN(tst_tipInfoDia)
#include "tst_tipInfoDia.moc"
