#pragma once

#include <time.h>

// The CPU time a clock has counted, in milliseconds: CLOCK_PROCESS_CPUTIME_ID
// for the whole process, CLOCK_THREAD_CPUTIME_ID for the calling thread.
inline double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
