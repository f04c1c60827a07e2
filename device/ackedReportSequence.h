#pragma once

// ackedReportSequence: sends a list of 64-byte reports to one device, in
// order, without ever blocking or re-entering the GUI thread's event loop.
// A report may wait for the device's acknowledgement before the next one goes
// (a single-shot timer bounds the wait; a timeout can resend the report), and
// a pause may stand between two reports. The device page owns one per kind of
// download (the mouse's button assignment, the keyboard's on-board key map)
// and starts it again for each download.
//
// The steps are copied when the sequence starts: what they were built from
// (a macro, a profile) may change meanwhile without reaching the device.
// A started sequence ends exactly once, with finished():
//   Done       every step ran (an acknowledgement that is awaited but not
//              required may have timed out);
//   Failed     the worker refused to queue a report (device not open), a
//              refused write was reported (writeRefused, which the page
//              feeds from the link's sigHidWriteErrorInfo), or a required
//              acknowledgement did not come after all resends;
//   Cancelled  cancel() was called (device removal, profile switch) or the
//              worker went away.
// After Failed or Cancelled nothing more is sent. finished() is never emitted
// from inside start(); it may be emitted from inside acknowledge(),
// writeRefused() and cancel().
//
// The device's acknowledgement reaches the sequence through acknowledge();
// the owner connects the link's signal for that command (sigRuningMouse0x47Cmd,
// sigRuningOnboard0x19Cmd). An acknowledgement that comes while no report
// waits for one is ignored. GUI thread only.

#include "device/hidReportData.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class MainHidInterFace;
class QTimer;

class ackedReportSequence : public QObject
{
    Q_OBJECT
public:
    // One step: a report to queue, or a pause.
    struct step
    {
        enum Kind { Send, Pause };
        Kind kind = Send;
        hidReportData report;
        // Send: wait for acknowledge() (at most the ack timeout per try)
        // before the next step.
        bool awaitAck = false;
        // Send with awaitAck: how often the report is queued again after a
        // timeout, and whether the sequence fails (true) or goes on (false)
        // when the last try times out too.
        int resends = 0;
        bool ackRequired = false;
        // Pause: milliseconds before the next step.
        int pauseMs = 0;

        // A report that does not wait.
        static step send(const hidReportData &report);
        // A report that waits for its acknowledgement.
        static step sendAwaitingAck(const hidReportData &report, int resends = 0, bool ackRequired = false);
        static step pause(int ms);
    };

    enum result { Done = 0, Failed = 1, Cancelled = 2 };
    Q_ENUM(result)

    static constexpr int kDefaultAckTimeoutMs = 100;

    explicit ackedReportSequence(QObject *parent = nullptr);
    ~ackedReportSequence() override;

    // How long each try waits for its acknowledgement (default 100 ms).
    void setAckTimeout(int ms) { m_ackTimeoutMs = ms; }
    int ackTimeout() const { return m_ackTimeoutMs; }
    // After an acknowledgement, wait this long before the next report (-1,
    // the default: none). An acknowledgement that comes meanwhile is not
    // counted for the next report: it is a doubled one (strayAcknowledgement).
    void setAckSettle(int ms) { m_ackSettleMs = ms; }
    // A name for the debug lines ("Mouse 0x47").
    void setLabel(const QString &label) { m_label = label; }

    // Copies the steps and starts sending to the worker's command queue (the
    // first report goes on the next turn of the event loop). False, and
    // nothing started, while a sequence is running, without a worker or
    // without steps.
    bool start(MainHidInterFace *worker, const QList<step> &steps);
    bool isRunning() const { return m_running; }
    MainHidInterFace *worker() const { return m_worker.data(); }
    // Reports queued since the last start, resends included.
    int reportsQueued() const { return m_reportsQueued; }
    // Step being run (or last run), from 0.
    int currentStep() const { return m_index; }

public slots:
    // The device acknowledged the report that waits; true when it counted.
    // Otherwise (nothing waits for one) it is ignored and, while the
    // sequence runs, reported with strayAcknowledgement().
    bool acknowledge();
    // A write of the worker failed: the running sequence fails when one of
    // its own reports (or a command queued after its first) was not
    // written. The error of a write made before the sequence began, told
    // late, or of a lighting report, leaves it alone.
    void writeRefused(const QString &why);
    // Ends a running sequence: nothing more is sent.
    void cancel(const QString &why);

signals:
    // result is a `result`; reason says why it failed or was cancelled.
    void finished(int result, const QString &reason);
    // A report was queued (index of its step; resends repeat the index).
    void reportQueued(int stepIndex);
    // An acknowledgement came while no report waited for one (a doubled or
    // late one); stepIndex is the step being run.
    void strayAcknowledgement(int stepIndex);

private:
    enum class waiting { Nothing, Kick, Ack, Pause, Settle };

    void onTimer();
    // Runs steps from m_index until one waits, or the end.
    void runSteps();
    // Queues the current step's report; false when the worker refused it.
    bool queueCurrent();
    void finish(result r, const QString &reason);

    QTimer *m_timer = nullptr;
    QPointer<MainHidInterFace> m_worker;
    QMetaObject::Connection m_workerGone;
    QList<step> m_steps;
    int m_index = 0;
    int m_triesLeft = 0;
    waiting m_waiting = waiting::Nothing;
    bool m_running = false;
    int m_ackTimeoutMs = kDefaultAckTimeoutMs;
    int m_ackSettleMs = -1;
    int m_reportsQueued = 0;
    // The worker's number of this run's first report (0: none queued yet).
    quint64 m_firstCommand = 0;
    QString m_label;
};
