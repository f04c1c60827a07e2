#include "DSoundCardAudioCapture.h"

#include "pulseLoopbackCapture.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAudioCapture, "zelvik.audio.capture")

DSoundCardAudioCapture::DSoundCardAudioCapture(QObject *parent)
    : QObject(parent)
    , m_capture(new pulseLoopbackCapture)
{
    m_capture->setPacketHandler([this](const char *data, int size) {
        if (m_lastStartFailed.load(std::memory_order_relaxed))
            m_lastStartFailed = false;
        emit sigSendCaptureAudioData(QByteArray(data, size));
    });
    m_capture->setEndHandler([this](const std::string &reason, bool recorded) {
        if (recorded)
            qCInfo(lcAudioCapture).noquote() << "Audio capture ended:" << QString::fromStdString(reason);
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
    if (!m_lastStartFailed.exchange(true))
        qCWarning(lcAudioCapture).noquote() << "Audio capture cannot start:" << QString::fromStdString(reason);
}

int DSoundCardAudioCapture::startCapture()
{
    std::string error;
    if (m_capture->start(serverDeadlineMs, connectTimeoutMs, &error)) {
        if (m_capture->isRecording()) {
            m_lastStartFailed = false;
            qCDebug(lcAudioCapture).noquote() << "Audio capture records"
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
