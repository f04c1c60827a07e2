// Arabic is laid out right to left as a whole: the main window's title bar
// (page tabs, gear and window buttons), the macro page's three columns and
// the settings dialog (title, close button, page buttons, each label beside
// its list) sit where English puts them, mirrored. Switching back to English
// puts every control back where it was.

#include "core/QtLinguist.h"
#include "tests/common/mainWindowWalk.h"
#include "tests/common/testMainWindow.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/settings/DSettingsDia.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

namespace {

// Layouts and queued work done.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

// Where each named control of window sits, in the window's coordinates.
QMap<QString, QRect> placesOf(QWidget *window, const QStringList &names)
{
    QMap<QString, QRect> places;
    for (const QString &name : names) {
        QWidget *w = window->findChild<QWidget *>(name);
        if (!w || !w->isVisibleTo(window))
            continue;
        places.insert(name, QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    }
    return places;
}

// How far a mirrored control may lie from the mirror image of its English
// place: the difference between the left and right margins of its layouts.
constexpr int kMargins = 10;

// x of r when mirrored across a window `width` wide.
int mirroredLeft(const QRect &r, int width)
{
    return width - (r.x() + r.width());
}

const QStringList kTitleBar = {"pushButton_Home", "pushButton_Device", "pushButton_Macro", "pushButton_Setting",
                               "pushButton_Min", "pushButton_Max", "pushButton_Close"};
// Controls of a fixed size: mirrored to the pixel.
const QStringList kFixedTitleBar = {"pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close"};
const QStringList kMacroColumns = {"frame_Left", "frame_Center", "frame_Right"};
const QStringList kSettings = {"label_Title", "pushButton_Close", "pushButton_General", "pushButton_About", "label",
                               "comboBox_Language", "label_2", "comboBox_Theme", "stackedWidget"};

} // namespace

class tst_RightToLeft : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void arabicMirrorsTheWindows();

private:
    void useLanguage(int language);
    QMap<QString, QRect> mainWindowPlaces();
    QMap<QString, QRect> macroPlaces();
    QMap<QString, QRect> settingsPlaces(int *width);

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    QList<int> m_ids;
    QtLinguist m_linguist;
};

void tst_RightToLeft::initTestCase()
{
    mainWindowWalk::openWindow(m_home.path(), &m_window, &m_ids);
    if (QTest::currentTestFailed())
        return;
    useLanguage(QtLinguist::English);
}

void tst_RightToLeft::cleanupTestCase()
{
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    testMainWindow::closeAndUnplug(m_window);
}

void tst_RightToLeft::useLanguage(int language)
{
    // As the settings dialog does: load the language, renew every page.
    QVERIFY2(m_linguist.setLanguage(language), qPrintable(m_linguist.fileNameOf(language)));
    m_window->omUpdataAllUI();
    settle();
}

// ZELVIK_RTL_SHOTS=<folder> keeps a picture of each window looked at.
static void keepPicture(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("ZELVIK_RTL_SHOTS");
    if (!folder.isEmpty())
        window->grab().save(QStringLiteral("%1/%2-%3.png")
                                .arg(folder, name,
                                     QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                                          : QStringLiteral("ltr")));
}

QMap<QString, QRect> tst_RightToLeft::mainWindowPlaces()
{
    mainWindowWalk(m_window, m_ids).mainPage("pushButton_Home");
    settle();
    keepPicture(m_window, QStringLiteral("home"));
    return placesOf(m_window, kTitleBar);
}

QMap<QString, QRect> tst_RightToLeft::macroPlaces()
{
    mainWindowWalk(m_window, m_ids).mainPage("pushButton_Macro");
    settle();
    keepPicture(m_window, QStringLiteral("macro"));
    const QMap<QString, QRect> places = placesOf(m_window->macroPage(), kMacroColumns);
    mainWindowWalk(m_window, m_ids).mainPage("pushButton_Home");
    return places;
}

QMap<QString, QRect> tst_RightToLeft::settingsPlaces(int *width)
{
    auto *settings = new DSettingsDia(m_window);
    settings->show();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(settings)); }();
    settle();
    *width = settings->width();
    keepPicture(settings, QStringLiteral("settings"));
    const QMap<QString, QRect> places = placesOf(settings, kSettings);
    delete settings;
    return places;
}

void tst_RightToLeft::arabicMirrorsTheWindows()
{
    const int windowWidth = m_window->width();
    const QMap<QString, QRect> titleEn = mainWindowPlaces();
    const QMap<QString, QRect> macroEn = macroPlaces();
    int settingsWidth = 0;
    const QMap<QString, QRect> settingsEn = settingsPlaces(&settingsWidth);
    QCOMPARE(titleEn.size(), kTitleBar.size());
    QCOMPARE(macroEn.size(), kMacroColumns.size());
    QCOMPARE(settingsEn.size(), kSettings.size());

    useLanguage(QtLinguist::Arabic);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_window->layoutDirection(), Qt::RightToLeft);
    const QMap<QString, QRect> titleAr = mainWindowPlaces();
    const QMap<QString, QRect> macroAr = macroPlaces();
    int settingsWidthAr = 0;
    const QMap<QString, QRect> settingsAr = settingsPlaces(&settingsWidthAr);
    QCOMPARE(settingsWidthAr, settingsWidth);

    // The window buttons and the gear: the English places, mirrored, give or
    // take the difference between a layout's left and right margins (the
    // title bar's keeps 5 pixels at its right edge and the style's margin at
    // its left, whichever way it runs).
    for (const QString &name : kFixedTitleBar)
        QVERIFY2(qAbs(titleAr.value(name).x() - mirroredLeft(titleEn.value(name), windowWidth)) <= kMargins,
                 qPrintable(QStringLiteral("%1 at x %2, English mirrored %3")
                                .arg(name)
                                .arg(titleAr.value(name).x())
                                .arg(mirroredLeft(titleEn.value(name), windowWidth))));
    // The page tabs (their widths follow their texts): on the other half,
    // in the reverse order.
    for (const char *tab : {"pushButton_Home", "pushButton_Device", "pushButton_Macro"}) {
        QVERIFY2(titleEn.value(tab).center().x() < windowWidth / 2, tab);
        QVERIFY2(titleAr.value(tab).center().x() > windowWidth / 2, tab);
    }
    QVERIFY(titleAr.value("pushButton_Home").x() > titleAr.value("pushButton_Device").x());
    QVERIFY(titleAr.value("pushButton_Device").x() > titleAr.value("pushButton_Macro").x());

    // The macro page's columns: mirrored, each as wide as in English.
    const int pageWidth = m_window->macroPage()->width();
    for (const QString &name : kMacroColumns) {
        QCOMPARE(macroAr.value(name).width(), macroEn.value(name).width());
        QCOMPARE(macroAr.value(name).x(), mirroredLeft(macroEn.value(name), pageWidth));
    }

    // Settings: the title bar, the page buttons and the page mirrored; each
    // label at the right edge of its list.
    for (const char *name : {"pushButton_Close", "pushButton_General", "pushButton_About", "stackedWidget"})
        QVERIFY2(qAbs(settingsAr.value(name).x() - mirroredLeft(settingsEn.value(name), settingsWidth)) <= kMargins,
                 qPrintable(QStringLiteral("%1 at x %2 (%3 wide), English mirrored %4 (%5 wide)")
                                .arg(QLatin1String(name))
                                .arg(settingsAr.value(name).x())
                                .arg(settingsAr.value(name).width())
                                .arg(mirroredLeft(settingsEn.value(name), settingsWidth))
                                .arg(settingsEn.value(name).width())));
    QVERIFY(settingsAr.value("label_Title").center().x() > settingsWidth / 2);
    QVERIFY(settingsEn.value("label_Title").center().x() < settingsWidth / 2);
    for (const auto &pair : {qMakePair(QStringLiteral("label"), QStringLiteral("comboBox_Language")),
                             qMakePair(QStringLiteral("label_2"), QStringLiteral("comboBox_Theme"))}) {
        const QRect label = settingsAr.value(pair.first);
        const QRect list = settingsAr.value(pair.second);
        QVERIFY2(qAbs(list.right() - settingsAr.value("stackedWidget").right())
                     < qAbs(list.left() - settingsAr.value("stackedWidget").left()),
                 qPrintable(pair.second + " sits at the page's right"));
        QVERIFY2(qAbs(label.right() - list.right()) <= 12, qPrintable(pair.first + " is beside its list"));
    }

    // Back to English: everything where it was.
    useLanguage(QtLinguist::English);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(mainWindowPlaces(), titleEn);
    QCOMPARE(macroPlaces(), macroEn);
    int widthAgain = 0;
    QCOMPARE(settingsPlaces(&widthAgain), settingsEn);
}

QTEST_MAIN(tst_RightToLeft)
#include "emu_tst_rightToLeft.moc"
