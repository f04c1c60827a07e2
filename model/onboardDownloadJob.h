#pragma once

#include "device/MainHidInterFace.h"
#include "device/onboardDownload.h"
#include "model/deviceResult.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class DDeviceKeyboardLink;
class MainHidInterFace;
class xmlInterface;

// onboardDownloadJob: a keyboard's on-board download or factory reset, run
// from its model on its own link: the keyboard's acknowledgements (0x18,
// 0x19, the reset's) and the writes its worker refused reach the job of this
// keyboard only. One job at a time; sigFinished says how it ended, naming
// the keyboard. A child of the keyboard's model, made when first needed; GUI
// thread only.
class onboardDownloadJob : public QObject
{
    Q_OBJECT
public:
    onboardDownloadJob(DDeviceKeyboardLink *link, const QString &deviceName, QObject *parent = nullptr);
    ~onboardDownloadJob() override;

    // Builds the download of profile n of the two layer files for the keys
    // (the on-board view's, in its order) and starts it on the worker.
    // Fails, nothing sent, with the user's text: while a job runs, when the
    // files do not give a download (what is wrong with them) or when it
    // could not start. `steps`: the number of steps started.
    deviceResult startDownload(xmlInterface *xml, const QByteArray &defaultLayer, const QByteArray &fn1Layer,
                               int profileIndex, const QList<onboardDownload::key> &keys, MainHidInterFace *worker,
                               int *steps = nullptr);
    // Starts the factory reset on the worker; fails as startDownload.
    deviceResult startFactoryReset(MainHidInterFace *worker, int *steps = nullptr);
    bool isRunning() const { return m_download->isRunning(); }
    onboardDownload *download() const { return m_download; }
    void cancel(const QString &why) { m_download->cancel(why); }

signals:
    // A job ended: onboardDownload::job, the sequence's result
    // (ackedReportSequence::result) and reason, and what it did for the
    // user: done, or what was not written, naming the keyboard.
    void sigFinished(int job, int result, QString reason, deviceResult outcome);

private:
    void onFinished(int job, int result, const QString &reason);

    QPointer<DDeviceKeyboardLink> m_link;
    QString m_name;
    onboardDownload *m_download;
};
