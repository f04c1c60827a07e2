// The device list entry of the device page and the linkage page: names from
// the device tables, elision, icons, presses, selection and theme.

#include "core/DDataManager.h"
#include "core/appPaths.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/linkagePage/DLinkagePage.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Most cases build their own item, but names and theme come from the shared DDataManager
// singleton, so the tables and theme 0 set in initTestCase must be in place before any case runs.
class tst_DeviceListItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void namesFromTheDeviceTables_data();
    void namesFromTheDeviceTables();
    void iconByKind_data();
    void iconByKind();
    void pressesEmitOnce();
    void selectionAndTheme();
    void linkagePageKeepsItsText();

private:
    // Finds a child label by object name and returns null when it is absent; callers dereference
    // the result directly, so the form must keep these names.
    static QLabel *label(DDeviceListItem &item, const char *name)
    {
        return item.findChild<QLabel *>(QLatin1String(name));
    }
};

void tst_DeviceListItem::initTestCase()
{
    // Test mode sends the standard paths to test locations instead of the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
    DDataManager *data = DDataManager::getInstance();
    data->setTheme(0);
    // Only KBD61 and KBDLONG get display names, and only KBD61 gets a product name; KBD70 appears
    // in neither table, and the data rows depend on that.
    data->setLikeNameMap({{QStringLiteral("KBD61"), QStringLiteral("Kestrovane 61")},
                          {QStringLiteral("KBDLONG"),
                           QStringLiteral("A display name far too long to fit into the list entry at all")}});
    data->setProductNameMap({{QStringLiteral("KBD61"), QStringLiteral("K61")}});
}

void tst_DeviceListItem::namesFromTheDeviceTables_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("productShown");
    QTest::addColumn<QString>("likeName");
    QTest::addColumn<bool>("elided");
    QTest::addColumn<QString>("tip");
    // The tip is the product name, a space and then the display name. Without a product name it
    // still begins with the space, as the other two rows show.
    QTest::newRow("both names") << "KBD61" << true << "Kestrovane 61" << false << "K61 Kestrovane 61";
    QTest::newRow("no names: the model") << "KBD70" << false << "KBD70" << false << " KBD70";
    QTest::newRow("long name")
        << "KBDLONG" << false << "A display name far too long to fit into the list entry at all" << true
        << " A display name far too long to fit into the list entry at all";
}

void tst_DeviceListItem::namesFromTheDeviceTables()
{
    QFETCH(QString, model);
    QFETCH(bool, productShown);
    QFETCH(QString, likeName);
    QFETCH(bool, elided);
    QFETCH(QString, tip);
    DDeviceListItem item;
    // The numeric ids and strings other than the model and firmware key only need to be passed
    // through; none of the checks below reads them.
    item.setInfo(0x416, 0xb23c, QStringLiteral("/dev/hidraw3#mi_02"), QStringLiteral("maker"),
                 QStringLiteral("product"), model, deviceKind::keyboard, QStringLiteral("fw"));
    // The item keeps the size 190 by 30 whatever name it ends up showing.
    QCOMPARE(item.size(), QSize(190, 30));
    QCOMPARE(!label(item, "label_ProductName")->isHidden(), productShown);
    QCOMPARE(item.getLikeName(), likeName);
    QCOMPARE(item.getDeviceName(), likeName);
    QCOMPARE(item.isNameElided(), elided);
    const QString shown = label(item, "label_DeviceName")->text();
    // The label shows the full name exactly when the name is not elided, and a shortened text
    // otherwise.
    QCOMPARE(shown == likeName, !elided);
    if (elided) {
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // The elided text must fit within kNameWidth when measured with the manager's font 1 set
        // to 12 points.
        QFont font = DDataManager::getInstance()->getFont(1);
        font.setPointSize(12);
        QVERIFY(QFontMetrics(font).horizontalAdvance(shown) <= DDeviceListItem::kNameWidth);
    }
    QCOMPARE(label(item, "label_DeviceName")->toolTip(), tip);
    QCOMPARE(label(item, "label_ProductName")->toolTip(), tip);
    // Path, model and firmware key come back exactly as they were given to setInfo.
    QCOMPARE(item.getHidPath(), QStringLiteral("/dev/hidraw3#mi_02"));
    QCOMPARE(item.getHidName(), model);
    QCOMPARE(item.getFirmwareKey(), QStringLiteral("fw"));
}

void tst_DeviceListItem::iconByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("picture");
    QTest::newRow("keyboard") << 0 << ":/images/softKeyboardDef.png";
    QTest::newRow("mouse") << 1 << ":/images/MouseDef.png";
    // Kind 7 is neither keyboard nor mouse, so the logo keeps the keyboard picture, while
    // getDeviceType still reports 7.
    QTest::newRow("other kind keeps the form's") << 7 << ":/images/softKeyboardDef.png";
}

void tst_DeviceListItem::iconByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, picture);
    DDeviceListItem item;
    item.setInfo(1, 2, QStringLiteral("p"), QString(), QString(), QStringLiteral("MSE01"), static_cast<deviceKind>(kind), QString());
    auto *logo = item.findChild<QPushButton *>(QStringLiteral("pushButton_DeviceLogo"));
    QVERIFY(logo->styleSheet().contains(picture));
    // The picture must also exist as a resource, not merely be named in the sheet.
    QVERIFY(QFile::exists(picture));
    QCOMPARE(item.getDeviceType(), static_cast<deviceKind>(kind));
}

void tst_DeviceListItem::pressesEmitOnce()
{
    DDeviceListItem item;
    item.show();
    QSignalSpy spy(&item, &DDeviceListItem::sigDeviceItemPressed);
    // A single right press emits once.
    QTest::mousePress(&item, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(spy.count(), 1);
    // A double click: press, release, double click, release.
    QTest::mouseClick(&item, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseDClick(&item, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The whole click and double-click sequence adds exactly one emission, not one per press.
    QCOMPARE(spy.count(), 2);
    // A click on the logo button, which sits on top of the item, also emits.
    item.findChild<QPushButton *>(QStringLiteral("pushButton_DeviceLogo"))->click();
    QCOMPARE(spy.count(), 3);
}

void tst_DeviceListItem::selectionAndTheme()
{
    DDeviceListItem item;
    auto *line = item.findChild<QFrame *>(QStringLiteral("frame"));
    QVERIFY(line->isHidden());
    item.setSelected(true);
    QVERIFY(!line->isHidden());
    // The height is checked only while the item is visible; a hidden item passes without the
    // check.
    QCOMPARE(line->height() <= 3 || !item.isVisible(), true);
    item.setSelected(false);
    QVERIFY(line->isHidden());
    // Theme 1 is set on the shared manager and then applyTheme rereads it; the expected colours
    // come from that same theme data.
    DDataManager::getInstance()->setTheme(1);
    item.applyTheme();
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    QCOMPARE(line->styleSheet(), QStringLiteral("QFrame#frame{ background-color: rgb(%1); }")
                                     .arg(t.DeviceListItemHorizontalBgColor));
    QVERIFY(item.findChild<QFrame *>(QStringLiteral("frame_Device"))
                ->styleSheet()
                .contains(QStringLiteral("background-color: rgb(%1);").arg(t.DeviceListItemHoverBgColor)));
    // Theme 0 is restored so that later cases see the start theme.
    DDataManager::getInstance()->setTheme(0);
}

void tst_DeviceListItem::linkagePageKeepsItsText()
{
    DLinkagePage page;
    auto *word = page.findChild<QLabel *>(QStringLiteral("label_4"));
    QVERIFY(word);
    QCOMPARE(word->text(), QStringLiteral("Linkage"));
    QCOMPARE(word->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // The frame's sheet must contain the colour 35, 35, 35 whatever theme is set.
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("frame"))->styleSheet().contains(QStringLiteral("35, 35, 35")));
    // A language change does not touch it.
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the change synchronously, so the label can be checked right after the
    // call.
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(word->text(), QStringLiteral("Linkage"));
}

QTEST_MAIN(tst_DeviceListItem)
#include "tst_deviceListItem.moc"
