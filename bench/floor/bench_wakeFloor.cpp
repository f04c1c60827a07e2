// What one thread costs that only wakes on a 30 ms beat and goes back to
// sleep: the least a streaming thread can cost on this machine, whatever it
// does per frame. Prints the process's CPU in % of one core and per wake-up.
//
//   build/bin/bench_wakeFloor [seconds=20]

#include "bench/common/cpuTime.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>

int main(int argc, char **argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::mutex mutex;
    std::condition_variable never;
    std::unique_lock<std::mutex> lock(mutex);
    auto beat = std::chrono::steady_clock::now();
    const auto end = beat + std::chrono::seconds(seconds);
    const double start = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    int wakes = 0;
    while (beat < end) {
        beat += std::chrono::milliseconds(30);
        never.wait_until(lock, beat, [] { return false; });
        ++wakes;
    }
    const double used = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - start;
    std::printf("wake floor: %.3f %% of one core, %.1f us per wake-up (%d wake-ups in %d s)\n",
                used / (seconds * 10.0), used * 1000.0 / wakes, wakes, seconds);
    return 0;
}
