// The writer's wake-up: no set() is lost, whether it comes while the waiter
// sleeps, just before it goes to sleep, or while it is busy; several sets
// before one wait wake it once; a deadline ends the wait without a set.

#include "platform/wakeEvent.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

// A thread that waits on the event with a deadline a minute away, over and
// over, and counts the sets it was woken by: a lost set leaves it asleep for
// that minute.
struct waiter
{
    wakeEvent event;
    std::atomic<int> woken{0};
    std::atomic<int> timedOut{0};
    std::atomic<bool> stop{false};
    std::thread thread;

    void start()
    {
        thread = std::thread([this] {
            while (!stop.load()) {
                if (event.waitUntil(clock_type::now() + std::chrono::minutes(1)))
                    ++woken;
                else
                    ++timedOut;
            }
        });
    }
    ~waiter()
    {
        stop = true;
        event.set();
        if (thread.joinable())
            thread.join();
    }
};

// Until the condition holds, or 10 s (far beyond any wake-up, far short of
// the waiter's minute). QTRY_* would sleep 50 ms at its first miss, and a
// wake-up takes microseconds.
template <typename Condition>
bool becomes(Condition condition)
{
    const auto give_up = clock_type::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (clock_type::now() > give_up)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace

class tst_wakeEvent : public QObject
{
    Q_OBJECT
private slots:
    void everySetWakesTheWaiter();
    void setsFromSeveralThreads();
    void setBeforeTheWaitIsKept();
    void deadlineEndsTheWait();
};

void tst_wakeEvent::everySetWakesTheWaiter()
{
    // Each set waits for its wake-up before the next: the sets land while the
    // waiter sleeps or is on its way back into the wait, thousands of times.
    waiter w;
    w.start();
    for (int i = 1; i <= 3000; ++i) {
        w.event.set();
        QVERIFY2(becomes([&] { return w.woken.load() >= i; }), qPrintable(QString::number(i)));
        QCOMPARE(w.woken.load(), i);
    }
    QCOMPARE(w.timedOut.load(), 0);
}

void tst_wakeEvent::setsFromSeveralThreads()
{
    // Four threads set at once, each after the waiter has taken its last
    // set: however they meet, every round wakes the waiter at least once.
    waiter w;
    w.start();
    std::atomic<int> round{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> setters;
    for (int t = 0; t < 4; ++t)
        setters.emplace_back([&] {
            int seen = 0;
            while (!done.load()) {
                const int r = round.load();
                if (r == seen) {
                    std::this_thread::yield();
                    continue;
                }
                seen = r;
                w.event.set();
            }
        });
    for (int r = 1; r <= 500; ++r) {
        const int before = w.woken.load();
        round = r;
        QVERIFY2(becomes([&] { return w.woken.load() > before; }), qPrintable(QString::number(r)));
    }
    done = true;
    for (std::thread &t : setters)
        t.join();
    QCOMPARE(w.timedOut.load(), 0);
}

void tst_wakeEvent::setBeforeTheWaitIsKept()
{
    wakeEvent event;
    event.set();
    event.set();
    // Two sets before the wait: one wake-up, at once, then none.
    QVERIFY(event.waitUntil(clock_type::now() + std::chrono::minutes(1)));
    QVERIFY(!event.waitUntil(clock_type::now()));
    event.set();
    event.wait();
    QVERIFY(!event.waitUntil(clock_type::now() - std::chrono::seconds(1)));
}

void tst_wakeEvent::deadlineEndsTheWait()
{
    wakeEvent event;
    const auto deadline = clock_type::now() + std::chrono::milliseconds(20);
    QVERIFY(!event.waitUntil(deadline));
    // Not before the deadline.
    QVERIFY(clock_type::now() >= deadline);
}

QTEST_GUILESS_MAIN(tst_wakeEvent)
#include "tst_wakeEvent.moc"
