#pragma once

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <mutex>

class xmlInterface;

// Plays one macro bound to a key: walks the events of the macro copy bound
// under a profile of the device's profile file, sleeping each event's delay,
// and hands every key or mouse-button step to the keyboard link as a queued
// signal (the link owns every report buffer; this thread never touches the
// device). Created per play request by the link, which frees it after it
// has finished.
class playMacroThread : public QThread
{
    Q_OBJECT
public:
    // Play modes.
    enum { PlayOnce = 1, PlayCount = 2, PlayToggle = 3, PlayWhileHeld = 4 };

    playMacroThread(QObject *owner, QObject *parent = nullptr);
    ~playMacroThread() override;

    void setMacroSource(xmlInterface *xml, const char *profilePath, int profileIndex);
    // Stores mode, count and macro number and the key's state, then starts
    // the thread (a press in modes 1, 2, 4; the first press in mode 3) or
    // asks it to stop (the second press in mode 3; the release in mode 4).
    // Never waits for the thread.
    void setPlayControl(int mode, int count, int macroNumber, int pressed);
    // Asks a playing thread to end at once: a delay being slept is cut
    // short and no further step is emitted. Returns at once.
    void requestStop();
    bool isStopRequested() const { return m_stopRequested.load(); }

    QObject *owner() const { return m_owner; }
    int playMode() const { return m_playMode; }
    bool isToggledOn() const { return m_isToggledOn.load(); }
    // The sleep before an event: its delay in milliseconds, 10 ms for a
    // delay of 5 ms or less (or one that is not a number).
    static qint64 eventDelayMs(const char *delayText);

signals:
    // sendType 0: a key (keyDec = HID usage); 1: a mouse button (keyDec 1
    // left, 2 right, 4 middle). keyFlags 1 press, 0 release.
    void sigPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);

protected:
    void run() override;

private:
    bool keepPlaying() const;
    // Sleeps up to ms; false when a stop cut it short.
    bool sleepInterruptible(qint64 ms);
    void onePass();

    QObject *m_owner = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    QByteArray m_profilePath;
    int m_profileIndex = 1;
    int m_playMode = 1;
    int m_playCount = 1;
    int m_macroNumber = 1;
    std::atomic<int> m_isKeyHeld{0};
    std::atomic<bool> m_isToggledOn{false};
    std::atomic<bool> m_stopRequested{false};
    // Held by run() from start to end; the destructor takes it after the
    // join, so the end of the run is also visible to tools that do not see
    // inside QThread::wait().
    std::mutex m_runLock;
    QMutex m_sleepLock;
    QWaitCondition m_sleepWake;
};
