// Every text of the main window fits its widget: the home page, the device
// page of a keyboard (KBD70, KBD61) and the mouse (MSE01) on each of its tabs
// with every stacked page turned, the light tab with effects that show and
// hide the panel's controls, the mouse's DPI and polling-rate views, every
// key-function page as a mouse button gets it, every lighting zone of the
// mouse with each of its effects, the macro and linkage pages, at the
// smallest window size.
//
// The languages checked are named (by their translation file's name, comma
// separated) in ZELVIK_FIT_LANGUAGES, English when it is not set
// (ctest emu_tst_textFit_languages_1 .. _4 run it over the other twelve).
// English is walked in each of the five themes; since the themes differ only
// in colours (themesShareTheirFonts), every other language is walked in one
// of them, the languages taking the themes in turn.

#include "CustomButton.h"
#include "DDataManager.h"
#include "QtLinguist.h"
#include "hidEmulator.h"
#include "mainWindowWalk.h"
#include "textFit.h"

#include <QButtonGroup>
#include <QtTest>

class tst_TextFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void themesShareTheirFonts();
    void everyPageInEveryTheme_data();
    void everyPageInEveryTheme();
    void countChecked();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    void collect(const QString &where, QList<textFit::offender> *all, QWidget *root = nullptr);

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd70 = -1;
    int m_kbd61 = -1;
    int m_mouse = -1;
    QSet<QString> m_seen;   // of the current theme
    QtLinguist m_linguist;
    int m_language = -1;    // loaded now
    QSet<const QWidget *> m_checked;   // whose texts were measured, in any language and theme
    int m_measured = 0;                // texts measured, over every language and theme
};

void tst_TextFit::initTestCase()
{
    QList<int> ids;
    mainWindowWalk::openWindow(m_home.path(), &m_window, &ids);
    if (QTest::currentTestFailed())
        return;
    m_kbd70 = ids.at(0);
    m_kbd61 = ids.at(1);
    m_mouse = ids.at(2);
}

void tst_TextFit::cleanupTestCase()
{
    delete m_window;
    hidemu::unplugAll();
    QCOMPARE(hidemu::misuseCount(), 0);
}

// Adds the misfits not seen before of the window (or of the part of it
// that a step changed), each named with where it was first seen.
void tst_TextFit::collect(const QString &where, QList<textFit::offender> *all, QWidget *root)
{
    // The title bar's first mode (logo and name) is never shown.
    const QList<const QWidget *> neverShown = {m_window->findChild<QWidget *>(QStringLiteral("page_TitleMode01"))};
    QSet<const QWidget *> looked;
    if (!root)
        root = m_window;
    QVERIFY(root);
    const QList<textFit::offender> misfits = textFit::checkAllPages(root, neverShown, &looked);
    m_measured += looked.size();
    m_checked += looked;
    for (textFit::offender o : misfits) {
        const QString key = o.widget + QLatin1Char('\x1f') + o.text;
        if (m_seen.contains(key))
            continue;
        m_seen.insert(key);
        o.widget = where + QStringLiteral(": ") + o.widget;
        all->append(o);
    }
}

void tst_TextFit::everyPageInEveryTheme_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("theme");
    QStringList names = qEnvironmentVariable("ZELVIK_FIT_LANGUAGES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (names.isEmpty())
        names << QStringLiteral("English");
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    const int english = languages.keyToValue("English");
    for (const QString &name : qAsConst(names)) {
        bool known = false;
        const int language = languages.keyToValue(name.trimmed().toLatin1().constData(), &known);
        QVERIFY2(known, qPrintable(name));
        // Every theme in English; another language in the theme its place
        // in the list of languages gives it.
        const int first = language == english ? 0 : language % 5;
        const int last = language == english ? 4 : first;
        for (int theme = first; theme <= last; ++theme)
            QTest::newRow(qPrintable(name.trimmed() + QLatin1Char('/') + DMainWidget::themeName(theme)))
                << language << theme;
    }
}

// Lists every widget whose text is cut, with the text, what it needs and
// what it has.
void tst_TextFit::everyPageInEveryTheme()
{
    QFETCH(int, language);
    QFETCH(int, theme);
    if (language != m_language) {
        // As the settings dialog does: load the language, renew every page.
        QVERIFY2(m_linguist.setLanguage(language), qPrintable(m_linguist.fileNameOf(language)));
        m_language = language;
        m_window->omUpdataAllUI();
    }
    DDataManager::getInstance()->setTheme(theme);
    m_window->onChangAppTheme(theme);
    QList<textFit::offender> all;
    m_seen.clear();

    mainWindowWalk walk(m_window, {m_kbd70, m_kbd61, m_mouse});
    walk.run([&](const QString &where, QWidget *root) { collect(where, &all, root); });
    if (QTest::currentTestFailed())
        return;

    // The whole list (a failure message is cut short).
    if (!all.isEmpty())
        qWarning().noquote() << textFit::report(all);
    QVERIFY2(all.isEmpty(), qPrintable(textFit::report(all)));
}

// Every widget of the window has the same font in every theme (the themes
// change colours and pictures): a text that fits in one theme fits in all.
void tst_TextFit::themesShareTheirFonts()
{
    // Each widget named by the object names (or class names) and places
    // among its siblings on its way down from the window.
    const auto fonts = [this] {
        QMap<QString, QString> out;
        const QList<QWidget *> widgets = m_window->findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            w->ensurePolished();
            QString path;
            for (QWidget *at = w; at && at != m_window; at = at->parentWidget()) {
                const QString name = at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                                : at->objectName();
                const int place = at->parentWidget() ? at->parentWidget()->children().indexOf(at) : 0;
                path.prepend(QStringLiteral("/%1#%2").arg(name).arg(place));
            }
            out.insert(path, w->font().toString());
        }
        return out;
    };
    mainWindowWalk(m_window, {}).showDevice(m_kbd70);
    QMap<QString, QString> first;
    for (int t = 0; t < 5; ++t) {
        DDataManager::getInstance()->setTheme(t);
        m_window->onChangAppTheme(t);
        const QMap<QString, QString> now = fonts();
        if (t == 0) {
            first = now;
            continue;
        }
        int compared = 0;
        QStringList differing;
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (!first.contains(it.key()))
                continue;
            ++compared;
            if (first.value(it.key()) != it.value())
                differing << QStringLiteral("%1: %2 in %3, %4 in %5")
                                 .arg(it.key(), first.value(it.key()), DMainWidget::themeName(0), it.value(),
                                      DMainWidget::themeName(t));
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.mid(0, 20).join(QLatin1Char('\n'))));
        // The same window was looked at in each theme.
        QVERIFY2(compared > first.size() * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(compared).arg(first.size())));
    }
    DDataManager::getInstance()->setTheme(0);
    m_window->onChangAppTheme(0);
}

// How much was looked at (a check that looks at nothing passes too).
void tst_TextFit::countChecked()
{
    qInfo("%d widgets with a text measured, %d measurements", int(m_checked.size()), m_measured);
    QVERIFY(m_checked.size() > 300);
}

TEXTFIT_TEST_MAIN(tst_TextFit)
#include "emu_tst_textFit.moc"
