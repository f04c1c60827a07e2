#pragma once

// CPU time per thread of a process, read from /proc/<pid>/task/*/stat, for
// measuring what a long-running program costs while it runs (the control
// tool `zelvik-threadcpu` and the benchmarks use it). Linux only, no Qt.
//
// The stat ticks are sampled at the kernel's timer tick: a thread that wakes
// briefly and often (a ticker) may be charged whole ticks or none, so its
// share can be far off. Beside them each thread's time on a CPU from
// /proc/<pid>/task/*/schedstat is read, in nanoseconds, where the kernel
// keeps it.

#include <cstdint>
#include <string>
#include <vector>

namespace threadcpu {

struct ThreadTimes
{
    int tid = 0;
    std::string name;        // the thread's comm (at most 15 characters)
    uint64_t ticks = 0;      // user + system time in clock ticks
    int64_t runNs = -1;      // time on a CPU in nanoseconds (schedstat); -1 unknown
};

// Parses one stat line ("tid (comm) state ... utime stime ..."). The name may
// hold spaces and parentheses: it ends at the last ')'. False when the line
// is not a stat line.
bool parseStatLine(const std::string &line, ThreadTimes *out);

// The first field of a schedstat line (time on a CPU, ns); false when the
// line holds no number there.
bool parseSchedstatLine(const std::string &line, int64_t *runNs);

// Every thread of the process now; empty when the process is gone. A thread
// that ends while being read is left out.
std::vector<ThreadTimes> snapshot(int pid);

// The whole process's user + system ticks, threads that ended included;
// -1 when the process is gone.
int64_t processTicks(int pid);

// Clock ticks per second (sysconf(_SC_CLK_TCK)).
long ticksPerSecond();

struct ThreadShare
{
    int tid = 0;
    std::string name;
    double percent = 0;      // of one core over the interval (stat ticks)
    double runPercent = -1;  // of one core from schedstat; -1 unknown
};

// Per-thread share of one core between two snapshots `seconds` apart,
// busiest first. Threads that started in between count from 0; threads
// that ended are left out (their time is lost, as /proc no longer has it).
std::vector<ThreadShare> shares(const std::vector<ThreadTimes> &before, const std::vector<ThreadTimes> &after,
                                double seconds);

double median(std::vector<double> values);

} // namespace threadcpu
