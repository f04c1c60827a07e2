#pragma once

#include "device/MainHidInterFace.h"
#include "device/ackedReportSequence.h"
#include "model/deviceResult.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class DDeviceKeyboardLink;
class MainHidInterFace;

// mouseButtonSend: the button assignments (0x47) of one mouse on their way
// to it, whoever sent them: one saved button, a profile's buttons, or those
// followed by the profile's reset (0x14). Each report waits for the mouse's
// acknowledgement, which comes through the mouse's own link, as do its
// refused writes; one job at a time. A child of the mouse's model, made when
// first needed; GUI thread only.
class mouseButtonSend : public QObject
{
    Q_OBJECT
public:
    enum job { Button, Profile, Reset };

    mouseButtonSend(DDeviceKeyboardLink *link, const QString &deviceName, QObject *parent = nullptr);
    ~mouseButtonSend() override;

    // Starts the steps on the worker: false, nothing started, while a job
    // runs, without a worker or without steps. `buttonIndex` names the
    // button of a Button job (its caption index 0..7).
    [[nodiscard]] bool start(job kind, MainHidInterFace *worker, const QList<ackedReportSequence::step> &steps,
                             int buttonIndex = -1);
    bool isRunning() const;
    job running() const { return m_job; }
    // The button of the Button job last started.
    int buttonIndex() const { return m_buttonIndex; }
    // The sequence of the jobs (null before the first).
    ackedReportSequence *sequence() const { return m_sequence; }
    // Ends the running job: nothing more is sent.
    void cancel(const QString &why);

signals:
    // A job ended: its kind, the sequence's result (ackedReportSequence::result)
    // and reason, and what it did for the user: done, or what was not sent,
    // naming the mouse.
    void sigFinished(int kind, int result, QString reason, deviceResult outcome);

private:
    ackedReportSequence *sequence(MainHidInterFace *worker);
    void onFinished(int result, const QString &reason);

    QPointer<DDeviceKeyboardLink> m_link;
    QString m_name;
    QPointer<ackedReportSequence> m_sequence;
    job m_job = Button;
    int m_buttonIndex = -1;
};
