#include "lightTickers.h"

#include <algorithm>

lightTickerThread::lightTickerThread(int intervalMs, int minMs, int maxMs, QObject *parent)
    : QThread(parent), m_interval(std::clamp(intervalMs, minMs, maxMs)), m_min(minMs), m_max(maxMs)
{
}

lightTickerThread::~lightTickerThread()
{
    stopAndJoin();
}

void lightTickerThread::setInterval(int ms)
{
    m_interval.store(std::clamp(ms, m_min, m_max), std::memory_order_relaxed);
}

void lightTickerThread::startTicking(QThread::Priority priority)
{
    if (m_running.load() != 0 && isRunning())
        return;
    // Stopped, but possibly still in its last sleep: let that run end first,
    // or the new start would find the thread running and start nothing.
    if (isRunning()) {
        wait();
        std::lock_guard<std::mutex> joined(m_endLock);
    }
    m_running.store(1);
    start(priority);
}

void lightTickerThread::stopTicking()
{
    m_running.store(0);
    quit();
}

void lightTickerThread::stopAndJoin()
{
    stopTicking();
    wait();
    std::lock_guard<std::mutex> joined(m_endLock);
}

void lightTickerThread::run()
{
    while (m_running.load(std::memory_order_relaxed) != 0) {
        QThread::msleep(static_cast<unsigned long>(m_interval.load(std::memory_order_relaxed)));
        if (m_running.load(std::memory_order_relaxed) == 0)
            break;
        emitTick();
    }
    std::lock_guard<std::mutex> ended(m_endLock);
}
