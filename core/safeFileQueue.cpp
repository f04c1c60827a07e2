/*
 * Runs the program's one background writer. write() queues a job for each path under m_lock,
 * starts the thread on first use and wakes it. run() takes the jobs one at a time, writes each
 * with writeFile outside the lock and then calls the job's callbacks. m_busy and m_current mark
 * the job in flight, so waitFor and waitForAll, which sleep on m_idle, also wait for a write that
 * has already left m_jobs.
 */
#include "core/safeFileQueue.h"

#include "platform/safeFile.h"
#include "platform/log/logCategories.h"

#include <QtGlobal>

namespace SafeFile {

WriteQueue &WriteQueue::instance()
{
    // A function-local static, built on first use. Its destructor runs at program exit and drains
    // the queue there.
    static WriteQueue queue;
    return queue;
}

WriteQueue::~WriteQueue()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stop = true;
    }
    m_work.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void WriteQueue::write(const std::string &path, std::string bytes, Done done)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_thread.joinable())
            m_thread = std::thread(&WriteQueue::run, this);
        // A job for this path that run has not taken yet gets the new bytes in place of its old
        // ones and keeps its callbacks, so every caller hears of the one write.
        for (Job &job : m_jobs) {
            if (job.path == path) {
                job.bytes.swap(bytes);
                job.done.push_back(std::move(done));
                return;
            }
        }
        Job job;
        job.path = path;
        job.bytes.swap(bytes);
        job.done.push_back(std::move(done));
        m_jobs.push_back(std::move(job));
    }
    m_work.notify_one();
}

bool WriteQueue::pending(const char *path) const
{
    // The job in flight counts too, because run has already popped it from m_jobs. Callers hold
    // m_lock.
    if (m_busy && m_current == path)
        return true;
    for (const Job &job : m_jobs)
        if (job.path == path)
            return true;
    return false;
}

void WriteQueue::waitFor(const char *path)
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_idle.wait(lock, [&] { return !pending(path); });
}

void WriteQueue::waitForAll()
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_idle.wait(lock, [&] { return !m_busy && m_jobs.empty(); });
}

void WriteQueue::run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_work.wait(lock, [&] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty())
            return; // stopping, and nothing is left to write
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_current = job.path;
        m_busy = true;
        // Read under the lock. A job taken once stopping began reports to no callback.
        const bool exiting = m_stop;
        lock.unlock();

        QString error;
        const bool ok = writeFile(job.path.c_str(), job.bytes.data(), job.bytes.size(), &error);
        if (exiting) {
            // Whoever queued it is gone: only the failure is told.
            if (!ok)
                qCWarning(lcCore, "Saving %s failed at exit: %s", job.path.c_str(), qPrintable(error));
        } else {
            for (const Done &done : job.done)
                done(ok, error, job.bytes);
        }

        lock.lock();
        m_busy = false;
        m_current.clear();
        m_idle.notify_all();
    }
}

} // namespace SafeFile
