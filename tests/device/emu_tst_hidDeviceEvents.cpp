// Device arrival and removal as the program sees them: the emulated devices'
// source is picked when their library is loaded, and its paths carry the same
// markers as the enumeration's.

#include "platform/hidDeviceEvents.h"
#include "tests/common/environmentSkip.h"
#include "tests/device/emuDeviceFixture.h"

#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace emuFixture;

// Qt Test runs each private slot as a test; cleanup() runs after every one of them, so each test
// starts with no emulated devices plugged.
class tst_hidDeviceEvents : public QObject
{
    Q_OBJECT
private slots:
    // Test mode points the standard locations at test folders, so these tests do not read or write
    // the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { hidemu::unplugAll(); }

    void emulatorSourceIsPicked();
    void arrivalAndRemovalCarryMarkedPaths();
    void bootloaderArrival();
    void stoppedSourceIsQuiet();
    void destroyedWhilePluggingElsewhere();
    void udevSourceStarts();
};

void tst_hidDeviceEvents::emulatorSourceIsPicked()
{
    QVERIFY(hidDeviceEvents::emulatorLoaded());
    // create() is expected to choose the emulator because its library is loaded, while
    // createUdev() builds the udev source whatever is loaded.
    std::unique_ptr<hidDeviceEvents> events(hidDeviceEvents::create());
    QCOMPARE(events->backendName(), QStringLiteral("emulator"));
    std::unique_ptr<hidDeviceEvents> udev(hidDeviceEvents::createUdev());
    QCOMPARE(udev->backendName(), QStringLiteral("udev"));
}

void tst_hidDeviceEvents::arrivalAndRemovalCarryMarkedPaths()
{
    std::unique_ptr<hidDeviceEvents> events(hidDeviceEvents::create());
    QVERIFY(events->start());
    QSignalSpy arrived(events.get(), &hidDeviceEvents::sigDeviceArrived);
    QSignalSpy removed(events.get(), &hidDeviceEvents::sigDeviceRemoved);

    const int id = hidemu::plug("KBD61");
    // A KBD61 shows three hidraw nodes, so three arrivals; QTRY_COMPARE keeps processing events
    // until the queued signals arrive or the timeout ends.
    QTRY_COMPARE(arrived.size(), 3);   // one event per hidraw node
    QStringList paths;
    for (const auto &args : arrived)
        paths << args.at(0).toString();
    QVERIFY(paths.contains(commandPath(id)));
    // The vid/pid marker is lowercase and must be on every node's path, not only on the command
    // path.
    for (const QString &p : paths)
        QVERIFY2(p.contains(QLatin1String("vid_0416&pid_b23c")), qPrintable(p));

    const int mouse = hidemu::plug("MSE01");
    // The mouse adds two arrivals, so the count goes from 3 to 5; its command node, with "col06",
    // is the last one reported.
    QTRY_COMPARE(arrived.size(), 5);
    const QString mousePath = arrived.last().at(0).toString();
    QCOMPARE(mousePath, commandPath(mouse));
    QVERIFY(mousePath.contains(QLatin1String("col06")));

    hidemu::unplug(id);
    // Only the keyboard is unplugged, so there are three removals, one per node; the mouse stays
    // plugged and sends none.
    QTRY_COMPARE(removed.size(), 3);
    QStringList gone;
    for (const auto &args : removed)
        gone << args.at(0).toString();
    // Both lists are sorted because removals need not come in the order of the arrivals.
    gone.sort();
    paths.sort();
    QCOMPARE(gone, paths);   // the same marked paths as on arrival
}

void tst_hidDeviceEvents::bootloaderArrival()
{
    std::unique_ptr<hidDeviceEvents> events(hidDeviceEvents::create());
    QVERIFY(events->start());
    QSignalSpy arrived(events.get(), &hidDeviceEvents::sigDeviceArrived);
    hidemu::plugBootloader(0x0416, 0x3F02);
    QTRY_COMPARE(arrived.size(), 1);
    const QString path = arrived.first().at(0).toString();
    QVERIFY(path.contains(QLatin1String("0416"), Qt::CaseInsensitive));
    QVERIFY(path.contains(QLatin1String("3f02"), Qt::CaseInsensitive));
}

void tst_hidDeviceEvents::stoppedSourceIsQuiet()
{
    std::unique_ptr<hidDeviceEvents> events(hidDeviceEvents::create());
    QVERIFY(events->start());
    QSignalSpy arrived(events.get(), &hidDeviceEvents::sigDeviceArrived);
    events->stop();
    // A running source beside it tells of the plug: by then a source that
    // still listened would have told of it too.
    std::unique_ptr<hidDeviceEvents> witness(hidDeviceEvents::create());
    QVERIFY(witness->start());
    QSignalSpy seen(witness.get(), &hidDeviceEvents::sigDeviceArrived);
    hidemu::plug("KBD70");
    QTRY_COMPARE(seen.size(), 3);
    QVERIFY(queuedCallsRan());
    QCOMPARE(arrived.size(), 0);
}

void tst_hidDeviceEvents::destroyedWhilePluggingElsewhere()
{
    std::atomic<bool> stop{false};
    // Plugging goes on in another thread, so sources are destroyed while the emulator may still be
    // reporting events to them.
    std::thread plugger([&stop] {
        while (!stop) {
            const int id = hidemu::plug("KBD61");
            hidemu::unplug(id);
        }
    });
    // Fifty sources are each started, kept for about a millisecond, and destroyed when the loop
    // body ends.
    for (int i = 0; i < 50; ++i) {
        std::unique_ptr<hidDeviceEvents> events(hidDeviceEvents::create());
        QVERIFY(events->start());
        QTest::qWait(1);
    }
    // The plugger is stopped and joined before the last events are processed, so no new plug can
    // race with the end of the test.
    stop = true;
    plugger.join();
    QCoreApplication::processEvents();
}

void tst_hidDeviceEvents::udevSourceStarts()
{
    std::unique_ptr<hidDeviceEvents> events(hidDeviceEvents::createUdev());
    // Where start() fails for lack of a udev netlink socket, the test is skipped, not failed.
    if (!events->start())
        SKIP_FOR_ENVIRONMENT(QStringLiteral("no udev netlink socket here"));
    events->stop();
}

TEST_GUILESS_MAIN_TELLING_SKIPS(tst_hidDeviceEvents)
#include "emu_tst_hidDeviceEvents.moc"
