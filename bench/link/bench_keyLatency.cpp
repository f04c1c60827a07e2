// Latency of the PC mode: from an input report of the emulated keyboard to
// the first answering report handed to hid_write, through the HID worker, the
// keyboard link and the key-action executor, on the realistic profile file
// of the XML store benchmark (about 2 MB). The key events mix unbound,
// remapped, combination and multimedia keys and multimedia input reports;
// the functions of the remapped, combination and multimedia keys played are
// saved through the key-function pages' OK, as the user makes them.
//
//   build/bin/bench_keyLatency [events per round, default 12000] [rounds, default 3]
//
// A thread of the benchmark plays the events and waits for each answer (it
// sleeps until the emulated device has recorded a write) while the GUI
// thread idles in its event loop: the key path answers on the HID worker's
// reader thread and never waits for the GUI thread. It prints p50, p99 and
// max in microseconds for every round and the medians of the rounds. The
// time runs from the moment the report is readable until the emulated
// device records the program's write, so it includes every thread wake-up on
// the way.

#include <benchmark/benchmark.h>
#include "bench/common/percentile.h"
#include "bench/common/realisticProfile.h"
#include "core/xmlInterface.h"

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/hidReportData.h"
#include "emu/hidEmulator.h"
#include "emu/hidEmulatorWait.h"
#include "tests/device/emuDeviceFixture.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMultimediaPage.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <map>
#include <string>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>
#include <algorithm>

namespace {

int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct keyEvent
{
    enum Kind { Key, Media } kind;
    int value;        // usage or media bit value
    const char *what;
};

double median(std::vector<double> v)
{
    return percentile(std::move(v), 0.5);
}

// Runs the input and waits until the device has recorded the program's last
// answering write (the key report for key input, the multimedia report for
// multimedia input); returns the time of the first answering write (a key,
// multimedia or mouse report), or 0 on a time-out.
template <typename Input>
int64_t answerTime(int id, uint8_t lastCommand, Input input)
{
    hidemu::clearReceived(id);
    size_t seen = hidemu::receivedCount(id);
    input();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 2000) {
        const size_t count = hidemu::waitReceivedBeyond(id, seen, int(2000 - t.elapsed()) + 1);
        if (count != seen) {
            seen = count;
            int64_t first = 0;
            for (const hidemu::ReceivedReport &r : hidemu::received(id)) {
                if (r.data.size() < 2)
                    continue;
                const uint8_t c = r.data[1];
                if (!first && (c == 0x04 || c == 0x06 || c == 0x13))
                    first = r.steadyNs;
                if (c == lastCommand)
                    return first;
            }
        }
    }
    return 0;
}

// Saves the functions of the keys the mix plays through the pages' OK.
bool bindThroughPages(xmlInterface *xml, const QByteArray &path)
{
    QMap<int, QString> names;
    for (int usage = 4; usage <= 231; ++usage)
        names.insert(usage, QStringLiteral("K%1").arg(usage));
    int saved = 0;
    auto count = [&saved] { ++saved; };
    auto prepare = [&](auto *page, int key) {
        page->setInterfaces(nullptr, xml);
        page->setFilePaths("", path.constData());
        page->setProfileIndex(1);
        page->setCurrentKey(key, QStringLiteral("K%1").arg(key));
    };
    DChangeKeyPage remap;
    DKeyCombinationPage combination;
    DMultimediaPage media;
    QObject::connect(&remap, &DChangeKeyPage::sigCustomKeyInfoSaveSuccessful, count);
    QObject::connect(&combination, &DKeyCombinationPage::sigCustomKeyInfoSaveSuccessful, count);
    QObject::connect(&media, &DMultimediaPage::sigCustomKeyInfoSaveSuccessful, count);
    remap.setKeyNameMap(names);
    for (const auto &pair : {std::make_pair(30, 5), std::make_pair(50, 6), std::make_pair(77, 7)}) {
        prepare(&remap, pair.first);
        remap.loadKeyFunction();
        remap.inputKey(pair.second);
        remap.findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    }
    combination.setKeyNameMap(names);
    // LCtrl+LAlt+1 ("5,30") and LShift+A ("2,4").
    for (const auto &keys : {std::vector<int>{110, 224, 226, 30}, std::vector<int>{111, 225, 4}}) {
        prepare(&combination, keys[0]);
        combination.loadKeyFunction();
        for (size_t i = 1; i < keys.size(); ++i)
            combination.inputKey(keys[i]);
        combination.findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    }
    prepare(&media, 112);
    media.loadKeyFunction();
    media.findChild<QRadioButton *>(QStringLiteral("radioButton_volAdd"))->click();
    media.findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    if (saved != 6)
        return false;
    // What the pages saved, as the link reads it.
    for (const char *code : {"30", "110", "111", "112"}) {
        keyFunctionInfo info;
        xml->readKeyBinding(path.constData(), "1", code, &info);
        std::printf("key %s: operateType %s, Value %s\n", code, info.operateType, info.Value);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int events = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("KBD61_profile.xml")));
    writeRealisticProfile(path.constData());
    xmlInterface xml;
    // The generated profile remaps keys 24..103 and plays macros on 4..23;
    // the pages remap 30, 50 and 77 again, add two combinations and a
    // multimedia key, and leave 104.. unbound.
    if (!bindThroughPages(&xml, path)) {
        std::fprintf(stderr, "the key-function pages did not save the bindings\n");
        return 1;
    }
    std::printf("profile file: %lld bytes\n", static_cast<long long>(QFileInfo(QString::fromLocal8Bit(path)).size()));

    DDataManager::getInstance()->setHidSupportList(emuFixture::supportList());
    const int id = hidemu::plug("KBD61");
    hidemu::ModelInfo m;
    hidemu::modelInfo("KBD61", &m);
    hidStructInfo info;
    info.vid = m.vid;
    info.pid = m.pid;
    qstrncpy(info.hidName, "KBD61", sizeof info.hidName);
    qstrncpy(info.hidPath, emuFixture::commandPath(id).toLocal8Bit().constData(), sizeof info.hidPath);
    DDeviceKeyboardLink link(1);
    link.openHidDevice(info);
    QElapsedTimer wait;
    wait.start();
    while (!link.isDeviceInfoReady() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!link.isDeviceInfoReady()) {
        std::fprintf(stderr, "the emulated keyboard did not become ready\n");
        return 1;
    }
    link.setProfileReader(&xml, path.constData());

    const keyEvent mix[] = {
        {keyEvent::Key, 104, "unbound"}, {keyEvent::Key, 30, "remapped"}, {keyEvent::Key, 110, "combination"},
        {keyEvent::Key, 105, "unbound"}, {keyEvent::Key, 50, "remapped"}, {keyEvent::Key, 112, "multimedia key"},
        {keyEvent::Key, 111, "combination"}, {keyEvent::Media, 0x02, "multimedia report"},
        {keyEvent::Key, 0xE1, "unbound modifier"}, {keyEvent::Key, 77, "remapped"}};
    const int mixSize = int(sizeof mix / sizeof mix[0]);

    // One round of events, played by a thread of their own; the latencies in
    // microseconds, and the count of answers that never came.
    auto playRound = [&](int count, std::vector<double> *us, std::map<std::string, std::vector<double>> *byKind) {
        int lost = 0;
        for (int i = 0; i < count; ++i) {
            const keyEvent &e = mix[(i / 2) % mixSize];
            const bool down = i % 2 == 0;
            int64_t start = 0;
            int64_t written = 0;
            if (e.kind == keyEvent::Key) {
                written = answerTime(id, 0x04, [&] {
                    start = nowNs();
                    down ? hidemu::press(id, e.value) : hidemu::release(id, e.value);
                });
            } else {
                const hidReportData r = hidReport::multimediaState(down ? uint8_t(e.value) : 0, 0, 0);
                written = answerTime(id, 0x06, [&] {
                    start = nowNs();
                    hidemu::inject(id, std::vector<uint8_t>(r.data, r.data + hidReportData::size));
                });
            }
            if (!written) {
                ++lost;
                continue;
            }
            us->push_back(double(written - start) / 1000.0);
            (*byKind)[e.what].push_back(us->back());
        }
        return lost;
    };

    {
        std::printf("quiet GUI thread:\n");
        std::vector<double> p50s, p99s, maxes;
        std::map<std::string, std::vector<double>> byKind;
        for (int round = 1; round <= rounds; ++round) {
            std::vector<double> us;
            us.reserve(size_t(events));
            int lost = 0;
            std::thread player([&] {
                lost = playRound(events, &us, &byKind);
                QMetaObject::invokeMethod(&app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
            });
            app.exec();
            player.join();
            const double p50 = percentile(us, 0.50);
            const double p99 = percentile(us, 0.99);
            const double max = us.empty() ? 0 : *std::max_element(us.begin(), us.end());
            std::printf("round %d: %zu key events, p50 %.1f us, p99 %.1f us, max %.1f us%s\n", round, us.size(), p50,
                        p99, max, lost ? " (some answers missing)" : "");
            p50s.push_back(p50);
            p99s.push_back(p99);
            maxes.push_back(max);
        }
        for (const auto &k : byKind)
            std::printf("  %-18s p50 %.1f us, p99 %.1f us (all rounds)\n", k.first.c_str(), percentile(k.second, 0.5),
                        percentile(k.second, 0.99));
        std::printf("median of %d rounds: p50 %.1f us, p99 %.1f us, max %.1f us\n", rounds, median(p50s),
                    median(p99s), median(maxes));
    }

    // The link's own share: the same reports parsed on a link without a
    // device (look-ups in the profile file, the executor, the filters).
    DDeviceKeyboardLink bare(2);
    bare.setProfileReader(&xml, path.constData());
    std::vector<double> own;
    for (int i = 0; i < events; ++i) {
        const keyEvent &e = mix[(i / 2) % mixSize];
        const bool down = i % 2 == 0;
        const hidReportData r = e.kind == keyEvent::Key
            ? (e.value >= 0xE0 ? hidReport::rawKeyState(down ? uint8_t(1 << (e.value - 0xE0)) : 0, {})
                               : hidReport::rawKeyState(0, down ? std::vector<uint8_t>{uint8_t(e.value)} : std::vector<uint8_t>{}))
            : hidReport::multimediaState(down ? uint8_t(e.value) : 0, 0, 0);
        const int64_t start = nowNs();
        bare.parseKeyboardReport(r.data);
        own.push_back(double(nowNs() - start) / 1000.0);
    }
    std::printf("link processing alone: p50 %.1f us, p99 %.1f us, max %.1f us\n", percentile(own, 0.5),
                percentile(own, 0.99), *std::max_element(own.begin(), own.end()));
    link.closeHidDevice();
    hidemu::unplug(id);
    return 0;
}
