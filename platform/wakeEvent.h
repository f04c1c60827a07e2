#pragma once

#include <atomic>
#include <chrono>

#include <semaphore.h>

// Wakes one waiting thread from any other thread, with or without a
// deadline, for the cost of the wait's own system call. A
// std::condition_variable costs a second one on every wake-up: glibc re-takes
// its mutex marked as contended, so the unlock after the wait always asks the
// kernel to wake a thread, whether one waits or not. Here the waiter holds no
// lock: a semaphore carries the wake, and wakes that come while one is still
// pending add nothing to it, so a waiter never wakes twice for them.
//
// One thread waits (wait/waitUntil); any thread may set(). A set() is never
// lost: the waiter's wait in progress returns, or else its next one returns
// at once. Whatever a thread did before set() is visible to the waiter when
// its wait returns true.
class wakeEvent
{
public:
    wakeEvent();
    ~wakeEvent();
    wakeEvent(const wakeEvent &) = delete;
    wakeEvent &operator=(const wakeEvent &) = delete;

    void set();
    // Until set(); the set is taken.
    void wait();
    // Until set() (true, the set taken) or the deadline (false).
    bool waitUntil(std::chrono::steady_clock::time_point deadline);

private:
    void take();

    sem_t m_semaphore;
    std::atomic<bool> m_pending{false};
};
