#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace SafeFile {

// The program's one background writer: it replaces files (writeFile: checked
// writes, sync, rename) on a thread of its own, so that the thread that asks
// does not wait for the disk. Writes of one path land in the order they were
// queued; bytes queued for a path whose earlier write has not begun take its
// place (the last wins; every caller still hears how the write ended). The
// thread starts with the first write and sleeps while nothing is queued.
class WriteQueue
{
public:
    // ok, the failure's description, and the bytes that were written.
    typedef std::function<void(bool ok, const QString &error, const std::string &bytes)> Done;

    static WriteQueue &instance();

    // Queues the bytes for path. done runs on the writer's thread once the
    // file was replaced or the write failed; it must not wait for the queue.
    void write(const std::string &path, std::string bytes, Done done);
    // Returns once no write of path is queued or under way (its done ran).
    void waitFor(const char *path);
    // Returns once nothing is queued or under way.
    void waitForAll();

    // Writes what is still queued (without telling anyone), then ends the thread.
    ~WriteQueue();
    WriteQueue(const WriteQueue &) = delete;
    WriteQueue &operator=(const WriteQueue &) = delete;

private:
    WriteQueue() = default;

    struct Job
    {
        std::string path;
        std::string bytes;
        std::vector<Done> done;
    };

    void run();
    bool pending(const char *path) const;

    std::mutex m_lock;
    std::condition_variable m_work; // a job was queued, or the queue ends
    std::condition_variable m_idle; // a job ended
    std::deque<Job> m_jobs;
    std::string m_current;          // the path being written
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace SafeFile
