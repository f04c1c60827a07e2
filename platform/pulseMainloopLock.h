#pragma once

#include <pulse/thread-mainloop.h>

#if defined(__SANITIZE_THREAD__)
#define ZELVIK_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZELVIK_THREAD_SANITIZER 1
#endif
#endif

#ifdef ZELVIK_THREAD_SANITIZER
extern "C" void __tsan_read1(void *addr);
#endif

// Holds a libpulse threaded main loop's lock for its scope: what the main
// loop's thread touches (the context, the stream, their handlers' data) may be
// used only under it.
//
// Under ThreadSanitizer the lock first tells the sanitizer that this thread
// uses the main loop's memory. libpulse is not built for the sanitizer, and
// the reports on its own lock are suppressed (emu/tsan.supp: its lazily made
// mutexes); a main loop handed to this thread without ordering (a relaxed
// atomic, a plain pointer) is then reported here, at our frame, against the
// making of the main loop.
struct MainloopLock
{
    explicit MainloopLock(pa_threaded_mainloop *m) : m(m)
    {
#ifdef ZELVIK_THREAD_SANITIZER
        __tsan_read1(m);
#endif
        pa_threaded_mainloop_lock(m);
    }
    ~MainloopLock() { pa_threaded_mainloop_unlock(m); }
    MainloopLock(const MainloopLock &) = delete;
    MainloopLock &operator=(const MainloopLock &) = delete;
    pa_threaded_mainloop *m;
};
