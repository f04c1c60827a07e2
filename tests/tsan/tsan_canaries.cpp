// Races planted on purpose, built only for the ThreadSanitizer run
// (scripts/sanitize.sh thread). Each canary is one shape our own code takes;
// its test passes only when the sanitizer reports it, so a suppression or a Qt
// build that hides such a race fails the run instead of going blind.
//
//   tsan_canaries queued     a worker thread against a queued slot
//   tsan_canaries timer      a thread against a timer slot
//   tsan_canaries lockorder  a lock-order inversion between a slot and a thread
//   tsan_canaries bytearray  a QByteArray written by one thread, read by another

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#define CANARY_NOINLINE __attribute__((noinline))

namespace {

int g_queuedCount = 0;
int g_timerCount = 0;
std::mutex g_first;
std::mutex g_second;
QByteArray g_bytes(64, 'a');
volatile int g_sink = 0;

// ---- a worker thread against a queued slot ---------------------------------

CANARY_NOINLINE void plantedQueuedSlotAccess()
{
    ++g_queuedCount;
}

CANARY_NOINLINE void plantedWorkerAccess()
{
    ++g_queuedCount;
}

int queuedCanary(QCoreApplication &app)
{
    QObject receiver;
    // The worker posts the call, then touches the counter: the post orders
    // what came before it, not what comes after.
    std::thread worker([&receiver] {
        QMetaObject::invokeMethod(
            &receiver,
            [] {
                plantedQueuedSlotAccess();
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
        plantedWorkerAccess();
    });
    const int rc = app.exec();
    worker.join();
    return rc;
}

// ---- a thread against a timer slot -----------------------------------------

CANARY_NOINLINE void plantedTimerSlotAccess()
{
    ++g_timerCount;
}

CANARY_NOINLINE void plantedTimerThreadAccess()
{
    ++g_timerCount;
}

int timerCanary(QCoreApplication &app)
{
    QObject owner;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, &owner, [] {
        plantedTimerSlotAccess();
        QCoreApplication::quit();
    });
    timer.start();
    std::thread other([] { plantedTimerThreadAccess(); });
    const int rc = app.exec();
    other.join();
    return rc;
}

// ---- a lock-order inversion between a slot and a thread --------------------

CANARY_NOINLINE void plantedThreadLocksSecondThenFirst()
{
    std::lock_guard<std::mutex> second(g_second);
    std::lock_guard<std::mutex> first(g_first);
    g_sink = 1;
}

CANARY_NOINLINE void plantedSlotLocksFirstThenSecond()
{
    std::lock_guard<std::mutex> first(g_first);
    std::lock_guard<std::mutex> second(g_second);
    g_sink = 2;
}

int lockOrderCanary(QCoreApplication &app)
{
    // The thread is done before the slot runs, so nothing hangs; the two
    // orders still make a cycle that can deadlock on another day.
    std::thread other(plantedThreadLocksSecondThenFirst);
    other.join();
    QObject owner;
    QTimer::singleShot(0, &owner, [] {
        plantedSlotLocksFirstThenSecond();
        QCoreApplication::quit();
    });
    return app.exec();
}

// ---- a QByteArray written by one thread while another reads it -------------

CANARY_NOINLINE void plantedByteArrayWrite()
{
    for (int i = 0; i < 64; ++i)
        g_bytes[i] = char('b' + i % 16);
    g_bytes.append("more bytes than before, so the array moves");
}

CANARY_NOINLINE int plantedByteArrayRead()
{
    int sum = 0;
    const QByteArray &bytes = g_bytes;
    for (int i = 0; i < bytes.size() && i < 64; ++i)
        sum += bytes.at(i);
    return sum;
}

int byteArrayCanary(QCoreApplication &)
{
    std::thread writer(plantedByteArrayWrite);
    g_sink = plantedByteArrayRead();
    writer.join();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const char *which = argc > 1 ? argv[1] : "";
    if (!std::strcmp(which, "queued"))
        return queuedCanary(app);
    if (!std::strcmp(which, "timer"))
        return timerCanary(app);
    if (!std::strcmp(which, "lockorder"))
        return lockOrderCanary(app);
    if (!std::strcmp(which, "bytearray"))
        return byteArrayCanary(app);
    std::fprintf(stderr, "usage: %s queued|timer|lockorder|bytearray\n", argv[0]);
    return 2;
}
