#pragma once

#include <QThread>
#include <atomic>
#include <mutex>

// The ticker threads of the lighting engines. Each one sleeps for its
// interval and emits one signal, for as long as its running flag is set; the
// engine's slots then run queued on the GUI thread. The flag and the interval
// are atomics written by the GUI thread and read by the ticker.
class lightTickerThread : public QThread
{
    Q_OBJECT
public:
    explicit lightTickerThread(int intervalMs, int minMs, int maxMs, QObject *parent = nullptr);
    // Each ticker class stops and joins its thread in its own destructor,
    // before the part of it that emits is gone.
    ~lightTickerThread() override;

    // The sleep between two ticks, clamped to the ticker's range.
    void setInterval(int ms);
    int interval() const { return m_interval.load(std::memory_order_relaxed); }
    bool isTicking() const { return m_running.load(std::memory_order_relaxed) != 0; }

    // Starts ticking unless it already ticks. A ticker that was stopped but is
    // still in its last sleep is waited for (at most one interval) and then
    // started again, so a start right after a stop always ticks.
    void startTicking(QThread::Priority priority = QThread::InheritPriority);
    // Clears the running flag: the loop ends after the sleep in progress,
    // which may still emit nothing more.
    void stopTicking();
    // stopTicking, then waits until the thread has ended.
    void stopAndJoin();

protected:
    void run() override;
    virtual void emitTick() = 0;

private:
    // Taken by run() as it ends and by a join after QThread::wait(), so that
    // ThreadSanitizer (which does not see inside Qt) sees the join too.
    std::mutex m_endLock;
    std::atomic<int> m_running{0};
    std::atomic<int> m_interval;
    const int m_min;
    const int m_max;
};

// Key frame ticker: 15 ms until set, 8..28 ms.
class updateLightMainThread : public lightTickerThread
{
    Q_OBJECT
public:
    explicit updateLightMainThread(QObject *parent = nullptr) : lightTickerThread(15, 8, 28, parent) {}
    ~updateLightMainThread() override { stopAndJoin(); }
signals:
    void sigDviceUpdateAllKeyColor();
protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColor(); }
};

// Side frame ticker: 15 ms until set, 8..28 ms.
class updateLightMainThreadSide : public lightTickerThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadSide(QObject *parent = nullptr) : lightTickerThread(15, 8, 28, parent) {}
    ~updateLightMainThreadSide() override { stopAndJoin(); }
signals:
    void sigDviceUpdateAllKeyColorSide();
protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorSide(); }
};

// Paint ticker: every 30 ms.
class updateLightMainThreadUI : public lightTickerThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadUI(QObject *parent = nullptr) : lightTickerThread(30, 30, 30, parent) {}
    ~updateLightMainThreadUI() override { stopAndJoin(); }
signals:
    void sigDviceUpdateAllKeyColorUI();
protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorUI(); }
};
