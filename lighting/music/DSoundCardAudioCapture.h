#pragma once

// Loopback capture of the computer's default audio output for the music
// lighting effect. Owned by the lighting engine's music input; all calls come
// from the GUI thread. Packets of 10 ms (1764 bytes: 441 frames of signed
// 16-bit little-endian stereo at 44100 Hz) are recorded on a thread of their
// own and reach the receiver queued, as QByteArray, the packets of one read
// of the server (up to 90 ms) together.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class pulseLoopbackCapture;

class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT
public:
    // Longest time startCapture() and defaultOutputName() wait for the sound
    // server.
    static constexpr int serverDeadlineMs = 50;
    // A start the server is slow to finish goes on in the background for at
    // most this long in all.
    static constexpr int connectTimeoutMs = 3000;
    // Bytes of one packet.
    static constexpr int packetBytes = 1764;

    explicit DSoundCardAudioCapture(QObject *parent = nullptr);
    ~DSoundCardAudioCapture() override;

    // 0 when recording, or when the server is still setting the stream up
    // (it records shortly, or ends with sigCaptureEnded); -1 when the server
    // cannot be reached or refuses. One log line per run of failures.
    int startCapture();
    // Always 0; the capture thread has ended when it returns.
    int stopCapture();
    // Recording or starting. Clears by itself when the capture ends on its
    // own.
    bool isRunning() const;
    // The name of the output being followed (the server's default sink);
    // empty when not recording or when the server does not answer in time.
    QString defaultOutputName();

signals:
    // Captured packets, one or more of packetBytes each in the order
    // recorded: those of one read of the server. Emitted on the capture thread.
    void sigSendCaptureAudioData(const QByteArray &packets);
    // The capture, or a start still going on, ended on its own (emitted on
    // the capture thread).
    void sigCaptureEnded();

private:
    std::unique_ptr<pulseLoopbackCapture> m_capture;
    void noteStartFailure(const std::string &reason);

    // A failure has been logged and nothing has been recorded since.
    std::atomic<bool> m_lastStartFailed{false};
    // The packets of the read in progress (capture thread only).
    QByteArray m_readPackets;
};
