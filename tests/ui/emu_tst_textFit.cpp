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

#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/CustomButton.h"
#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/settings/DSettingsDia.h"
#include "ui/settings/DUpdateFirmwareDia.h"
#include "ui/settings/UpdateFirmwareInfoItem.h"
#include "ui/settings/firmwareOutcomeText.h"
#include "device/firmwareWriter.h"
#include "tests/common/devicePageAreas.h"
#include "tests/common/testMainWindow.h"
#include "ui/mainwidget/themedQuestion.h"
#include "ui_DMouseLightPage.h"
#include "core/QtLinguist.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "tests/common/firstSeenOffenders.h"
#include "emu/hidEmulator.h"
#include "tests/common/mainWindowWalk.h"
#include "tests/common/textFit.h"

#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventWidget.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/devicePage/onboardController.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "core/xmlInterface.h"

#include <QButtonGroup>
#include <QMessageBox>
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
    void dialogsAndPanels_data() { everyPageInEveryTheme_data(); }
    void dialogsAndPanels();
    void longTextsTakeTheRoomThereIs_data();
    void longTextsTakeTheRoomThereIs();
    void countChecked();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    void showDevice(int id);
    void mainPage(const char *button);
    void collect(const QString &where, QList<textFit::offender> *all, QWidget *root = nullptr,
                 const QList<const QWidget *> &alsoNeverShown = {}, textFit::cuts how = textFit::cuts::ownRect);
    void collectAsShown(const QString &where, QList<textFit::offender> *all, QWidget *root);
    void useLanguageAndTheme(int language, int theme);
    void collectWindow(const QString &where, QWidget *window, QList<textFit::offender> *all,
                       const QList<const QWidget *> &neverShown = {});
    void shot(const QString &where, QWidget *window) const;
    void toasts(CbNotice *notice, QWidget *owner, const char *context, const QStringList &texts,
                QList<textFit::offender> *all);
    void bindLongFunctions(int device, const QList<QByteArrayList> &bindings);
    QList<textFit::offender> chipsCut();
    QList<textFit::offender> mouseCaptionsCut();
    QList<textFit::offender> onboardHelpCovers();
    QList<textFit::offender> buttonTextsAtTheirEdges();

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
    testMainWindow::closeAndUnplug(m_window);
}

void tst_TextFit::showDevice(int id)
{
    mainWindowWalk(m_window, {}).showDevice(id);
}

void tst_TextFit::mainPage(const char *button)
{
    mainWindowWalk(m_window, {}).mainPage(button);
}

// Adds the misfits not seen before of the window (or of the part of it
// that a step changed), each named with where it was first seen.
void tst_TextFit::collect(const QString &where, QList<textFit::offender> *all, QWidget *root,
                          const QList<const QWidget *> &alsoNeverShown, textFit::cuts how)
{
    // The title bar's first mode (logo and name) is never shown.
    const QList<const QWidget *> neverShown =
        QList<const QWidget *>{m_window->findChild<QWidget *>(QStringLiteral("page_TitleMode01"))} + alsoNeverShown;
    QSet<const QWidget *> looked;
    if (!root)
        root = m_window;
    QVERIFY(root);
    const QList<textFit::offender> misfits = textFit::checkAllPages(root, neverShown, &looked, how);
    m_measured += looked.size();
    m_checked += looked;
    appendFirstSeen(where, misfits, &m_seen, all);
}

// The window as it shows now, at its smallest size: a text also counts as
// cut where a parent's edge or the window's cuts it.
void tst_TextFit::collectAsShown(const QString &where, QList<textFit::offender> *all, QWidget *root)
{
    appendFirstSeen(where, textFit::check(root, {}, nullptr, textFit::cuts::byParentsToo), &m_seen, all);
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
    useLanguageAndTheme(language, theme);
    QList<textFit::offender> all;
    m_seen.clear();

    mainWindowWalk walk(m_window, {m_kbd70, m_kbd61, m_mouse});
    walk.run([&](const QString &where, QWidget *root) {
        collect(where, &all, root);
        collectAsShown(where, &all, root);
    });
    if (QTest::currentTestFailed())
        return;

    // The whole list (a failure message is cut short).
    if (!all.isEmpty())
        qWarning().noquote() << textFit::report(all);
    QVERIFY2(all.isEmpty(), qPrintable(textFit::report(all)));
}

void tst_TextFit::useLanguageAndTheme(int language, int theme)
{
    if (language != m_language) {
        // As the settings dialog does: load the language, renew every page.
        QVERIFY2(m_linguist.setLanguage(language), qPrintable(m_linguist.fileNameOf(language)));
        m_language = language;
        m_window->omUpdataAllUI();
    }
    DDataManager::getInstance()->setTheme(theme);
    m_window->onChangAppTheme(theme);
}

// A window of its own (dialog, pop-up, question), shown, through its pages.
void tst_TextFit::collectWindow(const QString &where, QWidget *window, QList<textFit::offender> *all,
                                const QList<const QWidget *> &neverShown)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The main window's devices come once it is painted.
    if (auto *main = qobject_cast<DMainWidget *>(window))
        QTRY_VERIFY_WITH_TIMEOUT(main->devicesSettled(), 10000);
    collect(where, all, window, neverShown, textFit::cuts::byParentsToo);
    shot(where, window);
}

// ZELVIK_FIT_SHOTS=folder: a picture of each dialog and panel, to look at.
void tst_TextFit::shot(const QString &where, QWidget *window) const
{
    const QString shots = qEnvironmentVariable("ZELVIK_FIT_SHOTS");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    QString name = QStringLiteral("%1_%2").arg(m_linguist.fileNameOf(m_language), where);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    window->grab().save(shots + QLatin1Char('/') + name.left(80) + QStringLiteral(".png"));
}

// An owner's toast with each of the texts (the owner's messages in the
// language loaded now): each shown whole, inside its owner.
void tst_TextFit::toasts(CbNotice *notice, QWidget *owner, const char *context, const QStringList &texts,
                         QList<textFit::offender> *all)
{
    QVERIFY(notice && owner);
    for (const QString &text : texts) {
        const QString translated = QCoreApplication::translate(context, text.toUtf8().constData());
        notice->showNoticeAt(translated.contains(QLatin1String("%1")) ? translated.arg(QStringLiteral("KBD70.hex")) : translated,
                             owner->rect().center());
        // The toast alone (its owner's parts are walked elsewhere), cut
        // where it leaves its owner.
        collect(QStringLiteral("toast of %1").arg(QLatin1String(context)), all, notice, {}, textFit::cuts::byParentsToo);
        notice->hide();
    }
}

// The dialogs and panels that open over the window: the settings dialog
// (both pages, and its toasts), the firmware information, the upgrade
// dialog in each state of its rows, the on-board help, the question boxes
// and the pages' toasts with their longest messages.
void tst_TextFit::dialogsAndPanels()
{
    QFETCH(int, language);
    QFETCH(int, theme);
    useLanguageAndTheme(language, theme);
    QList<textFit::offender> all;
    m_seen.clear();

    {
        QScopedPointer<DSettingsDia> settings(new DSettingsDia(m_window));
        settings->setAttribute(Qt::WA_DeleteOnClose, false);
        settings->findChild<QPushButton *>(QStringLiteral("pushButton_About"))->click();
        collectWindow(QStringLiteral("settings"), settings.data(), &all);
        settings->showNoUpgradeableDevice();
        collect(QStringLiteral("settings toast"), &all, settings.data(), {}, textFit::cuts::byParentsToo);
        settings->showNoFirmwareImages();
        collect(QStringLiteral("settings toast"), &all, settings.data(), {}, textFit::cuts::byParentsToo);
        settings->showFirmwareImagesRefused({QCoreApplication::translate("DMainWidget", "%1 is for another model").arg(QStringLiteral("KBD70.hex")),
                                             firmwareOutcomeText::imageRefusal(QStringLiteral("line 10: wrong checksum"))});
        collect(QStringLiteral("settings toast"), &all, settings.data(), {}, textFit::cuts::byParentsToo);
        shot(QStringLiteral("settings toast"), settings.data());
        toasts(settings->findChild<CbNotice *>(), settings.data(), "DSettingsDia",
               {QStringLiteral("This language cannot be loaded: its translation file is missing or damaged"),
                QStringLiteral("\"%1\" was not set: the program's folder name holds characters that an autostart entry "
                               "cannot hold")},
               &all);

        QScopedPointer<DFirwareInfoShow> info(new DFirwareInfoShow(settings.data()));
        info->setFirmwareInfoMap({{QStringLiteral("1-M25202KBZLV,KBD70"), QStringLiteral("V1.05---2021/8/20 10:30:00")},
                                  {QStringLiteral("1-NUC12101KBZLV,KBD61"), QStringLiteral("V1.03---2021/6/10 18:11:00")}});
        collectWindow(QStringLiteral("firmware information"), info.data(), &all);
    }

    {
        QScopedPointer<DUpdateFirmwareDia> upgrade(new DUpdateFirmwareDia(m_window));
        QList<hidDeviceInfoData> rows;
        for (const char *model : {"KBD70", "KBD61", "MSE01"}) {
            hidDeviceInfoData row;
            qstrncpy(row.modelName, model, sizeof row.modelName);
            qstrncpy(row.firmwareVersion, "1.05", sizeof row.firmwareVersion);
            qstrncpy(row.newVersion, "1.06", sizeof row.newVersion);
            qstrncpy(row.hidPath, (QByteArray("/dev/hidraw-") + model).constData(), sizeof row.hidPath);
            rows << row;
        }
        upgrade->setDeviceList(rows, {});
        collectWindow(QStringLiteral("upgrade idle"), upgrade.data(), &all);
        const QList<UpdateFirmwareInfoItem *> items = upgrade->items();
        QCOMPARE(items.size(), 3);
        items.at(0)->setProgress(33);
        items.at(1)->showUpgradeComplete(QStringLiteral("1.06"));
        items.at(2)->showUpgradeFailed(firmwareOutcomeText::writerFailure(firmwareWriter::NoReply, 40, 112, 3, false));
        collect(QStringLiteral("upgrade rows"), &all, upgrade.data(), {}, textFit::cuts::byParentsToo);
        items.at(0)->showWaiting(UpdateFirmwareInfoItem::waitFor::DeviceReturn);
        collect(QStringLiteral("upgrade row waiting"), &all, upgrade.data(), {}, textFit::cuts::byParentsToo);
        upgrade->notifyUpgradeFailed(firmwareOutcomeText::writerFailure(firmwareWriter::BlockRefused, 40, 112, 3, false));
        collect(QStringLiteral("upgrade failed toast"), &all, upgrade.data(), {}, textFit::cuts::byParentsToo);
        shot(QStringLiteral("upgrade failed"), upgrade.data());
        upgrade->notifyUpgradeSucceeded(QStringLiteral("1.06"));
        collect(QStringLiteral("upgrade complete toast"), &all, upgrade.data(), {}, textFit::cuts::byParentsToo);
    }

    showDevice(m_kbd70);
    page()->showOnboardExplain();
    QWidget *help = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("onboardExplainArrow"))
            help = w;
    QVERIFY(help);
    // The help shows its layers page only.
    QStackedWidget *helpPages = help->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(helpPages && helpPages->count() == 2);
    collectWindow(QStringLiteral("on-board help"), help, &all, {helpPages->widget(0)});
    help->hide();

    const struct { const char *context; const char *title; const char *text; } questions[] = {
        {"DDevicePage", "Tip", "Whether to reset the current profile?"},
        {"DDevicePage", "Tip", "Whether to restore the factory settings?"},
        {"DDevicePage", "Tip", "Do you want to keep the FN1 key setting?"},
        {"DDevicePage", "Tip", "%1 already exists. Replace it?"},
        {"DDevicePage", "Tip", "Whether to delete the profile \"%1\"?"},
        {"DMacroPage", "Tip", "Whether to delete the macro \"%1\"?"},
        {"DMacroPage", "Tip", "Whether to delete the event \"%1\"?"},
        {"DMainWidget", "Firmware upgrade",
         "A firmware upgrade is running. If the program quits now, the device may be left without working firmware. "
         "Quit anyway?"},
    };
    for (const auto &q : questions) {
        QString text = QCoreApplication::translate(q.context, q.text);
        if (text.contains(QLatin1String("%1")))
            text = text.arg(QStringLiteral("Profile with a long name.xml"));
        QMessageBox box(QMessageBox::Question, QCoreApplication::translate(q.context, q.title), text,
                        QMessageBox::NoButton, m_window);
        themedQuestion::apply(&box);
        themedQuestion::addYesNo(&box);
        collectWindow(QStringLiteral("question \"%1\"").arg(QLatin1String(q.text)), &box, &all);
    }

    // The pages' longest messages.
    toasts(page()->findChild<CbNotice *>(), page(), "DDevicePage",
           {QStringLiteral("This button's function cannot be sent to the mouse: its settings are not readable"),
            QStringLiteral("The light effect could not be saved: the profile file could not be written"),
            QStringLiteral("No sound output to listen to: Musical Rhythm needs a running sound server"),
            QStringLiteral("This device cannot be loaded: its name or serial number is not usable"),
            QStringLiteral("The profile was deleted, but the on-board keys that switch to it could not be reset: the "
                           "on-board files could not be written"),
            QStringLiteral("The profile switch of %1 could not be saved: its profile file could not be written"),
            QStringLiteral("The profile's copy of macro %1 could not be updated: the profile file could not be written")},
           &all);
    toasts(page()->findChild<CbNotice *>(), page(), "DmouseConfigView",
           {QStringLiteral("The DPI level in use could not be saved: the profile file could not be written")}, &all);
    toasts(m_window->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly), m_window, "DMainWidget",
           {QStringLiteral("%1 does not say which device it is and is not used. Plug it in again to retry.")}, &all);
    mainPage("pushButton_Macro");
    DMacroPage *macros = m_window->macroPage();
    toasts(macros->findChild<CbNotice *>(), macros, "DMacroPage",
           {QStringLiteral("The macro file could not be read: it was kept aside and a new one was made"),
            QStringLiteral("The macro holds more than %1 events and is not imported"),
            QStringLiteral("Please select save directory first")},
           &all);
    mainPage("pushButton_Home");

    if (!all.isEmpty())
        qWarning().noquote() << textFit::report(all);
    QVERIFY2(all.isEmpty(), qPrintable(textFit::report(all)));
}

// Binds keys of the device's current profile: each entry is key code, key
// caption, operate type, mode and value, as the profile stores them; the
// user's macro file holds macro 1, "Macro1". The pages shown are told.
void tst_TextFit::bindLongFunctions(int device, const QList<QByteArrayList> &bindings)
{
    showDevice(device);
    xmlInterface *store = page()->shownModel()->store();
    const QByteArray file = page()->shownModel()->profileFilePath();
    const QByteArray profile = QByteArray::number(page()->shownModel()->currentProfileIndex());
    QVERIFY(store && !file.isEmpty());
    const QByteArray macros =
        QFile::encodeName(DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/zelvikMacro.xml"));
    auto macro = std::make_unique<macroNameInfo>();
    store->readMacroInfo(macros.constData(), "1", macro.get());
    if (QByteArray(macro->name) != "Macro1")
        QVERIFY(store->addMacro(macros.constData(), "1", "Macro1"));
    for (const QByteArrayList &b : bindings) {
        if (store->hasKeyBinding(file.constData(), profile.constData(), b.at(0).constData()))
            QVERIFY(store->deleteKeyBinding(file.constData(), profile.constData(), b.at(0).constData()));
        QVERIFY(store->addKeyBinding(file.constData(), profile.constData(), b.at(0).constData(), b.at(1).constData(),
                                     b.at(2).constData(), "1", b.at(3).constData(), b.at(4).constData()));
    }
    page()->profiles()->onKeyBindingsChangedElsewhere();
}

// The custom-event list's chips whose description is cut or wider than its
// box (the whole description is the chip's tool tip when cut).
QList<textFit::offender> tst_TextFit::chipsCut()
{
    QList<textFit::offender> out;
    const QList<DCustomEventListItem *> chips = page()->findChild<DCustomEventWidget *>()->items();
    for (DCustomEventListItem *chip : chips) {
        auto *label = chip->findChild<QLabel *>(QStringLiteral("label_CustomEvent"));
        const QString whole = chip->descriptionToolTip().isEmpty() ? chip->descriptionText() : chip->descriptionToolTip();
        const QSize needed = QFontMetrics(label->font()).size(0, whole);
        const QSize room = textFit::detail::textInSight(label, label->contentsRect(), needed, label->alignment()).size();
        if (chip->descriptionText() != whole || textFit::detail::tooBig(needed, room))
            out.append({QStringLiteral("chip of key %1").arg(chip->keyName()), whole, needed, room,
                        textFit::detail::fontText(label->font())});
    }
    return out;
}

// The mouse's button captions that are cut (the caption's tool tip holds its
// whole text) or wider than their buttons.
QList<textFit::offender> tst_TextFit::mouseCaptionsCut()
{
    QList<textFit::offender> out;
    DMousePage *mouse = page()->findChild<DMousePage *>();
    for (int i = 1; i < 6; ++i) {
        QPushButton *caption = mouse->captionButton(i);
        if (!caption->isVisible())
            continue;
        const QString whole = caption->toolTip().section(QLatin1Char('\n'), 0, 0);
        const QString shown = caption->text();
        const QSize needed = QFontMetrics(caption->font()).size(0, shown);
        const QSize room = textFit::detail::textInSight(caption, caption->rect(), needed, Qt::AlignCenter).size();
        // A line breaks at a blank or after a "name:" lead.
        const auto words = [](QString t) { return t.remove(QLatin1Char('\n')).remove(QLatin1Char(' ')); };
        if (words(shown) != words(whole) || textFit::detail::tooBig(needed, room))
            out.append({caption->objectName(), whole, QFontMetrics(caption->font()).size(0, whole), room,
                        textFit::detail::fontText(caption->font())});
    }
    return out;
}

// The on-board help, shown from its button, over a control of the on-board
// view (which the user then cannot see or reach with the pointer).
QList<textFit::offender> tst_TextFit::onboardHelpCovers()
{
    QList<textFit::offender> out;
    page()->onboard()->onCurIndexChangedSelMode(1);
    QWidget *onboardView = page()->onboard()->onboardPage();
    if (!onboardView)
        return out;
    if (!QTest::qWaitFor([onboardView] { return onboardView->isVisible(); })) {
        out.append({QStringLiteral("on-board view"), QStringLiteral("not shown"), {}, {}, {}});
        return out;
    }
    page()->showOnboardExplain();
    QWidget *help = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("onboardExplainArrow") && w->isVisible())
            help = w;
    if (!help) {
        out.append({QStringLiteral("onboardExplainArrow"), QStringLiteral("not shown"), {}, {}, {}});
        return out;
    }
    textFit::detail::settle();
    const QRect helpRect(help->mapToGlobal(QPoint(0, 0)), help->size());
    for (const char *name : {"pushButton_Fn1Key", "pushButton_OnboardMoreOperate", "pushButton_OnboardConfigMoreOperate"}) {
        auto *control = page()->findChild<QAbstractButton *>(QLatin1String(name));
        if (!control || !control->isVisible())
            continue;
        const QRect at(control->mapToGlobal(QPoint(0, 0)), control->size());
        if (helpRect.intersects(at))
            out.append({QLatin1String(name), QStringLiteral("covered by the on-board help"), helpRect.size(), at.size(),
                        QString()});
    }
    help->hide();
    page()->onboard()->onCurIndexChangedSelMode(0);
    return out;
}

// Whether a push button draws a box around its text (a border or a filled
// background, by the nearest style sheet with a rule for push buttons):
// its text then has edges to touch.
static bool drawsABox(const QPushButton *b)
{
    for (const QWidget *w = b; w; w = w->parentWidget()) {
        const QString sheet = w->styleSheet();
        const int rule = sheet.indexOf(QLatin1String("QPushButton{"));
        if (rule < 0)
            continue;
        const QString first = sheet.mid(rule, sheet.indexOf(QLatin1Char('}'), rule) - rule).remove(QLatin1Char(' '));
        return first.contains(QLatin1String("background-color:rgb(")) || first.contains(QLatin1String("border:1px"));
    }
    return false;
}

// The push buttons drawn in a box whose text reaches within a few pixels of
// their left or right edge, on every page of the walk (a text that touches
// its box reads as cut).
QList<textFit::offender> tst_TextFit::buttonTextsAtTheirEdges()
{
    const int kSpare = 3;   // pixels left free at each end of a button's text
    QList<textFit::offender> out;
    QSet<QString> seen;
    mainWindowWalk walk(m_window, {m_kbd70, m_mouse});
    walk.run([&](const QString &, QWidget *root) {
        textFit::detail::settle();
        const QList<QPushButton *> buttons = root->findChildren<QPushButton *>();
        for (QPushButton *b : buttons) {
            if (!b->isVisible() || b->text().isEmpty() || b->width() <= 0 || !drawsABox(b))
                continue;
            const int needed = QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text()).width();
            const int iconRoom = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            const int room = b->width() - iconRoom;
            if (needed + 2 * kSpare <= room)
                continue;
            const QString key = b->objectName() + b->text();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            out.append({textFit::detail::pathOf(b, m_window), b->text(), QSize(needed + 2 * kSpare, 0), QSize(room, 0),
                        textFit::detail::fontText(b->font())});
        }
    });
    return out;
}

void tst_TextFit::longTextsTakeTheRoomThereIs_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("where");
    // The languages of ZELVIK_FIT_LANGUAGES, else English and three whose
    // texts run long.
    QStringList languages = qEnvironmentVariable("ZELVIK_FIT_LANGUAGES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (languages.isEmpty())
        languages = QStringList{QStringLiteral("English"), QStringLiteral("German"), QStringLiteral("Russian"),
                                QStringLiteral("Polish")};
    for (const QString &language : qAsConst(languages))
        for (const char *where : {"key chips", "mouse captions", "mouse macro modes", "on-board help", "button edges"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(language.trimmed(), QLatin1String(where))))
                << language.trimmed() << QString::fromLatin1(where);
}

// Long functions on keys and mouse buttons are shown whole where the page
// has the room (widths that follow the text, or a second line), at the
// smallest window size; the on-board help leaves the view's buttons in sight.
void tst_TextFit::longTextsTakeTheRoomThereIs()
{
    QFETCH(QString, language);
    QFETCH(QString, where);
    bool known = false;
    const int id = QMetaEnum::fromType<QtLinguist::Language>().keyToValue(language.toLatin1().constData(), &known);
    QVERIFY(known);
    useLanguageAndTheme(id, 0);
    QCOMPARE(m_window->size(), DMainWidget::minimumSizeFor(QSize(1920, 1080)));

    QList<textFit::offender> cut;
    if (where == QLatin1String("key chips")) {
        // A combination of three keys, the right mouse button, a macro
        // played while its key is held.
        bindLongFunctions(m_kbd70, {{"4", "A", "2", "1", "3,4"}, {"5", "B", "4", "1", "2"}, {"6", "C", "1", "4", "1"}});
        mainPage("pushButton_Device");
        pagePart<QButtonGroup>(page(), QStringLiteral("mainPage"))->button(0)->click();
        QAbstractButton *list = page()->findChild<QAbstractButton *>(QStringLiteral("pushButton_CustomList"));
        QVERIFY(list);
        list->click();
        page()->profiles()->onKeyBindingsChangedElsewhere();
        QTRY_VERIFY(page()->findChild<DCustomEventWidget *>()->items().size() >= 3);
        textFit::detail::settle();
        shot(QStringLiteral("key chips"), m_window);
        cut = chipsCut();
    } else if (where.startsWith(QLatin1String("mouse "))) {
        if (where == QLatin1String("mouse captions"))
            bindLongFunctions(m_mouse, {{"32", "Dpi Loop", "1", "1", "1"}, {"16", "Forward_L", "1", "2", "1"},
                                        {"2", "Right Click", "2", "1", "3,4"}, {"4", "Center Click", "4", "1", "2"}});
        else   // the two longest play modes of a macro, on each side of the mouse
            bindLongFunctions(m_mouse, {{"32", "Dpi Loop", "1", "4", "1"}, {"16", "Forward_L", "1", "3", "1"},
                                        {"8", "Backward_L", "1", "4", "1"}, {"2", "Right Click", "1", "4", "1"},
                                        {"4", "Center Click", "1", "3", "1"}});
        mainPage("pushButton_Device");
        pagePart<QButtonGroup>(page(), QStringLiteral("mainPage"))->button(0)->click();
        QTRY_VERIFY(page()->findChild<DMousePage *>() && page()->findChild<DMousePage *>()->captionButton(1)->toolTip()
                                                              .startsWith(QLatin1String("Macro1:")));
        textFit::detail::settle();
        shot(where, m_window);
        cut = mouseCaptionsCut();
    } else if (where == QLatin1String("button edges")) {
        cut = buttonTextsAtTheirEdges();
    } else {
        showDevice(m_kbd70);
        mainPage("pushButton_Device");
        cut = onboardHelpCovers();
    }
    mainPage("pushButton_Home");
    if (!cut.isEmpty())
        qWarning().noquote() << textFit::report(cut);
    QVERIFY2(cut.isEmpty(), qPrintable(textFit::report(cut)));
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
    showDevice(m_kbd70);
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
