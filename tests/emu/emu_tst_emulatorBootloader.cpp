// The emulated keyboard's bootloader, driven through hidapi as the program's
// writer drives it: 01 0B sends the keyboard into its bootloader in its own
// socket, the 0x0C blocks land un-inverted in its flash, and after the end
// marker the keyboard returns there with the flashed version and no serial
// number. The faults, a plain (silent) bootloader and the control commands.

#include "device/firmwareImage.h"
#include "device/hidReportData.h"
#include "emu/emuBootloader.h"
#include "emu/hidEmulator.h"
#include "tests/common/firmwareImageMaker.h"

#include <hidapi/hidapi.h>

#include <QCryptographicHash>
#include <QtTest>

namespace {

// Scans every emulated device on the given port chain and returns the first whose node count fits
// the wanted kind, or -1 if none does. A device with one node counts as the bootloader; any other
// model string matches the first device on the chain with more than one node, so the model's name
// itself is never compared.
int deviceIn(const std::string &chain, const std::string &model)
{
    for (int id : hidemu::devices()) {
        if (hidemu::portChain(id) != chain)
            continue;
        const std::vector<std::string> nodes = hidemu::nodes(id);
        // The bootloader has one interface; a keyboard three.
        if ((model == "Bootloader") == (nodes.size() == 1))
            return id;
    }
    return -1;
}

// Succeeds only when hid_write reports the whole fixed-size report as written; a short write
// counts as failure.
bool writeReport(hid_device *h, const hidReportData &r)
{
    return hid_write(h, r.bytes(), hidReportData::size) == hidReportData::size;
}

// Sends blocks [from, to) of image; the replies' status bytes (-1: none within the wait).
QList<int> sendBlocks(hid_device *h, const QByteArray &image, int from, int to)
{
    QList<int> statuses;
    for (int i = from; i < to; ++i) {
        // Block i carries image bytes from i * 48, so block 3 starts at 144. The count shrinks
        // only for the last block: for a 65536-byte image, 1366 blocks cover it and block 1365
        // holds 65536 - 65520 = 16 bytes.
        const int at = i * 48;
        const int count = std::min(48, image.size() - at);
        writeReport(h, hidReport::bootloaderBlock(i, reinterpret_cast<const uint8_t *>(image.constData()) + at, count, 1, 2));
        uint8_t reply[64] = {};
        // Waits up to 200 ms per block. The status is byte 2 of the reply, so a timeout or a reply
        // shorter than three bytes records -1.
        const int n = hid_read_timeout(h, reply, 64, 200);
        statuses << (n > 2 ? int(reply[2]) : -1);
    }
    return statuses;
}

} // namespace

class tst_emulatorBootloader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void upgradeRoundTrip();
    void faults_data();
    void faults();
    void neverEnterAndVanish();
    void withoutInformationBlockStaysBootloader();
    void plainBootloaderIsSilent();
    void controlCommands();

private:
    hid_device *enterBootloader(const std::string &model, std::string *chain, int *keyboard);
    QByteArray m_image70;
};

void tst_emulatorBootloader::initTestCase()
{
    // The identity string built into the image is the one the reflashed keyboard must report
    // afterwards, and its version field 1.06 is what flashState must show.
    m_image70 = firmwareImageMaker::image(*firmwareImage::layoutOfChip("M252"), "M252,02,KB,ZLV,KBD70,1.06");
}

void tst_emulatorBootloader::cleanup()
{
    // Runs after every test so the next one starts with no devices plugged. The emulator's misuse
    // counter must still be zero at that point.
    hidemu::unplugAll();
    QCOMPARE(hidemu::misuseCount(), 0);
}

// Plugs the model, records its port chain, sends the enter-bootloader report on its command node,
// then looks on the same chain for the one-node device and opens it. Returns null if the keyboard
// can't be opened, the write falls short, or no bootloader appears there.
hid_device *tst_emulatorBootloader::enterBootloader(const std::string &model, std::string *chain, int *keyboard)
{
    *keyboard = hidemu::plug(model);
    *chain = hidemu::portChain(*keyboard);
    hid_device *k = hid_open_path(hidemu::commandNode(*keyboard).c_str());
    if (!k || !writeReport(k, hidReport::enterBootloader()))
        return nullptr;
    hid_close(k);
    const int boot = deviceIn(*chain, "Bootloader");
    return boot > 0 ? hid_open_path(hidemu::commandNode(boot).c_str()) : nullptr;
}

void tst_emulatorBootloader::upgradeRoundTrip()
{
    std::string chain;
    int keyboard = 0;
    // A second unit is plugged first, so every lookup below has to pick devices by port chain
    // rather than finding the only one present.
    hidemu::setSerialNumber(hidemu::plug("KBD61"), "x");   // another unit beside it
    hid_device *boot = enterBootloader("KBD70", &chain, &keyboard);
    QVERIFY(boot);
    QCOMPARE(deviceIn(chain, "KBD70"), -1);   // the keyboard left its socket
    const int bootId = deviceIn(chain, "Bootloader");
    QVERIFY(hidemu::flashState(bootId).present);
    QCOMPARE(hidemu::flashState(bootId).enterRequests, uint64_t(1));

    // All 1366 blocks must be answered with status 0. The size check also catches extra or missing
    // entries.
    const QList<int> statuses = sendBlocks(boot, m_image70, 0, 1366);
    QCOMPARE(statuses.count(0), 1366);
    QCOMPARE(statuses.size(), 1366);
    QVERIFY(writeReport(boot, hidReport::bootloaderEndMarker()));
    hid_close(boot);

    const int back = deviceIn(chain, "KBD70");
    QVERIFY(back > 0);
    // The keyboard that comes back has an empty serial number even though the other unit keeps its
    // own.
    QCOMPARE(hidemu::serialNumber(back), std::string());   // erased
    const hidemu::FlashState flash = hidemu::flashState(back);
    QCOMPARE(flash.size, 0x10000);
    QCOMPARE(flash.version, std::string("1.06"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(flash.bytes.data()), int(flash.bytes.size())), m_image70);
    QCOMPARE(QByteArray::fromStdString(flash.sha256),
             QCryptographicHash::hash(m_image70, QCryptographicHash::Sha256).toHex());
    // One pass from block 0 counts as one attempt, with every block accepted and the end marker
    // seen once.
    QCOMPARE(flash.attempts, uint64_t(1));
    QCOMPARE(flash.blocksAccepted, uint64_t(1366));
    QCOMPARE(flash.endMarkers, uint64_t(1));

    // The identity reply now carries the flashed version.
    hid_device *k = hid_open_path(hidemu::commandNode(back).c_str());
    QVERIFY(writeReport(k, hidReport::inquiry(HID_CMD_IDENTITY)));
    uint8_t reply[64] = {};
    QVERIFY(hid_read_timeout(k, reply, 64, 1000) > 0);
    QCOMPARE(QByteArray::fromStdString(hidReport::text(reply)), QByteArray("M252,02,KB,ZLV,KBD70,1.06"));
    hid_close(k);
}

void tst_emulatorBootloader::faults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<int>>("replies");   // blocks 0..3
    // Each row gives a fault kind, the block it strikes and the status to use, and then the
    // replies expected for blocks 0..3. For example, refusing block 2 with status 1 yields {0, 0,
    // 1, 0}.
    QTest::newRow("refuse block 2 with 1") << int(hidemu::BootloaderFault::RefuseBlock) << 2 << 1 << QList<int>{0, 0, 1, 0};
    QTest::newRow("refuse block 0 with 2") << int(hidemu::BootloaderFault::RefuseBlock) << 0 << 2 << QList<int>{2, 0, 0, 0};
    QTest::newRow("no reply to block 1") << int(hidemu::BootloaderFault::NoReply) << 1 << 0 << QList<int>{0, -1, 0, 0};
}

void tst_emulatorBootloader::faults()
{
    QFETCH(int, fault);
    QFETCH(int, block);
    QFETCH(int, status);
    QFETCH(QList<int>, replies);
    std::string chain;
    int keyboard = 0;
    hid_device *boot = enterBootloader("KBD70", &chain, &keyboard);
    QVERIFY(boot);
    // The fault is set on the bootloader's id, not on the keyboard id recorded before entry.
    QVERIFY(hidemu::setBootloaderFault(deviceIn(chain, "Bootloader"), hidemu::BootloaderFault(fault), block, status));
    QCOMPARE(sendBlocks(boot, m_image70, 0, 4), replies);
    // The fault stays over attempts.
    QCOMPARE(sendBlocks(boot, m_image70, 0, 4), replies);
    // Two passes that each restart at block 0 are counted as two attempts.
    QCOMPARE(hidemu::flashState(deviceIn(chain, "Bootloader")).attempts, uint64_t(2));
    hid_close(boot);
}

void tst_emulatorBootloader::neverEnterAndVanish()
{
    const int keyboard = hidemu::plug("KBD70");
    // The fault is set on the keyboard itself. The enter request is still counted, but the device
    // list afterwards holds only that keyboard.
    QVERIFY(hidemu::setBootloaderFault(keyboard, hidemu::BootloaderFault::NeverEnter));
    hid_device *k = hid_open_path(hidemu::commandNode(keyboard).c_str());
    QVERIFY(writeReport(k, hidReport::enterBootloader()));
    hid_close(k);
    QCOMPARE(hidemu::devices(), std::vector<int>{keyboard});
    QCOMPARE(hidemu::flashState(keyboard).enterRequests, uint64_t(1));

    // Vanish at block 3: the bootloader leaves during that write.
    hidemu::unplug(keyboard);
    std::string chain;
    int again = 0;
    hid_device *boot = enterBootloader("KBD70", &chain, &again);
    QVERIFY(boot);
    QVERIFY(hidemu::setBootloaderFault(deviceIn(chain, "Bootloader"), hidemu::BootloaderFault::Vanish, 3));
    QCOMPARE(sendBlocks(boot, m_image70, 0, 3), (QList<int>{0, 0, 0}));
    // Block 3 is built by hand from offset 144 = 3 * 48. Its write returns -1 because the
    // bootloader leaves during it, and it is then gone from the chain.
    const hidReportData b3 = hidReport::bootloaderBlock(3, reinterpret_cast<const uint8_t *>(m_image70.constData()) + 144, 48, 0, 0);
    QCOMPARE(hid_write(boot, b3.bytes(), 64), -1);
    QCOMPARE(deviceIn(chain, "Bootloader"), -1);
    hid_close(boot);
}

void tst_emulatorBootloader::withoutInformationBlockStaysBootloader()
{
    std::string chain;
    int keyboard = 0;
    hid_device *boot = enterBootloader("KBD61", &chain, &keyboard);
    QVERIFY(boot);
    // 32768 zero bytes need 683 blocks: 682 full ones and a last one of 32 bytes. The statuses are
    // not checked. What matters is that after the end marker the device is still the bootloader
    // and no keyboard returns.
    const QByteArray blank(0x8000, '\0');
    sendBlocks(boot, blank, 0, 683);
    QVERIFY(writeReport(boot, hidReport::bootloaderEndMarker()));
    hid_close(boot);
    QVERIFY(deviceIn(chain, "Bootloader") > 0);
    QCOMPARE(deviceIn(chain, "KBD61"), -1);
}

void tst_emulatorBootloader::plainBootloaderIsSilent()
{
    // A bootloader plugged on its own has no flash state, and both blocks go unanswered.
    const int id = hidemu::plugBootloader();
    QVERIFY(!hidemu::flashState(id).present);
    hid_device *boot = hid_open_path(hidemu::commandNode(id).c_str());
    QVERIFY(boot);
    QCOMPARE(sendBlocks(boot, m_image70, 0, 2), (QList<int>{-1, -1}));
    hid_close(boot);
}

void tst_emulatorBootloader::controlCommands()
{
    const int keyboard = hidemu::plug("KBD70");
    const std::string id = " @" + std::to_string(keyboard);
    // Appending " @id" aims a command at one device. rfind("error", 0) == 0 checks that the reply
    // begins with "error", as it must for status 3.
    QCOMPARE(hidemu::execute("bootfault refuse 7 2" + id), std::string("ok\n"));
    QCOMPARE(hidemu::execute("bootfault refuse 7 3" + id).rfind("error", 0), size_t(0));
    QCOMPARE(hidemu::execute("bootfault neverenter" + id), std::string("ok\n"));
    QCOMPARE(hidemu::execute("bootfault off" + id), std::string("ok\n"));
    const std::string flash = hidemu::execute("flash" + id);
    QVERIFY2(flash.find("size 65536\n") != std::string::npos, flash.c_str());
    // Before any flashing, the flash report shows the full size and "-" for the version.
    QVERIFY2(flash.find("version -\n") != std::string::npos, flash.c_str());
    QVERIFY2(flash.find("sha256 ") != std::string::npos, flash.c_str());
    const int mouse = hidemu::plug("MSE01");
    // The mouse has no flash, so the flash command fails for it.
    QCOMPARE(hidemu::execute("flash @" + std::to_string(mouse)).rfind("error", 0), size_t(0));
}

QTEST_GUILESS_MAIN(tst_emulatorBootloader)
#include "emu_tst_emulatorBootloader.moc"
