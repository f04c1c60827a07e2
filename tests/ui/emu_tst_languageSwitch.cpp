// A language picked in the settings dialog renews every open page: with an
// emulated KBD70 and MSE01 plugged, the window switches English -> German ->
// Japanese (and back to English). After each switch no widget of the window
// (buttons, labels, owner-drawn captions, list and combo box rows, tool tips,
// on every page of every stacked widget, for the keyboard and the mouse)
// still shows an English source text that the language translates, and the
// home page, the device page (its key-function and light lists, its toast)
// and the macro page read as the language's translation file says. A toast
// that shows while the language changes reads in the new one.

#include "ui/mainwidget/CustomButton.h"
#include "ui/mainwidget/CbNotice.h"
#include "core/QtLinguist.h"
#include "tests/common/devicePageAreas.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DSettingsDia.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/ownerDrawnText.h"
#include "tests/common/settingsDialog.h"
#include "tests/common/testMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

class tst_languageSwitch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void switchesEveryPage_data();
    void switchesEveryPage();
    void toastShowingTakesTheNewLanguage();

private:
    struct shown
    {
        QString where;
        QString text;
    };
    DDevicePage *page() const { return m_window->devicePage(); }
    void pickLanguage(const QString &name);
    void showDevice(int id);
    void collect(QWidget *w, QList<shown> *out, bool allPages);
    QList<shown> allTexts();
    QStringList untranslated();

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd70 = -1;
    int m_mouse = -1;
    // Every (context, source) message of the program.
    QList<QPair<QString, QString>> m_messages;
};

void tst_languageSwitch::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());

    QFile ts(QStringLiteral(APP_SOURCE_DIR "/translations/English.ts"));
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            m_messages.append({context, xml.readElementText()});
    }
    QVERIFY(!xml.hasError());
    QVERIFY(m_messages.size() > 500);

    m_kbd70 = hidemu::plug("KBD70");
    m_mouse = hidemu::plug("MSE01");
    QVERIFY(m_kbd70 > 0 && m_mouse > 0);
    m_window = new DMainWidget;
    m_window->setGeometry(50, 50, 1300, 760);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);
    QTRY_COMPARE(page()->devices()->deviceItems().size(), 2);
}

void tst_languageSwitch::cleanupTestCase()
{
    delete m_window;
    hidemu::unplugAll();
}

// Picks the language in the settings dialog, opened from the window's
// settings button, and closes the dialog.
void tst_languageSwitch::pickLanguage(const QString &name)
{
    QVERIFY2(settingsDialog::pickLanguage(m_window, name), qPrintable(name));
}

void tst_languageSwitch::showDevice(int id)
{
    m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Home"))->click();
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(id));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(id));
    QTRY_VERIFY(page()->shownModel()->link() && page()->shownModel()->link()->getMainHidInterFace()
                && page()->shownModel()->link()->getMainHidInterFace()->isHidOpen());
}

static QString pathOf(const QWidget *w)
{
    QStringList parts;
    for (const QWidget *p = w; p; p = p->parentWidget())
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return parts.join(QLatin1Char('/'));
}

// The texts a user can see in w's tree: captions, rows and tool tips. With
// allPages every page of a stacked widget is turned to (and turned back).
void tst_languageSwitch::collect(QWidget *w, QList<shown> *out, bool allPages)
{
    const QString where = pathOf(w);
    auto add = [&](const QString &text) {
        if (!text.isEmpty())
            out->append({where, text});
    };
    add(w->toolTip());
    if (const auto *drawn = dynamic_cast<const ownerDrawnText *>(w)) {
        for (const ownerDrawnText::item &i : drawn->drawnTexts())
            add(i.text);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        add(button->text());
    else if (auto *label = qobject_cast<QLabel *>(w))
        add(label->text());
    else if (auto *box = qobject_cast<QComboBox *>(w)) {
        for (int i = 0; i < box->count(); ++i)
            add(box->itemText(i));
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
        for (int i = 0; i < list->count(); ++i)
            add(list->item(i)->text());
    } else if (auto *table = qobject_cast<QTableWidget *>(w)) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->horizontalHeaderItem(c))
                add(table->horizontalHeaderItem(c)->text());
    } else if (auto *group = qobject_cast<QGroupBox *>(w))
        add(group->title());
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        add(edit->placeholderText());
    else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(tabs->tabText(i));
    }

    auto *stack = qobject_cast<QStackedWidget *>(w);
    if (allPages && stack && stack->count() > 1) {
        const int current = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            collect(stack->widget(i), out, allPages);
        }
        stack->setCurrentIndex(current);
        return;
    }
    for (QObject *child : w->children())
        if (auto *cw = qobject_cast<QWidget *>(child))
            if (!cw->isWindow() && cw->isVisibleTo(m_window))
                collect(cw, out, allPages);
}

// The window's texts with the keyboard and then the mouse on the device
// page, each on its three tabs (with a key chosen), and on the macro page.
QList<tst_languageSwitch::shown> tst_languageSwitch::allTexts()
{
    QList<shown> out;
    m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Home"))->click();
    collect(m_window, &out, true);
    QButtonGroup *tabs = pagePart<QButtonGroup>(page(), QStringLiteral("mainPage"));
    for (int id : {m_kbd70, m_mouse}) {
        showDevice(id);
        if (page()->shownModel()->hidInfo().type == deviceKind::keyboard)
            pageArea<keyFunctionController>(page())->onKeyboardClicked(4, QStringLiteral("A"));
        else
            pageArea<keyFunctionController>(page())->onMouseButtonClicked(0);
        for (int tab = 0; tab < 3; ++tab) {
            tabs->button(tab)->click();
            collect(m_window, &out, true);
        }
        page()->lightTab()->clearLightChangedFlag();
        tabs->button(0)->click();
    }
    page()->lightTab()->clearLightChangedFlag();
    m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Macro"))->click();
    collect(m_window, &out, true);
    m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Home"))->click();
    return out;
}

// The texts shown in English although the language in use translates them,
// each once, with where it was seen.
QStringList tst_languageSwitch::untranslated()
{
    QSet<QString> stale;
    for (const auto &m : qAsConst(m_messages)) {
        const QString now = QCoreApplication::translate(m.first.toUtf8().constData(), m.second.toUtf8().constData());
        if (now != m.second && !m.second.trimmed().isEmpty())
            stale.insert(m.second);
    }
    // Data, not program texts: a device's name from the default configuration
    // (the emulated mouse is called "Mouse"), the soft keyboard's key caps
    // (the model's own).
    const QStringList data = {QStringLiteral("/label_DeviceName"), QStringLiteral("/DSoftKeyboardPage/SoftKeyboardButCustom")};
    auto isData = [&data](const QString &where) {
        for (const QString &d : data)
            if (where.endsWith(d))
                return true;
        return false;
    };
    QStringList found;
    QSet<QString> seen;
    for (const shown &s : allTexts()) {
        if (stale.contains(s.text) && !seen.contains(s.text) && !isData(s.where)) {
            seen.insert(s.text);
            found << QStringLiteral("%1: \"%2\"").arg(s.where, s.text);
        }
    }
    return found;
}

void tst_languageSwitch::switchesEveryPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("home");          // the home button
    QTest::addColumn<QString>("lightSetting");  // the tool tip of the device page's light tab
    QTest::addColumn<QString>("switchProfile"); // a row of the device page's key-function list
    QTest::addColumn<QString>("wave");          // a row of the light tab's effect list
    QTest::addColumn<QString>("record");        // the macro page's recording list title
    QTest::addColumn<QString>("selectKey");     // a device page toast

    QTest::newRow("German") << QStringLiteral("Deutsch") << QStringLiteral("START")
                            << QStringLiteral("Lichteinstellung") << QStringLiteral("Profil wechseln") << QStringLiteral("Welle")
                            << QStringLiteral("Makroaufzeichnung")
                            << QStringLiteral("Bitte zuerst eine Taste auswählen!");
    QTest::newRow("Japanese") << QStringLiteral("日本語") << QStringLiteral("ホーム")
                              << QStringLiteral("ライト設定") << QStringLiteral("プロファイル切替") << QStringLiteral("ウェーブ")
                              << QStringLiteral("マクロ記録") << QStringLiteral("先にキーを 1 つ選択してください！");
    QTest::newRow("English") << QStringLiteral("English") << QStringLiteral("HOME")
                             << QStringLiteral("Light Setting") << QStringLiteral("Switch profile") << QStringLiteral("Wave")
                             << QStringLiteral("Macro record") << QStringLiteral("Please select one Key first!");
}

void tst_languageSwitch::switchesEveryPage()
{
    QFETCH(QString, language);
    QFETCH(QString, home);
    QFETCH(QString, lightSetting);
    QFETCH(QString, switchProfile);
    QFETCH(QString, wave);
    QFETCH(QString, record);
    QFETCH(QString, selectKey);

    pickLanguage(language);
    if (QTest::currentTestFailed())
        return;
    // The pages not shown take the language when they are shown: each is.
    for (const char *tab : {"pushButton_Macro", "pushButton_Linkage", "pushButton_Home"})
        m_window->findChild<QPushButton *>(QLatin1String(tab))->click();

    // Home page.
    QCOMPARE(m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Home"))->text(), home);

    // Device page: its lists and a toast.
    showDevice(m_kbd70);
    auto captionsOf = [](const QList<CustomButton *> &buttons) {
        QStringList texts;
        for (CustomButton *b : buttons) {
            texts << b->text();
            for (const ownerDrawnText::item &i : b->drawnTexts())
                texts << i.text;
        }
        return texts;
    };
    QStringList tips;
    for (QWidget *w : page()->findChildren<QWidget *>())
        tips << w->toolTip();
    QVERIFY(tips.contains(lightSetting));
    QList<CustomButton *> functions;
    for (QAbstractButton *b : pagePart<QButtonGroup>(page(), QStringLiteral("keyFunction"))->buttons())
        functions << qobject_cast<CustomButton *>(b);
    QList<CustomButton *> effects;
    for (QAbstractButton *b : pagePart<QButtonGroup>(page(), QStringLiteral("keyboardLed"))->buttons())
        effects << qobject_cast<CustomButton *>(b);
    QVERIFY2(captionsOf(functions).contains(switchProfile), qPrintable(captionsOf(functions).join(QLatin1Char('|'))));
    QVERIFY2(captionsOf(effects).contains(wave), qPrintable(captionsOf(effects).join(QLatin1Char('|'))));
    pageArea<keyFunctionController>(page())->onCurIndexChanged_Key(0);   // no key chosen yet
    QCOMPARE(page()->lastNoticeText(), selectKey);

    // Macro page.
    auto *recordTitle = m_window->macroPage()->findChild<QLabel *>(QStringLiteral("label_12"));
    QVERIFY(recordTitle);
    QCOMPARE(recordTitle->text(), record);

    // Every page: nothing left in English that the language translates.
    const QStringList left = untranslated();
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 text(s) not retranslated:\n").arg(left.size())
                                         + left.join(QLatin1Char('\n'))));
}

// Musical Rhythm chosen with no sound server to listen to: its toast, still
// showing when German is loaded (as the settings dialog loads it), reads in
// German.
void tst_languageSwitch::toastShowingTakesTheNewLanguage()
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_home.path()) + "/no-sound-server");
    showDevice(m_kbd70);
    m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Device"))->click();
    pagePart<QButtonGroup>(page(), QStringLiteral("mainPage"))->button(1)->click();
    auto *musical = page()->findChild<QAbstractButton *>(QStringLiteral("toolButton_MusicalRhythm"));
    QVERIFY(musical);
    QTRY_VERIFY(musical->isVisible());
    CbNotice *toast = page()->notice();
    toast->hide();
    musical->click();
    QTRY_VERIFY(toast->isVisible());
    const auto shown = [toast] {
        const QVector<ownerDrawnText::item> texts = toast->drawnTexts();
        return texts.isEmpty() ? QString() : QString(texts.first().text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    const char *source = "No sound output to listen to: Musical Rhythm needs a running sound server";
    QCOMPARE(shown(), QString::fromLatin1(source));

    {
        QtLinguist german;
        QVERIFY(german.setLanguage(QtLinguist::German));
        // What the toast shows after the language's change event, before it
        // has had its time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QString translated = QCoreApplication::translate("DDevicePage", source);
        QVERIFY(translated != QLatin1String(source));
        QVERIFY(toast->isVisible());
        QCOMPARE(shown(), translated);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    m_window->omUpdataAllUI();
    page()->findChild<QAbstractButton *>(QStringLiteral("toolButton_Wave"))->click();
    page()->lightTab()->clearLightChangedFlag();
    if (server.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", server);
}

QTEST_MAIN(tst_languageSwitch)
#include "emu_tst_languageSwitch.moc"
