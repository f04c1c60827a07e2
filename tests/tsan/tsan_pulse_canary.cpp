// A race planted on purpose in the way the capture uses libpulse, built only
// for the ThreadSanitizer run: a threaded main loop made on one thread is
// handed to another through a relaxed atomic (which orders nothing) and
// locked there through MainloopLock. Its test passes only when the sanitizer
// reports it, so a suppression for libpulse's own hand-overs that also hides
// ours fails the run.

#include "platform/pulseMainloopLock.h"

#include <atomic>
#include <cstdio>
#include <thread>

#define CANARY_NOINLINE __attribute__((noinline))

namespace {

std::atomic<pa_threaded_mainloop *> g_handed{nullptr};

CANARY_NOINLINE pa_threaded_mainloop *plantedMainloopMade()
{
    pa_threaded_mainloop *m = pa_threaded_mainloop_new();
    g_handed.store(m, std::memory_order_relaxed);
    return m;
}

CANARY_NOINLINE void plantedMainloopLockedElsewhere()
{
    pa_threaded_mainloop *m = nullptr;
    while (!(m = g_handed.load(std::memory_order_relaxed)))
        std::this_thread::yield();
    MainloopLock lock(m);
}

} // namespace

int main()
{
    std::thread other(plantedMainloopLockedElsewhere);
    pa_threaded_mainloop *m = plantedMainloopMade();
    other.join();
    if (!m) {
        std::fprintf(stderr, "cannot make a main loop\n");
        return 2;
    }
    pa_threaded_mainloop_free(m);
    return 0;
}
