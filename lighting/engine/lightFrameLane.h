#pragma once

#include <QtGlobal>

#include <algorithm>
#include <chrono>

// The beat of one effect's frames, kept on the thread that computes them: an
// interval (clamped to the effect's range) and the time the last frame fell
// due. The engine's one clock wakes once per painted or streamed frame and
// asks each lane how many frames fell due since, so an effect moves at its
// own speed without a thread or a wake-up of its own.
class lightFrameLane
{
public:
    lightFrameLane(int intervalMs, int minMs, int maxMs)
        : m_interval(std::clamp(intervalMs, minMs, maxMs)), m_min(minMs), m_max(maxMs)
    {
    }

    static qint64 nowNs()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
    }

    void setInterval(int ms) { m_interval = std::clamp(ms, m_min, m_max); }
    int interval() const { return m_interval; }
    bool isOn() const { return m_on; }

    // Switches the lane on or off; switched on, the first frame falls due one
    // interval after `now`.
    void setOn(bool on, qint64 now)
    {
        if (on && !m_on)
            m_last = now;
        m_on = on;
    }
    // Frames fall due counting from `now` again (a new seeding).
    void restart(qint64 now) { m_last = now; }

    // The frames that fell due by `now`, at most `maxFrames`: after a stall
    // the effect goes on from where it was instead of replaying the time it
    // missed. 0 while the lane is off.
    int takeDue(qint64 now, int maxFrames)
    {
        if (!m_on)
            return 0;
        const qint64 step = qint64(std::max(1, m_interval)) * 1000000;
        const qint64 due = (now - m_last) / step;
        if (due <= 0)
            return 0;
        m_last += due * step;
        return int(std::min<qint64>(due, maxFrames));
    }

private:
    int m_interval;
    const int m_min;
    const int m_max;
    bool m_on = false;
    qint64 m_last = 0;
};
