#pragma once

#include "device/ackedReportSequence.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <memory>

class DDeviceKeyboardLink;
class MainHidInterFace;
class xmlInterface;
struct keyFunctionInfo;
struct onboardLayerSnapshot;

// The on-board download and the factory reset of a keyboard, as report
// sequences. The download writes an on-board profile into the keyboard:
// both layers' key maps (0x18) and every bound macro (0x19, five reports per
// slot, each waiting for the keyboard's acknowledgement), then, after a
// pause, clears the slots left over. The reset sends its one report and waits
// for the keyboard's answer. A job runs from the event loop; the device page
// owns this object, shows its progress and result and keeps the controls
// that could disturb it disabled until sigFinished. GUI thread only.
class onboardDownload : public QObject
{
    Q_OBJECT
public:
    enum job { NoJob = 0, DownloadJob = 1, ResetJob = 2 };
    // The waits between 0x19 reports (the acknowledgement timeout per try),
    // their resends, and the pause before the slots are cleared.
    static constexpr int kAckTimeoutMs = 100;
    static constexpr int kClearPauseMs = 400;
    static constexpr int kMacroResends = 3;

    // A key of the on-board view, in the view's order: its code (0: none)
    // and its caption.
    struct key
    {
        int keyDec = 0;
        QString caption;
    };
    // Why a download was not built (nothing is sent then).
    enum class refusal {
        None,
        DefaultLayerUnreadable,
        Fn1LayerUnreadable,
        TooManyMacroKeys,    // `count` macro keys
        MacroUnreadable,     // of the key `caption`
        FunctionUnreadable   // of the key `caption`
    };
    struct problem
    {
        refusal why = refusal::None;
        int count = 0;
        QString caption;
    };

    explicit onboardDownload(QObject *parent = nullptr);
    ~onboardDownload() override;

    // Builds the download of profile profileIndex of the two layer files,
    // each read once, for the keys; false, with the problem, when it must
    // not start.
    bool build(xmlInterface *xml, const QByteArray &defaultLayer, const QByteArray &fn1Layer, int profileIndex,
               const QList<key> &keys, problem *out);
    // Starts the download just built, or a factory reset, on the worker:
    // false when nothing could be started. The number of steps started.
    bool start(job kind, MainHidInterFace *worker, int *steps = nullptr);
    bool isRunning() const { return m_job != NoJob; }
    job running() const { return m_job; }
    // True while a job runs on the keyboard of this link.
    bool runsOn(const DDeviceKeyboardLink *link) const;
    // The sequence of the jobs (null before the first).
    ackedReportSequence *sequence() const { return m_sequence; }
    void cancel(const QString &why);

    // The keyboard's answers, from the link they came through (null: not
    // through a link, taken as the job's keyboard); those of another
    // keyboard are ignored.
    void macroAcknowledged(const DDeviceKeyboardLink *from);
    void keyMapAcknowledged(const DDeviceKeyboardLink *from);
    void resetAcknowledged(const DDeviceKeyboardLink *from);
    // A write the job's keyboard refused ends the job as failed.
    void writeRefused(const DDeviceKeyboardLink *from, const QString &errorInfo);

signals:
    // A job ended: the job, the sequence's result and its reason.
    void sigFinished(int job, int result, QString reason);

private:
    bool isFromJobDevice(const DDeviceKeyboardLink *from) const;
    void sendOnboardKeyMapPacket(int layer, int packetNumber, const QList<int> &bytes);
    // The macro of a key into the next slot: the slot, or -1 when it cannot be read.
    int downloadKeyMacro(const keyFunctionInfo &info, bool isDefaultLayer);
    bool downloadOnboardMacro(const keyFunctionInfo &info, int slot, bool isDefaultLayer);
    void sendOnboardMacroReport(const hidReportData &report);
    void onSequenceFinished(int result, const QString &reason);

    ackedReportSequence *m_sequence = nullptr;
    job m_job = NoJob;
    QList<ackedReportSequence::step> m_steps;
    std::array<std::shared_ptr<onboardLayerSnapshot>, 2> m_snapshot;
    int m_macroSlot = -1;
    QString m_buildProblem;
    int m_keyMapSent = 0;
    int m_keyMapAcks = 0;
    int m_macroAcksSeen = -1;
};
