/*
 * Wraps pulseLoopbackCapture in a QObject. The constructor installs three handlers that run on the
 * capture thread. The packet handler appends each packet to m_readPackets, the read handler emits
 * the gathered batch as one signal, and the end handler logs and signals the end. Start and stop
 * run on the caller's thread and clear the batch buffer after stopping the capture.
 * m_lastStartFailed limits failure logging to one line per run of failures and is cleared by a
 * recorded packet or by a start that records.
 */
#include "lighting/music/DSoundCardAudioCapture.h"

#include "platform/pulseLoopbackCapture.h"
#include "platform/log/logCategories.h"

#include <QLoggingCategory>

DSoundCardAudioCapture::DSoundCardAudioCapture(QObject *parent)
    : QObject(parent)
    , m_capture(new pulseLoopbackCapture)
{
    static_assert(packetBytes == pulseLoopbackCapture::packetBytes, "one packet size");
    m_capture->setPacketHandler([this](const char *data, int size) {
        // The load comes first, so the atomic write happens only on the first packet after a
        // failure.
        if (m_lastStartFailed.load(std::memory_order_relaxed))
            m_lastStartFailed = false;
        // swap leaves the buffer empty after each read, so room for a whole read is reserved once
        // per batch.
        if (m_readPackets.isEmpty())
            m_readPackets.reserve(packetBytes * pulseLoopbackCapture::packetsPerRead);
        m_readPackets.append(data, size);
    });
    // One hand-over per read: the receiver wakes once for its packets.
    m_capture->setReadHandler([this] {
        if (m_readPackets.isEmpty())
            return;
        QByteArray packets;
        // Swapping moves the bytes out without copying and leaves m_readPackets empty for the next
        // read.
        packets.swap(m_readPackets);
        emit sigSendCaptureAudioData(packets);
    });
    m_capture->setEndHandler([this](const std::string &reason, bool recorded) {
        // An end with nothing recorded means the start never got going, so it counts as a start
        // failure.
        if (recorded)
            qCInfo(lcMusic).noquote() << "Audio capture ended:" << QString::fromStdString(reason);
        else
            noteStartFailure(reason);
        emit sigCaptureEnded();
    });
}

DSoundCardAudioCapture::~DSoundCardAudioCapture()
{
    m_capture->stop();
}

void DSoundCardAudioCapture::noteStartFailure(const std::string &reason)
{
    // exchange returns the previous value, so only the change from not failed to failed logs a
    // warning.
    if (!m_lastStartFailed.exchange(true))
        qCWarning(lcMusic).noquote() << "Audio capture cannot start:" << QString::fromStdString(reason);
}

int DSoundCardAudioCapture::startCapture()
{
    std::string error;
    // start() ends a capture still running first; what it gathered goes.
    m_capture->stop();
    m_readPackets.clear();
    if (m_capture->start(serverDeadlineMs, connectTimeoutMs, &error)) {
        // A start that succeeds but is not yet recording keeps the failure flag until the first
        // packet clears it.
        if (m_capture->isRecording()) {
            m_lastStartFailed = false;
            qCDebug(lcMusic).noquote() << "Audio capture records"
                                              << QString::fromStdString(m_capture->sourceName());
        }
        return 0;
    }
    noteStartFailure(error);
    return -1;
}

int DSoundCardAudioCapture::stopCapture()
{
    m_capture->stop();
    // The capture thread has ended: what it gathered of a read goes.
    m_readPackets.clear();
    return 0;
}

bool DSoundCardAudioCapture::isRunning() const
{
    return m_capture->isRunning();
}

QString DSoundCardAudioCapture::defaultOutputName()
{
    return QString::fromStdString(m_capture->defaultSinkName(serverDeadlineMs));
}
