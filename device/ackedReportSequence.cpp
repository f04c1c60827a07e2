/*
 * Runs the step list with one single-shot timer, and m_waiting records what the timer is for: Kick
 * for the first turn, Ack for an awaited acknowledgement, Pause, or Settle after an
 * acknowledgement. runSteps queues reports through queueCurrent until a step waits. onTimer and
 * acknowledge resume it, moving m_index past the finished step first when the wait belonged to it.
 * Every ending goes through finish, which stops the timer, drops the steps and the
 * worker-destroyed connection, and then emits finished.
 */
#include "device/ackedReportSequence.h"

#include "device/MainHidInterFace.h"
#include "platform/log/logCategories.h"

#include <QLoggingCategory>
#include <QTimer>

ackedReportSequence::step ackedReportSequence::step::send(const hidReportData &report)
{
    step s;
    s.report = report;
    return s;
}

ackedReportSequence::step ackedReportSequence::step::sendAwaitingAck(const hidReportData &report, int resends,
                                                                     bool ackRequired)
{
    step s;
    s.report = report;
    s.awaitAck = true;
    // A negative count is taken as no resends. The count becomes m_triesLeft when the step runs.
    s.resends = qMax(0, resends);
    s.ackRequired = ackRequired;
    return s;
}

ackedReportSequence::step ackedReportSequence::step::pause(int ms)
{
    step s;
    s.kind = Pause;
    // A negative pause becomes 0, so the timer fires on the next turn of the event loop.
    s.pauseMs = qMax(0, ms);
    return s;
}

ackedReportSequence::ackedReportSequence(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ackedReportSequence::onTimer);
}

ackedReportSequence::~ackedReportSequence() = default;

bool ackedReportSequence::start(MainHidInterFace *worker, const QList<step> &steps)
{
    if (m_running || !worker || steps.isEmpty())
        return false;
    m_worker = worker;
    // A worker that goes (its device removed) ends the sequence at once.
    m_workerGone = connect(worker, &QObject::destroyed, this, [this]() { cancel(QStringLiteral("device gone")); });
    m_steps = steps;
    m_index = 0;
    m_reportsQueued = 0;
    // 0 means no report of this run has been numbered yet; queueCurrent sets it from the first
    // report queued.
    m_firstCommand = 0;
    m_running = true;
    // The first report goes from the event loop, so that finished() never
    // comes from inside start().
    m_waiting = waiting::Kick;
    m_timer->start(0);
    return true;
}

bool ackedReportSequence::acknowledge()
{
    if (!m_running)
        return false;
    if (m_waiting != waiting::Ack) {
        qCDebug(lcDevice).noquote() << m_label << "acknowledgement while none is awaited, at step" << m_index;
        emit strayAcknowledgement(m_index);
        return false;
    }
    // The awaited report is done: its timeout stops, and m_index moves past its step before
    // settling or running on.
    m_timer->stop();
    ++m_index;
    // For Settle, onTimer does not advance m_index, because it was advanced here. Example: settle
    // 20 ms, acknowledgement at step 2, so m_index becomes 3 and step 3 runs 20 ms later.
    if (m_ackSettleMs >= 0) {
        m_waiting = waiting::Settle;
        m_timer->start(m_ackSettleMs);
        return true;
    }
    m_waiting = waiting::Nothing;
    runSteps();
    return true;
}

void ackedReportSequence::writeRefused(const QString &why)
{
    if (!m_running)
        return;
    // Errors come queued from the worker's thread: one may be about a write
    // made before this run.
    if (m_worker && !m_worker->commandFailedSince(m_firstCommand)) {
        qCDebug(lcDevice).noquote() << m_label << "a write error not of this run's reports:" << why;
        return;
    }
    // This is also reached once the worker is gone, because then the error is taken as this run's.
    finish(Failed, why);
}

void ackedReportSequence::cancel(const QString &why)
{
    if (m_running)
        finish(Cancelled, why);
}

void ackedReportSequence::onTimer()
{
    if (!m_running)
        return;
    const waiting was = m_waiting;
    // The wait is cleared before acting, so a resend or runSteps sets its own.
    m_waiting = waiting::Nothing;
    if (was == waiting::Ack) {
        const bool required = m_steps.at(m_index).ackRequired;
        // Example: resends 2 gives three tries in all (the first queue and two resends), each
        // waiting m_ackTimeoutMs.
        if (m_triesLeft > 0) {
            --m_triesLeft;
            qCDebug(lcDevice).noquote() << m_label << "no acknowledgement: resending step" << m_index;
            if (!queueCurrent() || !m_running)
                return;
            m_waiting = waiting::Ack;
            m_timer->start(m_ackTimeoutMs);
            return;
        }
        if (required) {
            finish(Failed, QStringLiteral("no acknowledgement"));
            return;
        }
        qCDebug(lcDevice).noquote() << m_label << "no acknowledgement for step" << m_index << ": going on";
    }
    // Kick and Settle leave m_index alone, because the step at m_index has not run yet.
    if (was == waiting::Ack || was == waiting::Pause)
        ++m_index;
    runSteps();
}

void ackedReportSequence::runSteps()
{
    while (m_running && m_index < m_steps.size()) {
        // A copy, because queueCurrent may end the sequence and clear m_steps before awaitAck is
        // read.
        const step s = m_steps.at(m_index);
        if (s.kind == step::Pause) {
            m_waiting = waiting::Pause;
            m_timer->start(s.pauseMs);
            return;
        }
        // queueCurrent may end the sequence (a refusal, or a receiver of
        // reportQueued that cancels it).
        if (!queueCurrent() || !m_running)
            return;
        if (s.awaitAck) {
            // Tries are counted per step, and the first queue is not one of them.
            m_triesLeft = s.resends;
            m_waiting = waiting::Ack;
            m_timer->start(m_ackTimeoutMs);
            return;
        }
        ++m_index;
    }
    // Reached when the index passes the last step. A sequence ended inside the loop has already
    // finished.
    if (m_running)
        finish(Done, QString());
}

bool ackedReportSequence::queueCurrent()
{
    if (!m_worker) {
        finish(Cancelled, QStringLiteral("device gone"));
        return false;
    }
    // The worker writes the report id of "col06" paths into its copy.
    hidReportData copy = m_steps.at(m_index).report;
    // Receives the worker's number for this command; writeRefused uses it to tell this run's
    // errors from older ones.
    quint64 number = 0;
    const int queued = m_worker->hidWriteData(copy.bytes(), hidReportData::size, &number);
    // A negative count is the worker's refusal, so the sequence fails and nothing more is queued.
    if (queued < 0) {
        qCInfo(lcDevice).noquote() << "USB serial port [" + m_label + "] Failed ...";
        finish(Failed, QStringLiteral("device not open"));
        return false;
    }
    qCDebug(lcDevice).noquote() << "USB serial port [" + m_label + "] Successful ...";
    // Set once per run, from the first report queued.
    if (m_reportsQueued == 0)
        m_firstCommand = number;
    ++m_reportsQueued;
    // Emitted last: a receiver that cancels here ends the run, which callers check through
    // m_running.
    emit reportQueued(m_index);
    return true;
}

void ackedReportSequence::finish(result r, const QString &reason)
{
    // The state is reset before finished() is emitted, so a receiver may call start() again at
    // once.
    m_timer->stop();
    m_waiting = waiting::Nothing;
    m_running = false;
    m_steps.clear();
    disconnect(m_workerGone);
    emit finished(r, reason);
}
