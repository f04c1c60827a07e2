/*
 * Turns the reports an acked report sequence queues into a percentage in a status label, and words
 * the toast for a job cut short by an unplugged keyboard. start resets the counts and connects
 * reportQueued to onReportQueued, which raises the done count and redraws through show; end cuts
 * that connection and hides the label.
 */
#include "ui/mainwidget/devicePage/onboard/onboardJobProgress.h"

#include "device/MainHidInterFace.h"
#include "device/ackedReportSequence.h"

#include <QLabel>

#include <cerrno>
#include <cstring>

onboardJobProgress::onboardJobProgress(QLabel *label, QObject *parent)
    : QObject(parent)
    , m_label(label)
{
}

void onboardJobProgress::start(ackedReportSequence *sequence, job kind, int steps, const QString &deviceName,
                               const QString &hidPath)
{
    // Ending first drops the previous job's connection, so an old sequence never feeds the new
    // count.
    end();
    m_sequence = sequence;
    m_kind = kind;
    // At least one step, so text never divides by zero: with steps 0 the label shows 0%, then 100%
    // after the first report.
    m_steps = qMax(1, steps);
    m_done = 0;
    m_running = true;
    m_deviceName = deviceName;
    m_hidPath = hidPath;
    if (sequence)
        m_queued = connect(sequence, &ackedReportSequence::reportQueued, this, &onboardJobProgress::onReportQueued);
    show();
}

void onboardJobProgress::end()
{
    disconnect(m_queued);
    m_running = false;
    if (m_label)
        m_label->hide();
}

QString onboardJobProgress::text() const
{
    if (!m_running)
        return QString();
    // Integer percent, e.g. 3 of 8 steps gives 37; clamped to 100 if step indices run past the
    // count.
    const int percent = qBound(0, m_done * 100 / m_steps, 100);
    return m_kind == Download ? tr("Downloading %1%").arg(percent) : tr("Restoring %1%").arg(percent);
}

void onboardJobProgress::onReportQueued(int stepIndex)
{
    // Resends repeat a step: the bar never goes back.
    m_done = qMax(m_done, stepIndex + 1);
    show();
}

void onboardJobProgress::show()
{
    if (!m_label || !m_running)
        return;
    m_label->setText(text());
    m_label->show();
}

QString onboardJobProgress::unpluggedNotice(job kind, const QString &deviceName)
{
    return kind == Download ? tr("%1 was unplugged; the download did not finish").arg(deviceName)
                            : tr("%1 was unplugged; the factory reset did not finish").arg(deviceName);
}

bool onboardJobProgress::isDisconnectReason(const QString &reason)
{
    // Either a message naming a disconnect or the platform's ENODEV text, in the local encoding.
    return reason.contains(QLatin1String("disconnected"), Qt::CaseInsensitive)
           || reason.contains(QString::fromLocal8Bit(std::strerror(ENODEV)));
}
