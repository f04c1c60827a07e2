// The command sender's reports as an emulated device receives them, and the
// device's answers as the read loop hands them on; the enter-bootloader
// report of a firmware upgrade.

#include "device/DDeviceHidCmdSend.h"
#include "device/MainHidInterFace.h"
#include "device/enterBootloader.h"
#include "device/hidReportData.h"
#include "emu/emuBootloader.h"
#include "tests/device/emuDeviceFixture.h"

#include <QRegularExpression>
#include <QtTest>

using namespace emuFixture;

// Each test plugs an emulated device, opens its command interface through a MainHidInterFace
// worker and sends through DDeviceHidCmdSend; cleanup closes and unplugs everything, so every test
// starts with no device plugged.
class tst_hidCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void serialNumberWrite_data();
    void serialNumberWrite();
    void serialNumberWriteFailsOnClosedDevice();
    void keyMediaAndMouseReports();
    void lightModeListsAnswered();
    void acknowledgementsReachTheReadLoop();
    void enterBootloader();

private:
    // Plugs the model, builds the worker and sender, and opens the emulated command interface;
    // returns false when the open fails, and only then leaves the worker unstarted.
    bool openKeyboard(const char *model = "KBD61");

    int m_id = 0;
    MainHidInterFace *m_hid = nullptr;
    DDeviceHidCmdSend *m_send = nullptr;
    // Every report the read loop hands on, in arrival order; byte 1 holds the command the tests
    // match on.
    QList<QByteArray> m_arrived;
};

void tst_hidCommands::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

bool tst_hidCommands::openKeyboard(const char *model)
{
    m_id = hidemu::plug(model);
    m_hid = new MainHidInterFace(1, QString::fromLatin1(model), this);
    m_send = new DDeviceHidCmdSend(this);
    m_send->setHidInterface(m_hid);
    // Cleared so that answers from a device opened earlier in the same test, as in
    // lightModeListsAnswered, are not counted.
    m_arrived.clear();
    connect(m_hid, &MainHidInterFace::sigHidDataArrived, this,
            [this](const QByteArray &data, int, int) { m_arrived << data; });
    // commandPath gives an empty path when no enumerated interface matches the emulator's node,
    // and the open is then expected to fail.
    if (m_hid->hidOpenPath(0, 0, commandPath(m_id)) != 0)
        return false;
    m_hid->start();
    return true;
}

// Safe to run twice: the pointers are reset after deletion, so an explicit call mid-test followed
// by the framework's own call deletes nothing twice.
void tst_hidCommands::cleanup()
{
    if (m_hid)
        m_hid->hidClose();
    delete m_hid;
    delete m_send;
    m_hid = nullptr;
    m_send = nullptr;
    hidemu::unplugAll();
}

void tst_hidCommands::serialNumberWrite_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("written");   // empty: a new one
    QTest::newRow("new") << QString() << QString();
    QTest::newRow("preset") << "0123456789abcdef0123456789abcdef" << "0123456789abcdef0123456789abcdef";
    QTest::newRow("short") << "abc" << "abc";
    // A 40-character serial is cut to its first 32 characters; shorter ones are written as given.
    QTest::newRow("40 characters") << "0123456789abcdef0123456789abcdefXXXXXXXX" << "0123456789abcdef0123456789abcdef";
}

void tst_hidCommands::serialNumberWrite()
{
    QFETCH(QString, given);
    QFETCH(QString, written);
    QVERIFY(openKeyboard());
    // The sender returns the serial it wrote; for an empty one it makes a new 32-digit lowercase
    // hexadecimal serial.
    const QString sn = m_send->send0x16Cmd(given);
    if (written.isEmpty())
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(sn).hasMatch(), qPrintable(sn));
    else
        QCOMPARE(sn, written);
    // The device keeps exactly what the program says it wrote, and acknowledges it.
    QTRY_COMPARE(QString::fromStdString(hidemu::serialNumber(m_id)), sn);
    QTRY_VERIFY(std::any_of(m_arrived.cbegin(), m_arrived.cend(), [](const QByteArray &r) { return r[1] == 0x16; }));
    const auto reports = receivedWith(m_id, 0x16);
    QCOMPARE(reports.size(), 1);
    // Byte 5 is 32 in every row, even for "abc", and the serial starts at byte 6: for "abc", bytes
    // 9 to 63 must be zero.
    QCOMPARE(int(reports.first().data[5]), 32);
    for (int i = 6 + sn.size(); i < 64; ++i)
        QCOMPARE(int(reports.first().data[size_t(i)]), 0);
}

void tst_hidCommands::serialNumberWriteFailsOnClosedDevice()
{
    DDeviceHidCmdSend send;
    // With no worker set, and then with a worker that was never opened, every send fails: an empty
    // serial or false.
    QCOMPARE(send.send0x16Cmd(QStringLiteral("abc")), QString());   // no worker
    MainHidInterFace closed(1, QStringLiteral("KBD61"));
    send.setHidInterface(&closed);
    QCOMPARE(send.send0x16Cmd(QString()), QString());
    QVERIFY(!send.send0x0ACmd());
    QVERIFY(!send.send0x43Cmd());
}

void tst_hidCommands::keyMediaAndMouseReports()
{
    QVERIFY(openKeyboard());
    const uchar keys[8] = {0x02, 0, 4, 5, 6, 0, 0, 0};
    QVERIFY(m_send->send0x04Cmd(keys));
    QByteArray full(64, '\0');
    full[1] = 0x05;
    full[5] = 0x33;
    for (int i = 6; i < 64; ++i)
        full[i] = char(i);
    QVERIFY(m_send->send0x05Cmd(reinterpret_cast<const uchar *>(full.constData())));
    const uchar media[3] = {1, 0x20, 4};
    QVERIFY(m_send->send0x06Cmd(media));
    const uchar mouse[2] = {0x11, 0xFF};
    QVERIFY(m_send->send0x13Cmd(mouse));
    // Only the last report is waited for; reading the earlier ones at once relies on the device
    // receiving them in the order they were sent.
    QTRY_COMPARE(receivedWith(m_id, 0x13).size(), 1);

    const auto k = receivedWith(m_id, 0x04).first().data;
    QCOMPARE(int(k[5]), 9);
    QCOMPARE(std::vector<uint8_t>(k.begin() + 6, k.begin() + 14), std::vector<uint8_t>(keys, keys + 8));
    const auto e = receivedWith(m_id, 0x05).first().data;
    // Of the 64-byte buffer whose bytes 6 onward hold their own index, the device's copy still
    // matches at byte 18 and is zero from byte 19.
    QCOMPARE(int(e[5]), 0x15);
    QCOMPARE(int(e[6]), 6);
    QCOMPARE(int(e[18]), 18);
    QCOMPARE(int(e[19]), 0);
    const auto m = receivedWith(m_id, 0x06).first().data;
    QCOMPARE(int(m[5]), 3);
    QCOMPARE(int(m[7]), 0x20);
    const auto ms = receivedWith(m_id, 0x13).first().data;
    // The two mouse bytes arrive at 6 and 11, with byte 5 set to 6.
    QCOMPARE(int(ms[5]), 6);
    QCOMPARE(int(ms[6]), 0x11);
    QCOMPARE(int(ms[11]), 0xFF);
}

void tst_hidCommands::lightModeListsAnswered()
{
    QVERIFY(openKeyboard());
    QVERIFY(m_send->send0x0ACmd());
    QVERIFY(m_send->send0x02Cmd());
    QTRY_VERIFY(std::count_if(m_arrived.cbegin(), m_arrived.cend(),
                              [](const QByteArray &r) { return r[1] == 0x0A || r[1] == 0x02; }) == 2);
    for (const QByteArray &r : qAsConst(m_arrived)) {
        const hidLightModeList l = hidReport::lightModeList(reinterpret_cast<const uint8_t *>(r.constData()));
        if (r[1] == 0x0A)
            QCOMPARE(l.modes.size(), size_t(17));   // 16 effects and Musical Rhythm
        if (r[1] == 0x02)
            QCOMPARE(l.modes, (std::vector<int>{0, 1, 2, 3, 4}));
    }
    // Closes the keyboard mid-test so the same members can open a mouse; the framework's cleanup
    // later finds nothing left to free.
    cleanup();

    QVERIFY(openKeyboard("MSE01"));
    QVERIFY(m_send->send0x43Cmd());
    QTRY_VERIFY(std::any_of(m_arrived.cbegin(), m_arrived.cend(), [](const QByteArray &r) { return r[1] == 0x43; }));
    for (const QByteArray &r : qAsConst(m_arrived))
        if (r[1] == 0x43) {
            const auto lists = hidReport::mouseLightModeLists(reinterpret_cast<const uint8_t *>(r.constData()));
            QCOMPARE(lists[0].modes.size(), size_t(9));
            QCOMPARE(lists[1].modes.size(), size_t(4));
            QCOMPARE(lists[2].speedMax, 4);
        }
}

void tst_hidCommands::acknowledgementsReachTheReadLoop()
{
    QVERIFY(openKeyboard());
    hidReportData keymap(0x18);
    hidReportData macro(0x19);
    // The 0x18 and 0x19 reports go straight through the worker; their answers and the two 0x04
    // reports from one press and release must all reach the read loop.
    m_hid->hidWriteData(keymap.bytes());
    m_hid->hidWriteData(macro.bytes());
    hidemu::press(m_id, 4);
    hidemu::release(m_id, 4);
    QTRY_VERIFY(std::count_if(m_arrived.cbegin(), m_arrived.cend(), [](const QByteArray &r) { return r[1] == 0x04; }) == 2);
    QTRY_VERIFY(std::any_of(m_arrived.cbegin(), m_arrived.cend(), [](const QByteArray &r) { return r[1] == 0x18; }));
    QTRY_VERIFY(std::any_of(m_arrived.cbegin(), m_arrived.cend(), [](const QByteArray &r) { return r[1] == 0x19; }));
}

void tst_hidCommands::enterBootloader()
{
    MainHidInterFace closed(1, QStringLiteral("KBD70"));
    // Fails without a worker and with one that is not open.
    QVERIFY(!sendEnterBootloader(nullptr));
    QVERIFY(!sendEnterBootloader(&closed));

    // A keyboard that ignores the report keeps it where it can be read: 01 0B
    // and zeros.
    QVERIFY(openKeyboard("KBD70"));
    // With this fault the keyboard counts the request but stays a keyboard, so the report it got
    // can still be read as 01 0B followed by 62 zeros.
    QVERIFY(hidemu::setBootloaderFault(m_id, hidemu::BootloaderFault::NeverEnter));
    QVERIFY(sendEnterBootloader(m_hid));
    QTRY_COMPARE(hidemu::flashState(m_id).enterRequests, uint64_t(1));
    std::vector<uint8_t> expected(64, 0);
    expected[0] = 0x01;
    expected[1] = 0x0B;
    const auto reports = receivedWith(m_id, 0x0B);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().data, expected);

    // One that takes it leaves its socket to its bootloader.
    QVERIFY(hidemu::setBootloaderFault(m_id, hidemu::BootloaderFault::Off));
    const std::string chain = hidemu::portChain(m_id);
    // The bootloader is found as a device on the same port chain that shows a single node; -1
    // while none has appeared.
    const auto bootloaderInSocket = [&chain] {
        for (int id : hidemu::devices())
            if (hidemu::portChain(id) == chain && hidemu::nodes(id).size() == 1)
                return id;
        return -1;
    };
    QVERIFY(sendEnterBootloader(m_hid));
    QTRY_VERIFY(bootloaderInSocket() > 0);
    // The bootloader reports 2 requests, the count taken over from the ignored one and the one it
    // entered on.
    QCOMPARE(hidemu::flashState(bootloaderInSocket()).enterRequests, uint64_t(2));
}

QTEST_GUILESS_MAIN(tst_hidCommands)
#include "emu_tst_hidCommands.moc"
