#include "device/MainHidInterFace.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "platform/hidPathLayer.h"
#include "device/hidReportData.h"
#include "device/modelFacts.h"
#include "platform/threadWake.h"

#include <QDebug>

#include <hidapi/hidapi.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// hidapi is initialised by the first object and released once, when the
// process ends; closing one device must not tear it down for the others.
int initHidLibrary()
{
    static std::once_flag exitOnce;
    const int rc = hid_init();
    if (rc == 0)
        std::call_once(exitOnce, [] { std::atexit([] { hid_exit(); }); });
    return rc;
}

void registerTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<hidStructInfo>("hidStructInfo");
        qRegisterMetaType<hidDeviceInfoData>("hidDeviceInfoData");
        qRegisterMetaType<QList<hidStructInfo>>("QList<hidStructInfo>");
        qRegisterMetaType<QList<hidDeviceInfoData>>("QList<hidDeviceInfoData>");
        qRegisterMetaType<QMap<QString, QString>>("QMap<QString,QString>");
    });
}

void copyText(char *dst, size_t size, const QByteArray &text)
{
    qstrncpy(dst, text.constData(), uint(size));
}

// Reports in one light batch of a keyboard model (from the model table).
int lightBatchReports(const QString &model)
{
    for (const modelFacts::lightBatchSize &entry : modelFacts::lightBatchByModel)
        if (model == QLatin1String(entry.model))
            return entry.reports;
    return modelFacts::lightBatchReports;
}

QString hidErrorText(hid_device *handle)
{
    const wchar_t *e = hid_error(handle);
    return e ? QString::fromWCharArray(e) : QString();
}

// How hidapi's hidraw backend (and the emulated devices) report a device
// that is no longer there: ENODEV from the write or read itself, its text,
// or the poll error that a read of an unplugged node gets.
bool isDisconnectError(int errorNumber, const QString &text)
{
    if (errorNumber == ENODEV)
        return true;
    if (text.contains(QLatin1String("disconnected"), Qt::CaseInsensitive))
        return true;
    return !text.isEmpty() && text.contains(QString::fromLocal8Bit(std::strerror(ENODEV)));
}

} // namespace

// ---- construction -----------------------------------------------------------

MainHidInterFace::MainHidInterFace(int threadIndex, QString deviceName, QObject *parent)
    : QThread(parent)
{
    registerTypes();
    if (initHidLibrary() != 0)
        return;
    m_isOpen = false;
    m_threadIndex = threadIndex;
    m_strHidName = deviceName;
    m_shakeHands = deviceName != QLatin1String("mainThread");
}

MainHidInterFace::~MainHidInterFace()
{
    qCDebug(lcHid) << "MainHidInterFace::~MainHidInterFace() ........";
    // A running thread must not outlive its object.
    hidClose();
    joinWorker();
    releaseHandle();
}

// ---- opening, queueing, closing ----------------------------------------------

int MainHidInterFace::hidOpenPath(ushort vid, ushort pid, QString path)
{
    Q_UNUSED(vid)
    Q_UNUSED(pid)
    if (m_isOpen)
        hidClose();
    // A worker still ending after a close from its own thread finishes first.
    joinWorker();
    releaseHandle();
    {
        std::lock_guard<std::mutex> lock(m_valueLock);
        m_hidPath = path;
        m_pathIsCol06 = path.contains(QLatin1String("col06"));
    }
    qCDebug(lcHid) << "MainHidInterFace hidOpenPath:" << path;
    hid_device *handle = hid_open_path(hidPathLayer::openPathBytes(path).constData());
    if (!handle) {
        qCDebug(lcHid) << "Unable to open device";
        m_isOpen = false;
        return -1;
    }
    qCDebug(lcHid) << "Open device success";
    {
        std::lock_guard<std::mutex> w(m_writePhaseLock);
        std::lock_guard<std::mutex> r(m_readPhaseLock);
        m_hidHandle = handle;
    }
    m_disconnected = false;
    m_isOpen = true;
    hidReportData inquiry = hidReport::inquiry(HID_CMD_SERIAL_NUMBER);
    if (hidWriteData(inquiry.bytes(), hidReportData::size) < 0)
        qCDebug(lcHid) << "Inquire [Device SN] Failed";
    else
        qCDebug(lcHid) << "Inquire [Device SN 0x15] Successful";
    m_ShakeHandsRunNum = 0;
    // The reader sends the handshakes once the caller has started it.
    m_nextShakeHands = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHandshakeMs);
    hid_set_nonblocking(handle, 1);
    emit sigOpenHidSuccessful();
    return 0;
}

int MainHidInterFace::hidWriteData(uchar *data, int length)
{
    return hidWriteData(data, length, nullptr);
}

bool MainHidInterFace::commandFailedSince(quint64 first)
{
    std::lock_guard<std::mutex> lock(m_commandQueueLock);
    return first > 0 && m_lastCommandFailed >= first;
}

int MainHidInterFace::hidWriteData(uchar *data, int length, quint64 *number)
{
    Q_UNUSED(length)
    return queueCommand(data, number, 0);
}

int MainHidInterFace::hidWriteDataAfterPause(uchar *data, int pauseMs)
{
    return queueCommand(data, nullptr, pauseMs);
}

int MainHidInterFace::queueCommand(uchar *data, quint64 *number, int pauseMs)
{
    if (!m_isOpen || !data)
        return -1;
    if (m_pathIsCol06)
        data[0] = hidReport::reportIdCol06;
    {
        std::lock_guard<std::mutex> lock(m_commandQueueLock);
        m_commandQueue.append(data);
        ++m_commandsQueued;
        if (pauseMs > 0)
            m_pauseBefore.insert(m_commandsQueued, pauseMs);
        if (number)
            *number = m_commandsQueued;
    }
    // The reader writes what its input handler queues as soon as the
    // handler returns (writeCommandsFromReader).
    if (onReaderThread())
        m_readerQueued = true;
    else
        wakeWriter();
    return 0;
}

bool MainHidInterFace::waitCommandsWritten(int timeoutMs)
{
    // The writer itself would only wait for its own deadline.
    if (onWorkerThread())
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(qMax(0, timeoutMs));
    std::unique_lock<std::mutex> lock(m_commandQueueLock);
    const quint64 target = m_commandsQueued;
    // hidClose() clears m_isOpen before it takes this lock to drop the
    // queue and wake the waiters, so no wake is lost.
    m_commandWritten.wait_until(lock, deadline, [&] { return !m_isOpen || m_commandsDone >= target; });
    if (!m_isOpen || m_commandsDone < target)
        return false;
    // A failure already reported by an earlier wait does not fail this one.
    const bool written = m_lastCommandFailed <= m_commandsWaitedFor;
    m_commandsWaitedFor = qMax(m_commandsWaitedFor, target);
    return written;
}

bool MainHidInterFace::waitWriterIdle(int timeoutMs)
{
    if (onWorkerThread())
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(qMax(0, timeoutMs));
    const quint64 target = ++m_writerPassesAsked;
    // A pass under way may have looked at the queues before the call: the
    // wake makes the writer begin another once it is done.
    wakeWriter();
    std::unique_lock<std::mutex> lock(m_commandQueueLock);
    m_commandWritten.wait_until(lock, deadline, [&] { return !m_isOpen || m_writerPassDone >= target; });
    return m_isOpen && m_writerPassDone >= target;
}

int MainHidInterFace::hidWriteLightData(uchar *data, int length)
{
    Q_UNUSED(length)
    if (!m_isOpen || !data)
        return -1;
    if (m_pathIsCol06)
        data[0] = hidReport::reportIdCol06;
    bool batchComplete = false;
    {
        std::lock_guard<std::mutex> lock(m_lightQueueLock);
        if (m_lightQueue.isEmpty())
            m_lightQueueOpen = true;
        if (!m_lightStreamEnabled)
            return 0;
        if (!m_lightQueueOpen)
            return 1;
        // The report that makes the batch complete is still queued.
        const int limit = (m_lightQueueMode == 1 ? 2 : lightBatchReports(m_strHidName)) - 1;
        if (m_lightQueue.size() == limit) {
            m_lightQueueOpen = false;
            batchComplete = true;
        }
        m_lightQueue.append(data);
        if (batchComplete)
            m_lightFrameLeft = m_lightQueue.size();
    }
    if (batchComplete)
        wakeWriter();
    return 0;
}

int MainHidInterFace::hidWriteLightFrame(const hidReportData *reports, int count)
{
    if (!m_isOpen)
        return -1;
    if (!reports || count <= 0)
        return 1;
    {
        std::lock_guard<std::mutex> lock(m_lightQueueLock);
        if (!m_lightStreamEnabled || !m_lightQueue.isEmpty())
            return 1;
        for (int i = 0; i < count; ++i) {
            hidReportQueue::block &block = m_lightQueue.append(reports[i].data);
            if (m_pathIsCol06)
                block[0] = hidReport::reportIdCol06;
        }
        m_lightFrameLeft = count;
        m_lightQueueOpen = false;   // complete: the writer may take it
    }
    // The writer queueing a frame it took itself goes on to write it.
    if (std::this_thread::get_id() != m_writerId.load())
        wakeWriter();
    return 0;
}

int MainHidInterFace::offerKeyboardColourFrame(const uint8_t *keyRgb, const uint8_t *sideRgb)
{
    if (!m_isOpen)
        return -1;
    if (!keyRgb)
        return 1;
    if (m_streamSideModel != m_strHidName) {
        m_streamSideModel = m_strHidName;
        m_streamSideLeds = hidReport::streamSideLedCount(m_strHidName.toStdString());
    }
    hidReport::colourStreamFrame frame;
    hidReport::keyboardColourFrame(keyRgb, sideRgb, m_streamSideLeds, &frame);
    return hidWriteLightFrame(frame.reports, frame.count);
}

int MainHidInterFace::offerMouseColourFrame(const uint8_t *rgb)
{
    if (!m_isOpen)
        return -1;
    if (!rgb)
        return 1;
    const hidReportData report = hidReport::mouseColourStream(rgb);
    return hidWriteLightFrame(&report, 1);
}

bool MainHidInterFace::setKeyboardFrameSource(lightFrameSource *source)
{
    const int sideLeds = hidReport::streamSideLedCount(m_strHidName.toStdString());
    {
        std::lock_guard<std::mutex> lock(m_frameSourceLock);
        m_frameSource = source;
        m_pullSideLeds = sideLeds;
    }
    if (!source)
        setKeyboardFramePulling(false, 0);
    return true;
}

void MainHidInterFace::setKeyboardFramePulling(bool on, int intervalMs)
{
    const int ms = on ? std::max(1, intervalMs) : 0;
    if (m_framePullMs.exchange(ms) != ms)
        wakeWriter();
}

void MainHidInterFace::pullKeyboardFrame()
{
    uint8_t keys[hidReport::streamKeyCells * 3];
    uint8_t side[hidReport::streamMaxSideLeds * 3];
    int sideLeds = 0;
    {
        std::lock_guard<std::mutex> lock(m_frameSourceLock);
        if (!m_frameSource || !m_frameSource->pullKeyboardColourFrame(keys, side))
            return;
        sideLeds = m_pullSideLeds;
    }
    hidReport::colourStreamFrame frame;
    hidReport::keyboardColourFrame(keys, side, sideLeds, &frame);
    // Dropped whole while the previous frame is still being written, as an
    // offered frame is; the next beat brings the next.
    hidWriteLightFrame(frame.reports, frame.count);
}

int MainHidInterFace::queueLightSync(bool on)
{
    hidReportData report = hidReport::lightSync(on);
    return hidWriteData(report.bytes(), hidReportData::size);
}

int MainHidInterFace::hidClose()
{
    m_ShakeHandsRunNum = 0;
    if (m_isOpen.exchange(false)) {
        // The reader may be waiting in hid_read_timeout and the writer inside
        // hid_write with this handle: let both end before the handle goes.
        wakeWriter();
        m_closeCond.notify_all();
        wakeReader();
        if (!onWorkerThread()) {
            joinWorker();
            releaseHandle();
        }
        dropQueuesAfterClose();
    } else if (!onWorkerThread()) {
        // A worker that ended itself (its device went) may still be closing
        // the handle: the handle is gone when this returns.
        joinWorker();
        releaseHandle();
    }
    return 0;
}

void MainHidInterFace::dropQueuesAfterClose()
{
    {
        std::lock_guard<std::mutex> lock(m_commandQueueLock);
        m_commandQueue.clear();
        m_pauseBefore.clear();
        // The dropped reports count as failed, so that the numbers
        // still match after the next open.
        m_commandsTaken = m_commandsQueued;
        m_commandsDone = qMax(m_commandsDone, m_commandsTaken);
        m_lastCommandFailed = m_commandsTaken;
        m_commandsWaitedFor = m_commandsTaken;
        m_commandWritten.notify_all();
    }
    {
        std::lock_guard<std::mutex> lock(m_lightQueueLock);
        m_lightQueue.clear();
        m_lightQueueOpen = false;
        m_lightFrameLeft = 0;
    }
}

bool MainHidInterFace::endIfDisconnected(int errorNumber, const QString &errorText)
{
    if (!isDisconnectError(errorNumber, errorText))
        return false;
    if (m_disconnected.exchange(true))
        return true;
    // As a close from the worker's own thread: the loops end at their next
    // turn and run() closes the handle; nothing more is written.
    if (m_isOpen.exchange(false)) {
        wakeWriter();
        m_closeCond.notify_all();
        wakeReader();
        dropQueuesAfterClose();
    }
    emit sigHidDeviceDisconnected(hidPath());
    return true;
}

void MainHidInterFace::setInputHandler(hidInputHandler *handler)
{
    std::lock_guard<std::mutex> lock(m_handlerLock);
    m_inputHandler = handler;
}

void MainHidInterFace::releaseHandle()
{
    hid_device *handle = nullptr;
    {
        std::lock_guard<std::mutex> w(m_writePhaseLock);
        std::lock_guard<std::mutex> r(m_readPhaseLock);
        handle = m_hidHandle;
        m_hidHandle = nullptr;
    }
    if (handle)
        hid_close(handle);
}

// ---- accessors ----------------------------------------------------------------

void MainHidInterFace::setDeviceSN(const QString &sn)
{
    std::lock_guard<std::mutex> lock(m_valueLock);
    m_deviceSN = sn;
}

QString MainHidInterFace::getDeviceSN() const
{
    std::lock_guard<std::mutex> lock(m_valueLock);
    return m_deviceSN;
}

void MainHidInterFace::setLightStreamEnabled(bool enabled)
{
    m_lightStreamEnabled = enabled;
    if (enabled)
        wakeWriter();
}

void MainHidInterFace::setLightQueueMode(int mode)
{
    std::lock_guard<std::mutex> lock(m_lightQueueLock);
    m_lightQueueMode = mode;
}

void MainHidInterFace::clearLightQueue()
{
    std::lock_guard<std::mutex> lock(m_lightQueueLock);
    m_lightQueue.clear();
    m_lightFrameLeft = 0;
}

void MainHidInterFace::setAcceptedModelNames(const QStringList &names)
{
    std::lock_guard<std::mutex> lock(m_valueLock);
    m_acceptedModelNames = names;
}

QString MainHidInterFace::hidPath() const
{
    std::lock_guard<std::mutex> lock(m_valueLock);
    return m_hidPath;
}

QList<hidStructInfo> MainHidInterFace::getHidStructInfoList() const
{
    std::lock_guard<std::mutex> lock(m_resultLock);
    return m_hidStructInfoList;
}

QList<hidDeviceInfoData> MainHidInterFace::getHidFirmwareInfoList() const
{
    std::lock_guard<std::mutex> lock(m_resultLock);
    return m_hidDeviceInfoList;
}

QMap<QString, QString> MainHidInterFace::getFirmwareInfoMap() const
{
    std::lock_guard<std::mutex> lock(m_resultLock);
    return m_firmwareVersionMap;
}

// ---- handshake (reader thread) ----------------------------------------

void MainHidInterFace::onShakeHandsRuning()
{
    if (!m_isOpen)
        return;
    hidReportData report = hidReport::handshake(m_isAppMode);
    if (hidWriteData(report.bytes(), hidReportData::size) < 0)
        qCDebug(lcHid) << "ShakeHands Failed [MainHidInterFace] m_strHidName:" << m_strHidName
                 << "Stop_m_ShakeHandsRunNum:" << m_ShakeHandsRunNum;
    else
        ++m_ShakeHandsRunNum;
}

// ---- worker threads ----------------------------------------------------------------

void MainHidInterFace::wakeWriter()
{
    m_writerWake.set();
}

bool MainHidInterFace::onWorkerThread() const
{
    return QThread::currentThread() == this || std::this_thread::get_id() == m_writerId.load();
}

void MainHidInterFace::wakeReader()
{
    std::lock_guard<std::mutex> lock(m_wakeLock);
    if (m_readerRunning && !onReaderThread())
        threadWake::wake(m_readerHandle);
}

void MainHidInterFace::joinWorker()
{
    // A wake that came just before the reader began its wait is lost: it
    // is sent again until the thread has ended.
    if (isRunning() && !onWorkerThread())
        while (!wait(10))
            wakeReader();
    // Pairs with the worker's last release of this lock, so that the join is
    // also visible to tools that do not see inside QThread::wait().
    std::lock_guard<std::mutex> lock(m_wakeLock);
}

// The reader runs on this thread; the writer on a thread of its own that
// lives exactly as long as this one.
void MainHidInterFace::run()
{
    // Every way out releases m_wakeLock last: joinWorker() takes it after
    // the join, so that the end of this thread is visible to tools that do
    // not see inside QThread::wait().
    struct LastRelease
    {
        std::mutex &lock;
        bool &readerRunning;
        ~LastRelease()
        {
            std::lock_guard<std::mutex> last(lock);
            readerRunning = false;
        }
    } lastRelease{m_wakeLock, m_readerRunning};
    {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        m_readerHandle = threadWake::prepareThisThread();
        m_readerRunning = true;
    }
    if (!m_isOpen)
        return;
    if (!m_hidHandle) {
        qCDebug(lcHid) << "MainHidInterFace::run Error";
        return;
    }
    m_writerThread = std::thread([this] {
        m_writerId = std::this_thread::get_id();
        writerLoop();
    });
    readerLoop();
    m_writerThread.join();
    m_writerId = std::thread::id();
    // A close asked for from one of the worker's own threads left the handle
    // to the worker.
    if (!m_isOpen)
        releaseHandle();
}

void MainHidInterFace::writerLoop()
{
    using clock = std::chrono::steady_clock;
    // While pulling, the writer also wakes when the next frame falls due:
    // one beat after pulling starts or its beat changes.
    int beatMs = 0;
    clock::time_point nextPull;
    for (;;) {
        const int pullMs = m_framePullMs.load();
        if (pullMs > 0 && pullMs != beatMs)
            nextPull = clock::now() + std::chrono::milliseconds(pullMs);
        beatMs = pullMs;
        const bool pulling = pullMs > 0;
        if (!m_isOpen)
            return;
        // Sleeps until wakeWriter() (a report queued, the pulling switched,
        // a close) or the next frame's time, whichever comes first. The wait
        // holds no lock (wakeEvent): one system call per frame, and a report
        // queued during the wait, or just before it, is written at once.
        if (pulling)
            m_writerWake.waitUntil(nextPull);
        else
            m_writerWake.wait();
        if (!m_isOpen)
            return;
        // The waits for an idle writer asked for before this pass began.
        const quint64 passAsked = m_writerPassesAsked.load();
        // A beat switched off or changed during the wait takes no frame now.
        if (pulling && m_framePullMs.load() == beatMs) {
            const clock::time_point now = clock::now();
            if (now >= nextPull) {
                // The beat keeps its period; one that fell behind (a long
                // write, a stopped process) starts again from now.
                const auto period = std::chrono::milliseconds(beatMs);
                nextPull += period;
                if (nextPull <= now)
                    nextPull = now + period;
                pullKeyboardFrame();
            }
        }
        // One report per write phase, until nothing more may be written.
        while (m_isOpen && writePhase()) {
        }
        if (!m_isOpen)
            return;
        if (passAsked > 0) {
            bool tell = false;
            {
                std::lock_guard<std::mutex> lock(m_commandQueueLock);
                if (m_writerPassDone < passAsked) {
                    m_writerPassDone = passAsked;
                    tell = true;
                }
            }
            if (tell)
                m_commandWritten.notify_all();
        }
    }
}

// Writes one report: the first command report, or else (unless only
// commands are asked for) the next lighting report of a complete batch while
// streaming is on. False when there was nothing to write.
bool MainHidInterFace::writePhase(bool commandsOnly, bool *busy)
{
    QString writeError;
    QString writeErrorText;
    int writeErrno = 0;
    {
        std::unique_lock<std::mutex> phase(m_writePhaseLock, std::defer_lock);
        if (!busy) {
            phase.lock();
        } else if (!phase.try_lock()) {
            *busy = true;
            return false;
        }
        hidReportQueue::block block;
        bool haveCommand = false;
        quint64 number = 0;
        int pauseMs = 0;
        {
            std::lock_guard<std::mutex> lock(m_commandQueueLock);
            if (m_commandQueue.takeFirst(block)) {
                haveCommand = true;
                number = ++m_commandsTaken;
                pauseMs = m_pauseBefore.take(number);
            }
        }
        if (haveCommand) {
            if (pauseMs > 0)
                std::this_thread::sleep_until(m_lastWriteAt + std::chrono::milliseconds(pauseMs));
            errno = 0;
            const int result = m_isOpen && m_hidHandle ? hid_write(m_hidHandle, block.data(), block.size()) : -1;
            writeErrno = errno;
            m_lastWriteAt = std::chrono::steady_clock::now();
            {
                std::lock_guard<std::mutex> lock(m_commandQueueLock);
                // A close meanwhile may have counted this one already.
                m_commandsDone = qMax(m_commandsDone, number);
                if (result < 0)
                    m_lastCommandFailed = qMax(m_lastCommandFailed, number);
            }
            m_commandWritten.notify_all();
            if (result < 0 && m_hidHandle) {
                writeErrorText = hidErrorText(m_hidHandle);
                writeError = QStringLiteral("hid_write cmdData ERROR:[%1] %2").arg(result).arg(writeErrorText);
            }
        } else if (commandsOnly) {
            return false;
        } else {
            bool haveLight = false;
            {
                std::lock_guard<std::mutex> lock(m_lightQueueLock);
                if (m_lightStreamEnabled && !m_lightQueueOpen && m_lightQueue.takeFirst(block)) {
                    haveLight = true;
                    if (m_lightFrameLeft > 0)
                        --m_lightFrameLeft;
                }
            }
            if (!haveLight)
                return false;
            errno = 0;
            const int result = m_isOpen && m_hidHandle ? hid_write(m_hidHandle, block.data(), block.size()) : -1;
            writeErrno = errno;
            m_lastWriteAt = std::chrono::steady_clock::now();
            {
                std::lock_guard<std::mutex> lock(m_lightQueueLock);
                // Frames are dropped whole: what waits behind the frame being
                // written goes, that frame's rest stays.
                if (m_lightQueue.size() > 30 || m_lightQueueFlushRequested.exchange(false))
                    m_lightQueue.keepFirst(m_lightFrameLeft);
            }
            if (result < 0 && m_hidHandle) {
                writeErrorText = hidErrorText(m_hidHandle);
                writeError = QStringLiteral("hid_write lightData ERROR:[%1] %2").arg(result).arg(writeErrorText);
            }
        }
    }
    // Signals leave without the phase lock, so a receiver connected directly
    // may even close the device.
    if (!writeError.isEmpty()) {
        // A device that went is told once; its writes end here.
        if (m_disconnected)
            return false;
        emit sigHidWriteErrorInfo(writeError);
        if (endIfDisconnected(writeErrno, writeErrorText))
            return false;
    }
    return true;
}

void MainHidInterFace::readerLoop()
{
    while (m_isOpen) {
        uchar block[hidReportData::size] = {};
        int n;
        int readErrno = 0;
        QString readError;
        const int waitMs = handshakeIfDue();
        {
            std::lock_guard<std::mutex> phase(m_readPhaseLock);
            errno = 0;
            n = m_isOpen && m_hidHandle ? hid_read_timeout(m_hidHandle, block, hidReportData::size, waitMs) : -1;
            readErrno = errno;
            if (n < 0 && m_isOpen && m_hidHandle)
                readError = hidErrorText(m_hidHandle);
        }
        if (n > 0) {
            bool handled = false;
            {
                std::lock_guard<std::mutex> lock(m_handlerLock);
                if (m_inputHandler)
                    handled = m_inputHandler->handleInputReport(block, n);
            }
            if (m_readerQueued)
                writeCommandsFromReader();
            if (handled)
                continue;
            const QByteArray report(reinterpret_cast<const char *>(block), hidReportData::size);
            if (block[1] == HID_CMD_SERIAL_NUMBER) {
                qCDebug(lcHid) << "[hid_read Read 0x15]";
                emit sigHidSnGetOver(this, report, m_strHidName);
            }
            emit sigHidDataArrived(report, n, m_threadIndex);
        } else if (n < 0) {
            if (endIfDisconnected(readErrno, readError))
                return;
            // The handle failed: a failed read returns at once, so wait
            // here instead, until a close or the next try.
            std::unique_lock<std::mutex> lock(m_wakeLock);
            m_closeCond.wait_for(lock, std::chrono::milliseconds(kFailedReadPauseMs), [this] { return !m_isOpen; });
        }
    }
}

int MainHidInterFace::handshakeIfDue()
{
    if (!m_shakeHands)
        return kReadWaitMs;
    using namespace std::chrono;
    const steady_clock::time_point now = steady_clock::now();
    if (now >= m_nextShakeHands) {
        onShakeHandsRuning();
        // A reader that fell behind (a long write, a stopped process) sends
        // one handshake and keeps the period from then on.
        m_nextShakeHands += milliseconds(kHandshakeMs);
        if (m_nextShakeHands <= now)
            m_nextShakeHands = now + milliseconds(kHandshakeMs);
        if (m_readerQueued)
            writeCommandsFromReader();
    }
    // Rounded up, so that the wait ends when the handshake is due, not before.
    const auto left = duration_cast<microseconds>(m_nextShakeHands - now).count();
    return int(std::min<long long>(kReadWaitMs, (left + 999) / 1000));
}

void MainHidInterFace::writeCommandsFromReader()
{
    m_readerQueued = false;
    // One report per write phase, as the writer writes them; a phase of the
    // writer in progress is not waited for: the writer then takes them.
    bool busy = false;
    while (m_isOpen && writePhase(true, &busy)) {
    }
    if (busy)
        wakeWriter();
}

// ---- enumeration and identity ----------------------------------------------------

QList<hidSupportInfo> MainHidInterFace::supportedList() const
{
    return DDataManager::getInstance()->getHidSupportList();
}

// One identity query: the handle it asks through, its deadline, and what
// it read.
struct MainHidInterFace::identityQuery
{
    QString path;
    int count = 0;
    hid_device *handle = nullptr;
    int64_t deadlineNs = 0;   // the answer must be readable by then
    int inquiries = 0;        // inquiries written (a stale date report asks again)
    QString result;           // set when the query has ended
    bool done = false;
};

namespace {

int64_t steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What is left until the deadline, in whole milliseconds (0 when passed).
int msUntil(int64_t deadlineNs)
{
    const int64_t left = deadlineNs - steadyNowNs();
    return left <= 0 ? 0 : int((left + 999999) / 1000000);
}

} // namespace

// Asks the device (again) for its identity; false, with the query ended,
// when the inquiry could not be written: nothing will answer it.
bool MainHidInterFace::sendIdentityInquiry(identityQuery &q)
{
    hidReportData inquiry = hidReport::identityInquiry(q.path.toStdString());
    const int written = hid_write(q.handle, inquiry.bytes(), hidReportData::size);
    if (written < 0) {
        const QString error = QStringLiteral("hid_write identity ERROR:[%1] %2").arg(written).arg(hidErrorText(q.handle));
        DDataManager::getInstance()->writeLog(lcHid(), error);
        emit sigHidWriteErrorInfo(error);
        finishIdentityQuery(q, QStringLiteral("Keyboard Name"));
        return false;
    }
    ++q.inquiries;
    q.deadlineNs = steadyNowNs() + int64_t(kIdentityAnswerMs) * 1000000;
    return true;
}

void MainHidInterFace::finishIdentityQuery(identityQuery &q, const QString &result)
{
    if (q.handle)
        hid_close(q.handle);
    q.handle = nullptr;
    q.result = result;
    q.done = true;
}

// Opens the path and writes the identity inquiry; the answer is read later
// by readIdentityAnswer, so that several devices can be asked at once.
void MainHidInterFace::startIdentityQuery(identityQuery &q)
{
    const QByteArray node = hidPathLayer::openPathBytes(q.path);
    for (int attempt = 0; attempt < 4 && !q.handle && !node.isEmpty(); ++attempt)
        q.handle = hid_open_path(node.constData());
    if (!q.handle) {
        qCDebug(lcHid) << "Unable to open Hid";
        DDataManager::getInstance()->writeLog(
            lcHid(), QStringLiteral("Get hid device info start: [Open_path - Unable to open Hid]"));
        finishIdentityQuery(q, QStringLiteral("Open error"));
        return;
    }
    sendIdentityInquiry(q);
}

// Reads the identity as soon as the device has sent it, waiting at most
// until the query's deadline, then the build date (by the same deadline);
// stores both and ends the query with the model name.
void MainHidInterFace::readIdentityAnswer(identityQuery &q)
{
    if (q.done)
        return;
    uchar buf[hidReportData::size];
    QString text;
    for (;;) {
        std::memset(buf, 0, sizeof buf);
        const int n = hid_read_timeout(q.handle, buf, hidReportData::size, msUntil(q.deadlineNs));
        if (n < 1 || buf[1] != HID_CMD_IDENTITY) {
            finishIdentityQuery(q, QStringLiteral("Keyboard Name"));
            return;
        }
        text = QString::fromLatin1(hidReport::text(buf).c_str());
        if (!text.contains(QLatin1Char(':')))
            break;
        DDataManager::getInstance()->writeLog(
            lcHid(), QStringLiteral("Get hid device info start: [ReadFile 0x0d - Read_InfoError goto Loop]"));
        if (q.inquiries >= kIdentityTries) {
            finishIdentityQuery(q, QStringLiteral("Keyboard Name"));
            return;
        }
        if (!sendIdentityInquiry(q))
            return;
    }

    const QString prefixed = QString::number(q.count) + QLatin1Char('-') + text;
    const QStringList parts = prefixed.split(QLatin1Char(','));
    QString model;
    QString version;
    QString keyHead;
    if (parts.size() >= 2) {
        model = parts.at(parts.size() - 2);
        version = parts.last();
        keyHead = parts.mid(0, parts.size() - 2).join(QString());
    }

    const hidIdentityFields fields = hidReport::identityFields(text.toLatin1().toStdString());
    hidDeviceInfoData info;
    copyText(info.identity0, sizeof info.identity0, QByteArray::fromStdString(fields.field[0]));
    copyText(info.identity1, sizeof info.identity1, QByteArray::fromStdString(fields.field[1]));
    copyText(info.identity2, sizeof info.identity2, QByteArray::fromStdString(fields.field[2]));
    copyText(info.identity3, sizeof info.identity3, QByteArray::fromStdString(fields.field[3]));
    copyText(info.modelName, sizeof info.modelName, QByteArray::fromStdString(fields.modelName));
    copyText(info.firmwareVersion, sizeof info.firmwareVersion, QByteArray::fromStdString(fields.firmwareVersion));
    copyText(info.hidPath, sizeof info.hidPath, q.path.toLatin1());
    m_deviceInfoMap.insert(q.path, info);

    // The build date follows the identity; a device that sends none by the
    // deadline keeps its identity without a date.
    std::memset(buf, 0, sizeof buf);
    const int n = hid_read_timeout(q.handle, buf, hidReportData::size, msUntil(q.deadlineNs));
    if (n >= 1 && buf[1] == HID_CMD_IDENTITY) {
        const std::string date = hidReport::buildDate(hidReport::text(buf));
        hidFirmwareDateData record;
        const QString key = keyHead + QLatin1Char(',') + model;
        const QString value = version + QStringLiteral("---") + QString::fromLatin1(date.c_str());
        copyText(record.key, sizeof record.key, key.toLatin1());
        copyText(record.value, sizeof record.value, value.toLatin1());
        qCDebug(lcHid) << "Key:" << key << "Value:" << value;
        m_firmwareDateMap.insert(q.path, record);
    }
    finishIdentityQuery(q, model);
}

QString MainHidInterFace::getDeviceInfo(QString path, int count)
{
    identityQuery q;
    q.path = path;
    q.count = count;
    startIdentityQuery(q);
    readIdentityAnswer(q);
    return q.result;
}

void MainHidInterFace::identifyPaths(const QStringList &paths)
{
    // Every device is asked before any answer is read, so the waits overlap:
    // the whole takes about as long as the slowest device, not their sum.
    std::vector<identityQuery> queries(size_t(paths.size()));
    for (int i = 0; i < paths.size(); ++i) {
        identityQuery &q = queries[size_t(i)];
        q.path = paths.at(i);
        q.count = ++m_identityCount;
        startIdentityQuery(q);
    }
    for (identityQuery &q : queries)
        readIdentityAnswer(q);
    for (const identityQuery &q : queries) {
        noteIdentityResult(q.path, q.result);
        applyIdentity(q.path, q.result);
    }
}

void MainHidInterFace::noteIdentityResult(const QString &path, const QString &model)
{
    QStringList accepted;
    {
        std::lock_guard<std::mutex> lock(m_valueLock);
        accepted = m_acceptedModelNames;
    }
    // A model this program does not serve is an answer all the same.
    const bool failed = !accepted.contains(model)
                        && (model.isEmpty() || model == QLatin1String("Open error") || model == QLatin1String("Keyboard Name"));
    if (!failed) {
        m_identityFailures.remove(path);
        return;
    }
    const int failures = ++m_identityFailures[path];
    if (failures < kIdentityAttempts) {
        const int delay = kIdentityRetryFirstMs << (failures - 1);
        m_identityRetryPaths.append(path);
        m_identityRetryDelayMs = m_identityRetryDelayMs > 0 ? qMin(m_identityRetryDelayMs, delay) : delay;
        DDataManager::getInstance()->writeLog(
            lcHid(), QStringLiteral("Identity of %1 not read (%2, try %3 of %4); asked again in %5 ms")
                         .arg(path, model)
                         .arg(failures)
                         .arg(kIdentityAttempts)
                         .arg(delay));
        return;
    }
    m_identityFailures.remove(path);
    if (!m_unidentifiedPaths.contains(path))
        m_unidentifiedPaths.append(path);
    const hidStructInfo info = m_hidStructInfoMap.value(path);
    const QString product = QString::fromLatin1(info.product).trimmed();
    const QString ids = QStringLiteral("%1:%2").arg(info.vid, 4, 16, QLatin1Char('0')).arg(info.pid, 4, 16, QLatin1Char('0')).toUpper();
    const QString name = product.isEmpty() ? ids : QStringLiteral("%1 (%2)").arg(product, ids);
    DDataManager::getInstance()->writeLog(
        lcHid(), QStringLiteral("Identity of %1 not read after %2 tries (%3); the device is left out")
                     .arg(path)
                     .arg(kIdentityAttempts)
                     .arg(model));
    emit sigDeviceNotIdentified(name, model != QLatin1String("Open error"));
}

void MainHidInterFace::dropIdentityFailures(const QStringList &foundPaths)
{
    for (const QString &path : m_identityFailures.keys())
        if (!foundPaths.contains(path))
            m_identityFailures.remove(path);
    for (const QString &path : QStringList(m_unidentifiedPaths))
        if (!foundPaths.contains(path))
            m_unidentifiedPaths.removeAll(path);
}

void MainHidInterFace::applyIdentity(const QString &path, const QString &model)
{
    QStringList accepted;
    {
        std::lock_guard<std::mutex> lock(m_valueLock);
        accepted = m_acceptedModelNames;
    }
    if (!accepted.contains(model)) {
        m_hidStructInfoMap.remove(path);
        return;
    }
    auto it = m_hidStructInfoMap.find(path);
    if (it == m_hidStructInfoMap.end())
        return;
    QString firmwareKey;
    const auto date = m_firmwareDateMap.constFind(path);
    if (date != m_firmwareDateMap.constEnd()) {
        const QString key = QString::fromLatin1(date->key);
        const int dash = key.indexOf(QLatin1Char('-'));
        const int comma = key.indexOf(QLatin1Char(','));
        if (dash >= 0 && comma > dash)
            firmwareKey = key.mid(dash + 1, comma - dash - 1);
    }
    copyText(it->hidName, sizeof it->hidName, model.toLatin1());
    copyText(it->firmwareKey, sizeof it->firmwareKey, firmwareKey.toLatin1());
}

void MainHidInterFace::rebuildResults(const QStringList &foundPaths)
{
    std::lock_guard<std::mutex> lock(m_resultLock);
    m_hidStructInfoList = m_hidStructInfoMap.values();
    m_firmwareVersionMap.clear();
    for (const hidFirmwareDateData &d : qAsConst(m_firmwareDateMap))
        m_firmwareVersionMap.insert(QString::fromLatin1(d.key), QString::fromLatin1(d.value));
    m_hidDeviceInfoList = m_deviceInfoMap.values();
    // A device that went while this scan ran stays unknown for the next.
    m_knownPaths.clear();
    // So is a device that did not say what it is and is to be asked again.
    for (const QString &path : foundPaths)
        if (!m_forgottenNodes.contains(hidPathLayer::nodeFromPath(path)) && !m_identityRetryPaths.contains(path))
            m_knownPaths.append(path);
}

void MainHidInterFace::forgetPath(const QString &path)
{
    const QString node = hidPathLayer::nodeFromPath(path);
    std::lock_guard<std::mutex> lock(m_resultLock);
    if (!m_forgottenNodes.contains(node))
        m_forgottenNodes.append(node);
}

void MainHidInterFace::getHidList(int type)
{
    std::lock_guard<std::mutex> scan(m_scanLock);
    m_isGettingHidList = true;
    m_identityRetryPaths.clear();
    m_identityRetryDelayMs = 0;
    if (type == 10) {
        m_hidStructInfoMap.clear();
        m_firmwareDateMap.clear();
        m_deviceInfoMap.clear();
        m_identityFailures.clear();
        m_unidentifiedPaths.clear();
    }
    QStringList known;
    QStringList forgotten;
    {
        std::lock_guard<std::mutex> lock(m_resultLock);
        known = m_knownPaths;
        forgotten.swap(m_forgottenNodes);
    }
    // A device that went is unknown, whatever path the next one on its node
    // has: it is identified again and its record made anew.
    for (const QString &path : QStringList(known)) {
        if (!forgotten.contains(hidPathLayer::nodeFromPath(path)))
            continue;
        known.removeAll(path);
        m_hidStructInfoMap.remove(path);
        m_firmwareDateMap.remove(path);
        m_deviceInfoMap.remove(path);
    }
    // What failed on a node that went counts for nothing with what comes there.
    for (const QString &path : m_identityFailures.keys())
        if (forgotten.contains(hidPathLayer::nodeFromPath(path)))
            m_identityFailures.remove(path);
    for (const QString &path : QStringList(m_unidentifiedPaths))
        if (forgotten.contains(hidPathLayer::nodeFromPath(path)))
            m_unidentifiedPaths.removeAll(path);

    const QList<hidSupportInfo> support = supportedList();
    QStringList found;
    for (const hidInterfaceEntry &entry : hidPathLayer::enumerate()) {
        for (const hidSupportInfo &s : support) {
            bool okV = false, okP = false;
            const uint vid = QString::fromLatin1(s.Vid).toUInt(&okV, 16);
            const uint pid = QString::fromLatin1(s.Pid).toUInt(&okP, 16);
            if (!okV || !okP || vid != entry.vid || pid != entry.pid)
                continue;
            if (!entry.path.contains(QLatin1String("mi_02")) && !entry.path.contains(QLatin1String("col06")))
                continue;
            qCDebug(lcHid) << "vidNum:" << entry.vid << "pidNum :" << entry.pid
                     << "nucName:" << s.nucName;
            found.append(entry.path);
            const bool makeRecord = type == 10 || ((type == 11 || type == 12) && !known.contains(entry.path));
            if (makeRecord) {
                hidStructInfo info;
                info.vid = entry.vid;
                info.pid = entry.pid;
                copyText(info.hidPath, sizeof info.hidPath, entry.path.toLatin1());
                copyText(info.manufacturer, sizeof info.manufacturer, entry.manufacturer.toLatin1());
                copyText(info.product, sizeof info.product, entry.product.toLatin1());
                copyText(info.hidName, sizeof info.hidName, QByteArrayLiteral("Hid Name"));
                info.type = static_cast<deviceKind>(s.type);
                m_hidStructInfoMap.insert(entry.path, info);
            }
            break;
        }
    }

    if (type == 10) {
        identifyPaths(found);
    } else if (type == 11 || type == 12) {
        // Whatever the event, bring the records in line with what is there:
        // every new path is identified, every vanished one is forgotten.
        QStringList added;
        for (const QString &path : qAsConst(found))
            if (!known.contains(path))
                added.append(path);
        identifyPaths(added);
        QStringList gone = known;
        for (auto it = m_hidStructInfoMap.constBegin(); it != m_hidStructInfoMap.constEnd(); ++it)
            if (!gone.contains(it.key()))
                gone.append(it.key());
        for (const QString &path : qAsConst(gone)) {
            if (found.contains(path))
                continue;
            m_hidStructInfoMap.remove(path);
            m_firmwareDateMap.remove(path);
            m_deviceInfoMap.remove(path);
        }
    }

    dropIdentityFailures(found);
    rebuildResults(found);
    if (!m_identityRetryPaths.isEmpty())
        emit sigIdentityRetryWanted(m_identityRetryDelayMs);
    QList<hidStructInfo> list;
    QMap<QString, QString> firmware;
    QList<hidDeviceInfoData> infos;
    {
        std::lock_guard<std::mutex> lock(m_resultLock);
        list = m_hidStructInfoList;
        firmware = m_firmwareVersionMap;
        infos = m_hidDeviceInfoList;
    }
    emit sigGetHidListSuccessful(list, firmware, infos);
    m_isGettingHidList = false;
    qCDebug(lcHid, "Device list read: %d device(s)", int(list.size()));
}
