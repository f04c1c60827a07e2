/*
 * Reads per-thread CPU counters from /proc and turns two readings of them into shares of one core.
 * snapshot walks /proc/<pid>/task, parsing each thread's stat line with parseStatLine and its
 * schedstat line with parseSchedstatLine; processTicks reads the process's own stat line through
 * the same parser. shares matches a before and an after snapshot by tid and divides each
 * difference by the measured interval, and median sums up several such runs.
 */
#include "tools/threadcpu/threadCpu.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace threadcpu {

bool parseStatLine(const std::string &line, ThreadTimes *out)
{
    const size_t open = line.find('(');
    const size_t close = line.rfind(')');
    // The name is cut at the first '(' and the last ')', so a name holding ')' stays whole; open
    // == 0 is refused because a tid must come before '('.
    if (open == std::string::npos || close == std::string::npos || close < open || open == 0)
        return false;
    char *end = nullptr;
    const long tid = std::strtol(line.c_str(), &end, 10);
    // strtol stops at the space before '('; no digits at all, or a tid of zero or below, means
    // this is not a stat line.
    if (end == line.c_str() || tid <= 0)
        return false;
    // After the name: state (field 3), then fields 4.. ; utime is field 14,
    // stime field 15.
    std::istringstream rest(line.substr(close + 1));
    std::string field;
    uint64_t utime = 0, stime = 0;
    // Tokens after ')' start at field 3, so for "12 (a b) S 1 …" the 12th token read is field 14
    // (utime) and the 13th is field 15 (stime); a line cut short before field 15 is refused.
    for (int n = 3; n <= 15; ++n) {
        if (!(rest >> field))
            return false;
        if (n == 14 || n == 15) {
            char *e = nullptr;
            const unsigned long long v = std::strtoull(field.c_str(), &e, 10);
            // Any character left after the digits means the field is not a plain number.
            if (*e)
                return false;
            (n == 14 ? utime : stime) = v;
        }
    }
    // out is written only here, so a failed parse leaves the caller's struct as it was.
    out->tid = int(tid);
    out->name = line.substr(open + 1, close - open - 1);
    out->ticks = utime + stime;
    return true;
}

bool parseSchedstatLine(const std::string &line, int64_t *runNs)
{
    char *end = nullptr;
    const long long v = std::strtoll(line.c_str(), &end, 10);
    // The number must be followed by a space, the end or a newline, so "123abc" is refused.
    if (end == line.c_str() || v < 0 || (*end != ' ' && *end != '\0' && *end != '\n'))
        return false;
    *runNs = v;
    return true;
}

std::vector<ThreadTimes> snapshot(int pid)
{
    std::vector<ThreadTimes> out;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR *d = opendir(dir.c_str());
    if (!d)
        return out;
    while (dirent *e = readdir(d)) {
        // Only numeric entries are threads; this skips "." and "..".
        if (e->d_name[0] < '0' || e->d_name[0] > '9')
            continue;
        std::ifstream in(dir + "/" + e->d_name + "/stat");
        std::string line;
        ThreadTimes t;
        // A thread that ended between readdir and the open has no readable stat line and is
        // skipped.
        if (!std::getline(in, line) || !parseStatLine(line, &t))
            continue;
        std::ifstream sched(dir + "/" + e->d_name + "/schedstat");
        // A missing schedstat file keeps runNs at its default; a malformed line sets it to -1
        // explicitly.
        if (std::getline(sched, line) && !parseSchedstatLine(line, &t.runNs))
            t.runNs = -1;
        out.push_back(t);
    }
    closedir(d);
    return out;
}

int64_t processTicks(int pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    ThreadTimes t;
    if (!std::getline(in, line) || !parseStatLine(line, &t))
        return -1;
    return int64_t(t.ticks);
}

long ticksPerSecond()
{
    // Read once and cached; sysconf returns -1 on failure, hence the fallback of 100.
    static const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? ticks : 100;
}

std::vector<ThreadShare> shares(const std::vector<ThreadTimes> &before, const std::vector<ThreadTimes> &after,
                                double seconds)
{
    std::map<int, uint64_t> start;
    std::map<int, int64_t> startNs;
    for (const ThreadTimes &t : before) {
        start[t.tid] = t.ticks;
        startNs[t.tid] = t.runNs;
    }
    std::vector<ThreadShare> out;
    for (const ThreadTimes &t : after) {
        const auto it = start.find(t.tid);
        // A tid absent from before counts from 0; the min keeps the unsigned difference from
        // wrapping if the later count is smaller.
        const uint64_t from = it == start.end() ? 0 : std::min(it->second, t.ticks);
        ThreadShare s;
        s.tid = t.tid;
        s.name = t.name;
        // Example: 150 ticks over 30 s at 100 ticks per second gives 100 × 150 / 100 / 30 = 5 %.
        s.percent = seconds > 0 ? 100.0 * double(t.ticks - from) / double(ticksPerSecond()) / seconds : 0;
        const auto ns = startNs.find(t.tid);
        const int64_t fromNs = ns == startNs.end() ? 0 : ns->second;
        // runPercent stays -1 unless both readings are known.
        if (seconds > 0 && t.runNs >= 0 && fromNs >= 0)
            s.runPercent = 100.0 * double(t.runNs - std::min(fromNs, t.runNs)) / 1e9 / seconds;
        out.push_back(s);
    }
    // stable_sort keeps snapshot order among threads with equal shares.
    std::stable_sort(out.begin(), out.end(),
                     [](const ThreadShare &a, const ThreadShare &b) { return a.percent > b.percent; });
    return out;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // Example: {1, 3, 5, 7} gives (3 + 5) / 2 = 4; {1, 3, 5} gives 3.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace threadcpu
