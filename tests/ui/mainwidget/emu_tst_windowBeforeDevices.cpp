// The main window is on the screen before any device is asked anything, and
// the devices come to it as they answer: one that answers late is shown and
// loaded once it has answered, one that never answers is listed and holds up
// neither the window nor the other devices.

#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/DHomeDeviceListItem.h"
#include "ui/mainwidget/DHomeDeviceListWidget.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "core/firstPaintWatch.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "core/xmlInterface.h"
#include "tests/common/devicePageAreas.h"
#include "ui_deviceListArea.h"

#include <QtTest>

class tst_WindowBeforeDevices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowPaintedBeforeDevicesAreAsked();
    void silentDeviceHoldsNothing();

private:
    // Makes the window and shows it: when its first frame is painted, the
    // keyboard with the serial delay given has been asked nothing and no
    // device card is shown yet.
    void openWindow(int keyboard, int serialDelayMs);
    DDevicePage *page() const { return m_window->devicePage(); }
    int cardCount() const;
    void clickCard(int id) { emit m_window->homePage()->sigHomePage(emuFixture::commandPath(id)); }
    // The device page shows this device's name.
    bool shows(int id) const;

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
};

void tst_WindowBeforeDevices::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    DMainWidget::setExitFunction([](int) {});
}

void tst_WindowBeforeDevices::cleanup()
{
    delete m_window;
    m_window = nullptr;
    hidemu::unplugAll();
}

int tst_WindowBeforeDevices::cardCount() const
{
    DHomeDeviceListWidget *list = m_window->homePage()->deviceListWidget();
    int n = 0;
    for (auto *card : list->findChildren<DHomeDeviceListItem *>(QString(), Qt::FindDirectChildrenOnly))
        n += card->parent() == list ? 1 : 0;
    return n;
}

bool tst_WindowBeforeDevices::shows(int id) const
{
    for (DDeviceListItem *item : page()->devices()->deviceItems())
        if (item->getHidPath() == emuFixture::commandPath(id))
            return pagePart<QLabel>(page(), "label_ProductName")->text() == item->getProductName();
    return false;
}

void tst_WindowBeforeDevices::openWindow(int keyboard, int serialDelayMs)
{
    QVERIFY(keyboard > 0);
    QVERIFY(hidemu::delayAnswer(keyboard, HID_CMD_SERIAL_NUMBER, serialDelayMs));
    int cards = -1;
    size_t reports = 1;
    m_window = new DMainWidget;
    // Installed after the window's own watch, so it is told first.
    auto *watch = new firstPaintWatch(m_window, m_window);
    bool painted = false;
    connect(watch, &firstPaintWatch::painted, this, [&] {
        painted = true;
        cards = cardCount();
        reports = hidemu::receivedCount(keyboard);
    });
    m_window->show();
    QTRY_VERIFY(painted);
    QCOMPARE(reports, size_t(0));
    QCOMPARE(cards, 0);
}

void tst_WindowBeforeDevices::windowPaintedBeforeDevicesAreAsked()
{
    // A keyboard that tells its serial number late.
    const int keyboard = hidemu::plug("KBD70");
    openWindow(keyboard, 1000);
    if (QTest::currentTestFailed())
        return;

    // Then it is listed, and shown with its profile once it has answered.
    QTRY_COMPARE_WITH_TIMEOUT(cardCount(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(page()->shownModel()->hidInterface() != nullptr, 10000);
    QVERIFY(!emuFixture::receivedWith(keyboard, HID_CMD_SERIAL_NUMBER).isEmpty());
    QVERIFY(shows(keyboard));
    QVERIFY(!areaForm<deviceListArea>(page())->label_currentProfileName->text().isEmpty());

    // Its keys read their functions from the profile found then: a remap
    // stored for A is what key A says.
    const QByteArray profile = page()->shownModel()->profileFilePath();
    QVERIFY(!profile.isEmpty());
    keyboardPage *keys = page()->currentKeyboardPage();
    QVERIFY(keys);
    const QByteArray index = QByteArray::number(keys->profileIndex());
    xmlInterface xml;
    QVERIFY(xml.addKeyBinding(profile.constData(), index.constData(), "4", "A", "0", "1", "0", "5"));
    page()->profiles()->onKeyBindingsChangedElsewhere();
    QTRY_COMPARE(keys->getKeyButtonMap().value(4)->accessibleName(), QStringLiteral("A, remapped to B"));
}

void tst_WindowBeforeDevices::silentDeviceHoldsNothing()
{
    // A keyboard that never tells its serial number, and a mouse that does.
    const int keyboard = hidemu::plug("KBD70");
    const int mouse = hidemu::plug("MSE01");
    QVERIFY(mouse > 0);
    openWindow(keyboard, -1);
    if (QTest::currentTestFailed())
        return;

    QTRY_COMPARE_WITH_TIMEOUT(cardCount(), 2, 10000);
    // The mouse is shown and loaded; the keyboard is listed without it.
    clickCard(mouse);
    QTRY_VERIFY_WITH_TIMEOUT(page()->shownModel()->hidInterface() != nullptr, 10000);
    QVERIFY(shows(mouse));
    clickCard(keyboard);
    QVERIFY(shows(keyboard));
    QTRY_COMPARE_WITH_TIMEOUT(areaForm<deviceListArea>(page())->label_currentProfileName->text(), QStringLiteral("Profile 1"), 10000);
    QVERIFY(page()->shownModel()->hidInterface() == nullptr);
    // Back to the mouse: it is loaded at once, nothing waits for the keyboard.
    clickCard(mouse);
    QVERIFY(shows(mouse));
    QVERIFY(page()->shownModel()->hidInterface() != nullptr);
}

QTEST_MAIN(tst_WindowBeforeDevices)
#include "emu_tst_windowBeforeDevices.moc"
