// The home page with its device cards: what the shipped ini shows, how the
// cards are laid out and filled, clicks on cards and links, the QR pop-ups,
// and theme changes.

#include "core/defaultConfig.h"
#include "core/DDataManager.h"
#include "core/appPaths.h"
#include "core/themeColorText.h"
#include "tests/common/paintedUnderChildren.h"
#include "ui/mainwidget/ArrowWidget.h"
#include "ui/mainwidget/DHomeDeviceListItem.h"
#include "ui/mainwidget/DHomeDeviceListWidget.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/FlowLayout.h"
#include "ui/mainwidget/QRcodeShowTool.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QtTest>

namespace {

// Builds the device record the page is fed. qstrncpy truncates to each fixed buffer and keeps it
// terminated. vid and pid are the same for every device, so cards differ only by model, path and
// the type (tests pass 0 for keyboard rows and 1 for mouse rows).
hidStructInfo device(const char *model, const char *path, int type = 0)
{
    hidStructInfo info;
    qstrncpy(info.hidName, model, sizeof(info.hidName));
    qstrncpy(info.hidPath, path, sizeof(info.hidPath));
    qstrncpy(info.product, "Keyboard", sizeof(info.product));
    info.type = static_cast<deviceKind>(type);
    info.vid = 0x1234;
    info.pid = 0x0001;
    return info;
}

// Gives n devices of one model that differ only by path, /dev/hidraw0 up to /dev/hidraw(n-1), for
// tests that care about how many cards there are and not what is on them.
QList<hidStructInfo> devices(int n)
{
    QList<hidStructInfo> list;
    for (int i = 0; i < n; ++i)
        list << device("KBD70", QByteArray("/dev/hidraw").append(QByteArray::number(i)).constData());
    return list;
}

// Cards still in the list, after the deferred deletes of earlier rebuilds.
QList<DHomeDeviceListItem *> cards(DHomePage &page)
{
    // Flushing first destroys any card queued for deletion by a rebuild, so it has left the flow
    // layout before it is counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<DHomeDeviceListItem *> result;
    FlowLayout *flow = page.deviceListWidget()->flowLayout();
    for (int i = 0; i < flow->count(); ++i)
        result << qobject_cast<DHomeDeviceListItem *>(flow->itemAt(i)->widget());
    return result;
}

// Counts the mouse moves that reach it, so a test can tell whether a child passed a move up to its
// parent.
class MoveRecorder : public QWidget
{
public:
    int moves = 0;
protected:
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
};

} // namespace

// Receives the links the page opens instead of a browser.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this slot by name for each URL the page opens. Because the tests
    // register it for http and https, links land in urls in click order and no browser opens.
    void open(const QUrl &url) { urls << url; }
};

// m_links lives for the whole run, so every test that checks opened links clears it first.
class tst_HomePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void shippedIniShowsNoLink();
    void companyLinkShownOnlyWhenConfigured_data();
    void companyLinkShownOnlyWhenConfigured();
    void layoutByDeviceCount_data();
    void layoutByDeviceCount();
    void emptyListAfterDevicesShowsTheTip();
    void cardsAreFilledFromTheNameMaps();
    void cardNameShowsTheModel_data();
    void cardNameShowsTheModel();
    void pictureWidthByModel_data();
    void pictureWidthByModel();
    void mouseCardKeepsThePictureAspect_data();
    void mouseCardKeepsThePictureAspect();
    void modelWithoutPictureShowsTheGenericOne_data();
    void modelWithoutPictureShowsTheGenericOne();
    void cardClickReportsThePath_data();
    void cardClickReportsThePath();
    void relayedListIsStoredAndShown();
    void themeChangeRebuildsCardsInOrder();
    void linksOpenTheStoredAddresses();
    void qrButtonsOpenOnePopupAtATime();
    void mouseMovesStayOnThePage();

private:
    LinkCatcher m_links;
};

void tst_HomePage::initTestCase()
{
    // Standard paths point at test locations, so the run does not read or write the user's own
    // settings.
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
    // Theme 0 is the baseline; tests that switch theme set it back to 0 before they end.
    DDataManager::getInstance()->setTheme(0);
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_links, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_links, "open");
}

void tst_HomePage::cleanupTestCase()
{
    // Removes the handlers at the end of the run, so QDesktopServices no longer calls into
    // m_links.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

// The shipped ini names no company page: the link line is hidden and no
// placeholder address is shown.
void tst_HomePage::shippedIniShowsNoLink()
{
    DHomePage page;
    QVERIFY(page.findChild<QFrame *>("frame_Link")->isHidden());
    QVERIFY(page.findChild<QFrame *>("frame_4")->isHidden());
    QVERIFY(page.findChild<QLabel *>("label_CompanyLink_EN")->isHidden());
    QVERIFY(page.companyLink().isEmpty());
    QVERIFY(!page.findChild<QLabel *>("label_CompanyLink")->text().contains(QStringLiteral("example.com")));
    QCOMPARE(page.webLink(), QStringLiteral("https://search.example.org/"));
    QCOMPARE(page.firstShopLink(), QStringLiteral("https://shop.example.net/"));
    QCOMPARE(page.secondShopLink(), QStringLiteral("https://store.example.net/"));
    auto *stack = page.findChild<QStackedWidget *>("stackedWidget");
    // The device list page is current at start, before any list has arrived and even though it is
    // empty.
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_DeviceListShow"));
}

void tst_HomePage::companyLinkShownOnlyWhenConfigured_data()
{
    QTest::addColumn<bool>("showStatus");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("shown");
    QTest::newRow("configured") << true << "https://kestrovane.test/" << true;
    QTest::newRow("no address") << true << "" << false;
    // An address that is only spaces counts as no address.
    QTest::newRow("blank address") << true << "  " << false;
    QTest::newRow("switched off") << false << "https://kestrovane.test/" << false;
}

void tst_HomePage::companyLinkShownOnlyWhenConfigured()
{
    QFETCH(bool, showStatus);
    QFETCH(QString, link);
    QFETCH(bool, shown);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("defaults.ini"));
    {
        // The scope closes this QSettings before readLinks, so the values are on disk when the
        // page reads the file.
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("MainPageCompanyLinkFrame/showStatus"), showStatus);
        // An empty link leaves the key absent, not present and empty.
        if (!link.isEmpty())
            ini.setValue(QStringLiteral("MainPageCompanyLink/ComLink"), link);
    }
    DHomePage page;
    page.readLinks(path);
    QCOMPARE(!page.findChild<QFrame *>("frame_4")->isHidden(), shown);
    if (shown) {
        QCOMPARE(page.companyLink(), link);
        QVERIFY(page.findChild<QLabel *>("label_CompanyLink")->text().contains(link));
    }
    // With the line switched off, the click is not exercised.
    if (!showStatus)
        return;
    // With no address, a click opens nothing (no placeholder page either).
    m_links.urls.clear();
    // Emits the label's linkActivated as a click on its link would. The anchor text is arbitrary,
    // since the page opens its stored address.
    QMetaObject::invokeMethod(page.findChild<QLabel *>("label_CompanyLink"), "linkActivated",
                              Q_ARG(QString, QStringLiteral("Company|x|")));
    // Exactly one URL, the configured one, when the line is shown; none at all otherwise.
    QCOMPARE(m_links.urls, shown ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
}

void tst_HomePage::layoutByDeviceCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("topAndBottom");
    QTest::addColumn<bool>("sides");
    // One card shows the top, bottom and side frames; two keep only top and bottom; three or more
    // show none. Card size stays 460 by 210 for every count.
    QTest::newRow("one") << 1 << true << true;
    QTest::newRow("two") << 2 << true << false;
    QTest::newRow("three") << 3 << false << false;
    QTest::newRow("five") << 5 << false << false;
}

void tst_HomePage::layoutByDeviceCount()
{
    QFETCH(int, count);
    QFETCH(bool, topAndBottom);
    QFETCH(bool, sides);
    DHomePage page;
    page.showDeviceList(devices(count));
    QCOMPARE(!page.findChild<QFrame *>("frame_Top")->isHidden(), topAndBottom);
    QCOMPARE(!page.findChild<QFrame *>("frame_Bottom")->isHidden(), topAndBottom);
    QCOMPARE(!page.findChild<QFrame *>("frame_Left")->isHidden(), sides);
    QCOMPARE(!page.findChild<QFrame *>("frame_Right")->isHidden(), sides);
    const QList<DHomeDeviceListItem *> list = cards(page);
    QCOMPARE(list.size(), count);
    for (DHomeDeviceListItem *card : list)
        QCOMPARE(card->size(), QSize(460, 210));
}

void tst_HomePage::emptyListAfterDevicesShowsTheTip()
{
    DHomePage page;
    page.showDeviceList(devices(2));
    // An empty list after a full one switches the stack back to the tip page.
    page.showDeviceList({});
    auto *stack = page.findChild<QStackedWidget *>("stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_TipShow"));
    QCOMPARE(page.findChild<QLabel *>("label_Tip")->text(), QStringLiteral("Device not connected"));
    QVERIFY(page.findChild<QFrame *>("frame_30")->styleSheet().contains(":/images/NoConnect.png"));

    // The card list itself, given an empty list, removes every card.
    page.deviceListWidget()->setDeviceList({});
    QCOMPARE(cards(page).size(), 0);
}

void tst_HomePage::cardsAreFilledFromTheNameMaps()
{
    DDataManager *data = DDataManager::getInstance();
    // Traced through the three cards. KBD70 is in both maps, so its product line shows and its
    // name reads "LineB (KBD70)". KBD61 is only in the display-name map, so its product line
    // hides. KBD99 is in neither, so the name is the bare model at 14 points.
    data->setProductNameMap({{"KBD70", "Zelvik K7"}});
    data->setLikeNameMap({{"KBD70", "LineB"}, {"KBD61", "LineA"}});

    DHomePage page;
    page.showDeviceList({device("KBD70", "/dev/a"), device("KBD61", "/dev/b"), device("KBD99", "/dev/c")});
    const QList<DHomeDeviceListItem *> list = cards(page);
    QCOMPARE(list.size(), 3);

    auto product = [](DHomeDeviceListItem *c) { return c->findChild<QLabel *>("label_ProductName"); };
    auto name = [](DHomeDeviceListItem *c) { return c->findChild<QLabel *>("label_DeviceName"); };
    QVERIFY(!product(list[0])->isHidden());
    QCOMPARE(product(list[0])->text(), QStringLiteral("Zelvik K7"));
    QCOMPARE(name(list[0])->text(), QStringLiteral("LineB (KBD70)"));
    QVERIFY(product(list[1])->isHidden());
    QCOMPARE(name(list[1])->text(), QStringLiteral("LineA (KBD61)"));
    QVERIFY(product(list[2])->isHidden());
    QCOMPARE(name(list[2])->text(), QStringLiteral("KBD99"));
    QCOMPARE(name(list[2])->font().pointSize(), 14);

    const QString picture = list[0]->findChild<QFrame *>("frame_DeviceLogo")->styleSheet();
    // The picture path joins the product ("Keyboard", set by device()) and the model under
    // images/hidImages beside the executable.
    QVERIFY(picture.contains(AppPaths::besideExecutable("images/hidImages/Keyboard_KBD70.png")));

    // The data manager is a single shared instance, so the maps are emptied again for the tests
    // after this one.
    data->setProductNameMap({});
    data->setLikeNameMap({});
}

void tst_HomePage::cardNameShowsTheModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("shown");
    QTest::newRow("display name and model") << "KBD70" << "LineB" << "LineB (KBD70)";
    QTest::newRow("other line") << "KBD61" << "LineA" << "LineA (KBD61)";
    QTest::newRow("no display name") << "KBD99" << "" << "KBD99";
    // When the display name equals the model it is shown once, with no model in brackets.
    QTest::newRow("display name is the model") << "KBD05" << "KBD05" << "KBD05";
}

void tst_HomePage::cardNameShowsTheModel()
{
    QFETCH(QString, model);
    QFETCH(QString, displayName);
    QFETCH(QString, shown);
    DDataManager *data = DDataManager::getInstance();
    QMap<QString, QString> names;
    // An empty display name leaves the model out of the map altogether.
    if (!displayName.isEmpty())
        names.insert(model, displayName);
    data->setLikeNameMap(names);

    DHomePage page;
    page.showDeviceList({device(model.toLatin1().constData(), "/dev/a")});
    const QList<DHomeDeviceListItem *> list = cards(page);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0]->findChild<QLabel *>("label_DeviceName")->text(), shown);
    data->setLikeNameMap({});
}

void tst_HomePage::pictureWidthByModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("fixedWidth");   // 0: not fixed, at least 300
    QTest::newRow("KBD05") << "KBD05" << 0 << 155;
    QTest::newRow("KBD61") << "KBD61" << 0 << 90;
    QTest::newRow("mouse") << "MSE01" << 1 << 80;
    QTest::newRow("other keyboard") << "KBD70" << 0 << 0;
}

void tst_HomePage::pictureWidthByModel()
{
    QFETCH(QString, model);
    QFETCH(int, type);
    QFETCH(int, fixedWidth);
    DHomeDeviceListItem card;
    card.setInfo(1, 2, QStringLiteral("/dev/x"), QString(), QString(), model, static_cast<deviceKind>(type));
    auto *logo = card.findChild<QFrame *>("frame_DeviceLogo");
    // Listed models get a logo frame whose minimum and maximum widths are equal; any other model
    // gets at least 300 and no upper limit.
    if (fixedWidth) {
        QCOMPARE(logo->minimumWidth(), fixedWidth);
        QCOMPARE(logo->maximumWidth(), fixedWidth);
    } else {
        QCOMPARE(logo->minimumWidth(), 300);
        QCOMPARE(logo->maximumWidth(), QWIDGETSIZE_MAX);
    }
}

void tst_HomePage::mouseCardKeepsThePictureAspect_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("picture");
    QTest::newRow("its own") << "MSE01" << "Keyboard_MSE01.png";
    QTest::newRow("generic") << "MSE99" << "Generic_Mouse.png";
}

// The mouse's picture is tall (5:9): the card draws it whole in its narrow
// frame, not stretched to the frame's shape, its own picture or the generic one.
void tst_HomePage::mouseCardKeepsThePictureAspect()
{
    QFETCH(QString, model);
    QFETCH(QString, picture);
    const QString file = AppPaths::besideExecutable(QStringLiteral("images/hidImages/") + picture);
    const QImage source(file);
    QVERIFY2(!source.isNull(), qPrintable(file));
    // Checks the picture file itself is 5:9 before judging what is drawn; for example 100 by 180
    // gives 900 on both sides.
    QCOMPARE(source.width() * 9, source.height() * 5);

    DHomeDeviceListItem card;
    card.setInfo(1, 2, QStringLiteral("/dev/x"), QString(), QString(), model, deviceKind::mouse);
    card.resize(483, 193);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto *logo = card.findChild<QFrame *>("frame_DeviceLogo");
    const QImage drawn = logo->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The picture's own pixels: those unlike the frame's corner.
    const QRgb background = drawn.pixel(0, 0);
    QRect box;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAbs(qGray(drawn.pixel(x, y)) - qGray(background)) > 12)
                box |= QRect(x, y, 1, 1);
    QVERIFY(!box.isEmpty());
    // Requiring more than half the frame's height means the picture was drawn large, not as a
    // small mark.
    QVERIFY2(box.height() > drawn.height() / 2, qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
    // 5:9 within a few pixels of rounding and antialiasing.
    const double ratio = double(box.width()) / box.height();
    // 5:9 is about 0.556. A box of 50 by 90 passes, while a picture stretched to, say, 80 by 90
    // gives 0.889 and fails.
    QVERIFY2(qAbs(ratio - 5.0 / 9.0) < 0.06,
             qPrintable(QStringLiteral("drawn %1x%2 in %3x%4").arg(box.width()).arg(box.height()).arg(drawn.width()).arg(drawn.height())));
}

void tst_HomePage::modelWithoutPictureShowsTheGenericOne_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("picture");
    QTest::newRow("keyboard with its own") << "KBD70" << 0 << "Keyboard_KBD70.png";
    QTest::newRow("keyboard without") << "KBD99" << 0 << "Generic_Keyboard.png";
    QTest::newRow("mouse without") << "MSE99" << 1 << "Generic_Mouse.png";
}

// A card for a model that ships no picture shows the generic picture of its
// kind (a file that is there), not an empty frame.
void tst_HomePage::modelWithoutPictureShowsTheGenericOne()
{
    QFETCH(QString, model);
    QFETCH(int, type);
    QFETCH(QString, picture);
    DHomeDeviceListItem card;
    card.setInfo(1, 2, QStringLiteral("/dev/x"), QString(), QString(), model, static_cast<deviceKind>(type));
    const QString path = AppPaths::besideExecutable(QStringLiteral("images/hidImages/") + picture);
    // The generic file must exist, so a style sheet naming it shows a picture rather than nothing.
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(card.findChild<QFrame *>("frame_DeviceLogo")->styleSheet().contains(path));
    card.resize(400, 200);
    const QImage shot = card.grab().toImage();
    const QFrame *logo = card.findChild<QFrame *>("frame_DeviceLogo");
    const QRect area = logo->geometry();
    QSet<QRgb> colours;
    // Samples every third pixel of the logo's area. More than two distinct colours means something
    // is drawn there beyond a flat fill and its edge.
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3)
            colours.insert(shot.pixel(x, y));
    QVERIFY2(colours.size() > 2, "the picture frame is empty");
}

void tst_HomePage::cardClickReportsThePath_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
}

void tst_HomePage::cardClickReportsThePath()
{
    QFETCH(int, button);
    DHomePage page;
    QSignalSpy picked(&page, &DHomePage::sigHomePage);
    // Both cards carry the same path, so the check shows the clicked card reports its own path.
    // The data rows cover left and right buttons.
    page.showDeviceList({device("KBD70", "/dev/hidraw3"), device("KBD70", "/dev/hidraw3")});
    const QList<DHomeDeviceListItem *> list = cards(page);
    QCOMPARE(list.size(), 2);
    // A press alone, with no release, is enough to emit the signal once.
    QTest::mousePress(list[1], Qt::MouseButton(button), {}, QPoint(20, 20));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("/dev/hidraw3"));
}

void tst_HomePage::relayedListIsStoredAndShown()
{
    DHomePage page;
    // Emitting the page's own signal is enough to fill the list, so the page handles that signal
    // itself and keeps the list.
    emit page.sigHidDeviceListUpdateHome(devices(2));
    QCOMPARE(cards(page).size(), 2);
    // A theme change re-applies the stored list.
    page.changeAppTheme();
    QCOMPARE(cards(page).size(), 2);
}

void tst_HomePage::themeChangeRebuildsCardsInOrder()
{
    DHomePage page;
    page.onHidDeviceListUpdateHome({device("KBD70", "/dev/a"), device("KBD61", "/dev/b"), device("MSE01", "/dev/c", 1)});
    const QList<DHomeDeviceListItem *> before = cards(page);

    // After switching theme every card is a new object, in the original path order. The card frame
    // takes the new theme's item colour, and the page frame is painted in its page colour.
    DDataManager::getInstance()->setTheme(1);
    page.changeAppTheme();
    const QList<DHomeDeviceListItem *> after = cards(page);
    QCOMPARE(after.size(), 3);
    QStringList paths;
    for (DHomeDeviceListItem *c : after) {
        paths << c->hidPath();
        QVERIFY(!before.contains(c));
    }
    QCOMPARE(paths, (QStringList{"/dev/a", "/dev/b", "/dev/c"}));
    const QString bg = DDataManager::getInstance()->getThemeColor().HomeDeviceItemBgColor;
    QVERIFY(after[0]->findChild<QFrame *>("frame")->styleSheet().contains("rgb(" + bg + ")"));
    QCOMPARE(paintedUnderChildren(page.findChild<QFrame *>("frame")).pixelColor(1, 1),
             themeColorText::toColor(DDataManager::getInstance()->getThemeColor().HomeBgColor));
    DDataManager::getInstance()->setTheme(0);
}

void tst_HomePage::linksOpenTheStoredAddresses()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("defaults.ini"));
    {
        // Copies every shipped key into the temporary file and adds only the two company
        // addresses, so the web and shop links stay the shipped ones.
        QSettings shipped(defaultConfig::shippedPath(), QSettings::IniFormat);
        QSettings ini(path, QSettings::IniFormat);
        for (const QString &key : shipped.allKeys())
            ini.setValue(key, shipped.value(key));
        ini.setValue(QStringLiteral("MainPageCompanyLink/ComLink"), QStringLiteral("https://kestrovane.test/"));
        ini.setValue(QStringLiteral("MainPageCompanyLinkEN/ComLink"), QStringLiteral("https://kestrovane.test/en/"));
    }
    DHomePage page;
    page.readLinks(path);
    m_links.urls.clear();
    // The three buttons open the web link and then the two shop links, in click order.
    page.findChild<QPushButton *>("pushButton_Zelvik")->click();
    page.findChild<QPushButton *>("pushButton_JD")->click();
    page.findChild<QPushButton *>("pushButton_TaoBao")->click();
    // The company link opens the stored address, whatever the anchor says.
    QMetaObject::invokeMethod(page.findChild<QLabel *>("label_CompanyLink"), "linkActivated",
                              Q_ARG(QString, QStringLiteral("Company|elsewhere|")));
    QMetaObject::invokeMethod(page.findChild<QLabel *>("label_CompanyLink_EN"), "linkActivated",
                              Q_ARG(QString, QStringLiteral("x")));
    // The expected list follows the order of the clicks and emits above.
    QCOMPARE(m_links.urls, (QList<QUrl>{QUrl("https://search.example.org/"), QUrl("https://shop.example.net/"),
                                        QUrl("https://store.example.net/"), QUrl("https://kestrovane.test/"),
                                        QUrl("https://kestrovane.test/en/")}));
}

void tst_HomePage::qrButtonsOpenOnePopupAtATime()
{
    DHomePage page;
    page.resize(1200, 789);
    // The shipped ini hides the link line, so it is shown here for the QR buttons to be on screen.
    page.findChild<QFrame *>("frame_Link")->show();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    auto *button = page.findChild<QPushButton *>("pushButton_WeChatPublic");
    button->click();
    // QPointer turns null once the popup is destroyed, which is how the check further down sees
    // the first popup go away.
    QPointer<ArrowWidget> first = page.qrPopup();
    QVERIFY(first);
    QCOMPARE(first->size(), QSize(200, 200));
    QCOMPARE(first->arrowStartX(), 93);
    QCOMPARE(first->arrowDirection(), 1);
    auto *qr = first->findChild<QRcodeShowTool *>();
    QVERIFY(qr);
    QVERIFY(qr->imageFrame()->styleSheet().contains(":/images/LoadImages/WeChatQR.png"));
    QCOMPARE(qr->imageFrame()->size(), QSize(145, 145));
    // The arrow's tip stands over the button's centre, the bottom edge on its top.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 5));
    // Worked through: the anchor's y is the button's top + height - 5. Subtracting height + 195
    // puts the popup's top 200 above the button's top, so the 200-high popup ends at it.
    // Subtracting 100 in x centres the 200-wide popup.
    QCOMPARE(first->pos(), anchor - QPoint(100, button->height() + 195));

    page.findChild<QPushButton *>("pushButton_WeiBo")->click();
    // The old popup is deleted through a deferred delete; flushing it lets the QPointer turn null
    // before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(page.qrPopup());
    QVERIFY(page.qrPopup()->findChild<QRcodeShowTool *>()->imageFrame()->styleSheet().contains("WeiBoQR.png"));
}

void tst_HomePage::mouseMovesStayOnThePage()
{
    MoveRecorder parent;
    // The page is a child of the recorder and gets the move event directly. It is accepted there
    // and the parent counts none, so moves do not travel up from the page.
    auto *page = new DHomePage(&parent);
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &move);
    QVERIFY(move.isAccepted());
    QCOMPARE(parent.moves, 0);
}

// Creates the application object the widgets need and runs the private slots in declared order.
QTEST_MAIN(tst_HomePage)
#include "tst_homePage.moc"
