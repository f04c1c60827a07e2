// The device page against emulated devices, through the main window: a home
// card opens its device (views, names, a new profile file with its defaults),
// list entries select alike, devices come and go, a device that is slow or
// silent about its serial number, and a storm of plug events.

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImagePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "core/preferencesFile.h"
#include "tests/common/testMainWindow.h"
#include "tests/common/devicePageAreas.h"
#include "ui_deviceListArea.h"
#include "core/xmlInterface.h"

#include <QPointer>
#include <QtTest>

class tst_DevicePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstDeviceShownAtStart();
    void cardOpensItsDevice();
    void secondCardSwitchesWithItsDefaults();
    void listEntriesSelectAlike();
    void unplugSelectsTheOtherThenTheTip();
    void sameArrivalTwiceKeepsOneLink();
    void lateSerialLoadsWhenItComes();
    void removalDuringTheWait();
    void plugStormEndsWithPresentDevices();
    void keyboardThenMouseAtStartEndsOnTheMouse();
    void devicesAtStartComeInTheSavedTheme();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    QString pathOf(int id) const { return emuFixture::commandPath(id); }
    void clickCard(const QString &path) { emit m_window->homePage()->sigHomePage(path); }
    QByteArray profileOf(const QString &model, int id) const;
    // Keys of the on-screen keyboard (places without a key have code 0).
    static int keyCount(keyboardPage *keys)
    {
        QMap<int, keyboardButCustom *> map = keys->getKeyButtonMap();
        map.remove(0);
        return map.size();
    }
    void newWindow();
    // A disk copy of a default resource (the store reads files from disk).
    QByteArray copyOf(const QString &name)
    {
        const QString target = m_home.filePath(name);
        QFile::remove(target);
        QFile::copy(QStringLiteral(":/images/configDir/") + name, target);
        return QFile::encodeName(target);
    }

    QTemporaryDir m_home;
    // The program's temporary folder, to see that nothing is left in it.
    QTemporaryDir m_temp;
    DMainWidget *m_window = nullptr;
    int m_kbd61 = -1;
    int m_kbd70 = -1;
    xmlInterface m_xml;
};

void tst_DevicePage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    DMainWidget::setExitFunction([](int) {});
    m_kbd61 = hidemu::plug("KBD61");
    m_kbd70 = hidemu::plug("KBD70");
    QVERIFY(m_kbd61 > 0 && m_kbd70 > 0);
    newWindow();
}

void tst_DevicePage::newWindow()
{
    delete m_window;
    testMainWindow::show(&m_window);
}

void tst_DevicePage::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

QByteArray tst_DevicePage::profileOf(const QString &model, int id) const
{
    return QFile::encodeName(DDataManager::getInstance()->getUserConfigPath() + QLatin1Char('/') + model
                             + QLatin1Char('/') + QString::fromStdString(hidemu::serialNumber(id))
                             + QStringLiteral("/zelvikProFile.xml"));
}

void tst_DevicePage::firstDeviceShownAtStart()
{
    // Two keyboards: the first one is shown, nothing switches to the second.
    QCOMPARE(page()->devices()->deviceItems().size(), 2);
    QVERIFY(page()->currentDeviceItem());
    QCOMPARE(page()->currentHidPath(), pathOf(m_kbd61));
    QCOMPARE(page()->devices()->getDeviceLinkMap().size(), 2);
    for (int id : {m_kbd61, m_kbd70})
        QCOMPARE(hidemu::openHandleCount(id), 1);
    QCOMPARE(pagePart<QStackedWidget>(page(), "stackedWidget_KeyboardArea")->currentWidget(), pagePart<QWidget>(page(), "page_KeyboardShow"));
    // The selection line marks exactly the shown device.
    for (DDeviceListItem *item : page()->devices()->deviceItems())
        QCOMPARE(item->isSelected(), item == page()->currentDeviceItem());
}

void tst_DevicePage::cardOpensItsDevice()
{
    clickCard(pathOf(m_kbd61));
    QCOMPARE(int(m_window->currentPage()), int(PageDevice));
    QCOMPARE(QString::fromUtf8(page()->shownModel()->hidInfo().hidName), QStringLiteral("KBD61"));
    keyboardPage *keys = page()->currentKeyboardPage();
    QVERIFY(keys && page()->currentKeyboardImagePage());
    QCOMPARE(keyCount(keys), 21);
    // The keys lie over the picture in their shared container.
    QWidget *box = keys->parentWidget();
    QCOMPARE(page()->currentKeyboardImagePage()->parentWidget(), box);
    QVERIFY(box->children().indexOf(keys) > box->children().indexOf(page()->currentKeyboardImagePage()));
    QVERIFY(!keys->isWindow());
    QCOMPARE(pagePart<QLabel>(page(), "label_DeviceName")->text(), QStringLiteral("LineA"));

    // A new profile file with the defaults.
    const QByteArray file = profileOf(QStringLiteral("KBD61"), m_kbd61);
    QCOMPARE(page()->shownModel()->profileFilePath(), file);
    QVERIFY(QFileInfo::exists(QFile::decodeName(file)));
    QCOMPARE(m_xml.readProfileIndex(file.constData()), 1);
    QCOMPARE(areaForm<deviceListArea>(page())->label_currentProfileName->text(), QStringLiteral("Profile1"));
    for (int zone = 0; zone < 3; ++zone) {
        colorInfoData light;
        QVERIFY(m_xml.readLightItem(file.constData(), "1", zone, 2, &light));
        QCOMPARE(light.ledBrightness, 3);
        QCOMPARE(light.ledModeR, 255);
        QCOMPARE(light.ledModeType, 1);
        QCOMPARE(m_xml.readLightUsingIndex(file.constData(), "1", zone), 2);
    }
    QList<customLightInfo> sets;
    m_xml.readCustomLightList(file.constData(), "1", &sets);
    QCOMPARE(sets.size(), 5);
    QCOMPARE(QString::fromUtf8(sets.at(0).name), QStringLiteral("Alphabets"));
    QCOMPARE(QString::fromUtf8(sets.at(1).name), QStringLiteral("WASD+Arrows"));
    QCOMPARE(QString::fromUtf8(sets.at(4).name), QStringLiteral("Custom 5"));
    QCOMPARE(sets.at(2).usingFlagIndex, -1);
    // 21 keys: the general default file.
    QList<customLightKeyInfo> expected, written;
    m_xml.readDefaultCustomLightItems(copyOf(QStringLiteral("customLightDefaultConfig.xml")), "1", &expected);
    m_xml.readCustomLightItems(file.constData(), "1", "1", &written);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(written.size(), expected.size());
    // The defaults were read through copies beside the profile file, gone
    // once read: nothing stays there or in the shared temporary folder.
    QCOMPARE(QDir(QFileInfo(QFile::decodeName(file)).absolutePath()).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("zelvikProFile.xml")});
    QCOMPARE(QDir(m_temp.path()).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // The link reads its key functions from the same file.
    QCOMPARE(page()->shownModel()->link()->profilePath(), file);
    // Back on the key tab.
    QCOMPARE(page()->currentTab(), 0);

    // A language change puts the device's names and the profile name back at once.
    page()->updateAllUI();
    QCOMPARE(pagePart<QLabel>(page(), "label_DeviceName")->text(), QStringLiteral("LineA"));
    QCOMPARE(areaForm<deviceListArea>(page())->label_currentProfileName->text(), QStringLiteral("Profile1"));
    // A theme change with a device shown restyles it and keeps it.
    for (int theme : {1, 0}) {
        DDataManager::getInstance()->setTheme(theme);
        m_window->onChangAppTheme(theme);
    }
    QCOMPARE(page()->currentKeyboardPage(), keys);
}

void tst_DevicePage::secondCardSwitchesWithItsDefaults()
{
    QPointer<keyboardPage> before = page()->currentKeyboardPage();
    clickCard(pathOf(m_kbd70));
    QCOMPARE(page()->currentHidPath(), pathOf(m_kbd70));
    QVERIFY(before.isNull());   // the old views went
    QCOMPARE(keyCount(page()->currentKeyboardPage()), 98);
    const QByteArray file = profileOf(QStringLiteral("KBD70"), m_kbd70);
    QCOMPARE(page()->shownModel()->profileFilePath(), file);
    QList<customLightKeyInfo> expected, written;
    m_xml.readDefaultCustomLightItems(copyOf(QStringLiteral("customLightDefaultConfig_98.xml")), "1", &expected);
    m_xml.readCustomLightItems(file.constData(), "1", "1", &written);
    QCOMPARE(written.size(), expected.size());
    QCOMPARE(written.last().indexY, expected.last().indexY);

    // The current card changes nothing.
    QPointer<keyboardPage> now = page()->currentKeyboardPage();
    clickCard(pathOf(m_kbd70));
    QCOMPARE(page()->currentKeyboardPage(), now.data());
    // A path the page does not know changes nothing either.
    clickCard(QStringLiteral("/dev/hidraw250#vid_0416&pid_0000&mi_02"));
    QCOMPARE(page()->currentKeyboardPage(), now.data());
}

void tst_DevicePage::listEntriesSelectAlike()
{
    DDeviceListItem *first = nullptr;
    for (DDeviceListItem *item : page()->devices()->deviceItems())
        if (item->getHidPath() == pathOf(m_kbd61))
            first = item;
    QVERIFY(first);
    QTest::mousePress(first, Qt::LeftButton);
    QCOMPARE(page()->currentDeviceItem(), first);
    QVERIFY(first->isSelected());
    QCOMPARE(keyCount(page()->currentKeyboardPage()), 21);
    QCOMPARE(areaForm<deviceListArea>(page())->label_currentProfileName->text(), QStringLiteral("Profile1"));
}

void tst_DevicePage::unplugSelectsTheOtherThenTheTip()
{
    // KBD61 is shown; it goes: KBD70 is selected.
    QPointer<DDeviceKeyboardLink> link = page()->devices()->getDeviceLinkMap().value(pathOf(m_kbd61));
    QVERIFY(link);
    QVERIFY(hidemu::unplug(m_kbd61));
    QTRY_COMPARE_WITH_TIMEOUT(page()->currentHidPath(), pathOf(m_kbd70), 3000);
    QTRY_VERIFY(link.isNull());   // closed through the link, then freed
    QCOMPARE(page()->devices()->deviceItems().size(), 1);
    QCOMPARE(areaForm<deviceListArea>(page())->horizontalLayout_24->count(), 2);   // one entry and the stretch

    QPointer<DDeviceKeyboardLink> last = page()->devices()->getDeviceLinkMap().value(pathOf(m_kbd70));
    QVERIFY(hidemu::unplug(m_kbd70));
    QTRY_COMPARE_WITH_TIMEOUT(pagePart<QStackedWidget>(page(), "stackedWidget_KeyboardArea")->currentWidget(), pagePart<QWidget>(page(), "page_TipShow"), 3000);
    QTRY_VERIFY(last.isNull());
    QCOMPARE(areaForm<deviceListArea>(page())->label_currentProfileName->text(), QStringLiteral("Profile 1"));
    QCOMPARE(pagePart<QLabel>(page(), "label_Tip")->text(), QStringLiteral("Device not connected"));
    QVERIFY(page()->shownModel()->hidInterface() == nullptr);
    QVERIFY(page()->devices()->getDeviceLinkMap().isEmpty());
    QCOMPARE(areaForm<deviceListArea>(page())->horizontalLayout_24->count(), 1);
    QTest::mousePress(areaForm<deviceListArea>(page())->label_currentProfileName, Qt::LeftButton);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Please open hid first!"));
    m_kbd61 = m_kbd70 = -1;
}

void tst_DevicePage::sameArrivalTwiceKeepsOneLink()
{
    const int id = hidemu::plug("KBD61");
    QTRY_COMPARE_WITH_TIMEOUT(page()->devices()->deviceItems().size(), 1, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(page()->shownModel()->hidInterface() != nullptr, 3000);
    // The same list told again as an arrival: no second link, no second handle.
    const QList<hidStructInfo> list = page()->devices()->getHidStructInfoList();
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!page()->devices()->updateHidDeviceList(list));
        page()->devices()->onHidDeviceInsertOrRemove(true, QString());
    }
    QCOMPARE(page()->devices()->getDeviceLinkMap().size(), 1);
    QCOMPARE(page()->devices()->deviceItems().size(), 1);
    QCOMPARE(hidemu::openHandleCount(id), 1);
    hidemu::unplug(id);
    QTRY_VERIFY_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().isEmpty(), 3000);
}

void tst_DevicePage::lateSerialLoadsWhenItComes()
{
    // The device answers everything but its serial number, which comes 4 s
    // late: the page lists it without loading it, and loads it once it comes.
    const int id = hidemu::plug("KBD70");
    hidemu::delayAnswer(id, HID_CMD_SERIAL_NUMBER, 4000);   // longer than both waits
    QTRY_COMPARE_WITH_TIMEOUT(page()->devices()->deviceItems().size(), 1, 4000);
    DDeviceKeyboardLink *link = page()->devices()->getDeviceLinkMap().value(pathOf(id));
    QVERIFY(link);
    QTRY_VERIFY_WITH_TIMEOUT(page()->currentDeviceItem() != nullptr, 4000);
    QVERIFY(page()->shownModel()->hidInterface() == nullptr);   // listed, not loaded
    QVERIFY(link->getHidSN().isEmpty());
    QVERIFY(link->profilePath().isEmpty());   // never a path without its serial
    QTRY_VERIFY_WITH_TIMEOUT(!link->getHidSN().isEmpty(), 6000);
    const QByteArray file = profileOf(QStringLiteral("KBD70"), id);
    QTRY_COMPARE_WITH_TIMEOUT(link->profilePath(), file, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(page()->shownModel()->profileFilePath(), file, 3000);
    QVERIFY(page()->shownModel()->hidInterface() != nullptr);
    QCOMPARE(areaForm<deviceListArea>(page())->label_currentProfileName->text(), QStringLiteral("Profile1"));
    hidemu::unplug(id);
    QTRY_VERIFY_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().isEmpty(), 3000);
}

void tst_DevicePage::removalDuringTheWait()
{
    // A keyboard is shown; a second one never answers its light lists, and
    // goes while the page waits for them.
    const int shown = hidemu::plug("KBD61");
    QTRY_VERIFY_WITH_TIMEOUT(page()->shownModel()->hidInterface() != nullptr, 4000);
    const int silent = hidemu::plug("KBD70");
    hidemu::delayAnswer(silent, HID_CMD_LIGHT_MODE_LIST, -1);
    QTRY_COMPARE_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().size(), 2, 3000);
    hidemu::unplug(silent);
    QTRY_COMPARE_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().size(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(page()->devices()->deviceItems().size(), 1, 3000);
    QCOMPARE(page()->currentHidPath(), pathOf(shown));
    QCOMPARE(hidemu::openHandleCount(shown), 1);
    hidemu::unplug(shown);
    QTRY_VERIFY_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().isEmpty(), 3000);
}

void tst_DevicePage::plugStormEndsWithPresentDevices()
{
    int last = -1;
    for (int i = 0; i < 20; ++i) {
        last = hidemu::plug(i % 2 ? "KBD61" : "KBD70");
        QTest::qWait(25);   // forty events a second
        if (i < 19)
            hidemu::unplug(last);
        QTest::qWait(25);
    }
    const int other = hidemu::plug("MSE01");
    QTRY_COMPARE_WITH_TIMEOUT(page()->devices()->deviceItems().size(), 2, 8000);
    // Every event of the storm came before the mouse's: once the mouse has
    // its link and the window has nothing left to scan, all are handled.
    QTRY_VERIFY_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().contains(pathOf(other)), 8000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
    QCOMPARE(page()->devices()->deviceItems().size(), 2);
    QCOMPARE(page()->devices()->getDeviceLinkMap().size(), 2);
    QVERIFY(page()->devices()->getDeviceLinkMap().contains(pathOf(last)));
    QVERIFY(page()->devices()->getDeviceLinkMap().contains(pathOf(other)));
    QCOMPARE(hidemu::openHandleCount(last), 1);
    QCOMPARE(hidemu::openHandleCount(other), 1);
    QCOMPARE(areaForm<deviceListArea>(page())->horizontalLayout_24->count(), 3);
    hidemu::unplugAll();
    QTRY_VERIFY_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().isEmpty(), 5000);
}

void tst_DevicePage::keyboardThenMouseAtStartEndsOnTheMouse()
{
    const int kbd = hidemu::plug("KBD70");
    const int mouse = hidemu::plug("MSE01");
    newWindow();
    QCOMPARE(page()->devices()->deviceItems().size(), 2);
    QCOMPARE(page()->currentHidPath(), pathOf(mouse));
    QCOMPARE(page()->shownModel()->hidInfo().type, deviceKind::mouse);
    QVERIFY(page()->currentMousePage());
    QVERIFY(page()->currentKeyboardPage() == nullptr);
    // The mouse's profile file has its DPI defaults.
    const QByteArray file = profileOf(QStringLiteral("MSE01"), mouse);
    QList<dpiItemInfo> dpis;
    m_xml.readDpiItems(file.constData(), "1", &dpis);
    QCOMPARE(dpis.size(), 6);
    QCOMPARE(m_xml.readDpiUsingIndex(file.constData(), "1"), 3);
    QCOMPARE(m_xml.readFunctionFeature(file.constData(), "1", 0), 2);
    // Both devices have their files: the keyboard was shown first.
    QVERIFY(QFileInfo::exists(QFile::decodeName(profileOf(QStringLiteral("KBD70"), kbd))));
    hidemu::unplugAll();
    QTRY_VERIFY_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().isEmpty(), 5000);
}

void tst_DevicePage::devicesAtStartComeInTheSavedTheme()
{
    // The window starts in the light theme with two keyboards: every entry of
    // the device list, not only the one shown, and the on-screen keyboard are
    // in its colours.
    hidemu::unplugAll();
    QTRY_VERIFY_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().isEmpty(), 5000);
    const int first = hidemu::plug("KBD61");
    QVERIFY(hidemu::plug("KBD70") > 0);
    QSettings(DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/ZelvikConfig.ini"), PreferencesFile::format())
        .setValue(QStringLiteral("Theme/selectThemeIndex"), 1);
    DDataManager::getInstance()->setTheme(1);
    newWindow();
    QCOMPARE(page()->devices()->deviceItems().size(), 2);
    QCOMPARE(page()->currentHidPath(), pathOf(first));
    const QStringList text = DDataManager::getInstance()->getThemeColor().TextDefaultColor.split(QLatin1Char(','));
    const QColor light(text.value(0).toInt(), text.value(1).toInt(), text.value(2).toInt());
    QCOMPARE(light, QColor(85, 85, 85));
    for (DDeviceListItem *item : page()->devices()->deviceItems()) {
        auto *name = item->findChild<QLabel *>(QStringLiteral("label_ProductName"));
        QVERIFY(name);
        name->ensurePolished();
        QCOMPARE(name->palette().color(QPalette::WindowText), light);
        QCOMPARE(name->font().pointSize(), 12);
    }
    // The keys are in the same theme as after a change of theme.
    keyboardPage *keys = page()->currentKeyboardPage();
    QVERIFY(keys);
    QImage atStart = keys->grab().toImage();
    m_window->onChangAppTheme(1);
    QCOMPARE(page()->currentKeyboardPage(), keys);
    QCOMPARE(keys->grab().toImage(), atStart);

    DDataManager::getInstance()->setTheme(0);
    QSettings(DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/ZelvikConfig.ini"), PreferencesFile::format())
        .setValue(QStringLiteral("Theme/selectThemeIndex"), 0);
    hidemu::unplugAll();
    QTRY_VERIFY_WITH_TIMEOUT(page()->devices()->getDeviceLinkMap().isEmpty(), 5000);
}

QTEST_MAIN(tst_DevicePage)
#include "emu_tst_devicePage.moc"
