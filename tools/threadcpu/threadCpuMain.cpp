// zelvik-threadcpu: what a running program costs, per thread, as a share of
// one core. Attaches to a process by id, or starts a command, lets it settle
// and measures it; several runs give a median.
//
//   zelvik-threadcpu [-s SECONDS] [-n RUNS] PID
//   zelvik-threadcpu [-s SECONDS] [-n RUNS] [-w WARMUP] -- COMMAND [ARGS...]

#include "tools/threadcpu/threadCpu.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

void usage()
{
    std::fprintf(stderr,
                 "usage: zelvik-threadcpu [-s SECONDS] [-n RUNS] PID\n"
                 "       zelvik-threadcpu [-s SECONDS] [-n RUNS] [-w WARMUP] -- COMMAND [ARGS...]\n"
                 "Prints each thread's CPU time as a share of one core over each run of SECONDS\n"
                 "(default 30), then the medians over RUNS (default 3): the whole process (threads\n"
                 "that ended included) and the threads summed by name. Per thread, beside the stat\n"
                 "ticks, its time on a CPU from schedstat where the kernel keeps it. With a command, it is\n"
                 "started, left WARMUP seconds (default 5) to settle, measured, then ended (SIGTERM).\n");
}

bool alive(int pid)
{
    // Signal 0 only tests whether a signal could be sent, so a process this user may not signal
    // (EPERM) also reads as gone.
    return kill(pid, 0) == 0;
}

void sleepFor(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace

int main(int argc, char **argv)
{
    double seconds = 30, warmup = 5;
    int runs = 3, pid = 0;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        // An option with no value after it falls to the last branch, where atoi gives 0 and usage
        // is shown.
        if ((a == "-s" || a == "-n" || a == "-w") && i + 1 < argc) {
            // A non-number gives 0, which the check below refuses for -s and -n; a warmup of 0 or
            // below makes sleep_for return at once.
            const double v = std::atof(argv[++i]);
            if (a == "-s")
                seconds = v;
            else if (a == "-n")
                runs = int(v);
            else
                warmup = v;
        } else if (a == "--") {
            // i now points at the command's first word, which execvp uses with the rest as its
            // argv.
            ++i;
            break;
        } else if (a == "-h" || a == "--help") {
            usage();
            return 0;
        } else {
            // A later bare number replaces an earlier one.
            pid = std::atoi(a.c_str());
            if (pid <= 0) {
                usage();
                return 2;
            }
        }
    }
    // A command runs only when no pid was given, so "PID -- COMMAND" measures PID and ignores the
    // command.
    const bool started = i < argc && pid == 0;
    if (seconds <= 0 || runs <= 0 || (!started && pid <= 0)) {
        usage();
        return 2;
    }
    if (started) {
        pid = fork();
        if (pid == 0) {
            execvp(argv[i], argv + i);
            std::perror(argv[i]);
            // _exit skips the parent's atexit handlers and stdio flushing, which the failed child
            // must not run; 127 is the shell's code for a command that could not be run.
            _exit(127);
        }
        if (pid < 0) {
            std::perror("fork");
            return 1;
        }
        sleepFor(warmup);
    }
    if (!alive(pid)) {
        std::fprintf(stderr, "zelvik-threadcpu: no process %d\n", pid);
        return 1;
    }

    std::vector<double> processPercents;
    std::map<std::string, std::vector<double>> byName;
    // Runs stop early once the process is gone.
    for (int run = 1; run <= runs && alive(pid); ++run) {
        const auto before = threadcpu::snapshot(pid);
        const int64_t processBefore = threadcpu::processTicks(pid);
        const auto t0 = std::chrono::steady_clock::now();
        sleepFor(seconds);
        const auto after = threadcpu::snapshot(pid);
        const int64_t processAfter = threadcpu::processTicks(pid);
        // The measured interval is used instead of seconds, as sleeping can overrun.
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // A process that ended during the run ends the loop; this run is not counted.
        if (processAfter < 0)
            break;
        // Example: 600 ticks over 30 s at 100 ticks per second gives 20 % of one core.
        const double process = 100.0 * double(processAfter - processBefore) / double(threadcpu::ticksPerSecond()) / elapsed;
        processPercents.push_back(process);
        std::printf("run %d: %.1f s, process %.2f %% of one core\n", run, elapsed, process);
        std::map<std::string, double> sums;
        std::printf("  %8s %9s  %7s  thread\n", "ticks", "on CPU", "tid");
        for (const auto &s : threadcpu::shares(before, after, elapsed)) {
            // Idle threads are not printed, but their shares still go into the sums below.
            if (s.percent > 0 || s.runPercent > 0.001) {
                if (s.runPercent >= 0)
                    std::printf("  %6.2f %% %7.3f %%  %7d  %s\n", s.percent, s.runPercent, s.tid, s.name.c_str());
                else
                    std::printf("  %6.2f %% %9s  %7d  %s\n", s.percent, "-", s.tid, s.name.c_str());
            }
            // Threads with the same name, such as the workers of a pool, are added up.
            sums[s.name] += s.percent;
        }
        for (const auto &e : sums)
            byName[e.first].push_back(e.second);
        std::fflush(stdout);
    }
    if (!processPercents.empty()) {
        std::printf("median of %zu runs: process %.2f %% of one core\n", processPercents.size(),
                    threadcpu::median(processPercents));
        for (auto &e : byName) {
            // resize pads with 0 for runs where the name was missing; order does not matter for
            // the median.
            e.second.resize(processPercents.size(), 0.0);   // a name missing in a run counts 0
            const double m = threadcpu::median(e.second);
            if (m > 0)
                std::printf("  %6.2f %%  %s\n", m, e.first.c_str());
        }
    }
    if (started) {
        // Only a process started here is ended; waitpid reaps it so no zombie remains.
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    // Exit status 1 when no run could be measured.
    return processPercents.empty() ? 1 : 0;
}
