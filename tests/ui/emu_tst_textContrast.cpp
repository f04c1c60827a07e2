// Every text can be read in each of the five themes: the main window's pages
// as the text-fit test walks them (mainWindowWalk.h), the lists of their drop-
// downs opened, and the settings dialog with its language and theme lists.
// Each text's colour is measured against what lies behind it in a picture of
// the window (textContrast.h); a text below 4.5:1 (3:1 when large) is named
// with both colours. Each icon is measured the same way against what it is
// drawn on (iconContrast.h), at least 3:1, selected ones included. The
// keyboard focus mark is measured too: the pixels Tab changes on a control
// against what they were, at least 3:1, on the home page, a keyboard's and
// the mouse's device page and in the settings dialog. Each theme's weakest
// icon and focus mark are printed.

#include "core/DDataManager.h"
#include "tests/common/devicePageAreas.h"
#include "core/xmlInterface.h"
#include "emu/hidEmulator.h"
#include "tests/common/firstSeenOffenders.h"
#include "tests/common/iconContrast.h"
#include "tests/common/mainWindowWalk.h"
#include "tests/common/testMainWindow.h"
#include "tests/common/textContrast.h"
#include "tests/common/themeFileText.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/settings/DSettingsDia.h"

#include <QtTest>

class tst_TextContrast : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextInEveryTheme_data();
    void everyTextInEveryTheme();
    void everyIconInEveryTheme_data();
    void everyIconInEveryTheme();
    void focusMarkInEveryTheme_data();
    void focusMarkInEveryTheme();
    void themeFileLackingColours_data();
    void themeFileLackingColours();
    void measuredEnough();

private:
    void setTheme(int theme);
    void collect(const QString &where, QWidget *root, QList<textContrast::offender> *all);
    // The controls Tab reaches in the window, each measured with and without
    // the focus.
    void focusMarks(const QString &where, QWidget *window, QStringList *faint);
    // The icons root shows, and their weakest.
    void collectIcons(const QString &where, QWidget *root, QList<textContrast::offender> *faint);
    // The pages not shown, the tool views not chosen and the toasts: what
    // collect() and collectIcons() leave out.
    QList<const QWidget *> notShown();

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd70 = -1;
    int m_kbd61 = -1;
    int m_mouse = -1;
    QSet<QString> m_seen;   // of the current theme
    QSet<const QWidget *> m_measured;
    int m_focusMeasured = 0;
    int m_iconsMeasured = 0;
    iconContrast::icon m_weakestIcon;
    QString m_weakestIconWhere;
    QString m_weakestFocus;
    double m_weakestFocusRatio = 21;
};

void tst_TextContrast::initTestCase()
{
    QList<int> ids;
    mainWindowWalk::openWindow(m_home.path(), &m_window, &ids);
    if (QTest::currentTestFailed())
        return;
    m_kbd70 = ids.at(0);
    m_kbd61 = ids.at(1);
    m_mouse = ids.at(2);
    // A macro, so that the macro key page's list has an entry.
    xmlInterface xml;
    QVERIFY(xml.addMacro(QFile::encodeName(m_window->macroFilePath()).constData(), "1", "Hello ABX"));
}

void tst_TextContrast::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_TextContrast::setTheme(int theme)
{
    DDataManager::getInstance()->setTheme(theme);
    m_window->onChangAppTheme(theme);
}

QList<const QWidget *> tst_TextContrast::notShown()
{
    // Of the window's pages, the one shown (the others are looked at in
    // the steps that show them, as the user sees them).
    QList<const QWidget *> neverShown = {m_window->findChild<QWidget *>(QStringLiteral("page_TitleMode01"))};
    if (auto *pages = m_window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Main")))
        for (int i = 0; i < pages->count(); ++i)
            if (i != pages->currentIndex())
                neverShown << pages->widget(i);
    // The tool area below the keyboard shows the view the program chose
    // for the device and tab (the steps show the others).
    if (auto *tool = m_window->devicePage()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Tool")))
        for (int i = 0; i < tool->count(); ++i)
            if (i != tool->currentIndex())
                neverShown << tool->widget(i);
    // Texts as they stand, not under the pointer nor under a toast that is
    // fading out over them.
    QTest::mouseMove(m_window, QPoint(2, 2));
    const QList<CbNotice *> toasts = m_window->findChildren<CbNotice *>();
    for (CbNotice *toast : toasts)
        toast->hide();
    return neverShown;
}

void tst_TextContrast::collect(const QString &where, QWidget *root, QList<textContrast::offender> *all)
{
    const QList<const QWidget *> neverShown = notShown();
    QList<textContrast::offender> found;
    textContrast::checkAllPages(root, neverShown, &found, &m_measured);
    appendFirstSeen(where, found, &m_seen, all);
}

void tst_TextContrast::collectIcons(const QString &where, QWidget *root, QList<textContrast::offender> *faint)
{
    const QList<const QWidget *> neverShown = notShown();
    // Icons as they stand, without a focus ring over them.
    if (QWidget *focused = root->window()->focusWidget())
        focused->clearFocus();
    QList<textContrast::offender> found;
    QList<iconContrast::icon> icons;
    iconContrast::checkAllPages(root, neverShown, &found, &icons);
    m_iconsMeasured += icons.size();
    for (const iconContrast::icon &i : qAsConst(icons))
        if (m_weakestIconWhere.isEmpty() || i.colours.ratio < m_weakestIcon.colours.ratio) {
            m_weakestIcon = i;
            m_weakestIconWhere = where;
        }
    appendFirstSeen(where, found, &m_seen, faint);
}

void tst_TextContrast::everyTextInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    for (int theme = 0; theme < 5; ++theme)
        QTest::newRow(qPrintable(DMainWidget::themeName(theme))) << theme;
}

void tst_TextContrast::everyTextInEveryTheme()
{
    QFETCH(int, theme);
    setTheme(theme);
    m_seen.clear();
    QList<textContrast::offender> all;
    mainWindowWalk walk(m_window, {m_kbd70, m_kbd61, m_mouse});
    walk.run([&](const QString &where, QWidget *root) { collect(where, root, &all); });
    if (QTest::currentTestFailed())
        return;

    auto *settings = new DSettingsDia(m_window);
    settings->show();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    collect(QStringLiteral("settings"), settings, &all);
    delete settings;

    if (!all.isEmpty())
        qWarning().noquote() << textContrast::report(all);
    QVERIFY2(all.isEmpty(), qPrintable(textContrast::report(all)));
}

void tst_TextContrast::everyIconInEveryTheme_data()
{
    everyTextInEveryTheme_data();
}

void tst_TextContrast::everyIconInEveryTheme()
{
    QFETCH(int, theme);
    setTheme(theme);
    m_seen.clear();
    m_weakestIconWhere.clear();
    QList<textContrast::offender> faint;
    mainWindowWalk walk(m_window, {m_kbd70, m_kbd61, m_mouse});
    walk.run([&](const QString &where, QWidget *root) { collectIcons(where, root, &faint); });
    if (QTest::currentTestFailed())
        return;

    auto *settings = new DSettingsDia(m_window);
    settings->show();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    collectIcons(QStringLiteral("settings"), settings, &faint);
    delete settings;

    qInfo().noquote() << QStringLiteral("%1: weakest icon %2 (%3) at %4: %5 on %6 %7:1")
                             .arg(DMainWidget::themeName(theme), m_weakestIcon.widget, m_weakestIcon.picture,
                                  m_weakestIconWhere, textContrast::hex(m_weakestIcon.colours.text),
                                  textContrast::hex(m_weakestIcon.colours.background))
                             .arg(m_weakestIcon.colours.ratio, 0, 'f', 2);
    QString report = textContrast::report(faint);
    report.replace(QLatin1String("text(s) too faint"), QLatin1String("icon(s) too faint"));
    if (!faint.isEmpty())
        qWarning().noquote() << report;
    QVERIFY2(faint.isEmpty(), qPrintable(report));
}

void tst_TextContrast::focusMarks(const QString &where, QWidget *window, QStringList *faint)
{
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    QSet<QWidget *> seen;
    window->setFocus();
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        if (!focused || seen.contains(focused))
            break;
        seen.insert(focused);
        if (focused->window() != window || !focused->isVisible())
            continue;
        // The control and a few pixels round it, focused and not.
        const QRect around(focused->mapTo(window, QPoint(-3, -3)), focused->size() + QSize(6, 6));
        textFit::detail::settle();
        const QImage on = window->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
        focused->clearFocus();
        textFit::detail::settle();
        const QImage off = window->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
        focused->setFocus(Qt::TabFocusReason);
        textFit::detail::settle();
        // The mark: the changed pixels, by how far each stands out from
        // what it covers; the best a few pixels reach counts.
        QList<double> changed;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x)
                if (on.pixel(x, y) != off.pixel(x, y))
                    changed << textContrast::ratio(on.pixel(x, y), off.pixel(x, y));
        std::sort(changed.begin(), changed.end(), std::greater<double>());
        const double mark = changed.size() >= 8 ? changed.at(7) : 1.0;
        ++m_focusMeasured;
        if (mark < m_weakestFocusRatio) {
            m_weakestFocusRatio = mark;
            m_weakestFocus = QStringLiteral("%1: %2").arg(where, textFit::detail::pathOf(focused, window));
        }
        if (mark < 3.0)
            faint->append(QStringLiteral("%1: %2 focus mark %3:1 (%4 pixels change)")
                              .arg(where, textFit::detail::pathOf(focused, window))
                              .arg(mark, 0, 'f', 2)
                              .arg(changed.size()));
    }
}

void tst_TextContrast::focusMarkInEveryTheme_data()
{
    everyTextInEveryTheme_data();
}

void tst_TextContrast::focusMarkInEveryTheme()
{
    QFETCH(int, theme);
    setTheme(theme);
    m_weakestFocusRatio = 21;
    m_weakestFocus.clear();
    QStringList faint;
    mainWindowWalk walk(m_window, {m_kbd70, m_mouse});
    walk.mainPage("pushButton_Home");
    focusMarks(QStringLiteral("home"), m_window, &faint);

    walk.showDevice(m_kbd70);
    pageArea<keyFunctionController>(m_window->devicePage())->onKeyboardClicked(4, QStringLiteral("A"));
    focusMarks(QStringLiteral("KBD70 key chosen"), m_window, &faint);

    // The mouse's polling-rate and DPI views (their sliders, check boxes and
    // radio buttons).
    walk.showDevice(m_mouse);
    QButtonGroup *tabs = pagePart<QButtonGroup>(m_window->devicePage(), QStringLiteral("mainPage"));
    tabs->button(0)->click();
    QButtonGroup *operate = pagePart<QButtonGroup>(m_window->devicePage(), QStringLiteral("operate"));
    for (int view : {3, 4}) {
        operate->button(view)->click();
        focusMarks(QStringLiteral("MSE01 view %1").arg(view), m_window, &faint);
    }
    m_window->devicePage()->lightTab()->clearLightChangedFlag();
    walk.mainPage("pushButton_Home");

    auto *settings = new DSettingsDia(m_window);
    settings->show();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    focusMarks(QStringLiteral("settings"), settings, &faint);
    delete settings;
    qInfo().noquote() << QStringLiteral("%1: weakest focus mark %2 %3:1")
                             .arg(DMainWidget::themeName(theme), m_weakestFocus)
                             .arg(m_weakestFocusRatio, 0, 'f', 2);
    if (!faint.isEmpty())
        qWarning().noquote() << faint.join(QLatin1Char('\n'));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
}

void tst_TextContrast::themeFileLackingColours_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QByteArray>("file");
    const QString text = QStringLiteral("TextDefaultColor");
    QTest::newRow("Other, text colour missing") << 4 << themeFileText::edited(4, {{text, QString()}});
    QTest::newRow("Other, text colour \"r,g\"")
        << 4 << themeFileText::edited(4, {{text, QStringLiteral("TextDefaultColor = 205.205")}});
    QTest::newRow("Other, empty file") << 4 << QByteArray();
    QTest::newRow("Light, empty values")
        << 1 << themeFileText::edited(1, {{text, QStringLiteral("TextDefaultColor =")},
                                          {QStringLiteral("SettingsBgColor"), QStringLiteral("SettingsBgColor =")}});
}

// A theme file that lacks colours, or gives some that cannot be read, still
// leaves the home page and the settings readable.
void tst_TextContrast::themeFileLackingColours()
{
    QFETCH(int, theme);
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ThemeConfig.ini"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file), qint64(file.size()));
    out.close();
    DDataManager::getInstance()->setThemeFile(theme, path);
    m_window->onChangAppTheme(theme);
    m_seen.clear();
    QList<textContrast::offender> all;
    collect(QStringLiteral("home"), m_window, &all);
    auto *settings = new DSettingsDia(m_window);
    settings->show();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    collect(QStringLiteral("settings"), settings, &all);
    delete settings;
    setTheme(0);
    QVERIFY2(all.isEmpty(), qPrintable(textContrast::report(all)));
}

// How much was looked at (a check that looks at nothing passes too).
void tst_TextContrast::measuredEnough()
{
    qInfo("%d widgets with a text measured, %d icons, %d focus marks", int(m_measured.size()), m_iconsMeasured,
          m_focusMeasured);
    QVERIFY(m_measured.size() > 300);
    QVERIFY(m_iconsMeasured > 200);
    QVERIFY(m_focusMeasured > 10);
}

TEXTFIT_TEST_MAIN(tst_TextContrast)
#include "emu_tst_textContrast.moc"
