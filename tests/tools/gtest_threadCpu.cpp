// The per-thread CPU reader: stat lines as the kernel writes them, a live
// snapshot of this process, and the shares between two snapshots.

#include "tools/threadcpu/threadCpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <pthread.h>
#include <thread>
#include <unistd.h>

using threadcpu::ThreadTimes;

TEST(threadCpu, parsesStatLines)
{
    struct Case
    {
        const char *line;
        bool ok;
        int tid;
        const char *name;
        uint64_t ticks;
    };
    const Case cases[] = {
        {"4242 (HidWorker) S 1 2 3 0 -1 4194368 10 0 0 0 120 35 0 0 20 0 9 0 100 0 0", true, 4242, "HidWorker", 155},
        // A name with spaces and parentheses ends at the last ')'.
        {"7 (a) b (c)) R 1 2 3 0 -1 0 0 0 0 0 5 6 0 0", true, 7, "a) b (c)", 11},
        {"8 () S 1 2 3 0 -1 0 0 0 0 0 1 1", true, 8, "", 2},
        {"9 (short) S 1 2 3", false, 0, "", 0},
        {"(noid) S 1 2 3 0 -1 0 0 0 0 0 5 6", false, 0, "", 0},
        {"10 (x) S 1 2 3 0 -1 0 0 0 0 0 5z 6", false, 0, "", 0},
        {"", false, 0, "", 0},
    };
    for (const Case &c : cases) {
        ThreadTimes t;
        SCOPED_TRACE(c.line);
        ASSERT_EQ(threadcpu::parseStatLine(c.line, &t), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(t.tid, c.tid);
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.ticks, c.ticks);
    }
}

TEST(threadCpu, sharesBetweenSnapshots)
{
    const long hz = threadcpu::ticksPerSecond();
    const std::vector<ThreadTimes> before{{1, "main", 100}, {2, "worker", 0}, {3, "gone", 50}};
    const std::vector<ThreadTimes> after{{1, "main", 100 + uint64_t(hz)}, {2, "worker", uint64_t(hz) / 10},
                                         {4, "new", uint64_t(hz) / 2}};
    const auto s = threadcpu::shares(before, after, 2.0);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].name, "main");
    EXPECT_NEAR(s[0].percent, 50.0, 1e-9);
    EXPECT_EQ(s[1].name, "new");   // started in between: counted from 0
    EXPECT_NEAR(s[1].percent, 25.0, 1e-9);
    EXPECT_NEAR(s[2].percent, 5.0, 1e-9);
    EXPECT_EQ(threadcpu::median({3, 1, 2}), 2);
    EXPECT_EQ(threadcpu::median({4, 1, 2, 3}), 2.5);
    EXPECT_EQ(threadcpu::median({}), 0);
}

TEST(threadCpu, schedulerNanoseconds)
{
    int64_t ns = 7;
    EXPECT_TRUE(threadcpu::parseSchedstatLine("123456789 2000 31\n", &ns));
    EXPECT_EQ(ns, 123456789);
    EXPECT_TRUE(threadcpu::parseSchedstatLine("5", &ns));
    EXPECT_EQ(ns, 5);
    for (const char *bad : {"", "x 1 2", "12x 1 2", "-4 1 2"}) {
        ns = 7;
        EXPECT_FALSE(threadcpu::parseSchedstatLine(bad, &ns)) << bad;
        EXPECT_EQ(ns, 7);
    }
    // Known on both sides: a share; unknown on either: -1.
    const std::vector<ThreadTimes> before{{1, "ticker", 0, 1000000000}, {2, "old", 0, -1}};
    const std::vector<ThreadTimes> after{{1, "ticker", 0, 1500000000}, {2, "old", 0, 10}, {3, "new", 0, 200000000}};
    const auto s = threadcpu::shares(before, after, 2.0);
    ASSERT_EQ(s.size(), 3u);
    for (const auto &t : s) {
        if (t.tid == 1)
            EXPECT_NEAR(t.runPercent, 25.0, 1e-9);
        else if (t.tid == 2)
            EXPECT_EQ(t.runPercent, -1);
        else
            EXPECT_NEAR(t.runPercent, 10.0, 1e-9);   // started in between: from 0
    }
}

TEST(threadCpu, readsThisProcessThreadByThread)
{
    std::atomic<bool> stop{false};
    std::atomic<int> tid{0};
    std::thread busy([&] {
        pthread_setname_np(pthread_self(), "busyLoop");
        tid = int(gettid());
        volatile uint64_t x = 0;
        while (!stop)
            x = x + 1;
    });
    while (!tid)
        std::this_thread::yield();
    // Spin until the kernel has charged the busy thread a few ticks (bounded
    // by 10 s on a loaded machine; usually a few tens of ms).
    uint64_t ticks = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ticks < 3 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (const ThreadTimes &t : threadcpu::snapshot(getpid()))
            if (t.tid == tid)
                ticks = t.ticks;
    }
    const auto all = threadcpu::snapshot(getpid());
    const int64_t process = threadcpu::processTicks(getpid());
    stop = true;
    busy.join();
    EXPECT_GE(ticks, 3u);
    const auto it = std::find_if(all.begin(), all.end(), [&](const ThreadTimes &t) { return t.tid == tid; });
    ASSERT_NE(it, all.end());
    EXPECT_EQ(it->name, "busyLoop");
    // Where the kernel keeps scheduler statistics, the busy thread has their
    // time on a CPU too, of the order of its ticks.
    if (it->runNs >= 0) {
        EXPECT_GE(it->runNs, int64_t(it->ticks) * 1000000000 / threadcpu::ticksPerSecond() / 2);
    }
    // The process line is the kernel's scaled sum of its threads' run time, the
    // thread line a count of ticks: they can differ by a tick or two.
    EXPECT_GE(process + 2, int64_t(it->ticks));
    EXPECT_TRUE(threadcpu::snapshot(-5).empty());
    EXPECT_EQ(threadcpu::processTicks(-5), -1);
}
