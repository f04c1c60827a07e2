// Enumeration and identity query against emulated devices: which interfaces
// become records, the identity and build-date parsing, rescans after devices
// came or went, and devices that answer badly.

#include "device/MainHidInterFace.h"
#include "device/hidReportData.h"
#include "tests/device/emuDeviceFixture.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace emuFixture;

namespace {

std::vector<uint8_t> textReport(const std::string &text)
{
    const hidReportData r = hidReport::textReply(0x0D, text);
    return std::vector<uint8_t>(r.data, r.data + 64);
}

QStringList names(const QList<hidStructInfo> &list)
{
    QStringList out;
    for (const hidStructInfo &i : list)
        out << QString::fromLatin1(i.hidName);
    out.sort();
    return out;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<std::vector<uint8_t>>)

class tst_hidEnumeration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { hidemu::unplugAll(); }

    void fullScan();
    void unacceptedModelIsDropped();
    void rescansReconcileEveryDifference();
    void identityAnswers_data();
    void identityAnswers();
    void longIdentityIsTakenWhole();
    void unopenablePath();
    void devicesAskedTogether_data();
    void devicesAskedTogether();
    void identityAskedAgain_data();
    void identityAskedAgain();

private:
    std::unique_ptr<MainHidInterFace> m_enum;
};

void tst_hidEnumeration::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->setHidSupportList(supportList());
}

void tst_hidEnumeration::init()
{
    m_enum.reset(new MainHidInterFace(0, QStringLiteral("mainThread")));
    m_enum->setAcceptedModelNames(shippedModels());
}

void tst_hidEnumeration::fullScan()
{
    const int kbd = hidemu::plug("KBD61");
    hidemu::plug("MSE01");
    QList<hidStructInfo> signalled;
    QMap<QString, QString> signalledFirmware;
    connect(m_enum.get(), &MainHidInterFace::sigGetHidListSuccessful, this,
            [&](const QList<hidStructInfo> &list, const QMap<QString, QString> &fw, const QList<hidDeviceInfoData> &) {
                signalled = list;
                signalledFirmware = fw;
                QVERIFY(m_enum->isGettingHidList());
            });
    m_enum->getHidList(10);
    QVERIFY(!m_enum->isGettingHidList());

    // A keyboard shows three interfaces; only its "mi_02" one becomes a record.
    const QList<hidStructInfo> list = m_enum->getHidStructInfoList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(names(list), (QStringList{"KBD61", "MSE01"}));
    QCOMPARE(names(signalled), names(list));
    for (const hidStructInfo &i : list) {
        const QString path = QString::fromLatin1(i.hidPath);
        if (QLatin1String(i.hidName) == QLatin1String("KBD61")) {
            QCOMPARE(path, commandPath(kbd));
            QVERIFY(path.contains(QLatin1String("mi_02")));
            QCOMPARE(i.vid, 0x0416);
            QCOMPARE(i.pid, 0xB23C);
            QCOMPARE(i.type, deviceKind::keyboard);
            QCOMPARE(QLatin1String(i.firmwareKey), QLatin1String("NUC12101KBZLV"));
            QCOMPARE(QLatin1String(i.product), QLatin1String("KBD61"));
        } else {
            QVERIFY(path.contains(QLatin1String("col06")));
            QCOMPARE(i.type, deviceKind::mouse);
            QCOMPARE(QLatin1String(i.firmwareKey), QLatin1String("SN8F03MSZLV"));
        }
    }

    const QMap<QString, QString> fw = m_enum->getFirmwareInfoMap();
    QCOMPARE(fw, signalledFirmware);
    QCOMPARE(fw.size(), 2);
    const QString kbdKey = fw.key(QStringLiteral("1.02---2021/3/5 10:20:30"));
    QVERIFY2(kbdKey.endsWith(QLatin1String("-NUC12101KBZLV,KBD61")), qPrintable(kbdKey));
    QVERIFY(fw.values().contains(QStringLiteral("1.01---2021/9/2 09:12:40")));   // the time as sent

    const QList<hidDeviceInfoData> infos = m_enum->getHidFirmwareInfoList();
    QCOMPARE(infos.size(), 2);
    bool seen = false;
    for (const hidDeviceInfoData &d : infos)
        if (QLatin1String(d.modelName) == QLatin1String("KBD61")) {
            seen = true;
            QCOMPARE(QLatin1String(d.identity0), QLatin1String("NUC121"));
            QCOMPARE(QLatin1String(d.identity3), QLatin1String("ZLV"));
            QCOMPARE(QLatin1String(d.firmwareVersion), QLatin1String("1.02"));
        }
    QVERIFY(seen);
}

void tst_hidEnumeration::unacceptedModelIsDropped()
{
    hidemu::plug("KBD61");
    hidemu::plug("MSE01");
    m_enum->setAcceptedModelNames({QStringLiteral("KBD61")});
    m_enum->getHidList(10);
    QCOMPARE(names(m_enum->getHidStructInfoList()), QStringList{"KBD61"});
    QCOMPARE(m_enum->getHidFirmwareInfoList().size(), 2);   // identities stay known
}

void tst_hidEnumeration::rescansReconcileEveryDifference()
{
    hidemu::plug("KBD61");
    m_enum->getHidList(10);
    QCOMPARE(names(m_enum->getHidStructInfoList()), QStringList{"KBD61"});

    // Two devices arrive before the rescan runs: both are identified.
    const int kbd70 = hidemu::plug("KBD70");
    const int mouse = hidemu::plug("MSE01");
    m_enum->getHidList(11);
    QCOMPARE(names(m_enum->getHidStructInfoList()), (QStringList{"KBD61", "KBD70", "MSE01"}));
    QCOMPARE(m_enum->getFirmwareInfoMap().size(), 3);

    // Two go and one comes during a removal rescan: all three differences land.
    hidemu::unplug(kbd70);
    hidemu::unplug(mouse);
    hidemu::plug("KBD61");
    m_enum->getHidList(12);
    QCOMPARE(names(m_enum->getHidStructInfoList()), (QStringList{"KBD61", "KBD61"}));
    QCOMPARE(m_enum->getFirmwareInfoMap().size(), 2);
    QCOMPARE(m_enum->getHidFirmwareInfoList().size(), 2);

    // Nothing changed: nothing is asked.
    const auto inquiries = [] {
        uint64_t n = 0;
        for (int id : hidemu::devices()) {
            const std::map<int, uint64_t> counts = hidemu::commandCounts(id);
            n += counts.count(0x0D) ? counts.at(0x0D) : 0;
        }
        return n;
    };
    const uint64_t asked = inquiries();
    m_enum->getHidList(11);
    QCOMPARE(inquiries(), asked);
    QCOMPARE(m_enum->getHidStructInfoList().size(), 2);

    hidemu::unplugAll();
    m_enum->getHidList(12);
    QVERIFY(m_enum->getHidStructInfoList().isEmpty());
    QVERIFY(m_enum->getFirmwareInfoMap().isEmpty());
}

void tst_hidEnumeration::identityAnswers_data()
{
    QTest::addColumn<std::vector<std::vector<uint8_t>>>("answer");
    QTest::addColumn<int>("fault");      // -1 none, else a hidemu::Fault
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("maxMs");

    const auto identity = textReport("NUC121,01,KB,ZLV,KBD61,1.02");
    const auto date = textReport("Mar  5 2021,10:20:30");
    QTest::newRow("device's own answer") << std::vector<std::vector<uint8_t>>{} << -1 << "KBD61" << 600;
    QTest::newRow("stale date report first")
        << std::vector<std::vector<uint8_t>>{date, identity, date} << -1 << "KBD61" << 900;
    QTest::newRow("only date reports") << std::vector<std::vector<uint8_t>>{date} << -1 << "Keyboard Name" << 1200;
    QTest::newRow("other command") << std::vector<std::vector<uint8_t>>{{1, 0x01, 0, 0, 0, 1, 0}} << -1
                                   << "Keyboard Name" << 600;
    QTest::newRow("short report") << std::vector<std::vector<uint8_t>>{{1, 0x0D}} << -1 << "" << 600;
    QTest::newRow("one byte") << std::vector<std::vector<uint8_t>>{{1}} << -1 << "Keyboard Name" << 600;
    QTest::newRow("no commas") << std::vector<std::vector<uint8_t>>{textReport("\x01\x02garbage\xff")} << -1 << ""
                               << 600;
    QTest::newRow("silent device") << std::vector<std::vector<uint8_t>>{} << int(hidemu::Fault::Silent)
                                   << "Keyboard Name" << 600;
    QTest::newRow("vanishes on the inquiry") << std::vector<std::vector<uint8_t>>{}
                                             << int(hidemu::Fault::VanishAfterWrites) << "Keyboard Name" << 600;
    QTest::newRow("inquiry refused") << std::vector<std::vector<uint8_t>>{} << int(hidemu::Fault::RefuseWrites)
                                     << "Keyboard Name" << 200;
}

void tst_hidEnumeration::identityAnswers()
{
    QFETCH(std::vector<std::vector<uint8_t>>, answer);
    QFETCH(int, fault);
    QFETCH(QString, model);
    QFETCH(int, maxMs);
    const int id = hidemu::plug("KBD61");
    const QString path = commandPath(id);
    if (!answer.empty())
        hidemu::overrideAnswer(id, 0x0D, answer);
    if (fault == int(hidemu::Fault::Silent))
        hidemu::setFault(id, hidemu::Fault::Silent, 1);
    if (fault == int(hidemu::Fault::VanishAfterWrites))
        hidemu::setFault(id, hidemu::Fault::VanishAfterWrites, 0);
    if (fault == int(hidemu::Fault::RefuseWrites))
        hidemu::setFault(id, hidemu::Fault::RefuseWrites, 1);
    QSignalSpy writeErrors(m_enum.get(), &MainHidInterFace::sigHidWriteErrorInfo);
    QElapsedTimer t;
    t.start();
    QCOMPARE(m_enum->getDeviceInfo(path, 1), model);
    // maxMs is the inquiry's own deadline; the rest is room for a busy machine.
    QVERIFY2(t.elapsed() < maxMs + 10000, qPrintable(QString::number(t.elapsed())));
    // An inquiry that never left is reported, not waited for.
    const bool refused = fault == int(hidemu::Fault::RefuseWrites) || fault == int(hidemu::Fault::VanishAfterWrites);
    QCOMPARE(writeErrors.count(), refused ? 1 : 0);
    if (refused)
        QVERIFY(writeErrors.first().first().toString().startsWith(QLatin1String("hid_write identity ERROR:[-1] ")));
    if (!hidemu::devices().empty())
        QCOMPARE(hidemu::openHandleCount(id), 0);
}

void tst_hidEnumeration::longIdentityIsTakenWhole()
{
    // 58 characters and no zero byte: the text ends with the report.
    const std::string text = "NUC121,01,KB,ZLV,KBD61,1.02-" + std::string(30, 'x');
    QCOMPARE(text.size(), size_t(58));
    const int id = hidemu::plug("KBD61");
    hidemu::overrideAnswer(id, 0x0D, {textReport(text), textReport("Mar 15 2021,10:20:30")});
    m_enum->getHidList(10);
    const QList<hidDeviceInfoData> infos = m_enum->getHidFirmwareInfoList();
    QCOMPARE(infos.size(), 1);
    QCOMPARE(QString::fromLatin1(infos.first().firmwareVersion), QStringLiteral("1.02-") + QString(30, 'x'));
    QCOMPARE(m_enum->getFirmwareInfoMap().first(), QStringLiteral("1.02-") + QString(30, 'x') + "---2021/3/15 10:20:30");
}

void tst_hidEnumeration::unopenablePath()
{
    QCOMPARE(m_enum->getDeviceInfo(QStringLiteral("/dev/hidraw77#vid_0416&pid_b23c&mi_02"), 1), QStringLiteral("Open error"));
    QCOMPARE(m_enum->getDeviceInfo(QString(), 2), QStringLiteral("Open error"));
}

void tst_hidEnumeration::devicesAskedTogether_data()
{
    // Per device: the identity answer's delay in ms (-1 never), or "unplug"
    // (the device goes as soon as it is asked). An answer that is there when
    // the program looks is taken, also when the program looks after the
    // deadline (250 ms) because a busy machine woke it late: the late answer
    // comes well after the deadline, yet before the reader's usual wait of
    // a second would end.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("identified");
    QTest::newRow("three slow devices, each in time") << QStringList{"200", "200", "200"}
                                                      << QStringList{"KBD61", "KBD70", "MSE01"};
    QTest::newRow("one late, one silent, one prompt") << QStringList{"800", "-1", "0"} << QStringList{"MSE01"};
    QTest::newRow("one unplugged during the query") << QStringList{"0", "unplug", "150"}
                                                    << QStringList{"KBD61", "MSE01"};
}

void tst_hidEnumeration::devicesAskedTogether()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, identified);
    const char *models[3] = {"KBD61", "KBD70", "MSE01"};
    std::vector<int> ids;
    int unplugged = -1;
    for (int i = 0; i < 3; ++i) {
        const int id = hidemu::plug(models[i]);
        ids.push_back(id);
        if (answers.at(i) == QLatin1String("unplug")) {
            hidemu::delayAnswer(id, 0x0D, 2000);
            unplugged = id;
        } else if (answers.at(i).toInt() != 0) {
            hidemu::delayAnswer(id, 0x0D, answers.at(i).toInt());
        }
    }
    auto plugged = [](int id) {
        const std::vector<int> now = hidemu::devices();
        return std::find(now.begin(), now.end(), id) != now.end();
    };
    // The device goes once it was asked, while its answer is on the way.
    std::thread remover;
    if (unplugged > 0)
        remover = std::thread([unplugged] {
            for (int i = 0; i < 2000 && receivedWith(unplugged, 0x0D).isEmpty(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            hidemu::unplug(unplugged);
        });
    m_enum->getHidList(10);
    if (remover.joinable())
        remover.join();
    QCOMPARE(names(m_enum->getHidStructInfoList()), identified);
    // Each identified device has its own count, given in the paths' order.
    QCOMPARE(m_enum->getFirmwareInfoMap().size(), identified.size());
    for (int id : ids)
        if (plugged(id))
            QCOMPARE(hidemu::openHandleCount(id), 0);

    // What came too late is not read by the next scan as an answer: the
    // next scan starts once every late answer is due.
    int64_t dueNs = 0;
    for (int i = 0; i < 3; ++i) {
        const QList<hidemu::ReceivedReport> asked = receivedWith(ids[size_t(i)], 0x0D);
        if (!asked.isEmpty() && answers.at(i).toInt() > 0)
            dueNs = std::max(dueNs, int64_t(asked.last().steadyNs + answers.at(i).toInt() * int64_t(1000000)));
    }
    for (int id : ids)
        if (plugged(id))
            hidemu::delayAnswer(id, 0x0D, 0);
    const auto nowNs = [] {
        return int64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::steady_clock::now().time_since_epoch()).count());
    };
    QTRY_VERIFY_WITH_TIMEOUT(nowNs() >= dueNs, 10000);
    m_enum->getHidList(10);
    QCOMPARE(m_enum->getHidStructInfoList().size(), int(hidemu::devices().size()));
}

// A device whose identity query fails is left out of that scan's list and
// asked again by the next scans, with a wait that doubles, until it answers;
// after four failures it is named once and asked no more until it comes
// back. The device beside it is listed by the first scan.
void tst_hidEnumeration::identityAskedAgain_data()
{
    QTest::addColumn<int>("refusals");   // identity inquiries refused; -1 all
    QTest::addColumn<bool>("silent");    // the device answers nothing
    QTest::addColumn<QList<int>>("waits");
    QTest::addColumn<bool>("listed");
    QTest::newRow("refused once") << 1 << false << QList<int>{250} << true;
    QTest::newRow("refused three times") << 3 << false << QList<int>{250, 500, 1000} << true;
    QTest::newRow("refused always") << -1 << false << QList<int>{250, 500, 1000} << false;
    QTest::newRow("never answers") << 0 << true << QList<int>{250, 500, 1000} << false;
}

void tst_hidEnumeration::identityAskedAgain()
{
    QFETCH(int, refusals);
    QFETCH(bool, silent);
    QFETCH(QList<int>, waits);
    QFETCH(bool, listed);
    const int kbd = hidemu::plug("KBD61");
    hidemu::plug("MSE01");
    const QString path = commandPath(kbd);
    QVERIFY(hidemu::setFault(kbd, hidemu::Fault::RefuseIdentity, refusals));
    QVERIFY(hidemu::setFault(kbd, hidemu::Fault::Silent, silent ? 1 : 0));
    QSignalSpy retries(m_enum.get(), &MainHidInterFace::sigIdentityRetryWanted);
    QSignalSpy named(m_enum.get(), &MainHidInterFace::sigDeviceNotIdentified);

    m_enum->getHidList(10);
    QCOMPARE(names(m_enum->getHidStructInfoList()), QStringList{"MSE01"});
    // As the window does once each wait is over: a rescan after a change.
    for (int scan = 0; scan < 10 && retries.count() > scan; ++scan)
        m_enum->getHidList(11);
    QList<int> asked;
    for (const QList<QVariant> &r : qAsConst(retries))
        asked << r.first().toInt();
    QCOMPARE(asked, waits);
    QCOMPARE(names(m_enum->getHidStructInfoList()), listed ? (QStringList{"KBD61", "MSE01"}) : QStringList{"MSE01"});
    QCOMPARE(named.count(), listed ? 0 : 1);
    if (listed)
        return;
    QCOMPARE(named.first().at(0).toString(), QStringLiteral("KBD61 (0416:B23C)"));
    QCOMPARE(named.first().at(1).toBool(), true);   // opened, never said what it is

    // Left out: the next scans ask it nothing.
    const uint64_t inquiries = hidemu::commandCounts(kbd)[0x0D];
    QSignalSpy writeErrors(m_enum.get(), &MainHidInterFace::sigHidWriteErrorInfo);
    m_enum->getHidList(11);
    m_enum->getHidList(12);
    QCOMPARE(writeErrors.count(), 0);
    QCOMPARE(hidemu::commandCounts(kbd)[0x0D], inquiries);
    QCOMPARE(retries.count(), waits.size());

    // Plugged in again (the window forgets the path on the removal), with
    // the fault gone: asked afresh and listed.
    QVERIFY(hidemu::unplug(kbd));
    m_enum->forgetPath(path);
    QCOMPARE(hidemu::replug(kbd), kbd);
    QVERIFY(hidemu::setFault(kbd, hidemu::Fault::RefuseIdentity, 0));
    QVERIFY(hidemu::setFault(kbd, hidemu::Fault::Silent, 0));
    m_enum->getHidList(11);
    QCOMPARE(names(m_enum->getHidStructInfoList()), (QStringList{"KBD61", "MSE01"}));
    QCOMPARE(named.count(), 1);
}

QTEST_GUILESS_MAIN(tst_hidEnumeration)
#include "emu_tst_hidEnumeration.moc"
