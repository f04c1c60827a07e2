#pragma once

// Loopback capture of the computer's default audio output for the music
// lighting effect. Owned by the lighting engine's music input; all calls come
// from the GUI thread. Packets of 10 ms (1764 bytes: 441 frames of signed
// 16-bit little-endian stereo at 44100 Hz) are recorded on a thread of their
// own and reach the receiver queued, as QByteArray.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class pulseLoopbackCapture;

class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT
public:
    // Longest time startCapture() and defaultOutputName() wait for the sound
    // server.
    static constexpr int serverDeadlineMs = 80;

    explicit DSoundCardAudioCapture(QObject *parent = nullptr);
    ~DSoundCardAudioCapture() override;

    // 0 when recording, -1 when the server cannot be reached or does not
    // answer in time (one log line per run of failures).
    int startCapture();
    // Always 0; the capture thread has ended when it returns.
    int stopCapture();
    // Recording now. Clears by itself when the capture ends on its own.
    bool isRunning() const;
    // The name of the output being followed (the server's default sink);
    // empty when not recording or when the server does not answer in time.
    QString defaultOutputName();

signals:
    // One captured packet, emitted on the capture thread.
    void sigSendCaptureAudioData(const QByteArray &packet);
    // The capture ended on its own (emitted on the capture thread).
    void sigCaptureEnded();

private:
    std::unique_ptr<pulseLoopbackCapture> m_capture;
    bool m_lastStartFailed = false;
};
