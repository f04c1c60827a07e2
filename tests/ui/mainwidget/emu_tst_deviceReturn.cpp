// Devices that come back or do not say what they are, through the main
// window, with a mouse plugged beside the keyboard all along (so the device
// list is never emptied and rebuilt):
// - a keyboard unplugged and plugged in again, after a gap of 0, 20, 100 ms
//   or a second, into its own socket or another: it is listed, opened afresh
//   and loaded, and the keyboard itself receives the handshake, the serial
//   number inquiry and its light mode again;
// - a keyboard whose identity inquiry is refused once is asked again and
//   listed; one that refuses it always is left out, named in a toast, while
//   the window goes on with the other devices.

#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportData.h"
#include "emu/hidEmulator.h"
#include "tests/common/testMainWindow.h"
#include "tests/device/emuDeviceFixture.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/deviceListController.h"

#include <QtTest>

#include <algorithm>

namespace {

const char *const kSerial = "ZLVRETURN0123456789ABCDEFGHIJKLM";

bool plugged(int id)
{
    const std::vector<int> now = hidemu::devices();
    return std::find(now.begin(), now.end(), id) != now.end();
}

uint64_t countOf(int id, int command)
{
    const std::map<int, uint64_t> counts = hidemu::commandCounts(id);
    const auto it = counts.find(command);
    return it == counts.end() ? 0 : it->second;
}

} // namespace

class tst_DeviceReturn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void keyboardBackAfterAGap_data();
    void keyboardBackAfterAGap();
    void identityRefusedOnce();
    void identityRefusedAlways();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    // The device's entry in the page's list and its link, open.
    bool listedAndOpen(int id) const;
    // Listed, open, shown, loaded, and what a load sends reached the device.
    bool backAndLit(int id, QString *why) const;
    // A toast of the window that shows a text containing `part` now.
    bool toastShows(const QString &part) const;

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_keyboard = -1;
    int m_mouse = -1;
};

void tst_DeviceReturn::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    m_mouse = hidemu::plug("MSE01", "1-1");
    m_keyboard = hidemu::plug("KBD70", "1-2");
    QVERIFY(m_mouse > 0 && m_keyboard > 0);
    QVERIFY(hidemu::setSerialNumber(m_keyboard, kSerial));
    testMainWindow::show(&m_window);
    if (QTest::currentTestFailed())
        return;
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_keyboard));
    QString why;
    QVERIFY2(QTest::qWaitFor([&] { return backAndLit(m_keyboard, &why); }, 10000), qPrintable(why));
}

void tst_DeviceReturn::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

bool tst_DeviceReturn::listedAndOpen(int id) const
{
    const QString path = emuFixture::commandPath(id);
    bool listed = false;
    for (DDeviceListItem *item : page()->devices()->deviceItems())
        listed = listed || item->getHidPath() == path;
    DDeviceKeyboardLink *link = page()->devices()->getDeviceLinkMap().value(path);
    return listed && link && link->getMainHidInterFace() && link->getMainHidInterFace()->isHidOpen();
}

bool tst_DeviceReturn::backAndLit(int id, QString *why) const
{
    const QString path = emuFixture::commandPath(id);
    const bool shown = !path.isEmpty() && page()->currentHidPath() == path;
    const bool loaded = shown && page()->shownModel()->hidInterface() != nullptr;
    *why = QStringLiteral("plugged %1, listed and open %2, shown %3, loaded %4, handshakes %5, serial inquiries %6, "
                          "light modes %7, entries %8")
               .arg(plugged(id))
               .arg(listedAndOpen(id))
               .arg(shown)
               .arg(loaded)
               .arg(countOf(id, HID_CMD_HANDSHAKE))
               .arg(countOf(id, HID_CMD_SERIAL_NUMBER))
               .arg(countOf(id, HID_CMD_KEYBOARD_LIGHT))
               .arg(page()->devices()->deviceItems().size());
    return plugged(id) && listedAndOpen(id) && loaded && countOf(id, HID_CMD_HANDSHAKE) > 0
           && countOf(id, HID_CMD_SERIAL_NUMBER) > 0 && countOf(id, HID_CMD_KEYBOARD_LIGHT) > 0;
}

bool tst_DeviceReturn::toastShows(const QString &part) const
{
    for (CbNotice *toast : m_window->findChildren<CbNotice *>()) {
        if (!toast->isVisible())
            continue;
        for (const ownerDrawnText::item &line : toast->drawnTexts())
            if (line.text.contains(part))
                return true;
    }
    return false;
}

void tst_DeviceReturn::keyboardBackAfterAGap_data()
{
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<bool>("sameSocket");
    for (int gap : {0, 20, 100, 1000}) {
        QTest::addRow("%d ms, same socket", gap) << gap << true;
        QTest::addRow("%d ms, another socket", gap) << gap << false;
    }
}

void tst_DeviceReturn::keyboardBackAfterAGap()
{
    QFETCH(int, gapMs);
    QFETCH(bool, sameSocket);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
    const std::string port = hidemu::portChain(m_keyboard);
    const std::string socket = sameSocket ? port : (port == "1-2" ? "1-3" : "1-2");
    QPointer<DDeviceKeyboardLink> oldLink = page()->devices()->getDeviceLinkMap().value(emuFixture::commandPath(m_keyboard));
    QVERIFY(oldLink);

    // The device's own count of what it received starts anew with the plug.
    QVERIFY(hidemu::replugAfter(m_keyboard, gapMs, socket));
    QTRY_VERIFY_WITH_TIMEOUT(plugged(m_keyboard), 10000);
    QCOMPARE(hidemu::portChain(m_keyboard), socket);
    QString why;
    QVERIFY2(QTest::qWaitFor([&] { return backAndLit(m_keyboard, &why); }, 15000), qPrintable(why));
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
    QVERIFY2(backAndLit(m_keyboard, &why), qPrintable(why));

    // The link of the keyboard that left went with its handle; the keyboard
    // back has one link with one handle, and the mouse stayed.
    QTRY_VERIFY(oldLink.isNull());
    QCOMPARE(hidemu::openHandleCount(m_keyboard), 1);
    QCOMPARE(page()->devices()->deviceItems().size(), 2);
    QCOMPARE(page()->devices()->getDeviceLinkMap().size(), 2);
    QVERIFY(listedAndOpen(m_mouse));
    QCOMPARE(QString::fromStdString(hidemu::serialNumber(m_keyboard)), QString::fromLatin1(kSerial));
    QCOMPARE(hidemu::misuseCount(), 0);
}

// The first identity inquiry of a keyboard just plugged is refused: the
// window asks again and lists it, and tells nothing.
void tst_DeviceReturn::identityRefusedOnce()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
    const int told = m_window->toldNotices().size();
    const int other = hidemu::plug("KBD61", "1-5");
    QVERIFY(other > 0);
    // Set before the window has seen the arrival: the test runs on its thread.
    QVERIFY(hidemu::setFault(other, hidemu::Fault::RefuseIdentity, 1));
    QTRY_VERIFY_WITH_TIMEOUT(listedAndOpen(other), 15000);
    QCOMPARE(countOf(other, HID_CMD_IDENTITY), uint64_t(1));   // the second inquiry reached it
    QTRY_VERIFY_WITH_TIMEOUT(countOf(other, HID_CMD_HANDSHAKE) > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
    QCOMPARE(m_window->toldNotices().size(), told);
    QCOMPARE(page()->devices()->deviceItems().size(), 3);

    QVERIFY(hidemu::unplug(other));
    QTRY_COMPARE_WITH_TIMEOUT(page()->devices()->deviceItems().size(), 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
}

// A keyboard that refuses every identity inquiry: asked a bounded number of
// times, then left out and named in a toast; meanwhile and afterwards the
// window serves the other devices. Plugged in again without the fault, it is
// asked afresh and listed.
void tst_DeviceReturn::identityRefusedAlways()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
    const int other = hidemu::plug("KBD61", "1-5");
    QVERIFY(other > 0);
    QVERIFY(hidemu::setFault(other, hidemu::Fault::RefuseIdentity, -1));
    const QString name = QStringLiteral("KBD61 (0416:B23C)");
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->toldNotices().filter(name).isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(toastShows(name), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
    QCOMPARE(m_window->toldNotices().filter(name).size(), 1);
    QVERIFY(!listedAndOpen(other));
    QCOMPARE(hidemu::openHandleCount(other), 0);
    QCOMPARE(page()->devices()->deviceItems().size(), 2);
    // The keyboard shown stayed shown and open.
    QString why;
    QVERIFY2(backAndLit(m_keyboard, &why), qPrintable(why));
    QVERIFY(listedAndOpen(m_mouse));

    QVERIFY(hidemu::setFault(other, hidemu::Fault::RefuseIdentity, 0));
    QVERIFY(hidemu::unplug(other));
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
    QCOMPARE(hidemu::replug(other), other);
    QTRY_VERIFY_WITH_TIMEOUT(listedAndOpen(other), 15000);
    QCOMPARE(m_window->toldNotices().filter(name).size(), 1);
    QVERIFY(hidemu::unplug(other));
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->deviceScanBusy(), 10000);
}

QTEST_MAIN(tst_DeviceReturn)
#include "emu_tst_deviceReturn.moc"
