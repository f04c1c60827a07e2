/*
 * Adapts a loopback capture object to Qt. Its packet and end callbacks become signals, and start
 * and stop become status codes. The constructor installs both handlers, and the destructor stops
 * the capture.
 */
#include "DSoundCardAudioCapture.h"

#include "pulseLoopbackCapture.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAudioCapture, "zelvik.audio.capture")

DSoundCardAudioCapture::DSoundCardAudioCapture(QObject *parent)
    : QObject(parent)
    , m_capture(new pulseLoopbackCapture)
{
    m_capture->setPacketHandler([this](const char *data, int size) {
        // QByteArray copies the bytes, so the packet stays valid after the capture reuses its
        // buffer.
        emit sigSendCaptureAudioData(QByteArray(data, size));
    });
    m_capture->setEndHandler([this](const std::string &reason) {
        qCInfo(lcAudioCapture).noquote() << "Audio capture ended:" << QString::fromStdString(reason);
        emit sigCaptureEnded();
    });
}

DSoundCardAudioCapture::~DSoundCardAudioCapture()
{
    // Stops the capture before the handlers holding this can run on a destroyed object.
    m_capture->stop();
}

int DSoundCardAudioCapture::startCapture()
{
    std::string error;
    if (m_capture->start(serverDeadlineMs, &error)) {
        m_lastStartFailed = false;
        qCDebug(lcAudioCapture).noquote() << "Audio capture records"
                                          << QString::fromStdString(m_capture->sourceName());
        return 0;
    }
    // Only the first failure of a run is logged; any success resets the flag.
    if (!m_lastStartFailed)
        qCWarning(lcAudioCapture).noquote() << "Audio capture cannot start:" << QString::fromStdString(error);
    m_lastStartFailed = true;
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
