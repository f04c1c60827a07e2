// A keyboard pulled out and plugged in again is the same keyboard: it keeps
// its serial number, so the program finds its profile folder again and shows
// the profile that was chosen before.

#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/devicePage/onboard/profileListItem.h"
#include "tests/common/testMainWindow.h"
#include "core/xmlInterface.h"

#include <QtTest>

// Checks that an emulated KBD70 unplugged and plugged again gets back its profile file and the
// profile chosen before. A temporary private home is set before the main window is shown, so the
// profile folders the test looks at sit in a temporary folder. The single test opens the device,
// adds and chooses profile "2" named "Travel", unplugs and replugs it with the same serial number,
// then reopens it. It then checks the same file, name and index, and that the model's folder holds
// one device folder.
class tst_DeviceReplug : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void replugShowsTheChosenProfile();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    // True only once the shown model has a link whose HID interface is open; each pointer is
    // checked so QTRY_VERIFY can poll before the link exists.
    bool open() const
    {
        DDeviceKeyboardLink *link = page()->shownModel()->link();
        return link && link->getMainHidInterFace() && link->getMainHidInterFace()->isHidOpen();
    }

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    xmlInterface m_xml;
};

void tst_DeviceReplug::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    testMainWindow::show(&m_window);
}

void tst_DeviceReplug::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_DeviceReplug::replugShowsTheChosenProfile()
{
    const int id = hidemu::plug("KBD70");
    QTRY_COMPARE(page()->devices()->deviceItems().size(), 1);
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(id));
    QTRY_VERIFY(open());
    QTRY_VERIFY(page()->shownModel()->hidInterface() != nullptr);   // loaded once it has answered
    const QByteArray file = page()->shownModel()->profileFilePath();
    QVERIFY(!file.isEmpty());
    const std::string serial = hidemu::serialNumber(id);

    // A second profile, renamed and chosen.
    QVERIFY(m_xml.addProfile(file, "2", "Travel", "", "", 0));
    // The list is reloaded so the row for the profile just written to the file appears.
    page()->profiles()->loadProfileList(0);
    const QList<profileListItem *> rows = page()->profiles()->profileItems();   // "1", "2"
    QCOMPARE(rows.size(), 2);
    // Clicking the second row chooses "2"; the shown model and the file's stored index must both
    // follow.
    emit rows.at(1)->sigProfileItemMouseClicked(QStringLiteral("2"), QStringLiteral("Travel"));
    QCOMPARE(page()->shownModel()->currentProfileName(), QStringLiteral("Travel"));
    QCOMPARE(m_xml.readProfileIndex(file), 2);

    QVERIFY(hidemu::unplug(id));
    QTRY_VERIFY(page()->devices()->deviceItems().isEmpty());

    // The emulator gives back the same id, and the serial must match the one read before
    // unplugging.
    QCOMPARE(hidemu::replug(id), id);
    QCOMPARE(hidemu::serialNumber(id), serial);
    QTRY_COMPARE(page()->devices()->deviceItems().size(), 1);
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(id));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(id));
    QTRY_VERIFY(open());
    QTRY_COMPARE(page()->shownModel()->profileFilePath(), file);
    QCOMPARE(page()->shownModel()->currentProfileName(), QStringLiteral("Travel"));
    QCOMPARE(page()->shownModel()->currentProfileIndex(), 2);
    // No second folder was made for the same model.
    QDir modelDir = QFileInfo(QFile::decodeName(file)).dir();
    // One level up from the profile's folder, a second subfolder would mean the replugged keyboard
    // got a new folder.
    modelDir.cdUp();
    QCOMPARE(modelDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

QTEST_MAIN(tst_DeviceReplug)
#include "emu_tst_deviceReplug.moc"
