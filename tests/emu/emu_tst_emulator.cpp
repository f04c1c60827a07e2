// The emulated devices themselves, through hidapi's functions: how they show
// up, what they answer, their input reports, faults, and the control socket.

#include "device/hidReportData.h"
#include "emu/hidEmulator.h"
#include "emu/hidEmulatorWait.h"
#include "platform/hidPathLayer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <hidapi/hidapi.h>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using Report = std::vector<uint8_t>;

hid_device *openCommand(int id)
{
    return hid_open_path(hidemu::commandNode(id).c_str());
}

void write(hid_device *h, const hidReportData &r)
{
    QCOMPARE(hid_write(h, r.bytes(), 64), 64);
}

int commandOf(const Report &r)
{
    return r.size() > 1 ? int(r[1]) : -1;
}

Report readOne(hid_device *h, int timeoutMs = 200)
{
    uint8_t buf[64] = {};
    const int n = hid_read_timeout(h, buf, 64, timeoutMs);
    return n > 0 ? Report(buf, buf + n) : Report();
}

// A read on another thread, started and then waited for until it is inside
// hid_read_timeout (waiting there, as the emulator holds its lock from the
// call's start until the wait). A sleep cannot promise that on a loaded
// machine, and a close before the read starts frees the handle under it.
class BlockedReader
{
public:
    BlockedReader(int id, hid_device *h, int timeoutMs)
    {
        const size_t before = hidemu::readCallCount(id);
        thread = std::thread([h, timeoutMs, result = result] {
            uint8_t buf[64];
            *result = hid_read_timeout(h, buf, 64, timeoutMs);
        });
        inside = QTest::qWaitFor([&] { return hidemu::readCallCount(id) > before; }, 10000);
    }
    ~BlockedReader()
    {
        if (thread.joinable())
            thread.detach();   // a failed check left it blocked: it owns nothing of ours
    }
    // Whether the read ended within the time (joined then), and its result.
    bool ended(int timeoutMs = 10000)
    {
        if (!QTest::qWaitFor([this] { return *result != kRunning; }, timeoutMs))
            return false;
        thread.join();
        return true;
    }
    int value() const { return *result; }

    static constexpr int kRunning = -2; // inline (constexpr): make_shared binds a reference to it
    bool inside = false;

private:
    std::shared_ptr<std::atomic<int>> result = std::make_shared<std::atomic<int>>(kRunning);
    std::thread thread;
};

} // namespace

class tst_emulator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup()
    {
        hidemu::unplugAll();
        hidemu::resetMisuseCount();
    }

    void modelsComeFromTheTable();
    void interfacesAsLinuxShowsThem();
    void identityAndBuildDate();
    void serialNumberMemory();
    void answersPerKind();
    void keyAndButtonInput();
    void faults();
    void receivedReportsAreTimed();
    void waitForReceivedReports_data();
    void waitForReceivedReports();
    void closingABusyHandleIsCounted();
    void callsAfterCloseAreCounted();
    void blockingReadEnds_data();
    void blockingReadEnds();
    void oneReadAndOneWriteAtOnce();
    void controlCommands();
    void controlNumbersOutOfRange_data();
    void controlNumbersOutOfRange();
    void controlToolOverSocket();
    void unitKeepsItsMemoryAcrossReplug();
    void replugByControlCommands();
    void identityInquiriesRefused();
    void replugWithAGap();
};

void tst_emulator::modelsComeFromTheTable()
{
    const auto names = hidemu::modelNames();
    for (const char *m : {"KBD61", "KBD70", "MSE01"})
        QVERIFY(std::find(names.begin(), names.end(), m) != names.end());
    hidemu::ModelInfo kbd;
    QVERIFY(hidemu::modelInfo("KBD61", &kbd));
    QCOMPARE(kbd.vid, uint16_t(0x0416));
    QCOMPARE(kbd.pid, uint16_t(0xB23C));
    QCOMPARE(QString::fromStdString(kbd.firmwareVersion), QStringLiteral("1.02"));
    QVERIFY(!kbd.keyUsages.empty());
    QCOMPARE(hidemu::plug("NOSUCH"), -1);

    hidemu::ModelInfo extra = kbd;
    extra.name = "KBD78";
    extra.pid = 0x1234;
    hidemu::addModel(extra);
    QVERIFY(hidemu::plug("KBD78") > 0);
}

void tst_emulator::interfacesAsLinuxShowsThem()
{
    const int id = hidemu::plug("KBD61");
    hid_device_info *list = hid_enumerate(0x0416, 0xB23C);
    QList<int> interfaces;
    QStringList nodes;
    for (hid_device_info *d = list; d; d = d->next) {
        interfaces << d->interface_number;
        nodes << QString::fromLatin1(d->path);
    }
    hid_free_enumeration(list);
    QCOMPARE(interfaces, (QList<int>{0, 1, 1, 2}));   // interface 1 has two top-level usages
    QVERIFY(nodes.first().startsWith(QLatin1String("/dev/hidraw")));

    const QList<hidInterfaceEntry> entries = hidPathLayer::enumerate();
    QCOMPARE(entries.size(), 3);   // one path per node
    QCOMPARE(entries.last().path, QString::fromStdString(hidemu::commandNode(id)) + "#vid_0416&pid_b23c&mi_02");
    QVERIFY(entries.at(1).path.endsWith(QLatin1String("&mi_01")));

    const int mouse = hidemu::plug("MSE01");
    QVERIFY(hidPathLayer::enumerate().last().path.endsWith(QLatin1String("&mi_01&col06")));
    QVERIFY(!hidPathLayer::reportDescriptor(QString::fromStdString(hidemu::commandNode(mouse))).isEmpty());

    // Nodes are reused as Linux reuses them: the lowest free number.
    const std::string first = hidemu::nodes(id).front();
    hidemu::unplug(id);
    const int again = hidemu::plug("KBD70");
    QCOMPARE(hidemu::nodes(again).front(), first);
}

void tst_emulator::identityAndBuildDate()
{
    const int id = hidemu::plug("KBD70");
    hid_device *h = openCommand(id);
    QVERIFY(h);
    write(h, hidReport::identityInquiry(""));
    const Report identity = readOne(h);
    const Report date = readOne(h);
    QCOMPARE(int(identity[1]), 0x0D);
    QCOMPARE(QString::fromStdString(hidReport::text(identity.data())), QStringLiteral("M252,02,KB,ZLV,KBD70,1.05"));
    QCOMPARE(QString::fromStdString(hidReport::text(date.data())), QStringLiteral("Jun 18 2021,15:45:10"));
    hid_close(h);
}

void tst_emulator::serialNumberMemory()
{
    const int id = hidemu::plug("KBD61");
    hid_device *h = openCommand(id);
    write(h, hidReport::writeSerialNumber("fedcba9876543210fedcba9876543210"));
    QCOMPARE(int(readOne(h)[1]), 0x16);
    write(h, hidReport::inquiry(0x15));
    const Report sn = readOne(h);
    QCOMPARE(QString::fromStdString(hidReport::serialNumber(sn.data())), QStringLiteral("fedcba9876543210fedcba9876543210"));
    QCOMPARE(QString::fromStdString(hidemu::serialNumber(id)), QStringLiteral("fedcba9876543210fedcba9876543210"));
    hid_close(h);
}

void tst_emulator::answersPerKind()
{
    const int kbd = hidemu::plug("KBD61");
    const int mouse = hidemu::plug("MSE01");
    hid_device *k = openCommand(kbd);
    hid_device *m = openCommand(mouse);
    hid_device *plain = hid_open_path(hidemu::nodes(kbd).front().c_str());
    for (uint8_t cmd : {0x18, 0x19, 0x47, 0x43, 0x0A, 0x02}) {
        hidReportData r(cmd);
        write(k, r);
        r[0] = 6;
        write(m, r);
    }
    QList<int> kbdAnswers, mouseAnswers;
    for (Report r; !(r = readOne(k, 20)).empty();)
        kbdAnswers << r[1];
    for (Report r; !(r = readOne(m, 20)).empty();) {
        mouseAnswers << r[1];
        QCOMPARE(int(r[0]), 6);
    }
    QCOMPARE(kbdAnswers, (QList<int>{0x18, 0x19, 0x0A, 0x02}));
    QCOMPARE(mouseAnswers, (QList<int>{0x47, 0x43}));
    QVERIFY(readOne(plain, 10).empty());   // other interfaces stay quiet

    write(k, hidReport::handshake(true));
    QCOMPARE(int(readOne(k)[6]), 0);
    hidemu::setWinKeyFilter(kbd, true);
    write(k, hidReport::handshake(true));
    bool changes = false;
    QVERIFY(hidReport::handshakeReplyFilter(readOne(k).data(), &changes));
    hid_close(k);
    hid_close(m);
    hid_close(plain);
}

void tst_emulator::keyAndButtonInput()
{
    const int kbd = hidemu::plug("KBD61");
    hid_device *k = openCommand(kbd);
    QVERIFY(hidemu::press(kbd, 225));   // Left Shift
    QVERIFY(hidemu::press(kbd, 4));
    Report r = readOne(k);
    r = readOne(k);
    QCOMPARE(int(r[1]), 0x04);
    QCOMPARE(int(r[6]), 0x02);
    QCOMPARE(int(r[8]), 4);
    for (int u = 5; u < 11; ++u)
        hidemu::press(kbd, u);
    Report rollover;
    for (Report x; !(x = readOne(k, 10)).empty();)
        rollover = x;
    QCOMPARE(int(rollover[8]), 1);   // more than six keys: roll-over
    QVERIFY(!hidemu::press(kbd, -10));
    QVERIFY(hidemu::inject(kbd, {1, 0x06, 0, 0, 0, 3, 0x01, 0, 0}));
    QCOMPARE(int(readOne(k)[1]), 0x06);

    const int mouse = hidemu::plug("MSE01");
    hid_device *m = openCommand(mouse);
    QVERIFY(hidemu::press(mouse, 32));
    r = readOne(m);
    QCOMPARE(int(r[1]), 0x40);
    QCOMPARE(int(r[6]), 32);
    QVERIFY(hidemu::wheel(mouse, -1));
    QCOMPARE(int(readOne(m)[11]), 0xFF);
    hid_close(k);
    hid_close(m);
}

void tst_emulator::faults()
{
    const int id = hidemu::plug("KBD61");
    hid_device *h = openCommand(id);
    hid_set_nonblocking(h, 1);

    hidemu::setFault(id, hidemu::Fault::RefuseWrites, 1);
    QCOMPARE(hid_write(h, hidReport::inquiry(0x15).bytes(), 64), -1);
    hidemu::setFault(id, hidemu::Fault::RefuseWrites, 0);

    hidemu::setFault(id, hidemu::Fault::Silent, 1);
    write(h, hidReport::inquiry(0x15));
    QVERIFY(readOne(h, 30).empty());
    hidemu::setFault(id, hidemu::Fault::Silent, 0);

    hidemu::setFault(id, hidemu::Fault::SlowAnswers, 80);
    write(h, hidReport::inquiry(0x15));
    uint8_t buf[64];
    QCOMPARE(hid_read(h, buf, 64), 0);   // not yet
    QVERIFY(!readOne(h, 500).empty());
    hidemu::setFault(id, hidemu::Fault::SlowAnswers, 0);

    hidemu::setFault(id, hidemu::Fault::VanishAfterWrites, 1);
    write(h, hidReport::inquiry(0x0A));
    QCOMPARE(hid_write(h, hidReport::inquiry(0x0A).bytes(), 64), -1);
    QVERIFY(hidemu::devices().empty());
    QCOMPARE(hid_read(h, buf, 64), -1);
    QVERIFY(QString::fromWCharArray(hid_error(h)).contains(QLatin1String("disconnected")));
    hid_close(h);
}

void tst_emulator::receivedReportsAreTimed()
{
    const int id = hidemu::plug("KBD61");
    hid_device *h = openCommand(id);
    write(h, hidReport::inquiry(0x0A));
    write(h, hidReport::inquiry(0x02));
    const auto got = hidemu::received(id);
    QCOMPARE(got.size(), size_t(2));
    QVERIFY(got[1].steadyNs >= got[0].steadyNs);
    QVERIFY(got[0].wallUs > 0);
    QCOMPARE(int(got[1].data[1]), 0x02);
    QCOMPARE(got[0].node, hidemu::commandNode(id));
    hidemu::clearReceived(id);
    QVERIFY(hidemu::received(id).empty());
    hid_close(h);
}

void tst_emulator::waitForReceivedReports_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("expected");   // the count the wait ends with
    QTest::newRow("a report written") << QStringLiteral("write") << 2;
    QTest::newRow("the device unplugged") << QStringLiteral("unplug") << 0;
    QTest::newRow("nothing: the time runs out") << QStringLiteral("nothing") << 1;
}

// A wait for a further report ends when one comes or the device goes, and
// on its time-out otherwise, with the count it saw.
void tst_emulator::waitForReceivedReports()
{
    QFETCH(QString, meanwhile);
    QFETCH(int, expected);
    const int id = hidemu::plug("KBD61");
    hid_device *h = openCommand(id);
    write(h, hidReport::inquiry(0x0A));
    QCOMPARE(hidemu::receivedCount(id), size_t(1));
    const bool timesOut = meanwhile == QLatin1String("nothing");
    std::atomic<bool> waiting{false};
    std::atomic<bool> done{false};
    std::atomic<size_t> seen{0};
    std::thread waiter([&] {
        waiting = true;
        seen = hidemu::waitReceivedBeyond(id, 1, timesOut ? 300 : 60000);
        done = true;
    });
    QVERIFY(QTest::qWaitFor([&] { return waiting.load(); }, 10000));
    if (meanwhile == QLatin1String("write"))
        write(h, hidReport::inquiry(0x02));
    const bool unplugged = meanwhile == QLatin1String("unplug") && hidemu::unplug(id);
    // Woken by the report or the unplug, long before its time-out.
    const bool woken = QTest::qWaitFor([&] { return done.load(); }, 15000);
    waiter.join();
    QVERIFY(woken);
    QCOMPARE(unplugged, meanwhile == QLatin1String("unplug"));
    QCOMPARE(int(seen), expected);
    hid_close(h);
}

void tst_emulator::closingABusyHandleIsCounted()
{
    const int id = hidemu::plug("KBD61");
    hid_device *h = openCommand(id);
    BlockedReader reader(id, h, 10000);
    QVERIFY(reader.inside);
    hid_close(h);   // breaks hidapi's rule: the reader is inside hid_read
    QVERIFY(reader.ended(5000));
    QCOMPARE(hidemu::misuseCount(), 1);
}

// A call with a handle after its hid_close (a use after free with hidapi) is
// counted and refused, not a crash; so is a second close.
void tst_emulator::callsAfterCloseAreCounted()
{
    const int id = hidemu::plug("KBD61");
    hid_device *h = openCommand(id);
    QVERIFY(h);
    hid_close(h);
    uint8_t buf[64] = {};
    QCOMPARE(hid_read_timeout(h, buf, 64, 0), -1);
    QCOMPARE(hid_read(h, buf, 64), -1);
    QCOMPARE(hid_write(h, hidReport::inquiry(0x0A).bytes(), 64), -1);
    QCOMPARE(hid_set_nonblocking(h, 1), -1);
    hid_close(h);
    QCOMPARE(hidemu::misuseCount(), 5);
    QCOMPARE(hidemu::readCallCount(id), size_t(0));
    QVERIFY(hidemu::received(id).empty());
}

// A reader blocked without a time-out wakes for input, for an unplug and for
// a close (the last breaks hidapi's rule and is counted). Without the wake it
// would wait for ever: the deadline only has to be finite.
void tst_emulator::blockingReadEnds_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("misuse");
    QTest::newRow("input") << "input" << 64 << 0;
    QTest::newRow("unplug") << "unplug" << -1 << 0;
    QTest::newRow("close") << "close" << -1 << 1;
}

void tst_emulator::blockingReadEnds()
{
    QFETCH(QString, event);
    QFETCH(int, result);
    QFETCH(int, misuse);
    const int id = hidemu::plug("KBD61");
    hid_device *h = openCommand(id);
    QVERIFY(h);
    BlockedReader reader(id, h, -1);
    QVERIFY(reader.inside);
    // Waiting: a read that did not wait would end with 0, not with the
    // result of the event below.
    QCOMPARE(reader.value(), BlockedReader::kRunning);
    if (event == QLatin1String("input"))
        hidemu::press(id, 0x04);
    else if (event == QLatin1String("unplug"))
        hidemu::unplug(id);
    else
        hid_close(h);
    QVERIFY(reader.ended());
    QCOMPARE(reader.value(), result);
    QCOMPARE(hidemu::misuseCount(), misuse);
    if (event != QLatin1String("close"))
        hid_close(h);
}

// hidraw takes one read and one write on a handle at once; a second read at
// the same time is misuse.
void tst_emulator::oneReadAndOneWriteAtOnce()
{
    const int id = hidemu::plug("KBD61");
    hid_device *h = openCommand(id);
    QVERIFY(h);
    {
        BlockedReader reader(id, h, 10000);
        QVERIFY(reader.inside);
        write(h, hidReport::inquiry(0x0A));   // its answer ends the read
        QVERIFY(reader.ended());
        QCOMPARE(reader.value(), 64);
        QCOMPARE(hidemu::misuseCount(), 0);
    }
    while (!readOne(h, 50).empty()) {
    }
    BlockedReader first(id, h, 10000);
    QVERIFY(first.inside);
    QVERIFY(readOne(h, 0).empty());   // a second read at once
    QCOMPARE(hidemu::misuseCount(), 1);
    hidemu::press(id, 0x04);
    QVERIFY(first.ended());
    QCOMPARE(first.value(), 64);
    hid_close(h);
}

void tst_emulator::controlCommands()
{
    QCOMPARE(QString::fromStdString(hidemu::execute("plug KBD61")).trimmed().toInt() > 0, true);
    QCOMPARE(QString::fromStdString(hidemu::execute("plug NOPE")).left(6), QStringLiteral("error:"));
    const std::string id = QString::fromStdString(hidemu::execute("plug MSE01")).trimmed().toStdString();
    QVERIFY(QString::fromStdString(hidemu::execute("list")).contains(QLatin1String("MSE01 0c45:a21c")));
    hid_device *m = openCommand(std::stoi(id));
    hid_write(m, hidReport::inquiry(0x43).bytes(), 64);
    const QString dump = QString::fromStdString(hidemu::execute("dump @" + id));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{6} /dev/hidraw\\d+ 01 43 00")).match(dump).hasMatch(),
             qPrintable(dump));
    QCOMPARE(QString::fromStdString(hidemu::execute("press 1")), QStringLiteral("ok\n"));
    QCOMPARE(QString::fromStdString(hidemu::execute("fault slow 5")), QStringLiteral("ok\n"));
    QCOMPARE(QString::fromStdString(hidemu::execute("fault vanish 3")), QStringLiteral("ok\n"));
    QCOMPARE(QString::fromStdString(hidemu::execute("fault bogus")).left(6), QStringLiteral("error:"));
    QCOMPARE(QString::fromStdString(hidemu::execute("fault off")), QStringLiteral("ok\n"));
    QCOMPARE(QString::fromStdString(hidemu::execute("report 01 40 00 00 00 06 01")), QStringLiteral("ok\n"));
    QCOMPARE(QString::fromStdString(hidemu::execute("report 01 zz")).left(6), QStringLiteral("error:"));
    QCOMPARE(QString::fromStdString(hidemu::execute("bootloader 0c45 6565")).trimmed().toInt() > 0, true);
    QCOMPARE(QString::fromStdString(hidemu::execute("unplug")), QStringLiteral("ok\n"));
    QCOMPARE(QString::fromStdString(hidemu::execute("unplug @999")), QStringLiteral("error: no such device\n"));
    QVERIFY(QString::fromStdString(hidemu::execute("help")).contains(QLatin1String("plug MODEL")));
    hid_close(m);
}

void tst_emulator::controlNumbersOutOfRange_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("number");
    QTest::newRow("usage past int") << "press 4294967300" << "4294967300";
    QTest::newRow("usage past long") << "press 99999999999999999999999" << "99999999999999999999999";
    QTest::newRow("negative steps") << "wheel -2147483649" << "-2147483649";
    QTest::newRow("device id") << "press @4294967297 4" << "4294967297";
    QTest::newRow("hex ids") << "bootloader 100000000 6565" << "100000000";
}

// A number the tool cannot hold is refused and named, never wrapped into
// another that would act on something else.
void tst_emulator::controlNumbersOutOfRange()
{
    QFETCH(QString, command);
    QFETCH(QString, number);
    const int kbd = hidemu::plug("KBD61");
    const int mouse = hidemu::plug("MSE01");
    const QString answer = QString::fromStdString(hidemu::execute(command.toStdString()));
    QCOMPARE(answer, QStringLiteral("error: %1 is out of range (numbers go from -2147483648 to 2147483647)\n").arg(number));
    // Nothing was done (a wrapped id would have plugged a bootloader).
    QCOMPARE(hidemu::devices().size(), size_t(2));
    QVERIFY(hidemu::unplug(kbd));
    QVERIFY(hidemu::unplug(mouse));
    // The next command is not refused for it.
    QCOMPARE(QString::fromStdString(hidemu::execute("help")).left(6) == QLatin1String("error:"), false);
}

void tst_emulator::controlToolOverSocket()
{
    QTemporaryDir dir;
    const QString socket = dir.path() + QStringLiteral("/ctl.sock");
    QVERIFY(hidemu::startControlServer(socket.toStdString()));
    const QString tool = QStringLiteral(APP_BINARY_DIR "/bin/zelvik-hidemu-ctl");
    auto run = [&](const QStringList &args, int *code) {
        QProcess p;
        p.start(tool, QStringList{QStringLiteral("--socket"), socket} + args);
        p.waitForFinished(5000);
        *code = p.exitCode();
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    };
    int code = -1;
    const QString id = run({"plug", "KBD61"}, &code).trimmed();
    QCOMPARE(code, 0);
    QVERIFY(id.toInt() > 0);
    QCOMPARE(hidemu::devices().size(), size_t(1));
    hid_device *h = openCommand(id.toInt());
    QCOMPARE(run({"press", "4"}, &code), QStringLiteral("ok\n"));
    QCOMPARE(int(readOne(h)[8]), 4);
    run({"release", "4"}, &code);
    hid_write(h, hidReport::inquiry(0x0A).bytes(), 64);
    QCOMPARE(run({"dump"}, &code).count(QLatin1Char('\n')), 1);
    run({"plug", "NOPE"}, &code);
    QCOMPARE(code, 1);
    QCOMPARE(run({"unplug"}, &code), QStringLiteral("ok\n"));
    QVERIFY(hidemu::devices().empty());
    hid_close(h);
    hidemu::stopControlServer();
    run({"list"}, &code);
    QCOMPARE(code, 3);
}

// An unplugged device keeps its serial number and the lighting it was given;
// plugged in again it comes back under its id in its old socket, answers with
// that serial, and the handles of before stay dead. plug() makes a new unit.
void tst_emulator::unitKeepsItsMemoryAcrossReplug()
{
    const int id = hidemu::plug("KBD61", "1-3");
    hid_device *before = openCommand(id);
    write(before, hidReport::writeSerialNumber("ZLV-REPLUG-0000000000000000000001"));
    hidLightModeFields breath;
    breath.type = 1;
    breath.brightness = 2;
    breath.red = 10;
    breath.green = 20;
    breath.blue = 30;
    write(before, hidReport::keyboardLightMode(breath));
    const std::string serial = hidemu::serialNumber(id);
    QCOMPARE(QString::fromStdString(serial), QStringLiteral("ZLV-REPLUG-000000000000000000000"));

    QVERIFY(hidemu::unplug(id));
    auto has = [](const std::vector<int> &ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    QVERIFY(has(hidemu::unpluggedUnits(), id));
    QVERIFY(!has(hidemu::devices(), id));
    QCOMPARE(hidemu::replug(id + 1000), -1);

    QCOMPARE(hidemu::replug(id), id);
    QCOMPARE(QString::fromStdString(hidemu::portChain(id)), QStringLiteral("1-3"));
    QVERIFY(!has(hidemu::unpluggedUnits(), id));
    QCOMPARE(hidemu::replug(id), -1);   // already plugged
    hid_device *after = openCommand(id);
    QVERIFY(after);
    while (!readOne(after, 0).empty()) {
    }
    write(after, hidReport::inquiry(HID_CMD_SERIAL_NUMBER));
    const Report answer = readOne(after);
    QCOMPARE(answer.size(), size_t(64));
    QCOMPARE(hidReport::serialNumber(answer.data()), serial);
    QVERIFY(hidemu::lightSettings(id).keys == breath);

    // The handle opened before the unplug answers nothing and takes nothing.
    uint8_t buf[64];
    QCOMPARE(hid_write(before, hidReport::inquiry(HID_CMD_SERIAL_NUMBER).bytes(), 64), -1);
    QCOMPARE(hid_read_timeout(before, buf, 64, 0), -1);
    hid_close(before);
    hid_close(after);
    QCOMPARE(hidemu::misuseCount(), 0);

    const int other = hidemu::plug("KBD61");
    QVERIFY(other != id);
    QVERIFY(hidemu::serialNumber(other) != serial);
    hidemu::unplugAll();
}

// unplug keeps the unit, plug @ID brings it back (its socket unless one is
// given, refused while the socket is taken), replug does both; models lists
// only what plug accepts.
void tst_emulator::replugByControlCommands()
{
    auto run = [](const std::string &line) { return QString::fromStdString(hidemu::execute(line)); };
    const QString models = run("models");
    QVERIFY(models.contains(QLatin1String("KBD70\n")));
    QVERIFY(!models.contains(QLatin1String("GEN")));
    for (const QString &m : models.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString plugged = run("plug " + m.toStdString()).trimmed();
        QVERIFY2(plugged.toInt() > 0, qPrintable(m + QLatin1String(": ") + plugged));
    }
    QVERIFY(run("plug GEN104").startsWith(QLatin1String("error: GEN104 is a layout")));
    hidemu::unplugAll();

    const std::string id = run("plug KBD70 2-1").trimmed().toStdString();
    QCOMPARE(run("serial @" + id + " ZLV-CTL"), QStringLiteral("ok\n"));
    QCOMPARE(run("unplug @" + id), QStringLiteral("ok\n"));
    QVERIFY(run("list").contains(QString::fromStdString(id + " KBD70 0416:c345 unplugged (socket 2-1)")));
    QVERIFY(run("serial @" + id).startsWith(QLatin1String("error")) || run("serial @" + id) == QLatin1String("\n"));
    const QString blocker = run("plug KBD61 2-1").trimmed();
    QVERIFY(run("plug @" + id).startsWith(QLatin1String("error:")));
    QCOMPARE(run("plug @" + id + " 2-2"), QString::fromStdString(id + "\n"));
    QCOMPARE(QString::fromStdString(hidemu::portChain(std::stoi(id))), QStringLiteral("2-2"));
    QCOMPARE(run("serial @" + id), QStringLiteral("ZLV-CTL\n"));
    QVERIFY(run("plug @" + id).startsWith(QLatin1String("error:")));   // it is plugged
    QCOMPARE(run("replug @" + id + " 2-3"), QString::fromStdString(id + "\n"));
    QCOMPARE(QString::fromStdString(hidemu::portChain(std::stoi(id))), QStringLiteral("2-3"));
    QCOMPARE(run("serial @" + id), QStringLiteral("ZLV-CTL\n"));
    QVERIFY(run("replug @" + blocker.toStdString() + " 2-3").startsWith(QLatin1String("error:")));
    QVERIFY(run("list").contains(blocker + QLatin1String(" KBD61 0416:b23c unplugged (socket 2-1)")));
    QVERIFY(run("help").contains(QLatin1String("plug @ID")));
    hidemu::unplugAll();
}

// The identity inquiry refused a given number of times (or always), while
// every other report is taken; the unit keeps what is left across a replug.
void tst_emulator::identityInquiriesRefused()
{
    const int id = hidemu::plug("KBD61");
    QVERIFY(hidemu::setFault(id, hidemu::Fault::RefuseIdentity, 2));
    hid_device *h = openCommand(id);
    QCOMPARE(hid_write(h, hidReport::identityInquiry("").bytes(), 64), -1);
    QVERIFY(QString::fromWCharArray(hid_error(h)).contains(QLatin1String("refused")));
    write(h, hidReport::inquiry(0x15));   // other reports still go
    QCOMPARE(commandOf(readOne(h)), 0x15);
    hid_close(h);
    QVERIFY(hidemu::unplug(id));
    QCOMPARE(hidemu::replug(id), id);
    h = openCommand(id);
    QCOMPARE(hid_write(h, hidReport::identityInquiry("").bytes(), 64), -1);
    write(h, hidReport::identityInquiry(""));
    QCOMPARE(commandOf(readOne(h)), 0x0D);
    QCOMPARE(hidemu::commandCounts(id)[0x0D], uint64_t(1));   // the refused ones never reached it

    QCOMPARE(hidemu::execute("fault refuseid always @" + std::to_string(id)), std::string("ok\n"));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(hid_write(h, hidReport::identityInquiry("").bytes(), 64), -1);
    QCOMPARE(hidemu::execute("fault off @" + std::to_string(id)), std::string("ok\n"));
    write(h, hidReport::identityInquiry(""));
    hid_close(h);
}

// replugAfter unplugs at once and brings the same unit back no sooner than
// the gap, in the socket given; unplugAll makes a plug still to come first.
void tst_emulator::replugWithAGap()
{
    auto plugged = [](int id) {
        const std::vector<int> now = hidemu::devices();
        return std::find(now.begin(), now.end(), id) != now.end();
    };
    const int id = hidemu::plug("KBD70", "1-2");
    QVERIFY(hidemu::setSerialNumber(id, "ZLV-GAP"));
    QElapsedTimer sinceUnplug;
    sinceUnplug.start();
    QVERIFY(hidemu::replugAfter(id, 100, "1-5"));
    QVERIFY(!plugged(id));
    QTRY_VERIFY(plugged(id));
    QVERIFY2(sinceUnplug.elapsed() >= 100, qPrintable(QString::number(sinceUnplug.elapsed())));
    QCOMPARE(hidemu::portChain(id), std::string("1-5"));
    QCOMPARE(hidemu::serialNumber(id), std::string("ZLV-GAP"));

    QVERIFY(hidemu::replugAfter(id, 0));
    QVERIFY(plugged(id));   // no gap: back before the call returns
    QCOMPARE(hidemu::portChain(id), std::string("1-5"));

    QCOMPARE(hidemu::execute("replug @" + std::to_string(id) + " 1-3 gap 50"), std::to_string(id) + "\n");
    QTRY_VERIFY(plugged(id));
    QCOMPARE(hidemu::portChain(id), std::string("1-3"));
    QVERIFY(hidemu::execute("replug @" + std::to_string(id) + " gap x").rfind("error:", 0) == 0);

    QVERIFY(hidemu::replugAfter(id, 300));
    hidemu::unplugAll();
    QVERIFY(!plugged(id));
    const std::vector<int> units = hidemu::unpluggedUnits();
    QVERIFY(std::find(units.begin(), units.end(), id) != units.end());
    QVERIFY(!hidemu::replugAfter(id + 1000, 0));
}

QTEST_GUILESS_MAIN(tst_emulator)
#include "emu_tst_emulator.moc"
