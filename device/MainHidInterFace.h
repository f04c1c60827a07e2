#pragma once

// MainHidInterFace: the program's only owner of an open hidapi handle.
// One object per opened device, created and owned by the device's keyboard
// link on the GUI thread. Started, it runs two threads on the handle (hidapi
// allows one read and one write at once): a reader that waits in
// hid_read_timeout and hands every input report on, and a writer that sleeps
// until a report is queued and then writes one report per write phase,
// command reports before lighting reports. Neither wakes while the device is
// idle, apart from the reader's long bounded wait and the handshake, which
// the reader itself sends every 700 ms (its wait ends when one is due, so
// no other thread wakes for it): a close wakes the reader out of its wait
// (threadWake) and ends it at once.
// A second kind of object, named "mainThread", is the main window's
// enumerator: it finds the supported devices and asks each for its identity,
// and is never started as a thread.

#include "core/commonTypes.h"
#include "device/hidReportQueue.h"
#include "lighting/engine/lightStreamSink.h"
#include "platform/wakeEvent.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <chrono>
#include <pthread.h>
#include <condition_variable>
#include <mutex>
#include <thread>

struct hidReportData;
typedef struct hid_device_ hid_device;

Q_DECLARE_METATYPE(hidDeviceInfoData)

// Takes the input reports of one open device on the worker's reader thread,
// before any signal: what it answers is written by the reader itself, in
// write phases of its own, without a hand-over to another thread.
class hidInputHandler
{
public:
    virtual ~hidInputHandler() = default;
    // One report as read (64 bytes, zero after the `length` read). True when
    // the report was handled in full: no sigHidDataArrived is emitted for it.
    virtual bool handleInputReport(const unsigned char *data, int length) = 0;
};

class MainHidInterFace : public QThread, public lightStreamSink
{
    Q_OBJECT
public:
    MainHidInterFace(int threadIndex, QString deviceName, QObject *parent = nullptr);
    ~MainHidInterFace() override;

    // ---- one device (GUI thread) --------------------------------------
    // Opens the path; queues the serial-number inquiry and starts the
    // handshake. 0 on success, -1 when the path cannot be opened.
    int hidOpenPath(ushort vid, ushort pid, QString path);
    // Queues one 64-byte command report; -1 when the device is not open.
    // Writes 6 into data[0] on "col06" paths.
    int hidWriteData(uchar *data, int length = 64);
    // The same; *number gets the report's place among the command reports
    // of this worker (1, 2, ...), for commandFailedSince().
    int hidWriteData(uchar *data, int length, quint64 *number);
    // Queues one command report that the writer hands to the device no
    // sooner than pauseMs after the report written before it, for a device
    // that needs a pause between two reports. The writer keeps the pause
    // itself, so the caller neither waits nor depends on its own timing.
    int hidWriteDataAfterPause(uchar *data, int pauseMs);
    // Whether a command report numbered `first` or later could not be
    // written (or was dropped by a close) so far.
    bool commandFailedSince(quint64 first);
    // Waits until every command report queued before the call has been
    // handed to the device. True when each one queued since the previous
    // finished wait (or the open) was written; false when one of them
    // failed, at the deadline, or at once when the device is closed or
    // closes meanwhile. Time a pause the device needs after a report from
    // here rather than from the queueing. Never call it from the worker.
    bool waitCommandsWritten(int timeoutMs);
    // Waits until the writer has been through everything queued before the
    // call: every command report, and every lighting report it may write
    // (a complete batch or frame while streaming is on). After it, a report
    // the device has not got was not written and is not about to be. True
    // when the writer got there in time; false at the deadline, or at once
    // when the device is closed or closes meanwhile. Never call it from the
    // worker.
    bool waitWriterIdle(int timeoutMs);
    // Offers one lighting report to the light queue (batch rule); -1 when
    // the device is not open, 1 when a complete batch is waiting (the report
    // is dropped), else 0 (also when streaming is off and nothing is queued).
    int hidWriteLightData(uchar *data, int length = 64);
    // Offers one whole frame of lighting reports (a keyboard's 10 or 11, the
    // mouse's 1): queued whole (0), or dropped whole (1) while streaming is
    // off or the previous frame is still being written, so the device never
    // gets part of a frame and at most one frame waits. -1 when the device is
    // not open. Report ids become 6 on "col06" paths.
    int hidWriteLightFrame(const hidReportData *reports, int count);
    // The lighting engines' stream (lightStreamSink): whole frames built
    // from colours, and 0x17 on the command queue.
    int offerKeyboardColourFrame(const uint8_t *keyRgb, const uint8_t *sideRgb) override;
    int offerMouseColourFrame(const uint8_t *rgb) override;
    int queueLightSync(bool on) override;
    // Pulling: while on, the writer itself takes a keyboard frame from the
    // source every interval, builds its reports and writes them, so that
    // streaming wakes no other thread (see lightStreamSink).
    bool setKeyboardFrameSource(lightFrameSource *source) override;
    void setKeyboardFramePulling(bool on, int intervalMs) override;
    // The handler of the reports read (null: none, every report is
    // signalled). Returns once a call of the previous handler in progress
    // has returned, so the previous one may then go.
    void setInputHandler(hidInputHandler *handler);
    // Ends the reader and the writer and closes the handle. Always 0.
    // Waits for a write in progress; the reader is woken out of its wait.
    // Called from a receiver that a worker signal reaches directly, it
    // returns at once and the worker closes the handle itself.
    int hidClose();

    // ---- enumeration and identity (any one thread at a time) ------------
    // 10 rebuilds everything; 11 and 12 rescan after a device came or went.
    // The devices to identify are asked together, and each answer is read
    // as soon as it comes (at most kIdentityAnswerMs after the inquiry).
    void getHidList(int type);
    // The device on this path (or its node) went: the next scan identifies
    // whatever it finds there afresh, as a new device, even when it finds it
    // on the same path as before. Any thread; takes effect for a scan that
    // starts after the call (one already running keeps it for the next).
    void forgetPath(const QString &path);
    // Asks one device for its identity: the model name, "Open error" or
    // "Keyboard Name" (no usable answer in time).
    QString getDeviceInfo(QString path, int count);

    // ---- accessors ------------------------------------------------------
    bool isHidOpen() const { return m_isOpen.load(); }
    void setDeviceSN(const QString &sn);
    QString getDeviceSN() const;
    void setAppMode(bool appMode) { m_isAppMode.store(appMode); }
    bool isAppMode() const { return m_isAppMode.load(); }
    void setLightStreamEnabled(bool enabled);
    void setLightEnable(bool enabled) { setLightStreamEnabled(enabled); }
    void setLightQueueMode(int mode);
    int lightQueueMode() const { return m_lightQueueMode.load(); }
    // After the next lighting write, drops the lighting reports waiting
    // behind the frame being written; that frame itself is finished.
    void requestLightQueueFlush() { m_lightQueueFlushRequested.store(true); }
    // Drops every lighting report waiting.
    void clearLightQueue();
    void setAcceptedModelNames(const QStringList &names);
    bool isGettingHidList() const { return m_isGettingHidList.load(); }
    QList<hidStructInfo> getHidStructInfoList() const;
    QList<hidDeviceInfoData> getHidFirmwareInfoList() const;
    QMap<QString, QString> getFirmwareInfoMap() const;
    QMap<QString, QString> getHidFirmwareInfoMap() const { return getFirmwareInfoMap(); }
    QString hidPath() const;
    QString hidName() const { return m_strHidName; }
    int threadIndex() const { return m_threadIndex; }
    int shakeHandsRunNum() const { return m_ShakeHandsRunNum.load(); }

signals:
    void sigOpenHidSuccessful();
    // Every report read: the 64 bytes (zero after what was read), the byte
    // count that the read returned, and the thread index. Each receiver gets
    // its own shared copy; nobody frees anything.
    void sigHidDataArrived(const QByteArray &data, int length, int threadIndex);
    // A report read with command 0x15, before sigHidDataArrived for it: this
    // worker, the 64 bytes and the worker's name.
    void sigHidSnGetOver(void *handle, const QByteArray &data, QString strHidName);
    void sigHidWriteErrorInfo(QString errorInfo);
    // The device went: a read or write failed as a device that is no longer
    // there fails ("device disconnected", ENODEV). Emitted once per open, on
    // the worker, which then writes nothing more, ends and closes the handle
    // itself; the handshake stops with it. The receiver closes the link.
    void sigHidDeviceDisconnected(QString hidPath);
    // After a scan, before its sigGetHidListSuccessful: a device found did
    // not say what it is (its identity inquiry could not be written, or no
    // usable answer came in time). It is left out of this list, and the next
    // rescan after a change (type 11 or 12) asks it again; the receiver scans
    // again in delayMs, which doubles with each failure of that device.
    void sigIdentityRetryWanted(int delayMs);
    // A device that failed kIdentityAttempts identity queries in a row: left
    // out until it goes (and comes back). Its name (the USB product string
    // and ids) and whether it could be opened at all.
    void sigDeviceNotIdentified(QString name, bool opened);
    // End of an enumeration, on the enumerating thread; carries the results
    // (device list, firmware information map, identities) so that receivers
    // on other threads need not read the enumerator while it rescans.
    void sigGetHidListSuccessful(const QList<hidStructInfo> &hidList,
                                 const QMap<QString, QString> &firmwareInfoMap,
                                 const QList<hidDeviceInfoData> &deviceInfoList);

public slots:
    // Queues one handshake. The reader calls it every kHandshakeMs while the
    // device is open.
    void onShakeHandsRuning();

protected:
    void run() override;

private:
    void wakeWriter();
    // Wakes the reader out of hid_read_timeout (it then sees the close).
    void wakeReader();
    void joinWorker();
    bool onWorkerThread() const;
    void releaseHandle();
    // Drops both queues after the open flag went down; waiters learn that
    // what they waited for failed.
    void dropQueuesAfterClose();
    // Puts one command report on the queue (see hidWriteDataAfterPause).
    int queueCommand(uchar *data, quint64 *number, int pauseMs);
    // On the worker, after a failed call: ends the worker when the failure
    // says the device is gone (and tells once). True then.
    bool endIfDisconnected(int errorNumber, const QString &errorText);
    void writerLoop();
    // On the writer: takes one frame from the frame source and queues it
    // whole (or drops it, as an offered frame would be).
    void pullKeyboardFrame();
    // One write phase; false when there was nothing to write. The reader's
    // phases write command reports only, and only when no other phase runs
    // (*busy is then set instead).
    bool writePhase(bool commandsOnly = false, bool *busy = nullptr);
    void readerLoop();
    // Writes the command reports the input handler queued, on the reader
    // thread, while the writer is not in a write phase (else the writer is
    // woken for them).
    void writeCommandsFromReader();
    // On the reader: sends the handshake when it is due and returns how
    // long the reader may wait for input before the next one is.
    int handshakeIfDue();
    bool onReaderThread() const { return QThread::currentThread() == this; }
    QList<hidSupportInfo> supportedList() const;
    struct identityQuery;
    void startIdentityQuery(identityQuery &q);
    bool sendIdentityInquiry(identityQuery &q);
    void readIdentityAnswer(identityQuery &q);
    void finishIdentityQuery(identityQuery &q, const QString &result);
    // Asks every path for its identity at once and applies the answers in
    // the paths' order.
    void identifyPaths(const QStringList &paths);
    void applyIdentity(const QString &path, const QString &model);
    // Counts a failed identity query of the path (its record still made)
    // toward kIdentityAttempts: asked again by a later scan, or given up;
    // a device that said what it is starts again from none.
    void noteIdentityResult(const QString &path, const QString &result);
    // Forgets the failures of paths no longer found.
    void dropIdentityFailures(const QStringList &foundPaths);
    void rebuildResults(const QStringList &foundPaths);

public:
    // The reader's longest wait in hid_read_timeout, its only wake-up while
    // the device sends nothing (a close wakes it at once).
    static constexpr int kReadWaitMs = 1000;
    // The pause after a failed read (the device is gone or failing) before
    // the next, unless a close comes first.
    static constexpr int kFailedReadPauseMs = 50;
    // The handshake's period while the device is open.
    static constexpr int kHandshakeMs = 700;

    // Identity queries a device gets (in scans of their own) before it is
    // left out, and the wait before the first query again (doubled after
    // each further failure): 250, 500, 1000 ms.
    static constexpr int kIdentityAttempts = 4;
    static constexpr int kIdentityRetryFirstMs = 250;

private:
    static constexpr int kIdentityTries = 3;
    // How long a device has to answer the identity inquiry.
    static constexpr int kIdentityAnswerMs = 250;

    hid_device *m_hidHandle = nullptr;
    std::atomic<bool> m_isOpen{false};
    QString m_hidPath;
    bool m_pathIsCol06 = false;
    QList<hidStructInfo> m_hidStructInfoList;
    QList<hidDeviceInfoData> m_hidDeviceInfoList;
    QStringList m_knownPaths;
    QMap<QString, hidStructInfo> m_hidStructInfoMap;
    int m_identityCount = 0;
    QMap<QString, QString> m_firmwareVersionMap;
    QMap<QString, hidFirmwareDateData> m_firmwareDateMap;
    QMap<QString, hidDeviceInfoData> m_deviceInfoMap;
    int m_threadIndex = 0;
    QString m_strHidName;
    std::atomic<int> m_lightQueueMode{0};
    QString m_deviceSN;
    QStringList m_acceptedModelNames;
    std::atomic<bool> m_lightStreamEnabled{false};
    bool m_shakeHands = false;   // every worker but the enumerator
    // When the next handshake is due: set by the open before the worker
    // starts, then the reader's own.
    std::chrono::steady_clock::time_point m_nextShakeHands;
    std::atomic<int> m_ShakeHandsRunNum{0};
    std::atomic<bool> m_isAppMode{true};
    std::atomic<bool> m_lightQueueFlushRequested{false};

    // std::mutex rather than QMutex so that ThreadSanitizer sees every edge.
    std::mutex m_commandQueueLock;
    std::mutex m_lightQueueLock;
    std::mutex m_writePhaseLock;
    std::mutex m_readPhaseLock;
    std::mutex m_wakeLock;
    wakeEvent m_writerWake;                // the writer waits here for reports and frames
    std::condition_variable m_closeCond;   // the reader waits here after a failed read
    pthread_t m_readerHandle{};            // under m_wakeLock, while m_readerRunning
    bool m_readerRunning = false;          // under m_wakeLock
    std::thread m_writerThread;            // started and joined by run()
    std::atomic<std::thread::id> m_writerId{};
    mutable std::mutex m_valueLock;        // path, serial number, model names
    mutable std::mutex m_resultLock;       // enumeration results
    std::mutex m_scanLock;                 // one enumeration at a time

    hidReportQueue m_commandQueue;
    // Command reports by number (1, 2, ...), under m_commandQueueLock:
    // queued, taken by the writer, written (or failed), the last that
    // failed or was dropped, and what waits have reported on. m_commandWritten tells the waiters.
    quint64 m_commandsQueued = 0;
    quint64 m_commandsTaken = 0;
    quint64 m_commandsDone = 0;
    quint64 m_lastCommandFailed = 0;
    quint64 m_commandsWaitedFor = 0;       // what the last finished wait covered
    // Writer passes asked for by waitWriterIdle(), and the latest of them
    // that a finished pass began after (under m_commandQueueLock).
    std::atomic<quint64> m_writerPassesAsked{0};
    quint64 m_writerPassDone = 0;
    QMap<quint64, int> m_pauseBefore;      // command number -> pause (ms); under m_commandQueueLock
    // When the writer last handed a report to the device; writer thread only.
    std::chrono::steady_clock::time_point m_lastWriteAt{};
    std::condition_variable m_commandWritten;
    // Light reports, under m_lightQueueLock; its storage stays between
    // frames, so that streaming allocates nothing per frame.
    hidReportQueue m_lightQueue;
    // The side LEDs streamed for m_streamSideModel (GUI thread).
    QString m_streamSideModel;
    int m_streamSideLeds = 0;
    // The engine the writer takes keyboard frames from, and the side LEDs
    // streamed for this model; under m_frameSourceLock, which the writer
    // holds while it takes a frame.
    std::mutex m_frameSourceLock;
    lightFrameSource *m_frameSource = nullptr;
    int m_pullSideLeds = 0;
    std::atomic<int> m_framePullMs{0};     // the pulling interval; 0: off
    bool m_lightQueueOpen = false;         // under m_lightQueueLock
    int m_lightFrameLeft = 0;              // reports of the frame at the queue's head; under m_lightQueueLock
    std::atomic<bool> m_isGettingHidList{false};
    std::atomic<bool> m_disconnected{false};   // since the last open
    QStringList m_forgottenNodes;              // under m_resultLock
    // Identity failures in a row by path, the paths asked again by the next
    // scan, and those given up (known, not asked until they go); the
    // enumerating thread's, under m_scanLock.
    QMap<QString, int> m_identityFailures;
    QStringList m_identityRetryPaths;
    int m_identityRetryDelayMs = 0;            // the shortest wait that this scan's failures ask for
    QStringList m_unidentifiedPaths;
    std::mutex m_handlerLock;              // held around every call of the handler
    hidInputHandler *m_inputHandler = nullptr;   // under m_handlerLock
    bool m_readerQueued = false;           // the reader queued commands it has not written yet; reader thread only
};
