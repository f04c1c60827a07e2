#include "platform/wakeEvent.h"

#include <cerrno>
#include <ctime>

wakeEvent::wakeEvent()
{
    sem_init(&m_semaphore, 0, 0);
}

wakeEvent::~wakeEvent()
{
    sem_destroy(&m_semaphore);
}

void wakeEvent::set()
{
    // One post per pending wake: the semaphore's count stays at most 1 (a
    // set that finds one pending leaves it to the waiter, which has not yet
    // cleared the flag and so looks at everything done before this set).
    if (!m_pending.exchange(true, std::memory_order_acq_rel))
        sem_post(&m_semaphore);
}

void wakeEvent::take()
{
    // Cleared before the waiter looks at what it was woken for: a set after
    // this posts again, and the next wait returns at once.
    m_pending.exchange(false, std::memory_order_acq_rel);
}

void wakeEvent::wait()
{
    // Interrupted by a signal: wait on.
    while (sem_wait(&m_semaphore) != 0) {
    }
    take();
}

bool wakeEvent::waitUntil(std::chrono::steady_clock::time_point deadline)
{
    // steady_clock is CLOCK_MONOTONIC, counted from the same start.
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
    timespec at;
    at.tv_sec = time_t(ns / 1000000000);
    at.tv_nsec = long(ns % 1000000000);
    if (at.tv_nsec < 0) {
        at.tv_nsec += 1000000000;
        --at.tv_sec;
    }
    for (;;) {
        if (sem_clockwait(&m_semaphore, CLOCK_MONOTONIC, &at) == 0) {
            take();
            return true;
        }
        if (errno == ETIMEDOUT)
            return false;
        // EINTR (a signal): wait on, for the rest of the time.
        if (errno != EINTR && errno != EAGAIN)
            return false;
    }
}
