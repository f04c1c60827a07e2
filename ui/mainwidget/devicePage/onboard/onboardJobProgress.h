#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class ackedReportSequence;

// What the user sees of a download or factory reset to a keyboard while it
// runs and when it ends: the progress in the on-board editor's status label
// beside the download button (shown only while the job runs), and the
// closing toast's text, which names the keyboard and, when it was unplugged
// meanwhile, what was cut. Owned by the device page; GUI thread only.
class onboardJobProgress : public QObject
{
    Q_OBJECT
public:
    enum job { Download, FactoryReset };

    onboardJobProgress(QLabel *label, QObject *parent = nullptr);

    // A job of `steps` steps starts on the sequence for the named keyboard
    // at hidPath: the label shows it and follows the reports queued.
    void start(ackedReportSequence *sequence, job kind, int steps, const QString &deviceName, const QString &hidPath);
    // The job ended: the label goes.
    void end();
    bool isRunning() const { return m_running; }
    job kind() const { return m_kind; }
    QString deviceName() const { return m_deviceName; }
    QString hidPath() const { return m_hidPath; }
    // The label's text while the job runs.
    QString text() const;

    // The toast when the keyboard left before the job finished.
    static QString unpluggedNotice(job kind, const QString &deviceName);
    // Whether a failure's reason is that of a device that is no longer there
    // (a write that failed as an unplugged device's fails).
    static bool isDisconnectReason(const QString &reason);

private:
    void onReportQueued(int stepIndex);
    void show();

    QPointer<QLabel> m_label;
    QPointer<ackedReportSequence> m_sequence;
    QMetaObject::Connection m_queued;
    job m_kind = Download;
    int m_steps = 0;
    int m_done = 0;
    bool m_running = false;
    QString m_deviceName;
    QString m_hidPath;
};
